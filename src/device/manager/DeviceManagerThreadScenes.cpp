// Scene and grid jobs: changes the device makes one request at a time, for several
// scenes or every block of the grid.
#include "device/manager/DeviceManagerThread.h"
#include "device/link/SysExUtils.h"

#include "device/family/BlockIds.h"
#include "device/link/DeviceProtocol.h"

#include <cstring>
#include <memory>

namespace
{
// Applies a change across several scenes or grid blocks as a chain of requests, each waited for
// before the next is sent. The jobs take the grid and the scene names from the cached preset
// status, reading it only when it is not valid. Jobs built on RequestAccepted stop at the first
// refusal; copy, swap and connect mostly use RequestAndWait, which asks only for a reply, and
// carry on past a failed step. Scenes count from 0 to 7, and the low 16 bits of a cell are its
// block number.
constexpr int kScenes = 8;
constexpr uint16_t kControllersId = 2;
// Each base starts a run of eight parameters, one for each scene: 72 to 79, 80 to 87, 88 to 95 and
// 96 to 103. The output level works the same way, from 18 to 25.
constexpr int kSceneGroups[] = { 72, 80, 88, 96 };
constexpr int kOutputLevelBase = 18;
constexpr int kFirstBypassBlock = 37, kLastBypassBlock = 209;
constexpr int kFirstOutput = 42, kLastOutput = 45;

juce::String SceneName (const PRESET_STATUS& status, int scene)
{
    const char* field = status.sceneNames[scene];
    // The length is bounded by the field's size, because a name that fills the field need not end
    // in a zero byte.
    return Latin1ToString (reinterpret_cast<const uint8_t*> (field), (int) ::strnlen (field, sizeof (status.sceneNames[scene]))).trim();
}
} // namespace

bool DeviceManagerThread::RequestAccepted (const juce::MidiMessage& request, PARAM_MESSAGE* reply)
{
    juce::MidiMessage m;
    if (! RequestAndWait (request, m))
        return false;
    auto decoded = std::make_unique<PARAM_MESSAGE>();
    // A reply alone is not enough: it must decode and carry RESULT_OK. The caller's reply is
    // filled only then, and keeps its old content on failure.
    if (! m_codec.ReadParamMessage (&m, decoded.get()) || decoded->result != RESULT_OK)
        return false;
    if (reply != nullptr)
        *reply = *decoded;
    return true;
}

bool DeviceManagerThread::SetSceneNameAndWait (int scene, const juce::String& name)
{
    juce::MidiMessage request, reply;
    // Succeeds on any complete reply; the result inside it is not looked at.
    return m_codec.BuildSetSceneName (request, scene, name) && RequestAndWait (request, reply);
}

void DeviceManagerThread::CollectOutputBlocks (juce::Array<int>& out)
{
    // Reads the working status directly, so the lock covers both the valid flag and the cells. An
    // invalid status gives an empty list.
    const std::lock_guard<std::recursive_mutex> lock (m_statusLock);
    out.clearQuick();
    if (! m_statusValid)
        return;
    for (const auto word : m_status.cells)
    {
        const int id = (int) (word & 0xFFFF);
        // Numbers 42 to 45 count as outputs, and each is listed once even if several cells hold
        // it, so no level is copied or swapped twice.
        if (id >= kFirstOutput && id <= kLastOutput)
            out.addIfNotAlreadyThere (id);
    }
}

// Sends the same ready-made message once in each scene. The action names no scene and takes effect
// in the current one, so every send follows a scene change.
void DeviceManagerThread::RunInAllScenes (const juce::MidiMessage& action)
{
    juce::MidiMessage request;
    auto reply = std::make_unique<PARAM_MESSAGE>();
    if (! m_codec.BuildGetCurrentScene (request) || ! RequestAccepted (request, reply.get()))
        return;
    // Asked for before the first scene change, as it could not be found out afterwards.
    const int start = reply->value;

    bool ok = true;
    // The first refusal ends the loop, and the return to the starting scene is then not sent
    // either.
    for (int scene = 0; scene < kScenes && ok; ++scene)
        ok = m_codec.BuildChangeScene (request, 1, scene) && RequestAccepted (request) && RequestAccepted (action);

    if (ok && ! threadShouldExit() && m_codec.BuildChangeScene (request, 1, start))
        RequestAccepted (request);
}

