/*
 * Adapters that pass a run's audio, dialog and timing requests on to the tab's device role, its
 * callbacks and JUCE's timers. The device pointer is tested on each call, so without a role the
 * setters do nothing.
 */
#include "capture/tabs/CapturePageSeams.h"

#include "capture/NamCaptureEngine.h"
#include "capture/roles/CaptureTabDevice.h"

#include <cmath>

namespace ncu
{
CaptureRunEngine* CaptureTabAudio::GetEngine()
{
    return m_device != nullptr ? m_device->GetEngine() : nullptr;
}

void CaptureTabAudio::SetLevel (bool gain, float value)
{
    if (m_device == nullptr)
        return;
    if (gain)
        m_device->SetRecordingGain (value);
    else
        m_device->SetInputSensitivity (value);
}

void CaptureTabAudio::MonitorLevel (bool on)
{
    if (m_device != nullptr)
        m_device->MonitorLevel (on);
}

float CaptureTabAudio::GetMonitoredLevel()
{
    // NaN marks "no device" apart from a real level; it compares unequal even to itself, so test
    // it with std::isnan.
    return m_device != nullptr ? m_device->GetMonitoredLevel() : std::nanf ("");
}

void CapturePageDialogs::ShowMessage (const juce::String& title, const juce::String& text, int)
{
    if (m_message)
        m_message (title, text);
}

void CapturePageDialogs::ShowConfirm (const juce::String& title, const juce::String& text, const juce::String& confirmLabel,
                                      std::function<void()> confirm, std::function<void()> cancel)
{
    // A missing cancel becomes an empty lambda, so the callback can invoke its cancel argument
    // untested.
    if (m_confirm)
        m_confirm (title, text, confirmLabel, std::move (confirm), cancel ? std::move (cancel) : [] {});
}

void CaptureTimerClock::CallAfter (int milliseconds, std::function<void()> then)
{
    juce::Timer::callAfterDelay (milliseconds, std::move (then));
}
} // namespace ncu
