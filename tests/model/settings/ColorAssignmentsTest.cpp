/*
 * Checks how colour marks on names, grouped by a kind number, behave in memory and in their binary
 * form. Some tests mark names through SetColor and pass the bytes from Write back to Read or
 * ReadSalvaging, at times after damaging them. Others build a single group by hand and give it to
 * ColorAssignmentGroup::Read. A group ends with its own check byte and the whole block with
 * another, so a test that damages a field must recompute the check byte if the reader is to reach
 * that field.
 */
#include "model/settings/ColorAssignments.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{
    juce::MemoryBlock Written (const ColorAssignments& colours)
    {
        juce::MemoryBlock block;
        colours.Write (block);
        return block;
    }

    // XORs the bytes from `from` up to but not including `to` and drops the top bit, so the result
    // is 0 to 127. The bytes 'A' and 'b' give 0x41 ^ 0x62 = 0x23; an empty range gives 0.
    uint8_t Xor7 (const juce::MemoryBlock& b, size_t from, size_t to)
    {
        uint8_t x = 0;
        for (size_t i = from; i < to; ++i)
            x ^= (uint8_t) b[i];
        return x & 0x7F;
    }

    /** A group block made by hand, so it can hold what Write never makes: a name in
        several entries, colour 0, one colour in several entries. */
    class GroupBytes
    {
    public:
        GroupBytes (int32_t kind, int32_t entryCount) : m_out (m_block, false)
        {
            m_out.writeInt (kind);
            m_out.writeInt (entryCount);
        }

        void Entry (int32_t colour, const juce::StringArray& names)
        {
            m_out.writeInt (colour);
            m_out.writeInt (names.size());
            for (auto& name : names)
            {
                m_out.writeInt ((int) name.getNumBytesAsUTF8());
                m_out.write (name.toRawUTF8(), name.getNumBytesAsUTF8());
            }
        }

        juce::MemoryBlock Finish()
        {
            // The stream grows its block ahead of need, and flush cuts it back to the bytes
            // written. Without it the copy would end in spare bytes and the check byte would land
            // after them.
            m_out.flush();
            juce::MemoryBlock block (m_block);
            const uint8_t check = Xor7 (block, 0, block.getSize());
            block.append (&check, 1);
            return block;
        }

    private:
        juce::MemoryBlock m_block;
        // Writes into m_block, so it must stay declared after it: members are built in the order
        // of declaration.
        juce::MemoryOutputStream m_out;
    };
}

TEST (ColorAssignments, EmptyNameAndEmptyCabSlotAreNeverMarked)
{
    ColorAssignments colours;
    // Kind 11 refuses the name "EMPTY", while kind 0 takes it as an ordinary name. A refused call
    // does not create a group either, hence the count of 0 kinds.
    colours.SetColor (11, "EMPTY", 3);
    colours.SetColor (0, "", 3);
    EXPECT_EQ (colours.GetNumKinds(), 0);
    colours.SetColor (0, "EMPTY", 3);
    EXPECT_EQ (colours.GetColor (0, "EMPTY"), 3);
}

TEST (ColorAssignments, NewColourMovesTheNameAndZeroRemovesIt)
{
    ColorAssignments colours;
    colours.SetColor (0, "Lead", 2);
    colours.SetColor (0, "Lead", 5);
    EXPECT_EQ (colours.GetColor (0, "Lead"), 5);
    auto* group = colours.GetKind (0);
    // Lead leaves the entry of colour 2 and goes into a new entry for 5 behind it. The emptied
    // entry stays, so the indexes of the others do not shift.
    ASSERT_EQ (group->GetNumEntries(), 2);
    EXPECT_EQ (group->GetEntry (0)->colour, 2);
    EXPECT_TRUE (group->GetEntry (0)->names.isEmpty());
    colours.SetColor (0, "Lead", 0);
    EXPECT_EQ (colours.GetColor (0, "Lead"), 0);
    EXPECT_EQ (colours.GetColor (0, "lead"), 0);
    // Kind 7 has no group; the answer is 0, the same as for a name without a mark.
    EXPECT_EQ (colours.GetColor (7, "Lead"), 0);
}

