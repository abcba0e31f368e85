// Scene and grid jobs: changes the device makes one request at a time, for several
// scenes or every block of the grid.
#include "device/manager/jobs/SceneJobs.h"

#include "device/manager/jobs/DeviceJobData.h"
#include "device/manager/jobs/DeviceJobRequests.h"

#include "device/link/SysExUtils.h"

#include "device/family/BlockIds.h"
#include "device/link/DeviceProtocol.h"

#include <cstring>
#include <memory>

namespace
{
// Applies changes across scenes or grid blocks, for which the device needs a separate request per
// scene, cell or parameter. RunInAllScenes carries one prepared message through all eight scenes
// for the channel and bypass jobs. The copy and swap jobs first ask the device to copy or swap the
// scenes, then carry over the per-scene controller parameters and output levels themselves. Jobs
// that look at the grid refresh the preset status first and then work from that working copy,
// which CollectOutputBlocks reads as well.
constexpr int kScenes = 8;
constexpr uint16_t kControllersId = 2;
// Each number starts a run of eight parameters, one per scene: scene 3 uses 75, 83, 91 and 99.
constexpr int kSceneGroups[] = { 72, 80, 88, 96 };
// Scene n's level is parameter 18 + n of an output block, so 18 to 25.
constexpr int kOutputLevelBase = 18;
constexpr int kFirstBypassBlock = 37, kLastBypassBlock = 209;
constexpr int kFirstOutput = 42, kLastOutput = 45;

// scene must be 0 to 7, which the caller checks. The field's size is passed along, so the text is
// limited to the field.
juce::String SceneName (const PRESET_STATUS& status, int scene)
{
    return Latin1OfField (status.sceneNames[scene], sizeof (status.sceneNames[scene])).trim();
}
} // namespace

// Relies on a status read earlier in the job and sends no request itself. Without a status the
// list comes back empty, and the output steps then do nothing.
void SceneJobs::CollectOutputBlocks (juce::Array<int>& out)
{
    out.clearQuick();
    PRESET_STATUS status;
    if (! m_requests.GetWorkingStatus (status))
        return;
    for (const auto word : status.cells)
    {
        // The block id is the low 16 bits of the cell word: 0x0001002A gives 42.
        const int id = (int) (word & 0xFFFF);
        if (id >= kFirstOutput && id <= kLastOutput)
            out.addIfNotAlreadyThere (id);
    }
}

// The action holds no scene number, so one message serves all scenes: it takes effect in whichever
// scene was selected just before it. The first refusal ends the run, and the return to the
// starting scene happens only when every step was accepted.
void SceneJobs::RunInAllScenes (const juce::MidiMessage& action)
{
    juce::MidiMessage request;
    auto reply = std::make_unique<PARAM_MESSAGE>();
    if (! m_requests.Codec().BuildGetCurrentScene (request) || ! m_requests.RequestAccepted (request, reply.get()))
        return;
    const int start = reply->value;

    bool ok = true;
    for (int scene = 0; scene < kScenes && ok; ++scene)
        ok = m_requests.Codec().BuildChangeScene (request, 1, scene) && m_requests.RequestAccepted (request) && m_requests.RequestAccepted (action);

    if (ok && ! m_requests.ShouldExit() && m_requests.Codec().BuildChangeScene (request, 1, start))
        m_requests.RequestAccepted (request);
}

void SceneJobs::Run_SetChannelInAllScenes()
{
    const auto args = m_requests.JobArgument<BLOCK_CHANNEL_ARGS>();
    juce::MidiMessage action;
    if (m_requests.Codec().BuildSetBlockChannel (action, args.blockId, args.channel))
        RunInAllScenes (action);
}

void SceneJobs::Run_SetBypassInAllScenes()
{
    const auto args = m_requests.JobArgument<BLOCK_BYPASS_ARGS>();
    juce::MidiMessage action;
    if (m_requests.Codec().BuildSetBlockBypass (action, args.blockId, args.state))
        RunInAllScenes (action);
}

// The job number is passed on as the bypass state for each block.
void SceneJobs::Run_BypassAllBlocks()
{
    PRESET_STATUS status;
    if (! m_requests.ReadPresetStatus (false) || ! m_requests.GetWorkingStatus (status))
        return;
    for (int cell = 0; cell < kGridCells && ! m_requests.ShouldExit(); ++cell)
    {
        const int id = (int) (status.cells[cell] & 0xFFFF);
        // Also passes over empty cells, whose id 0 is below the range.
        if (id < kFirstBypassBlock || id > kLastBypassBlock)
            continue;
        juce::MidiMessage request;
        if (! m_requests.Codec().BuildSetBlockBypass (request, id, m_requests.JobNumber()) || ! m_requests.RequestAccepted (request))
            return;
    }
}

