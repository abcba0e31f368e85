#include "exchange/SharewellListCtrl.h"

#include "support/ScrollableListRig.h"

#include <gtest/gtest.h>

namespace
{
/** `results` results of `span` cells each, in a column layout of cells 38 high. */
std::vector<SHAREWELL_LIST_ITEM> Items (int results, int span, int height = 38)
{
    std::vector<SHAREWELL_LIST_ITEM> items;
    for (int n = 0; n < results; ++n)
        for (int part = 0; part < span; ++part)
        {
            SHAREWELL_LIST_ITEM item;
            item.number = 100 + n;
            item.firstText = juce::String (n + 1);
            item.secondText = "Result " + juce::String (n + 1);
            item.bounds = { part * 120, 0, 120, height };
            items.push_back (item);
        }
    return items;
}

/** The item numbers of the selected cells, in cell order. */
std::vector<int> SelectedNumbers (const SharewellListCtrl& list)
{
    std::vector<int> out;
    for (int i = 0; i < list.GetCellCount(); ++i)
        if (list.GetCell (i)->IsSelected())
            out.push_back (list.GetCell (i)->GetItemId());
    return out;
}

/** A list of four results of three cells each: 5 rows of 3 columns, the last two rows
    without results. */
struct SharewellList : ::testing::Test
{
    SharewellList()
    {
        list.SetScrollBarThickness (10);
        list.SetContentWidth (1000);
        list.ShowItems (Items (4, 3));
    }

    SharewellListCtrl list { 0, 0, 400, 200 };
};
} // namespace

TEST (SharewellListCtrl, TheGridFollowsTheModeAndTheFirstItemsHeight)
{
    struct CASE
    {
        int mode, count, view, bar, height, items;
        int rows, columns, contentHeight;
    };
    for (const auto& c : { CASE { 0, 0, 200, 10, 38, 12, 5, 3, 190 }, CASE { 0, 0, 30, 10, 38, 7, 1, 7, 38 },
                           CASE { 0, 0, 5, 10, 38, 3, 1, 3, 38 }, CASE { 1, 4, 200, 10, 20, 10, 3, 4, 60 },
                           CASE { 2, 4, 200, 10, 20, 10, 4, 3, 80 }, CASE { 3, 4, 200, 10, 20, 10, 0, 0, 0 },
                           CASE { 0, 0, 200, 10, 0, 12, 0, 0, 0 }, CASE { 1, 0, 200, 10, 20, 3, 3, 1, 60 } })
    {
        const auto grid = ComputeSharewellGrid (c.mode, c.count, c.view, c.bar, c.height, c.items);
        EXPECT_EQ (grid.rows, c.rows) << c.mode << " " << c.height;
        EXPECT_EQ (grid.columns, c.columns) << c.mode << " " << c.height;
        EXPECT_EQ (grid.contentHeight, c.contentHeight) << c.mode << " " << c.height;
    }
}

TEST_F (SharewellList, ItIsTheBaseListWithEachCellAtItsItemsRectangle)
{
    VexlScrollableListCtrl& base = list;
    EXPECT_EQ (list.GetGrid().rows, 5);
    EXPECT_EQ (list.GetGrid().columns, 3);
    ASSERT_EQ (base.GetCellCount(), 15);
    EXPECT_EQ (base.GetGrid().rows, 5);
    ASSERT_NE (list.GetCurrentCell(), nullptr);
    EXPECT_EQ (list.GetCurrentCell()->GetItemId(), 100);
    // Cells count column by column and pair with items row by row: column 1, row 2 is the
    // middle cell of result 102, at its item's x and two rows down.
    auto* cell = list.GetCell (1 * 5 + 2);
    EXPECT_EQ (cell->GetItemId(), 102);
    EXPECT_EQ (cell->getBounds(), juce::Rectangle<int> (120, 76, 120, 38));
    juce::String number, name;
    cell->GetTexts (number, name);
    EXPECT_EQ (name, "Result 3");
    EXPECT_EQ (list.GetScrollArea().getWidth(), 1000);
    EXPECT_EQ (list.GetScrollArea().getHeight(), 190);
}

TEST_F (SharewellList, HoveringOneCellOfAResultLightsAllOfItsCells)
{
    auto* first = list.GetCell (0); // column 0, row 0
    ASSERT_NE (first, nullptr);
    EXPECT_EQ (first->GetItemId(), 100);
    first->mouseEnter (slcrig::Event (*first, slcrig::Middle (*first), {}));
    int lit = 0;
    for (int i = 0; i < list.GetCellCount(); ++i)
        if (list.GetCell (i)->IsHighlighted())
        {
            ++lit;
            EXPECT_EQ (list.GetCell (i)->GetItemId(), 100);
        }
    EXPECT_EQ (lit, 3);
    first->mouseExit (slcrig::Event (*first, slcrig::Middle (*first), {}));
    for (int i = 0; i < list.GetCellCount(); ++i)
        EXPECT_FALSE (list.GetCell (i)->IsHighlighted());

    // The grid's three empty places carry -1 and light nothing else.
    int empty = 0;
    for (int i = 0; i < list.GetCellCount(); ++i)
        if (auto* place = list.GetCell (i); place->GetItemId() == -1)
        {
            ++empty;
            place->mouseEnter (slcrig::Event (*place, slcrig::Middle (*place), {}));
            for (int j = 0; j < list.GetCellCount(); ++j)
                EXPECT_TRUE (j == i || ! list.GetCell (j)->IsHighlighted()) << i << " lit " << j;
            place->mouseExit (slcrig::Event (*place, slcrig::Middle (*place), {}));
        }
    EXPECT_EQ (empty, 3);
}

