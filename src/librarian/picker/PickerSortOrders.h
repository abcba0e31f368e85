#pragma once

#include "editor/EditorPicker.h"

#include <vector>

/** The picker's two orders. "Sort A to Z" compares names trimmed at both ends, with
    blank names and "<EMPTY>" after every named item, in natural order ignoring case; a
    caller's compare sorts stably, so its ties keep the order the items were given in.
    Pure functions; any thread. */

/** Negative when a goes before b in the A to Z order. */
int ComparePickerItemNames (const SLC_ITEM& a, const SLC_ITEM& b);

/** Reorders `order` (indexes into `items`): the caller's sort when it has names and a
    compare, else A to Z when `sortAlpha`; false when neither applies (nothing moved). */
bool SortPickerView (std::vector<int>& order, const std::vector<SLC_ITEM>& items, const PICKER_SORT_FILTER& sortFilter,
                     bool sortAlpha);
