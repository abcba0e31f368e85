#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <utility>

/** A bare window at the screen's top-left corner round a content component of its own,
    for tests that drive the real pointer over it. */
template <typename Content>
struct DesktopTestWindow final : juce::Component
{
    template <typename... Args>
    explicit DesktopTestWindow (int width, int height, Args&&... contentArgs)
        : content (std::forward<Args> (contentArgs)...)
    {
        addAndMakeVisible (content);
        setSize (width, height);
        content.setTopLeftPosition (0, 0);
        addToDesktop (juce::ComponentPeer::windowIsTemporary);
        setTopLeftPosition (0, 0);
        setVisible (true);
        toFront (true);
    }
    ~DesktopTestWindow() override { removeFromDesktop(); }

    Content content;
};
