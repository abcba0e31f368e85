/*
 * Takes the whole tool through one session: a refused step to Capture, Apply, a level test that
 * blocks the Setup page's actions, and a confirmed exit. The session flags, the tab buttons and
 * the dialog count show what the view did, and the listener's settings guard shows whether the
 * device still has to be put back. The steps build on each other: the level test needs the applied
 * settings, and the exit needs the restore that Apply made necessary.
 */
#include "capture/kit/KitFields.h"
#include "capture/tabs/CapturePage.h"
#include "capture/tabs/SetupPage.h"
#include "support/CaptureWindowRig.h"

#include <gtest/gtest.h>

// The tool on the emulated flagship: opened by the side tools near the content, Capture
// before Apply flashes the Apply button, Apply goes through the guard, and Exit gives the
// device its own settings back before the window goes.
TEST (NamCaptureTool, OpensAppliesAndExitsThroughTheGuardOnTheEmulator)
{
    CaptureWindowRig rig;
    rig.Open();
    auto* window = rig.Window();
    ASSERT_NE (window, nullptr);
    EXPECT_TRUE (window->isVisible());
    EXPECT_NE (rig.tools->GetCaptureWindow()->GetPicker(), nullptr);
    auto& view = rig.View();
    EXPECT_EQ (view.m_listener, rig.tools->GetCaptureListener());

    view.GetTabButton (NamCaptureView::CAPTURE).triggerClick();
    ASSERT_TRUE (rig.RunUntil ([&] { return ! view.GetTabButton (NamCaptureView::CAPTURE).isDown(); }));
    auto* apply = FindButton (view.GetSetupPage(), "Apply Settings");
    ASSERT_NE (apply, nullptr);
    // The press on Capture leaves the Setup tab current; the flash is looked up on the very button
    // the user has to press first.
    EXPECT_EQ (view.GetCurrentTab(), NamCaptureView::SETUP);
    EXPECT_NE (ncu::FindFlash (*apply), nullptr);

    // triggerClick only posts the click as a message, so its result has to be waited for.
    apply->triggerClick();
    ASSERT_TRUE (rig.RunUntil ([&] { return view.GetSession().settingsApplied; }));
    EXPECT_TRUE (view.GetSession().deviceSettingsChanged);
    // From Apply on, the guard owes the device a restore, which the end of the test waits for.
    EXPECT_TRUE (rig.tools->GetCaptureListener()->GetSettings().IsRestoreNeeded());
    EXPECT_FALSE (view.GetTabButton (NamCaptureView::CAPTURE).locked);
    EXPECT_TRUE (view.GetTabButton (NamCaptureView::SETUP).done);

    // While a level test runs, the Setup tab's actions are refused with a notice each.
    view.GoToTab (NamCaptureView::CAPTURE);
    ASSERT_EQ (view.GetCurrentTab(), NamCaptureView::CAPTURE);
    // Calling onClick directly runs the handler at once, without the message that triggerClick
    // posts.
    view.GetCapturePage().GetTestButton().onClick();
    ASSERT_TRUE (rig.RunUntil ([&] { return view.GetCapturePage().GetState() == ncu::CapturePage::TESTING; }));
    auto& setup = view.GetSetupPage();
    // Each action is paired with the title of the notice it must raise. canChange also has to
    // answer false, so its caller knows to leave the capture type alone.
    const std::pair<const char*, std::function<void()>> refused[] = {
        { "CAPTURE TYPE", [&] { EXPECT_FALSE (setup.canChange()); } },
        { "TONE PACK", [&] { setup.onRemoveTonePack(); } },
        { "RESET", [&] { setup.onReset(); } },
        { "AUDIO SETTINGS", [&] { setup.onAudioSettings (juce::MouseEvent (
                                  juce::Desktop::getInstance().getMainMouseSource(), {}, {}, 0.0f, 0.0f, 0.0f, 0.0f,
                                  0.0f, &setup, &setup, {}, {}, {}, 0, false)); } },
        { "START NEW CAPTURE SESSION", [&] { setup.onStartNewSession(); } },
        { "CHOOSE TONE PACK", [&] { setup.onChooseTonePack(); } },
    };
    for (const auto& [title, action] : refused)
    {
        SCOPED_TRACE (title);
        action();
        // Exactly one dialog each time: the default button must have closed the previous notice,
        // or the count here would be 2.
        ASSERT_EQ (view.GetDialogCount(), 1);
        EXPECT_TRUE (view.GetTopDialog()->GetTitle() == title);
        view.GetTopDialog()->PressDefault();
        EXPECT_EQ (view.GetDialogCount(), 0);
    }
    EXPECT_TRUE (view.GetSession().settingsApplied) << "the reset was refused";
    view.StopActivity();
    ASSERT_TRUE (rig.RunUntil ([&] { return view.GetCapturePage().GetState() == ncu::CapturePage::IDLE; }));
    // Once the page is idle the same check lets the action through, answering false and raising no
    // notice.
    EXPECT_FALSE (view.WarnIfCaptureBusy ("RESET"));
    EXPECT_EQ (view.GetDialogCount(), 0);

    // The close button only asks; the window stays until button 1, "Exit", is pressed.
    rig.tools->GetCaptureWindow()->PressCloseButton();
    ASSERT_EQ (view.GetDialogCount(), 1);
    auto* exit = view.GetTopDialog();
    ASSERT_EQ (exit->GetButtonCount(), 2);
    EXPECT_EQ (exit->GetButton (1)->getButtonText(), "Exit");
    exit->Press (1);
    ASSERT_TRUE (rig.RunUntil ([&] { return rig.tools->GetCaptureWindow() == nullptr; }));
    // The guard is reached through the side tools, because the view and its dialog can't be relied
    // on once the window has gone.
    ASSERT_TRUE (rig.RunUntil ([&] { return ! rig.tools->GetCaptureListener()->GetSettings().IsRestoreNeeded()
                                            && ! rig.tools->GetCaptureListener()->GetSettings().IsRestoring(); }));
    EXPECT_TRUE (rig.config.m_namCaptureWindowState.isNotEmpty());
}
