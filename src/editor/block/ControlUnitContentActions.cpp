#include "editor/block/ControlUnitContent.h"

#include "core/Clock.h"
#include "core/PackShorts.h"
#include "device/family/BlockIds.h"
#include "editor/CommandInvoker.h"
#include "editor/block/AmpInfoPopup.h"
#include "editor/block/ControlUnitDevice.h"
#include "editor/block/ControlUnitHost.h"
#include "model/settings/GlobalConfiguration.h"
#include "model/settings/LanguageManager.h"
#include "model/settings/SnapshotList.h"
#include "widgets/PopupMenuSeam.h"
#include "widgets/VEXLDrawableButton.h"
#include "widgets/VEXLPaintedButton.h"
#include "widgets/VortaneReadout.h"

namespace
{
// Commands of the painted buttons' clicks (code 2).
const std::pair<int, int> kButtonCommands[] = {
    { ControlUnitContent::kSave, 1118 },         { ControlUnitContent::kControllers, 2404 },
    { ControlUnitContent::kQuickBuild, 2405 },   { ControlUnitContent::kBlockInfo, 2512 },
    { ControlUnitContent::kSetup, 2403 },        { ControlUnitContent::kPerform, 2514 },
    { ControlUnitContent::kFootControl, 2406 },  { ControlUnitContent::kSceneManager, 2407 },
    { ControlUnitContent::kPerPresetPedl, 2513 }, { ControlUnitContent::kSetlists, 2547 },
    { ControlUnitContent::kSnapshot, 1000 },
};

int32_t ChangeCodeOf (juce::ChangeBroadcaster* source)
{
    auto* param = dynamic_cast<VEXLEffectParam*> (source);
    return param != nullptr ? param->GetChangeCode() : -1;
}
} // namespace

// User actions ------------------------------------------------------------------------

void ControlUnitContent::Invoke (int commandId)
{
    if (m_services.editor.commands != nullptr)
        m_services.editor.commands->InvokeCommand (commandId);
}

juce::String ControlUnitContent::LanguageText (int id, const juce::String& fallback) const
{
    juce::String text;
    if (m_services.editor.language != nullptr && m_services.editor.language->LookupText (id, text))
        return text;
    return fallback;
}

void ControlUnitContent::buttonClicked (juce::Button* button)
{
    const bool valid = m_statusValid;
    const int scene = (int) (m_status.scene & 0xFFFF);
    if (button == m_btnPresetUp.get())
        Invoke (1123);
    else if (button == m_btnPresetDown.get())
        Invoke (1124);
    else if (button == m_btnSceneUp.get() && valid && m_device != nullptr)
        m_device->ChangeScene (scene >= 7 ? 0 : scene + 1);
    else if (button == m_btnSceneDown.get() && valid && m_device != nullptr)
        m_device->ChangeScene (scene <= 0 ? 7 : scene - 1);
    else if (button == m_btnScenePicker.get())
        ShowSceneMenu();
    else if (button == m_btnPresetPicker.get())
        ShowRecentPresets();
    else if (button == m_btnLogo.get())
        Invoke (2301);
}

