// The updater window's controls as each tick finds them, and the panels it lays over them.
#include "updater/window/FirmletDialog.h"

#include "core/Clock.h"
#include "device/link/MidiProcessing.h"
#include "device/link/SysExMultiMsgTimer.h"
#include "updater/ui/firmletFirmwarePanel.h"
#include "updater/ui/firmletMultiFirmwarePanel.h"
#include "updater/ui/firmletUpdateNotice.h"
#include "widgets/RectTextButton.h"

namespace
{
// The main controls, which a panel hides.
constexpr const char* kMainControls[] = { "btnTabSend", "btnTabRecv", "labelModeDescription", "labelStep1", "labelStep2",
                                          "labelStep3", "labelDescription1", "labelDescription2", "labelDescription3",
                                          "labelDevice", "labelIn", "labelOut", "ddDevice", "ddInput", "ddOutput",
                                          "btnBrowse", "editorDirectory", "btnShowFile", "btnBegin", "progressBar",
                                          "btnCancel" };
} // namespace

// The controls ---------------------------------------------------------------------

void FirmletDialog::SetVisibleIfChanged (const char* name, bool visible)
{
    if (auto* c = GetWidget (name))
        if (c->isVisible() != visible)
            c->setVisible (visible);
}

void FirmletDialog::SetEnabledIfChanged (const char* name, bool enabled)
{
    if (auto* c = GetWidget (name))
        if (c->isEnabled() != enabled)
            c->setEnabled (enabled);
}

void FirmletDialog::SetDropDownEnabled (RectTextButton* dropDown, bool enabled)
{
    if (dropDown == nullptr)
        return;
    dropDown->setEnabled (enabled);
    const auto colour = enabled ? juce::Colours::white : m_disabledTextColour;
    bool changed = false;
    for (int state = 0; state < 3; ++state)
    {
        auto style = dropDown->GetLayerStyle (state, false);
        if (juce::Colour (style.colour) != colour)
        {
            style.colour = colour.getARGB();
            dropDown->SetLayerStyle (state, style);
            changed = true;
        }
    }
    if (changed)
        dropDown->repaint();
}

void FirmletDialog::UpdateControls (bool inputOpen, bool outputOpen)
{
    if (m_transport == nullptr)
        return;
    const uint32_t now = Clock::Get().Now();
    const bool panelOpen = IsPanelOpen();
    const bool modelSelected = m_connection->IsModelSelected();
    auto* device = GetDevice();

    if (auto* eyes = GetWidget ("svgBotEyes"))
    {
        if (eyes->isVisible() && now - m_eyesShownAt > 49)
        {
            eyes->setVisible (false);
            m_eyesHiddenAt = now;
        }
        else if (! eyes->isVisible() && now - m_eyesHiddenAt > 49
                 && (m_transport->CheckOutputActivity() || m_transport->CheckInputActivity()))
        {
            eyes->setVisible (true);
            m_eyesShownAt = now;
        }
    }

    if (auto* send = Widget<juce::Button> ("btnTabSend"))
    {
        send->setToggleState (m_sendMode, juce::dontSendNotification);
        send->setEnabled (! m_transferring);
    }
    if (auto* recv = Widget<juce::Button> ("btnTabRecv"))
    {
        recv->setToggleState (! m_sendMode, juce::dontSendNotification);
        recv->setEnabled (! m_transferring && m_firmwarePanel == nullptr);
    }
    auto setLabel = [this] (const char* name, const juce::String& text)
    {
        if (auto* label = Widget<juce::Label> (name))
            if (label->getText() != text)
                label->setText (text, juce::dontSendNotification);
    };
    setLabel ("labelModeDescription", m_sendMode ? "Send files from your computer." : "Receive files on your computer.");
    setLabel ("labelDescription2", m_sendMode ? "CHOOSE A FILE TO SEND" : "CHOOSE WHERE TO SAVE FILES");
    setLabel ("labelDescription3", m_sendMode ? "SEND THE FILE" : "RECEIVE FILES");

    if (auto* dd = Widget<RectTextButton> ("ddDevice"))
    {
        SetDropDownEnabled (dd, ! m_transferring);
        if (device == nullptr && dd->GetLayerText (0, false) != "Select Device")
            dd->SetAllTexts ("Select Device");
    }
    auto updatePort = [&] (const char* name, bool input)
    {
        auto* dd = Widget<RectTextButton> (name);
        if (dd == nullptr)
            return;
        const auto choice = m_connection->DescribePort (input, input ? inputOpen : outputOpen, m_transferring);
        SetDropDownEnabled (dd, choice.enabled);
        if (dd->GetLayerText (0, false) != choice.text)
            dd->SetAllTexts (choice.text);
    };
    updatePort ("ddInput", true);
    updatePort ("ddOutput", false);

    SetVisibleIfChanged ("checkConnected", modelSelected && ! panelOpen);
    UpdateStatusLine (inputOpen, outputOpen);
    SetVisibleIfChanged ("checkInput", device != nullptr && device->UsesMidiInput() && inputOpen && ! panelOpen);
    SetVisibleIfChanged ("checkOutput", device != nullptr && device->UsesMidiOutput() && outputOpen && ! panelOpen);
    SetEnabledIfChanged ("btnBrowse", outputOpen && ! m_transferring);

    if (auto* field = Widget<juce::TextEditor> ("editorDirectory"))
    {
        auto text = m_sendMode ? m_send->GetFilePath() : m_settings->LoadLastFolder (false);
        if (m_sendMode && m_send->IsDownloadedFirmware())
            text = "Firmware " + m_firmwareOffer->GetOfferVersionText() + " (downloaded)";
        if (field->getText() != text)
            field->setText (text, false);
    }
    if (auto* notice = Widget<firmletUpdateNotice> ("updateNotice"))
    {
        const bool offered = m_sendMode && m_firmwareOffer->IsOffered();
        notice->ShowFirmwareOffer (offered, offered && m_send->IsDownloadedFirmware(),
                                   m_firmwareOffer->GetOfferVersionText(), panelOpen);
    }
    SetEnabledIfChanged ("btnBegin", m_sendMode ? (! m_send->GetFileData().isEmpty() && ! m_transferring) : (inputOpen && ! m_transferring));
    SetEnabledIfChanged ("progressBar", m_transferring);
    const bool single = m_send->GetFileType() == firmletDevice::FT_PRESET || m_send->GetFileType() == firmletDevice::FT_CAB;
    SetEnabledIfChanged ("btnCancel", m_transferring && (! m_sendMode || ! single));

    const bool showDelay = device != nullptr && outputOpen && m_sendMode && ! panelOpen && GetModelEntry().showBufferDelay;
    SetVisibleIfChanged ("labelBufDelay", showDelay);
    SetVisibleIfChanged ("labelBufDelayValue", showDelay);
    SetVisibleIfChanged ("sliderBufDelay", showDelay);
    SetEnabledIfChanged ("sliderBufDelay", outputOpen && ! m_transferring);

    const bool footerEnabled = ! panelOpen && ! m_transferring;
    if (auto* version = GetWidget ("btnCopyright"))
        if (version->isEnabled() != footerEnabled)
        {
            version->setEnabled (footerEnabled);
            repaint (m_footer);
        }
    if (m_standalone)
        SetEnabledIfChanged ("btnCheckUpdate", footerEnabled);
}

