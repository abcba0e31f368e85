/*
 * Drives PickerWindow through its list, buttons and keys and checks what its caller receives. The
 * fixture builds a window from a named skin section, and a Caller records the result that it reads
 * in each change message. The usual path is Show, which opens the picker and moves the clock past
 * the opening click, then a helper that selects a cell or presses a button and lets pending
 * messages run, then a look at the recorded decisions. Tests that depend on the exact opening
 * time, an undelivered message or the number of rebuilds call ShowPicker themselves.
 */
#include "editor/controls/Vort3DropDownCtrl.h"
#include "librarian/BrowserTestRig.h"
#include "librarian/picker/PickerWindow.h"
#include "librarian/picker/PickerFixtures.h"
#include "skin/ColoredMenuItem.h"
#include "skin/Vort3ImageDepot.h"
#include "widgets/SLCStatusLine.h"
#include "widgets/VEXLDrawableButton.h"
#include "widgets/VEXLLabelComponent.h"
#include "widgets/VEXLPaintedButton.h"
#include "widgets/VexlScrollableListCtrl.h"

#include "support/ManualClock.h"
#include "support/OffscreenRendering.h"
#include "support/ScriptedPopupMenus.h"

#include <gtest/gtest.h>

using slcrig::Settle;

using pickerfix::Item;

namespace
{
constexpr juce::uint32 kRed = 0xff611215, kViolet = 0xff6a1b9a;

struct Decision
{
    int code = 0;
    juce::Array<int32_t> ids;
};

/** A caller: reads the result in each change message, as callers do. */
struct Caller final : juce::ChangeListener
{
    // Holds a reference to the caller's pointer, not a copy of it, so that after Make has replaced
    // the window the callback reads from the new one.
    explicit Caller (PickerWindow*& p) : picker (p) {}
    void changeListenerCallback (juce::ChangeBroadcaster*) override
    {
        Decision d;
        // The result is read here, during the message, because ClosePicker resets it.
        d.code = picker->GetResultItems (d.ids);
        decisions.push_back (d);
    }
    PickerWindow*& picker;
    std::vector<Decision> decisions;
};

std::vector<SLC_ITEM> Items (int count, int firstId = 100)
{
    std::vector<SLC_ITEM> items;
    // Ids start at firstId and numbers at "000", so cell 4 has id 104 and number "004". Keeping
    // them apart shows whether a test got an id or an index.
    for (int i = 0; i < count; ++i)
        items.push_back (Item (firstId + i, juce::String (i).paddedLeft ('0', 3), "Cab " + juce::String (i)));
    return items;
}

class PickerWindowTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The position in this table matters: the colour menu and the colour filter choose by it,
        // so Violet is entry 6 and None is entry 0.
        static const std::pair<const char*, juce::uint32> palette[] = { { "None", 0 }, { "Red", kRed },
            { "Orange", 0xffb35a00 }, { "Yellow", 0xffffbc00 }, { "Green", 0xff2e7d32 }, { "Blue", 0xff1565c0 },
            { "Violet", kViolet } };
        images.GetColorMenu().itemHeight = 24;
        for (const auto& [name, colour] : palette)
            images.GetColorMenu().items.add (new ColoredMenuItem (name, colour));
        Make ("PickerWindow");
    }

    // Can be called again inside a test to swap the window for one built from another section. The
    // old window is destroyed when the new one is assigned to owned, after the new one has been
    // constructed.
    void Make (const juce::String& section)
    {
        window = nullptr;
        owned = std::make_unique<PickerWindow> (1280, 932, section, &s.skin.store, &s.config, &images);
        window = owned.get();
    }

    // Leaves the window ready for clicks: the messages from opening are delivered first, then the
    // clock goes one millisecond past the limit, so the next click is not taken for the one that
    // opened the picker.
    void Show (const std::vector<SLC_ITEM>& items, const std::vector<PICKER_BANK>& banks = {}, int value = 0,
               bool presets = false)
    {
        window->ShowPicker (&caller, items, banks, value, presets, {});
        Settle();
        clock.Advance (PickerWindow::kOpeningClickMs + 1);
    }

    VexlScrollableListCtrl& List() { return *window->GetList(); }

    void Select (int index)
    {
        List().SetCellSelected (index, true, true, false);
    }
    void ListSays (int code)
    {
        // Sends the code that the list would send, then lets the messages run, as the caller hears
        // of a result later and not inside SendChange.
        List().SendChange (code);
        Settle();
    }
    // SendChange carries a code and no cell, so the cell has to be selected first for the window
    // to find it.
    void Click (int index)
    {
        Select (index);
        ListSays (SLC_CLICK);
    }
    void DoubleClick (int index)
    {
        Select (index);
        ListSays (SLC_ACTIVATE);
    }
    void Press (juce::Button* button)
    {
        // A failed ASSERT returns from this helper only; the test that called it carries on.
        ASSERT_NE (button, nullptr);
        // triggerClick posts the click instead of running it, so nothing has happened until
        // Settle.
        button->triggerClick();
        Settle();
    }

    std::vector<int> Selected()
    {
        std::vector<int> out;
        for (int i = 0; i < List().GetCellCount(); ++i)
            if (auto* cell = List().GetCell (i); cell != nullptr && cell->IsSelected())
                out.push_back (i);
        return out;
    }

    // Points into the vector, so it is valid only until the next decision is added. It is null
    // before the first one, which is why the tests assert the count before using it.
    const Decision* Last() const { return caller.decisions.empty() ? nullptr : &caller.decisions.back(); }

    ManualClock clock;
    browserrig::Services s;
    Vort3ImageDepot images;
    PickerWindow* window = nullptr;
    // Refers to the window pointer above, which therefore has to be declared first.
    Caller caller { window };
    // Declared last so that it is destroyed first: the window goes while its listener, the images,
    // the services and the clock still exist.
    std::unique_ptr<PickerWindow> owned;
};
} // namespace

