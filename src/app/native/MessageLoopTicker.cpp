#include "app/native/MessageLoopTicker.h"

#include <cstdint>
#include <sys/timerfd.h>
#include <unistd.h>

MessageLoopTicker::MessageLoopTicker (int intervalMs, std::function<void()> onTick)
    : m_intervalMs (juce::jmax (1, intervalMs)), m_onTick (std::move (onTick))
{
    m_timer = ::timerfd_create (CLOCK_MONOTONIC, TFD_NONBLOCK | TFD_CLOEXEC);
}

MessageLoopTicker::~MessageLoopTicker()
{
    if (m_timer < 0)
        return;
    SetRunning (false);
    ::close (m_timer);
}

void MessageLoopTicker::SetRunning (bool running)
{
    // The loop polls every descriptor it watches on each wake-up, so only a running
    // ticker is in the set: most of the time the window's frames tick instead.
    if (running != m_running)
    {
        if (running)
            juce::LinuxEventLoop::registerFdCallback (m_timer, [this] (int fd) { OnExpired (fd); });
        else
            juce::LinuxEventLoop::unregisterFdCallback (m_timer);
    }
    m_running = running;
}

void MessageLoopTicker::Start()
{
    JUCE_ASSERT_MESSAGE_THREAD
    if (m_timer < 0)
        return;
    const timespec interval { m_intervalMs / 1000, (long) (m_intervalMs % 1000) * 1000000L };
    const itimerspec setting { interval, interval };
    SetRunning (::timerfd_settime (m_timer, 0, &setting, nullptr) == 0);
}

void MessageLoopTicker::Stop()
{
    JUCE_ASSERT_MESSAGE_THREAD
    if (m_timer < 0)
        return;
    const itimerspec off {};
    ::timerfd_settime (m_timer, 0, &off, nullptr);
    // An expiry already waiting would still be read: it is, here, and dropped.
    uint64_t expirations = 0;
    [[maybe_unused]] const auto read = ::read (m_timer, &expirations, sizeof (expirations));
    SetRunning (false);
}

void MessageLoopTicker::OnExpired (int fd)
{
    uint64_t expirations = 0;
    if (::read (fd, &expirations, sizeof (expirations)) != (ssize_t) sizeof (expirations) || ! m_running)
        return;
    if (m_onTick)
        m_onTick();
}
