/*
 * Sorts in two stages: it first gathers one key per entry, so that the comparisons never touch the
 * disk, then sorts the keys and hands the owning pointers back in that order. The keys hold plain
 * pointers to the entries, so the list must not change in between.
 */
#include "librarian/BrowserEntrySort.h"

#include <algorithm>

namespace
{
struct SORT_KEY
{
    BROWSER_DATA* entry = nullptr;
    bool missing = false; // no file to read: sorted after all others, by id
    juce::String text;
    juce::int64 time = 0;
};

int CompareNames (const juce::String& a, const juce::String& b)
{
    return a.compareNatural (b, false);
}
} // namespace

void SortBrowserEntries (BrowserEntries& entries, int sort, int mode)
{
    if (sort < BROWSER_SORT_NAME || sort > BROWSER_SORT_FILE_NAME || entries.size() < 2)
        return;

    std::vector<SORT_KEY> keys (entries.size());
    for (size_t i = 0; i < entries.size(); ++i)
    {
        auto& key = keys[i];
        key.entry = entries[i].get();
        const auto& e = *key.entry;
        const juce::File file (e.path.isNotEmpty() ? juce::File (e.path) : juce::File());
        switch (sort)
        {
            case BROWSER_SORT_NAME:
                key.text = GetBrowserDisplayName (e, mode);
                break;
            case BROWSER_SORT_DATE:
                key.missing = e.path.isEmpty() || ! file.exists();
                // Cut to whole seconds: 1000 ms and 1999 ms both become 1000, so such files tie
                // and the stable sort keeps their list order.
                if (! key.missing)
                    key.time = file.getLastModificationTime().toMilliseconds() / 1000 * 1000;
                break;
            case BROWSER_SORT_FILE_NAME:
                key.missing = e.path.isEmpty() || ! file.exists();
                if (! key.missing)
                    key.text = file.getFileName();
                break;
            default:
                break;
        }
    }

    const auto less = [sort] (const SORT_KEY& a, const SORT_KEY& b) {
        // When just one of the two files is missing, it goes last: a missing and b present gives
        // false, the reverse true.
        if (a.missing != b.missing)
            return b.missing;
        if (a.missing)
            return a.entry->id < b.entry->id;
        switch (sort)
        {
            case BROWSER_SORT_NAME:
            case BROWSER_SORT_FILE_NAME: return CompareNames (a.text, b.text) < 0;
            case BROWSER_SORT_ORDER_ADDED: return a.entry->id < b.entry->id;
            case BROWSER_SORT_DATE: return a.time < b.time;
            default: return false;
        }
    };
    std::stable_sort (keys.begin(), keys.end(), less);

    // Move the owners into the sorted order.
    std::vector<BROWSER_DATA*> order;
    order.reserve (keys.size());
    for (const auto& key : keys)
        order.push_back (key.entry);
    // Every owner lets go before the first reset, because a reset over a pointer still held would
    // delete an entry that `order` still needs.
    for (auto& owner : entries)
        owner.release();
    for (size_t i = 0; i < order.size(); ++i)
        entries[i].reset (order[i]);
}
