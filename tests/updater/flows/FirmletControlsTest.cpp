#include "updater/flows/FirmletControls.h"

#include <gtest/gtest.h>

#include <cstring>

namespace
{
bool On (const std::vector<FirmletControls::SWITCH>& switches, const char* name)
{
    for (const auto& s : switches)
        if (std::strcmp (s.name, name) == 0)
            return s.on;
    ADD_FAILURE() << name << " is not among them";
    return false;
}

/** A Vortane III on both ports, a file of several presets chosen, the Send tab idle. */
FirmletControls::STATE Connected()
{
    FirmletControls::STATE s;
    s.modelSelected = s.deviceChosen = s.usesInput = s.usesOutput = true;
    s.inputOpen = s.outputOpen = true;
    s.fileChosen = true;
    s.filePath = "/home/me/bank.syx";
    s.receiveFolder = "/home/me/backups";
    s.offerVersionText = "33.02";
    return s;
}
} // namespace

// What may be used while a transfer runs, on either tab.
TEST (FirmletControls, ATransferLocksTheTabsTheDeviceAndTheFileButCancelsWhatCanBeCancelled)
{
    struct CASE
    {
        const char* what;
        bool sendMode, transferring, singleItem;
        bool begin, cancel, browse, tabs;
    };
    const CASE cases[] = {
        { "an idle send", true, false, false, true, false, true, true },
        { "a bank going out", true, true, false, false, true, false, false },
        { "one preset going out cannot be cancelled", true, true, true, false, false, false, false },
        { "an idle receive tab", false, false, true, true, false, true, true },
        { "a running backup", false, true, true, false, true, false, false },
    };
    for (const auto& c : cases)
    {
        auto s = Connected();
        s.sendMode = c.sendMode;
        s.transferring = c.transferring;
        s.singleItemFile = c.singleItem;
        const auto shown = FirmletControls::Decide (s);
        EXPECT_EQ (On (shown.enabled, "btnBegin"), c.begin) << c.what;
        EXPECT_EQ (On (shown.enabled, "btnCancel"), c.cancel) << c.what;
        EXPECT_EQ (On (shown.enabled, "btnBrowse"), c.browse) << c.what;
        EXPECT_EQ (On (shown.enabled, "progressBar"), c.transferring) << c.what;
        EXPECT_EQ (shown.sendTabEnabled, c.tabs) << c.what;
        EXPECT_EQ (shown.deviceEnabled, c.tabs) << c.what;
        EXPECT_EQ (shown.footerEnabled, c.tabs) << c.what;
    }
}

TEST (FirmletControls, ThePortChecksAndTheDelayShowOnlyOverUncoveredControls)
{
    auto s = Connected();
    s.showBufferDelay = true;
    auto shown = FirmletControls::Decide (s);
    EXPECT_TRUE (On (shown.visible, "checkInput"));
    EXPECT_TRUE (On (shown.visible, "sliderBufDelay"));
    s.panelOpen = true;
    shown = FirmletControls::Decide (s);
    EXPECT_FALSE (On (shown.visible, "checkConnected"));
    EXPECT_FALSE (On (shown.visible, "checkOutput"));
    EXPECT_FALSE (On (shown.visible, "labelBufDelay"));
    EXPECT_FALSE (shown.footerEnabled);
    s.panelOpen = false;
    s.sendMode = false; // a backup sends nothing: no delay to set
    EXPECT_FALSE (On (FirmletControls::Decide (s).visible, "sliderBufDelay"));
    // A receive tab on a device that only listens cannot begin.
    s.inputOpen = false;
    EXPECT_FALSE (On (FirmletControls::Decide (s).enabled, "btnBegin"));
}

TEST (FirmletControls, ThePathFieldNamesTheFileTheFolderOrTheDownloadedFirmware)
{
    auto s = Connected();
    EXPECT_EQ (FirmletControls::Decide (s).pathText, "/home/me/bank.syx");
    s.downloadedFirmware = s.offered = true;
    auto shown = FirmletControls::Decide (s);
    EXPECT_EQ (shown.pathText, "Firmware 33.02 (downloaded)");
    EXPECT_TRUE (shown.noticeOffered && shown.noticeDone);
    s.sendMode = false;
    shown = FirmletControls::Decide (s);
    EXPECT_EQ (shown.pathText, "/home/me/backups");
    EXPECT_FALSE (shown.noticeOffered); // the offer is the Send tab's
    EXPECT_EQ (shown.modeText, "Receive files on your computer.");
}