TEST_F (PickerWindowTest, TheOpeningClickChoosesNothingAndOneMillisecondLaterItDoes)
{
    window->ShowPicker (&caller, Items (10), {}, 0, false, {});
    Settle();
    // The limit itself still counts as the opening click, so Click (4) is swallowed here and works
    // one millisecond later.
    clock.Advance (PickerWindow::kOpeningClickMs);
    Click (4);
    EXPECT_TRUE (caller.decisions.empty());
    clock.Advance (1);
    Click (4);
    ASSERT_EQ (caller.decisions.size(), 1u);
    EXPECT_EQ (Last()->code, PICKER_CHOSEN);
    EXPECT_EQ (Last()->ids, juce::Array<int32_t> { 104 });
    int first = -1;
    // The result can still be read after the message was delivered, as long as the picker has not
    // been closed.
    EXPECT_EQ (window->GetResult (first), PICKER_CHOSEN);
    EXPECT_EQ (first, 104);
    EXPECT_EQ (window->GetCurrentValue(), 104);
}

TEST_F (PickerWindowTest, WithSaveAndCancelAClickOnlySelects)
{
    Show (Items (10));
    window->ShowSaveCancelButtons (true);
    EXPECT_FALSE (window->GetManageButton()->isVisible());
    // While Save and Cancel are shown a click selects the cell and enables Save, but reports
    // nothing.
    Click (3);
    EXPECT_TRUE (caller.decisions.empty());
    EXPECT_TRUE (window->GetSaveButton()->isEnabled());
    // A double click needs no Save; it reports the choice at once.
    DoubleClick (3);
    ASSERT_EQ (caller.decisions.size(), 1u);
    EXPECT_EQ (Last()->ids, juce::Array<int32_t> { 103 });
    Click (5);
    Press (window->GetSaveButton());
    ASSERT_EQ (caller.decisions.size(), 2u);
    EXPECT_EQ (Last()->code, PICKER_CHOSEN);
    EXPECT_EQ (Last()->ids, juce::Array<int32_t> { 105 });
    Select (6);
    EXPECT_TRUE (List().keyPressed (juce::KeyPress (juce::KeyPress::returnKey))); // Enter: as a double click
    Settle();
    ASSERT_EQ (caller.decisions.size(), 3u);
    EXPECT_EQ (Last()->ids, juce::Array<int32_t> { 106 });
    window->ShowSaveCancelButtons (false);
    Select (7);
    List().keyPressed (juce::KeyPress (juce::KeyPress::returnKey)); // Enter: as a click
    Settle();
    ASSERT_EQ (caller.decisions.size(), 4u);
    EXPECT_EQ (Last()->ids, juce::Array<int32_t> { 107 });
}

TEST_F (PickerWindowTest, AMaximumSelectionSelectsABlockAndADoubleClickChoosesIt)
{
    Show (Items (10));
    window->ShowSaveCancelButtons (true);
    window->SetMaxSelection (3);
    // Three cells from 8 would end at 10, past the last cell 9, so the block starts at 7.
    Click (8);
    EXPECT_EQ (Selected(), (std::vector<int> { 7, 8, 9 }));
    Click (1);
    EXPECT_EQ (Selected(), (std::vector<int> { 1, 2, 3 }));
    // The double click selects cell 1 alone, and the window widens that to cells 1 to 3 before it
    // collects the ids.
    DoubleClick (1);
    ASSERT_EQ (caller.decisions.size(), 1u);
    EXPECT_EQ (Last()->ids, (juce::Array<int32_t> { 101, 102, 103 }));
    // A negative maximum turns the block off, and a click selects a single cell again.
    window->SetMaxSelection (-4);
    Click (6);
    EXPECT_EQ (Selected(), std::vector<int> { 6 });
}

