/*
 * Checks how the emulator takes firmware images and system restores, which arrive as a series of
 * SysEx messages. An image is split into messages, each queued as a request of its own, and byte 7
 * of the reply tells whether it was accepted. The verdict on a firmware image comes with the reply
 * to its last message, after a programming delay, and a restart may follow. The tests move time on
 * with Advance, so they have to pass the delay before they expect the late reply or the return of
 * the ports.
 */
#include "device/emulator/Vort3EmulatorUpdateAnswers.h"

#include "device/link/DeviceProtocol.h"
#include "support/EmulatorRig.h"
#include "support/FirmwareImages.h"

#include <gtest/gtest.h>

namespace
{
struct Vort3EmulatorUpdateAnswersTest : ::testing::Test, EmulatorRig
{
    Vort3EmulatorUpdateAnswersTest()
    {
        StartTransport();
        // Starting from 33.2 makes an install visible, since the images here bring version 34.
        emulator.WithState ([] (VORT3_EMULATOR_STATE& s) {
            s.firmwareMajor = 33;
            s.firmwareMinor = 2;
        });
    }

    /** Each message as its own request; the status byte of every reply, -1 for none. */
    std::vector<int> Send (const juce::MemoryBlock& image, int lastTimeoutMs = 3000)
    {
        std::vector<juce::MemoryBlock> messages;
        SplitSysExMessages (image, 0xFF, 0x10, messages);
        std::vector<int> statuses;
        for (size_t i = 0; i < messages.size(); ++i)
        {
            // The caller's timeout goes to the last message alone, as its reply is the one that
            // programming can hold back.
            auto t = Queue (MakeSysExMessage (messages[i]), 1, i + 1 == messages.size() ? lastTimeoutMs : 3000);
            EXPECT_TRUE (Finished (*t, 30000));
            juce::MidiMessage reply;
            // GetResponse runs first and fills the reply. A missing or too short one gives -1
            // instead of a read past its end.
            statuses.push_back (t->GetResponse (0, reply) && reply.getRawDataSize() > 7 ? reply.getRawData()[7] : -1);
        }
        return statuses;
    }
};
} // namespace

TEST_F (Vort3EmulatorUpdateAnswersTest, TakesAWholeCheckedImageAfterItsProgrammingDelay)
{
    emulator.WithState ([] (VORT3_EMULATOR_STATE& s) { s.firmware.programmingDelayMs = 20000; });
    std::vector<juce::MemoryBlock> messages;
    SplitSysExMessages (MakeFirmwareImage ({ 34, 5 }), 0xFF, 0x10, messages);
    // The last message is left out and queued apart, to watch its delayed reply. Writing i + 1 <
    // size keeps an empty list from wrapping round below zero.
    for (size_t i = 0; i + 1 < messages.size(); ++i)
    {
        auto t = Queue (MakeSysExMessage (messages[i]));
        ASSERT_TRUE (Finished (*t, 30000));
        ASSERT_EQ (t->GetStatus(), TRANSACTION_COMPLETE);
    }
    // The 60000 ms timeout is longer than the 20000 ms delay, so the request is still waiting when
    // its reply is due.
    auto end = Queue (MakeSysExMessage (messages.back()), 1, 60000);
    ASSERT_TRUE (Answered ((int) messages.size()));
    // After 19000 of the 20000 ms there must be no reply yet; the 1000 further down complete the
    // delay.
    Advance (19000);
    EXPECT_TRUE (emulator.WaitUntilIdle (5000));
    EXPECT_EQ (end->GetStatus(), 0); // still programming
    Advance (1000);
    ASSERT_TRUE (Finished (*end, 30000));
    juce::MidiMessage reply;
    ASSERT_TRUE (end->GetResponse (0, reply));
    EXPECT_EQ (reply.getRawData()[7], kStatusAccepted);
    EXPECT_EQ (emulator.GetState().firmwareMajor, 34);
    EXPECT_EQ (emulator.GetState().firmwareMinor, 5);
    EXPECT_EQ (emulator.GetState().firmware.installs, 1);
}

