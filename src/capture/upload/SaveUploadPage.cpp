/*
 * Shows the last look at a Tone Pack before upload: a review panel, the upload controls and a list
 * of captures above a Back and Next footer. All data lives in the SESSION reference; edits made
 * here are written into it and announced through onChanged, while uploading, dialogs and links go
 * out through other callbacks. Refresh carries the session back into the controls, and
 * UpdateStatus derives the status line, the locks and the enabled states from it. resized stores
 * the rectangles that the paint methods later draw into, so a change that affects measured text
 * needs resized before the repaint. The timer runs only to animate the dots after the status.
 */
#include "capture/upload/SaveUploadPage.h"

#include "capture/kit/KitDrawing.h"
#include "capture/kit/KitFields.h"
#include "capture/kit/OwnText.h"
#include "capture/kit/Placeholders.h"
#include "capture/upload/SaveUploadRows.h"
#include "skin/SkinImageDecoder.h"
#include "t3b/KitText.h"

namespace ncu
{
namespace
{
// Compared with the size on disk before anything is loaded, so a larger file is never read into
// memory.
constexpr juce::int64 kMaxPhotoFileBytes = 32 * 1024 * 1024;
constexpr int kMaxPhotoSide = 8192;
const juce::Colour kPanelFill { 0xff1f1f1f };
const juce::Colour kHeadingColour { 0xffcccccc };
const juce::Colour kLabelColour { 0xffb4b4b4 };
const juce::Colour kLineColour { 0xff2a2a2a };

FormattedText::STYLE NoteStyle (float lineSpacing)
{
    return { .fontSize = 13.0f, .lineSpacing = lineSpacing, .paragraphGap = 4 };
}

/** PNG and JPEG of bounded size only: the photo file is the user's, whatever it holds. */
juce::Image DecodePhoto (const juce::File& file)
{
    // Each failure gives an invalid image, which PaintReview turns into the camera and the words
    // "No photo".
    if (! file.existsAsFile() || file.getSize() > kMaxPhotoFileBytes)
        return {};
    juce::MemoryBlock data;
    if (! file.loadFileAsData (data))
        return {};
    return DecodeSkinImage (data.getData(), data.getSize(), kMaxPhotoSide);
}

juce::String Counted (int n, const char* one)
{
    // Only for words that take a plain s: 1 gives "1 Capture", while 0 and 3 give "0 Captures" and
    // "3 Captures".
    return juce::String (n) + " " + one + (n == 1 ? "" : "s");
}

void DrawCamera (juce::Graphics& g, juce::Rectangle<int> box)
{
    auto path = juce::Drawable::parseSVGPath ("M5 5h14a2 2 0 0 1 2 2v10a2 2 0 0 1-2 2H5a2 2 0 0 1-2-2V7a2 2 0 0 1 2-2ZM8 5l1.5-2h5L16 5");
    path.addEllipse (8.5f, 8.5f, 7.0f, 7.0f);
    // The path is drawn on a grid of 24 units and shown 28 pixels wide, so its middle lies at 14.
    // Moving it up by 24 leaves it from 24 above the box's centre to 4 below, clear of the label
    // that starts 10 below.
    const float scale = 28.0f / 24.0f;
    const auto centre = box.getCentre().toFloat();
    path.applyTransform (juce::AffineTransform::scale (scale).translated (centre.x - 14.0f, centre.y - 24.0f));
    g.setColour (juce::Colour (0xff777777));
    g.strokePath (path, juce::PathStrokeType (1.6f, juce::PathStrokeType::curved, juce::PathStrokeType::rounded));
}
} // namespace

SaveUploadPage::ColumnLayout::ColumnLayout (int width)
{
    // The other six columns take 30 + 28 + 180 + 80 + 306 + 38 = 662 pixels and column 2 gets the
    // rest, but at least 100. A width of 900 gives it 238, from 58 to 296. Below a width of 762
    // the columns run past the width given.
    const int f = juce::jmax (100, width - 662);
    // Eight edges for seven columns: each column ends where the next one starts, so a changed
    // width must be carried through all later edges and into the 662 above.
    const int bounds[] = { 0, 30, 58, 58 + f, 238 + f, 318 + f, 624 + f, 662 + f };
    for (int i = 0; i < 7; ++i)
        columns[i] = { bounds[i], bounds[i + 1] };
}

SaveUploadPage::SaveUploadPage (SESSION& session)
    : m_session (session),
      m_reviewNote (NoteStyle (1.3f)),
      m_guidelines (NoteStyle (1.0f))
{
    setWantsKeyboardFocus (true);
    // ShowWhy delays the hiding of its box through this function; with an empty one, no hiding is
    // planned.
    schedule = [] (int ms, std::function<void()> call) { juce::Timer::callAfterDelay (ms, std::move (call)); };
    CreateReview();
    CreateUpload();
    m_nameTip = std::make_unique<HelpTip> (
        "Name new captures on the Capture tab. When editing an existing Tone Pack, its captures are listed here "
        "and can be renamed or removed.");
    m_esrTip = std::make_unique<HelpTip> (
        "Error-to-signal ratio: how closely the capture matches the real gear. Lower is better. Under 0.01 is "
        "great; 0.3 or more means something went wrong.");
    addAndMakeVisible (*m_nameTip);
    addAndMakeVisible (*m_esrTip);
    m_rows = std::make_unique<RowList> (*this);
    // False keeps the viewport from deleting the rows, which m_rows owns.
    m_viewport.setViewedComponent (m_rows.get(), false);
    m_viewport.setScrollBarsShown (true, false);
    // The same 14 pixels are taken off the width in resized and PaintListHeader, so the columns of
    // header and rows line up beside the scroll bar.
    m_viewport.setScrollBarThickness (14);
    addAndMakeVisible (m_viewport);
    m_backButton.onClick = [this] { if (onBack) onBack(); };
    m_nextButton.onClick = [this] { if (onNext) onNext(); };
    addAndMakeVisible (m_backButton);
    addAndMakeVisible (m_nextButton);
    m_whyBox = std::make_unique<WhyBox>();
    // Added hidden; ShowWhy makes it visible.
    addChildComponent (*m_whyBox);
    // Has to come last: UpdateStatus and resized use the tips, locks, switch, rows and explanation
    // box without testing for null.
    Refresh();
}

SaveUploadPage::~SaveUploadPage()
{
    stopTimer();
    // Detaches the rows while both sides still exist, so the viewport is not left pointing at a
    // deleted component.
    m_viewport.setViewedComponent (nullptr, false);
}

void SaveUploadPage::CreateReview()
{
    m_reviewNote.SetText (ExpandPlaceholders ("Edit these details and more on the [Tone Pack tab](tp)."));
    m_reviewNote.onLinkClicked = [this] (const juce::String& target) { if (onReviewLink) onReviewLink (target); };
    addAndMakeVisible (m_reviewNote);
    // PaintReview fetches the remote photo anew through CurrentPhoto, so repainting is all a
    // change needs.
    m_photos.onChange = [this] { repaint(); };
}

void SaveUploadPage::CreateUpload()
{
    m_uploadTip = std::make_unique<HelpTip> (ExpandPlaceholders (
        "This creates or updates the Tone Pack on TONE3000.\nYou can continue to use {app} while training occurs."));
    addAndMakeVisible (*m_uploadTip);

    // The item ids are the epoch counts themselves, so the selected id can be stored in the
    // session as it is and Refresh can select by the stored number.
    m_trainingTime.addItem ("Faster (200 Epochs)", 200);
    m_trainingTime.addItem ("More Accurate (400 Epochs)", 400);
    m_trainingTime.onChange = [this]
    {
        // JUCE returns 0 when no item is selected; the session then keeps its last count.
        if (const int epochs = m_trainingTime.getSelectedId(); epochs > 0)
            m_session.maxEpochs = epochs;
        if (onChanged)
            onChanged();
    };
    addAndMakeVisible (m_trainingTime);

    m_trainingLock = std::make_unique<LockIcon>();
    m_trainingLock->onClick = [this]
    { ShowWhy (Utf8Literal ("Training is locked because it has started on TONE3000 with this setting.")); };
    m_visibilityLock = std::make_unique<LockIcon>();
    // Shared by the lock icon and the locked switch, so a click on either gives the same
    // explanation.
    const auto visibilityWhy = [this] { ShowWhy (Utf8Literal ("Visibility can\xe2\x80\x99t be changed while uploading or training.")); };
    m_visibilityLock->onClick = visibilityWhy;
    for (auto* lock : { m_trainingLock.get(), m_visibilityLock.get() })
    {
        SetTip (*lock, "Why is this locked?");
        // Both locks start hidden, and UpdateStatus decides when each is shown.
        addChildComponent (*lock);
    }

    m_uploadButton.fontSize = 16.0f;
    m_uploadButton.onClick = [this] { if (onUploadTrain) onUploadTrain(); };
    addAndMakeVisible (m_uploadButton);

    m_visibility = std::make_unique<Switch>();
    m_visibility->onChange = [this]
    {
        m_session.isPublic = m_visibility->IsOn();
        // Runs before onChanged, so the guidelines text already matches the switch when the owner
        // hears of it.
        UpdateStatus();
        if (onChanged)
            onChanged();
    };
    m_visibility->onLockedClick = visibilityWhy;
    addAndMakeVisible (*m_visibility);

    m_guidelines.onLinkClicked = [this] (const juce::String& target) { if (onGuidelinesLink) onGuidelinesLink (target); };
    addAndMakeVisible (m_guidelines);
}

void SaveUploadPage::Refresh()
{
    // Refresh runs often, also after a rename or a busy change, so the photo is read and decoded
    // only when its path differs from the last one.
    if (m_session.photoFile != m_photoFile)
    {
        m_photoFile = m_session.photoFile;
        m_photo = DecodePhoto (m_photoFile);
    }
    // Without a notification, since this value comes from the session: onChange would write it
    // back and report an edit nobody made.
    m_trainingTime.setSelectedId (m_session.maxEpochs, juce::dontSendNotification);
    // The row list is built anew only when Matches denies that it still fits; otherwise the
    // present rows are updated in place.
    if (! m_rows->Matches())
        RebuildRows();
    else
        m_rows->UpdateRows();
    UpdateStatus();
    // Needed even at an unchanged size, because the title's length decides its font size and line
    // count, and with them the place of everything below it in the review panel.
    resized();
    repaint();
}

void SaveUploadPage::RebuildRows()
{
    m_rows->Rebuild();
    resized();
}

void SaveUploadPage::SetBusy (bool busy)
{
    // Stored first, because the UpdateStatus call inside Refresh reads it for the status, the dots
    // and the locks.
    m_busy = busy;
    Refresh();
}

void SaveUploadPage::SetNextEnabled (bool enabled)
{
    m_nextButton.SetUnlocked (enabled);
}

void SaveUploadPage::FlashNeeded()
{
    Flash (m_uploadButton);
}

void SaveUploadPage::ToggleExistingExpanded()
{
    m_existingExpanded = ! m_existingExpanded;
    // The flag moves nothing by itself; resized runs the row layout again.
    resized();
}

// Derives everything from the session and m_busy on each call, so it can be repeated at any time.
// Call it after any change to captures, names, removals, details or visibility.
void SaveUploadPage::UpdateStatus()
{
    const auto& s = m_session;
    const bool started = s.trainingsStarted;
    const bool locked = started || m_busy;
    int notTrained = 0;
    bool training = false;
    for (const auto& capture : s.captures)
    {
        notTrained += capture.status == kNotTrained ? 1 : 0;
        training = training || capture.status == kTraining;
    }
    // Edited details count as one change, however many fields differ: two renames, one removal and
    // edited details make 4.
    const int changes = s.CountRenamed() + s.CountRemoved() + (s.DetailsChanged() ? 1 : 0);
    const bool duplicate = s.HasDuplicateNames();

    // The order is the priority: an upload in progress hides all else, and started trainings hide
    // the duplicate name message and the counts.
    if (m_busy)
        m_status = "Uploading";
    else if (started && training)
        m_status = "Training";
    else if (started)
        m_status = "Uploaded and trained";
    else if (duplicate)
        m_status = "Give each capture a different name";
    else if (notTrained > 0 || changes > 0)
    {
        // Three untrained captures and one change read "3 Captures, 1 Change"; with no untrained
        // captures and two changes the line is just "2 Changes".
        m_status = notTrained > 0 ? Counted (notTrained, "Capture") : juce::String();
        if (changes > 0)
            m_status << (notTrained > 0 ? ", " : "") << Counted (changes, "Change");
    }
    else if (s.IsEditingPack())
        m_status = "Nothing to train or save";
    else
        m_status = "Nothing to train";

    // The timer starts and stops only when the state turns, so repeated refreshes during an upload
    // do not set the dots back to none.
    if (m_busy || (started && training))
    {
        if (! m_animating)
        {
            m_animating = true;
            m_dots = 0;
            startTimer (kDotsMs);
        }
    }
    else if (m_animating)
    {
        m_animating = false;
        stopTimer();
    }

    // Unlocked is not enough: there must be an untrained capture or a change to save, and no two
    // captures may share a name.
    m_uploadButton.setEnabled (! locked && (notTrained > 0 || changes > 0) && ! duplicate);
    // The epoch count matters only for captures still to be trained, so a pack with mere changes
    // leaves the choice disabled.
    m_trainingTime.setEnabled (! locked && notTrained > 0);
    // This lock explains a started training only. During an upload before that the choice is
    // disabled without it, while the visibility lock shows in both cases.
    m_trainingLock->setVisible (started);
    m_visibility->Set (s.isPublic, locked);
    m_visibilityLock->setVisible (locked);
    m_guidelines.SetText (s.isPublic ? "{#f5a623:Read the }[Tone Sharing Guidelines](tsg){#f5a623: before you publish.}"
                                     : "Read the [Tone Sharing Guidelines](tsg) before you publish.");
    // The status line and the labels are painted by the page and not by child components, so the
    // panel needs its own repaint.
    repaint (m_uploadPanel);
}

juce::String SaveUploadPage::GetStatusLine() const
{
    // m_dots keeps its last value when the timer stops, so the dots are added only while the
    // animation runs.
    return m_animating ? m_status + juce::String::repeatedString (".", m_dots) : m_status;
}

void SaveUploadPage::timerCallback()
{
    // Steps through 1, 2, 3 and back to 0 dots.
    m_dots = (m_dots + 1) % 4;
    repaint (m_statusArea);
}

void SaveUploadPage::ShowWhy (const juce::String& text)
{
    // Numbers this explanation. If a second one opens before the first delay is over, the first
    // callback holds 1 while the counter is at 2, and the box stays open for the second's full
    // time.
    const int generation = ++m_whyGeneration;
    m_whyBox->SetText (text);
    m_whyBox->setVisible (true);
    // Raised because the box overlaps the list panel; false leaves the keyboard focus where it is.
    m_whyBox->toFront (false);
    m_whyBox->repaint();
    if (schedule)
        schedule (kWhyMs,
                  [weak = juce::WeakReference<SaveUploadPage> (this), generation]
                  {
                      // Every new explanation restarts the time: only the newest may hide the box.
                      if (auto* page = weak.get(); page != nullptr && page->m_whyGeneration == generation)
                          page->m_whyBox->setVisible (false);
                  });
}

// Takes effect at once, without the dialog that OnRenameExisting needs.
void SaveUploadPage::OnRenameCapture (int row, const juce::String& name)
{
    if (row < 0 || row >= (int) m_session.captures.size())
        return;
    // Trimmed before cutting, so leading spaces do not use up the permitted length.
    const auto cut = name.trim().substring (0, SESSION::kMaxNameLength);
    // Text equal to the current name is not stored and does not count as an edit.
    if (cut == m_session.CaptureName (row))
        return;
    m_session.captures[(size_t) row].name = cut; // empty: the automatic name again
    // The new name may create or end a duplicate, which decides the status and the upload button.
    // The rows are not refreshed here.
    UpdateStatus();
    if (onChanged)
        onChanged();
}

void SaveUploadPage::OnRenameExisting (int index, const juce::String& name)
{
    // An empty name is refused, and without a dialog callback nothing is renamed, since the change
    // must be confirmed first.
    if (index < 0 || index >= (int) m_session.existing.size() || name.isEmpty() || ! onShowDialog)
        return;
    const auto& entry = m_session.existing[(size_t) index];
    if (name == entry.ShownName())
        return;
    // The entries may change while the dialog is open: confirm only for the same model.
    const int modelId = entry.modelId;
    // The callbacks outlive this call, so they take the index, model id and name by value and the
    // page weakly; the entry reference could dangle once the list changes.
    auto weak = juce::WeakReference<SaveUploadPage> (this);
    onShowDialog (
        "RENAME CAPTURE",
        Utf8Literal ("Renaming this capture will permanently change its name on TONE3000 when you save. It won\xe2\x80\x99t "
            "change the name in copies of this Tone Pack that users have already downloaded."),
        "Rename",
        [weak, index, modelId, name]
        {
            auto* page = weak.get();
            if (page == nullptr || index >= (int) page->m_session.existing.size()
                || page->m_session.existing[(size_t) index].modelId != modelId)
                return;
            auto& e = page->m_session.existing[(size_t) index];
            // An empty newName stands for no rename. If the entry is "Clean" and was renamed
            // "Clean 2", entering "Clean" clears the rename instead of storing the old name as a
            // new one.
            e.newName = name == e.name ? juce::String() : name;
            page->Refresh();
            if (page->onChanged)
                page->onChanged();
        },
        [weak]
        {
            // Cancelling stores nothing; the refresh brings the list back in line with the
            // session.
            if (auto* page = weak.get())
                page->Refresh();
        });
}

void SaveUploadPage::OnRemoveExisting (int index)
{
    if (index < 0 || index >= (int) m_session.existing.size())
        return;
    auto& entry = m_session.existing[(size_t) index];
    // The same call takes back a removal. Nothing is lost by that, so it happens without a dialog.
    if (entry.removed)
    {
        entry.removed = false;
        Refresh();
        if (onChanged)
            onChanged();
        return;
    }
    if (! onShowDialog)
        return;
    const int modelId = entry.modelId;
    auto weak = juce::WeakReference<SaveUploadPage> (this);
    // The entry's name goes into a text that may carry markup, so it is escaped to appear as plain
    // characters.
    onShowDialog ("REMOVE CAPTURE",
                  Utf8Literal ("Removing \xe2\x80\x9c") + EscapeMarkup (entry.ShownName())
                      + Utf8Literal ("\xe2\x80\x9d from this pack will cause it to be permanently deleted when you save changes. "
                            "Are you sure?"),
                  "Remove",
                  [weak, index, modelId]
                  {
                      auto* page = weak.get();
                      if (page == nullptr || index >= (int) page->m_session.existing.size()
                          || page->m_session.existing[(size_t) index].modelId != modelId)
                          return;
                      // Only marks the entry, which stays in the list so that a second call can
                      // restore it. The dialog's cancel callback is empty because nothing was
                      // changed before it.
                      page->m_session.existing[(size_t) index].removed = true;
                      page->Refresh();
                      if (page->onChanged)
                          page->onChanged();
                  },
                  {});
}

float SaveUploadPage::GetTitleFontSize() const
{
    // 50 characters still get 22, 51 get 18. resized measures with this size and PaintReview draws
    // with it, so both must ask here.
    return GetShownTitle().length() > 50 ? 18.0f : 22.0f;
}

juce::String SaveUploadPage::GetShownTitle() const
{
    const auto title = m_session.PackTitle().trim();
    return title.isEmpty() ? Utf8Literal ("\xe2\x80\x94") : title;
}

juce::Image SaveUploadPage::CurrentPhoto()
{
    // A local file comes before the remote photo, which shows only while the session has one that
    // is not marked as removed. In all other cases m_photo is returned, and it is invalid when no
    // file was decoded.
    if (! m_photoFile.existsAsFile() && m_session.hasRemotePhoto && ! m_session.photoRemoved)
        return m_photos.Get (m_session.remotePhotoUrl);
    return m_photo;
}

void SaveUploadPage::resized()
{
    const int w = getWidth(), h = getHeight();
    if (w <= 0)
        return;
    const auto content = juce::Rectangle<int> (22, 20, juce::jmax (0, w - 44), juce::jmax (0, h - 40));
    // Worked out before the panels, which share what is left above it. At a height of 700 the
    // footer starts at 644, the upper panels fill 20 to 232 and the list runs from 244 to 632.
    const int footerY = juce::jmax (content.getY(), content.getBottom() - 36);
    m_backButton.setBounds (content.getX(), footerY, juce::jmin (160, content.getWidth()), 36);
    m_nextButton.setBounds (juce::jmax (content.getX(), content.getRight() - 220), footerY,
                            juce::jmin (220, content.getWidth()), 36);

    const int topH = juce::jlimit (0, 212, footerY - 12 - content.getY());
    const int reviewW = juce::jmax (0, (content.getWidth() - 16) / 2);
    m_reviewPanel = { content.getX(), content.getY(), reviewW, topH };
    m_uploadPanel = { m_reviewPanel.getRight() + 16, content.getY(), juce::jmax (0, content.getWidth() - reviewW - 16), topH };
    const int listY = m_reviewPanel.getBottom() + 12;
    m_listPanel = { content.getX(), listY, content.getWidth(), juce::jmax (0, footerY - 12 - listY) };

    // Review: photo, heading, title, details and note.
    auto inner = m_reviewPanel.withTrimmedLeft (16).withTrimmedTop (14).withTrimmedRight (16).withTrimmedBottom (16);
    m_photoBox = inner.withWidth (juce::jmin (150, inner.getWidth())).withHeight (juce::jmin (150, inner.getHeight()));
    auto text = inner.withLeft (juce::jmin (inner.getRight(), m_photoBox.getRight() + 18));
    m_reviewHeading = text.removeFromTop (20);
    text.removeFromTop (10);
    const auto titleFont = MakeFont (0, GetTitleFontSize());
    const int lineH = juce::roundToInt (GetTitleFontSize() * 1.2f);
    // A title wider than its area gets two lines, the most that PaintReview draws. At size 22 a
    // line is 26 high, so the area is 26 or 52.
    const int lines = t3b::TextWidth (titleFont, GetShownTitle()) > text.getWidth() ? 2 : 1;
    m_titleArea = text.removeFromTop (lines * lineH);
    text.removeFromTop (10);
    // Holds the three rows of PaintReview: they start 25 apart and are 19 high, so the last ends
    // at 50 + 19 = 69.
    m_detailsArea = text.removeFromTop (69);
    text.removeFromTop (12);
    m_noteArea = text.removeFromTop (18);
    m_reviewNote.setBounds (m_noteArea);

    // Upload: heading with its tip, training time, button and status, visibility.
    auto up = m_uploadPanel.withTrimmedLeft (16).withTrimmedTop (14).withTrimmedRight (16).withTrimmedBottom (16);
    m_uploadHeading = up.removeFromTop (20);
    // Measured from the heading's own words, so this text has to stay the same as the one drawn in
    // PaintUpload.
    m_uploadTip->setBounds (m_uploadHeading.getX() + (int) std::ceil (HeadingWidth ("UPLOAD & TRAIN / SAVE", 16.0f)) + 6,
                            m_uploadHeading.getCentreY() - 8, 16, 16);
    up.removeFromTop (14);
    auto timeRow = up.removeFromTop (36);
    m_trainingLabel = timeRow.removeFromLeft (t3b::TextWidth (MakeFont (0, 14.0f), "Training Time") + 2);
    timeRow.removeFromLeft (12);
    m_trainingTime.setBounds (timeRow.removeFromLeft (252));
    timeRow.removeFromLeft (12);
    m_trainingLock->setBounds (timeRow.removeFromLeft (16));
    up.removeFromTop (14);
    auto buttonRow = up.removeFromTop (44);
    m_uploadButton.setBounds (buttonRow.removeFromLeft (280));
    buttonRow.removeFromLeft (16);
    m_statusArea = buttonRow;
    up.removeFromTop (16);
    auto visibilityRow = up.removeFromTop (22);
    m_visibility->setBounds (visibilityRow.removeFromLeft (40));
    visibilityRow.removeFromLeft (10);
    m_visibilityLabel = visibilityRow.removeFromLeft (52);
    visibilityRow.removeFromLeft (10);
    m_visibilityLock->setBounds (visibilityRow.removeFromLeft (16));
    visibilityRow.removeFromLeft (10);
    // The text may wrap in a narrow panel. Its real height is centred on the row, and the width
    // passed in is kept at 1 or more.
    const int guidelinesH = m_guidelines.HeightForWidth (juce::jmax (1, visibilityRow.getWidth()));
    m_guidelines.setBounds (visibilityRow.withSizeKeepingCentre (visibilityRow.getWidth(), guidelinesH));

    // Starts 8 below the upload panel while the list starts 12 below it, so the box lies over the
    // list and takes no room in the layout.
    m_whyBox->setBounds (m_uploadPanel.getX() + 16, m_uploadPanel.getBottom() + 8,
                         juce::jmax (0, m_uploadPanel.getWidth() - 32), 44);

    // The list: header, then the rows in the viewport.
    auto list = m_listPanel.withTrimmedLeft (16).withTrimmedRight (16).withTrimmedTop (10).withTrimmedBottom (10);
    m_listHeader = list.removeFromTop (26);
    m_viewport.setBounds (list);
    const ColumnLayout columns (m_listHeader.getWidth() - 14);
    const auto titleFontSmall = MakeFont (1, 12.0f);
    // The title is drawn 3 pixels into its column, so 7 leaves a gap of 4 between the word and its
    // tip.
    m_nameTip->setBounds (m_listHeader.getX() + columns.Start (2) + t3b::TextWidth (titleFontSmall, "Name") + 7,
                          m_listHeader.getCentreY() - 8, 16, 16);
    m_esrTip->setBounds (m_listHeader.getX() + columns.Start (4) + t3b::TextWidth (titleFontSmall, "ESR") + 7,
                         m_listHeader.getCentreY() - 8, 16, 16);
    m_rows->Layout (juce::jmax (0, m_listHeader.getWidth() - 14));
}

void SaveUploadPage::paint (juce::Graphics& g)
{
    for (const auto& panel : { m_reviewPanel, m_uploadPanel, m_listPanel })
        DrawPanel (g, panel.getX(), panel.getY(), panel.getWidth(), panel.getHeight(), kPanelFill,
                   juce::Colours::black);
    PaintReview (g);
    PaintUpload (g);
    PaintListHeader (g);
}

void SaveUploadPage::PaintReview (juce::Graphics& g)
{
    if (const auto photo = CurrentPhoto(); photo.isValid())
    {
        DrawRoundedImage (g, photo, m_photoBox, 6.0f);
    }
    else if (! m_photoBox.isEmpty())
    {
        const auto box = m_photoBox.toFloat();
        g.setColour (juce::Colour (0xff161616));
        g.fillRoundedRectangle (box, 6.0f);
        juce::Path outline, dashed;
        // Half a pixel inwards puts the 1 pixel stroke on whole pixels inside the box.
        outline.addRoundedRectangle (box.reduced (0.5f), 6.0f);
        const float dashes[] = { 4.0f, 3.0f };
        juce::PathStrokeType (1.0f).createDashedStroke (dashed, outline, dashes, 2);
        g.setColour (juce::Colour (0xff555555));
        g.fillPath (dashed);
        DrawCamera (g, m_photoBox);
        t3b::DrawText (g, "No photo", MakeFont (0, 13.0f), juce::Colour (0xff777777),
                       { m_photoBox.getX(), m_photoBox.getCentreY() + 10, m_photoBox.getWidth(), 18 },
                       juce::Justification::centred);
    }

    DrawHeading (g, "FINAL REVIEW", m_reviewHeading.getX(), m_reviewHeading.getY(), m_reviewHeading.getWidth(),
                 m_reviewHeading.getHeight(), kHeadingColour, 16.0f);
    g.setFont (MakeFont (0, GetTitleFontSize()));
    g.setColour (juce::Colour (0xffffcc00));
    // The scale of 1.0 keeps JUCE from squeezing a long title to make it fit; two lines is the
    // limit that resized reserved.
    g.drawFittedText (GetShownTitle(), m_titleArea, juce::Justification::topLeft, 2, 1.0f);

    const auto font = MakeFont (0, 16.0f);
    // "Gear Type" is the longest of the three labels, so its width plus 16 starts all the values
    // at the same place.
    const int labelW = t3b::TextWidth (font, "Gear Type") + 16;
    // Blank or missing values show a dash, so a row never looks unfinished.
    const auto orDash = [] (const juce::String& text) { return text.trim().isEmpty() ? Utf8Literal ("\xe2\x80\x94") : text.trim(); };
    const juce::String labels[] = { "Gear Type", "Make", "Model" };
    const juce::String values[] = { orDash (m_session.TypeLabel()), orDash (m_session.make), orDash (m_session.model) };
    for (int i = 0; i < 3; ++i)
    {
        const juce::Rectangle<int> row (m_detailsArea.getX(), m_detailsArea.getY() + i * 25, m_detailsArea.getWidth(), 19);
        t3b::DrawText (g, labels[i], font, kLabelColour, row.withWidth (juce::jmin (labelW, row.getWidth())),
                       juce::Justification::centredLeft);
        t3b::DrawText (g, values[i], font, juce::Colour (0xfff0f0f0), row.withTrimmedLeft (labelW),
                       juce::Justification::centredLeft);
    }
}

void SaveUploadPage::PaintUpload (juce::Graphics& g)
{
    DrawHeading (g, "UPLOAD & TRAIN / SAVE", m_uploadHeading.getX(), m_uploadHeading.getY(), m_uploadHeading.getWidth(),
                 m_uploadHeading.getHeight(), kHeadingColour, 16.0f);
    t3b::DrawText (g, "Training Time", MakeFont (0, 14.0f), kLabelColour, m_trainingLabel, juce::Justification::centredLeft);
    t3b::DrawText (g, GetStatusLine(), MakeFont (0, 15.0f), juce::Colour (0xffa0a0a0), m_statusArea,
                   juce::Justification::centredLeft);
    // The label names the setting the switch turns on: a state word beside an OFF switch
    // ("Private", off) read as the opposite of what it meant.
    t3b::DrawText (g, "Public", MakeFont (0, 15.0f), juce::Colour (0xffe6e6e6),
                   m_visibilityLabel, juce::Justification::centredLeft);
}

void SaveUploadPage::PaintListHeader (juce::Graphics& g)
{
    // Must be given the same width as the rows get in resized, or titles and cells drift apart.
    const ColumnLayout columns (m_listHeader.getWidth() - 14);
    const auto font = MakeFont (1, 12.0f);
    const std::pair<int, const char*> titles[] = { { 2, "Name" }, { 3, "Status" }, { 4, "ESR" } };
    const auto x0 = m_listHeader.getX();
    t3b::DrawText (g, "#", font, kLabelColour, { x0, m_listHeader.getY(), columns.Width (0), m_listHeader.getHeight() },
                   juce::Justification::centred);
    for (const auto& [column, title] : titles)
    {
        const int inset = column == 3 ? 6 : 3;
        t3b::DrawText (g, title, font, kLabelColour,
                       { x0 + columns.Start (column) + inset, m_listHeader.getY(), columns.Width (column) - inset,
                         m_listHeader.getHeight() },
                       juce::Justification::centredLeft);
    }
    g.setColour (kLineColour);
    // Drawn over the full header width, so it also runs above the scroll bar.
    g.fillRect (m_listHeader.getX(), m_listHeader.getBottom() - 1, m_listHeader.getWidth(), 1);
}
} // namespace ncu
