/*
 * Takes the user from an update feed to a downloaded installer. RunCheck reads the feed itself and
 * OfferUpdate takes a record already read; both end in ShowOffer, which compares versions, fills
 * the offer view and returns a code for the answer. After an accepted offer DownloadUpdate asks
 * for a folder, starts a download thread and a timer, and CheckDownload polls that thread,
 * publishes its outcome under `m_lock` and notifies the change listeners. The component itself is
 * the progress view, while the offer lives in the separate `m_infoView`. Without a usable skin
 * section neither view has widgets, and the methods cope with the null pointers.
 */
#include "updater/checks/VEXLAutoUpdate.h"

#include "core/Dialogs.h"
#include "core/SkinValueParsers.h"
#include "core/UntrustedXml.h"
#include "skin/SkinManager.h"
#include "skin/SkinRectangle.h"
#include "updater/checks/UpdateViews.h"
#include "widgets/SkinWidgetFactory.h"
#include "widgets/VEXLDrawableButton.h"
#include "widgets/VEXLLabelComponent.h"

namespace
{

juce::String LabelText (const VEXLLabelComponent* label)
{
    return label != nullptr ? label->getText() : juce::String();
}

// Pads to at least two digits: 7 gives "07", 12 stays "12" and 123 stays "123".
juce::String TwoDigits (int value)
{
    return juce::String (value).paddedLeft ('0', 2);
}
} // namespace

// Runs as version 0.0.0 with no key text, so any feed version other than 0.0.0 counts as newer.
VEXLAutoUpdate::VEXLAutoUpdate (const SkinManager* skin, int product, juce::PropertySet* settings, juce::String host)
    : VEXLAutoUpdate (skin, product, { 0, 0, 0 }, settings, false, {}, std::move (host))
{
}

VEXLAutoUpdate::VEXLAutoUpdate (const SkinManager* skin, int product, const UPDATE_VERSION& running,
                                juce::PropertySet* settings, bool encrypted, juce::String keyText, juce::String host)
    : m_product (product), m_running (running), m_settings (settings), m_keyText (std::move (keyText)),
      m_host (std::move (host))
{
    // This is the starting value for the record; reading the feed replaces it only when the feed
    // says something about encryption.
    m_properties.encrypted = encrypted;
    // The widgets must exist before the settings are loaded, because LoadSettings sets the state
    // of the toggle made here.
    InitializeSkinComponents (skin);
    LoadSettings();
}

VEXLAutoUpdate::~VEXLAutoUpdate()
{
    stopTimer();
    m_download.reset(); // before the progress value it writes goes
}

// Subclasses override this to choose another feed. GetFeedUrl and ReadUpdateFeed both go through
// it and make a new feed object for each call, so no feed state is kept between calls.
std::unique_ptr<UpdateFeed> VEXLAutoUpdate::MakeFeed() const
{
    return std::make_unique<UpdateFeed> (m_product, m_host);
}

bool VEXLAutoUpdate::GetFeedUrl (juce::URL& url) const
{
    return MakeFeed()->GetFeedUrl (url);
}

bool VEXLAutoUpdate::ReadUpdateFeed (const juce::String& platformKey, PROPERTIES& properties) const
{
    return MakeFeed()->ReadUpdateFeed (platformKey, properties);
}

