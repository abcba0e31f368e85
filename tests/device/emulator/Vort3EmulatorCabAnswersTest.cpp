/*
 * Checks how the emulator stores, returns, refuses and clears cab blocks. A test encodes a block
 * as a SysEx dump, hands the messages to the handlers in order, then reads the slot back through
 * the state, a dump request or a name request. The fixture's state carries a transfer from one
 * message to the next, so the header must go in before its data and the end. The builders and
 * decoders are the link code's own, so emulator and link are tested against each other. One
 * request is also compared with fixed bytes.
 */
#include "device/emulator/Vort3EmulatorCabAnswers.h"

#include "content/CabDump.h"
#include "content/IrConverter.h"
#include "content/IrItem.h"
#include "device/emulator/Vort3EmulatorCatalogue.h"
#include "device/link/DeviceMessages.h"
#include "device/link/DeviceProtocol.h"
#include "device/link/ParamMessageCodec.h"
#include "device/link/SysExMessageWalker.h"
#include "device/link/SysExTransaction.h"
#include "device/link/SysExUtils.h"
#include "device/link/TransferMessages.h"

#include <gtest/gtest.h>

namespace
{
// Makes a full cab block that differs from others by its name and type byte. The type is written
// last, so it stands whatever PackCabName put in byte 31.
juce::MemoryBlock Block (const juce::String& name, uint8_t type, int words = kCabStandardWords)
{
    juce::MemoryBlock b ((size_t) words * 4, true);
    auto* w = static_cast<uint32_t*> (b.getData());
    // Filling starts after the header, which stays zero until the name and type go in. Each word
    // gets a value of its own, such as 40503 + 11 = 40514 for i = 1, so a lost or swapped word
    // shows when blocks are compared.
    for (int i = kCabHeaderWords; i < words; ++i)
        w[i] = (uint32_t) i * 40503u + 11u;
    PackCabName (b, name);
    static_cast<uint8_t*> (b.getData())[31] = type;
    return b;
}

/** Calls the emulator's handlers directly, without its thread or ports; a device on
    firmware 20 with 1024 presets: two user banks, the Plenix bank, 4096 user slots. */
struct CabAnswers : ::testing::Test
{
    CabAnswers()
    {
        // The fixture works on its own copy of the state. Handlers are given this copy, so what
        // they store is seen here and a test may change the firmware between calls.
        state = emulator.GetState();
        state.firmwareMajor = 20;
        state.caps[4] = 1024;
    }

    /** Feeds a dump message by message; the status byte of each answer. */
    std::vector<int> Send (const juce::MemoryBlock& dump)
    {
        std::vector<int> statuses;
        SysExMessageWalker walker (dump.getData(), (int) dump.getSize(), 0xFE);
        const uint8_t* m = nullptr;
        int size = 0;
        while (walker.Next (m, size))
        {
            const juce::MidiMessage message (m, size);
            // Byte 5 is the function byte that picks the handler: in F0 00 01 74 10 1B it is 1B.
            // The status answer must repeat it in its first byte.
            const auto replies = emulator.FindHandler (m[5]) (message, state);
            EXPECT_EQ (replies.size(), 1);
            uint8_t status[2] = {};
            // The test for an empty list comes first so that replies[0] is not read without a
            // reply. EXPECT is used because gtest's ASSERT macros need a function that returns
            // void; after a failure the status stays 0 and the walk goes on.
            EXPECT_TRUE (! replies.isEmpty() && ReadStatusReply (replies[0], status));
            EXPECT_EQ (status[0], m[5]);
            statuses.push_back (status[1]);
        }
        return statuses;
    }

    // Gives -1 when the walker finds no message, a value no status byte can have.
    int LastStatus (const juce::MemoryBlock& dump) { const auto s = Send (dump); return s.empty() ? -1 : s.back(); }

    // Joins the handler's replies into one block, the form DecodeCabDump reads. A refusal comes
    // back the same way, as a single status message.
    juce::MemoryBlock Ask (const juce::MidiMessage& request)
    {
        juce::MemoryBlock out;
        for (const auto& m : emulator.FindHandler (request.getRawData()[5]) (request, state))
            out.append (m.getRawData(), (size_t) m.getRawDataSize());
        return out;
    }

    // Asks by the number that runs across the banks, such as 2053 for slot 5 of user bank 1. The
    // transaction serves only to build the request and is never queued.
    juce::MemoryBlock AskCab (int number)
    {
        SysExTransaction t (3000);
        BuildRequestCabDump (t, state.model, number);
        return Ask (t.GetRequest());
    }

    // Asks by bank and slot, which also reaches the Plenix bank, for which the cases below have no
    // plain number.
    juce::MemoryBlock AskHighResCab (int bank, int slot)
    {
        SysExTransaction t (3000);
        BuildRequestHighResCabDump (t, state.model, bank, slot);
        return Ask (t.GetRequest());
    }

