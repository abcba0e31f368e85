// Jobs that change whole presets: revert, clear, the batch parameter update and the
// re-save of every preset.
#include "device/manager/jobs/PresetJobs.h"

#include "device/manager/DeviceManagerThread.h"

#include "device/link/DeviceModelTables.h"
#include "device/link/DeviceProtocol.h"
#include "device/family/BlockIds.h"
#include "model/settings/GlobalConfiguration.h"

#include <memory>

namespace
{
constexpr int kGlobalId = 1, kHoldParam = 70;
constexpr uint16_t kControllersId = 2, kPerformanceId = 201;
constexpr int kScenes = 8;
} // namespace

void PresetJobs::Run_RevertPreset()
{
    m_thread.SetStatusText ("Reverting preset...");
    if (m_thread.threadShouldExit())
        return;
    int32_t held = 0;
    juce::MidiMessage request;
    auto reply = std::make_unique<PARAM_MESSAGE>();
    if (! m_thread.m_codec.BuildGetParamValueEx (request, kGlobalId, kHoldParam) || ! m_thread.RequestAccepted (request, reply.get()))
        return;
    held = reply->value;

    if (held != 0 && (m_thread.threadShouldExit() || ! m_thread.SetParamAndWait (kGlobalId, kHoldParam, ACTION_SET_PARAM, 0.0f)))
        return;
    if (! m_thread.threadShouldExit())
        m_thread.ChangePresetAndWait (m_thread.JobNumber());
    // Parameter 70 goes back even when the reload failed: the device must not be left
    // with it switched off.
    if (held != 0)
        m_thread.SetParamAndWait (kGlobalId, kHoldParam, ACTION_SET_PARAM, (float) held);
}

void PresetJobs::Run_ClearPreset()
{
    m_thread.SetStatusText ("Clearing preset...");
    juce::MidiMessage request, reply;
    for (int cell = 0; cell < kGridCells && ! m_thread.threadShouldExit(); ++cell)
    {
        if (m_thread.m_codec.BuildSelectBlock (request, cell))
            m_thread.RequestAndWait (request, reply);
        if (m_thread.m_codec.BuildDeleteSelectedBlock (request))
            m_thread.RequestAndWait (request, reply);
    }
    if (! m_thread.threadShouldExit() && m_thread.m_codec.BuildSelectBlock (request, 0))
        m_thread.RequestAndWait (request, reply);

    for (const auto id : { kControllersId, kPerformanceId })
    {
        if (m_thread.threadShouldExit())
            break;
        BLOCK_STATE state;
        if (! m_thread.ReadBlockState (id, state))
            continue;
        for (uint32_t channel = 0; channel < state.words[6] && ! m_thread.threadShouldExit(); ++channel)
        {
            if (m_thread.m_codec.BuildSetBlockChannel (request, id, (int) channel))
                m_thread.RequestAndWait (request, reply);
            if (m_thread.m_codec.BuildResetBlock (request, id))
                m_thread.RequestAndWait (request, reply);
        }
        if (m_thread.m_codec.BuildSetBlockChannel (request, id, 0))
            m_thread.RequestAndWait (request, reply);
    }

    if (! m_thread.threadShouldExit() && m_thread.m_codec.BuildSetPresetName (request, "<EMPTY>"))
        m_thread.RequestAndWait (request, reply);
    for (int scene = 0; scene < kScenes && ! m_thread.threadShouldExit(); ++scene)
        m_thread.SetSceneNameAndWait (scene, {});
}

void PresetJobs::Run_BatchSetParam()
{
    m_thread.m_jobFailed = false;
    if (m_thread.m_batchPresets.isEmpty())
        return;
    PRESET_STATUS status;
    const bool statusValid = m_thread.ReadPresetStatus (false) && m_thread.GetWorkingStatus (status);
    const int startPreset = status.preset;
    const int startScene = (int) (status.scene & 0xFFFF);

    const int blockId = m_thread.m_batchParam.effectId;
    BLOCK_STATE state;
    bool ok = statusValid && m_thread.ReadBlockState (blockId, state);
    const int channels = (int) state.words[6];
    const int offset = m_thread.m_config != nullptr ? m_thread.m_config->m_presetNumberOffset : 0;

    for (int i = 0; i < m_thread.m_batchPresets.size() && ! m_thread.threadShouldExit(); ++i)
    {
        const int preset = m_thread.m_batchPresets[i];
        m_thread.SetStatusText (juce::String::formatted ("Updating preset %0.3d (%d of %d)...", offset + preset, i + 1,
                                                m_thread.m_batchPresets.size()));
        int current = 0;
        if (ok)
            ok = m_thread.ChangePresetAndWait (preset) && m_thread.GetBlockChannelAndWait (blockId, current);

        const int first = m_thread.m_batchValue < 0 ? 0 : m_thread.m_batchValue;
        const int last = m_thread.m_batchValue < 0 ? channels - 1 : m_thread.m_batchValue;
        for (int channel = first; channel <= last && ok && ! m_thread.threadShouldExit(); ++channel)
            ok = m_thread.SetBlockChannelAndWait (blockId, channel)
              && m_thread.SetParamAndWait (m_thread.m_batchParam.effectId, m_thread.m_batchParam.paramId, m_thread.m_batchParam.action, m_thread.m_batchParam.value);

        if (ok && ! m_thread.threadShouldExit())
            ok = m_thread.SetBlockChannelAndWait (blockId, current) && m_thread.StorePresetAndWait (preset);
    }
    // A refused request leaves presets unchanged: the operation must not end as a success.
    m_thread.m_jobFailed = ! ok;

    juce::MidiMessage request;
    if (ok && ! m_thread.threadShouldExit() && m_thread.ChangePresetAndWait (startPreset)
        && m_thread.m_codec.BuildChangeScene (request, 1, startScene))
        m_thread.RequestAccepted (request);
}

void PresetJobs::Run_ResaveAllPresets()
{
    PRESET_STATUS status;
    const bool statusValid = m_thread.ReadPresetStatus (true) && m_thread.GetWorkingStatus (status);
    int count = 0;
    if (statusValid)
    {
        DEVICE_CAPS caps;
        const bool haveCaps = m_thread.m_deviceManager != nullptr && m_thread.m_deviceManager->GetDeviceLimits (caps);
        count = GetNumPresets (m_thread.m_deviceInfo, haveCaps ? &caps : nullptr);
    }
    const int offset = m_thread.m_config != nullptr ? m_thread.m_config->m_presetNumberOffset : 0;

    for (int f = 0; f < count && ! m_thread.threadShouldExit() && ! m_thread.m_cancelRequested; ++f)
    {
        const auto number = juce::String::formatted (count < 1000 ? "%03d" : "%04d", f + offset);
        m_thread.SetStatusText ("Saving preset " + number + " (" + juce::String (f + 1) + " of " + juce::String (count) + ")...");
        if (m_thread.ChangePresetAndWait (f) && ! m_thread.threadShouldExit())
            m_thread.StorePresetAndWait (f);
    }

    if (statusValid && ! m_thread.threadShouldExit())
    {
        m_thread.SetStatusText ("Restoring the starting preset...");
        m_thread.ChangePresetAndWait (status.preset);
    }
    const std::lock_guard<std::recursive_mutex> lock (m_thread.m_statusLock);
    m_thread.m_statusValid = false;
}
