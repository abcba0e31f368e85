/*
 * Draws a row of text tabs and changes the selection on mouse release. Painting and hit testing
 * both take their x ranges from tabRanges, which measures the labels afresh on each call, so the
 * drawn and the clickable areas agree.
 */
#include "ui/TabBar.h"

#include "ui/Kit.h"

namespace ui
{
std::vector<juce::Range<int>> TabBar::tabRanges() const
{
    // Always measured in bold, so the selection does not move the tabs.
    std::vector<juce::Range<int>> ranges;
    int x = 0;
    for (const auto& text : tabs)
    {
        const int w = iconTextWidth (makeFont (14.0f, bold), text);
        // A tab is its text plus 28 px, followed by a 4 px gap that belongs to no tab: texts 40
        // and 50 px wide give [0, 68) and [72, 150).
        ranges.emplace_back (x, x + w + 28);
        x += w + 32;
    }
    return ranges;
}

void TabBar::paint (juce::Graphics& g)
{
    const auto& p = palette();
    g.setColour (p.border);
    g.fillRect (0, getHeight() - 1, getWidth(), 1);
    const auto ranges = tabRanges();
    for (int i = 0; i < tabs.size(); ++i)
    {
        const juce::Rectangle<int> box (ranges[(size_t) i].getStart(), 0, ranges[(size_t) i].getLength(), juce::jmax (0, getHeight() - 2));
        const bool on = i == selected;
        g.setColour (on ? p.accent : p.textMuted);
        g.setFont (makeFont (14.0f, on ? bold : plain));
        drawIconText (g, tabs[i], box, juce::Justification::centred);
        if (on)
        {
            g.setColour (p.accent);
            g.fillRect (box.getX(), getHeight() - 2, box.getWidth(), 2);
        }
    }
}

void TabBar::mouseUp (const juce::MouseEvent& event)
{
    const auto ranges = tabRanges();
    for (int i = 0; i < (int) ranges.size(); ++i)
    {
        if (! ranges[(size_t) i].contains (event.x))
            continue;
        if (i != selected)
        {
            // Set before onChange, so the handler already sees the new selection.
            selected = i;
            repaint();
            if (onChange)
                onChange (i);
        }
        return;
    }
}
} // namespace ui