    Vort3Emulator emulator;
    VORT3_EMULATOR_STATE state;
};
} // namespace

TEST_F (CabAnswers, DumpsAreStoredByBankAndSlotAndAnswerTheirRequests)
{
    const auto info = Vort3EmulatorDeviceInfo (state);
    const auto caps = Vort3EmulatorDeviceCaps (state);
    struct CASE
    {
        const char* what;
        bool highRes;
        // kindOrBank is a kind for the plain encoder and a bank for the high-res one. A cabNumber
        // of -1 skips the request by number.
        int kindOrBank, slot, bank, storedSlot, cabNumber;
    };
    // With kind 2 the slot runs on across both user banks: 1024 + 7 = 1031 lands in bank 3, slot
    // 7, whose number is 3 * 1024 + 7 = 3079. The scratchpad breaks that rule: it is stored as
    // bank 5 but numbered from 4096.
    const CASE cases[] = {
        { "z to user bank 1", false, 2, 5, 2, 5, 2048 + 5 },
        { "z to user bank 2", false, 2, 1024 + 7, 3, 7, 3072 + 7 },
        { "z to the scratchpad", false, 1, 3, 5, 3, 4096 + 3 },
        { "Z to user bank 1", true, 2, 9, 2, 9, 2048 + 9 },
        { "Z to the Plenix bank", true, 6, 2, 6, 2, -1 },
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.what);
        // The case's text is also the cab's name, so no two cases store equal blocks and a slot
        // left over from an earlier case can't pass.
        const auto block = Block (c.what, kCabTypeBrillix);
        juce::MemoryBlock dump;
        ASSERT_TRUE (c.highRes ? EncodeCabDump (block, state.model, c.kindOrBank, c.slot, dump)
                               : EncodeCabDumpForModel (block, c.kindOrBank, c.slot, info, caps, dump));
        for (const int status : Send (dump))
            EXPECT_EQ (status, kStatusAccepted);
        juce::MemoryBlock held;
        ASSERT_TRUE (GetVort3EmulatorCabBlock (state, c.bank, c.storedSlot, held));
        EXPECT_EQ (held, block);

        juce::MemoryBlock back;
        uint16_t slot = 0;
        if (c.cabNumber >= 0)
        {
            ASSERT_TRUE (DecodeCabDump (AskCab (c.cabNumber), back, &slot));
            EXPECT_EQ (back, block);
            EXPECT_EQ (slot, c.cabNumber);
        }
        ASSERT_TRUE (DecodeCabDump (AskHighResCab (c.bank, c.storedSlot), back, &slot));
        EXPECT_EQ (back, block);
        // The high-res answer counts bank * 1024 + slot for the scratchpad too: slot 3 reads 5 *
        // 1024 + 3 = 5123 here, but 4099 in the plain answer above.
        EXPECT_EQ (slot, c.bank * 1024 + c.storedSlot);
    }
}

TEST_F (CabAnswers, AStoredSlotGivesItsNameAndItsTypesCode)
{
    struct CASE
    {
        int firmware;
        uint8_t type;
        int code;
    };
    // The same three types give 0, 1 and 2 on firmware 20, while on firmware 16 the codes for
    // Brillix and Plenix are 0x10 and 0x20. Each pass overwrites slot 40 of bank 2, so the code
    // read is that of the latest store.
    for (const auto& c : { CASE { 20, kCabTypeStandard, 0 }, CASE { 20, kCabTypeBrillix, 1 }, CASE { 20, kCabTypePlenix, 2 },
                           CASE { 16, kCabTypeBrillix, 0x10 }, CASE { 16, kCabTypePlenix, 0x20 } })
    {
        state.firmwareMajor = c.firmware;
        juce::MemoryBlock dump;
        // The two leading spaces are there to be lost: the name read back must be trimmed.
        ASSERT_TRUE (EncodeCabDump (Block ("  My Room 2x12", c.type), state.model, 2, 40, dump));
        ASSERT_EQ (LastStatus (dump), kStatusAccepted);

        ParamMessageCodec codec;
        juce::MidiMessage request;
        ASSERT_TRUE (codec.BuildGetCabName (request, 2 * 1024 + 40));
        const auto replies = emulator.FindParamHandler (ACTION_GET_CAB_NAME) (request, state);
        ASSERT_EQ (replies.size(), 1);
        juce::String name;
        // Starts at -1, which is no expected code, so a reply that leaves it unset fails.
        int value = -1;
        ASSERT_EQ (codec.ReadCabNameReply (&replies.getReference (0), name, value), RESULT_OK);
        EXPECT_EQ (name, "My Room 2x12");
        EXPECT_EQ (value, c.code) << "firmware " << c.firmware << " type " << (int) c.type;
    }
}