TEST (ColorAssignments, ReplaceColorMayLeaveTwoEntriesOfOneColour)
{
    ColorAssignments colours;
    colours.SetColor (60, "A", 7);
    colours.SetColor (60, "B", 9);
    EXPECT_TRUE (colours.ReplaceColor (60, 7, 9));
    EXPECT_EQ (colours.GetColor (60, "A"), 9);
    EXPECT_EQ (colours.GetColor (60, "B"), 9);
    // The first replacement left no entry of colour 7, so there is nothing to change and the
    // result is false. A kind without a group gives false as well.
    EXPECT_FALSE (colours.ReplaceColor (60, 7, 1));
    EXPECT_FALSE (colours.ReplaceColor (1, 9, 1));
}

TEST (ColorAssignments, DataBlockLayoutIsExact)
{
    ColorAssignments colours;
    colours.SetColor (11, "Ab", 3);
    const auto block = Written (colours);

    // Little-endian 32-bit fields: kind 11, 1 entry, colour 3, 1 name, 2 bytes of name; then the
    // name with no zero at its end. That is 5 * 4 + 2 = 22 bytes.
    const uint8_t group[] = { 11, 0, 0, 0,  1, 0, 0, 0,  3, 0, 0, 0,  1, 0, 0, 0,  2, 0, 0, 0, 'A', 'b' };
    juce::MemoryBlock expected;
    expected.append ("\x01\x00", 2);
    expected.append ("\x01\x00\x00\x00", 4);
    // The stored size includes the group's own check byte: 22 + 1 = 23.
    const uint8_t groupSize[] = { (uint8_t) (sizeof (group) + 1), 0, 0, 0 };
    expected.append (groupSize, 4);
    expected.append (group, sizeof (group));
    juce::MemoryBlock g (group, sizeof (group));
    const uint8_t groupCheck = Xor7 (g, 0, g.getSize());
    expected.append (&groupCheck, 1);
    // Covers the bytes before it, the size field and the group's check byte included, so it has to
    // be computed last.
    const uint8_t outerCheck = Xor7 (expected, 0, expected.getSize());
    expected.append (&outerCheck, 1);
    EXPECT_EQ (block, expected);
}

TEST (ColorAssignments, WriteThenReadKeepsKindsColoursNamesAndOrder)
{
    ColorAssignments colours;
    colours.SetColor (0, "Crunch", 4);
    colours.SetColor (0, "Ambient Wash", 4);
    // This name has 11 characters but 15 bytes in UTF-8; a length counted in characters would cut
    // it short.
    colours.SetColor (11, juce::String::fromUTF8 ("Gr\xc3\xbc\xc3\x9f Gott \xe2\x99\xab"), 2);
    colours.SetColor (60, "Plexi", 1);

    ColorAssignments back;
    ASSERT_TRUE (back.Read (Written (colours)));
    ASSERT_EQ (back.GetNumKinds(), 3);
    EXPECT_EQ (back.GetKind (0)->GetKindId(), 0);
    EXPECT_EQ (back.GetKind (1)->GetKindId(), 11);
    EXPECT_EQ (back.GetKind (2)->GetKindId(), 60);
    EXPECT_EQ (back.GetKind (0)->GetEntry (0)->names, juce::StringArray ({ "Crunch", "Ambient Wash" }));
    EXPECT_EQ (back.GetColor (11, juce::String::fromUTF8 ("Gr\xc3\xbc\xc3\x9f Gott \xe2\x99\xab")), 2);
    EXPECT_EQ (Written (back), Written (colours));
}

