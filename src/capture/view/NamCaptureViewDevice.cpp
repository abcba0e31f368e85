#include "capture/view/NamCaptureView.h"

#include "capture/engine/CaptureArt.h"
#include "capture/kit/Placeholders.h"
#include "capture/tabs/CapturePage.h"
#include "capture/tabs/SetupPage.h"
#include "capture/view/SceneCheckBody.h"
#include "capture/view/SettingLevelsBody.h"

void NamCaptureView::ApplySettings()
{
    if (m_applyingSettings || m_listener == nullptr)
        return;
    m_applyingSettings = true;
    m_setup->SetApplyEnabled (false);
    // The device's preset and settings change under whatever the Capture tab plays or records.
    m_capture->StopActivity();
    m_listener->namCaptureApplySettings (*this, m_alive.wrap ([this] (bool ok, const juce::String& error) {
        m_applyingSettings = false;
        m_setup->SetApplyEnabled (true);
        if (! ok)
        {
            if (error.isNotEmpty())
                ShowMessage ("APPLY SETTINGS AND LOAD PRESET", ncu::EscapeMarkup (error));
            return;
        }
        m_session.settingsApplied = true;
        m_session.deviceSettingsChanged = true;
        m_session.sensitivity = 50.0f;
        m_session.gain = 0.0f;
        m_session.gainSupported = m_listener != nullptr && m_listener->namCaptureSettingsApplied (*this);
        RefreshPages();
    }));
}

void NamCaptureView::ResetSettings()
{
    if (WarnIfCaptureBusy ("RESET"))
        return;
    UndoSettings();
}

void NamCaptureView::CheckScene (std::function<void()> then)
{
    const int scene = m_listener != nullptr ? m_listener->namCaptureGetScene (*this) : -1;
    if (m_session.sceneCheckDismissed || scene <= 0)
    {
        if (then)
            then();
        return;
    }

    auto body = std::make_unique<SceneCheckBody> (scene);
    auto* check = body.get();
    const int height = check->GetIdealHeight();
    auto go = m_alive.wrap ([this, check, then = std::move (then)] {
        if (check->LoadsScene1() && m_listener != nullptr)
            m_listener->namCaptureSelectScene (*this, 0);
        if (check->SkipsLaterChecks())
            m_session.sceneCheckDismissed = true;
        if (then)
            then();
    });
    juce::Array<ncu::DialogPanel::BUTTON> buttons;
    buttons.add ({ "Cancel", 0, nullptr, true, nullptr });
    buttons.add ({ "Continue", 1, std::move (go), false, nullptr });
    ShowDialog (std::make_unique<ncu::DialogPanel> ("SELECT A CAPTURE SCENE", std::move (body), height, buttons, 620,
                                                    false));
}

void NamCaptureView::ShowSettingLevels()
{
    auto body = std::make_unique<SettingLevelsBody> (m_capture->GetKnobText (false), m_capture->GetKnobText (true));
    body->m_art = GetCaptureImage ("signal-flow-art@2x");
    juce::Component::SafePointer<ncu::CapturePage> capture (m_capture.get());
    body->m_onClosed = [capture] {
        if (capture != nullptr)
            capture->SetLevelsDialogOpen (false);
    };
    body->m_drawGainDial = [capture] (juce::Graphics& g, juce::Point<float> centre, float radius) {
        if (capture != nullptr)
            capture->DrawKnobDial (true, g, centre, 2.0f * radius);
    };
    const int height = body->GetIdealHeight();
    juce::Array<ncu::DialogPanel::BUTTON> buttons;
    buttons.add ({ "Done", 1, nullptr, false, nullptr });
    m_capture->SetLevelsDialogOpen (true);
    ShowDialog (std::make_unique<ncu::DialogPanel> (juce::String(), std::move (body), height, buttons, 1200, true));
}
