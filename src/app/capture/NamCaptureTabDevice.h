#pragma once

#include "capture/roles/CaptureTabDevice.h"

#include <juce_core/juce_core.h>

#include <memory>

class CaptureSideTools;
class NamCaptureSettings;

/** The Capture tab's device role in the application: the levels go to the capture settings
    guard, which sets them on the device and reads its input level, and the audio engine is
    made by the side tools' factory at the first call. Owned by the capture tool's host, so
    the engine outlives a closed window; message thread. */
class NamCaptureTabDevice final : public ncu::CaptureTabDevice
{
public:
    NamCaptureTabDevice (CaptureSideTools& owner, NamCaptureSettings& settings);
    ~NamCaptureTabDevice() override;

    NamCaptureEngine* GetEngine() override;
    /** The tool closed: the engine, when there is one, lets go of its signals. */
    void ReleaseSignals();
    void SetInputSensitivity (float value) override;
    void SetRecordingGain (float decibels) override;
    bool GetLevelRange (bool gain, float& minimum, float& maximum) override;
    void MonitorLevel (bool on) override;
    float GetMonitoredLevel() override;

private:
    CaptureSideTools& m_owner;
    NamCaptureSettings& m_settings;
    std::unique_ptr<NamCaptureEngine> m_engine;

    JUCE_DECLARE_NON_COPYABLE (NamCaptureTabDevice)
};
