#include "app/native/FrameTicker.h"

FrameTicker::FrameTicker (juce::Component& window, int intervalMs, std::function<void()> onTick)
    : m_window (window),
      m_intervalMs (juce::jmax (1, intervalMs)),
      m_onTick (std::move (onTick)),
      m_fallback (m_intervalMs, [this] { Tick(); })
{
    m_window.addComponentListener (this);
}

FrameTicker::~FrameTicker()
{
    m_window.removeComponentListener (this);
    m_frames.reset();
    m_fallback.Stop();
}

void FrameTicker::Start()
{
    JUCE_ASSERT_MESSAGE_THREAD
    m_running = true;
    m_nextDue = juce::Time::getMillisecondCounter() + (uint32_t) m_intervalMs;
    UpdateSource();
}

void FrameTicker::Stop()
{
    JUCE_ASSERT_MESSAGE_THREAD
    m_running = false;
    m_frames.reset();
    m_frameDriven = false;
    m_fallback.Stop();
}

void FrameTicker::UpdateSource()
{
    if (! m_running)
        return;
    // A peer made later (or remade for full screen) is taken up here; the attachment
    // follows the window's peer by itself from then on.
    m_frameDriven = m_window.getPeer() != nullptr;
    if (m_frameDriven)
    {
        if (m_frames == nullptr)
            m_frames = std::make_unique<juce::VBlankAttachment> (&m_window, [this] {
                OnFrame (juce::Time::getMillisecondCounter());
            });
        m_fallback.Stop();
    }
    else
    {
        m_frames.reset();
        if (! m_fallback.IsRunning())
            m_fallback.Start();
    }
}

void FrameTicker::OnFrame (uint32_t nowMs)
{
    if (! m_running)
        return;
    const auto late = (int32_t) (nowMs - m_nextDue);
    if (late < -kHalfFrameMs)
        return;
    // After a stall the next tick counts from now, as missed ticks are not made up.
    m_nextDue = late > m_intervalMs ? nowMs + (uint32_t) m_intervalMs : m_nextDue + (uint32_t) m_intervalMs;
    Tick();
}

void FrameTicker::Tick()
{
    if (m_running && m_onTick)
        m_onTick();
}
