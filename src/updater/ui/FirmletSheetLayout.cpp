#include "updater/ui/FirmletSheetLayout.h"

#include <cmath>

namespace
{
juce::uint32 ColourOf (SHEET_BLOCK_KIND kind, bool isAction)
{
    switch (kind)
    {
        case BLOCK_HEADING:
        case BLOCK_CONTROLS: return 0xffd2d2d2;
        case BLOCK_FILE: return 0xff7e90f9;
        case BLOCK_PARAGRAPH: return isAction ? 0xfff47125 : 0xffaaaaaa;
        default: return 0xffaaaaaa;
    }
}

juce::String TrimLabel (juce::String line)
{
    line = line.trim();
    while (line.endsWithChar ('!') || line.endsWithChar (':'))
        line = line.dropLastCharacters (1);
    return line;
}

int LineHeightOf (SHEET_BLOCK_KIND kind)
{
    return kind == BLOCK_HEADING ? 22 : 20;
}
} // namespace

SHEET_BLOCK MakeSheetBlock (SHEET_BLOCK_KIND kind, const juce::String& text, bool isAction)
{
    SHEET_BLOCK b;
    b.kind = kind;
    b.text = text;
    b.isAction = kind == BLOCK_PARAGRAPH && isAction;
    b.colour = ColourOf (kind, b.isAction);
    return b;
}

void AppendMarkupBlocks (std::vector<SHEET_BLOCK>& blocks, const juce::String& title, const juce::String& text)
{
    juce::String rest = text.replace ("\r\n", "\n").trim();
    if (title.isNotEmpty() && title != "Rigwright III" && ! title.equalsIgnoreCase ("Firmlet"))
        blocks.push_back (MakeSheetBlock (BLOCK_HEADING, title.toUpperCase()));

    juce::String pending;
    bool last = false;
    while (! last)
    {
        juce::String paragraph;
        const int split = rest.indexOf ("\n\n");
        if (split < 0)
        {
            paragraph = rest;
            last = true;
        }
        else
        {
            paragraph = rest.substring (0, split);
            rest = rest.substring (split + 2);
        }
        paragraph = paragraph.trim();
        if (paragraph.isEmpty())
            continue;

        if (paragraph.startsWith ("[[heading]]"))
        {
            blocks.push_back (MakeSheetBlock (BLOCK_HEADING, paragraph.substring (11).trim()));
            continue;
        }
        bool action = false;
        if (paragraph.startsWith ("[[action]]"))
        {
            action = true;
            paragraph = paragraph.substring (10).trim();
        }

        juce::String prefix;
        const auto label = TrimLabel (paragraph.upToFirstOccurrenceOf ("\n", false, false));
        if (label.equalsIgnoreCase ("Warning"))
            prefix = "**Warning:** ";
        else if (label.equalsIgnoreCase ("Important"))
            prefix = "**Important:** ";
        if (prefix.isNotEmpty())
            paragraph = paragraph.containsChar ('\n') ? paragraph.fromFirstOccurrenceOf ("\n", false, false).trim()
                                                      : juce::String();
        else if (paragraph.startsWithIgnoreCase ("IMPORTANT:") || paragraph.startsWithIgnoreCase ("Warning:"))
        {
            const int colon = paragraph.indexOfChar (':');
            paragraph = "**" + paragraph.substring (0, colon + 1) + "**" + paragraph.substring (colon + 1);
        }

        if (paragraph.isEmpty())
        {
            // A label standing alone labels the next paragraph that has text.
            pending = prefix;
            continue;
        }
        blocks.push_back (MakeSheetBlock (BLOCK_PARAGRAPH, pending + prefix + paragraph, action));
        pending.clear();
    }
}

std::vector<SHEET_LINE> LayoutSheetText (const juce::String& text, float maxWidth, float fontHeight,
                                         const SheetMeasure& measure)
{
    std::vector<SHEET_LINE> lines;
    SHEET_LINE line;
    juce::String word;
    bool wordBold = false, wordHighlight = false;
    bool bold = false, highlight = false, pendingSpace = false;
    float x = 0.0f;

    auto place = [&]
    {
        if (word.isEmpty())
            return;
        const float width = measure (word, wordBold, fontHeight);
        const float space = pendingSpace ? measure (" ", wordBold, fontHeight) : 0.0f;
        float start = x;
        if (! line.empty())
        {
            start = x + space;
            if (width + start > maxWidth)
            {
                lines.push_back (std::move (line));
                line.clear();
                start = 0.0f;
            }
        }
        line.push_back ({ word, (int) std::round (start), wordBold, wordHighlight });
        x = start + width;
        word.clear();
        pendingSpace = false;
    };

    const int n = text.length();
    for (int i = 0; i < n;)
    {
        const auto two = text.substring (i, i + 2);
        if (two == "**" || two == "{{" || two == "}}")
        {
            place();
            if (two == "**")
                bold = ! bold;
            else
                highlight = two == "{{";
            i += 2;
            continue;
        }
        const auto c = text[i];
        if (c == '\n')
        {
            place();
            lines.push_back (std::move (line));
            line.clear();
            x = 0.0f;
            pendingSpace = false;
        }
        else if (c == ' ')
        {
            place();
            pendingSpace = true;
        }
        else
        {
            if (word.isEmpty())
            {
                wordBold = bold;
                wordHighlight = highlight;
            }
            word += juce::String::charToString (c);
        }
        ++i;
    }
    place();
    lines.push_back (std::move (line));
    return lines;
}