TEST_F (CabAnswers, ADumpThatDoesNotDecodeOrHasNoSlotIsRefusedAndNothingStored)
{
    const auto info = Vort3EmulatorDeviceInfo (state);
    const auto caps = Vort3EmulatorDeviceCaps (state);
    juce::MemoryBlock good;
    ASSERT_TRUE (EncodeCabDumpForModel (Block ("Good", kCabTypeStandard), 2, 5, info, caps, good));

    auto changed = good;
    // Flipping the lowest bit leaves the top bit clear, so the byte is still valid SysEx data.
    static_cast<uint8_t*> (changed.getData())[40] ^= 0x01;
    // Re-seal the changed chunk so that only its words disagree with the end's XOR.
    {
        SysExMessageWalker walker (changed.getData(), (int) changed.getSize(), 0xFE);
        const uint8_t* m = nullptr;
        int size = 0;
        // The checksum sits just before the closing F7 and covers all bytes ahead of it. The
        // walker's pointers lead into the block itself, so writing through them changes the dump
        // in place.
        while (walker.Next (m, size))
            const_cast<uint8_t*> (m)[size - 2] = ComputeSysExChecksum (m, size - 2);
    }
    EXPECT_EQ (LastStatus (changed), EMULATOR_CAB_BAD_DUMP);

    juce::MemoryBlock noSlot;
    // A block that decodes well but names a slot outside the user banks gets another status than a
    // damaged one, so the two refusals can be told apart.
    ASSERT_TRUE (EncodeCabDumpWithSlotValue (Block ("Factory", kCabTypeStandard), state.model, 100, noSlot));
    EXPECT_EQ (LastStatus (noSlot), EMULATOR_CAB_NO_SUCH_SLOT);
    juce::MemoryBlock noBank;
    ASSERT_TRUE (EncodeCabDump (Block ("Factory", kCabTypeStandard), state.model, 0, 5, noBank));
    EXPECT_EQ (LastStatus (noBank), EMULATOR_CAB_NO_SUCH_SLOT);

    // Data with no header before it.
    juce::MidiMessage data;
    const uint32_t words[4] = {};
    ASSERT_TRUE (BuildCabIrData (data, state.model, words, 4));
    EXPECT_EQ (LastStatus (juce::MemoryBlock (data.getRawData(), (size_t) data.getRawDataSize())), EMULATOR_CAB_BAD_DUMP);

    // A header and data, and then a new header: the first dump is dropped unended.
    Send (juce::MemoryBlock (good.getData(), good.getSize() - 14));
    // The last 14 bytes were cut off, so the dump never completes. Its header is still held as
    // incoming, and the store is empty after every dump this test has sent.
    EXPECT_TRUE (state.cabs.stored.empty());
    EXPECT_EQ (state.cabs.incoming.header, FUNC_CAB_HEADER);
    juce::MemoryBlock held;
    ASSERT_TRUE (GetVort3EmulatorCabBlock (state, 2, 5, held));
    // An unwritten slot still answers with a block of its own, so the proof is that the block
    // differs, not that the call fails.
    EXPECT_NE (held, Block ("Good", kCabTypeStandard));
}

TEST_F (CabAnswers, UnwrittenSlotsAnswerTheBlocksTheNameTablesDescribe)
{
    juce::MemoryBlock block;
    uint16_t slot = 0;
    ASSERT_TRUE (DecodeCabDump (AskCab (2048 + 2), block, &slot));
    EXPECT_EQ (slot, 2048 + 2);
    VORT3_EMULATOR_CAB cab;
    // 2 * 1024 + 2 and 2048 + 2 are the same slot, so the name table and the dump must agree on
    // its name.
    ASSERT_TRUE (GetVort3EmulatorCab (state, 2 * 1024 + 2, cab));
    juce::String name;
    ASSERT_TRUE (GetCabDumpName (AskCab (2048 + 2), name));
    EXPECT_EQ (name, cab.name.trim());

    bool empty = false;
    ASSERT_TRUE (GetVort3EmulatorCab (state, 2 * 1024 + 4, cab));
    ASSERT_TRUE (cab.empty);
    EXPECT_TRUE (IsCabDumpEmpty (AskCab (2048 + 4), empty));
    EXPECT_TRUE (empty);

    // A number or slot the device lacks gets a refusal.
    for (const auto& answer : { AskCab (100), AskCab (4096 + 16), AskHighResCab (0, 1), AskHighResCab (2, 1024) })
    {
        // The refused requests are a number below the user banks, one past the scratchpad's end, a
        // factory bank, and slot 1024 of a bank whose last slot is 1023.
        uint8_t status[2] = {};
        ASSERT_TRUE (ReadStatusReply (MakeSysExMessage (answer), status));
        EXPECT_EQ (status[1], EMULATOR_CAB_NO_SUCH_SLOT);
    }
}

