/*
 * Runs PickerChoice against an in-memory table of cells, so the rules that turn a click, a double
 * click or Save into an answer are checked without a window. A test fills the table, moves the
 * clock by hand and calls Commit or ForceBlock. What was chosen is read back through the
 * PickerAnswer that the choice was constructed with, and what was selected through the table
 * itself. A click can choose a cell once the clock has passed kOpeningClickMs after Start.
 */
#include "librarian/picker/PickerChoice.h"

#include "librarian/picker/PickerAnswer.h"
#include "support/ManualClock.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{
/** A list of cells as a table. */
struct CellTable final : PickerCells
{
    struct CELL
    {
        int id;
        bool text;
        bool selected;
    };

    int Count() const override { return (int) cells.size(); }
    bool IsSelected (int i) const override { return cells[(size_t) i].selected; }
    bool CellHasText (int i) const override { return cells[(size_t) i].text; }
    bool ItemHasText (int i) const override { return cells[(size_t) i].text; }
    int IdAt (int i) const override { return cells[(size_t) i].id; }
    void SetSelected (int i, bool on) override { cells[(size_t) i].selected = on; }
    void ShowChosen (int id) override { shown.push_back (id); }

    std::vector<bool> Selection() const
    {
        std::vector<bool> out;
        for (const auto& c : cells)
            out.push_back (c.selected);
        return out;
    }

    std::vector<CELL> cells;
    std::vector<int> shown;
};

struct PickerChoosing : ::testing::Test
{
    ManualClock clock;
    PickerAnswer answer { [] {} };
    // Constructed from answer, so answer must stay declared above it.
    PickerChoice choice { answer };
    CellTable table;

    juce::Array<int32_t> Answered (int expectedCode)
    {
        juce::Array<int32_t> ids;
        EXPECT_EQ (answer.GetItems (ids), expectedCode);
        return ids;
    }
};
} // namespace

TEST_F (PickerChoosing, TheClickThatOpenedThePickerChoosesNothingALaterOneChoosesItsCell)
{
    table.cells = { { 7, true, false }, { 0x30008, true, true } };
    // The current value is the low 16 bits of the id: 0x10007 gives 7, and choosing 0x30008 below
    // gives 8, while the answer carries the whole id.
    choice.Start (0x10007);
    EXPECT_EQ (choice.GetCurrentValue(), 7);
    // At exactly kOpeningClickMs the click still belongs to the opening: Commit returns true but
    // leaves no answer.
    clock.Advance (PickerChoice::kOpeningClickMs);
    EXPECT_TRUE (choice.Commit (table, PickerChoice::CLICKED, false));
    Answered (PICKER_NONE);

    clock.Advance (1);
    EXPECT_TRUE (choice.Commit (table, PickerChoice::ACTIVATED, false)) ;
    Answered (PICKER_NONE);   // without Save a click chooses, a double click does not
    EXPECT_TRUE (choice.Commit (table, PickerChoice::CLICKED, false));
    EXPECT_EQ (Answered (PICKER_CHOSEN), juce::Array<int32_t> { 0x30008 });
    EXPECT_EQ (choice.GetCurrentValue(), 8);
    EXPECT_EQ (table.shown, std::vector<int> { 0x30008 });
}

TEST_F (PickerChoosing, ASaveWithoutASelectedItemIsRefusedAndAFullOneCarriesEveryId)
{
    // The one selected cell has no text, so it does not count as a selected item.
    table.cells = { { 1, true, false }, { 2, false, true }, { 3, true, false }, { 4, true, false } };
    choice.Start (1);
    clock.Advance (PickerChoice::kOpeningClickMs + 1);
    EXPECT_FALSE (choice.Commit (table, PickerChoice::SELECTED, true)) << "a choice without ids reads as location 0";
    Answered (PICKER_NONE);

    table.cells[0].selected = table.cells[3].selected = true;
    EXPECT_TRUE (choice.Commit (table, PickerChoice::SELECTED, true));
    EXPECT_EQ (Answered (PICKER_CHOSEN), (juce::Array<int32_t> { 1, 4 }));

    answer.Clear();
    Answered (PICKER_NONE);
}

TEST_F (PickerChoosing, AFixedSizeSelectionIsABlockFromTheFirstSelectedInsideTheItems)
{
    for (int i = 0; i < 8; ++i)
        table.cells.push_back ({ i + 1, i < 6, i == 4 });
    choice.SetMaxSelection (3);
    // Three cells from cell 4 would reach cell 6, which has no text, so the block moves back to
    // cells 3 to 5.
    choice.ForceBlock (table);
    EXPECT_EQ (table.Selection(), (std::vector<bool> { false, false, false, true, true, true, false, false }));

    // Cells 0, 3, 4 and 5 are now selected; the first one decides, and those outside the new block
    // are cleared.
    table.cells[0].selected = true;
    choice.ForceBlock (table);
    EXPECT_EQ (table.Selection(), (std::vector<bool> { true, true, true, false, false, false, false, false }));
}
