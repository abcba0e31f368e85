/*
 * Sends NAM model dumps to the emulator and asks for them back, checking what is stored, what an
 * unwritten slot answers and what is refused. Write plays a dump through the transport's
 * multi-message sender, while Read asks with a transaction of its own; both reach the same
 * emulated device, whose stored records the tests compare byte for byte. Numbered slots come first
 * in the emulator's index and the scratch pad follows them. The fixture sets firmware 33, since
 * NAM slots do not exist before it.
 */
#include "device/emulator/Vort3EmulatorNamAnswers.h"

#include "content/NamDumpCodec.h"
#include "device/emulator/Vort3EmulatorCatalogue.h"
#include "device/link/ParamMessageCodec.h"
#include "device/link/TransferMessages.h"
#include "support/DispatchUntil.h"
#include "support/EmulatorRig.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>

namespace
{
// Small weights climb from the seed and large ones fall from it: seed 5 gives 5, 6, 7 and 5, 4, 3.
// Swapped arrays, weights shifted by one place or a mix-up of two models would therefore show in a
// comparison.
std::unique_ptr<NAM_MODEL_RECORD> Model (const char* name, float seed)
{
    auto r = std::make_unique<NAM_MODEL_RECORD>();
    // Has to come before the fields below, which replace some of the defaults.
    SetDefaultNamRecord (*r);
    CopyToNamTextField (name, kNamTextLength, r->name);
    CopyToNamTextField ("Amp", kNamTextLength, r->gearType);
    r->loudness = seed;
    r->gain = 0.5f;
    for (int i = 0; i < kNamSmallWeights; ++i)
        r->smallModelWeights[i] = seed + (float) i;
    for (int i = 0; i < kNamLargeWeights; ++i)
        r->largeModelWeights[i] = seed - (float) i;
    r->inUse = 1;
    return r;
}

juce::MemoryBlock DumpOf (const NAM_MODEL_RECORD& r, uint8_t bank, uint16_t slot)
{
    juce::MemoryBlock dump;
    AppendNamDump (r, bank, slot, 0x10, dump);
    return dump;
}

// Compares whole records as bytes, so what follows the end of a text inside its field has to match
// too.
bool Same (const NAM_MODEL_RECORD& a, const NAM_MODEL_RECORD& b) { return std::memcmp (&a, &b, sizeof (a)) == 0; }

struct Vort3EmulatorNamAnswersTest : ::testing::Test, EmulatorRig
{
    Vort3EmulatorNamAnswersTest()
    {
        StartTransport();
        SetFirmware (33);
    }

    void SetFirmware (int major)
    {
        emulator.WithState ([major] (VORT3_EMULATOR_STATE& s) { s.firmwareMajor = major; });
    }

    /** Plays a dump to the device as the application does; the multi-message state. */
    int Write (const juce::MemoryBlock& dump)
    {
        EXPECT_TRUE (sender.SetData (dump.getData(), (int) dump.getSize(), 0x10));
        EXPECT_TRUE (sender.Start (1));
        // Waits until the sender has stopped, whether all was sent or the device refused, so the
        // next dump can start and the error status read afterwards belongs to this one.
        EXPECT_TRUE (DispatchUntil ([&] { return sender.GetState() != MULTI_MSG_RUNNING; }));
        return sender.GetState();
    }

    /** The device's answer to a NAM dump request: its bytes, or empty for a refusal. */
    juce::MemoryBlock Read (int bank, int slot, int* refusal = nullptr)
    {
        // Lives on the stack while the transport is handed its address, which is why the function
        // waits for it to finish before returning.
        SysExTransaction t;
        EXPECT_TRUE (BuildRequestNamModelDump (t, 0x10, bank, slot));
        transport.AddTransaction (&t);
        EXPECT_TRUE (WaitFor ([&] { return t.GetNumResponses() > 0; }));
        juce::MidiMessage first;
        t.GetResponse (0, first);
        // A refusal is one status reply in place of the series. It ends the request as it
        // comes: the test clock never moves here, so no time-out can (issue 57).
        if (GetSysExFunction (first) == FUNC_STATUS_REPLY && refusal != nullptr)
            *refusal = first.getRawData()[7];
        EXPECT_TRUE (Finished (t)) << t.GetNumResponses() << " of " << t.GetExpectedResponses();
        // A refused request ends as complete too, so the status cannot tell the two apart; the
        // function of the first reply does that below.
        EXPECT_EQ (t.GetStatus(), TRANSACTION_COMPLETE);
        juce::MemoryBlock bytes;
        t.GetRawData (bytes, false, true);
        return GetSysExFunction (first) == FUNC_NAM_HEADER ? bytes : juce::MemoryBlock();
    }

