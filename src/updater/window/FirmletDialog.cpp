// The window's life, its main loop, the replies and the flows it hosts; its layout and
// painting are in FirmletDialogLayout.cpp, its controls and panels in FirmletDialogControls.cpp.
#include "updater/window/FirmletDialog.h"

#include "core/Clock.h"
#include "core/WebPages.h"
#include "device/link/MidiProcessing.h"
#include "device/link/SysExMultiMsgTimer.h"
#include "updater/device/FirmletMenuRows.h"
#include "updater/ui/firmletDownloadPopup.h"
#include "updater/ui/firmletMultiFirmwarePanel.h"
#include "updater/ui/firmletSheet.h"
#include "widgets/AboutBoxOverlay.h"
#include "widgets/PopupMenuSeam.h"
#include "widgets/RectTextButton.h"

namespace
{
// How long closing waits for the device to take the transfer-mode-off message.
constexpr uint32_t kOffWaitMs = 1000;
} // namespace

FirmletDialog::FirmletDialog (MidiProcessing* transport, SkinManager* skin, bool standalone)
    : ComponentComm (transport), m_skin (skin), m_transport (transport), m_standalone (standalone)
{
    m_settings = std::make_unique<FirmletSettings>();
    m_panels = std::make_unique<FirmletPanelHost> (*this, *this, [this] (const char* name) { return GetWidget (name); });
    if (transport != nullptr)
        m_ports = std::make_unique<TransportPorts> (*transport);
    m_connection = std::make_unique<FirmletConnection> (static_cast<FirmletConnection::Host&> (*this), m_ports.get());
    m_backup = std::make_unique<FirmletBackupFlow> (static_cast<FirmletBackupFlow::Host&> (*this), transport, *m_settings,
                                                    m_sheetAlerts);
    m_send = std::make_unique<FirmletSendFlow> (static_cast<FirmletSendFlow::Host&> (*this), transport, m_sheetAlerts,
                                                m_sendSheets);
    m_fileChoice = std::make_unique<FirmletFileChoice> (*m_settings, *m_send, m_sheetAlerts);
    m_updateViews = std::make_unique<FirmletUpdateViews> (
        *this, skin, [this] (std::unique_ptr<firmletPanel> panel) { ShowFirmwarePanel (std::move (panel)); },
        [this] { ClosePanels(); });
    m_firmwareOffer = std::make_unique<FirmletFirmwareOffer> (static_cast<FirmletFirmwareOffer::Host&> (*this), *m_updateViews,
                                                             m_sheetAlerts, m_helpHost);
    if (m_standalone)
        m_selfUpdate = std::make_unique<FirmletSelfUpdate> (static_cast<FirmletSelfUpdate::Host&> (*this), *m_updateViews,
                                                            m_sheetAlerts, m_helpHost);
    InitializeSkinComponents (skin);

    juce::Component::SafePointer<FirmletDialog> self (this);
    firmletSheet::SetHost (this, skin, [self] (juce::Component* component, bool shown)
    {
        if (self != nullptr)
            self->ShowOverlay (component, shown);
    });
    SetAlertPoster ([this] (const juce::String& text) { PostAlert (text); });

    setOpaque (true);
    setSize (kWidth, kHeight);
    startTimer (100);

    if (! m_standalone)
        if (auto* check = GetWidget ("btnCheckUpdate"))
        {
            check->setVisible (false);
            check->setEnabled (false);
        }
}

FirmletDialog::~FirmletDialog()
{
    stopTimer();
    m_backup->Stop();
    CancelRunningSend();
    CloseReleaseNotes();
    m_updateViews->RemoveDownload();
    firmletSheet::ClearHost (this);
    ClosePanels();
    m_panels->RemoveAll();
    m_settings.reset(); // saves SKIP_FW and drops HIDE_LEGACY
}

// Main loop ----------------------------------------------------------------------------

void FirmletDialog::timerCallback()
{
    // The settings could not be moved at this opening: told over the window once it shows,
    // where nothing covers the notice or takes its clicks.
    if (isShowing())
        if (const auto failure = m_settings->TakeMoveFailure(); failure.isNotEmpty())
            m_sheetAlerts.TellLater (FirmletAlerts::Kind::Warning, "Firmlet", failure);
    const uint32_t now = Clock::Get().Now();
    if (m_selfUpdate != nullptr)
        m_selfUpdate->Tick();
    m_firmwareOffer->CollectCheck();
    if (m_transport != nullptr)
    {
        const auto ports = m_connection->ReadPorts();
        UpdateControls (ports.inputOpen, ports.outputOpen);
        UpdateProgress();

        if (! m_connection->Watch (ports))
        {
            EndSendOnDisconnect();
            ClosePanels();
            m_connection->OnDisconnectedTick (now);
        }
        else if (GetDevice() != nullptr)
        {
            m_connection->SendDueQueries (now);
            if (m_connection->IsFeedCheckDue (now) && m_firmwareOffer->StartDueCheck (GetInstallPanel() != nullptr))
                m_connection->MarkFeedCheckSent (now);
            m_connection->SendSetupRequestIfDue();
            LoadPendingFile();
            if (m_sendMode)
                CheckSendState();
            else
                m_backup->Tick();
        }
    }
    if (auto* set = m_panels->GetShownInstallSet())
        set->UpdateTransferState (IsFirmwareKnown(), m_transferring, m_send->IsProgramming());
    ProcessReplies();
    if (m_restartWatch.Step (IsConnected(), IsFirmwareKnown()))
        TellUnitBack();
}

