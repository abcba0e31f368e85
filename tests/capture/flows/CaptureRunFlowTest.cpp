// The Capture tab's runs and row edits without a window or an engine: what a level test's and
// a capture's end mean for the levels, the row and the status line, what the countdown does,
// and what a confirmed row edit stores.
#include "capture/flows/CaptureRowEdits.h"
#include "capture/flows/CaptureRunFlow.h"
#include "capture/tabs/CapturePageFlow.h"
#include "capture/kit/CaptureTypes.h"
#include "capture/kit/LevelStates.h"
#include "support/FakeCaptureDialogs.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace
{
using Run = ncu::CaptureRunFlow;
using Audio = ncu::CaptureRunAudio;

/** An engine that keeps what it was asked to start, on a device without levels of its own
    but the input read; the test ends each run itself. */
struct FakeRunAudio final : Audio, ncu::CaptureRunEngine
{
    using LEVELS = ncu::CaptureRunEngine::LEVELS;
    using TEST_RESULT = ncu::CaptureRunEngine::TEST_RESULT;
    using CAPTURE_RESULT = ncu::CaptureRunEngine::CAPTURE_RESULT;

    // The fake is the audio and its engine in one object, so a callback kept by the start methods
    // below is reached straight from the rig.
    ncu::CaptureRunEngine* GetEngine() override { return this; }
    double GetSweepSeconds() override { return 10.0; }
    // Nothing is played or measured. The two callbacks are only kept, and the test calls them
    // itself to play the engine's part. Returning true tells the flow that the run has begun.
    bool StartTest (std::function<void (const LEVELS&)> levels, std::function<void (const TEST_RESULT&)> result) override
    {
        onLevels = std::move (levels);
        onTest = std::move (result);
        return true;
    }
    bool StartCapture (std::function<void (double, const LEVELS&)> progress, std::function<void (const CAPTURE_RESULT&)> result) override
    {
        onProgress = std::move (progress);
        onCapture = std::move (result);
        return true;
    }
    // Playback never starts here and its callbacks are dropped, so the tests in this file cover
    // level tests and captures only.
    bool StartPlayback (const std::shared_ptr<juce::AudioBuffer<float>>&, std::function<void (double, float)>,
                        std::function<void (const juce::String&)>) override
    {
        return false;
    }
    // Counts the request and does not send a result. A test that expects a stop must still call
    // onTest or onCapture itself to end the run.
    void Stop() override { ++stops; }
    bool IsRunning() override { return onCapture != nullptr || onTest != nullptr; }
    void SetLevel (bool, float) override {}
    void MonitorLevel (bool) override {}
    float GetMonitoredLevel() override { return deviceDb; }

    std::function<void (const LEVELS&)> onLevels;
    std::function<void (const TEST_RESULT&)> onTest;
    std::function<void (double, const LEVELS&)> onProgress;
    std::function<void (const CAPTURE_RESULT&)> onCapture;
    // NaN stands for a device whose input was not read, which is the default. A test that wants an
    // input state sets a number before it sends the next reading.
    float deviceDb = std::nanf ("");
    int stops = 0;
};

// Time stands still unless the test moves it. Ticking is only a flag, so the test calls Tick() on
// the flow itself, and CallAfter drops its delay and queues the work, which the test runs by hand
// from `later`.
struct ManualRunClock final : ncu::CaptureRunClock
{
    void StartTicking() override { ticking = true; }
    void StopTicking() override { ticking = false; }
    void CallAfter (int, std::function<void()> then) override { later.push_back (std::move (then)); }

    bool ticking = false;
    std::vector<std::function<void()>> later;
};

// One flow on fakes, with a make, a model and a single selected capture row. The members handed to
// `run` are declared ahead of it because members are built in declaration order; moving `run` up
// would pass it objects that are not built yet.
struct RunRig
{
    RunRig()
    {
        session.make = "Fender";
        session.model = "Twin";
        session.captures.resize (1);
        session.selectedRow = 0;
        run.onPrompt = [this] (Run::PROMPT p) { prompts.push_back (p); };
    }

    /** A level test ended with the device's input at `deviceDb` (NaN: none read). */
    void Test (const Audio::TEST_RESULT& result, float deviceDb = std::nanf (""))
    {
        // Set ahead of the click, so the reading sent below already finds the device's input
        // level.
        audio.deviceDb = deviceDb;
        run.OnTestClicked();
        // An ASSERT leaves only this helper, not the test that called it, so a test that depends
        // on the outcome checks it again after the call.
        ASSERT_EQ (run.GetState(), Run::TESTING);
        // One reading comes before the end, as in a real run. Its second value repeats the
        // result's peak, so the live level and the final result agree.
        audio.onLevels ({ -12.0f, result.peakDb });
        audio.onTest (result);
    }

    // The prompts pile up over the rig's whole life. This tells whether one was given at least
    // once, not how often or in what order.
    bool Prompted (Run::PROMPT p) const { return std::find (prompts.begin(), prompts.end(), p) != prompts.end(); }

    ncu::SESSION session;
    FakeRunAudio audio;
    ManualRunClock clock;
    FakeCaptureDialogs dialogs;
    Run run { session, audio, clock, dialogs };
    std::vector<Run::PROMPT> prompts;
};

// Each case takes one level test from click to result on a fresh rig, then checks the meters'
// states, the overall verdict and the prompts together. A quiet return is the mixed case: -45 dB
// is marked low and pulses the help, yet the levels still count as ok and Start pulses too.
TEST (CaptureRunFlow, ALevelTestsEndDecidesTheLevelsAndWhatIsPointedAt)
{
    struct CASE
    {
        const char* name;
        Audio::TEST_RESULT result;
        float deviceDb;
        bool ok;
        int inState, recState;
        bool helpPulses;
    };
    // The result begins with whether the test ran to its end and whether the return clipped,
    // followed by the peak in dB. The same device reading of -20 dB gives LEVEL_OK in the third
    // case but LEVEL_NONE in the fourth, where the return clipped.
    const CASE cases[] = {
        { "in range", { true, false, -12.0f, {} }, std::nanf (""), true, ncu::LEVEL_NONE, ncu::LEVEL_OK, false },
        { "quiet return", { true, false, -45.0f, {} }, std::nanf (""), true, ncu::LEVEL_NONE, ncu::LEVEL_LOW, true },
        { "device read in range", { true, false, -12.0f, {} }, -20.0f, true, ncu::LEVEL_OK, ncu::LEVEL_OK, false },
        // Only the clipping side keeps its state.
        { "return clips", { true, true, 0.0f, {} }, -20.0f, false, ncu::LEVEL_NONE, ncu::LEVEL_CLIP, true },
        { "stopped short", { false, false, -12.0f, {} }, std::nanf (""), false, ncu::LEVEL_NONE, ncu::LEVEL_NONE, false },
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.name);
        RunRig rig;
        rig.Test (c.result, c.deviceDb);
        EXPECT_EQ (rig.run.GetState(), Run::IDLE);
        EXPECT_EQ (rig.run.AreLevelsOk(), c.ok);
        EXPECT_EQ (rig.run.GetMeters().GetInState(), c.inState);
        EXPECT_EQ (rig.run.GetMeters().GetRecState(), c.recState);
        EXPECT_EQ (rig.Prompted (Run::PULSE_HELP), c.helpPulses);
        EXPECT_EQ (rig.Prompted (Run::PULSE_START), c.ok);
        // The start button's face follows the same verdict as the levels: kind 4 when they are ok,
        // kind 8 after a clipped or stopped test.
        EXPECT_EQ (rig.run.GetStartFace().kind, c.ok ? 4 : 8);
    }
}

