#pragma once

#include "app/capture/NamCaptureSettings.h"
#include "capture/NamCaptureEngine.h"
#include "capture/roles/CaptureTabDevice.h"

#include <cmath>
#include <vector>

/** The Capture tab's device role as a test gives it: the engine the test gives, the
    levels, ranges and knob sets through a real capture guard when there is one, else
    ranges of 0..100 % and -12..12 dB (when `hasRanges`) and the level the test sets; every
    set and monitoring switch is kept. Message thread. */
struct FakeCaptureTabDevice : ncu::CaptureTabDevice
{
    explicit FakeCaptureTabDevice (NamCaptureEngine* captureEngine = nullptr, NamCaptureSettings* captureGuard = nullptr)
        : engine (captureEngine), guard (captureGuard)
    {
    }

    NamCaptureEngine* GetEngine() override { return engine; }
    void SetInputSensitivity (float v) override
    {
        sensitivities.push_back (v);
        if (guard != nullptr)
            guard->SetInputSensitivity (v);
    }
    void SetRecordingGain (float v) override
    {
        gains.push_back (v);
        if (guard != nullptr)
            guard->SetRecordingGain (v);
    }
    bool GetLevelRange (bool gain, float& lo, float& hi) override
    {
        if (guard != nullptr)
            return guard->GetLevelRange (gain, lo, hi);
        if (! hasRanges)
            return false;
        lo = gain ? -12.0f : 0.0f;
        hi = gain ? 12.0f : 100.0f;
        return true;
    }
    void MonitorLevel (bool on) override
    {
        monitoring.push_back (on);
        if (guard != nullptr)
            guard->MonitorLevel (on);
    }
    float GetMonitoredLevel() override { return guard != nullptr ? guard->GetLevel() : monitoredLevel; }

    NamCaptureEngine* engine;
    NamCaptureSettings* guard;
    bool hasRanges = true;
    float monitoredLevel = std::nanf ("");
    std::vector<float> sensitivities, gains;
    std::vector<bool> monitoring;
};
