/*
 * Exercises the set list table without a display server pointer: rows are rendered to images and
 * measured by pixel, while mouse, key and drag events are passed straight to its handlers. The
 * Table fixture wires the table to an owner that counts requests and to a listener that records
 * drops. Clicks and keys lead to the owner, and drops lead to the listener. Drag tests send a move
 * before the drop, as the move is what sets the indicator that the drop must clear. Fixtures are
 * built afresh for each table-driven interaction case, so selection and counters do not carry
 * over.
 */
#include "tools/setlists/SetListTable.h"

#include "skin/BuiltInSkin.h"
#include "skin/Vort3SkinManager.h"
#include "support/OffscreenRendering.h"
#include "support/RecordingSongTablesOwner.h"
#include "support/ScriptedPopupMenus.h"
#include "support/WidgetGestures.h"

#include <gtest/gtest.h>

namespace
{
constexpr int kRow = SetListTable::kRowHeight, kWidth = 232;
const juce::Colour kIndicator (0xff000000), kGrip (0xff9d9d9d);

/** The table as the dialog places it: all 32 rows in view, a little room below them. */
struct Table
{
    // The 40 pixels under the last row let a drag at 10 below it still be inside the table while
    // over no row.
    Table()
    {
        table.setBounds (0, 0, kWidth, kRow * kSetListSlots + 40);
        table.GetModel().SetOwner (&owner);
        table.SetListener (&drops);
    }

    // Dereferences without a check, which holds because the bounds keep all the rows in view; JUCE
    // gives null for a row that is not.
    juce::Component& Row (int row) { return *table.getComponentForRowNumber (row); }

    // Records each drop in order. A song drop brings no source row, so it is stored with -1; the
    // defaulted comparison lets whole lists be checked at once.
    struct Drops : SetListTable::Listener
    {
        struct DROP
        {
            bool song;
            DROP_POSITION position;
            int from, to;
            bool operator== (const DROP&) const = default;
        };
        void SongDropped (DROP_POSITION position, int row) override { seen.push_back ({ true, position, -1, row }); }
        void SetListRowMoved (DROP_POSITION position, int fromRow, int toRow) override
        {
            seen.push_back ({ false, position, fromRow, toRow });
        }
        std::vector<DROP> seen;
    };

    // owner and drops come before the table because it is pointed at both; they are then destroyed
    // after it.
    RecordingSongTablesOwner owner;
    Drops drops;
    SetListTable table;
};

// The source component is null and x is fixed, so the table can go only by the description, the
// height and its own state.
juce::DragAndDropTarget::SourceDetails Drag (const char* description, int y)
{
    return { juce::var (description), nullptr, { 60, y } };
}

/** Pixels of the colour along one row of pixels of a table row. */
int Across (const juce::Image& image, int row, int y, juce::Colour colour, int from = 0, int to = kWidth)
{
    // The strip is one pixel high, so a line drawn right across the row counts as exactly kWidth.
    // The tolerance of 8 allows for small colour differences.
    return lfrender::CountNear (image, { from, row * kRow + y, to - from, 1 }, colour, 8);
}
} // namespace

// Odd and even go by the zero-based row. Row 3 is selected and must show the selection colour in
// place of the odd one that rows 1 and 31 show.
TEST (SetListTable, RowsTakeTheSelectedOddAndEvenColours)
{
    Table t;
    t.table.selectRow (3);
    const auto image = lfrender::Render (t.table);
    struct CASE
    {
        int row;
        juce::uint32 colour;
    };
    const CASE cases[] = { { 0, 0xffe2e2e2 }, { 1, 0xffd5d5d5 }, { 2, 0xffe2e2e2 }, { 3, 0xffa7bbdc }, { 31, 0xffd5d5d5 } };
    for (const auto& c : cases)
        // The strip right of the text, above the grip's first line.
        EXPECT_EQ (image.getPixelAt (150, c.row * kRow + 2), juce::Colour (c.colour)) << c.row;
}

