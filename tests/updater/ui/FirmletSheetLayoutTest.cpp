/*
 * Tests how message text becomes a laid-out sheet, without drawing anything. AppendMarkupBlocks
 * splits a title and text into typed blocks, LayoutSheetText wraps a text into positioned runs,
 * and LayoutSheetContent stacks the blocks, writes positions, heights and lines back into them and
 * returns the panel's geometry. Word widths come from a measuring function passed in as an
 * argument, so the expected coordinates are exact and independent of installed fonts. Tables of
 * cases cover the markup, the wrapping and the gaps; the last tests limit the host's height and
 * check what is cut.
 */
#include "updater/ui/FirmletSheetLayout.h"

#include <gtest/gtest.h>

namespace
{
// Fixed widths, so that positions are known: 8 per character, 9 bold; a space 4 (5 bold).
float Measure (const juce::String& word, bool bold, float)
{
    // The font size is ignored. For example, "bold" in bold is 4 * 9 = 36 wide, and a normal space
    // after it puts the next word at 40.
    if (word == " ")
        return bold ? 5.0f : 4.0f;
    return (float) word.length() * (bold ? 9.0f : 8.0f);
}

/** "H:text", "P:text" or "A:text" (an action paragraph) per block. */
juce::StringArray Describe (const std::vector<SHEET_BLOCK>& blocks)
{
    juce::StringArray out;
    // Heading is tested first, then the action flag; every other kind prints as "P:", which is
    // enough for the kinds compared in the markup table.
    for (const auto& b : blocks)
        out.add (juce::String (b.kind == BLOCK_HEADING ? "H:" : b.isAction ? "A:" : "P:") + b.text);
    return out;
}

juce::String RunsOf (const SHEET_LINE& line)
{
    // Prints each run as text and x, then b for bold and h for highlighted, so a whole line
    // compares as one string. A line without runs gives an empty string.
    juce::String out;
    for (const auto& r : line)
        out << "[" << r.text << " " << r.x << (r.bold ? " b" : "") << (r.highlight ? " h" : "") << "]";
    return out;
}

const juce::String kEllipsis = juce::String::fromUTF8 ("\xe2\x80\xa6");
} // namespace

TEST (FirmletSheetMarkup, TurnsTitleAndTextIntoHeadingsAndParagraphs)
{
    struct CASE
    {
        const char* title;
        const char* text;
        juce::StringArray blocks;
    };
    // The first title is dropped only in that exact spelling, the second in any case, and other
    // titles become upper-case headings. A lone warning or important line is joined in bold to the
    // next paragraph, across blank lines and onto an action too. When two such lines follow each
    // other, the later one wins. Blank text yields no block, but a bare heading tag yields an
    // empty heading.
    const CASE cases[] = {
        { "Rigwright III", "Hello", { "P:Hello" } },
        { "firmlet", "Hello", { "P:Hello" } },
        { "FIRMLET", "Hello", { "P:Hello" } },
        { "rigwright iii", "Hello", { "H:RIGWRIGHT III", "P:Hello" } },
        { "Error", "Bad file.", { "H:ERROR", "P:Bad file." } },
        { "", "Warning!\n\nThis erases the bank.", { "P:**Warning:** This erases the bank." } },
        { "", "Important:\nBack up first.", { "P:**Important:** Back up first." } },
        { "", "IMPORTANT: back up first.", { "P:**IMPORTANT:** back up first." } },
        { "", "warning: it is slow.", { "P:**warning:** it is slow." } },
        { "", "[[action]]Reboot the device.", { "A:Reboot the device." } },
        { "", "[[heading]]Next steps", { "H:Next steps" } },
        { "", "[[heading]]", { "H:" } },
        { "", "One.\r\n\r\nTwo.", { "P:One.", "P:Two." } },
        { "", "One.\n\n\n\n  \n\nTwo.", { "P:One.", "P:Two." } },
        { "", "Warning:\n\n\n\nImportant\n\nLast.", { "P:**Important:** Last." } },
        { "", "Important\n\n[[action]]Do it now.", { "A:**Important:** Do it now." } },
        { "", "", {} },
        { "", "  \r\n ", {} },
    };
    for (const auto& c : cases)
    {
        std::vector<SHEET_BLOCK> blocks;
        AppendMarkupBlocks (blocks, c.title, c.text);
        // Joining with a bar compares count, order and content in one step, and a failure prints
        // both lists in full.
        EXPECT_EQ (Describe (blocks).joinIntoString ("|"), c.blocks.joinIntoString ("|"))
            << "title '" << c.title << "', text '" << c.text << "'";
    }
}

