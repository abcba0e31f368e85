/*
 * Runs the editor's software, firmware and factory preset checks without blocking the message
 * thread, and turns their answers into dialogs. A check from the menu is polled by timerCallback,
 * which passes a software record to Offer; from there a download ends in changeListenerCallback,
 * then in installing and quitting. The background check is polled by its caller through
 * TakeBackgroundResult, and the record it leaves serves the next CheckEditorUpdate. Callbacks that
 * capture this object also hold the shared m_alive flag, which the destructor clears, and test it
 * before touching a member.
 */
#include "app/EditorUpdateChecks.h"

#include "core/Dialogs.h"
#include "core/HttpFailure.h"
#include "core/ProgramLauncher.h"
#include "core/WebPages.h"
#include "device/family/DeviceRecords.h"
#include "device/link/DeviceModelTables.h"
#include "updater/checks/FeedReading.h"
#include "updater/checks/VEXLAutoUpdate.h"
#include "updater/checks/UpdateViews.h"
#include "updater/checks/VEXLFirmwareUpdate.h"

namespace
{
// A flag inside the firmware's major number, to be masked off before majors are compared.
constexpr juce::uint32 kBetaBit = 0x40;
constexpr int kPollMs = 100;
} // namespace

EditorUpdateChecks::EditorUpdateChecks (SERVICES services) : m_services (std::move (services)) {}

EditorUpdateChecks::~EditorUpdateChecks()
{
    // With the timer stopped and the flag cleared first, neither a poll nor a pending callback can
    // reach members that are being torn down.
    stopTimer();
    *m_alive = false;
    // The window shows m_update without owning it, so it has to go before that object does.
    m_downloadWindow.reset();
    if (m_update != nullptr)
        m_update->removeChangeListener (this);
    m_update.reset();
}

juce::String EditorUpdateChecks::Host() const
{
    return m_services.host ? m_services.host() : juce::String();
}

juce::String EditorUpdateChecks::SupportAddress() const
{
    return feedreading::NormaliseHost (Host()) + "/support";
}

void EditorUpdateChecks::Tell (const juce::String& title, const juce::String& text)
{
    Dialogs::Get().ShowMessage (Dialogs::Icon::Info, title, text);
}

void EditorUpdateChecks::TellNotChecked (const juce::String& title, const juce::String& what, const juce::String& failure)
{
    // An empty failure means that no reason is known; the text then points to the network
    // connection.
    Dialogs::Get().ShowMessage (Dialogs::Icon::Warning, title,
                                "Could not check for " + what + ": "
                                    + (failure.isNotEmpty() ? failure : "no answer.\n\nPlease check the network connection, then try again."));
}

bool EditorUpdateChecks::IsIdle() const
{
    // Covers running checks only. An open offer or a download does not count; IsDialogShowing
    // tells of those.
    return m_background == nullptr && m_foreground == nullptr && m_firmwareReader == nullptr;
}

bool EditorUpdateChecks::StartBackgroundCheck (int firmwareMajor, int firmwareMinor)
{
    // An offer the user turned down is not brought back by every reconnection of this run;
    // the Help menu still checks.
    if (m_background != nullptr || m_offerDeclined)
        return false;
    m_background = std::make_unique<Vort3AutoUpdateThread>();
    return m_background->StartCheck (0, Host(), kEditorVersion,
                                     { firmwareMajor, firmwareMinor, 0 }, {});
}

// Gives 0 when there is no check, nullopt while one runs, and its result once: the finished check
// is destroyed here, so the next call gives 0 again.
std::optional<int> EditorUpdateChecks::TakeBackgroundResult()
{
    if (m_background == nullptr)
        return 0;
    int result = 0;
    if (! m_background->GetResult (result))
        return std::nullopt;
    UPDATE_PROPERTIES record;
    // If no record can be read, the one kept from before stays.
    if (m_background->GetUpdateInfo (record))
        m_backgroundRecord = record;
    m_background.reset();
    return result;
}

void EditorUpdateChecks::CheckEditorUpdate()
{
    if (m_backgroundRecord.has_value())
    {
        // The background check's record is offered as it was read, not read again.
        const auto record = *m_backgroundRecord;
        // The record serves one request; the next one starts a new check.
        m_backgroundRecord.reset();
        // The offer runs from the message loop after this call has returned, when the object may
        // already be gone. The record is captured by value for the same reason.
        juce::MessageManager::callAsync ([this, alive = m_alive, record] {
            if (*alive)
                Offer (record);
        });
        return;
    }
    if (m_foreground != nullptr)
        return; // the answer of the check that runs is on its way
    m_foreground = std::make_unique<Vort3AutoUpdateThread>();
    // The background check passes the device's firmware version here; this one passes -1 as the
    // major and needs no device.
    m_foreground->StartCheck (0, Host(), kEditorVersion, { -1, 0, 0 }, {});
    startTimer (kPollMs);
}

