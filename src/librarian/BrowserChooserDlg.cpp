/*
 * Scans folders on a worker thread while a skinned dialog shows the progress, then holds the found
 * entries for its owner. Open either starts a scan of the given paths or waits for Browse to
 * supply a folder; both ways lead to StartScan, which sets up the worker and starts it together
 * with a timer. The timer polls from the message thread and collects the results once the thread
 * has stopped. Cancel and Close hide the dialog, store a result and send a change message, after
 * which a kept list can be fetched with TakeEntries.
 */
#include "librarian/BrowserChooserDlg.h"

#include "core/Dialogs.h"
#include "core/SkinValueParsers.h"
#include "model/settings/GlobalConfiguration.h"
#include "model/settings/LanguageManager.h"
#include "skin/SkinAttributeReaders.h"
#include "skin/SkinManager.h"
#include "skin/SkinRectangle.h"
#include "widgets/DialogKeyboardFocus.h"
#include "widgets/SkinWidgetFactory.h"
#include "widgets/OverlayPanels.h"
#include "widgets/VEXLCheckBox.h"
#include "widgets/VEXLLabelComponent.h"
#include "widgets/VEXLPaintedButton.h"
#include "widgets/VEXLProgressBar.h"

namespace
{
constexpr int kTextRecursive = 112, kTextBankFiles = 113;

juce::Colour ColourAttribute (const juce::XmlElement& e, const char* name, juce::Colour fallback)
{
    return e.hasAttribute (name) ? juce::Colour (ParseSkinColour (e.getStringAttribute (name))) : fallback;
}
} // namespace

BrowserChooserDlg::BrowserChooserDlg (LanguageManager* language, GlobalConfiguration* config, const SkinManager* skin)
    : m_language (language), m_config (config)
{
    // Must come first: the bounds set next are read from the skin.
    InitializeSkinComponents (skin);
    setBounds (m_backdropBounds);
    SetOriginalBounds (m_backdropBounds.getX(), m_backdropBounds.getY(), m_backdropBounds.getWidth(),
                       m_backdropBounds.getHeight());
    setFocusContainerType (FocusContainerType::keyboardFocusContainer);
    setWantsKeyboardFocus (true);
    setVisible (false);
}

BrowserChooserDlg::~BrowserChooserDlg()
{
    stopTimer();
    // Waits for the file in hand rather than killing the worker inside one of its locks.
    m_worker.signalThreadShouldExit();
    // A timeout of -1 waits without limit, so the thread has ended before the members it may use
    // are destroyed.
    m_worker.waitForThreadToExit (-1);
    m_entries.clear();
    for (auto* button : { m_btnBrowse.get(), m_btnCancel.get(), m_btnClose.get() })
        if (button != nullptr)
            button->removeChangeListener (this);
}

void BrowserChooserDlg::InitializeSkinComponents (const SkinManager* skin)
{
    const auto* root = skin != nullptr ? skin->GetSkinXml() : nullptr;
    const auto* section = root != nullptr ? root->getChildByName ("BrowserDialog") : nullptr;
    // Without the section the dialog keeps its default bounds and colours and has no widgets,
    // which is why the other methods test each widget pointer before using it.
    if (section == nullptr)
        return;
    // "backgroudBounds" is the skin's own spelling.
    if (section->hasAttribute ("backgroudBounds"))
        m_backdropBounds = ParseSkinRectangle (section->getStringAttribute ("backgroudBounds"));
    m_backdropColour = ColourAttribute (*section, "backgroundColor", m_backdropColour);
    m_boxColour = ColourAttribute (*section, "dlgColor", m_boxColour);
    juce::Point<int> offset;
    if (section->hasAttribute ("dlgBounds"))
    {
        m_boxBounds = ParseSkinRectangle (section->getStringAttribute ("dlgBounds"));
        // A box placed at 0,0 is centred in the backdrop, and its new position becomes the offset
        // for the widgets. With a 1000 by 600 backdrop and a 400 by 200 box the offset is 300,200.
        // A box with a position of its own leaves the offset at zero.
        if (m_boxBounds.getX() == 0 && m_boxBounds.getY() == 0)
        {
            m_boxBounds = m_boxBounds.withCentre (m_backdropBounds.withZeroOrigin().getCentre());
            offset = m_boxBounds.getPosition();
        }
    }
    for (const auto* e : section->getChildWithTagNameIterator ("Widget"))
        ReadWidget (skin, *e, offset);
}

