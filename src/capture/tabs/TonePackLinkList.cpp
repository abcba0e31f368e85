/*
 * Lays link chips out in wrapped rows, paints them and keeps the tooltip in step with what the
 * mouse is over. A click on a close mark passes the index to onRemove; the list itself changes
 * when the owner calls SetItems. The second component draws two headings in rectangles that its
 * owner sets beforehand.
 */
#include "capture/tabs/TonePackLinkList.h"

#include "capture/kit/FormattedText.h"
#include "capture/kit/KitFields.h"
#include "capture/tabs/TabDrawing.h"
#include "t3b/KitText.h"

namespace ncu
{
TonePackLinkList::TonePackLinkList (juce::Colour textColour)
    : TonePackClosableItems ({ 8, 9, 3 }, juce::MouseCursor::NormalCursor), m_textColour (textColour)
{
}

TonePackLinkList::~TonePackLinkList() = default;

int TonePackLinkList::Layout (int width)
{
    const auto font = MakeFont (0, 13.0f);
    m_itemRects.clearQuick();
    int x = 0, y = 0;
    for (const auto& item : m_items)
    {
        // The text counts for 260 px at most; the other 31 are 8 before it and 23 after it for the
        // close mark. A 300 px text gives a 291 px chip, or less in a narrower list.
        const int w = juce::jmax (0, juce::jmin (width, juce::jmin (t3b::TextWidth (font, item), 260) + 31));
        if (x > 0 && x + w > width)
        {
            y += 27;
            x = 0;
        }
        m_itemRects.add ({ x, y, w, 21 });
        x += w + 6;
    }
    // Rows are 21 px high and start 27 px apart, so two rows need 48 px.
    return m_items.isEmpty() ? 0 : y + 21;
}

void TonePackLinkList::Hovered (const juce::MouseEvent& e)
{
    // The base class updates m_hovered before this call, so a close mark wins over its chip.
    // Elsewhere on a chip the tip gives the whole text, which the chip may be too narrow to show;
    // off the chips it is empty.
    juce::String tip;
    if (m_hovered >= 0)
        tip = "Remove";
    else
        for (int k = 0; k < m_itemRects.size(); ++k)
            if (m_itemRects.getReference (k).contains (e.getPosition()))
                tip = m_items[k];
    SetTip (*this, tip);
}

void TonePackLinkList::mouseUp (const juce::MouseEvent& e)
{
    if (const int i = CloseAt (e.getPosition()); i >= 0 && onRemove)
        onRemove (i);
}

void TonePackLinkList::paint (juce::Graphics& g)
{
    const auto font = MakeFont (0, 13.0f);
    const auto closeFont = MakeFont (1, 14.0f);
    for (int i = 0; i < m_itemRects.size(); ++i)
    {
        const auto& r = m_itemRects.getReference (i);
        g.setColour (juce::Colour (0xff1c1c1f));
        g.fillRoundedRectangle (r.toFloat(), 5.0f);
        g.setColour (juce::Colour (0xff333333));
        g.drawRoundedRectangle (OutlineRect (r), 5.0f, 1.0f);
        t3b::DrawText (g, m_items[i], font, m_textColour,
                       { r.getX() + 8, r.getY(), juce::jmax (0, r.getWidth() - 31), r.getHeight() },
                       juce::Justification::centredLeft);
        t3b::DrawText (g, juce::String (juce::CharPointer_UTF8 ("\xc3\x97")), closeFont,
                       juce::Colour (i == m_hovered ? 0xffffffff : 0xff999999), CloseBox (i),
                       juce::Justification::centred);
    }
}

void TonePackLinksContent::paint (juce::Graphics& g)
{
    const auto font = MakeFont (0, 14.0f);
    t3b::DrawText (g, "Web Links", font, juce::Colour (0xffb4b4b4), webLinksHeading, juce::Justification::centredLeft);
    t3b::DrawText (g, "Linked Tones", font, juce::Colour (0xffb4b4b4), linkedTonesHeading,
                   juce::Justification::centredLeft);
}
} // namespace ncu
