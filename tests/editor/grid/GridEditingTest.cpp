/*
 * Drives the whole grid through clicks and keys and checks the operations it queues for the
 * device, the block it hands to the block editor and the dialogs it shows. Tests write cells into
 * the device's edit preset and call Refresh before the grid is used. Clicking one jack opens an
 * offer of possible partners, and clicking one of those queues inserts, connects or disconnects.
 * Some selection changes arrive asynchronously, so tests dispatch messages until the expected
 * state appears.
 */
#include "support/GridViewFixture.h"
#include "support/ScriptedDialogs.h"
#include "support/WidgetGestures.h"

#include <gtest/gtest.h>

namespace
{
struct GridEditing : GridView
{
    GridEditing() { Refresh(); }

    void ClickJack (int row, int column, bool input) { gestures::Click (*grid->GetJack (row, column, input)); }
    void ClickTile (int row, int column) { gestures::Click (*grid->GetTile (row, column)); }

    /** (row, column) of every jack of one side in cable mode, and of those in break mode. */
    std::pair<std::vector<std::pair<int, int>>, std::vector<std::pair<int, int>>> Offered (bool input) const
    {
        // Scans row by row, then by column, and the expected lists have to follow that order. A
        // position without a jack on the asked side is skipped, and break mode is recorded only
        // for jacks that are also in cable mode.
        std::vector<std::pair<int, int>> cable, breaking;
        for (int r = 0; r < GridUnitContent::kRows; ++r)
            for (int c = 0; c < GridUnitContent::kColumns; ++c)
                if (auto* jack = grid->GetJack (r, c, input); jack != nullptr && jack->IsCableMode())
                {
                    EXPECT_TRUE (jack->isVisible());
                    cable.push_back ({ r, c });
                    if (jack->IsBreakMode())
                        breaking.push_back ({ r, c });
                }
        return { cable, breaking };
    }

    // Changes only the device's preset; the grid needs a Refresh afterwards. Placed cells have to
    // follow this call, since it clears them all.
    void EmptyGrid()
    {
        std::fill (std::begin (device.edit.current.cells), std::end (device.edit.current.cells), 0u);
    }

    // Cells are numbered down each column of six rows: (2, 3) is 3 * 6 + 2 = 20, and a step to the
    // right adds 6.
    void Place (int row, int column, uint32_t word) { device.edit.current.cells[GridCellIndex ((unsigned) row, (unsigned) column)] = word; }

    // Calls the handler directly, so the result tells whether the grid consumed the key,
    // independent of which component has the focus.
    static bool Key (GridUnitContent& g, int code, juce::ModifierKeys mods = {}) { return g.keyPressed (juce::KeyPress (code, mods, 0)); }

    ScriptedDialogs dialogs;
};

using P = std::vector<std::pair<int, int>>;
} // namespace

