#pragma once

#include "updater/device/FirmletConnection.h"
#include "updater/device/FirmwareRestartWatch.h"
#include "updater/device/SendPlan.h"
#include "updater/device/TransportPorts.h"
#include "updater/device/UpdateImageCheck.h"
#include "updater/device/firmletDevice.h"
#include "updater/flows/FirmletActivityBlink.h"
#include "updater/flows/FirmletBackupFlow.h"
#include "updater/flows/FirmletControls.h"
#include "updater/flows/FirmletFileChoice.h"
#include "updater/flows/FirmletFirmwareOffer.h"
#include "updater/flows/FirmletHelpPages.h"
#include "updater/flows/FirmletProgressLine.h"
#include "updater/flows/FirmletSelfUpdate.h"
#include "updater/flows/FirmletSendFlow.h"
#include "updater/flows/FirmletVersion.h"
#include "updater/ui/FirmletSendSheets.h"
#include "updater/ui/FirmletSheetAlerts.h"
#include "updater/ui/firmletPanel.h"
#include "updater/window/ComponentComm.h"
#include "updater/window/FirmletPanelHost.h"
#include "updater/window/FirmletSettings.h"
#include "updater/window/FirmletUpdateViews.h"
#include "updater/window/FirmletWidgetSet.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <memory>

class MidiProcessing;
class AboutBoxOverlay;
class RectTextButton;
class SkinManager;
class firmletDownloadPopup;
class firmletUpdateNotice;
class VortaneIIIBackupDialog;

/** The updater window (850 x 538): sends files to the device and receives backups from
    it. It owns its widgets (FirmletWidgetSet), its panels (FirmletPanelHost) and the flows
    it runs: the connection (devices, ports and what the device said of itself, over the
    transport's ports), the send, the backup, the file choice, the firmware offer and,
    standalone, its own update, with the alerts, send sheets and offer views they show
    through. Its 100 ms timer is its main loop: it ticks the connection and the flows and
    shows what FirmletControls and FirmletProgressLine decide. Embedded, it runs on the
    editor's transport and never reopens ports itself. Its layout and painting are in
    FirmletDialogLayout.cpp, its controls and panel callbacks in FirmletDialogControls.cpp.
    Message thread only. */
