// The updater window's controls as each tick finds them, and the panels it lays over them.
#include "updater/window/FirmletDialog.h"

#include "core/Clock.h"
#include "device/link/MidiProcessing.h"
#include "device/link/SysExMultiMsgTimer.h"
#include "updater/ui/firmletFirmwarePanel.h"
#include "updater/ui/firmletMultiFirmwarePanel.h"
#include "updater/ui/firmletUpdateNotice.h"
#include "widgets/RectTextButton.h"

// The controls ---------------------------------------------------------------------

void FirmletDialog::UpdateControls (bool inputOpen, bool outputOpen)
{
    // Without a transport the method stops here, so the controls keep the state they had; the
    // activity check below relies on m_transport being set.
    if (m_transport == nullptr)
        return;
    const uint32_t now = Clock::Get().Now();
    const bool panelOpen = IsPanelOpen();
    auto* device = GetDevice();

    if (auto* eyes = GetWidget ("svgBotEyes"))
    {
        // Step gets the present visibility, the time and a callable for the activity. The input
        // side is asked only when the output side reported nothing, because || stops at the first
        // true.
        const bool show = m_eyes.Step (eyes->isVisible(), now, [this]
        { return m_transport->CheckOutputActivity() || m_transport->CheckInputActivity(); });
        if (show != eyes->isVisible())
            eyes->setVisible (show);
    }

    // Read takes in what the connection, the send and the offer know; the lines up to Decide add
    // what only the window knows. Decide works from this state alone, so a new input must be set
    // before that call.
    auto state = FirmletControls::Read (*m_connection, *m_send, *m_firmwareOffer);
    state.sendMode = m_sendMode;
    state.transferring = m_transferring;
    state.panelOpen = panelOpen;
    state.firmwarePanelOpen = GetFirmwarePanel() != nullptr;
    state.inputOpen = inputOpen;
    state.outputOpen = outputOpen;
    state.standalone = m_standalone;
    // The receive folder is looked up only on the Receive tab; on the Send tab the field keeps
    // what Read left in it.
    if (! m_sendMode)
        state.receiveFolder = m_settings->LoadLastFolder (false);
    const auto controls = FirmletControls::Decide (state);

    if (auto* send = Widget<juce::Button> ("btnTabSend"))
    {
        // Both tabs follow the one sendTabOn flag, so exactly one is lit. dontSendNotification
        // keeps this refresh from being taken for a click on the tab.
        send->setToggleState (controls.sendTabOn, juce::dontSendNotification);
        send->setEnabled (controls.sendTabEnabled);
    }
    if (auto* recv = Widget<juce::Button> ("btnTabRecv"))
    {
        recv->setToggleState (! controls.sendTabOn, juce::dontSendNotification);
        recv->setEnabled (controls.receiveTabEnabled);
    }
    auto setLabel = [this] (const char* name, const juce::String& text)
    {
        if (auto* label = Widget<juce::Label> (name))
            if (label->getText() != text)
                label->setText (text, juce::dontSendNotification);
    };
    setLabel ("labelModeDescription", controls.modeText);
    setLabel ("labelDescription2", controls.chooseText);
    setLabel ("labelDescription3", controls.beginText);

    if (auto* dd = Widget<RectTextButton> ("ddDevice"))
    {
        Skin().dropdownStyle.SetEnabled (*dd, controls.deviceEnabled);
        // Only the empty case is written here: with a device selected, its text is left as it is.
        if (device == nullptr && dd->GetLayerText (0, false) != "Select Device")
            dd->SetAllTexts ("Select Device");
    }
    // The first pass handles the input drop-down, the second the output, each with its own open
    // flag.
    for (bool input : { true, false })
        if (auto* dd = Widget<RectTextButton> (input ? "ddInput" : "ddOutput"))
        {
            const auto choice = m_connection->DescribePort (input, input ? inputOpen : outputOpen, m_transferring);
            Skin().dropdownStyle.SetEnabled (*dd, choice.enabled);
            if (dd->GetLayerText (0, false) != choice.text)
                dd->SetAllTexts (choice.text);
        }

    UpdateStatusLine (inputOpen, outputOpen);
    for (const auto& [name, visible] : controls.visible)
        m_widgets.SetVisibleIfChanged (name, visible);
    for (const auto& [name, enabled] : controls.enabled)
        m_widgets.SetEnabledIfChanged (name, enabled);
    // The text is set only when it differs, so an unchanged path does not disturb the field on
    // every tick; false sends no change message.
    if (auto* field = Widget<juce::TextEditor> ("editorDirectory"); field != nullptr && field->getText() != controls.pathText)
        field->setText (controls.pathText, false);
    if (auto* notice = Widget<firmletUpdateNotice> ("updateNotice"))
        notice->ShowFirmwareOffer (controls.noticeOffered, controls.noticeDone, state.offerVersionText, panelOpen);
    // The footer strip is repainted along with the button because the separator in it is drawn by
    // the window's paint(), not by the button.
    if (auto* version = GetWidget ("btnCopyright"); version != nullptr && version->isEnabled() != controls.footerEnabled)
    {
        version->setEnabled (controls.footerEnabled);
        repaint (Skin().footerStyle.bounds);
    }
}

void FirmletDialog::UpdateStatusLine (bool inputOpen, bool outputOpen)
{
    const auto line = m_connection->DescribeStatus (inputOpen, outputOpen);
    m_widgets.ShowStatus (line.text, line.alert, line.shown, IsPanelOpen());
}

