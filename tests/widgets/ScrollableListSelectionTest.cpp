/*
 * Plays clicks and keys on a list and checks which cells end up selected and which codes the owner
 * received, in order. The main test is a table: for each CASE it builds a fresh list, runs the
 * STEPs one after another and then compares the final selection and the full sequence of codes.
 * The smaller tests cover cells without items, selection by id, and Return on a focused cell.
 */
#include "support/ScrollableListRig.h"

#include <gtest/gtest.h>

using namespace slcrig;

namespace
{
enum class Act { Click, Press, Release, Double, RightClick, Key };

// One input event. The field cell has two meanings, chosen by act, so the runner must look at act
// before using it as an index.
struct STEP
{
    Act act;
    int cell;             // or the key code for Act::Key
    int mods = 0;         // juce::ModifierKeys flags
    // A key step has to set this: it is compared with 1 or 0, so the default of -1 would fail.
    int expectUsed = -1;  // for keys: 1 used, 0 not used
};

struct CASE
{
    const char* what;
    bool multi;
    bool rename;
    bool navigationNotify;
    std::vector<STEP> steps;
    // In ascending order, as SelectedOf returns them, whatever the order of the clicks.
    std::vector<int> selected;
    // Everything sent during all the steps, setup clicks included. With single selection, a click
    // on 0 followed by Down gives { 1, 11 }: 1 for the click, 11 for the key.
    std::vector<int> codes;
};

constexpr int kShift = juce::ModifierKeys::shiftModifier;
constexpr int kCtrl = juce::ModifierKeys::ctrlModifier;

std::vector<int> SelectedOf (const VexlScrollableListCtrl& list)
{
    std::vector<int> out;
    for (int i = 0; i < list.GetCellCount(); ++i)
        if (list.GetCell (i)->IsSelected())
            out.push_back (i);
    return out;
}
} // namespace

