#include "updater/flows/FirmletSendFlow.h"

#include "support/FakeFirmletAlerts.h"
#include "support/FirmwareImages.h"
#include "support/TempFolder.h"
#include "updater/device/UpdateImageCheck.h"
#include "updater/device/VortaneIIIDevice.h"

#include <gtest/gtest.h>

namespace
{
/** The window's side of the flow, without a window or a transport. */
struct FakeSendHost final : FirmletSendFlow::Host
{
    FakeSendHost()
    {
        context.device = &device;
        context.entry.model = 0x10;
        context.entry.displayName = "Vortane III";
        context.info.model = 0x10;
        context.info.major = 33;
        context.caps.words[4] = 512;
        context.firmwareKnown = context.firmwareReplyOk = context.connected = true;
    }

    FirmletSendFlow::SEND_CONTEXT GetSendContext() const override { return context; }
    bool IsTransferring() const override { return transferring; }
    void SetTransferring (bool t) override { transferring = t; }
    SysExTransaction* SendToDevice (const juce::MidiMessage&) override
    {
        ++sent;
        return nullptr;
    }
    void PostSendAlert (const juce::String& text) override { alerts.add (text); }
    void OnSendComplete (const FirmletSendFlow::SENT_CHANGES&) override {}
    void OnFirmwareSendLost() override {}
    void OnFileChosen() override { ++chosen; }
    void OnSendCancelled() override {}

    VortaneIIIDevice device;
    FirmletSendFlow::SEND_CONTEXT context;
    bool transferring = false;
    int sent = 0, chosen = 0;
    juce::StringArray alerts;
};

struct FirmletSendFlowTest : ::testing::Test
{
    juce::File Write (const char* name, const juce::MemoryBlock& bytes)
    {
        const auto file = folder / name;
        EXPECT_TRUE (file.replaceWithData (bytes.getData(), bytes.getSize()));
        return file;
    }

    TempFolder folder;
    FakeFirmletAlerts shown;
    RefusingSendSheets sheets;
    FakeSendHost host;
    FirmletSendFlow flow { host, nullptr, shown, sheets };
};
} // namespace

TEST_F (FirmletSendFlowTest, AFileHandedOverBeforeTheFirmwareIsKnownWaitsForIt)
{
    const auto image = MakeFirmwareImage();
    host.context.firmwareKnown = false;
    flow.LoadFileToSend (Write ("fw.syx", image));
    flow.LoadPendingFile();
    EXPECT_TRUE (flow.GetFileData().isEmpty());

    host.context.firmwareKnown = true;
    flow.LoadPendingFile();
    EXPECT_EQ (flow.GetFileData(), image);
    EXPECT_EQ (flow.GetFileName(), "fw.syx");
    EXPECT_TRUE (IsUpdateImageType (flow.GetFileType()));
    // Taken once: a later tick does not read it again.
    flow.LoadPendingFile();
    EXPECT_EQ (host.chosen, 1);
    EXPECT_TRUE (shown.said.empty());
}

TEST_F (FirmletSendFlowTest, ADamagedFirmwareImageIsNeitherKeptNorSent)
{
    const auto whole = MakeFirmwareImage();
    auto cut = whole;
    cut.setSize (whole.getSize() - 10);
    auto flipped = whole;
    auto* bytes = static_cast<uint8_t*> (flipped.getData());
    size_t at = flipped.getSize() / 2;
    while (bytes[at] >= 0x80)
        ++at;
    bytes[at] ^= 0x01;
    struct CASE
    {
        const char* what;
        juce::MemoryBlock image;
    };
    for (const auto& c : { CASE { "cut mid-message", cut }, CASE { "one byte changed", flipped } })
    {
        SCOPED_TRACE (c.what);
        flow.ValidateFileToSend (whole, "/tmp/good.syx", false);
        ASSERT_FALSE (flow.GetFileData().isEmpty());
        flow.ValidateFileToSend (c.image, "/tmp/damaged.syx", false);
        EXPECT_TRUE (flow.GetFileData().isEmpty()) << flow.GetFileType();
        EXPECT_TRUE (flow.GetFilePath().isEmpty());
        flow.Begin();
        EXPECT_FALSE (host.transferring);
        EXPECT_EQ (host.sent, 0);
        ASSERT_FALSE (shown.said.empty());
        EXPECT_EQ (shown.said.back().text, "The firmware file is incomplete or damaged and was not sent.");
        EXPECT_EQ (shown.said.back().kind, FirmletAlerts::Kind::Warning);
        EXPECT_FALSE (shown.said.back().later) << "said before the flow goes on";
        EXPECT_EQ (sheets.asked, 0) << "nothing of it was offered to send";
    }
}

TEST_F (FirmletSendFlowTest, DownloadedFirmwareIsNamedAfterTheOfferAndHasNoPath)
{
    host.context.offerVersionText = "34.01";
    flow.ValidateFileToSend (MakeFirmwareImage(), "/tmp/ignored.syx", true);
    EXPECT_EQ (flow.GetFileName(), "Vortane III firmware 34.01");
    EXPECT_TRUE (flow.GetFilePath().isEmpty());
    EXPECT_TRUE (flow.IsDownloadedFirmware());
    // The device went: nothing of its file is kept for the next one.
    flow.ResetForNewDevice();
    EXPECT_TRUE (flow.GetFileData().isEmpty());
    EXPECT_FALSE (flow.IsDownloadedFirmware());
}

TEST_F (FirmletSendFlowTest, NothingIsTakenOnTheReceiveTabOrWithoutADevice)
{
    host.context.sendMode = false;
    flow.ValidateFileToSend (MakeFirmwareImage(), "/tmp/fw.syx", false);
    EXPECT_TRUE (flow.GetFileData().isEmpty());
    host.context.sendMode = true;
    host.context.device = nullptr;
    flow.ValidateFileToSend (MakeFirmwareImage(), "/tmp/fw.syx", false);
    EXPECT_TRUE (flow.GetFileData().isEmpty());
    EXPECT_EQ (host.chosen, 0);
}
