/*
 * Compares a device's firmware with the version a feed offers, shows the offer or the end-of-life
 * notice, and downloads the firmware into memory. RunCheck reads the feed itself and OfferFirmware
 * takes a record read elsewhere; both store it in m_firmwareInfo, which EvaluateOffer judges and
 * StartDownload takes its address from. The download runs on its own thread and reports through
 * the atomic m_progress, which a timer polls in CheckDownload. Once the thread has ended,
 * CheckDownload copies its result under m_lock and sends a change message, after which the
 * download getters may be read.
 */
#include "updater/checks/VEXLFirmwareUpdate.h"

#include "core/Dialogs.h"
#include "core/SkinValueParsers.h"
#include "core/UntrustedXml.h"
#include "core/WebPages.h"
#include "device/family/DeviceRecords.h"
#include "device/link/DeviceModelTables.h"
#include "skin/SkinManager.h"
#include "skin/SkinRectangle.h"
#include "updater/checks/FeedReading.h"
#include "updater/checks/UpdateViews.h"
#include "widgets/SkinWidgetFactory.h"
#include "widgets/VEXLDrawableButton.h"
#include "widgets/VEXLLabelComponent.h"
#include "widgets/VEXLMultiLineLabelComponent.h"

namespace
{
// A flag carried inside the major number, not part of it. It is worth 64, so a model that uses it
// can only count majors below 64.
constexpr juce::uint32 kBetaBit = 0x40;

// Models outside this list keep their major number whole, even when the flag's bit is set in it.
bool MarksBeta (juce::uint8 model)
{
    return model == 16 || model == 17 || model == 18 || model == 20;
}

juce::String VersionText (juce::uint8 model, int major, int minor)
{
    DEVICE_INFO info;
    info.model = model;
    info.major = (juce::uint32) major;
    info.minor = (juce::uint32) minor;
    // The minor is padded to two digits before the number is made: 1 and 5 give 1.05, 1 and 50
    // give 1.50. Unpadded, both would come out as 1.5.
    info.version = (float) (juce::String (major) + "." + juce::String (minor).paddedLeft ('0', 2)).getDoubleValue();
    juce::String name, text;
    FormatFirmwareVersion (info, name, text);
    return text;
}
} // namespace

// With no device given, the device version stays 0.0, so EvaluateOffer takes any offered version
// above 0.0 as newer.
VEXLFirmwareUpdate::VEXLFirmwareUpdate (const SkinManager* skin, juce::PropertySet* settings, juce::String host)
    : VEXLFirmwareUpdate (skin, 0, 0, 0, {}, settings, false, {}, std::move (host))
{
}

VEXLFirmwareUpdate::VEXLFirmwareUpdate (const SkinManager* skin, juce::uint8 model, juce::uint32 major,
                                        juce::uint32 minor, juce::String versionText, juce::PropertySet* settings,
                                        bool encrypted, juce::String keyText, juce::String host)
    : m_model (model), m_versionText (std::move (versionText)), m_settings (settings), m_keyText (std::move (keyText)),
      m_host (feedreading::NormaliseHost (host))
{
    // The flag must leave the major before EvaluateOffer compares it. Model 16 with major 67
    // (0x43) becomes major 3 with beta set; left in, 67 would beat an offered 4 and hide the
    // update.
    if (MarksBeta (model) && (major & kBetaBit) != 0)
    {
        major &= ~kBetaBit;
        m_deviceVersion.beta = true;
    }
    m_deviceVersion.major = (juce::int32) major;
    m_deviceVersion.minor = (juce::int32) minor;
    m_firmwareInfo.encrypted = encrypted;
    // Needs m_host already set, because the link label made here shows the support page's address.
    InitializeSkinComponents (skin);
    LoadSettings();
}

VEXLFirmwareUpdate::~VEXLFirmwareUpdate()
{
    // The timer goes first, so that no further check can start while the download thread is being
    // taken down.
    stopTimer (0);
    m_download.reset();
}

