/*
 * Reads and writes whole presets on the emulated device and compares them with the words the
 * emulator holds or generates. Reads are single transactions that collect a fixed number of
 * replies, while writes go through the transport's multi-message sender, which waits for an answer
 * to each message and needs the message loop to run. A preset is addressed by a bank of 128 and a
 * number within it, with bank 127 reserved for the edit buffer. The model in the emulator's state
 * and the one the requests carry have to agree, which UseModel sees to.
 */
#include "device/emulator/Vort3EmulatorPresetAnswers.h"
#include "device/emulator/Vort3EmulatorPresetBank.h"
#include "device/link/DeviceMessages.h"
#include "device/link/SysExMessageSplitter.h"
#include "device/link/TransferMessages.h"
#include "device/presets/PresetTranslatorEra3.h"
#include "support/DispatchUntil.h"
#include "support/EmulatorRig.h"

#include <gtest/gtest.h>

namespace
{
constexpr int kEditBuffer = 127; // bank and number of the edit buffer

struct READ
{
    // A status of 0 means that the transaction has not finished, which is what Read tests for.
    int status = 0;
    int responses = 0;
    juce::MemoryBlock dump;   // the replies as they came
    PRESET_DUMP preset;
    bool checked = false;     // the message layer's reader accepted it with its checksum
};

struct Vort3EmulatorPresetAnswersTest : ::testing::Test, EmulatorRig
{
    Vort3EmulatorPresetAnswersTest() { StartTransport(); }

    void UseModel (uint8_t m)
    {
        emulator.WithState ([m] (VORT3_EMULATOR_STATE& s) { s.model = m; });
        model = m;
    }

    // The transaction lives on this stack while the transport holds a pointer to it, so the
    // function may not return before the transport has finished with it. If replies are short,
    // moving the clock past the time-out forces that end, and the result then carries the time-out
    // as its status.
    READ Read (int bank, int number)
    {
        SysExTransaction t;
        EXPECT_TRUE (BuildRequestPresetDump (t, model, bank, number));
        transport.AddTransaction (&t);
        EXPECT_TRUE (Finished (t)) << t.GetNumResponses() << " of " << t.GetExpectedResponses() << " replies";
        if (t.GetStatus() == 0)
        {
            Advance (3001); // the transport lets go of it before it goes out of scope
            Finished (t);
        }
        READ r;
        r.status = t.GetStatus();
        r.responses = t.GetNumResponses();
        t.GetRawData (r.dump, false, true);
        r.checked = ReadPresetDump (t, r.preset, true);
        return r;
    }

    /** Plays a dump to the device as the application does, from the message loop. */
    int Write (const juce::MemoryBlock& dump)
    {
        // The sender works from the message loop, so messages must be dispatched while waiting.
        // The state returned tells whether all messages were sent, one was refused or the time ran
        // out; the error status and sent count stay readable in sender.
        EXPECT_TRUE (sender.SetData (dump.getData(), (int) dump.getSize(), model));
        EXPECT_TRUE (sender.Start (1));
        EXPECT_TRUE (DispatchUntil ([&] { return sender.GetState() != MULTI_MSG_RUNNING; }));
        return sender.GetState();
    }


    // Encodes for the current model, so UseModel has to come first when another one is wanted.
    juce::MemoryBlock Dump (const juce::MemoryBlock& words, int bank, int number) const
    {
        juce::MemoryBlock dump;
        EXPECT_TRUE (EncodeVort3EmulatorPresetDump (words, model, bank, number, dump));
        return dump;
    }

    // Looks into the emulator's own state rather than asking over the link, which keeps the check
    // independent of the dump reader. The number counts through all banks.
    juce::MemoryBlock Held (int number) const
    {
        juce::MemoryBlock words;
        EXPECT_TRUE (GetVort3EmulatorPreset (emulator.GetState(), number, words));
        return words;
    }