// Names are judged by comparing rendered cells, so no text has to be read from the image: an empty
// slot and one of spaces must match a slot that literally says <Empty>.
TEST (SetListTable, AnEmptyOrBlankSlotShowsEmptyAndNamesAreTrimmed)
{
    Table t;
    auto& model = t.table.GetModel();
    // Rows of one colour compared with each other: 0, 2, 4 and 6 are all even.
    model.SetSlotText (0, {});
    model.SetSlotText (2, "   ");
    model.SetSlotText (4, "<Empty>");
    model.SetSlotText (6, "  Rock ");
    model.SetSlotText (8, "Rock");
    const auto image = lfrender::Render (t.table);
    // Stops at 185, where the grip's column begins, so that only the name is compared.
    const auto cell = [] (int row) { return juce::Rectangle<int> (0, row * kRow, 185, kRow); };
    const auto same = [&] (int a, int b) {
        for (int y = 0; y < kRow; ++y)
            for (int x = 0; x < 185; ++x)
                if (image.getPixelAt (x, a * kRow + y) != image.getPixelAt (x, b * kRow + y))
                    return false;
        return true;
    };
    // Without this check, cells with no text at all would pass the equalities below.
    EXPECT_GT (lfrender::CountNear (image, cell (4), juce::Colour (0xff1a1a1a), 60), 0) << "the text is drawn";
    EXPECT_TRUE (same (0, 4));
    EXPECT_TRUE (same (2, 4));
    EXPECT_TRUE (same (6, 8));
    // Shows that the comparison can fail: different names do give different pixels.
    EXPECT_FALSE (same (4, 8));
}

// With the cell at x 185 and 46 wide, the margin is 46 / 4 = 11 in integers. Each line is
// therefore 46 - 22 = 24 long and starts at x 196.
TEST (SetListTable, TheGripIsThreeGreyLinesAcrossTheMiddleHalfOfItsCell)
{
    Table t;
    const auto image = lfrender::Render (t.table);
    constexpr int grip = 185, w = 46;
    for (const int y : { kRow / 4, kRow / 2, 3 * kRow / 4 })
    {
        EXPECT_EQ (Across (image, 5, y, kGrip, grip, grip + w), w - 2 * (w / 4)) << y;
        // x 195, the last pixel before the line, must still have the odd row's background; this
        // pins the line's left end, which the count alone would not.
        EXPECT_EQ (image.getPixelAt (grip + w / 4 - 1, 5 * kRow + y), juce::Colour (0xffd5d5d5)) << y;
    }
    // Two pixels below the first line nothing grey may remain, so the grip is separate lines and
    // not a filled block.
    EXPECT_EQ (Across (image, 5, kRow / 4 + 2, kGrip, grip, grip + w), 0);
}