void FirmletDialog::TellUnitBack()
{
    auto* device = GetDevice();
    const auto text = FirmletSendFlow::MakeUnitBackText (device != nullptr ? device->GetConnectedShortName() : juce::String ("device"),
                                                         GetFirmwareVersionText());
    juce::Component::SafePointer<FirmletDialog> self (this);
    if (! m_updateViews->TellUnitBack (text, [self] {
            if (auto* window = self != nullptr ? self->findParentComponentOfClass<juce::DialogWindow>() : nullptr)
                window->exitModalState (0);
        }))
        PostAlert (text); // off screen the alerts' stand-in tells it, and the window stays
}

void FirmletDialog::OnDeviceStateReset()
{
    m_send->ResetForNewDevice();
    m_firmwareOffer->ResetForNewDevice();
    if (m_transport != nullptr)
        m_transport->GetMultiMsgTimer().ResetState();
}

// Replies ------------------------------------------------------------------------------

void FirmletDialog::OnFirmwareVersion (const DEVICE_INFO* info, const bool* ok)
{
    m_connection->TakeFirmwareVersion (*info, *ok);
    if (auto* set = m_panels->GetInstallSet())
        set->SetDeviceState (m_connection->GetDeviceInfo(), m_connection->GetDeviceCaps());
}

void FirmletDialog::OnDeviceCaps (const DEVICE_CAPS* caps, const bool* ok)
{
    // Both records on either reply: a Mark II whose limits come later is no Mark I.
    if (auto* set = m_panels->GetInstallSet(); m_connection->TakeDeviceCaps (*caps, *ok) && set != nullptr)
        set->SetDeviceState (m_connection->GetDeviceInfo(), m_connection->GetDeviceCaps());
}

void FirmletDialog::OnOtherReply (const SysExTransaction& finished)
{
    m_connection->TakeOtherReply (finished);
}

void FirmletDialog::PostAlert (const juce::String& text)
{
    m_postedAlerts.add (text);
    triggerAsyncUpdate();
}

void FirmletDialog::handleAsyncUpdate()
{
    auto texts = m_postedAlerts;
    m_postedAlerts.clear();
    for (const auto& text : texts)
        ShowSheetMessage (juce::MessageBoxIconType::InfoIcon, "Rigwright III", text, "OK");
    // The firmware's end has been told: the editor may close the window now.
    m_firmwareEndPending = false;
}

// Closing ------------------------------------------------------------------------------

void FirmletDialog::CancelRunningSend()
{
    m_send->CancelRunning (kOffWaitMs);
}

bool FirmletDialog::CanClose()
{
    return m_send->ConfirmClose();
}

bool FirmletDialog::TakeEscape()
{
    auto* popup = m_updateViews->GetDownloadPopup();
    if (popup == nullptr || ! popup->isShowing())
        return false;
    if (popup->onEscape)
        popup->onEscape();
    return true;
}

// Drag and drop ------------------------------------------------------------------------

bool FirmletDialog::isInterestedInFileDrag (const juce::StringArray& files)
{
    return files.size() == 1 && m_transport != nullptr && m_transport->IsOutputOpen() && ! m_transferring
           && ! m_send->IsProgramming() && m_panels->GetBackupPanel() == nullptr && GetFirmwarePanel() == nullptr && GetInstallPanel() == nullptr;
}

void FirmletDialog::fileDragEnter (const juce::StringArray&, int, int)
{
    m_dropHighlight = true;
    repaint();
}

void FirmletDialog::fileDragExit (const juce::StringArray&)
{
    m_dropHighlight = false;
    repaint();
}

void FirmletDialog::filesDropped (const juce::StringArray& files, int, int)
{
    m_dropHighlight = false;
    repaint();
    if (! files.isEmpty())
        m_fileChoice->Drop (juce::File (files[0]), m_sendMode);
}

// Buttons ------------------------------------------------------------------------------

