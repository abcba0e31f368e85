/*
 * Draws and runs the capture list of the Save / Upload tab, along with the tab's switch, lock icon
 * and short message box. RowList makes a Row for each recorded capture and an ExistingRow for each
 * one already in the pack; both take name editing, shared buttons and placement from
 * SaveUploadRowBase. A row keeps an index, not a copy of its capture, and looks the entry up in
 * the page's session whenever it paints or updates. Edits leave through Commit to the page, other
 * clicks through the page's callbacks. After a session change, Matches tells whether the rows
 * still fit: UpdateRows refreshes them, while Rebuild replaces them and needs Layout afterwards,
 * as new rows have no bounds.
 */
#include "capture/upload/SaveUploadRows.h"

#include "capture/kit/KitDrawing.h"
#include "capture/kit/KitFields.h"
#include "capture/kit/OwnText.h"
#include "capture/kit/Placeholders.h"
#include "capture/upload/UploadHelpers.h"
#include "t3b/KitDrawing.h"
#include "t3b/KitText.h"

namespace ncu
{
namespace
{
constexpr int kRowHeight = 46;
constexpr int kHeaderHeight = 34;
const juce::Colour kIconColour { 0xffe6e6e6 };
const juce::Colour kLineColour { 0xff2a2a2a };
const char* const kDuplicateTip = "This name is already used in this Tone Pack. Give each capture a different name.";

// Treats the path as drawn on a 24-unit square and centres that whole square in the area, not the
// path's own bounds, so margins inside the icon survive. In a 15 x 15 area the scale is 0.625. The
// stroke is applied after scaling, so lines stay 2 pixels wide at every icon size.
void StrokeIcon (juce::Graphics& g, const char* pathData, juce::Rectangle<float> area)
{
    auto path = juce::Drawable::parseSVGPath (pathData);
    const float size = juce::jmin (area.getWidth(), area.getHeight());
    path.applyTransform (juce::AffineTransform::scale (size / 24.0f)
                             .translated (area.getCentreX() - size / 2.0f, area.getCentreY() - size / 2.0f));
    g.setColour (kIconColour);
    g.strokePath (path, juce::PathStrokeType (2.0f, juce::PathStrokeType::curved, juce::PathStrokeType::rounded));
}

void DrawPencilIcon (juce::Graphics& g, juce::Rectangle<float> area)
{
    juce::Path path = juce::Drawable::parseSVGPath (
        "M20.218,17.617c0,.522-.43.955-.94.955H4.361l1.906-1.897h13.011c.51,0,.94.433.94.942Z");
    // Both outlines go into one path before the fit below, so they scale together and keep their
    // relative position. Fitting them one by one would stretch each to the full area.
    path.addPath (juce::Drawable::parseSVGPath (
        "M3.192,17.488L15.987,4.718l-2.053-2.056L1.137,15.427.025,18.035c-.115.274.189.597.473.498l2.695-1.045ZM17."
        "008,3.715l1.19-1.165c.598-.605.635-1.245.097-1.783l-.405-.39c-.53-.545-1.175-.488-1.763.102l-1.19,1.163,2."
        "07,2.073Z"));
    g.setColour (juce::Colour (0x99f0efef));
    g.fillPath (path, path.getTransformToScaleToFit (area, true));
}

void DrawDownloadIcon (juce::Graphics& g, juce::Rectangle<float> area)
{
    StrokeIcon (g, "M4 17v2a2 2 0 0 0 2 2h12a2 2 0 0 0 2-2v-2M7 11l5 5l5-5M12 4v12", area);
}

void DrawChipIcon (juce::Graphics& g, juce::Rectangle<float> area)
{
    StrokeIcon (g, "M5 5h14v14H5zM9 9h6v6H9zM3 10h2M3 14h2M10 3v2M14 3v2M21 10h-2M21 14h-2M14 21v-2M10 21v-2", area);
}

void DrawRemoveIcon (juce::Graphics& g, juce::Rectangle<float> area)
{
    // The cross has a fixed size of 10 pixels; the area only supplies its centre.
    const auto square = juce::Rectangle<float> (10.0f, 10.0f).withCentre (area.getCentre());
    juce::Path cross;
    cross.startNewSubPath (square.getTopLeft());
    cross.lineTo (square.getBottomRight());
    cross.startNewSubPath (square.getTopRight());
    cross.lineTo (square.getBottomLeft());
    g.setColour (kIconColour);
    g.strokePath (cross, juce::PathStrokeType (1.6f));
}

void DrawKeepIcon (juce::Graphics& g, juce::Rectangle<float> area)
{
    const auto c = area.getCentre();
    juce::Path arc;
    // Angles are radians clockwise from twelve o'clock, so -2.4 to 1.6 sweeps 4 radians, about 229
    // degrees over the top, and leaves the lower right open.
    arc.addCentredArc (c.x, c.y + 1.0f, 5.0f, 5.0f, 0.0f, -2.4f, 1.6f, true);
    g.setColour (kIconColour);
    g.strokePath (arc, juce::PathStrokeType (1.6f));
    juce::Path head;
    head.addTriangle (c.x - 7.5f, c.y - 3.5f, c.x - 2.0f, c.y - 6.5f, c.x - 2.5f, c.y - 0.5f);
    g.fillPath (head);
}

// Builds either the Install or the Audition button, so that both share one size and spacing. The
// click handler is left to the caller, which knows the row's index and kind.
std::unique_ptr<Button> MakeUseButton (bool install)
{
    auto button = std::make_unique<Button> (install ? "Install" : "Audition", install ? 1 : 0);
    button->fontSize = 15.0f;
    button->padding = 9;
    button->iconGap = 6;
    if (install)
        button->SetIcon (DrawChipIcon, 15);
    else
        button->SetIcon ([] (juce::Graphics& g, juce::Rectangle<float> area) { t3b::DrawAsset (g, "guitar", area, kIconColour, 1.0f); },
                         15);
    SetTip (*button, install ? ExpandPlaceholders ("Install to a NAM slot on the {unit}")
                             : juce::String ("Load into NAM Player 1 through the NAM Scratch Pad"));
    return button;
}

void SetUpRename (Button& rename)
{
    rename.SetIcon (DrawPencilIcon, 16);
    SetTip (rename, "Rename");
}

// Sets only the looks. Row and ExistingRow each assign their own onClick, because they report to
// different page callbacks.
void SetUpDownload (Button& download)
{
    download.fontSize = 15.0f;
    download.padding = 9;
    download.iconGap = 6;
    download.SetIcon (DrawDownloadIcon, 15);
    SetTip (download, "Save the .nam file");
}

/** Off screen (tests, a hidden tab) nothing can take the focus. */
void TakeFocus (juce::Component& component)
{
    if (component.isShowing())
        component.grabKeyboardFocus();
}

void PaintBadge (juce::Graphics& g, const BADGE& badge, juce::Rectangle<int> area)
{
    g.setColour (badge.fill);
    g.fillRoundedRectangle (area.toFloat(), 4.0f);
    t3b::DrawText (g, badge.text, MakeFont (1, 13.0f), badge.textColour, area, juce::Justification::centred);
}

// A negative ESR stands for "no value" and shows a grey dash; zero is a real value and is printed.
// Four decimals are shown, so 0.0123 appears in full, in the colour of the 0.01 to 0.035 band.
void PaintEsr (juce::Graphics& g, double esr, const SaveUploadPage::ColumnLayout& columns, int height)
{
    const juce::Rectangle<int> area (columns.Start (4) + 3, 0, columns.Width (4) - 6, height);
    if (esr >= 0.0)
        t3b::DrawText (g, juce::String (esr, 4), MakeFont (0, 15.0f), EsrColour (esr), area,
                       juce::Justification::centredLeft);
    else
        t3b::DrawText (g, Utf8Literal ("\xe2\x80\x94"), MakeFont (0, 15.0f), juce::Colour (0xff666666), area,
                       juce::Justification::centredLeft);
}

// Uses the editor's bounds even while the editor is hidden, so the frame sits where the name field
// would open. PlaceCommon must have set those bounds.
void PaintDuplicateOutline (juce::Graphics& g, const juce::Component& editor)
{
    g.setColour (juce::Colour (0xfff5a623));
    g.drawRoundedRectangle (editor.getBounds().toFloat().reduced (1.0f), 6.0f, 2.0f);
}

/** The use buttons from the right end of column 5 leftwards; one that no longer fits keeps
    its width, centred on what is left. */
void PlaceUseButtons (const SaveUploadPage::ColumnLayout& columns, int height, std::initializer_list<Button*> fromRight)
{
    // Worked example for a column from 500 to 800: a button with w = 90 lands at 710, and the next
    // one ends at 706, after a gap of 4. If only 500 to 560 is left, the same button goes to 500 +
    // (60 - 90) / 2 = 485 and sticks out 15 pixels on each side.
    int right = columns.columns[5].getEnd();
    const int left = columns.Start (5);
    for (auto* button : fromRight)
    {
        // Hidden buttons take up their place too, so the visible ones don't shift when a row's
        // status changes.
        const int w = button->GetIdealWidth() + 1;
        const int y = (height - 30) / 2;
        if (right - w >= left)
            button->setBounds (right - w, y, w, 30);
        else
            button->setBounds (left + (right - left - w) / 2, y, w, 30);
        right -= w + 4;
    }
}

} // namespace

// Each limit belongs to the worse band: exactly 0.01 is already the second colour. EsrRating
// repeats the same limits, so change both together or the colour and the text will disagree.
juce::Colour EsrColour (double esr)
{
    if (esr < 0.01)
        return juce::Colour (0xff7fd07f);
    if (esr < 0.035)
        return juce::Colour (0xffc4e07a);
    if (esr < 0.1)
        return juce::Colour (0xfff5c542);
    if (esr < 0.3)
        return juce::Colour (0xfff58a42);
    return juce::Colour (0xffff5a5a);
}

juce::String EsrRating (double esr)
{
    if (esr < 0.01)
        return "Great!";
    if (esr < 0.035)
        return "Not bad!";
    if (esr < 0.1)
        return "This might sound okay";
    if (esr < 0.3)
        return Utf8Literal ("Probably won\xe2\x80\x99t sound great");
    return "Something went wrong";
}

// A name of exactly kKeptLength characters is drawn in one piece. With a limit of 31, a name of 40
// characters gets 31 bright and 9 grey ones, the grey part starting at the measured width of the
// bright part. Both parts must use the same font for the join to fit.
void DrawCaptureName (juce::Graphics& g, const juce::String& name, juce::Rectangle<int> area)
{
    const auto font = MakeFont (0, 15.0f);
    const auto kept = name.substring (0, NameEditor::kKeptLength);
    t3b::DrawText (g, kept, font, juce::Colour (0xfff0f0f0), area, juce::Justification::centredLeft);
    if (name.length() > NameEditor::kKeptLength)
        t3b::DrawText (g, name.substring (NameEditor::kKeptLength), font, juce::Colour (0xff888888),
                       area.withTrimmedLeft (t3b::TextWidth (font, kept)), juce::Justification::centredLeft);
}

void CheckNameEditor (NameEditor& editor, const SESSION& session, const juce::String& currentName)
{
    const auto text = editor.getText();
    // The session's count includes the row being edited, so its own name has to come off. With
    // "Clean" stored once and unchanged in the editor, 1 - 1 = 0 and nothing is marked. Typing
    // "Crunch" while another row bears it leaves 1, and the editor is marked.
    int others = session.CountName (text);
    if (text.trim().equalsIgnoreCase (currentName.trim()))
        --others;
    // This only marks the field and sets its tip; EndEdit still commits a duplicate name.
    editor.SetNeeded (others > 0);
    SetTip (editor, others > 0 ? juce::String (kDuplicateTip) : juce::String());
}

// Training progress takes the first form that applies: with epoch 3 of 100 the badge reads
// "Training (3 of 100)"; without both numbers it shows the status text; without that, plain
// "Training". A status with no case of its own falls to "Not Trained".
BADGE CaptureBadge (const SESSION::CAPTURE& capture)
{
    switch (capture.status)
    {
        case kTraining:
        {
            juce::String text = "Training";
            if (capture.epoch > 0 && capture.epochs > 0)
                text = "Training (" + juce::String (capture.epoch) + " of " + juce::String (capture.epochs) + ")";
            else if (capture.statusText.isNotEmpty())
                text = capture.statusText;
            return { text, juce::Colour (0xff6b5410), juce::Colour (0xffffe9a8) };
        }
        case kTrained: return { "Trained", juce::Colour (0xff1f5a64), juce::Colour (0xffd5f5fa) };
        case kFailed: return { "Failed", juce::Colour (0xff7a2a2a), juce::Colour (0xffffd0d0) };
        default: return { "Not Trained", juce::Colour (kNotTrainedChip), juce::Colour (kNotTrainedText) };
    }
}

// Removal is tested first, so an entry that was renamed and then removed shows "Removing".
BADGE ExistingBadge (const SESSION::EXISTING& existing)
{
    if (existing.removed)
        return { "Removing", juce::Colour (0xff3a1414), juce::Colour (0xffff8a8a) };
    if (existing.newName.isNotEmpty())
        return { "Renamed", juce::Colour (0xff3a3214), juce::Colour (0xfff5c542) };
    return { "On TONE3000", juce::Colour (0xff1d2f45), juce::Colour (0xff8fb6e6) };
}

//==============================================================================
SaveUploadRowBase::SaveUploadRowBase (SaveUploadPage& page, int index, bool existing)
    : m_page (page), m_index (index)
{
    SetUpRename (m_renameButton);
    m_renameButton.onClick = [this] { OpenEditor(); };
    m_editor.SetFontSize (15.0f);
    m_editor.onTextChange = [this] { CheckNameEditor (m_editor, m_page.GetSession(), CurrentName()); };
    // The edit ends before the focus moves. In the other order onFocusLost would end it first,
    // which for Escape would matter if the cancel flag were not already set.
    m_editor.onReturnKey = [this] { EndEdit(); TakeFocus (m_page); };
    // The flag must be set before EndEdit, which reads it to decide whether the text is committed.
    m_editor.onEscapeKey = [this] { m_cancelled = true; EndEdit(); TakeFocus (m_page); };
    // Clicking elsewhere counts as accepting the name, just like Return.
    m_editor.onFocusLost = [this] { EndEdit(); };
    SetUpDownload (m_downloadButton);
    m_auditionButton = MakeUseButton (false);
    m_auditionButton->onClick = [this, existing] { if (m_page.onAudition) m_page.onAudition (m_index, existing); };
    m_installButton = MakeUseButton (true);
    m_installButton->onClick = [this, existing] { if (m_page.onInstall) m_page.onInstall (m_index, existing); };
    // The children start hidden; Update shows the ones that suit the row's state, and OpenEditor
    // shows the editor.
    for (juce::Component* child : { (juce::Component*) &m_renameButton, (juce::Component*) &m_downloadButton,
                                    (juce::Component*) m_auditionButton.get(), (juce::Component*) m_installButton.get(),
                                    (juce::Component*) &m_editor })
        addChildComponent (child);
}

// Names and removals are frozen as soon as trainings have started or while the page is busy.
// CanEdit in both row types builds on this.
bool SaveUploadRowBase::IsLocked() const
{
    return m_page.GetSession().trainingsStarted || m_page.IsBusy();
}

// Reached from the rename button and from a double click, so the CanEdit check sits here and
// covers both.
void SaveUploadRowBase::OpenEditor()
{
    if (! CanEdit())
        return;
    m_cancelled = false;
    m_editing = true;
    const auto current = CurrentName();
    // Setting the text sends no change message, so the duplicate check that onTextChange would
    // make is called by hand on the next line. Otherwise a mark from the previous edit could
    // remain.
    m_editor.setText (current, juce::dontSendNotification);
    CheckNameEditor (m_editor, m_page.GetSession(), current);
    // The editor has to be visible before TakeFocus, which does nothing for a component that isn't
    // showing.
    m_editor.setVisible (true);
    TakeFocus (m_editor);
    m_editor.selectAll();
    repaint();
}

void SaveUploadRowBase::EndEdit()
{
    // Hiding a focused editor loses its focus again: the first end wins.
    if (! m_editing)
        return;
    // Cleared before the editor is hidden, so the nested call from onFocusLost returns at the
    // check above and the name is committed only once.
    m_editing = false;
    const auto text = m_editor.getText();
    m_editor.setVisible (false);
    // Commit must leave this row alive: repaint() below and the focus change in the key handlers
    // still use it.
    if (! m_cancelled)
        Commit (text);
    repaint();
}

// Only the horizontal position counts, so a double click at any height of the name column opens
// the editor.
void SaveUploadRowBase::mouseDoubleClick (const juce::MouseEvent& e)
{
    if (SaveUploadPage::ColumnLayout (getWidth()).columns[2].contains (e.x))
        OpenEditor();
}

// Places what both row types share. It also sets m_badge, which painting, hover tests and the log
// button's position read, so it has to run first in each resized().
void SaveUploadRowBase::PlaceCommon (int h)
{
    const SaveUploadPage::ColumnLayout columns (getWidth());
    m_renameButton.setBounds (columns.Start (1) + (columns.Width (1) - 26) / 2, (h - 26) / 2, 26, 26);
    m_editor.setBounds (columns.Start (2) + 3, (h - 32) / 2, juce::jmin (columns.Width (2) - 6, 520), 32);
    // The badge needs 110 pixels: a margin of 6 plus its width of 104. In a narrower column half
    // the shortage is taken off the left, so a width of 90 gives a shortage of 20 and moves the
    // badge from 6 to -4, sharing the overflow between both sides.
    const int shortage = juce::jmax (0, 110 - columns.Width (3));
    m_badge = { columns.Start (3) + 6 - shortage / 2, (h - 24) / 2, 104, 24 };
    PlaceUseButtons (columns, h, { m_installButton.get(), &m_downloadButton, m_auditionButton.get() });
}

//==============================================================================
SaveUploadPage::Row::Row (SaveUploadPage& page, int index) : SaveUploadRowBase (page, index, false)
{
    m_logButton.fontSize = 14.0f;
    m_logButton.onClick = [this] { if (m_page.onShowLog) m_page.onShowLog (m_index); };
    m_downloadButton.onClick = [this] { if (m_page.onDownload) m_page.onDownload (m_index); };
    addChildComponent (m_logButton);
    Update();
}

// Looks the capture up afresh on each call, and returns null if the index lies outside the list,
// as can happen when the session shrinks before the rows are rebuilt. Don't keep the pointer
// across a change to the vector.
const SESSION::CAPTURE* SaveUploadPage::Row::Capture() const
{
    const auto& captures = m_page.GetSession().captures;
    return m_index >= 0 && m_index < (int) captures.size() ? &captures[(size_t) m_index] : nullptr;
}

// A capture can be renamed only before training or after a failed one; while it trains and once it
// is trained, its name is fixed.
bool SaveUploadPage::Row::CanEdit() const
{
    const auto* capture = Capture();
    return capture != nullptr && ! IsLocked() && (capture->status == kNotTrained || capture->status == kFailed);
}

juce::String SaveUploadPage::Row::CurrentName() const
{
    return m_page.GetSession().CaptureName (m_index);
}

void SaveUploadPage::Row::Commit (const juce::String& text)
{
    m_page.OnRenameCapture (m_index, text);
}

// Derives every button's visibility from the capture's status. The log is offered for trained and
// failed captures, the download and use buttons only for trained ones. A capture that can't be
// found counts as not captured, which hides them all.
void SaveUploadPage::Row::Update()
{
    const auto* capture = Capture();
    const int s = capture != nullptr ? capture->status : kNotCaptured;
    m_renameButton.setVisible (CanEdit());
    m_logButton.setVisible (s == kTrained || s == kFailed);
    for (auto* button : { &m_downloadButton, m_auditionButton.get(), m_installButton.get() })
        button->setVisible (s == kTrained);
    repaint();
}

void SaveUploadPage::Row::resized()
{
    const ColumnLayout columns (getWidth());
    const int h = getHeight();
    PlaceCommon (h);
    // Measured from the standard badge width of 104. Badges grow for long training texts, but the
    // log button is hidden while a capture trains.
    const int logX = m_badge.getX() + 104 + 8;
    const int room = columns.columns[3].getEnd() - logX;
    // With less than 50 pixels of room, the button keeps its width and moves left by half of what
    // is missing: room for 30 shifts it by 10.
    m_logButton.setBounds (room < 50 ? logX - (50 - room) / 2 : logX, (h - 30) / 2, 50, 30);
}

// Adds 16 pixels of padding to the text and keeps 104 as the usual minimum. A text of 80 gives 96
// and so 104; a text of 130 gives 146. The column then caps the result, so at a column width of
// 120 the badge is 114. paint and mouseMove both use this, which keeps the hover area equal to the
// drawn badge.
int SaveUploadPage::Row::BadgeWidth (const BADGE& badge) const
{
    const int textW = t3b::TextWidth (MakeFont (1, 13.0f), badge.text) + 16;
    return juce::jmin (textW <= 103 ? 104 : textW, ColumnLayout (getWidth()).Width (3) - 6);
}

void SaveUploadPage::Row::paint (juce::Graphics& g)
{
    const auto* capture = Capture();
    if (capture == nullptr)
        return;
    const ColumnLayout columns (getWidth());
    const int h = getHeight();
    g.setColour (kLineColour);
    g.fillRect (0, h - 1, getWidth(), 1);
    // The number comes from the capture's index in the session, not from its place in the list, so
    // it can skip: recorded captures 0 and 2 show as 1 and 3.
    t3b::DrawText (g, juce::String (m_index + 1), MakeFont (0, 16.0f), juce::Colour (0xffcccccc),
                   { columns.Start (0), 0, columns.Width (0), h }, juce::Justification::centred);

    const auto& session = m_page.GetSession();
    const auto name = CurrentName();
    // The editor covers this area while open, so the stored name is left out beneath it.
    if (! m_editor.isVisible())
        DrawCaptureName (g, name, { columns.Start (2) + 3, 0, columns.Width (2) - 6, h });
    // The count includes this capture itself, hence a limit of two. Once trainings have started
    // names can't be changed, and the outline is dropped.
    if (! session.trainingsStarted && session.CountName (name) >= 2)
        PaintDuplicateOutline (g, m_editor);

    const auto badge = CaptureBadge (*capture);
    PaintBadge (g, badge, m_badge.withWidth (BadgeWidth (badge)));
    PaintEsr (g, capture->esr, columns, h);
}

// Works out the tip again on each move, because one component covers several zones. The badge
// explains training progress or a failure, the ESR column gives the rating, and the name column
// warns of a duplicate. Elsewhere an empty tip replaces the previous one.
void SaveUploadPage::Row::mouseMove (const juce::MouseEvent& e)
{
    const auto* capture = Capture();
    juce::String tip;
    const ColumnLayout columns (getWidth());
    const auto& session = m_page.GetSession();
    if (capture != nullptr)
    {
        if (m_badge.withWidth (BadgeWidth (CaptureBadge (*capture))).contains (e.getPosition()))
        {
            if (capture->status == kTraining)
                tip = capture->statusText;
            else if (capture->status == kFailed)
                tip = TrainingErrorText (capture->errorCode);
        }
        else if (columns.columns[4].contains (e.x) && capture->esr >= 0.0)
            tip = EsrRating (capture->esr);
        else if (columns.columns[2].contains (e.x) && ! session.trainingsStarted && session.CountName (CurrentName()) > 1)
            tip = kDuplicateTip;
    }
    SetTip (*this, tip);
}

//==============================================================================
SaveUploadPage::ExistingRow::ExistingRow (SaveUploadPage& page, int index) : SaveUploadRowBase (page, index, true)
{
    m_downloadButton.onClick = [this] { if (m_page.onDownloadExisting) m_page.onDownloadExisting (m_index); };
    m_removeButton.onClick = [this] { m_page.OnRemoveExisting (m_index); };
    addChildComponent (m_removeButton);
    Update();
}

const SESSION::EXISTING* SaveUploadPage::ExistingRow::Entry() const
{
    const auto& existing = m_page.GetSession().existing;
    return m_index >= 0 && m_index < (int) existing.size() ? &existing[(size_t) m_index] : nullptr;
}

bool SaveUploadPage::ExistingRow::CanEdit() const
{
    const auto* entry = Entry();
    return entry != nullptr && ! IsLocked() && ! entry->removed;
}

juce::String SaveUploadPage::ExistingRow::CurrentName() const
{
    const auto* entry = Entry();
    return entry != nullptr ? entry->ShownName() : juce::String();
}

// Trims the text and cuts it to the session's maximum length before handing it on; Row::Commit
// passes its text on as typed.
void SaveUploadPage::ExistingRow::Commit (const juce::String& text)
{
    // The tab asks "RENAME CAPTURE" before anything changes.
    m_page.OnRenameExisting (m_index, text.trim().substring (0, SESSION::kMaxNameLength));
}

// A removed entry stays in the list, with its use buttons hidden and its remove button turned into
// "keep". Both states share one click handler, so OnRemoveExisting has to serve as the way back
// too.
void SaveUploadPage::ExistingRow::Update()
{
    const auto* entry = Entry();
    const bool removed = entry != nullptr && entry->removed;
    m_renameButton.setVisible (CanEdit());
    for (auto* button : { &m_downloadButton, m_auditionButton.get(), m_installButton.get() })
        button->setVisible (! removed);
    m_removeButton.setVisible (! IsLocked());
    m_removeButton.SetIcon (removed ? DrawKeepIcon : DrawRemoveIcon, 16);
    SetTip (m_removeButton, removed ? "Keep this capture" : "Remove this capture from the Tone Pack");
    m_removeButton.repaint();
    repaint();
}

void SaveUploadPage::ExistingRow::resized()
{
    const ColumnLayout columns (getWidth());
    const int h = getHeight();
    PlaceCommon (h);
    m_removeButton.setBounds (columns.Start (6) + (columns.Width (6) - 30) / 2, (h - 30) / 2, 30, 30);
}

void SaveUploadPage::ExistingRow::paint (juce::Graphics& g)
{
    const auto* entry = Entry();
    if (entry == nullptr)
        return;
    const ColumnLayout columns (getWidth());
    const int h = getHeight();
    g.setColour (kLineColour);
    g.fillRect (0, h - 1, getWidth(), 1);
    const juce::Rectangle<int> nameArea (columns.Start (2) + 3, 0, columns.Width (2) - 6, h);
    const auto& session = m_page.GetSession();
    if (! m_editor.isVisible())
    {
        // A removed entry's name is grey throughout, without the bright and grey split that
        // DrawCaptureName makes.
        if (entry->removed)
            t3b::DrawText (g, entry->ShownName(), MakeFont (0, 15.0f), juce::Colour (0xff777777), nameArea,
                           juce::Justification::centredLeft);
        else
            DrawCaptureName (g, entry->ShownName(), nameArea);
    }
    if (! session.trainingsStarted && ! entry->removed && session.CountName (entry->ShownName()) >= 2)
        PaintDuplicateOutline (g, m_editor);
    // The existing badges have fixed, short texts, so the standard width is used instead of a
    // measured one.
    PaintBadge (g, ExistingBadge (*entry), m_badge.withWidth (104));
    PaintEsr (g, entry->esr, columns, h);
}

void SaveUploadPage::ExistingRow::mouseMove (const juce::MouseEvent& e)
{
    const auto* entry = Entry();
    const auto& session = m_page.GetSession();
    const bool duplicate = entry != nullptr && ! entry->removed && ! session.trainingsStarted
                           && ColumnLayout (getWidth()).columns[2].contains (e.x)
                           && session.CountName (entry->ShownName()) > 1;
    SetTip (*this, duplicate ? juce::String (kDuplicateTip) : juce::String());
}

//==============================================================================
SaveUploadPage::RowList::RowList (SaveUploadPage& page)
    : m_page (page),
      m_existingTip (ExpandPlaceholders (
          "These captures are already on TONE3000.\nName changes are saved to TONE3000 when you press Upload & Train / "
          "Save.\n\nThe {device} displays only the first 31 characters of the name. Additional characters are "
          "allowed but appear in gray throughout this utility."))
{
    addChildComponent (m_existingTip);
}

SaveUploadPage::RowList::~RowList() = default;

namespace
{
// Collects session indices, not list positions, of the captures from kNotTrained to kFailed. The
// range test relies on the order of the status constants: a new status placed between them would
// be listed as well.
std::vector<int> RecordedRows (const SESSION& session)
{
    std::vector<int> rows;
    for (int i = 0; i < (int) session.captures.size(); ++i)
        if (const int s = session.captures[(size_t) i].status; s >= kNotTrained && s <= kFailed)
            rows.push_back (i);
    return rows;
}
} // namespace

// Compares the rows with the session without changing anything. Existing rows are numbered from 0
// without gaps, so their count is enough. New rows can have gaps: if the recorded indices go from
// 0 and 2 to 0 and 3, the count is the same but the rows no longer match.
bool SaveUploadPage::RowList::Matches() const
{
    const auto recorded = RecordedRows (m_page.GetSession());
    // Comparing the sizes first also keeps the loop below within m_newRows.
    if (recorded.size() != m_newRows.size() || m_existingRows.size() != m_page.GetSession().existing.size())
        return false;
    for (size_t i = 0; i < recorded.size(); ++i)
        if (m_newRows[i]->GetIndex() != recorded[i])
            return false;
    return true;
}

// Destroys all rows, with any open editor, and creates new ones. References to old rows are
// invalid afterwards, and the new rows stay without a size until Layout runs.
void SaveUploadPage::RowList::Rebuild()
{
    m_newRows.clear();
    for (const int row : RecordedRows (m_page.GetSession()))
    {
        m_newRows.push_back (std::make_unique<Row> (m_page, row));
        addAndMakeVisible (*m_newRows.back());
    }
    m_existingRows.clear();
    for (int i = 0; i < (int) m_page.GetSession().existing.size(); ++i)
    {
        m_existingRows.push_back (std::make_unique<ExistingRow> (m_page, i));
        addAndMakeVisible (*m_existingRows.back());
    }
}

void SaveUploadPage::RowList::UpdateRows()
{
    for (auto& row : m_newRows)
        row->Update();
    for (auto& row : m_existingRows)
        row->Update();
}

// Stacks the parts from top to bottom and sets the list's own height to the sum. For a pack being
// edited with 3 existing and 2 new captures that is 34 + 3 * 46 + 34 + 2 * 46 = 298, or 160 with
// the existing ones collapsed. Outside pack editing there are no headers and the existing rows are
// hidden.
void SaveUploadPage::RowList::Layout (int width)
{
    const auto& session = m_page.GetSession();
    const bool editing = session.IsEditingPack();
    int y = 0;
    // Cleared on every pass, because paint and mouseUp take an empty rectangle to mean that the
    // part is absent.
    m_existingHeader = m_newHeader = m_emptyArea = {};
    m_existingTip.setVisible (editing);
    if (editing)
    {
        m_existingHeader = { 0, 0, width, kHeaderHeight };
        const auto text = "EXISTING CAPTURES (" + juce::String ((int) m_existingRows.size()) + ")";
        // In paint the heading text starts at 6 + 20 + 4 = 30, so 36 puts the tip 6 pixels after
        // its end. The text and font here must match those in paint. The 9 centres 16 pixels
        // within the header's 34.
        m_existingTip.setBounds (t3b::TextWidth (MakeFont (1, 13.0f), text) + 36, 9, 16, 16);
        y = kHeaderHeight;
    }
    for (auto& row : m_existingRows)
    {
        const bool shown = editing && m_page.IsExistingExpanded();
        row->setVisible (shown);
        if (shown)
        {
            row->setBounds (0, y, width, kRowHeight);
            y += kRowHeight;
        }
    }
    if (editing)
    {
        m_newHeader = { 0, y, width, kHeaderHeight };
        y += kHeaderHeight;
    }
    for (auto& row : m_newRows)
    {
        row->setBounds (0, y, width, kRowHeight);
        y += kRowHeight;
    }
    if (m_newRows.empty())
    {
        m_emptyArea = { 0, y, width, editing ? 44 : 80 };
        y = m_emptyArea.getBottom();
    }
    setSize (width, y);
    // Needed even when the size stays the same, since the counts in the headings may have changed.
    repaint();
}

void SaveUploadPage::RowList::paint (juce::Graphics& g)
{
    const auto bold = MakeFont (1, 13.0f);
    const juce::Colour headerColour (0xffb4b4b4);
    if (! m_existingHeader.isEmpty())
    {
        // The chevron's cell is normally 20 wide. Below a width of 32 it shrinks to what is left
        // after 12 pixels, so a width of 25 gives 13, and it never goes below zero.
        const int cell = m_existingHeader.getWidth() < 32 ? juce::jmax (0, m_existingHeader.getWidth() - 12) : 20;
        const auto chevron = juce::Rectangle<float> (14.0f, 14.0f)
                                 .withCentre ({ 6.0f + (float) cell / 2.0f, (float) m_existingHeader.getCentreY() });
        DrawChevron (g, juce::Colour (0xffcccccc), m_page.IsExistingExpanded(), chevron.getX(), chevron.getY(),
                     chevron.getWidth(), chevron.getHeight());
        t3b::DrawText (g, "EXISTING CAPTURES (" + juce::String ((int) m_existingRows.size()) + ")", bold, headerColour,
                       m_existingHeader.withTrimmedLeft (6 + cell + 4), juce::Justification::centredLeft);
        g.setColour (kLineColour);
        g.fillRect (0, m_existingHeader.getBottom() - 1, m_existingHeader.getWidth(), 1);
    }
    if (! m_newHeader.isEmpty())
    {
        t3b::DrawText (g, "NEW CAPTURES (" + juce::String ((int) m_newRows.size()) + ")", bold, headerColour,
                       m_newHeader.withTrimmedLeft (6), juce::Justification::centredLeft);
        g.setColour (kLineColour);
        g.fillRect (0, m_newHeader.getBottom() - 1, m_newHeader.getWidth(), 1);
    }
    if (! m_emptyArea.isEmpty())
        t3b::DrawText (g,
                       m_page.GetSession().IsEditingPack() ? "No new captures."
                                                           : "No recorded captures yet. Record them on 2 Capture.",
                       MakeFont (0, 15.0f), juce::Colour (0xff888888), m_emptyArea, juce::Justification::centred);
}

void SaveUploadPage::RowList::mouseUp (const juce::MouseEvent& e)
{
    // The whole header line toggles the section, not just the chevron. mouseWasClicked leaves out
    // the end of a drag.
    if (e.mouseWasClicked() && m_existingHeader.contains (e.getPosition()))
        m_page.ToggleExistingExpanded();
}

//==============================================================================
SaveUploadPage::Switch::Switch()
{
    setMouseCursor (juce::MouseCursor::PointingHandCursor);
}

// Sets the state from outside without calling onChange, so showing a session value can't come back
// as a user edit.
void SaveUploadPage::Switch::Set (bool on, bool locked)
{
    if (on == m_on && locked == m_locked)
        return;
    m_on = on;
    m_locked = locked;
    repaint();
}

void SaveUploadPage::Switch::paint (juce::Graphics& g)
{
    // The layer fades track and knob as one picture. Lowering the opacity of each shape would let
    // the track show through the knob. Each begin needs its matching end.
    g.beginTransparencyLayer (m_locked ? 0.45f : 1.0f);
    g.setColour (juce::Colour (m_on ? 0xff3b82d6 : 0xff555555));
    g.fillRoundedRectangle (0.0f, 0.0f, 40.0f, 22.0f, 11.0f);
    g.setColour (juce::Colours::white);
    // The knob is 16 wide on a track of 40: at 3 when off, and at 21 when on, where it ends at 37
    // and leaves the same margin of 3.
    g.fillEllipse (m_on ? 21.0f : 3.0f, 3.0f, 16.0f, 16.0f);
    g.endTransparencyLayer();
}

void SaveUploadPage::Switch::mouseUp (const juce::MouseEvent& e)
{
    if (! e.mouseWasClicked())
        return;
    // A locked switch keeps its state and reports the click separately, so the page can respond to
    // it.
    if (m_locked)
    {
        if (onLockedClick)
            onLockedClick();
        return;
    }
    // Flipped before onChange runs, so the handler already finds the new state.
    m_on = ! m_on;
    repaint();
    if (onChange)
        onChange();
}

SaveUploadPage::LockIcon::LockIcon()
{
    setMouseCursor (juce::MouseCursor::PointingHandCursor);
}

void SaveUploadPage::LockIcon::paint (juce::Graphics& g)
{
    const auto lock = juce::Rectangle<float> (11.0f, 13.0f).withCentre (getLocalBounds().toFloat().getCentre());
    g.setColour (juce::Colour (isMouseOver() ? 0xffe0b040 : 0xffc09030));
    g.fillRoundedRectangle (lock.withTrimmedTop (5.5f), 1.5f);
    juce::Path shackle;
    // From minus to plus a quarter turn, measured from twelve o'clock, gives the upper half of the
    // ellipse. Its centre lies at 5.5, half the lock's width of 11, and just above the body's top
    // edge.
    shackle.addCentredArc (lock.getX() + 5.5f, lock.getY() + 5.0f, 3.2f, 3.6f, 0.0f,
                           -juce::MathConstants<float>::halfPi, juce::MathConstants<float>::halfPi, true);
    g.strokePath (shackle, juce::PathStrokeType (1.6f));
}

void SaveUploadPage::LockIcon::mouseEnter (const juce::MouseEvent&)
{
    // The colour depends on isMouseOver, so entering and leaving each need a repaint.
    repaint();
}

void SaveUploadPage::LockIcon::mouseExit (const juce::MouseEvent&)
{
    repaint();
}

void SaveUploadPage::LockIcon::mouseUp (const juce::MouseEvent& e)
{
    if (e.mouseWasClicked() && onClick)
        onClick();
}

void SaveUploadPage::WhyBox::paint (juce::Graphics& g)
{
    const auto box = getLocalBounds().toFloat().reduced (0.5f);
    g.setColour (juce::Colour (0xff111111));
    g.fillRoundedRectangle (box, 7.0f);
    g.setColour (juce::Colour (0xff555555));
    g.drawRoundedRectangle (box, 7.0f, 1.0f);
    g.setColour (juce::Colour (0xffe6e6e6));
    g.setFont (MakeFont (0, 13.5f));
    // Fits the text into at most two lines within the padding, squeezing it if necessary, so a
    // longer explanation needs a bigger box.
    g.drawFittedText (m_text, getLocalBounds().reduced (10, 6), juce::Justification::centredLeft, 2);
}
} // namespace ncu
