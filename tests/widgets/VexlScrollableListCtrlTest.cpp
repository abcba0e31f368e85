/*
 * Exercises a list control that lays items out as cells, from layout and painting to renaming,
 * scrolling and the codes sent to its owner. Cells are numbered down a column first and then on to
 * the next, and the expected positions rest on that. Setting items can replace the cells, so tests
 * fetch a cell again from the list after a rebuild. Codes are queued and reach the owner when
 * messages run, but an accepted rename is told before the edit ends. Painting is checked by
 * rendering off screen and reading pixels.
 */
#include "support/OffscreenRendering.h"
#include "support/ScriptedDialogs.h"
#include "support/ScrollableListRig.h"

#include <gtest/gtest.h>

using namespace slcrig;

namespace
{
const juce::Colour kRed (0xFFFF0000), kGreen (0xFF00FF00), kYellow (0xFFFFFF00), kOrange (0xFFFF8000);

// Renders the whole list and crops it to one cell, so pixel coordinates in the result count from
// the cell's top left. The crop uses the cell's bounds in its parent, which match the list's image
// while the list is not scrolled.
juce::Image RenderCell (VexlScrollableListCtrl& list, int index)
{
    auto image = lfrender::Render (list);
    return image.getClippedImage (list.GetCell (index)->getBoundsInParent());
}
} // namespace

TEST (VexlScrollableListCtrl, CellBoundsInTheThreeLayoutModes)
{
    struct Case { const char* what; int mode, count, listHeight; int index; juce::Point<int> topLeft; int rows, columns; };
    // Worked example for index 5 with 4 rows: column 5 / 4 = 1 and row 5 % 4 = 1, so x is 100 and
    // y is 21, as the first row starts at y 1. Ten items in 4 rows need 3 columns. In mode 0 the
    // rows come from the height: four rows of 20 fit into 100 beside a 10 pixel scroll bar, five
    // do not.
    const Case cases[] = {
        { "mode 0 fits 4 rows", 0, 1, 100, 5, { 100, 21 }, 4, 3 },
        { "mode 0 lower than one row gives one row", 0, 1, 25, 9, { 900, 1 }, 1, 10 },
        { "mode 1 of 3 columns", 1, 3, 100, 5, { 100, 21 }, 4, 3 },
        { "mode 2 of 5 rows", 2, 5, 100, 7, { 100, 41 }, 5, 2 },
    };
    for (const auto& c : cases)
    {
        VexlScrollableListCtrl list (0, 0, 300, c.listHeight);
        list.SetScrollBarThickness (10);
        list.SetCellSize (100, 20);
        list.SetLayoutMode (c.mode, c.count);
        list.SetItems (Items (10, "P"));
        EXPECT_EQ (list.GetGrid().rows, c.rows) << c.what;
        EXPECT_EQ (list.GetGrid().columns, c.columns) << c.what;
        EXPECT_EQ (list.GetCell (c.index)->getPosition(), c.topLeft) << c.what;
        EXPECT_EQ (list.GetCell (c.index)->getWidth(), 100) << c.what;
        // Starting from -1, an output that was never written can't pass for a valid row, column or
        // index. The two calls must undo each other.
        int row = -1, column = -1;
        ASSERT_TRUE (list.GetGridPositionOfIndex (c.index, row, column));
        int back = -1;
        EXPECT_TRUE (list.GetCellIndexAt (row, column, back));
        EXPECT_EQ (back, c.index) << c.what;
    }
}

