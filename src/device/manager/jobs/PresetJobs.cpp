// Jobs that change whole presets: revert, clear, the batch parameter update and the
// re-save of every preset.
#include "device/manager/jobs/PresetJobs.h"

#include "device/manager/jobs/DeviceJobData.h"
#include "device/manager/jobs/DeviceJobRequests.h"

#include "device/link/DeviceModelTables.h"
#include "device/link/DeviceProtocol.h"
#include "device/family/BlockIds.h"
#include "model/settings/GlobalConfiguration.h"

#include <memory>

namespace
{
// Runs the jobs that load, change or store whole presets, each as a chain of requests in which
// later steps depend on the device having accepted earlier ones. The batch update and the re-save
// first note the current preset from the working status and go back to it at the end. The batch
// takes its presets and parameter from m_data and leaves its outcome in m_data.jobFailed. Stop
// requests are checked between steps.
constexpr int kGlobalId = 1, kHoldParam = 70;
constexpr uint16_t kControllersId = 2, kPerformanceId = 201;
constexpr int kScenes = 8;
} // namespace

// Parameter 70 of block 1 is read first, set to 0 if it was not already, and written back after
// the preset was loaded again. With a held value of 1 the device sees 0, the preset change, then
// 1; with 0 it sees only the preset change.
void PresetJobs::Run_RevertPreset()
{
    m_requests.SetStatusText ("Reverting preset...");
    if (m_requests.ShouldExit())
        return;
    int32_t held = 0;
    juce::MidiMessage request;
    auto reply = std::make_unique<PARAM_MESSAGE>();
    if (! m_requests.Codec().BuildGetParamValueEx (request, kGlobalId, kHoldParam) || ! m_requests.RequestAccepted (request, reply.get()))
        return;
    held = reply->value;

    // Leaving here needs no restoring step, since the parameter has not been changed to 0.
    if (held != 0 && (m_requests.ShouldExit() || ! m_requests.SetParamAndWait (kGlobalId, kHoldParam, ACTION_SET_PARAM, 0.0f)))
        return;
    if (! m_requests.ShouldExit())
        m_requests.ChangePresetAndWait (m_requests.JobNumber());
    // Parameter 70 goes back even when the reload failed: the device must not be left
    // with it switched off.
    if (held != 0)
        m_requests.SetParamAndWait (kGlobalId, kHoldParam, ACTION_SET_PARAM, (float) held);
}

// Works on the loaded preset and does not store it.
void PresetJobs::Run_ClearPreset()
{
    m_requests.SetStatusText ("Clearing preset...");
    juce::MidiMessage request, reply;
    for (int cell = 0; cell < kGridCells && ! m_requests.ShouldExit(); ++cell)
    {
        // The delete request names no cell and acts on the selected block, so the select has to go
        // first.
        if (m_requests.Codec().BuildSelectBlock (request, cell))
            m_requests.RequestAndWait (request, reply);
        if (m_requests.Codec().BuildDeleteSelectedBlock (request))
            m_requests.RequestAndWait (request, reply);
    }
    if (! m_requests.ShouldExit() && m_requests.Codec().BuildSelectBlock (request, 0))
        m_requests.RequestAndWait (request, reply);

    // These two blocks are reset rather than deleted.
    for (const auto id : { kControllersId, kPerformanceId })
    {
        if (m_requests.ShouldExit())
            break;
        BLOCK_STATE state;
        if (! m_requests.ReadBlockState (id, state))
            continue;
        // words[6] is used as the channel count. The reset request carries no channel, so each
        // channel is selected before it: a count of 4 resets channels 0 to 3, and the block is
        // then put back on channel 0.
        for (uint32_t channel = 0; channel < state.words[6] && ! m_requests.ShouldExit(); ++channel)
        {
            if (m_requests.Codec().BuildSetBlockChannel (request, id, (int) channel))
                m_requests.RequestAndWait (request, reply);
            if (m_requests.Codec().BuildResetBlock (request, id))
                m_requests.RequestAndWait (request, reply);
        }
        if (m_requests.Codec().BuildSetBlockChannel (request, id, 0))
            m_requests.RequestAndWait (request, reply);
    }

    if (! m_requests.ShouldExit() && m_requests.Codec().BuildSetPresetName (request, "<EMPTY>"))
        m_requests.RequestAndWait (request, reply);
    for (int scene = 0; scene < kScenes && ! m_requests.ShouldExit(); ++scene)
        m_requests.SetSceneNameAndWait (scene, {});
}