// 8 items in 4 rows: column 0 holds 0..3, column 1 holds 4..7.
TEST (ScrollableListSelection, ClicksAndKeysGiveTheSelectionAndCodes)
{
    const int down = juce::KeyPress::downKey, up = juce::KeyPress::upKey, left = juce::KeyPress::leftKey;
    const int ret = juce::KeyPress::returnKey, space = juce::KeyPress::spaceKey;
    // Presses and releases are told apart because a drag may start in between. With 0, 1 and 2
    // selected, pressing 1 changes nothing and only its release leaves { 1 }. Shift with Ctrl from
    // cell 1 to 3 sends 11 for each of the three cells, after the 11 of the first click. Up and
    // Down stay in their column: from 0 Up goes to 3, and from 7 Down goes to 4.
    const CASE cases[] = {
        { "single: a click selects with 1", false, false, false, { { Act::Click, 2 } }, { 2 }, { 1 } },
        { "single: the selected cell again sends 1 again", false, false, false,
          { { Act::Click, 2 }, { Act::Click, 2 } }, { 2 }, { 1, 1 } },
        { "single: double click is 1 then 2", false, false, false, { { Act::Double, 2 } }, { 2 }, { 1, 2 } },
        { "multi: a click selects with 11", true, false, false, { { Act::Click, 2 } }, { 2 }, { 11 } },
        { "multi: the one selected renameable cell again asks for a rename", true, true, false,
          { { Act::Click, 2 }, { Act::Click, 2 } }, { 2 }, { 11, 1, 8 } },
        { "multi: without renaming no request", true, false, false,
          { { Act::Click, 2 }, { Act::Click, 2 } }, { 2 }, { 11, 1 } },
        { "multi: Shift after SetItems ranges from the first cell", true, false, false,
          { { Act::Click, 3, kShift } }, { 0, 1, 2, 3 }, { 11, 11 } },
        { "multi: Shift and Ctrl add the range cell by cell", true, false, false,
          { { Act::Click, 1 }, { Act::Click, 3, kShift | kCtrl } }, { 1, 2, 3 }, { 11, 11, 11, 11 } },
        { "multi: Ctrl adds on press and its release keeps it", true, false, false,
          { { Act::Click, 1 }, { Act::Click, 3, kCtrl } }, { 1, 3 }, { 11, 11 } },
        { "multi: a second Ctrl click deselects on release", true, false, false,
          { { Act::Click, 1 }, { Act::Click, 3, kCtrl }, { Act::Press, 3, kCtrl } }, { 1, 3 }, { 11, 11 } },
        { "multi: ... and the release deselects", true, false, false,
          { { Act::Click, 1 }, { Act::Click, 3, kCtrl }, { Act::Click, 3, kCtrl } }, { 1 }, { 11, 11, 11 } },
        { "multi: pressing one of three keeps all three (a drag may follow)", true, false, false,
          { { Act::Click, 0, kCtrl }, { Act::Click, 1, kCtrl }, { Act::Click, 2, kCtrl }, { Act::Press, 1 } },
          { 0, 1, 2 }, { 11, 11, 11 } },
        { "multi: releasing it without a drag reduces to it", true, false, false,
          { { Act::Click, 0, kCtrl }, { Act::Click, 1, kCtrl }, { Act::Click, 2, kCtrl }, { Act::Click, 1 } },
          { 1 }, { 11, 11, 11, 11 } },
        { "right click selects an unselected cell and asks for a menu", false, false, false,
          { { Act::RightClick, 5 } }, { 5 }, { 11, 10 } },
        { "Down moves on", false, false, false, { { Act::Click, 0 }, { Act::Key, down, 0, 1 } }, { 1 }, { 1, 11 } },
        { "Up on the first cell wraps to the last of its column", false, false, false,
          { { Act::Click, 0 }, { Act::Key, up, 0, 1 } }, { 3 }, { 1, 11 } },
        { "Down on the last cell of the last column goes to its top", false, false, false,
          { { Act::Click, 7 }, { Act::Key, down, 0, 1 } }, { 4 }, { 1, 11 } },
        { "Left in the first column selects the same cell again", false, false, false,
          { { Act::Click, 1 }, { Act::Key, left, 0, 1 } }, { 1 }, { 1, 11 } },
        { "Ctrl+Left is not the list's", false, false, false,
          { { Act::Click, 5 }, { Act::Key, left, kCtrl, 0 } }, { 5 }, { 1 } },
        { "navigation notify: 11 then 2, each told", false, false, true,
          { { Act::Click, 0 }, { Act::Key, down, 0, 1 } }, { 1 }, { 1, 11, 2 } },
        { "Return with one selected", false, false, false, { { Act::Click, 4 }, { Act::Key, ret, 0, 1 } }, { 4 }, { 1, 2 } },
        { "Return with two selected is not used", true, false, false,
          { { Act::Click, 4 }, { Act::Click, 5, kCtrl }, { Act::Key, ret, 0, 0 } }, { 4, 5 }, { 11, 11 } },
        { "Space with a selection", false, false, false, { { Act::Click, 4 }, { Act::Key, space, 0, 1 } }, { 4 }, { 1, 12 } },
        { "Space with nothing selected is not used", false, false, false, { { Act::Key, space, 0, 0 } }, {}, {} },
        { "Ctrl+A selects all in multi-selection", true, false, false,
          { { Act::Key, 'A', kCtrl, 1 } }, { 0, 1, 2, 3, 4, 5, 6, 7 }, { 11 } },
        { "Ctrl+A with single selection is not used", false, false, false, { { Act::Key, 'a', kCtrl, 0 } }, {}, {} },
    };

    for (const auto& c : cases)
    {
        VexlScrollableListCtrl list (0, 0, 300, 100);
        Fill (list, 8);
        list.SetMultiSelect (c.multi);
        list.SetRenameEnabled (c.rename);
        // The 2 is the code sent after the 11 when navigation is to be notified, which gives { 1,
        // 11, 2 } in the table.
        list.SetNavigationNotify (c.navigationNotify, 2);
        // Attached after the setup, so the codes taken at the end come from the steps.
        Owner owner (list);
        for (const auto& s : c.steps)
        {
            const juce::ModifierKeys mods (s.mods);
            // For a key step the number is a key code, not an index, so no cell is looked up with
            // it.
            auto* cell = s.act == Act::Key ? nullptr : list.GetCell (s.cell);
            switch (s.act)
            {
                case Act::Click: Click (*cell, mods); break;
                case Act::Press: Press (*cell, mods); break;
                case Act::Release: Release (*cell, mods); break;
                case Act::Double:
                    // The first press and release count as a plain click and send 1; the second
                    // pair carries a click count of 2 and sends 2. Settling after each event keeps
                    // them apart, as they would be with a real mouse.
                    Press (*cell);
                    Settle();
                    Release (*cell);
                    Settle();
                    Press (*cell, {}, 2);
                    Settle();
                    Release (*cell, {}, 2);
                    break;
                case Act::RightClick:
                    // The right button is a modifier flag in JUCE, so it is joined with the step's
                    // own keys.
                    Click (*cell, juce::ModifierKeys (juce::ModifierKeys::rightButtonModifier | s.mods));
                    break;
                case Act::Key:
                {
                    // The return value matters as much as the codes: an unused key is passed on by
                    // JUCE to the parent components.
                    const bool used = list.keyPressed (juce::KeyPress (s.cell, mods, 0));
                    EXPECT_EQ (used ? 1 : 0, s.expectUsed) << c.what;
                    break;
                }
            }
            // Lets each step finish before the next begins, and the last one before the results
            // are read.
            Settle();
        }
        EXPECT_EQ (SelectedOf (list), c.selected) << c.what;
        EXPECT_EQ (owner.Take(), c.codes) << c.what;
    }
}