// Fills the member that belongs to the widget's name; a name not listed here is ignored. The slots
// are held by reference, so one branch serves several widgets.
void BrowserChooserDlg::ReadWidget (const SkinManager* skin, const juce::XmlElement& e, juce::Point<int> offset)
{
    const auto name = e.getStringAttribute ("name");
    if (name == "btnBrowse" || name == "btnCancel" || name == "btnClose")
    {
        auto& slot = name == "btnBrowse" ? m_btnBrowse : name == "btnCancel" ? m_btnCancel : m_btnClose;
        // The skin may name a button twice; the earlier one loses its listener before the slot is
        // filled again.
        if (slot != nullptr)
            slot->removeChangeListener (this);
        PlaceSkinWidget (slot, CreatePaintedButtonFromSkin (skin, &e, true), offset, *this);
        if (slot != nullptr)
            slot->addChangeListener (this);
    }
    else if (name == "labelTitle" || name == "labelDescription" || name == "labelDirectory"
             || name == "swatchProgress" || name == "progressLabel")
    {
        // The last choice needs no test of its own because the enclosing condition lets only the
        // five label names in. A name added there needs a case here too, or it would land in
        // m_progressLabel.
        auto& slot = name == "labelTitle"         ? m_labelTitle
                     : name == "labelDescription" ? m_labelDescription
                     : name == "labelDirectory"   ? m_labelDirectory
                     : name == "swatchProgress"   ? m_swatchProgress
                                                  : m_progressLabel;
        PlaceSkinWidget (slot, CreateLabelFromSkin (skin, &e, name), offset, *this);
        if (name == "labelDirectory" && slot != nullptr)
            slot->setMinimumHorizontalScale (1.0f); // a long path is cut, not squeezed
    }
    else if (name == "checkRecursive" || name == "checkBankFiles")
    {
        auto& slot = name == "checkRecursive" ? m_checkRecursive : m_checkBankFiles;
        PlaceSkinWidget (slot, CreateCheckBoxFromSkin (skin, &e), offset, *this);
        if (slot != nullptr)
            slot->addListener (this);
    }
    else if (name == "progressBar")
    {
        auto bar = std::make_unique<VEXLProgressBar>();
        bar->setBounds (ReadSkinPosition (e));
        // The bar's current colour is the fallback, so a skin that leaves the attribute out
        // changes nothing.
        bar->setColour (juce::ProgressBar::foregroundColourId,
                        ColourAttribute (e, "foregroundColor", bar->findColour (juce::ProgressBar::foregroundColourId)));
        bar->setColour (juce::ProgressBar::backgroundColourId,
                        ColourAttribute (e, "backgroundColor", bar->findColour (juce::ProgressBar::backgroundColourId)));
        bar->m_progress = 1.0;
        PlaceSkinWidget (m_progressBar, std::move (bar), offset, *this);
    }
}

juce::String BrowserChooserDlg::LanguageText (int id) const
{
    juce::String text;
    if (m_language != nullptr)
        m_language->LookupText (id, text);
    return text;
}

// A mode without texts here, such as the NAM models, yields two empty strings, so Open blanks the
// labels instead of leaving the previous mode's words in them.
void BrowserChooserDlg::GetModeTexts (int mode, juce::String& title, juce::String& description) const
{
    title = description = {};
    if (mode == BROWSE_PRESETS)
    {
        title = LanguageText (106);
        description = LanguageText (107);
    }
    else if (mode == BROWSE_CABS || mode == BROWSE_PLENIX_CABS)
    {
        title = LanguageText (108);
        description = LanguageText (109);
    }
}

