#include "capture/view/NamCaptureView.h"

#include "capture/kit/Placeholders.h"
#include "capture/tabs/SetupPage.h"

void NamCaptureView::ApplySettings()
{
    if (m_applyingSettings || m_listener == nullptr)
        return;
    m_applyingSettings = true;
    m_setup->SetApplyEnabled (false);
    juce::Component::SafePointer<NamCaptureView> self (this);
    m_listener->namCaptureApplySettings (*this, [self] (bool ok, const juce::String& error) {
        auto* view = self.getComponent();
        if (view == nullptr)
            return;
        view->m_applyingSettings = false;
        view->m_setup->SetApplyEnabled (true);
        if (! ok)
        {
            if (error.isNotEmpty())
                view->ShowMessage ("APPLY SETTINGS AND LOAD PRESET", ncu::EscapeMarkup (error));
            return;
        }
        auto& session = view->m_session;
        session.settingsApplied = true;
        session.deviceSettingsChanged = true;
        session.sensitivity = 50.0f;
        session.gain = 0.0f;
        session.gainSupported = view->m_listener != nullptr && view->m_listener->namCaptureSettingsApplied (*view);
        view->StopActivity();
        view->RefreshPages();
    });
}

void NamCaptureView::ResetSettings()
{
    if (WarnIfCaptureBusy ("RESET"))
        return;
    StopActivity();
    UndoSettings();
}

void NamCaptureView::CheckScene (std::function<void()> then)
{
    if (then)
        then();
}

void NamCaptureView::ShowSettingLevels() {}
