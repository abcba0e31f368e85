/*
 * Forwards level, gain and engine requests to the view's listener; with none, setters do nothing
 * and queries answer null, false or NaN.
 */
#include "capture/view/CaptureTabDeviceOfView.h"

#include "capture/view/NamCaptureView.h"

#include <cmath>

NamCaptureEngine* CaptureTabDeviceOfView::GetEngine()
{
    return m_view.m_listener != nullptr ? m_view.m_listener->namCaptureGetEngine (m_view) : nullptr;
}

void CaptureTabDeviceOfView::SetInputSensitivity (float value)
{
    if (m_view.m_listener != nullptr)
        m_view.m_listener->namCaptureSetInputSensitivity (m_view, value);
}

void CaptureTabDeviceOfView::SetRecordingGain (float decibels)
{
    if (m_view.m_listener != nullptr)
        m_view.m_listener->namCaptureSetRecordingGain (m_view, decibels);
}

bool CaptureTabDeviceOfView::GetLevelRange (bool gain, float& minimum, float& maximum)
{
    // Without a listener the && stops early and leaves minimum and maximum untouched, so they
    // count only when this returns true.
    return m_view.m_listener != nullptr && m_view.m_listener->namCaptureGetLevelRange (m_view, gain, minimum, maximum);
}

void CaptureTabDeviceOfView::MonitorLevel (bool on)
{
    if (m_view.m_listener != nullptr)
        m_view.m_listener->namCaptureMonitorLevel (m_view, on);
}

float CaptureTabDeviceOfView::GetMonitoredLevel()
{
    // NaN stands for no reading, as 0 could be a real level; it equals nothing, itself included,
    // so test it with std::isnan.
    return m_view.m_listener != nullptr ? m_view.m_listener->namCaptureGetMonitoredLevel (m_view) : std::nanf ("");
}