void DeviceManagerThread::Run_SetChannelInAllScenes()
{
    const auto args = JobArgument<BLOCK_CHANNEL_ARGS>();
    juce::MidiMessage action;
    if (m_codec.BuildSetBlockChannel (action, args.blockId, args.channel))
        RunInAllScenes (action);
}

void DeviceManagerThread::Run_SetBypassInAllScenes()
{
    const auto args = JobArgument<BLOCK_BYPASS_ARGS>();
    juce::MidiMessage action;
    if (m_codec.BuildSetBlockBypass (action, args.blockId, args.state))
        RunInAllScenes (action);
}

void DeviceManagerThread::Run_BypassAllBlocks()
{
    PRESET_STATUS status;
    if (! ReadPresetStatus (false) || ! GetWorkingStatus (status))
        return;
    for (int cell = 0; cell < kGridCells && ! threadShouldExit(); ++cell)
    {
        const int id = (int) (status.cells[cell] & 0xFFFF);
        // Empty cells, with number 0, drop out here too, as do blocks outside 37 to 209.
        if (id < kFirstBypassBlock || id > kLastBypassBlock)
            continue;
        juce::MidiMessage request;
        // JobNumber() is the bypass state to set, the same for every block; one refusal ends the
        // job.
        if (! m_codec.BuildSetBlockBypass (request, id, JobNumber()) || ! RequestAccepted (request))
            return;
    }
}

void DeviceManagerThread::Run_CopyScene()
{
    const auto args = JobArgument<SCENE_COPY_ARGS>();
    const int source = args.source;
    const int targets = args.targets;
    // The targets are a bit mask with bit n for scene n: a value of 6 means scenes 1 and 2.
    const auto inTargets = [targets] (int scene) { return (targets & (1 << scene)) != 0; };

    // The scene's name and the output blocks come from the preset's status.
    juce::String name;
    PRESET_STATUS status;
    if (ReadPresetStatus (false) && GetWorkingStatus (status) && source >= 0 && source < kScenes)
        name = SceneName (status, source);

    // The scenes are copied first, then named, and only then get the per-scene parameters, so
    // those later writes are not overwritten by a copy.
    for (int n = 0; n < kScenes && ! threadShouldExit(); ++n)
    {
        juce::MidiMessage request, reply;
        if (inTargets (n) && m_codec.BuildCopyScene (request, n, source))
            RequestAndWait (request, reply);
    }
    for (int n = 0; n < kScenes && ! threadShouldExit(); ++n)
        if (inTargets (n))
            SetSceneNameAndWait (n, name);

    for (int n = 0; n < kScenes && ! threadShouldExit(); ++n)
    {
        if (! inTargets (n))
            continue;
        for (const int group : kSceneGroups)
        {
            if (threadShouldExit())
                break;
            float value = 0.0f;
            juce::String text;
            // Copied one parameter at a time: from scene 2 to scene 5 that is 74 to 77, 82 to 85,
            // 90 to 93 and 98 to 101. A value that could not be read is not written.
            if (GetParamTextAndWait (kControllersId, group + source, value, text))
                SetParamAndWait (kControllersId, group + n, ACTION_SET_PARAM, value);
        }
    }

    juce::Array<int> outputs;
    CollectOutputBlocks (outputs);
    for (const int output : outputs)
    {
        if (threadShouldExit())
            break;
        float value = 0.0f;
        juce::String text;
        if (! GetParamTextAndWait (output, kOutputLevelBase + source, value, text))
            continue;
        // The level was read once and goes to each target except the source itself. A failed write
        // gives up this output only; the next one still gets its turn.
        for (int m = 0; m < kScenes; ++m)
            if (inTargets (m) && m != source && ! SetParamValueAndWait (output, kOutputLevelBase + m, value))
                break;
    }
}

