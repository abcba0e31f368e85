#pragma once

#include <cstdint>

/** The one place the program reads the time from. Readings are milliseconds of a
    monotonic counter that wraps at 2^32, so differences are taken as uint32_t.
    Tests install a ManualClock and advance it instead of sleeping. Any thread. */
class Clock
{
public:
    virtual ~Clock() = default;
    virtual uint32_t Now() const = 0;

    /** Real milliseconds a thread may sleep when what it waits for falls due in
        `dueInMs` of this clock; -1 (nothing due, only a wake-up ends the wait) stays
        -1. A test's clock can jump without telling the sleepers, so they look again
        every few milliseconds; the system's clock runs with real time. */
    virtual int RealWaitMs (int dueInMs) const;

    /** The clock in force: the system's unless a test has installed another. */
    static Clock& Get();

    /** Installs a clock for the process (nullptr restores the system's). The caller
        keeps it alive while it is installed. */
    static void Install (Clock* clock);

    /** Milliseconds since `since`, correct across the counter's wrap. */
    static uint32_t ElapsedSince (uint32_t since) { return Get().Now() - since; }
};

/** Reads juce::Time::getMillisecondCounter. */
class SystemClock final : public Clock
{
public:
    uint32_t Now() const override;
    int RealWaitMs (int dueInMs) const override { return dueInMs; }
};
