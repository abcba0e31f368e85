// The per-preset editor's edits: pages, function drop-downs and buttons, colours, the
// overrides page, the switch menu and the links dialog. Every edit goes to the device;
// what it holds shows when it answers.
#include "footctl/PPSwitchEditor.h"
#include "footctl/PedlWidgetMaking.h"

#include "core/Dialogs.h"
#include "device/family/PedlParamIds.h"
#include "device/manager/roles/PedlOps.h"
#include "widgets/PopupMenuSeam.h"

namespace
{
constexpr int kPreset = PedlParamMap::kPresetPedl;
constexpr int kActionSet = 9;
// Parameter id of the first switch's ring colour. The zero-based switch number is added to it, so
// the 24 switches take 1069 to 1092.
constexpr int kRingColours = 1069;
// Tabs and the overrides page's edit labels act on the first code, buttons on the second.
constexpr int kCodeTab = 1, kCodeClick = 2;

const char* const kTitle = "Rigwright III";

void Warn (const juce::String& text)
{
    Dialogs::Get().ShowMessage (Dialogs::Icon::Warning, kTitle, text);
}

// A source that is not a VEXLEffectParam gives -1, which equals neither code above, so the
// handlers take it for no click.
int ChangeCodeOf (juce::ChangeBroadcaster* source)
{
    auto* param = dynamic_cast<VEXLEffectParam*> (source);
    return param != nullptr ? param->GetChangeCode() : -1;
}
} // namespace

// Fetched anew at each use and null without a device service, so callers test the result before
// calling through it.
PedlOps* PPSwitchEditor::Ops() const
{
    return m_services.device != nullptr ? m_services.device->GetPedlOps() : nullptr;
}

void PPSwitchEditor::Set (int blockId, int paramId, int action, int value, bool coalesce)
{
    PedlFunctionColumn::Set (*this, blockId, paramId, action, value, coalesce);
}

// Events ------------------------------------------------------------------------------------

void PPSwitchEditor::changeListenerCallback (juce::ChangeBroadcaster* source)
{
    JUCE_ASSERT_MESSAGE_THREAD
    OnWidgetChange (source);
}

void PPSwitchEditor::OnDeviceEvent (const DeviceEvent& event)
{
    JUCE_ASSERT_MESSAGE_THREAD
    OnDeviceNotification (event.code);
}

// Sorts a change by its source: tabs, edit labels, drop-downs, then buttons. A matched tab or
// label returns even when its code is not the one acted on, so its other notifications never reach
// the later branches.
void PPSwitchEditor::OnWidgetChange (juce::ChangeBroadcaster* source)
{
    auto& w = m_widgets;
    const int code = ChangeCodeOf (source);
    for (auto& tab : w.tabs)
        if (tab != nullptr && source == tab.get())
        {
            if (code == kCodeTab)
                ShowPage (tab->GetMessageId());
            return;
        }
    for (auto& layout : w.editLabels)
        for (auto& edit : layout)
            if (edit != nullptr && source == edit.get())
            {
                // The label's message id is the per-preset switch to jump to. Labels are built
                // with -1, which EditOverrideRow ignores, so a click does nothing until a real
                // switch number is set.
                if (code == kCodeTab)
                    EditOverrideRow (edit->GetMessageId());
                return;
            }
    // Drop-downs of both pages arrive here. Each override drop-down got its block and parameter
    // ids when it was built, so no search for its layout and row is needed.
    if (auto* dd = dynamic_cast<Vort3DropDownCtrl*> (source))
    {
        SendDropDownValue (*dd, code);
        return;
    }
    if (code == kCodeClick)
        OnButtonChange (source);
}

void PPSwitchEditor::OnButtonChange (juce::ChangeBroadcaster* source)
{
    auto& w = m_widgets;
    // A widget the skin did not supply is a null pointer; the test keeps it from matching and lets
    // the branches below go without null checks.
    const auto is = [source] (const auto& member) { return member != nullptr && source == member.get(); };
    if (is (w.btnColorDefault) || is (w.btnColorOff))
    {
        SetRingColour (is (w.btnColorOff) ? 12 : 0);
        return;
    }
    for (auto& b : w.colourButtons)
        if (is (b))
        {
            // Each palette button carries its colour number as its secondary parameter id, so the
            // order of the buttons does not matter here.
            SetRingColour (b->GetSecondaryParamId());
            return;
        }
    for (const bool tap : { true, false })
    {
        auto& side = SideWidgets (tap);
        if (is (side.clear))
            ResetFunction (tap);
        else if (is (side.copy))
            CopyFunction (tap);
        else if (is (side.paste))
            PasteFunction (tap);
    }
    if (is (w.btnLayoutLinks))
        OpenLayoutLinks();
}

