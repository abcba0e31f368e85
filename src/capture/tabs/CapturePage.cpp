/*
 * Builds the tab's widgets, lays them out, paints the text and panels between them, and passes
 * clicks and edits on to the flow objects. The flows change the session or the run and then call
 * back; the callbacks wired in the constructor answer by reading the session and the run again and
 * bringing rows, recorder and controls up to date. Row components carry an index into the
 * session's captures, so a change in the number of captures means rebuilding them before they are
 * refreshed. While the session is handed over (trainings started or uploader busy), the list holds
 * no rows and shows a note instead. Headings, times, the summary and the name warning are painted
 * by the tab itself, so a change to them needs a repaint of the panel they lie in.
 */
#include "capture/tabs/CapturePage.h"

#include "capture/kit/CaptureTypes.h"
#include "capture/kit/KitDrawing.h"
#include "capture/kit/KitFields.h"
#include "capture/kit/Placeholders.h"
#include "capture/tabs/CaptureRow.h"
#include "t3b/KitText.h"
#include "widgets/PopupMenuSeam.h"

#include <cmath>

namespace ncu
{
namespace
{
// The tab's texts differ in size, line spacing, paragraph gap and justification; the colours, the
// indent and the absence of bullets are shared by them.
FormattedText::STYLE TextStyle (float size, float spacing, int gap, int justification)
{
    FormattedText::STYLE s;
    s.fontSize = size;
    s.lineSpacing = spacing;
    s.paragraphGap = gap;
    s.justification = justification;
    s.textColour = juce::Colour (0xffa0a0a0);
    s.boldColour = juce::Colour (0xffe6e6e6);
    s.mutedColour = juce::Colour (0xff8a8a8a);
    s.bullets = false;
    s.indent = 18;
    return s;
}

/** Only a component on the screen can take the focus. */
void Focus (juce::Component& c)
{
    if (c.isShowing())
        c.grabKeyboardFocus();
}
} // namespace

// Defined here rather than in the header, which only forward-declares CaptureRow: the owned array
// needs the complete type to delete its rows.
CapturePage::RowList::RowList() = default;

CapturePage::RowList::~RowList()
{
    // Each remove deletes its row; going from the last to the first leaves the remaining indices
    // unchanged.
    for (int i = rows.size(); --i >= 0;)
        rows.remove (i);
}

// The text stands in only for a list with nothing else to show: one row is enough to suppress it,
// and so is a visible notice. A notice that was not set counts as hidden.
void CapturePage::RowList::paint (juce::Graphics& g)
{
    if (rows.isEmpty() && (notice == nullptr || ! notice->isVisible()))
        t3b::DrawText (g, emptyText, MakeFont (0, 15.0f), juce::Colour (0xffa0a0a0), getLocalBounds(),
                       juce::Justification::centred);
}

CapturePage::CapturePage (SESSION& session)
    : m_session (session),
      m_metadata (session),
      m_test ("Test", 5),
      m_help ("Help", 0),
      m_start (ExpandPlaceholders ("\u25cf Start Capture"), 4),
      m_statusText (TextStyle (13.0f, 1.3f, 0, juce::Justification::centredTop)),
      m_delay ("Delay Start 1 min.", ToggleControl::CHECK),
      m_add ("+ Add capture", 6),
      m_existingLink (TextStyle (14.0f, 1.3f, 4, juce::Justification::topLeft)),
      m_movedNote (TextStyle (15.0f, 1.35f, 4, juce::Justification::centredTop)),
      m_back (ExpandPlaceholders ("\u2039 Setup"), 0),
      m_next (ExpandPlaceholders ("Next: Tone Pack \u203a"), 8)
{
    // Lets Return in a metadata field move the focus to the tab itself, through Focus below, and
    // so out of the text editor.
    setWantsKeyboardFocus (true);
    // The needed marks are settled first, then the rows and the owner are brought up to date
    // through the same path as a row edit.
    m_metadata.onChanged = [this] {
        UpdateFieldHint();
        AfterRowEdit();
    };
    m_metadata.onReturn = [this] { Focus (*this); };
    m_metadata.onSuggest = [this] (const juce::String& query, std::function<void (const juce::StringArray&)> done) {
        if (onSuggest)
            onSuggest (query, std::move (done));
    };
    addAndMakeVisible (m_metadata);
    CreateRecorder();
    WireRuns();
    WireRowEdits();

    m_rowList.emptyText = "No new captures. Press + Add capture to record one.";
    m_movedNote.SetText (ExpandPlaceholders ("Captures for this session now appear on the [Save / Upload tab](upload)."));
    // The owner's callback is looked up at the click and not now, so it can be assigned after
    // construction or left unset. The other forwarding handlers here work the same way.
    m_movedNote.onLinkClicked = [this] (const juce::String& target) {
        if (onLink)
            onLink (target);
    };
    m_rowList.addChildComponent (m_movedNote);
    m_rowList.notice = &m_movedNote;
    // The false keeps ownership here: the list is a member, so the viewport must not delete it.
    m_viewport.setViewedComponent (&m_rowList, false);
    // There is a vertical bar when needed and no horizontal one; the third flag still allows
    // vertical scrolling while no bar is shown.
    m_viewport.setScrollBarsShown (true, false, true, false);
    m_viewport.setScrollBarThickness (14);
    addAndMakeVisible (m_viewport);
    m_add.onClick = [this] { AddCapture(); };
    addAndMakeVisible (m_add);
    m_existingLink.SetText (
        ExpandPlaceholders ("View/Edit existing captures in this pack on the [Save / Upload tab](upload)."));
    m_existingLink.onLinkClicked = [this] (const juce::String& target) {
        if (onLink)
            onLink (target);
    };
    addChildComponent (m_existingLink);
    m_back.onClick = [this] {
        if (onBack)
            onBack();
    };
    m_next.onClick = [this] {
        if (onNext)
            onNext();
    };
    addAndMakeVisible (m_back);
    addAndMakeVisible (m_next);

    // The rows are made before the first Refresh, which then finds as many rows as captures and
    // only refreshes them. The tab usually has no size yet, in which case resized returns at once
    // and the real layout comes with the first bounds.
    m_movedNote.setVisible (IsHandedOver());
    if (! IsHandedOver())
        for (int i = 0; i < (int) m_session.captures.size(); ++i)
            m_rowList.addAndMakeVisible (m_rowList.rows.add (new CaptureRow (*this, i)));
    CheckDuplicateNames();
    UpdateRowControls();
    RefreshRecorderPanel();
    resized();
    Refresh();
}

CapturePage::~CapturePage()
{
    // The run flow stops the engine as it goes; nothing it reports reaches the tab by then.
    *m_alive = false;
    // The list is declared after the viewport and is therefore destroyed before it, so the
    // viewport lets go of it first.
    m_viewport.setViewedComponent (nullptr, false);
}

// Counts what the tab shows, which is none once the session is handed over, even though the
// captures are still in the session.
int CapturePage::RowCount() const
{
    return IsHandedOver() ? 0 : (int) m_session.captures.size();
}

void CapturePage::CreateRecorder()
{
    for (auto* meter : { &m_outMeter, &m_inMeter, &m_recMeter })
        addAndMakeVisible (*meter);
    m_test.onClick = [this] { OnTestClicked(); };
    m_help.onClick = [this] {
        if (onShowSettingLevels)
            onShowSettingLevels();
    };
    addAndMakeVisible (m_test);
    addAndMakeVisible (m_help);
    // The flag picks the level: false is the sensitivity, true the gain, as in GetKnob and the
    // device's GetLevelRange.
    m_sensitivity.onChange = [this] (float value) { m_run.OnLevelChanged (false, value); };
    m_gain.onChange = [this] (float value) { m_run.OnLevelChanged (true, value); };
    addAndMakeVisible (m_sensitivity);
    addAndMakeVisible (m_gain);
    addAndMakeVisible (m_waveform);
    m_start.onClick = [this] { OnStartCapture(); };
    addAndMakeVisible (m_start);
    addAndMakeVisible (m_statusText);
    m_delay.compact = true;
    SetTip (m_delay, "Start recording one minute after Start Capture is pressed, to get to your gear");
    // Unticking the box during the countdown cancels the waiting start; in other states the box is
    // merely read by the next run through isDelayOn.
    m_delay.onClick = [this] {
        if (! m_delay.getToggleState() && GetState() == DELAYED)
            Stop();
    };
    addAndMakeVisible (m_delay);
}

void CapturePage::WireRuns()
{
    // With no scene check set, the run goes on at once. With one set, the continuation is handed
    // to it, and the run waits until it is called.
    m_run.onCheckScene = [this] (std::function<void()> then) {
        if (onCheckScene)
            onCheckScene (std::move (then));
        else if (then)
            then();
    };
    m_run.isDelayOn = [this] { return m_delay.getToggleState(); };
    m_run.onPrompt = [this] (CaptureRunFlow::PROMPT prompt) { Prompt (prompt); };
    m_run.onShow = [this] {
        RefreshRows();
        UpdateRecorder();
    };
    m_run.onRecorder = [this] { UpdateRecorder(); };
    m_run.onRowsChanged = [this] {
        UpdateRowControls();
        if (onTabsChanged)
            onTabsChanged();
    };
    m_run.onMeters = [this] { ShowMeters(); };
    m_run.onStatus = [this] { UpdateStatus(); };
    m_run.onWaveform = [this] {
        m_waveform.SetLength (m_run.GetSweepSeconds());
        m_waveform.SetWaveform (m_run.GetWaveform());
    };
    // The elapsed time is painted by the tab and not by the waveform, so its row is repainted
    // along with each move of the playhead.
    m_run.onPlayhead = [this] {
        m_waveform.SetPlayhead (m_run.GetPlayhead());
        repaint (m_timeRow);
    };
}

void CapturePage::WireRowEdits()
{
    m_rowEdits.onEdited = [this] { AfterRowEdit(); };
    // Nothing in the session changed, so the rows are refreshed without telling the owner.
    m_rowEdits.onUnchanged = [this] { RefreshRows(); };
    // A deletion changes the row count and may move the selection, so the rows are rebuilt before
    // the recorder and the buttons are read afresh.
    m_rowEdits.onDeleted = [this] {
        RebuildRows();
        UpdateRecorder();
        UpdateRowControls();
        if (onTabsChanged)
            onTabsChanged();
    };
}

// Turns the run flow's requests into effects on widgets, so that the flow needs to know none of
// them. Make and Model are marked here without flashing; FlashNeeded is the caller that asks for
// the flash.
void CapturePage::Prompt (CaptureRunFlow::PROMPT prompt)
{
    switch (prompt)
    {
        case CaptureRunFlow::FLASH_TEST: Flash (m_test); break;
        case CaptureRunFlow::FLASH_START: Flash (m_start); break;
        case CaptureRunFlow::FLASH_ADD: Flash (m_add); break;
        case CaptureRunFlow::PULSE_START: PulseRed (m_start); break;
        case CaptureRunFlow::PULSE_HELP: PulseRed (m_help); break;
        case CaptureRunFlow::MARK_MAKE_MODEL: m_metadata.MarkMissing (false); break;
        case CaptureRunFlow::FOCUS_MAKE_MODEL: m_metadata.FocusMissing(); break;
    }
}

void CapturePage::PulseRed (Button& button)
{
    button.Pulse (juce::Colour (0xffff4646), 3, 500);
}

void CapturePage::ShowMeters()
{
    // The order must match the indices of the run's meters: 0 output, 1 input, 2 recording.
    // GetMeter uses the same numbering.
    LevelMeter* meters[] = { &m_outMeter, &m_inMeter, &m_recMeter };
    for (int i = 0; i < 3; ++i)
    {
        const auto& shown = m_run.GetMeters().Get (i);
        meters[i]->SetLevel (shown.level);
        meters[i]->SetPeak (shown.peak);
        meters[i]->SetClipped (shown.clipped);
        meters[i]->SetTip (shown.tip);
    }
    m_recMeter.SetColour (LevelColour (GetRecState(), true));
    // The state texts above the input and recording meters are painted by the tab, so setting the
    // meters is not enough to update them.
    RefreshRecorderPanel();
}

// ---------------------------------------------------------------------------------------------
// What the view calls

void CapturePage::Refresh()
{
    m_metadata.Refresh();

    if (IsHandedOver())
    {
        // Rows left from before the handover are removed; with none left, the controls just need
        // refreshing.
        if (! m_rowList.rows.isEmpty())
            RebuildRows();
        else
            RefreshRows();
    }
    else if (m_rowList.rows.size() != (int) m_session.captures.size())
    {
        RebuildRows();
    }
    else
    {
        RefreshRows();
    }
    m_movedNote.setVisible (IsHandedOver());
    m_rowList.repaint();
    UpdateRecorder();
    UpdateRowControls();
    // A session loaded with opened rows needs their height.
    for (auto* row : m_rowList.rows)
        if (RowExists (row->GetIndex())
            && row->getHeight() != (m_session.captures[(size_t) row->GetIndex()].expanded ? CaptureRow::kExpandedHeight : CaptureRow::kHeight))
        {
            // One layout pass sets the height of all the rows, so the first row with a wrong
            // height is enough.
            resized();
            break;
        }
}

void CapturePage::FlashNeeded()
{
    // During a run the start button is the one to look at, and the missing fields are left alone.
    if (IsBusy())
    {
        Flash (m_start);
        return;
    }
    m_metadata.MarkMissing (true);
    if (m_session.CanUpload() || IsHandedOver())
        return;
    // Leads to the first capture still to be made and stops there. With a captured row, a failed
    // one and an uncaptured one, row 1 is selected and row 2 is not looked at. The button flashed
    // is Start when a start is possible, else Test, which has to come first.
    for (int i = 0; i < (int) m_session.captures.size(); ++i)
    {
        const int status = m_session.captures[(size_t) i].status;
        if (status != kNotCaptured && status != kFailed)
            continue;
        SelectRow (i);
        Flash (m_run.CanStart() ? m_start : m_test);
        return;
    }
}

void CapturePage::SetKnobText (bool gain, const juce::String& text)
{
    GetKnob (gain).SetValueText (text);
}

juce::String CapturePage::GetKnobText (bool gain) const
{
    // Picks the knob directly because GetKnob returns a mutable reference and can't be called from
    // a const method.
    return (gain ? m_gain : m_sensitivity).GetValueText();
}

void CapturePage::DrawKnobDial (bool gain, juce::Graphics& g, juce::Point<float> centre, float diameter) const
{
    (gain ? m_gain : m_sensitivity).DrawDial (g, centre, diameter);
}

// ---------------------------------------------------------------------------------------------
// Rows

void CapturePage::RefreshRows()
{
    for (auto* row : m_rowList.rows)
        row->Refresh();
    // Follows the rows' refresh because it reads the names from their editors, and precedes
    // UpdateRowControls because that reads m_duplicates to decide on the link.
    CheckDuplicateNames();
    UpdateRowControls();
    RefreshRecorderPanel();
}

void CapturePage::AfterRowEdit()
{
    RefreshRows();
    UpdateRowControls();
    if (onTabsChanged)
        onTabsChanged();
}

// With a differing count, all rows are deleted and made anew, so that indices run from 0 without
// gaps: after deleting the middle one of three, two new rows carry 0 and 1. A CaptureRow pointer
// held across this call may then dangle. With an equal count the components stay and are just
// refreshed and laid out.
void CapturePage::RebuildRows()
{
    m_movedNote.setVisible (IsHandedOver());
    if (IsHandedOver())
    {
        m_rowList.rows.clear();
    }
    else if (m_rowList.rows.size() != (int) m_session.captures.size())
    {
        m_rowList.rows.clear();
        for (int i = 0; i < (int) m_session.captures.size() && ! IsHandedOver(); ++i)
            m_rowList.addAndMakeVisible (m_rowList.rows.add (new CaptureRow (*this, i)));
    }
    RefreshRows();
    resized();
}

void CapturePage::SelectRow (int row)
{
    if (IsBusy() || row == m_session.selectedRow)
        return;
    // Playback belongs to the row it was started from, so it ends before the selection moves to
    // another one.
    if (GetState() == PLAYING && GetActiveRow() != row)
        Stop();
    m_session.selectedRow = row;
    RefreshRows();
    UpdateRecorder();
}

// Starts nothing itself: it selects the row and draws the eye to the next button to press, Test
// while a start isn't possible yet, else Start.
void CapturePage::PromptCapture (int row)
{
    if (IsBusy())
        return;
    SelectRow (row);
    if (! m_run.CanStart())
        Flash (m_test);
    else
        PulseRed (m_start);
}

void CapturePage::UpdateRowControls()
{
    const auto add = m_flow.GetAddState();
    m_add.setEnabled (add.allowed && ! IsBusy() && ! IsHandedOver());
    SetTip (m_add, add.tip);
    m_summary = m_flow.GetSummary();
    m_existingLink.setVisible (m_session.IsEditingPack() && m_duplicates == 0);
    // The onClick set in the constructor calls onNext without looking at this state.
    m_next.SetUnlocked (m_session.CanUpload());
    repaint (m_rowsPanel);
}

// Compares the texts in the name editors and not the session's names, so a name still being typed
// counts too. The result is 0 for no clash, 1 for two captures here with one name, and another
// value for a name already used in the Tone Pack; paint picks its warning by it.
void CapturePage::CheckDuplicateNames()
{
    juce::StringArray names;
    for (auto* row : m_rowList.rows)
        names.add (row->GetNameEditor().getText());
    std::vector<bool> clashes;
    int kind = m_flow.FindClashes (names, clashes);
    const juce::String tip = "This name is already used in this Tone Pack. Give each capture a different name.";
    // The flags are matched to the rows by index, so FindClashes must not return more of them than
    // it was given names. Rows without a clash get their mark and tip cleared.
    for (size_t i = 0; i < clashes.size(); ++i)
    {
        auto& editor = m_rowList.rows[(int) i]->GetNameEditor();
        editor.SetNeeded (clashes[i]);
        SetTip (editor, clashes[i] ? tip : juce::String());
    }
    // After the handover names can't be edited here, so the warning is dropped whatever the
    // comparison found.
    if (IsHandedOver())
        kind = 0;
    if (kind != m_duplicates)
    {
        m_duplicates = kind;
        m_existingLink.setVisible (m_session.IsEditingPack() && kind == 0);
        repaint (m_rowsPanel);
    }
}

void CapturePage::AddCapture()
{
    if (IsBusy())
    {
        m_run.SetMessage ("Stop the capture first");
        return;
    }
    if (! m_flow.Add())
        return;
    m_run.OnRowAdded();
    RebuildRows();
    UpdateRecorder();
    UpdateRowControls();
    if (onTabsChanged)
        onTabsChanged();
    // Asks for more than can be scrolled, and the viewport limits it to the end: a list 300 high
    // in a view of 200 ends up at 100. It comes after RebuildRows, which gives the list its new
    // height.
    m_viewport.setViewPosition (0, m_rowList.getHeight());
}

void CapturePage::OnRowVexlMenu (int row, juce::Component* button)
{
    juce::PopupMenu menu;
    menu.addItem (CaptureRowEdits::CLEAR_ALL, "Clear All");
    // The first row has none above it, so the item is shown disabled there.
    menu.addItem (CaptureRowEdits::COPY_FROM_ABOVE, "Copy from Row Above", row > 0);
    auto options = juce::PopupMenu::Options().withMinimumWidth (150);
    if (button != nullptr)
        options = options.withTargetComponent (button);
    // The menu answers later, perhaps after the tab is gone. The callback holds its own share of
    // the flag, which the destructor sets to false, and tests it before touching any member.
    auto alive = m_alive;
    PopupMenuSeam::ShowAsync (menu, options, [this, alive, row] (int result) {
        if (*alive)
            m_rowEdits.OnMenu (row, result);
    });
}

// ---------------------------------------------------------------------------------------------
// Recorder and status

void CapturePage::UpdateRecorder()
{
    const bool busy = IsBusy();
    const bool handedOver = IsHandedOver();
    const auto reason = ExpandPlaceholders ("Not available: the {device}\u2019s parameter definitions haven\u2019t been read.");

    const auto face = m_run.GetStartFace();
    m_start.setButtonText (face.text);
    SetTip (m_start, face.tip);
    m_start.SetKind (face.kind);

    // Without a device, or with a range it can't give, the flag stays false: the knob keeps its
    // former range and is marked unavailable with the reason.
    bool sensitivityRange = false, gainRange = false;
    if (m_device != nullptr)
    {
        float lo = 0.0f, hi = 0.0f;
        if ((sensitivityRange = m_device->GetLevelRange (false, lo, hi)))
            m_sensitivity.SetRange (lo, hi);
        if ((gainRange = m_device->GetLevelRange (true, lo, hi)))
            m_gain.SetRange (lo, hi);
    }
    m_sensitivity.SetValue (m_session.sensitivity);
    m_sensitivity.SetLocked (busy);
    m_sensitivity.SetUnavailable (! sensitivityRange, sensitivityRange ? juce::String() : reason);
    // An unsupported gain shows 0 and names the firmware as the reason, whether or not a range
    // could be read.
    m_gain.SetValue (m_session.gainSupported ? m_session.gain : 0.0f);
    m_gain.SetLocked (busy);
    if (m_session.gainSupported)
        m_gain.SetUnavailable (! gainRange, gainRange ? juce::String() : reason);
    else
        m_gain.SetUnavailable (true, ExpandPlaceholders ("Recording Gain needs newer {device} firmware."));

    m_metadata.SetEditable (! busy && ! handedOver);
    // Unlike the fields and knobs, this button isn't disabled by a run, so it can still be pressed
    // during one.
    m_start.setEnabled (! handedOver);
    m_delay.setEnabled (! handedOver);
    m_delay.setAlpha (handedOver ? 0.4f : 1.0f);

    m_waveform.SetLength (m_run.GetSweepSeconds());
    // While capturing or playing, the waveform and playhead come from the run's own callbacks, and
    // the selected row's stored ones must not replace them. Otherwise the selected capture is
    // shown, or an empty waveform when the selection matches no capture.
    if (GetState() != CAPTURING && GetState() != PLAYING)
    {
        const int row = m_session.selectedRow;
        m_waveform.SetWaveform (RowExists (row) ? m_session.captures[(size_t) row].waveform : std::vector<float>());
        m_waveform.SetPlayhead (-1.0f);
    }
    UpdateStatus();
    RefreshRecorderPanel();
}

void CapturePage::UpdateStatus()
{
    const auto text = m_run.GetStatus();
    // The text's height decides where it is placed, so a new text needs a layout pass. The
    // comparison spares that pass when the status is reported again unchanged.
    if (text != m_shownStatus)
    {
        m_shownStatus = text;
        m_statusText.SetText (text);
        resized();
    }
}

void CapturePage::UpdateFieldHint()
{
    // Marks on fields now filled go first, since the hint is worked out from the marks that
    // remain.
    m_metadata.ClearFilledMarks();
    m_run.UpdateMakeModelHint (m_metadata.IsMakeNeeded(), m_metadata.IsModelNeeded());
}

// ---------------------------------------------------------------------------------------------
// Layout and painting

void CapturePage::resized()
{
    const int W = getWidth(), H = getHeight();
    if (W <= 0)
        return;
    auto area = juce::Rectangle<int> (22, 20, juce::jmax (0, W - 44), juce::jmax (0, H - 40));
    const int w = area.getWidth();

    // The buttons are cut from the bottom before anything else, so the rows panel is what gives
    // way. At a height of 700, 660 remain inside the margins; buttons, metadata, recorder and gaps
    // leave 322, and the rows panel gets at most 318. The jmin calls stop a small tab from giving
    // out more than it has.
    auto bottom = area.removeFromBottom (juce::jmin (36, area.getHeight()));
    m_back.setBounds (bottom.removeFromLeft (juce::jmin (160, w)).withHeight (36));
    m_next.setBounds (bottom.removeFromRight (juce::jmin (200, bottom.getWidth())).withHeight (36));
    area.removeFromBottom (juce::jmin (12, area.getHeight()));

    m_metadata.setBounds (area.removeFromTop (juce::jmin (84, area.getHeight())));

    area.removeFromTop (juce::jmin (12, area.getHeight()));
    m_recorderPanel = area.removeFromTop (juce::jmin (182, area.getHeight()));
    {
        // Meters, buttons and knobs stand at fixed distances from the left, the start column 176
        // from the panel's right edge, and the waveform takes what lies between. At a tab width of
        // 1000 the right edge is 978, so the waveform runs from 406 to 786 and the column starts
        // at 802.
        const int P = m_recorderPanel.getY(), R = m_recorderPanel.getRight();
        m_outMeter.setBounds (50, P + 27, 16, 130);
        m_outLabel = { 38, P + 162, 40, 16 };
        m_test.setBounds (86, P + 27, 100, 30);
        m_sensitivity.setBounds (86, P + 71, 100, 107);
        m_inMeter.setBounds (206, P + 27, 16, 130);
        m_inLabel = { 194, P + 162, 40, 16 };
        m_inStateBox = { 190, P + 7, 48, 16 };
        m_help.setBounds (242, P + 27, 100, 30);
        m_gain.setBounds (242, P + 71, 100, 107);
        m_recMeter.setBounds (356, P + 27, 28, 130);
        m_recLabel = { 350, P + 162, 40, 16 };
        m_recStateBox = { 346, P + 7, 48, 16 };
        const int waveWidth = juce::jmax (0, R - 192 - 406);
        m_waveform.setBounds (406, P + 10, waveWidth, 147);
        m_timeAxis = { 406, P + 162, waveWidth, 16 };
        const int x = R - 176;
        m_titleRow = { x, P + 14, 160, 26 };
        m_timeRow = { x, P + 40, 160, 21 };
        m_start.setBounds (x, P + 66, 160, 35);
        // The text is centred on P + 134 and grows both ways. At a height of 51 it spans P + 109
        // to P + 160, between the start button, ending at P + 101, and the delay box at P + 162.
        const int statusHeight = juce::jmax (17, m_statusText.HeightForWidth (160));
        m_statusText.setBounds (x, P + 134 - statusHeight / 2, 160, statusHeight);
        const int delayWidth = juce::jmin (160, m_delay.GetIdealWidth());
        m_delay.setBounds (x + (160 - delayWidth) / 2, P + 162, delayWidth, 16);
    }

    area.removeFromTop (juce::jmin (12, area.getHeight()));
    auto rowsPanel = area.withTrimmedBottom (juce::jmin (4, area.getHeight()));

    const int listWidth = juce::jmax (0, w - 44);
    int total = 0;
    for (int i = 0; i < m_rowList.rows.size(); ++i)
    {
        const int row = m_rowList.rows[i]->GetIndex();
        // A row whose index has no capture is laid out closed instead of reading past the
        // captures.
        const bool open = RowExists (row) && m_session.captures[(size_t) row].expanded;
        const int h = open ? CaptureRow::kExpandedHeight : CaptureRow::kHeight;
        m_rowList.rows[i]->setBounds (0, total, listWidth, h);
        total += h;
    }
    m_rowList.setSize (listWidth, m_rowList.rows.isEmpty() ? 60 : total);
    m_movedNote.setBounds (0, 20, listWidth, m_movedNote.HeightForWidth (listWidth));
    // The 76 is everything around the list: 22 above, a gap of 10, the 36 of the button line and 8
    // below. An empty list is 60 high, hence 136. The panel shrinks to this height but doesn't
    // grow beyond the space left; a longer list scrolls.
    const int wanted = m_rowList.rows.isEmpty() ? 136 : total + 76;
    if (wanted < rowsPanel.getHeight())
        rowsPanel.setHeight (wanted);

    auto inner = rowsPanel.withTrimmedLeft (22).withTrimmedRight (22).withTrimmedTop (22).withTrimmedBottom (8);
    // Trimming more than a small panel has can leave a negative size, which the cuts below would
    // carry on; an empty rectangle makes them all zero.
    if (inner.getWidth() < 0 || inner.getHeight() < 0)
        inner = {};
    auto line = inner.removeFromBottom (juce::jmin (36, inner.getHeight()));
    const int addWidth = juce::jmin (line.getWidth(), m_add.GetIdealWidth());
    m_add.setBounds (line.removeFromLeft (addWidth));
    line.removeFromLeft (juce::jmin (12, line.getWidth()));
    m_warningBox = line;
    // The link is 430 wide: flush right when it fits, else centred on the space and running over
    // both ends. It shares that space with the name warning, which is possible because the link is
    // hidden while there are duplicates.
    if (line.getWidth() >= 430)
        m_existingLink.setBounds (line.getRight() - 430, line.getCentreY() - 9, 430, 18);
    else
        m_existingLink.setBounds (line.getCentreX() - 215, line.getCentreY() - 9, 430, 18);
    m_summaryBox = line.withTrimmedRight (juce::jmin (430, line.getWidth()));

    inner.removeFromBottom (juce::jmin (10, inner.getHeight()));
    m_divider = {};
    // A list taller than its view gets a line along the cut edge, and the view gives up one pixel
    // for it.
    if (inner.getHeight() < total)
    {
        m_divider = { rowsPanel.getX() + 1, inner.getBottom() - 1, juce::jmax (0, rowsPanel.getWidth() - 2), 1 };
        inner.removeFromBottom (1);
    }
    // The extra width puts the scroll bar into the panel's right margin, so the rows keep their
    // full width whether or not it shows.
    m_viewport.setBounds (inner.getX(), inner.getY(), inner.getWidth() + m_viewport.getScrollBarThickness(),
                          inner.getHeight());

    if (rowsPanel != m_rowsPanel)
    {
        m_rowsPanel = rowsPanel;
        repaint();
    }
}

juce::String CapturePage::GetHeading() const
{
    // An active row of -1 means nothing is being recorded or played.
    const int row = GetActiveRow() != -1 ? GetActiveRow() : m_session.selectedRow;
    return "Capture " + juce::String (CapturePageFlow::CaptureNumber (m_session, row));
}

void CapturePage::paint (juce::Graphics& g)
{
    for (const auto& panel : { m_recorderPanel, m_rowsPanel })
        DrawPanel (g, panel.getX(), panel.getY(), panel.getWidth(), panel.getHeight(), juce::Colour (0xff1f1f1f),
                   juce::Colour (0xff000000));

    const auto small = MakeFont (0, 13.0f);
    const juce::Colour grey (0xff888888);
    // The meter labels may run past their narrow boxes; a cut would hide the output's number.
    g.setFont (small);
    g.setColour (grey);
    // Single-line text is placed by its baseline, so this offset centres it on the box. With an
    // ascent of 10 and a descent of 3, the baseline lies 3.5 below the middle.
    const float baseline = (small.getAscent() - small.getDescent()) / 2.0f;
    for (const auto& [box, text] : { std::pair { m_outLabel, "OUT 3" }, std::pair { m_inLabel, "IN 2" }, std::pair { m_recLabel, "REC" } })
        g.drawSingleLineText (text, box.getCentreX(), juce::roundToInt ((float) box.getCentreY() + baseline),
                              juce::Justification::horizontallyCentred);
    for (const auto& [box, state] : { std::pair { m_inStateBox, GetInState() }, std::pair { m_recStateBox, GetRecState() } })
        if (state != 0)
            t3b::DrawText (g, LevelStateText (state), small, LevelColour (state, false), box, juce::Justification::centred);

    const double length = m_run.GetSweepSeconds();
    t3b::DrawText (g, "0:00", small, grey, m_timeAxis, juce::Justification::centredLeft);
    // Minute marks at or beyond the sweep's end are left out, since the end has its own label at
    // the right. A sweep of 100 seconds gets the mark at 60 but not the one at 120.
    for (const double t : { 60.0, 120.0 })
    {
        if (t >= length)
            break;
        const int x = juce::roundToInt (m_waveform.TimeToX (t)); // in the tab's coordinates
        t3b::DrawText (g, FormatMinSec (t), small, grey, { x - 20, m_timeAxis.getY(), 40, m_timeAxis.getHeight() },
                       juce::Justification::centred);
    }
    t3b::DrawText (g, FormatMinSec (length), small, grey, m_timeAxis, juce::Justification::centredRight);

    t3b::DrawText (g, GetHeading(), MakeFont (1, 22.0f), juce::Colours::white, m_titleRow,
                   juce::Justification::centred);
    const auto timeFont = MakeFont (0, 17.0f);
    const auto a = FormatMinSec (GetPosition()), b = " / " + FormatMinSec (length);
    const int aw = t3b::TextWidth (timeFont, a) + 4, bw = t3b::TextWidth (timeFont, b) + 4;
    // Position and length are drawn apart for their two colours but centred as one text: widths of
    // 40 and 60 start 50 left of the middle.
    const int ax = m_timeRow.getCentreX() - (aw + bw) / 2;
    t3b::DrawText (g, a, timeFont, juce::Colours::white, { ax, m_timeRow.getY(), aw, m_timeRow.getHeight() },
                   juce::Justification::centredLeft);
    t3b::DrawText (g, b, timeFont, juce::Colour (0xffa0a0a0), { ax + aw, m_timeRow.getY(), bw, m_timeRow.getHeight() },
                   juce::Justification::centredLeft);

    if (! m_divider.isEmpty())
    {
        g.setColour (juce::Colour (0xff2a2a2a));
        g.fillRect (m_divider);
    }
    t3b::DrawText (g, m_summary, MakeFont (0, 14.0f), juce::Colour (0xffa0a0a0), m_summaryBox,
                   juce::Justification::centredLeft);
    if (m_duplicates != 0)
        t3b::DrawText (g,
                       m_duplicates == 1
                           ? "Two captures have the same name. Give each capture a different name."
                           : "This name is already used by a capture in this Tone Pack. Give each capture a different name.",
                       MakeFont (0, 14.0f), juce::Colour (0xfff5a623), m_warningBox, juce::Justification::centredRight);
}
} // namespace ncu
