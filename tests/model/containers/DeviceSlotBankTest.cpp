/*
 * Checks the slot bank's naming, sorting, moving, copying and clearing, along with the flags those
 * operations leave behind. Names and Flags read the bank back through its public getters, so a
 * test sets slots up, runs one or more operations and compares what remains. The setup calls pass
 * false as the last argument, which leaves the flags at 0 and makes later marks stand out. The
 * last test also installs a static decoder that is shared by all banks and has to be removed
 * again.
 */
#include "model/containers/DeviceSlotBank.h"

#include "device/link/SysExUtils.h"

#include <gtest/gtest.h>

namespace
{
juce::StringArray Names (const DeviceSlotBank& bank)
{
    juce::StringArray names;
    for (int i = 0; i < bank.GetNumSlots(); ++i)
    {
        juce::String n;
        bank.GetSlotName (i, n);
        names.add (n);
    }
    return names;
}

int Flags (const DeviceSlotBank& bank, int index)
{
    // -99 is not a flag value used here, so a getter that fails without writing shows up in the
    // comparison.
    int f = -99;
    bank.GetSlotFlags (index, f);
    return f;
}
} // namespace

TEST (DeviceSlotBank, SortPutsEmptyNamesLastAndMarksMovedSlots)
{
    DeviceSlotBank bank;
    bank.Initialize (0, 6);
    // Upper-case "EMPTY" and "<EMPTY>" go to the end. The rest sort without regard to case and by
    // number, so "clean 2" comes before "Clean 10", although plain text order would put the 1
    // first.
    const char* names[] = { "Clean 10", "EMPTY", "clean 2", "<EMPTY>", "Amp", "empty" };
    for (int i = 0; i < 6; ++i)
        bank.SetSlotName (i, names[i], false);
    ASSERT_TRUE (bank.SortByName (0, 6));

    const auto sorted = Names (bank);
    EXPECT_EQ (sorted[0], "Amp");
    EXPECT_EQ (sorted[1], "clean 2");
    EXPECT_EQ (sorted[2], "Clean 10");
    EXPECT_EQ (sorted[3], "empty"); // lower case is an ordinary name
    // The order of the two empty names among themselves is left open, so either one may come
    // first.
    EXPECT_TRUE ((sorted[4] == "EMPTY" || sorted[4] == "<EMPTY>") && (sorted[5] == "EMPTY" || sorted[5] == "<EMPTY>"));
    for (int i = 0; i < 6; ++i)
    {
        const bool moved = sorted[i] != names[i];
        // A sorted slot carries 6, that is 2 | 4, where a swap or a move sets only 2.
        EXPECT_EQ (Flags (bank, i), moved ? 6 : 0) << i;
    }
}

TEST (DeviceSlotBank, SortRangeIsCutAtTheLastSlot)
{
    DeviceSlotBank bank;
    bank.Initialize (1, 4);
    for (int i = 0; i < 4; ++i)
        bank.SetSlotName (i, juce::String::charToString (juce::String ("dcba")[i]), false);
    // Start 4 is one past the last of four slots, so nothing is sorted and the call fails.
    EXPECT_FALSE (bank.SortByName (4, 1));
    // A count of 100 is cut to the two slots from index 2 on, so only "b" and "a" change places.
    EXPECT_TRUE (bank.SortByName (2, 100));
    EXPECT_EQ (Names (bank), juce::StringArray ({ "d", "c", "a", "b" }));
}

TEST (DeviceSlotBank, ClearedSlotKeepsEmptiedMarkUntilNewData)
{
    DeviceSlotBank bank;
    bank.Initialize (1, 3);
    bank.SetSlotData (2, juce::MemoryBlock ("x", 1), false);
    ASSERT_TRUE (bank.ClearSlot (0));
    EXPECT_EQ (Flags (bank, 0), 1);
    // The emptied mark (1) travels with the cleared slot to index 1, while slot 0, which receives
    // ordinary content, gets the changed mark (2).
    bank.SwapSlots (0, 1);
    EXPECT_EQ (Flags (bank, 1), 1);
    EXPECT_EQ (Flags (bank, 0), 2);
    // New data replaces the emptied mark instead of adding to it: the result is 2, not 3.
    bank.SetSlotData (1, juce::MemoryBlock ("y", 1), true);
    EXPECT_EQ (Flags (bank, 1), 2);

    // With true as the last argument the source is cleared after the copy, so slot 2 ends up
    // without data and with the emptied mark.
    bank.CopySlotTo (2, 0, true);
    EXPECT_EQ (Flags (bank, 2), 1);
    EXPECT_FALSE (bank.SlotHasData (2));
    EXPECT_TRUE (bank.SlotHasData (0));
    // Index 3 is one past the end of a bank of three.
    EXPECT_FALSE (bank.CopySlotTo (0, 3, false));
}