void PPSwitchEditor::buttonClicked (juce::Button* button)
{
    JUCE_ASSERT_MESSAGE_THREAD
    auto& w = m_widgets;
    // All the tiles share this branch because each one knows its own zero-based switch number.
    if (auto* tile = dynamic_cast<PPFootSwitchCtrl*> (button))
        SelectSwitch (tile->GetSwitchNumber());
    else if (button == w.btnCopyAll.get())
        CopyAllOverrides();
    else if (button == w.btnPasteAll.get())
        PasteAllOverrides();
    else if (button == w.btnClearAll.get())
        ClearAllOverrides();
}

// Function drop-downs and buttons -----------------------------------------------------------

void PPSwitchEditor::SendDropDownValue (Vort3DropDownCtrl& dropDown, int changeCode)
{
    // Only the two custom fields count as labels. They are told apart by address, and a field that
    // was not built is null and cannot match.
    const bool label = &dropDown == m_widgets.tap.custom.get() || &dropDown == m_widgets.hold.custom.get();
    PedlFunctionColumn::SendDropDown (*this, dropDown, changeCode, label);
}

void PPSwitchEditor::ResetFunction (bool tap)
{
    // The switch goes in twice: one-based as a plain number and zero-based in the address. With
    // switch 4 selected the call passes 5 and the address of switch 4.
    PedlFunctionColumn::AskReset (*this, *this, tap, m_selectedSwitch + 1, PEDL_FUNCTION_ADDRESS::OfPresetSwitch (tap, m_selectedSwitch));
}

bool PPSwitchEditor::CopyFunction (bool tap)
{
    // Tap and hold share one clipboard, so a function copied from one column can be pasted into
    // the other.
    return PedlFunctionColumn::Copy (SideWidgets (tap), Side (tap), m_functionClipboard);
}

void PPSwitchEditor::PasteFunction (bool tap)
{
    const auto address = PEDL_FUNCTION_ADDRESS::OfPresetSwitch (tap, m_selectedSwitch);
    int param = 0, value = 0;
    // Paste hands back one parameter and its value. The check is armed with them only when Paste
    // succeeds; a failed paste leaves m_pasteCheck as it was.
    if (PedlFunctionColumn::Paste (*this, address, m_functionClipboard, param, value))
        m_pasteCheck = { true, address.block, param, value };
}

void PPSwitchEditor::SetRingColour (int colour)
{
    // Colours run from 0 (default) to 12 (off), and anything outside is clamped. Switch 3 writes
    // parameter 1072.
    Set (kPreset, kRingColours + m_selectedSwitch, kActionSet, juce::jlimit (0, 12, colour), false);
}

void PPSwitchEditor::OpenLayoutLinks()
{
    if (m_services.owner != nullptr)
        m_services.owner->OpenLayoutLinks (m_info.model, -1, m_selectedSwitch);
}

// Overrides page ----------------------------------------------------------------------------

bool PPSwitchEditor::CopyAllOverrides()
{
    // Rows not answered since the preset changed hold nothing or the previous preset's.
    for (const auto& layout : m_rows)
        for (const auto& row : layout)
            if (! row.answered)
            {
                // Leaves before the clipboard is touched, so an earlier copy survives. One
                // unanswered row is enough to refuse.
                Warn ("The overrides have not all been read from the device yet. Please try again.");
                return false;
            }
    // Copying is a second pass, after every row has been checked, so the clipboard can't end up
    // holding a mix of two copies.
    for (int L = 0; L < kLayouts; ++L)
        for (int s = 0; s < kRows; ++s)
            m_overridesClipboard[(size_t) L][(size_t) s] = m_rows[(size_t) L][(size_t) s].override.value;
    m_overridesClipboardValid = true;
    return true;
}

// Shared by paste and clear: asks the callback for each layout and row's value and sends it as an
// edit of its own, up to 108 in all. A position that has no parameter is skipped.
void PPSwitchEditor::SetAllOverrides (const std::function<int (int, int)>& value)
{
    uint16_t block = 0, param = 0;
    for (int L = 0; L < kLayouts; ++L)
        for (int s = 0; s < kRows; ++s)
            if (PresetPedlSwitchParam (L, s, block, param))
                Set (block, param, kActionSet, value (L, s), false);
}

void PPSwitchEditor::PasteAllOverrides()
{
    if (! m_overridesClipboardValid)
        return;
    // The answer may come after the editor is gone, hence the SafePointer. The clipboard is read
    // when the user agrees, not when the question is put.
    Dialogs::Get().AskYesNo (Dialogs::Icon::Warning, kTitle, "Are you sure you want to overwrite all the overrides?", "OK",
                             "Cancel", [safe = juce::Component::SafePointer<PPSwitchEditor> (this)] (bool ok) {
                                 if (ok && safe != nullptr)
                                     safe->SetAllOverrides ([&] (int L, int s) {
                                         // Capturing by reference is fine here because
                                         // SetAllOverrides calls the function before it returns
                                         // and does not keep it.
                                         return safe->m_overridesClipboard[(size_t) L][(size_t) s];
                                     });
                             });
}

