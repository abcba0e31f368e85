#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/** Repaints the windows below a popup menu's window once that window hides or goes.
    Under X the framework repaints what a closed menu uncovered when it handles the
    server's expose events, and it can leave those in Xlib's queue until the next pointer
    event: the closed menu stayed drawn until the pointer passed over it. Follow makes
    one that deletes itself with the window. Message thread. */
class MenuWindowTrail final : private juce::ComponentListener
{
public:
    static void Follow (juce::Component& menuWindow);

    /** Repaints the part of every other showing desktop window inside the screen area. */
    static void RepaintBelow (const juce::Component& menuWindow, juce::Rectangle<int> screenArea);

private:
    explicit MenuWindowTrail (juce::Component& menuWindow);
    ~MenuWindowTrail() override = default;

    void componentMovedOrResized (juce::Component&, bool, bool) override;
    void componentVisibilityChanged (juce::Component&) override;
    void componentBeingDeleted (juce::Component&) override;

    juce::Rectangle<int> m_shownAt;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (MenuWindowTrail)
};
