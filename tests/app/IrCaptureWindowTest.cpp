// The IR capture dialog as the user opens it: command 2536 in the application's main
// window on the emulated device, a TEST sweep, and the graphs it leaves.
#include "app/Era3CommandTarget.h"
#include "app/MainContentComponent.h"
#include "app/panels/IrCaptureInSlot.h"
#include "editor/controls/Vort3GraphCtrl.h"
#include "widgets/VEXLPaintedButton.h"
#include "widgets/VEXLProgressBar.h"
#include "widgets/VortaneReadout.h"

#include <gtest/gtest.h>

// Last: X11's macros would rename what the headers above declare.
#include "support/AppOnEmulator.h"

namespace
{
struct IrCaptureWindow : ::testing::Test, AppOnEmulator
{
    void SetUp() override
    {
        if (! lfrender::HasDisplay())
            GTEST_SKIP() << "the main window needs a display (scripts/test runs under Xvfb)";
        ASSERT_TRUE (started);
        ASSERT_TRUE (ShowWindow());
        ASSERT_TRUE (DispatchUntil ([&] {
            return window->GetContent()->IsDeviceConnected() && window->GetTick().IsCommunicating()
                   && services->m_commandTarget->IsDeviceIdle();
        }));
    }
};
} // namespace

TEST_F (IrCaptureWindow, CommandOpensItOverTheContentAndATestSweepDrawsTheCurves)
{
    ASSERT_TRUE (services->m_commandTarget->InvokeCommand (2536));
    auto* slot = dynamic_cast<IrCaptureInSlot*> (window->GetContent()->GetPanels().irCapture.get());
    ASSERT_NE (slot, nullptr);
    auto& dialog = slot->GetDialog();
    ASSERT_TRUE (DispatchUntil ([&] { return dialog.isShowing(); }));
    EXPECT_EQ (dialog.getParentComponent(), window->GetContent());
    EXPECT_EQ (window->GetContent()->GetVisibleDialog(), &dialog);
    EXPECT_EQ (dialog.GetControls().size(), 5u);

    auto& session = dialog.GetSession();
    const auto& w = dialog.GetWidgets();
    ASSERT_NE (w.test, nullptr);
    // The device's last capture comes first; the sweep then starts from idle.
    ASSERT_TRUE (DispatchUntil ([&] { return session.GetSamples().size() == 8192u && w.test->isEnabled(); }));
    ASSERT_TRUE (DispatchUntil ([&] { return w.freq->GetLineSource (0) >= 0 && w.time->GetLineSource (1) >= 0; }));
    const auto source0 = w.freq->GetLineSource (0), source1 = w.time->GetLineSource (1);
    w.name->SetText ("Window Cab");
    w.test->triggerClick();
    ASSERT_TRUE (DispatchUntil ([&] { return session.IsBusy() && w.progress->isVisible() && ! w.test->isEnabled(); }));
    ASSERT_TRUE (DispatchUntil ([&] { return ! session.IsBusy(); }, 20000));
    // The sweep gave both lines a new source, whose curves came in.
    ASSERT_TRUE (DispatchUntil ([&] {
        return w.freq->GetLineSource (0) != source0 && w.time->GetLineSource (1) != source1
               && session.GetNumPending() == 0 && w.test->isEnabled();
    }, 20000));
    // Issue 114: a test sweep is nothing to save; Save Cab waits for a capture.
    EXPECT_FALSE (w.save->isEnabled());
    EXPECT_FALSE (w.progress->isVisible());
    lfrender::KeepForALook (window->GetContent()->createComponentSnapshot (window->GetContent()->getLocalBounds()),
                            "ir-capture-window.png");

    window->GetContent()->CloseDialogs (false, false);
    EXPECT_FALSE (dialog.isVisible());
}
