/*
 * Lays the notes out one source line at a time and keeps three parallel arrays for them: layout,
 * top and height. SetText fills the arrays and sizes the component; paint and FindFirstLineAt
 * depend on the tops rising from line to line. A screen reader gets the whole document as one
 * read-only value, whatever part is scrolled into view.
 */
#include "app/commands/ReleaseNotesText.h"

namespace
{
constexpr int kMargin = 6;
constexpr int kTopAndBottom = 4;

/** The notes as a static text whose value is the whole document. */
class NotesValue final : public juce::AccessibilityTextValueInterface
{
public:
    explicit NotesValue (const ReleaseNotesText& owner) : m_owner (owner) {}
    bool isReadOnly() const override { return true; }
    // Read from the component at each request, so a later SetText needs no update here.
    juce::String getCurrentValueAsString() const override { return m_owner.GetText(); }
    void setValueAsString (const juce::String&) override {}

private:
    const ReleaseNotesText& m_owner;
};
} // namespace

ReleaseNotesText::ReleaseNotesText()
{
    setWantsKeyboardFocus (true);
}

void ReleaseNotesText::SetText (const juce::String& text, int width)
{
    // The colour goes into the layouts, so a changed colour shows only after the next SetText.
    const auto colour = findColour (juce::TextEditor::textColourId);
    // A width of 788 leaves 776 for the words; a width of 12 or less gives 1, so the wrap width
    // stays positive.
    m_wrapWidth = width > 2 * kMargin ? width - 2 * kMargin : 1;
    const int lineHeight = juce::roundToInt (m_font.getHeight());

    m_text = text;
    juce::StringArray lines;
    // Only the laid-out copy has its tabs turned into spaces; m_text keeps them.
    lines.addLines (text.replace ("\t", "    "));
    m_layouts.clear();
    m_layouts.resize ((size_t) lines.size());
    m_tops.assign ((size_t) lines.size(), 0);
    m_heights.assign ((size_t) lines.size(), lineHeight);

    int y = kTopAndBottom;
    for (int i = 0; i < lines.size(); ++i)
    {
        auto& height = m_heights[(size_t) i];
        // A blank line gets no layout but keeps the default height, so the gap between paragraphs
        // remains.
        if (lines[i].trim().isNotEmpty())
        {
            juce::AttributedString line;
            line.setWordWrap (juce::AttributedString::byWord);
            line.append (lines[i], m_font, colour);
            m_layouts[(size_t) i].createLayout (line, (float) m_wrapWidth);
            // Rounded up so that a wrapped line does not run into the next. Heights of 14, 29 and
            // 14 give tops of 4, 18 and 47 and a component height of 65.
            height = juce::jmax (lineHeight, (int) std::ceil (m_layouts[(size_t) i].getHeight()));
        }
        m_tops[(size_t) i] = y;
        y += height;
    }
    setSize (width, y + kTopAndBottom);
    repaint();
}

int ReleaseNotesText::FindFirstLineAt (int y) const
{
    // The last line whose top is at or above y.
    const auto after = std::upper_bound (m_tops.begin(), m_tops.end(), y);
    return after == m_tops.begin() ? 0 : (int) (after - m_tops.begin()) - 1;
}

void ReleaseNotesText::paint (juce::Graphics& g)
{
    const auto clip = g.getClipBounds();
    const int width = juce::jmax (getWidth() - 2 * kMargin, 1);
    for (int i = FindFirstLineAt (clip.getY()); i < GetNumLines() && m_tops[(size_t) i] < clip.getBottom(); ++i)
        if (HasLayout (i))
            m_layouts[(size_t) i].draw (g, juce::Rectangle<int> (kMargin, m_tops[(size_t) i], width, m_heights[(size_t) i])
                                               .toFloat());
}

std::unique_ptr<juce::AccessibilityHandler> ReleaseNotesText::createAccessibilityHandler()
{
    return std::make_unique<juce::AccessibilityHandler> (
        *this, juce::AccessibilityRole::staticText, juce::AccessibilityActions(),
        juce::AccessibilityHandler::Interfaces { std::make_unique<NotesValue> (*this) });
}
