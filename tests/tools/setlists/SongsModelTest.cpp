/*
 * Checks the songs table's model with a real table but no app around it: search, texts, colours,
 * selection and right click, and then the writer that turns drops into slot writes. The model
 * translates table rows into songs and reports selections and menu requests to its owner, here one
 * that records them. The writer takes the dragged song from the model's selection and writes slots
 * through that same owner, so both sides of a drop can be read from one object.
 */
#include "tools/setlists/SetListDropWriter.h"
#include "tools/setlists/SongsModel.h"

#include "support/OffscreenRendering.h"
#include "support/RecordingSongTablesOwner.h"
#include "support/WidgetGestures.h"

#include <gtest/gtest.h>

namespace
{
constexpr int kRow = SongsModel::kRowHeight, kWidth = 232;

/** The plain songs table as the dialog builds it, 30 rows in view. */
struct Songs
{
    Songs()
    {
        model.ConfigureTable (table);
        model.SetOwner (&owner);
        table.setLookAndFeel (&look);
        table.setBounds (0, 0, kWidth, kRow * 30);
    }
    ~Songs() { table.setLookAndFeel (nullptr); }

    // The row must be in view: the table has no component for rows outside it, and the null
    // pointer would be dereferenced.
    juce::Component& Row (int row) { return *table.getComponentForRowNumber (row); }

    // The order of these members matters. They are destroyed in reverse, so the table goes first,
    // before the look and the model it points to, and the model before its owner.
    RecordingSongTablesOwner owner;
    SongsModel model;
    SongsTableLook look;
    juce::TableListBox table;
};
} // namespace

TEST (SongsModel, ASearchListsTheMatchingSongsInOrderWithTheirNumbers)
{
    Songs s;
    s.model.SetSongName (4, "Rock");
    s.model.SetSongName (17, "Intro");
    s.model.SetSongName (20, "Ballad");
    EXPECT_EQ (s.model.getNumRows(), 128);
    EXPECT_EQ (s.model.GetNumberText (0), "001");
    EXPECT_EQ (s.model.GetNumberText (127), "128");
    EXPECT_EQ (s.model.GetNameText (4), "Rock");
    EXPECT_EQ (s.model.GetNameText (5), "<Empty>");

    // Outer blanks and case are ignored and a match may lie anywhere in the name, so "ro" finds
    // "Rock" and "Intro" but not "Ballad". Numbers stay those of the songs, index plus one: songs
    // 4 and 17 show 005 and 018.
    s.model.SetSearchText (" ro ");
    // The table keeps its own row count and asks the model again only here.
    s.table.updateContent();
    ASSERT_EQ (s.model.getNumRows(), 2);
    EXPECT_EQ (s.model.GetNumberText (0), "005");
    EXPECT_EQ (s.model.GetNumberText (1), "018");
    EXPECT_EQ (s.model.GetNameText (1), "Intro");
    EXPECT_EQ (s.model.RowToSong (2), -1) << "a row past the matches names no song";
    EXPECT_EQ (s.model.GetNameText (2), "");
    EXPECT_EQ (s.table.getNumRows(), 2);

    // Names that change later do not move the rows.
    s.model.SetSongName (20, "Rondo");
    EXPECT_EQ (s.model.getNumRows(), 2);
    s.model.SetSearchText ({});
    EXPECT_EQ (s.model.getNumRows(), 128);
}

TEST (SongsModel, RowsTakeTheirColoursAndRowsPastTheMatchesDrawNothing)
{
    Songs s;
    s.model.SetSongName (4, "Rock");
    s.model.SetSongName (17, "Intro");
    s.model.SetSearchText ("ro");
    s.table.updateContent();
    s.table.selectRow (1);
    const auto image = lfrender::Render (s.table);
    // At x 200 the pixel lies in the name column, to the right of these short names, so it shows
    // the row's background and not text.
    EXPECT_EQ (image.getPixelAt (200, 2), juce::Colour (0xffe2e2e2));
    EXPECT_EQ (image.getPixelAt (200, kRow + 2), juce::Colour (0xffa7bbdc));
    // Below the two matches, the list's own background only.
    EXPECT_EQ (lfrender::CountNear (image, { 0, 2 * kRow, kWidth, 5 * kRow }, juce::Colour (SongsTableLook::kListBackground), 0),
               kWidth * 5 * kRow);
    // Both cells hold text: the number centred in its 58, the name from the left of its 156.
    const juce::Colour text (0xff202020);
    EXPECT_GT (lfrender::CountNear (image, { 15, 0, 28, kRow }, text, 90), 0);
    // Centred digits leave the left edge of the column empty; left-aligned ones would show up in
    // these 12 pixels.
    EXPECT_EQ (lfrender::CountNear (image, { 0, 0, 12, kRow }, text, 90), 0);
    EXPECT_GT (lfrender::CountNear (image, { 58, 0, 40, kRow }, text, 90), 0);

    Songs all;
    all.table.selectRow (2);
    const auto full = lfrender::Render (all.table);
    // Even rows are the lighter grey and odd rows the darker one. Row 2 is even but selected, and
    // the selection colour wins.
    const std::pair<int, juce::uint32> rows[] = { { 0, 0xffe2e2e2 }, { 1, 0xffd5d5d5 }, { 2, 0xffa7bbdc }, { 3, 0xffd5d5d5 } };
    for (const auto& [row, colour] : rows)
        EXPECT_EQ (full.getPixelAt (200, row * kRow + 2), juce::Colour (colour)) << row;
}

