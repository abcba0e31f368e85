#pragma once

#include "capture/roles/CaptureSettingsDevice.h"

class NamCaptureView;

/** The capture view's host in the set-up's device role: each call goes to the view's
    listener, read at the call, and answers as a view without a host does when there is
    none. Holds the view, which owns it; message thread. */
class CaptureSettingsDeviceOfView final : public ncu::CaptureSettingsDevice
{
public:
    explicit CaptureSettingsDeviceOfView (NamCaptureView& view) : m_view (view) {}

    bool IsPresent() override;
    void ApplySettings (Completion completion) override;
    void RestoreSettings() override;
    bool SettingsApplied() override;
    int GetScene() override;
    void SelectScene (int scene) override;

private:
    NamCaptureView& m_view;
};
