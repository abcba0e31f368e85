#pragma once

#include <juce_core/juce_core.h>

namespace t3k
{
/** Milliseconds since the Unix epoch: token expiry outlives the run, so the monotonic Clock
    will not do. Process-wide like Clock; tests install a manual one. Any thread. */
class WallClock
{
public:
    virtual ~WallClock() = default;
    virtual juce::int64 nowMs() const = 0;

    /** The clock in force: the system's unless another is installed. */
    static WallClock& get();
    /** Installs a clock for the process (nullptr restores the system's); the caller keeps
        it alive while installed. */
    static void install (WallClock* clock);
};
} // namespace t3k
