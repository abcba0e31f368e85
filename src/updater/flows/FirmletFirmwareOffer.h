#pragma once

#include "updater/checks/FirmwareFeed.h"
#include "updater/device/FirmletAlerts.h"
#include "updater/device/firmletDevice.h"
#include "updater/flows/UpdateJobs.h"

#include <juce_events/juce_events.h>

#include <memory>

/** The updater's offer of newer firmware from the maker's feed: the background check per
    connection (its result kept for 30 minutes), the skipped versions, the offer panel, the
    download into memory and where the bytes go (the file to send, or the install panel for
    a set of several files). Results are applied on a later turn of the message loop, never
    inside the window's tick. Owned by the updater window, which it reaches through Host; what
    it shows it asks of the window's views, what went wrong it tells through the window's
    alerts. Message thread only. */
class FirmletFirmwareOffer : private juce::ChangeListener, public juce::AsyncUpdater
{
public:
    static constexpr juce::uint32 kCacheMs = 1800000;
    /** What a failed download says: cut short or not answered, with its cause in words
        that follow a colon; or damaged. */
    static juce::String MakeDownloadCutText (const juce::String& cause, HttpFailureKind kind);
    static const char* const kDownloadDamagedText;

    /** What the window knows of the connected device when the flow asks. */
    struct OFFER_CONTEXT
    {
        firmletDevice* device = nullptr;
        firmletDevice::MODEL_ENTRY entry;
        DEVICE_INFO info;
        DEVICE_CAPS caps;
        bool firmwareReplyOk = false;
        juce::String firmwareVersionText;
        bool sendMode = true;
        bool fileIsDownloadedFirmware = false;
    };

    struct Host
    {
        virtual ~Host() = default;
        virtual OFFER_CONTEXT GetOfferContext() const = 0;
        /** The pending mark of the tick's check request is cleared: it may start anew. */
        virtual void OnCheckSettled() = 0;
        /** A single downloaded image: checked and made the file to send. */
        virtual void TakeDownloadedImage (const juce::MemoryBlock& bytes) = 0;
        /** A verified archive of several files: shown on the install panel. */
        virtual void ShowInstallSet (const juce::MemoryBlock& archive, const FIRMWARE_INFO& offer) = 0;
        virtual const juce::MemoryBlock& GetFileData() const = 0;
        virtual juce::PropertySet* GetSettingsFile() = 0;
        virtual juce::String GetReceiveFolder() const = 0;
        virtual void SaveReceiveFolder (const juce::String& folder) = 0;
        virtual void SkipVersion (bool skip, uint8_t model, int major, int minor) = 0;
        virtual bool IsVersionSkipped (uint8_t model, int major, int minor) const = 0;
    };

    /** The views and the alerts are the window's and outlive the flow. */
    FirmletFirmwareOffer (Host& host, FirmletOfferViews& views, FirmletAlerts& alerts, juce::String feedHost);
    ~FirmletFirmwareOffer() override;

    void SetFeedHost (const juce::String& host) { m_feedHost = host; }

    /** The tick's step: starts the feed check, or applies a cached or skipped one (posted). */
    void StartCheck();
    /** The tick's step: takes a finished check and posts its result. */
    void CollectCheck();
    /** Applies a check's result at once; the posted road ends here. */
    void ApplyResult (bool found, const FIRMWARE_INFO& record);
    /** Everything of the last connection forgotten except the cache and the offered version. */
    void ResetForNewDevice();
    void SetForceOffer (bool force) { m_forceOffer = force; }
    /** The install panel is up: this connection offers nothing. */
    void MarkCheckDone() { m_checkDone = true; }
    /** The tick's step once a check is due: starts it, unless this connection's is done or
        the install panel is up (then it offers nothing); true when it started. */
    bool StartDueCheck (bool installShown)
    {
        if (m_checkDone)
            return false;
        if (installShown)
        {
            MarkCheckDone();
            return false;
        }
        StartCheck();
        return true;
    }

    /** The notice clicked: saves downloaded firmware (Ctrl held), else shows the offer. */
    void OnNoticeClicked (bool noticeDownloaded);
    void ShowPanel();
    /** The panel's Download. */
    void StartDownload();
    /** The panel's Cancel: the skip box decides whether the version is remembered. */
    void DeclineOffer (bool skipChecked);
    void SaveDownloadedFirmware();

    bool IsCheckDone() const { return m_checkDone; }
    bool IsCheckRunning() const { return m_thread != nullptr; }
    bool IsOffered() const { return m_offered; }
    bool IsDownloading() const { return m_downloading; }
    bool IsForcingOffer() const { return m_forceOffer; }
    const juce::String& GetOfferVersionText() const { return m_offerVersionText; }
    const FIRMWARE_INFO& GetOffer() const { return m_offer; }
    FirmwareDownloadJob* GetUpdate() const { return m_update.get(); }

private:
    void changeListenerCallback (juce::ChangeBroadcaster* source) override;
    void handleAsyncUpdate() override;
    void Post (bool found, const FIRMWARE_INFO& record);
    void OnDownloadFinished();
    /** Every file of a set read through the CRC and digest check; false for a broken set. */
    static bool IsSetIntact (const juce::MemoryBlock& archive, const FIRMWARE_INFO& offer);

    Host& m_host;
    FirmletOfferViews& m_views;
    FirmletAlerts& m_alerts;
    juce::String m_feedHost;
    std::unique_ptr<FirmwareDownloadJob> m_update;
    std::unique_ptr<FirmwareFeedReader> m_thread;
    juce::uint16 m_threadModel = 0;
    juce::uint32 m_checkedMajor = 0, m_checkedMinor = 0;
    struct CACHED_OFFER
    {
        bool valid = false;
        juce::uint16 modelId = 0;
        juce::uint32 time = 0;
        FIRMWARE_INFO record;
    } m_cached;
    bool m_resultPosted = false, m_postedFound = false;
    FIRMWARE_INFO m_postedRecord;
    FIRMWARE_INFO m_offer;
    juce::String m_offerVersionText;
    int m_offerMajor = 0, m_offerMinor = 0;
    bool m_checkDone = false, m_offered = false, m_downloading = false, m_forceOffer = false;

    JUCE_DECLARE_WEAK_REFERENCEABLE (FirmletFirmwareOffer)
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (FirmletFirmwareOffer)
};