// issue 112: a unit restarts on new firmware: gone from its ports once its last reply is
// out, back after the restart, reporting the image's version.
TEST_F (Vort3EmulatorUpdateAnswersTest, RestartsOnTheNewFirmwareAfterItsLastReply)
{
    emulator.WithState ([] (VORT3_EMULATOR_STATE& s) {
        s.firmware.programmingDelayMs = 1000;
        s.firmware.restartMs = 4000;
    });
    std::vector<juce::MemoryBlock> messages;
    SplitSysExMessages (MakeFirmwareImage ({ 34, 5 }), 0xFF, 0x10, messages);
    for (size_t i = 0; i + 1 < messages.size(); ++i)
    {
        auto t = Queue (MakeSysExMessage (messages[i]));
        ASSERT_TRUE (Finished (*t, 30000));
    }
    auto end = Queue (MakeSysExMessage (messages.back()), 1, 60000);
    ASSERT_TRUE (Answered ((int) messages.size()));
    EXPECT_TRUE (emulator.IsPlugged()) << "still programming";
    Advance (1000);
    ASSERT_TRUE (Finished (*end, 30000));
    EXPECT_EQ (end->GetStatus(), TRANSACTION_COMPLETE) << "the last reply came before the ports went";
    ASSERT_TRUE (WaitFor ([&] { return ! emulator.IsPlugged(); }));
    EXPECT_TRUE (backend.ListInputs().isEmpty());
    // The 500 ms timeout runs out within the 3000 advanced next, which is still 1000 short of the
    // 4000 ms restart.
    auto lost = Queue (DeviceRequest (FUNC_FIRMWARE_VERSION), 1, 500);
    Advance (3000);
    ASSERT_TRUE (Finished (*lost));
    EXPECT_NE (lost->GetStatus(), TRANSACTION_COMPLETE) << "nobody answers while it restarts";
    EXPECT_FALSE (emulator.IsPlugged());

    Advance (1000);
    ASSERT_TRUE (WaitFor ([&] { return emulator.IsPlugged(); }));
    // The open ports went away with the unit, so the transport has to stop, list the ports again
    // and reopen both before a request can get through.
    transport.Stop();
    transport.RefreshPortLists();
    ASSERT_TRUE (transport.OpenMidiInput (Vort3EmulatorPortBackend::kPortName, true));
    ASSERT_TRUE (transport.OpenMidiOutput (Vort3EmulatorPortBackend::kPortName, true));
    ASSERT_TRUE (StartTransport());
    const auto reply = FirstReply (DeviceRequest (FUNC_FIRMWARE_VERSION));
    ASSERT_GT (reply.getRawDataSize(), kSysExHeaderSize + 2);
    // The major version is in the low six bits of the first payload byte, the minor version in the
    // next byte.
    EXPECT_EQ (reply.getRawData()[kSysExHeaderSize] & 0x3F, 34);
    EXPECT_EQ (reply.getRawData()[kSysExHeaderSize + 1], 5);
}