// The target is row 7 throughout. Dropping onto row 7 with source 7 draws nothing, since it would
// change nothing, while a source of 3 does not suppress the line.
TEST (SetListTable, TheDropIndicatorMarksTheTargetRowUnlessItIsTheDraggedOne)
{
    struct CASE
    {
        DROP_POSITION position;
        int source;
        bool top, bottom, left; // a black line along the row's top, its bottom, its left edge
    };
    const CASE cases[] = {
        { DROP_BEFORE, -1, true, false, false }, { DROP_AFTER, -1, false, true, false },
        { DROP_ONTO, -1, true, true, true },     { DROP_ONTO, 7, false, false, false }, // the dragged row itself
        { DROP_BEFORE, 3, true, false, false },  { DROP_NONE, -1, false, false, false },
    };
    for (const auto& c : cases)
    {
        Table t;
        t.table.SetDropIndicator (c.position, 7, c.source);
        const auto image = lfrender::Render (t.table);
        // The lines: 2 thick about y 2 or y height - 2; the outline on the row's edge.
        const int topY = c.position == DROP_ONTO ? 0 : 1;
        // DROP_ONTO outlines the row on its outermost pixels, while the other lines sit slightly
        // inside, so the sampled height depends on the position.
        const int bottomY = c.position == DROP_ONTO ? kRow - 1 : kRow - 2;
        EXPECT_EQ (Across (image, 7, topY, kIndicator), c.top ? kWidth : 0) << c.position << " top";
        EXPECT_EQ (Across (image, 7, bottomY, kIndicator), c.bottom ? kWidth : 0) << c.position << " bottom";
        // The strip leaves out 4 pixels at each end, so the top and bottom lines cannot be counted
        // as a left edge.
        EXPECT_EQ (lfrender::CountNear (image, { 0, 7 * kRow + 4, 1, kRow - 8 }, kIndicator, 8), c.left ? kRow - 8 : 0)
            << c.position << " left";
        // The neighbouring rows must hold no indicator pixel: a line before or after row 7 is
        // drawn within row 7 itself.
        EXPECT_EQ (lfrender::CountNear (image, { 0, 6 * kRow, kWidth, kRow }, kIndicator, 8), 0) << c.position;
        EXPECT_EQ (lfrender::CountNear (image, { 0, 8 * kRow, kWidth, kRow }, kIndicator, 8), 0) << c.position;
    }
}

// The two widget sections are read separately and must differ in style and colour, which would
// show up a mix-up of their names.
TEST (SetListTable, ItsCellsTakeTheSkinsSetListTableFont)
{
    Vort3SkinManager store;
    auto archive = OpenBuiltInSkinArchive();
    ASSERT_NE (archive, nullptr);
    ASSERT_TRUE (LoadSkinFromArchive (store, *archive).wasOk());
    const auto setLists = ReadSongTableFont (&store, "Widget-SetLists");
    const auto songs = ReadSongTableFont (&store, "Widget-Songs");
    EXPECT_EQ (setLists.font.getTypefaceName(), "Roboto");
    EXPECT_EQ (setLists.font.getTypefaceStyle(), "Medium");
    EXPECT_FLOAT_EQ (setLists.font.getHeight(), 14.0f);
    EXPECT_EQ (setLists.colour, juce::Colour (0xff1a1a1a));
    EXPECT_EQ (songs.font.getTypefaceStyle(), "Regular");
    EXPECT_EQ (songs.colour, juce::Colour (0xff202020));

    // Without the skin section the defaults stand, and a table is still built.
    SONG_TABLE_FONT defaults;
    EXPECT_EQ (ReadSongTableFont (nullptr, "Widget-Songs").colour, defaults.colour);
    SetListTable table (&store);
    EXPECT_EQ (table.getNumRows(), kSetListSlots);
    // The header has no height and is not seen, but it still holds the column widths that place
    // the name and the grip.
    EXPECT_EQ (table.getHeaderHeight(), 0);
    EXPECT_EQ (table.getHeader().getColumnWidth (SetListTable::kNameColumn), 185);
    EXPECT_EQ (table.getHeader().getColumnWidth (SetListTable::kGripColumn), 46);
}

// Choice 0 stands for a dismissed menu and must reach neither owner callback. Every case selects
// row 4 first, so that the command applies to the row under the pointer.
TEST (SetListTable, ARightClickOffersDeleteAndSelectSong)
{
    struct CASE
    {
        int choice, deletes, pickers;
    };
    for (const auto& c : { CASE { 1, 1, 0 }, CASE { 2, 0, 1 }, CASE { 0, 0, 0 } })
    {
        Table t;
        ScriptedPopupMenus menus;
        // The answer is set before the press because the menu opens on the press itself; no
        // release is sent.
        menus.Choose (c.choice);
        gestures::Press (t.Row (4), { 40, 10 }, gestures::kRight);
        ASSERT_EQ (menus.Count(), 1);
        // ASSERT is needed here, as the next lines index both items.
        ASSERT_EQ (menus.LastItems().size(), 2u);
        EXPECT_EQ (menus.LastItems()[0].itemId, 1);
        EXPECT_EQ (menus.LastItems()[0].text, "Delete");
        EXPECT_EQ (menus.LastItems()[1].itemId, 2);
        EXPECT_EQ (menus.LastItems()[1].text, "Select Song...");
        EXPECT_EQ (menus.Target (0), &t.Row (4));
        EXPECT_EQ (t.table.getSelectedRow(), 4);
        EXPECT_EQ (t.owner.deletes, c.deletes) << c.choice;
        EXPECT_EQ (t.owner.pickers, c.pickers) << c.choice;
    }
}