TEST (DeviceSlotBank, MoveShiftsSlotsAndMarksTheSpan)
{
    DeviceSlotBank bank;
    bank.Initialize (0, 5);
    for (int i = 0; i < 5; ++i)
        bank.SetSlotName (i, juce::String (i), false);
    // Slot 3 goes to index 1, and slots 1 and 2 each move up by one. Exactly indices 1 to 3 are
    // marked, and 0 and 4 lie outside the span.
    ASSERT_TRUE (bank.MoveSlot (3, 1));
    EXPECT_EQ (Names (bank), juce::StringArray ({ "0", "3", "1", "2", "4" }));
    EXPECT_EQ (Flags (bank, 0), 0);
    for (int i = 1; i <= 3; ++i)
        EXPECT_EQ (Flags (bank, i), 2);
    EXPECT_EQ (Flags (bank, 4), 0);
}

TEST (DeviceSlotBank, InitializeWithTheSameCountStillResets)
{
    DeviceSlotBank bank;
    bank.Initialize (0, 3);
    bank.SetSlotName (1, "x", true);
    bank.SetSlotTag (1, 1);
    bank.Initialize (2, 3);
    EXPECT_EQ (bank.GetKind(), 2);
    EXPECT_EQ (Flags (bank, 1), 0);
    // -1 is the tag of a slot that has none, and the same value is returned for an index outside
    // the bank.
    EXPECT_EQ (bank.GetSlotTag (1), -1);
    EXPECT_EQ (Names (bank)[1], "");
}

TEST (DeviceSlotBank, MarkedSlotsAreFoundUntilCleared)
{
    DeviceSlotBank bank;
    bank.Initialize (0, 8);
    bank.MarkSlotForUpdate (5);
    EXPECT_EQ (bank.FindMarkedSlot (0), 5);
    // The search starts at the given index and does not wrap round, so starting at 6 misses slot
    // 5.
    EXPECT_EQ (bank.FindMarkedSlot (6), -1);
    juce::Array<int> marked;
    bank.GetMarkedSlots (marked);
    EXPECT_EQ (marked, juce::Array<int> ({ 5 }));
    bank.ClearSlotFlags (5);
    EXPECT_EQ (bank.FindMarkedSlot (0), -1);
    // A start beyond the last of the eight slots finds nothing.
    EXPECT_EQ (bank.FindMarkedSlot (9), -1);
}

TEST (DeviceSlotBank, OutOfRangeIndicesDoNothing)
{
    DeviceSlotBank bank;
    bank.Initialize (0, 2);
    EXPECT_EQ (bank.GetSlotTag (-1), -1);
    EXPECT_FALSE (bank.SetSlotTag (-1, 3));
    EXPECT_FALSE (bank.SetSlotName (2, "x", true));
    EXPECT_EQ (bank.GetSlot (2), nullptr);
    EXPECT_FALSE (bank.CopySlot (0, nullptr));
    EXPECT_FALSE (bank.CheckSlotCabFormat (5));
}

TEST (DeviceSlotBank, CabFormatNeedsOneCabDumpOfTheUnconvertedKind)
{
    // One cab dump: header and end messages (function 0x7A, 0x7C).
    auto frame = [] (uint8_t function)
    {
        juce::MidiMessage m;
        BuildSysExMessage (m, function, nullptr, 0, 16);
        return juce::MemoryBlock (m.getRawData(), (size_t) m.getRawDataSize());
    };
    // Header and end messages are joined without any body between them, which is enough for the
    // bank to accept the block as one complete dump.
    juce::MemoryBlock dump = frame (0x7A);
    dump.append (frame (0x7C).getData(), frame (0x7C).getSize());

    DeviceSlotBank bank;
    bank.Initialize (1, 3);
    bank.SetSlotData (0, dump, false);
    bank.SetSlotData (1, frame (0x7A), false); // not a complete dump
    EXPECT_FALSE (bank.CheckSlotCabFormat (0)); // no decoder yet

    uint8_t typeByte = 0xA0;
    size_t rawSize = 64;
    // The decoder captures typeByte and rawSize by reference, so changing them below changes what
    // the next check decodes. It also means that the decoder must not outlive this test.
    DeviceSlotBank::SetCabDumpDecoder ([&] (const juce::MemoryBlock&, juce::MemoryBlock& raw)
                                       {
                                           raw.setSize (rawSize, true);
                                           // The type byte sits at index 31, so the raw data needs
                                           // at least 32 bytes. The guard keeps the 31-byte case
                                           // from writing past the block.
                                           if (rawSize > 31)
                                               raw[31] = (char) typeByte;
                                           return true;
                                       });
    EXPECT_TRUE (bank.CheckSlotCabFormat (0));
    EXPECT_FALSE (bank.CheckSlotCabFormat (1));
    // Slot 2 was never given data.
    EXPECT_FALSE (bank.CheckSlotCabFormat (2));
    typeByte = 0x20;
    EXPECT_FALSE (bank.CheckSlotCabFormat (0));
    rawSize = 31; // too short to hold the type byte
    EXPECT_FALSE (bank.CheckSlotCabFormat (0));
    // The decoder is static and refers to locals of this test, so it is removed before they go out
    // of scope. The checks above use EXPECT, so a failing one still gets here.
    DeviceSlotBank::SetCabDumpDecoder (nullptr);
}
