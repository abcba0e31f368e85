/*
 * Shows tones as clickable cards in equal columns inside a vertical scroller, or a line of text
 * while there are none. New tones and the start of loading both drop the old cards and lay out
 * again. layoutCards measures and places in one walk, and card clicks are passed on to
 * onToneClicked.
 */
#include "ui/ToneGrid.h"

#include "ui/Kit.h"

namespace ui
{
namespace
{
constexpr int kGap = 12;
constexpr int kColumn = 220;
} // namespace

ToneGrid::ToneGrid()
{
    m_viewport.setViewedComponent (&m_content, false);
    m_viewport.setScrollBarsShown (true, false);
    addAndMakeVisible (m_viewport);
}

ToneGrid::~ToneGrid()
{
    dropCards();
}

void ToneGrid::dropCards()
{
    // The content does not own its children; clearing m_cards is what deletes them.
    m_content.removeAllChildren();
    m_cards.clear();
}

int ToneGrid::columnsFor (int width) const
{
    // Counts one gap extra because n columns have only n - 1 gaps. A width of 700 gives 712 / 232
    // = 3 columns, and cards of (700 - 24) / 3 = 225 px.
    return juce::jmax (1, (width + kGap) / (kColumn + kGap));
}

int ToneGrid::layoutCards (int width, bool place)
{
    const int columns = columnsFor (width);
    const int cardWidth = (width - kGap * (columns - 1)) / columns;
    if (m_cards.empty())
        return 0;
    int top = 0, total = 0, rowHeight = 0;
    for (size_t i = 0; i < m_cards.size(); ++i)
    {
        const int column = (int) i % columns;
        // A finished row is added only when the next one starts, as high as its tallest card; the
        // last row is added in the return.
        if (column == 0 && i > 0)
        {
            top += rowHeight + kGap;
            total += rowHeight + kGap;
            rowHeight = 0;
        }
        auto& card = *m_cards[i];
        const int h = ToneCard::heightFor (card.tone, card.clickable, cardWidth);
        rowHeight = juce::jmax (rowHeight, h);
        if (place)
            card.setBounds ((cardWidth + kGap) * column, top, cardWidth, h);
    }
    return juce::jmax (0, total + rowHeight);
}

int ToneGrid::preferredHeight (int width) const
{
    if (m_cards.empty())
        return 120;
    // With place false layoutCards changes nothing, so the cast keeps this method const in effect.
    return const_cast<ToneGrid*> (this)->layoutCards (width, false);
}

void ToneGrid::setTones (const juce::Array<t3k::Tone>& tones)
{
    dropCards();
    for (const auto& tone : tones)
    {
        auto card = std::make_unique<ToneCard> (tone, true);
        card->onClick = [this] (const t3k::Tone& clicked) {
            if (onToneClicked)
                onToneClicked (clicked);
        };
        m_content.addAndMakeVisible (*card);
        m_cards.push_back (std::move (card));
    }
    // Ends the loading state here too, so an empty result shows emptyText.
    m_loading = false;
    m_viewport.setViewPosition (0, 0);
    // Called directly, since new cards do not change the grid's own size.
    resized();
    repaint();
}

void ToneGrid::setLoading (bool on)
{
    m_loading = on;
    if (on)
    {
        dropCards();
        resized();
    }
    repaint();
}

void ToneGrid::resized()
{
    m_viewport.setBounds (getLocalBounds());
    const int contentWidth = juce::jmax (0, m_viewport.getWidth() - m_viewport.getScrollBarThickness() - 4);
    m_content.setSize (contentWidth, layoutCards (contentWidth, true));
}

void ToneGrid::paint (juce::Graphics& g)
{
    if (! m_cards.empty())
        return;
    g.setColour (palette().textFaint);
    g.setFont (makeFont (14.0f));
    g.drawText (m_loading ? juce::String ("Loading...") : emptyText, juce::Rectangle<int> (0, 0, getWidth(), juce::jlimit (0, 120, getHeight())),
                juce::Justification::centred, true);
}
} // namespace ui
