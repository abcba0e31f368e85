/*
 * Converts between window and content size, and corrects a proposed window size so that the
 * content keeps the design ratio. Borders and the extra height are not part of the content, so
 * they are taken off before the ratio is compared and added back afterwards.
 */
#include "skin/VexlBoundsConstrainer.h"

void VexlBoundsConstrainer::SetDesignSize (int width, int height)
{
    m_designWidth = width;
    m_designHeight = height;
}

void VexlBoundsConstrainer::GetContentSize (int windowWidth, int windowHeight, int& contentWidth,
                                            int& contentHeight) const
{
    // Clamped at zero, so a window smaller than its frame has empty content; GetWindowSize undoes
    // this only where no clamping took place.
    contentWidth = juce::jmax (0, windowWidth - m_borders.getLeft() - m_borders.getRight());
    contentHeight = juce::jmax (0, windowHeight - m_borders.getBottom() - m_borders.getTop() - m_extraHeight);
}

void VexlBoundsConstrainer::GetWindowSize (int contentWidth, int contentHeight, int& windowWidth,
                                           int& windowHeight) const
{
    windowWidth = contentWidth + m_borders.getLeft() + m_borders.getRight();
    windowHeight = contentHeight + m_borders.getBottom() + m_borders.getTop() + m_extraHeight;
}

void VexlBoundsConstrainer::checkBounds (juce::Rectangle<int>& bounds, const juce::Rectangle<int>& previousBounds,
                                         const juce::Rectangle<int>& limits, bool isStretchingTop,
                                         bool isStretchingLeft, bool isStretchingBottom, bool isStretchingRight)
{
    // Without a design size there is no ratio to keep.
    if (m_designWidth <= 0 || m_designHeight <= 0)
    {
        ComponentBoundsConstrainer::checkBounds (bounds, previousBounds, limits, isStretchingTop, isStretchingLeft,
                                                 isStretchingBottom, isStretchingRight);
        return;
    }

    const double ratio = (double) m_designWidth / (double) m_designHeight;
    // The base class goes first, so the ratio is worked out from the size it has already adjusted.
    ComponentBoundsConstrainer::checkBounds (bounds, previousBounds, limits, isStretchingTop, isStretchingLeft,
                                             isStretchingBottom, isStretchingRight);

    int contentWidth = 0, contentHeight = 0;
    GetContentSize (bounds.getWidth(), bounds.getHeight(), contentWidth, contentHeight);
    // The height test also keeps the division from being by zero.
    if (contentHeight > 0 && (double) contentWidth / (double) contentHeight == ratio)
        return;

    // With an 800 x 400 design, borders of 5 all round and 20 extra, a 700 x 330 window has 300 of
    // content height; the width becomes 10 + 600 = 610 and the height stays 330.
    bounds.setWidth (m_borders.getLeft() + m_borders.getRight() + juce::roundToInt (contentHeight * ratio));
    bounds.setHeight (m_borders.getTop() + m_borders.getBottom() + m_extraHeight + contentHeight);
}
