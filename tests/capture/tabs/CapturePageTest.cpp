/*
 * Runs level tests, captures, delayed starts and playback on a real engine over emulated audio and
 * checks what the page, the session row and the fake view hold afterwards. A level test decides
 * whether Start unlocks, a finished capture fills the row and leaves the levels unchecked, and a
 * clip locks Start again. RunTest and RunCapture carry a run through to its end; where a test must
 * act in the middle, it calls HoldAudio first, starts the run through the page's handler and then
 * lets blocks through or stops it. Results arrive through the message loop, so the tests poll with
 * Until.
 */
#include "capture/kit/KitFields.h"
#include "support/CaptureTabRig.h"
#include "support/OffscreenRendering.h"

#include <gtest/gtest.h>

namespace
{
using Page = ncu::CapturePage;

// GetStatus returns the text with its colour markup, so a comparison needs the whole string.
const juce::String kReady = "{#7fd07f:Ready to Capture}";
const juce::String kClipped = "Peak 0.00 dBFS (clipped)";

// One gear setup and what a level test must make of it. startKind is the look of the Start button:
// 8 is locked and 4 is unlocked, and a running capture shows 7.
struct LEVEL_CASE
{
    const char* name;
    // Scales the return after the amp's tanh: at 0.7 the return peaks near 0.635 x 0.7 = 0.44,
    // about -7 dBFS.
    float gearGain;
    int64_t clipAt; // return sample; -1 none
    bool passes;
    int recState;
    int startKind;
    bool helpPulses;
    juce::String status;
};

TEST (CapturePageLevelTest, GearAndReturnDecideTheResult)
{
    // A low return passes and unlocks Start but still pulses Help; only the clip fails the test.
    // At 48 kHz the clip at sample 48000 comes one second into the return.
    const LEVEL_CASE cases[] = {
        { "plain amp", 0.7f, -1, true, ncu::LEVEL_OK, 4, false, kReady },
        // -45 dBFS: tanh (0.75) x 0.0088 is about 0.0056.
        { "quiet return", 0.0088f, -1, true, ncu::LEVEL_LOW, 4, true, kReady },
        { "return clip", 0.7f, 48000, false, ncu::LEVEL_CLIP, 8, true, "Test levels first" },
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.name);
        // The page keeps its level result and pulses, and the view keeps its lists, so a rig
        // shared between cases would carry one result into the next.
        CaptureTabRig rig;
        rig.audio.switches->gear.gain = c.gearGain;
        rig.audio.switches->clipAt = c.clipAt;
        EXPECT_EQ (rig.page->GetStartButton().GetKind(), 8) << "locked until a test passes";
        ASSERT_TRUE (rig.RunTest());
        EXPECT_EQ (rig.page->AreLevelsOk(), c.passes);
        EXPECT_EQ (rig.page->GetRecState(), c.recState);
        EXPECT_EQ (rig.page->GetInState(), 0) << "no device level without a host reading it";
        EXPECT_EQ (rig.page->GetStartButton().GetKind(), c.startKind);
        EXPECT_EQ (rig.page->GetHelpButton().GetPulses() > 0, c.helpPulses);
        EXPECT_EQ (rig.page->GetStartButton().GetPulses() > 0, c.passes) << "Start pulses when it unlocks";
        EXPECT_EQ (rig.page->GetStatus(), c.status);
        EXPECT_EQ (rig.view->dialogs.shown.size(), 0u);
        // The input monitoring is switched on once and off once. A missing false would mean that
        // it was left on after the test.
        EXPECT_EQ (rig.view->monitoring, (std::vector<bool> { true, false }));
        EXPECT_EQ (rig.view->sceneChecks, 1);
        if (c.recState == ncu::LEVEL_LOW)
        {
            EXPECT_EQ (ncu::LevelColour (rig.page->GetRecState(), false), juce::Colour (0xfff5a623));
        }
        if (c.recState == ncu::LEVEL_CLIP)
        {
            EXPECT_TRUE (ncu::GetTip (rig.page->GetMeter (2)).startsWith (kClipped));
        }
    }
}