TEST_F (SharewellList, SelectingByNumberSelectsEveryCellOfThatResultOnly)
{
    auto* current = list.GetCurrentCell();
    list.SelectItemCells (999);
    EXPECT_EQ (list.GetCurrentCell(), current);
    EXPECT_TRUE (SelectedNumbers (list).empty());

    list.SelectItemCells (102);
    EXPECT_EQ (SelectedNumbers (list), (std::vector<int> { 102, 102, 102 }));
    EXPECT_EQ (list.GetCurrentCell()->GetItemId(), 102);

    // Issue 75: items without height lay out nothing.
    list.ShowItems (Items (4, 1, 0));
    EXPECT_EQ (list.GetCellCount(), 0);
    EXPECT_EQ (list.GetCurrentCell(), nullptr);
    list.SelectItemCells (100);
    list.ReselectCurrentItem();
}

// A click, a key step and a modifier click go through the base list: its selection, its
// codes to the owner, and the whole result follows the cell.
TEST_F (SharewellList, ClicksAndKeysSelectWholeResultsAndAreBroadcast)
{
    slcrig::Owner owner (list);
    EXPECT_EQ (owner.Take(), (std::vector<int> { SharewellListCtrl::kItemsShownCode })) << "the items shown";
    slcrig::Click (*list.GetCell (1)); // column 0, row 1: result 101
    EXPECT_EQ (owner.Take(), (std::vector<int> { SLC_CLICK }));
    EXPECT_EQ (list.GetCurrentCell(), list.GetCell (1));
    EXPECT_EQ (SelectedNumbers (list), (std::vector<int> { 101, 101, 101 }));

    EXPECT_TRUE (list.keyPressed (juce::KeyPress (juce::KeyPress::downKey)));
    EXPECT_EQ (owner.Take(), (std::vector<int> { SLC_SELECTION_CHANGED }));
    EXPECT_EQ (list.GetCurrentCell()->GetItemId(), 102);
    EXPECT_EQ (SelectedNumbers (list), (std::vector<int> { 102, 102, 102 }));

    // Right stays on the result: its next cell is its own.
    EXPECT_TRUE (list.keyPressed (juce::KeyPress (juce::KeyPress::rightKey)));
    owner.Take();
    EXPECT_EQ (SelectedNumbers (list), (std::vector<int> { 102, 102, 102 }));

    // With several choices, Ctrl adds a result and a second Ctrl click takes it away.
    list.SetMultiSelect (true);
    const juce::ModifierKeys ctrl (juce::ModifierKeys::ctrlModifier);
    slcrig::Click (*list.GetCell (0), ctrl); // result 100
    owner.Take();
    EXPECT_EQ (SelectedNumbers (list), (std::vector<int> { 100, 102, 100, 102, 100, 102 }));
    slcrig::Click (*list.GetCell (0), ctrl);
    owner.Take();
    EXPECT_EQ (SelectedNumbers (list), (std::vector<int> { 102, 102, 102 }));

    list.ShowItems (Items (2, 1));
    EXPECT_EQ (owner.Take(), (std::vector<int> { SharewellListCtrl::kItemsShownCode }));
}

// The cells take the list's settings as the base list gives them to its own cells.
TEST (SharewellListCtrl, EveryCellTakesTheListsSettings)
{
    SharewellListCtrl list (0, 0, 400, 200);
    const juce::Font bold (20.0f, juce::Font::bold);
    const juce::Colour name (0xff123456), selected (0xff654321), hover (0xff00aa00), selection (0xff0000aa);
    list.SetCellFonts (&bold, &bold, &bold, &bold, name, 20.0f, selected, name);
    list.SetCellBackgroundColours (hover, selection, juce::Colours::pink);
    list.SetRenameEnabled (true);
    list.SetRenameRestrictions (12, "abc");
    list.SetContentWidth (600);
    auto items = Items (3, 2);
    items[1].hasCustomBackground = true;
    items[1].customBackground = juce::Colours::orange;
    items[2].emphasis = true;
    items[3].tooltip = "Three";
    list.ShowItems (items);
    const auto grid = list.GetGrid();
    ASSERT_EQ (grid.columns, 2);
    ASSERT_EQ (list.GetCellCount(), grid.rows * grid.columns);
    for (int i = 0; i < list.GetCellCount(); ++i)
        EXPECT_TRUE (list.GetCell (i)->IsRenameEnabled()) << i;
    // The cell of item `position` (rows filled left to right; cells counted by column).
    auto cellOf = [&] (int position) { return list.GetCell ((position % grid.columns) * grid.rows + position / grid.columns); };
    EXPECT_TRUE (cellOf (1)->Item().hasCustomBackground);
    EXPECT_FALSE (cellOf (0)->Item().hasCustomBackground);
    EXPECT_TRUE (cellOf (2)->GetEmphasis());
    EXPECT_EQ (cellOf (3)->getTooltip(), "Three");

    // Drawn: the selected colour is the list's, on every cell of the result.
    list.SelectItemCells (101);
    auto* cell = cellOf (2);
    ASSERT_TRUE (cell->IsSelected());
    const auto look = cell->createComponentSnapshot (cell->getLocalBounds());
    int near = 0;
    for (int y = 0; y < look.getHeight(); ++y)
        for (int x = 0; x < look.getWidth(); ++x)
            near += look.getPixelAt (x, y).withAlpha (1.0f) == selection ? 1 : 0;
    EXPECT_GT (near, look.getWidth() * look.getHeight() / 4);
}
