#include "editor/block/Vort3ControlUnitContent.h"

#include "core/Clock.h"
#include "core/Dialogs.h"
#include "device/family/CabSlots.h"
#include "editor/block/ControlUnitDevice.h"
#include "editor/block/ControlUnitHost.h"
#include "model/settings/Era3GlobalConfiguration.h"
#include "model/settings/LanguageManager.h"
#include "widgets/VortaneReadout.h"

namespace
{
constexpr int kAmp1 = 58, kAmp2 = 59, kControllersBlock = 2, kGlobalBlock = 1;
constexpr int kRefreshInterval = 6; // the seventh polling interval: r x 100 ms

int FindCell (const PRESET_STATUS& status, int blockId)
{
    for (int i = 0; i < 84; ++i)
        if ((int) (status.cells[i] & 0xFFFF) == blockId)
            return i;
    return -1;
}
} // namespace

Vort3ControlUnitContent::Vort3ControlUnitContent (const SERVICES& services)
    : ControlUnitContent (services), m_config (dynamic_cast<Era3GlobalConfiguration*> (services.editor.settings))
{
    for (int block : { kAmp1, kAmp2, kControllersBlock, kGlobalBlock })
        AddWatchedBlock ((int16_t) block);
    BuildMenuBar();
}

Vort3ControlUnitContent::~Vort3ControlUnitContent()
{
    if (m_menuBar != nullptr)
        m_menuBar->setModel (nullptr);
}

bool Vort3ControlUnitContent::ShowsFourDigits() const
{
    return m_deviceValid && IsRevision2Hardware (m_deviceInfo, m_deviceCaps);
}

void Vort3ControlUnitContent::UpdatePresetNumberText()
{
    if (m_editPresetNumber == nullptr)
        return;
    const int offset = m_services.editor.settings != nullptr ? m_services.editor.settings->m_presetNumberOffset : 0;
    m_editPresetNumber->SetText (FormatStripPresetNumber (m_statusValid, m_status.preset, offset, ShowsFourDigits()));
}

void Vort3ControlUnitContent::UpdateFromDevice()
{
    const uint32_t now = Clock::Get().Now();
    const uint32_t generation = m_device != nullptr ? m_device->GetPolledGeneration() : 0;
    if (! m_statusGeneration.has_value() || *m_statusGeneration != generation)
        ReadStatus (generation);

    UpdateTextsIfChanged();
    UpdateSceneButtons();
    UpdatePanelButtons();
    UpdateCpu (m_status.value);
    BlinkTempoLed (now);
    UpdateAmpLabels();
    UpdateEditLock();

    // The interval first: asking the host about its dialogs costs more than the clock.
    if (m_statusValid && IsPollDue (now) && (m_host == nullptr || ! m_host->IsDialogOpen()))
        Poll (now);
    ProcessReplies();
}

void Vort3ControlUnitContent::ReadStatus (uint32_t generation)
{
    m_statusGeneration = generation;
    PRESET_STATUS copy;
    const bool valid = m_device != nullptr && m_device->GetPresetStatus (copy);
    if (valid)
    {
        const int cells[2] = { FindCell (copy, kAmp1), FindCell (copy, kAmp2) };
        if (! m_statusValid || copy.preset != m_status.preset || copy.scene != m_status.scene
            || cells[0] != m_amps[0].cell || cells[1] != m_amps[1].cell)
        {
            for (int i = 0; i < 2; ++i)
                if (cells[i] >= 0)
                    m_device->RequestBlockRefresh (i == 0 ? kAmp1 : kAmp2);
            // The device wants the tempo read back after a preset or scene change; the
            // reply carries nothing the strip uses.
            SetParamValue (MakeParamSet (kControllersBlock, 32, 0, 0.0f), false, nullptr);
            for (int block : { kAmp1, kAmp2, kControllersBlock })
                GetWatchedBlocks().SetState ((int16_t) block, 0);
        }
        m_statusValid = true;
        m_status = copy;
        for (int i = 0; i < 2; ++i)
        {
            m_amps[i].cell = cells[i];
            uint32_t channel = 0;
            if (cells[i] >= 0 && m_device->GetBlockChannel (i == 0 ? kAmp1 : kAmp2, channel))
                m_amps[i].channel = (int) channel;
        }
    }
    else if (m_statusValid)
    {
        m_statusValid = false;
        ResetAmps();
        m_status = PRESET_STATUS {};
    }
}

bool Vort3ControlUnitContent::IsPollDue (uint32_t now) const
{
    const int interval = m_config != nullptr ? m_config->m_pollIntervals[kRefreshInterval] : 0;
    return interval > 0 && now - m_lastPoll > (uint32_t) interval;
}

void Vort3ControlUnitContent::Poll (uint32_t now)
{
    m_lastPoll = now;
    auto& watched = GetWatchedBlocks();
    for (auto& poll : m_polls)
    {
        if (! watched.ShouldRequest ((int16_t) poll.blockId, &poll.request))
            continue;
        poll.request.pending = true;
        poll.request.sentAt = now;
        if (poll.extended)
            RequestParamValueEx (poll.blockId, poll.paramId);
        else
            RequestParamValue (poll.blockId, poll.paramId);
    }
    watched.AcknowledgeAll();
    PollWatchedBlocks();
}

void Vort3ControlUnitContent::RefreshDeviceInfo()
{
    ControlUnitContent::RefreshDeviceInfo();
    DEVICE_CAPS caps;
    if (! m_deviceValid || m_device == nullptr || ! m_device->GetDeviceLimits (caps))
        return;
    const bool second = IsRevision2Hardware (m_deviceInfo, caps);
    if (second != m_secondRevision)
    {
        m_secondRevision = second;
        ReloadNameReadouts();
    }
}

void Vort3ControlUnitContent::ReloadNameReadouts()
{
    for (auto* r : { m_editPresetNumber.get(), m_editPresetName.get(), m_editSceneNumber.get(), m_editSceneName.get() })
        if (r != nullptr)
            removeChildComponent (r);
    const juce::StringArray names { "fieldPreset", "fieldScene", "editPresetNumber", "editPresetName",
                                    "editSceneNumber", "editSceneName" };
    juce::StringArray wanted;
    for (const auto& n : names)
        wanted.add (m_secondRevision ? "markII_" + n : n);
    BuildFromSkin (&wanted, m_secondRevision);
    // The new readouts take the numbering range and the state shown at once.
    ControlUnitContent::RefreshDeviceInfo();
    UpdateTexts();
    for (auto* r : { m_editPresetNumber.get(), m_editPresetName.get(), m_editSceneNumber.get(), m_editSceneName.get() })
        if (r != nullptr)
            r->setEnabled (m_controlsEnabled);
    repaint();
}

void Vort3ControlUnitContent::ShowCpuInfo()
{
    if (m_services.editor.language == nullptr)
        return;
    juce::String title, text;
    if (! m_services.editor.language->LookupText (120, title))
        title = "High CPU Level";
    if (! m_services.editor.language->LookupText (121, text))
        text = "CPU usage for this preset is approaching the limit of 90%. When CPU usage is high, your connected unit "
               "or this editor may become sluggish or even unpredictable. The CPU% meter itself may be slow to update "
               "until you reduce CPU levels.  See your owner's manual for more information on Preset CPU Limits.";
    Dialogs::Get().ShowMessage (Dialogs::Icon::Info, title, text);
}
