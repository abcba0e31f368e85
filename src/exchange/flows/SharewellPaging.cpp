/*
 * Works out where paging leads and what a saved file is called, from its arguments alone. Rows
 * count from 0 and pages from 1, and a negative row means no selection. The two step functions
 * return a decision for the caller to carry out, and the Next step relies on the page count to
 * know where to stop.
 */
#include "exchange/flows/SharewellPaging.h"

#include "exchange/flows/SharewellWire.h"

#include "core/OutsideFileName.h"

int SharewellPageCount (int total, int itemsPerPage)
{
    if (itemsPerPage <= kSharewellAllItems)
        return 1;
    // Rounds up by adding one less than the page size: 31 results at 15 give 45 / 15 = 3 pages,
    // and 0 results give 14 / 15 = 0.
    return juce::jmax (0, (total + itemsPerPage - 1) / itemsPerPage);
}

SHAREWELL_STEP SharewellNextStep (int row, int rowsWithResults, int page, int itemsPerPage, int total)
{
    if (row < 0 || rowsWithResults <= 0)
        return {};
    if (row < rowsWithResults - 1)
        return { SHAREWELL_STEP::ROW, row + 1, page };
    if (page < SharewellPageCount (total, itemsPerPage))
        return { SHAREWELL_STEP::PAGE, 0, page + 1 };
    return {};
}

SHAREWELL_STEP SharewellPreviousStep (int row, int page, int itemsPerPage)
{
    if (row < 0)
        return {};
    if (row > 0)
        return { SHAREWELL_STEP::ROW, row - 1, page };
    // Any page before another one is full, so its last row is itemsPerPage - 1 and needs no result
    // count.
    if (page - 1 > 0)
        return { SHAREWELL_STEP::PAGE, juce::jmax (0, itemsPerPage - 1), page - 1 };
    return {};
}

SHAREWELL_PAGE_SIZE SharewellResizePage (int selectedRow, int currentPage, int oldItemsPerPage, int newItemsPerPage)
{
    // The selection's place among all results, from 0: row 4 of page 3 at 15 is 4 + 2 * 15 = 34.
    // At a new size of 10 that becomes page 4, row 4; at 50 it becomes page 1, row 34.
    const int absolute = selectedRow + (juce::jmax (1, currentPage) - 1) * juce::jmax (1, oldItemsPerPage);
    SHAREWELL_PAGE_SIZE out;
    out.page = newItemsPerPage <= kSharewellAllItems || absolute < 0 ? 1 : absolute / newItemsPerPage + 1;
    out.row = absolute - juce::jmax (1, newItemsPerPage) * (out.page - 1);
    return out;
}

juce::String SharewellSaveName (const juce::String& serverFileName)
{
    // Backslashes become slashes first, so one search finds the last part of either kind of path;
    // a name without a separator passes whole.
    const auto last = serverFileName.replaceCharacter ('\\', '/').fromLastOccurrenceOf ("/", false, false);
    // The name is cut with the ".syx" it is saved with counted, its own or the one the save adds.
    if (last.endsWithIgnoreCase (".syx"))
        if (const auto named = OutsideFileName (last.dropLastCharacters (4), last.getLastCharacters (4)); named.isNotEmpty())
            return named;
    return OutsideFileName (last, {}, 4);
}

juce::File WithSysExExtension (const juce::File& chosen)
{
    if (chosen.getFileExtension().equalsIgnoreCase (".syx"))
        return chosen;
    // The extension is appended, not exchanged, so "lead.v2" becomes "lead.v2.syx" and keeps its
    // middle part.
    return chosen.getSiblingFile (chosen.getFileName() + ".syx");
}
