/*
 * Turns clicks into page requests and shows the page the owner reports back. A click leaves m_page
 * alone, so until setPage() is called the text and the buttons keep describing the old page.
 */
#include "ui/Pager.h"

#include "t3k/DisplayTexts.h"
#include "ui/Kit.h"

namespace ui
{
Pager::Pager()
{
    styleLabel (status, palette().textMuted, false, juce::Justification::centred, 13.0f);
    addAndMakeVisible (previous);
    addAndMakeVisible (next);
    addAndMakeVisible (status);
    previous.onClick = [this] {
        if (onPageChange && m_page > 1)
            onPageChange (m_page - 1);
    };
    next.onClick = [this] {
        if (onPageChange && m_page < m_pageCount)
            onPageChange (m_page + 1);
    };
    setPage (1, 1, 0);
}

// Enables a button only where there is a page to go to: setPage (0, 0, 0) reads as page 1 of 1 and
// turns both off.
void Pager::setPage (int page, int pageCount, int total)
{
    m_page = juce::jmax (1, page);
    m_pageCount = juce::jmax (1, pageCount);
    previous.setEnabled (m_page > 1);
    next.setEnabled (m_page < m_pageCount);
    status.setText ("Page " + juce::String (m_page) + " of " + juce::String (m_pageCount) + separator
                        + t3k::pluralize (total, "tone", {}),
                    juce::dontSendNotification);
}

void Pager::resized()
{
    const int w = getWidth();
    // At width 600 the 440-pixel group starts at 80, with the status 260 wide between the buttons.
    // At width 120 Previous keeps 90, Next gets 30 and the status nothing.
    const int c = juce::jmin (w, 440);
    const int x0 = (w - c) / 2;
    const int rowY = (getHeight() - 30) / 2;
    const int pw = juce::jmin (w, 90);
    const int nw = juce::jmax (0, juce::jmin (c - pw, 90));
    previous.setBounds (x0, rowY, pw, 30);
    next.setBounds (x0 + c - nw, rowY, nw, 30);
    status.setBounds (x0 + pw, rowY, juce::jmax (0, c - pw - nw), 30);
}
} // namespace ui