void EditorUpdateChecks::Offer (const UPDATE_PROPERTIES& properties)
{
    // Without an installer for this platform, OK could only lead to a manual install: that
    // is said first, instead of an offer to install.
    if (UpdateFeed::IsNewer ({ properties.major, properties.minor, properties.revision }, kEditorVersion)
        && ! (properties.compatibility && properties.url.isNotEmpty()))
    {
        // Minor and revision get two digits, so 3, 1, 5 reads as 3.01.05.
        const auto twoDigits = [] (int value) { return juce::String (value).paddedLeft ('0', 2); };
        Tell ("Software Update", "Version " + juce::String (properties.major) + "." + twoDigits (properties.minor) + "."
                                     + twoDigits (properties.revision) + " is available. You have version "
                                     + juce::String (kEditorVersion[0]) + "." + twoDigits (kEditorVersion[1]) + "."
                                     + twoDigits (kEditorVersion[2])
                                     + " installed.\n\nIt must be installed manually: please contact the support team at "
                                     + SupportAddress() + " to download it.");
        return;
    }
    // A new check replaces the object of the one before, its window with it.
    m_downloadWindow.reset();
    if (m_update != nullptr)
        m_update->removeChangeListener (this);
    m_update = std::make_unique<Vort3AutoUpdate> (m_services.skin, kEditorVersion, m_services.settings, false,
                                                  juce::String(), Host());
    m_update->addChangeListener (this);
    // Handler and listener are set before OfferUpdate, so they are in place for whatever it sets
    // off.
    if (m_services.offerAnswer)
        m_update->offerHandler = m_services.offerAnswer;

    if (m_services.beforeOffer)
        m_services.beforeOffer();
    // 1 goes on to the download, 0 means nothing newer, 2 that the user declined, and 3 that only
    // a manual install is possible.
    switch (m_update->OfferUpdate (properties, true))
    {
        case 1:
            // The progress window comes once a folder is chosen: before, it would cover the chooser.
            m_update->DownloadUpdate ([this, alive = m_alive] (bool started) {
                // alive is tested first, since m_update is itself a member and may not be read
                // once this object is gone.
                if (*alive && started && m_update != nullptr)
                    ShowDownloadWindow();
            });
            break;
        case 0:
            Tell ("Software Update", "No update available.");
            break;
        case 2:
            // From here on StartBackgroundCheck returns false, while CheckEditorUpdate does not
            // look at this flag.
            m_offerDeclined = true;
            break;
        case 3:
            Tell ("Software Update", "The available update must be installed manually.\n\nPlease contact the support team at "
                                         + SupportAddress() + " to download the latest version.");
            break;
        default:
            break;
    }
}

void EditorUpdateChecks::ShowDownloadWindow()
{
    juce::DialogWindow::LaunchOptions options;
    options.dialogTitle = "Rigwright Update";
    options.dialogBackgroundColour = juce::Colour (updateviews::kBackgroundColour);
    // m_update keeps ownership because it outlives the window: the download's result, path and
    // failure are read from it after the window has closed.
    options.content.setNonOwned (m_update.get());
    options.componentToCentreAround = m_services.window;
    options.escapeKeyTriggersCloseButton = true;
    options.useNativeTitleBar = true;
    options.resizable = false;
    m_downloadWindow.reset (options.create());
    m_downloadWindow->setVisible (true);
    // The last argument tells the modal manager not to delete the window when it is dismissed.
    // m_downloadWindow owns it, and true would lead to a double delete.
    m_downloadWindow->enterModalState (true, nullptr, false);
}

bool EditorUpdateChecks::IsDialogShowing() const
{
    // The pointer stays set after the user closes the window, which only hides it, so visibility
    // is asked for and not just null.
    return (m_update != nullptr && m_update->IsDialogShowing())
           || (m_downloadWindow != nullptr && m_downloadWindow->isShowing());
}

