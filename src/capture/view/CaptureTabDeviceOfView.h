#pragma once

#include "capture/roles/CaptureTabDevice.h"

class NamCaptureView;

/** The capture view's host in the Capture tab's device role: each call goes to the view's
    listener, read at the call (the host may come and go), and answers as a view without a
    host does when there is none. Holds the view, which owns it; message thread. */
class CaptureTabDeviceOfView final : public ncu::CaptureTabDevice
{
public:
    explicit CaptureTabDeviceOfView (NamCaptureView& view) : m_view (view) {}

    NamCaptureEngine* GetEngine() override;
    void SetInputSensitivity (float value) override;
    void SetRecordingGain (float decibels) override;
    bool GetLevelRange (bool gain, float& minimum, float& maximum) override;
    void MonitorLevel (bool on) override;
    float GetMonitoredLevel() override;

private:
    NamCaptureView& m_view;
};