    // The index is 0 to 127 for the numbered slots and the slot count itself, 128, for the scratch
    // pad.
    std::unique_ptr<NAM_MODEL_RECORD> Held (int index) const
    {
        auto r = std::make_unique<NAM_MODEL_RECORD>();
        EXPECT_TRUE (GetVort3EmulatorNamModel (emulator.GetState(), index, *r));
        return r;
    }

    int SlotCount() const { return GetVort3EmulatorNamSlotCount (emulator.GetState()); }

    // Refers to the transport's own sender, which exists by then because the rig is a base and is
    // built before this member.
    SysExMultiMsgTimer& sender = transport.GetMultiMsgTimer();
};
} // namespace

TEST_F (Vort3EmulatorNamAnswersTest, DumpsAreStoredInTheirSlotOrTheScratchPadAndReadBack)
{
    const int count = SlotCount();
    ASSERT_EQ (count, 128);
    const auto five = Model ("Five", 5.0f);
    const auto scratch = Model ("Scratch", 9.0f);
    ASSERT_EQ (Write (DumpOf (*five, 0, 5)), MULTI_MSG_ALL_SENT) << sender.GetErrorStatus();
    ASSERT_EQ (Write (DumpOf (*scratch, kNamScratchBank, kNamScratchSlot)), MULTI_MSG_ALL_SENT) << sender.GetErrorStatus();
    EXPECT_TRUE (Same (*Held (5), *five));
    EXPECT_TRUE (Same (*Held (count), *scratch));
    NAM_SLOT_INFO listed;
    // A write that landed one slot too low would show up here.
    ASSERT_TRUE (GetVort3EmulatorNamSlot (emulator.GetState(), 4, listed));
    // The listed information has the same layout as the head of a full record, so comparing its
    // size alone is enough.
    EXPECT_EQ (std::memcmp (Held (4).get(), &listed, sizeof (listed)), 0); // its neighbour as listed

    // Bank and slot as sent, then the emulator's index: the scratch pad is bank 127, slot 0 on the
    // wire but index 128 in the state.
    for (const auto& [bank, slot, index] : { std::tuple { 0, 5, 5 }, std::tuple { 127, 0, count } })
    {
        const auto dump = Read (bank, slot);
        ASSERT_EQ ((int) dump.getSize(), kNamDumpBytes) << bank << "/" << slot;
        auto back = std::make_unique<NAM_MODEL_RECORD>();
        uint8_t b = 0;
        uint16_t s = 0;
        ASSERT_TRUE (DecodeNamDump (dump, *back, b, s));
        EXPECT_EQ (b, bank);
        EXPECT_EQ (s, slot);
        EXPECT_TRUE (Same (*back, *Held (index)));
    }

    // Action 136 gives the head of the stored record.
    ParamMessageCodec codec;
    juce::MidiMessage request, reply;
    // This request takes the index, not bank and slot, so the count reaches the scratch pad.
    ASSERT_TRUE (codec.BuildGetNamModelName (request, count));
    auto t = Queue (request);
    ASSERT_TRUE (Finished (*t));
    ASSERT_TRUE (t->GetResponse (0, reply));
    juce::MemoryBlock head;
    ASSERT_EQ (codec.ReadNamModelNameReply (&reply, head), RESULT_OK);
    ASSERT_EQ (head.getSize(), sizeof (NAM_SLOT_INFO));
    EXPECT_EQ (std::memcmp (head.getData(), scratch.get(), sizeof (NAM_SLOT_INFO)), 0);
}

