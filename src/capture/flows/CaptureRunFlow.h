#pragma once

#include "capture/flows/CaptureDialogs.h"
#include "capture/flows/CaptureMeters.h"
#include "capture/flows/CaptureRunAudio.h"
#include "capture/flows/CaptureRunClock.h"
#include "capture/kit/Session.h"

#include <juce_core/juce_core.h>

#include <functional>
#include <memory>
#include <vector>

namespace ncu
{
/** What the Capture tab's recorder does: the level test and what its result means, the
    one-minute countdown, the capture of the selected row and what its end writes into the
    row, playback, the two levels turned (the meters kept in CaptureMeters), the status
    line and the Start button's face. Holds the view's session and no widget: it reaches the engine and the
    device through CaptureRunAudio, the time through CaptureRunClock, the questions through
    CaptureDialogs, and tells the tab what to show through its callbacks. Owned by the
    Capture tab; message thread. */
class CaptureRunFlow
{
public:
    enum STATE
    {
        IDLE = 0,
        TESTING = 1,
        DELAYED = 2,
        CAPTURING = 3,
        PLAYING = 4
    };

    /** What the tab points the user at. */
    enum PROMPT
    {
        FLASH_TEST,
        FLASH_START,
        FLASH_ADD,
        PULSE_START,
        PULSE_HELP,
        /** Marks the empty Make and Model; `FOCUS_MAKE_MODEL` then focuses the first. */
        MARK_MAKE_MODEL,
        FOCUS_MAKE_MODEL
    };

    /** The Start button's face. */
    struct START_FACE
    {
        juce::String text;
        juce::String tip;
        int kind = 4;
    };

    CaptureRunFlow (SESSION& session, CaptureRunAudio& audio, CaptureRunClock& clock, CaptureDialogs& dialogs)
        : m_session (session), m_audio (audio), m_clock (clock), m_dialogs (dialogs)
    {
    }
    ~CaptureRunFlow();

    /** The scene check before a test or a capture; none runs `then` at once. */
    std::function<void (std::function<void()> then)> onCheckScene;
    /** Whether the one-minute delay is on, read as a capture starts. */
    std::function<bool()> isDelayOn;
    std::function<void (PROMPT)> onPrompt;
    /** The rows and the recorder are shown anew; `onRowsChanged` adds the row controls and
        the view's tabs after a row's recording changed. */
    std::function<void()> onShow;
    /** Only the recorder is shown anew. */
    std::function<void()> onRecorder;
    std::function<void()> onRowsChanged;
    std::function<void()> onMeters;
    std::function<void()> onStatus;
    /** The waveform of the run (`GetWaveform`) and its length; the playhead moved. */
    std::function<void()> onWaveform;
    std::function<void()> onPlayhead;

    // The user's buttons.
    void OnTestClicked();
    void OnStartCapture();
    /** Ends a countdown silently; tells the engine to stop a capture or playback. */
    void Stop();
    /** The view takes the audio: a countdown is canceled, the level check is dropped. */
    void StopActivity();
    /** Listen on a row: plays it, or stops it when it plays. */
    void Listen (int row);
    /** Input Sensitivity (false) or Recording Gain (true) turned: the levels want a new test. */
    void OnLevelChanged (bool gain, float value);
    /** A row was added: the levels shown from before go unless a test passed or runs. */
    void OnRowAdded();
    /** One second of the countdown. */
    void Tick();

    void SetMessage (const juce::String& text);
    /** Make or Model typed: the prompt for them says what is still missing. */
    void UpdateMakeModelHint (bool makeMissing, bool modelMissing);
    void SetLevelsDialogOpen (bool open) { m_levelsDialogOpen = open; }
    bool IsLevelsDialogOpen() const { return m_levelsDialogOpen; }

    STATE GetState() const { return m_state; }
    bool IsBusy() const { return m_state == DELAYED || m_state == CAPTURING; }
    int GetActiveRow() const { return m_activeRow; }
    /** A row removed before it: the row being played keeps its place. */
    void SetActiveRow (int row) { m_activeRow = row; }
    int GetCountdown() const { return m_countdown; }
    bool AreLevelsOk() const { return m_levelsOk; }
    bool AreLevelsUnchecked() const { return m_levelsUnchecked; }
    /** Start Capture may be pressed: a test passed, or the levels were left unchecked. */
    bool CanStart() const { return m_levelsOk || m_levelsUnchecked; }
    const CaptureMeters& GetMeters() const { return m_meters; }
    double GetPosition() const { return m_position; }
    const std::vector<float>& GetLiveWaveform() const { return m_liveWaveform; }
    /** The waveform of the capture or playback running. */
    const std::vector<float>& GetWaveform() const;
    /** 0..1 over the sweep; -1 for none. */
    float GetPlayhead() const { return m_playhead; }
    double GetSweepSeconds() { return m_audio.GetSweepSeconds(); }
    /** The status line: a message, else the failure, else what the idle levels allow. */
    juce::String GetStatus() const;
    START_FACE GetStartFace() const;

private:
    bool IsHandedOver() const { return m_session.trainingsStarted || m_session.uploaderBusy; }
    bool RowExists (int row) const { return row >= 0 && row < (int) m_session.captures.size(); }
    void Show();
    void ShowRecorder();
    void Prompt (PROMPT prompt);
    void ShowMeters();
    void ResetLevels();
    /** True when not ready: the message or a prompt says what is missing. */
    bool CheckReady();
    void AskForMakeModel();

    void RunTest();
    void BeginTest();
    void OnLevels (const CaptureRunAudio::LEVELS& levels, double seconds);
    void OnTestResult (const CaptureRunAudio::TEST_RESULT& result);
    void StartCapture();
    void AskCaptureAgain (int row);
    void BeginOrCountdown();
    void BeginCapture();
    void OnCaptureProgress (double seconds, const CaptureRunAudio::LEVELS& levels);
    void OnCaptureResult (const CaptureRunAudio::CAPTURE_RESULT& result);
    void OnClipFailure (const CaptureRunAudio::CAPTURE_RESULT& result, float inPeak);
    void OnPlaybackEnd (const juce::String& error);
    void ShowCaptureCanceled();

    SESSION& m_session;
    CaptureRunAudio& m_audio;
    CaptureRunClock& m_clock;
    CaptureDialogs& m_dialogs;

    STATE m_state = IDLE;
    int m_activeRow = -1;
    int m_countdown = 0;
    bool m_levelsDialogOpen = false;
    juce::String m_message, m_failure;
    bool m_levelsOk = false, m_levelsUnchecked = false, m_testInvalid = false;
    CaptureMeters m_meters;
    std::vector<float> m_liveWaveform;
    double m_position = 0.0;
    float m_playhead = -1.0f;
    std::shared_ptr<bool> m_alive = std::make_shared<bool> (true);

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (CaptureRunFlow)
};

/** "0:00" from seconds: whole seconds, never below 0, minutes unpadded. */
juce::String FormatMinSec (double seconds);
} // namespace ncu
