// The switch editor's tile view, help, the two layout menus, and the dispatch of its
// widgets' events.
#include "footctl/PedlSwitchEditor.h"

#include "device/manager/roles/PedlOps.h"
#include "footctl/flows/PedlSwitchDialogs.h"
#include "widgets/PopupMenuSeam.h"

namespace
{
constexpr int kFoot = 199;
constexpr int kEzMode = 2232;
// Change codes that the widgets hand to OnWidgetChange. Codes 5 to 8 are used as literals below
// and step a drop-down by one entry.
constexpr int kCodeClick = 2, kCodeValue = 4, kCodeReset = 9, kCodeTextDone = 10;
constexpr int kTextSwitchesHelp = 124, kTextShowAsHelp = 125;
const char* const kShowAsHelp = "Any layout can be used on any connected Pedl-6 or Pedl-12 controller(s). Change \"Show "
                                "As\" to show how a layout will work on the selected device. This is for reference only.";
const char* const kShowEditsHelp = "These options can be turned on to cause more foot controllers to follow along as you "
                                   "change layouts or views in the editor.";

// A source that is not a VEXLEffectParam gives -1, which matches no code tested below, so
// OnWidgetChange drops it.
int ChangeCodeOf (juce::ChangeBroadcaster* source)
{
    auto* param = dynamic_cast<VEXLEffectParam*> (source);
    return param != nullptr ? param->GetChangeCode() : -1;
}
} // namespace

// Tile view and help ------------------------------------------------------------------------

void PedlSwitchEditor::SetTileView (int view)
{
    m_tileView = view;
    m_widgets.ShowTileView (view);
}

void PedlSwitchEditor::ShowHelp (int which)
{
    const auto text = which == 0 ? Text (kTextShowAsHelp, kShowEditsHelp) : Text (kTextSwitchesHelp, kShowAsHelp);
    if (text.isNotEmpty())
        Dialogs::Get().ShowMessage (Dialogs::Icon::Info, PedlSwitchDialogs::kTitle, text);
}

void PedlSwitchEditor::ShowLayoutQuickMenu()
{
    auto* at = m_widgets.btnLayoutMenu.get();
    if (at == nullptr)
        return;
    juce::PopupMenu menu;
    // Item ids start at 1 because JUCE keeps 0 for a menu closed without a choice. The id is
    // therefore the layout index plus one: picking "Layout 3" returns 3 and chooses layout 2.
    for (int n = 1; n <= kLayouts; ++n)
        menu.addItem (n, juce::String::formatted ("Layout %d: ", n) + GetLayoutName (n - 1), true, n - 1 == GetCurrentLayout());
    // The editor can be deleted while the menu is open, so the pointer is tested before any member
    // is touched again.
    juce::Component::SafePointer<PedlSwitchEditor> safe (this);
    const int choice = PopupMenuSeam::Show (menu, juce::PopupMenu::Options().withTargetComponent (at));
    if (safe != nullptr && choice >= 1 && choice <= kLayouts)
        ChooseLayout (choice - 1);
}

// Layout menu, import and export ------------------------------------------------------------

void PedlSwitchEditor::ShowLayoutMenu()
{
    JUCE_ASSERT_MESSAGE_THREAD
    auto menu = PedlWidgetMaking::MenuOf (PedlClipboards::LayoutMenu());
    juce::Component::SafePointer<PedlSwitchEditor> safe (this);
    auto options = juce::PopupMenu::Options();
    // Without the menu button, which is null when the skin lacks it, the options keep their
    // default placement and the menu still opens.
    if (auto* at = m_widgets.layoutEditMenu.get())
        options = options.withTargetComponent (at);
    const int choice = PopupMenuSeam::Show (menu, options);
    if (safe == nullptr)
        return;
    m_clipboards.ChooseLayoutItem (choice, GetCurrentLayout());
    RefreshEnabledState (m_widgets.layoutEditMenu.get());
}

void PedlSwitchEditor::ExportLayouts()
{
    JUCE_ASSERT_MESSAGE_THREAD
    m_clipboards.TakeLayoutsCopied();
}