TEST_F (Vort3EmulatorNamAnswersTest, ASlotNeverWrittenSendsItsListedMetadataAndAnEmptyOneNoMarker)
{
    // Slot 3 is the one the list shows with a blank name; 2 and 5 have names.
    for (int slot : { 2, 3, 5 })
    {
        NAM_SLOT_INFO listed;
        ASSERT_TRUE (GetVort3EmulatorNamSlot (emulator.GetState(), slot, listed));
        const bool empty = juce::String (listed.name, 32).trim().isEmpty();
        EXPECT_EQ (empty, slot == 3);

        auto back = std::make_unique<NAM_MODEL_RECORD>();
        uint8_t b = 0;
        uint16_t s = 0;
        ASSERT_TRUE (DecodeNamDump (Read (0, slot), *back, b, s)) << slot;
        EXPECT_EQ (back->inUse, empty ? 0 : 1) << slot;
        if (empty)
        {
            // The list leaves the name blank, but the dump spells it out.
            EXPECT_STREQ (back->name, "<EMPTY>");
        }
        else
        {
            EXPECT_EQ (std::memcmp (back->name, listed.name, 31), 0) << slot; // byte 31 does not travel
        }
        EXPECT_EQ (std::memcmp (back->modeledBy, listed.metadata, 31), 0);
        // The hash sits 192 bytes into the listed metadata and is compared over all its 32 bytes,
        // unlike the texts, where the last byte is left out.
        EXPECT_EQ (std::memcmp (back->weightsHash, listed.metadata + 192, 32), 0);
        // Covers loudness and the fields after it in one go, so it relies on them lying in the
        // record in the same order as in the listed values.
        EXPECT_EQ (std::memcmp (&back->loudness, listed.values, sizeof (listed.values)), 0);
        // The list holds no weights, so a slot never written sends zeros; the first small and the
        // last large weight stand as samples.
        EXPECT_EQ (back->smallModelWeights[0], 0.0f);
        EXPECT_EQ (back->largeModelWeights[kNamLargeWeights - 1], 0.0f);
    }
}

TEST_F (Vort3EmulatorNamAnswersTest, ADumpThatDoesNotDecodeOrNamesNoSlotIsRefusedAtItsEnd)
{
    auto broken = DumpOf (*Model ("Broken", 1.0f), 0, 6);
    static_cast<uint8_t*> (broken.getData())[broken.getSize() - 4] ^= 0x01; // the end's XOR
    // The end message is the last 13 bytes. The changed byte is its byte 9, which the checksum
    // over bytes 0 to 10 covers, so the checksum in byte 11 is worked out again. The message then
    // passes as intact and the wrong XOR is what the dump is refused for.
    auto* end = static_cast<uint8_t*> (broken.getData()) + broken.getSize() - 13;
    end[11] = ComputeSysExChecksum (end, 11);

    const struct { const char* what; juce::MemoryBlock dump; uint8_t status; } cases[] = {
        { "a wrong XOR", broken, EMULATOR_NAM_BAD_DUMP },
        { "bank 1", DumpOf (*Model ("Bank 1", 1.0f), 1, 6), EMULATOR_NAM_NO_SUCH_SLOT },
        { "beyond the slots", DumpOf (*Model ("Far", 1.0f), 0, 128), EMULATOR_NAM_NO_SUCH_SLOT },
        { "bank 127 slot 1", DumpOf (*Model ("Far", 1.0f), 127, 1), EMULATOR_NAM_NO_SUCH_SLOT },
    };
    // Counted before the refused writes, to show afterwards that none of them added a record.
    const auto before = emulator.GetState().nams.written.size();
    for (const auto& c : cases)
    {
        EXPECT_EQ (Write (c.dump), MULTI_MSG_REFUSED) << c.what;
        EXPECT_EQ (sender.GetErrorStatus(), c.status) << c.what;
        EXPECT_EQ (sender.GetSentCount(), kNamDumpMessages) << c.what << ": every message before the end was taken";
    }
    EXPECT_EQ (emulator.GetState().nams.written.size(), before);
    NAM_SLOT_INFO listed;
    ASSERT_TRUE (GetVort3EmulatorNamSlot (emulator.GetState(), 6, listed));
    // Slot 6 is where the broken dump was headed, and where the one for bank 1 would land if the
    // bank were ignored.
    EXPECT_EQ (std::memcmp (Held (6).get(), &listed, sizeof (listed)), 0);

    // Slot 128 of bank 0 must be refused although index 128 is the scratch pad: that one answers
    // to its own bank alone.
    for (const auto& [bank, slot] : { std::pair { 1, 6 }, std::pair { 0, 128 } })
    {
        // Starts at -1, so a missing refusal shows as a mismatch.
        int refused = -1;
        EXPECT_TRUE (Read (bank, slot, &refused).isEmpty()) << bank << "/" << slot;
        EXPECT_EQ (refused, EMULATOR_NAM_NO_SUCH_SLOT) << bank << "/" << slot;
    }

    // Before firmware 33 the device has no NAM slots at all.
    SetFirmware (32);
    // Uses the scratch pad's address, which firmware 33 accepts, so the refusal can come from the
    // firmware alone.
    EXPECT_EQ (Write (DumpOf (*Model ("Old", 1.0f), 127, 0)), MULTI_MSG_REFUSED);
    int refusal = -1;
    EXPECT_TRUE (Read (127, 0, &refusal).isEmpty());
    EXPECT_EQ (refusal, EMULATOR_NAM_NO_SUCH_SLOT);
}
