/*
 * Tests how the send flow takes in, checks, refuses and forgets files, using a fake host in place
 * of a window and a transport. A file enters through LoadFileToSend and LoadPendingFile, or
 * straight through ValidateFileToSend, and the flow judges it by the context the host hands out.
 * An accepted file shows in the flow's getters and in the host's chosen count. A refused one
 * leaves data and path empty, so that Begin has nothing to send.
 */
#include "updater/flows/FirmletSendFlow.h"

#include "device/link/DeviceProtocol.h"
#include "device/link/SysExUtils.h"
#include "device/link/TransferMessages.h"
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
    // The defaults describe a connected unit whose firmware is known, so a test needs to change
    // only the field it is about.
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

    // Returned by value from the current field, so a change a test makes to context is seen at the
    // flow's next call.
    FirmletSendFlow::SEND_CONTEXT GetSendContext() const override { return context; }
    bool IsTransferring() const override { return transferring; }
    void SetTransferring (bool t) override { transferring = t; }
    // Counts the attempt and returns no transaction, since nothing here could answer one.
    SysExTransaction* SendToDevice (const juce::MidiMessage&) override
    {
        ++sent;
        return nullptr;
    }
    void PostSendAlert (const juce::String& text) override { alerts.add (text); }
    void OnSendComplete (const FirmletSendFlow::SENT_CHANGES&) override {}
    void OnFirmwareSendLost() override {}
    // Goes up once for a file that was accepted; refused files must leave it alone.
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
    // Declared last because its initializer takes host, shown and sheets, which have to be
    // constructed by then. It is also destroyed first, while they still exist.
    FirmletSendFlow flow { host, nullptr, shown, sheets };
};
} // namespace

TEST_F (FirmletSendFlowTest, AFileHandedOverBeforeTheFirmwareIsKnownWaitsForIt)
{
    const auto image = MakeFirmwareImage();
    host.context.firmwareKnown = false;
    flow.LoadFileToSend (Write ("fw.syx", image));
    // This call stands for a tick that comes too early. With firmwareKnown false the file must
    // stay pending instead of being judged or dropped.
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
    // Ten bytes off the end leave the last message without its F7.
    cut.setSize (whole.getSize() - 10);
    auto flipped = whole;
    auto* bytes = static_cast<uint8_t*> (flipped.getData());
    size_t at = flipped.getSize() / 2;
    // Bytes from 0x80 up are MIDI status bytes such as F0 and F7. Stepping past them makes sure
    // that a data byte is changed: the framing stays right and only the checksum can show the
    // damage. Flipping bit 0 keeps the value below 0x80.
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
        // A good file goes in first, so the empty getters below prove that the damaged one also
        // pushed out what was held before.
        flow.ValidateFileToSend (whole, "/tmp/good.syx", false);
        ASSERT_FALSE (flow.GetFileData().isEmpty());
        flow.ValidateFileToSend (c.image, "/tmp/damaged.syx", false);
        EXPECT_TRUE (flow.GetFileData().isEmpty()) << flow.GetFileType();
        EXPECT_TRUE (flow.GetFilePath().isEmpty());
        // Begin must do nothing when no file is held; otherwise the good image from the step
        // before could still go out.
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
    // The last argument marks the bytes as a download. The path is then ignored, and the name is
    // put together from the device's display name and the offered version: "Vortane III" and
    // "34.01" give "Vortane III firmware 34.01".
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
    // The image itself is good, so the refusal comes from the context alone: first the wrong tab,
    // then, with the tab put right, the missing device.
    host.context.sendMode = false;
    flow.ValidateFileToSend (MakeFirmwareImage(), "/tmp/fw.syx", false);
    EXPECT_TRUE (flow.GetFileData().isEmpty());
    host.context.sendMode = true;
    host.context.device = nullptr;
    flow.ValidateFileToSend (MakeFirmwareImage(), "/tmp/fw.syx", false);
    EXPECT_TRUE (flow.GetFileData().isEmpty());
    EXPECT_EQ (host.chosen, 0);
}