juce::String BrowserChooserDlg::CountText (int count) const
{
    // Indexed by the mode, so the order must match the BROWSE_ values. The range test below relies
    // on kNumBrowseModes and not on the table's length, so a new mode needs an entry here as well.
    static const char* const kCounted[] = { " Presets Found", " User Cabs Found", " Plenix(tm) IRs Found",
                                            " NAM Models Found" };
    if (m_mode < 0 || m_mode >= kNumBrowseModes)
        return {};
    return juce::String (count) + kCounted[m_mode];
}

bool BrowserChooserDlg::Open (int mode, const DEVICE_INFO& info, const juce::StringArray& paths, bool recursive,
                              bool append)
{
    JUCE_ASSERT_MESSAGE_THREAD
    m_mode = mode;
    m_deviceInfo = info;
    m_recursive = recursive;
    m_append = append;

    juce::String title, description;
    GetModeTexts (mode, title, description);
    if (m_labelTitle != nullptr)
        m_labelTitle->setText (title, juce::dontSendNotification);
    if (m_labelDescription != nullptr)
        m_labelDescription->setText (description, juce::dontSendNotification);
    // Pairs each check box with its text id and the tick it should show.
    const std::pair<VEXLCheckBox*, std::pair<int, bool>> checks[] = { { m_checkRecursive.get(), { kTextRecursive, m_recursive } },
                                                                      { m_checkBankFiles.get(), { kTextBankFiles, m_includeBanks } } };
    for (const auto& [check, textAndTick] : checks)
        if (check != nullptr)
        {
            check->setButtonText (LanguageText (textAndTick.first));
            check->FitWidthToText();
            // Sent without notification because the members already hold these values;
            // buttonClicked is for the user's own clicks.
            check->setToggleState (textAndTick.second, juce::dontSendNotification);
        }

    // The worker's settings are written only while its thread is stopped, so an earlier scan that
    // is still running makes Open return false before the dialog is shown.
    if (m_worker.isThreadRunning())
        return false;

    m_worker.SetMode (mode);
    m_worker.SetDeviceInfo (info);
    if (m_progressLabel != nullptr)
        m_progressLabel->setText ({}, juce::dontSendNotification);
    if (m_progressBar != nullptr)
    {
        m_progressBar->m_progress = 0.0;
        m_progressBar->SetText ({});
    }

    juce::Component* target = nullptr;
    if (! paths.isEmpty())
    {
        StartScan (paths);
        target = m_btnCancel.get();
    }
    else
    {
        if (m_labelDirectory != nullptr)
        {
            m_labelDirectory->setText ({}, juce::dontSendNotification);
            m_labelDirectory->setTooltip ({});
        }
        // Close stays disabled until a scan has ended, as there is no list to keep yet.
        SetButtonsEnabled (true, true, false, true);
        target = m_btnBrowse.get();
    }
    setVisible (true);
    toFront (true);
    // Has to follow setVisible, since Focus gives up on a dialog that is not showing.
    Focus (target);
    return true;
}

void BrowserChooserDlg::StartScan (const juce::StringArray& paths)
{
    // Returns without a word when there is nothing to scan or a scan is under way, so the worker
    // is never set up or started twice at once.
    if (paths.isEmpty() || m_worker.isThreadRunning())
        return;
    m_cancelled = false;
    if (m_labelDirectory != nullptr)
    {
        // Only the first path is displayed, although the worker gets all of them.
        m_labelDirectory->setText (paths[0], juce::dontSendNotification);
        m_labelDirectory->setTooltip (paths[0]);
    }
    if (m_progressBar != nullptr)
        m_progressBar->SetText ("Scanning...");
    // Cancel alone stays usable during the scan. The check boxes are locked because their values
    // are handed to the worker once, just below.
    SetButtonsEnabled (false, true, false, false);
    m_worker.SetWavChannels (m_config != nullptr ? m_config->m_wavImportFormat : 3);
    // Folders and options must be in place before startThread, because the worker may begin
    // reading them at once.
    m_worker.SetFolders (paths, m_recursive, m_includeBanks);
    m_worker.startThread();
    startTimer (kTimerIntervalMs);
}