class FirmletDialog : public juce::Component,
                      public juce::Button::Listener,
                      public juce::Timer,
                      public juce::FileDragAndDropTarget,
                      public juce::AsyncUpdater,
                      public ComponentComm,
                      public firmletPanel::Listener,
                      private FirmletConnection::Host,
                      private FirmletBackupFlow::Host,
                      private FirmletSendFlow::Host,
                      private FirmletFirmwareOffer::Host,
                      private FirmletSelfUpdate::Host
{
public:
    static constexpr int kWidth = 850;
    static constexpr int kHeight = 538;
    static constexpr uint8_t kNoModel = FirmletConnection::kNoModel;

    FirmletDialog (MidiProcessing* transport, SkinManager* skin, bool standalone);
    ~FirmletDialog() override;

    // Host operations
    void AddDevice (firmletDevice* device) { m_connection->AddDevice (device); }
    bool SelectDevice (uint8_t model, const juce::String& inputId, const juce::String& outputId);
    void SetManagePorts (bool manage) { m_connection->SetManagePorts (manage); }
    void SetVersion (bool set, int major, int minor, int build);
    /** The maker's host the help links open pages of (the editor's "UPDATE_HOST"). */
    void SetHelpHost (const juce::String& host)
    {
        m_helpHost = host;
        m_firmwareOffer->SetFeedHost (host);
        if (m_selfUpdate != nullptr)
            m_selfUpdate->SetFeedHost (host);
    }
    /** The page a help link (btnManual, btnVideo, btnForum, btnSupport) opens; empty for others. */
    juce::URL GetHelpPage (const juce::String& linkName) const { return FirmletHelpPage (m_helpHost, linkName); }
    // Sending a file
    /** A .syx, .zip or .nam file to send; one handed over before the firmware version is
        known is loaded once it is. */
    void LoadFileToSend (const juce::File& file);
    void LoadZipFileToSend (const juce::File& file);
    void ValidateFileToSend (const juce::MemoryBlock& bytes, const juce::String& path, bool downloadedFirmware);
    /** btnBrowse: a file to send, or the folder backups go to, through the Dialogs seam. */
    void BrowseForFile();
    /** btnShowFile: the file to send, or the backup folder, opened on the desktop. */
    void ShowFile();
    /** btnBegin: the Send tab plans and starts the send. */
    void BeginTransfer();
    /** Starts the backup plan of the selection (the backup panel's OK). */
    void StartBackup (const BACKUP_SELECTION& selection);
    void WriteBackupFile (bool partial);
    /** A file in the RCV_DIR folder named after the data's preset, cab or NAM model. */
    juce::String MakeBackupFilePath (const juce::MemoryBlock& data, const juce::String& prefix) const;
    VortaneIIIBackupDialog* GetBackupDialog() const { return m_panels->GetBackupQuestion(); }
    bool IsBackupRunning() const;
    bool IsBackupCancelRequested() const;
    juce::String GetProgressText() const;

    /** The confirmation sheets sends ask; the window's own unless a test gives others. */
    void SetSendSheets (firmletSendSheets* sheets) { m_send->SetSendSheets (sheets); }
    const juce::MemoryBlock& GetFileData() const override { return m_send->GetFileData(); }
    const juce::String& GetFileName() const { return m_send->GetFileName(); }
    const juce::String& GetFilePath() const { return m_send->GetFilePath(); }
    int32_t GetFileType() const { return m_send->GetFileType(); }
    bool IsTransferring() const override { return m_transferring; }
    bool IsProgramming() const { return m_send->IsProgramming(); }
    double GetProgress() const { return m_progress; }
    /** True through a firmware send, until its end text has shown when the device went, and
        after a whole install until the user has been told the unit is back. */
    bool IsInstallingFirmware() const
    {
        return GetInstallPanel() != nullptr || m_firmwareEndPending || m_restartWatch.IsWaiting() || GetUnitBackSheet() != nullptr
               || (m_transferring && IsUpdateImageType (m_send->GetFileType()));
    }
    /** The notice that the unit is back after an install; null before and once answered. */
    juce::Component* GetUnitBackSheet() const { return m_updateViews->GetUnitBackSheet(); }
    /** Asks before a running send is cancelled; false when the user keeps it. */
    bool CanClose();
    /** Escape while a download's popup shows: the download is cancelled, the window stays.
        False when no popup shows. */
    bool TakeEscape();
    bool IsPanelOpen() const { return m_panels->IsPanelOpen(); }
    FirmletSettings& GetSettings() { return *m_settings; }

    // Devices and ports
    FirmletConnection& GetConnection() { return *m_connection; }
    /** The row chosen from the device menu; Ctrl held forgets its skipped version. */
    bool SelectModelEntry (uint8_t model);
    void SelectInputPort (const juce::String& name) { m_connection->ChangePort (true, name, false); }
    void SelectOutputPort (const juce::String& name) { m_connection->ChangePort (false, name, false); }
    void ClosePorts (bool forgetDevice) { m_connection->ClosePorts (forgetDevice); }
    void ShowDeviceMenu();
    void ShowInputPortMenu();
    void ShowOutputPortMenu();
    /** The device menu as ShowDeviceMenu presents it. */
    juce::PopupMenu BuildDeviceMenu() const;

    // Panel hosting
    void SetMainControlsVisible (bool show) { m_panels->SetMainControlsVisible (show); }
    void ShowOverlay (juce::Component* component, bool show) { m_panels->ShowOverlay (component, show); }
    /** Lays a panel over the main controls; the caller keeps it and closes it through ClosePanels. */
    void ShowBackupPanel (firmletPanel* panel) { m_panels->ShowBackupPanel (panel); }
    void ShowInstallPanel (firmletPanel* panel) { m_panels->ShowInstallPanel (panel); }
    void ShowFirmwarePanel (std::unique_ptr<firmletPanel> panel) { m_panels->ShowFirmwarePanel (std::move (panel)); }
    void ClosePanels() { m_panels->ClosePanels(); }
    void CloseInstallPanel() { m_panels->CloseInstallPanel(); }
    void CloseReleaseNotes() { m_panels->CloseReleaseNotes(); }
    void SetSendMode (bool send);
    bool IsSendMode() const { return m_sendMode; }

    void ResetDeviceState() { m_connection->ResetDeviceState(); }

    // Layout: the about box and the release notes
    void ShowAbout();
    void ShowReleaseNotes();
    AboutBoxOverlay* GetAboutOverlay() const { return m_about.get(); }
    firmletPanel* GetReleaseNotesPanel() const { return m_panels->GetReleaseNotesPanel(); }
    juce::String GetVersionText() const { return m_version.GetFooterText(); }
    /** "Version 3.1.00" as the about box shows it. */
    juce::String GetAboutVersionText() const { return m_version.GetAboutText(); }
    /** "Firmlet 3.1" as the release notes head them. */
    juce::String GetNotesVersionText() const { return m_version.GetNotesText(); }
    juce::Rectangle<int> GetSeparatorBox() const { return m_separatorBox; }

    // State read by tests and the host
    bool IsConnected() const { return m_connection->IsConnected(); }
    bool IsFirmwareKnown() const { return m_connection->IsFirmwareKnown(); }
    const juce::String& GetFirmwareVersionText() const { return m_connection->GetFirmwareVersionText(); }
    const firmletDevice::MODEL_ENTRY& GetModelEntry() const { return m_connection->GetModelEntry(); }
    firmletDevice* GetDevice() const { return m_connection->GetDevice(); }
    juce::Component* GetWidget (const juce::String& name) const { return m_widgets.Get (name); }
    /** The skin name a widget was added under; a button's own name may change. */
    juce::String WidgetName (const juce::Component* component) const { return m_widgets.NameOf (component); }
    juce::Label* GetStatusLabel() const;
    bool IsDropHighlighted() const { return m_dropHighlight; }
    bool IsForcingFirmwareOffer() const { return m_firmwareOffer->IsForcingOffer(); }
    FirmletFirmwareOffer& GetFirmwareOffer() { return *m_firmwareOffer; }
    firmletDownloadPopup* GetDownloadPopup() const { return m_updateViews->GetDownloadPopup(); }
    /** What the offer flows show: their downloads, popup, offer panel and sheets. */
    FirmletUpdateViews& GetUpdateViews() { return *m_updateViews; }
    firmletPanel* GetFirmwarePanel() const { return m_panels->GetFirmwarePanel(); }
    firmletPanel* GetInstallPanel() const { return m_panels->GetInstallPanel(); }
    /** The self-update of a standalone window; null embedded. */
    FirmletSelfUpdate* GetSelfUpdate() const { return m_selfUpdate.get(); }
    bool GetPreSendMessageSent() const { return m_send->GetPreSendMessageSent(); }
    /** Set by the send flow once it switched the device into its transfer mode. */
    void SetPreSendMessageSent (bool sent) { m_send->SetPreSendMessageSent (sent); }

    // What the window sent while it was open (the send flow sets them).
    bool m_changedPresets = false, m_changedCabs = false, m_changedModels = false, m_changedFirmware = false;
    bool m_changedSystem = false;

    // juce overrides
    void paint (juce::Graphics& g) override;
    void buttonClicked (juce::Button* button) override;
    void timerCallback() override;
    bool isInterestedInFileDrag (const juce::StringArray& files) override;
    void fileDragEnter (const juce::StringArray& files, int x, int y) override;
    void fileDragMove (const juce::StringArray&, int, int) override {}
    void fileDragExit (const juce::StringArray& files) override;
    void filesDropped (const juce::StringArray& files, int x, int y) override;
    void handleAsyncUpdate() override;

    // Panel callbacks
    void panelOkay() override;
    void panelCancel() override;
    void panelSendData (const juce::MemoryBlock& image) override;
    void panelCancelTransfer() override;
    void panelShowSendPage() override;
    void panelShowReceivePage() override;

    /** Queues a text to be shown after the tick that raised it. */
    void PostAlert (const juce::String& text);

protected:
    void OnFirmwareVersion (const DEVICE_INFO* info, const bool* ok) override;
    void OnDeviceCaps (const DEVICE_CAPS* caps, const bool* ok) override;
    void OnOtherReply (const SysExTransaction& finished) override;

private:
    // The connection's requests
    void AskFirmwareVersion (uint8_t model) override { QueryFirmwareVersion (model); }
    void AskDeviceCaps (uint8_t model) override { QueryDeviceCaps (model); }
    void SendRequest (const juce::MidiMessage& message) override { SendMessage (message, 0); }
    void OnDeviceStateReset() override;

    // Receiving a backup (the Receive tab's flow)
    void StartBackup();
    firmletDevice* GetBackupDevice() const override { return GetDevice(); }
    bool MayPollBackup() const override;
    void OnBackupPolled (bool running) override;
    void PostBackupAlert (const juce::String& text) override;

    // The firmware offer's flow
    FirmletFirmwareOffer::OFFER_CONTEXT GetOfferContext() const override;
    void OnCheckSettled() override { m_connection->OnFeedCheckSettled(); }
    void TakeDownloadedImage (const juce::MemoryBlock& bytes) override { ValidateFileToSend (bytes, {}, true); }
    void ShowInstallSet (const juce::MemoryBlock& archive, const FIRMWARE_INFO& offer) override;
    juce::PropertySet* GetSettingsFile() override { return m_settings->GetSettings(); }
    juce::String GetReceiveFolder() const override { return m_settings->LoadLastFolder (false); }
    void SaveReceiveFolder (const juce::String& folder) override { m_settings->SaveLastFolder (false, folder); }
    void SkipVersion (bool skip, uint8_t model, int major, int minor) override
    {
        skip ? m_settings->SetSkippedFirmware (model, major, minor) : m_settings->RemoveSkippedFirmware (model);
    }
    bool IsVersionSkipped (uint8_t model, int major, int minor) const override
    {
        return m_settings->IsVersionSkipped (model, major, minor);
    }
    UPDATE_VERSION GetInstalledVersion() const override { return m_version.Get(); }

    // Sending (the Send tab's flow)
    void CheckSendState();
    /** The first unconnected tick of a running send: cancelled, and said so. */
    void EndSendOnDisconnect();
    FirmletSendFlow::SEND_CONTEXT GetSendContext() const override;
    void SetTransferring (bool transferring) override;
    SysExTransaction* SendToDevice (const juce::MidiMessage& message) override;
    void PostSendAlert (const juce::String& text) override { PostAlert (text); }
    void OnSendCancelled() override { m_progressLine.SetOutcome (FirmletProgressLine::kSendCancelled); }
    void OnSendComplete (const FirmletSendFlow::SENT_CHANGES& changes) override;
    void OnFirmwareSendLost() override { m_firmwareEndPending = true; }
    void OnFileChosen() override
    {
        m_progress = 0.0;
        m_progressLine.Clear();
    }
    /** The unit is back after an install: said, and OK closes the window. */
    void TellUnitBack();
    void UpdateProgress();
    void ClearFileToSend (bool keepType = false);
    void LoadPendingFile();

    void InitializeSkinComponents (SkinManager* skin);
    template <typename T>
    T* Widget (const char* name) const { return m_widgets.Get<T> (name); }
    const FIRMLET_SKIN_RECORDS& Skin() const { return m_widgets.GetRecords(); }

    void UpdateControls (bool inputOpen, bool outputOpen);
    void UpdateStatusLine (bool inputOpen, bool outputOpen);
    /** The drop-down and the delay slider of a newly selected row. */
    void ShowSelectedRow();
    void ShowPortMenu (bool input);
    void CancelRunningSend();
    void LayoutFooter();

    SkinManager* const m_skin;
    MidiProcessing* const m_transport;
    const bool m_standalone;
    std::unique_ptr<FirmletSettings> m_settings;
    std::unique_ptr<FirmletPanelHost> m_panels;
    std::unique_ptr<TransportPorts> m_ports;
    std::unique_ptr<FirmletConnection> m_connection;

    FirmletActivityBlink m_eyes;
    bool m_dropHighlight = false;
    bool m_sendMode = true;
    bool m_transferring = false;
    bool m_firmwareEndPending = false;
    FirmwareRestartWatch m_restartWatch;
    bool m_percentageShown = false;
    FirmletProgressLine m_progressLine;
    // What the flows show of the window: before them, which they hold to the end.
    FirmletSheetAlerts m_sheetAlerts;
    FirmletSendSheets m_sendSheets;
    std::unique_ptr<FirmletFileChoice> m_fileChoice;
    std::unique_ptr<FirmletUpdateViews> m_updateViews;
    std::unique_ptr<FirmletBackupFlow> m_backup;
    std::unique_ptr<FirmletSendFlow> m_send;
    std::unique_ptr<FirmletFirmwareOffer> m_firmwareOffer;
    std::unique_ptr<FirmletSelfUpdate> m_selfUpdate;
    juce::StringArray m_postedAlerts;

    FirmletVersion m_version;
    juce::Rectangle<int> m_separatorBox;

    FirmletWidgetSet m_widgets { *this };
    double m_progress = 0.0;

    juce::String m_helpHost { "https://korrinaudio.example" };
    std::unique_ptr<AboutBoxOverlay> m_about;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (FirmletDialog)
};
