/*
 * Checks the arithmetic that moves a selection through paged results, and the file names offered
 * for saving. The functions under test take plain values and return plain values, so no server,
 * view or message loop is needed. Rows count from 0 within a page and pages from 1, a row of -1
 * means no selection, and a page size of 1 stands for all results on one page.
 */
#include "exchange/flows/SharewellPaging.h"

#include <gtest/gtest.h>

TEST (SharewellPaging, NextAndPreviousSteps)
{
    struct NEXT
    {
        int row, rows, page, perPage, total;
        SHAREWELL_STEP::KIND kind;
        int toRow, toPage;
    };
    // Row 14 is the last of a full page 2, and 31 results at 15 a page need a third page, so the
    // step goes to row 0 of page 3. On page 3 the one row is result 31, so there is nowhere to go.
    const NEXT nexts[] = {
        { 3, 15, 1, 15, 31, SHAREWELL_STEP::ROW, 4, 1 },
        { 14, 15, 2, 15, 31, SHAREWELL_STEP::PAGE, 0, 3 },
        { 0, 1, 3, 15, 31, SHAREWELL_STEP::STAY, -1, 0 },  // the last page's one result
        { 30, 31, 1, 1, 31, SHAREWELL_STEP::STAY, -1, 0 }, // "All"
        { -1, 15, 1, 15, 31, SHAREWELL_STEP::STAY, -1, 0 },
        { 0, 0, 1, 15, 0, SHAREWELL_STEP::STAY, -1, 0 },
    };
    for (const auto& c : nexts)
    {
        const auto step = SharewellNextStep (c.row, c.rows, c.page, c.perPage, c.total);
        EXPECT_EQ (step.kind, c.kind) << c.row << " of page " << c.page;
        // For STAY the row and page in the table are fillers and are not compared.
        if (step.kind != SHAREWELL_STEP::STAY)
        {
            EXPECT_EQ (step.row, c.toRow);
            EXPECT_EQ (step.page, c.toPage);
        }
    }
    EXPECT_EQ (SharewellPreviousStep (0, 1, 15).kind, SHAREWELL_STEP::STAY);
    // Without a selection there is nothing to step back from, even though page 1 lies before page
    // 2.
    EXPECT_EQ (SharewellPreviousStep (-1, 2, 15).kind, SHAREWELL_STEP::STAY);
    const auto up = SharewellPreviousStep (5, 2, 15);
    EXPECT_EQ (up.kind, SHAREWELL_STEP::ROW);
    EXPECT_EQ (up.row, 4);
    // Going back lands on the last row of the page before, which at 30 a page is row 29.
    const auto back = SharewellPreviousStep (0, 2, 30);
    EXPECT_EQ (back.kind, SHAREWELL_STEP::PAGE);
    EXPECT_EQ (back.page, 1);
    EXPECT_EQ (back.row, 29);
}

// The selected result keeps its place in the whole list. Row 4 of page 2 at 15 is (2 - 1) * 15 + 4
// = 19, so at 30 a page it is row 19 of page 1. Row 20 at 30 a page becomes row 5 of page 2 at 15.
TEST (SharewellPaging, ANewPageSizeFindsTheSameResult)
{
    struct CASE
    {
        int row, page, oldSize, newSize, toPage, toRow;
    };
    for (const auto& c : { CASE { 4, 2, 15, 30, 1, 19 }, CASE { 4, 2, 15, 1, 1, 19 }, CASE { 10, 1, 30, 15, 1, 10 },
                           CASE { 20, 1, 30, 15, 2, 5 }, CASE { -1, 1, 15, 50, 1, -1 } })
    {
        const auto kept = SharewellResizePage (c.row, c.page, c.oldSize, c.newSize);
        EXPECT_EQ (kept.page, c.toPage) << c.row << " " << c.newSize;
        EXPECT_EQ (kept.row, c.toRow) << c.row << " " << c.newSize;
    }
    // A part page counts as a page: 31 at 15 gives 3, while 30 gives exactly 2. No results give no
    // pages.
    EXPECT_EQ (SharewellPageCount (31, 15), 3);
    EXPECT_EQ (SharewellPageCount (30, 15), 2);
    EXPECT_EQ (SharewellPageCount (31, 1), 1);
    EXPECT_EQ (SharewellPageCount (0, 15), 0);
}

TEST (SharewellPaging, SaveNamesKeepOnlyALegalLastPart)
{
    struct CASE
    {
        const char* server;
        const char* saved;
    };
    // Both kinds of slash end a folder part, and what is illegal in the rest is dropped, not
    // replaced. The "\t" in "tab\there.syx" is a tab character, so its "here" survives whole.
    // "~.syx" loses the tilde and then the leading dot.
    for (const auto& c : { CASE { "Crunch.syx", "Crunch.syx" }, CASE { "../../up.syx", "up.syx" },
                           CASE { "/etc/passwd", "passwd" }, CASE { "a\\b\\c.syx", "c.syx" },
                           CASE { "..", "" }, CASE { "", "" }, CASE { "dir/", "" },
                           CASE { "we:ird?*.syx", "weird.syx" }, CASE { "tab\there.syx", "tabhere.syx" },
                           // Issue 120: the dialog opened at the home folder the "~" named.
                           CASE { "~", "" }, CASE { "~root", "root" }, CASE { "dir/~.syx", "syx" } })
        EXPECT_EQ (SharewellSaveName (c.server), juce::String (c.saved)) << c.server;

    // An extension already there is recognised in either case and kept as typed. Any other ending
    // is added to, not replaced, so "x.syx.txt" keeps its full name.
    EXPECT_EQ (WithSysExExtension (juce::File ("/tmp/x")).getFileName(), "x.syx");
    EXPECT_EQ (WithSysExExtension (juce::File ("/tmp/x.SYX")).getFileName(), "x.SYX");
    EXPECT_EQ (WithSysExExtension (juce::File ("/tmp/x.syx.txt")).getFileName(), "x.syx.txt.syx");
}
