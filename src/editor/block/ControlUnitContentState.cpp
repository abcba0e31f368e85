#include "editor/block/ControlUnitContent.h"

#include "core/Clock.h"
#include "device/link/DeviceModelTables.h"
#include "editor/block/AmpInfoPopup.h"
#include "editor/block/ControlUnitContentText.h"
#include "editor/block/ControlUnitDevice.h"
#include "editor/block/ControlUnitHost.h"
#include "model/settings/GlobalConfiguration.h"
#include "widgets/VEXLDrawableButton.h"
#include "widgets/VEXLLabelComponent.h"
#include "widgets/VEXLLedComponent.h"
#include "widgets/VEXLMeter.h"
#include "widgets/VEXLPaintedButton.h"
#include "widgets/VortaneReadout.h"

#include <cstring>

namespace
{
using ControlUnitContentText::Latin1;

void SetShown (juce::Component* c, bool shown)
{
    if (c != nullptr)
        c->setVisible (shown);
}

void SetLabelText (VEXLLabelComponent* label, const juce::String& text)
{
    if (label != nullptr)
        label->setText (text, juce::dontSendNotification);
}
} // namespace

// State shown -------------------------------------------------------------------------

void ControlUnitContent::UpdatePresetNumberText()
{
    if (m_editPresetNumber == nullptr)
        return;
    const int offset = m_services.editor.settings != nullptr ? m_services.editor.settings->m_presetNumberOffset : 0;
    m_editPresetNumber->SetText (FormatStripPresetNumber (m_statusValid, m_status.preset, offset, false));
}

void ControlUnitContent::UpdateTextsIfChanged()
{
    const int offset = m_services.editor.settings != nullptr ? m_services.editor.settings->m_presetNumberOffset : 0;
    if (m_textsCurrent && m_textsStatusValid == m_statusValid && m_textsOffset == offset
        && std::memcmp (&m_textsStatus, &m_status, sizeof (m_status)) == 0)
        return;
    UpdateTexts();
}

void ControlUnitContent::UpdateTexts()
{
    m_textsCurrent = true;
    m_textsStatusValid = m_statusValid;
    m_textsStatus = m_status;
    m_textsOffset = m_services.editor.settings != nullptr ? m_services.editor.settings->m_presetNumberOffset : 0;
    const int scene = m_statusValid ? (int) (m_status.scene & 0xFFFF) : -1;
    const bool edited = m_statusValid && m_status.edited != 0;
    UpdatePresetNumberText();
    if (m_editPresetName != nullptr)
        m_editPresetName->SetText (m_statusValid ? Latin1 (m_status.name, sizeof (m_status.name)) : juce::String());
    if (m_editSceneName != nullptr)
        m_editSceneName->SetText (scene >= 0 && scene < 8
                                      ? Latin1 (m_status.sceneNames[scene], sizeof (m_status.sceneNames[scene]))
                                      : juce::String());
    if (m_editSceneNumber != nullptr)
        m_editSceneNumber->SetText (FormatStripSceneNumber (scene));
    SetShown (m_labelEdited.get(), edited);
    if (m_ledSave != nullptr)
        m_ledSave->setEnabled (edited);
}

void ControlUnitContent::UpdateSceneButtons()
{
    // A device that refuses the scene still shows its own once this has passed.
    constexpr uint32_t kSceneAnswerMs = 2000;
    int scene = m_statusValid ? (int) (m_status.scene & 0xFFFF) : -1;
    if (m_sceneAsked >= 0)
    {
        if (scene == m_sceneAsked || ! m_statusValid || Clock::ElapsedSince (m_sceneAskedAt) > kSceneAnswerMs)
            m_sceneAsked = -1;
        else
            scene = m_sceneAsked;
    }
    if (! m_sceneLit.Changed (scene))
        return;
    for (int i = 0; i < 8; ++i)
        if (m_buttons[(size_t) i] != nullptr)
            m_buttons[(size_t) i]->setToggleState (i == scene, juce::dontSendNotification);
}

