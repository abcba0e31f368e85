#pragma once

#include "capture/flows/CaptureDialogs.h"
#include "capture/flows/CaptureRunAudio.h"
#include "capture/flows/CaptureRunFlow.h"

#include <juce_events/juce_events.h>

#include <functional>

namespace ncu
{
class CaptureTabDevice;

/** The Capture tab's runs on its device role: the engine read at each call (the host may
    come and go), none without a role. Holds the tab's role pointer; message thread. */
class CaptureTabAudio final : public CaptureRunAudio
{
public:
    explicit CaptureTabAudio (CaptureTabDevice* const& device) : m_device (device) {}

    CaptureRunEngine* GetEngine() override;
    void SetLevel (bool gain, float value) override;
    void MonitorLevel (bool on) override;
    float GetMonitoredLevel() override;

private:
    CaptureTabDevice* const& m_device;
};

/** The Capture tab's questions and notices through its callbacks, read at each call; none
    is shown while a callback is unset. Message thread. */
class CapturePageDialogs final : public CaptureDialogs
{
public:
    using Confirm = std::function<void (const juce::String& title, const juce::String& body, const juce::String& buttonText,
                                        std::function<void()> onOk, std::function<void()> onCancel)>;
    using Message = std::function<void (const juce::String& title, const juce::String& body)>;

    CapturePageDialogs (const Confirm& confirm, const Message& message) : m_confirm (confirm), m_message (message) {}

    void ShowMessage (const juce::String& title, const juce::String& text, int width) override;
    void ShowConfirm (const juce::String& title, const juce::String& text, const juce::String& confirmLabel,
                      std::function<void()> confirm, std::function<void()> cancel) override;

private:
    const Confirm& m_confirm;
    const Message& m_message;
};

/** The Capture tab's timer as the runs' clock: the countdown ticks on the tab's own timer
    (its `timerCallback`), a delayed call on JUCE's. Message thread. */
class CaptureTimerClock final : public CaptureRunClock
{
public:
    explicit CaptureTimerClock (juce::Timer& timer) : m_timer (timer) {}

    void StartTicking() override { m_timer.startTimer (1000); }
    void StopTicking() override { m_timer.stopTimer(); }
    void CallAfter (int milliseconds, std::function<void()> then) override;

private:
    juce::Timer& m_timer;
};
} // namespace ncu
