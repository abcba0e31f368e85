/*
 * Tests the results table without the dialog around it: its painted rows, cell texts, columns,
 * sorting, filtering and the events it posts. Table builds one from the skin's section, Results
 * parses JSON text into rows, and Events records the event the table reports at each broadcast.
 * Broadcasts are delivered by the message loop, so a test runs the loop before it reads that
 * record.
 */
#include "exchange/SharewellTableListBox.h"

#include "skin/LookAndFeelSkins.h"
#include "support/DispatchUntil.h"
#include "support/OffscreenRendering.h"
#include "support/SkinWidgetLookup.h"

#include <gtest/gtest.h>

namespace
{
juce::var Results (const juce::String& json)
{
    juce::var value;
    // An EXPECT because gtest's ASSERT macros return without a value and so cannot be used here;
    // after bad JSON the caller gets whatever was parsed.
    EXPECT_TRUE (juce::JSON::parse (json, value).wasOk());
    return value;
}

// Declare it after the table, so that it unsubscribes while the table still exists. JUCE merges
// broadcasts not yet delivered, so two quick posts may leave one entry, holding the later event.
struct Events final : juce::ChangeListener
{
    explicit Events (SharewellTableListBox& t) : table (t) { table.addChangeListener (this); }
    ~Events() override { table.removeChangeListener (this); }
    void changeListenerCallback (juce::ChangeBroadcaster*) override { seen.push_back (table.GetEvent()); }
    SharewellTableListBox& table;
    std::vector<int> seen;
};

struct Table
{
    explicit Table (const char* name = "tableListBoxPresets")
        : table (FindSkinWidget (skin.store, "SharewellDlg", name), &skin.store)
    {
        // Large enough for the paint test, which samples pixels beyond x = 900 and in all 15 rows.
        table.setBounds (0, 0, 1007, 351);
    }
    // Must stay ahead of table, whose initialiser looks up its section in the skin's store.
    BuiltInLook skin;
    SharewellTableListBox table;
};

// The ids are text in one result and numbers in the others, and the last two lack fields, so the
// cell tests cover mixed types and missing values.
const char* kThree = R"([{"id": "17", "name": "Crunch", "timbrex": true, "downloads": 1234},
                         {"id": 2, "name": "Lead", "timbrex": false},
                         {"id": 3, "name": "Clean"}])";
} // namespace

TEST (SharewellTable, ThreeResultsPaintFifteenStripedRows)
{
    Table t;
    ASSERT_TRUE (t.skin.Loaded());
    ASSERT_NE (t.table.GetModel(), nullptr);
    t.table.SetResults (Results (kThree), true);
    EXPECT_EQ (t.table.GetResultCount(), 3);
    // Three results are padded with empty rows up to 15, and the stripes run through the padding
    // as well.
    EXPECT_EQ (t.table.getNumRows(), 15);

    const auto image = lfrender::Render (t.table);
    const int rowHeight = t.table.getRowHeight();
    const int top = t.table.getHeader().getHeight();
    // A pixel at the right end of the last visible column ("DLs"), where no text reaches.
    const int x = t.table.getHeader().getColumnPosition (8).getRight() - 4;
    ASSERT_GT (x, 900);
    const auto rowColour = [&] (int row) { return image.getPixelAt (x, top + row * rowHeight + rowHeight / 2); };
    // Passing true to SetResults selected the first row, so it has the selection colour. The
    // stripes are checked after the selection is cleared, since it would hide row 0's own colour.
    EXPECT_TRUE (lfrender::Near (rowColour (0), juce::Colour (0xFFA2C2F4))) << rowColour (0).toString();
    t.table.deselectAllRows();
    const auto plain = lfrender::Render (t.table);
    for (int row = 0; row < 15; ++row)
    {
        const auto colour = plain.getPixelAt (x, top + row * rowHeight + rowHeight / 2);
        EXPECT_TRUE (lfrender::Near (colour, juce::Colour (row % 2 == 0 ? 0xFFDBDEE3 : 0xFFE9EAEA))) << row << " " << colour.toString();
    }
}