// The device's input is judged from the readings during the run, apart from the engine's result.
// The result sent at the end reports no clipping, so the failure and LEVEL_CLIP can only come from
// the reading the flow took itself.
TEST (CaptureRunFlow, AClippingDeviceInputStopsTheTestAndFailsIt)
{
    RunRig rig;
    // Just under full scale on purpose: -0.02 dB must already count as clipping, without waiting
    // for 0.
    rig.audio.deviceDb = -0.02f;
    rig.run.OnTestClicked();
    rig.audio.onLevels ({ -12.0f, -12.0f });
    EXPECT_EQ (rig.audio.stops, 1) << "stopped at the first clipping reading";
    // Readings can still arrive between the stop request and the result. A second clipping one
    // must not ask the engine to stop again.
    rig.audio.onLevels ({ -12.0f, -12.0f });
    EXPECT_EQ (rig.audio.stops, 1);
    rig.audio.onTest ({ false, false, -12.0f, {} });
    EXPECT_FALSE (rig.run.AreLevelsOk());
    EXPECT_EQ (rig.run.GetMeters().GetInState(), ncu::LEVEL_CLIP);
    // Meter 1 belongs to the device's input and meter 2 to the return.
    EXPECT_TRUE (rig.run.GetMeters().Get (1).clipped);
    // The clipped tip says 0.00, although the reading was -0.02.
    EXPECT_EQ (rig.run.GetMeters().Get (1).tip, "Peak 0.00 dBFS (clipped)");
}