// Issue 25: an unknown mode, or a list without cells, divided by a row count of zero.
TEST (VexlScrollableListCtrl, UnknownModeAndEmptyListsStayWhole)
{
    VexlScrollableListCtrl list (0, 0, 300, 100);
    list.SetCellSize (100, 20);
    list.SetLayoutMode (9, 1);
    list.SetItems (Items (3));
    int row = 0, column = 0, index = 0;
    // Mode 9 yields no grid, so both lookups report failure instead of a position. The three cells
    // exist all the same, and moving the selection falls back to the first.
    EXPECT_FALSE (list.GetGridPositionOfIndex (1, row, column));
    EXPECT_FALSE (list.GetCellIndexAt (0, 0, index));
    EXPECT_EQ (list.MoveSelectionVertically (true), list.GetCell (0));
    list.SetAutoColumnLayout (true);
    list.SetItems ({});
    EXPECT_EQ (list.GetCellCount(), 0);
    EXPECT_FALSE (list.keyPressed (juce::KeyPress (juce::KeyPress::returnKey)));
    // A cell height of zero must give zero rows.
    list.SetCellSize (100, 0);
    EXPECT_EQ (list.GetRowCount(), 0);
}

TEST (VexlScrollableListCtrl, ColumnsKeepDesignWidthSpacerMarginAndBadgeArea)
{
    VexlScrollableListCtrl list (0, 0, 600, 100);
    list.SetCellSize (150, 20);
    list.SetLayoutMode (2, 4);
    list.SetColumnSpacer (12);
    list.SetCellFill (0, 6, 0.0f);
    list.SetBadgeFont (nullptr, 9, 0.0f);
    auto items = Items (4, "A");
    items[1].hasBadge = true;
    items[1].badgeLetter = "M";
    list.SetItems (items);
    // One item with a badge widens the column for its neighbours too: 150 + 12 + 6 + 9 = 177.
    // Without a badge it is 168.
    EXPECT_EQ (list.GetColumnWidth(), 150 + 12 + 6 + 9);
    items[1].hasBadge = false; // the badge area counts only while an item has a badge
    list.SetItems (items);
    EXPECT_EQ (list.GetColumnWidth(), 150 + 12 + 6);
}

TEST (VexlScrollableListCtrl, AutomaticLayoutWidensOnlyTheColumnOfALongName)
{
    VexlScrollableListCtrl list (0, 0, 600, 100);
    list.SetCellSize (80, 20);
    list.SetLayoutMode (2, 4);
    list.SetAutoColumnLayout (true);
    auto items = Items (12, "P");
    items[5].name = "A name far too long for the design width of a cell";
    list.SetItems (items);
    // With 4 rows, cells 0 to 3, 4 to 7 and 8 to 11 form the three columns. The long name is in
    // cell 5, so cells 4 and 7 get its column's width although their own names are short.
    const int first = list.GetCell (0)->getWidth(), second = list.GetCell (4)->getWidth();
    EXPECT_EQ (first, 80);
    EXPECT_GT (second, 200);
    EXPECT_EQ (list.GetCell (7)->getWidth(), second);
    EXPECT_EQ (list.GetCell (8)->getWidth(), 80);
    EXPECT_EQ (list.GetCell (8)->getX(), first + second);
    // The scrolled area is the sum of the three column widths, not three times the widest.
    EXPECT_EQ (list.GetScrollArea().getWidth(), first + second + 80);

    // Turned off, every column shares the widest width.
    list.SetAutoColumnLayout (false);
    EXPECT_EQ (list.GetCell (0)->getWidth(), second);
    EXPECT_EQ (list.GetCell (8)->getX(), 2 * second);
}

TEST (VexlScrollableListCtrl, RenameEditorOverTheNameOnly)
{
    ScrollableListCell cell (0, 0);
    cell.setSize (120, 20);
    SLC_CELL_GEOMETRY g;
    // The name reaches to x 140, beyond the 120 pixel cell. The editor is cut to 120 - 40 - 1 =
    // 79, one pixel short of the cell's right edge.
    g.name = { 40, 0, 100, 20 };
    cell.SetGeometry (g);
    EXPECT_EQ (cell.GetEditor().getBounds(), juce::Rectangle<int> (0, 0, 120, 20));
    cell.SetRenameNameOnly (true);
    EXPECT_EQ (cell.GetEditor().getBounds(), juce::Rectangle<int> (40, 0, 79, 20));
}