TEST_F (GridEditing, AJackOffersItsRowAndTheNeighbouringColumnAndConnectedOnesBreak)
{
    // Split Rig: shunts along row 1 from column 7 to the output at (1, 13); the mixer at (1, 6)
    // takes rows 0 and 2 of column 5.
    ClickJack (1, 12, false);
    auto [inputs, breaking] = Offered (true);
    // An output offers the inputs of the next column in every row, plus those further right in its
    // own row. Column 13 is the last, so from column 12 only the six neighbours remain.
    EXPECT_EQ (inputs, (P { { 0, 13 }, { 1, 13 }, { 2, 13 }, { 3, 13 }, { 4, 13 }, { 5, 13 } }));
    EXPECT_EQ (breaking, (P { { 1, 13 } }));
    EXPECT_TRUE (Offered (false).first.empty()) << "outputs are hidden while an output is active";
    EXPECT_TRUE (grid->GetJack (1, 12, false)->isVisible());
    EXPECT_FALSE (grid->GetJack (1, 11, false)->isVisible());
    EXPECT_TRUE (grid->GetTile (1, 13)->IsHighlighted());
    EXPECT_TRUE (grid->GetTile (1, 12)->getToggleState()) << "the jack's tile is selected";
    EXPECT_EQ (host.edited.back(), 0) << "and the block editor shows none";

    ClickTile (4, 4); // ends the offer: every jack shows again
    ClickJack (1, 6, true);
    std::tie (inputs, breaking) = Offered (true);
    EXPECT_TRUE (inputs.empty());
    const auto [outputs, cut] = Offered (false);
    // An input looks the other way: all six rows of column 5, and row 1 back to column 0, which
    // makes 6 + 5 = 11 jacks. Only the two that already feed the mixer are in break mode.
    EXPECT_EQ (outputs, (P { { 0, 5 }, { 1, 0 }, { 1, 1 }, { 1, 2 }, { 1, 3 }, { 1, 4 }, { 1, 5 }, { 2, 5 }, { 3, 5 }, { 4, 5 }, { 5, 5 } }));
    EXPECT_EQ (cut, (P { { 0, 5 }, { 2, 5 } }));

    ClickTile (4, 4);
    ClickJack (3, 1, true);
    // From column 1 the row reaches back no further than the neighbouring column, so both rules
    // give the same six jacks.
    EXPECT_EQ (Offered (false).first, (P { { 0, 0 }, { 1, 0 }, { 2, 0 }, { 3, 0 }, { 4, 0 }, { 5, 0 } }));

    ClickTile (4, 4); // a tile click ends the offer
    EXPECT_TRUE (Offered (true).first.empty());
    EXPECT_TRUE (Offered (false).first.empty());
    EXPECT_TRUE (grid->GetJack (1, 11, false)->isVisible());
    EXPECT_FALSE (grid->GetTile (1, 13)->IsHighlighted());
    EXPECT_FALSE (dm.m_opBlockConnect.IsActive()) << "nothing was sent";
}

TEST_F (GridEditing, ALongRowConnectionSendsShuntsThenSingleStepConnects)
{
    EmptyGrid();
    // Columns 3 and 7 are four steps apart, so three shunts have to fill columns 4 to 6, at cells
    // 26, 32 and 38, and four connects join them.
    Place (2, 3, 58);
    Place (2, 7, 62);
    Place (0, 0, 1024); // taken: the shunts start at 1025
    Refresh();
    ClickJack (2, 3, false);
    ClickJack (2, 7, true);
    ASSERT_TRUE (dm.m_opInsertBlock.IsActive());
    const auto& shunts = dm.m_opInsertBlock.m_insertions;
    // The sizes are asserted, not just expected, because the lines below index into the lists.
    ASSERT_EQ (shunts.size(), 3);
    EXPECT_EQ (std::pair ((int) shunts[0].cell, (int) shunts[0].blockId), std::pair (26, 1025));
    EXPECT_EQ (std::pair ((int) shunts[1].cell, (int) shunts[1].blockId), std::pair (32, 1026));
    EXPECT_EQ (std::pair ((int) shunts[2].cell, (int) shunts[2].blockId), std::pair (38, 1027));
    ASSERT_TRUE (dm.m_opBlockConnect.IsActive());
    const auto& edits = dm.m_opBlockConnect.m_connections;
    ASSERT_EQ (edits.size(), 4);
    // Each edit runs one column to the right, and every shunt ends one step and begins the next,
    // so the chain has no gap.
    const std::pair<int, int> steps[] = { { 20, 26 }, { 26, 32 }, { 32, 38 }, { 38, 44 } };
    for (int i = 0; i < 4; ++i)
    {
        EXPECT_EQ (std::pair (edits[i].fromCell, edits[i].toCell), steps[i]);
        EXPECT_EQ (edits[i].value, 1);
    }
    EXPECT_TRUE (dialogs.GetShown().empty());
}