namespace
{
/** A preset file as the unit writes one: a header message and a data message, each framed
    F0 ... F7. */
/** A whole preset: header, 150 words of data, and the end with their sum. */
juce::MemoryBlock PresetFile()
{
    const std::vector<uint16_t> words (150, 0x0811);
    juce::MidiMessage header, data, end;
    // The count in the header, the data message and the checksum in the end message come from the
    // same vector, so the three agree with each other.
    BuildPresetDumpHeader (header, 0x10, 0, 5, (int) words.size());
    BuildPresetDumpData (data, 0x10, words.data(), (int) words.size());
    BuildPresetDumpEnd (end, 0x10, ComputeXorChecksum16 (words.data(), (int) words.size()));
    juce::MemoryBlock file;
    // The raw data of a SysEx message includes its F0 and F7, so joining the three gives complete
    // frames with nothing between them.
    for (const auto* m : { &header, &data, &end })
        file.append (m->getRawData(), (size_t) m->getRawDataSize());
    return file;
}
} // namespace

// A file cut inside its last message went out "sent" to 100 % and the unit, waiting for the
// rest, never answered. It is refused as it is chosen, and says why.
TEST_F (FirmletSendFlowTest, AFileWhoseLastMessageHasNoEndIsRefusedBeforeSending)
{
    const auto whole = PresetFile();
    juce::MemoryBlock headerThenZeros;
    // The start of a preset header: F0, a three-byte manufacturer id, model 0x10 and the function
    // byte at index 5. The 3000 zeros that follow contain no F7, so the message never ends.
    const uint8_t start[] = { 0xF0, 0x00, 0x01, 0x74, 0x10, FUNC_PRESET_HEADER };
    headerThenZeros.append (start, sizeof (start));
    const std::vector<uint8_t> zeros (3000, 0);
    headerThenZeros.append (zeros.data(), zeros.size());
    auto lastEndCut = whole;
    // One byte less removes just the final F7; the other bytes of the file are intact.
    lastEndCut.setSize (whole.getSize() - 1);
    auto secondCutShort = whole;
    secondCutShort.setSize (whole.getSize() - 100);
    struct CASE
    {
        const char* what;
        juce::MemoryBlock file;
    };
    for (const auto& c : { CASE { "a header and 3000 zero bytes", headerThenZeros }, CASE { "the last F7 missing", lastEndCut },
                           CASE { "the data message cut short", secondCutShort } })
    {
        SCOPED_TRACE (c.what);
        flow.ValidateFileToSend (whole, "/tmp/whole.syx", false);
        ASSERT_EQ (flow.GetFileType(), firmletDevice::FT_PRESET);
        ASSERT_FALSE (flow.GetFileData().isEmpty());
        // Cleared after the good file went in, so that the count of one below belongs to the
        // refusal alone.
        shown.said.clear();
        flow.ValidateFileToSend (c.file, "/tmp/cut.syx", false);
        EXPECT_TRUE (flow.GetFileData().isEmpty());
        EXPECT_TRUE (flow.GetFilePath().isEmpty());
        flow.Begin();
        EXPECT_EQ (host.sent, 0);
        ASSERT_EQ (shown.said.size(), 1u);
        EXPECT_EQ (shown.said[0].text, "The selected file is cut short: its last message has no end. It was not sent.");
        EXPECT_EQ (shown.said[0].kind, FirmletAlerts::Kind::Warning);
    }
    // Bytes after the last end (a line break some tools add) leave the file whole.
    auto trailed = whole;
    // The added byte lies outside any F0 to F7 frame, so it must neither count as an unfinished
    // message nor cause a warning.
    trailed.append ("\n", 1);
    shown.said.clear();
    flow.ValidateFileToSend (trailed, "/tmp/trailed.syx", false);
    EXPECT_EQ (flow.GetFileType(), firmletDevice::FT_PRESET);
    EXPECT_FALSE (flow.GetFileData().isEmpty());
    EXPECT_TRUE (shown.said.empty());
}
