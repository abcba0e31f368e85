#pragma once

#include "app/native/FrameTicker.h"

#include <juce_gui_basics/juce_gui_basics.h>

class MainWindowTick;

/** Calls the main window's tick: on frame callbacks while it ticks, and while its calls
    pass without a device, not at all but for one timer at the port retry, until the tick
    is woken. A frame callback that only passes still costs the message thread a call a
    frame. Message thread; the tick's wake may come on any thread. */
class TickPacer final : private juce::Timer, private juce::AsyncUpdater
{
public:
    /** Becomes the tick's wake listener. */
    TickPacer (juce::Component& window, MainWindowTick& tick);
    ~TickPacer() override;

    void Start();
    void Stop();
    /** False while asleep: no frame callback comes. */
    bool IsFrameTicking() const { return m_frames.IsRunning(); }

private:
    void OnFrameTick();
    /** Falls asleep or wakes up, as the tick now stands. */
    void handleAsyncUpdate() override;
    /** The port retry is due. */
    void timerCallback() override;
    void WakeUp();

    MainWindowTick& m_tick;
    FrameTicker m_frames;
    bool m_running = false;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (TickPacer)
};
