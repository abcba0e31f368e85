// Jobs that change whole presets: revert, clear, the batch parameter update and the
// re-save of every preset.
#include "device/manager/DeviceManagerThread.h"

#include "device/link/DeviceModelTables.h"
#include "device/link/DeviceProtocol.h"
#include "device/family/BlockIds.h"
#include "model/settings/GlobalConfiguration.h"

#include <memory>

namespace
{
// Changes whole presets through requests that are each waited for before the next is sent. The
// batch update and the re-save load each preset in turn, work on it and store it, while revert and
// clear send no store request. The helpers for storing and for block channels need an accepting
// result from the device, not merely a reply. Jobs that move between presets note the starting one
// first, so that they can return to it.
constexpr int kGlobalId = 1, kHoldParam = 70;
constexpr uint16_t kControllersId = 2, kPerformanceId = 201;
constexpr int kScenes = 8;
} // namespace

bool DeviceManagerThread::StorePresetAndWait (int preset)
{
    juce::MidiMessage request;
    return m_midiProcessing != nullptr && m_codec.BuildStorePreset (request, preset) && RequestAccepted (request);
}

bool DeviceManagerThread::SetBlockChannelAndWait (int blockId, int channel)
{
    juce::MidiMessage request;
    return m_midiProcessing != nullptr && m_codec.BuildSetBlockChannel (request, blockId, channel) && RequestAccepted (request);
}

bool DeviceManagerThread::GetBlockChannelAndWait (int blockId, int& channel)
{
    juce::MidiMessage request;
    auto reply = std::make_unique<PARAM_MESSAGE>();
    if (m_midiProcessing == nullptr || ! m_codec.BuildGetBlockChannel (request, blockId) || ! RequestAccepted (request, reply.get()))
        return false;
    // Written only after an accepted reply; on failure the caller's channel stays as it was.
    channel = reply->value;
    return true;
}

void DeviceManagerThread::Run_RevertPreset()
{
    SetStatusText ("Reverting preset...");
    if (threadShouldExit())
        return;
    int32_t held = 0;
    juce::MidiMessage request;
    auto reply = std::make_unique<PARAM_MESSAGE>();
    if (! m_codec.BuildGetParamValueEx (request, kGlobalId, kHoldParam) || ! RequestAccepted (request, reply.get()))
        return;
    held = reply->value;

    // A value already at 0 needs no write. If the device refuses the 0, the job ends before the
    // reload.
    if (held != 0 && (threadShouldExit() || ! SetParamAndWait (kGlobalId, kHoldParam, ACTION_SET_PARAM, 0.0f)))
        return;
    if (! threadShouldExit())
        ChangePresetAndWait (JobNumber());
    // Parameter 70 goes back even when the reload failed: the device must not be left
    // with it switched off.
    if (held != 0)
        SetParamAndWait (kGlobalId, kHoldParam, ACTION_SET_PARAM, (float) held);
}

void DeviceManagerThread::Run_ClearPreset()
{
    SetStatusText ("Clearing preset...");
    juce::MidiMessage request, reply;
    for (int cell = 0; cell < kGridCells && ! threadShouldExit(); ++cell)
    {
        // The delete request below names no cell and works on the selected one, so the selection
        // has to come first. Empty cells go through the same two steps.
        if (m_codec.BuildSelectBlock (request, cell))
            RequestAndWait (request, reply);
        if (m_codec.BuildDeleteSelectedBlock (request))
            RequestAndWait (request, reply);
    }
    if (! threadShouldExit() && m_codec.BuildSelectBlock (request, 0))
        RequestAndWait (request, reply);

    for (const auto id : { kControllersId, kPerformanceId })
    {
        if (threadShouldExit())
            break;
        BLOCK_STATE state;
        // Without the state there is no channel count to loop over, so the block is skipped.
        if (! ReadBlockState (id, state))
            continue;
        // The reset request names no channel, so each one is selected before it. With words[6] at
        // 4, channels 0 to 3 are reset and the block then goes back to channel 0.
        for (uint32_t channel = 0; channel < state.words[6] && ! threadShouldExit(); ++channel)
        {
            if (m_codec.BuildSetBlockChannel (request, id, (int) channel))
                RequestAndWait (request, reply);
            if (m_codec.BuildResetBlock (request, id))
                RequestAndWait (request, reply);
        }
        if (m_codec.BuildSetBlockChannel (request, id, 0))
            RequestAndWait (request, reply);
    }

    if (! threadShouldExit() && m_codec.BuildSetPresetName (request, "<EMPTY>"))
        RequestAndWait (request, reply);
    for (int scene = 0; scene < kScenes && ! threadShouldExit(); ++scene)
        SetSceneNameAndWait (scene, {});
}

