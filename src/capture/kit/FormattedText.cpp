/*
 * Turns markup into word-wrapped paragraphs with clickable links. SetText stores the markup, Build
 * splits it and lets a ParagraphReader make the attributed text and link ranges of each paragraph,
 * and Layout wraps them and stacks their tops. The layout is cached by m_layoutWidth, where -1
 * means it must be redone. The hover colour is part of the attributed text, so a change of hovered
 * link goes through Build and Relayout again, while LinkAt maps a point back to a link through the
 * finished layout.
 */
#include "capture/kit/FormattedText.h"

#include "capture/kit/Placeholders.h"
#include "t3b/KitText.h"

#include <cmath>
#include <string>

namespace ncu
{
// The two arguments swap places here; int and float convert into each other silently, so a mix-up
// would still compile.
juce::Font MakeFont (int styleFlags, float size) { return t3b::MakeFont (size, styleFlags); }

namespace
{
/** Reads one paragraph of markup into its runs and links. The reader looks only at
    characters inside the paragraph: every look-ahead is bounded by its length. */
class ParagraphReader
{
public:
    // Style and fonts are held by reference and must outlive the reader. A hovered link of -1
    // matches none, as links count from 0.
    ParagraphReader (const FormattedText::STYLE& style, const juce::Font& regular, const juce::Font& bold,
                     int hoveredLink)
        : m_style (style), m_regular (regular), m_bold (bold), m_hoveredLink (hoveredLink)
    {
    }

    // Plain characters gather in m_pending and are flushed before any state changes, so each run
    // gets the style it was read under. The escape is tested first so that it can protect any
    // mark. A mark that does not fit its pattern falls through and shows as plain text. An
    // unclosed run lasts to the end of its paragraph, because Build makes a new reader for each
    // one.
    void Read (const std::u32string& c, juce::AttributedString& out, std::vector<FormattedText::LINK>& links)
    {
        const size_t n = c.size();
        size_t i = 0;
        while (i < n)
        {
            const auto ch = c[i];
            if (ch == (char32_t) kMarkupEscape)
            {
                // An escape at the very end has nothing to protect and shows itself.
                m_pending += i + 1 < n ? c[i + 1] : ch;
                // For an escape at the very end this passes n by one, which still ends the loop.
                i += 2;
            }
            else if (ch == '*' && i + 1 < n && c[i + 1] == '*')
            {
                Flush (out);
                // Bold is a switch of its own: a closing brace does not end it.
                m_boldOn = ! m_boldOn;
                i += 2;
            }
            else if (ch == '[' && ReadLink (c, i, out, links))
                continue;
            else if (ch == '{' && i + 1 < n && (c[i + 1] == '!' || c[i + 1] == '~'))
            {
                Flush (out);
                (c[i + 1] == '!' ? m_important : m_muted) = true;
                i += 2;
            }
            else if (ch == '{' && i + 8 < n && c[i + 1] == '#' && c[i + 8] == ':')
            {
                Flush (out);
                // The mark is nine characters long with the colon at i + 8, so the six digits
                // start at i + 2. The temporary substring lives until the end of this statement,
                // by which time String has copied it.
                const auto hex = juce::String (juce::CharPointer_UTF32 (reinterpret_cast<const juce::juce_wchar*> (c.substr (i + 2, 6).c_str())));
                // The alpha is forced to opaque: "{#ff8000:" gives 0xffff8000.
                m_colour = juce::Colour (0xff000000u | (juce::uint32) hex.getHexValue32());
                m_colourRun = true;
                i += 9;
            }
            else if (ch == '}' && (m_colourRun || m_important || m_muted))
            {
                // Runs do not nest: the first closing brace ends whichever is open.
                Flush (out);
                m_colourRun = m_important = m_muted = false;
                ++i;
            }
            else
            {
                m_pending += ch;
                ++i;
            }
        }
        Flush (out);
    }

private:
    /** A link "[label](target)" starting at i: appended and i moved past it, or false. */
    bool ReadLink (const std::u32string& c, size_t& i, juce::AttributedString& out,
                   std::vector<FormattedText::LINK>& links)
    {
        // For "[Help](faq)" at i = 0, close is 5 and end is 10, so the label is 4 characters from
        // 1, the target 3 from 7, and i becomes 11. The first closing bracket of each sort counts,
        // so a target cannot contain ")". Nothing is flushed before the checks pass, so on false
        // the caller can still take "[" as plain text.
        const auto close = c.find (U']', i + 1);
        if (close == std::u32string::npos || close + 1 >= c.size() || c[close + 1] != '(')
            return false;
        const auto end = c.find (U')', close + 1);
        if (end == std::u32string::npos)
            return false;
        Flush (out);
        const auto label = Text (c.substr (i + 1, close - i - 1));
        const auto target = Text (c.substr (close + 2, end - close - 2));
        // The size before the push is this link's own number within the paragraph.
        const bool hovered = (int) links.size() == m_hoveredLink;
        if (label.isNotEmpty())
            out.append (label, m_regular,
                        juce::Colour (hovered ? FormattedText::kHoverColour : FormattedText::kLinkColour));
        // The range counts characters of the plain text without marks, the same positions the
        // layout's runs use.
        links.push_back ({ target, { m_position, m_position + label.length() } });
        m_position += label.length();
        i = end + 1;
        return true;
    }

