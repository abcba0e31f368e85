/*
 * Takes a connection from the feed check to the delivered bytes. StartCheck answers from the skip
 * setting, the cache or a new reader thread; CollectCheck picks up the thread's record, and these
 * roads meet in Post, whose async update runs ApplyResult and decides m_offered. From there the
 * notice leads to ShowPanel and StartDownload, and the job's end broadcaster leads to
 * OnDownloadFinished, which passes the bytes to the host or tells the failure. m_offer, filled in
 * ApplyResult, says whether those bytes are a set and which assets to check.
 */
#include "updater/flows/FirmletFirmwareOffer.h"

#include "core/Clock.h"
#include "core/Dialogs.h"
#include "core/GeneralHelpers.h"
#include "core/HttpFailure.h"
#include "core/OutsideFileName.h"
#include "core/SaveFileChoice.h"
#include "updater/flows/FirmwareArchive.h"

namespace
{
/** What a failed firmware download leaves: the device as it was. */
constexpr const char* kNothingSentText = "Nothing was sent to the device.";
} // namespace

FirmletFirmwareOffer::FirmletFirmwareOffer (Host& host, FirmletOfferViews& views, FirmletAlerts& alerts, juce::String feedHost)
    : m_host (host), m_views (views), m_alerts (alerts), m_feedHost (std::move (feedHost))
{
}

FirmletFirmwareOffer::~FirmletFirmwareOffer()
{
    cancelPendingUpdate();
    m_thread.reset(); // aborts the read and joins
    if (m_update != nullptr)
        m_update->GetEndBroadcaster().removeChangeListener (this);
}

void FirmletFirmwareOffer::StartCheck()
{
    // A result on its way to the message loop is this connection's answer.
    if (m_thread != nullptr || m_resultPosted)
        return;
    const auto context = m_host.GetOfferContext();
    if (m_update != nullptr)
        m_update->GetEndBroadcaster().removeChangeListener (this);
    // A download of the last connection goes with its component, and so does its popup.
    if (m_downloading)
        m_views.RemoveDownload();
    m_update = m_views.MakeFirmwareDownload (context.entry.model, context.info.major, context.info.minor,
                                             context.firmwareVersionText, m_host.GetSettingsFile(), m_feedHost);
    m_update->GetEndBroadcaster().addChangeListener (this);
    m_downloading = false;
    // A skipped check is posted as "nothing found", so it still passes through ApplyResult and
    // marks the check done.
    if (m_update->IsSkipCheckSet())
    {
        Post (false, {});
        return;
    }
    // The difference is unsigned 32-bit, so it holds when the clock wraps: stored at 4294967000
    // and now 704 gives 1000 ms. At exactly 1800000 ms the record is too old and the feed is read
    // again.
    const auto now = Clock::Get().Now();
    if (m_cached.valid && m_cached.modelId == context.entry.model && now - m_cached.time < kCacheMs)
    {
        Post (true, m_cached.record);
        return;
    }
    // Remembered for CollectCheck, which drops the answer if another model or firmware version is
    // connected by then.
    m_checkedMajor = context.info.major;
    m_checkedMinor = context.info.minor;
    m_threadModel = context.entry.model;
    m_thread.reset();
    m_thread = std::make_unique<FirmwareFeedReader> (m_threadModel, m_feedHost);
}

void FirmletFirmwareOffer::CollectCheck()
{
    if (m_thread == nullptr || ! m_thread->IsDone())
        return;
    auto thread = std::move (m_thread);
    FIRMWARE_INFO record;
    const bool found = thread->GetResult (record);
    // Cached under the model it was read for, even if that device has gone meanwhile. A failed
    // read is not cached, so the next check asks the feed again.
    if (found)
        m_cached = { true, m_threadModel, Clock::Get().Now(), record };
    const auto context = m_host.GetOfferContext();
    // A mismatch leaves m_checkDone false: the record is not applied, and a later StartDueCheck
    // may check for the device now connected.
    if (context.firmwareReplyOk && m_update != nullptr && m_threadModel == context.entry.model
        && m_checkedMajor == context.info.major && m_checkedMinor == context.info.minor)
        Post (found, record);
    else
        m_host.OnCheckSettled();
}

void FirmletFirmwareOffer::Post (bool found, const FIRMWARE_INFO& record)
{
    // The end-of-life notice is modal: it must not run inside the tick.
    m_resultPosted = true;
    m_postedFound = found;
    m_postedRecord = record;
    triggerAsyncUpdate();
}

