/*
 * Turns a proposed window rectangle into one whose content is the design size times a single zoom,
 * then passes it to the base class for the on-screen rules.
 */
#include "app/MainWindowConstrainer.h"

void MainWindowConstrainer::checkBounds (juce::Rectangle<int>& bounds, const juce::Rectangle<int>& previousBounds,
                                         const juce::Rectangle<int>& limits, bool isStretchingTop,
                                         bool isStretchingLeft, bool isStretchingBottom, bool isStretchingRight)
{
    const int frameWidth = m_frame.getLeftAndRight(), frameHeight = m_frame.getTopAndBottom();
    const double zoomX = (double) (bounds.getWidth() - frameWidth) / m_designWidth;
    const double zoomY = (double) (bounds.getHeight() - frameHeight) / m_designHeight;
    const bool sideEdge = isStretchingLeft || isStretchingRight, topOrBottomEdge = isStretchingTop || isStretchingBottom;
    // With a design of 1000 x 500, no frame and the right edge dragged to 1500 x 500, zoomX is 1.5
    // and zoomY 1.0; the side edge leads, so the result is 1500 x 750.
    double zoom = sideEdge && ! topOrBottomEdge ? zoomX : (topOrBottomEdge && ! sideEdge ? zoomY : juce::jmax (zoomX, zoomY));

    double largest = juce::jmin ((double) (getMaximumWidth() - frameWidth) / m_designWidth,
                                 (double) (getMaximumHeight() - frameHeight) / m_designHeight);
    if (! limits.isEmpty())
        largest = juce::jmin (largest, (double) (limits.getWidth() - frameWidth) / m_designWidth,
                              (double) (limits.getHeight() - frameHeight) / m_designHeight);
    // The inner jmax keeps the range valid when the display has no room even for the smallest
    // zoom; the minimum then wins.
    zoom = juce::jlimit (kMinimumZoom, juce::jmax (kMinimumZoom, largest), zoom);

    // Rounded down, so a zoom that just fits the display still fits after rounding.
    const int width = frameWidth + (int) std::floor (m_designWidth * zoom);
    const int height = frameHeight + (int) std::floor (m_designHeight * zoom);
    // Dragging the left or top edge holds the opposite edge where it was, since the corrected size
    // may differ from the dragged one.
    const int x = isStretchingLeft ? previousBounds.getRight() - width : bounds.getX();
    const int y = isStretchingTop ? previousBounds.getBottom() - height : bounds.getY();
    bounds = { x, y, width, height };
    // What is left to the framework: the on-screen amounts.
    juce::ComponentBoundsConstrainer::checkBounds (bounds, previousBounds, limits, isStretchingTop, isStretchingLeft,
                                                   isStretchingBottom, isStretchingRight);
}