    void Flush (juce::AttributedString& out)
    {
        if (m_pending.empty())
            return;
        const auto text = Text (m_pending);
        // The order decides when several states are on: a colour beats important, which beats
        // muted, which beats bold. Only a coloured run takes its weight from the bold switch;
        // important is always bold and muted always regular.
        if (m_colourRun)
            out.append (text, m_boldOn ? m_bold : m_regular, m_colour);
        else if (m_important)
            out.append (text, m_bold, juce::Colour (FormattedText::kImportantColour));
        else if (m_muted)
            out.append (text, m_regular, m_style.mutedColour);
        else if (m_boldOn)
            out.append (text, m_bold, m_style.boldColour);
        else
            out.append (text, m_regular, m_style.textColour);
        // Must advance for each text appended, or the label ranges of later links would be off.
        m_position += text.length();
        m_pending.clear();
    }

    static juce::String Text (const std::u32string& s)
    {
        // juce_wchar is 32 bits wide, so the buffer can be read as UTF-32; String makes its own
        // copy.
        return juce::String (juce::CharPointer_UTF32 (reinterpret_cast<const juce::juce_wchar*> (s.c_str())));
    }

    const FormattedText::STYLE& m_style;
    const juce::Font& m_regular;
    const juce::Font& m_bold;
    const int m_hoveredLink;
    std::u32string m_pending;
    int m_position = 0;
    bool m_boldOn = false, m_colourRun = false, m_important = false, m_muted = false;
    juce::Colour m_colour;
};

std::vector<std::u32string> SplitParagraphs (const juce::String& markup)
{
    std::vector<std::u32string> paragraphs;
    // Carriage returns go first so that Windows line ends also form "\n\n". A single newline stays
    // inside its paragraph, and a kParagraphBreak already in the text splits as well.
    const auto text = markup.removeCharacters ("\r").replace ("\n\n", juce::String::charToString (kParagraphBreak));
    if (text.isEmpty())
        return paragraphs;
    paragraphs.emplace_back();
    for (auto p = text.getCharPointer(); ! p.isEmpty(); ++p)
    {
        if (*p == kParagraphBreak)
            paragraphs.emplace_back();
        else
            paragraphs.back() += (char32_t) *p;
    }
    return paragraphs;
}
} // namespace

FormattedText::FormattedText() : FormattedText (STYLE {}) {}

FormattedText::FormattedText (const STYLE& style) : m_style (style) { setInterceptsMouseClicks (true, false); }

void FormattedText::SetText (const juce::String& markup)
{
    if (markup == m_text)
        return;
    m_text = markup;
    // The indices belong to the old text, and Build would colour whichever new link has the same
    // numbers.
    m_hovered = { -1, -1 };
    Build();
    m_layoutWidth = -1;
    // The old text's height would size the owner wrongly until the next layout.
    m_height = 0;
    // Without a width yet, the layout waits for resized or HeightForWidth.
    if (getWidth() > 0)
        Layout (getWidth());
    repaint();
}

// More than a query: it replaces the stored layouts. If the component has another width, paint
// lays the text out again.
int FormattedText::HeightForWidth (int width)
{
    Layout (width);
    return m_height;
}

bool FormattedText::HasOrphanWord (int width)
{
    Layout (width);
    for (const auto& paragraph : m_paragraphs)
    {
        const int lines = paragraph.layout.getNumLines();
        if (lines < 2)
            continue;
        // The last line's characters are cut from the plain text and trimmed, so a trailing blank
        // does not hide a lone word.
        const auto range = paragraph.layout.getLine (lines - 1).stringRange;
        const auto last = paragraph.text.getText().substring (range.getStart(), range.getEnd()).trim();
        if (last.isNotEmpty() && ! last.containsChar (' '))
            return true;
    }
    return false;
}

// Uses the layout as it stands. All lines are searched, so a label wrapped over two lines can be
// hit on both.
std::pair<int, int> FormattedText::LinkAt (juce::Point<float> point) const
{
    const auto x0 = (float) TextX();
    for (size_t p = 0; p < m_paragraphs.size(); ++p)
    {
        const auto& paragraph = m_paragraphs[p];
        for (size_t l = 0; l < paragraph.links.size(); ++l)
        {
            const auto& label = paragraph.links[l].label;
            for (const auto& line : paragraph.layout)
            {
                // With top 40, line origin 14, ascent 12 and descent 4, the line takes y from 42
                // up to but not including 58.
                const float baseline = (float) paragraph.top + line.lineOrigin.y;
                if (point.y < baseline - line.ascent || point.y >= baseline + line.descent)
                    continue;
                for (const auto* run : line.runs)
                {
                    if (! run->stringRange.intersects (label))
                        continue;
                    const auto extent = run->getRunBoundsX();
                    const float left = x0 + line.lineOrigin.x + extent.getStart();
                    const float right = std::max (left, x0 + line.lineOrigin.x + extent.getEnd());
                    if (point.x >= left && point.x < right)
                        return { (int) p, (int) l };
                }
            }
        }
    }
    return { -1, -1 };
}

void FormattedText::mouseMove (const juce::MouseEvent& e)
{
    const auto link = LinkAt (e.position);
    // Only a change is passed on, since SetHovered rebuilds all paragraphs.
    if (link != m_hovered)
        SetHovered (link);
}

void FormattedText::mouseExit (const juce::MouseEvent&)
{
    if (m_hovered.first >= 0)
        SetHovered ({ -1, -1 });
}

void FormattedText::mouseUp (const juce::MouseEvent& e)
{
    // The link is looked up at the release point, and a press that turned into a drag does not
    // count as a click.
    const auto link = LinkAt (e.position);
    if (link.first < 0 || e.mouseWasDraggedSinceMouseDown() || onLinkClicked == nullptr)
        return;
    // A copy: the owner may set another text from the callback.
    const auto target = m_paragraphs[(size_t) link.first].links[(size_t) link.second].target;
    onLinkClicked (target);
}

void FormattedText::paint (juce::Graphics& g)
{
    // Returns at once unless the width differs from the last layout, for instance after
    // HeightForWidth measured another one.
    Layout (getWidth());
    const int x0 = TextX();
    for (const auto& paragraph : m_paragraphs)
    {
        if (m_style.bullets && paragraph.layout.getNumLines() > 0)
        {
            // The bullet's centre lies 0.32 of the font size above the first baseline, 4.48 for
            // size 14.
            const float cy = (float) paragraph.top + paragraph.layout.getLine (0).lineOrigin.y - 0.32f * m_style.fontSize;
            g.setColour (m_style.textColour);
            g.fillEllipse (juce::Rectangle<float> (5.0f, 5.0f).withCentre ({ 0.4f * (float) m_style.indent, cy }));
        }
        paragraph.layout.draw (g, juce::Rectangle<int> (x0, paragraph.top, m_layoutWidth - x0, paragraph.height).toFloat());
    }
}

void FormattedText::resized() { Layout (getWidth()); }

// Throws away the layouts with the old paragraphs. Callers must reset m_layoutWidth and lay out
// afterwards, or Layout would return early for an unchanged width and leave them empty.
void FormattedText::Build()
{
    const auto regular = MakeFont (0, m_style.fontSize);
    const auto bold = MakeFont (1, m_style.fontSize);
    // Only what the font's own height lacks is added: 1.35 * 14 = 18.9 less a font height of 16
    // gives 2.9. A taller font adds nothing.
    const float extra = std::max (0.0f, m_style.lineSpacing * m_style.fontSize - regular.getHeight());

    m_paragraphs.clear();
    const auto sources = SplitParagraphs (m_text);
    m_paragraphs.resize (sources.size());
    for (size_t p = 0; p < sources.size(); ++p)
    {
        auto& paragraph = m_paragraphs[p];
        paragraph.text.setWordWrap (juce::AttributedString::byWord);
        paragraph.text.setLineSpacing (extra);
        paragraph.text.setJustification (m_style.justification);
        // Link numbers start again in each paragraph, so only the hovered paragraph gets one.
        ParagraphReader reader (m_style, regular, bold, (int) p == m_hovered.first ? m_hovered.second : -1);
        reader.Read (sources[p], paragraph.text, paragraph.links);
    }
}

void FormattedText::Layout (int width)
{
    if (width <= 0 || width == m_layoutWidth)
        return;
    m_layoutWidth = width;
    ++m_layoutCount;
    const float textWidth = (float) std::max (1, width - TextX());
    int total = 0;
    for (size_t p = 0; p < m_paragraphs.size(); ++p)
    {
        auto& paragraph = m_paragraphs[p];
        paragraph.top = total;
        paragraph.layout.createLayout (paragraph.text, textWidth);
        // Rounding up keeps tops on whole pixels: heights 33.2 and 16 with a gap of 16 give tops 0
        // and 50 and a total of 66. No gap follows the last paragraph.
        paragraph.height = (int) std::ceil (paragraph.layout.getHeight());
        total += paragraph.height + (p + 1 < m_paragraphs.size() ? m_style.paragraphGap : 0);
    }
    m_height = total;
}

void FormattedText::Relayout()
{
    // The width is saved before -1 forces a new pass; text that was never laid out stays so.
    const int width = m_layoutWidth;
    m_layoutWidth = -1;
    if (width >= 1)
        Layout (width);
}

// The new link must be stored before Build, which reads it to choose the link colours.
void FormattedText::SetHovered (std::pair<int, int> link)
{
    m_hovered = link;
    setMouseCursor (link.first >= 0 ? juce::MouseCursor::PointingHandCursor : juce::MouseCursor::NormalCursor);
    Build();
    Relayout();
    repaint();
}
} // namespace ncu