void EditorUpdateChecks::changeListenerCallback (juce::ChangeBroadcaster*)
{
    if (m_update == nullptr)
        return;
    const int result = m_update->GetDownloadResult();
    const juce::File installer (m_update->GetInstallerPath());
    // Whatever the outcome, the progress window closes before a message or question appears.
    m_downloadWindow.reset();
    if (result == 1)
    {
        if (! m_update->IsInstallerVerified())
        {
            // Only bytes the feed vouches for are ever run; the user is told not to run them either.
            Dialogs::Get().ShowMessage (Dialogs::Icon::Warning, "Software Update",
                                        "The installer was saved as " + installer.getFullPathName()
                                            + ".\n\nIt could not be verified, so it was not started. Do not run this "
                                              "file: delete it, and download the update again or contact support.");
            return;
        }
        // What quitting would lose is asked first; the installer runs only once the user lets
        // the editor go.
        auto install = [this, alive = m_alive, installer] (bool quit) {
            if (*alive)
                StartInstallerAndQuit (installer, quit);
        };
        // With no one to ask, the installer is started at once, as if the user had agreed to quit.
        if (m_services.askBeforeQuit)
            m_services.askBeforeQuit (std::move (install));
        else
            install (true);
        return;
    }
    // A head that could not be restored is a failed download, not the user's cancel.
    if (result == 2 && ! m_update->DidHeadFail())
    {
        Tell ("Software Update", "Update canceled.");
        return;
    }
    // A download with no whole answer says why, as every download of a file does.
    const auto refusal = m_update->GetDownloadRefusal();
    // The advice depends on how the failure text ends. If the wording of that text changes, this
    // suffix must change with it, or a server fault gets the advice to download again.
    const auto failure = m_update->GetDownloadFailure();
    // Downloaded again at once, it would meet the server's fault again.
    const auto retry = failure.endsWith (", a fault of the server") ? "please try again later" : "download the update again";
    // The detailed text needs result 3 and at least one reason. All else that gets here, such as
    // result 2 with a failed head, shows the plain error.
    Dialogs::Get().ShowMessage (Dialogs::Icon::Warning, "Software Update",
                                result == 3 && (refusal.isNotEmpty() || failure.isNotEmpty())
                                    ? ExplainFailedDownload ("installer", refusal, failure, m_update->GetDownloadFailureKind(), {}, retry)
                                    : juce::String ("Download error."));
}

void EditorUpdateChecks::StartInstallerAndQuit (const juce::File& installer, bool quit)
{
    if (! quit)
    {
        Tell ("Software Update", "The update was not installed; Rigwright III keeps running.\n\nThe installer is saved as "
                                     + installer.getFullPathName() + ".");
        return;
    }
    // Returns a text on what was started, shown to the user below; an empty one means that nothing
    // was.
    const auto started = ProgramLauncher::Get().StartInstaller (installer);
    if (started.isEmpty())
    {
        Tell ("Software Update", "The installer " + installer.getFullPathName() + " could not be started.");
        return;
    }
    // The user learns what runs before the editor goes away.
    Dialogs::Get().ShowMessage (Dialogs::Icon::Info, "Software Update", started + "\n\nRigwright III quits now so that it can be updated.",
                                [quitNow = m_services.quit] {
                                    // The callback holds its own copy of the quit function and not
                                    // this object, so it needs no alive flag.
                                    if (quitNow)
                                        quitNow();
                                });
}

bool EditorUpdateChecks::CheckFirmwareOrPresets (bool firmware)
{
    // One firmware or preset check at a time: the m_firmware fields below describe the running
    // one, and a second request would overwrite them.
    if (m_firmwareReader != nullptr)
        return false;
    DEVICE_INFO info;
    if (! m_services.deviceVersion || ! m_services.deviceVersion (info))
    {
        Dialogs::Get().ShowMessage (Dialogs::Icon::Warning, "Unknown device", "The version information could not be queried.");
        return false;
    }
    juce::String name, text;
    FormatFirmwareVersion (info, name, text);
    // The device's facts are kept now because the answer comes later, when another device or none
    // may be connected.
    m_firmwareCheckForFirmware = firmware;
    m_firmwareModel = info.model;
    m_firmwareMajor = info.major;
    m_firmwareMinor = info.minor;
    m_firmwareVersionText = text;
    m_firmwareReader = std::make_unique<FirmwareFeedReader> (info.model, Host());
    startTimer (kPollMs);
    return false; // the answer comes once the feed is read
}

void EditorUpdateChecks::FinishFirmwareCheck (bool found, const FIRMWARE_INFO& record, const juce::String& failure)
{
    // Nothing found with a failure means the feed could not be read. Nothing found without one is
    // a real answer and goes on as result 0.
    if (! found && failure.isNotEmpty())
        return TellNotChecked ("Firmware Update", m_firmwareCheckForFirmware ? "firmware updates" : "factory preset updates",
                               failure);
    VEXLFirmwareUpdate check (nullptr, m_firmwareModel, m_firmwareMajor, m_firmwareMinor, m_firmwareVersionText,
                              m_services.settings, false, {}, Host());
    // Stays empty when nothing was found, which OfferFactoryPresets then reports as no preset
    // updates.
    FIRMWARE_INFO offered;
    const int result = found ? check.OfferFirmware (record, false, &offered) : 0;
    // The firmware result plays no part for presets: they can be offered even when the firmware
    // itself is current.
    if (! m_firmwareCheckForFirmware)
    {
        OfferFactoryPresets (offered);
        return;
    }
    juce::String latest;
    int major = 0, minor = 0;
    check.GetAvailableVersion (latest, major, minor);
    // Only 1, 3 and 0 bring up a message here; other results end silently.
    if (result == 1)
        Dialogs::Get().AskYesNo (Dialogs::Icon::Info, "Firmware Update",
                                 "Firmware update " + latest + " is available.\nClick OK to open Firmlet and update the device.",
                                 "OK", "Cancel", [this, alive = m_alive] (bool ok) {
                                     if (*alive && ok && m_services.openUpdater)
                                         m_services.openUpdater();
                                 });
    else if (result == 3)
        Tell ("Firmware Update", "The available firmware update must be installed manually.\n\nPlease contact the support team at "
                                     + SupportAddress() + " to download the latest version.");
    else if (result == 0)
        Tell ("Firmware Update", "No firmware updates available.");
}