void FirmletDialog::UpdateStatusLine (bool inputOpen, bool outputOpen)
{
    auto* label = GetStatusLabel();
    if (label == nullptr)
        return;
    const auto line = m_connection->DescribeStatus (inputOpen, outputOpen);
    const auto colour = line.alert ? m_alertColour : m_fontColour;
    if (label->getText() != line.text)
        label->setText (line.text, juce::dontSendNotification);
    if (line.shown && label->findColour (juce::Label::textColourId) != colour)
        label->setColour (juce::Label::textColourId, colour);
    label->setVisible (line.shown && ! IsPanelOpen());
}

void FirmletDialog::UpdateProgress()
{
    auto* bar = Widget<juce::ProgressBar> ("progressBar");
    if (bar == nullptr)
        return;
    juce::String text;
    bool percentage = true;
    if (m_sendMode)
    {
        if (m_transferring && m_transport != nullptr)
        {
            m_progress = m_transport->GetMultiMsgTimer().GetProgress();
            text = "Transferring SysEx...";
        }
        else if (m_send->IsProgramming())
        {
            m_progress = 1.0;
            percentage = false;
            text = firmletDevice::MakeProgrammingText (
                firmletDevice::GetShortModelName (GetModelEntry().model, GetModelEntry().displayName));
        }
        else
            m_progress = 0.0;
    }
    else if (m_transferring)
    {
        m_backup->DescribeProgress (text, m_progress);
    }
    else if (m_backupOutcome.isNotEmpty())
    {
        m_progress = m_backupOutcome == "Backup complete." ? 1.0 : 0.0;
        text = m_backupOutcome;
    }
    else
    {
        m_progress = 0.0;
        if (auto* begin = GetWidget ("btnBegin"); begin != nullptr && begin->isEnabled())
            text = "Ready to receive. Click Begin to continue.";
    }
    if (percentage != m_percentageShown)
    {
        bar->setPercentageDisplay (percentage);
        m_percentageShown = percentage;
    }
    if (m_dropHighlight)
        text = "Drop the file to choose it.";
    if (auto* label = Widget<juce::Label> ("labelProgress"))
    {
        if (label->getText() != text)
            label->setText (text, juce::dontSendNotification);
        const bool visible = text.isNotEmpty() && ! IsPanelOpen();
        if (label->isVisible() != visible)
            label->setVisible (visible);
    }
}

// Panel hosting ------------------------------------------------------------------------

bool FirmletDialog::IsPanelOpen() const
{
    return m_backupPanel != nullptr || m_firmwarePanel != nullptr || m_installPanel != nullptr || m_overlay != nullptr;
}

