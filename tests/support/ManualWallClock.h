#pragma once

#include "t3k/WallClock.h"

#include <atomic>

/** A wall clock that moves only when the test says so; installed while it lives. */
class ManualWallClock final : public t3k::WallClock
{
public:
    explicit ManualWallClock (juce::int64 start = 1700000000000) : m_now (start) { t3k::WallClock::install (this); }
    ~ManualWallClock() override { t3k::WallClock::install (nullptr); }
    juce::int64 nowMs() const override { return m_now.load(); }
    void Set (juce::int64 ms) { m_now.store (ms); }

private:
    std::atomic<juce::int64> m_now;
};
