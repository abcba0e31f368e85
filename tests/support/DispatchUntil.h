#pragma once

#include <juce_events/juce_events.h>

#include <functional>

/** Runs the message loop until the condition holds, for at most `maxMs` of real time.
    For what the message thread itself brings about (posted callbacks, windows that
    open or close); a loaded machine may take seconds. */
inline bool DispatchUntil (const std::function<bool()>& condition, int maxMs = 30000)
{
    const auto end = juce::Time::getMillisecondCounter() + (juce::uint32) maxMs;
    while (! condition())
    {
        if ((juce::int32) (juce::Time::getMillisecondCounter() - end) >= 0)
            return false;
        juce::MessageManager::getInstance()->runDispatchLoopUntil (5);
    }
    return true;
}
