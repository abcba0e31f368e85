/*
 * Drives the capture page of a CaptureTabRig by calling its handlers directly and checks which
 * actions it allows, refuses or points to. The rules hang together through the level check: a
 * passing test unlocks Start, and a later knob turn locks it again. The tests change the session,
 * call Refresh to bring the widgets in line, then read the widgets, tips and flashes, while calls
 * to the fake view are kept in its lists and counters. Rows are fetched from the page again after
 * a Refresh.
 */
#include "capture/kit/KitFields.h"
#include "capture/kit/Placeholders.h"
#include "support/CaptureTabRig.h"
#include "support/MouseEvents.h"

#include <gtest/gtest.h>

namespace
{
using Page = ncu::CapturePage;

TEST (FormatMinSec, WholeSecondsNeverBelowZero)
{
    // Seconds are cut, not rounded, so 59.9 stays 0:59. Minutes have no leading zero and seconds
    // have two digits: 190 is 3 x 60 + 10, hence 3:10.
    const std::pair<double, const char*> cases[] = { { -3.0, "0:00" }, { 0.0, "0:00" },   { 59.9, "0:59" },
                                                     { 190.0, "3:10" }, { 600.0, "10:00" } };
    for (const auto& [seconds, text] : cases)
        EXPECT_EQ (ncu::FormatMinSec (seconds), text) << seconds;
}

TEST (CapturePageRules, AKnobTurnAfterAPassingTestLocksStartAgain)
{
    CaptureTabRig rig;
    ASSERT_TRUE (rig.RunTest());
    EXPECT_EQ (rig.page->GetStatus(), "{#7fd07f:Ready to Capture}");
    // Calling onChange stands in for a drag. The one call must reach the device through the view,
    // store the value in the session and throw away the passed level check.
    rig.page->GetKnob (true).onChange (3.0f);
    EXPECT_EQ (rig.view->gains, std::vector<float> { 3.0f });
    EXPECT_EQ (rig.session.gain, 3.0f);
    EXPECT_EQ (rig.page->GetStatus(), "Test levels first");
    EXPECT_EQ (rig.page->GetStartButton().GetKind(), 8);
    EXPECT_EQ (ncu::GetTip (rig.page->GetStartButton()), "Press Test first. Start Capture unlocks when the levels are OK.");
    // The handler is called although Start is locked, so the page itself has to refuse and flash
    // Test instead.
    rig.page->OnStartCapture();
    EXPECT_EQ (rig.State(), Page::IDLE);
    EXPECT_NE (ncu::FindFlash (rig.page->GetTestButton()), nullptr) << "a locked Start points at Test";
}

TEST (CapturePageRules, KnobsFollowTheRangesAndTheFirmware)
{
    CaptureTabRig rig;
    // The flag picks the knob: true is Recording Gain, false is the sensitivity knob. Sensitivity
    // needs only the parameter ranges, while Recording Gain also needs gainSupported.
    EXPECT_TRUE (rig.page->GetKnob (false).IsActive());
    EXPECT_FALSE (rig.page->GetKnob (true).IsActive()) << "no recording gain on this firmware";
    EXPECT_EQ (ncu::GetTip (rig.page->GetKnob (true)).contains ("Recording Gain needs newer"), true);
    rig.session.gainSupported = true;
    rig.page->Refresh();
    EXPECT_TRUE (rig.page->GetKnob (true).IsActive());
    rig.view->hasRanges = false;
    rig.page->Refresh();
    EXPECT_FALSE (rig.page->GetKnob (false).IsActive());
    EXPECT_TRUE (ncu::GetTip (rig.page->GetKnob (false)).contains ("parameter definitions"));

    rig.page->SetKnobText (true, "+3.0 dB");
    EXPECT_EQ (rig.page->GetKnobText (true), "+3.0 dB");
    EXPECT_NE (rig.page->GetKnobText (false), "+3.0 dB");
}

TEST (CapturePageRules, AClickOnANotCapturedChipPointsAtTheNextStep)
{
    CaptureTabRig rig;
    rig.session.captures.resize (2);
    rig.session.captures[1].knobs[0] = "2";
    rig.page->Refresh();
    auto* row = rig.page->GetRow (1);
    // These are plain coordinates local to the row, so they can be used again after the Refresh
    // below, when the row itself is fetched anew.
    const auto chip = row->GetStatusArea().getCentre().toFloat();
    row->mouseUp (mouse::At (*row, chip.x, chip.y));
    EXPECT_EQ (rig.session.selectedRow, 1);
    EXPECT_NE (ncu::FindFlash (rig.page->GetTestButton()), nullptr);

    ASSERT_TRUE (rig.RunTest());
    rig.session.selectedRow = 0;
    rig.page->Refresh();
    rig.page->GetStartButton().Pulse (juce::Colours::white, 0, 500); // the test's own pulse ends
    row = rig.page->GetRow (1);
    row->mouseUp (mouse::At (*row, chip.x, chip.y));
    EXPECT_EQ (rig.session.selectedRow, 1);
    // The zero-count Pulse above cleared what the passing test had started, so these three pulses
    // can only come from the click.
    EXPECT_EQ (rig.page->GetStartButton().GetPulses(), 3);

    // The chevron opens the metadata line.
    const auto chevron = row->GetChevron().getCentre().toFloat();
    row->mouseUp (mouse::At (*row, chevron.x, chevron.y));
    EXPECT_TRUE (rig.session.captures[1].expanded);
    EXPECT_EQ (rig.page->GetRow (1)->getHeight(), Page::CaptureRow::kExpandedHeight);
}

TEST (CapturePageRules, RowsAreReadOnlyWhileCapturing)
{
    CaptureTabRig rig;
    rig.session.captures.resize (2);
    rig.session.captures[1].knobs[0] = "2";
    rig.page->Refresh();
    ASSERT_TRUE (rig.RunTest());
    // Without held audio the recording could end during the checks below and the rows would become
    // editable again.
    rig.HoldAudio();
    rig.page->OnStartCapture();
    ASSERT_EQ (rig.State(), Page::CAPTURING);
    auto* row = rig.page->GetRow (1);
    EXPECT_FALSE (row->GetNameEditor().isEnabled());
    EXPECT_FALSE (row->GetToneType().isEnabled());
    EXPECT_FALSE (row->GetDelete().isEnabled());
    EXPECT_EQ (ncu::GetTip (row->GetDelete()), "At least one capture is needed");
    EXPECT_FALSE (rig.page->GetMakeEditor().isEnabled());
    row->mouseUp (mouse::At (*row, 300.0f, 40.0f));
    EXPECT_EQ (rig.session.selectedRow, 0) << "a click doesn't move the selection";
    // Both handlers are called past their disabled buttons. Each has to refuse by itself, and the
    // empty dialog list shows that the delete didn't even ask.
    rig.page->OnRowDelete (1);
    rig.page->AddCapture();
    EXPECT_EQ (rig.page->GetStatus(), "Stop the capture first");
    EXPECT_EQ (rig.view->dialogs.shown.size(), 0u);
    // During a capture the thing to do next is to stop it, and Start is also the stop button, so
    // that is where the flash goes.
    rig.page->FlashNeeded();
    EXPECT_NE (ncu::FindFlash (rig.page->GetStartButton()), nullptr);
    rig.page->StopActivity();
    ASSERT_TRUE (rig.Until ([&] { return rig.State() == Page::IDLE; }));
    EXPECT_EQ (rig.page->GetStatus(), "Capture canceled");
    EXPECT_TRUE (rig.page->GetRow (1)->GetNameEditor().isEnabled());
}

TEST (CapturePageRules, FlashNeededMarksWhatIsMissing)
{
    CaptureTabRig rig;
    // Only the make is emptied. The model stays filled in and shows that FlashNeeded doesn't mark
    // fields that have a value.
    rig.session.make.clear();
    rig.page->Refresh();
    rig.page->FlashNeeded();
    EXPECT_TRUE (ncu::IsNeeded (rig.page->GetMakeEditor()));
    EXPECT_FALSE (ncu::IsNeeded (rig.page->GetModelEditor()));
    EXPECT_NE (ncu::FindFlash (rig.page->GetMakeEditor()), nullptr);
    EXPECT_NE (ncu::FindFlash (rig.page->GetTestButton()), nullptr) << "the row still wants its capture";
}

TEST (CapturePageRules, ButtonsAndLinksReachTheView)
{
    CaptureTabRig rig;
    rig.page->GetHelpButton().onClick();
    rig.page->GetNextButton().onClick();
    rig.page->GetExistingLink().onLinkClicked ("upload");
    EXPECT_EQ (rig.view->settingLevelsShown, 1);
    EXPECT_EQ (rig.view->nexts, 1);
    EXPECT_EQ (rig.view->links, juce::StringArray { "upload" });

    // With the setting-levels dialog open a low return doesn't ring Help: the user is reading it.
    rig.page->SetLevelsDialogOpen (true);
    // The same gear gain makes Help pulse in the "quiet return" case of CapturePageLevelTest,
    // where the dialog is closed.
    rig.audio.switches->gear.gain = 0.0088f;
    ASSERT_TRUE (rig.RunTest());
    EXPECT_EQ (rig.page->GetRecState(), ncu::LEVEL_LOW);
    EXPECT_EQ (rig.page->GetHelpButton().GetPulses(), 0);
}
} // namespace