void PresetJobs::Run_BatchSetParam()
{
    // Cleared before the empty check, so an empty batch does not end as a failure.
    m_data.jobFailed = false;
    if (m_data.batchPresets.isEmpty())
        return;
    PRESET_STATUS status;
    const bool statusValid = m_requests.ReadPresetStatus (false) && m_requests.GetWorkingStatus (status);
    const int startPreset = status.preset;
    // The scene number is in the low 16 bits of the status field.
    const int startScene = (int) (status.scene & 0xFFFF);

    const int blockId = m_data.batchParam.effectId;
    BLOCK_STATE state;
    // The channel count is read once, from the preset loaded at the start, and used for the whole
    // batch.
    bool ok = statusValid && m_requests.ReadBlockState (blockId, state);
    const int channels = (int) state.words[6];
    const int offset = m_services.config != nullptr ? m_services.config->m_presetNumberOffset : 0;

    for (int i = 0; i < m_data.batchPresets.size() && ! m_requests.ShouldExit(); ++i)
    {
        const int preset = m_data.batchPresets[i];
        m_requests.SetStatusText (juce::String::formatted ("Updating preset %0.3d (%d of %d)...", offset + preset, i + 1,
                                                m_data.batchPresets.size()));
        int current = 0;
        // The block's channel is noted so the preset can be stored with the channel it had.
        if (ok)
            ok = m_requests.ChangePresetAndWait (preset) && m_requests.GetBlockChannelAndWait (blockId, current);

        // A negative batchValue means every channel, any other value just that one: with 4
        // channels, -1 gives 0 to 3 and 2 gives only 2.
        const int first = m_data.batchValue < 0 ? 0 : m_data.batchValue;
        const int last = m_data.batchValue < 0 ? channels - 1 : m_data.batchValue;
        for (int channel = first; channel <= last && ok && ! m_requests.ShouldExit(); ++channel)
            ok = m_requests.SetBlockChannelAndWait (blockId, channel)
              && m_requests.SetParamAndWait (m_data.batchParam.effectId, m_data.batchParam.paramId, m_data.batchParam.action, m_data.batchParam.value);

        // A stop can end the channel loop while ok is still true, so it is checked again;
        // otherwise a half-updated preset could be stored.
        if (ok && ! m_requests.ShouldExit())
            ok = m_requests.SetBlockChannelAndWait (blockId, current) && m_requests.StorePresetAndWait (preset);
    }
    // A refused request leaves presets unchanged: the operation must not end as a success.
    m_data.jobFailed = ! ok;

    juce::MidiMessage request;
    if (ok && ! m_requests.ShouldExit() && m_requests.ChangePresetAndWait (startPreset)
        && m_requests.Codec().BuildChangeScene (request, 1, startScene))
        m_requests.RequestAccepted (request);
}

void PresetJobs::Run_ResaveAllPresets()
{
    PRESET_STATUS status;
    const bool statusValid = m_requests.ReadPresetStatus (true) && m_requests.GetWorkingStatus (status);
    // Stays 0 when the status could not be read, so nothing is saved without a known preset to
    // return to.
    int count = 0;
    if (statusValid)
    {
        DEVICE_CAPS caps;
        const bool haveCaps = m_services.deviceManager != nullptr && m_services.deviceManager->GetDeviceLimits (caps);
        count = GetNumPresets (m_requests.GetDeviceInfo(), haveCaps ? &caps : nullptr);
    }
    const int offset = m_services.config != nullptr ? m_services.config->m_presetNumberOffset : 0;

    for (int f = 0; f < count && ! m_requests.ShouldExit() && ! m_requests.IsCancelRequested(); ++f)
    {
        // The number is padded to suit the count: with 512 presets and offset 0, preset 4 shows as
        // "004 (5 of 512)". The offset changes only the text, not the preset addressed.
        const auto number = juce::String::formatted (count < 1000 ? "%03d" : "%04d", f + offset);
        m_requests.SetStatusText ("Saving preset " + number + " (" + juce::String (f + 1) + " of " + juce::String (count) + ")...");
        // Storing only after a successful change matters: the preset still loaded would otherwise
        // be written into slot f.
        if (m_requests.ChangePresetAndWait (f) && ! m_requests.ShouldExit())
            m_requests.StorePresetAndWait (f);
    }

    // A cancel request ends the loop above but still gets the starting preset back; a stop request
    // skips this.
    if (statusValid && ! m_requests.ShouldExit())
    {
        m_requests.SetStatusText ("Restoring the starting preset...");
        m_requests.ChangePresetAndWait (status.preset);
    }
    // Runs on every path, so a status read before the preset changes is not used afterwards.
    m_requests.InvalidateWorkingStatus();
}