TEST (SharewellTable, CellsWriteTheirColumnType)
{
    Table t;
    t.table.SetResults (Results (kThree), false);
    auto* model = t.table.GetModel();
    // Columns: 0 ID, 1 Name, 7 TXA, 8 DLs.
    EXPECT_EQ (model->GetCellText (0, 0), "17");
    EXPECT_EQ (model->GetCellText (0, 1), "Crunch");
    EXPECT_EQ (model->GetCellText (0, 7), "Y");
    EXPECT_EQ (model->GetCellText (1, 7), "N");
    // The third result has neither "timbrex" nor "downloads": the first reads as "N" and the
    // second as "0", while a missing text reads as empty.
    EXPECT_EQ (model->GetCellText (2, 7), "N");
    EXPECT_EQ (model->GetCellText (0, 8), "1234");
    EXPECT_EQ (model->GetCellText (2, 8), "0");
    EXPECT_EQ (model->GetCellText (1, 2), "");
    // Row 3 is padding and column 99 does not exist; both give empty text.
    EXPECT_EQ (model->GetCellText (3, 0), "");
    EXPECT_EQ (model->GetCellText (0, 99), "");
}

TEST (SharewellTable, HeaderClicksPostTheSortColumnAndFlipItsDirection)
{
    Table t;
    Events events (t.table);
    // The header numbers its columns from 1, so id 2 is the Name column that GetCellText knows as
    // 1.
    t.table.getHeader().columnClicked (2, juce::ModifierKeys::leftButtonModifier);
    ASSERT_TRUE (DispatchUntil ([&] { return ! events.seen.empty(); }));
    juce::String identifier;
    bool forwards = false;
    t.table.GetSort (identifier, forwards);
    EXPECT_EQ (t.table.GetEvent(), SHAREWELL_TABLE_SORT);
    EXPECT_EQ (identifier, "name");
    EXPECT_TRUE (forwards);

    // Without this the wait below would end at once on the first click's event.
    events.seen.clear();
    t.table.getHeader().columnClicked (2, juce::ModifierKeys::leftButtonModifier);
    ASSERT_TRUE (DispatchUntil ([&] { return ! events.seen.empty(); }));
    t.table.GetSort (identifier, forwards);
    EXPECT_EQ (identifier, "name");
    EXPECT_FALSE (forwards);
}

TEST (SharewellTable, HiddenColumnsStayOutOfViewAndOfTheColumnMenu)
{
    for (const char* name : { "tableListBoxPresets", "tableListBoxCabs" })
    {
        Table t (name);
        auto& header = t.table.getHeader();
        juce::PopupMenu menu;
        // Fills the menu in which the user picks columns, so a title missing from it cannot be
        // switched on there.
        header.addMenuItems (menu, 1);
        juce::StringArray offered;
        for (juce::PopupMenu::MenuItemIterator it (menu); it.next();)
            offered.add (it.getItem().text);
        // Passing false counts hidden columns too, so the loop reaches each id and not just the
        // visible ones.
        for (int id = 1; id <= header.getNumColumns (false); ++id)
        {
            const auto title = header.getColumnName (id);
            const bool hidden = title == "Song" || title == "Inst" || title == "Description" || title == "Filename"
                                || title.startsWith ("TX of") || title.startsWith ("TXA of");
            EXPECT_EQ (header.isColumnVisible (id), ! hidden) << name << " " << title;
            EXPECT_EQ (offered.contains (title), ! hidden) << name << " " << title;
        }
    }
}