juce::String VEXLFirmwareUpdate::GetSupportPage() const
{
    return m_host + "/support";
}

// Builds only what the skin describes. A missing section or widget leaves its pointer null, which
// the other methods test for; without "InfoDlg" there is no offer dialog at all.
void VEXLFirmwareUpdate::InitializeSkinComponents (const SkinManager* skin)
{
    if (skin == nullptr || ! skin->IsLoaded() || skin->GetSkinXml() == nullptr)
        return;
    auto* section = FirstChildTagged (*skin->GetSkinXml(), "FirmwareUpdateSkin");
    if (section == nullptr)
        return;

    if (auto* info = FirstChildTagged (*section, "InfoDlg"))
    {
        m_infoView = std::make_unique<juce::Component> ("Update Info");
        m_infoView->setSize (info->getIntAttribute ("width"), info->getIntAttribute ("height"));
        for (auto* widget : ChildrenTagged (*info, "Widget"))
        {
            const auto name = widget->getStringAttribute ("name");
            if (name == "infoLabel" || name == "infoButtonLabel" || name == "additionalInfoLinkLabel")
            {
                // A reference to the owning member itself, so the assignment below fills the right
                // one and the later address comparison can tell the link label from the other two.
                auto& label = name == "infoLabel" ? m_infoLabel : name == "infoButtonLabel" ? m_infoButtonLabel : m_linkLabel;
                label = updateviews::MakeLabel (skin, *widget);
                if (label == nullptr)
                    continue;
                if (&label == &m_linkLabel)
                {
                    label->setColour (juce::Label::textColourId, juce::Colour (0xff0000ff));
                    // Only the visible text loses the scheme; mouseDown opens the full address.
                    label->setText (GetSupportPage().fromFirstOccurrenceOf ("://", false, false),
                                    juce::dontSendNotification);
                    label->setMouseCursor (juce::MouseCursor::PointingHandCursor);
                    // The label's clicks reach this component's mouseDown, which has to check
                    // which component they came from.
                    label->addMouseListener (this, false);
                }
                m_infoView->addAndMakeVisible (*label);
            }
            else if (name == "additionalInfoLabel")
            {
                const auto r = ParseSkinRectangle (widget->getStringAttribute ("bounds"));
                m_additionalInfo = std::make_unique<VEXLMultiLineLabelComponent> (
                    skin, r.getX(), r.getY(), r.getWidth(), r.getHeight(), "Component Text Label",
                    "To view release note history and special firmware attachments\ndownload firmware from",
                    0xffd3d3d3, 0xff000000, juce::String());
                m_infoView->addAndMakeVisible (*m_additionalInfo);
            }
            else if (name == "infoNotes")
            {
                m_infoNotes = std::make_unique<juce::TextEditor> ("infoNotes");
                m_infoNotes->setBounds (ParseSkinRectangle (widget->getStringAttribute ("bounds")));
                m_infoNotes->setColour (juce::TextEditor::outlineColourId, juce::Colours::black);
                m_infoNotes->setScrollbarsShown (true);
                m_infoNotes->setReadOnly (true);
                m_infoNotes->setMultiLine (true, true);
                m_infoView->addAndMakeVisible (*m_infoNotes);
            }
            else if (name == "releaseNotesToggle")
            {
                m_releaseNotesToggle = std::make_unique<juce::ToggleButton> (widget->getStringAttribute ("text"));
                m_releaseNotesToggle->setColour (juce::ToggleButton::tickColourId,
                                                 juce::Colour (ParseSkinColour (widget->getStringAttribute ("buttonColor"))));
                m_releaseNotesToggle->setColour (
                    juce::TextButton::buttonOnColourId,
                    juce::Colour (ParseSkinColour (widget->getStringAttribute ("focusedOutlineColor"))));
                m_releaseNotesToggle->setBounds (ParseSkinRectangle (widget->getStringAttribute ("toggleRect")));
                m_releaseNotesToggle->addListener (this);
                m_infoView->addAndMakeVisible (*m_releaseNotesToggle);
            }
            else if (name == "btnOkay" || name == "btnCancel")
            {
                const bool ok = name == "btnOkay";
                // OK starts disabled. It is turned on by the release notes toggle in
                // buttonClicked, or by ShowOffer when the skin has no such toggle.
                if (auto* button = m_offerButtons.Add (skin, *widget, ok, this, *m_infoView); button != nullptr && ok)
                    SetComponentEnabled (button, false, true, 0.3f, 1.0f);
            }
        }
    }
    if (auto* progress = FirstChildTagged (*section, "DownloadProgressDlg"))
    {
        // The progress view is this component itself, so the skin's dialog size becomes its own
        // size.
        setSize (progress->getIntAttribute ("width"), progress->getIntAttribute ("height"));
        for (auto* widget : ChildrenTagged (*progress, "Widget"))
            m_progressView.AddWidget (skin, *widget, *this, m_progressShown, this, std::nullopt);
    }
}

