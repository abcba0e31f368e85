#include "capture/view/NamCaptureView.h"

void NamCaptureView::StartNewSession()
{
    WarnIfCaptureBusy ("START NEW CAPTURE SESSION");
}

void NamCaptureView::ResetSession() {}

void NamCaptureView::OnSetupChanged()
{
    m_session.settingsApplied = false;
    RefreshPages();
}

void NamCaptureView::LeaveExistingPack() {}

void NamCaptureView::UndoSettings()
{
    if (m_session.deviceSettingsChanged && m_listener != nullptr)
        m_listener->namCaptureRestoreSettings (*this);
    m_session.settingsApplied = false;
    m_session.deviceSettingsChanged = false;
    RefreshPages();
}