TEST_F (CabAnswers, ClearingAUserSlotEmptiesItAndASlotTheDeviceLacksIsRefused)
{
    // Golden request: U2 (bank 3) slot 6 (number 5).
    juce::MidiMessage request;
    ASSERT_TRUE (BuildCabWriteTarget (request, state.model, 3, 5));
    // Bank 3 goes as 03 and slot 5 as 05 00. The 08 is the checksum: the XOR of the bytes before
    // it is 0x88, and clearing the top bit leaves 0x08.
    const std::vector<uint8_t> golden { 0xF0, 0x00, 0x01, 0x74, 0x10, 0x1B, 0x03, 0x05, 0x00, 0x08, 0xF7 };
    ASSERT_EQ (std::vector<uint8_t> (request.getRawData(), request.getRawData() + request.getRawDataSize()), golden);

    struct CASE
    {
        int bank, slot, status;
    };
    // Slot 9999 is past the bank's 1024 slots, yet the builder accepts it, so the refusal comes
    // from the handler.
    const CASE cases[] = { { 3, 5, kStatusAccepted }, { 2, 0, kStatusAccepted }, { 6, 2, kStatusAccepted },
                           { 5, 1, EMULATOR_CAB_NO_SUCH_SLOT },  // the scratchpad is no user slot
                           { 0, 1, EMULATOR_CAB_NO_SUCH_SLOT },  // a factory bank
                           { 2, 9999, EMULATOR_CAB_NO_SUCH_SLOT } };
    ParamMessageCodec codec;
    for (const auto& c : cases)
    {
        SCOPED_TRACE (juce::String (c.bank) + ":" + juce::String (c.slot));
        ASSERT_TRUE (BuildCabWriteTarget (request, state.model, c.bank, c.slot));
        const auto replies = emulator.FindHandler (FUNC_CAB_WRITE_TARGET) (request, state);
        ASSERT_EQ (replies.size(), 1);
        uint8_t status[2] = {};
        ASSERT_TRUE (ReadStatusReply (replies[0], status));
        EXPECT_EQ (status[0], FUNC_CAB_WRITE_TARGET);
        EXPECT_EQ (status[1], c.status);
        // A refused slot has nothing to read back. An accepted one must read as empty in the
        // catalogue and still answer a name request with RESULT_OK and an empty name.
        if (c.status != kStatusAccepted)
            continue;
        VORT3_EMULATOR_CAB cab;
        ASSERT_TRUE (GetVort3EmulatorCab (state, c.bank * 1024 + c.slot, cab));
        EXPECT_TRUE (cab.empty);

        juce::MidiMessage nameRequest;
        ASSERT_TRUE (codec.BuildGetCabName (nameRequest, c.bank * 1024 + c.slot));
        const auto named = emulator.FindParamHandler (ACTION_GET_CAB_NAME) (nameRequest, state);
        ASSERT_EQ (named.size(), 1);
        juce::String name;
        int value = -1;
        ASSERT_EQ (codec.ReadCabNameReply (&named.getReference (0), name, value), RESULT_OK);
        EXPECT_TRUE (name.isEmpty()) << name;
    }
}

// An unwritten slot's dump goes through an IR import as a real one does: its samples are
// numbers, so a bundle that carries it writes it back.
TEST_F (CabAnswers, UnwrittenSlotsHoldSamplesThatAnImportTakesBack)
{
    int floatSlots = 0;
    juce::MemoryBlock previous;
    for (int slot = 0; slot < 64; ++slot)
    {
        VORT3_EMULATOR_CAB cab;
        ASSERT_TRUE (GetVort3EmulatorCab (state, 2 * 1024 + slot, cab));
        juce::MemoryBlock block;
        ASSERT_TRUE (GetVort3EmulatorCabBlock (state, 2, slot, block));
        uint8_t type = 0;
        // Empty slots, blocks without a readable type and Brillix blocks are left out; the others
        // must pass the import.
        if (cab.empty || ! GetCabDataTypeByte (block, type) || type == kCabTypeBrillix)
            continue;
        ++floatSlots;
        // Compares with the last block kept, not with all earlier ones. The first pass meets an
        // empty block and so always differs.
        EXPECT_NE (block, previous) << "slot " << slot << " has samples of its own";
        previous = block;
        IrConverter converter;
        IR_ITEM item;
        ASSERT_TRUE (converter.LoadFromSysEx (AskCab (2048 + slot), item)) << "slot " << slot;
        juce::MemoryBlock cabData;
        EXPECT_TRUE (converter.ConvertToCabData (&item, IrConverter::MODE_NONE, IrConverter::TYPE_STANDARD, cabData))
            << "slot " << slot << " \"" << cab.name << "\"";
    }
    // Fails if the loop skipped every slot and so checked nothing.
    EXPECT_GT (floatSlots, 0);
}
