/*
 * Feeds whole reads to NamSlotList and checks how it splits them into numbered slots and one
 * record for the edit buffer. That record is reached by GetCurrent, or by Get with the index just
 * past the last slot, and SetCurrent replaces it only if it exists. The last test swaps the list
 * while it is being read.
 */
#include "device/manager/NamSlotList.h"

#include "support/ReadWhileWriting.h"

#include <gtest/gtest.h>

#include <cmath>

namespace
{
NAM_SLOT_INFO Slot (char letter)
{
    NAM_SLOT_INFO slot;
    slot.name[0] = letter;
    return slot;
}

juce::Array<NAM_SLOT_INFO> Slots (int count, char letter)
{
    juce::Array<NAM_SLOT_INFO> out;
    for (int i = 0; i < count; ++i)
        out.add (Slot (letter));
    return out;
}
} // namespace

TEST (NamSlotList, TheExtraRecordIsTheEditBuffersOnlyWhenInstallsAreThere)
{
    struct Case
    {
        int records, slotCount;
        bool lastIsEditBuffer;
        int slots;
        bool current;
    };
    // The last record is kept apart only if the flag is set and there are more records than
    // slotCount. So 5 records for 3 slots give 4 slots plus the edit buffer, while 3 for 3 give 3
    // slots and none. 1 record for 0 slots is the edit buffer alone, at index 0.
    const Case cases[] = {
        { 4, 3, true, 3, true },  { 4, 3, false, 4, false }, { 3, 3, true, 3, false },
        { 5, 3, true, 4, true },  { 0, 0, true, 0, false },  { 1, 0, true, 0, true },
    };
    for (const auto& c : cases)
    {
        NamSlotList list;
        auto records = Slots (c.records, 'S');
        if (c.records > 0)
            records.getReference (c.records - 1).name[0] = 'E';
        list.TakeRecords (records, c.slotCount, c.lastIsEditBuffer);
        EXPECT_EQ (list.GetCount(), c.slots) << c.records << "/" << c.slotCount;
        NAM_SLOT_INFO out;
        EXPECT_EQ (list.GetCurrent (out), c.current) << c.records << "/" << c.slotCount;
        EXPECT_EQ (list.Get (c.slots, out), c.current);
        if (c.current)
        {
            EXPECT_EQ (out.name[0], 'E');
        }
        EXPECT_EQ (list.SetCurrent (Slot ('N')), c.current ? c.slots : -1);
    }
}

TEST (NamSlotList, ClearingForgetsTheEditBuffersRecordAndANewReadReplacesIt)
{
    NamSlotList list;
    NAM_SLOT_INFO out;
    EXPECT_FALSE (list.GetCurrent (out));
    EXPECT_TRUE (std::isnan (out.values[3])) << "an unknown record has no values";

    list.TakeRecords ({ Slot ('A'), Slot ('B') }, 1, true);
    ASSERT_TRUE (list.SetSlot (0, Slot ('X')));
    EXPECT_FALSE (list.SetSlot (1, Slot ('Y'))) << "slot 1 is the edit buffer, not a slot";
    ASSERT_TRUE (list.Get (0, out));
    EXPECT_EQ (out.name[0], 'X');

    list.TakeRecords ({ Slot ('C') }, 1, true);
    EXPECT_FALSE (list.GetCurrent (out)) << "a read without the extra record forgets the old one";

    list.TakeRecords ({ Slot ('A'), Slot ('B') }, 1, true);
    list.Clear();
    EXPECT_EQ (list.GetCount(), 0);
    EXPECT_FALSE (list.GetCurrent (out));
    // The record held 'X' from the earlier Get, so a failed GetCurrent blanks it instead of
    // leaving old data.
    EXPECT_EQ (out.name[0], 0);
    EXPECT_EQ (list.SetCurrent (Slot ('N')), -1);
}

TEST (NamSlotList, ANamToolReadingWhileTheListIsReplacedGetsOneRead)
{
    NamSlotList list;
    const auto a = Slots (4, 'A'), b = Slots (5, 'B');
    const auto seen = ReadWhileWriting (
        [&] {
            juce::Array<NAM_SLOT_INFO> all;
            list.GetAll (all);
            // A read of 4 'A's leaves 3 slots, one of 5 'B's leaves 4.
            const char expected = all.size() == 3 ? 'A' : 'B';
            // Empty counts as whole, because a read may come before the first TakeRecords.
            bool whole = all.isEmpty() || all.size() == 3 || all.size() == 4;
            for (const auto& slot : all)
                whole = whole && slot.name[0] == expected;
            return whole;
        },
        [&] (int round) { list.TakeRecords (round % 2 == 0 ? a : b, 3, true); }, 50000);
    EXPECT_GT (seen.reads, 0);
    EXPECT_EQ (seen.mixed, 0);
}