TEST (VexlScrollableListCtrl, BankOutlinesOfFourOverTenCells)
{
    // 10 cells in 5 rows: 0..4 in the first column, 5..9 in the second.
    VexlScrollableListCtrl list (0, 0, 300, 120);
    list.SetCellSize (100, 20);
    list.SetLayoutMode (2, 5);
    list.SetItems (Items (10));
    ASSERT_EQ (list.GetCellCount(), 10);
    // Four cells to a bank gives 0..3, 4..7 and 8..9. The first and third are outlined and the
    // second is not. The last bank is short, and the second runs from the foot of one column to
    // the top of the next.
    list.SetBankOutline (4, kRed, 0.0f);
    const auto image = lfrender::Render (list);
    lfrender::KeepForALook (image, "list-banks.png");
    // Off the texts.
    auto red = [&image] (int x, int y) { return lfrender::Near (image.getPixelAt (x, y), kRed, 40); };
    // Row r starts at y 1 + 20 * r, so cell 3 covers y 61 to 80 and cell 8, in the same row of the
    // second column, starts at y 61.
    EXPECT_TRUE (red (1, 20)) << "left of cells 0..3";
    EXPECT_TRUE (red (98, 50)) << "right of cells 0..3";
    EXPECT_TRUE (red (90, 80)) << "bottom of cell 3";
    EXPECT_TRUE (red (150, 61)) << "top of cell 8";
    EXPECT_TRUE (red (198, 90)) << "right of cells 8..9";
    EXPECT_FALSE (red (1, 90)) << "cell 4 is in the second bank";
    EXPECT_FALSE (red (101, 20)) << "cell 5 too";
    EXPECT_FALSE (red (150, 41)) << "and cell 7";
}

TEST (VexlScrollableListCtrl, DividerOfWidthZeroIsOnePixel)
{
    VexlScrollableListCtrl list (0, 0, 300, 100);
    Fill (list, 10);
    list.SetColumnDivider (kGreen, 0);
    auto image = lfrender::Render (list);
    // The strip is one pixel high and crosses the whole list, so the count adds up the divider
    // widths: two dividers of one pixel make 2.
    EXPECT_EQ (lfrender::CountNear (image, { 0, 60, 300, 1 }, kGreen), 2);
    EXPECT_TRUE (lfrender::Near (image.getPixelAt (100, 60), kGreen));
    // A transparent colour turns the dividers off, even with a width of 3.
    list.SetColumnDivider (juce::Colour(), 3);
    image = lfrender::Render (list);
    EXPECT_EQ (lfrender::CountNear (image, { 0, 60, 300, 1 }, kGreen), 0);
}

TEST (VexlScrollableListCtrl, StateFillsWithAndWithoutTheHoverOverlay)
{
    const juce::Colour hover (0xFF102030), selection (0xFF405060), overlapping (0xFF708090);
    struct Case { const char* what; bool overlay, selected, hovered, dropTarget; juce::Colour expect; };
    // A drop target counts like a hover. Without the overlay, a selected cell that is hovered or a
    // drop target takes the third colour; with it, the hover colour is laid over the selection
    // and, being opaque here, hides it.
    const Case cases[] = {
        { "plain cell", false, false, false, false, juce::Colour() },
        { "hovered", false, false, true, false, hover },
        { "unselected drop target", false, false, false, true, hover },
        { "selected", false, true, false, false, selection },
        { "selected drop target", false, true, false, true, overlapping },
        { "selected and hovered", false, true, true, false, overlapping },
        { "overlay: selected and hovered", true, true, true, false, hover },
        { "overlay: selected", true, true, false, false, selection },
        { "overlay: unselected drop target", true, false, false, true, hover },
    };
    for (const auto& c : cases)
    {
        // A new list for each case keeps selection and hover from carrying over.
        VexlScrollableListCtrl list (0, 0, 300, 100);
        Fill (list, 8);
        list.SetCellBackgroundColours (hover, selection, overlapping);
        list.SetHoverOverlay (c.overlay);
        auto* cell = list.GetCell (2);
        cell->SetSelected (c.selected);
        cell->SetHighlighted (c.hovered);
        cell->SetDropHighlight (c.dropTarget);
        const auto image = RenderCell (list, 2);
        // Right of the texts, off the 1-pixel margins.
        EXPECT_TRUE (lfrender::Near (image.getPixelAt (95, 10), c.expect)) << c.what << ": " << image.getPixelAt (95, 10).toString();
        // The fill leaves the cell's outer pixel column clear, in the filled states as well.
        EXPECT_TRUE (lfrender::Near (image.getPixelAt (0, 1), juce::Colour())) << c.what;
    }
}

