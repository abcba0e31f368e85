/*
 * Builds, lays out and paints one line of the capture list and turns clicks and typing into
 * session edits or calls on the page. The session holds the truth: Refresh copies it into the
 * controls, while CommitMetadata copies the metadata controls back and refreshes all rows. The
 * text fields that have the focus are skipped by Refresh, which is what lets an edit trigger a
 * refresh without disturbing the typing. The resized method computes the rectangles that paint
 * draws in and the mouse handlers test against, so drawing and hit areas stay in step.
 */
#include "capture/tabs/CaptureRow.h"

#include "capture/kit/CaptureTypes.h"
#include "capture/kit/KitDrawing.h"
#include "capture/kit/KitFields.h"
#include "capture/kit/Placeholders.h"
#include "t3b/KitText.h"

namespace ncu
{
namespace
{
// Left gutter that holds the capture number; the top strip and the metadata fields both start to
// the right of it.
constexpr int kNumberColumn = 30;
// A closed row of 48 pixels is this strip plus the 2-pixel separator. An open one of 128 is 46 +
// 36 for captions + 44 for fields + 2.
constexpr int kTopStrip = 46;

struct STATUS_LOOK
{
    // Both colours are ARGB with the alpha byte first, as juce::Colour takes them.
    juce::uint32 text, chip;
};

STATUS_LOOK LookOf (int status, float peakDb)
{
    switch (status)
    {
        case kRecording: return { 0xffffd0d0, 0xff7a2a2a };
        case kNotTrained:
            // This is the one status whose look depends on the peak: a level out of range swaps
            // the usual colours so that it stands out before training.
            return IsLevelOutOfRange (peakDb) ? STATUS_LOOK { 0xfff5c97a, 0xff4d3608 } : STATUS_LOOK { kNotTrainedText, kNotTrainedChip };
        case kTraining: return { 0xffffe9a8, 0xff6b5410 };
        case kTrained: return { 0xffd5f5fa, 0xff1f5a64 };
        case kFailed: return { 0xffffd0d0, 0xff7a2a2a };
        default: return { 0xffcfcfcf, 0xff2a2a2e };
    }
}

// The order must match m_columns: channel, options, the two toggles, then the knobs from index 4
// on. A line break in a caption splits it over the two lines paint allows.
const char* const kColumnCaptions[] = { "Channel", "Options", "Input", "Bright", "Drive 1", "Drive 2",
                                        "Bass",    "Mid",     "Treble\n/Tone", "Depth", "Pres\n/Hi-Cut", "Master" };

/** The centred rectangle of a control's own size inside its slice. */
juce::Rectangle<int> Centred (juce::Rectangle<int> slice, int w, int h)
{
    return { slice.getCentreX() - w / 2, slice.getCentreY() - h / 2, w, h };
}

// Passing true also counts focus held by a child component as the control's own.
bool HasFocus (const juce::Component& c) { return c.hasKeyboardFocus (true); }
} // namespace

// The callbacks capture this, which holds because the row owns the controls that store them. They
// pass m_row instead of a capture pointer, so the capture is looked up anew when an event arrives.
CapturePage::CaptureRow::CaptureRow (CapturePage& page, int row)
    : m_page (page),
      m_row (row),
      m_nameTip (ExpandPlaceholders ("The name is written into the capture\u2019s .nam file when you Save / Upload.\n\nThe "
                                     "{device} displays only the first 31 characters of the name. Additional characters "
                                     "are allowed but appear in gray throughout this utility.")),
      m_toneTip (ExpandPlaceholders (
          "OPTIONAL. This value is stored in the .nam file and shown on the {unit}, but TONE3000 does not display it.")),
      m_listen (ExpandPlaceholders ("\u25ba Listen"), 0),
      m_delete (juce::CharPointer_UTF8 ("\xc3\x97"), 0),
      m_metadataTip (ExpandPlaceholders (
          "OPTIONAL. These fields hold VEXL extended metadata: the channel, options, Input, Bright and knob settings of the "
          "gear in this capture. Enter them as the gear was set when this capture was recorded. An automatic name follows "
          "these values; if you typed a name, edit it to match.\n\nTo clear Input or Bright, click the selected value "
          "again.")),
      m_metadataButton ({}, 0)
{
    // Return doesn't commit by itself: moving the focus to the page fires onFocusLost, the one
    // place where the name is stored.
    m_name.onReturnKey = [this] { FocusPage(); };
    // The session's name must be put back before the focus moves, since losing the focus commits
    // whatever text the field then holds.
    m_name.onEscapeKey = [this] {
        m_name.setText (m_page.GetSession().CaptureName (m_row), juce::dontSendNotification);
        FocusPage();
    };
    m_name.onFocusLost = [this] { m_page.OnRowNameCommitted (m_row, m_name.getText()); };
    m_name.onTextChange = [this] { m_page.CheckDuplicateNames(); };
    addAndMakeVisible (m_name);
    addAndMakeVisible (m_nameTip);

    int count = 0;
    const auto* types = GetToneTypes (count);
    // No tone type is a choice of its own, named as one: a blank ticked entry read as a fault.
    for (int i = 0; i < count; ++i)
        m_toneType.addItem (i == 0 ? juce::String ("None") : juce::String (types[i].label), i + 1);
    m_toneType.onChange = [this] {
        int n = 0;
        const auto* table = GetToneTypes (n);
        // Item ids are the table index plus one, because JUCE keeps id 0 for "nothing selected".
        // Id 3, for example, reads table[2]; an id of 0 fails the range test and changes nothing.
        const int id = m_toneType.getSelectedId();
        if (id >= 1 && id <= n)
            m_page.OnRowToneTypeChanged (m_row, table[id - 1].code);
    };
    addAndMakeVisible (m_toneType);
    addAndMakeVisible (m_toneTip);

    SetTip (m_listen, "Play the recording. Shift-click to save it as a WAV file.");
    m_listen.onClick = [this] {
        if (m_listen.GetClickModifiers().isShiftDown())
            m_page.OnRowSaveWav (m_row);
        else
            m_page.OnRowListen (m_row);
    };
    addAndMakeVisible (m_listen);
    m_delete.fontSize = 17.0f;
    m_delete.onClick = [this] { m_page.OnRowDelete (m_row); };
    addAndMakeVisible (m_delete);

    // The metadata controls are added without being made visible; Refresh shows them when the
    // capture is expanded.
    addChildComponent (m_metadataTip);
    StyleEditor (m_channel, true, juce::CharPointer_UTF8 ("\xe2\x80\x94"), 15.0f);
    StyleEditor (m_options, false, juce::CharPointer_UTF8 ("\xe2\x80\x94"), 15.0f);
    m_options.setIndents (8, 0);
    for (auto* editor : { &m_channel, &m_options })
    {
        // Metadata is stored on each change of the text, unlike the name, which waits for the
        // focus to leave.
        editor->onTextChange = [this] { CommitMetadata(); };
        addChildComponent (*editor);
    }
    m_input.onChange = [this] (int) { CommitMetadata(); };
    m_bright.onChange = [this] (int) { CommitMetadata(); };
    SetTip (m_input, "Click again to clear (no Hi/Lo input)");
    SetTip (m_bright, "Click again to clear (no Bright switch)");
    addChildComponent (m_input);
    addChildComponent (m_bright);
    for (int i = 0; i < SESSION::kKnobCount; ++i)
    {
        auto* knob = m_knobs.add (new juce::TextEditor());
        StyleEditor (*knob, true, juce::CharPointer_UTF8 ("\xe2\x80\x94"), 15.0f);
        knob->setIndents (2, 0);
        knob->onTextChange = [this] { CommitMetadata(); };
        addChildComponent (knob);
    }
    m_metadataButton.SetIcon ([] (juce::Graphics& g, juce::Rectangle<float> r) {
        DrawDots (g, juce::Colour (0xffe6e6e6), r.getX(), r.getY(), r.getWidth(), r.getHeight());
    },
                              14);
    SetTip (m_metadataButton, "VEXL metadata options");
    m_metadataButton.onClick = [this] { m_page.OnRowVexlMenu (m_row, &m_metadataButton); };
    addChildComponent (m_metadataButton);

    // Must come last: Refresh writes to all the controls, including the knob editors created in
    // the loop above.
    Refresh();
}

CapturePage::CaptureRow::~CaptureRow() = default;

// The test matters because JUCE asserts when a component that isn't showing grabs the keyboard
// focus.
void CapturePage::CaptureRow::FocusPage()
{
    if (m_page.isShowing())
        m_page.grabKeyboardFocus();
}

// Looks the capture up on each call instead of storing a pointer, which could dangle once captures
// are added or removed. Returns null when the session no longer has this index, so callers must
// test the result and shouldn't keep it across a change of the list.
SESSION::CAPTURE* CapturePage::CaptureRow::Capture() const
{
    auto& captures = m_page.GetSession().captures;
    return m_row >= 0 && m_row < (int) captures.size() ? &captures[(size_t) m_row] : nullptr;
}

// Locked during the delay before a capture and during the capture itself; playback leaves the row
// editable.
bool CapturePage::CaptureRow::IsEditable() const
{
    return m_page.GetState() != DELAYED && m_page.GetState() != CAPTURING;
}

// Can be called at any time and repeatedly. Text and tone type are set with dontSendNotification,
// as otherwise a refresh would fire the change handlers and commit its own values again. A row
// whose capture is gone is left as it was.
void CapturePage::CaptureRow::Refresh()
{
    auto* capture = Capture();
    if (capture == nullptr)
        return;
    const auto& session = m_page.GetSession();
    const bool editable = IsEditable();

    // Overwriting a focused field would lose the name being typed, which is not in the session
    // until it is committed.
    if (! HasFocus (m_name))
        m_name.setText (session.CaptureName (m_row), juce::dontSendNotification);
    m_name.setEnabled (editable);

    int count = 0;
    const auto* types = GetToneTypes (count);
    for (int i = 0; i < count; ++i)
        if (capture->toneType == types[i].code)
            m_toneType.setSelectedId (i + 1, juce::dontSendNotification);
    m_toneType.setEnabled (editable);

    if (! HasFocus (m_channel))
        m_channel.setText (capture->channel, juce::dontSendNotification);
    if (! HasFocus (m_options))
        m_options.setText (capture->options, juce::dontSendNotification);
    for (int i = 0; i < SESSION::kKnobCount; ++i)
        if (! HasFocus (*m_knobs[i]))
            m_knobs[i]->setText (capture->knobs[(size_t) i], juce::dontSendNotification);
    m_input.SetIndex (capture->input);
    m_bright.SetIndex (capture->bright);

    SetEditorEnabled (m_channel, editable);
    SetEditorEnabled (m_options, editable);
    for (auto* knob : m_knobs)
        SetEditorEnabled (*knob, editable);
    for (auto* toggle : { &m_input, &m_bright })
    {
        toggle->setEnabled (editable);
        toggle->setAlpha (editable ? 1.0f : 0.4f);
    }
    m_metadataButton.setEnabled (editable);

    // Both parts are needed: the page's state says that something is playing, the active row says
    // whether it is this one. The other rows keep the Listen label.
    const bool playingThis = m_page.GetState() == PLAYING && m_page.GetActiveRow() == m_row;
    m_listen.setButtonText (ExpandPlaceholders (playingThis ? "\u25a0 Stop" : "\u25ba Listen"));
    m_listen.setEnabled (capture->recording != nullptr && capture->status != kRecording && editable);

    // With two or more captures each can be deleted; a single one only while the session's
    // activity is 1. The tip below gives the reason when the button is disabled.
    const bool deletable = editable && (session.captures.size() >= 2 || session.activity == 1);
    m_delete.setEnabled (deletable);
    SetTip (m_delete, deletable ? "Delete" : "At least one capture is needed");

    const bool open = capture->expanded;
    m_metadataTip.setVisible (open);
    m_channel.setVisible (open);
    m_options.setVisible (open);
    m_input.setVisible (open);
    m_bright.setVisible (open);
    for (auto* knob : m_knobs)
        knob->setVisible (open);
    m_metadataButton.setVisible (open);
    repaint();
}

// Stores all metadata fields, whichever one changed, so one handler serves the editors and the
// toggles. The session must be written before the rows are refreshed, or Refresh would put the old
// values back into the unfocused fields.
void CapturePage::CaptureRow::CommitMetadata()
{
    auto* capture = Capture();
    if (capture == nullptr)
        return;
    capture->channel = m_channel.getText();
    capture->options = m_options.getText();
    capture->input = m_input.GetIndex();
    capture->bright = m_bright.GetIndex();
    for (int i = 0; i < SESSION::kKnobCount; ++i)
        capture->knobs[(size_t) i] = m_knobs[i]->getText();
    // Automatic names follow the metadata; the field typed in keeps its text (it has the focus).
    for (auto* row : m_page.m_rowList.rows)
        row->Refresh();
    m_page.CheckDuplicateNames();
    m_page.UpdateRowControls();
    m_page.RefreshRecorderPanel();
    if (m_page.onTabsChanged)
        m_page.onTabsChanged();
}

// Cuts the top strip from both ends and leaves the middle to the peak text, then places the
// metadata fields below. The metadata bounds are computed for a closed row too, where little
// height is left and the strips shrink towards zero.
void CapturePage::CaptureRow::resized()
{
    const int h = juce::jmin (kTopStrip, getHeight());
    auto strip = juce::Rectangle<int> (kNumberColumn, 0, juce::jmax (0, getWidth() - kNumberColumn), h);
    // Each cut is limited to what is left, so a narrow row yields empty slices, never negative
    // ones.
    auto take = [&strip] (int w) { return strip.removeFromLeft (juce::jmin (w, strip.getWidth())); };
    auto takeRight = [&strip] (int w) { return strip.removeFromRight (juce::jmin (w, strip.getWidth())); };

    const auto font = MakeFont (0, 14.0f);
    m_chevron = Centred (take (26), 26, 26);
    take (10);
    m_nameCaption = take (t3b::TextWidth (font, "Name"));
    take (4);
    m_nameTip.setBounds (Centred (take (16), 16, 16));
    take (10);
    m_name.setBounds (Centred (take (420), 420, 30));
    take (24);
    m_toneCaption = take (t3b::TextWidth (font, "Tone Type"));
    take (4);
    m_toneTip.setBounds (Centred (take (16), 16, 16));
    take (10);
    m_toneType.setBounds (Centred (take (150), 150, 30));

    m_delete.setBounds (Centred (takeRight (30), 30, 30));
    takeRight (6);
    m_listen.setBounds (Centred (takeRight (92), 92, 30));
    m_statusArea = takeRight (110);
    takeRight (10);
    // Whatever the fixed widths on both sides leave over; this must follow all the cuts.
    m_peakArea = strip;

    auto below = juce::Rectangle<int> (kNumberColumn, h, juce::jmax (0, getWidth() - kNumberColumn),
                                       juce::jmax (0, getHeight() - h));
    m_headerStrip = below.removeFromTop (juce::jmin (36, below.getHeight()));
    m_fieldStrip = below.removeFromTop (juce::jmin (44, below.getHeight()));

    const int x0 = m_fieldStrip.getX(), w = m_fieldStrip.getWidth();
    // The block from Input on is 650 wide: 76 + 86 + 8 x 56 + 40. Options takes what lies between
    // it and the 140 of Channel, so a width of 1000 gives Options 210. At 790 or less Options is
    // empty and the block starts right after Channel.
    const int s = juce::jmax (x0 + 140, x0 + w - 650);
    m_columns.clearQuick();
    m_columns.add ({ x0, x0 + 140 });
    m_columns.add ({ x0 + 140, s });
    int x = s;
    // The last width, 40, gets neither caption nor field; it keeps room at the right end for the
    // metadata button.
    for (const int width : { 76, 86, 56, 56, 56, 56, 56, 56, 56, 56, 40 })
    {
        m_columns.add ({ x, x + width });
        x += width;
    }
    // Insets a column by 3 pixels at each side and 6 above and below: the 76-pixel column in a
    // 44-pixel strip gives a 70 by 32 field.
    auto field = [this] (int column) {
        const auto c = m_columns[column];
        return juce::Rectangle<int> (c.getStart() + 3, m_fieldStrip.getY() + 6, juce::jmax (0, c.getLength() - 6),
                                     juce::jmax (0, m_fieldStrip.getHeight() - 12));
    };
    m_channel.setBounds (field (0));
    m_options.setBounds (field (1));
    m_input.setBounds (field (2));
    m_bright.setBounds (field (3));
    for (int i = 0; i < SESSION::kKnobCount; ++i)
        m_knobs[i]->setBounds (field (4 + i));
    const auto inset = m_fieldStrip.reduced (0, 6);
    // Centred under Delete, so m_delete must have its bounds by now.
    m_metadataButton.setBounds (m_delete.getBounds().getCentreX() - 15, inset.getCentreY() - 15, 30, 30);
    m_metadataTip.setBounds (m_columns[0].getStart() + 4, m_headerStrip.getBottom() - 19, 16, 16);
}

// Draws what isn't a child component: background, number, captions, peak and status chip. The
// rectangles come from the last resized call.
void CapturePage::CaptureRow::paint (juce::Graphics& g)
{
    const auto* capture = Capture();
    if (capture == nullptr)
        return;
    const auto& session = m_page.GetSession();
    if (session.selectedRow == m_row)
    {
        g.setColour (juce::Colour (0xff323438));
        // Stops 2 pixels short of the bottom, where the separator is drawn.
        g.fillRect (0, 0, getWidth(), juce::jmax (0, getHeight() - 2));
        g.setColour (juce::Colour (0xfff2b200));
        g.fillRect (0, 0, 3, juce::jmax (0, getHeight() - 2));
    }
    g.setColour (juce::Colour (0xff5a5a60));
    g.fillRect (0, getHeight() - 2, getWidth(), 2);

    t3b::DrawText (g, juce::String (CapturePageFlow::CaptureNumber (session, m_row)), MakeFont (0, 16.0f), juce::Colour (0xffcccccc), { 0, 0, kNumberColumn, kTopStrip },
                   juce::Justification::centred);
    const auto chevron = m_chevron.toFloat().withSizeKeepingCentre (12.0f, 12.0f);
    DrawChevron (g, juce::Colour (0xff8a8a8a), capture->expanded, chevron.getX(), chevron.getY(), 12.0f, 12.0f);
    const auto captionFont = MakeFont (0, 14.0f);
    t3b::DrawText (g, "Name", captionFont, juce::Colour (0xffb4b4b4), m_nameCaption, juce::Justification::centredLeft);
    t3b::DrawText (g, "Tone Type", captionFont, juce::Colour (0xffb4b4b4), m_toneCaption,
                   juce::Justification::centredLeft);

    if (capture->recording != nullptr && capture->status != kRecording)
    {
        const bool out = IsLevelOutOfRange (capture->peakDb);
        // At the tab's design width the box is a little narrower than the text: squeezed a
        // little rather than losing its unit or running into the tone type.
        g.setFont (MakeFont (0, 13.0f));
        g.setColour (juce::Colour (out ? 0xfff5a623 : 0xffa0a0a0));
        // The shown value is capped at -0.01, so a peak of 0 dB reads as -0.01 dBFS. The colour
        // above is chosen from the uncapped peak and can still mark it as out of range.
        g.drawFittedText ("Peak " + FormatDb (juce::jmin (capture->peakDb, -0.01f)) + " dBFS", m_peakArea,
                          juce::Justification::centredRight, 1, 0.8f);
    }

    // A status outside the known range is drawn as not captured, so the look and the label agree.
    const int status = capture->status >= kNotCaptured && capture->status <= kFailed ? capture->status : kNotCaptured;
    const auto look = LookOf (status, capture->peakDb);
    const auto label = StatusLabel (status);
    const auto chipFont = MakeFont (status == kNotCaptured ? 0 : 1, 13.0f);
    // Measured in the style 1 font even when style 0 draws the label, so the width doesn't hinge
    // on the font chosen. A text of 80 gives 96, raised to 104; one of 100 gives 116 and overhangs
    // the 110-pixel status area by 3 on each side.
    const int chipW = juce::jmax (104, t3b::TextWidth (MakeFont (1, 13.0f), label) + 16);
    const juce::Rectangle<int> chip (m_statusArea.getX() + (m_statusArea.getWidth() - chipW) / 2,
                                     m_statusArea.getY() + (m_statusArea.getHeight() - 23) / 2, chipW, 23);
    g.setColour (juce::Colour (look.chip));
    g.fillRoundedRectangle (chip.toFloat(), 4.0f);
    // Only this status has an outline and a hover look, as it is the only one whose chip reacts to
    // a click.
    if (status == kNotCaptured)
    {
        g.setColour (juce::Colour (m_hover ? 0xff8a8a8a : 0xff5a5a60));
        g.drawRoundedRectangle (chip.toFloat().withHeight (22.0f).reduced (0.5f), 4.0f, 1.0f);
    }
    t3b::DrawText (g, label, chipFont,
                   status == kNotCaptured && m_hover ? juce::Colours::white : juce::Colour (look.text), chip,
                   juce::Justification::centred);

    if (capture->expanded)
    {
        const auto font = MakeFont (0, 14.0f);
        // There are 12 captions but 13 columns once laid out; before the first layout m_columns is
        // empty, which the second test covers.
        for (int i = 0; i < 12 && i < m_columns.size(); ++i)
        {
            const auto c = m_columns[i];
            juce::Rectangle<int> box (c.getStart(), m_headerStrip.getY(), c.getLength(),
                                      juce::jmax (0, m_headerStrip.getHeight() - 2));
            g.setFont (font);
            g.setColour (juce::Colour (0xffb4b4b4));
            g.drawFittedText (kColumnCaptions[i], box, juce::Justification::centredBottom, 2, 1.0f);
        }
    }
}

// Mouse moves arrive in quick succession, so the row is repainted only when the hover state really
// changes.
void CapturePage::CaptureRow::SetHover (bool hover)
{
    setMouseCursor (hover ? juce::MouseCursor::PointingHandCursor : juce::MouseCursor::NormalCursor);
    if (hover != m_hover)
    {
        m_hover = hover;
        repaint();
    }
}

void CapturePage::CaptureRow::mouseMove (const juce::MouseEvent& e)
{
    const auto* capture = Capture();
    if (capture == nullptr)
        return;
    const auto p = e.getPosition();
    SetHover (m_statusArea.contains (p) && capture->status == kNotCaptured);
    const bool overPeak = m_peakArea.contains (p) && capture->recording != nullptr && capture->status != kRecording;
    // The tip belongs to the whole row, so it is emptied again once the pointer leaves the peak
    // text.
    SetTip (*this, overPeak ? ExpandPlaceholders ("Recorded peak; target zone \u221240 to \u22120.01 dBFS") : juce::String());
}

void CapturePage::CaptureRow::mouseExit (const juce::MouseEvent&)
{
    SetHover (false);
}

// The order decides: chevron first, then the chip of an uncaptured row, and a click elsewhere on
// the row selects it. The first two return early and so don't call SelectRow here. A drag that
// ends on the row does nothing.
void CapturePage::CaptureRow::mouseUp (const juce::MouseEvent& e)
{
    if (e.mouseWasDraggedSinceMouseDown())
        return;
    auto* capture = Capture();
    if (capture == nullptr)
        return;
    const auto p = e.getPosition();
    // Grows the 26-pixel chevron box by 4 on each side, giving a 34-pixel target.
    if (m_chevron.expanded (4).contains (p))
    {
        capture->expanded = ! capture->expanded;
        // Opening changes the height the row needs, so the list is rebuilt. The return right after
        // keeps this code off members that a rebuild may have destroyed.
        m_page.RebuildRows();
        return;
    }
    if (m_statusArea.contains (p) && capture->status == kNotCaptured)
    {
        m_page.PromptCapture (m_row);
        return;
    }
    m_page.SelectRow (m_row);
}
} // namespace ncu
