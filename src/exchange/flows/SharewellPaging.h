#pragma once

#include <juce_core/juce_core.h>

/*  The exchange's paging decisions and the name a download is saved under, as pure values
    so the dialog only carries them out. No GUI; any thread. */

/** Where a step of Previous or Next goes: a row on the page in view, another page (then the
    row to select once it has arrived), or nowhere. */
struct SHAREWELL_STEP
{
    enum KIND
    {
        STAY,
        ROW,
        PAGE
    };
    KIND kind = STAY;
    int row = -1;
    int page = 0;
};

/** Pages of `total` results at `itemsPerPage` ("All" is one page). */
int SharewellPageCount (int total, int itemsPerPage);

/** Next from `row` of a page showing `rowsWithResults` results. It stops at the last
    result: the table's padding rows below it are never walked. */
SHAREWELL_STEP SharewellNextStep (int row, int rowsWithResults, int page, int itemsPerPage, int total);

/** Previous from `row`: the row above, or the last row of the page before. */
SHAREWELL_STEP SharewellPreviousStep (int row, int page, int itemsPerPage);

/** A new page size keeps the selected result: its page and its row there. */
struct SHAREWELL_PAGE_SIZE
{
    int page = 1;
    int row = -1;
};
SHAREWELL_PAGE_SIZE SharewellResizePage (int selectedRow, int currentPage, int oldItemsPerPage, int newItemsPerPage);

/** The name the server gave, cut to its last path part and made a legal file name that
    leaves room for the ".syx" the save adds; the server decides nothing about the folder.
    Empty when nothing usable is left. */
juce::String SharewellSaveName (const juce::String& serverFileName);

/** The chosen file with ".syx" added unless it ends in it (any case). */
juce::File WithSysExExtension (const juce::File& chosen);