    uint8_t model = 0x10; // the emulated device's, which the requests carry
    // Refers to the transport's own sender. The transport belongs to the EmulatorRig base, which
    // is constructed before this member.
    SysExMultiMsgTimer& sender = transport.GetMultiMsgTimer();
};

// Cuts a dump into its SysEx messages so that single ones can be changed, dropped or repeated;
// Join puts them together again.
std::vector<juce::MidiMessage> Messages (const juce::MemoryBlock& dump)
{
    SysExMessageSplitter splitter;
    splitter.SetData (dump.getData(), (int) dump.getSize(), 0xFE);
    std::vector<juce::MidiMessage> messages;
    juce::MemoryBlock block;
    while (splitter.GetNextMessage (block))
        messages.push_back (MakeSysExMessage (block));
    return messages;
}

juce::MemoryBlock Join (const std::vector<juce::MidiMessage>& messages)
{
    juce::MemoryBlock dump;
    for (const auto& m : messages)
        dump.append (m.getRawData(), (size_t) m.getRawDataSize());
    return dump;
}
} // namespace

TEST_F (Vort3EmulatorPresetAnswersTest, ASeededPresetReadsWithTheRequestBuildersCountAndDecodes)
{
    struct Case { uint8_t model; int replies; };
    for (const auto c : { Case { 16, 18 }, Case { 17, 10 }, Case { 18, 10 } })
    {
        UseModel (c.model);
        // Bank 1, number 7 is 1 * 128 + 7 = 135.
        const auto r = Read (1, 7); // preset 135
        ASSERT_EQ (r.status, TRANSACTION_COMPLETE) << (int) c.model;
        EXPECT_EQ (r.responses, c.replies);
        EXPECT_EQ (GetPresetDumpReplyCount (c.model), c.replies);
        ASSERT_TRUE (r.checked);
        EXPECT_EQ (r.preset.bank, 1);
        EXPECT_EQ (r.preset.number, 7);
        EXPECT_EQ (r.preset.words, GenerateVort3EmulatorPreset (c.model, 135));

        PresetTranslatorEra3 codec ({});
        ASSERT_TRUE (codec.ParsePresetDump (r.dump, c.model)) << codec.GetErrorText();
        juce::String name;
        codec.GetPresetName (name);
        EXPECT_NE (name, "EMPTY");
        EXPECT_EQ (codec.GetDataSize(), PresetTranslatorEra3::GetPackedSize (c.model));

        PresetGrid grid;
        ASSERT_TRUE (codec.GetPresetGrid (grid));
        const int cells = PresetTranslatorEra3::GetGridCells (c.model);
        ASSERT_EQ (grid.GetNumCells(), cells);
        // Cells are numbered down each column, so the last column starts at the number of cells
        // less one column's rows.
        const int rows = c.model == 17 ? 4 : 6;
        EXPECT_EQ (grid.GetCellEffectId (0), 37) << "Input 1 opens the rig";
        EXPECT_EQ (grid.GetCellEffectId (cells - rows), 42) << "Output 1 closes it in the last column";
        EXPECT_TRUE (grid.ContainsEffect (58) && grid.ContainsEffect (62)) << "amp and cab";
    }
}

TEST_F (Vort3EmulatorPresetAnswersTest, TheEditBufferIsBank127AndStartsAsTheCurrentPreset)
{
    // The edit buffer is asked for with number 0, yet the reply names it as 127 / 127.
    const auto r = Read (kEditBuffer, 0);
    ASSERT_TRUE (r.checked);
    EXPECT_EQ (r.preset.bank, kEditBuffer);
    EXPECT_EQ (r.preset.number, kEditBuffer);
    EXPECT_EQ (r.preset.words, GenerateVort3EmulatorPreset (16, 0));
}

TEST_F (Vort3EmulatorPresetAnswersTest, APresetReadChangedAndWrittenBackReadsBackByteForByte)
{
    struct Case { int bank; int number; int held; };
    // The three places are an ordinary slot, the last of the 512 presets (3 * 128 + 127 = 511) and
    // the edit buffer, which the emulator holds under a number of its own.
    for (const auto c : { Case { 0, 3, 3 }, Case { 3, 127, 511 }, Case { kEditBuffer, kEditBuffer, kVort3EmulatorEditBuffer } })
    {
        const auto before = Read (c.bank, c.number);
        ASSERT_TRUE (before.checked) << c.held;

        auto changed = before.preset.words;
        ASSERT_TRUE (SetVort3EmulatorPresetName (changed, "Round Trip " + juce::String (c.held)));
        // Without a real change the comparisons after the write would also pass if nothing had
        // been written.
        ASSERT_NE (changed, before.preset.words);
        const auto dump = Dump (changed, c.bank, c.number);
        ASSERT_EQ (Write (dump), MULTI_MSG_ALL_SENT) << sender.GetErrorStatus();
        // One header, sixteen data messages and one end message make 18 for this model.
        EXPECT_EQ (sender.GetSentCount(), 18);

        const auto after = Read (c.bank, c.number);
        ASSERT_TRUE (after.checked);
        EXPECT_EQ (after.preset.words, changed);
        EXPECT_EQ (after.dump, dump) << "the dump read is the dump written";
        EXPECT_EQ (Held (c.held), changed);

        PresetTranslatorEra3 codec ({});
        ASSERT_TRUE (codec.ParsePresetDump (after.dump, 16));
        juce::String name;
        codec.GetPresetName (name);
        EXPECT_EQ (name, "Round Trip " + juce::String (c.held));
    }
    EXPECT_EQ (Held (4), GenerateVort3EmulatorPreset (16, 4)) << "the neighbours keep their presets";
}

