#include "app/TickPacer.h"

#include "app/MainWindowTick.h"

TickPacer::TickPacer (juce::Component& window, MainWindowTick& tick)
    : m_tick (tick), m_frames (window, MainWindowTick::kTickIntervalMs, [this] { OnFrameTick(); })
{
    // Any thread: the message that comes of it wakes the frames.
    m_tick.SetWakeListener ([this] { triggerAsyncUpdate(); });
}

TickPacer::~TickPacer()
{
    m_tick.SetWakeListener ({});
    Stop();
}

void TickPacer::Start()
{
    m_running = true;
    m_frames.Start();
}

void TickPacer::Stop()
{
    m_running = false;
    cancelPendingUpdate();
    stopTimer();
    m_frames.Stop();
}

void TickPacer::OnFrameTick()
{
    m_tick.OnTimer();
    // Put to sleep by message, not here: this runs inside the frame callback that the
    // sleep takes away.
    if (m_tick.IsPassing())
        triggerAsyncUpdate();
}

void TickPacer::handleAsyncUpdate()
{
    if (! m_running)
        return;
    if (m_tick.IsPassing() && ! m_tick.IsWoken())
    {
        if (m_frames.IsRunning())
        {
            m_frames.Stop();
            startTimer (m_tick.MsUntilRetry() + 1);
        }
    }
    else
    {
        WakeUp();
    }
}

void TickPacer::timerCallback() { WakeUp(); }

void TickPacer::WakeUp()
{
    stopTimer();
    if (m_running && ! m_frames.IsRunning())
        m_frames.Start();
}