void ControlUnitContent::UpdatePanelButtons()
{
    const auto state = m_host != nullptr ? m_host->GetPanelState() : STRIP_PANEL_STATE {};
    const int lit = ChooseStripPanelButton (state);
    const bool blockInfo = m_host != nullptr && m_host->IsShowingBlockInfo();
    if (! m_panelLit.Changed ({ lit, blockInfo }))
        return;
    for (int i : { (int) kControllers, (int) kQuickBuild, (int) kSetup, (int) kFootControl, (int) kPerPresetPedl,
                   (int) kSetlists, (int) kPerform, (int) kSceneManager })
        if (m_buttons[(size_t) i] != nullptr)
            m_buttons[(size_t) i]->setToggleState (i == lit, juce::dontSendNotification);
    if (m_buttons[kBlockInfo] != nullptr)
        m_buttons[kBlockInfo]->setToggleState (blockInfo, juce::dontSendNotification);
}

void ControlUnitContent::UpdateCpu (float loadPercent)
{
    // Called on every tick; the reading moves only with the device's own.
    if (m_cpuShown && std::memcmp (&loadPercent, &m_cpuShownLoad, sizeof (float)) == 0)
        return;
    m_cpuShown = true;
    m_cpuShownLoad = loadPercent;
    const auto shown = MakeStripCpuDisplay (loadPercent);
    const float fraction = loadPercent / 100.0f;
    const bool overload = IsCpuOverload (fraction);
    const bool warning = ! overload && IsCpuWarning (std::round (loadPercent * 10.0f) / 1000.0f);
    SetLabelText (m_labelCpu.get(), shown.text);
    SetShown (m_meterCpu.get(), ! warning && ! overload);
    SetShown (m_labelCpuWarning.get(), warning);
    SetShown (m_btnCpuInfo.get(), warning);
    SetShown (m_labelCpuOverload.get(), overload);
    if (m_meterCpu != nullptr)
        m_meterCpu->SetLevel (shown.meterLevel);
}

void ControlUnitContent::BlinkTempoLed (uint32_t now)
{
    if (m_ledTempo == nullptr)
        return;
    const uint32_t d = now - m_lastFlash;
    bool lit = false;
    if (d >= m_beatPeriod)
    {
        lit = true;
        m_lastFlash = now;
    }
    else if (d < 100)
        return;
    if (m_tempoLedLit.Changed (lit))
        m_ledTempo->setEnabled (lit);
}

void ControlUnitContent::UpdateAmpLabels()
{
    if (m_ampsCurrent && m_amp2Shown == m_amp2Available && m_ampsShown[0] == m_amps[0] && m_ampsShown[1] == m_amps[1])
        return;
    m_ampsCurrent = true;
    m_amp2Shown = m_amp2Available;
    m_ampsShown[0] = m_amps[0];
    m_ampsShown[1] = m_amps[1];
    SetLabelText (m_labelInfoAmp1.get(), FormatStripAmpLabel (1, m_amps[0].cell, m_amps[0].channel, m_amps[0].name));
    SetLabelText (m_labelInfoAmp2.get(), m_amp2Available
                                             ? FormatStripAmpLabel (2, m_amps[1].cell, m_amps[1].channel, m_amps[1].name)
                                             : juce::String());
}

std::array<VortaneReadout*, 5> ControlUnitContent::Readouts() const
{
    return { m_editPresetNumber.get(), m_editPresetName.get(), m_editSceneNumber.get(), m_editSceneName.get(),
             m_editTempo.get() };
}

juce::Array<juce::Component*> ControlUnitContent::GetLockedButtons() const
{
    juce::Array<juce::Component*> out { m_btnTuner.get(), m_btnTap.get() };
    for (int i = 0; i < 8; ++i)
        out.add (m_buttons[(size_t) i].get());
    out.addArray ({ m_btnPresetPicker.get(), m_btnScenePicker.get(), m_btnPresetUp.get(), m_btnPresetDown.get(),
                    m_btnSceneUp.get(), m_btnSceneDown.get() });
    for (int i = kSnapshot; i < kNumButtons; ++i)
        out.add (m_buttons[(size_t) i].get());
    out.add (m_btnCpuInfo.get());
    return out;
}