TEST_F (PickerWindowTest, EveryWayOutIsClosedWithoutIds)
{
    Show (Items (10));
    // Reporting a close does not end the session. The caller still hears the following ways out,
    // and the listener and the result last until ClosePicker.
    Press (window->GetCloseButton());
    window->ShowSaveCancelButtons (true);
    Press (window->GetCancelButton());
    EXPECT_TRUE (window->keyPressed (juce::KeyPress (juce::KeyPress::escapeKey)));
    Settle();
    // The point (5, 5) lies on the overlay, outside the dialog box.
    window->mouseDown (slcrig::Event (*window, { 5.0f, 5.0f }, {}));
    Settle();
    ASSERT_EQ (caller.decisions.size(), 4u);
    for (const auto& d : caller.decisions)
    {
        EXPECT_EQ (d.code, PICKER_CLOSED);
        EXPECT_TRUE (d.ids.isEmpty());
    }
    window->m_closeOnOutsideClick = false;
    window->mouseDown (slcrig::Event (*window, { 5.0f, 5.0f }, {}));
    // This point lies inside the box. With closing on an outside click turned off, neither click
    // adds a decision.
    window->mouseDown (slcrig::Event (*window, { 600.0f, 500.0f }, {}));
    Settle();
    EXPECT_EQ (caller.decisions.size(), 4u);
    Press (window->GetRefreshButton());
    EXPECT_EQ (Last()->code, PICKER_REFRESH);
    // Save and Cancel hide Manage, so they are turned off before it is shown and pressed.
    window->ShowSaveCancelButtons (false);
    window->ShowManageButton (true);
    Press (window->GetManageButton());
    EXPECT_EQ (Last()->code, PICKER_MANAGE);
}

TEST_F (PickerWindowTest, CtrlHeldAtShowPinsTheWindow)
{
    // currentModifiers is global to the process. It is reset straight after Show, since a Ctrl key
    // left held would pin the picker in every later Show, this test's second one included.
    juce::ModifierKeys::currentModifiers = juce::ModifierKeys (juce::ModifierKeys::ctrlModifier);
    Show (Items (4));
    juce::ModifierKeys::currentModifiers = {};
    EXPECT_TRUE (window->IsPinned());
    EXPECT_TRUE (window->GetPinButton()->getToggleState());
    // Closing unpins, so a pin does not carry over to the next time the picker is shown.
    window->ClosePicker();
    EXPECT_FALSE (window->IsPinned());
    Show (Items (4));
    EXPECT_FALSE (window->IsPinned());
    Press (window->GetPinButton());
    EXPECT_TRUE (window->IsPinned());
}

TEST_F (PickerWindowTest, SaveWithoutASelectionAndDragsAreRefusedWithTheirTexts)
{
    Show (Items (4));
    window->ShowSaveCancelButtons (true);
    EXPECT_FALSE (window->GetSaveButton()->isEnabled());
    Click (1); // enables Save
    // Save stays enabled when the selection is taken away like this. That lets the press below
    // reach the check for an empty selection, which a disabled button would never do.
    List().SetCellSelected (1, false, true, false);
    Press (window->GetSaveButton());
    EXPECT_EQ (s.dialogs.LastText(), "You must select an item from the list.");
    // Files dropped on a cell bring up an explanation and leave the caller without a decision.
    ListSays (SLC_FILES_ON_CELL);
    EXPECT_EQ (s.dialogs.LastText(),
               "Drag and drop is not supported in the Picker.\nTo use drag and drop, first click Manage below.");
    EXPECT_EQ (s.dialogs.GetShown().back().title, "Rigwright III");
    EXPECT_TRUE (caller.decisions.empty());
}

// Issue 59: a choice never comes without an id (callers would read location 0).
TEST_F (PickerWindowTest, SaveOverEmptyCellsChoosesNothing)
{
    std::vector<SLC_ITEM> items { Item (0, {}, {}), Item (1, {}, {}), Item (2, "002", "Cab") };
    Show (items);
    window->ShowSaveCancelButtons (true);
    window->SetMaxSelection (2);
    // A block of two from cell 2 would pass the last cell, so it starts at 1. Cell 1 has neither
    // number nor name and contributes no id.
    DoubleClick (2); // the block takes in an empty cell; only the item's id is chosen
    ASSERT_EQ (caller.decisions.size(), 1u);
    EXPECT_EQ (Last()->ids, juce::Array<int32_t> { 2 });
    for (int i = 0; i < 3; ++i)
        List().SetCellSelected (i, false, false, false);
    // A double click with nothing selected gets the same refusal as Save, and the count stays at
    // one.
    ListSays (SLC_ACTIVATE);
    EXPECT_EQ (caller.decisions.size(), 1u);
    EXPECT_EQ (s.dialogs.LastText(), "You must select an item from the list.");
}

