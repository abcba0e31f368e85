/*
 * Works out the picker's contents and texts from plain data. BuildPickerView takes the bank's run
 * from PickerBankRange, filters or marks its items, has SortPickerView order the indexes and only
 * then copies the items out. The other functions handle bank rows and stripes, jump targets, block
 * selection, the status texts and the export, and share no state that changes.
 */
#include "librarian/picker/PickerView.h"

#include "core/SearchText.h"
#include "librarian/picker/PickerSortOrders.h"

juce::Range<int> PickerBankRange (const std::vector<PICKER_BANK>& banks, int bank, int itemCount)
{
    if (banks.empty() || bank == kPickerAllBanks)
        return { 0, itemCount };
    if (bank < 0 || bank >= (int) banks.size())
        return {};
    int start = 0;
    // Banks lie one after another, so a start is the sum of the counts before it, a negative count
    // adding nothing. With counts 100 and 50 and 120 items, bank 1 is [100, 120).
    for (int i = 0; i < bank; ++i)
        start += juce::jmax (0, banks[(size_t) i].count);
    // Without this limit a bank that begins past the last item would have its start beyond its
    // end.
    start = juce::jmin (start, itemCount);
    return { start, juce::jmin (itemCount, start + juce::jmax (0, banks[(size_t) bank].count)) };
}

int FindBankOfValue (const std::vector<SLC_ITEM>& items, const std::vector<PICKER_BANK>& banks, int value)
{
    // The search stops at the first match, so a repeated id is found in the earliest bank that
    // holds it.
    int position = -1;
    for (size_t i = 0; i < items.size() && position < 0; ++i)
        if (items[i].id == value)
            position = (int) i;
    if (position < 0)
        return 0;
    int start = 0;
    for (size_t b = 0; b < banks.size(); ++b)
    {
        // An empty bank starts and ends at the same position, so it can't hold the item and is
        // passed over.
        const int end = start + juce::jmax (0, banks[b].count);
        if (position >= start && position < end)
            return (int) b;
        start = end;
    }
    return 0;
}

PICKER_VIEW BuildPickerView (const std::vector<SLC_ITEM>& items, const std::vector<PICKER_BANK>& banks,
                             const PICKER_VIEW_OPTIONS& options)
{
    static const PICKER_SORT_FILTER noSortFilter;
    const auto& sortFilter = options.sortFilter != nullptr ? *options.sortFilter : noSortFilter;
    const auto range = PickerBankRange (banks, options.bank, (int) items.size());
    // A caller's filter counts only when it has both an accept function and names to choose from.
    const bool callerFilter = sortFilter.accept && ! sortFilter.filterNames.isEmpty();
    const bool searching = options.search.isNotEmpty();
    const auto search = FoldForSearch (options.search);

    std::vector<int> order;
    // Indexed by the item's place in the full list, so the marks still fit after the indexes are
    // sorted.
    std::vector<bool> marked (items.size(), false);
    order.reserve ((size_t) range.getLength());
    for (int i = range.getStart(); i < range.getEnd(); ++i)
    {
        const auto& item = items[(size_t) i];
        // The marker flag is needed too: a colour left in an item whose marker is off does not
        // match.
        const bool colourMatch = options.colourFilter != 0 && item.numberMarker
                                 && item.numberMarkerColour.getARGB() == options.colourFilter;
        const bool searchMatch = searching
                                 && (FoldedContains (item.name, search)
                                     || (options.searchNumberAndName && FoldedContains (item.number, search)));
        const bool accepted = ! callerFilter || sortFilter.accept (item, sortFilter.filterIndex);
        if (! accepted)
            continue;
        if (options.searchMode == 0)
        {
            // Here an item must pass both the search and the colour filter, while in mode 1 either
            // match is enough to mark it. A mode other than 0 or 1 gives an empty view.
            if ((searching && ! searchMatch) || (options.colourFilter != 0 && ! colourMatch))
                continue;
        }
        else if (options.searchMode == 1)
            marked[(size_t) i] = searchMatch || colourMatch;
        else
            continue;
        order.push_back (i);
    }

    PICKER_VIEW view;
    // An index is added at most once, so equal sizes mean nothing was left out, by the bank as
    // well as by the filters.
    view.holdsEveryItem = order.size() == items.size();
    view.sorted = SortPickerView (order, items, sortFilter, options.sortAlpha);
    view.items.reserve (order.size());
    for (int i : order)
    {
        // The item is copied, so the mark colour below does not reach the picker's own list.
        view.items.push_back (items[(size_t) i]);
        if (marked[(size_t) i])
        {
            view.items.back().hasNameColour = true;
            view.items.back().nameColour = options.markColour;
        }
    }
    return view;
}

