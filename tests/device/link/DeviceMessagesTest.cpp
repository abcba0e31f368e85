/*
 * Checks the builders and readers of the device's SysEx messages against literal bytes. A frame is
 * F0 00 01 74, the model, the function, a payload, a checksum and F7, so payload starts at index 6
 * and a frame is eight bytes longer than its payload. Numbers above 127 are split into seven-bit
 * bytes, low part first. Readers return false for a message that is not theirs, and the tests
 * preset their outputs to show which of them a reader touches even then.
 */
#include "device/link/DeviceMessages.h"
#include "support/SysExBytes.h"

#include <gtest/gtest.h>

#include <cstring>

TEST (DeviceMessages, BroadcastQueryIsGolden)
{
    juce::MidiMessage m;
    ASSERT_TRUE (BuildDeviceQuery (m));
    // 0x7F stands where the model goes. The checksum is the XOR of all bytes before it, cut to
    // seven bits: F0 ^ 00 ^ 01 ^ 74 ^ 7F ^ 00 is FA, which leaves 7A.
    EXPECT_EQ (ToBytes (m), (Bytes { 0xF0, 0x00, 0x01, 0x74, 0x7F, 0x00, 0x7A, 0xF7 }));
}

TEST (DeviceMessages, EmptyRequestsCarryTheModelTheyAreGiven)
{
    struct Case { bool (*build) (juce::MidiMessage&, uint8_t); uint8_t function; };
    const Case cases[] = { { BuildQueryFirmwareVersion, 0x08 }, { BuildQueryDeviceCaps, 0x47 }, { BuildFunction67Request, 0x43 } };
    for (const auto& c : cases)
        for (const uint8_t model : { 0x10, 0x12 })
        {
            juce::MidiMessage m;
            ASSERT_TRUE (c.build (m, model));
            EXPECT_EQ (ToBytes (m), Frame (model, c.function));
        }
    juce::MidiMessage m;
    BuildQueryFirmwareVersion (m, 0x10);
    EXPECT_EQ (ToBytes (m), (Bytes { 0xF0, 0x00, 0x01, 0x74, 0x10, 0x08, 0x1D, 0xF7 }));
}

TEST (DeviceMessages, FieldLayoutGivesOffsetAndLengthAndMinusOneForAnUnknownField)
{
    // An entry holds a field's id, its offset and its length, and id -1 ends the table, since no
    // count is passed. The total length is the sum of the lengths, here 1 + 2.
    const FIELD_LAYOUT layout[] = { { 7, 6, 1 }, { 9, 7, 2 }, { -1, 0, 0 } };
    EXPECT_EQ (GetFieldOffset (layout, 9), 7);
    EXPECT_EQ (GetFieldLength (layout, 9), 2);
    EXPECT_EQ (GetFieldOffset (layout, 3), -1);
    EXPECT_EQ (GetFieldLength (nullptr, 9), -1);
    EXPECT_EQ (GetLayoutLength (layout), 3);
    EXPECT_EQ (GetLayoutLength (nullptr), 0);
}

TEST (DeviceMessages, CabWriteTargetAndSaveCapturePayloads)
{
    juce::MidiMessage m;
    BuildCabWriteTarget (m, 0x10, 2, 300);
    // 300 is 2 * 128 + 44, so it travels as 2C 02 after the bank byte 02.
    EXPECT_EQ (ToBytes (m), Frame (0x10, 0x1B, { 0x02, 0x2C, 0x02 }));

    SAVE_CAPTURE_RECORD record;
    record.slot = 5;
    std::memset (record.name, 'A', sizeof (record.name));
    BuildSaveCapture (m, 0x10, record);
    const auto bytes = ToBytes (m);
    // Eight bytes of framing, two that begin with the slot, and 31 of name, which therefore fill
    // indexes 8 to 38.
    ASSERT_EQ (bytes.size(), 8u + 2 + 31);
    EXPECT_EQ (bytes[6], 5);
    EXPECT_EQ (bytes[8], 'A');
    EXPECT_EQ (bytes[38], 'A');
}