TEST (ColorAssignments, ReadRejectsDamagedOrTruncatedBlocks)
{
    ColorAssignments colours;
    colours.SetColor (0, "Alpha", 2);
    colours.SetColor (11, "Bravo", 3);
    const auto good = Written (colours);

    struct Case { const char* what; juce::MemoryBlock block; int groupsLeft; };
    std::vector<Case> cases;
    cases.push_back ({ "empty", {}, 0 });
    auto lastByte = good;
    lastByte[lastByte.getSize() - 1] ^= 1;
    cases.push_back ({ "check byte changed", lastByte, 0 });
    // A truncated block with its check byte recomputed, so the fields themselves are tested.
    for (size_t cut : { (size_t) 3, (size_t) 12, good.getSize() - 8 })
    {
        // The good block has 67 bytes: 6 of header, two groups of 4 + 26 and the check byte. The
        // cut at 3 falls in the group count, 12 in the first group's kind, and 67 - 8 = 59 in the
        // second group's name length. There the first group, which ends at offset 36, is kept.
        juce::MemoryBlock b (good.getData(), cut);
        const uint8_t check = Xor7 (b, 0, b.getSize());
        b.append (&check, 1);
        cases.push_back ({ "truncated", b, cut > 30 ? 1 : 0 });
    }
    // A group count far beyond the data must end the reading, not run on.
    auto bigCount = good;
    // Bytes 2 to 5 are the group count, lowest byte first, so 2 becomes 0x7F000000 + 0x7F. Both
    // real groups are kept, yet Read reports failure.
    bigCount[2] = 0x7F;
    bigCount[5] = 0x7F;
    bigCount[bigCount.getSize() - 1] = (char) Xor7 (bigCount, 0, bigCount.getSize() - 1);
    cases.push_back ({ "huge group count", bigCount, 2 });

    for (auto& c : cases)
    {
        ColorAssignments back;
        back.SetColor (5, "stale", 1);
        EXPECT_FALSE (back.Read (c.block)) << c.what;
        EXPECT_EQ (back.GetColor (5, "stale"), 0) << c.what;
        EXPECT_EQ (back.GetNumKinds(), c.groupsLeft) << c.what;
    }
}

TEST (ColorAssignments, SalvageKeepsEveryGroupWhoseOwnCheckHolds)
{
    ColorAssignments colours;
    colours.SetColor (0, "Alpha", 2);
    colours.SetColor (11, "Bravo", 3);
    colours.SetColor (60, "Charlie", 4);
    auto block = Written (colours);
    // Header 6, group size 4, then 16 for kind, entry count, colour and name count, and 4 for the
    // name length: the name starts at offset 30 and this is its third letter. No check byte is
    // recomputed, so the group's and the outer one both fail.
    block[6 + 4 + 16 + 4 + 2] ^= 0x10; // a byte of "Alpha"

    ColorAssignments back;
    EXPECT_FALSE (back.Read (block));
    // Returns the number of groups kept. The damaged group's size field is intact, so the start of
    // the next group can still be found.
    EXPECT_EQ (back.ReadSalvaging (block), 2);
    EXPECT_EQ (back.GetColor (0, "Alpha"), 0);
    EXPECT_EQ (back.GetColor (11, "Bravo"), 3);
    EXPECT_EQ (back.GetColor (60, "Charlie"), 4);

    juce::MemoryBlock garbage (64, true);
    for (size_t i = 0; i < garbage.getSize(); ++i)
        garbage[i] = (char) (i * 37);
    EXPECT_EQ (back.ReadSalvaging (garbage), 0);
}

TEST (ColorAssignmentGroup, ReadAppliesNamesSoEachNameHasOneColour)
{
    // Hand-made group: colour 2 holds "X", then colour 3 holds "X" again.
    juce::MemoryBlock g;
    juce::MemoryOutputStream out (g, false);
    for (int v : { 0, 2, 2, 1 }) out.writeInt (v);
    out.writeInt (1); out.write ("X", 1);
    for (int v : { 3, 1 }) out.writeInt (v);
    out.writeInt (1); out.write ("X", 1);
    out.flush();
    const uint8_t check = Xor7 (g, 0, g.getSize());
    g.append (&check, 1);

    ColorAssignmentGroup group (0);
    ASSERT_TRUE (group.Read (g.getData(), g.getSize()));
    // Names are applied in the order of the bytes, so the later entry wins and the entry of colour
    // 2 is left empty.
    EXPECT_EQ (group.GetColor ("X"), 3);
    EXPECT_TRUE (group.GetEntry (0)->names.isEmpty());
}

