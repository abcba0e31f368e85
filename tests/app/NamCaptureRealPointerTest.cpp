/*
 * Drives one capture window from opening to exit with pointer and key input, checking both what
 * the window shows and the edit buffer of the emulated device. The steps build on each other: the
 * settings applied early are what the exit has to undo. Outcomes arrive through the message loop,
 * so DispatchUntil waits for one before the next step relies on it.
 */
#include "capture/kit/KitFields.h"
#include "capture/tabs/SetupPage.h"
#include "support/CaptureAppRealPointer.h"

namespace
{
using NamCaptureRealPointer = CaptureAppRealPointer;
} // namespace

// Command 2556 in the app's content on the emulator: the window opens beside the main
// window, a step tab asked for too early flashes what Setup needs, the border keeps the
// ratio, the netbook button gives the design size back, Escape closes a notice, and Exit
// gives the device its settings back before the window goes.
TEST_F (NamCaptureRealPointer, OpensFromItsCommandScalesAndExitsRestoringTheDevice)
{
    // The command is only posted here, so the window can't exist until messages are dispatched;
    // the assertion below also guards the dereference after it.
    window->GetContent()->postCommandMessage (2556);
    ASSERT_TRUE (DispatchUntil ([&] { return CaptureWindow() != nullptr && CaptureWindow()->isShowing(); }));
    auto& capture = *CaptureWindow();
    auto& view = capture.GetView();
    const auto main = window->getScreenBounds();
    const auto user = juce::Desktop::getInstance().getDisplays().getDisplayForRect (main)->userArea;
    // The wanted place is 60 pixels right of the main window, clamped to the display's work area:
    // with a work area from 0 to 1920 and a window 1300 wide, a main window at 1000 gives 620, not
    // 1060.
    EXPECT_EQ (capture.getX(), juce::jlimit (user.getX(), user.getRight() - capture.getWidth(), main.getX() + 60));
    EXPECT_EQ (capture.getY(), juce::jlimit (user.getY(), user.getBottom() - capture.getHeight(), main.getY() + 60));

    ClickOnce (view.GetTabButton (NamCaptureView::CAPTURE));
    auto* apply = FindButton (view.GetSetupPage(), "Apply Settings");
    ASSERT_NE (apply, nullptr);
    // Waiting for the flash shows that the click was handled; checked sooner, the unchanged tab
    // would prove nothing.
    ASSERT_TRUE (DispatchUntil ([&] { return ncu::FindFlash (*apply) != nullptr; }));
    EXPECT_EQ (view.GetCurrentTab(), NamCaptureView::SETUP);

    const auto Edited = [&] {
        bool edited = false;
        emulator->WithState ([&] (VORT3_EMULATOR_STATE& s) { edited = s.edit.edited; });
        return edited;
    };
    // The baseline for the two later checks of the flag, which has to go up with Apply and down
    // again with Exit.
    ASSERT_FALSE (Edited()) << "the preset as stored";
    PRESET_STATUS status;
    ASSERT_TRUE (DispatchUntil ([&] { return services->m_deviceManager->GetPresetStatus (status); })) << "the status polled";
    ClickOnce (*apply);
    ASSERT_TRUE (DispatchUntil ([&] { return view.GetSession().settingsApplied; }));
    EXPECT_TRUE (Edited()) << "the capture preset in the edit buffer";

    // The right border dragged left: the content keeps 1280 : 932.
    const auto b = capture.getContentComponentBorder();
    const auto before = capture.getBounds();
    pointer.MoveTo (capture, { capture.getWidth() - 2, capture.getHeight() / 2 });
    WaitOutDoubleClick();
    pointer.Press();
    pointer.MoveTo (capture, { capture.getWidth() - 302, capture.getHeight() / 2 });
    pointer.Release();
    ASSERT_TRUE (DispatchUntil ([&] { return capture.getWidth() < before.getWidth(); }));
    const int cw = capture.getWidth() - b.getLeftAndRight();
    // The ratio holds for the content without its border: 980 wide calls for 713.56 high, so 713
    // or 714 passes.
    EXPECT_NEAR (capture.getHeight() - b.getTopAndBottom(), cw * 932.0 / 1280.0, 1.0);
    EXPECT_EQ (capture.getPosition(), before.getPosition());

    if (auto* netbook = capture.GetNetbookButton())
    {
        ClickOnce (*netbook);
        ASSERT_TRUE (DispatchUntil ([&] { return capture.getWidth() - b.getLeftAndRight() == 1280; }));
        EXPECT_EQ (capture.getHeight() - b.getTopAndBottom(), 932);
    }

    // A second dialog takes the focus; pressed, it hands the focus back to the first.
    view.ShowMessage ("A NOTICE", "Escape closes it.");
    // Kept before the second message takes over the top, to tell later that the focus came back to
    // this very dialog.
    auto* notice = view.GetTopDialog();
    view.ShowMessage ("ANOTHER", "On top.");
    ASSERT_TRUE (DispatchUntil ([&] { return view.GetTopDialog()->hasKeyboardFocus (true); }));
    ClickOnce (*view.GetTopDialog()->GetButton (0));
    ASSERT_TRUE (DispatchUntil ([&] { return view.GetDialogCount() == 1 && notice->hasKeyboardFocus (true); }));
    pointer.TapKey (XK_Escape);
    ASSERT_TRUE (DispatchUntil ([&] { return view.GetDialogCount() == 0; }));

    ClickOnce (*capture.getCloseButton());
    ASSERT_TRUE (DispatchUntil ([&] { return view.GetDialogCount() == 1 && view.GetTopDialog()->isShowing(); }));
    auto* exit = view.GetTopDialog()->GetButton (1);
    ASSERT_EQ (exit->getButtonText(), "Exit");
    // Taken from the listener, not the window, because it is still read after the window has gone.
    auto& guard = tools->GetCaptureListener()->GetSettings();
    EXPECT_TRUE (guard.IsRestoreNeeded());
    ClickOnce (*exit);
    ASSERT_TRUE (DispatchUntil ([&] { return tools->GetCaptureWindow() == nullptr; }));
    ASSERT_TRUE (DispatchUntil ([&] { return ! guard.IsRestoreNeeded() && ! guard.IsRestoring(); }));
    EXPECT_FALSE (Edited()) << "the preset handed back as stored";
    EXPECT_TRUE (DispatchUntil ([&] { return services->m_deviceManager->GetPresetStatus (status) && status.edited == 0; }));
    EXPECT_TRUE (services->m_globalConfiguration->m_namCaptureWindowState.isNotEmpty());
}
