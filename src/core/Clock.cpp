/*
 * Holds the process-wide clock pointer, atomic so that one thread can install a clock while others
 * read it; null selects the system clock.
 */
#include "core/Clock.h"

#include <atomic>
#include <juce_core/juce_core.h>

namespace
{
SystemClock g_systemClock;
std::atomic<Clock*> g_installedClock { nullptr };
constexpr int kJumpCheckMs = 5;
} // namespace

int Clock::RealWaitMs (int dueInMs) const
{
    // Due in 200 gives 5, due in 3 gives 3.
    return dueInMs < 0 ? -1 : juce::jmin (dueInMs, kJumpCheckMs);
}

uint32_t SystemClock::Now() const
{
    return juce::Time::getMillisecondCounter();
}

Clock& Clock::Get()
{
    auto* c = g_installedClock.load (std::memory_order_acquire);
    return c != nullptr ? *c : static_cast<Clock&> (g_systemClock);
}

void Clock::Install (Clock* clock)
{
    g_installedClock.store (clock, std::memory_order_release);
}
