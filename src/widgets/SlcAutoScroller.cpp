/*
 * Turns drag positions into timed scrolling of a viewport. Update records the pointer and starts
 * the timer when that point calls for a step; Tick then works from the stored point, so scrolling
 * goes on while the pointer rests. Both share the gesture's times and the armed flag.
 */
#include "widgets/SlcAutoScroller.h"

#include "core/Clock.h"
#include "widgets/SlcLayout.h"

namespace
{
constexpr int kTickMs = 30;
constexpr uint32_t kArmAfterMs = 300;
constexpr uint32_t kGestureEndsAfterMs = 1000; // silence that ends a gesture
} // namespace

SlcAutoScroller::SlcAutoScroller (juce::Viewport& viewport, std::function<bool()> canScroll)
    : m_viewport (viewport), m_canScroll (std::move (canScroll))
{
}

SlcAutoScroller::~SlcAutoScroller()
{
    stopTimer();
}

juce::Point<int> SlcAutoScroller::Step() const
{
    return SlcLayout::AutoScrollStep (m_lastPoint, m_viewport.getViewWidth(), m_viewport.getViewHeight(), m_columnWidth,
                                      m_rowHeight, m_fast);
}

void SlcAutoScroller::Update (juce::Point<int> point, bool fast, int columnWidth, int rowHeight)
{
    const uint32_t now = Clock::Get().Now();
    // The unsigned difference stays right when the 32-bit time wraps.
    if (! m_hasGesture || now - m_lastUpdate > kGestureEndsAfterMs)
    {
        m_hasGesture = true;
        m_gestureStart = now;
        m_gestureStartPoint = point;
        m_armed = false;
    }
    m_lastUpdate = now;
    m_lastPoint = point;
    m_fast = fast;
    m_columnWidth = columnWidth;
    m_rowHeight = rowHeight;
    const auto zone = SlcLayout::AutoScrollZone (columnWidth, rowHeight);
    if (! m_armed && (std::abs (point.x - m_gestureStartPoint.x) > zone.x
                      || std::abs (point.y - m_gestureStartPoint.y) > zone.y))
        m_armed = true;
    // A running timer is left alone, since starting it again would restart its interval and
    // frequent updates could hold the ticks off.
    if (! isTimerRunning() && Step() != juce::Point<int>())
        startTimer (kTickMs);
}

void SlcAutoScroller::Tick()
{
    if (Step() == juce::Point<int>() || ! m_canScroll())
    {
        stopTimer();
        return;
    }
    const uint32_t now = Clock::Get().Now();
    // A tick counts as an update, so a pointer resting longer than a second does not begin a new
    // gesture and lose its arming.
    m_lastUpdate = now;
    if (! m_armed)
    {
        if (now - m_gestureStart < kArmAfterMs)
            return;
        m_armed = true;
    }
    const auto before = m_viewport.getViewPosition();
    m_viewport.setViewPosition (before + Step());
    // The viewport limits the position to its content, so an unchanged one means the end is
    // reached.
    if (m_viewport.getViewPosition() == before)
        stopTimer();
}
