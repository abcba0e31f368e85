#include "capture/tabs/CapturePageSeams.h"

#include "capture/NamCaptureEngine.h"
#include "capture/roles/CaptureTabDevice.h"

#include <cmath>

namespace ncu
{
namespace
{
CaptureRunAudio::LEVELS LevelsOf (const NamCaptureEngine::LEVELS& levels)
{
    return { levels.signalDb, levels.returnDb };
}
} // namespace

bool CaptureTabAudio::HasEngine()
{
    return m_device != nullptr && m_device->GetEngine() != nullptr;
}

double CaptureTabAudio::GetSweepSeconds()
{
    auto* engine = m_device != nullptr ? m_device->GetEngine() : nullptr;
    return engine != nullptr ? engine->GetSweepSeconds() : 190.0;
}

bool CaptureTabAudio::StartTest (std::function<void (const LEVELS&)> onLevels, std::function<void (const TEST_RESULT&)> onResult)
{
    auto* engine = m_device != nullptr ? m_device->GetEngine() : nullptr;
    if (engine == nullptr)
        return false;
    return engine->StartTest ([onLevels] (const NamCaptureEngine::LEVELS& levels) { onLevels (LevelsOf (levels)); },
                              [onResult] (const NamCaptureEngine::TEST_RESULT& r) {
                                  onResult ({ r.completed, r.clipped, r.peakDb, r.error });
                              });
}

bool CaptureTabAudio::StartCapture (std::function<void (double seconds, const LEVELS&)> onProgress,
                                    std::function<void (const CAPTURE_RESULT&)> onResult)
{
    auto* engine = m_device != nullptr ? m_device->GetEngine() : nullptr;
    if (engine == nullptr)
        return false;
    return engine->StartCapture (
        [onProgress] (double seconds, const NamCaptureEngine::LEVELS& levels) { onProgress (seconds, LevelsOf (levels)); },
        [onResult] (const NamCaptureEngine::CAPTURE_RESULT& r) {
            onResult ({ r.ok, r.clipped, r.stopped, r.clipSeconds, r.peakDb, r.recording, r.error });
        });
}

bool CaptureTabAudio::StartPlayback (const std::shared_ptr<juce::AudioBuffer<float>>& recording,
                                     std::function<void (double seconds)> onProgress,
                                     std::function<void (const juce::String& error)> onEnd)
{
    auto* engine = m_device != nullptr ? m_device->GetEngine() : nullptr;
    if (engine == nullptr)
        return false;
    return engine->StartPlayback (
        recording, [onProgress] (double seconds, float) { onProgress (seconds); }, std::move (onEnd));
}

void CaptureTabAudio::Stop()
{
    if (auto* engine = m_device != nullptr ? m_device->GetEngine() : nullptr)
        engine->Stop();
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
    if (m_confirm)
        m_confirm (title, text, confirmLabel, std::move (confirm), cancel ? std::move (cancel) : [] {});
}

void CaptureTimerClock::CallAfter (int milliseconds, std::function<void()> then)
{
    juce::Timer::callAfterDelay (milliseconds, std::move (then));
}
} // namespace ncu