void FirmletDialog::SetMainControlsVisible (bool show)
{
    bool changed = false;
    for (const auto* name : kMainControls)
        if (auto* c = GetWidget (name))
            if (c->isVisible() != show)
            {
                c->setVisible (show);
                changed = true;
            }
    if (changed)
        repaint();
}

void FirmletDialog::ShowOverlay (juce::Component* component, bool show)
{
    if (component == nullptr)
        return;
    if (show)
    {
        m_overlay = component;
        addAndMakeVisible (component);
        component->toFront (false);
        SetMainControlsVisible (false);
        if (component->isShowing())
            component->grabKeyboardFocus();
    }
    else
    {
        removeChildComponent (component);
        if (component == m_overlay)
            m_overlay = nullptr;
        SetMainControlsVisible (! IsPanelOpen());
    }
    repaint();
}

void FirmletDialog::RemovePanel (firmletPanel* panel)
{
    if (panel == nullptr)
        return;
    panel->ClearListener();
    removeChildComponent (panel);
}

void FirmletDialog::LayOverControls (firmletPanel& panel)
{
    panel.SetListener (this);
    addAndMakeVisible (panel);
    SetMainControlsVisible (false);
}

void FirmletDialog::ShowBackupPanel (firmletPanel* panel)
{
    if (panel == nullptr)
        return;
    m_backupPanel = panel;
    LayOverControls (*panel);
}

void FirmletDialog::ShowInstallPanel (firmletPanel* panel)
{
    if (panel == nullptr)
        return;
    m_installPanel = panel;
    LayOverControls (*panel);
}

void FirmletDialog::ShowFirmwarePanel (std::unique_ptr<firmletPanel> panel)
{
    if (panel == nullptr)
        return;
    RemovePanel (m_firmwarePanel.get());
    m_firmwarePanel = std::move (panel);
    LayOverControls (*m_firmwarePanel);
}

void FirmletDialog::ClosePanels()
{
    if (m_backupPanel == nullptr && m_firmwarePanel == nullptr)
        return;
    RemovePanel (m_backupPanel);
    m_backupPanel = nullptr;
    RemovePanel (m_firmwarePanel.get());
    m_firmwarePanel.reset();
    SetMainControlsVisible (! IsPanelOpen());
    repaint();
}

void FirmletDialog::CloseInstallPanel()
{
    if (m_installPanel == nullptr)
        return;
    RemovePanel (m_installPanel);
    m_installPanel = nullptr;
    repaint();
    SetMainControlsVisible (! IsPanelOpen());
}

void FirmletDialog::CloseReleaseNotes()
{
    // One owner, cleared as it goes: nothing deletes the panel twice.
    auto panel = std::move (m_releaseNotesPanel);
    if (panel == nullptr)
        return;
    RemovePanel (panel.get());
    if (m_overlay == panel.get())
        m_overlay = nullptr;
    SetMainControlsVisible (! IsPanelOpen());
    repaint();
}

void FirmletDialog::SetSendMode (bool send)
{
    m_backupOutcome.clear();
    if (send == m_sendMode)
        return;
    if (! send)
    {
        if (GetDevice() != nullptr && ! GetDevice()->UsesMidiInput())
            ClosePorts (true);
    }
    else
    {
        ClosePanels();
        CloseInstallPanel();
        SetMainControlsVisible (! IsPanelOpen());
    }
    m_sendMode = send;
    repaint();
}

void FirmletDialog::panelOkay()
{
    if (m_releaseNotesPanel != nullptr)
        CloseReleaseNotes();
    else if (m_backupPanel != nullptr)
    {
        StartBackup();
        ClosePanels();
    }
    else if (m_firmwarePanel != nullptr)
        m_firmwareOffer->StartDownload();
    else if (m_installPanel != nullptr)
        CloseInstallPanel();
}

void FirmletDialog::panelCancel()
{
    if (m_releaseNotesPanel != nullptr)
        CloseReleaseNotes();
    else if (auto* offer = dynamic_cast<firmletFirmwarePanel*> (m_firmwarePanel.get()))
        m_firmwareOffer->DeclineOffer (offer->IsSkipChecked());
    else if (m_backupPanel != nullptr || m_firmwarePanel != nullptr)
        ClosePanels();
    else if (m_installPanel != nullptr)
        CloseInstallPanel();
}

void FirmletDialog::panelSendData (const juce::MemoryBlock& image)
{
    // A file of the install panel's set goes the same road as downloaded firmware.
    if (m_installPanel != nullptr && m_installPanel == m_multiPanel.get())
    {
        ValidateFileToSend (image, {}, true);
        if (m_send->GetFileData().isEmpty())
            return;
    }
    BeginTransfer();
}

void FirmletDialog::panelCancelTransfer()
{
    if (m_transport == nullptr || GetDevice() == nullptr)
        return;
    if (m_sendMode)
        m_transport->GetMultiMsgTimer().Cancel();
    else
        m_backup->RequestCancel();
}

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
    if (m_sendMode && GetDevice() != nullptr && ! GetDevice()->UsesMidiInput())
        ClosePorts (true);
    m_sendMode = false;
    repaint();
}