// The device's own input level comes from the capture guard on the emulated device.
TEST (CapturePageLevelTest, AClippingDeviceInputStopsTheTestAtOnce)
{
    CaptureRig device;
    CaptureTabRig rig (&device);
    rig.HoldAudio(); // no block runs: only the clip can end the test
    // The emulator holds the level as a linear factor: 10 to the power of -0.001 is about 0.9977,
    // just under full scale and already counted as clipping.
    device.emulator.WithState ([] (VORT3_EMULATOR_STATE& s) { s.meterLevels[2] = std::pow (10.0f, -0.02f / 20.0f); });
    ASSERT_TRUE (rig.RunTest());
    EXPECT_EQ (rig.page->GetInState(), ncu::LEVEL_CLIP);
    // The return has no state of its own here, because no block was played that could have given
    // it one.
    EXPECT_EQ (rig.page->GetRecState(), 0) << "only the clipping state is shown";
    EXPECT_TRUE (rig.page->GetMeter (1).IsClipped());
    EXPECT_EQ (ncu::GetTip (rig.page->GetMeter (1)), kClipped);
    EXPECT_FALSE (rig.page->AreLevelsOk());
    EXPECT_EQ (rig.page->GetStartButton().GetKind(), 8);
    EXPECT_GT (rig.page->GetHelpButton().GetPulses(), 0);
    EXPECT_EQ (rig.audio.switches->blocksRun.load(), 0) << "stopped before the signal played";
}

// The device's own input level as the tab's role reads it, with no device behind the fake.
TEST (CapturePageLevelTest, TheDevicesInputLevelComesThroughTheTabsRole)
{
    struct CASE
    {
        const char* name;
        // In dBFS, with NaN for no reading. No reading leaves the state at 0 and doesn't fail the
        // test, so a device without a level can still pass.
        float level;
        int inState;
        bool clipped;
    };
    const CASE cases[] = {
        { "none read", std::nanf (""), 0, false },
        { "in range", -20.0f, ncu::LEVEL_OK, false },
        { "clipping", -0.01f, ncu::LEVEL_CLIP, true },
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.name);
        CaptureTabRig rig;
        rig.view->monitoredLevel = c.level;
        ASSERT_TRUE (rig.RunTest());
        EXPECT_EQ (rig.page->GetInState(), c.inState);
        EXPECT_EQ (rig.page->GetMeter (1).IsClipped(), c.clipped);
        // Only a clipping input spoils the result. The case without a reading passes on the return
        // level alone.
        EXPECT_EQ (rig.page->AreLevelsOk(), ! c.clipped);
        EXPECT_EQ (rig.view->monitoring, (std::vector<bool> { true, false })) << "read only while the test runs";
    }
}

TEST (CapturePageLevelTest, KnobsGoToTheDeviceAndATurnDuringTheTestDiscardsIt)
{
    CaptureRig device;
    CaptureTabRig rig (&device);
    EXPECT_TRUE (rig.page->GetKnob (false).IsActive()) << "the guard knows the ranges";
    rig.HoldAudio();
    // RunTest would wait for the end of the test, which held audio never reaches, so the test is
    // started through the handler.
    rig.page->OnTestClicked();
    ASSERT_EQ (rig.State(), Page::TESTING);
    // A block size above zero means that the audio device is open. Without this wait the knob
    // could turn before the test is really under way.
    ASSERT_TRUE (rig.Until ([&] { return rig.BlockSize() > 0; }));
    rig.page->GetKnob (false).onChange (62.0f); // as the user's drag reports it
    EXPECT_EQ (rig.session.sensitivity, 62.0f);
    EXPECT_EQ (rig.view->sensitivities, std::vector<float> { 62.0f });

    // Far more blocks than the signal needs (1,048,576), so the test now plays to its end. It
    // still must not report a result, since the levels were measured across two sensitivity
    // settings.
    rig.audio.switches->AllowBlocks (1 << 20);
    ASSERT_TRUE (rig.Until ([&] { return rig.State() == Page::IDLE; }));
    EXPECT_FALSE (rig.page->AreLevelsOk());
    EXPECT_EQ (rig.page->GetInState(), 0);
    EXPECT_EQ (rig.page->GetRecState(), 0);
    {
        // The return meter holds no peak: its white peak line is gone.
        auto& meter = rig.page->GetMeter (2);
        // A meter without a size would draw nothing, and the count of white pixels below would be
        // zero for the wrong reason.
        ASSERT_FALSE (meter.getLocalBounds().isEmpty());
        const auto shown = lfrender::Render (meter);
        EXPECT_EQ (lfrender::CountNear (shown, shown.getBounds(), juce::Colours::white, 8), 0);
    }
    EXPECT_EQ (rig.page->GetStatus(), "Test levels first");
    // The guard sends the set; the emulator stores it.
    EXPECT_TRUE (rig.Until ([&] { return device.Stored (kSensitivity) != 0.8f; }));
}