// Returns early, leaving the widgets null and the size unset, when there is no loaded skin or it
// has no "AutoUpdateSkin" section.
void VEXLAutoUpdate::InitializeSkinComponents (const SkinManager* skin)
{
    if (skin == nullptr || ! skin->IsLoaded() || skin->GetSkinXml() == nullptr)
        return;
    auto* section = FirstChildTagged (*skin->GetSkinXml(), "AutoUpdateSkin");
    if (section == nullptr)
        return;

    // Two sizes come from the one section: the progress size for this component and the info size
    // for the offer view.
    setSize (section->getIntAttribute ("progressWidth"), section->getIntAttribute ("progressHeight"));
    m_infoView = std::make_unique<juce::Component> ("Update Info");
    m_infoView->setSize (section->getIntAttribute ("infoWidth"), section->getIntAttribute ("infoHeight"));

    for (auto* widget : ChildrenTagged (*section, "Widget"))
    {
        const auto name = widget->getStringAttribute ("name");
        if (name == "infoLabel" || name == "infoButtonLabel")
        {
            auto& label = name == "infoLabel" ? m_infoLabel : m_infoButtonLabel;
            label = updateviews::MakeLabel (skin, *widget);
            if (label != nullptr)
                m_infoView->addAndMakeVisible (*label);
        }
        else if (name == "infoNotes")
        {
            m_infoNotes = std::make_unique<juce::TextEditor> ("infoNotes");
            auto& notes = *m_infoNotes;
            notes.setBounds (widget->getIntAttribute ("positionX"), widget->getIntAttribute ("positionY"),
                             widget->getIntAttribute ("width"), widget->getIntAttribute ("height"));
            notes.setReadOnly (true);
            notes.setMultiLine (true, true);
            notes.setScrollbarsShown (true);
            notes.setIndents (4, 4);
            notes.setColour (juce::TextEditor::outlineColourId, juce::Colours::black);
            notes.setColour (juce::TextEditor::textColourId, juce::Colour (updateviews::kTextColour));
            // A selection swaps the two colours, with the notes' background colour used for the
            // selected text, so it stays readable.
            notes.setColour (juce::TextEditor::highlightColourId, juce::Colour (updateviews::kTextColour));
            notes.setColour (juce::TextEditor::backgroundColourId, juce::Colour (updateviews::kNotesColour));
            notes.setColour (juce::TextEditor::highlightedTextColourId, juce::Colour (updateviews::kNotesColour));
            m_infoView->addAndMakeVisible (notes);
        }
        else if (name == "infoNoCheckOnStartupToggle")
        {
            m_noCheckToggle = std::make_unique<juce::ToggleButton> (widget->getStringAttribute ("text"));
            const juce::Colour colour (updateviews::kTextColour);
            for (const auto id : { juce::ToggleButton::textColourId, juce::ToggleButton::tickColourId,
                                   juce::ToggleButton::tickDisabledColourId })
                m_noCheckToggle->setColour (id, colour);
            m_noCheckToggle->setBounds (ParseSkinRectangle (widget->getStringAttribute ("toggleRect")));
            // A click on the toggle alone stores nothing; buttonClicked reads its state when OK or
            // Cancel is pressed.
            m_noCheckToggle->addListener (this);
            m_infoView->addAndMakeVisible (*m_noCheckToggle);
        }
        else if (name == "infoOkayButton" || name == "infoCancelButton")
            m_offerButtons.Add (skin, *widget, name == "infoOkayButton", this, *m_infoView);
        else
            m_progressView.AddWidget (skin, *widget, *this, m_progressShown, this, juce::String ("Cancel"));
    }
}

// The download folder starts as Downloads in the home folder, or as the home folder when there is
// no Downloads, so it has a value even without settings.
void VEXLAutoUpdate::LoadSettings()
{
    const auto home = juce::File::getSpecialLocation (juce::File::userHomeDirectory);
    m_downloadFolder = home.getChildFile ("Downloads").isDirectory() ? home.getChildFile ("Downloads") : home;
    if (m_settings == nullptr)
        return;
    m_skipCheck = m_settings->getBoolValue ("AUTO_UPDATE_SKIP_CHECK", false);
    if (m_noCheckToggle != nullptr)
        m_noCheckToggle->setToggleState (m_skipCheck, juce::dontSendNotification);
    const auto stored = m_settings->getValue ("AUTO_UPDATE_DIR");
    // The path is tested for being absolute before a File is made from it, since juce::File
    // expects absolute paths. A stored folder that has since been removed, or that is the home
    // folder itself, leaves the default in place.
    if (stored.isNotEmpty() && juce::File::isAbsolutePath (stored) && juce::File (stored).isDirectory()
        && juce::File (stored) != home)
        m_downloadFolder = juce::File (stored);
}

// Reads the feed on the calling thread, then shows the offer. A skipped check, an unreadable feed
// and a feed with nothing to show all return 0, so the caller cannot tell them apart. `force`
// overrides the user's choice to skip checks.
int VEXLAutoUpdate::RunCheck (bool force, const juce::String& platformKey)
{
    // An earlier download may have left the button disabled through ShowProcessing.
    m_progressView.EnableCancel (true);
    if (m_skipCheck && ! force)
        return 0;
    if (! ReadUpdateFeed (platformKey, m_properties))
        return 0;
    return ShowOffer();
}