void DeviceManagerThread::Run_SwapScenes()
{
    const auto args = JobArgument<SCENE_SWAP_ARGS>();
    const int a = args.first;
    const int b = args.second;
    const bool statusValid = ReadPresetStatus (false);
    if (b > 7 || a > 7)
        return;

    juce::MidiMessage request, reply;
    // The device's own swap goes out only with a valid status, and before the parameters below are
    // exchanged one by one.
    if (statusValid && ! threadShouldExit() && m_codec.BuildSwapScenes (request, b, a))
        RequestAndWait (request, reply);

    const auto exchange = [this] (int effectId, int first, int second, bool asValue) {
        float va = 0.0f, vb = 0.0f;
        juce::String text;
        // Both values are read before either is written, since the first write would destroy the
        // other half. If one read fails, neither parameter is touched.
        if (! GetParamTextAndWait (effectId, first, va, text) || ! GetParamTextAndWait (effectId, second, vb, text))
            return;
        if (asValue)
        {
            SetParamValueAndWait (effectId, first, vb);
            SetParamValueAndWait (effectId, second, va);
        }
        else
        {
            SetParamAndWait (effectId, first, ACTION_SET_PARAM, vb);
            SetParamAndWait (effectId, second, ACTION_SET_PARAM, va);
        }
    };

    for (const int group : kSceneGroups)
        if (! threadShouldExit())
            exchange (kControllersId, group + a, group + b, false);

    juce::Array<int> outputs;
    CollectOutputBlocks (outputs);
    // A scene swapped with itself has no levels to exchange, so those requests are saved.
    if (a != b)
        for (const int output : outputs)
            if (! threadShouldExit())
                exchange (output, kOutputLevelBase + a, kOutputLevelBase + b, true);

    // Selects b and then a, in that order, so the device ends on scene a.
    if (! threadShouldExit() && m_codec.BuildChangeScene (request, 1, b))
        RequestAndWait (request, reply);
    if (! threadShouldExit() && m_codec.BuildChangeScene (request, 1, a))
        RequestAndWait (request, reply);
}

void DeviceManagerThread::Run_ConnectBlocks()
{
    // Sent in list order, and a connection that fails does not hold up the ones after it.
    for (const auto& c : m_connections)
    {
        if (threadShouldExit())
            break;
        juce::MidiMessage request, reply;
        if (m_codec.BuildAction53 (request, c.fromCell, c.toCell, c.value))
            RequestAndWait (request, reply);
    }
}

void DeviceManagerThread::Run_UnlinkGlobalBlocks()
{
    PRESET_STATUS status;
    // An already valid status is enough here, so the device is asked only when there is none.
    if (! ReadPresetStatus (false) || threadShouldExit() || ! GetWorkingStatus (status))
        return;
    auto reply = std::make_unique<PARAM_MESSAGE>();
    for (int cell = 0; cell < kGridCells && ! threadShouldExit(); ++cell)
    {
        const int id = (int) (status.cells[cell] & 0xFFFF);
        if (id == 0)
            continue;
        juce::MidiMessage request;
        if (! m_codec.BuildAction115 (request, id) || ! RequestAccepted (request, reply.get()))
            return;
        // A negative value means there is nothing to undo for this block: -1 moves on to the next
        // cell, while 0 or more sends action 114. A refusal of either request ends the job,
        // leaving the later cells as they are.
        if (reply->value >= 0 && (! m_codec.BuildAction114 (request, id, 0, 0) || ! RequestAccepted (request)))
            return;
    }
}