TEST (CapturePageLevelTest, RefusalsAndBusyStates)
{
    {
        CaptureTabRig rig;
        // The error is set before the test starts, so the engine can't open the device. The page
        // ends up idle, with the reason in a dialog and the levels still not OK.
        rig.audio.switches->openError = "Device busy";
        ASSERT_TRUE (rig.RunTest());
        const auto* shown = rig.view->dialogs.Last ("TEST");
        ASSERT_NE (shown, nullptr);
        EXPECT_TRUE (shown->body.contains ("Device busy"));
        EXPECT_EQ (shown->buttons, juce::StringArray { "OK" });
        EXPECT_FALSE (rig.page->AreLevelsOk());
    }
    {
        CaptureTabRig rig;
        ASSERT_TRUE (rig.RunTest());
        // The hold comes after RunTest, which needs its blocks to finish, and before the start, so
        // that the capture is still running when Test is pressed.
        rig.HoldAudio();
        rig.page->OnStartCapture();
        ASSERT_EQ (rig.State(), Page::CAPTURING);
        // The refusal has to leave the capture alone, so the state is checked as well as the
        // message.
        rig.page->OnTestClicked();
        EXPECT_EQ (rig.page->GetStatus(), "Stop recording first");
        EXPECT_EQ (rig.State(), Page::CAPTURING);
        rig.page->OnStartCapture(); // "■ Capturing" stops it
        ASSERT_TRUE (rig.Until ([&] { return rig.State() == Page::IDLE; }));
        EXPECT_EQ (rig.page->GetStatus(), "Capture canceled");
        // A canceled first take puts the row back to not captured; it doesn't stay at recording.
        EXPECT_EQ (rig.session.captures[0].status, ncu::kNotCaptured);
    }
}

TEST (CapturePageCapture, ARecordedRowIsNotTrainedWithPeakAndWaveform)
{
    CaptureTabRig rig;
    ASSERT_TRUE (rig.RunTest());
    EXPECT_EQ (rig.page->GetStatus(), kReady);
    rig.page->OnStartCapture();
    EXPECT_EQ (rig.State(), Page::CAPTURING);
    // The row changes inside OnStartCapture, before a message is dispatched, so it can be checked
    // without waiting.
    EXPECT_EQ (rig.session.captures[0].status, ncu::kRecording);
    EXPECT_EQ (rig.page->GetStartButton().getButtonText(), juce::String (juce::CharPointer_UTF8 ("\xe2\x96\xa0 Capturing")));
    EXPECT_EQ (rig.page->GetStartButton().GetKind(), 7);
    ASSERT_TRUE (rig.Until ([&] { return rig.State() == Page::IDLE; }));

    const auto& row = rig.session.captures[0];
    EXPECT_EQ (row.status, ncu::kNotTrained);
    ASSERT_NE (row.recording, nullptr);
    // The waveform has 600 points. MarkRecorded in the row tests fills in the same number.
    EXPECT_EQ (row.waveform.size(), 600u);
    // The bounds only ask for a plausible level: clearly above silence and below the clipping
    // range.
    EXPECT_GT (row.peakDb, -20.0f);
    EXPECT_LT (row.peakDb, -0.01f);
    // A capture uses up the level check. Start stays unlocked, but the next start asks about the
    // levels first, as the test of the next start shows.
    EXPECT_EQ (rig.page->GetStatus(), "Levels not checked");
    EXPECT_EQ (rig.page->GetStartButton().GetKind(), 4) << "unchecked levels still unlock Start";
    EXPECT_TRUE (rig.page->GetRow (0)->GetListen().isEnabled());
    EXPECT_GT (rig.view->tabsChanged, 0);
}