// Does the work of RunCheck for a record that was read elsewhere, so nothing is fetched here. The
// whole record is replaced, including its `encrypted` flag, and DownloadUpdate later works from
// this copy.
int VEXLAutoUpdate::OfferUpdate (const PROPERTIES& properties, bool force)
{
    m_progressView.EnableCancel (true);
    if (m_skipCheck && ! force)
        return 0;
    m_properties = properties;
    return ShowOffer();
}

// Returns 0 when nothing was shown, 1 when the user accepted and the installer can be downloaded,
// 3 when the user accepted but must install by hand, and 2 when the offer was declined or an
// end-of-life notice was shown. A newer version comes first: the end-of-life notice appears only
// when the feed offers nothing newer.
int VEXLAutoUpdate::ShowOffer()
{
    const auto& p = m_properties;
    const auto setText = [] (auto* component, const juce::String& text) {
        if (component != nullptr)
            component->setText (text, juce::dontSendNotification);
    };
    if (UpdateFeed::IsNewer ({ p.major, p.minor, p.revision }, m_running))
    {
        if (m_infoNotes != nullptr)
            m_infoNotes->setText (p.releaseNotes, false);
        juce::String headline;
        if (m_product == 0 || m_product == 2 || m_product == 4 || m_product == 6)
            headline << "IMPORTANT!\n"
                     << "Before clicking OK to install this update, please review the notes below to ensure your "
                        "hardware has the required firmware version!"
                     << "\n\n";
        // Minor and revision are padded, so 3, 4, 7 reads "3.04.07".
        headline << "Version " << p.major << "." << TwoDigits (p.minor) << "." << TwoDigits (p.revision)
                 << " is available. You have version " << m_running[0] << "." << TwoDigits (m_running[1]) << "."
                 << TwoDigits (m_running[2]) << " installed.";
        // A firmware major of 0 or less adds no firmware sentence.
        if (p.firmwareMajor > 0)
            headline << " It needs Vortane III firmware " << p.firmwareMajor << "." << TwoDigits (p.firmwareMinor)
                     << " or later.";
        setText (m_infoLabel.get(), headline);
        setText (m_infoButtonLabel.get(), "Click OK to download and install the update.");
        m_offerButtons.Place (true);
        // A set `offerHandler` answers in place of the modal dialog, and only its 1 counts as
        // acceptance.
        const int answer = offerHandler ? offerHandler() : (RunOfferDialog() ? 1 : 0);
        // Without an installer address for this platform only a manual install is left.
        if (answer == 1)
            return p.compatibility && p.url.isNotEmpty() ? 1 : 3;
        return 2;
    }
    if (p.eol)
    {
        if (m_infoNotes != nullptr)
            m_infoNotes->setText (p.eolNotes, false);
        // The product named is this program's own for the editor (the feed's texts said
        // another product's name for every product).
        const juce::String product = m_product == 0 ? "Rigwright III" : m_product == 1 ? "Firmlet" : "this product";
        setText (m_infoLabel.get(), juce::String (p.major) + "." + juce::String (p.minor) + "."
                                        + juce::String (p.revision) + " is the final version of " + product
                                        + ". No future updates are planned.");
        setText (m_infoButtonLabel.get(), {});
        m_offerButtons.Place (false);
        // There is nothing to accept here, so the answer is dropped and the result is 2 either
        // way.
        if (offerHandler)
            offerHandler();
        else
            RunOfferDialog();
        return 2;
    }
    return 0;
}

bool VEXLAutoUpdate::RunOfferDialog()
{
    if (m_infoView == nullptr)
        return false; // a skin without the section: nothing to show, nothing accepted
    // Only OK ends the dialog with 1; Cancel, Escape and closing the window give 0 and so count as
    // declined.
    return updateviews::RunDialog (*m_infoView, "Software Update", getParentComponent()) == 1;
}

// True while either view is on screen, the progress view or the offer. CheckDownload treats false
// as the user having closed the window.
bool VEXLAutoUpdate::IsDialogShowing() const
{
    return isShowing() || (m_infoView != nullptr && m_infoView->isShowing());
}

