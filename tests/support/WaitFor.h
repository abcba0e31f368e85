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

/** Checks `done`, then takes a `step`, until `done` holds, a step fails or `maxSteps`
    steps were taken. The check that held is the answer: a check that ticks the code
    under test may catch a passing moment only once, and a second look could miss it. */
inline bool StepUntil (const std::function<bool()>& done, const std::function<bool()>& step, int maxSteps)
{
    for (int i = 0; i < maxSteps; ++i)
    {
        if (done())
            return true;
        if (! step())
            return false;
    }
    return done();
}
