/*
 * Orders a list of item indexes by a caller's compare or by name. SortPickerView moves the indexes
 * and leaves the items in place; its A to Z branch relies on ComparePickerItemNames.
 */
#include "librarian/picker/PickerSortOrders.h"

#include <algorithm>

namespace
{
juce::String SortName (const SLC_ITEM& item)
{
    auto name = item.name.trim();
    return name == "<EMPTY>" ? juce::String() : name;
}
} // namespace

int ComparePickerItemNames (const SLC_ITEM& a, const SLC_ITEM& b)
{
    const auto x = SortName (a), y = SortName (b);
    if (x.isNotEmpty() && y.isEmpty())
        return -1;
    if (x.isEmpty() && y.isNotEmpty())
        return 1;
    // Reached when both names are blank or neither is. The natural order puts "Lead 2" before
    // "Lead 10".
    return x.compareNatural (y, false);
}

bool SortPickerView (std::vector<int>& order, const std::vector<SLC_ITEM>& items, const PICKER_SORT_FILTER& sortFilter,
                     bool sortAlpha)
{
    const auto at = [&items] (int index) -> const SLC_ITEM& { return items[(size_t) index]; };
    // The caller's sort wins over sortAlpha when both are asked for.
    if (sortFilter.compare && ! sortFilter.sortNames.isEmpty())
    {
        const int index = sortFilter.sortIndex;
        std::stable_sort (order.begin(), order.end(),
                          [&] (int a, int b) { return sortFilter.compare (at (a), at (b), index) < 0; });
        return true;
    }
    if (! sortAlpha)
        return false;
    std::sort (order.begin(), order.end(), [&] (int a, int b) { return ComparePickerItemNames (at (a), at (b)) < 0; });
    return true;
}
