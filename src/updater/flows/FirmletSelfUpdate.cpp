/*
 * Checks the updater's own feed and carries a newer version through to a started installer. Tick
 * starts one silent check and polls the thread; CollectCheck copies the result into m_answer and
 * posts it, and handleAsyncUpdate decides whether to speak. CheckForUpdate then makes the job,
 * asks the user and starts the download, whose end broadcaster leads to OnUpdaterDownloadFinished.
 * m_requested marks that the user asked, which decides whether a failed check or "nothing newer"
 * is told.
 */
#include "updater/flows/FirmletSelfUpdate.h"

#include "core/ProgramLauncher.h"

namespace
{
constexpr int kProduct = 1; // the updater's own feed

UPDATE_VERSION Running()
{
    return { FirmletSelfUpdate::kRunningMajor, FirmletSelfUpdate::kRunningMinor, FirmletSelfUpdate::kRunningBuild };
}
} // namespace

juce::String FormatVersionNumbers (int major, int minor, int build)
{
    // A zero build is left out: 1, 4, 0 gives "1.4" and 1, 4, 2 gives "1.4.2".
    auto text = juce::String (major) + "." + juce::String (minor);
    if (build != 0)
        text << "." << build;
    return text;
}

// The support address is built from the member m_feedHost, as the parameter has been moved from by
// then; m_feedHost must therefore stay declared before m_supportAddress.
FirmletSelfUpdate::FirmletSelfUpdate (Host& host, FirmletOfferViews& views, FirmletAlerts& alerts, juce::String feedHost)
    : quit ([] {
          if (auto* app = juce::JUCEApplicationBase::getInstance())
              app->systemRequestedQuit();
      }),
      m_host (host), m_views (views), m_alerts (alerts), m_feedHost (std::move (feedHost)),
      m_supportAddress (m_feedHost + "/support")
{
}

FirmletSelfUpdate::~FirmletSelfUpdate()
{
    cancelPendingUpdate();
    m_thread.reset();
    if (m_update != nullptr)
        m_update->GetEndBroadcaster().removeChangeListener (this);
}

void FirmletSelfUpdate::StartUpdaterCheck (bool userAsked)
{
    // An unasked call leaves the mark alone, so it cannot silence a check the user is waiting for.
    if (userAsked)
        m_requested = true;
    // A check already running answers as an asked one: no second thread.
    if (m_thread != nullptr)
        return;
    m_thread = std::make_unique<VEXLAutoUpdateThread>();
    m_thread->StartCheck (kProduct, m_feedHost, Running(), { 0, 0, 0 }, {});
}

void FirmletSelfUpdate::Tick()
{
    // Happens once per object, on the first tick; later ticks only collect.
    if (! m_autoStarted)
    {
        m_autoStarted = true;
        StartUpdaterCheck (false);
    }
    CollectCheck();
}

void FirmletSelfUpdate::CollectCheck()
{
    int code = 0;
    if (m_thread == nullptr || ! m_thread->GetResult (code))
        return;
    // The result is copied out before the thread is dropped, and m_requested is cleared so that a
    // later unasked check stays silent.
    m_answer.pending = true;
    m_answer.code = code;
    m_answer.hasEntry = m_thread->GetUpdateInfo (m_answer.entry);
    m_answer.failure = m_thread->GetFailure();
    m_answer.asked = m_requested;
    m_requested = false;
    m_thread.reset();
    // The offer and its messages are modal: they wait for the loop.
    triggerAsyncUpdate();
}

void FirmletSelfUpdate::handleAsyncUpdate()
{
    if (! m_answer.pending)
        return;
    // Copied and cleared before anything modal is shown: a tick during a message may collect a new
    // answer, and clearing afterwards would wipe it.
    const auto answer = m_answer;
    m_answer = {};
    if (answer.hasEntry)
    {
        // An asked check goes on even with code 0, so that the user can hear that nothing is
        // newer; an unasked one goes on only with code 1.
        if (answer.asked || answer.code == 1)
            CheckForUpdate (true, answer.entry);
    }
    else if (answer.asked)
        // A feed that could not be read is no news that nothing is newer.
        m_alerts.Tell (FirmletAlerts::Kind::Warning, "Software Update",
                       "Could not check for updates: "
                           + (answer.failure.isNotEmpty() ? answer.failure
                                                          : juce::String ("no answer.\n\nPlease check the network connection, then try again.")));
}