TEST (FirmletSheetMarkup, GivesEachKindItsColour)
{
    std::vector<SHEET_BLOCK> blocks;
    AppendMarkupBlocks (blocks, "Error", "[[action]]Reboot the device.\n\nPlain.");
    // An assertion, because the indexing below would run past the end of a shorter vector.
    ASSERT_EQ (blocks.size(), 3u);
    EXPECT_EQ (blocks[0].colour, 0xffd2d2d2u);
    EXPECT_EQ (blocks[1].colour, 0xfff47125u);
    EXPECT_EQ (blocks[2].colour, 0xffaaaaaau);
    EXPECT_EQ (MakeSheetBlock (BLOCK_FILE, "a.syx").colour, 0xff7e90f9u);
    EXPECT_EQ (MakeSheetBlock (BLOCK_DETAIL, "x").colour, 0xffaaaaaau);
    EXPECT_EQ (MakeSheetBlock (BLOCK_CONTROLS, "").colour, 0xffd2d2d2u);
    // Only a paragraph can be an action.
    EXPECT_FALSE (MakeSheetBlock (BLOCK_BULLET, "x", true).isAction);
}

TEST (FirmletSheetText, WrapsWordsIntoRunsWithTheirStyles)
{
    struct CASE
    {
        const char* text;
        float width;
        juce::StringArray lines;
    };
    // A space is measured in the style of the word after it: in "a **b** c", b starts at 8 + 5 =
    // 13 and c at 13 + 9 + 4 = 26. Repeated spaces count once and leading ones vanish. At width
    // 70, two words of four end at 36 + 32 = 68, and a third would reach 104, so it wraps. An
    // empty text still gives one empty line.
    const CASE cases[] = {
        { "a **b** c", 352, { "[a 0][b 13 b][c 26]" } },
        { "a {{b}} c", 352, { "[a 0][b 12 h][c 24]" } },
        { "a    b", 352, { "[a 0][b 12]" } },
        { "**bold** text", 352, { "[bold 0 b][text 40]" } },
        { "aaaa bbbb cccc", 70, { "[aaaa 0][bbbb 36]", "[cccc 0]" } },
        { "a\n\nb", 352, { "[a 0]", "", "[b 0]" } },
        { "", 352, { "" } },
        { "  lead", 352, { "[lead 0]" } },
        // A word wider than the line stands alone, on a line of its own.
        { "a wwwwwwwwww b", 40, { "[a 0]", "[wwwwwwwwww 0]", "[b 0]" } },
    };
    for (const auto& c : cases)
    {
        const auto lines = LayoutSheetText (c.text, c.width, 16.4f, Measure);
        juce::StringArray got;
        for (const auto& line : lines)
            got.add (RunsOf (line));
        EXPECT_EQ (got.joinIntoString ("|"), c.lines.joinIntoString ("|")) << "'" << c.text << "'";
    }
}

TEST (FirmletSheetLayout, AnEmptySheetIsTheSmallPanel)
{
    std::vector<SHEET_BLOCK> blocks;
    const auto g = LayoutSheetContent (blocks, Measure);
    // Even without blocks there is room for the button row. The panel's middle is at 226 + 66 / 2
    // = 259, the same centre line as the filled sheet further down.
    EXPECT_EQ (g.panel, juce::Rectangle<int> (334, 226, 400, 66));
    EXPECT_EQ (g.buttonRowY, 20);
}

TEST (FirmletSheetLayout, StacksBlocksWithTheGapsBetweenKinds)
{
    std::vector<SHEET_BLOCK> blocks { MakeSheetBlock (BLOCK_HEADING, "SEND BANK FILE"),
                                      MakeSheetBlock (BLOCK_FILE, "bank.syx"), MakeSheetBlock (BLOCK_DETAIL, "128 presets"),
                                      MakeSheetBlock (BLOCK_BULLET, "one"), MakeSheetBlock (BLOCK_BULLET, "two"),
                                      MakeSheetBlock (BLOCK_CONTROLS, ""), MakeSheetBlock (BLOCK_PARAGRAPH, "end") };
    const auto g = LayoutSheetContent (blocks, Measure);
    // Each y is the previous y plus its height plus the gap for that pair: 20 + 22 + 12 = 54, then
    // 54 + 20 + 0 = 74, and 74 + 20 + 14 = 108. The last block ends at 206 + 20 = 226, from which
    // the button row and panel height follow.
    const int ys[] = { 20, 54, 74, 108, 136, 168, 206 };
    const int heights[] = { 22, 20, 20, 20, 20, 26, 20 };
    for (size_t i = 0; i < blocks.size(); ++i)
    {
        EXPECT_EQ (blocks[i].y, ys[i]) << "block " << i;
        EXPECT_EQ (blocks[i].height, heights[i]) << "block " << i;
    }
    // c = 226: height 291 rounded down to even, centred on y 259.
    EXPECT_EQ (g.panel, juce::Rectangle<int> (334, 259 - 291 / 2, 400, 290));
    EXPECT_EQ (g.buttonRowY, 226 + 18);
    // The heading is measured bold.
    ASSERT_FALSE (blocks[0].lines.empty());
    EXPECT_TRUE (blocks[0].lines[0][0].bold);
}

