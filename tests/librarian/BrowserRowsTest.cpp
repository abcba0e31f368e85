/*
 * Checks how browser entries are turned into list rows: number padding, search, favourites filter
 * and the model names of NAM entries. The tests fill BROWSER_DATA entries, set BROWSER_ROW_OPTIONS
 * and compare the rows that BuildBrowserRows returns; the last one calls GetBrowserNamModelName
 * directly. Building rows also writes to the entries themselves (visible, number, namChecked), so
 * entries used for a second call still carry marks from the first.
 */
#include "librarian/BrowserFixtures.h"
#include "librarian/BrowserRows.h"

#include <gtest/gtest.h>

namespace
{
// Ids count from 0 but names from 1, so the entry with id 2 is "Entry 3".
BrowserEntries Named (int count, const juce::String& prefix = "Entry ")
{
    BrowserEntries out;
    for (int i = 0; i < count; ++i)
    {
        auto e = std::make_unique<BROWSER_DATA>();
        e->id = i;
        e->name = prefix + juce::String (i + 1);
        out.push_back (std::move (e));
    }
    return out;
}

// Cuts the trailing spaces off, so the cases compare digits and leading zeros only; the two
// closing spaces are checked on their own.
juce::StringArray Numbers (const std::vector<SLC_ITEM>& rows)
{
    juce::StringArray out;
    for (const auto& r : rows)
        out.add (r.number.trimEnd());
    return out;
}
} // namespace

TEST (BrowserRows, NumberWidthFollowsTheLargestShownNumber)
{
    struct CASE
    {
        // first becomes firstPresetNumber, which counts only in the presets mode: with 98 the cabs
        // still start at 1.
        int count, mode, first;
        juce::String search;
        juce::StringArray expected;
    };
    // Padding follows the largest number left after the search, not the size of the list. "Entry
    // 7" among 120 entries matches 7 and 70 to 79, so two digits are enough and 7 becomes "07".
    // Three presets from 98 reach 100, so the first is "098".
    const CASE cases[] = {
        { 9, BROWSE_CABS, 1, {}, { "1", "2", "3", "4", "5", "6", "7", "8", "9" } },
        { 10, BROWSE_CABS, 1, {}, { "01", "02", "03", "04", "05", "06", "07", "08", "09", "10" } },
        { 120, BROWSE_NAM_MODELS, 1, "Entry 100", { "100" } },
        { 120, BROWSE_CABS, 1, "Entry 7", { "07", "70", "71", "72", "73", "74", "75", "76", "77", "78", "79" } },
        { 2, BROWSE_PRESETS, 0, {}, { "0", "1" } },
        { 3, BROWSE_PRESETS, 98, {}, { "098", "099", "100" } },
        { 3, BROWSE_CABS, 98, {}, { "1", "2", "3" } },
        { 3, BROWSE_CABS, 1, "nothing", {} },
    };
    for (const auto& c : cases)
    {
        auto entries = Named (c.count);
        BROWSER_ROW_OPTIONS options;
        options.mode = c.mode;
        options.firstPresetNumber = c.first;
        options.search = c.search;
        const auto rows = BuildBrowserRows (entries, options);
        EXPECT_EQ (Numbers (rows), c.expected) << c.count << " " << c.search;
        for (const auto& r : rows)
            EXPECT_TRUE (r.number.endsWith ("  "));
    }
}

// The browser pane's search folded ASCII letters only and no accents.
TEST (BrowserRows, SearchFoldsCaseAndAccents)
{
    // The third entry keeps the name "Entry 3", which neither search matches, and all ids stay as
    // Named set them.
    auto entries = Named (3);
    entries[0]->name = juce::String::fromUTF8 ("Cr\xc3\xa8me Drive");
    entries[1]->name = juce::String::fromUTF8 ("\xc3\x86ther Hall");
    BROWSER_ROW_OPTIONS options;
    options.mode = BROWSE_CABS;
    // The first search leaves out the accent; the second types a small ligature for the capital
    // one in the name, so folding has to reach beyond ASCII.
    for (const auto& [typed, id] : { std::pair<juce::String, int> { "CREME", 0 },
                                     { juce::String::fromUTF8 ("\xc3\xa6THER"), 1 } })
    {
        options.search = typed;
        const auto rows = BuildBrowserRows (entries, options);
        ASSERT_EQ (rows.size(), 1u) << typed;
        EXPECT_EQ (rows[0].id, id) << typed;
    }
}

TEST (BrowserRows, RowsCarryTheEntryAndTheFilterMarksHiddenOnes)
{
    auto entries = Named (4);
    // All four entries match the search, so only the favourites filter can hide the first and the
    // last.
    entries[1]->favourite = true;
    entries[2]->favourite = true;
    entries[2]->path = "/music/cabs/two.syx";
    BROWSER_ROW_OPTIONS options;
    options.mode = BROWSE_CABS;
    options.search = "eNTRY";
    options.onlyFavourites = true;
    int decorated = 0;
    // The callback gets an entry together with its row and may change the row before it is
    // returned. It runs for kept entries only: two calls for four entries.
    const auto rows = BuildBrowserRows (entries, options, [&] (BROWSER_DATA& e, SLC_ITEM& item) {
        ++decorated;
        item.badgeWord = e.name;
    });
    ASSERT_EQ (rows.size(), 2u);
    EXPECT_EQ (decorated, 2);
    EXPECT_EQ (rows[0].id, 1);
    EXPECT_EQ (rows[1].id, 2);
    EXPECT_EQ (rows[1].tooltip, "/music/cabs/two.syx");
    EXPECT_EQ (rows[1].name, "Entry 3");
    EXPECT_EQ (rows[1].number, "3  "); // hidden entries leave gaps in the numbers
    EXPECT_TRUE (rows[1].showIcon);
    EXPECT_EQ (rows[1].badgeWord, "Entry 3");
    EXPECT_FALSE (entries[0]->visible);
    EXPECT_TRUE (entries[1]->visible);
    EXPECT_FALSE (entries[3]->visible);
    // A hidden entry is numbered too, by its place in the whole list.
    EXPECT_EQ (entries[3]->number, 4);
}

