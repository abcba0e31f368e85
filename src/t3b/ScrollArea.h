#pragma once

#include "t3b/Tone3000View.h"

#include <functional>

/** The view's page viewport: a vertical bar only, always shown, reporting each new
    visible area (for paging and stuck headers). Owned by the view; message thread. */
class Tone3000View::ScrollArea final : public juce::Viewport
{
public:
    ScrollArea();

    std::function<void (juce::Rectangle<int>)> onVisibleAreaChanged;

    void visibleAreaChanged (const juce::Rectangle<int>& newVisibleArea) override;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ScrollArea)
};