int GetSheetBlockGap (SHEET_BLOCK_KIND kind, SHEET_BLOCK_KIND next)
{
    if (kind == BLOCK_HEADING)
        return 12;
    if (kind == BLOCK_FILE && next == BLOCK_DETAIL)
        return 0;
    if (kind == BLOCK_FILE || kind == BLOCK_DETAIL)
        return 14;
    if (kind == BLOCK_CONTROLS)
        return 12;
    if (kind == BLOCK_BULLET && next == BLOCK_BULLET)
        return 8;
    return next == BLOCK_CONTROLS ? 12 : 10;
}

namespace
{
/** Cuts the blocks so that they end at `limit` (from the panel's top): lines past it are
    dropped and later blocks marked cut; the last line kept ends in "…". Answers the new
    bottom. */
int CutBlocks (std::vector<SHEET_BLOCK>& blocks, int limit)
{
    int bottom = 20;
    SHEET_BLOCK* lastText = nullptr;
    bool cutting = false;
    for (auto& b : blocks)
    {
        if (! cutting && b.y + b.height > limit)
        {
            cutting = true;
            const int fit = b.kind == BLOCK_CONTROLS ? 0 : juce::jmax (0, (limit - b.y) / LineHeightOf (b.kind));
            if (fit > 0)
            {
                b.lines.resize ((size_t) fit);
                b.height = fit * LineHeightOf (b.kind);
                bottom = b.y + b.height;
                lastText = &b;
                continue;
            }
        }
        if (cutting)
        {
            b.cut = true;
            continue;
        }
        bottom = b.y + b.height;
        if (b.kind != BLOCK_CONTROLS && ! b.lines.empty())
            lastText = &b;
    }
    if (lastText != nullptr)
    {
        auto& line = lastText->lines.back();
        if (line.empty())
            line.push_back ({ juce::String(), 0, false, false });
        line.back().text << juce::String::fromUTF8 ("\xe2\x80\xa6");
    }
    return bottom;
}
} // namespace

SHEET_GEOMETRY LayoutSheetContent (std::vector<SHEET_BLOCK>& blocks, const SheetMeasure& measure, int hostHeight)
{
    if (blocks.empty())
        return { { kSheetPanelX, 226, kSheetPanelWidth, 66 }, 20 };

    int c = 20;
    for (size_t i = 0; i < blocks.size(); ++i)
    {
        auto& b = blocks[i];
        b.cut = false;
        switch (b.kind)
        {
            case BLOCK_HEADING: b.lines = LayoutSheetText ("**" + b.text + "**", 352.0f, kSheetHeadingHeight, measure); break;
            case BLOCK_BULLET: b.lines = LayoutSheetText (b.text, 336.0f, kSheetTextHeight, measure); break;
            case BLOCK_CONTROLS: b.lines.clear(); break;
            default: b.lines = LayoutSheetText (b.text, 352.0f, kSheetTextHeight, measure); break;
        }
        b.y = c;
        b.height = b.kind == BLOCK_CONTROLS ? 26 : (int) b.lines.size() * LineHeightOf (b.kind);
        c += b.height;
        if (i + 1 < blocks.size())
            c += GetSheetBlockGap (b.kind, blocks[i + 1].kind);
    }

    // The panel would not fit the host: a long text (a feed's notes) would push the buttons
    // off-screen, so the blocks are cut to the room there is.
    const int room = hostHeight - 16;
    if (hostHeight > 0 && c + 65 > room)
        c = CutBlocks (blocks, juce::jmax (20, room - 65));

    const int height = ((c + 65) / 2) * 2;
    int y = 259 - (c + 65) / 2;
    if (hostHeight > 0)
        y = juce::jmax (8, juce::jmin (y, hostHeight - 8 - height));
    return { { kSheetPanelX, y, kSheetPanelWidth, height }, c + 18 };
}