// Issue 59: a result set just before a close must not reach the next caller.
TEST_F (PickerWindowTest, ShowAndCloseResetTheResultAndDropAnUndeliveredMessage)
{
    Show (Items (4));
    // Settle is left out on purpose: the result is set while its message is still waiting, which
    // is the state that ClosePicker has to clean up.
    window->keyPressed (juce::KeyPress (juce::KeyPress::escapeKey)); // message not yet delivered
    window->ClosePicker();
    int first = -1;
    EXPECT_EQ (window->GetResult (first), PICKER_NONE);
    Caller next { window };
    window->ShowPicker (&next, Items (4), {}, 0, false, {});
    Settle();
    EXPECT_TRUE (caller.decisions.empty());
    EXPECT_TRUE (next.decisions.empty());
    EXPECT_EQ (window->GetResult (first), PICKER_NONE);
    // Without a choice GetResult writes 0 into its argument, and 0 can also be a real id. Callers
    // have to look at the code before they use the value.
    EXPECT_EQ (first, 0);
    // next is a local and goes out of scope before the fixture's window does, so the picker is
    // closed while its listener still exists.
    window->ClosePicker();
}

TEST_F (PickerWindowTest, OnlyTheGivenListenerHearsTheResult)
{
    Caller other { window };
    // Added before Show, because ShowPicker makes the caller it is given the sole listener; one
    // registered earlier hears nothing.
    window->addChangeListener (&other);
    Show (Items (4));
    Click (1);
    EXPECT_EQ (caller.decisions.size(), 1u);
    EXPECT_TRUE (other.decisions.empty());
}

TEST_F (PickerWindowTest, BanksSearchAndTheCurrentValuesBank)
{
    const std::vector<PICKER_BANK> banks { { "User 1", 4 }, { "User 2", 4 } };
    // 105 is the sixth item and so belongs to the second bank, yet the picker opens on all banks
    // while m_defaultAllBanks is on.
    Show (Items (8), banks, 105);
    auto* bank = window->GetBankDropDown();
    ASSERT_NE (bank, nullptr);
    EXPECT_TRUE (bank->isVisible());
    EXPECT_EQ (bank->getText(), "<All Banks>");
    EXPECT_EQ (List().GetNonEmptyCount(), 8);
    window->ClosePicker();

    // With the setting off the picker opens on the bank of the current value: index 5 in banks of
    // 4 is bank 1, whose first id is 104, and 105 is cell 1 of that view.
    s.config.m_defaultAllBanks = false;
    Show (Items (8), banks, 105);
    EXPECT_EQ (bank->getText(), "User 2");
    EXPECT_EQ (List().GetNonEmptyCount(), 4);
    EXPECT_EQ (List().GetItemAt (0)->id, 104);
    EXPECT_EQ (List().GetCurrentItemIndex(), 1);

    // The search narrows the bank shown; it ignores case, and "Cab 6" with id 106 is its one
    // match.
    window->EnterSearchText ("cab 6");
    EXPECT_EQ (List().GetNonEmptyCount(), 1);
    EXPECT_EQ (window->GetSearchText(), "cab 6");
}

TEST_F (PickerWindowTest, SortAndFilterDropDownsFollowTheCallersDescription)
{
    Show (Items (6));
    EXPECT_FALSE (window->GetSortDropDown()->isVisible());
    PICKER_SORT_FILTER sortFilter;
    sortFilter.sortNames = { "Number", "Name down" };
    sortFilter.sortIndex = 9; // outside the list: 0
    sortFilter.filterNames = { "All", "Even" };
    sortFilter.filterIndex = 1;
    sortFilter.compare = [] (const SLC_ITEM& a, const SLC_ITEM& b, int index) {
        return index == 1 ? b.name.compare (a.name) : 0;
    };
    sortFilter.accept = [] (const SLC_ITEM& item, int index) { return index == 0 || item.id % 2 == 0; };
    juce::String choices;
    sortFilter.onChoiceChanged = [&choices] (int sort, int filter) { choices << sort << "," << filter << ";"; };
    window->SetSortFilter (sortFilter);
    EXPECT_TRUE (window->GetSortDropDown()->isVisible());
    // Drop-down ids are the index plus one, because a combo box uses 0 for no selection. The
    // corrected index 0 is therefore id 1.
    EXPECT_EQ (window->GetSortDropDown()->getSelectedId(), 1);
    ASSERT_EQ (List().GetNonEmptyCount(), 3);
    EXPECT_EQ (List().GetItemAt (0)->id, 100);

    // Id 2 is sort index 1, names downwards. The even filter still holds, so of 100, 102 and 104
    // the last comes first.
    window->GetSortDropDown()->setSelectedId (2, juce::sendNotificationSync);
    // The callback gets both indexes counted from zero, whichever of the two drop-downs changed.
    EXPECT_EQ (choices, "1,1;");
    EXPECT_EQ (List().GetItemAt (0)->id, 104);
    // Id 1 is the filter "All": the six items are back, and the sort chosen before still applies,
    // so 105 leads.
    window->GetFilterDropDown()->setSelectedId (1, juce::sendNotificationSync);
    EXPECT_EQ (List().GetNonEmptyCount(), 6);
    EXPECT_EQ (List().GetItemAt (0)->id, 105);
}

