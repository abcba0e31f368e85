#pragma once

#include <juce_core/juce_core.h>

#include <functional>

namespace ncu
{
/** The Capture tab's clock as its runs use it: the countdown's tick each second and a call
    after a delay. The tab gives its own timer; tests step one by hand. Message thread. */
class CaptureRunClock
{
public:
    virtual ~CaptureRunClock() = default;
    /** The flow's `Tick` every second until stopped. */
    virtual void StartTicking() = 0;
    virtual void StopTicking() = 0;
    virtual void CallAfter (int milliseconds, std::function<void()> then) = 0;
};
} // namespace ncu
