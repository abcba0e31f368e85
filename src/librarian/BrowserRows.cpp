/*
 * Turns a list of entries into list rows in two passes. The first pass numbers and filters the
 * entries in place, writing `number` and `visible` back to them. The second builds rows from the
 * visible ones, because the padding width is known only once the largest visible number has been
 * found.
 */
#include "librarian/BrowserRows.h"

#include "core/SearchText.h"

namespace
{
// Expects `search` already folded; BuildBrowserRows folds it once for the whole list.
bool Matches (BROWSER_DATA& entry, const BROWSER_ROW_OPTIONS& options, const juce::String& search)
{
    if (search.isEmpty() || FoldedContains (GetBrowserDisplayName (entry, options.mode), search))
        return true;
    // Only entries whose shown name fails pay for the model name.
    return options.mode == BROWSE_NAM_MODELS && FoldedContains (GetBrowserNamModelName (entry), search);
}

int DigitsOf (int number)
{
    // Zero or less counts as one digit, which covers a list with nothing visible.
    return number > 0 ? juce::String (number).length() : 1;
}
} // namespace

std::vector<SLC_ITEM> BuildBrowserRows (BrowserEntries& entries, const BROWSER_ROW_OPTIONS& options,
                                        const BrowserEntryDecorator& decorator)
{
    std::vector<SLC_ITEM> rows;
    const int first = options.mode == BROWSE_PRESETS ? options.firstPresetNumber : 1;
    int largest = 0, shown = 0;
    const auto search = FoldForSearch (options.search);
    for (size_t i = 0; i < entries.size(); ++i)
    {
        auto& entry = *entries[i];
        // Numbered before filtering, so a row keeps its number while others are hidden: with
        // `first` 1, index 11 is 12 under any search.
        entry.number = (int) i + first;
        entry.visible = Matches (entry, options, search) && (! options.onlyFavourites || entry.favourite);
        if (entry.visible)
        {
            largest = juce::jmax (largest, entry.number);
            ++shown;
        }
    }

    // With 3 and 12 visible the width is 2, giving "03" and "12"; with 3 alone it is 1, giving
    // "3".
    const int width = DigitsOf (largest);
    rows.reserve ((size_t) shown);
    for (auto& owner : entries)
    {
        auto& entry = *owner;
        if (! entry.visible)
            continue;
        SLC_ITEM& item = rows.emplace_back();
        item.tooltip = entry.path;
        item.id = entry.id;
        item.number = juce::String (entry.number).paddedLeft ('0', width) + "  ";
        item.name = GetBrowserDisplayName (entry, options.mode);
        item.numberJustification = juce::Justification::centredLeft;
        item.nameJustification = juce::Justification::centredLeft;
        item.showIcon = entry.favourite;
        // Rows are dropped before or after one another, never onto one.
        item.dropDefaultThird = false;
        item.dropAllowsSecond = false;
        item.showDropPosition = true;
        // Runs last, so the decorator can override any field set above.
        if (decorator)
            decorator (entry, item);
    }
    return rows;
}