TEST_F (PickerWindowTest, PedlBanksGroupTheListUntilSortAToZ)
{
    // The size of a Pedl bank comes from this setting and has to be in place before the button is
    // shown.
    s.config.m_deviceValue2 = 4;
    Show (Items (40));
    window->ShowSortAlphaButton (true, false);
    window->ShowPedlBankButton (true, true);
    EXPECT_EQ (window->GetPedlBankSize(), 4);
    // The built-in skin outlines banks instead of striping them.
    EXPECT_FALSE (List().GetItemAt (0)->hasCustomBackground);
    // Rounds the rows down to whole banks, which makes this index the first cell of the second
    // column while the list is grouped.
    const int rows = (List().GetRowCount() / 4) * 4;
    int row = -1, column = -1;
    ASSERT_TRUE (List().GetGridPositionOfIndex (rows, row, column));
    EXPECT_EQ (row, 0);
    EXPECT_EQ (column, 1);

    // A to Z breaks up the banks, so turning it on switches the grouping off and disables its
    // button.
    Press (window->GetSortAlphaButton());
    EXPECT_TRUE (window->IsSortAlphaOn());
    EXPECT_FALSE (window->IsPedlBankOn());
    EXPECT_FALSE (window->GetPedlBankButton()->isEnabled());
    EXPECT_EQ (window->GetPedlBankSize(), 0);
    // This tells the two layouts apart only when the list has rows to spare beyond whole banks.
    // With 22 rows, cell 20 starts the second column when grouped, but is still in the first when
    // not.
    ASSERT_TRUE (List().GetGridPositionOfIndex (rows, row, column));
    EXPECT_EQ (column, 0); // layout mode 0 again: the rows fill the list's height
}

TEST_F (PickerWindowTest, QuickJumpsLabelAndLandOnCells)
{
    // An offset of 0 numbers the presets from zero, so the last of 1024 is labelled 1023.
    s.config.m_presetNumberOffset = 0;
    Show (Items (1024), {}, 100, true);
    EXPECT_TRUE (window->GetJumpButton (0)->isVisible());
    EXPECT_EQ (window->GetJumpButton (0)->GetName(), "000");
    EXPECT_EQ (window->GetJumpButton (4)->GetName(), "1023");
    EXPECT_EQ (window->GetJumpButton (4)->getTitle(), "Quick jump to 1023");
    window->ClosePicker();
    s.config.m_presetNumberOffset = 1;
    // The value 999 matches no item, as the ids run from 100 to 399; the last jump button needs
    // such a value further down.
    Show (Items (300), {}, 999, true);
    // Issue 114: the labels are the list's own numbers, over a list of 300 its quarters.
    EXPECT_EQ (window->GetJumpButton (1)->GetName(), "075");
    EXPECT_EQ (window->GetJumpButton (4)->GetName(), "299");
    // The fifth jump's target lies inside the list and selects its last cell, 299.
    Press (window->GetJumpButton (4));
    EXPECT_EQ (Selected(), std::vector<int> { 299 });
    // The sixth button goes to the value the picker was opened with, not to the cell just
    // selected, so it can only report that 999 is not in view.
    Press (window->GetJumpButton (5));
    EXPECT_EQ (s.dialogs.LastText(),
               "The selected value is not in the current view.\nPlease change the bank and/or search criteria.");
    window->ClosePicker();
    // The jumps belong to preset lists: with that argument false they are hidden.
    Show (Items (30), {}, 100, false);
    EXPECT_FALSE (window->GetJumpButton (0)->isVisible());
}

