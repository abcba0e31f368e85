/*
 * Turns what the user does on the strip into command ids or calls on the click flow. Drawable
 * buttons arrive through buttonClicked; painted buttons, readouts and labels arrive as change
 * broadcasts sorted by code in OnWidgetChange; the info icon arrives through mouseDown. The click
 * flow m_clicks decides what is sent and reaches back through Invoke, LoadSnapshot and
 * ShowAskedScene. Menus all pass through ShowMenu, which waits for the choice, so a caller may
 * touch the strip afterwards only when it returns true.
 */
#include "editor/block/ControlUnitContent.h"

#include "core/Clock.h"
#include "editor/CommandInvoker.h"
#include "editor/block/AmpInfoPopup.h"
#include "editor/block/ControlUnitHost.h"
#include "skin/MenuItemDef.h"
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

// The cast gives null both for a null source and for a broadcaster that is no VEXLEffectParam, so
// either one yields -1 in place of a change code.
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

void ControlUnitContent::LoadSnapshot (int index)
{
    if (m_services.editor.commands != nullptr)
        m_services.editor.commands->InvokeLoadSnapshot (index);
}

void ControlUnitContent::ShowAskedScene()
{
    // UpdateSceneButtons returns early when the scene to light equals the last one applied.
    // Forgetting that value forces all eight toggles to be set again.
    m_sceneLit.Forget();
    UpdateSceneButtons();
}

bool ControlUnitContent::ShowMenu (const juce::PopupMenu& menu, juce::Component* target, void (StripClicks::*choose) (int))
{
    // The strip can be deleted while the menu waits for a choice. The safe pointer then turns
    // null, and no member, m_clicks included, may be touched before that check.
    juce::Component::SafePointer<ControlUnitContent> self (this);
    const int result = PopupMenuSeam::Show (menu, juce::PopupMenu::Options().withTargetComponent (target));
    if (self == nullptr)
        return false;
    (m_clicks.*choose) (result);
    return true;
}

// Handles the drawable buttons, told apart by pointer. Preset up and down are plain commands,
// while scene up and down go to the click flow as a step of 1 or -1. The logo button sends the
// same command as a click on the logo label in OnWidgetChange.
void ControlUnitContent::buttonClicked (juce::Button* button)
{
    if (button == m_btnPresetUp.get())
        Invoke (1123);
    else if (button == m_btnPresetDown.get())
        Invoke (1124);
    else if (button == m_btnSceneUp.get() || button == m_btnSceneDown.get())
        m_clicks.StepScene (button == m_btnSceneUp.get() ? 1 : -1);
    else if (button == m_btnScenePicker.get())
        ShowSceneMenu();
    else if (button == m_btnPresetPicker.get())
        ShowRecentPresets();
    else if (button == m_btnLogo.get())
        Invoke (2301);
}

void ControlUnitContent::OnWidgetChange (juce::ChangeBroadcaster* source)
{
    // The source arrives as a base class pointer, so each widget is converted to that same base
    // before comparing. A widget the skin did not make is null and never matches, even against a
    // null source.
    const int code = ChangeCodeOf (source);
    auto is = [source] (const auto& widget) {
        return widget != nullptr && static_cast<juce::ChangeBroadcaster*> (widget.get()) == source;
    };

    // Each match returns at once, so a source runs one action at most. The masking button has no
    // entry in kButtonCommands because it changes the strip itself instead of opening a panel.
    if (code == PCC_TOGGLE)
    {
        if (is (m_btnTuner)) return Invoke (1301);
        if (is (m_btnTap)) return m_clicks.TapTempo (Clock::Get().Now());
        if (is (m_buttons[kPedlMasking])) return ApplyCharMask();
        if (is (m_btnCpuInfo)) return ShowCpuInfo();
        for (const auto& [index, command] : kButtonCommands)
            if (is (m_buttons[(size_t) index]))
                return m_clicks.OpenPanel (command);
        // Scene buttons sit at indices 0 to 7 of the array, so the index is itself the zero-based
        // scene: button 2 chooses the scene that the scene menu lists as "Select Scene 3".
        for (int i = 0; i < 8; ++i)
            if (is (m_buttons[(size_t) i]))
                return m_clicks.ChooseScene (i);
    }
    else if (code == PCC_CONTEXT_MENU && is (m_buttons[kSave]))
        ShowSaveMenu();
    else if (code == PCC_TEXT_ENTRY)
    {
        m_status.ForgetTexts(); // the next tick shows the device's texts over what was typed
        // What was typed, as the readout committed it: the change is told later, and a
        // status shown meanwhile puts the device's old text back in the readout.
        if (is (m_editPresetNumber)) return m_clicks.TypePresetNumber (m_editPresetNumber->GetValueText());
        if (is (m_editPresetName)) return m_clicks.TypePresetName (m_editPresetName->GetValueText());
        if (is (m_editSceneNumber)) return m_clicks.TypeSceneNumber (m_editSceneNumber->GetValueText());
        if (is (m_editSceneName)) return m_clicks.TypeSceneName (m_editSceneName->GetValueText());
        if (is (m_editTempo)) return m_clicks.TypeTempo (m_editTempo->GetValueText());
    }
    else if (code == PCC_CLICK)
    {
        // Either amp label opens the one shared popup, as does the info icon handled in mouseDown.
        if (is (m_labelSnapshotArrow)) return ShowSnapshotMenu();
        if (is (m_labelInfoAmp1) || is (m_labelInfoAmp2)) return ToggleAmpInfoPopup();
        if (is (m_labelLogo)) return Invoke (2301);
    }
}