void ControlUnitContent::OnWidgetChange (juce::ChangeBroadcaster* source)
{
    const int code = ChangeCodeOf (source);
    auto is = [source] (const auto& widget) {
        return widget != nullptr && static_cast<juce::ChangeBroadcaster*> (widget.get()) == source;
    };

    if (code == PCC_TOGGLE)
    {
        if (is (m_btnTuner)) return Invoke (1301);
        if (is (m_btnTap)) return TapTempo();
        if (is (m_buttons[kPedlMasking])) return ApplyCharMask();
        if (is (m_btnCpuInfo)) return ShowCpuInfo();
        for (const auto& [index, command] : kButtonCommands)
            if (is (m_buttons[(size_t) index]))
            {
                Invoke (command);
                // The click lit the button itself; it stays lit only while its panel shows
                // (a command that opens nothing, or a window closed since, leaves it dark).
                m_panelLit.Forget();
                UpdatePanelButtons();
                return;
            }
        for (int i = 0; i < 8; ++i)
            if (is (m_buttons[(size_t) i]))
                return ChooseScene (i);
    }
    else if (code == PCC_CONTEXT_MENU && is (m_buttons[kSave]))
        ShowSaveMenu();
    else if (code == PCC_TEXT_ENTRY)
    {
        m_textsCurrent = false; // the next tick shows the device's texts over what was typed
        // What was typed, as the readout committed it: the change is told later, and a
        // status shown meanwhile puts the device's old text back in the readout.
        if (is (m_editPresetNumber)) return ChangePresetFromText (m_editPresetNumber->GetValueText());
        if (is (m_editPresetName) && m_device != nullptr) return m_device->SetPresetName (m_editPresetName->GetValueText());
        if (is (m_editSceneNumber)) return ChangeSceneFromText (m_editSceneNumber->GetValueText());
        if (is (m_editSceneName) && m_device != nullptr)
            return m_device->SetSceneName ((int) (m_status.scene & 0xFFFF), m_editSceneName->GetValueText());
        if (is (m_editTempo)) return SetTempoFromText (m_editTempo->GetValueText());
    }
    else if (code == PCC_CLICK)
    {
        if (is (m_labelSnapshotArrow)) return ShowSnapshotMenu();
        if (is (m_labelInfoAmp1) || is (m_labelInfoAmp2)) return ToggleAmpInfoPopup();
        if (is (m_labelLogo)) return Invoke (2301);
    }
}

void ControlUnitContent::ChooseScene (int scene)
{
    // The clicked button lit itself; the one of the old scene goes out with it, not with
    // the device's next status half a second later.
    m_sceneAsked = scene;
    m_sceneAskedAt = Clock::Get().Now();
    m_sceneLit.Forget();
    UpdateSceneButtons();
    Invoke (1109 + scene);
}

void ControlUnitContent::ChangePresetFromText (const juce::String& text)
{
    const int offset = m_services.editor.settings != nullptr ? m_services.editor.settings->m_presetNumberOffset : 0;
    const int preset = juce::jmax (0, text.getIntValue() - offset);
    if (m_device != nullptr)
        m_device->ChangePreset (preset, true);
}

void ControlUnitContent::ChangeSceneFromText (const juce::String& text)
{
    int scene = 0;
    if (ParseSceneNumber (text, scene) && m_device != nullptr)
        m_device->ChangeScene (scene);
    else
        UpdateTexts();
}

void ControlUnitContent::SetTempoFromText (const juce::String& text)
{
    SetParamValue (MakeParamSet (2, 32, 9, (float) text.getIntValue()), false, nullptr);
}

void ControlUnitContent::TapTempo()
{
    const int bpm = m_tapTempo.Tap ((double) Clock::Get().Now());
    if (bpm > 0 && m_device != nullptr)
        m_device->SetTempo (bpm);
}

void ControlUnitContent::ShowRecentPresets()
{
    if (! juce::ModifierKeys::getCurrentModifiers().isCtrlDown())
        return Invoke (1117);
    if (m_device == nullptr)
        return;
    juce::PopupMenu menu;
    for (const auto& entry : m_device->GetRecentPresetEntries())
    {
        if (entry.separator)
            menu.addSeparator();
        else
            menu.addItem (entry.id, entry.text, entry.enabled);
    }
    juce::Component::SafePointer<ControlUnitContent> self (this);
    const int result = PopupMenuSeam::Show (menu, juce::PopupMenu::Options().withTargetComponent (m_btnPresetPicker.get()));
    if (self == nullptr || result == 0)
        return;
    int16_t command = 0, argument = 0;
    UnpackShorts (result, command, argument);
    if (command == 2545)
        m_device->ChangePreset ((uint16_t) argument, true);
    else if (command == 2546)
        m_device->ClearRecentPresets();
}