// A result measured partly at the old level says nothing about the new one. The result sent here
// would pass by itself, finished and unclipped at -12 dB, and must still leave the levels
// untested.
TEST (CaptureRunFlow, ALevelTurnedDuringTheTestDiscardsIt)
{
    RunRig rig;
    rig.run.OnTestClicked();
    rig.run.OnLevelChanged (true, 3.0f);
    // The fake's SetLevel does nothing, so this value shows that the flow stores the new level in
    // the session.
    EXPECT_EQ (rig.session.gain, 3.0f);
    rig.audio.onTest ({ true, false, -12.0f, {} });
    EXPECT_FALSE (rig.run.AreLevelsOk());
    EXPECT_EQ (rig.run.GetMeters().GetRecState(), ncu::LEVEL_NONE);
    // -120 is the empty meter's peak. The discarded result's -12 dB must not show up here.
    EXPECT_EQ (rig.run.GetMeters().Get (2).peak, -120.0f);
    EXPECT_EQ (rig.run.GetStatus(), "Test levels first");
}

// Each case passes a level test, starts a capture, sends progress and then ends it with one
// result. Only the recorded case may leave audio on the row and make it kNotTrained; a clip or a
// stop puts the row back to kNotCaptured with no recording.
TEST (CaptureRunFlow, ACapturesEndWritesTheRowAndTheStatus)
{
    struct CASE
    {
        const char* name;
        Audio::CAPTURE_RESULT result;
        double deviceClipAt; // -1: the device never clips
        int rowStatus;
        juce::String status;
        bool unchecked;
    };
    const auto recording = std::make_shared<juce::AudioBuffer<float>> (1, 4800);
    // A new JUCE buffer's samples are not initialised, so they are cleared to silence.
    recording->clear();
    // The times show that seconds are cut, not rounded: a device clip at 3.5 s reads 0:03 and a
    // return clip at 5.4 s reads 0:05. The result carries the return's clip time, while the
    // device's own comes from deviceClipAt.
    const CASE cases[] = {
        { "recorded", { true, false, false, 0.0, -12.0f, recording, {} }, -1.0, ncu::kNotTrained, "Levels not checked", true },
        { "return clip", { false, true, false, 5.4, 0.0f, nullptr, {} }, -1.0, ncu::kNotCaptured,
          "{#ff6b6b:**CAPTURE FAILED!**}\n{#e6e6e6:Clipping at 0:05}", false },
        // Both clip: the earlier time is the one said.
        { "device first", { false, true, false, 7.2, 0.0f, nullptr, {} }, 3.5, ncu::kNotCaptured,
          "{#ff6b6b:**CAPTURE FAILED!**}\n{#e6e6e6:Clipping at 0:03}", false },
        { "return first", { false, true, false, 2.1, 0.0f, nullptr, {} }, 6.0, ncu::kNotCaptured,
          "{#ff6b6b:**CAPTURE FAILED!**}\n{#e6e6e6:Clipping at 0:02}", false },
        { "stopped", { false, false, true, 0.0, -12.0f, nullptr, {} }, -1.0, ncu::kNotCaptured, "Capture canceled", true },
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.name);
        RunRig rig;
        rig.Test ({ true, false, -12.0f, {} });
        ASSERT_TRUE (rig.run.AreLevelsOk());
        rig.run.OnStartCapture();
        ASSERT_EQ (rig.run.GetState(), Run::CAPTURING);
        // The row is marked as recording from the start on, before any progress has come in.
        EXPECT_EQ (rig.session.captures[0].status, ncu::kRecording);
        // A progress call with levels in range comes first, so a later clip has to be noticed in
        // the middle of the capture.
        rig.audio.onProgress (1.0, { -12.0f, -12.0f });
        if (c.deviceClipAt >= 0.0)
        {
            // The device's clip is never part of the result. The flow has to read the input level
            // at this progress call and remember the time that came with it, here 3.5 or 6.0 s.
            rig.audio.deviceDb = 0.0f;
            rig.audio.onProgress (c.deviceClipAt, { -12.0f, -12.0f });
        }
        rig.audio.onCapture (c.result);
        EXPECT_EQ (rig.run.GetState(), Run::IDLE);
        EXPECT_EQ (rig.run.GetActiveRow(), -1);
        EXPECT_EQ (rig.session.captures[0].status, c.rowStatus);
        EXPECT_EQ (rig.session.captures[0].recording != nullptr, c.rowStatus == ncu::kNotTrained);
        EXPECT_EQ (rig.run.GetStatus(), c.status);
        // Unchecked levels are reported after a recorded or a canceled capture, but not after a
        // clipped one, whose status already says what went wrong.
        EXPECT_EQ (rig.run.AreLevelsUnchecked(), c.unchecked);
        EXPECT_FALSE (rig.run.AreLevelsOk()) << "a capture always asks for a new test";
    }
}

