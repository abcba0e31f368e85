/*
 * Brings the widgets in line with m_status, the host's panel state, the CPU load and the
 * connection. The update methods can be called often, because many compare with what was last
 * applied and return early; Forget or ForgetTexts makes the next call apply again. Two things
 * enable and disable the buttons: SetControlsEnabled for the strip as a whole, and UpdateEditLock
 * on top of it while something is being edited. SetConnected clears the status first and then runs
 * the same updates to empty the display.
 */
#include "editor/block/ControlUnitContent.h"

#include "editor/block/AmpInfoPopup.h"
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
    m_editPresetNumber->SetText (FormatStripPresetNumber (m_status.IsValid(), m_status.Get().preset, offset, false));
}

void ControlUnitContent::UpdateTextsIfChanged()
{
    // The numbering offset is compared along with the status because changing it alters the
    // displayed preset number while the device's own state stays the same.
    if (! m_status.AreTextsShown (m_services.editor.settings != nullptr ? m_services.editor.settings->m_presetNumberOffset : 0))
        UpdateTexts();
}

void ControlUnitContent::UpdateTexts()
{
    // Must record the same offset that UpdateTextsIfChanged compares with; a different one would
    // make the texts be rewritten on every tick.
    m_status.MarkTextsShown (m_services.editor.settings != nullptr ? m_services.editor.settings->m_presetNumberOffset : 0);
    // Without a valid status the preset counts as unedited, so the edited label and the save LED
    // are both off.
    const bool edited = m_status.IsValid() && m_status.Get().edited != 0;
    UpdatePresetNumberText();
    if (m_editPresetName != nullptr)
        m_editPresetName->SetText (m_status.PresetName());
    if (m_editSceneName != nullptr)
        m_editSceneName->SetText (m_status.SceneName());
    if (m_editSceneNumber != nullptr)
        m_editSceneNumber->SetText (FormatStripSceneNumber (m_status.Scene()));
    SetShown (m_labelEdited.get(), edited);
    if (m_ledSave != nullptr)
        m_ledSave->setEnabled (edited);
}

void ControlUnitContent::UpdateSceneButtons()
{
    const int scene = m_clicks.SceneToLight (m_status.Scene(), m_status.IsValid());
    if (! m_sceneLit.Changed (scene))
        return;
    // Exactly the matching button is on: scene 3 lights the fourth, and a value outside 0 to 7
    // turns all eight off. No notification is sent, so lighting a button is not taken for a click.
    for (int i = 0; i < 8; ++i)
        if (m_buttons[(size_t) i] != nullptr)
            m_buttons[(size_t) i]->setToggleState (i == scene, juce::dontSendNotification);
}

void ControlUnitContent::UpdatePanelButtons()
{
    const auto state = m_host != nullptr ? m_host->GetPanelState() : STRIP_PANEL_STATE {};
    const int lit = ChooseStripPanelButton (state);
    const bool blockInfo = m_host != nullptr && m_host->IsShowingBlockInfo();
    // The pair is compared as a whole, so a change in either the panel or the block info state
    // refreshes both parts.
    if (! m_panelLit.Changed ({ lit, blockInfo }))
        return;
    // At most one of these eight is lit. Block info is set separately below and can be lit
    // together with one of them.
    for (int i : { (int) kControllers, (int) kQuickBuild, (int) kSetup, (int) kFootControl, (int) kPerPresetPedl,
                   (int) kSetlists, (int) kPerform, (int) kSceneManager })
        if (m_buttons[(size_t) i] != nullptr)
            m_buttons[(size_t) i]->setToggleState (i == lit, juce::dontSendNotification);
    if (m_buttons[kBlockInfo] != nullptr)
        m_buttons[kBlockInfo]->setToggleState (blockInfo, juce::dontSendNotification);
}

// The load is compared bit by bit with the last one shown. Unlike ==, this also treats a repeated
// NaN as unchanged, so it would not refresh the widgets on every tick. m_cpuShown lets the very
// first value through, even 0.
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
    // The warning is judged on the load rounded to a tenth of a percent, the overload on the exact
    // value: 84.96 percent gives 0.85 here but 0.8496 for the overload. Overload takes precedence,
    // so the two are never both true.
    const bool warning = ! overload && IsCpuWarning (std::round (loadPercent * 10.0f) / 1000.0f);
    SetLabelText (m_labelCpu.get(), shown.text);
    // Meter, warning and overload exclude each other, so one of the three states is shown at a
    // time; the info button goes with the warning only.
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
    // A negative result leaves the LED as it is and does not reach m_tempoLedLit. Otherwise the
    // LED is touched only when it flips.
    if (const int lit = m_polling.TempoLed (now); lit >= 0 && m_tempoLedLit.Changed (lit != 0))
        m_ledTempo->setEnabled (lit != 0);
}