void PedlSwitchEditor::ImportLayouts (bool all)
{
    JUCE_ASSERT_MESSAGE_THREAD
    m_files.Import (all);
}

void PedlSwitchEditor::ImportLayoutFile (const juce::File& file, bool all)
{
    m_files.ImportFile (file, all);
}

// Dispatch ----------------------------------------------------------------------------------

void PedlSwitchEditor::buttonClicked (juce::Button* button)
{
    JUCE_ASSERT_MESSAGE_THREAD
    for (auto& t : m_widgets.tiles)
        if (t.get() == button)
        {
            // The tiles form a radio group, and JUCE can also report a click for the tile that is
            // being switched off. Only the tile that is now on may select its switch, or the old
            // one could win.
            if (t->getToggleState())
            {
                SelectSwitch (t->GetSwitchIndex());
                ResetSelectedSwitchRequests();
            }
            return;
        }
    // Only the image buttons arrive here, since Image() adds the button listener. Painted buttons
    // report through the change listener and are handled in OnWidgetChange.
    auto& w = m_widgets;
    if (button == w.btnLayoutUp.get())
        ChooseLayout (GetCurrentLayout() + 1);
    else if (button == w.btnLayoutDown.get())
        ChooseLayout (GetCurrentLayout() - 1);
    else if (button == w.layoutEditMenu.get())
        ShowLayoutMenu();
    else if (button == w.btnLayoutMenu.get())
        ShowLayoutQuickMenu();
    else if (button == w.switchEditMenu.get())
        ShowSwitchMenu (button);
    else if (button == w.btnShowEditsHelp.get())
        ShowHelp (0);
    else if (button == w.btnShowAsHelp.get())
        ShowHelp (1);
}

void PedlSwitchEditor::changeListenerCallback (juce::ChangeBroadcaster* source)
{
    JUCE_ASSERT_MESSAGE_THREAD
    OnWidgetChange (source);
}

void PedlSwitchEditor::OnDeviceEvent (const DeviceEvent& event)
{
    JUCE_ASSERT_MESSAGE_THREAD
    OnDeviceNotification (event.code);
}

// Handles the drop-downs that edit the switch on the device, ddOverride among them. ddShowAs is
// refused because it only changes what the editor displays, and OnWidgetChange treats it before
// calling this.
bool PedlSwitchEditor::OnFunctionDropDownChange (juce::ChangeBroadcaster* source)
{
    auto* dd = dynamic_cast<Vort3DropDownCtrl*> (source);
    if (dd == nullptr || dd == m_widgets.ddShowAs.get())
        return false;
    const int code = dd->GetChangeCode();
    if (code == kCodeValue)
        SendDropDownValue (*dd);
    else if (code >= 5 && code <= 8)
        SendStep (*dd, code);
    else if (code == kCodeReset)
        SendReset (*dd);
    // True even for a code that sent nothing: the source was a drop-down, so the button tests that
    // follow in OnWidgetChange have no use for it.
    return true;
}