void FirmletFirmwareOffer::handleAsyncUpdate()
{
    if (! m_resultPosted)
        return;
    // The flag and the stored record are cleared before ApplyResult, which may show a modal
    // notice, so the same result cannot be applied twice.
    m_resultPosted = false;
    const auto record = m_postedRecord;
    m_postedRecord = {};
    ApplyResult (m_postedFound, record);
}

void FirmletFirmwareOffer::ApplyResult (bool found, const FIRMWARE_INFO& record)
{
    // A check marked done after the result was posted, as when the install panel came up, wins:
    // the late result changes nothing.
    if (m_update == nullptr || m_checkDone)
        return;
    // Without a record the code is 0. Codes 1 and 3 both offer, but only 1 respects a skipped
    // version; 0 withdraws the offer.
    int code = found ? m_update->OfferFirmware (record, false, &m_offer) : 0;
    m_update->GetAvailableVersion (m_offerVersionText, m_offerMajor, m_offerMinor);
    // Forcing lifts only a 0, and only with a model id in m_offer; the result is then a plain 1,
    // so a skipped version is not offered even when forced.
    if (m_forceOffer && code == 0 && m_offer.modelId != 0)
        code = 1;
    const auto model = m_host.GetOfferContext().entry.model;
    if (code == 1)
    {
        if (! m_host.IsVersionSkipped (model, m_offerMajor, m_offerMinor))
            m_offered = true;
    }
    else if (code == 3)
        m_offered = true;
    else if (code == 0)
        m_offered = false;
    m_checkDone = true;
    m_host.OnCheckSettled();
}

void FirmletFirmwareOffer::ResetForNewDevice()
{
    // Both steps are needed: the cancel keeps the old device's result from being applied to the
    // new one, and the cleared flag lets StartCheck run again. A running reader goes on;
    // CollectCheck judges its answer.
    cancelPendingUpdate();
    m_resultPosted = false;
    m_checkDone = false;
    m_offered = false;
    m_forceOffer = false;
    m_offer = {};
}

void FirmletFirmwareOffer::OnNoticeClicked (bool noticeDownloaded)
{
    if (noticeDownloaded)
        SaveDownloadedFirmware();
    else
        ShowPanel();
}

void FirmletFirmwareOffer::ShowPanel()
{
    if (! m_offered || m_downloading || m_update == nullptr)
        return;
    m_views.ShowOfferPanel (m_host.GetOfferContext().info, m_offer);
}

void FirmletFirmwareOffer::StartDownload()
{
    m_views.CloseOfferPanel();
    if (m_update == nullptr)
        return;
    // While this is set, ShowPanel does not open and StartCheck knows there is a popup to take
    // down.
    m_downloading = true;
    m_views.ShowDownload (*m_update, [this]
    {
        if (m_update != nullptr)
            m_update->CancelDownload();
    });
    m_update->StartDownload();
    const auto context = m_host.GetOfferContext();
    m_update->SetProgressText ("Downloading " + firmletDevice::GetShortModelName (context.entry.model, context.entry.displayName)
                               + " firmware " + m_offerVersionText + juce::String (juce::CharPointer_UTF8 ("\xe2\x80\xa6")));
}

juce::String FirmletFirmwareOffer::MakeDownloadCutText (const juce::String& cause, HttpFailureKind kind)
{
    return ExplainFailedDownload ("firmware", {}, cause, kind, kNothingSentText, "click the notice to download it again");
}
const char* const FirmletFirmwareOffer::kDownloadDamagedText =
    "The downloaded firmware failed its integrity check.\n\nNothing was sent to the device. Click the notice to "
    "download it again; if it fails again, contact support.";

void FirmletFirmwareOffer::DeclineOffer (bool skipChecked)
{
    // m_offered stays set, so the notice can open the panel again; the skip is looked at in the
    // next ApplyResult.
    m_host.SkipVersion (skipChecked, m_host.GetOfferContext().entry.model, m_offerMajor, m_offerMinor);
    m_views.CloseOfferPanel();
}

void FirmletFirmwareOffer::changeListenerCallback (juce::ChangeBroadcaster* source)
{
    if (m_update != nullptr && source == &m_update->GetEndBroadcaster())
        OnDownloadFinished();
}

