/*
 * Works out how the updater window's controls should look, in two steps. Read gathers what the
 * connection, the send flow and the firmware offer know into a STATE, and Decide turns a STATE
 * into texts, flags and lists of visible and enabled controls by name. Decide touches no control
 * and depends on nothing but its argument, so equal states give equal results.
 */
#include "updater/flows/FirmletControls.h"

#include "updater/device/FirmletConnection.h"
#include "updater/flows/FirmletFirmwareOffer.h"
#include "updater/flows/FirmletSendFlow.h"

FirmletControls::STATE FirmletControls::Read (const FirmletConnection& connection, const FirmletSendFlow& send,
                                              const FirmletFirmwareOffer& offer)
{
    // Only part of the state is filled here. Decide also reads the send mode, the open ports, the
    // transfer and panel flags, the receive folder and standalone, which the caller has to set.
    STATE state;
    auto* device = connection.GetDevice();
    state.modelSelected = connection.IsModelSelected();
    state.deviceChosen = device != nullptr;
    // The device can be null, in which case both port flags are false.
    state.usesInput = device != nullptr && device->UsesMidiInput();
    state.usesOutput = device != nullptr && device->UsesMidiOutput();
    state.showBufferDelay = connection.GetModelEntry().showBufferDelay;
    state.fileChosen = ! send.GetFileData().isEmpty();
    state.singleItemFile = send.GetFileType() == firmletDevice::FT_PRESET || send.GetFileType() == firmletDevice::FT_CAB;
    state.downloadedFirmware = send.IsDownloadedFirmware();
    state.offered = offer.IsOffered();
    state.filePath = send.GetFilePath();
    state.offerVersionText = offer.GetOfferVersionText();
    return state;
}

FirmletControls::CONTROLS FirmletControls::Decide (const STATE& s)
{
    CONTROLS c;
    c.sendTabOn = s.sendMode;
    c.sendTabEnabled = ! s.transferring;
    c.receiveTabEnabled = ! s.transferring && ! s.firmwarePanelOpen;
    c.modeText = s.sendMode ? "Send files from your computer." : "Receive files on your computer.";
    c.chooseText = s.sendMode ? "CHOOSE A FILE TO SEND" : "CHOOSE WHERE TO SAVE FILES";
    c.beginText = s.sendMode ? "SEND THE FILE" : "RECEIVE FILES";
    c.deviceEnabled = ! s.transferring;

    c.pathText = s.sendMode ? s.filePath : s.receiveFolder;
    // A downloaded image replaces the file path with its version text, but only in send mode;
    // receiving still shows the folder.
    if (s.sendMode && s.downloadedFirmware)
        c.pathText = "Firmware " + s.offerVersionText + " (downloaded)";
    c.noticeOffered = s.sendMode && s.offered;
    c.noticeDone = c.noticeOffered && s.downloadedFirmware;
    c.footerEnabled = ! s.panelOpen && ! s.transferring;

    // One condition serves the label, the value and the slider, so the three appear and vanish
    // together.
    const bool showDelay = s.deviceChosen && s.outputOpen && s.sendMode && ! s.panelOpen && s.showBufferDelay;
    c.visible = {
        { "checkConnected", s.modelSelected && ! s.panelOpen },
        { "checkInput", s.deviceChosen && s.usesInput && s.inputOpen && ! s.panelOpen },
        { "checkOutput", s.deviceChosen && s.usesOutput && s.outputOpen && ! s.panelOpen },
        { "labelBufDelay", showDelay },
        { "labelBufDelayValue", showDelay },
        { "sliderBufDelay", showDelay },
    };
    // Cancel works only during a transfer. Sending a single preset or cab can't be cancelled,
    // while sending a bank, or receiving anything, can.
    c.enabled = {
        { "btnBrowse", s.outputOpen && ! s.transferring },
        { "btnBegin", s.sendMode ? (s.fileChosen && ! s.transferring) : (s.inputOpen && ! s.transferring) },
        { "progressBar", s.transferring },
        { "btnCancel", s.transferring && (! s.sendMode || ! s.singleItemFile) },
        { "sliderBufDelay", s.outputOpen && ! s.transferring },
    };
    // Without standalone the button gets no entry at all, rather than a disabled one.
    if (s.standalone)
        c.enabled.push_back ({ "btnCheckUpdate", c.footerEnabled });
    return c;
}
