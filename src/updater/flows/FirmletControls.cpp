#include "updater/flows/FirmletControls.h"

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
    if (s.sendMode && s.downloadedFirmware)
        c.pathText = "Firmware " + s.offerVersionText + " (downloaded)";
    c.noticeOffered = s.sendMode && s.offered;
    c.noticeDone = c.noticeOffered && s.downloadedFirmware;
    c.footerEnabled = ! s.panelOpen && ! s.transferring;

    const bool showDelay = s.deviceChosen && s.outputOpen && s.sendMode && ! s.panelOpen && s.showBufferDelay;
    c.visible = {
        { "checkConnected", s.modelSelected && ! s.panelOpen },
        { "checkInput", s.deviceChosen && s.usesInput && s.inputOpen && ! s.panelOpen },
        { "checkOutput", s.deviceChosen && s.usesOutput && s.outputOpen && ! s.panelOpen },
        { "labelBufDelay", showDelay },
        { "labelBufDelayValue", showDelay },
        { "sliderBufDelay", showDelay },
    };
    c.enabled = {
        { "btnBrowse", s.outputOpen && ! s.transferring },
        { "btnBegin", s.sendMode ? (s.fileChosen && ! s.transferring) : (s.inputOpen && ! s.transferring) },
        { "progressBar", s.transferring },
        { "btnCancel", s.transferring && (! s.sendMode || ! s.singleItemFile) },
        { "sliderBufDelay", s.outputOpen && ! s.transferring },
    };
    if (s.standalone)
        c.enabled.push_back ({ "btnCheckUpdate", c.footerEnabled });
    return c;
}