TEST_F (GridEditing, TooFewShuntsWarnAndSendNothing)
{
    EmptyGrid();
    Place (2, 3, 58);
    Place (2, 7, 62);
    // The counter i advances only when a shunt is placed. Row 2 is skipped to keep the path
    // between the two blocks free: column 0 fills cells 0, 1, 3, 4 and 5 with ids 1024 to 1028,
    // and the 62nd shunt gets id 1085. The warning is therefore about the supply of shunts, not
    // about an occupied cell.
    for (int i = 0, cell = 0; i < 62; ++cell)
        if (int r = 0, c = 0; GridCellPosition (cell, r, c) && r != 2)
            device.edit.current.cells[cell] = (uint32_t) (1024 + i++);
    Refresh();
    ClickJack (2, 3, false);
    ClickJack (2, 7, true);
    // Neither queue may be active: the connection is given up as a whole, with no partial row of
    // shunts or connects.
    EXPECT_FALSE (dm.m_opInsertBlock.IsActive());
    EXPECT_FALSE (dm.m_opBlockConnect.IsActive());
    ASSERT_EQ (dialogs.GetShown().size(), 1u);
    EXPECT_EQ (dialogs.GetShown()[0].title, "Warning: Exceeded the number of shunts available.\n"
                                            "Please choose a different connection or insert one or more effect blocks.");
    EXPECT_EQ (dialogs.GetShown()[0].text, "");
}

TEST_F (GridEditing, BreakModeDisconnectAllAndACableKeySendDisconnects)
{
    // A cut of (-1, -1) leaves the cells unchecked, as the front cable's ends are not fixed by
    // this test; its count and edit value are still compared.
    struct Case { const char* what; std::function<void()> act; std::vector<std::pair<int, int>> cuts; };
    // Cuts are given from output to input whichever jack was clicked first: the first case starts
    // at the input, cell 37, yet expects 32 to 37. The second case lists that connection again,
    // because queueing a disconnect does not yet change the grid.
    const Case cases[] = {
        { "a break-mode jack", [&] { ClickJack (1, 6, true); ClickJack (2, 5, false); }, { { GridCellIndex (2, 5), GridCellIndex (1, 6) } } },
        { "Disconnect All of the mixer", [&] { grid->SetCellSelected (1, 6, true); grid->DisconnectSelectedBlock(); },
          { { GridCellIndex (0, 5), GridCellIndex (1, 6) }, { GridCellIndex (2, 5), GridCellIndex (1, 6) }, { GridCellIndex (1, 6), GridCellIndex (1, 7) } } },
        { "Backspace on a lone selected cable", [&] {
              // The case before selects the mixer's cell; clearing the selection leaves the cable
              // as the only thing selected.
              grid->ClearSelection();
              gestures::Click (*grid->GetCables().front());
              EXPECT_TRUE (Key (*grid, juce::KeyPress::backspaceKey));
          },
          { { -1, -1 } } },
    };
    for (const auto& c : cases)
    {
        // Takes the previous case's operation off the queue, so that an active operation can only
        // come from this act.
        dm.Unqueue (dm.m_opBlockConnect);
        c.act();
        ASSERT_TRUE (dm.m_opBlockConnect.IsActive()) << c.what;
        const auto& edits = dm.m_opBlockConnect.m_connections;
        ASSERT_EQ ((size_t) edits.size(), c.cuts.size()) << c.what;
        for (size_t i = 0; i < c.cuts.size(); ++i)
        {
            if (c.cuts[i].first >= 0)
            {
                EXPECT_EQ (std::pair (edits[(int) i].fromCell, edits[(int) i].toCell), c.cuts[i]) << c.what;
            }
            // Disconnects carry the value 2, where the connects of the long row carry 1.
            EXPECT_EQ (edits[(int) i].value, 2) << c.what;
        }
    }
}