// Read once, at construction: a later change of the settings does not reach this object. Without
// settings the folder is the user's home and checks are not skipped.
void VEXLFirmwareUpdate::LoadSettings()
{
    const auto home = juce::File::getSpecialLocation (juce::File::userHomeDirectory);
    m_firmwareFolder = home;
    if (m_settings == nullptr)
        return;
    const auto stored = m_settings->getValue ("FIRMWARE_UPDATE_DIR");
    // A stored folder that is relative or no longer exists is replaced by the home folder, and the
    // setting is rewritten to match. The absolute test comes first because juce::File expects a
    // full path.
    if (stored.isNotEmpty() && juce::File::isAbsolutePath (stored) && juce::File (stored).isDirectory())
        m_firmwareFolder = juce::File (stored);
    else
        m_settings->setValue ("FIRMWARE_UPDATE_DIR", home.getFullPathName());
    m_skipCheck = m_settings->getBoolValue ("FIRMWARE_UPDATE_SKIP_CHECK", false);
}

// The skip setting is tested before the feed is read, so a skipped check costs no request. A feed
// that cannot be read gives 0, the same as nothing to offer.
int VEXLFirmwareUpdate::RunCheck (bool force, FIRMWARE_INFO* out)
{
    if (m_skipCheck && ! force)
        return 0;
    if (! ReadFirmwareFeed (m_model, m_firmwareInfo, feedreading::kTimeoutMs, m_host))
        return 0;
    return EvaluateOffer (out);
}

int VEXLFirmwareUpdate::OfferFirmware (const FIRMWARE_INFO& info, bool force, FIRMWARE_INFO* out)
{
    if (m_skipCheck && ! force)
        return 0;
    // The whole record is replaced, including the encrypted flag given at construction, so
    // StartDownload follows the record passed in here.
    m_firmwareInfo = info;
    return EvaluateOffer (out);
}

// Codes 1 and 3 only report newer firmware and leave showing it to the caller. Code 2 shows its
// notice here, before returning.
int VEXLFirmwareUpdate::EvaluateOffer (FIRMWARE_INFO* out)
{
    const auto device = m_deviceVersion;
    const auto offered = m_firmwareInfo.version;
    const auto dMajor = (juce::uint32) device.major, oMajor = (juce::uint32) offered.major;
    const auto dMinor = (juce::uint32) device.minor, oMinor = (juce::uint32) offered.minor;
    // Majors decide first, then minors: 2.9 is older than 3.0. At equal numbers a beta on the
    // device still counts as older, so 3.1 beta is offered 3.1, while a plain 3.1 is not.
    const bool newer = dMajor < oMajor || (dMajor == oMajor && dMinor < oMinor)
                       || (dMajor == oMajor && dMinor == oMinor && device.beta);
    int code = 0;
    if (newer)
        code = m_firmwareInfo.compatibility ? 1 : 3;
    else if (m_firmwareInfo.eol)
    {
        ShowOffer (m_firmwareInfo);
        code = 2;
    }
    // The record is handed out whatever the code, so a caller can read it even when nothing is
    // offered.
    if (out != nullptr)
        *out = m_firmwareInfo;
    return code;
}