void FirmletDialog::buttonClicked (juce::Button* button)
{
    const auto name = WidgetName (button);
    if (name == "ddDevice")
        ShowDeviceMenu();
    else if (name == "ddInput")
        ShowInputPortMenu();
    else if (name == "ddOutput")
        ShowOutputPortMenu();
    else if (name == "btnTabSend")
        SetSendMode (true);
    else if (name == "btnTabRecv")
        SetSendMode (false);
    else if (name == "btnBegin")
        BeginTransfer();
    else if (name == "btnBrowse")
        BrowseForFile();
    else if (const auto page = GetHelpPage (name); page.isWellFormed())
        WebPages::Get().Open (page);
    else if (name == "btnShowFile")
        ShowFile();
    else if (name == "btnCheckUpdate" && m_selfUpdate != nullptr)
        m_selfUpdate->StartUpdaterCheck (true);
    else if (name == "btnCancel" && m_connection->IsModelSelected())
        panelCancelTransfer();
}

// Devices and ports --------------------------------------------------------------------

void FirmletDialog::ShowSelectedRow()
{
    const auto& entry = GetModelEntry();
    if (auto* dd = Widget<RectTextButton> ("ddDevice"))
        dd->SetAllTexts (entry.displayName);
    if (auto* slider = Widget<juce::Slider> ("sliderBufDelay"))
        slider->setValue (entry.bufferDelayMs, juce::dontSendNotification);
}

bool FirmletDialog::SelectDevice (uint8_t model, const juce::String& inputId, const juce::String& outputId)
{
    if (! m_connection->SelectDevice (model, inputId, outputId))
        return false;
    ShowSelectedRow();
    return true;
}

bool FirmletDialog::SelectModelEntry (uint8_t model)
{
    if (! m_connection->SelectModelEntry (model))
        return false;
    ShowSelectedRow();
    if (juce::ModifierKeys::getCurrentModifiers().isCtrlDown())
    {
        m_settings->RemoveSkippedFirmware (model);
        m_firmwareOffer->SetForceOffer (true);
    }
    return true;
}

juce::PopupMenu FirmletDialog::BuildDeviceMenu() const
{
    const int current = GetDevice() != nullptr ? (int) GetModelEntry().model : -1;
    return MakeFirmletMenu (ListDeviceRows (m_connection->GetModelEntries(), current, m_sendMode));
}

void FirmletDialog::ShowDeviceMenu()
{
    auto* dd = GetWidget ("ddDevice");
    if (dd == nullptr)
        return;
    juce::Component::SafePointer<FirmletDialog> self (this);
    const int choice = PopupMenuSeam::Show (BuildDeviceMenu(), juce::PopupMenu::Options()
                                                                    .withTargetComponent (dd)
                                                                    .withMinimumWidth (dd->getWidth())
                                                                    .withMaximumNumColumns (1));
    if (self == nullptr || choice <= 0)
        return;
    SelectModelEntry ((uint8_t) choice);
}

void FirmletDialog::ShowPortMenu (bool input)
{
    auto* dd = GetWidget (input ? "ddInput" : "ddOutput");
    if (m_ports == nullptr || dd == nullptr)
        return;
    juce::Array<MIDI_PORT_INFO> ports;
    m_ports->ListPorts (input, ports);
    juce::String openId;
    const bool open = m_ports->IsOpen (input) && m_ports->GetOpenIdentifier (input, openId);
    const juce::String noPort (FirmletConnection::kNoPort);
    const bool noneChosen = m_connection->GetChosenPort (input).equalsIgnoreCase (noPort);
    const auto menu = MakeFirmletMenu (ListPortRows (ports, noPort, noneChosen, open ? openId : juce::String()));
    juce::Component::SafePointer<FirmletDialog> self (this);
    const int choice = PopupMenuSeam::Show (menu, juce::PopupMenu::Options().withTargetComponent (dd));
    if (self == nullptr || choice == 0)
        return;
    if (choice == -1)
        m_connection->ChangePort (input, noPort, false);
    else if (choice - 1 < ports.size())
        // By identifier: of two units of the same name the chosen one opens.
        m_connection->ChangePort (input, ports[choice - 1].identifier, true);
}

void FirmletDialog::ShowInputPortMenu()
{
    ShowPortMenu (true);
}

void FirmletDialog::ShowOutputPortMenu()
{
    ShowPortMenu (false);
}

// Sending a file -----------------------------------------------------------------------

void FirmletDialog::ClearFileToSend (bool keepType)
{
    m_send->ClearFileToSend (keepType);
}

void FirmletDialog::LoadFileToSend (const juce::File& file)
{
    m_send->LoadFileToSend (file);
}

void FirmletDialog::BrowseForFile()
{
    m_fileChoice->Browse (m_sendMode);
}

void FirmletDialog::ShowFile()
{
    m_fileChoice->ShowFile (m_sendMode);
}

void FirmletDialog::LoadPendingFile()
{
    m_send->LoadPendingFile();
}