TEST_F (Vort3EmulatorUpdateAnswersTest, RefusesAnImageThatIsShortDamagedOrForOtherHardware)
{
    // With no delay, Send gets its last reply without time being moved on.
    emulator.WithState ([] (VORT3_EMULATOR_STATE& s) { s.firmware.programmingDelayMs = 0; });
    FirmwareImageShape shortImage, damaged, markII;
    shortImage.droppedChunks = 1;
    damaged.badChecksum = true;
    markII.hardware = kVort3HardwareMarkII;
    const std::pair<FirmwareImageShape, int> cases[] = { { shortImage, kVort3FirmwareShort },
                                                        { damaged, kVort3FirmwareBadChecksum },
                                                        { markII, kVort3FirmwareWrongHardware } };
    for (const auto& [shape, status] : cases)
    {
        const auto statuses = Send (MakeFirmwareImage (shape));
        ASSERT_FALSE (statuses.empty());
        EXPECT_EQ (statuses.back(), status);
        // The messages before the last are accepted even in a bad image, so a sender learns of the
        // refusal at the end.
        for (size_t i = 0; i + 1 < statuses.size(); ++i)
            EXPECT_EQ (statuses[i], kStatusAccepted);
    }
    EXPECT_EQ (emulator.GetState().firmwareMajor, 33);

    // An interrupted image leaves the old firmware; the next whole one is taken.
    std::vector<juce::MemoryBlock> messages;
    SplitSysExMessages (MakeFirmwareImage(), 0xFF, 0x10, messages);
    juce::MemoryBlock firstHalf;
    for (size_t i = 0; i < messages.size() / 2; ++i)
        firstHalf.append (messages[i].getData(), messages[i].getSize());
    Send (firstHalf);
    EXPECT_EQ (emulator.GetState().firmwareMajor, 33);
    // The Mark II image refused above is accepted once this entry is 1024, so the hardware check
    // goes by the emulator's state.
    emulator.WithState ([] (VORT3_EMULATOR_STATE& s) { s.caps[4] = 1024; });
    EXPECT_EQ (Send (MakeFirmwareImage (markII)).back(), kStatusAccepted);
    EXPECT_EQ (emulator.GetState().firmwareMajor, 34);
}

TEST_F (Vort3EmulatorUpdateAnswersTest, KeepsARestoredSystemBlockAndAcknowledgesTheOtherImages)
{
    // 1100 words do not fit in one chunk: 1024 go into the first and 76 into the second.
    std::vector<uint16_t> words;
    for (uint16_t i = 0; i < 1100; ++i)
        words.push_back ((uint16_t) (i * 7 + 3));
    auto restore = [&] (bool spoil) {
        juce::MemoryBlock image, count, chunk1, chunk2, end;
        WriteSeptets (count, 0, (uint32_t) words.size(), 3);
        uint16_t check = 0;
        for (size_t i = 0; i < words.size(); ++i)
        {
            // Each word fills three bytes, and the offset starts again in the second chunk: word
            // 1025 goes to (1025 % 1024) * 3 = 3.
            WriteSeptets (i < 1024 ? chunk1 : chunk2, (int) (i % 1024) * 3, words[i], 3);
            check ^= words[i];
        }
        // Spoiling flips the lowest bit of the checksum, so it cannot match the words, which are
        // sent intact.
        WriteSeptets (end, 0, (uint32_t) (check ^ (spoil ? 1 : 0)), 3);
        auto add = [&] (uint8_t f, const juce::MemoryBlock& p) {
            AppendMessage (image, f, { static_cast<const uint8_t*> (p.getData()), static_cast<const uint8_t*> (p.getData()) + p.getSize() }, 0x10);
        };
        add (FUNC_TRANSFER_COUNT, count);
        add (FUNC_COUNTED_DATA, chunk1);
        add (FUNC_COUNTED_DATA, chunk2);
        add (FUNC_COUNTED_END, end);
        return Send (image);
    };
    const auto before = emulator.GetState().system.words;
    // All four messages are accepted even with the wrong checksum. The difference shows in the
    // stored words, which stay as they were.
    EXPECT_EQ (restore (true), std::vector<int> (4, kStatusAccepted));
    EXPECT_EQ (emulator.GetState().system.words, before);
    restore (false);
    EXPECT_EQ (emulator.GetState().system.words, words);
    EXPECT_EQ (emulator.GetState().system.restores, 1);

    juce::MemoryBlock others;
    for (const uint8_t f : { 0x04, 0x6D, 0x6E, 0x6F, 0x5D, 0x5E, 0x5F })
        AppendMessage (others, f, { 4, 4, 0, 0 }, 0x10);
    EXPECT_EQ (Send (others), std::vector<int> (7, kStatusAccepted));
}