TEST_F (PickerWindowTest, StatusLineShowsTheSelectionAndMakesRoomForTheToggles)
{
    Show (Items (5), {}, 102);
    auto* status = window->GetStatusLine();
    ASSERT_NE (status, nullptr);
    // Kept to prove that hiding the toggles gives the line its full width back.
    const auto skinBounds = status->getBounds();
    window->ShowSortAlphaButton (true, false);
    // Only the left edge moves, to 16 pixels after the last toggle shown, and the right edge stays
    // where the skin put it.
    EXPECT_EQ (status->getX(), window->GetSortAlphaButton()->getRight() + 16);
    EXPECT_EQ (status->getRight(), skinBounds.getRight());
    window->ShowPedlBankButton (true, false);
    EXPECT_EQ (status->getX(), window->GetPedlBankButton()->getRight() + 16);
    window->ShowSortAlphaButton (false, false);
    window->ShowPedlBankButton (false, false);
    EXPECT_EQ (status->getBounds(), skinBounds);
}

TEST_F (PickerWindowTest, AssignColorTagsTheSelectionAndIgnoresIdsPastTheTenth)
{
    Show (Items (6));
    window->SetColorAssignMode (true, 11);
    EXPECT_TRUE (window->GetColourFilterButton()->isVisible());
    auto* multi = window->GetMultiSelectButton();
    ASSERT_NE (multi, nullptr);
    const auto tip = multi->getTooltip();
    EXPECT_TRUE (tip.startsWith ("MULTI-SELECT MODE\nToggle to enable multiple selections"));
    EXPECT_TRUE (tip.contains ("Ctrl-click to select non-adjacent entries."));
    EXPECT_FALSE (tip.contains ("Command") || tip.contains ("Mac") || tip.contains ("Win"));
    Press (multi); // multi-select pins the picker
    EXPECT_TRUE (List().IsMultiSelect());
    EXPECT_TRUE (window->IsPinned());
    EXPECT_TRUE (List().IsDragAndDropEnabled());
    ScriptedPopupMenus menus;
    Select (1);
    // Adds cell 2 to the selection; with cell 1 still selected, one menu choice has to tag both.
    List().SetCellSelected (2, true, false, false);
    // The choice is scripted before the message that opens the menu. Entries are numbered from
    // 1317 in palette order, so adding 6 picks Violet.
    menus.Choose (1317 + 6);
    ListSays (SLC_CONTEXT_MENU);
    ASSERT_EQ (menus.Count(), 1);
    EXPECT_EQ (menus.Items (0).front().text, "Assign Color");
    for (int i : { 1, 2 })
    {
        EXPECT_TRUE (List().GetCell (i)->GetMarker()) << i;
        EXPECT_EQ (s.config.GetColorAssignments().GetColor (11, "Cab " + juce::String (i)), (int32_t) kViolet);
    }
    // Assigning a colour clears the selection, so the next assignment cannot reach these cells by
    // accident.
    EXPECT_FALSE (List().GetCell (1)->IsSelected());
    Select (3);
    // 1327 is ten past the first entry and outside the range taken as a colour, so "Cab 3" stays
    // without one.
    menus.Choose (1327);
    ListSays (SLC_CONTEXT_MENU);
    EXPECT_EQ (s.config.GetColorAssignments().GetColor (11, "Cab 3"), 0);

    // The filter goes by the same palette positions: 6 leaves the two Violet items, and 0 lifts
    // the filter and reads "Any".
    window->ApplyColourFilter (6);
    EXPECT_EQ (List().GetNonEmptyCount(), 2);
    EXPECT_EQ (window->GetColourFilterButton()->getButtonText(), "Violet");
    window->ApplyColourFilter (0);
    EXPECT_EQ (List().GetNonEmptyCount(), 6);
    EXPECT_EQ (window->GetColourFilterButton()->getButtonText(), "Any");
}

TEST_F (PickerWindowTest, ExportWritesEveryItemAndReportsAFailureWithThePath)
{
    std::vector<SLC_ITEM> items { Item (1, " 001 ", "Clean "), Item (2, "002", "Lead") };
    // The banks hold one item each, so a file with both lines shows that the export was not
    // limited to a single bank.
    Show (items, { { "A", 1 }, { "B", 1 } });
    const auto file = s.tmp / "list.txt";
    ASSERT_TRUE (window->ExportListItems (file).wasOk());
    EXPECT_EQ (file.loadFileAsString(), "001,Clean\n002,Lead\n");
    const auto plainFile = s.tmp / "plain";
    ASSERT_TRUE (plainFile.replaceWithText ("x"));
    const auto blocked = plainFile.getChildFile ("list.txt"); // under a file: no folder can be made
    const auto failed = window->ExportListItems (blocked);
    EXPECT_TRUE (failed.failed());
    // The message has to name the full path, so the user can see which file was not written.
    EXPECT_TRUE (failed.getErrorMessage().contains (blocked.getFullPathName()));
}