void ControlUnitContent::ShowRecentPresets()
{
    // The click flow decides from the Ctrl key whether the list opens at all; when it says no,
    // nothing more happens here.
    if (! m_clicks.OpensRecentPresets (juce::ModifierKeys::getCurrentModifiers().isCtrlDown()))
        return;
    juce::PopupMenu menu;
    // The flow that supplies the entries also receives the chosen id, so the ids only need to make
    // sense to StripClicks. A dismissed menu hands it 0.
    AddMenuEntries (menu, m_clicks.RecentPresetEntries());
    ShowMenu (menu, m_btnPresetPicker.get(), &StripClicks::ChooseRecentPreset);
}

void ControlUnitContent::ShowSceneMenu()
{
    // The item ids double as command ids, since the choice goes to ChooseCommand. With i = 2 the
    // item is "Select Scene 3" with id 1111, ticked when the status reports scene 2.
    const int scene = m_status.Scene();
    juce::PopupMenu menu, copy, swap;
    for (int i = 0; i < 8; ++i)
        menu.addItem (1109 + i, "Select Scene " + juce::String (i + 1), true, i == scene);
    menu.addSeparator();
    menu.addItem (1611, "Bypass All Blocks");
    menu.addSeparator();
    AddMenuEntries (copy, StripClicks::CopySceneEntries());
    AddMenuEntries (swap, StripClicks::SwapSceneEntries());
    menu.addSubMenu ("Copy", copy);
    menu.addSubMenu ("Swap", swap);
    menu.addSeparator();
    menu.addItem (2407, "Manage");
    // ShowMenu must stay the first operand: when it returns false the strip is gone, and reading
    // m_btnScenePicker would touch a deleted object.
    if (ShowMenu (menu, m_btnScenePicker.get(), &StripClicks::ChooseCommand) && m_btnScenePicker != nullptr)
    {
        // Redraws its normal state: the press the menu took is never released.
        const bool enabled = m_btnScenePicker->isEnabled();
        // JUCE ignores setEnabled when the state does not change, so the button has to be switched
        // off before it is restored. Restoring the saved value, not plain true, keeps a button
        // that was disabled during the menu from being enabled here.
        m_btnScenePicker->setEnabled (false);
        m_btnScenePicker->setEnabled (enabled);
    }
}

// Opened by the save button's context menu code; its ordinary click goes through kButtonCommands
// with command 1118 instead.
void ControlUnitContent::ShowSaveMenu()
{
    juce::PopupMenu menu;
    AddMenuEntries (menu, StripClicks::SaveEntries());
    ShowMenu (menu, m_buttons[kSave].get(), &StripClicks::ChooseCommand);
}

// The entries are built afresh from the snapshot list on each opening. The choice goes to its own
// handler, not to ChooseCommand as in the scene and save menus.
void ControlUnitContent::ShowSnapshotMenu()
{
    juce::PopupMenu menu;
    AddMenuEntries (menu, StripClicks::SnapshotEntries (m_services.snapshots));
    ShowMenu (menu, m_labelSnapshotArrow.get(), &StripClicks::ChooseSnapshotItem);
}

void ControlUnitContent::ApplyCharMask()
{
    // The button's toggle state is the source of the setting, and a missing button counts as off.
    // Both name readouts and the host get the same value, so they agree on the mask.
    auto* button = m_buttons[kPedlMasking].get();
    const bool on = button != nullptr && button->getToggleState();
    if (m_editPresetName != nullptr)
        m_editPresetName->SetUseCharMask (on);
    if (m_editSceneName != nullptr)
        m_editSceneName->SetUseCharMask (on);
    if (m_host != nullptr)
        m_host->SetNameCharMask (on);
}

void ControlUnitContent::mouseDown (const juce::MouseEvent& event)
{
    // The strip also receives presses on its own surface here, hence the test of the event's
    // component. SetControlsEnabled disables the amp labels but not the icon, so the first label's
    // state decides whether the icon responds; without that label it does.
    const bool namesEnabled = m_labelInfoAmp1 == nullptr || m_labelInfoAmp1->isEnabled();
    if (m_svgInfo != nullptr && event.eventComponent == m_svgInfo.get() && namesEnabled && event.mods.isLeftButtonDown())
        ToggleAmpInfoPopup();
}

void ControlUnitContent::ToggleAmpInfoPopup()
{
    // Showing the popup has a side effect: UpdateEditLock disables the locked buttons for as long
    // as it is visible.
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
    // Once no readout is being edited, the next UpdateEditLock can release the buttons, unless the
    // amp popup is still visible.
    for (auto* r : { m_editPresetName.get(), m_editPresetNumber.get(), m_editSceneName.get(), m_editSceneNumber.get(),
                     m_editTempo.get() })
        if (r != nullptr && r->IsBeingEdited())
            r->HideEditor();
}
