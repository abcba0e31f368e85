#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <functional>

// What the tone lists and the creators list share: the rounded panel, the column header's
// sticky placement and background, and a row's hover fill and separator. Message thread.
namespace t3b
{
/** The rounded panel that holds a list's header, rows and Retry; its owner paints the
    footer below the rows. Owned by its list. */
class ListPanel final : public juce::Component
{
public:
    ListPanel() = default;

    std::function<void (juce::Graphics&)> paintFooter;

    void paint (juce::Graphics& g) override;
    void paintOverChildren (juce::Graphics& g) override;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ListPanel)
};

/** Puts the header at the top of the visible part of the panel (scrollTop in the list's
    coordinates), never above the panel's top nor below its last 40 pixels, in front of
    the rows; returns whether it is stuck (moved off the panel's top). */
bool PlaceStickyHeader (juce::Component& header, const juce::Component& panel, int scrollTop);

/** A column header's fill with rounded top corners unless stuck, and its bottom line. */
void PaintListHeaderBackground (juce::Graphics& g, juce::Rectangle<int> bounds, bool stuck);

/** A list's column header that stays at the top of the visible part of its panel; the
    list paints its labels over the background. Clicks go through to the rows. */
class StickyListHeader : public juce::Component
{
public:
    StickyListHeader() { setInterceptsMouseClicks (false, false); }

    bool IsStuck() const { return m_stuck; }
    /** Places it over `panel` for `scrollTop`; repaints it only when it sticks or comes loose. */
    void Place (const juce::Component& panel, int scrollTop);

protected:
    void PaintBackground (juce::Graphics& g) const { PaintListHeaderBackground (g, getLocalBounds(), m_stuck); }

private:
    bool m_stuck = false;
};

/** A row's hover fill (rounded at the bottom for the last row) and, unless last, its
    separator. */
void PaintRowBackground (juce::Graphics& g, juce::Rectangle<int> bounds, bool highlighted, bool isLast);
} // namespace t3b
