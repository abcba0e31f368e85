// The Capture tab's runs: level test, countdown, capture, playback and the WAV export.
#include "capture/tabs/CapturePage.h"

#include "capture/kit/KitFields.h"
#include "capture/kit/Placeholders.h"
#include "capture/tabs/CaptureFiles.h"
#include "capture/tabs/CaptureRow.h"
#include "core/Dialogs.h"
#include "core/OutsideFileName.h"
#include "core/SafeFileWrite.h"

#include <cmath>

namespace ncu
{
namespace
{
// The live and the finished waveform use the same number of points, so the drawing keeps its
// resolution when one replaces the other.
constexpr int kWaveformPoints = 600;
constexpr int kCountdownSeconds = 60;
constexpr int kCanceledMs = 3000;
// Also compared with the message on show, to tell whether it is still this one when its time is
// up.
const char* const kCanceled = "Capture canceled";
} // namespace

void CapturePage::PulseRed (Button& button)
{
    button.Pulse (juce::Colour (0xffff4646), 3, 500);
}

// Clicks during a test, a countdown or playback do nothing; only a running capture gets an
// explanation.
void CapturePage::OnTestClicked()
{
    if (m_state == CAPTURING)
        SetMessage ("Stop recording first");
    else if (m_state == IDLE)
        RunTest();
}

void CapturePage::RunTest()
{
    if (GetEngine() == nullptr)
        return;
    if (onCheckScene)
    {
        // The scene check may answer later, when the page is already gone. The copy of m_alive
        // outlives the page, so it can be read before `this` is touched.
        auto alive = m_alive;
        onCheckScene ([this, alive] {
            if (*alive)
                BeginTest();
        });
        return;
    }
    BeginTest();
}

void CapturePage::BeginTest()
{
    auto* engine = GetEngine();
    // Tested again because the state can have changed while the scene check was open.
    if (engine == nullptr || m_state != IDLE)
        return;
    // The earlier verdict is dropped before the test starts, so a test that is cut short leaves
    // both flags false and a capture can't start on old levels.
    m_levelsOk = m_levelsUnchecked = false;
    SetMessage ({});
    m_testInvalid = m_inSeen = m_inClipped = false;
    m_state = TESTING;
    m_outPeak = -120.0f;
    ResetLevels();
    for (auto* meter : { &m_outMeter, &m_inMeter, &m_recMeter })
        meter->Reset();
    if (m_device != nullptr)
        m_device->MonitorLevel (true);
    RefreshRows();
    UpdateRecorder();
    auto alive = m_alive;
    engine->StartTest (
        [this, alive] (const NamCaptureEngine::LEVELS& levels) {
            if (*alive && m_state == TESTING)
                OnLevels (levels, 0.0);
        },
        [this, alive] (const NamCaptureEngine::TEST_RESULT& result) {
            if (*alive)
                OnTestResult (result);
        });
}

// Shared by the level test and the capture. The test passes 0.0 for `seconds`, since only a
// capture reports when a clip happened.
void CapturePage::OnLevels (const NamCaptureEngine::LEVELS& levels, double seconds)
{
    m_outMeter.SetLevel (levels.signalDb);
    m_outPeak = juce::jmax (m_outPeak, levels.signalDb);
    m_recMeter.SetLevel (levels.returnDb);
    if (levels.returnDb > m_recMeter.GetPeak())
        m_recMeter.SetPeak (levels.returnDb);
    if (m_device == nullptr)
        return;
    const float device = m_device->GetMonitoredLevel();
    // NaN means the device has no level to give. m_inSeen then stays false and the test grades the
    // input as LEVEL_NONE instead of judging a meter that was never fed.
    if (std::isnan (device))
        return;
    m_inSeen = true;
    m_inMeter.SetLevel (device);
    if (device > m_inMeter.GetPeak())
        m_inMeter.SetPeak (device);
    // Only the first clip of a run counts, which keeps the earliest time. The flag and time are
    // set before Stop because the engine's end callback can run inside that call and reads them.
    if (CaptureLevelState (device) == LEVEL_CLIP && ! m_inClipped)
    {
        m_inClipped = true;
        m_inClipSeconds = seconds;
        m_inMeter.SetClipped (true);
        if (auto* engine = GetEngine())
            engine->Stop();
    }
}

void CapturePage::OnTestResult (const NamCaptureEngine::TEST_RESULT& result)
{
    m_state = IDLE;
    if (m_device != nullptr)
        m_device->MonitorLevel (false);
    m_outMeter.SetLevel (-120.0f);
    const float inPeak = m_inMeter.GetPeak();

    // An input clip stops the engine early, so an incomplete test still counts when m_inClipped is
    // set. Other incomplete tests, and those StopActivity marked invalid, leave no verdict, and an
    // invalid one also keeps its error quiet.
    if (m_testInvalid || (! result.completed && ! m_inClipped))
    {
        m_inMeter.Reset();
        m_recMeter.Reset();
        if (! m_testInvalid && result.error.isNotEmpty() && onMessage)
            onMessage ("TEST", result.error);
    }
    else
    {
        int d = m_inClipped ? LEVEL_CLIP : m_inSeen ? CaptureLevelState (inPeak) : LEVEL_NONE;
        int r = result.clipped ? LEVEL_CLIP : LevelState (result.peakDb);
        m_recMeter.SetLevel (result.peakDb);
        m_recMeter.SetPeak (result.peakDb);
        m_recMeter.SetClipped (r == LEVEL_CLIP);
        if (m_inSeen)
        {
            m_inMeter.SetLevel (inPeak);
            m_inMeter.SetClipped (d == LEVEL_CLIP);
        }
        // Once one side clips, a milder state on the other is blanked so that the clip stands
        // alone: input OK with return CLIP becomes input NONE, return CLIP.
        if (d == LEVEL_CLIP || r == LEVEL_CLIP)
        {
            d = d == LEVEL_CLIP ? d : LEVEL_NONE;
            r = r == LEVEL_CLIP ? r : LEVEL_NONE;
        }
        m_inState = d;
        m_recState = r;
        m_recMeter.SetColour (LevelColour (r, true));
        RefreshRecorderPanel();
        UpdatePeakTips (d == LEVEL_CLIP, r == LEVEL_CLIP, inPeak, result.peakDb);
        // Only clipping fails a completed test. A low return level still allows a capture, though
        // it pulses the help button as a hint.
        m_levelsOk = result.completed && d != LEVEL_CLIP && r != LEVEL_CLIP;
        if ((r == LEVEL_LOW || r == LEVEL_CLIP || d == LEVEL_CLIP) && ! m_levelsDialogOpen)
            PulseRed (m_help);
    }
    RefreshRows();
    UpdateRecorder();
    if (m_levelsOk && ! IsHandedOver())
        PulseRed (m_start);
}

// The start button doubles as stop while the page is busy. Otherwise the way to a recording is
// StartCapture, AskCaptureAgain, BeginOrCountdown and BeginCapture, with the later steps repeating
// checks because dialogs may lie between them.
void CapturePage::OnStartCapture()
{
    if (IsBusy())
    {
        Stop();
        return;
    }
    // The two flags make three cases: m_levelsOk after a good test, m_levelsUnchecked once a
    // capture has used that test up, and neither, where a test must come first.
    if (! m_levelsOk && ! m_levelsUnchecked)
    {
        Flash (m_test);
        return;
    }
    if (CheckReady())
        return;
    if (m_levelsOk || ! onConfirm)
    {
        StartCapture();
        return;
    }
    auto alive = m_alive;
    onConfirm ("LEVELS NOT CHECKED", "You have not checked levels since the last capture.", "Capture Anyway",
               [this, alive] {
                   // The answer can come much later, so busy state, level flags and selected row
                   // are all tested again.
                   if (*alive && ! IsBusy() && (m_levelsOk || m_levelsUnchecked) && RowExists (m_session.selectedRow))
                       StartCapture();
               },
               [this, alive] {
                   if (*alive)
                       Flash (m_test);
               });
}

void CapturePage::StartCapture()
{
    if (! RowExists (m_session.selectedRow))
        return;
    if (m_state == PLAYING)
        Stop();
    auto alive = m_alive;
    auto go = [this, alive] {
        if (! *alive)
            return;
        // The selected row is read after the scene check, not before, as it may have changed
        // meanwhile. If it is gone, BeginCapture's own row test ends the attempt.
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

// The row must exist. With no onConfirm handler a recorded row is left alone, unlike the levels
// question, where a missing handler lets the capture go on.
void CapturePage::AskCaptureAgain (int row)
{
    if (m_session.captures[(size_t) row].recording == nullptr)
    {
        BeginOrCountdown();
        return;
    }
    if (! onConfirm)
        return;
    // Agreeing deletes nothing yet: the old recording is released in BeginCapture, so canceling
    // the countdown still keeps it.
    auto alive = m_alive;
    onConfirm ("CAPTURE AGAIN",
               "Capture " + juce::String (CapturePageFlow::CaptureNumber (m_session, row))
                   + " already has a recording. Capture it again? The existing recording will be replaced.",
               "Capture Again",
               [this, alive] {
                   if (*alive)
                       BeginOrCountdown();
               },
               [] {});
}

void CapturePage::BeginOrCountdown()
{
    // StopActivity may have cleared both flags while a question was open, so the level test is
    // demanded again here.
    if (! m_levelsOk && ! m_levelsUnchecked)
    {
        Flash (m_test);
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
    if (GetEngine() == nullptr || m_state != IDLE)
        return;
    if (! m_delay.getToggleState())
    {
        BeginCapture();
        return;
    }
    // The countdown is a state of its own with no engine run behind it, which is why Stop ends it
    // without calling the engine.
    m_state = DELAYED;
    m_countdown = kCountdownSeconds;
    SetMessage ("Recording starts in " + FormatMinSec (kCountdownSeconds));
    startTimer (1000);
    RefreshRows();
    UpdateRecorder();
}

void CapturePage::timerCallback()
{
    if (m_state != DELAYED)
    {
        stopTimer();
        return;
    }
    // The first tick turns 60 into 59 and shows 59 seconds; the sixtieth finds c == 1 and starts
    // the capture, so zero is never shown.
    const int c = m_countdown;
    m_countdown = c - 1;
    if (c <= 1)
    {
        stopTimer();
        // BeginCapture's cancel path doesn't touch m_state, so without this a refused start would
        // leave the page in DELAYED with no timer running.
        m_state = IDLE;
        SetMessage ({});
        BeginCapture();
        return;
    }
    SetMessage ("Recording starts in " + FormatMinSec (c - 1));
}

// Moves the row, the page and the meters into the recording state first and starts the engine
// last, so a callback that comes at once finds everything set up.
void CapturePage::BeginCapture()
{
    auto* engine = GetEngine();
    const int row = m_session.selectedRow;
    // Within the countdown's minute the uploader may have taken the session, or the row gone
    // into training: a start now would record over what is on its way.
    if (engine == nullptr || ! RowExists (row) || IsHandedOver()
        || m_session.captures[(size_t) row].status == kTraining)
    {
        if (engine != nullptr)
        {
            RefreshRows();
            UpdateRecorder();
            ShowCaptureCanceled();
        }
        return;
    }
    // Kept so that a start the engine refuses doesn't use up the level test.
    const bool wasOk = m_levelsOk, wasUnchecked = m_levelsUnchecked;

    // Done before the reference to the capture is taken and its status is overwritten.
    m_session.ClearFailedRow (row);
    auto& capture = m_session.captures[(size_t) row];
    capture.status = kRecording;
    capture.recording.reset();
    capture.waveform.clear();
    m_liveWaveform.assign (kWaveformPoints, 0.0f);

    m_activeRow = row;
    m_state = CAPTURING;
    m_position = 0.0;
    // One test covers one capture: from here on the next start asks whether to go on with
    // unchecked levels.
    m_levelsOk = false;
    m_levelsUnchecked = true;
    m_inSeen = m_inClipped = false;
    m_outPeak = -120.0f;

    ResetLevels();
    for (auto* meter : { &m_outMeter, &m_inMeter, &m_recMeter })
        meter->Reset();
    SetMessage ({});
    if (m_device != nullptr)
        m_device->MonitorLevel (true);
    RefreshRows();
    UpdateRecorder();
    m_waveform.SetWaveform (m_liveWaveform);
    UpdateRowControls();
    if (onTabsChanged)
        onTabsChanged();

    auto alive = m_alive;
    const bool started = engine->StartCapture (
        [this, alive] (double seconds, const NamCaptureEngine::LEVELS& levels) {
            if (*alive)
                OnCaptureProgress (seconds, levels);
        },
        [this, alive] (const NamCaptureEngine::CAPTURE_RESULT& result) {
            if (*alive)
                OnCaptureResult (result);
        });
    // Only the level flags are put back here; the state, the active row and the row's status are
    // reset in OnCaptureResult. *alive is tested again in case the page went away during the call.
    if (! started && *alive)
    {
        m_levelsOk = wasOk;
        m_levelsUnchecked = wasUnchecked;
        UpdateRecorder();
    }
}

void CapturePage::OnCaptureProgress (double seconds, const NamCaptureEngine::LEVELS& levels)
{
    const double length = SweepSeconds();
    const double f = length > 0.0 ? seconds / length : 0.0;
    // Maps the time to a waveform bin: 30 s of a 120 s sweep gives f = 0.25 and bin 150. At f = 1
    // the product is 600, one past the end, so it is limited to 599. An unknown length gives f =
    // 0.
    const int bin = f < 0.0 ? 0 : f > 1.0 ? kWaveformPoints - 1 : juce::jlimit (0, kWaveformPoints - 1, (int) (kWaveformPoints * f));
    const float playhead = (float) juce::jlimit (0.0, 1.0, f);
    // Turns decibels into a linear height: -20 dB gives 10^-1 = 0.1, and anything above 0 dB is
    // held at 1. The -120 dB floor is drawn as silence.
    const float amplitude = levels.returnDb > -120.0f ? juce::jmin (std::pow (10.0f, levels.returnDb * 0.05f), 1.0f) : 0.0f;
    // A report that arrives after the run has ended is dropped, so it can't move the meters or the
    // playhead.
    if (m_state != CAPTURING)
        return;
    m_position = seconds;
    OnLevels (levels, seconds);
    // Several reports can fall into one bin; the loudest is kept so that short peaks stay visible.
    if ((int) m_liveWaveform.size() == kWaveformPoints)
        m_liveWaveform[(size_t) bin] = juce::jmax (m_liveWaveform[(size_t) bin], amplitude);
    m_waveform.SetLength (length); // the engine loads the sweep as the first capture starts
    m_waveform.SetWaveform (m_liveWaveform);
    m_waveform.SetPlayhead (playhead);
    repaint (m_timeRow);
}

// Sorts the end of a run into four outcomes: clipped, stopped by the user, failed with an error,
// or recorded. The first three put the row back to kNotCaptured with no recording; the last makes
// it ready for training.
void CapturePage::OnCaptureResult (const NamCaptureEngine::CAPTURE_RESULT& result)
{
    // Copied before m_activeRow is cleared below, as is the input peak before the meters are
    // reset.
    const int row = m_activeRow;
    const bool recClip = result.clipped;
    const bool anyClip = result.clipped || m_inClipped;
    const float inPeak = m_inMeter.GetPeak();

    m_state = IDLE;
    m_activeRow = -1;
    if (m_device != nullptr)
        m_device->MonitorLevel (false);
    m_outMeter.SetLevel (-120.0f);

    // The row can have been deleted during the run; the page's state is still reset and the
    // controls refreshed.
    if (RowExists (row))
    {
        auto& capture = m_session.captures[(size_t) row];
        // A clip at the device input discards the take even when the engine reports success.
        if (! result.ok || anyClip)
        {
            capture.status = kNotCaptured;
            capture.recording.reset();
            capture.waveform.clear();
            if (anyClip)
            {
                // The message gives the earliest clip. With the return clipping at 12.5 s and the
                // input at 9 s, it says 9 s. If only the return clipped, m_inClipSeconds is left
                // over from another run and must not be used.
                double t = m_inClipSeconds;
                if (recClip)
                    t = m_inClipped ? juce::jmin (result.clipSeconds, m_inClipSeconds) : result.clipSeconds;
                m_recMeter.SetLevel (result.peakDb);
                m_recMeter.SetPeak (result.peakDb);
                m_recMeter.SetClipped (recClip);
                if (m_inSeen)
                {
                    m_inMeter.SetLevel (inPeak);
                    m_inMeter.SetClipped (m_inClipped);
                }
                m_inState = m_inClipped ? LEVEL_CLIP : LEVEL_NONE;
                m_recState = recClip ? LEVEL_CLIP : LEVEL_NONE;
                m_recMeter.SetColour (LevelColour (m_recState, true));
                RefreshRecorderPanel();
                UpdatePeakTips (m_inClipped, recClip, inPeak, result.peakDb);
                // m_levelsOk is already false since BeginCapture, so clearing this too makes a new
                // level test necessary before the next start.
                m_levelsUnchecked = false;
                m_failure = "{#ff6b6b:**CAPTURE FAILED!**}\n{#e6e6e6:Clipping at " + FormatMinSec (t) + "}";
                SetMessage ({});
                if (! m_levelsDialogOpen)
                    PulseRed (m_help);
            }
            else if (result.stopped)
            {
                // A stop by the user leaves m_levelsUnchecked set, so the row can be captured
                // again after the question, without a new test.
                m_inMeter.Reset();
                m_recMeter.Reset();
                ShowCaptureCanceled();
            }
            else
            {
                m_inMeter.Reset();
                m_recMeter.Reset();
                SetMessage ({});
                if (result.error.isNotEmpty() && onMessage)
                    onMessage ("START CAPTURE", result.error);
            }
        }
        else
        {
            capture.status = kNotTrained;
            capture.peakDb = result.peakDb;
            // Without gain support the session's gain has no meaning for the take, so 0 dB is
            // stored.
            capture.gainDb = m_session.gainSupported ? m_session.gain : 0.0f;
            capture.recording = result.recording;
            // The waveform drawn live from level reports is replaced by one computed from the
            // samples themselves.
            if (capture.recording != nullptr)
                capture.waveform = MakeWaveform (*capture.recording, kWaveformPoints);
            m_inMeter.Reset();
            m_recMeter.Reset();
            m_inState = LEVEL_NONE;
            const int state = LevelState (result.peakDb);
            // A good level needs no remark after a capture, so LEVEL_OK is shown as none, while a
            // low one stays visible.
            m_recState = state == LEVEL_OK ? LEVEL_NONE : state;
            m_recMeter.SetColour (LevelColour (m_recState, true));
            RefreshRecorderPanel();
            UpdatePeakTips (false, false, inPeak, result.peakDb);
            SetMessage ({});
        }
    }
    RefreshRows();
    UpdateRecorder();
    UpdateRowControls();
    if (onTabsChanged)
        onTabsChanged();
}

// A countdown is ended right here. For a capture or playback only the engine is told, and the end
// callback resets the state, so callers must not assume the page is idle unless that callback has
// run. A level test is not affected.
void CapturePage::Stop()
{
    if (m_state == DELAYED)
    {
        stopTimer();
        m_state = IDLE;
        SetMessage ({});
        RefreshRows();
        UpdateRecorder();
    }
    else if (m_state == CAPTURING || m_state == PLAYING)
    {
        if (auto* engine = GetEngine())
            engine->Stop();
    }
}

void CapturePage::ShowCaptureCanceled()
{
    SetMessage (kCanceled);
    auto alive = m_alive;
    juce::Timer::callAfterDelay (kCanceledMs, [this, alive] {
        // If another message has replaced this one within the three seconds, it is left standing.
        if (*alive && m_message == kCanceled)
            SetMessage ({});
    });
}

void CapturePage::StopActivity()
{
    // The test runs on to its end, but OnTestResult then throws its verdict away and so can't set
    // m_levelsOk again.
    if (m_state == TESTING)
        m_testInvalid = true;
    else if (m_state == DELAYED)
    {
        // Stop clears the message line, so the cancel notice has to follow it.
        Stop();
        ShowCaptureCanceled();
    }
    else if (m_state == CAPTURING)
        Stop();
    m_levelsOk = m_levelsUnchecked = false;
    ResetLevels();
    UpdateRecorder();
}

// Listening to the row that is playing stops it; choosing another row stops the first and goes on
// to play the new one.
void CapturePage::OnRowListen (int row)
{
    auto* engine = GetEngine();
    if (m_state == PLAYING)
    {
        // The stop's end callback clears the active row at once: note it before.
        const int playing = m_activeRow;
        if (engine != nullptr)
            engine->Stop();
        if (row == playing || engine == nullptr)
            return;
    }
    // After a stop above, the new playback starts only because the end callback has already set
    // m_state back to IDLE.
    if (engine == nullptr || m_state != IDLE || ! RowExists (row))
        return;
    // Held as a shared pointer and handed to the engine, so the samples don't depend on the row's
    // own pointer being kept.
    const auto recording = m_session.captures[(size_t) row].recording;
    if (recording == nullptr)
        return;
    m_session.selectedRow = row;
    m_activeRow = row;
    m_state = PLAYING;
    SetMessage ("Playing back");
    RefreshRows();
    UpdateRecorder();
    m_waveform.SetWaveform (m_session.captures[(size_t) row].waveform);
    auto alive = m_alive;
    engine->StartPlayback (
        recording,
        [this, alive] (double seconds, float) {
            auto* e = *alive ? GetEngine() : nullptr;
            if (e == nullptr)
                return;
            m_position = seconds;
            // The length is asked for at each report, and a length of zero leaves the playhead at
            // the start instead of dividing by it.
            const double length = e->GetSweepSeconds();
            m_waveform.SetPlayhead ((float) juce::jlimit (0.0, 1.0, length > 0.0 ? seconds / length : 0.0));
            repaint (m_timeRow);
        },
        [this, alive] (const juce::String& error) {
            if (! *alive)
                return;
            m_state = IDLE;
            m_activeRow = -1;
            SetMessage ({});
            RefreshRows();
            UpdateRecorder();
            if (error.isNotEmpty() && onMessage)
                onMessage ("LISTEN", error);
        });
}

void CapturePage::OnRowSaveWav (int row)
{
    if (! RowExists (row) || m_session.captures[(size_t) row].recording == nullptr)
        return;
    // The callbacks below keep this pointer, so the take that was chosen gets saved even if the
    // row is captured again or deleted while the dialog is open.
    const auto recording = m_session.captures[(size_t) row].recording;
    const auto name = CaptureWavFileName (m_session.CaptureName (row).trim(), row);
    const auto start = OutsideNameFile (juce::File::getSpecialLocation (juce::File::userHomeDirectory).getChildFile ("Downloads"), name,
                                        {}, "Capture.wav");
    // Becomes null when the page is deleted, so both the chooser's and the question's callback can
    // tell before using it.
    juce::Component::SafePointer<CapturePage> page (this);
    Dialogs::Get().ChooseFile (true, "Save the recording", start, "*.wav", [page, recording] (juce::File chosen) {
        if (page == nullptr || chosen == juce::File())
            return;
        // The extension is forced, so "take.txt" and "take" both become "take.wav", which can name
        // a file the user didn't pick.
        const auto file = chosen.withFileExtension ("wav");
        // The chooser warned about the file it was given, not about the one the extension makes.
        if (file != chosen && file.existsAsFile() && page->onConfirm)
        {
            page->onConfirm ("SAVE RECORDING",
                             ExpandPlaceholders ("\u201c") + EscapeMarkup (file.getFileName())
                                 + ExpandPlaceholders ("\u201d already exists. Replace it?"),
                             "Replace",
                             [page, recording, file] {
                                 if (page != nullptr)
                                     page->WriteWav (recording, file);
                             },
                             [] {});
            return;
        }
        page->WriteWav (recording, file);
    });
}

// `recording` must not be null; OnRowSaveWav has tested it. An empty encoding counts as a failure
// and skips the replacement, so an existing file is not overwritten with nothing.
void CapturePage::WriteWav (const std::shared_ptr<juce::AudioBuffer<float>>& recording, const juce::File& file)
{
    const auto wav = EncodeCaptureWav (*recording);
    const bool written = wav.getSize() > 0 && ReplaceFileSafely (file, wav).wasOk();
    if (! written && onMessage)
        onMessage ("SAVE RECORDING", ExpandPlaceholders ("The WAV file couldn\u2019t be written."));
}
} // namespace ncu
