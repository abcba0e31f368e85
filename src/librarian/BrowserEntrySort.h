#pragma once

#include "librarian/BrowserEntry.h"

/** The browser's sort orders. */
enum BROWSER_SORT : int
{
    BROWSER_SORT_NAME = 1,
    BROWSER_SORT_ORDER_ADDED = 2,
    BROWSER_SORT_DATE = 3,
    BROWSER_SORT_FILE_NAME = 4
};

/** Sorts the whole list in ascending order: by the name a row shows (natural order, case
    ignored), by id, by the file's modification time or by its file name. For the last
    two each file is asked once; entries whose file is missing go last, in the order they
    were added, so the order stays consistent. Any other sort leaves the list as it is.
    Any thread, on a list it owns. */
void SortBrowserEntries (BrowserEntries& entries, int sort, int mode);
