#pragma once

#include "librarian/BrowserEntry.h"
#include "widgets/SlcItem.h"

#include <functional>

/** Adds to the row built from an entry (the librarian puts the NAM model icons on). */
using BrowserEntryDecorator = std::function<void (BROWSER_DATA&, SLC_ITEM&)>;

struct BROWSER_ROW_OPTIONS
{
    int mode = BROWSE_PRESETS;
    int firstPresetNumber = 1; // the presets list's first number; other lists start at 1
    juce::String search;       // matched anywhere in the shown name, case ignored
    bool onlyFavourites = false;
};

/** Numbers every entry by its place in the list, marks which pass the filter and makes
    one row per visible entry: the number padded with zeros to the width of the largest
    shown number, then the shown name. In the NAM models mode a name that does not match
    is tried again against the model's name. Any thread, on entries it owns. */
std::vector<SLC_ITEM> BuildBrowserRows (BrowserEntries& entries, const BROWSER_ROW_OPTIONS& options,
                                        const BrowserEntryDecorator& decorator = {});
