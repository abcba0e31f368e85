#pragma once

#include "capture/NamCaptureEngine.h"
#include "capture/flows/CaptureRowEdits.h"
#include "capture/flows/CaptureRunFlow.h"
#include "capture/kit/FormattedText.h"
#include "capture/kit/KitButton.h"
#include "capture/kit/LevelKnob.h"
#include "capture/kit/LevelMeter.h"
#include "capture/kit/NameEditor.h"
#include "capture/kit/Session.h"
#include "capture/kit/SuggestList.h"
#include "capture/kit/ToggleControl.h"
#include "capture/kit/WaveformView.h"
#include "capture/roles/CaptureTabDevice.h"
#include "capture/tabs/CaptureMetadataPanel.h"
#include "capture/tabs/CapturePageFlow.h"
#include "capture/tabs/CapturePageSeams.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <functional>
#include <memory>
#include <vector>

namespace ncu
{
/** The capture tool's Capture tab: Make, Model and the name prefix, the capture rows, the
    two recording levels, the level test, captures (with an optional one-minute delay),
    playback and the WAV export. It owns the tab's widgets, rows and countdown timer and no
    capture data: it shows the view's session and wires its widgets to the flows that decide,
    CapturePageFlow for the rows' rules, CaptureRowEdits for their edits and CaptureRunFlow
    for the recorder's runs. It reaches the engine and the device only through its device
    role (CaptureTabDevice) and the dialogs only through its callbacks. Owned by the capture
    view; message thread. */
class CapturePage final : public juce::Component, public juce::Timer
{
public:
    using STATE = CaptureRunFlow::STATE;
    using enum CaptureRunFlow::STATE;

    class CaptureRow;

    /** The rows, stacked by the tab, with the text shown while there are none. */
    class RowList final : public juce::Component
    {
    public:
        RowList();
        ~RowList() override;

        juce::OwnedArray<CaptureRow> rows;
        juce::String emptyText;
        juce::Component* notice = nullptr;

        void paint (juce::Graphics& g) override;

    private:
        JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (RowList)
    };

    explicit CapturePage (SESSION& session);
    ~CapturePage() override;

    std::function<void (const juce::String& query, std::function<void (const juce::StringArray&)> done)> onSuggest;
    std::function<void()> onTabsChanged;
    std::function<void (const juce::String& title, const juce::String& body, const juce::String& buttonText,
                        std::function<void()> onOk, std::function<void()> onCancel)>
        onConfirm;
    std::function<void (const juce::String& title, const juce::String& body)> onMessage;
    std::function<void (std::function<void()> then)> onCheckScene;
    std::function<void()> onShowSettingLevels;
    std::function<void()> onBack;
    std::function<void()> onNext;
    std::function<void (const juce::String& target)> onLink;

    /** The engine and the device; null for none. Not owned: it outlives the tab or is
        taken back (null) before it goes. */
    void SetDevice (CaptureTabDevice* device) { m_device = device; }

    // What the view calls.
    void Refresh();
    void FlashNeeded();
    void StopActivity() { m_run.StopActivity(); }
    void SetKnobText (bool gain, const juce::String& text);
    juce::String GetKnobText (bool gain) const;
    void DrawKnobDial (bool gain, juce::Graphics& g, juce::Point<float> centre, float diameter) const;
    void SetSignedIn (bool signedIn) { m_metadata.SetSignedIn (signedIn); }
    void SetLevelsDialogOpen (bool open) { m_run.SetLevelsDialogOpen (open); }
    bool IsLevelsDialogOpen() const { return m_run.IsLevelsDialogOpen(); }

    // What the rows call.
    void SelectRow (int row);
    void PromptCapture (int row);
    void RebuildRows();
    void CheckDuplicateNames();
    void UpdateRowControls();
    /** Ends a countdown silently; tells the engine to stop a capture or playback. */
    void Stop() { m_run.Stop(); }
    void OnRowNameCommitted (int row, const juce::String& text) { m_rowEdits.Rename (row, text); }
    void OnRowToneTypeChanged (int row, const juce::String& code) { m_rowEdits.SetToneType (row, code); }
    void OnRowDelete (int row) { m_rowEdits.Delete (row); }
    void OnRowListen (int row) { m_run.Listen (row); }
    void OnRowSaveWav (int row);
    void OnRowVexlMenu (int row, juce::Component* button);
    void RefreshRecorderPanel() { repaint (m_recorderPanel); }

    // The user's buttons, for the rows' and the tests' sake.
    void OnTestClicked() { m_run.OnTestClicked(); }
    void OnStartCapture() { m_run.OnStartCapture(); }
    void AddCapture();
    void ApplySuggestion (bool forModel, const juce::String& text) { m_metadata.ApplySuggestion (forModel, text); }
    /** One second of the countdown; the tab's timer calls it. */
    void timerCallback() override { m_run.Tick(); }