TEST_F (PickerWindowTest, RebuildsOnceAfterShowAndItsSetters)
{
    const int before = window->GetRebuildCount();
    // Called directly because the Show helper settles at once, which would run the rebuild before
    // the setters.
    window->ShowPicker (&caller, Items (50), { { "A", 25 }, { "B", 25 } }, 0, true, {});
    window->SetColorAssignMode (true, 11);
    window->SetSortFilter ({});
    window->ShowSortAlphaButton (true, true);
    window->ShowPedlBankButton (true, false);
    window->ShowSaveCancelButtons (true);
    window->SetTitle (true, "Choose", 0);
    // The setters only note that the list is out of date. However many are called, the rebuild
    // runs once, when the messages are delivered; a setter that rebuilt at once would fail here.
    EXPECT_EQ (window->GetRebuildCount(), before);
    Settle();
    EXPECT_EQ (window->GetRebuildCount(), before + 1);
}

TEST_F (PickerWindowTest, CloseRestoresTheDefaultButtonsAndKeepsTheSearchMode)
{
    Show (Items (5));
    // The search mode is the one setting made here that has to outlive ClosePicker; the others
    // return to their defaults.
    window->SetSearchMode (1, 0xffff0000);
    window->ShowSaveCancelButtons (true);
    window->ShowRefreshButton (false);
    window->ShowPinButton (false);
    window->SetTitle (true, "Songs", 0xff00ff00);
    window->ShowSortAlphaButton (true, true);
    window->SetColorAssignMode (true, 0);
    window->ClosePicker();
    EXPECT_FALSE (window->isVisible());
    window->ClosePicker(); // hidden: nothing happens
    Show (Items (5));
    EXPECT_TRUE (window->GetManageButton()->isVisible());
    EXPECT_FALSE (window->GetSaveButton()->isVisible());
    EXPECT_TRUE (window->GetRefreshButton()->isVisible());
    EXPECT_TRUE (window->GetPinButton()->isVisible());
    EXPECT_FALSE (window->GetTitleLabel()->isVisible());
    EXPECT_FALSE (window->GetSortAlphaButton()->isVisible());
    EXPECT_FALSE (window->GetColourFilterButton()->isVisible());
    EXPECT_FALSE (window->GetSortDropDown()->isVisible());
    // "3" matches one item, so five left in the list means the mode still marks instead of
    // filtering.
    window->EnterSearchText ("3");
    EXPECT_EQ (List().GetNonEmptyCount(), 5); // search mode 1 kept: every item stays
}

TEST_F (PickerWindowTest, PaintsOverlayBoxAndListSurfaceInTheSkinsColours)
{
    Show (Items (5));
    const auto& skin = window->GetSkin();
    const auto image = lfrender::Render (*window);
    EXPECT_TRUE (lfrender::Near (image.getPixelAt (5, 5), juce::Colour (skin.overlay)));
    const auto box = skin.dialog;
    // Three pixels below the top of the box is still inside the title bar.
    EXPECT_TRUE (lfrender::Near (image.getPixelAt (box.getX() + 600, box.getY() + 3), juce::Colour (skin.titleBar)));
    const auto surface = skin.ListSurface();
    // The surface starts above the viewport by the vertical padding. Its first row is the edge
    // line and the fill begins below it, so the two samples are taken at 5 and 0 pixels down.
    EXPECT_EQ (surface.getY(), skin.viewport.getY() - skin.viewportPaddingY);
    EXPECT_TRUE (lfrender::Near (image.getPixelAt (surface.getX() + 300, surface.getY() + 5), juce::Colour (skin.viewportFill)));
    EXPECT_TRUE (lfrender::Near (image.getPixelAt (surface.getX() + 300, surface.getY()), juce::Colour (skin.barEdge)));
    // The Manage slot is painted behind its button only while the button shows.
    const auto manage = window->GetManageButton()->getBounds();
    window->ShowManageButton (false);
    const auto without = lfrender::Render (*window);
    // The point where the Manage slot was has to show the title bar again; hiding just the button
    // would leave the slot's own colour there.
    EXPECT_FALSE (lfrender::Near (without.getPixelAt (manage.getX() + 2, manage.getCentreY()), juce::Colour (0xff232323)));
    EXPECT_TRUE (lfrender::Near (without.getPixelAt (manage.getX() + 2, manage.getCentreY()), juce::Colour (skin.titleBar)));
}

