#pragma once

#include "core/Clock.h"

#include <atomic>

/** A clock that moves only when the test says so. Installed for the process while
    it lives, so code under test reads it through Clock::Get(). */
class ManualClock final : public Clock
{
public:
    explicit ManualClock (uint32_t start = 1000) : m_now (start) { Clock::Install (this); }
    ~ManualClock() override { Clock::Install (nullptr); }

    uint32_t Now() const override { return m_now.load(); }
    void Advance (uint32_t ms) { m_now.fetch_add (ms); }
    void Set (uint32_t ms) { m_now.store (ms); }

private:
    std::atomic<uint32_t> m_now;
};
