/*
 * Checks how perform-control assignments and strings are broken up into single parameter writes.
 * The panel under test has no services and overrides SetParamValue, the one call the writers go
 * through, so each write lands in a list that is compared in order. The order matters as much as
 * the numbers: the control kind is written first as 0 and last with its real value.
 */
#include "device/manager/Vort3ComponentComm.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{
/** Records every set the writers make instead of sending it. */
struct WritePanel final : Vort3ComponentComm
{
    WritePanel() : Vort3ComponentComm (VORT3_COMM_SERVICES {}) {}

    // Holds all writes to the same terms: plain set action, no coalescing and no undo entry.
    // Coalescing would let a later write overtake an earlier one and lose it.
    void SetParamValue (const PARAM_SET& set, bool coalesce, juce::UndoManager* undo) override
    {
        EXPECT_FALSE (coalesce);
        EXPECT_EQ (undo, nullptr);
        EXPECT_EQ (set.action, 9);
        sets.push_back ({ set.effectId, set.paramId, (int) set.value });
    }

    struct WRITE
    {
        int effectId, paramId, value;
        bool operator== (const WRITE& o) const { return effectId == o.effectId && paramId == o.paramId && value == o.value; }
    };
    std::vector<WRITE> sets;
};

// The control kind 2, block 58 and parameter 12 are fixed, so they can be recognised in the
// expected lists.
PERFORM_ASSIGNMENT Assignment (uint32_t slot, bool global, const juce::String& block, const juce::String& param)
{
    PERFORM_ASSIGNMENT a;
    a.slot = slot;
    a.global = global;
    a.controlKind = 2;
    a.blockId = 58;
    a.paramId = 12;
    a.blockName = block;
    a.paramName = param;
    return a;
}
} // namespace

TEST (Vort3ComponentCommWrites, PerPresetPerformSlotWritesKindLastAndNamesWithTerminator)
{
    WritePanel panel;
    panel.WritePerformControl (Assignment (2, false, "Amp", ""));
    // Slot 2 adds 2 to the bases 0, 10 and 20, and 2 * 16 to the name bases 30 and 190, which
    // gives 62 and 222. An empty name still writes its terminator.
    const std::vector<WritePanel::WRITE> expected = {
        { 201, 2, 0 }, { 201, 12, 58 }, { 201, 22, 12 },
        { 201, 62, 'A' }, { 201, 63, 'm' }, { 201, 64, 'p' }, { 201, 65, 0 },
        { 201, 222, 0 },
        { 201, 2, 2 },
    };
    EXPECT_EQ (panel.sets, expected);
}

TEST (Vort3ComponentCommWrites, GlobalPerformSlotUsesTheGlobalRowAndFillsLongNames)
{
    WritePanel panel;
    panel.WritePerformControl (Assignment (9, true, "ABCDEFGHIJKLMNOPQ", "x"));
    // Three leading writes, sixteen letters of the first name, 'x' with its 0, and the closing
    // kind. The first name has 17 letters, so 'Q' is cut off and no room is left for a 0.
    ASSERT_EQ (panel.sets.size(), 3u + 16u + 2u + 1u);
    EXPECT_EQ (panel.sets.front(), (WritePanel::WRITE { 1, 7157, 0 }));
    EXPECT_EQ (panel.sets[1], (WritePanel::WRITE { 1, 7167, 58 }));
    EXPECT_EQ (panel.sets[2], (WritePanel::WRITE { 1, 7177, 12 }));
    EXPECT_EQ (panel.sets[3], (WritePanel::WRITE { 1, 7178 + 144, 'A' }));
    EXPECT_EQ (panel.sets[18], (WritePanel::WRITE { 1, 7178 + 144 + 15, 'P' })) << "no terminating 0";
    EXPECT_EQ (panel.sets[19], (WritePanel::WRITE { 1, 7338 + 144, 'x' }));
    EXPECT_EQ (panel.sets[20], (WritePanel::WRITE { 1, 7338 + 145, 0 }));
    EXPECT_EQ (panel.sets.back(), (WritePanel::WRITE { 1, 7157, 2 }));
}

// Issue 46: a block name went to the device with its trailing white space.
TEST (Vort3ComponentCommWrites, PerformNamesGoWithoutTrailingWhiteSpaceInSevenBits)
{
    WritePanel panel;
    panel.WritePerformControl (Assignment (2, false, "Amp\t ", juce::String::fromUTF8 ("Caf\xc3\xa9\n")));
    // The tab, space and line feed at the ends are gone. The accented letter is 0xE9 in Latin-1,
    // and its low seven bits are 0x69.
    const std::vector<WritePanel::WRITE> expected = {
        { 201, 2, 0 }, { 201, 12, 58 }, { 201, 22, 12 },
        { 201, 62, 'A' }, { 201, 63, 'm' }, { 201, 64, 'p' }, { 201, 65, 0 },
        { 201, 222, 'C' }, { 201, 223, 'a' }, { 201, 224, 'f' }, { 201, 225, 0x69 }, { 201, 226, 0 },
        { 201, 2, 2 },
    };
    EXPECT_EQ (panel.sets, expected);
}

// Slots run from 0 to 9. Slot 10 would run into the next row of parameters, so it is refused
// before the first write.
TEST (Vort3ComponentCommWrites, PerformSlotAboveNineWritesNothing)
{
    WritePanel panel;
    panel.WritePerformControl (Assignment (10, true, "Amp", "Gain"));
    EXPECT_TRUE (panel.sets.empty());
}

TEST (Vort3ComponentCommWrites, StringParamPacksTwoBytesPerParameter)
{
    struct Case { const char* name; const char* text; int size; std::vector<WritePanel::WRITE> expected; };
    // The first byte of a pair is the low one: "AB" becomes 65 + 256 * 66 = 16961. A size of 5
    // makes two pairs and leaves 'E' out; a size of 1 makes none.
    const Case cases[] = {
        { "size 1 sends nothing", "A", 1, {} },
        { "even size", "ABC", 4, { { 1, 500, 'A' + 256 * 'B' }, { 1, 501, 'C' } } },
        { "odd size drops the last byte", "ABCDE", 5, { { 1, 500, 'A' + 256 * 'B' }, { 1, 501, 'C' + 256 * 'D' } } },
        { "cut to size", "ABCDEFG", 2, { { 1, 500, 'A' + 256 * 'B' } } },
        { "zero filled", "", 2, { { 1, 500, 0 } } },
        { "Latin-1 bytes as they are", "\xe9z", 2, { { 1, 500, 0xE9 + 256 * 'z' } } },
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.name);
        WritePanel panel;
        panel.SetStringParam (1, 500, reinterpret_cast<const uint8_t*> (c.text), c.size);
        EXPECT_EQ (panel.sets, c.expected);
    }
}
