/*
 * Checks that a list with many items makes cell components only near its view, while selection,
 * settings and items behave as if every row had one. Each test builds a long list with LongList,
 * scrolls with ScrollToRow and then looks at the number of cells made and at the state of single
 * rows. State set on a row has to survive the loss of its cell, and cells that are selected,
 * current or hovered must not be lost at all.
 */
#include "support/ScrollableListRig.h"

#include <gtest/gtest.h>

using namespace slcrig;

namespace
{
// One column of 20-pixel rows, five of them in view.
std::unique_ptr<VexlScrollableListCtrl> LongList (int count)
{
    auto list = std::make_unique<VexlScrollableListCtrl> (0, 0, 200, 100);
    list->SetCellSize (180, 20);
    list->SetLayoutMode (1, 1);
    list->SetItems (Items (count));
    return list;
}

void ScrollToRow (VexlScrollableListCtrl& list, int row)
{
    list.SetViewPosition ({ 0, row * list.GetRowHeight() });
}

// The six rows a view of 100 pixels touches (rows start a pixel down), a row beyond each
// side, and the row whose top is at the edge of that margin.
constexpr int kMostCellsMade = 6 + 2 + 1;
} // namespace

TEST (ScrollableListCellsInView, ALongListMakesCellsOnlyAroundTheViewAsItScrolls)
{
    auto list = LongList (10000);
    EXPECT_LE (list->GetMadeCellCount(), kMostCellsMade);
    EXPECT_EQ (list->GetCellCount(), 10000);
    EXPECT_EQ (list->GetNonEmptyCount(), 10000);

    ScrollToRow (*list, 5000);
    EXPECT_LE (list->GetMadeCellCount(), kMostCellsMade) << "the cells scrolled past went";
    auto* shown = list->GetCell (5002);
    ASSERT_NE (shown, nullptr);
    EXPECT_EQ (shown->getParentComponent(), &list->GetScrollArea());
    // Item names count from 1 and indices from 0, so index 5002 is "Preset 5003".
    EXPECT_EQ (shown->Item().name, "Preset 5003");
    // Rows are 20 pixels apart and start at y 1: 5002 * 20 + 1 = 100041.
    EXPECT_EQ (shown->getY(), 5002 * 20 + 1);
    EXPECT_EQ (list->GetCellIndex (shown), 5002);

    // The view still stands near row 5000 when the list shrinks to three items, and their cells
    // must be made all the same.
    list->SetItems (Items (3, "Other "));
    EXPECT_EQ (list->GetMadeCellCount(), 3);
    EXPECT_EQ (list->GetCell (2)->Item().name, "Other 3");
}

TEST (ScrollableListCellsInView, ACellScrolledAwayAndBackKeepsWhatWasSetOnIt)
{
    auto list = LongList (200);
    auto* cell = list->GetCell (1);
    cell->SetMarker (true, juce::Colours::red);
    cell->SetDragEnabled (false);
    cell->SetAcceptsFileDrops (false);
    cell->SetRenameEnabled (true);
    cell->SetShowIcon (true);
    cell->SetCustomBackground (juce::Colours::green);
    cell->SetTexts ("X", "Renamed");
    // A SafePointer turns null when its component is deleted, which tells a cell made again from
    // one that was merely hidden.
    const juce::Component::SafePointer<ScrollableListCell> before (cell);

    ScrollToRow (*list, 150);
    EXPECT_EQ (list->GetItemAt (1)->name, "Renamed") << "the record holds the cell's item meanwhile";
    ScrollToRow (*list, 0);
    // The deletion is checked only after this, so it need not happen inside the scroll call
    // itself.
    Settle();
    EXPECT_EQ (before.getComponent(), nullptr) << "the cell itself went";

    // The old pointer dangles here, so the cell has to be fetched again before it is used.
    cell = list->GetCell (1);
    EXPECT_TRUE (cell->GetMarker());
    EXPECT_FALSE (cell->IsDragEnabled());
    EXPECT_FALSE (cell->AcceptsFileDrops());
    EXPECT_TRUE (cell->IsRenameEnabled());
    EXPECT_TRUE (cell->Item().showIcon);
    EXPECT_TRUE (cell->Item().hasCustomBackground);
    EXPECT_EQ (cell->Item().number, "X");
    EXPECT_EQ (cell->Item().name, "Renamed");
    EXPECT_EQ (list->FindCellById (101), cell);
}