int PedlBankRows (int rowsThatFit, int bankSize)
{
    if (bankSize <= 0)
        return rowsThatFit;
    // With room for 20 rows and banks of 8, 16 rows are used. With room for 5, no whole bank fits
    // and all 5 are kept.
    const int whole = rowsThatFit - rowsThatFit % bankSize;
    return whole > 0 ? whole : rowsThatFit;
}

void StripePedlBanks (std::vector<SLC_ITEM>& view, int bankSize, juce::Colour stripe)
{
    if (bankSize <= 0)
        return;
    // With banks of 4, rows 0 to 3 are striped, 4 to 7 are left as they were, and 8 to 11 are
    // striped.
    for (size_t i = 0; i < view.size(); ++i)
        if (((int) i / bankSize) % 2 == 0)
        {
            view[i].hasCustomBackground = true;
            view[i].customBackground = stripe;
        }
}

PICKER_QUICK_JUMPS MakeQuickJumps (int cellsWithText, bool zeroBased)
{
    static constexpr std::array<int, 5> small { 0, 128, 256, 384, 511 }, large { 0, 255, 511, 767, 1023 };
    PICKER_QUICK_JUMPS jumps;
    // A list of 512 to 1023 cells uses the small set, and one of 128 gets 0, 32, 64, 96 and 127.
    // Under five cells the small set stays, and ResolveQuickJump brings its targets back into the
    // list.
    jumps.targets = cellsWithText >= 1024 ? large : small;
    // A shorter list (a device's 128 NAM slots) gets its own quarters: past its end every
    // button would land on the last cell.
    if (cellsWithText >= 5 && cellsWithText < 512)
        jumps.targets = { 0, cellsWithText / 4, cellsWithText / 2, cellsWithText * 3 / 4, cellsWithText - 1 };
    // Labels have at least three digits: target 127 reads "128" when counting from 1, and target 0
    // reads "000" when counting from 0.
    for (size_t i = 0; i < jumps.targets.size(); ++i)
        jumps.labels[i] = juce::String (jumps.targets[i] + (zeroBased ? 0 : 1)).paddedLeft ('0', 3);
    return jumps;
}

int ResolveQuickJump (int target, int cellsWithText)
{
    // With no cells at all, target 0 gives -1, so a caller must be ready for that.
    return target < cellsWithText ? target : cellsWithText - 1;
}

int BlockSelectionStart (int firstSelected, int lastWithText, int size)
{
    if (firstSelected < 0 || lastWithText < 0 || size <= 0)
        return -1;
    // With cell 10 selected, the last text at 12 and a size of 8, the block starts at 5 and ends
    // at 12. A block longer than the list starts at 0.
    return juce::jmax (0, juce::jmin (firstSelected, juce::jmin (lastWithText, lastWithText + 1 - size)));
}

PICKER_STATUS MakePickerStatus (const SLC_ITEM* first, int selectedCount, bool multiSelect, const SLC_ITEM* current,
                                const juce::String& emptyText)
{
    PICKER_STATUS status;
    const auto count = [&] { return juce::String (selectedCount) + " items selected"; };
    const auto texts = [&status] (const SLC_ITEM& item) {
        status.isMessage = false;
        status.number = item.number;
        status.name = item.name;
        status.description = item.hasBadge ? item.badgeWord : juce::String();
    };
    // In multi-select the current item is not used: with nothing selected the empty text shows,
    // and from two selected cells up a count replaces the item's texts.
    if (first != nullptr)
    {
        if (multiSelect && selectedCount >= 2)
            status.message = count();
        else
            texts (*first);
    }
    else if (multiSelect)
        status.message = selectedCount >= 2 ? count() : emptyText;
    else if (current != nullptr)
        texts (*current);
    else
        status.message = emptyText;
    return status;
}

juce::String MakePickerExportText (const std::vector<SLC_ITEM>& items)
{
    juce::String text;
    for (const auto& item : items)
        text << item.number.trim() << "," << item.name.trim() << "\n";
    return text;
}