void ControlUnitContent::UpdateAmpLabels()
{
    if (m_status.AreAmpsShown())
        return;
    m_status.MarkAmpsShown();
    const auto& amp1 = m_status.GetAmp (0);
    const auto& amp2 = m_status.GetAmp (1);
    // The labels count amps from 1 while GetAmp counts from 0. When the second amp is unavailable
    // its label is emptied, so that an earlier name does not linger.
    SetLabelText (m_labelInfoAmp1.get(), FormatStripAmpLabel (1, amp1.cell, amp1.channel, amp1.name));
    SetLabelText (m_labelInfoAmp2.get(), m_status.IsAmp2Available()
                                             ? FormatStripAmpLabel (2, amp2.cell, amp2.channel, amp2.name)
                                             : juce::String());
}

std::array<VortaneReadout*, 5> ControlUnitContent::Readouts() const
{
    return { m_editPresetNumber.get(), m_editPresetName.get(), m_editSceneNumber.get(), m_editSceneName.get(),
             m_editTempo.get() };
}

// The total is 2 + 8 + 6 + 12 + 1 = 29, with the 12 running from kSnapshot to the last painted
// button. Entries are null for widgets the skin lacks, so callers must check each one. The logo
// button is left out and therefore stays usable while the others are disabled.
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
    // While the controls are disabled as a whole, releasing the lock must not enable the buttons
    // again.
    if (! m_controlsEnabled)
        return;
    // The readouts are not among the locked buttons, so the one being edited stays usable.
    const bool locked = IsAnyReadoutBeingEdited() || (m_ampPopup != nullptr && m_ampPopup->isVisible());
    if (! m_lockShown.Changed (locked))
        return;
    for (auto* c : GetLockedButtons())
        if (c != nullptr)
            c->setEnabled (! locked);
}

// Sets the buttons directly, whatever the edit lock wanted. If an editor or the amp popup is open
// when controls are enabled, the next UpdateEditLock locks the buttons again, because the
// remembered lock state was forgotten.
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

void ControlUnitContent::SetDeviceText (const juce::String& text)
{
    SetLabelText (m_labelConnectedDevice.get(), text);
}

void ControlUnitContent::SetConnected (bool connected)
{
    // A repeated call changes nothing, so a running session is not cleared or its controls reset.
    if (connected == m_connected)
        return;
    m_connected = connected;
    if (! connected)
    {
        CancelPendingRequests();
        // The status has to be cleared before the updates below, since they read it and would
        // otherwise show the old device again. The CPU load and device text are passed in
        // explicitly. Connecting does not enable the controls here.
        m_status.Clear();
        UpdateCpu (0.0f);
        SetDeviceText ({});
        UpdateTexts();
        UpdateSceneButtons();
        UpdatePanelButtons();
        UpdateAmpLabels();
        SetControlsEnabled (false);
    }
    // The status label's text is set only when both drawings exist.
    if (m_svgConnected != nullptr && m_svgDisconnected != nullptr)
    {
        m_svgConnected->setVisible (connected);
        m_svgDisconnected->setVisible (! connected);
        SetLabelText (m_labelConnectedStatus.get(), connected ? "Connected!" : "Disconnected!");
    }
}

void ControlUnitContent::RefreshDeviceInfo()
{
    // Comes first because ShowDeviceText takes its text from the status that this refreshes.
    m_status.ReadDeviceInfo();
    ShowDeviceText();
    OnDeviceInfoRefreshed();
    m_status.ForgetTexts(); // the preset number's digits follow the hardware
    if (m_editPresetNumber != nullptr)
    {
        // The limits are given in displayed numbers: with an offset of 1 the first is 1, and the
        // last is worked out with the same offset.
        const int offset = m_services.editor.settings != nullptr ? m_services.editor.settings->m_presetNumberOffset : 0;
        m_editPresetNumber->SetNumericInput (true, false, false, true, (float) offset,
                                             (float) m_status.LastPresetNumber (offset));
    }
}