// Fills the info view from the record and runs it as a dialog. True means that the dialog ended
// with 1; the end-of-life text takes precedence when the record carries that mark.
bool VEXLFirmwareUpdate::ShowOffer (const FIRMWARE_INFO& info)
{
    // A record without a model, marked by 0, is worded as the model this object was made for.
    const auto version = VersionText ((juce::uint8) (info.modelId != 0 ? info.modelId : m_model), info.version.major,
                                      info.version.minor);
    m_progressView.EnableCancel (true);
    const auto setText = [] (auto* label, const juce::String& text) {
        if (label != nullptr)
            label->setText (text, juce::dontSendNotification);
    };
    if (m_infoNotes != nullptr)
        m_infoNotes->setText (info.releaseNotes, false);
    juce::String headline;
    if (info.eol)
    {
        headline = version + " is the final firmware version. No future updates are planned.";
        setText (m_infoButtonLabel.get(), {});
        m_offerButtons.Place (false);
    }
    else
    {
        headline = version + " is available. You have " + m_versionText + " installed.";
        setText (m_infoButtonLabel.get(), "Read the Release Notes before downloading and installing the update.");
        m_offerButtons.Place (true);
    }
    setText (m_infoLabel.get(), headline);
    // With no toggle in the skin, nothing else would enable OK and the offer could not be
    // accepted.
    if (m_offerButtons.ok != nullptr && m_releaseNotesToggle == nullptr)
        SetComponentEnabled (m_offerButtons.ok.get(), true, true, 0.3f, 1.0f);

    if (m_infoView == nullptr)
    {
        // A checker without a skin still tells the user of the end of the line.
        if (info.eol)
            Dialogs::Get().ShowMessage (Dialogs::Icon::Info, "Firmware Update", headline);
        // Without a view there is nobody to accept the offer, so it counts as not accepted.
        return false;
    }
    return updateviews::RunDialog (*m_infoView, "Firmware Update", getParentComponent()) == 1;
}

void VEXLFirmwareUpdate::GetAvailableVersion (juce::String& text, int& major, int& minor) const
{
    major = m_firmwareInfo.version.major;
    minor = m_firmwareInfo.version.minor;
    text = VersionText (m_model, major, minor);
}

// Returns as soon as the thread is started; true says nothing about the outcome. The result of an
// earlier download stays readable until this one ends, so callers have to wait for the change
// message.
bool VEXLFirmwareUpdate::StartDownload()
{
    // The old thread goes before the progress is zeroed, since it could otherwise still write to
    // the same m_progress.
    m_download.reset();
    m_progress = 0.0;
    m_progressShown = 0.0;
    m_download = std::make_unique<VEXLFirmwareUpdateDownloadThread> (juce::URL (m_firmwareInfo.firmwareUrl), m_progress,
                                                                    m_firmwareInfo.encrypted, m_keyText);
    m_download->startThread();
    startTimer (0, 1000);
    return true;
}

// The data lives in the thread object, which is kept after it has ended. It is gone once
// StartDownload is called again, so copy it out before that.
bool VEXLFirmwareUpdate::GetDownloadedData (juce::MemoryBlock& out) const
{
    return m_download != nullptr && m_download->GetData (out);
}

void VEXLFirmwareUpdate::SetProgressText (const juce::String& text)
{
    m_progressView.SetText (text);
}

juce::String VEXLFirmwareUpdate::GetProgressText() const
{
    return m_progressView.GetText();
}