// Both press and release are sent, so a menu opened by either would be counted.
TEST (SetListTable, ALeftClickShowsNoMenu)
{
    Table t;
    ScriptedPopupMenus menus;
    gestures::Press (t.Row (2), { 40, 10 }, gestures::kLeft);
    gestures::Release (t.Row (2), { 40, 10 }, gestures::kLeft);
    EXPECT_EQ (menus.Count(), 0);
    EXPECT_EQ (t.table.getSelectedRow(), 2);
}

TEST (SetListTable, DoubleClickAndReturnOpenTheSongPickerAndDeleteDeletesTheSlot)
{
    Table t;
    t.table.selectRow (6);
    t.Row (6).mouseDoubleClick (gestures::EventAt (t.Row (6), { 40, 10 }, gestures::kLeft, 2));
    EXPECT_EQ (t.owner.pickers, 1);
    // The count must stay at 1: a right double click would otherwise open the picker on top of the
    // context menu's own choice.
    t.Row (6).mouseDoubleClick (gestures::EventAt (t.Row (6), { 40, 10 }, gestures::kRight, 2));
    EXPECT_EQ (t.owner.pickers, 1) << "not with the right button";
    EXPECT_TRUE (t.table.keyPressed (juce::KeyPress (juce::KeyPress::returnKey)));
    EXPECT_EQ (t.owner.pickers, 2);
    EXPECT_TRUE (t.table.keyPressed (juce::KeyPress (juce::KeyPress::deleteKey)));
    EXPECT_EQ (t.owner.deletes, 1);
    // The table only asks its owner to delete or pick; it writes no slot itself.
    EXPECT_EQ (t.owner.writes.size(), 0u);
}

// The description is matched exactly, so a change of case is refused. The last check ties both
// ends together: what the table names its own drags must be a description it accepts.
TEST (SetListTable, ItTakesDragsOfSongsAndOfItsOwnRowsOnly)
{
    Table t;
    EXPECT_TRUE (t.table.isInterestedInDragSource (Drag ("SongTable", 10)));
    EXPECT_TRUE (t.table.isInterestedInDragSource (Drag ("SetlistTable", 10)));
    EXPECT_FALSE (t.table.isInterestedInDragSource (Drag ("EFFECT_TO_PERFORM", 10)));
    EXPECT_FALSE (t.table.isInterestedInDragSource (Drag ("songtable", 10)));
    EXPECT_EQ (t.table.GetModel().getDragSourceDescription ({}).toString(), "SetlistTable");
}