void FirmletDialog::LoadZipFileToSend (const juce::File& file)
{
    m_send->LoadZipFileToSend (file);
}

void FirmletDialog::ValidateFileToSend (const juce::MemoryBlock& bytes, const juce::String& path, bool downloadedFirmware)
{
    m_send->ValidateFileToSend (bytes, path, downloadedFirmware);
}

void FirmletDialog::BeginTransfer()
{
    auto* device = GetDevice();
    if (device == nullptr || m_transport == nullptr)
        return;
    m_progressLine.Clear();
    if (! m_sendMode)
    {
        // The Receive tab asks what to back up first.
        ClosePanels();
        const auto& c = *m_connection;
        device->UpdateDeviceInfo (c.GetModelEntry().model, c.GetDeviceInfo(), c.GetDeviceCaps());
        m_panels->ShowBackupQuestion (m_skin, device->GetPresetNumberOffset(), c.GetDeviceInfo(), c.GetDeviceCaps());
        return;
    }
    m_send->Begin();
}


void FirmletDialog::EndSendOnDisconnect()
{
    // A backup's step stays where it is: the poll takes it up again on reconnection.
    if (m_transferring && m_transport != nullptr && ! m_backup->IsRunning())
        m_send->EndOnLostDevice (m_sendMode);
}

void FirmletDialog::CheckSendState()
{
    m_send->CheckState();
}

FirmletSendFlow::SEND_CONTEXT FirmletDialog::GetSendContext() const
{
    auto context = FirmletSendFlow::ContextOf (*m_connection);
    context.sendMode = m_sendMode;
    context.offerVersionText = m_firmwareOffer->GetOfferVersionText();
    if (auto* slider = Widget<juce::Slider> ("sliderBufDelay"); slider != nullptr && slider->isVisible())
        context.bufferDelay = juce::roundToInt (slider->getValue());
    return context;
}

SysExTransaction* FirmletDialog::SendToDevice (const juce::MidiMessage& message)
{
    return SendMessage (message, 0);
}

void FirmletDialog::OnSendComplete (const FirmletSendFlow::SENT_CHANGES& changes)
{
    m_changedPresets = m_changedPresets || changes.presets;
    m_changedCabs = m_changedCabs || changes.cabs;
    m_changedModels = m_changedModels || changes.models;
    m_changedFirmware = m_changedFirmware || changes.firmware;
    m_changedSystem = m_changedSystem || changes.system;
    if (changes.firmware)
        m_restartWatch.Arm(); // the unit restarts now; the window waits to tell it is back
    if (auto* set = m_panels->GetShownInstallSet())
        set->MarkFileSent();
}

// Receiving a backup -------------------------------------------------------------------

void FirmletDialog::StartBackup()
{
    BACKUP_SELECTION selection;
    if (m_panels->ReadBackupSelection (selection))
        StartBackup (selection);
}

void FirmletDialog::StartBackup (const BACKUP_SELECTION& selection)
{
    const auto& c = *m_connection;
    if (m_backup->Start (selection, c.GetModelEntry().model, c.GetDeviceInfo(), c.GetDeviceCaps()))
        m_transferring = true;
}

bool FirmletDialog::IsBackupRunning() const
{
    return m_backup->IsRunning();
}

bool FirmletDialog::IsBackupCancelRequested() const
{
    return m_backup->IsCancelRequested();
}

void FirmletDialog::WriteBackupFile (bool partial)
{
    m_backup->WriteBackupFile (partial);
}

juce::String FirmletDialog::MakeBackupFilePath (const juce::MemoryBlock& data, const juce::String& prefix) const
{
    return m_backup->MakeBackupFilePath (data, prefix);
}

bool FirmletDialog::MayPollBackup() const
{
    return IsConnected() && ! m_sendMode;
}

void FirmletDialog::OnBackupPolled (bool running)
{
    m_transferring = running;
}

void FirmletDialog::PostBackupAlert (const juce::String& text)
{
    m_progressLine.SetOutcome (text);
    PostAlert (text);
}

juce::String FirmletDialog::GetProgressText() const
{
    if (auto* label = Widget<juce::Label> ("labelProgress"))
        return label->getText();
    return {};
}

// The firmware offer ---------------------------------------------------------------------

FirmletFirmwareOffer::OFFER_CONTEXT FirmletDialog::GetOfferContext() const
{
    const auto send = GetSendContext();
    return { send.device, send.entry, send.info, send.caps, send.firmwareReplyOk, GetFirmwareVersionText(), send.sendMode,
             m_send->IsDownloadedFirmware() };
}

void FirmletDialog::ShowInstallSet (const juce::MemoryBlock& archive, const FIRMWARE_INFO& offer)
{
    m_panels->ShowInstallSet (GetDevice(), m_skin, m_transport, m_connection->GetDeviceInfo(), m_connection->GetDeviceCaps(),
                              archive, offer);
}
