/*
 * Checks the order of block list entries and how a list is built from the 84 cells of a preset's
 * grid. The comparison is tested first, then the list built from cells, then insertion into a list
 * that is already in order.
 */
#include "tools/panels/BlockListEntries.h"

#include "device/family/BlockIds.h"

#include <gtest/gtest.h>

namespace
{
juce::String NameOf (uint16_t id)
{
    juce::String name;
    GetBlockName (id, name);
    return name;
}

TEST (BlockListEntries, InputsAndOutputsComeFirstByIdThenTheRestByNameCaseSensitive)
{
    struct Case { BLOCK_LIST_ENTRY a, b; bool before; };
    // The flag says whether a must come before b. Equal entries expect false, since a strict order
    // never puts an entry before itself.
    const Case cases[] = {
        { { "Output 1", 42 }, { "Amp 1", 100 }, true },   // an input or output goes first
        { { "Amp 1", 100 }, { "Input 1", 37 }, false },
        { { "Input 2", 38 }, { "Input 1", 37 }, false },   // among them by id, not name
        { { "Amp 1", 100 }, { "Cab 1", 62 }, true },       // the rest by name
        { { "Zeta", 101 }, { "alpha", 102 }, true },       // upper case before lower
        { { "Amp 1", 100 }, { "Amp 1", 100 }, false },
        { { "Input 1", 37 }, { "Controllers", 2 }, true },  // issue 76: whatever the other's id
        { { "Controllers", 2 }, { "Output 1", 42 }, false },
    };
    for (const auto& c : cases)
        EXPECT_EQ (ComesBefore (c.a, c.b), c.before) << c.a.name << " / " << c.b.name;
}

TEST (BlockListEntries, APresetsBlocksOnceEachWithoutShuntsAndWithTheControllers)
{
    const auto amp = (uint16_t) GetEffectIdOfType (10);
    uint32_t cells[84] = {};
    cells[0] = 37;                     // an input
    // The block id is the low 16 bits of a cell; bit 16 lies just above it, so this cell still
    // names the amp.
    cells[1] = amp | (1u << 16);       // input bits do not matter
    cells[2] = kFirstShuntId + 3;      // a shunt
    cells[7] = amp;                    // the same block twice
    cells[8] = 42;                     // an output
    const auto list = BuildBlockList (cells);
    // Five filled cells give four entries: the shunt is left out, the repeated amp counts once,
    // and the Controllers are added without having a cell.
    ASSERT_EQ (list.size(), 4u);
    EXPECT_EQ (list[0].blockId, 37);
    EXPECT_EQ (list[1].blockId, 42);
    std::vector<uint16_t> rest { list[2].blockId, list[3].blockId };
    // Names come from the block tables, so the expected order of the last two entries is worked
    // out here with the same case-sensitive comparison.
    const auto controllersFirst = NameOf (2).compare (NameOf (amp)) < 0;
    EXPECT_EQ (rest, controllersFirst ? (std::vector<uint16_t> { 2, amp }) : (std::vector<uint16_t> { amp, 2 }));
    EXPECT_TRUE ((list[2].blockId == 2 ? list[2] : list[3]).name == "Controllers");

    // An empty grid still offers the Controllers.
    const uint32_t none[84] = {};
    const auto only = BuildBlockList (none);
    ASSERT_EQ (only.size(), 1u);
    EXPECT_EQ (only[0], (BLOCK_LIST_ENTRY { "Controllers", 2 }));
}

TEST (BlockListEntries, AnEqualEntryGoesAfterTheOnesAlreadyThere)
{
    std::vector<BLOCK_LIST_ENTRY> list { { "Amp", 100 }, { "Delay", 110 } };
    // Amp 101 has the same name as Amp 100 and must land behind it, so entries of one name keep
    // the order in which they were inserted.
    InsertSorted (list, { "Amp", 101 });
    InsertSorted (list, { "Cab", 62 });
    InsertSorted (list, { "Input 1", 37 });
    EXPECT_EQ (list, (std::vector<BLOCK_LIST_ENTRY> { { "Input 1", 37 }, { "Amp", 100 }, { "Amp", 101 }, { "Cab", 62 },
                                                      { "Delay", 110 } }));
}
} // namespace
