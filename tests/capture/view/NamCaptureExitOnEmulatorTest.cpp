/*
 * Drives one capture session over the emulated device from opening to exit: audio settings, Apply,
 * a running level test, then the confirmed close. Stored values are read after Apply and again
 * after the restore, which shows that the device changed and came back.
 */
#include "capture/engine/NamCaptureSettingsPanel.h"
#include "capture/kit/FormattedText.h"
#include "capture/tabs/CapturePage.h"
#include "support/CaptureWindowRig.h"

#include <gtest/gtest.h>

// On the emulated flagship: the audio settings show the engine's own panel while it is idle;
// Exit in the middle of a level test stops the engine before the guard gives the device
// its own settings back, and the window goes.
TEST (NamCaptureExitOnEmulator, ExitDuringALevelTestStopsTheEngineAndRestoresTheDevice)
{
    CaptureWindowRig rig;
    rig.Open();
    ASSERT_NE (rig.Window(), nullptr);
    auto& view = rig.View();
    auto* listener = rig.tools->GetCaptureListener();
    auto* engine = listener->GetTabDevice().GetEngine();
    ASSERT_NE (engine, nullptr);

    view.ShowAudioSettings();
    ASSERT_EQ (view.GetDialogCount(), 1);
    EXPECT_NE (dynamic_cast<NamCaptureAudioEngine::SettingsPanel*> (view.GetTopDialog()->GetBody()), nullptr);
    EXPECT_EQ (view.GetTopDialog()->GetCardBounds().getWidth(), 640);
    view.GetTopDialog()->PressDefault();
    EXPECT_EQ (view.GetDialogCount(), 0);

    view.ApplySettings();
    ASSERT_TRUE (rig.RunUntil ([&] { return view.GetSession().settingsApplied; }));
    // Apply leaves 0 here, a value the check at the end can't mistake for a restored one: id % 5 +
    // 1 lies between 1 and 5, and gives 3 for 132.
    EXPECT_EQ (rig.Stored (132), 0.0f);

    view.GoToTab (NamCaptureView::CAPTURE);
    view.GetSession().sceneCheckDismissed = true;
    view.GetCapturePage().OnTestClicked();
    ASSERT_TRUE (rig.RunUntil ([&] { return view.GetCapturePage().GetState() == ncu::CapturePage::TESTING; }));
    ASSERT_TRUE (engine->IsRunning());

    rig.tools->GetCaptureWindow()->PressCloseButton();
    ASSERT_EQ (view.GetDialogCount(), 1);
    auto* text = dynamic_cast<ncu::FormattedText*> (view.GetTopDialog()->GetBody());
    ASSERT_NE (text, nullptr);
    EXPECT_TRUE (text->GetText().startsWith ("Exit the NAM Capture utility?\n\nYour Vortane III System Settings"));
    view.GetTopDialog()->Press (1);
    // Read straight after the press, with no waiting in between, so the engine has to stop within
    // the press itself.
    EXPECT_FALSE (engine->IsRunning()) << "stopped before the restore began";

    ASSERT_TRUE (rig.RunUntil ([&] { return rig.tools->GetCaptureWindow() == nullptr; }));
    // The listener was fetched from the side tools, not the window, and is still used here once
    // the window has gone.
    auto& guard = listener->GetSettings();
    // Both flags must clear before the stored values are compared, since a restore still under way
    // could leave some of them unwritten.
    ASSERT_TRUE (rig.RunUntil ([&] { return ! guard.IsRestoreNeeded() && ! guard.IsRestoring(); }));
    for (const int id : { 132, 50, 58, 54, 102, 8457, 41, 122 })
        EXPECT_EQ (rig.Stored (id), (float) (id % 5 + 1)) << id;
}
