/*
 * A viewport with a 14-pixel vertical scroll bar that passes JUCE's visible-area changes to an
 * optional callback.
 */
#include "t3b/ScrollArea.h"

Tone3000View::ScrollArea::ScrollArea()
{
    setScrollBarsShown (true, false, false, false);
    setScrollBarThickness (14);
}

void Tone3000View::ScrollArea::visibleAreaChanged (const juce::Rectangle<int>& newVisibleArea)
{
    if (onVisibleAreaChanged)
        onVisibleAreaChanged (newVisibleArea);
}