    SESSION& GetSession() const { return m_session; }
    STATE GetState() const { return m_run.GetState(); }
    int GetActiveRow() const { return m_run.GetActiveRow(); }
    int GetCountdown() const { return m_run.GetCountdown(); }
    const juce::String& GetStatus() const { return m_shownStatus; }
    const juce::String& GetSummary() const { return m_summary; }
    /** The recorder's heading: the capture being recorded or played, else the selected one. */
    juce::String GetHeading() const;
    int GetInState() const { return m_run.GetMeters().GetInState(); }
    int GetRecState() const { return m_run.GetMeters().GetRecState(); }
    bool AreLevelsOk() const { return m_run.AreLevelsOk(); }
    bool AreLevelsUnchecked() const { return m_run.AreLevelsUnchecked(); }
    int GetDuplicates() const { return m_duplicates; }
    double GetPosition() const { return m_run.GetPosition(); }
    const std::vector<float>& GetLiveWaveform() const { return m_run.GetLiveWaveform(); }
    const juce::StringArray& GetSuggestions() const { return m_metadata.GetSuggestions(); }
    int RowCount() const;
    CaptureRow* GetRow (int row) const { return m_rowList.rows[row]; }

    Button& GetTestButton() { return m_test; }
    Button& GetHelpButton() { return m_help; }
    Button& GetStartButton() { return m_start; }
    Button& GetAddButton() { return m_add; }
    Button& GetNextButton() { return m_next; }
    ToggleControl& GetDelayToggle() { return m_delay; }
    juce::TextEditor& GetMakeEditor() { return m_metadata.GetMake(); }
    juce::TextEditor& GetModelEditor() { return m_metadata.GetModel(); }
    NameEditor& GetPrefixEditor() { return m_metadata.GetPrefix(); }
    FormattedText& GetResetLink() { return m_metadata.GetResetLink(); }
    FormattedText& GetExistingLink() { return m_existingLink; }
    FormattedText& GetMovedNote() { return m_movedNote; }
    LevelMeter& GetMeter (int kind) { return kind == 0 ? m_outMeter : kind == 1 ? m_inMeter : m_recMeter; }
    LevelKnob& GetKnob (bool gain) { return gain ? m_gain : m_sensitivity; }
    WaveformView& GetWaveform() { return m_waveform; }
    SuggestList& GetSuggestList() { return m_metadata.GetSuggestList(); }
    juce::Viewport& GetViewport() { return m_viewport; }
    juce::Rectangle<int> GetRowsPanel() const { return m_rowsPanel; }
    juce::Rectangle<int> GetRecorderPanel() const { return m_recorderPanel; }

    void paint (juce::Graphics& g) override;
    void resized() override;

private:
    bool IsBusy() const { return m_run.IsBusy(); }
    bool IsHandedOver() const { return m_session.trainingsStarted || m_session.uploaderBusy; }
    bool RowExists (int row) const { return row >= 0 && row < (int) m_session.captures.size(); }

    void CreateRecorder();
    void WireRuns();
    void WireRowEdits();
    void UpdateStatus();
    void UpdateFieldHint();
    void UpdateRecorder();
    void ShowMeters();
    void Prompt (CaptureRunFlow::PROMPT prompt);
    void RefreshRows();
    void AfterRowEdit();
    void PulseRed (Button& button);
    void WriteWav (const std::shared_ptr<juce::AudioBuffer<float>>& recording, const juce::File& file);

    SESSION& m_session;
    CaptureTabDevice* m_device = nullptr;
    CapturePageFlow m_flow { m_session };
    CaptureTabAudio m_audio { m_device };
    CapturePageDialogs m_dialogs { onConfirm, onMessage };
    CaptureTimerClock m_clock { *this };
    CaptureRunFlow m_run { m_session, m_audio, m_clock, m_dialogs };
    CaptureRowEdits m_rowEdits { m_session, m_flow, m_run, m_dialogs };

    CaptureMetadataPanel m_metadata;

    LevelMeter m_outMeter { 0, true }, m_inMeter { 1, true }, m_recMeter { 2, true };
    Button m_test, m_help;
    LevelKnob m_sensitivity { LevelKnob::SENSITIVITY }, m_gain { LevelKnob::GAIN };
    WaveformView m_waveform;
    Button m_start;
    FormattedText m_statusText;
    juce::String m_shownStatus;
    ToggleControl m_delay;

    juce::Viewport m_viewport;
    RowList m_rowList;
    Button m_add;
    FormattedText m_existingLink, m_movedNote;
    Button m_back, m_next;
    int m_duplicates = 0;
    juce::String m_summary;

    juce::Rectangle<int> m_recorderPanel, m_rowsPanel;
    juce::Rectangle<int> m_outLabel, m_inLabel, m_recLabel, m_inStateBox, m_recStateBox, m_timeAxis;
    juce::Rectangle<int> m_titleRow, m_timeRow, m_divider, m_summaryBox, m_warningBox;

    std::shared_ptr<bool> m_alive = std::make_shared<bool> (true);

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (CapturePage)
};
} // namespace ncu