TEST (BrowserRows, NamRowsShowFileNamesAndSearchAlsoMatchesTheModelName)
{
    const auto a2 = SharedDataFile ("nam/A2.nam");
    RW_SKIP_WITHOUT_SHARED_FILE (a2);
    BrowserEntries entries;
    // Returns a plain pointer so that the caller can fill in the data afterwards. The vector owns
    // the entry through a unique_ptr, so the pointer stays good when later additions move the
    // vector's storage.
    const auto add = [&] (const juce::String& path, const juce::String& name, int kind, bool fromBank) {
        auto e = std::make_unique<BROWSER_DATA>();
        e->id = (int) entries.size();
        e->path = path;
        e->name = name;
        e->kind = kind;
        e->fromBank = fromBank;
        entries.push_back (std::move (e));
        return entries.back().get();
    };
    add ("/models/crunch_file.syx", "Slot Name", BROWSER_KIND_NAM_DUMP, false)->data =
        browserfix::NamDump ("Slot Name", "Plexi Crunch");
    add ("/models/bank.syx", "Banked", BROWSER_KIND_NAM_DUMP, true)->data = browserfix::NamDump ("Banked", "Clean");
    add ({}, "No File", BROWSER_KIND_NAM_FILE, false);

    BROWSER_ROW_OPTIONS options;
    options.mode = BROWSE_NAM_MODELS;
    auto rows = BuildBrowserRows (entries, options);
    ASSERT_EQ (rows.size(), 3u);
    // A dump with a file of its own shows the file name without its extension. An entry from a
    // bank, or one without a path, shows its own name.
    EXPECT_EQ (rows[0].name, "crunch_file");
    EXPECT_EQ (rows[1].name, "Banked");
    EXPECT_EQ (rows[2].name, "No File");
    EXPECT_FALSE (entries[0]->namChecked); // an empty search asks no model name

    // "plexi" occurs only in the model name inside the first dump, yet the row found still shows
    // the file name.
    options.search = "plexi";
    rows = BuildBrowserRows (entries, options);
    ASSERT_EQ (rows.size(), 1u);
    EXPECT_EQ (rows[0].name, "crunch_file");

    // The slot name is not the model name (issue 41: kind 10 read byte 0).
    options.search = "slot";
    EXPECT_TRUE (BuildBrowserRows (entries, options).empty());
    // Outside the NAM mode the model name takes no part in the search, even though the earlier
    // search has already looked it up.
    options.mode = BROWSE_CABS;
    options.search = "plexi";
    EXPECT_TRUE (BuildBrowserRows (entries, options).empty());
}

TEST (BrowserRows, NamModelNameIsWorkedOutOnceFromByte128OfEitherKind)
{
    const auto a2 = SharedDataFile ("nam/A2.nam");
    RW_SKIP_WITHOUT_SHARED_FILE (a2);
    auto record = std::make_unique<NAM_MODEL_RECORD>();
    ASSERT_TRUE (browserfix::ReadNamRecord (a2, *record));
    // The two fields get different texts, so a name read from the wrong one fails the comparison.
    CopyToNamTextField ("Record Slot", kNamTextLength, record->name);
    CopyToNamTextField ("Record Model", kNamTextLength, record->gearType);

    BROWSER_DATA file;
    file.kind = BROWSER_KIND_NAM_FILE;
    file.data.append (record.get(), sizeof (NAM_MODEL_RECORD));
    BROWSER_DATA dump;
    dump.kind = BROWSER_KIND_NAM_DUMP;
    dump.data = browserfix::NamDump ("Dump Slot", "Dump Model");
    BROWSER_DATA broken;
    broken.kind = BROWSER_KIND_NAM_DUMP;
    broken.data = browserfix::NamDump ("Dump Slot", "Dump Model");
    // Ten bytes cut from the middle leave a dump that no longer parses, which must give an empty
    // name and valid as false.
    broken.data.removeSection (100, 10);
    BROWSER_DATA cab;
    cab.kind = BROWSER_KIND_CAB_DUMP;
    BROWSER_DATA shortRecord;
    shortRecord.kind = BROWSER_KIND_NAM_FILE;
    // 1000 zeroed bytes are not accepted as a record, although the kind is right.
    shortRecord.data.setSize (1000, true);

    struct CASE
    {
        BROWSER_DATA* entry;
        const char* name;
        bool valid;
    };
    const CASE cases[] = { { &file, "Record Model", true }, { &dump, "Dump Model", true }, { &broken, "", false },
                           { &cab, "", false }, { &shortRecord, "", false } };
    for (const auto& c : cases)
    {
        // Starts as the opposite of the expected value, so a call that leaves the flag untouched
        // fails.
        bool valid = ! c.valid;
        EXPECT_EQ (GetBrowserNamModelName (*c.entry, &valid), c.name);
        EXPECT_EQ (valid, c.valid) << c.name;
        // Entries without a usable name are marked as checked as well.
        EXPECT_TRUE (c.entry->namChecked);
    }
    dump.data.reset(); // worked out once: the name stays
    EXPECT_EQ (GetBrowserNamModelName (dump), "Dump Model");
}