// The height within the row picks before, onto or after. The last row has no after: 21 pixels down
// row 31 gives DROP_ONTO, where the same height in row 4 gives DROP_AFTER. Only a drag of the
// table's own rows has a source, taken from the selection; a song gives -1.
TEST (SetListTable, DraggingOverARowShowsWhereTheDropWouldLand)
{
    struct CASE
    {
        const char* source;
        int y;
        DROP_POSITION position;
        int target, from;
    };
    const CASE cases[] = {
        { "SongTable", 4 * kRow + 5, DROP_BEFORE, 4, -1 },       // 0.2 of the row
        { "SongTable", 4 * kRow + 13, DROP_ONTO, 4, -1 },        // 0.5
        { "SongTable", 4 * kRow + 21, DROP_AFTER, 4, -1 },       // 0.8
        { "SongTable", 31 * kRow + 21, DROP_ONTO, 31, -1 },      // 0.8 of the last row
        { "SetlistTable", 9 * kRow + 13, DROP_ONTO, 9, 2 },      // the dragged row is the selected one
    };
    for (const auto& c : cases)
    {
        Table t;
        t.table.selectRow (2);
        t.table.itemDragMove (Drag (c.source, c.y));
        const auto& m = t.table.GetModel();
        EXPECT_EQ (m.GetIndicatorPosition(), c.position) << c.y;
        EXPECT_EQ (m.GetIndicatorTarget(), c.target) << c.y;
        EXPECT_EQ (m.GetIndicatorSource(), c.from) << c.y;
        // Asking for the position directly must agree with what the drag just showed, so the
        // indicator and the drop cannot disagree.
        EXPECT_EQ (t.table.GetDropPosition (c.target, c.y), c.position);
    }

    Table t;
    t.table.itemDragEnter (Drag ("SongTable", 3 * kRow + 5));
    t.table.itemDragMove (Drag ("SongTable", kSetListSlots * kRow + 10)); // below the last row: kept
    EXPECT_EQ (t.table.GetModel().GetIndicatorTarget(), 3);
    // Leaving the table resets position, target and source together; a leftover source could hide
    // a later indicator.
    t.table.itemDragExit (Drag ("SongTable", kSetListSlots * kRow + 10));
    EXPECT_EQ (t.table.GetModel().GetIndicatorPosition(), DROP_NONE);
    EXPECT_EQ (t.table.GetModel().GetIndicatorTarget(), -1);
    EXPECT_EQ (t.table.GetModel().GetIndicatorSource(), -1);
    EXPECT_EQ (t.table.GetDropPosition (-1, 10), DROP_NONE);
}

// Before and onto select the target row, and after selects the one below it: a song dropped after
// row 2 selects row 3. A row dropped onto itself is still reported, as 5 to 5, so the listener has
// to deal with it. Below the last row nothing is reported and the selection stays at 5.
TEST (SetListTable, ADropReportsToTheListenerSelectsTheLandingRowAndClearsTheIndicator)
{
    using DROP = Table::Drops::DROP;
    struct CASE
    {
        const char* source;
        int y;
        std::vector<DROP> seen;
        int selected;
    };
    const CASE cases[] = {
        { "SongTable", 2 * kRow + 5, { { true, DROP_BEFORE, -1, 2 } }, 2 },
        { "SongTable", 2 * kRow + 21, { { true, DROP_AFTER, -1, 2 } }, 3 },
        { "SongTable", 2 * kRow + 13, { { true, DROP_ONTO, -1, 2 } }, 2 },
        { "SetlistTable", 10 * kRow + 21, { { false, DROP_AFTER, 5, 10 } }, 11 },
        { "SetlistTable", 5 * kRow + 13, { { false, DROP_ONTO, 5, 5 } }, 5 },
        { "SongTable", kSetListSlots * kRow + 10, {}, 5 }, // below the last row: nothing
    };
    for (const auto& c : cases)
    {
        Table t;
        t.table.selectRow (5);
        // Sets the indicator first; without this move the checks that the drop clears it would
        // hold from the start.
        t.table.itemDragMove (Drag (c.source, c.y));
        t.table.itemDropped (Drag (c.source, c.y));
        EXPECT_EQ (t.drops.seen, c.seen) << c.source << " " << c.y;
        EXPECT_EQ (t.table.getSelectedRow(), c.selected) << c.y;
        EXPECT_EQ (t.table.GetModel().GetIndicatorPosition(), DROP_NONE) << c.y;
        EXPECT_EQ (t.table.GetModel().GetIndicatorTarget(), -1) << c.y;
    }

    Table t;
    // With the listener cleared, a drop on a valid row must go through without calling anyone.
    t.table.ClearListener();
    t.table.itemDropped (Drag ("SongTable", 2 * kRow + 5));
    EXPECT_EQ (t.drops.seen.size(), 0u);
}
