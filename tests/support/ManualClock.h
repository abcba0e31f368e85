#pragma once

#include "core/Clock.h"

#include <juce_core/juce_core.h>

#include <atomic>

/** A clock that moves only when the test says so. Installed for the process while
    it lives, so code under test reads it through Clock::Get(). */
class ManualClock final : public Clock
{
public:
    explicit ManualClock (uint32_t start = 1000) : m_now (start)
    {
        // Two at once would have the first one's threads read the second, and go on
        // reading it after it is gone.
        [[maybe_unused]] const bool alone = s_installed.fetch_add (1) == 0;
        jassert (alone);
        Clock::Install (this);
    }
    ~ManualClock() override
    {
        Clock::Install (nullptr);
        s_installed.fetch_sub (1);
    }

    uint32_t Now() const override { return m_now.load(); }
    void Advance (uint32_t ms) { m_now.fetch_add (ms); }
    void Set (uint32_t ms) { m_now.store (ms); }

private:
    std::atomic<uint32_t> m_now;
    static inline std::atomic<int> s_installed { 0 };
};