void VEXLAutoUpdate::buttonClicked (juce::Button* button)
{
    // ResultOf gives -1 for the toggle and the progress view's cancel button, so those skip the
    // offer branch. The skip choice is stored for OK and Cancel alike, but not when the window is
    // closed in another way. `m_skipCheck` is left as it is; LoadSettings reads the stored value.
    if (const int result = m_offerButtons.ResultOf (button); result >= 0)
    {
        if (m_noCheckToggle != nullptr && m_settings != nullptr)
            m_settings->setValue ("AUTO_UPDATE_SKIP_CHECK", m_noCheckToggle->getToggleState());
        if (m_infoView != nullptr)
            updateviews::EndDialog (*m_infoView, result);
    }
    else if (button == m_progressView.cancel.get())
        CancelDownload();
}

void VEXLAutoUpdate::ChooseDownloadFolder (std::function<void (juce::String)> chosen)
{
    // The callback may run after this component has been deleted. The safe pointer is then null
    // and `chosen` is not called at all.
    juce::Component::SafePointer<VEXLAutoUpdate> self (this);
    Dialogs::Get().ChooseFolder ("Save installer to...", m_downloadFolder,
                                 [self, chosen = std::move (chosen)] (juce::File folder) {
                                     if (self == nullptr)
                                         return;
                                     // No folder, or one that does not exist, is reported as an
                                     // empty path, and the previous folder stays both in memory
                                     // and in the settings.
                                     if (folder == juce::File() || ! folder.isDirectory())
                                         return chosen ({});
                                     self->m_downloadFolder = folder;
                                     if (self->m_settings != nullptr)
                                         self->m_settings->setValue ("AUTO_UPDATE_DIR", folder.getFullPathName());
                                     chosen (folder.getFullPathName());
                                 });
}

// Returns before the download starts: the work happens once the folder is chosen. `started` gets
// false when no folder was chosen and true once the thread and the timer are started; it is not
// called if this component is gone by then.
void VEXLAutoUpdate::DownloadUpdate (std::function<void (bool)> started)
{
    juce::Component::SafePointer<VEXLAutoUpdate> self (this);
    ChooseDownloadFolder ([self, started = std::move (started)] (juce::String path) {
        if (self == nullptr)
            return;
        if (path.isEmpty())
        {
            if (started)
                started (false);
            return;
        }
        auto& p = self->m_properties;
        const juce::URL url (p.url);
        const auto target = InstallerTarget (juce::File (path), url, p.extension);
        // The previous thread has to go before the progress is zeroed, since it writes the same
        // value and could overwrite the 0.
        self->m_download.reset();
        self->m_progress = 0.0;
        self->m_progressShown = 0.0;
        {
            // Clears the previous outcome so that the getters do not report it for the new
            // download.
            const juce::ScopedLock lock (self->m_lock);
            self->m_downloadResult = 0;
            self->m_verified = false;
            self->m_headFailed = false;
            self->m_downloadRefusal.clear();
            self->m_downloadFailure.clear();
            self->m_downloadFailureKind = HttpFailureKind::none;
        }
        self->m_download = std::make_unique<VEXLAutoUpdateDownloadThread> (url, target, self->m_progress, p.encrypted,
                                                                          self->m_keyText, p.sha256);
        self->m_download->startThread();
        // The thread does not report its end by itself here; the timer drives the polling, so the
        // outcome can be noticed up to about a second late.
        self->startTimer (1000);
        if (started)
            started (true);
    });
}

// Empty before the first download. The thread object is kept after it finishes, so the path stays
// available until the next download replaces it.
juce::String VEXLAutoUpdate::GetInstallerPath() const
{
    return m_download != nullptr ? m_download->GetTarget().getFullPathName() : juce::String();
}

void VEXLAutoUpdate::SetProgressText (const juce::String& text)
{
    m_progressView.SetText (text);
}

// Only asks the thread to stop. The timer keeps running, and CheckDownload finishes up once the
// thread has ended.
void VEXLAutoUpdate::CancelDownload()
{
    if (m_download != nullptr)
        m_download->RequestCancel();
}

// Stays 0 from the start of a download until CheckDownload has seen the thread end. The getters
// below read values published at that same moment, under the same lock.
int VEXLAutoUpdate::GetDownloadResult() const
{
    const juce::ScopedLock lock (m_lock);
    return m_downloadResult;
}