TEST (ScrollableListCellsInView, SelectedCurrentAndHoveredCellsStayWhileOutOfView)
{
    auto list = LongList (500);
    list->SetMultiSelect (true);
    list->SetCellSelected (2, true, false, false);
    list->SetCellSelected (3, true, false, false);
    // Ids start at 100, so this is row 4. It becomes the current item without being selected,
    // which is why the selected count below stays at 2.
    ASSERT_TRUE (list->SelectCellById (100 + 4, false, false));
    list->SetCellHover (1, true, true);
    const juce::Component::SafePointer<ScrollableListCell> selected (list->GetCell (2));

    ScrollToRow (*list, 400);
    EXPECT_EQ (selected.getComponent(), list->GetCell (2)) << "the same cell, not one made again";
    EXPECT_EQ (list->GetSelectedCount(), 2);
    EXPECT_TRUE (list->IsSelectionContiguous());
    EXPECT_EQ (list->GetCurrentItemIndex(), 4);
    EXPECT_TRUE (list->GetCell (1)->IsHighlighted());
    EXPECT_EQ (selected->getParentComponent(), nullptr) << "out of view it is no child of the area";

    // Index -1 with the third argument true clears the whole selection. Current item and hover are
    // cleared as well, since any one of the three keeps a cell alive.
    list->SetCellSelected (-1, false, true, false);
    list->ClearCurrentItem();
    list->SetCellHover (-1, false, true);
    // The count is read after another scroll, so the cells need not go at the moment they lose
    // their state.
    ScrollToRow (*list, 401);
    EXPECT_LE (list->GetMadeCellCount(), kMostCellsMade) << "with their state gone, they go too";
}

TEST (ScrollableListCellsInView, ARowSelectedByKeyOutOfViewIsScrolledToAndKept)
{
    auto list = LongList (100);
    list->SetCellSelected (4, true, true, false);
    list->MoveSelectionVertically (true);
    list->MoveSelectionVertically (true);
    EXPECT_EQ (list->GetCellIndex (list->GetFirstSelectedCell()), 6);
    EXPECT_EQ (list->GetCell (6)->getParentComponent(), &list->GetScrollArea());
    // Row 6 ends at 6 * 20 + 1 + 20 = 141, so a view of 100 pixels must be scrolled by at least 41
    // to show all of it.
    EXPECT_GE (list->GetViewPosition().y, 6 * 20 + 21 - 100);

    // Selecting and inverting must reach all 100 rows, although only a few of them have a cell at
    // this point.
    list->SelectAll (false);
    EXPECT_EQ (list->GetSelectedCount(), 100);
    list->InvertSelection (false);
    EXPECT_EQ (list->GetSelectedCount(), 0);
}

TEST (ScrollableListCellsInView, IconsShownOrHiddenByIndexReachCellsMadeLater)
{
    auto list = LongList (300);
    // Row 250 has no cell yet, so the list must remember the setting until one is made; row 251
    // later shows that it stayed with that one row.
    list->SetIconShownAt (250, true);
    list->SetIconShownAt (2, true);
    EXPECT_LE (list->GetMadeCellCount(), kMostCellsMade);
    EXPECT_TRUE (list->GetCell (2)->Item().showIcon) << "a cell in view takes it at once";
    ScrollToRow (*list, 248);
    EXPECT_TRUE (list->GetCell (250)->Item().showIcon);
    EXPECT_FALSE (list->GetCell (251)->Item().showIcon);
    list->SetIconShownAt (250, false);
    EXPECT_FALSE (list->GetCell (250)->Item().showIcon);
}
