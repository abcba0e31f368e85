/*
 * Checks the orders in which the browser can sort its entries: by name, by order added, by file
 * date and by file name. Each test builds entries with known ids, sorts them in place and compares
 * the ids, since an id stands for the order in which an entry was added. The date and file name
 * orders look at the files on disk, so those tests create real files with set dates and leave some
 * paths without a file.
 */
#include "librarian/BrowserEntrySort.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

namespace
{
// Paths stay empty unless a folder is given, and even then no file is created, so such entries
// count as missing in the orders that look at files.
BrowserEntries Entries (std::initializer_list<std::pair<int, const char*>> idsAndNames, const juce::File& folder = {})
{
    BrowserEntries out;
    for (const auto& [id, name] : idsAndNames)
    {
        auto e = std::make_unique<BROWSER_DATA>();
        e->id = id;
        e->name = name;
        if (folder != juce::File())
            e->path = folder.getChildFile (juce::String (name) + ".nam").getFullPathName();
        out.push_back (std::move (e));
    }
    return out;
}

std::vector<int> Ids (const BrowserEntries& entries)
{
    std::vector<int> ids;
    for (const auto& e : entries)
        ids.push_back (e->id);
    return ids;
}

// Gives the file a date in the past, so that files made within the same moment still have a
// definite order. Returning the file lets a caller use it in place.
juce::File Touch (const juce::File& file, juce::int64 secondsAgo)
{
    file.replaceWithText ("x");
    file.setLastModificationTime (juce::Time::getCurrentTime() - juce::RelativeTime::seconds ((double) secondsAgo));
    return file;
}
} // namespace

TEST (BrowserEntrySort, ByNameIsNaturalIgnoresCaseAndOrderAddedRestores)
{
    auto entries = Entries ({ { 0, "x10" }, { 1, "Beta" }, { 2, "x9" }, { 3, "alpha" }, { 4, "BETA" } });
    SortBrowserEntries (entries, BROWSER_SORT_NAME, BROWSE_PRESETS);
    // Case is ignored, so Beta and BETA are equal and keep their order, 1 before 4. Numbers
    // compare by value, which puts x9 before x10.
    EXPECT_EQ (Ids (entries), (std::vector<int> { 3, 1, 4, 2, 0 }));
    SortBrowserEntries (entries, BROWSER_SORT_ORDER_ADDED, BROWSE_PRESETS);
    EXPECT_EQ (Ids (entries), (std::vector<int> { 0, 1, 2, 3, 4 }));
}

TEST (BrowserEntrySort, UnknownSortsAndShortListsKeepTheirOrder)
{
    for (int sort : { 0, 5, -1 })
    {
        // The ids start out of order, so a fallback to the order added would show up as 1, 2.
        auto entries = Entries ({ { 2, "b" }, { 1, "a" } });
        SortBrowserEntries (entries, sort, BROWSE_PRESETS);
        EXPECT_EQ (Ids (entries), (std::vector<int> { 2, 1 })) << sort;
    }
    BrowserEntries none;
    SortBrowserEntries (none, BROWSER_SORT_NAME, BROWSE_PRESETS);
    EXPECT_TRUE (none.empty());
}

TEST (BrowserEntrySort, NamModeSortsByTheNamesRowsShow)
{
    TempFolder tmp;
    // Model names "a", "b" would sort the other way; rows show the file names.
    auto entries = Entries ({ { 0, "zeta" }, { 1, "gamma" } }, tmp.Get());
    entries[0]->name = "a";
    entries[1]->name = "b";
    entries[0]->path = tmp.Get().getChildFile ("zeta.nam").getFullPathName();
    entries[1]->path = tmp.Get().getChildFile ("gamma.nam").getFullPathName();
    // In this mode gamma.nam comes before zeta.nam whatever the entries' names say.
    SortBrowserEntries (entries, BROWSER_SORT_NAME, BROWSE_NAM_MODELS);
    EXPECT_EQ (Ids (entries), (std::vector<int> { 1, 0 }));
    SortBrowserEntries (entries, BROWSER_SORT_NAME, BROWSE_PRESETS);
    EXPECT_EQ (Ids (entries), (std::vector<int> { 0, 1 }));
}

// Issue 41: a missing file used to equal every entry, which is no order at all.
TEST (BrowserEntrySort, DateAndFileNameOrdersPutMissingFilesLastInOrderAdded)
{
    TempFolder tmp;
    BrowserEntries entries;
    const auto add = [&] (int id, const juce::String& path) {
        auto e = std::make_unique<BROWSER_DATA>();
        e->id = id;
        e->path = path;
        entries.push_back (std::move (e));
    };
    add (0, tmp.Get().getChildFile ("gone1.syx").getFullPathName());
    add (1, Touch (tmp / "b10.syx", 30).getFullPathName());
    // An empty path is treated like a file that is gone.
    add (2, {});
    add (3, Touch (tmp / "B9.syx", 10).getFullPathName());
    add (4, tmp.Get().getChildFile ("gone0.syx").getFullPathName());
    add (5, Touch (tmp / "a.syx", 20).getFullPathName());

    SortBrowserEntries (entries, BROWSER_SORT_DATE, BROWSE_PRESETS);
    // Oldest first: 30, 20 and 10 seconds ago are ids 1, 5 and 3. The missing ones follow by id.
    EXPECT_EQ (Ids (entries), (std::vector<int> { 1, 5, 3, 0, 2, 4 }));
    SortBrowserEntries (entries, BROWSER_SORT_FILE_NAME, BROWSE_PRESETS);
    // Natural order without case gives a, B9, b10. The missing files do not sort by name: gone1
    // has id 0 and stays ahead of gone0 with id 4.
    EXPECT_EQ (Ids (entries), (std::vector<int> { 5, 3, 1, 0, 2, 4 }));
}

TEST (BrowserEntrySort, ManyEntriesWithMissingFilesSortSafely)
{
    TempFolder tmp;
    BrowserEntries entries;
    for (int i = 0; i < 500; ++i)
    {
        auto e = std::make_unique<BROWSER_DATA>();
        // Ids run backwards, so the missing entries reach the expected ascending order only if the
        // sort puts them there.
        e->id = 499 - i;
        e->path = i % 3 == 0 ? tmp.Get().getChildFile ("missing" + juce::String (i)).getFullPathName()
                             : Touch (tmp.Get().getChildFile ("f" + juce::String (i)), i % 7).getFullPathName();
        entries.push_back (std::move (e));
    }
    SortBrowserEntries (entries, BROWSER_SORT_DATE, BROWSE_PRESETS);
    ASSERT_EQ (entries.size(), 500u);
    // Once the first missing file is seen, no present one may follow, and the ids of the missing
    // ones must keep rising.
    bool inMissing = false;
    int lastMissingId = -1;
    for (const auto& e : entries)
    {
        const bool missing = ! juce::File (e->path).exists();
        EXPECT_TRUE (missing || ! inMissing) << "a present file after a missing one";
        if (missing)
        {
            EXPECT_GT (e->id, lastMissingId);
            lastMissingId = e->id;
        }
        inMissing = inMissing || missing;
    }
}
