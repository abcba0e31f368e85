#pragma once

#include "updater/checks/UpdateFeed.h"
#include "updater/device/FirmletAlerts.h"
#include "updater/flows/UpdateJobs.h"

#include <juce_events/juce_events.h>

#include <functional>
#include <memory>

/** major.minor, then .build only when build is not 0. */
juce::String FormatVersionNumbers (int major, int minor, int build);

/** The standalone updater's check for a newer version of itself: the background check (once
    unasked, again on btnCheckUpdate), the offer sheet, the installer's download under the
    window's popup and its start. The check's answer is acted on on a later turn of the message
    loop, never inside the window's tick; what it shows it asks of the window's views, its
    notices go through the window's alerts. Owned by the updater window in standalone mode
    only; message thread. */
class FirmletSelfUpdate : private juce::ChangeListener, public juce::AsyncUpdater
{
public:
    /** The updater's own version as the feed compares it. */
    static constexpr int kRunningMajor = 1, kRunningMinor = 15, kRunningBuild = 7;

    struct Host
    {
        virtual ~Host() = default;
        virtual juce::PropertySet* GetSettingsFile() = 0;
        /** The version the window shows as installed (SetVersion's, else 1.15.7). */
        virtual UPDATE_VERSION GetInstalledVersion() const = 0;
    };

    /** The views and the alerts are the window's and outlive the flow. */
    FirmletSelfUpdate (Host& host, FirmletOfferViews& views, FirmletAlerts& alerts, juce::String feedHost);
    ~FirmletSelfUpdate() override;

    void SetFeedHost (const juce::String& host)
    {
        m_feedHost = host;
        m_supportAddress = host + "/support";
    }
    /** What asks the application to quit once the installer runs. */
    std::function<void()> quit;
    /** The support site named in the install-by-hand text. */
    void SetSupportAddress (const juce::String& address) { m_supportAddress = address; }

    void StartUpdaterCheck (bool userAsked);
    /** The tick's step: the first one starts the unasked check (by then the window's host
        has its feed host); a finished check's answer is taken and acted on from the loop. */
    void Tick();
    void CollectCheck();
    void CheckForUpdate (bool force, const UPDATE_PROPERTIES& entry);
    bool ConfirmUpdaterUpdate (const UPDATE_PROPERTIES& entry);

    bool IsCheckRunning() const { return m_thread != nullptr; }
    InstallerDownloadJob* GetUpdate() const { return m_update.get(); }

private:
    void handleAsyncUpdate() override;
    void changeListenerCallback (juce::ChangeBroadcaster* source) override;
    void OnUpdaterDownloadFinished();

    Host& m_host;
    FirmletOfferViews& m_views;
    FirmletAlerts& m_alerts;
    juce::String m_feedHost;
    juce::String m_supportAddress;
    std::unique_ptr<VEXLAutoUpdateThread> m_thread;
    bool m_requested = false, m_autoStarted = false;
    struct ANSWER
    {
        bool pending = false, asked = false, hasEntry = false;
        int code = 0;
        UPDATE_PROPERTIES entry;
        juce::String failure; // why the feed could not be read; empty when it was
    } m_answer;
    std::unique_ptr<InstallerDownloadJob> m_update;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (FirmletSelfUpdate)
};