TEST_F (GridEditing, KeysActOnTheSelectionAndAreLeftAloneWithModifiers)
{
    struct Case
    {
        const char* what;
        std::function<void()> before;
        int key;
        juce::ModifierKeys mods;
        bool consumed;
        int selectedRow, selectedColumn; // after the asynchronous click; -1 for none
    };
    // Consumed and moved are separate results: an arrow at the edge is consumed though the
    // selection stays, and Return is consumed without changing it. With nothing selected, an arrow
    // starts at (0, 0). Backspace is left alone unless there is something to delete, and Shift
    // makes the grid ignore the arrow.
    const Case cases[] = {
        { "Backspace on an empty cell", [&] { grid->SetCellSelected (4, 4, true); }, juce::KeyPress::backspaceKey, {}, false, 4, 4 },
        { "Backspace with nothing selected", [] {}, juce::KeyPress::backspaceKey, {}, false, -1, -1 },
        { "an arrow with nothing selected", [] {}, juce::KeyPress::rightKey, {}, true, 0, 0 },
        { "up on row 0 stays", [&] { grid->SetCellSelected (0, 3, true); }, juce::KeyPress::upKey, {}, true, 0, 3 },
        { "left on column 0 stays", [&] { grid->SetCellSelected (2, 0, true); }, juce::KeyPress::leftKey, {}, true, 2, 0 },
        { "down", [&] { grid->SetCellSelected (2, 5, true); }, juce::KeyPress::downKey, {}, true, 3, 5 },
        { "right with Shift is not ours", [&] { grid->SetCellSelected (2, 5, true); }, juce::KeyPress::rightKey,
          juce::ModifierKeys::shiftModifier, false, 2, 5 },
        { "Return outside navigation", [&] { grid->SetCellSelected (2, 5, true); }, juce::KeyPress::returnKey, {}, true, 2, 5 },
        { "another key", [] {}, 'a', {}, false, -1, -1 },
    };
    for (const auto& c : cases)
    {
        grid->ClearSelection();
        c.before();
        EXPECT_EQ (Key (*grid, c.key, c.mods), c.consumed) << c.what;
        if (c.selectedRow < 0)
        {
            int r = -1, col = -1;
            EXPECT_FALSE (grid->GetSelectedCell (r, col)) << c.what;
            continue;
        }
        // The selection may follow only after messages are dispatched. In the cases where it stays
        // put, the condition can already hold on the first look.
        EXPECT_TRUE (DispatchUntil ([&] {
            int r = -1, col = -1;
            return grid->GetSelectedCell (r, col) && r == c.selectedRow && col == c.selectedColumn;
        }, 5000)) << c.what;
    }
    EXPECT_FALSE (dm.m_opDeleteBlock.IsActive()) << "an empty cell is not deleted";
    host.dialogOpen = true;
    // This cell holds a block, unlike the empty one above, so the open dialog is what keeps Delete
    // from queueing anything.
    grid->SetCellSelected (1, 2, true);
    EXPECT_FALSE (Key (*grid, juce::KeyPress::deleteKey)) << "a dialog of the window is open";
    EXPECT_FALSE (dm.m_opDeleteBlock.IsActive());
}

