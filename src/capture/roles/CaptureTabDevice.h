#pragma once

class NamCaptureEngine;

namespace ncu
{
/** What the Capture tab asks of the device and its audio: the engine that tests, records
    and plays back, the two recording levels (their ranges and the values set) and the
    device's own input level while a test or a capture runs. The application hands the
    capture view the real one (NamCaptureTabDevice); tests give a fake. Message thread. */
class CaptureTabDevice
{
public:
    virtual ~CaptureTabDevice() = default;

    /** Null while there is none. */
    virtual NamCaptureEngine* GetEngine() = 0;
    virtual void SetInputSensitivity (float value) = 0;
    virtual void SetRecordingGain (float decibels) = 0;
    /** False when the device does not offer that level. */
    virtual bool GetLevelRange (bool gain, float& minimum, float& maximum) = 0;
    /** Reads the device's input level from on until off. */
    virtual void MonitorLevel (bool on) = 0;
    /** dBFS; NaN when none was read. */
    virtual float GetMonitoredLevel() = 0;
};
} // namespace ncu