// Only asks the thread to stop. The end is still reported by CheckDownload, with its change
// message.
void VEXLFirmwareUpdate::CancelDownload()
{
    if (m_download != nullptr)
        m_download->RequestCancel();
}

int VEXLFirmwareUpdate::GetDownloadResult() const
{
    const juce::ScopedLock lock (m_lock);
    return m_downloadResult;
}

juce::String VEXLFirmwareUpdate::GetDownloadRefusal() const
{
    const juce::ScopedLock lock (m_lock);
    return m_downloadRefusal;
}

juce::String VEXLFirmwareUpdate::GetDownloadFailure() const
{
    const juce::ScopedLock lock (m_lock);
    return m_downloadFailure;
}

HttpFailureKind VEXLFirmwareUpdate::GetDownloadFailureKind() const
{
    const juce::ScopedLock lock (m_lock);
    return m_downloadFailureKind;
}

void VEXLFirmwareUpdate::buttonClicked (juce::Button* button)
{
    // OK follows the toggle both ways: ticking it enables OK, unticking it disables OK again.
    if (button == m_releaseNotesToggle.get() && m_offerButtons.ok != nullptr)
        SetComponentEnabled (m_offerButtons.ok.get(), m_releaseNotesToggle->getToggleState(), true, 0.3f, 1.0f);
    else if (const int result = m_offerButtons.ResultOf (button); result >= 0 && m_infoView != nullptr)
        updateviews::EndDialog (*m_infoView, result);
    else if (button == m_progressView.cancel.get())
        CancelDownload();
}

void VEXLFirmwareUpdate::mouseDown (const juce::MouseEvent& event)
{
    // Clicks on this component itself arrive here too, hence the test of where the event came
    // from.
    if (m_linkLabel != nullptr && event.eventComponent == m_linkLabel.get())
        WebPages::Get().Open (juce::URL (GetSupportPage()));
}

void VEXLFirmwareUpdate::timerCallback (int timerId)
{
    // Closing the progress window counts as cancelling. The first call comes about 1000 ms after
    // StartDownload, so the view has to be on screen by then or the download is cancelled.
    if (m_download != nullptr && ! isShowing())
        m_download->RequestCancel();
    if (timerId == 0)
        CheckDownload();
}

void VEXLFirmwareUpdate::CheckDownload()
{
    if (m_download == nullptr)
        return;
    // The bar's value is copied here on the message thread, so that painting does not read what
    // the download thread is writing.
    m_progressShown = m_progress.load();
    if (m_progressView.bar != nullptr)
        m_progressView.bar->repaint();
    if (m_download->isThreadRunning())
    {
        // All bytes have arrived but the thread is still at work on them, so the view changes to
        // its processing state and the wait goes on.
        if (m_progressShown == 1.0)
            m_progressView.ShowProcessing();
        return;
    }
    // Stopped before the end is reported. The thread object stays, so another tick would find it
    // ended and report it a second time.
    stopTimer (0);
    updateviews::EndDialog (*this, 0);
    {
        // All four values are taken together before the message goes out, so a listener that reads
        // them finds this download's outcome.
        const juce::ScopedLock lock (m_lock);
        m_downloadResult = m_download->GetResult();
        m_downloadRefusal = m_download->GetRefusal();
        m_downloadFailure = m_download->GetFailure();
        m_downloadFailureKind = m_download->GetFailureKind();
    }
    sendChangeMessage();
}

juce::String VEXLFirmwareUpdate::GetHeadline() const
{
    return m_infoLabel != nullptr ? m_infoLabel->getText() : juce::String();
}

juce::String VEXLFirmwareUpdate::GetNotes() const
{
    return m_infoNotes != nullptr ? m_infoNotes->getText() : juce::String();
}

juce::Button* VEXLFirmwareUpdate::GetOkayButton() const { return m_offerButtons.ok.get(); }
juce::Component* VEXLFirmwareUpdate::GetLinkLabel() const { return m_linkLabel.get(); }