void BrowserChooserDlg::Browse()
{
    juce::String start;
    if (m_config != nullptr)
        m_config->GetMruImportDirectory (start);
    juce::String title, description;
    GetModeTexts (m_mode, title, description);
    // The answer may arrive after the dialog has been deleted; the safe pointer then reads as null
    // and the callback does nothing.
    juce::Component::SafePointer<BrowserChooserDlg> self (this);
    Dialogs::Get().ChooseFolder (description, juce::File (start), [self] (juce::File folder) {
        // An empty file means that no folder was chosen, so the present list and the remembered
        // directory stay as they are.
        if (self == nullptr || folder == juce::File())
            return;
        if (self->m_config != nullptr)
            self->m_config->m_mruDirImport = folder.getFullPathName();
        // Focus moves to Cancel while it can, because StartScan is about to disable Browse, the
        // button the user has just pressed.
        self->Focus (self->m_btnCancel.get());
        // StartScan does not empty the list itself, so without this a second folder's entries
        // would be added to the first's.
        self->m_entries.clear();
        self->StartScan (juce::StringArray (folder.getFullPathName()));
    });
}

// Has two meanings. During a scan it only stops the worker and leaves the dialog open; with no
// scan running it drops the list and dismisses the dialog. Leaving in the middle of a scan
// therefore takes two presses.
void BrowserChooserDlg::Cancel()
{
    if (m_worker.isThreadRunning())
    {
        // The timer ends the run once the worker has finished its file; it is never killed.
        m_worker.signalThreadShouldExit();
        // The wait is bounded so that a slow file does not hold up the message thread for long. If
        // the worker is still busy afterwards, the timer goes on polling until it stops.
        m_worker.waitForThreadToExit (m_cancelWaitMs);
        m_cancelled = true;
        return;
    }
    // The dialog gives up keyboard focus while hidden; Focus turns it on again at the next Open.
    setWantsKeyboardFocus (false);
    setVisible (false);
    m_entries.clear();
    SetResult (kResultDiscard);
    // Sent after the result is stored, so a listener that calls GetResult sees the new value.
    sendChangeMessage();
}

// Keeping leaves m_entries filled for TakeEntries; discarding empties it first.
void BrowserChooserDlg::Close (bool discard)
{
    setWantsKeyboardFocus (false);
    setVisible (false);
    if (discard)
    {
        m_entries.clear();
        SetResult (kResultDiscard);
    }
    else
        SetResult (kResultKeep);
    sendChangeMessage();
}

void BrowserChooserDlg::SetResult (int result)
{
    // GetResult takes the same lock, so the result can be read from a thread other than the one
    // that set it.
    std::lock_guard<std::mutex> lock (m_resultLock);
    m_result = result;
}

int BrowserChooserDlg::GetResult() const
{
    std::lock_guard<std::mutex> lock (m_resultLock);
    return m_result;
}

// Adds to the end of the destination and leaves what it already holds. The entries are moved, so
// the emptied shells left behind are cleared and a second call adds nothing.
void BrowserChooserDlg::TakeEntries (BrowserEntries& destination)
{
    for (auto& entry : m_entries)
        destination.push_back (std::move (entry));
    m_entries.clear();
}

bool BrowserChooserDlg::GetRecursive() const
{
    // The member stands in when the skin has no such check box.
    return m_checkRecursive != nullptr ? m_checkRecursive->getToggleState() : m_recursive;
}

void BrowserChooserDlg::timerCallback()
{
    // Adds what the worker has found so far to what the dialog already holds. It is read before
    // TakeResults at the end, so the last tick shows the full total.
    const int count = m_worker.GetResultCount() + (int) m_entries.size();
    if (m_progressLabel != nullptr)
        m_progressLabel->setText (CountText (count), juce::dontSendNotification);
    if (m_worker.isThreadRunning())
    {
        juce::String progress;
        m_worker.GetProgressText (progress);
        if (m_progressBar != nullptr)
        {
            // The bar stays full for the whole scan and drops to zero at the end; only its text
            // tells how far the scan has come. An empty text leaves the previous one standing.
            m_progressBar->m_progress = 1.0;
            if (progress.isNotEmpty())
                m_progressBar->SetText (progress);
        }
        return;
    }
    // Reached once the thread has stopped, whether it finished or was cancelled, so the steps
    // below run once for each scan.
    stopTimer();
    if (m_progressBar != nullptr)
    {
        m_progressBar->m_progress = 0.0;
        m_progressBar->SetText (m_cancelled ? "Scan Canceled." : "Scan Complete.");
    }
    // Enabling comes before Focus, which would pass over a Close button that is still disabled.
    SetButtonsEnabled (true, true, true, true);
    Focus (m_btnClose.get());
    // Done for a cancelled scan too, so Close can keep what was found up to then.
    m_worker.TakeResults (m_entries);
}