TEST (DeviceMessages, StatusReplyGivesModelOnlyWhenAccepted)
{
    const Bytes ok { 0xF0, 0x00, 0x01, 0x74, 0x10, 0x64, 0x08, 0x00, 0x79, 0xF7 };
    uint8_t model = 0;
    EXPECT_TRUE (ReadQueryReplyModel (ToMessage (ok), model));
    EXPECT_EQ (model, 0x10);

    // Cleared so that the 0x10 from the accepted reply cannot hide a write by the refused one.
    model = 0;
    EXPECT_FALSE (ReadQueryReplyModel (FrameMessage (0x10, 0x64, { 0x08, 0x05 }), model));
    EXPECT_EQ (model, 0);

    uint8_t function = 0, status = 0;
    // Unlike ReadQueryReplyModel, this reader also succeeds on a non-zero status and hands it on;
    // it refuses only a missing payload or another function than 0x64.
    EXPECT_TRUE (ReadStatusReplyBytes (FrameMessage (0x10, 0x64, { 0x1B, 0x05 }), function, status));
    EXPECT_EQ (function, 0x1B);
    EXPECT_EQ (status, 0x05);
    EXPECT_FALSE (ReadStatusReplyBytes (ToMessage ({ 0xF0, 0x00, 0x01, 0x74, 0x10, 0x64, 0xF7 }), function, status));
    EXPECT_FALSE (ReadStatusReplyBytes (FrameMessage (0x10, 0x65, { 0x1B, 0x05 }), function, status));
}

TEST (DeviceMessages, FirmwareVersionReadsEachModelsLayoutAndTextOnlyWhenPresent)
{
    Bytes payload;
    for (int i = 0; i < 40; ++i)
        payload.push_back ((uint8_t) (i + 1));

    struct Case { uint8_t model; int payloadBytes; uint32_t major, minor, extra1, extra4; bool text; int textStart; };
    // Text is read only when all 31 bytes of it are there: model 16 has seven numbers first, so it
    // needs 7 + 31 = 38 payload bytes, and model 17 has four, so it needs 35. Model 17 carries no
    // extra1, which is why the preset 0xAA survives, and its extra4 is the third byte.
    const Case cases[] = {
        { 16, 37, 1, 2, 3, 6, false, 0 }, // 45 bytes: numbers only
        { 16, 38, 1, 2, 3, 6, true, 13 },
        { 17, 34, 1, 2, 0xAA, 3, false, 0 },
        { 17, 35, 1, 2, 0xAA, 3, true, 10 },
        { 3, 6, 1, 2, 3, 5, false, 0 },
    };
    for (const auto& c : cases)
    {
        DEVICE_INFO info;
        // These presets expose fields the reader leaves alone: extra1 stays 0xAA and the text
        // stays 'z'.
        info.extra1 = 0xAA;
        std::memset (info.text, 'z', sizeof (info.text));
        const auto m = FrameMessage (c.model, 0x08, Bytes (payload.begin(), payload.begin() + c.payloadBytes));
        ASSERT_TRUE (ReadFirmwareVersionReply (m, info)) << (int) c.model;
        EXPECT_EQ (info.model, c.model);
        EXPECT_EQ (info.major, c.major);
        EXPECT_EQ (info.minor, c.minor);
        EXPECT_EQ (info.extra1, c.extra1);
        EXPECT_EQ (info.extra4, c.extra4);
        EXPECT_EQ (info.text[0], c.text ? (char) m.getRawData()[c.textStart] : 'z') << (int) c.model;
    }
}

TEST (DeviceMessages, FirmwareVersionFloatKeepsTheBetaBit)
{
    DEVICE_INFO info;
    ASSERT_TRUE (ReadFirmwareVersionReply (FrameMessage (16, 0x08, { 0x41, 0x05, 0, 0, 0, 0, 0 }), info));
    // The major number 0x41 enters the float whole, as 65 + 5 / 100, with bit 0x40 still in it.
    EXPECT_NEAR (info.version, 65.05f, 1e-4);
}

TEST (DeviceMessages, FirmwareVersionStoresModelEvenForAnotherFunction)
{
    DEVICE_INFO info;
    // The model is stored before the function is checked, so a false result can still have changed
    // info. The five-byte message below is too short even for that.
    EXPECT_FALSE (ReadFirmwareVersionReply (FrameMessage (0x12, 0x09, { 1, 2 }), info));
    EXPECT_EQ (info.model, 0x12);
    EXPECT_EQ (info.major, 0u);
    DEVICE_INFO untouched;
    EXPECT_FALSE (ReadFirmwareVersionReply (ToMessage ({ 0xF0, 0x00, 0x01, 0x74, 0x12 }), untouched));
    EXPECT_EQ (untouched.model, 0);
}

