#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <functional>

/** Scrolls a list's viewport while something dragged rests near its edges: a tick every
    30 ms once the gesture is armed (300 ms after it began, or at once when the pointer
    moved on purpose). Reads the time from the program's Clock, so tests step it. Owned
    by its list; message thread. */
class SlcAutoScroller : private juce::Timer
{
public:
    /** `canScroll` says whether the list shows; a list out of sight never scrolls. */
    SlcAutoScroller (juce::Viewport& viewport, std::function<bool()> canScroll);
    ~SlcAutoScroller() override;

    /** The pointer at `point` in the viewport, for cells of the given size. */
    void Update (juce::Point<int> point, bool fast, int columnWidth, int rowHeight);
    void Tick();
    void Stop() { stopTimer(); }
    bool IsRunning() const { return isTimerRunning(); }

private:
    void timerCallback() override { Tick(); }
    juce::Point<int> Step() const;

    juce::Viewport& m_viewport;
    std::function<bool()> m_canScroll;
    int m_columnWidth = 0, m_rowHeight = 0;
    uint32_t m_gestureStart = 0, m_lastUpdate = 0;
    bool m_hasGesture = false, m_armed = false, m_fast = false;
    juce::Point<int> m_gestureStartPoint, m_lastPoint;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (SlcAutoScroller)
};
