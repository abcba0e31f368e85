/*
 * Lays out multi-line text with a line limit, a fixed line height and clickable links. Layout
 * splits the text at line feeds and builds one TextLayout per paragraph, colouring each link with
 * a numbered tag; CollectLinkRuns then finds those tags among the glyph runs and records their
 * rectangles. Draw recolours the recorded runs and LinkAt searches their rectangles. The records
 * point into the layouts by index, so both are always rebuilt together. Link ranges are offsets
 * into the normalised m_text.
 */
#include "t3b/TextBlock.h"

#include "t3b/KitText.h"

#include <cmath>
#include <limits>

namespace t3b
{
namespace
{
const juce::Colour kLink (0xff0099cc);
const juce::Colour kLinkHover (0xff33b3e0);

bool EndsLink (juce::juce_wchar c)
{
    return juce::CharacterFunctions::isWhitespace (c) || c == '"' || c == '\'' || c == '<' || c == '>';
}

// Accepts red values from 1 to the paragraph's number of tagged links: with three links, 1 to 3
// pass. kLink has red 0, so a run already recoloured by Draw is no longer a tag.
bool IsTag (juce::Colour c, int tagged)
{
    return c.getGreen() == 0x99 && c.getBlue() == 0xcc && c.getRed() >= 1 && c.getRed() <= tagged;
}

bool SameWidth (float a, float b)
{
    // The tolerance grows with the widths, so rounding noise does not trigger a new layout; the
    // lower bound covers widths at or near 0.
    const float tolerance = juce::jmax (std::numeric_limits<float>::min(),
                                        std::numeric_limits<float>::epsilon() * juce::jmax (std::abs (a), std::abs (b)));
    return std::abs (a - b) <= tolerance;
}
} // namespace

// Returns half-open character ranges in text order, without overlaps.
juce::Array<juce::Range<int>> FindLinks (const juce::String& text)
{
    juce::Array<juce::Range<int>> links;
    const auto lower = text.toLowerCase();
    const int length = text.length();
    int p = 0;
    for (;;)
    {
        const int http = lower.indexOf (p, "http://");
        const int https = lower.indexOf (p, "https://");
        const int s = http < 0 ? https : (https < 0 ? http : juce::jmin (http, https));
        if (s < 0)
            break;
        int e = s;
        while (e < length && ! EndsLink (text[e]))
            ++e;
        while (e > s)
        {
            const auto c = text[e - 1];
            const auto range = text.substring (s, e);
            const bool drop = juce::String (".,;:!?").containsChar (c) || (c == ')' && ! range.containsChar ('('))
                           || (c == ']' && ! range.containsChar ('['));
            if (! drop)
                break;
            e = (e - 1 - s == 1) ? s : e - 1;
        }
        const auto candidate = text.substring (s, e);
        const int scheme = candidate.indexOf ("://");
        if (e > s && scheme >= 0 && candidate.substring (scheme + 3).isNotEmpty())
            links.add ({ s, e });
        // Moves on by at least one character, so the loop ends.
        p = juce::jmax (s + 1, e);
    }
    return links;
}

void TextBlock::SetText (const juce::String& text, const juce::Font& font, juce::Colour colour, int maxLines,
                         bool detectLinks, float width, float lineHeight)
{
    // Line breaks are unified before any offsets are taken, as Layout splits at "\n" alone.
    // Trimming the end avoids trailing blank paragraphs that would use up the line limit.
    m_text = text.replace ("\r\n", "\n").replace ("\r", "\n").trimEnd();
    m_font = font;
    m_colour = colour;
    // Zero or less means no limit; likewise a width of zero or less turns wrapping off.
    m_maxLines = maxLines;
    m_detectLinks = detectLinks;
    m_width = width;
    m_lineHeight = lineHeight;
    Layout();
}

void TextBlock::SetWidth (float width)
{
    if (SameWidth (width, m_width))
        return;
    m_width = width;
    Layout();
}

void TextBlock::Layout()
{
    m_paragraphs.clear();
    m_linkRuns.clear();
    m_links.clear();
    m_totalLines = 0;
    m_naturalWidth = 0.0f;
    m_truncated = false;
    if (m_detectLinks)
        m_links = FindLinks (m_text);
    if (m_text.isEmpty())
        return;

    int d = 0;
    for (;;)
    {
        const int feed = m_text.indexOfChar (d, '\n');
        const int end = feed < 0 ? m_text.length() : feed;
        int remaining = 0;
        if (m_maxLines > 0)
        {
            remaining = m_maxLines - m_totalLines;
            // LayoutParagraph reads a limit of 0 as "unlimited", so a used-up budget must stop
            // here. With two lines allowed, "a\nb\nc" stops before "c"; m_truncated is set but "b"
            // gets no ellipsis.
            if (remaining < 1)
            {
                m_truncated = true;
                break;
            }
        }
        Paragraph paragraph;
        paragraph.firstLine = m_totalLines;
        const auto piece = m_text.substring (d, end);
        // A blank paragraph keeps a null layout, which the methods below check for.
        if (piece.trim().isNotEmpty())
            LayoutParagraph (paragraph, piece, d, remaining);
        m_totalLines += paragraph.lineCount;
        m_paragraphs.push_back (std::move (paragraph));
        if (feed < 0)
            break;
        d = feed + 1;
    }
    // Needs the finished paragraph list, and must run before Draw overwrites the tag colours.
    CollectLinkRuns();
}

std::unique_ptr<juce::TextLayout> TextBlock::MakeLayout (const juce::String& text, int offset, Paragraph& paragraph,
                                                         bool tag) const
{
    // A cut text ends in the ellipsis, which belongs to no link.
    const int linkable = tag ? text.length() : text.length() - 1;
    juce::AttributedString string;
    string.setJustification (juce::Justification::topLeft);
    string.setWordWrap (m_width > 0.0f ? juce::AttributedString::byWord : juce::AttributedString::none);
    string.append (text, m_font, m_colour);
    int number = 0;
    for (int i = 0; i < m_links.size(); ++i)
    {
        // Shifts the link from whole-text to paragraph offsets and clips it: with offset 10, a
        // link at 15 to 30 becomes 5 to 20.
        const auto part = juce::Range<int> (m_links[i].getStart() - offset, m_links[i].getEnd() - offset)
                              .getIntersectionWith ({ 0, linkable });
        if (part.isEmpty())
            continue;
        // The first pass over the full paragraph numbers the links. Later passes over cut text
        // reuse those numbers, which still match because cutting removes links from the end only.
        if (tag)
        {
            // Links beyond the cap get no tag and stay plain, unclickable text.
            if (paragraph.linkIndices.size() >= kMaxLinksPerParagraph)
                continue;
            paragraph.linkIndices.add (i);
        }
        else if (number >= paragraph.linkIndices.size())
            break;
        ++number;
        // The red channel numbers the link, so that its glyph runs can be found after layout.
        string.setColour (part, juce::Colour ((juce::uint8) number, (juce::uint8) 0x99, (juce::uint8) 0xcc, (juce::uint8) 255));
    }
    auto layout = std::make_unique<juce::TextLayout>();
    // Without wrapping, the large width keeps the paragraph on one line.
    layout->createLayout (string, m_width > 0.0f ? m_width : 100000.0f);
    return layout;
}

void TextBlock::LayoutParagraph (Paragraph& paragraph, const juce::String& text, int offset, int lineLimit)
{
    paragraph.shown = text;
    paragraph.layout = MakeLayout (text, offset, paragraph, true);
    if (lineLimit > 0 && paragraph.layout->getNumLines() > lineLimit)
    {
        m_truncated = true;
        const auto candidate = [&] (int n) { return text.substring (0, n).trimEnd() + Ellipsis(); };
        // Binary search for the longest prefix that fits with its ellipsis, relying on the line
        // count not falling as the text grows. mid rounds up so that lo = mid always makes
        // progress: for lo 4 and hi 5 it tries 5, where rounding down would try 4 forever.
        int lo = 0, hi = text.length();
        while (lo < hi)
        {
            const int mid = (lo + hi + 1) / 2;
            if (MakeLayout (candidate (mid), offset, paragraph, false)->getNumLines() <= lineLimit)
                lo = mid;
            else
                hi = mid - 1;
        }
        paragraph.shown = candidate (lo);
        // Built again because the last trial may have been one that did not fit.
        paragraph.layout = MakeLayout (paragraph.shown, offset, paragraph, false);
    }
    auto& layout = *paragraph.layout;
    paragraph.lineCount = juce::jmax (1, lineLimit > 0 ? juce::jmin (layout.getNumLines(), lineLimit) : layout.getNumLines());
    for (int i = 0; i < layout.getNumLines(); ++i)
    {
        auto& line = layout.getLine (i);
        // Replaces JUCE's line spacing with the fixed one and centres the font in it. With line
        // height 20, font height 16 and ascent 12, the second baseline is 20 + 2 + 12 = 34.
        line.lineOrigin.y = (float) i * m_lineHeight + (m_lineHeight - m_font.getHeight()) / 2.0f + m_font.getAscent();
        float right = 0.0f;
        for (auto* run : line.runs)
            right = juce::jmax (right, run->getRunBoundsX().getEnd());
        // The widest line of all paragraphs, which callers can use to place things after the text.
        m_naturalWidth = juce::jmax (m_naturalWidth, line.lineOrigin.x + right);
    }
}

void TextBlock::CollectLinkRuns()
{
    for (int p = 0; p < (int) m_paragraphs.size(); ++p)
    {
        auto& paragraph = m_paragraphs[(size_t) p];
        if (paragraph.layout == nullptr)
            continue;
        for (int l = 0; l < paragraph.layout->getNumLines() && l < paragraph.lineCount; ++l)
        {
            auto& line = paragraph.layout->getLine (l);
            // A link that wraps or splits into several runs gets one record per run, all with the
            // same link index.
            for (int r = 0; r < line.runs.size(); ++r)
            {
                const auto* run = line.runs[r];
                if (! IsTag (run->colour, paragraph.linkIndices.size()))
                    continue;
                const auto extent = run->getRunBoundsX();
                const float y = (float) (paragraph.firstLine + l) * m_lineHeight;
                // Red 1 stands for linkIndices[0]. The rectangle is relative to the block's top
                // left and takes the full line height, so the gap around the glyphs is clickable
                // too.
                m_linkRuns.push_back ({ paragraph.linkIndices[run->colour.getRed() - 1], p, l, r,
                                        { line.lineOrigin.x + extent.getStart(), y, extent.getLength(), m_lineHeight } });
            }
        }
    }
}

void TextBlock::Draw (juce::Graphics& g, int hoveredLink, float x, float y)
{
    // Colours are written on every call, so the previous hover is undone without a new layout.
    for (const auto& linkRun : m_linkRuns)
        m_paragraphs[(size_t) linkRun.paragraph].layout->getLine (linkRun.line).runs[linkRun.run]->colour =
            linkRun.link == hoveredLink ? kLinkHover : kLink;
    const float drawWidth = m_width > 0.0f ? m_width : juce::jmax (1.0f, m_naturalWidth);
    for (const auto& paragraph : m_paragraphs)
        if (paragraph.layout != nullptr)
            paragraph.layout->draw (g, { x, y + (float) paragraph.firstLine * m_lineHeight, drawWidth,
                                         (float) paragraph.lineCount * m_lineHeight });
    if (hoveredLink < 0)
        return;
    g.setColour (kLinkHover);
    for (const auto& linkRun : m_linkRuns)
        if (linkRun.link == hoveredLink)
        {
            const auto& paragraph = m_paragraphs[(size_t) linkRun.paragraph];
            // The line origin is relative to its paragraph, hence the added lines above it.
            const float baseline = y + (float) paragraph.firstLine * m_lineHeight
                                 + paragraph.layout->getLine (linkRun.line).lineOrigin.y;
            g.fillRect (juce::Rectangle<float> (x + linkRun.area.getX(), baseline + 2.0f, linkRun.area.getWidth(), 1.0f));
        }
}

// Expects a point relative to the block, with the x and y given to Draw already subtracted; -1
// means no link, which Draw accepts as "none hovered".
int TextBlock::LinkAt (juce::Point<float> point) const
{
    for (const auto& linkRun : m_linkRuns)
        if (linkRun.area.contains (point))
            return linkRun.link;
    return -1;
}

juce::String TextBlock::LinkUrl (int index) const
{
    if (! juce::isPositiveAndBelow (index, m_links.size()))
        return {};
    // Cut from the full text, so a link shortened by the ellipsis still yields its whole URL.
    return m_text.substring (m_links[index].getStart(), m_links[index].getEnd());
}

// Can be lower than the number of links found, because of the cap per paragraph or paragraphs
// beyond the line limit.
int TextBlock::GetTaggedLinkCount() const
{
    int n = 0;
    for (const auto& paragraph : m_paragraphs)
        n += paragraph.linkIndices.size();
    return n;
}

juce::StringArray TextBlock::GetLineTexts() const
{
    juce::StringArray lines;
    for (const auto& paragraph : m_paragraphs)
    {
        if (paragraph.layout == nullptr)
        {
            lines.add ({});
            continue;
        }
        for (int l = 0; l < paragraph.lineCount && l < paragraph.layout->getNumLines(); ++l)
        {
            const auto range = paragraph.layout->getLine (l).stringRange;
            // Line ranges index the shown text, which may be cut and end in an ellipsis, not
            // m_text.
            lines.add (paragraph.shown.substring (range.getStart(), range.getEnd()).trimEnd());
        }
    }
    return lines;
}
} // namespace t3b