TEST (SongsModel, TheTableIsBuiltWithNumberAndNameColumnsAndNoHeader)
{
    Songs s;
    EXPECT_EQ (s.table.getHeaderHeight(), 0);
    EXPECT_EQ (s.table.getRowHeight(), 26);
    EXPECT_EQ (s.table.getHeader().getColumnWidth (SongsModel::kNumberColumn), 58);
    EXPECT_EQ (s.table.getHeader().getColumnWidth (SongsModel::kNameColumn), 156);
    EXPECT_EQ (s.table.getHeader().getColumnName (SongsModel::kNumberColumn), "NUM");
    EXPECT_EQ (s.model.getDragSourceDescription ({}).toString(), "SongTable");
    EXPECT_EQ (s.look.findColour (juce::ScrollBar::thumbColourId), juce::Colour (0xff999999));
}

TEST (SongsModel, SelectingARowTellsTheOwnerWhichSongIsCurrent)
{
    Songs s;
    EXPECT_EQ (s.model.GetSelectedSong(), -1);
    s.table.selectRow (9);
    EXPECT_EQ (s.owner.selections, 1);
    EXPECT_EQ (s.model.GetSelectedSong(), 9);
    s.table.deselectAllRows();
    // Clearing the selection is reported to the owner too, and the current song becomes -1.
    EXPECT_EQ (s.owner.selections, 2);
    EXPECT_EQ (s.model.GetSelectedSong(), -1);

    s.model.SetSongName (40, "Outro");
    s.model.SetSearchText ("out");
    s.table.updateContent();
    s.table.selectRow (0);
    // Row 0 of the search result is song 40: the selection is given as a song, not as a row.
    EXPECT_EQ (s.model.GetSelectedSong(), 40);
}

TEST (SongsModel, ARightClickShowsTheSongMenuAtTheRow)
{
    Songs s;
    s.model.SetSongName (12, "Verse");
    s.model.SetSearchText ("verse");
    s.table.updateContent();
    // The press alone brings up the menu; no release is needed.
    gestures::Press (s.Row (0), { 80, 10 }, gestures::kRight);
    ASSERT_EQ (s.owner.menuSongs.size(), 1u);
    // The owner gets the song's index, 12, although the row clicked is row 0, along with the row
    // component as the menu's target.
    EXPECT_EQ (s.owner.menuSongs[0], 12);
    EXPECT_EQ (s.owner.menuTargets[0], &s.Row (0));

    gestures::Press (s.Row (0), { 80, 10 }, gestures::kLeft);
    gestures::Release (s.Row (0), { 80, 10 }, gestures::kLeft);
    EXPECT_EQ (s.owner.menuSongs.size(), 1u) << "a left click shows no menu";
}

// The set-list table's drops carried out over the songs table's selection.
TEST (SetListDropWriter, DropsWriteTheActiveSetListsSlotsByTheRules)
{
    Songs s;
    s.owner.activeSetList = 2;
    for (int i = 0; i < 5; ++i)
        s.owner.slots[(size_t) i] = i + 1; // A to E
    SetListDropWriter writer (s.owner, s.model);

    s.table.selectRow (23); // X, value 24
    // An insertion shifts everything from slot 2 down by one: 1, 2, 3, 4, 5 becomes 1, 2, 24, 3,
    // 4, 5. All 32 slots are written in order, including the unchanged first two.
    writer.SongDropped (DROP_BEFORE, 2);
    ASSERT_EQ (s.owner.writes.size(), 32u);
    for (int i = 0; i < 32; ++i)
    {
        EXPECT_EQ (s.owner.writes[(size_t) i].setList, 2);
        EXPECT_EQ (s.owner.writes[(size_t) i].slot, i);
    }
    EXPECT_EQ (std::vector<int> (s.owner.slots.begin(), s.owner.slots.begin() + 7), (std::vector<int> { 1, 2, 24, 3, 4, 5, 0 }));

    s.owner.writes.clear();
    // Moves row 0 to after row 3: 1, 2, 24, 3 becomes 2, 24, 3, 1. Only the slots between the two
    // rows change, so just those four are written.
    writer.SetListRowMoved (DROP_AFTER, 0, 3);
    using W = RecordingSongTablesOwner::WRITE;
    EXPECT_EQ (s.owner.writes, (std::vector<W> { { 2, 0, 2 }, { 2, 1, 24 }, { 2, 2, 3 }, { 2, 3, 1 } }));

    s.owner.writes.clear();
    // Dropping onto a row replaces that slot alone, and nothing shifts.
    writer.SongDropped (DROP_ONTO, 6);
    EXPECT_EQ (s.owner.writes, (std::vector<W> { { 2, 6, 24 } }));

    s.owner.writes.clear();
    // Neither a drop without a position nor a move from row -1 may write anything.
    writer.SongDropped (DROP_NONE, 6);
    writer.SetListRowMoved (DROP_BEFORE, -1, 4);
    EXPECT_TRUE (s.owner.writes.empty());
}

TEST (SetListDropWriter, AStaleRowUnderASearchDropsNothing)
{
    // issue 70: the row was kept from before the search shrank the list.
    Songs s;
    SetListDropWriter writer (s.owner, s.model);
    s.table.selectRow (40);
    // The table is not updated after the search, so it still has row 40 selected while the model
    // lists no songs. That row then maps to song -1, which must not reach a slot.
    s.model.SetSearchText ("nothing has this name");
    writer.SongDropped (DROP_ONTO, 3);
    writer.SongDropped (DROP_BEFORE, 3);
    EXPECT_TRUE (s.owner.writes.empty());

    s.table.deselectAllRows();
    s.model.SetSearchText ({});
    // The opposite case: all songs are listed again, but no row is selected.
    writer.SongDropped (DROP_ONTO, 3);
    EXPECT_TRUE (s.owner.writes.empty()) << "no song selected";
}