TEST_F (GridEditing, NavigationKeepsTheEditorEmptyAndEscapeReturnsToItsStart)
{
    grid->SetCellSelected (1, 2, true);
    ASSERT_EQ (host.edited.back(), 58);
    // Taking the focus starts navigation and empties the block editor at once, while the cell is
    // selected again only after messages have run.
    grid->SetGridFocus (true);
    EXPECT_EQ (host.edited.back(), 0);
    ASSERT_TRUE (DispatchUntil ([&] { return grid->GetSelectedBlockId() == 58; }, 5000)) << "selected again";
    EXPECT_EQ (host.edited.back(), 0) << "without the block editor";

    EXPECT_TRUE (Key (*grid, juce::KeyPress::rightKey));
    ASSERT_TRUE (DispatchUntil ([&] { return grid->GetSelectedBlockId() == 62; }, 5000));
    EXPECT_EQ (host.edited.back(), 0);

    // Escape is checked without dispatching: the starting cell and its block in the editor have to
    // be back when the key call returns.
    EXPECT_TRUE (Key (*grid, juce::KeyPress::escapeKey));
    EXPECT_FALSE (grid->IsKeyboardNavigation());
    EXPECT_EQ (grid->GetSelectedBlockId(), 58) << "the cell selected when navigation began";
    EXPECT_EQ (host.edited.back(), 58);

    grid->SetGridFocus (true);
    ASSERT_TRUE (DispatchUntil ([&] { return grid->GetSelectedBlockId() == 58; }, 5000));
    EXPECT_TRUE (Key (*grid, juce::KeyPress::rightKey));
    ASSERT_TRUE (DispatchUntil ([&] { return grid->GetSelectedBlockId() == 62; }, 5000));
    // Return keeps the cell reached, so the editor goes from empty to block 62, this time after
    // messages have run.
    EXPECT_TRUE (Key (*grid, juce::KeyPress::returnKey)); // commits
    EXPECT_FALSE (grid->IsKeyboardNavigation());
    ASSERT_TRUE (DispatchUntil ([&] { return host.edited.back() == 62; }, 5000));
}

TEST_F (GridEditing, ARefusedInsertShowsWhyWhenTheOperationEnds)
{
    struct Case { int code; const char* text; };
    const Case cases[] = {
        { 7, "Unable to add block: Insufficient CPU %." },
        { 2, "Unable to add block: The preset has no more room for this block type." },
        { 1, nullptr },
        { 0, nullptr },
    };
    for (const auto& c : cases)
    {
        // Shown dialogs accumulate over the cases, so each case compares with the count taken just
        // before it. Codes 1 and 0 have to leave that count unchanged.
        const auto shown = dialogs.GetShown().size();
        dm.m_inserts.failure = c.code;
        Notify (62);
        if (c.text == nullptr)
        {
            EXPECT_EQ (dialogs.GetShown().size(), shown) << c.code;
            continue;
        }
        ASSERT_EQ (dialogs.GetShown().size(), shown + 1) << c.code;
        EXPECT_EQ (dialogs.GetShown().back().title, "Rigwright III");
        EXPECT_EQ (dialogs.GetShown().back().text, c.text);
    }
}

TEST_F (GridEditing, ADoubleClickOnATileTogglesBypassAndAPressOnTheFieldClearsAll)
{
    auto& tile = *grid->GetTile (1, 2);
    // The grid gets the event with the tile as its source, and that source decides: the same
    // gesture from the grid itself adds no command.
    grid->mouseDoubleClick (mouse::At (tile, 10, 10, 2));
    EXPECT_EQ (commands.commands, (std::vector<int> { 1206 }));
    grid->mouseDoubleClick (mouse::At (*grid, 5, 5, 2));
    EXPECT_EQ (commands.commands.size(), 1u) << "not on a tile";

    grid->SetCellSelected (1, 2, true);
    grid->mouseDown (mouse::At (tile, 10, 10));
    EXPECT_EQ (grid->GetSelectedBlockId(), 58) << "the tiles' own presses are theirs";
    // Three presses separate the conditions: one from a tile and one outside the field keep block
    // 58 selected, and only the one inside the field between tiles clears the selection and
    // empties the block editor.
    grid->mouseDown (mouse::At (*grid, 3, 3)); // outside the field
    EXPECT_EQ (grid->GetSelectedBlockId(), 58);
    grid->mouseDown (mouse::At (*grid, 300, 365)); // inside the field, between tiles
    int r = -1, c = -1;
    EXPECT_FALSE (grid->GetSelectedCell (r, c));
    EXPECT_EQ (host.edited.back(), 0);
}