void PPSwitchEditor::ClearAllOverrides()
{
    Dialogs::Get().AskYesNo (Dialogs::Icon::Warning, kTitle, "Are you sure you want to clear all the overrides?", "OK",
                             "Cancel", [safe = juce::Component::SafePointer<PPSwitchEditor> (this)] (bool ok) {
                                 // -1 is the value for no override, written to each row by the
                                 // same route as a paste.
                                 if (ok && safe != nullptr)
                                     safe->SetAllOverrides ([] (int, int) { return -1; });
                             });
}

void PPSwitchEditor::EditOverrideRow (int presetSwitch)
{
    // Also catches the -1 of a row that names no switch, which would otherwise change the page for
    // nothing.
    if (presetSwitch < 0 || presetSwitch >= kSwitches)
        return;
    // The page is changed first, and the click is only posted, so the selection follows once the
    // message loop runs.
    ShowPage (1);
    ClickSwitch (presetSwitch);
}

// Switch menu -------------------------------------------------------------------------------

void PPSwitchEditor::ShowSwitchMenu (juce::Component* at)
{
    JUCE_ASSERT_MESSAGE_THREAD
    juce::PopupMenu menu;
    menu.addItem (1, "Copy Switch");
    // A list of exactly one switch enables this item and a longer one enables Paste All Switches,
    // so the two are never enabled together.
    menu.addItem (2, "Paste Switch", m_switchList.size() == 1);
    menu.addSeparator();
    menu.addItem (3, "Reset Switch");
    menu.addSeparator();
    menu.addItem (4, "Copy All Switches");
    menu.addItem (5, "Paste All Switches", m_switchList.size() > 1);
    menu.addSeparator();
    menu.addItem (6, "Reset All Switches");
    auto options = juce::PopupMenu::Options();
    options = at != nullptr ? options.withTargetComponent (at) : options.withMousePosition();
    juce::Component::SafePointer<PPSwitchEditor> safe (this);
    const int choice = PopupMenuSeam::Show (menu, options);
    // The editor can be deleted while the menu is up, so no member may be touched between Show and
    // this test.
    if (safe == nullptr)
        return;
    const int s = m_selectedSwitch;
    auto* ops = Ops();
    // The switch number is fixed when the question is asked, so selecting another tile meanwhile
    // does not redirect the reset. The device is looked up again on the answer, since it may have
    // gone.
    const auto askReset = [safe] (const char* question, int which) {
        Dialogs::Get().AskYesNo (Dialogs::Icon::Warning, kTitle, question, "OK", "Cancel", [safe, which] (bool ok) {
            if (ok && safe != nullptr)
                if (auto* o = safe->Ops())
                    o->ResetPresetSwitch (which);
        });
    };
    switch (choice)
    {
        case 1:
        case 4:
            // Emptied before the new copy is requested, so old contents can't be pasted as if they
            // were the new ones. This happens even when there is no device.
            m_switchList.clear();
            if (ops != nullptr)
                ops->CopyPresetSwitch (choice == 1 ? s : -1);
            break;
        case 2:
            // The size is tested first because the entry is indexed next. Both its tap and its
            // hold must be valid, or nothing is sent.
            if (m_switchList.size() >= 1 && m_switchList[0].tap.valid != 0 && m_switchList[0].hold.valid != 0)
            {
                if (ops != nullptr)
                    ops->PastePresetSwitch (s, m_switchList);
            }
            else
                Warn ("Switch clipboard has no data.");
            break;
        case 3: askReset ("Are you sure you want to reset the tap and hold in the current switch?", s); break;
        case 5:
            if (m_switchList.size() < 2)
                Warn ("Switch clipboard has no data.");
            else if (ops != nullptr)
                ops->PastePresetSwitch (-1, m_switchList);
            break;
        case 6: askReset ("Are you sure you want to reset the tap and hold of all switches?", -1); break;
        default: break;
    }
}

void PPSwitchEditor::mouseDown (const juce::MouseEvent& e)
{
    // Ordinary clicks are left to the tiles themselves; only a popup-menu click goes further, and
    // only while the editor is enabled.
    if (! e.mods.isPopupMenu() || ! isEnabled())
        return;
    if (PedlWidgetMaking::IsOnATile (m_widgets.tiles, e.eventComponent))
        ShowSwitchMenu (nullptr);
}