bool VEXLAutoUpdate::DidHeadFail() const
{
    const juce::ScopedLock lock (m_lock);
    return m_headFailed;
}

juce::String VEXLAutoUpdate::GetDownloadRefusal() const
{
    const juce::ScopedLock lock (m_lock);
    return m_downloadRefusal;
}

juce::String VEXLAutoUpdate::GetDownloadFailure() const
{
    const juce::ScopedLock lock (m_lock);
    return m_downloadFailure;
}

HttpFailureKind VEXLAutoUpdate::GetDownloadFailureKind() const
{
    const juce::ScopedLock lock (m_lock);
    return m_downloadFailureKind;
}

bool VEXLAutoUpdate::IsInstallerVerified() const
{
    const juce::ScopedLock lock (m_lock);
    return m_verified;
}

// One poll of the running download. While the thread works it only refreshes the view; after the
// thread has ended it publishes the outcome, notifies the listeners and closes the dialog, in that
// order.
void VEXLAutoUpdate::CheckDownload()
{
    if (m_download == nullptr)
        return;
    // Closing the progress window counts as cancelling. The poll goes on, because the outcome is
    // taken only after the thread has stopped.
    if (! IsDialogShowing())
        m_download->RequestCancel();
    // The bar reads a plain double, so the value the thread writes is copied here and the bar
    // never touches the shared one.
    m_progressShown = m_progress.load();
    if (m_progressView.bar != nullptr)
        m_progressView.bar->repaint();
    if (m_progressShown == 1.0)
        m_progressView.ShowProcessing();
    if (m_download->isThreadRunning())
        return;

    // Stopped first, so that no later tick handles the same finished download again.
    stopTimer();
    {
        // All six values change under one lock, so a reader never finds a half-written text.
        const juce::ScopedLock lock (m_lock);
        m_downloadResult = m_download->GetResult();
        m_verified = m_download->IsVerified();
        m_headFailed = m_download->HeadFailed();
        m_downloadRefusal = m_download->GetRefusal();
        m_downloadFailure = m_download->GetFailure();
        m_downloadFailureKind = m_download->GetFailureKind();
    }
    if (m_download->HeadFailed())
        Dialogs::Get().ShowMessage (Dialogs::Icon::Warning, {}, VEXLAutoUpdateDownloadThread::kHeadError);
    // JUCE delivers change messages later from the message loop, so listeners find the outcome
    // above already in place.
    sendChangeMessage();
    // Has an effect only when this component is the dialog's own content; shown elsewhere, it
    // stays open.
    updateviews::EndDialog (*this, 0);
}

juce::String VEXLAutoUpdate::GetHeadline() const { return LabelText (m_infoLabel.get()); }
juce::String VEXLAutoUpdate::GetHint() const { return LabelText (m_infoButtonLabel.get()); }
juce::String VEXLAutoUpdate::GetNotes() const { return m_infoNotes != nullptr ? m_infoNotes->getText() : juce::String(); }
juce::String VEXLAutoUpdate::GetProgressText() const { return m_progressView.GetText(); }
juce::Button* VEXLAutoUpdate::GetOkayButton() const { return m_offerButtons.ok.get(); }
juce::Button* VEXLAutoUpdate::GetCancelButton() const { return m_offerButtons.cancel.get(); }
juce::Button* VEXLAutoUpdate::GetProgressCancelButton() const { return m_progressView.cancel.get(); }

// Product 0 has no feed address in the base feed class, which is why MakeFeed is overridden below.
Vort3AutoUpdate::Vort3AutoUpdate (const SkinManager* skin, juce::PropertySet* settings, juce::String host)
    : VEXLAutoUpdate (skin, 0, settings, std::move (host))
{
}

Vort3AutoUpdate::Vort3AutoUpdate (const SkinManager* skin, const UPDATE_VERSION& running, juce::PropertySet* settings,
                                  bool encrypted, juce::String keyText, juce::String host)
    : VEXLAutoUpdate (skin, 0, running, settings, encrypted, std::move (keyText), std::move (host))
{
}

// Only the feed differs from the base class; the offer, the folder choice and the download are
// inherited.
std::unique_ptr<UpdateFeed> Vort3AutoUpdate::MakeFeed() const
{
    return std::make_unique<Vort3UpdateFeed> (GetHost());
}