void ControlUnitContent::ShowSceneMenu()
{
    const int scene = m_statusValid ? (int) (m_status.scene & 0xFFFF) : -1;
    juce::PopupMenu menu, copy, swap;
    for (int i = 0; i < 8; ++i)
        menu.addItem (1109 + i, "Select Scene " + juce::String (i + 1), true, i == scene);
    menu.addSeparator();
    menu.addItem (1611, "Bypass All Blocks");
    menu.addSeparator();
    for (int i = 0; i < 8; ++i)
        copy.addItem (2480 + i, "Copy current scene to Scene " + juce::String (i + 1));
    copy.addSeparator();
    copy.addItem (2488, "Copy current scene to ALL");
    copy.addItem (2489, "Copy current scene to END");
    for (int i = 0; i < 8; ++i)
        swap.addItem (1603 + i, "Swap current scene with Scene " + juce::String (i + 1));
    menu.addSubMenu ("Copy", copy);
    menu.addSubMenu ("Swap", swap);
    menu.addSeparator();
    menu.addItem (2407, "Manage");

    juce::Component::SafePointer<ControlUnitContent> self (this);
    const int result = PopupMenuSeam::Show (menu, juce::PopupMenu::Options().withTargetComponent (m_btnScenePicker.get()));
    if (self == nullptr)
        return;
    if (result != 0)
        Invoke (result);
    if (m_btnScenePicker != nullptr)
    {
        // Redraws its normal state: the press the menu took is never released.
        const bool enabled = m_btnScenePicker->isEnabled();
        m_btnScenePicker->setEnabled (false);
        m_btnScenePicker->setEnabled (enabled);
    }
}

void ControlUnitContent::ShowSaveMenu()
{
    juce::PopupMenu menu;
    menu.addItem (1119, "Save to New Preset Number...");
    menu.addItem (1102, "Save All Blocks to Library");
    juce::Component::SafePointer<ControlUnitContent> self (this);
    const int result = PopupMenuSeam::Show (menu, juce::PopupMenu::Options().withTargetComponent (m_buttons[kSave].get()));
    if (self != nullptr && result != 0)
        Invoke (result);
}

void ControlUnitContent::ShowSnapshotMenu()
{
    juce::PopupMenu menu;
    menu.addItem (1900, "Show Folder");
    menu.addSeparator();
    menu.addItem (1901, "Clear Snapshot List");
    if (m_services.snapshots != nullptr)
        for (const auto& entry : m_services.snapshots->GetMenuEntries (2003, true))
        {
            if (entry.separator)
                menu.addSeparator();
            else
                menu.addItem (entry.id, entry.text, entry.enabled);
        }
    juce::Component::SafePointer<ControlUnitContent> self (this);
    const int result =
        PopupMenuSeam::Show (menu, juce::PopupMenu::Options().withTargetComponent (m_labelSnapshotArrow.get()));
    if (self == nullptr || result == 0)
        return;
    int16_t command = 0, index = 0;
    UnpackShorts (result, command, index);
    if (command == 2003)
    {
        if (m_services.editor.commands != nullptr)
            m_services.editor.commands->InvokeLoadSnapshot (index);
    }
    else
        Invoke (result);
}

void ControlUnitContent::ApplyCharMask()
{
    auto* button = m_buttons[kPedlMasking].get();
    const bool on = button != nullptr && button->getToggleState();
    if (m_editPresetName != nullptr)
        m_editPresetName->SetUseCharMask (on);
    if (m_editSceneName != nullptr)
        m_editSceneName->SetUseCharMask (on);
    if (m_host != nullptr)
        m_host->SetNameCharMask (on);
}

void ControlUnitContent::ToggleAmpInfoPopup()
{
    if (m_ampPopup != nullptr)
        m_ampPopup->setVisible (! m_ampPopup->isVisible());
}

// In-place editing --------------------------------------------------------------------

void ControlUnitContent::EditPresetName() { if (m_editPresetName != nullptr) m_editPresetName->ShowEditor(); }
void ControlUnitContent::EditPresetNumber() { if (m_editPresetNumber != nullptr) m_editPresetNumber->ShowEditor(); }
void ControlUnitContent::EditSceneName() { if (m_editSceneName != nullptr) m_editSceneName->ShowEditor(); }
void ControlUnitContent::EditSceneNumber() { if (m_editSceneNumber != nullptr) m_editSceneNumber->ShowEditor(); }

bool ControlUnitContent::IsPresetNameBeingEdited() const
{
    return m_editPresetName != nullptr && m_editPresetName->IsBeingEdited();
}

void ControlUnitContent::CancelEditing()
{
    for (auto* r : { m_editPresetName.get(), m_editPresetNumber.get(), m_editSceneName.get(), m_editSceneNumber.get(),
                     m_editTempo.get() })
        if (r != nullptr && r->IsBeingEdited())
            r->HideEditor();
}