TEST (CapturePageCapture, AReturnClipFailsWithItsTimeAndLocksStart)
{
    CaptureTabRig rig (nullptr, 8.0);
    ASSERT_TRUE (rig.RunTest());
    // Set after the level test, which would otherwise fail on the clip and leave Start locked. The
    // sample is 5.4 x 48000 = 259200, and the message cuts 5.4 seconds to 0:05.
    rig.audio.switches->clipAt = (int64_t) (5.4 * 48000);
    ASSERT_TRUE (rig.RunCapture());
    EXPECT_EQ (rig.session.captures[0].status, ncu::kNotCaptured);
    // No part of the clipped take is kept.
    EXPECT_EQ (rig.session.captures[0].recording, nullptr);
    EXPECT_TRUE (rig.page->GetStatus().contains ("CAPTURE FAILED!"));
    EXPECT_TRUE (rig.page->GetStatus().contains ("Clipping at 0:05"));
    EXPECT_EQ (rig.page->GetRecState(), ncu::LEVEL_CLIP);
    EXPECT_EQ (rig.page->GetStartButton().GetKind(), 8);
    // A clip is a known bad level, not an unchecked one. Start therefore locks until a new test
    // passes and doesn't offer to capture anyway.
    EXPECT_FALSE (rig.page->AreLevelsUnchecked());
    EXPECT_GT (rig.page->GetHelpButton().GetPulses(), 0);
    EXPECT_EQ (rig.view->dialogs.shown.size(), 0u) << "a clip fails without a dialog";
}

TEST (CapturePageCapture, ADeviceClipStopsTheRunAndShowsItsTime)
{
    CaptureRig device;
    CaptureTabRig rig (&device, 8.0);
    ASSERT_TRUE (rig.RunTest());
    ASSERT_TRUE (rig.page->AreLevelsOk());
    // A level of 0.1 is -20 dB, well in range, so the run starts cleanly and can clip later at a
    // chosen time.
    device.emulator.WithState ([] (VORT3_EMULATOR_STATE& s) { s.meterLevels[2] = 0.1f; });
    rig.HoldAudio();
    rig.page->OnStartCapture();
    ASSERT_TRUE (rig.Until ([&] { return rig.BlockSize() > 0; }));
    int64_t granted = 0;
    // Grants blocks only up to just past three seconds. The run then stands still there, so the
    // clip is reported at 0:03 however long the level takes to arrive.
    rig.AllowUntil (3.02, granted);
    // Waits for the guard's first reading as well as the position, so that the input is known to
    // be monitored before its level jumps to full scale.
    ASSERT_TRUE (rig.Until ([&] { return rig.page->GetPosition() >= 3.0 && ! std::isnan (device.guard->GetLevel()); }));
    device.emulator.WithState ([] (VORT3_EMULATOR_STATE& s) { s.meterLevels[2] = 1.0f; });
    ASSERT_TRUE (rig.Until ([&] { return rig.State() == Page::IDLE; }));
    EXPECT_TRUE (rig.page->GetStatus().contains ("Clipping at 0:03")) << rig.page->GetStatus();
    EXPECT_EQ (rig.page->GetInState(), ncu::LEVEL_CLIP);
    EXPECT_EQ (rig.session.captures[0].status, ncu::kNotCaptured);
    EXPECT_EQ (rig.page->GetStartButton().GetKind(), 8);
}

