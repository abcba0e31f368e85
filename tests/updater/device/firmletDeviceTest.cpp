#include "updater/device/VortaneIIIDevice.h"

#include "device/emulator/Vort3EmulatorPresetBank.h"
#include "device/link/SysExMessageWalker.h"
#include "device/link/SysExUtils.h"

#include <gtest/gtest.h>

namespace
{
struct TEXT_CASE
{
    int32_t fileType;
    const char* itemText;
    const char* complete;  // "" when there is none
    const char* cancelled; // "" when there is none
};

const TEXT_CASE kTextCases[] = {
    { 3, "Clean.syx",
      "[[heading]]TRANSFER COMPLETE\n\n{{The file was sent successfully}}\nClean.syx\n\n"
      "[[action]]Save the preset on your Vortane III if you want to keep it.",
      "[[heading]]TRANSFER CANCELLED" },
    // An empty item text leaves the success line alone.
    { 4, "", "[[heading]]TRANSFER COMPLETE\n\n{{The file was sent successfully}}",
      "[[heading]]TRANSFER CANCELLED\n\n[[action]]Some presets on your Vortane III have already been overwritten." },
    { 7, "Cab.syx", "[[heading]]TRANSFER COMPLETE\n\n{{The file was sent successfully}}\nCab.syx",
      "[[heading]]TRANSFER CANCELLED" },
    { 8, "", "[[heading]]TRANSFER COMPLETE\n\n{{The file was sent successfully}}",
      "[[heading]]TRANSFER CANCELLED\n\n[[action]]Some cabs on your Vortane III have already been overwritten." },
    { 10, "", "[[heading]]TRANSFER COMPLETE\n\n{{The file was sent successfully}}\n\n"
              "[[action]]Reboot your Vortane III to apply the restored settings.",
      "[[heading]]TRANSFER CANCELLED\n\n[[action]]Reboot your Vortane III before restoring the system file again." },
    { 11, "fw.syx", "", "[[heading]]TRANSFER CANCELLED\n\n[[action]]Reboot your Vortane III before trying the update again." },
    { 12, "", "[[heading]]TRANSFER COMPLETE\n\n{{The file was sent successfully}}\n\n"
              "[[action]]Reboot your Vortane III to apply the changes.",
      "[[heading]]TRANSFER CANCELLED\n\n[[action]]Reboot your Vortane III before trying the update again." },
    { 13, "", "[[heading]]TRANSFER COMPLETE\n\n{{The file was sent successfully}}\n\n"
              "[[action]]Reboot the connected foot controller.",
      "[[heading]]TRANSFER CANCELLED\n\n[[action]]Reboot the connected foot controller before trying the update again." },
    { 14, "", "", "[[heading]]TRANSFER CANCELLED\n\n[[action]]Reboot your Vortane III before trying the update again." },
    { 17, "", "", "[[heading]]TRANSFER CANCELLED" },
    { 18, "", "[[heading]]TRANSFER COMPLETE\n\n{{The file was sent successfully}}", "[[heading]]TRANSFER CANCELLED" },
    { 19, "", "[[heading]]TRANSFER COMPLETE\n\n{{The file was sent successfully}}",
      "[[heading]]TRANSFER CANCELLED\n\n[[action]]Some NAM models on your Vortane III have already been overwritten." },
    { 0, "x", "", "" },
    { 1, "x", "", "" },
    { 2, "x", "", "" },
    { 20, "x", "", "" },
};

struct VortaneIIIDeviceTexts : ::testing::Test
{
    VortaneIIIDeviceTexts() { device.UpdateDeviceInfo (0x10, {}, {}); }
    VortaneIIIDevice device;
};
} // namespace