bool FirmletFirmwareOffer::IsSetIntact (const juce::MemoryBlock& archive, const FIRMWARE_INFO& offer)
{
    // Without this an offer with no listed files would pass the loop unchecked.
    if (offer.zipAssets.isEmpty())
        return false;
    for (const auto& asset : offer.zipAssets)
    {
        juce::MemoryBlock entry;
        juce::String refusal;
        // A file the archive lacks is refused when it is begun; a damaged one never gets that far.
        if (! FirmwareArchive::ReadSetEntry (archive, asset.filename, entry, refusal) && refusal.isNotEmpty())
            return false;
    }
    return true;
}

void FirmletFirmwareOffer::OnDownloadFinished()
{
    if (m_update == nullptr)
        return;
    m_downloading = false;
    const int outcome = m_update->GetDownloadResult();
    m_views.RemoveDownload();
    juce::MemoryBlock bytes;
    // The data is asked for only after outcome 1. An outcome of 1 with zero bytes counts as a
    // failure below: its cause is empty, so the text says that the server sent an empty file.
    const bool hasBytes = outcome == 1 && m_update->GetDownloadedData (bytes) && ! bytes.isEmpty();
    // Each failure says its cause and what to do; nothing of a failed download reaches the device.
    const auto refusal = outcome == 3 ? m_update->GetDownloadRefusal() : juce::String();
    if (outcome == 2)
        m_alerts.Tell (FirmletAlerts::Kind::Info, "Rigwright III", "Update canceled.");
    else if (refusal.isNotEmpty())
        // No connection was made: not the network's fault, and the setting that allows it is named.
        m_alerts.Tell (FirmletAlerts::Kind::Warning, "Rigwright III", ExplainFailedDownload ("firmware", refusal, {}, HttpFailureKind::refused, kNothingSentText, {}));
    else if (outcome == 3 || (outcome == 1 && ! hasBytes))
    {
        const auto cause = outcome == 3 ? m_update->GetDownloadFailure() : juce::String();
        m_alerts.Tell (FirmletAlerts::Kind::Warning, "Rigwright III",
                       cause.isNotEmpty() ? MakeDownloadCutText (cause, m_update->GetDownloadFailureKind())
                                          : MakeDownloadCutText ("the server sent an empty file", HttpFailureKind::none));
    }
    else if (hasBytes && m_offer.isZip && ! IsSetIntact (bytes, m_offer))
        m_alerts.Tell (FirmletAlerts::Kind::Warning, "Rigwright III", kDownloadDamagedText);
    else if (hasBytes && m_offer.isZip)
        m_host.ShowInstallSet (bytes, m_offer);
    else if (hasBytes)
        m_host.TakeDownloadedImage (bytes);
}

void FirmletFirmwareOffer::SaveDownloadedFirmware()
{
    if (! m_views.IsSaveKeyDown() || ! m_host.GetOfferContext().fileIsDownloadedFirmware)
        return;
    auto folder = m_host.GetReceiveFolder();
    if (folder.isNotEmpty() && ! folder.endsWithChar (juce::File::getSeparatorChar()))
        folder += juce::File::getSeparatorString();
    // Keeps the last part of the path without its query: "fw/unit.syx?v=2" gives "unit.syx".
    const auto name = m_offer.firmwareUrl.fromLastOccurrenceOf ("/", false, false).upToFirstOccurrenceOf ("?", false, false);
    // A copy: the chooser may answer later, when the host holds another file, and the bytes from
    // the moment of the click must be written.
    const auto data = m_host.GetFileData();
    ChooseFileToSave ("Save Firmware", OutsideNameFile (juce::File (folder), name, {}, "firmware.syx"), "*.syx",
                      [self = juce::WeakReference<FirmletFirmwareOffer> (this), data] (juce::File chosen)
    {
        if (self == nullptr || chosen == juce::File())
            return;
        // Appended, not replaced: "unit.bin" becomes "unit.bin.syx".
        if (! chosen.hasFileExtension ("syx"))
            chosen = juce::File (chosen.getFullPathName() + ".syx");
        const auto result = WriteBlockToFile (chosen.getFullPathName(), data);
        if (result.wasOk())
            self->m_host.SaveReceiveFolder (chosen.getParentDirectory().getFullPathName());
        else
            self->m_alerts.TellLater (FirmletAlerts::Kind::Warning, "Rigwright III", result.getErrorMessage());
    });
}