void BrowserChooserDlg::SetButtonsEnabled (bool browse, bool cancel, bool close, bool checks)
{
    const std::pair<juce::Component*, bool> states[] = { { m_btnBrowse.get(), browse }, { m_btnCancel.get(), cancel },
                                                         { m_btnClose.get(), close },   { m_checkRecursive.get(), checks },
                                                         { m_checkBankFiles.get(), checks } };
    for (const auto& [component, enabled] : states)
        if (component != nullptr)
            component->setEnabled (enabled);
}

void BrowserChooserDlg::Focus (juce::Component* target)
{
    // Undoes the switch-off in Cancel and Close, even when the dialog is not showing yet.
    setWantsKeyboardFocus (true);
    if (! isShowing())
        return;
    // With no usable target the dialog takes the focus itself, so that keyPressed still receives
    // Escape.
    if (target != nullptr && target->isEnabled())
        GiveDialogKeyboardFocus (*target);
    else
        grabKeyboardFocus();
}

void BrowserChooserDlg::changeListenerCallback (juce::ChangeBroadcaster* source)
{
    auto* button = dynamic_cast<VEXLPaintedButton*> (source);
    // Other senders and other change codes are ignored; only a toggle counts as a press.
    if (button == nullptr || button->GetChangeCode() != PCC_TOGGLE)
        return;
    if (button == m_btnClose.get())
        Close (false);
    else if (button == m_btnCancel.get())
        Cancel();
    else if (button == m_btnBrowse.get())
        Browse();
}

// StartScan reads these members and not the boxes, so a new tick applies from the next scan. The
// bank files choice lasts from one Open to the next, while Open replaces the recursive one with
// its argument.
void BrowserChooserDlg::buttonClicked (juce::Button* button)
{
    if (button == m_checkRecursive.get())
        m_recursive = button->getToggleState();
    else if (button == m_checkBankFiles.get())
        m_includeBanks = button->getToggleState();
}

bool BrowserChooserDlg::keyPressed (const juce::KeyPress& key)
{
    if (key != juce::KeyPress::escapeKey)
        return false;
    // Escape follows the same two steps as the button: it stops a running scan first, and the next
    // press closes the dialog.
    Cancel();
    return true;
}

// Passes on focus that lands on the dialog itself: to Cancel during a scan, otherwise to Close if
// there is a finished scan to keep, otherwise to Browse. Cancel remains the choice when neither of
// those is enabled.
void BrowserChooserDlg::focusGained (FocusChangeType)
{
    juce::Component* target = m_btnCancel.get();
    if (! m_worker.isThreadRunning())
    {
        if (m_btnClose != nullptr && m_btnClose->isEnabled())
            target = m_btnClose.get();
        else if (m_btnBrowse != nullptr && m_btnBrowse->isEnabled())
            target = m_btnBrowse.get();
    }
    if (target != nullptr && target->isShowing() && target->isEnabled())
        target->grabKeyboardFocus();
}

void BrowserChooserDlg::paint (juce::Graphics& g)
{
    g.fillAll (m_backdropColour);
    g.setColour (m_boxColour);
    // Uses the box as centred when the skin was read, so it lines up with the widgets placed by
    // the same offset.
    g.fillRoundedRectangle (m_boxBounds.toFloat(), m_cornerSize);
}

void BrowserChooserDlg::Rescale (bool setBounds)
{
    // The transform zooms the children with the dialog.
    ApplyStandardRescale (*this, setBounds);
}