TEST (VexlScrollableListCtrl, AccentBarMarkerAndBadgeOnTheIconArea)
{
    VexlScrollableListCtrl list (0, 0, 300, 100);
    list.SetColumnSpacer (30);
    list.SetSelectionAccent (kYellow, 3);
    auto items = Items (4);
    items[1].hasBadge = true;
    items[1].badgeLetter = "M";
    items[1].badgeColour = kRed;
    list.SetCellSize (120, 20);
    list.SetLayoutMode (2, 4);
    list.SetItems (items);
    list.SetCellSelected (0, true, true, false);
    list.GetCell (2)->SetMarker (true, kOrange);

    auto image = RenderCell (list, 0);
    // The accent is 3 pixels wide, so x 1 is inside it and x 4 is past it.
    EXPECT_TRUE (lfrender::Near (image.getPixelAt (1, 10), kYellow));
    EXPECT_FALSE (lfrender::Near (image.getPixelAt (4, 10), kYellow));

    // The marker is looked for near the top of the number's own rectangle, whose place depends on
    // the layout and is therefore asked of the cell.
    const auto number = list.GetCell (2)->GetGeometry().number;
    image = RenderCell (list, 2);
    EXPECT_TRUE (lfrender::Near (image.getPixelAt (number.getCentreX(), 2), kOrange));

    // No badge rectangle: the letter is centred on the 30-pixel icon area.
    image = RenderCell (list, 1);
    // The scan finds the leftmost and rightmost reddish pixel. The limits are loose enough for
    // softened edges of the letter, and the start values lie outside the image, so the first hit
    // replaces both.
    int minX = 1000, maxX = -1;
    for (int y = 0; y < image.getHeight(); ++y)
        for (int x = 0; x < 30; ++x)
            if (image.getPixelAt (x, y).getRed() > 128 && image.getPixelAt (x, y).getGreen() < 100)
            {
                minX = juce::jmin (minX, x);
                maxX = juce::jmax (maxX, x);
            }
    // Stops here if no pixel matched, since the middle of the start values would mean nothing.
    ASSERT_GE (maxX, 0) << "the badge letter was drawn";
    EXPECT_NEAR ((minX + maxX) / 2.0, 15.0, 1.5);
}

TEST (VexlScrollableListCtrl, EmptyListTextHighlightsWholeWordsInTheirCase)
{
    struct Case { const char* what; const char* text; const char* word; bool highlighted; };
    // A word counts when it stands alone and matches in letter case. Punctuation ends a word,
    // while a further letter, as in "hereafter", makes it a different one.
    const Case cases[] = {
        { "a word followed by a comma", "Drop presets here, or import them", "here", true },
        { "a word followed by a full stop", "Drop presets here.", "here", true },
        { "other letter case", "Drop presets HERE, or import them", "here", false },
        { "part of a word", "Drop presets hereafter", "here", false },
    };
    for (const auto& c : cases)
    {
        VexlScrollableListCtrl list (0, 0, 300, 100);
        const juce::Font font (20.0f);
        list.SetEmptyListText (c.text, &font, juce::Colours::black, juce::Justification::centred, { 0, 0, 300, 100 });
        list.SetEmptyTextHighlights ({ c.word }, kRed);
        const auto image = lfrender::Render (list);
        EXPECT_EQ (lfrender::CountNear (image, image.getBounds(), kRed, 40) > 0, c.highlighted) << c.what;
        // Black text must be there in each case, so a red count of zero can't come from a text
        // that was not drawn.
        EXPECT_GT (lfrender::CountNear (image, image.getBounds(), juce::Colours::black, 40), 0) << c.what;
    }
}