void FirmletSelfUpdate::CheckForUpdate (bool force, const UPDATE_PROPERTIES& entry)
{
    if (m_update != nullptr)
        m_update->GetEndBroadcaster().removeChangeListener (this);
    m_views.RemoveDownload(); // it may show the job about to go
    m_update = m_views.MakeInstallerDownload (kProduct, Running(), m_host.GetSettingsFile(), m_feedHost);
    m_update->GetEndBroadcaster().addChangeListener (this);
    const int code = m_update->OfferUpdate (entry, force, [this, entry] { return ConfirmUpdaterUpdate (entry) ? 1 : 0; });
    if (code == 1)
    {
        m_views.ShowDownload (*m_update, [this]
        {
            if (m_update != nullptr)
                m_update->CancelDownload();
        });
        // Lets the callback tell whether its job is still the current one: a later CheckForUpdate
        // may have replaced it, and the old pointer must then not be used.
        auto* update = m_update.get();
        const auto text = "Downloading Firmlet " + FormatVersionNumbers (entry.major, entry.minor, entry.revision)
                          + juce::String (juce::CharPointer_UTF8 ("\xe2\x80\xa6"));
        update->DownloadUpdate ([this, update, text] (bool started)
        {
            if (update != m_update.get())
                return;
            // The popup was shown before the start, so a download that did not start has to take
            // it down again.
            if (started)
                update->SetProgressText (text);
            else
                m_views.RemoveDownload();
        });
    }
    else if (code == 0 && force)
        m_alerts.Tell (FirmletAlerts::Kind::Info, "Software Update", "No update available.");
    else if (code == 3)
        m_alerts.Tell (FirmletAlerts::Kind::Info, "Rigwright III",
                       "The available update must be installed manually.\n\nPlease contact the support team at "
                           + m_supportAddress + " to download the latest version.");
}

bool FirmletSelfUpdate::ConfirmUpdaterUpdate (const UPDATE_PROPERTIES& entry)
{
    // The installed version comes from the host, while the feed check and the job are given
    // Running().
    const auto installed = m_host.GetInstalledVersion();
    return m_views.Ask ({ "FIRMLET UPDATE AVAILABLE",
                          "Firmlet " + FormatVersionNumbers (entry.major, entry.minor, entry.revision) + " is available. You have "
                              + FormatVersionNumbers (installed[0], installed[1], installed[2]) + " installed.",
                          entry.releaseNotes, "Install", "Cancel" });
}

void FirmletSelfUpdate::changeListenerCallback (juce::ChangeBroadcaster* source)
{
    if (m_update != nullptr && source == &m_update->GetEndBroadcaster())
        OnUpdaterDownloadFinished();
}

void FirmletSelfUpdate::OnUpdaterDownloadFinished()
{
    if (m_update == nullptr)
        return;
    const int outcome = m_update->GetDownloadResult();
    // An outcome outside 1 to 3 is not an end, so the popup stays. 1 is finished, 2 cancelled, 3
    // failed.
    if (outcome < 1 || outcome > 3)
        return;
    m_views.RemoveDownload();
    if (outcome == 2)
        m_alerts.Tell (FirmletAlerts::Kind::Warning, "Rigwright III", "Update canceled.");
    else if (outcome == 3)
        m_alerts.Tell (FirmletAlerts::Kind::Warning, "Rigwright III", "Download error.");
    else
    {
        const juce::File installer (m_update->GetInstallerPath());
        // Only an installer that matched the feed's digest is run, and the updater quits
        // only when it did start.
        const auto started = m_update->IsInstallerVerified() ? ProgramLauncher::Get().StartInstaller (installer) : juce::String();
        // An empty text stands for an unverified installer as well as a failed start; both leave
        // the updater running and name the saved file.
        if (started.isNotEmpty())
        {
            m_alerts.Tell (FirmletAlerts::Kind::Info, "Rigwright III", started + "\n\nFirmlet quits now so that it can be updated.");
            if (quit)
                quit();
        }
        else
            m_alerts.Tell (FirmletAlerts::Kind::Warning, "Rigwright III",
                           "The installer could not be started. It was saved as:\n" + installer.getFullPathName());
    }
}