TEST (SharewellTable, ADisabledTablePostsNothing)
{
    Table t;
    t.table.SetResults (Results (kThree), false);
    Events events (t.table);
    // A marker event: once it is the last one seen, the selection posted by SetResults can no
    // longer arrive late and upset the count.
    t.table.PostEvent (SHAREWELL_TABLE_NONE);
    ASSERT_TRUE (DispatchUntil ([&] { return ! events.seen.empty() && events.seen.back() == SHAREWELL_TABLE_NONE; }));
    const auto seen = events.seen.size();

    t.table.SetControlsEnabled (false);
    auto* model = t.table.GetModel();
    // Built by hand because the model's click methods take one; the 2 near its end is the number
    // of clicks.
    const auto event = juce::MouseEvent (juce::Desktop::getInstance().getMainMouseSource(), {}, {}, 0, 0, 0, 0, 0,
                                         &t.table, &t.table, juce::Time(), {}, juce::Time(), 2, false);
    model->cellDoubleClicked (1, 1, event);
    model->cellClicked (1, 1, event);
    t.table.selectRow (2);
    // Nothing is expected to arrive, so there is no condition to wait for; the loop runs for 20 ms
    // to let a stray event show itself.
    juce::MessageManager::getInstance()->runDispatchLoopUntil (20);
    EXPECT_EQ (t.table.GetEvent(), SHAREWELL_TABLE_NONE);
    EXPECT_EQ (events.seen.size(), seen);
}

TEST (SharewellTable, ResultsSetWithoutSelectingPostASelectionEvenWhenEmpty)
{
    Table t;
    Events events (t.table);
    // With false no row is selected, yet a selection event is posted, so a listener also learns of
    // an empty result.
    t.table.SetResults (Results ("[]"), false);
    ASSERT_TRUE (DispatchUntil ([&] { return ! events.seen.empty(); }));
    EXPECT_EQ (events.seen.back(), SHAREWELL_TABLE_SELECTION);
    EXPECT_EQ (t.table.GetResultCount(), 0);
    EXPECT_EQ (t.table.getNumRows(), 15);
}

TEST (SharewellTable, LocalSortComparesDigitRunsByValue)
{
    Table t;
    auto results = Results (R"([{"name": "x10"}, {"name": "X9"}, {"name": "x100"}, {"name": "a"}, {"name": "x9b"}])");
    t.table.SetResults (results, false);
    // Digit runs compare as numbers and letters without regard to case, so 9 comes before 10 and
    // 100, where plain text order would put "x10" first. "X9" comes before "x9b" because it ends
    // sooner.
    t.table.GetModel()->SortRows (2, true);
    juce::StringArray names;
    for (int row = 0; row < 5; ++row)
        names.add (t.table.GetModel()->GetCellText (row, 1));
    EXPECT_EQ (names.joinIntoString (","), "a,X9,x9b,x10,x100");
    t.table.GetModel()->SortRows (2, false);
    EXPECT_EQ (t.table.GetModel()->GetCellText (0, 1), "x100");
}

TEST (SharewellTable, FilterKeepsResultsWhoseVisibleColumnsHoldTheText)
{
    Table t;
    const auto results = Results (R"([{"name": "Crunch"}, {"name": "Lead", "song": "crunchy"}, {"author": "CRUNCHER"}])");
    // Case is ignored, so the author "CRUNCHER" matches as well as the name "Crunch".
    t.table.FilterResults (results, "crunch");
    // "song" is a hidden column: the second result does not match.
    EXPECT_EQ (t.table.GetResultCount(), 2);
    // Each call filters the list it is given and not the rows left by the last call, so an empty
    // text brings all three back.
    t.table.FilterResults (results, "");
    EXPECT_EQ (t.table.GetResultCount(), 3);
}

TEST (SharewellTable, ASectionWithoutAModelPaintsNothingAndIgnoresResults)
{
    // A bare element has no columns to build a model from, so the results set below are dropped
    // and the count stays 0.
    juce::XmlElement section ("tableListBoxPresets");
    SharewellTableListBox table (&section, nullptr);
    table.SetResults (Results (kThree), true);
    EXPECT_EQ (table.GetResultCount(), 0);
    EXPECT_EQ (table.getHeader().getNumColumns (false), 0);
}