TEST (VexlScrollableListCtrl, SetItemsFromListsNeedsListsOfOneLength)
{
    VexlScrollableListCtrl list (0, 0, 300, 100);
    list.SetCellSize (100, 20);
    list.SetLayoutMode (2, 4);
    // The flags may be fewer than the items: two are given for three. The last argument selects by
    // id, so 8 finds the second entry and makes index 1 current.
    EXPECT_TRUE (list.SetItemsFromLists ({ "1", "2", "3" }, { "A", "B", "C" }, { 7, 8, 9 }, { false, true }, 8));
    EXPECT_EQ (list.GetNonEmptyCount(), 3);
    EXPECT_TRUE (list.GetCell (1)->GetEmphasis());
    EXPECT_EQ (list.GetCurrentItemIndex(), 1);
    EXPECT_TRUE (list.GetCell (1)->IsSelected());
    // One number against two names is refused as a whole, and the three earlier items stay.
    EXPECT_FALSE (list.SetItemsFromLists ({ "1" }, { "A", "B" }, { 7 }, {}, -1));
    EXPECT_EQ (list.GetNonEmptyCount(), 3);
}

// Issue 25: codes sent in a burst arrived as the last one (11 then 2 as 2 alone).
TEST (VexlScrollableListCtrl, EveryCodeReachesTheOwnerInOrder)
{
    VexlScrollableListCtrl list (0, 0, 300, 100);
    Fill (list, 8);
    Owner owner (list);
    for (int code : { 11, 2, 11, 11, 12 })
        list.SendChange (code);
    // Nothing arrives during SendChange itself. The repeated 11 in the sequence shows that equal
    // neighbours are not merged.
    EXPECT_TRUE (owner.codes.empty());
    EXPECT_EQ (owner.Take(), (std::vector<int> { 11, 2, 11, 11, 12 }));
}

// Issue 25: code 8 rebuilt the cells inside the callback of the cell that sent it, and
// that cell went on telling its queued codes from freed memory.
TEST (VexlScrollableListCtrl, RebuildFromACellsOwnCodeDropsItsLaterCodes)
{
    VexlScrollableListCtrl list (0, 0, 300, 100);
    Fill (list, 8);
    list.SetRebuildOnOverflow (true);
    Owner owner (list);
    auto* cell = list.GetCell (1);
    cell->SendCellCode (SLC_CELL_OVERFLOW, false);
    cell->SendCellCode (SLC_CELL_ACTIVATED, false); // told to no one: its cell is gone
    // Dispatching the first code rebuilds the list and destroys the cell, so the pointer above is
    // dead from here on and the cell is fetched again by index. Neither code reaches the owner.
    Settle();
    EXPECT_NE (list.GetCell (1), nullptr);
    EXPECT_EQ (list.GetNonEmptyCount(), 8);
    EXPECT_TRUE (owner.Take().empty());
}