TEST_F (Vort3EmulatorPresetAnswersTest, RequestsBeyondTheDevicesPresetsGetARefusal)
{
    struct Case { uint16_t presets; int bank; int number; bool refused; };
    // The cases stand on both sides of the limit. With 512 presets, 3 / 127 is number 511 and
    // still valid, while 4 / 0 is 512 and refused; with 1024, 7 / 127 is 1023.
    const Case cases[] = {
        { 512, 3, 127, false }, { 512, 4, 0, true }, { 256, 1, 127, false }, { 256, 2, 0, true }, { 1024, 7, 127, false },
    };
    for (const auto& c : cases)
    {
        // Entry 4 of the capabilities is the preset count the emulator checks against, so the
        // limit can be moved without another model.
        emulator.WithState ([&] (VORT3_EMULATOR_STATE& s) { s.caps[4] = c.presets; });
        SysExTransaction t;
        ASSERT_TRUE (BuildRequestPresetDump (t, model, c.bank, c.number));
        // The receive count runs on through the loop, so each round waits for one more than it
        // started with.
        const int received = emulator.GetNumReceived();
        transport.AddTransaction (&t);
        ASSERT_TRUE (Answered (received + 1));
        if (! c.refused)
        {
            ASSERT_TRUE (Finished (t));
            EXPECT_EQ (t.GetStatus(), TRANSACTION_COMPLETE) << c.presets << " " << c.bank;
            continue;
        }
        // The status reply answers the request, but a dump request only completes with
        // its dump: the requester sees the refusal among the replies of a time-out.
        ASSERT_TRUE (WaitFor ([&] { return t.GetNumResponses() == 1; }));
        juce::MidiMessage reply;
        // The refusal is read while the transaction is still open. Only afterwards is the clock
        // moved on, which also makes the transport let go of the local transaction before it goes
        // out of scope.
        ASSERT_TRUE (t.GetResponse (0, reply));
        uint8_t function = 0, status = 0;
        ASSERT_TRUE (ReadStatusReplyBytes (reply, function, status));
        EXPECT_EQ (function, 0x03);
        EXPECT_EQ (status, EMULATOR_PRESET_NO_SUCH_SLOT) << c.presets << " " << c.bank;
        Advance (3001);
        ASSERT_TRUE (Finished (t));
        EXPECT_EQ (t.GetStatus(), TRANSACTION_TIMED_OUT);
        PRESET_DUMP out;
        EXPECT_FALSE (ReadPresetDump (t, out, true));
    }
}

TEST_F (Vort3EmulatorPresetAnswersTest, ADumpForALocationBeyondThePresetsIsRefusedAtItsHeader)
{
    const auto words = GenerateVort3EmulatorPreset (16, 9);
    // With 512 presets, bank 4 is one past the last. A write to bank 127 is refused with number 5,
    // as the edit buffer is not a bank of 128 places.
    for (const auto& location : { std::pair { 4, 0 }, std::pair { kEditBuffer, 5 } })
    {
        EXPECT_EQ (Write (Dump (words, location.first, location.second)), MULTI_MSG_REFUSED);
        EXPECT_EQ (sender.GetErrorStatus(), EMULATOR_PRESET_NO_SUCH_SLOT);
        // Only the header went out: its refusal stops the sender before any words are sent.
        EXPECT_EQ (sender.GetSentCount(), 1);
    }
    EXPECT_TRUE (emulator.GetState().edit.stored.empty());
}