void DeviceManagerThread::Run_BatchSetParam()
{
    // Cleared before the early return, so an empty list does not report the failure of an earlier
    // run.
    m_jobFailed = false;
    if (m_batchPresets.isEmpty())
        return;
    PRESET_STATUS status;
    // Noted before the first preset change, as the way back at the end.
    const bool statusValid = ReadPresetStatus (false) && GetWorkingStatus (status);
    const int startPreset = status.preset;
    const int startScene = (int) (status.scene & 0xFFFF);

    const int blockId = m_batchParam.effectId;
    BLOCK_STATE state;
    // Read once, before any preset is loaded; its channel count then serves for every preset in
    // the list.
    bool ok = statusValid && ReadBlockState (blockId, state);
    const int channels = (int) state.words[6];
    const int offset = m_config != nullptr ? m_config->m_presetNumberOffset : 0;

    for (int i = 0; i < m_batchPresets.size() && ! threadShouldExit(); ++i)
    {
        const int preset = m_batchPresets[i];
        SetStatusText (juce::String::formatted ("Updating preset %0.3d (%d of %d)...", offset + preset, i + 1,
                                                m_batchPresets.size()));
        int current = 0;
        // Once a request has been refused, ok stays false: the remaining presets only update the
        // status text, and nothing more is sent or stored.
        if (ok)
            ok = ChangePresetAndWait (preset) && GetBlockChannelAndWait (blockId, current);

        // A negative m_batchValue means every channel: with 4 channels the loop runs from 0 to 3,
        // while a value of 2 touches channel 2 alone.
        const int first = m_batchValue < 0 ? 0 : m_batchValue;
        const int last = m_batchValue < 0 ? channels - 1 : m_batchValue;
        for (int channel = first; channel <= last && ok && ! threadShouldExit(); ++channel)
            ok = SetBlockChannelAndWait (blockId, channel)
              && SetParamAndWait (m_batchParam.effectId, m_batchParam.paramId, m_batchParam.action, m_batchParam.value);

        // The preset's own channel is selected again before the store, or the preset would be
        // saved with the last channel the loop chose.
        if (ok && ! threadShouldExit())
            ok = SetBlockChannelAndWait (blockId, current) && StorePresetAndWait (preset);
    }
    // A refused request leaves presets unchanged: the operation must not end as a success.
    m_jobFailed = ! ok;

    juce::MidiMessage request;
    // The scene comes after the preset, since it is chosen within the loaded one.
    if (ok && ! threadShouldExit() && ChangePresetAndWait (startPreset)
        && m_codec.BuildChangeScene (request, 1, startScene))
        RequestAccepted (request);
}

void DeviceManagerThread::Run_ResaveAllPresets()
{
    PRESET_STATUS status;
    const bool statusValid = ReadPresetStatus (true) && GetWorkingStatus (status);
    int count = 0;
    // Without a valid status, count stays 0 and no preset is saved, as there would be no known
    // preset to return to.
    if (statusValid)
    {
        DEVICE_CAPS caps;
        const bool haveCaps = m_deviceManager != nullptr && m_deviceManager->GetDeviceLimits (caps);
        count = GetNumPresets (m_deviceInfo, haveCaps ? &caps : nullptr);
    }
    const int offset = m_config != nullptr ? m_config->m_presetNumberOffset : 0;

    for (int f = 0; f < count && ! threadShouldExit() && ! m_cancelRequested; ++f)
    {
        // The number shown includes the offset: preset 0 with an offset of 1 reads 001. From 1000
        // presets upwards it has four digits.
        const auto number = juce::String::formatted (count < 1000 ? "%03d" : "%04d", f + offset);
        SetStatusText ("Saving preset " + number + " (" + juce::String (f + 1) + " of " + juce::String (count) + ")...");
        // Stored only after its own load succeeded; otherwise the preset still loaded from the
        // step before would be written into slot f.
        if (ChangePresetAndWait (f) && ! threadShouldExit())
            StorePresetAndWait (f);
    }

    // A cancel request ends the loop above but still gets here; only the exit signal skips the way
    // back.
    if (statusValid && ! threadShouldExit())
    {
        SetStatusText ("Restoring the starting preset...");
        ChangePresetAndWait (status.preset);
    }
    const std::lock_guard<std::recursive_mutex> lock (m_statusLock);
    // Makes the next ReadPresetStatus (false) ask the device instead of answering from the cache.
    m_statusValid = false;
}
