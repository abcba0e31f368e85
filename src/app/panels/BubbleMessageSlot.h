#pragma once

#include "app/panels/PanelSlot.h"

#include <juce_graphics/juce_graphics.h>

/** The bubble that shows short notices over the main content. Its component is a hidden
    child of the main content; the content sets its colour and keeps it on top. */
class BubbleMessageSlot : public PanelSlot
{
public:
    /** Points at target (main content coordinates), at most 640 wide and no wider than
        a target wider than a pixel; goes after durationMs or a click, and is kept for the
        next text. */
    virtual void ShowText (juce::Rectangle<int> target, const juce::AttributedString& text, int durationMs) = 0;
};