TEST (VexlScrollableListCtrl, AcceptedRenameIsToldBeforeTheEditReturnsAndMayRebuild)
{
    if (! lfrender::HasDisplay())
        GTEST_SKIP() << "the rename editor takes the keyboard focus: needs a display";
    ScriptedDialogs dialogs;
    VexlScrollableListCtrl list (0, 0, 300, 100);
    list.SetRenameEnabled (true);
    Fill (list, 8);
    OnDesktop shown (list);
    Owner owner (list);
    juce::String seenName;
    owner.onCode = [&] (int code)
    {
        if (code != SLC_RENAMED)
            return;
        juce::String number;
        // The name is read before the rebuild replaces it. Finding the typed text here shows that
        // the cell stores the new name before it tells the owner.
        list.GetCell (3)->GetTexts (number, seenName);
        list.SetItems (Items (8, "Again ")); // an owner may rebuild from here
    };
    auto* cell = list.GetCell (3);
    ASSERT_TRUE (cell->StartRename());
    ASSERT_NE (cell->GetEditor().getCurrentTextEditor(), nullptr);
    cell->GetEditor().getCurrentTextEditor()->setText ("Clean Lead");
    cell->GetEditor().hideEditor (false);
    // The codes are read without dispatching messages, so the rename must have been told inside
    // hideEditor. The rebuild also ran in there, which is why the name is read through the list
    // below and not through the old pointer.
    EXPECT_EQ (owner.codes, (std::vector<int> { 9 }));
    EXPECT_EQ (seenName, "Clean Lead");
    Settle();
    EXPECT_TRUE (dialogs.GetShown().empty());
    juce::String number, name;
    list.GetCell (3)->GetTexts (number, name);
    // Names count from 1, so index 3 holds "Again 4".
    EXPECT_EQ (name, "Again 4");
}

TEST (VexlScrollableListCtrl, RenameToAReservedNameInOtherCaseIsRefused)
{
    if (! lfrender::HasDisplay())
        GTEST_SKIP() << "the rename editor takes the keyboard focus: needs a display";
    ScriptedDialogs dialogs;
    VexlScrollableListCtrl list (0, 0, 300, 100);
    list.SetRenameEnabled (true);
    list.AddReservedName ("Factory");
    Fill (list, 8);
    OnDesktop shown (list);
    Owner owner (list);
    auto* cell = list.GetCell (2);
    ASSERT_TRUE (cell->StartRename());
    cell->GetEditor().getCurrentTextEditor()->setText ("FACTORY");
    // Passing false accepts the text, as if the user had finished typing, which sets off the check
    // against the reserved names.
    cell->GetEditor().hideEditor (false);
    ASSERT_EQ (dialogs.GetShown().size(), 1u);
    EXPECT_EQ (dialogs.GetShown()[0].title, "Warning");
    EXPECT_EQ (dialogs.GetShown()[0].text, "This name is reserved.\nPlease enter a different name.");
    EXPECT_TRUE (cell->GetEditor().isBeingEdited()) << "the editor opens again";
    juce::String number, name;
    // The refused text lives in the reopened editor alone; the cell keeps its old name and the
    // owner gets no code.
    cell->GetTexts (number, name);
    EXPECT_EQ (name, "Preset 3");
    EXPECT_TRUE (owner.Take().empty());
    // Passing true discards the text, so closing the editor does not submit the reserved name
    // again.
    cell->GetEditor().hideEditor (true);
}

