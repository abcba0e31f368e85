#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/** Keeps the main window's content at its design proportions while the window is
    dragged larger or smaller: the edge the user drags leads (the larger zoom for a
    corner or a move), the frame and title bar are left out of the ratio, and the zoom
    stays between a quarter and what the display and the maximum size allow. Owned by
    the main window; message thread. */
class MainWindowConstrainer final : public juce::ComponentBoundsConstrainer
{
public:
    MainWindowConstrainer (int designWidth, int designHeight) : m_designWidth (designWidth), m_designHeight (designHeight) {}

    /** The window's frame and title bar around the content. */
    void SetFrame (juce::BorderSize<int> frame) { m_frame = frame; }
    static constexpr double kMinimumZoom = 0.25;

    void checkBounds (juce::Rectangle<int>& bounds, const juce::Rectangle<int>& previousBounds,
                      const juce::Rectangle<int>& limits, bool isStretchingTop, bool isStretchingLeft,
                      bool isStretchingBottom, bool isStretchingRight) override;

private:
    const int m_designWidth, m_designHeight;
    juce::BorderSize<int> m_frame;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (MainWindowConstrainer)
};
