#pragma once

#include "capture/flows/CaptureRunEngine.h"

namespace ncu
{
/** What the Capture tab's runs ask of the audio and the device: the engine (while there is
    one), the device's two recording levels and its own input level while a run goes. The
    tab gives one over its device role (CaptureTabAudio); tests fake one. Message thread. */
class CaptureRunAudio
{
public:
    using LEVELS = CaptureRunEngine::LEVELS;
    using TEST_RESULT = CaptureRunEngine::TEST_RESULT;
    using CAPTURE_RESULT = CaptureRunEngine::CAPTURE_RESULT;

    virtual ~CaptureRunAudio() = default;

    /** Null while there is none: nothing runs. */
    virtual CaptureRunEngine* GetEngine() = 0;
    /** The device's Input Sensitivity (false) or Recording Gain (true); none without a device. */
    virtual void SetLevel (bool gain, float value) = 0;
    /** Reads the device's input level from on until off. */
    virtual void MonitorLevel (bool on) = 0;
    /** dBFS; NaN when none was read (or there is no device). */
    virtual float GetMonitoredLevel() = 0;

    bool HasEngine() { return GetEngine() != nullptr; }
    /** 190 s without an engine, as before its sweep is loaded. */
    double GetSweepSeconds()
    {
        auto* engine = GetEngine();
        return engine != nullptr ? engine->GetSweepSeconds() : 190.0;
    }
    void Stop()
    {
        if (auto* engine = GetEngine())
            engine->Stop();
    }
};
} // namespace ncu