bool ControlUnitContent::IsAnyReadoutBeingEdited() const
{
    for (auto* r : Readouts())
        if (r != nullptr && r->IsBeingEdited())
            return true;
    return false;
}

void ControlUnitContent::UpdateEditLock()
{
    if (! m_controlsEnabled)
        return;
    const bool locked = IsAnyReadoutBeingEdited() || (m_ampPopup != nullptr && m_ampPopup->isVisible());
    if (! m_lockShown.Changed (locked))
        return;
    for (auto* c : GetLockedButtons())
        if (c != nullptr)
            c->setEnabled (! locked);
}

void ControlUnitContent::SetControlsEnabled (bool enabled)
{
    m_lockShown.Forget(); // every locked button now follows `enabled`
    for (auto* c : GetLockedButtons())
        if (c != nullptr)
            c->setEnabled (enabled);
    SetReadoutsEnabled (enabled);
    if (m_labelInfoAmp1 != nullptr)
        m_labelInfoAmp1->setEnabled (enabled);
    if (m_labelInfoAmp2 != nullptr)
        m_labelInfoAmp2->setEnabled (enabled);
    ReleaseMenus();
    m_controlsEnabled = enabled;
}

void ControlUnitContent::SetReadoutsEnabled (bool enabled)
{
    for (auto* r : Readouts())
        if (r != nullptr)
            r->setEnabled (enabled);
}

void ControlUnitContent::SetDeviceText (bool useGiven, const juce::String& text)
{
    if (m_labelConnectedDevice == nullptr)
        return;
    if (useGiven)
    {
        SetLabelText (m_labelConnectedDevice.get(), text);
        return;
    }
    juce::String shown;
    if (m_deviceValid)
    {
        const auto name = m_device != nullptr ? m_device->GetDeviceName() : juce::String();
        juce::String model, firmware;
        if (FormatFirmwareVersion (m_deviceInfo, model, firmware, &m_deviceCaps))
            shown = (name.isNotEmpty() ? name + ": " : juce::String()) + model + " FW: " + firmware;
    }
    SetLabelText (m_labelConnectedDevice.get(), shown);
}

void ControlUnitContent::ResetAmps()
{
    for (auto& amp : m_amps)
        amp = AMP {};
}

void ControlUnitContent::SetConnected (bool connected)
{
    if (connected == m_connected)
        return;
    m_connected = connected;
    if (! connected)
    {
        CancelPendingRequests();
        m_deviceValid = false;
        m_statusValid = false;
        m_statusGeneration.reset();
        m_status = PRESET_STATUS {};
        ResetAmps();
        UpdateCpu (0.0f);
        SetDeviceText (true, {});
        UpdateTexts();
        UpdateSceneButtons();
        UpdatePanelButtons();
        UpdateAmpLabels();
        SetControlsEnabled (false);
    }
    if (m_svgConnected != nullptr && m_svgDisconnected != nullptr)
    {
        m_svgConnected->setVisible (connected);
        m_svgDisconnected->setVisible (! connected);
        SetLabelText (m_labelConnectedStatus.get(), connected ? "Connected!" : "Disconnected!");
    }
}

void ControlUnitContent::RefreshDeviceInfo()
{
    m_deviceValid = m_device != nullptr && m_device->GetDeviceVersion (m_deviceInfo);
    if (m_device != nullptr)
        m_device->GetDeviceLimits (m_deviceCaps);
    if (m_deviceValid)
        GetCodec().SetModel (m_deviceInfo.model);
    SetDeviceText (false, {});
    OnDeviceInfoRefreshed();
    m_textsCurrent = false; // the preset number's digits follow the hardware

    if (m_editPresetNumber != nullptr)
    {
        const int offset = m_services.editor.settings != nullptr ? m_services.editor.settings->m_presetNumberOffset : 0;
        const int count = m_deviceValid ? GetNumPresets (m_deviceInfo, &m_deviceCaps) : -1;
        const int last = (count > 0 ? count - 1 : -1) + offset;
        m_editPresetNumber->SetNumericInput (true, false, false, true, (float) offset, (float) last);
    }
}