TEST (ScrollableListSelection, EmptyCellsIgnoreClicksAndSelectAll)
{
    VexlScrollableListCtrl list (0, 0, 300, 100);
    Fill (list, 6); // 8 cells, the last two empty
    list.SetMultiSelect (true);
    Owner owner (list);
    ASSERT_EQ (list.GetCellCount(), 8);
    Click (*list.GetCell (7));
    EXPECT_TRUE (owner.Take().empty());
    list.SelectAll (false);
    // There are 8 cells but only 6 items, and cells without an item do not count.
    EXPECT_EQ (list.GetSelectedCount(), 6);
    EXPECT_TRUE (list.IsSelectionContiguous());
    // Leaves 0, 1, 3, 4 and 5, a selection with a gap. Inverting it gives cell 2 alone, since 6
    // and 7 are empty and stay out.
    list.SetCellSelected (2, false, false, false);
    EXPECT_FALSE (list.IsSelectionContiguous());
    list.InvertSelection (true);
    EXPECT_EQ (SelectedOf (list), (std::vector<int> { 2 }));
    // Only InvertSelection was asked to notify, so a single 11 arrives for all the changes above.
    EXPECT_EQ (owner.Take(), (std::vector<int> { 11 }));
}

TEST (ScrollableListSelection, SelectCellByIdMarksTheCurrentItem)
{
    VexlScrollableListCtrl list (0, 0, 300, 100);
    Fill (list, 8);
    // Ids are 100 plus the index, so 105 is cell 5.
    EXPECT_TRUE (list.SelectCellById (105, true, true));
    EXPECT_EQ (list.GetCurrentItemIndex(), 5);
    EXPECT_EQ (SelectedOf (list), (std::vector<int> { 5 }));
    // An unknown id does more than fail: it also clears the current item and the selection made
    // above.
    EXPECT_FALSE (list.SelectCellById (999, false, true));
    EXPECT_EQ (list.GetCurrentItemIndex(), -1);
    EXPECT_EQ (list.GetSelectedCount(), 0);
}

TEST (ScrollableListSelection, ReturnOnAFocusedCellTheListLeavesBecomesActivate)
{
    VexlScrollableListCtrl list (0, 0, 300, 100);
    Fill (list, 8);
    list.SetMultiSelect (true);
    list.SetCellSelected (1, true, false, false);
    list.SetCellSelected (2, true, false, false);
    Owner owner (list);
    // With two cells selected the list does not use Return, as the table shows. The key is given
    // to the cell here, which reports it as used and sends 2 to the owner.
    EXPECT_TRUE (list.GetCell (2)->keyPressed (juce::KeyPress (juce::KeyPress::returnKey)));
    EXPECT_EQ (owner.Take(), (std::vector<int> { 2 }));
}