// Drop-downs and text fields are tested before the click filter because they report other codes
// than kCodeClick. Each of those branches returns, so what reaches the button chain is a click.
// The EZ button there writes the opposite of the mode in GetEzState and leaves its own toggle to
// ShowEzMode.
void PedlSwitchEditor::OnWidgetChange (juce::ChangeBroadcaster* source)
{
    auto& w = m_widgets;
    const int code = ChangeCodeOf (source);
    if (auto* dd = w.ddShowAs.get(); dd != nullptr && source == dd)
    {
        const int shown = dd->GetCurrentItemId();
        int t = shown;
        if (code == kCodeValue)
            t = dd->GetSelectedItemId();
        else if (code >= 5 && code <= 8)
        {
            // Codes 5 and 6 move one entry down the list, 7 and 8 one entry up. With "Pedl-6" (id
            // 1, index 0) selected, code 5 looks up index 1 and gets id 3, "Pedl-12". Past either
            // end there is no id and the step is ignored.
            const int index = dd->GetSelectedIndex() + (code <= 6 ? 1 : -1);
            if (! dd->GetItemId (index, t))
                return;
        }
        else
            return;
        // Choosing the type already shown does nothing.
        if (t != shown)
            SetShowAs (t);
        return;
    }
    if (OnFunctionDropDownChange (source))
        return;
    if (source == w.editLayoutNumber.get())
    {
        // The field shows layouts from 1, so "3" chooses layout 2. Only the finished text counts,
        // not each keystroke. Text without a number reads as 0 and passes -1, which ChooseLayout
        // limits to the valid range itself only in EZ mode.
        if (code == kCodeTextDone)
            ChooseLayout (w.editLayoutNumber->GetDisplayText().getIntValue() - 1);
        return;
    }
    if (source == w.editLayoutName.get())
    {
        if (code == kCodeTextDone)
            SendLayoutName();
        return;
    }
    if (code != kCodeClick)
        return;
    // Compares addresses. A widget that the skin did not supply is null and never matches, so the
    // chain needs no further null tests.
    const auto is = [source] (const auto& member) { return member != nullptr && source == member.get(); };
    if (is (w.btnFSConfig))
    {
        if (m_services.owner != nullptr)
            m_services.owner->OpenConfigDialog();
    }
    else if (is (w.btnCsMidi))
    {
        if (m_services.owner != nullptr)
            m_services.owner->OpenCsMidiDialog (m_info.model);
    }
    else if (is (w.btnDevices))
    {
        if (m_services.owner != nullptr)
            m_services.owner->OpenDevicesDialog (m_info.model);
    }
    else if (is (w.btnEZMode))
        m_link.Write (kFoot, kEzMode, GetEzState().mode.value == 1 ? 0 : 1);
    else if (is (w.btnShow3))
        SetShowAs (0);
    else if (is (w.btnShow6))
        SetShowAs (1);
    else if (is (w.btnShow12))
        SetShowAs (3);
    else if (is (w.btnFunctionLcd))
        SetTileView (0);
    else if (is (w.btnFunctionFuncs))
        SetTileView (1);
    else if (is (w.tap.clear))
        ResetFunction (true);
    else if (is (w.tap.copy))
        CopyFunction (true);
    else if (is (w.tap.paste))
        PasteFunction (true);
    else if (is (w.hold.clear))
        ResetFunction (false);
    else if (is (w.hold.copy))
        CopyFunction (false);
    else if (is (w.hold.paste))
        PasteFunction (false);
    else if (is (w.tap.ppEdit))
        EditPerPresetSwitch (true);
    else if (is (w.hold.ppEdit))
        EditPerPresetSwitch (false);
    else if (is (w.btnLayoutLinks))
        OpenLayoutLinks();
    else if (is (w.btnOverrideEdit))
        EditOverride();
    else if (is (w.btnOverrideClear))
        SetOverride (-1);
    else if (is (w.btnColorDefault))
        SetRingColour (0);
    else if (is (w.btnColorOff))
        SetRingColour (kRingOff);
    else if (is (w.btnPPOverlayDismiss))
    {
        // The flag is set only when there was an overlay to hide. ShowOverride shows the overlay
        // again whenever it is called with an active override and its overlay argument true.
        if (auto* overlay = w.labelPPOverlay.get())
        {
            overlay->setVisible (false);
            m_overlayDismissed = true;
        }
    }
    else
    {
        // The position in the array is the layout index, with the master layout last at 8.
        for (int n = 0; n < kLayouts; ++n)
            if (is (w.layoutButtons[(size_t) n]))
                return ChooseLayout (n);
        // A colour button carries its ring colour in its secondary parameter id, so the order of
        // the buttons does not matter.
        for (auto& b : w.colourButtons)
            if (is (b))
                return SetRingColour (b->GetSecondaryParamId());
        for (int v = 0; v < 4; ++v)
            if (is (w.btnView[(size_t) v]))
                return ChooseView (v);
        // Which button was clicked is not passed on: RebuildFollowers reads the toggles of all
        // four units again.
        for (auto& b : w.btnShowEdits)
            if (is (b))
                return RebuildFollowers();
    }
}