TEST (ColorAssignmentGroup, ANameThatIsNotUtf8EndsTheRead)
{
    GroupBytes bytes (60, 2);
    bytes.Entry (2, { "A" });
    bytes.Entry (3, { juce::String ("B"), juce::String ("C") });
    auto block = bytes.Finish();
    // The last name byte stands just before the check byte. The next line recomputes the check, or
    // the read would fail on that and not on the name.
    block[block.getSize() - 2] = (char) 0xff; // "C"
    block[block.getSize() - 1] = (char) Xor7 (block, 0, block.getSize() - 1);
    ColorAssignmentGroup group (0);
    EXPECT_FALSE (group.Read (block.getData(), block.getSize()));
    EXPECT_EQ (group.GetColor ("A"), 2); // entries before the bad field stay
    // B comes before the bad name in the same entry and is already applied, so a failed Read
    // leaves the group partly filled.
    EXPECT_EQ (group.GetColor ("B"), 3);
    EXPECT_EQ (group.GetNumEntries(), 2);
}

TEST (ColorAssignmentGroup, ReadEndsWhereSetColorOnEachNameInTurnWould)
{
    using Entries = std::vector<std::pair<int32_t, juce::StringArray>>;
    // Traced: the second case ends as colour 2 with B, A and an empty 3. The third ends as an
    // empty 2 and colour 4 with B, since colour 0 took A away and B had no mark yet.
    const Entries cases[] = {
        { { 2, { "A", "B" } }, { 3, { "C" } } },
        { { 2, { "A", "B" } }, { 3, { "A" } }, { 2, { "A" } } },       // moved away and back: after B
        { { 2, { "A" } }, { 0, { "A", "B" } }, { 4, { "B" } } },       // colour 0 removes
        { { 5, { "A", "A", "B" } }, { 6, {} }, { 5, { "C" } } },       // repeated name; empty entry makes none
        { { 7, { "A" } }, { 8, { "A" } }, { 9, { "B", "A" } }, { 7, { "" } } },
    };
    for (const auto& entries : cases)
    {
        GroupBytes bytes (60, (int32_t) entries.size());
        ColorAssignmentGroup expected (60);
        for (const auto& [colour, names] : entries)
        {
            bytes.Entry (colour, names);
            for (auto& name : names)
                expected.SetColor (colour, name);
        }
        const auto block = bytes.Finish();
        // Starts as kind 0 while the expected group is 60: Read must take the kind from the bytes,
        // or the two written blocks would differ.
        ColorAssignmentGroup group (0);
        ASSERT_TRUE (group.Read (block.getData(), block.getSize()));
        juce::MemoryBlock got, want;
        group.Write (got);
        expected.Write (want);
        EXPECT_EQ (got, want) << entries.size();
    }
}

// Issue 47: each entry searched all the ones before it, so a file of 60,000 entries
// took over 20 s to load; this one is four times larger (ctest's time-out is the guard).
TEST (ColorAssignmentGroup, AQuarterMillionEntriesLoadInOnePass)
{
    constexpr int kEntries = 250000;
    GroupBytes bytes (11, kEntries);
    for (int i = 0; i < kEntries - 1; ++i)
        bytes.Entry (i + 1, { "cab " + juce::String (i) });
    bytes.Entry (1, { "cab 7" }); // the last entry moves a name to the first colour
    const auto block = bytes.Finish();

    ColorAssignmentGroup group (0);
    ASSERT_TRUE (group.Read (block.getData(), block.getSize()));
    EXPECT_EQ (group.GetKindId(), 11);
    // The colours run from 1 to 249,999, and the last entry repeats colour 1. So "cab 7" joins
    // entry 0 without a new entry, and its old place, entry 7 with colour 8, is left empty.
    ASSERT_EQ (group.GetNumEntries(), kEntries - 1);
    EXPECT_EQ (group.GetEntry (0)->names, juce::StringArray ({ "cab 0", "cab 7" }));
    EXPECT_TRUE (group.GetEntry (7)->names.isEmpty());
    EXPECT_EQ (group.GetEntry (kEntries - 2)->colour, kEntries - 1);
    EXPECT_EQ (group.GetEntry (kEntries - 2)->names, juce::StringArray ({ "cab " + juce::String (kEntries - 2) }));
}