void EditorUpdateChecks::OfferFactoryPresets (const FIRMWARE_INFO& record)
{
    // Both version services are required, since without them an offer that was ignored could not
    // be remembered.
    if (record.factoryPresetsUrl.isEmpty() || ! m_services.storedPresetsVersion || ! m_services.storePresetsVersion)
        return Tell ("Firmware Update", "No factory preset updates available.");
    // Holding Ctrl forgets the stored version, so presets ignored earlier count as newer again.
    if (m_services.ctrlHeld && m_services.ctrlHeld())
        m_services.storePresetsVersion (0, 0);

    const int presetsMajor = record.factoryPresetsVersion.major, presetsMinor = record.factoryPresetsVersion.minor;
    // A beta major of 97 (0x61) becomes 33 (0x21). Unmasked, it would seem to fit presets made for
    // much later firmware.
    const auto deviceMajor = (int) (m_firmwareMajor & ~kBetaBit), deviceMinor = (int) m_firmwareMinor;
    // Presets for 33.02 fit firmware 33.05 and 34.00, but not 33.01 or 32.09.
    const bool fits = presetsMajor < deviceMajor || (presetsMajor == deviceMajor && deviceMinor >= presetsMinor);
    const auto [storedMajor, storedMinor] = m_services.storedPresetsVersion();
    // With 33.01 stored, presets 33.02 are newer; once 33.02 is stored they are not, and the offer
    // stops.
    const bool newer = storedMajor < presetsMajor || (storedMajor == presetsMajor && storedMinor < presetsMinor);
    if (! fits || ! newer)
        return Tell ("Firmware Update", "No factory preset updates available.");

    const auto text = juce::String::formatted ("Factory Presets for firmware %d.%02d or greater are available for the installed firmware.\n\n",
                                               presetsMajor, presetsMinor)
                      + "Click GET PRESETS to go to the web page for instructions on downloading and installing.\n\n"
                      + "Click IGNORE to not be prompted for this factory preset version.\n\n"
                      + "Click CANCEL to close dialog.";
    const auto page = record.factoryPresetsUrl;
    Dialogs::Get().AskThreeWay (Dialogs::Icon::Info, "Factory Presets Update", text, { "Get Presets", "Ignore", "Cancel" },
                                [this, alive = m_alive, page, presetsMajor, presetsMinor] (int pressed) {
                                    // Cancel stores nothing, so a later check offers the same
                                    // presets again.
                                    if (! *alive || pressed == 2)
                                        return;
                                    if (pressed == 0)
                                        WebPages::Get().Open (juce::URL (page));
                                    // Reached by Get Presets and by Ignore: either way this
                                    // version is not offered again.
                                    m_services.storePresetsVersion (presetsMajor, presetsMinor);
                                });
}

void EditorUpdateChecks::timerCallback()
{
    // One timer serves both kinds of check, which may run at the same time.
    if (m_foreground != nullptr)
    {
        int result = 0;
        if (m_foreground->GetResult (result))
        {
            UPDATE_PROPERTIES record;
            const bool read = m_foreground->GetUpdateInfo (record);
            const auto failure = m_foreground->GetFailure();
            // Everything needed is copied out first, then the check is destroyed, so the slot is
            // free for a new check while the dialogs are up.
            m_foreground.reset();
            if (read)
                Offer (record);
            else
                TellNotChecked ("Software Update", "updates", failure);
        }
    }
    if (m_firmwareReader != nullptr && m_firmwareReader->IsDone())
    {
        FIRMWARE_INFO record;
        const bool found = m_firmwareReader->GetResult (record);
        const auto failure = m_firmwareReader->GetFailure();
        // Freed before the answer is shown, or CheckFirmwareOrPresets would refuse a new request
        // meanwhile.
        m_firmwareReader.reset();
        FinishFirmwareCheck (found, record, failure);
    }
    // The timer stops only when neither check is left, so one answer does not end the polling for
    // the other.
    if (m_foreground == nullptr && m_firmwareReader == nullptr)
        stopTimer();
}