TEST (CapturePageCapture, ARefusedStartKeepsTheRowAndTheLevelFlags)
{
    CaptureTabRig rig;
    ASSERT_TRUE (rig.RunTest());
    // Set only after the passing test, so that it is the capture that fails to open the device.
    rig.audio.switches->openError = "Device busy";
    ASSERT_TRUE (rig.RunCapture());
    const auto* shown = rig.view->dialogs.Last ("START CAPTURE");
    ASSERT_NE (shown, nullptr);
    EXPECT_TRUE (shown->body.contains ("Device busy"));
    EXPECT_EQ (rig.session.captures[0].status, ncu::kNotCaptured);
    // A recorded take would leave the levels unchecked. A start that never ran changes nothing, so
    // the earlier check still counts and the next start needn't ask.
    EXPECT_TRUE (rig.page->AreLevelsOk());
    EXPECT_FALSE (rig.page->AreLevelsUnchecked());
    EXPECT_EQ (rig.page->GetStatus(), kReady);
}

TEST (CapturePageCapture, TheNextStartAsksAboutLevelsAndAboutTheRecording)
{
    CaptureTabRig rig;
    ASSERT_TRUE (rig.Record());
    // Holding the pointer keeps the old buffer alive, so a new recording can't get the same
    // address and the comparison at the end means something.
    const auto recording = rig.session.captures[0].recording;

    // There are two questions in a fixed order, first the levels and then the existing recording.
    // Cancel at either one leaves the page idle and the recording as it was.
    rig.page->OnStartCapture();
    ASSERT_NE (rig.view->dialogs.Last ("LEVELS NOT CHECKED"), nullptr);
    EXPECT_EQ (rig.view->dialogs.Last ("LEVELS NOT CHECKED")->buttons, (juce::StringArray { "Cancel", "Capture Anyway" }));
    ASSERT_TRUE (rig.view->dialogs.Press ("LEVELS NOT CHECKED", "Cancel"));
    EXPECT_NE (ncu::FindFlash (rig.page->GetTestButton()), nullptr);
    EXPECT_EQ (rig.State(), Page::IDLE);

    rig.page->OnStartCapture();
    ASSERT_TRUE (rig.view->dialogs.Press ("LEVELS NOT CHECKED", "Capture Anyway"));
    const auto* again = rig.view->dialogs.Last ("CAPTURE AGAIN");
    ASSERT_NE (again, nullptr);
    EXPECT_EQ (again->body, "Capture 1 already has a recording. Capture it again? The existing recording will be replaced.");
    ASSERT_TRUE (rig.view->dialogs.Press ("CAPTURE AGAIN", "Cancel"));
    EXPECT_EQ (rig.State(), Page::IDLE);
    EXPECT_EQ (rig.session.captures[0].recording, recording);
    EXPECT_EQ (rig.session.captures[0].status, ncu::kNotTrained);
    // "Capture Anyway" counts for that one attempt only. The levels stay unchecked, so the next
    // start asks both questions again.
    EXPECT_TRUE (rig.page->AreLevelsUnchecked());

    rig.page->OnStartCapture();
    ASSERT_TRUE (rig.view->dialogs.Press ("LEVELS NOT CHECKED", "Capture Anyway"));
    ASSERT_TRUE (rig.view->dialogs.Press ("CAPTURE AGAIN", "Capture Again"));
    EXPECT_EQ (rig.State(), Page::CAPTURING);
    ASSERT_TRUE (rig.Until ([&] { return rig.State() == Page::IDLE; }));
    EXPECT_NE (rig.session.captures[0].recording, recording);
}

TEST (CapturePageCapture, MissingMakeOrModelIsAskedForFirst)
{
    CaptureTabRig rig;
    ASSERT_TRUE (rig.RunTest());
    // Cleared after the test has passed, so the missing model is the only thing that holds Start
    // back.
    rig.session.model.clear();
    rig.page->Refresh();
    rig.page->OnStartCapture();
    EXPECT_EQ (rig.State(), Page::IDLE);
    EXPECT_EQ (rig.page->GetStatus(), "Enter Model first");
    EXPECT_TRUE (ncu::IsNeeded (rig.page->GetModelEditor()));
    EXPECT_FALSE (ncu::IsNeeded (rig.page->GetMakeEditor()));
    // Sends the change as typing would. The hint and the mark are then polled for with the message
    // loop running.
    rig.page->GetModelEditor().setText ("Twin", juce::sendNotification);
    EXPECT_TRUE (DispatchUntil ([&] { return rig.page->GetStatus() == kReady; })) << "the hint clears itself";
    EXPECT_FALSE (ncu::IsNeeded (rig.page->GetModelEditor()));
}