void SceneJobs::Run_CopyScene()
{
    const auto args = m_requests.JobArgument<SCENE_COPY_ARGS>();
    const int source = args.source;
    const int targets = args.targets;
    // targets has one bit per scene: a value of 5 means scenes 0 and 2.
    const auto inTargets = [targets] (int scene) { return (targets & (1 << scene)) != 0; };

    // The scene's name and the output blocks come from the preset's status.
    juce::String name;
    PRESET_STATUS status;
    if (m_requests.ReadPresetStatus (false) && m_requests.GetWorkingStatus (status) && source >= 0 && source < kScenes)
        name = SceneName (status, source);

    for (int n = 0; n < kScenes && ! m_requests.ShouldExit(); ++n)
    {
        juce::MidiMessage request, reply;
        if (inTargets (n) && m_requests.Codec().BuildCopyScene (request, n, source))
            m_requests.RequestAndWait (request, reply);
    }
    for (int n = 0; n < kScenes && ! m_requests.ShouldExit(); ++n)
        if (inTargets (n))
            m_requests.SetSceneNameAndWait (n, name);

    // Carries the controller parameters over one by one: from scene 1 to scene 4, the first group
    // copies parameter 73 to 76.
    for (int n = 0; n < kScenes && ! m_requests.ShouldExit(); ++n)
    {
        if (! inTargets (n))
            continue;
        for (const int group : kSceneGroups)
        {
            if (m_requests.ShouldExit())
                break;
            float value = 0.0f;
            juce::String text;
            // The text read is used because it gives the value as a float, where GetParamAndWait
            // gives an integer; the text itself is not needed.
            if (m_requests.GetParamTextAndWait (kControllersId, group + source, value, text))
                m_requests.SetParamAndWait (kControllersId, group + n, ACTION_SET_PARAM, value);
        }
    }

    juce::Array<int> outputs;
    CollectOutputBlocks (outputs);
    for (const int output : outputs)
    {
        if (m_requests.ShouldExit())
            break;
        float value = 0.0f;
        juce::String text;
        if (! m_requests.GetParamTextAndWait (output, kOutputLevelBase + source, value, text))
            continue;
        // The level is read once and written to each target other than the source. A refused write
        // ends this output's targets only; the next output is still tried.
        for (int m = 0; m < kScenes; ++m)
            if (inTargets (m) && m != source && ! m_requests.SetParamValueAndWait (output, kOutputLevelBase + m, value))
                break;
    }
}

void SceneJobs::Run_SwapScenes()
{
    const auto args = m_requests.JobArgument<SCENE_SWAP_ARGS>();
    const int a = args.first;
    const int b = args.second;
    const bool statusValid = m_requests.ReadPresetStatus (false);
    if (b > 7 || a > 7)
        return;

    juce::MidiMessage request, reply;
    if (statusValid && ! m_requests.ShouldExit() && m_requests.Codec().BuildSwapScenes (request, b, a))
        m_requests.RequestAndWait (request, reply);

    // Reads both values before writing either, because the first write destroys the old value of
    // first. If one read fails, both parameters stay as they were.
    const auto exchange = [this] (int effectId, int first, int second, bool asValue) {
        float va = 0.0f, vb = 0.0f;
        juce::String text;
        if (! m_requests.GetParamTextAndWait (effectId, first, va, text) || ! m_requests.GetParamTextAndWait (effectId, second, vb, text))
            return;
        if (asValue)
        {
            m_requests.SetParamValueAndWait (effectId, first, vb);
            m_requests.SetParamValueAndWait (effectId, second, va);
        }
        else
        {
            m_requests.SetParamAndWait (effectId, first, ACTION_SET_PARAM, vb);
            m_requests.SetParamAndWait (effectId, second, ACTION_SET_PARAM, va);
        }
    };

    for (const int group : kSceneGroups)
        if (! m_requests.ShouldExit())
            exchange (kControllersId, group + a, group + b, false);

    juce::Array<int> outputs;
    CollectOutputBlocks (outputs);
    // With equal scenes the exchange would only write each level back to itself.
    if (a != b)
        for (const int output : outputs)
            if (! m_requests.ShouldExit())
                exchange (output, kOutputLevelBase + a, kOutputLevelBase + b, true);

    // Ends on scene a. Going through b first makes the second request a real change of scene even
    // if a was already current.
    if (! m_requests.ShouldExit() && m_requests.Codec().BuildChangeScene (request, 1, b))
        m_requests.RequestAndWait (request, reply);
    if (! m_requests.ShouldExit() && m_requests.Codec().BuildChangeScene (request, 1, a))
        m_requests.RequestAndWait (request, reply);
}

void SceneJobs::Run_ConnectBlocks()
{
    for (const auto& c : m_data.connections)
    {
        if (m_requests.ShouldExit())
            break;
        juce::MidiMessage request, reply;
        // The reply is not examined, so a refused connection does not keep the later ones from
        // being sent.
        if (m_requests.Codec().BuildAction53 (request, c.fromCell, c.toCell, c.value))
            m_requests.RequestAndWait (request, reply);
    }
}

// Asks about each occupied cell with action 115 and sends action 114 only for blocks whose answer
// is not negative: an answer of 3 leads to it, -1 does not. The first refused request ends the
// job, leaving the remaining cells unvisited.
void SceneJobs::Run_UnlinkGlobalBlocks()
{
    PRESET_STATUS status;
    if (! m_requests.ReadPresetStatus (false) || m_requests.ShouldExit() || ! m_requests.GetWorkingStatus (status))
        return;
    auto reply = std::make_unique<PARAM_MESSAGE>();
    for (int cell = 0; cell < kGridCells && ! m_requests.ShouldExit(); ++cell)
    {
        const int id = (int) (status.cells[cell] & 0xFFFF);
        if (id == 0)
            continue;
        juce::MidiMessage request;
        if (! m_requests.Codec().BuildAction115 (request, id) || ! m_requests.RequestAccepted (request, reply.get()))
            return;
        if (reply->value >= 0 && (! m_requests.Codec().BuildAction114 (request, id, 0, 0) || ! m_requests.RequestAccepted (request)))
            return;
    }
}