TEST (FirmletSheetLayout, GapTable)
{
    struct CASE
    {
        SHEET_BLOCK_KIND kind, next;
        int gap;
    };
    // After a heading, file or detail the gap is mostly set by the first kind, the exception being
    // a detail directly under its file, which gets 0. After a bullet or paragraph the next kind
    // decides: a bullet is followed by 8, 10 or 12.
    const CASE cases[] = {
        { BLOCK_HEADING, BLOCK_PARAGRAPH, 12 }, { BLOCK_HEADING, BLOCK_CONTROLS, 12 }, { BLOCK_FILE, BLOCK_DETAIL, 0 },
        { BLOCK_FILE, BLOCK_PARAGRAPH, 14 },    { BLOCK_DETAIL, BLOCK_DETAIL, 14 },    { BLOCK_DETAIL, BLOCK_CONTROLS, 14 },
        { BLOCK_CONTROLS, BLOCK_PARAGRAPH, 12 }, { BLOCK_BULLET, BLOCK_BULLET, 8 },    { BLOCK_BULLET, BLOCK_PARAGRAPH, 10 },
        { BLOCK_PARAGRAPH, BLOCK_CONTROLS, 12 }, { BLOCK_PARAGRAPH, BLOCK_PARAGRAPH, 10 }, { BLOCK_BULLET, BLOCK_CONTROLS, 12 },
    };
    for (const auto& c : cases)
        EXPECT_EQ (GetSheetBlockGap (c.kind, c.next), c.gap) << c.kind << " then " << c.next;
}

// Mended: the panel grew past the window with a long text and its buttons went off-screen.
TEST (FirmletSheetLayout, ALongTextIsCutToTheHostWithAnEllipsis)
{
    std::vector<SHEET_BLOCK> blocks;
    for (int i = 0; i < 30; ++i)
        blocks.push_back (MakeSheetBlock (BLOCK_PARAGRAPH, "line" + juce::String (i)));
    // The host height of 538 less 8 at each end leaves 522 for the panel, and text may use it down
    // to 522 - 65 = 457. Blocks are 20 high with gaps of 10, so the fourteenth ends at 430 while a
    // fifteenth would end at 460.
    const auto g = LayoutSheetContent (blocks, Measure, 538);

    EXPECT_GE (g.panel.getY(), 8);
    EXPECT_LE (g.panel.getBottom(), 538 - 8);
    EXPECT_LE (g.panel.getY() + g.buttonRowY + 30, g.panel.getBottom());
    int shown = 0;
    for (const auto& b : blocks)
        shown += b.cut ? 0 : 1;
    ASSERT_EQ (shown, 14);
    // The ellipsis goes on the last visible run only; the block before it keeps its text
    // unchanged.
    const auto& last = blocks[13].lines.back().back();
    EXPECT_EQ (last.text, "line13" + kEllipsis);
    EXPECT_TRUE (blocks[14].cut);
    EXPECT_EQ (blocks[12].lines.back().back().text, "line12");

    // Laid out again for a larger host, nothing is cut.
    std::vector<SHEET_BLOCK> again;
    // Fresh blocks are built because layout writes its results, including the cut flags, into the
    // vector it is given.
    for (int i = 0; i < 30; ++i)
        again.push_back (MakeSheetBlock (BLOCK_PARAGRAPH, "line" + juce::String (i)));
    LayoutSheetContent (again, Measure, 2000);
    for (const auto& b : again)
        EXPECT_FALSE (b.cut);
}

TEST (FirmletSheetLayout, OneLongBlockKeepsTheLinesThatFit)
{
    juce::StringArray lines;
    for (int i = 0; i < 60; ++i)
        lines.add ("x" + juce::String (i));
    // Newlines inside one paragraph force separate lines, so this block has to be shortened from
    // within instead of being dropped whole. A 22nd line would end at 20 + 440 = 460, past the
    // limit of 457. Counting starts at x0, which makes x20 the last line kept.
    std::vector<SHEET_BLOCK> blocks { MakeSheetBlock (BLOCK_PARAGRAPH, lines.joinIntoString ("\n")) };
    const auto g = LayoutSheetContent (blocks, Measure, 538);
    // Text may end 522 - 65 below the panel's top: 21 lines of 20 from y 20.
    ASSERT_EQ (blocks[0].lines.size(), 21u);
    EXPECT_EQ (blocks[0].height, 420);
    EXPECT_EQ (blocks[0].lines.back().back().text, "x20" + kEllipsis);
    EXPECT_LE (g.panel.getBottom(), 530);
    EXPECT_GE (g.panel.getY(), 8);
}