// ---------------------------------------------------------------------------------------------
// The one-minute delay

struct DelayedRig : CaptureTabRig
{
    // Leaves the page in the countdown with its timer stopped. One call of timerCallback is then
    // one second, and the tests needn't wait a real minute.
    DelayedRig()
    {
        // EXPECT, because the ASSERT macros return from the function and can't be used in a
        // constructor.
        EXPECT_TRUE (RunTest());
        // Sets the state without calling onClick; OnStartCapture is what has to notice that the
        // delay is on.
        page->GetDelayToggle().setToggleState (true, juce::dontSendNotification);
        // Held so that a capture started at the end of the countdown keeps running until the test
        // stops it.
        HoldAudio();
        page->OnStartCapture();
        // The test steps the countdown itself.
        page->stopTimer();
    }
};

TEST (CapturePageCountdown, CountsDownAMinuteAndStartsOnTheSixtiethTick)
{
    DelayedRig rig;
    ASSERT_EQ (rig.State(), Page::DELAYED);
    EXPECT_EQ (rig.page->GetStatus(), "Recording starts in 1:00");
    EXPECT_EQ (rig.page->GetStartButton().getButtonText(), "Cancel");
    EXPECT_EQ (rig.session.captures[0].status, ncu::kNotCaptured) << "a delayed start doesn't touch the row";
    EXPECT_FALSE (rig.page->GetRow (0)->GetNameEditor().isEnabled()) << "rows are read-only meanwhile";
    EXPECT_FALSE (rig.page->GetAddButton().isEnabled());
    // The start already shows 1:00, so the first tick gives 0:59 and the fifty-ninth 0:01. The
    // status never shows 0:00, because the sixtieth tick starts the capture.
    for (int left = 59; left >= 1; --left)
    {
        rig.page->timerCallback();
        ASSERT_EQ (rig.page->GetStatus(), "Recording starts in " + ncu::FormatMinSec (left));
        ASSERT_EQ (rig.State(), Page::DELAYED);
    }
    EXPECT_EQ (rig.page->GetStatus(), "Recording starts in 0:01");
    rig.page->timerCallback();
    EXPECT_EQ (rig.State(), Page::CAPTURING);
    EXPECT_EQ (rig.session.captures[0].status, ncu::kRecording);
    EXPECT_TRUE (rig.audio.Engine().IsRunning());
    rig.page->StopActivity();
    ASSERT_TRUE (rig.Until ([&] { return rig.State() == Page::IDLE; }));
}

TEST (CapturePageCountdown, CancelAndTheToggleEndItSilentlyTheViewSaysCanceled)
{
    struct CASE
    {
        const char* name;
        // The way in which the countdown is ended.
        std::function<void (Page&)> end;
        juce::String status;
    };
    const CASE cases[] = {
        { "Cancel", [] (Page& p) { p.OnStartCapture(); }, kReady },
        { "toggle off",
          [] (Page& p) {
              // The silent state change and the onClick call together stand for the user's click;
              // the state has to change first, because the handler is called with the toggle
              // already off.
              p.GetDelayToggle().setToggleState (false, juce::dontSendNotification);
              p.GetDelayToggle().onClick();
          },
          kReady },
        { "StopActivity", [] (Page& p) { p.StopActivity(); }, "Capture canceled" },
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.name);
        DelayedRig rig;
        // One tick first, so that a countdown already under way is ended, not one that has just
        // begun.
        rig.page->timerCallback();
        c.end (*rig.page);
        EXPECT_EQ (rig.State(), Page::IDLE);
        EXPECT_EQ (rig.page->GetStatus(), c.status);
        EXPECT_EQ (rig.session.captures[0].status, ncu::kNotCaptured);
        EXPECT_FALSE (rig.audio.Engine().IsRunning());
        EXPECT_EQ (rig.view->dialogs.shown.size(), 0u);
    }
    // A second rig, because the loop reads the status right after the stop. Here the message loop
    // runs until "Capture canceled" has gone, to see which status lies beneath it.
    DelayedRig rig;
    rig.page->StopActivity();
    EXPECT_EQ (rig.page->GetStatus(), "Capture canceled");
    EXPECT_TRUE (DispatchUntil ([&] { return rig.page->GetStatus() != "Capture canceled"; }));
    EXPECT_EQ (rig.page->GetStatus(), "Test levels first") << "StopActivity also drops the level check";
}

