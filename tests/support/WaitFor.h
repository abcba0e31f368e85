#pragma once

#include <juce_core/juce_core.h>

#include <functional>

/** Polls until the condition holds, for at most `maxMs` of real time. For results that
    another thread produces within moments; never a substitute for the ManualClock. */
inline bool WaitFor (const std::function<bool()>& condition, int maxMs = 5000)
{
    const auto end = juce::Time::getMillisecondCounter() + (juce::uint32) maxMs;
    while (! condition())
    {
        if ((juce::int32) (juce::Time::getMillisecondCounter() - end) >= 0)
            return false;
        juce::Thread::sleep (1);
    }
    return true;
}