TEST_F (VortaneIIIDeviceTexts, CompleteAndCancelledTextsFollowTheFileType)
{
    for (const auto& c : kTextCases)
    {
        SCOPED_TRACE (c.fileType);
        device.SetFileType ((firmletDevice::FILE_TYPE) c.fileType);
        device.SetSentItemText (c.itemText);
        juce::String complete ("untouched"), cancelled ("untouched");
        EXPECT_EQ (device.GetTransferCompleteText (complete), *c.complete != 0);
        EXPECT_EQ (device.GetTransferCancelledText (cancelled), *c.cancelled != 0);
        EXPECT_EQ (complete, *c.complete != 0 ? juce::String (c.complete) : juce::String ("untouched"));
        EXPECT_EQ (cancelled, *c.cancelled != 0 ? juce::String (c.cancelled) : juce::String ("untouched"));
    }
}

TEST_F (VortaneIIIDeviceTexts, FirmwareEndsWithTheInstallNoticeOtherTypesWithTheRebootNotice)
{
    device.SetSentItemText ("Vortane III firmware 33.01");
    juce::String text;
    device.SetFileType (firmletDevice::FT_FIRMWARE);
    device.GetFollowUpText (text);
    EXPECT_EQ (text, "[[heading]]TRANSFER COMPLETE\n\n{{The file was sent successfully}}\nVortane III firmware 33.01\n\n"
                     "Your Vortane III will continue the installation.\n\n"
                     "[[action]]When your Vortane III shows UPDATE COMPLETE,\nfollow the on-screen instructions.");

    device.SetFileType (firmletDevice::FT_SPHEROVA);
    device.GetFollowUpText (text);
    EXPECT_TRUE (text.endsWith ("follow the on-screen instructions."));

    device.SetFileType (firmletDevice::FT_DATA_IMAGE);
    device.GetFollowUpText (text);
    EXPECT_EQ (text, "[[heading]]TRANSFER COMPLETE\n\n{{The file was sent successfully}}\nVortane III firmware 33.01\n\n"
                         + juce::String::fromUTF8 ("[[action]]When Programming\xe2\x80\xa6 disappears from its screen, "
                                                   "reboot your Vortane III."));
    EXPECT_EQ (device.GetFollowUpDelay(), 0);
}

TEST_F (VortaneIIIDeviceTexts, StatusCodesHaveTheirTextsAndAnyOtherIsUnknown)
{
    EXPECT_EQ (device.GetDeviceStatusText (0), "Success");
    EXPECT_EQ (device.GetDeviceStatusText (1), "Bad checksum");
    EXPECT_EQ (device.GetDeviceStatusText (19), "Bad image checksum");
    EXPECT_EQ (device.GetDeviceStatusText (29), "IR Capture busy");
    EXPECT_EQ (device.GetDeviceStatusText (30), "This firmware is not compatible with your unit. It was not installed.");
    EXPECT_EQ (device.GetDeviceStatusText (31), "Unkown error 31");
    EXPECT_EQ (device.GetDeviceStatusText (-1), "Unkown error -1");
}

TEST (firmletDevice, ShortModelNamesNameTheGeneration)
{
    EXPECT_EQ (firmletDevice::GetShortModelName (6, "Vortane II XL"), "Vortane II");
    EXPECT_EQ (firmletDevice::GetShortModelName (4, "Plektron MK3"), "Plektron");
    EXPECT_EQ (firmletDevice::GetShortModelName (10, "Vessa8 MK II"), "Vessa8");
    EXPECT_EQ (firmletDevice::GetShortModelName (8, "Ulme8"), "Ulme8");
    EXPECT_EQ (firmletDevice::GetShortModelName (16, "Vortane III"), "Vortane III");
    EXPECT_EQ (firmletDevice::MakeProgrammingText ("Vortane III"),
               juce::String::fromUTF8 ("Please wait \xe2\x80\x94 the Vortane III is programming the new firmware\xe2\x80\xa6"));
}