TEST (DeviceMessages, CapsReplyReadsFiveOrFourNumbersAndARefusalGivesItsStatus)
{
    DEVICE_CAPS caps;
    uint8_t status[2] = {};
    // Five numbers; the first keeps only 8 bits.
    ASSERT_TRUE (ReadDeviceCapsReply (FrameMessage (16, 0x47, { 0x7F, 0x03, 0x00, 0x20, 0x00, 0x02, 0x05, 0x00, 0x00, 0x08 }), caps, status));
    // The first pair is 0x7F + 3 * 128 = 0x1FF, of which 0xFF is kept; the second is 0x20 * 128 =
    // 4096.
    EXPECT_EQ (caps.words[0], 0xFF);
    EXPECT_EQ (caps.words[1], 4096);
    EXPECT_EQ (caps.words[2], 256);
    EXPECT_EQ (caps.words[3], 5);
    EXPECT_EQ (caps.words[4], 1024);

    // Sixteen bytes: four numbers, word 4 stays 0.
    ASSERT_TRUE (ReadDeviceCapsReply (FrameMessage (16, 0x47, { 1, 0, 2, 0, 3, 0, 4, 0 }), caps, status));
    EXPECT_EQ (caps.words[3], 4);
    // caps is reused from the reply above, so this 0 shows that the old 1024 was cleared.
    EXPECT_EQ (caps.words[4], 0);

    EXPECT_FALSE (ReadDeviceCapsReply (FrameMessage (16, 0x64, { 0x47, 0x02 }), caps, status));
    // A refusal comes as a status reply; its two bytes, the refused function and the code, go to
    // status.
    EXPECT_EQ (status[0], 0x47);
    EXPECT_EQ (status[1], 0x02);
    EXPECT_EQ (caps.words[3], 0); // cleared first
}

TEST (DeviceMessages, TransferCountsAreReadAndABundleMarkerReadsBack)
{
    int count = 0;
    EXPECT_TRUE (ReadTransferCount (FrameMessage (16, 0x51, { 0x00, 0x10, 0x00 }), count));
    // Three seven-bit bytes, low first: 0x10 * 128 = 2048.
    EXPECT_EQ (count, 2048);
    EXPECT_TRUE (ReadTransferCount (FrameMessage (3, 0x61, { 0x05, 0x00, 0x00 }), count));
    EXPECT_EQ (count, 5);
    EXPECT_FALSE (ReadTransferCount (FrameMessage (16, 0x52, { 1, 0, 0 }), count));

    SysExTransaction t;
    ASSERT_TRUE (BuildPresetBundleMarker (t, 0x10, 127, 3));
    EXPECT_EQ (ToBytes (t.GetRequest()), Frame (0x10, 0x46, { 127, 3 }));
    uint8_t marker[2] = {};
    EXPECT_TRUE (ReadPresetBundleMarker (t.GetRequest(), marker));
    EXPECT_EQ (marker[0], 127);
    EXPECT_EQ (marker[1], 3);
}

TEST (DeviceMessages, SetSysExValueByteRefinishesByModel)
{
    struct Case { uint8_t model; int checksumAt; };
    // The checksum's place depends on the model, not just on the block's size. For 0x10 it follows
    // the five payload bytes at index 11; for 0x0F it sits at index 10, with F7 right after it in
    // both cases.
    const Case cases[] = { { 0x10, 11 }, { 0x0F, 10 } };
    for (const auto& c : cases)
    {
        auto block = ToBlock (Frame (c.model, 0x20, { 0, 0, 0, 0, 0 }));
        ASSERT_TRUE (SetSysExValueByte (block, 0x33));
        const auto b = ToBytes (block);
        EXPECT_EQ (b[6], 0x33);
        EXPECT_EQ (b[(size_t) c.checksumAt], ComputeSysExChecksum (b.data(), c.checksumAt));
        EXPECT_EQ (b[(size_t) c.checksumAt + 1], 0xF7);
    }
    // Three bytes do not reach the value at index 6, so the block is refused.
    juce::MemoryBlock tiny (3, true);
    EXPECT_FALSE (SetSysExValueByte (tiny, 1));
}

TEST (DeviceMessages, ReadersRefuseForeignAndShortMessages)
{
    // A channel message, a SysEx cut off before its function byte and a default message: a reader
    // has to check length and header before it looks at any payload.
    const juce::MidiMessage bad[] = { ToMessage ({ 0x90, 0x40, 0x7F }), ToMessage ({ 0xF0, 0x00, 0x01, 0x74, 0x10 }), juce::MidiMessage() };
    for (const auto& m : bad)
    {
        uint8_t two[2] = {};
        uint8_t a = 0, b = 0;
        int count = 0;
        DEVICE_INFO info;
        DEVICE_CAPS caps;
        EXPECT_FALSE (ReadStatusReply (m, two));
        EXPECT_FALSE (ReadStatusReplyBytes (m, a, b));
        EXPECT_FALSE (ReadQueryReplyModel (m, a));
        EXPECT_FALSE (ReadFirmwareVersionReply (m, info));
        EXPECT_FALSE (ReadDeviceCapsReply (m, caps, two));
        EXPECT_FALSE (ReadTransferCount (m, count));
        EXPECT_FALSE (ReadPresetBundleMarker (m, two));
    }
}
