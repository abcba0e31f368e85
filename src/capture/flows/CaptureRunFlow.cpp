/*
 * Runs the level test, the capture with its optional countdown, and the playback as one state
 * machine over a single engine. Each start leaves IDLE before it calls the engine, and the
 * engine's result callback brings the state back, so Stop merely asks the engine to end. Two flags
 * carry the level check from run to run: a good test sets m_levelsOk, and a capture trades it for
 * m_levelsUnchecked, which makes the next start ask first. Callbacks that can outlive the object
 * test m_alive before they use it.
 */
#include "capture/flows/CaptureRunFlow.h"

#include "capture/kit/CaptureTypes.h"
#include "capture/kit/LevelStates.h"
#include "capture/kit/Placeholders.h"
#include "capture/kit/WaveformPoints.h"
#include "capture/tabs/CaptureFiles.h"
#include "capture/tabs/CapturePageFlow.h"

#include <cmath>

namespace ncu
{
namespace
{
constexpr int kWaveformPoints = 600;
constexpr int kCountdownSeconds = 60;
constexpr int kCanceledMs = 3000;
const char* const kCanceled = "Capture canceled";
} // namespace

juce::String FormatMinSec (double seconds)
{
    // Truncates and never goes below zero: 75.9 gives "1:15" and -3 gives "0:00".
    const int s = juce::jmax (0, (int) seconds);
    return juce::String (s / 60) + ":" + juce::String (s % 60).paddedLeft ('0', 2);
}

CaptureRunFlow::~CaptureRunFlow()
{
    *m_alive = false;
    m_clock.StopTicking();
    // The alive flag is already false here, so callbacks fired by this stop return without
    // touching the object being destroyed.
    if (m_state != IDLE && m_audio.HasEngine())
        m_audio.Stop();
}

// ---------------------------------------------------------------------------------------------
// What the tab shows

void CaptureRunFlow::Show()
{
    if (onShow)
        onShow();
}

void CaptureRunFlow::ShowRecorder()
{
    if (onRecorder)
        onRecorder();
}

void CaptureRunFlow::Prompt (PROMPT prompt)
{
    if (onPrompt)
        onPrompt (prompt);
}

void CaptureRunFlow::ShowMeters()
{
    if (onMeters)
        onMeters();
}

void CaptureRunFlow::SetMessage (const juce::String& text)
{
    m_message = text;
    if (onStatus)
        onStatus();
}

juce::String CaptureRunFlow::GetStatus() const
{
    // A message hides the failure text, and both hide the idle text. The failure therefore shows
    // once the message is emptied, as OnClipFailure does.
    if (m_message.isNotEmpty())
        return m_message;
    if (m_failure.isNotEmpty())
        return m_failure;
    if (! IsHandedOver() && (m_state == IDLE || m_state == PLAYING))
        return CapturePageFlow::IdleStatus (m_levelsOk, m_levelsUnchecked);
    return {};
}

void CaptureRunFlow::UpdateMakeModelHint (bool makeMissing, bool modelMissing)
{
    // The prompt is recognised by its first word: while it is up it follows the fields, and any
    // other message is left alone.
    if (m_message.startsWith ("Enter "))
        m_message = CapturePageFlow::MakeModelPrompt (makeMissing, modelMissing);
    if (onStatus)
        onStatus();
}

CaptureRunFlow::START_FACE CaptureRunFlow::GetStartFace() const
{
    START_FACE face;
    if (m_state == CAPTURING)
        face = { ExpandPlaceholders ("\u25a0 Capturing"), "Press to stop", 7 };
    else if (m_state == DELAYED)
        face = { "Cancel", "Cancel the delayed start", 7 };
    else
        face = { ExpandPlaceholders ("\u25cf Start Capture"),
                 CanStart() || IsHandedOver() ? juce::String()
                                              : juce::String ("Press Test first. Start Capture unlocks when the levels are OK."),
                 ! CanStart() || IsHandedOver() ? 8 : 4 };
    return face;
}

// Returns a reference into the session or to the live points, so use it before the rows change.
// While a row plays, its stored waveform is shown in place of the last live one.
const std::vector<float>& CaptureRunFlow::GetWaveform() const
{
    if (m_state == PLAYING && RowExists (m_activeRow))
        return m_session.captures[(size_t) m_activeRow].waveform;
    return m_liveWaveform;
}

// ---------------------------------------------------------------------------------------------
// Meters

void CaptureRunFlow::ResetLevels()
{
    // During a test or a capture the bars belong to the running reports, so only the states and
    // tips go.
    m_meters.Clear (m_state == IDLE || m_state == DELAYED || m_state == PLAYING);
    m_failure.clear();
    if (onStatus)
        onStatus();
    ShowMeters();
}

void CaptureRunFlow::OnLevels (const CaptureRunAudio::LEVELS& levels, double seconds)
{
    // True at most once per run. The stop below leads to the normal result callback, where the
    // latched clip turns the result into a clip failure.
    const bool clipped = m_meters.Report (levels.signalDb, levels.returnDb, m_audio.GetMonitoredLevel(), seconds);
    ShowMeters();
    // The device's input clipped: the run fails now rather than at its end.
    if (clipped && m_audio.HasEngine())
        m_audio.Stop();
}

// ---------------------------------------------------------------------------------------------
// Knobs and rows

void CaptureRunFlow::OnLevelChanged (bool gain, float value)
{
    (gain ? m_session.gain : m_session.sensitivity) = value;
    m_audio.SetLevel (gain, value);
    // The running test measured partly at the old level. It plays on, but OnTestResult discards
    // its outcome.
    if (m_state == TESTING)
        m_testInvalid = true;
    // A check made at the old level no longer holds, and neither does leave to capture unchecked.
    m_levelsOk = m_levelsUnchecked = false;
    ResetLevels();
    ShowRecorder();
}

void CaptureRunFlow::OnRowAdded()
{
    // Good levels, or a test in progress, stay on display when a row is added.
    if (! m_levelsOk && m_state != TESTING)
        ResetLevels();
}

// ---------------------------------------------------------------------------------------------
// The level test

void CaptureRunFlow::OnTestClicked()
{
    // During a countdown or playback the click does nothing.
    if (m_state == CAPTURING)
        SetMessage ("Stop recording first");
    else if (m_state == IDLE)
        RunTest();
}

void CaptureRunFlow::RunTest()
{
    if (! m_audio.HasEngine())
        return;
    if (onCheckScene)
    {
        auto alive = m_alive;
        // The scene check gets the rest of the test as a continuation and may call it later, which
        // is why BeginTest checks the engine and the state again.
        onCheckScene ([this, alive] {
            if (*alive)
                BeginTest();
        });
        return;
    }
    BeginTest();
}

void CaptureRunFlow::BeginTest()
{
    if (! m_audio.HasEngine() || m_state != IDLE)
        return;
    m_levelsOk = m_levelsUnchecked = false;
    SetMessage ({});
    m_testInvalid = false;
    // Set before StartTest, because a test that cannot start delivers its result from inside that
    // call, and OnTestResult must have the last word on the state. ResetLevels below also depends
    // on it.
    m_state = TESTING;
    m_meters.Begin();
    ResetLevels();
    m_audio.MonitorLevel (true);
    Show();
    auto alive = m_alive;
    m_audio.GetEngine()->StartTest (
        [this, alive] (const CaptureRunAudio::LEVELS& levels) {
            if (*alive && m_state == TESTING)
                OnLevels (levels, 0.0);
        },
        [this, alive] (const CaptureRunAudio::TEST_RESULT& result) {
            if (*alive)
                OnTestResult (result);
        });
}

void CaptureRunFlow::OnTestResult (const CaptureRunAudio::TEST_RESULT& result)
{
    m_state = IDLE;
    m_audio.MonitorLevel (false);
    m_meters.End();
    // End dropped the output bar alone, so the device input's peak from the run is still there to
    // read.
    const float inPeak = m_meters.Get (1).peak;
    const bool inClipped = m_meters.IsInClipped();

    // A device clip stops the engine early and can leave completed false. That run still has a
    // verdict; an incomplete run without such a clip, or one whose level was changed, has none.
    if (m_testInvalid || (! result.completed && ! inClipped))
    {
        m_meters.DropBars();
        ShowMeters();
        if (! m_testInvalid && result.error.isNotEmpty())
            m_dialogs.ShowMessage ("TEST", result.error);
    }
    else
    {
        int d = inClipped ? LEVEL_CLIP : m_meters.IsInSeen() ? CaptureLevelState (inPeak) : LEVEL_NONE;
        int r = result.clipped ? LEVEL_CLIP : LevelState (result.peakDb);
        m_meters.Hold (inPeak, d == LEVEL_CLIP, result.peakDb, r == LEVEL_CLIP);
        // A clip on one side blanks the other side's lesser state: device clip with a low return
        // shows CLIP and NONE, so attention goes to the clip.
        if (d == LEVEL_CLIP || r == LEVEL_CLIP)
        {
            d = d == LEVEL_CLIP ? d : LEVEL_NONE;
            r = r == LEVEL_CLIP ? r : LEVEL_NONE;
        }
        m_meters.SetStates (d, r);
        m_meters.SetTips (d == LEVEL_CLIP, r == LEVEL_CLIP, inPeak, result.peakDb);
        ShowMeters();
        // A low level does not block: a completed test with the return at LEVEL_LOW and no clip
        // still counts as OK, though the help is pulsed.
        m_levelsOk = result.completed && d != LEVEL_CLIP && r != LEVEL_CLIP;
        if ((r == LEVEL_LOW || r == LEVEL_CLIP || d == LEVEL_CLIP) && ! m_levelsDialogOpen)
            Prompt (PULSE_HELP);
    }
    Show();
    if (m_levelsOk && ! IsHandedOver())
        Prompt (PULSE_START);
}

// ---------------------------------------------------------------------------------------------
// Start Capture and the countdown

void CaptureRunFlow::OnStartCapture()
{
    // While a run is on, the same button acts as its stop or cancel.
    if (IsBusy())
    {
        Stop();
        return;
    }
    if (! CanStart())
    {
        Prompt (FLASH_TEST);
        return;
    }
    if (CheckReady())
        return;
    if (m_levelsOk)
    {
        StartCapture();
        return;
    }
    auto alive = m_alive;
    // The question can stay open while things change, so the confirm callback repeats the checks
    // made before it was asked.
    m_dialogs.ShowConfirm ("LEVELS NOT CHECKED", "You have not checked levels since the last capture.", "Capture Anyway",
                           [this, alive] {
                               if (*alive && ! IsBusy() && CanStart() && RowExists (m_session.selectedRow))
                                   StartCapture();
                           },
                           [this, alive] {
                               if (*alive)
                                   Prompt (FLASH_TEST);
                           });
}

void CaptureRunFlow::AskForMakeModel()
{
    Prompt (MARK_MAKE_MODEL);
    SetMessage (CapturePageFlow::MakeModelPrompt (m_session.make.trim().isEmpty(), m_session.model.trim().isEmpty()));
    Prompt (FOCUS_MAKE_MODEL);
}

// True means the start is held back and the user has been told why; false means it may go on. The
// order of the checks sets which hint comes first: pack, then make and model, then row.
bool CaptureRunFlow::CheckReady()
{
    if (m_session.activity == 1 && m_session.existingToneId == 0)
    {
        SetMessage ("Choose a Tone Pack first");
        return true;
    }
    if (m_session.HasMakeModel())
    {
        if (RowExists (m_session.selectedRow) && ! IsHandedOver())
            return false;
        Prompt (FLASH_ADD);
        return true;
    }
    AskForMakeModel();
    return true;
}

void CaptureRunFlow::StartCapture()
{
    if (! RowExists (m_session.selectedRow))
        return;
    // The stop's end callback returns the state to IDLE, which BeginOrCountdown requires.
    if (m_state == PLAYING)
        Stop();
    auto alive = m_alive;
    // Reads the selected row when it runs, not when it is made, since the scene check may answer
    // after the selection has moved.
    auto go = [this, alive] {
        if (! *alive)
            return;
        if (RowExists (m_session.selectedRow))
            AskCaptureAgain (m_session.selectedRow);
        else
            BeginOrCountdown();
    };
    if (onCheckScene)
        onCheckScene (go);
    else
        go();
}

void CaptureRunFlow::AskCaptureAgain (int row)
{
    // Nothing would be replaced, so there is nothing to ask.
    if (m_session.captures[(size_t) row].recording == nullptr)
    {
        BeginOrCountdown();
        return;
    }
    auto alive = m_alive;
    m_dialogs.ShowConfirm ("CAPTURE AGAIN",
                           "Capture " + juce::String (CapturePageFlow::CaptureNumber (m_session, row))
                               + " already has a recording. Capture it again? The existing recording will be replaced.",
                           "Capture Again",
                           [this, alive] {
                               if (*alive)
                                   BeginOrCountdown();
                           },
                           [] {});
}

void CaptureRunFlow::BeginOrCountdown()
{
    // Repeats the tests of CheckReady because the scene check and the question may have let time
    // pass in which the levels, the pack or the fields changed.
    if (! CanStart())
    {
        Prompt (FLASH_TEST);
        return;
    }
    if (m_session.activity == 1 && m_session.existingToneId == 0)
    {
        SetMessage ("Choose a Tone Pack first");
        return;
    }
    if (! m_session.HasMakeModel())
    {
        AskForMakeModel();
        return;
    }
    if (! m_audio.HasEngine() || m_state != IDLE)
        return;
    // An unset callback counts as no delay.
    if (! isDelayOn || ! isDelayOn())
    {
        BeginCapture();
        return;
    }
    m_state = DELAYED;
    m_countdown = kCountdownSeconds;
    SetMessage ("Recording starts in " + FormatMinSec (kCountdownSeconds));
    m_clock.StartTicking();
    Show();
}

void CaptureRunFlow::Tick()
{
    if (m_state != DELAYED)
    {
        m_clock.StopTicking();
        return;
    }
    // With 60 on the counter the first tick shows 0:59. The tick that finds 1 starts the capture,
    // 60 ticks after the countdown began.
    const int c = m_countdown;
    m_countdown = c - 1;
    if (c <= 1)
    {
        m_clock.StopTicking();
        // Back to IDLE before the start, so that if BeginCapture refuses, the tab is not left in a
        // countdown whose clock has stopped.
        m_state = IDLE;
        SetMessage ({});
        BeginCapture();
        return;
    }
    SetMessage ("Recording starts in " + FormatMinSec (c - 1));
}

// ---------------------------------------------------------------------------------------------
// The capture

void CaptureRunFlow::BeginCapture()
{
    const bool engine = m_audio.HasEngine();
    const int row = m_session.selectedRow;
    // Within the countdown's minute the uploader may have taken the session, or the row gone
    // into training: a start now would record over what is on its way.
    if (! engine || ! RowExists (row) || IsHandedOver() || m_session.captures[(size_t) row].status == kTraining)
    {
        if (engine)
        {
            Show();
            ShowCaptureCanceled();
        }
        return;
    }
    // Noted before they are changed below, to be put back if the engine does not start.
    const bool wasOk = m_levelsOk, wasUnchecked = m_levelsUnchecked;

    m_session.ClearFailedRow (row);
    auto& capture = m_session.captures[(size_t) row];
    capture.status = kRecording;
    // The row lets go of its earlier recording here, before the outcome is known; a canceled or
    // failed run does not bring it back.
    capture.recording.reset();
    capture.waveform.clear();
    m_liveWaveform.assign (kWaveformPoints, 0.0f);

    m_activeRow = row;
    m_state = CAPTURING;
    m_position = 0.0;
    m_playhead = -1.0f;
    // The capture uses up the level check: after it, the next start goes through the "not checked"
    // question unless a new test passes.
    m_levelsOk = false;
    m_levelsUnchecked = true;

    // Begin clears the bars, since ResetLevels leaves them alone once the state is CAPTURING;
    // ResetLevels then drops the old failure text.
    m_meters.Begin();
    ResetLevels();
    SetMessage ({});
    m_audio.MonitorLevel (true);
    Show();
    if (onWaveform)
        onWaveform();
    if (onRowsChanged)
        onRowsChanged();

    auto alive = m_alive;
    const bool started = m_audio.GetEngine()->StartCapture (
        [this, alive] (double seconds, const CaptureRunAudio::LEVELS& levels) {
            if (*alive)
                OnCaptureProgress (seconds, levels);
        },
        [this, alive] (const CaptureRunAudio::CAPTURE_RESULT& result) {
            if (*alive)
                OnCaptureResult (result);
        });
    // No capture took place, so the level check is not used up. The alive test comes first because
    // a callback run inside the start could have destroyed the flow.
    if (! started && *alive)
    {
        m_levelsOk = wasOk;
        m_levelsUnchecked = wasUnchecked;
        ShowRecorder();
    }
}

void CaptureRunFlow::OnCaptureProgress (double seconds, const CaptureRunAudio::LEVELS& levels)
{
    const double length = GetSweepSeconds();
    const double f = length > 0.0 ? seconds / length : 0.0;
    // Maps the time to one of 600 points: 95 s of a 190 s sweep gives 0.5 and point 300. At
    // exactly 1.0 the product is 600, which the limit brings to the last index, 599.
    const int bin = f < 0.0 ? 0 : f > 1.0 ? kWaveformPoints - 1 : juce::jlimit (0, kWaveformPoints - 1, (int) (kWaveformPoints * f));
    // Converts dBFS to linear amplitude, so -20 gives 0.1. The -120 floor counts as silence, and
    // nothing goes above 1.
    const float amplitude = levels.returnDb > -120.0f ? juce::jmin (std::pow (10.0f, levels.returnDb * 0.05f), 1.0f) : 0.0f;
    // A report that comes after the run has ended must not move the meters or the waveform.
    if (m_state != CAPTURING)
        return;
    m_position = seconds;
    OnLevels (levels, seconds);
    // Several reports can fall on one point, about 0.32 s of a 190 s sweep, so the loudest is
    // kept.
    if ((int) m_liveWaveform.size() == kWaveformPoints)
        m_liveWaveform[(size_t) bin] = juce::jmax (m_liveWaveform[(size_t) bin], amplitude);
    m_playhead = (float) juce::jlimit (0.0, 1.0, f);
    // The engine loads the sweep as the first capture starts: the length comes with the waveform.
    if (onWaveform)
        onWaveform();
    if (onPlayhead)
        onPlayhead();
}

void CaptureRunFlow::OnCaptureResult (const CaptureRunAudio::CAPTURE_RESULT& result)
{
    const int row = m_activeRow;
    // Either side's clip spoils the take, even when the engine recorded it completely and reports
    // ok.
    const bool anyClip = result.clipped || m_meters.IsInClipped();
    const float inPeak = m_meters.Get (1).peak;

    m_state = IDLE;
    m_activeRow = -1;
    m_position = 0.0;
    m_audio.MonitorLevel (false);
    m_meters.End();

    if (RowExists (row))
    {
        auto& capture = m_session.captures[(size_t) row];
        if (! result.ok || anyClip)
        {
            capture.status = kNotCaptured;
            capture.recording.reset();
            capture.waveform.clear();
            // Asked before result.stopped: a device clip ends the run through Stop, and would
            // otherwise be shown as canceled by the user.
            if (anyClip)
            {
                OnClipFailure (result, inPeak);
            }
            else
            {
                m_meters.DropBars();
                if (result.stopped)
                {
                    ShowCaptureCanceled();
                }
                else
                {
                    SetMessage ({});
                    if (result.error.isNotEmpty())
                        m_dialogs.ShowMessage ("START CAPTURE", result.error);
                }
            }
        }
        else
        {
            capture.status = kNotTrained;
            capture.peakDb = result.peakDb;
            // Without gain support the session's value had no part in the recording, so 0 dB is
            // stored.
            capture.gainDb = m_session.gainSupported ? m_session.gain : 0.0f;
            capture.recording = result.recording;
            // The row's waveform is computed from the recorded samples, not taken from the coarser
            // live points.
            if (capture.recording != nullptr)
                capture.waveform = MakeWaveform (*capture.recording, kWaveformPoints);
            m_meters.DropBars();
            const int state = LevelState (result.peakDb);
            // A good level needs no mark after a capture; any other state stays visible under the
            // return meter.
            m_meters.SetStates (LEVEL_NONE, state == LEVEL_OK ? LEVEL_NONE : state);
            m_meters.SetTips (false, false, inPeak, result.peakDb);
            SetMessage ({});
        }
    }
    ShowMeters();
    Show();
    if (onRowsChanged)
        onRowsChanged();
}

void CaptureRunFlow::OnClipFailure (const CaptureRunAudio::CAPTURE_RESULT& result, float inPeak)
{
    const bool recClip = result.clipped, inClip = m_meters.IsInClipped();
    double t = m_meters.GetInClipSeconds();
    // The earlier of the two clips is reported: return at 12.4 s and device at 11.8 s give "0:11".
    if (recClip)
        t = inClip ? juce::jmin (result.clipSeconds, t) : result.clipSeconds;
    m_meters.Hold (inPeak, inClip, result.peakDb, recClip);
    m_meters.SetStates (inClip ? LEVEL_CLIP : LEVEL_NONE, recClip ? LEVEL_CLIP : LEVEL_NONE);
    m_meters.SetTips (inClip, recClip, inPeak, result.peakDb);
    ShowMeters();
    // With m_levelsOk already false, neither flag now speaks for the levels, the same as after a
    // knob was turned.
    m_levelsUnchecked = false;
    m_failure = "{#ff6b6b:**CAPTURE FAILED!**}\n{#e6e6e6:Clipping at " + FormatMinSec (t) + "}";
    // Emptying the message lets the failure text through and notifies the status line.
    SetMessage ({});
    if (! m_levelsDialogOpen)
        Prompt (PULSE_HELP);
}

void CaptureRunFlow::Stop()
{
    // A countdown has no engine run behind it, so it is ended here. For a capture or playback the
    // state changes in the engine's end callback. A test is not stopped by this.
    if (m_state == DELAYED)
    {
        m_clock.StopTicking();
        m_state = IDLE;
        SetMessage ({});
        Show();
    }
    else if ((m_state == CAPTURING || m_state == PLAYING) && m_audio.HasEngine())
    {
        m_audio.Stop();
    }
}

void CaptureRunFlow::ShowCaptureCanceled()
{
    SetMessage (kCanceled);
    auto alive = m_alive;
    m_clock.CallAfter (kCanceledMs, [this, alive] {
        // Compares the text so that a newer message set within the three seconds is not wiped.
        if (*alive && m_message == kCanceled)
            SetMessage ({});
    });
}

void CaptureRunFlow::StopActivity()
{
    // The test plays to its end with its result discarded, while a countdown or capture is ended.
    // Playback goes on.
    if (m_state == TESTING)
        m_testInvalid = true;
    else if (m_state == DELAYED)
    {
        Stop();
        ShowCaptureCanceled();
    }
    else if (m_state == CAPTURING)
        Stop();
    m_levelsOk = m_levelsUnchecked = false;
    ResetLevels();
    ShowRecorder();
}

// ---------------------------------------------------------------------------------------------
// Playback

void CaptureRunFlow::Listen (int row)
{
    const bool engine = m_audio.HasEngine();
    if (m_state == PLAYING)
    {
        // The stop's end callback clears the active row at once: note it before.
        const int playing = m_activeRow;
        if (engine)
            m_audio.Stop();
        // Listening to the playing row again just stops it; another row goes on to start its own
        // playback.
        if (row == playing || ! engine)
            return;
    }
    // Reached after a switch of rows only if the stop's callback has already set IDLE.
    if (! engine || m_state != IDLE || ! RowExists (row))
        return;
    // A shared copy, so the samples stay alive through the start even if the row lets go of them.
    const auto recording = m_session.captures[(size_t) row].recording;
    if (recording == nullptr)
        return;
    m_session.selectedRow = row;
    m_activeRow = row;
    // Set before the start, as the end callback may come from inside StartPlayback and must find
    // its state to clear.
    m_state = PLAYING;
    m_position = 0.0;
    SetMessage ("Playing back");
    Show();
    if (onWaveform)
        onWaveform();
    auto alive = m_alive;
    m_audio.GetEngine()->StartPlayback (
        recording,
        [this, alive] (double seconds, float) {
            if (! *alive || ! m_audio.HasEngine())
                return;
            m_position = seconds;
            const double length = GetSweepSeconds();
            m_playhead = (float) juce::jlimit (0.0, 1.0, length > 0.0 ? seconds / length : 0.0);
            if (onPlayhead)
                onPlayhead();
        },
        [this, alive] (const juce::String& error) {
            if (*alive)
                OnPlaybackEnd (error);
        });
}

void CaptureRunFlow::OnPlaybackEnd (const juce::String& error)
{
    // The state is cleared and shown before any dialog opens, so the tab behind the message is
    // already idle.
    m_state = IDLE;
    m_activeRow = -1;
    m_position = 0.0;
    SetMessage ({});
    Show();
    if (error.isNotEmpty())
        m_dialogs.ShowMessage ("LISTEN", error);
}
} // namespace ncu
