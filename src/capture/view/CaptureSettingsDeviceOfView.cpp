/*
 * Forwards the set-up's requests to the view's listener; with none, commands are dropped and
 * queries answer false or -1.
 */
#include "capture/view/CaptureSettingsDeviceOfView.h"

#include "capture/view/NamCaptureView.h"

bool CaptureSettingsDeviceOfView::IsPresent()
{
    return m_view.m_listener != nullptr;
}

void CaptureSettingsDeviceOfView::ApplySettings (Completion completion)
{
    // Without a listener the completion is never called, so a caller that waits for it has to ask
    // IsPresent() first.
    if (m_view.m_listener != nullptr)
        m_view.m_listener->namCaptureApplySettings (m_view, std::move (completion));
}

void CaptureSettingsDeviceOfView::RestoreSettings()
{
    if (m_view.m_listener != nullptr)
        m_view.m_listener->namCaptureRestoreSettings (m_view);
}

bool CaptureSettingsDeviceOfView::SettingsApplied()
{
    return m_view.m_listener != nullptr && m_view.m_listener->namCaptureSettingsApplied (m_view);
}

int CaptureSettingsDeviceOfView::GetScene()
{
    // -1 lies outside the scene numbers, which count from 1.
    return m_view.m_listener != nullptr ? m_view.m_listener->namCaptureGetScene (m_view) : -1;
}

void CaptureSettingsDeviceOfView::SelectScene (int scene)
{
    if (m_view.m_listener != nullptr)
        m_view.m_listener->namCaptureSelectScene (m_view, scene);
}