// With the delay on, a start counts down from 1:00 by one second a tick. The session's state is
// looked at again when the countdown ends, because an upload may have taken the session over
// during that minute.
TEST (CaptureRunFlow, TheCountdownStartsOnItsSixtiethTickUnlessTheSessionWasHandedOver)
{
    for (const bool handedOver : { false, true })
    {
        SCOPED_TRACE (handedOver);
        RunRig rig;
        rig.run.isDelayOn = [] { return true; };
        rig.Test ({ true, false, -12.0f, {} });
        rig.run.OnStartCapture();
        ASSERT_EQ (rig.run.GetState(), Run::DELAYED);
        EXPECT_TRUE (rig.clock.ticking);
        EXPECT_EQ (rig.run.GetStatus(), "Recording starts in 1:00");
        EXPECT_EQ (rig.run.GetStartFace().text, "Cancel");
        // Set only after the countdown has begun, so it is the end of the countdown that has to
        // notice it and not the click on Start.
        rig.session.uploaderBusy = handedOver;
        // 59 ticks leave 0:01 on display with nothing started. The next single tick must then
        // decide, which pins the start to exactly the sixtieth.
        for (int i = 0; i < 59; ++i)
            rig.run.Tick();
        EXPECT_EQ (rig.run.GetStatus(), "Recording starts in 0:01");
        rig.run.Tick();
        // The ticking ends on both paths, whether a capture begins or not.
        EXPECT_FALSE (rig.clock.ticking);
        EXPECT_EQ (rig.run.GetState(), handedOver ? Run::IDLE : Run::CAPTURING);
        EXPECT_EQ (rig.session.captures[0].status, handedOver ? ncu::kNotCaptured : ncu::kRecording);
        if (! handedOver)
            continue;
        EXPECT_EQ (rig.run.GetStatus(), "Capture canceled");
        // The canceled note is taken away by delayed work. The manual clock has queued exactly one
        // such call, and running it stands for the delay having passed.
        ASSERT_EQ (rig.clock.later.size(), 1u);
        rig.clock.later[0]();
        EXPECT_EQ (rig.run.GetStatus(), "") << "the note goes; a handed-over tab says nothing else";
    }
}
// The question stays open while the session can change, so the row index given at the click may no
// longer exist at the answer. Each edit is tried with its row still there and with the row removed
// before the confirmation.
TEST (CaptureRowEdits, AConfirmedEditStoresOnlyWhileItsRowIsThere)
{
    struct CASE
    {
        const char* name;
        std::function<void (ncu::CaptureRowEdits&)> edit;
        const char* title;
    };
    // Each edit aims at row 1, the second one, so that cutting the list to one row removes just
    // that target.
    const CASE cases[] = {
        { "delete", [] (ncu::CaptureRowEdits& e) { e.Delete (1); }, "DELETE CAPTURE" },
        { "rename", [] (ncu::CaptureRowEdits& e) { e.Rename (1, "Crunch"); }, "RENAME CAPTURE" },
        { "tone type", [] (ncu::CaptureRowEdits& e) { e.SetToneType (1, "fuzz"); }, "CHANGE TONE TYPE" },
    };
    for (const auto& c : cases)
    {
        for (const bool rowGone : { false, true })
        {
            SCOPED_TRACE (juce::String (c.name) + (rowGone ? ", row gone" : ", row there"));
            RunRig rig;
            rig.session.captures.resize (2);
            auto& recorded = rig.session.captures[1];
            // The status and the recording make this a recorded row, which is what makes the edits
            // ask before they store.
            recorded.status = ncu::kNotTrained;
            recorded.name = "Clean";
            recorded.recording = std::make_shared<juce::AudioBuffer<float>> (1, 48);
            ncu::CapturePageFlow rules (rig.session);
            ncu::CaptureRowEdits edits (rig.session, rules, rig.run, rig.dialogs);
            int edited = 0, unchanged = 0;
            // Both callbacks add to the same counter, so one check fits the deletion as well as
            // the two changes. A confirmed edit must therefore report exactly once, through one of
            // the two.
            edits.onEdited = edits.onDeleted = [&] { ++edited; };
            edits.onUnchanged = [&] { ++unchanged; };
            c.edit (edits);
            ASSERT_EQ (rig.dialogs.shown.size(), 1u) << "a recorded row asks first";
            EXPECT_EQ (rig.dialogs.shown[0].title, c.title);
            if (rowGone)
            {
                // Takes row 1 away while the question is still open. The confirmation must then
                // leave row 0 alone and report no edit.
                rig.session.captures.resize (1);
                rig.dialogs.shown[0].confirm();
                EXPECT_EQ (rig.session.captures.size(), 1u);
                EXPECT_EQ (edited, 0);
            }
            else
            {
                EXPECT_EQ (edited, 0) << "nothing is stored before the answer";
                rig.dialogs.shown[0].confirm();
                EXPECT_EQ (edited, 1);
                EXPECT_EQ (unchanged, 0);
            }
        }
    }
}
} // namespace