TEST_F (Vort3EmulatorPresetAnswersTest, AFaultyDumpIsRefusedAndTheHeldPresetStays)
{
    const auto original = GenerateVort3EmulatorPreset (16, 20);
    auto changed = original;
    ASSERT_TRUE (SetVort3EmulatorPresetName (changed, "Never Stored"));
    const auto good = Messages (Dump (changed, 0, 20));
    ASSERT_EQ (good.size(), 18u);

    auto wrongChecksum = good;
    {
        // The end message is built anew with a valid frame, so the only thing wrong is the
        // checksum it states for the words. That is a different check from the one on each
        // message's frame.
        juce::MidiMessage end;
        ASSERT_TRUE (BuildPresetDumpEnd (end, model, 0x1234));
        wrongChecksum.back() = end;
    }
    // Built by copying: shifting MidiMessages in place move-assigns them, which leaks in this JUCE.
    const auto edited = [&good] (size_t at, bool drop) {
        std::vector<juce::MidiMessage> out;
        for (size_t i = 0; i < good.size(); ++i)
        {
            if (i == at && ! drop)
                out.push_back (good[i]);
            if (i != at || ! drop)
                out.push_back (good[i]);
        }
        return out;
    };
    const auto missingData = edited (5, true);
    const auto noHeader = edited (0, true);
    const auto tooLong = edited (1, false);

    // The sent count tells where each dump is turned down. A short dump or a wrong checksum shows
    // only at the end message, the 17th or 18th. Data without a header fails at once. With one
    // data message repeated there are 17 of them, and the last, the 18th message in all, brings
    // more words than the header announced.
    struct Case { const char* what; const std::vector<juce::MidiMessage>* messages; int sent; };
    const Case cases[] = {
        { "words against the end checksum", &wrongChecksum, 18 },
        { "a data message short", &missingData, 17 },
        { "data without a header", &noHeader, 1 },
        { "more words than announced", &tooLong, 18 },
    };
    for (const auto& c : cases)
    {
        EXPECT_EQ (Write (Join (*c.messages)), MULTI_MSG_REFUSED) << c.what;
        EXPECT_EQ (sender.GetErrorStatus(), EMULATOR_PRESET_BAD_DUMP) << c.what;
        EXPECT_EQ (sender.GetSentCount(), c.sent) << c.what;
        EXPECT_EQ (Held (20), original) << c.what;
    }

    // After all of them a sound dump still goes in.
    EXPECT_EQ (Write (Join (good)), MULTI_MSG_ALL_SENT);
    EXPECT_EQ (Held (20), changed);
}

TEST_F (Vort3EmulatorPresetAnswersTest, AMessageWithABadFrameChecksumIsDroppedUnanswered)
{
    const auto original = GenerateVort3EmulatorPreset (16, 30);
    auto changed = original;
    ASSERT_TRUE (SetVort3EmulatorPresetName (changed, "Garbled"));
    auto messages = Messages (Dump (changed, 0, 30));
    {
        juce::MemoryBlock bytes (messages[3].getRawData(), (size_t) messages[3].getRawDataSize());
        // The frame checksum is the byte before the closing 0xF7. Flipping one bit spoils it and
        // leaves the rest of the message intact.
        bytes[bytes.getSize() - 2] = (char) ((uint8_t) bytes[bytes.getSize() - 2] ^ 0x01);
        const auto garbled = MakeSysExMessage (bytes);
        messages[3] = garbled;
    }
    const auto dump = Join (messages);
    // Write is not used here, because it would wait for the sender without ever moving the clock,
    // and the time-out this test needs would not come.
    ASSERT_TRUE (sender.SetData (dump.getData(), (int) dump.getSize(), 0x10));
    ASSERT_TRUE (sender.Start (1));
    // The garbled message is the fourth, at index 3. It counts as received although it is dropped,
    // and as no answer follows, the sender stays there until its time runs out.
    ASSERT_TRUE (DispatchUntil ([&] { return emulator.GetNumReceived() == 4; }));
    ASSERT_TRUE (Answered (4));
    EXPECT_EQ (emulator.GetNumDropped(), 1);
    Advance (3001);
    ASSERT_TRUE (DispatchUntil ([&] { return sender.GetState() != MULTI_MSG_RUNNING; }));
    EXPECT_EQ (sender.GetState(), MULTI_MSG_TIMED_OUT);
    // The first three messages were accepted, but the preset is replaced only by a dump that
    // arrives complete.
    EXPECT_EQ (Held (30), original);
}