TEST_F (PickerWindowTest, TheSharewellSectionWorksWithoutStatusLineRefreshOrPin)
{
    // This section defines fewer controls, and the getters return null for those it lacks, so
    // callers have to check them.
    Make ("PickerWindowSharewell");
    EXPECT_EQ (window->GetStatusLine(), nullptr);
    EXPECT_EQ (window->GetRefreshButton(), nullptr);
    EXPECT_EQ (window->GetPinButton(), nullptr);
    EXPECT_EQ (window->GetManageButton(), nullptr);
    EXPECT_NE (window->GetCloseButton(), nullptr);
    EXPECT_EQ (window->GetSkin().dialog.getWidth(), 984);
    Show (Items (5));
    // These setters are called for a window without refresh or pin buttons and have to get by
    // without them.
    window->SetTitle (true, "Save to", 0);
    window->SetPinned (true);
    window->ShowRefreshButton (true);
    Click (2);
    ASSERT_EQ (caller.decisions.size(), 1u);
    EXPECT_EQ (Last()->ids, juce::Array<int32_t> { 102 });
    window->ClosePicker();
}

TEST_F (PickerWindowTest, AnUnknownSectionBuildsAnEmptyPickerThatStillAnswers)
{
    Make ("NoSuchSection");
    EXPECT_EQ (window->GetList(), nullptr);
    // There is no list, so List() would dereference null; the helpers that use it have to be
    // avoided in this test.
    window->ShowPicker (&caller, Items (3), {}, 0, false, {});
    window->SelectItem (1);
    window->ClearSelection();
    window->SetEnabledAll (false);
    // Escape is handled by the window itself, so the user can leave, and the caller gets an
    // answer, even when the section built no controls.
    EXPECT_TRUE (window->keyPressed (juce::KeyPress (juce::KeyPress::escapeKey)));
    Settle();
    ASSERT_EQ (caller.decisions.size(), 1u);
    EXPECT_EQ (Last()->code, PICKER_CLOSED);
    window->ClosePicker();
}

// The block editor's long drop-downs open the real window and take the user's choice.
TEST_F (PickerWindowTest, ALongDropDownTakesTheChoiceAndClosesTheWindow)
{
    DropDownCtrl::PROPERTIES style;
    style.bounds = { 0, 0, 120, 50 };
    style.labelValue.valid = true;
    style.labelValue.bounds = { 4, 20, 100, 18 };
    auto dropDown = Vort3DropDownCtrl::CreateFromProperties (style);
    // Three items exceed the threshold of 1, so ShowPopup opens the picker window.
    dropDown->m_pickerThreshold = 1;
    // The last argument is the selected index, so "twenty" with id 20 is current when the picker
    // opens.
    dropDown->SetItems (window, { "1  ", "2  ", "3  " }, { "ten", "twenty", "thirty" }, { 10, 20, 30 }, { 0, 0, 0 }, 1);
    dropDown->ShowPopup();
    Settle();
    ASSERT_TRUE (window->isVisible());
    EXPECT_EQ (List().GetNonEmptyCount(), 3);
    EXPECT_EQ (List().GetCurrentItemIndex(), 1);
    // The drop-down opened the window by itself, without the Show helper, so the clock still has
    // to pass the opening click.
    clock.Advance (PickerWindow::kOpeningClickMs + 1);
    Click (2);
    // The drop-down listens to the window, takes the id of cell 2, which is 30, and then closes
    // the picker.
    EXPECT_EQ (dropDown->GetSelectedItemId(), 30);
    EXPECT_FALSE (window->isVisible()) << "an unpinned picker closes after a choice";
    EXPECT_FALSE (dropDown->IsPickerOpen());
}

// Issue 138: the skin's round selection icon was drawn over every quick jump's number.
TEST_F (PickerWindowTest, QuickJumpNumbersAreNotCoveredByTheSelectionIcon)
{
    Show (Items (1024), {}, 100, true);
    for (int i = 0; i < 5; ++i)
    {
        auto& button = *window->GetJumpButton (i);
        const auto number = button.GetName();
        EXPECT_GT (lfrender::CountNear (lfrender::Render (button), button.getLocalBounds(), juce::Colour (0xffe4e4e4), 40), 0)
            << "the number " << number;
        // With the name blanked the button has to paint nothing at all, so anything drawn over the
        // number shows up as a painted pixel.
        button.SetName ({});
        EXPECT_EQ (lfrender::CountPainted (lfrender::Render (button), button.getLocalBounds()), 0)
            << "nothing but the number is drawn on " << number;
        // Put back so that the picture kept below shows the numbers.
        button.SetName (number);
    }
    const auto bar = window->GetJumpButton (0)->getBounds().getUnion (window->GetJumpButton (5)->getBounds()).expanded (8);
    lfrender::KeepForALook (window->createComponentSnapshot (bar), "picker_quick_jumps.png");
    // The sixth button has no number, so here the icon is expected.
    auto& selection = *window->GetJumpButton (5);
    EXPECT_GT (lfrender::CountPainted (lfrender::Render (selection), selection.getLocalBounds()), 0) << "its own icon";
}
