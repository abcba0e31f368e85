#include "exchange/SharewellListCtrl.h"

#include "support/WidgetGestures.h"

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
            item.bounds = { 0, 0, 120, height };
            items.push_back (item);
        }
    return items;
}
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

TEST (SharewellListCtrl, HoveringOneCellOfAResultLightsAllOfItsCells)
{
    SharewellListCtrl list (0, 0, 400, 200);
    list.SetScrollBarThickness (10);
    list.SetContentWidth (1000);
    list.ShowItems (Items (4, 3)); // 12 cells: 5 rows of 3 columns
    EXPECT_EQ (list.GetGrid().rows, 5);
    EXPECT_EQ (list.GetGrid().columns, 3);
    ASSERT_EQ (list.GetCellCount(), 15);
    EXPECT_EQ (list.GetChangeCode(), 1);
    ASSERT_NE (list.GetCurrentCell(), nullptr);
    EXPECT_EQ (list.GetCurrentCell()->GetIndex(), 100);

    // Cells pair with items by grid position: row 0 holds items 0-2, all of result 100.
    auto* first = list.GetCell (0); // column 0, row 0
    ASSERT_NE (first, nullptr);
    EXPECT_EQ (first->GetIndex(), 100);
    first->mouseEnter (gestures::MouseAt (*first));
    int lit = 0;
    for (int i = 0; i < list.GetCellCount(); ++i)
        if (list.GetCell (i)->IsHighlighted())
        {
            ++lit;
            EXPECT_EQ (list.GetCell (i)->GetIndex(), 100);
        }
    EXPECT_EQ (lit, 3);
    first->mouseExit (gestures::MouseAt (*first));
    for (int i = 0; i < list.GetCellCount(); ++i)
        EXPECT_FALSE (list.GetCell (i)->IsHighlighted());

    // The grid's three empty places carry -1 and light nothing together.
    int empty = 0;
    for (int i = 0; i < list.GetCellCount(); ++i)
        if (list.GetCell (i)->GetIndex() == -1)
        {
            ++empty;
            list.GetCell (i)->mouseEnter (gestures::MouseAt (*list.GetCell (i)));
        }
    EXPECT_EQ (empty, 3);
    for (int i = 0; i < list.GetCellCount(); ++i)
        EXPECT_FALSE (list.GetCell (i)->IsHighlighted());
}

TEST (SharewellListCtrl, SelectingByNumberSelectsEveryCellOfThatResultOnly)
{
    SharewellListCtrl list (0, 0, 400, 200);
    list.SetScrollBarThickness (10);
    list.SetContentWidth (1000);
    list.ShowItems (Items (4, 3));
    auto* current = list.GetCurrentCell();
    list.SelectItemCells (999);
    EXPECT_EQ (list.GetCurrentCell(), current);
    for (int i = 0; i < list.GetCellCount(); ++i)
        EXPECT_FALSE (list.GetCell (i)->IsSelected());

    list.SelectItemCells (102);
    int selected = 0;
    for (int i = 0; i < list.GetCellCount(); ++i)
        if (list.GetCell (i)->IsSelected())
        {
            ++selected;
            EXPECT_EQ (list.GetCell (i)->GetIndex(), 102);
        }
    EXPECT_EQ (selected, 3);
    EXPECT_EQ (list.GetCurrentCell()->GetIndex(), 102);

    // A click makes its cell the current one and selects its whole result.
    auto* other = list.GetCell (1); // column 0, row 1: result 101
    other->mouseDown (gestures::MouseAt (*other));
    EXPECT_EQ (list.GetCurrentCell(), other);
    for (int i = 0; i < list.GetCellCount(); ++i)
        EXPECT_EQ (list.GetCell (i)->IsSelected(), list.GetCell (i)->GetIndex() == 101) << i;

    // Issue 75: items without height lay out nothing.
    list.ShowItems (Items (4, 1, 0));
    EXPECT_EQ (list.GetCellCount(), 0);
    EXPECT_EQ (list.GetCurrentCell(), nullptr);
    list.SelectItemCells (100);
    list.ReselectCurrentItem();
}