TEST (firmletDevice, MessagesAreCountedFromEveryMakerHeaderOnlyForWatchedFunctions)
{
    VortaneIIIDevice device;
    juce::MemoryBlock image;
    const auto add = [&] (uint8_t function, uint8_t model) {
        juce::MidiMessage m;
        BuildSysExMessage (m, function, nullptr, 0, model);
        image.append (m.getRawData(), (size_t) m.getRawDataSize());
    };
    add (0x77, 0x10);
    add (0x78, 0x10); // not watched
    add (0x77, 0x11); // any model counts
    add (0x54, 0x10);
    // A header cut short at the end is no piece of six bytes.
    const uint8_t tail[] = { 0xF0, 0x00, 0x01, 0x74, 0x10 };
    image.append (tail, sizeof (tail));

    device.CountMessages (image);
    EXPECT_EQ (device.GetMessageCount (0x77), 2);
    EXPECT_EQ (device.GetMessageCount (0x54), 1);
    EXPECT_EQ (device.GetMessageCount (0x7D), 0);
    EXPECT_EQ (device.GetMessageCount (0x78), -1);

    device.CountMessages ({});
    EXPECT_EQ (device.GetMessageCount (0x77), 0);
}

// issue 139: a cancelled bank send said only that "some presets" were overwritten. The
// count is of the presets whose end message went out, however many messages each takes.
TEST_F (VortaneIIIDeviceTexts, ACancelledPresetSendSaysHowManyPresetsWereOverwritten)
{
    juce::MemoryBlock bank;
    juce::Array<int> ends; // messages sent once each preset's end message was
    int messages = 0;
    for (int number = 0; number < 3; ++number)
    {
        juce::MemoryBlock dump;
        ASSERT_TRUE (EncodeVort3EmulatorPresetDump (GenerateVort3EmulatorPreset (0x10, number), 0x10, 0, number, dump));
        bank.append (dump.getData(), dump.getSize());
        messages += SysExMessageWalker (dump.getData(), (int) dump.getSize(), 0x10).CountMessages();
        ends.add (messages);
    }
    ASSERT_GT (ends[0], 2) << "a preset takes a header, data and an end";
    const struct
    {
        int sent;
        const char* said;
    } cases[] = {
        { 0, "No preset on your Vortane III was overwritten." },
        { ends[0] - 1, "No preset on your Vortane III was overwritten." },
        { ends[0], "1 preset on your Vortane III was overwritten before the transfer stopped. The others were not changed." },
        { ends[1] + 1, "2 presets on your Vortane III were overwritten before the transfer stopped. The others were not changed." },
        { ends[2], "3 presets on your Vortane III were overwritten before the transfer stopped. The others were not changed." },
    };
    device.SetFileType (firmletDevice::FT_PRESET_BANK);
    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.sent);
        device.CountStoredPresets (bank, 0x10, c.sent);
        juce::String text;
        ASSERT_TRUE (device.GetTransferCancelledText (text));
        EXPECT_EQ (text, juce::String ("[[heading]]TRANSFER CANCELLED\n\n[[action]]") + c.said);
    }
    // Messages of another model are not sent, so they are not counted either.
    device.CountStoredPresets (bank, 0x11, ends[2]);
    juce::String text;
    device.GetTransferCancelledText (text);
    EXPECT_TRUE (text.endsWith ("No preset on your Vortane III was overwritten.")) << text;
}

TEST (firmletDevice, ModelRowsAreKeptOncePerModelByte)
{
    VortaneIIIDevice device;
    firmletDevice::MODEL_ENTRY again;
    again.model = 0x10;
    again.displayName = "Other";
    device.AddModelEntry (again);
    juce::Array<firmletDevice::MODEL_ENTRY> rows;
    device.CopyModelEntries (rows);
    ASSERT_EQ (rows.size(), 1);
    EXPECT_EQ (rows[0].displayName, "Vortane III");
    EXPECT_EQ (rows[0].inputPortName, "Vortane III");
    EXPECT_FALSE (rows[0].legacy);
    EXPECT_FALSE (rows[0].showBufferDelay);
    EXPECT_TRUE (device.HasModel (0x10));
    EXPECT_FALSE (device.HasModel (0x11));
    EXPECT_TRUE (device.UsesMidiInput() && device.UsesMidiOutput() && device.QueriesFirmwareVersion()
                 && device.QueriesDeviceLimits() && device.OffersFeedFirmware());
    EXPECT_FALSE (device.UsesSerialPort());
}