// issue 93: the countdown's end looks again before it starts.
TEST (CapturePageCountdown, ASessionHandedOverMeanwhileIsNotRecordedOver)
{
    DelayedRig rig;
    // Set once the countdown is running. A check made only at the start would miss it.
    rig.session.uploaderBusy = true;
    for (int i = 0; i < 60; ++i)
        rig.page->timerCallback();
    EXPECT_EQ (rig.State(), Page::IDLE);
    EXPECT_EQ (rig.page->GetStatus(), "Capture canceled");
    EXPECT_FALSE (rig.audio.Engine().IsRunning());
    EXPECT_EQ (rig.session.captures[0].status, ncu::kNotCaptured);
}

// ---------------------------------------------------------------------------------------------
// Playback

TEST (CapturePagePlayback, ListenTogglesTheRowAndSwitchesToAnother)
{
    CaptureTabRig rig;
    ASSERT_TRUE (rig.Record());
    rig.page->AddCapture();
    // The first take left the levels unchecked, and the question about them would hold up the
    // second one. A new test avoids that.
    ASSERT_TRUE (rig.RunTest());
    ASSERT_TRUE (rig.RunCapture());
    // AddCapture selects the row it adds, so the second take went there and didn't replace the
    // first.
    ASSERT_EQ (rig.session.CountRecorded(), 2);

    rig.HoldAudio(); // playback never ends by itself
    rig.page->OnRowListen (0);
    EXPECT_EQ (rig.State(), Page::PLAYING);
    EXPECT_EQ (rig.page->GetActiveRow(), 0);
    EXPECT_EQ (rig.session.selectedRow, 0);
    EXPECT_EQ (rig.page->GetStatus(), "Playing back");
    EXPECT_EQ (rig.page->GetRow (0)->GetListen().getButtonText(), juce::String (juce::CharPointer_UTF8 ("\xe2\x96\xa0 Stop")));

    // Listen on another row moves playback over in one click. Audio is held, so the first
    // recording can't have ended by itself.
    rig.page->OnRowListen (1);
    EXPECT_EQ (rig.State(), Page::PLAYING);
    EXPECT_EQ (rig.page->GetActiveRow(), 1);

    // issue 93: the stop ends playback at once; Listen on the same row must not start it again.
    rig.page->OnRowListen (1);
    // Checked without waiting: the page must be idle and the engine stopped when the handler
    // returns.
    EXPECT_EQ (rig.State(), Page::IDLE);
    EXPECT_EQ (rig.page->GetActiveRow(), -1);
    EXPECT_FALSE (rig.audio.Engine().IsRunning());
    EXPECT_EQ (rig.page->GetStatus(), "Levels not checked");
}

// ---------------------------------------------------------------------------------------------
// Lifetime

TEST (CapturePageLifetime, DestroyedMidCaptureTheEngineStopsAndNothingComesBack)
{
    CaptureTabRig rig;
    ASSERT_TRUE (rig.RunTest());
    rig.HoldAudio();
    rig.page->OnStartCapture();
    ASSERT_EQ (rig.State(), Page::CAPTURING);
    ASSERT_TRUE (rig.Until ([&] { return rig.BlockSize() > 0; }));
    // Destroys the page while its capture is running, with the audio device already open. The
    // engine and the session belong to the rig and outlive it.
    rig.page.reset();
    EXPECT_FALSE (rig.audio.Engine().IsRunning());
    // Gives late messages from the stopped run 50 ms to arrive. One that still reached the page
    // would use a destroyed object or change the row.
    juce::MessageManager::getInstance()->runDispatchLoopUntil (50);
    EXPECT_EQ (rig.session.captures[0].status, ncu::kRecording) << "the gone tab wrote nothing afterwards";
}
} // namespace