TEST (VexlScrollableListCtrl, CellsDescribeThemselvesToAssistiveTechnology)
{
    VexlScrollableListCtrl list (0, 0, 300, 100);
    auto items = Items (3);
    items[0].hasBadge = true;
    items[0].badgeLetter = "M";
    items[0].badgeWord = "Modified";
    items[0].tooltip = "Drag to move";
    SLC_SUBITEM sub;
    sub.text = " Amp ";
    items[0].subItems.push_back (sub);
    list.SetCellSize (100, 20);
    list.SetLayoutMode (2, 4);
    list.SetMultiSelect (true);
    list.SetItems (items);
    // JUCE hands out no handler for a component without a native window, so the test creates one
    // and keeps ownership of it.
    const auto owned = list.GetCell (0)->createAccessibilityHandler();
    auto* handler = owned.get();
    // The title joins number, name, badge and sub-item texts. The badge is spoken by its word and
    // not its letter, and the spaces around "Amp" are trimmed.
    EXPECT_EQ (handler->getTitle(), "001 Preset 1, Modified, Amp");
    EXPECT_EQ (handler->getHelp(), "Drag to move");
    EXPECT_TRUE (handler->getCurrentState().isMultiSelectable());
    EXPECT_FALSE (handler->getCurrentState().isSelected());
    // Three items in a column of four rows leave cell 3 as an empty filler, which a screen reader
    // should pass over.
    EXPECT_TRUE (list.GetCell (3)->createAccessibilityHandler()->getCurrentState().isIgnored());

    Owner owner (list);
    // A press through the accessibility action selects the cell and sends the owner codes, 11
    // before 2.
    ASSERT_TRUE (handler->getActions().invoke (juce::AccessibilityActionType::press));
    EXPECT_TRUE (list.GetCell (0)->IsSelected());
    EXPECT_EQ (owner.Take(), (std::vector<int> { 11, 2 }));
}

TEST (VexlScrollableListCtrl, ScrollToCellMovesTheLeastThatShowsTheCell)
{
    // One column of 40 rows; 100 pixels in view.
    VexlScrollableListCtrl list (0, 0, 200, 100);
    list.SetScrollBarThickness (10);
    list.SetCellSize (150, 20);
    list.SetLayoutMode (1, 1);
    list.SetItems (Items (40));
    // Asked of the viewport, because a scroll bar can take part of the 100 pixels.
    const int viewHeight = list.GetViewport().getViewHeight();
    list.ScrollToCell (list.GetCell (2));
    EXPECT_EQ (list.GetViewPosition().y, 0) << "in view already";
    list.ScrollToCell (list.GetCell (10));
    EXPECT_EQ (list.GetViewPosition().y, list.GetCell (10)->getBottom() - viewHeight) << "its bottom at the view's";
    // Cell 3 now lies above the view, so scrolling back up lines up the top edges. The null cell
    // that follows must leave the view where it is.
    list.ScrollToCell (list.GetCell (3));
    EXPECT_EQ (list.GetViewPosition().y, list.GetCell (3)->getY()) << "its top at the view's";
    list.ScrollToCell (nullptr);
    EXPECT_EQ (list.GetViewPosition().y, list.GetCell (3)->getY());

    // A cell taller than the view shows its top.
    VexlScrollableListCtrl tall (0, 0, 200, 50);
    tall.SetScrollBarThickness (10);
    tall.SetCellSize (150, 80);
    tall.SetLayoutMode (1, 1);
    tall.SetItems (Items (5));
    // At 80 pixels the cell can't fit a view of 50 at most, so lining up its bottom would hide its
    // top.
    tall.ScrollToCell (tall.GetCell (2));
    EXPECT_EQ (tall.GetViewPosition().y, tall.GetCell (2)->getY());
}

// The list zooms as a whole; cells that zoomed as well came out twice the size (issue 25).
TEST (VexlScrollableListCtrl, ZoomScalesTheListOnceAndTellsTheCells)
{
    VexlScrollableListCtrl list (10, 20, 300, 100);
    Fill (list, 8);
    list.SetScaleFactor (true, 2.0);
    // The zoom is one transform on the list, and the design bounds stay unscaled. The cells
    // inherit it by being inside the list: they carry no transform of their own but still know the
    // factor.
    EXPECT_EQ (list.getTransform(), juce::AffineTransform::scale (2.0f));
    EXPECT_EQ (list.GetOriginalBounds(), juce::Rectangle<int> (10, 20, 300, 100));
    for (int i = 0; i < list.GetCellCount(); ++i)
    {
        EXPECT_FALSE (list.GetCell (i)->isTransformed());
        EXPECT_DOUBLE_EQ (list.GetCell (i)->GetScaleFactor(), 2.0);
    }
}
