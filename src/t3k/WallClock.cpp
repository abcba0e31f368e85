/*
 * Hands out the installed clock, or a static one that reads the system time when none is
 * installed.
 */
#include "t3k/WallClock.h"

#include <atomic>

namespace t3k
{
namespace
{
class SystemWallClock final : public WallClock
{
public:
    juce::int64 nowMs() const override { return juce::Time::currentTimeMillis(); }
};

SystemWallClock g_systemClock;
std::atomic<WallClock*> g_installed { nullptr };
} // namespace

WallClock& WallClock::get()
{
    auto* clock = g_installed.load (std::memory_order_acquire);
    return clock != nullptr ? *clock : static_cast<WallClock&> (g_systemClock);
}

void WallClock::install (WallClock* clock)
{
    // Pairs with the acquire in get(), so a thread that sees the pointer also sees the clock's
    // construction.
    g_installed.store (clock, std::memory_order_release);
}
} // namespace t3k
