/*
 * Shows two device dialogs: one that settles the capture scene before an action continues, and one
 * that explains the input and output levels. Both read what they need from their body before it
 * moves into the panel, and leave the follow-up to callbacks.
 */
#include "capture/view/NamCaptureView.h"

#include "capture/engine/CaptureArt.h"
#include "capture/tabs/CapturePage.h"
#include "capture/tabs/SetupPage.h"
#include "capture/view/SceneCheckBody.h"
#include "capture/view/SettingLevelsBody.h"

void NamCaptureView::CheckScene (std::function<void()> then)
{
    const int scene = m_settings->SceneToCheck();
    // A negative scene means there is nothing to ask, so the action continues at once, within this
    // call.
    if (scene < 0)
    {
        if (then)
            then();
        return;
    }

    auto body = std::make_unique<SceneCheckBody> (scene);
    // Stays usable after the move below, because the panel then owns the body and the button is
    // pressed while the panel exists.
    auto* check = body.get();
    const int height = check->GetIdealHeight();
    auto go = m_alive.wrap ([this, check, then = std::move (then)] {
        // The answers are stored before the action runs, so it works with the scene settings just
        // chosen. Cancel stores nothing and drops the action.
        m_settings->OnSceneChecked (check->LoadsScene1(), check->SkipsLaterChecks());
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
    // The dialog's callbacks can outlive the page, so they hold a pointer that turns null with it.
    juce::Component::SafePointer<ncu::CapturePage> capture (m_capture.get());
    body->m_onClosed = [capture] {
        if (capture != nullptr)
            capture->SetLevelsDialogOpen (false);
    };
    body->m_drawGainDial = [capture] (juce::Graphics& g, juce::Point<float> centre, float radius) {
        // The body gives a radius and the page takes a size across: 30 becomes 60.
        if (capture != nullptr)
            capture->DrawKnobDial (true, g, centre, 2.0f * radius);
    };
    const int height = body->GetIdealHeight();
    juce::Array<ncu::DialogPanel::BUTTON> buttons;
    buttons.add ({ "Done", 1, nullptr, false, nullptr });
    // Paired with the false set in m_onClosed, so the page's flag spans the time the dialog is
    // open.
    m_capture->SetLevelsDialogOpen (true);
    ShowDialog (std::make_unique<ncu::DialogPanel> (juce::String(), std::move (body), height, buttons, 1200, true));
}
