/*
 * Drives the capture window on the app's emulator with real clicks and key presses, and checks
 * both the session's state and the scene the emulated device ends on. The fixture opens the
 * window, and the single test then runs as one sequence in which later steps rely on the device
 * scene and session flags left by earlier ones. Actions take effect through the message loop, so
 * most are followed by a DispatchUntil wait before their result is read.
 */
#include "capture/tabs/CapturePage.h"
#include "capture/tabs/SetupPage.h"
#include "capture/view/SceneCheckBody.h"
#include "capture/view/SettingLevelsBody.h"
#include "support/CaptureAppRealPointer.h"

namespace
{
struct NamCaptureDeviceRealPointer : CaptureAppRealPointer
{
    void SetUp() override
    {
        CaptureAppRealPointer::SetUp();
        // A skip or fatal failure in the base SetUp returns only from that function, so without
        // this check the code below would run on a window that may not exist.
        if (IsSkipped() || HasFailure())
            return;
        // The message is posted, not handled in place, so the capture window appears only once
        // messages are dispatched.
        window->GetContent()->postCommandMessage (2556);
        ASSERT_TRUE (DispatchUntil ([&] { return CaptureWindow() != nullptr && CaptureWindow()->isShowing(); }));
    }

    // Reads the emulator's own state, zero-based: 0 is Scene 1 and 2 is Scene 3.
    int DeviceScene() const { return emulator->GetState().edit.currentScene; }
};
} // namespace

// Apply by the pointer on the app's emulator, then the scene check as a user meets it: Escape
// cancels, "Continue" with Scene 1 offered takes the device there; the setting-levels dialog
// goes with a click beside its card.
TEST_F (NamCaptureDeviceRealPointer, AppliesThenChecksTheSceneByKeysAndPointerAndShowsSettingLevels)
{
    auto& capture = *CaptureWindow();
    auto& view = capture.GetView();
    auto* apply = FindButton (view.GetSetupPage(), "Apply Settings");
    ASSERT_NE (apply, nullptr);
    ClickOnce (*apply);
    ASSERT_TRUE (DispatchUntil ([&] { return view.GetSession().settingsApplied; }));
    EXPECT_TRUE (view.GetSession().gainSupported) << "firmware 33.4 has the recording gain";
    EXPECT_TRUE (apply->isEnabled());
    EXPECT_EQ (view.GetDialogCount(), 0);

    emulator->WithState ([] (VORT3_EMULATOR_STATE& s) { s.edit.currentScene = 2; });
    // The emulator was changed behind the app's back; wait until the listener reports the new
    // scene before checking it.
    ASSERT_TRUE (DispatchUntil ([&] { return view.m_listener->namCaptureGetScene (view) == 2; }));

    // Counts how often the check lets the caller go on: 0 after Escape, then 1, 2 and 3.
    int started = 0;
    view.CheckScene ([&] { ++started; });
    // Focus, not just visibility, is awaited because the Escape key goes to whatever holds the
    // keyboard.
    ASSERT_TRUE (DispatchUntil ([&] { return view.GetDialogCount() == 1 && view.GetTopDialog()->hasKeyboardFocus (true); }));
    pointer.TapKey (XK_Escape);
    ASSERT_TRUE (DispatchUntil ([&] { return view.GetDialogCount() == 0; }));
    EXPECT_EQ (started, 0) << "Escape cancels";
    EXPECT_EQ (DeviceScene(), 2);

    // Each answer by the pointer: the current scene kept, then Scene 1 loaded with no more asking.
    for (const bool keep : { true, false })
    {
        SCOPED_TRACE (keep ? "Continue with current scene" : "Load Scene 1");
        view.CheckScene ([&] { ++started; });
        ASSERT_TRUE (DispatchUntil ([&] { return view.GetDialogCount() == 1 && view.GetTopDialog()->isShowing(); }));
        auto* panel = view.GetTopDialog();
        auto* body = dynamic_cast<NamCaptureView::SceneCheckBody*> (panel->GetBody());
        ASSERT_NE (body, nullptr);
        // Index 2 reads as Scene 3. Both passes see it, since keeping the scene leaves the device
        // there.
        EXPECT_TRUE (body->GetText().GetText().endsWith ("Scene 3 appears to be selected."));
        if (keep)
        {
            lfrender::KeepForALook (view.createComponentSnapshot (view.getLocalBounds()), "nam-capture-scene-check.png");
            // A click beside the card does nothing to this dialog.
            ClickOnce (*panel, panel->GetCardBounds().getTopLeft() - juce::Point<int> (20, 20));
            ClickOnce (body->GetKeepScene());
            ASSERT_TRUE (DispatchUntil ([&] { return ! body->GetLoadScene1().getToggleState(); }));
        }
        else
        {
            // Ticked only in the second pass, as a dismissed check would not open its dialog
            // again. Scene 1 stays preselected.
            ClickOnce (body->GetDontAsk());
            ASSERT_TRUE (DispatchUntil ([&] { return body->GetDontAsk().getToggleState(); }));
        }
        EXPECT_EQ (view.GetDialogCount(), 1);
        ClickOnce (*panel->GetButton (1));
        ASSERT_TRUE (DispatchUntil ([&] { return started == (keep ? 1 : 2); }));
        if (keep)
        {
            EXPECT_EQ (DeviceScene(), 2);
            EXPECT_EQ (view.m_listener->namCaptureGetScene (view), 2);
        }
        else
        {
            ASSERT_TRUE (DispatchUntil ([&] { return DeviceScene() == 0; }));
        }
    }
    EXPECT_TRUE (view.GetSession().sceneCheckDismissed);
    // The loop left the device on index 0. Back on 2, where the dialog opened before, its absence
    // shows the dismissal at work.
    emulator->WithState ([] (VORT3_EMULATOR_STATE& s) { s.edit.currentScene = 2; });
    ASSERT_TRUE (DispatchUntil ([&] { return view.m_listener->namCaptureGetScene (view) == 2; }));
    // No wait follows, so the callback has to run inside this call.
    view.CheckScene ([&] { ++started; });
    EXPECT_EQ (started, 3) << "not asked again this session";
    EXPECT_EQ (view.GetDialogCount(), 0);

    view.GoToTab (NamCaptureView::CAPTURE);
    view.ShowSettingLevels();
    ASSERT_TRUE (DispatchUntil ([&] { return view.GetDialogCount() == 1 && view.GetTopDialog()->isShowing(); }));
    auto* levels = view.GetTopDialog();
    ASSERT_NE (dynamic_cast<NamCaptureView::SettingLevelsBody*> (levels->GetBody()), nullptr);
    EXPECT_TRUE (view.GetCapturePage().IsLevelsDialogOpen());
    // The window's snapshot at the design size, then what the user sees at the window's scale.
    lfrender::KeepForALook (view.createComponentSnapshot (view.getLocalBounds()), "nam-capture-setting-levels.png");
    lfrender::KeepForALook (capture.createComponentSnapshot (capture.getLocalBounds()),
                            "nam-capture-setting-levels-window.png");
    // 30 pixels below the card's lower edge, thus outside it; unlike the scene check, this dialog
    // closes on such a click.
    ClickOnce (*levels, levels->GetCardBounds().getBottomLeft() + juce::Point<int> (0, 30));
    ASSERT_TRUE (DispatchUntil ([&] { return view.GetDialogCount() == 0 && ! view.GetCapturePage().IsLevelsDialogOpen(); }));
}
