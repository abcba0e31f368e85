/*
 * Passes the level calls straight to the settings object and builds the capture engine on demand.
 * GetEngine calls the owner's factory while there is no engine and keeps the result in m_engine,
 * so later calls return the same one. ReleaseSignals acts on that engine and does not create one.
 */
#include "app/capture/NamCaptureTabDevice.h"

#include "app/capture/CaptureSideTools.h"
#include "app/capture/NamCaptureSettings.h"
#include "capture/NamCaptureEngine.h"

NamCaptureTabDevice::NamCaptureTabDevice (CaptureSideTools& owner, NamCaptureSettings& settings)
    : m_owner (owner), m_settings (settings)
{
}

NamCaptureTabDevice::~NamCaptureTabDevice() = default;

NamCaptureEngine* NamCaptureTabDevice::GetEngine()
{
    const auto& make = m_owner.GetFactories().engine;
    // With no factory set, the caller gets null and a later call tries again.
    if (m_engine == nullptr && make)
    {
        const auto folder = juce::File::getSpecialLocation (juce::File::currentExecutableFile).getParentDirectory();
        // Copied into the lambda below, so the engine's callback does not go back through m_owner.
        auto onRecordingChanged = m_owner.GetHost().onRecordingChanged;
        m_engine = make ("Vortane III", folder.getChildFile ("T3K-test-level.wav"),
                         folder.getChildFile ("T3K-sweep-v3.wav"),
                         [onRecordingChanged] (bool recording)
                         {
                             if (onRecordingChanged)
                                 onRecordingChanged (recording);
                         });
    }
    return m_engine.get();
}

void NamCaptureTabDevice::ReleaseSignals()
{
    if (m_engine != nullptr)
        m_engine->ReleaseSignals();
}

void NamCaptureTabDevice::SetInputSensitivity (float value) { m_settings.SetInputSensitivity (value); }

void NamCaptureTabDevice::SetRecordingGain (float decibels) { m_settings.SetRecordingGain (decibels); }

bool NamCaptureTabDevice::GetLevelRange (bool gain, float& minimum, float& maximum)
{
    return m_settings.GetLevelRange (gain, minimum, maximum);
}

void NamCaptureTabDevice::MonitorLevel (bool on) { m_settings.MonitorLevel (on); }

float NamCaptureTabDevice::GetMonitoredLevel() { return m_settings.GetLevel(); }
