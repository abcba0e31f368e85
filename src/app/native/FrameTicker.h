#pragma once

#include "app/native/MessageLoopTicker.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <functional>

/** Calls back on the message thread every `intervalMs` on average. While the watched
    window has a peer the ticks ride on the peer's frame callbacks, which wake the
    message thread anyway, so ticking costs no wake-up of its own; a tick is due once
    the interval has passed since the last one was due (less half a frame), which keeps
    the mean interval exact. Without a peer (before the window is on the desktop, or in
    a test without one) a MessageLoopTicker ticks instead. Message thread. */
class FrameTicker final : private juce::ComponentListener
{
public:
    FrameTicker (juce::Component& window, int intervalMs, std::function<void()> onTick);
    ~FrameTicker() override;

    void Start();
    void Stop();
    bool IsRunning() const { return m_running; }
    /** True while the ticks ride on frame callbacks. */
    bool IsFrameDriven() const { return m_frameDriven; }

    /** One frame callback at `nowMs`: ticks when one is due. For tests. */
    void OnFrame (uint32_t nowMs);

private:
    void componentParentHierarchyChanged (juce::Component&) override { UpdateSource(); }
    void UpdateSource();
    void Tick();

    static constexpr int kHalfFrameMs = 5;

    juce::Component& m_window;
    const int m_intervalMs;
    std::function<void()> m_onTick;
    MessageLoopTicker m_fallback;
    std::unique_ptr<juce::VBlankAttachment> m_frames;
    bool m_running = false;
    bool m_frameDriven = false;
    uint32_t m_nextDue = 0;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (FrameTicker)
};