void FirmletDialog::UpdateProgress()
{
    auto* bar = Widget<juce::ProgressBar> ("progressBar");
    if (bar == nullptr)
        return;
    FirmletProgressLine::STATE state;
    state.sendMode = m_sendMode;
    // On the Send tab a transfer counts only with a transport, which is what makes reading its
    // timer a few lines below possible. A backup's progress comes from m_backup, so it needs no
    // such condition.
    state.transferring = m_transferring && (! m_sendMode || m_transport != nullptr);
    state.programming = m_send->IsProgramming();
    // Read from the button itself, so it shows what the last UpdateControls decided; with no such
    // button the state's default stands.
    if (auto* begin = GetWidget ("btnBegin"))
        state.beginEnabled = begin->isEnabled();
    state.dropHighlight = m_dropHighlight;
    if (state.transferring && m_sendMode)
        state.sendProgress = m_transport->GetMultiMsgTimer().GetProgress();
    else if (state.transferring)
        m_backup->DescribeProgress (state.backupText, state.backupProgress);
    if (state.programming)
        state.shortModelName = firmletDevice::GetShortModelName (GetModelEntry().model, GetModelEntry().displayName);
    // Describe gets the last progress and returns the next one, so m_progress carries over from
    // call to call.
    const auto line = m_progressLine.Describe (state, m_progress);
    m_progress = line.progress;
    // m_percentageShown mirrors what the bar was last told, so the bar is touched only when the
    // choice changes.
    if (line.percentage != m_percentageShown)
    {
        bar->setPercentageDisplay (line.percentage);
        m_percentageShown = line.percentage;
    }
    if (auto* label = Widget<juce::Label> ("labelProgress"))
    {
        if (label->getText() != line.text)
            label->setText (line.text, juce::dontSendNotification);
        const bool visible = line.text.isNotEmpty() && ! IsPanelOpen();
        if (label->isVisible() != visible)
            label->setVisible (visible);
    }
}

// Panel hosting ------------------------------------------------------------------------

void FirmletDialog::SetTransferring (bool transferring)
{
    if (transferring == m_transferring)
        return;
    // Set before UpdateProgress, which reads the flag to build its state.
    m_transferring = transferring;
    // At once, not on the next tick: the notice of how it ended may show before that.
    UpdateProgress();
}

void FirmletDialog::SetSendMode (bool send)
{
    // Cleared ahead of the early return, so choosing the tab that is already shown still removes
    // the text of the last outcome.
    m_progressLine.Clear();
    if (send == m_sendMode)
        return;
    if (! send)
    {
        // Leaving the Send tab lets go of a device that does not use MIDI input: its ports are
        // closed and the device is forgotten.
        if (GetDevice() != nullptr && ! GetDevice()->UsesMidiInput())
            ClosePorts (true);
    }
    else
    {
        ClosePanels();
        CloseInstallPanel();
        // Asked after both closings, so the main controls come back only when no other panel, such
        // as the release notes, is still open.
        SetMainControlsVisible (! IsPanelOpen());
    }
    m_sendMode = send;
    repaint();
}

void FirmletDialog::panelOkay()
{
    // The first match takes the OK, so one click acts on one panel. Release notes come first: with
    // a backup panel open as well, OK closes the notes and starts no backup.
    if (GetReleaseNotesPanel() != nullptr)
        CloseReleaseNotes();
    else if (m_panels->GetBackupPanel() != nullptr)
    {
        // The backup starts while its panel is still up. This overload is given no selection, so
        // keep it ahead of ClosePanels.
        StartBackup();
        ClosePanels();
    }
    else if (GetFirmwarePanel() != nullptr)
        m_firmwareOffer->StartDownload();
    else if (GetInstallPanel() != nullptr)
        CloseInstallPanel();
}

void FirmletDialog::panelCancel()
{
    // Same order as panelOkay. An offer panel also passes on its skip box; another kind of panel
    // in the firmware slot fails the cast and is simply closed by the next branch.
    if (GetReleaseNotesPanel() != nullptr)
        CloseReleaseNotes();
    else if (auto* offer = dynamic_cast<firmletFirmwarePanel*> (GetFirmwarePanel()))
        m_firmwareOffer->DeclineOffer (offer->IsSkipChecked());
    else if (m_panels->GetBackupPanel() != nullptr || GetFirmwarePanel() != nullptr)
        ClosePanels();
    else if (GetInstallPanel() != nullptr)
        CloseInstallPanel();
}

void FirmletDialog::panelSendData (const juce::MemoryBlock& image)
{
    // A file of the install panel's set goes the same road as downloaded firmware.
    if (m_panels->GetShownInstallSet() != nullptr)
    {
        ValidateFileToSend (image, {}, true);
        // Validation returns nothing, so empty file data is the sign that there is nothing to
        // send. Without a shown install set the image is not used, and BeginTransfer works with
        // the file already loaded.
        if (m_send->GetFileData().isEmpty())
            return;
    }
    BeginTransfer();
}

void FirmletDialog::panelCancelTransfer()
{
    if (m_transport == nullptr || GetDevice() == nullptr)
        return;
    // The tab decides what is cancelled: the outgoing messages on Send, the backup flow on
    // Receive.
    if (m_sendMode)
        m_transport->GetMultiMsgTimer().Cancel();
    else
        m_backup->RequestCancel();
}

// Switches directly instead of through SetSendMode, so the progress line is not cleared here.
void FirmletDialog::panelShowSendPage()
{
    ClosePanels();
    CloseInstallPanel();
    m_sendMode = true;
    repaint();
}

void FirmletDialog::panelShowReceivePage()
{
    ClosePanels();
    CloseInstallPanel();
    // Must run before m_sendMode changes: the ports are closed only when coming from the Send tab,
    // and a second call on the Receive tab leaves them alone.
    if (m_sendMode && GetDevice() != nullptr && ! GetDevice()->UsesMidiInput())
        ClosePorts (true);
    m_sendMode = false;
    repaint();
}
