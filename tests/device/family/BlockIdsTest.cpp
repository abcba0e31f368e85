/*
 * Checks the lookups that tie block ids to effect types, names, limits and grid cells, along with
 * scene numbers and preset labels. An id leads to one type, while a type can have several ids or
 * none, and the tests go both ways with tables of cases placed around the edges of id ranges. Ids
 * 0 to 209 are ordinary blocks, 1024 to 1087 are shunts, and the gap between them counts as type
 * 0. Lookups differ in what they leave in an output on failure, so several tests fill it
 * beforehand.
 */
#include "device/family/BlockIds.h"

#include <gtest/gtest.h>

#include <set>

namespace
{
// The expected number is a type in one table and a yes or no, 1 or 0, in the others.
struct IdInt
{
    int id;
    int expected;
};
} // namespace

TEST (BlockIds, TablesHoldEveryTypeAndId)
{
    const auto& tables = LiveFamilyTables();
    EXPECT_EQ (GetEffectTypeCount(), 61);
    EXPECT_EQ (tables.TypeIds().size(), 211u);
    EXPECT_EQ (tables.Names().size(), 211u);

    for (int type = 0; type < GetEffectTypeCount(); ++type)
        EXPECT_EQ (tables.FindType (type)->index, type);

    // ascending ids, each type's ids consecutive
    for (size_t i = 1; i < tables.TypeIds().size(); ++i)
        EXPECT_LT (tables.TypeIds()[i - 1].blockId, tables.TypeIds()[i].blockId);

    juce::String name;
    EXPECT_TRUE (GetEffectTypeName (0, name));
    EXPECT_EQ (name, "NULL");
    EXPECT_TRUE (GetEffectTypeName (60, name));
    EXPECT_EQ (name, "NAM Player");
}

TEST (BlockIds, AllBlockIdsListsEveryTypedIdOnce)
{
    const auto ids = GetAllBlockIds();
    // Ids 0 to 209 give 210 entries, and 1024 to 1087 give 64 more.
    EXPECT_EQ (ids.size(), 210 + kShuntCount);
    std::set<uint16_t> seen;
    for (auto id : ids)
    {
        EXPECT_TRUE (seen.insert (id).second);
        EXPECT_TRUE (id <= 209 || IsShunt (id)) << id;
    }
    EXPECT_EQ (ids.getFirst(), 0);
    EXPECT_EQ (ids.getLast(), 1087);
}

TEST (BlockIds, EveryIdMapsToItsTypeWithShuntsFrom1024AndNullInTheGap)
{
    // 2000 lies past the last shunt, 1087, and still gives type 6, although IsShunt refuses 1088.
    // A type lookup is therefore no proof that an id exists.
    const IdInt cases[] = {
        { 0, 0 }, { 1, 1 }, { 2, 2 }, { 3, 3 }, { 34, 3 }, { 36, 5 }, { 37, 41 }, { 41, 45 }, { 45, 49 },
        { 58, 10 }, { 61, 10 }, { 102, 40 }, { 178, 15 }, { 190, 53 }, { 199, 56 }, { 201, 58 },
        { 209, 60 }, { 1024, 6 }, { 1087, 6 }, { 2000, 6 }, { 210, 0 }, { 500, 0 }, { 1023, 0 },
    };
    for (const auto& c : cases)
        EXPECT_EQ (GetEffectType ((uint16_t) c.id), c.expected) << c.id;
}

TEST (BlockIds, TypesGiveTheirFirstIdAndAllTheirIdsAndUnknownTypesNone)
{
    // Type 27 is inside the range of types but has no ids, while 61 and -1 are outside it. The
    // answer is -1 for all three.
    EXPECT_EQ (GetEffectIdOfType (27), -1);
    EXPECT_EQ (GetEffectIdOfType (61), -1);
    EXPECT_EQ (GetEffectIdOfType (-1), -1);
    EXPECT_EQ (GetEffectIdOfType (6), 1024);
    EXPECT_EQ (GetEffectIdOfType (3), 3);

    juce::Array<uint16_t> ids;
    GetEffectIdsOfType (10, ids);
    EXPECT_EQ (ids, juce::Array<uint16_t> ({ 58, 59, 60, 61 }));

    // Emptied here, so that the check below shows that types without ids add nothing to the list.
    ids.clear();
    GetEffectIdsOfType (27, ids);
    GetEffectIdsOfType (99, ids);
    EXPECT_TRUE (ids.isEmpty());

    // every id of a type maps back to it
    for (int type = 0; type < GetEffectTypeCount(); ++type)
    {
        ids.clear();
        GetEffectIdsOfType (type, ids);
        for (auto id : ids)
            EXPECT_EQ (GetEffectType (id), type);
    }
}

TEST (BlockIds, ValidIdsStayWithinInstanceLimits)
{
    // Type 10 owns the ids 58 to 61 but allows two instances, so 58 and 59 are valid and 60 and 61
    // are not.
    const IdInt cases[] = {
        { 0, 1 }, { 59, 1 }, { 58, 1 }, { 60, 0 }, { 61, 0 }, { 1024, 1 }, { 1087, 1 }, { 1088, 0 },
        { 300, 0 }, { 210, 0 }, { 3, 1 }, { 34, 1 }, { 134, 1 }, { 135, 0 }, { 49, 1 },
    };
    for (const auto& c : cases)
        EXPECT_EQ (IsValidBlockId ((uint16_t) c.id), c.expected != 0) << c.id;
}

TEST (BlockIds, ShuntsAreTheSixtyFourTopIds)
{
    EXPECT_FALSE (IsShunt (1023));
    EXPECT_TRUE (IsShunt (1024));
    EXPECT_TRUE (IsShunt (1087));
    EXPECT_FALSE (IsShunt (1088));
    for (int id = 1024; id <= 1087; ++id)
    {
        juce::String name;
        EXPECT_TRUE (GetBlockName ((uint16_t) id, name));
        EXPECT_EQ (name, "Shunt");
        EXPECT_EQ (GetEffectType ((uint16_t) id), 6);
    }
}

TEST (BlockIds, GridCellsRunDownEachColumn)
{
    struct Cell { unsigned row, column; int index; };
    // Cells are numbered down a column of six before the next one begins: row 5, column 13 is 13 *
    // 6 + 5 = 83. The last case is what -1 becomes as an unsigned row, and it must be refused.
    const Cell cases[] = {
        { 0, 0, 0 }, { 5, 0, 5 }, { 0, 1, 6 }, { 1, 1, 7 }, { 0, 13, 78 }, { 5, 13, 83 },
        { 6, 0, -1 }, { 0, 14, -1 }, { 6, 14, -1 }, { 0xFFFFFFFFu, 0, -1 },
    };
    for (const auto& c : cases)
        EXPECT_EQ (GridCellIndex (c.row, c.column), c.index) << c.row << "," << c.column;

    for (unsigned column = 0; column < 14; ++column)
        for (unsigned row = 0; row < 6; ++row)
        {
            int r = -1, col = -1;
            ASSERT_TRUE (GridCellPosition (GridCellIndex (row, column), r, col));
            EXPECT_EQ (r, (int) row);
            EXPECT_EQ (col, (int) column);
        }

    // 84 is 14 * 6, the first index past the grid. A refused index must leave both outputs as they
    // were.
    for (int bad : { -1, 84, 1000 })
    {
        int r = 42, col = 43;
        EXPECT_FALSE (GridCellPosition (bad, r, col));
        EXPECT_EQ (r, 42);
        EXPECT_EQ (col, 43);
    }
}

TEST (BlockIds, ChannelCanBeSetOnlyForChannelledBlocksOfModel16)
{
    // Many cases come in pairs on both sides of a limit, such as 133 yes and 134 no, or 137 no and
    // 138 yes.
    const IdInt cases[] = {
        { 70, 1 }, { 2, 1 }, { 37, 1 }, { 133, 1 }, { 134, 0 }, { 137, 0 }, { 138, 1 }, { 165, 1 },
        { 166, 0 }, { 177, 0 }, { 178, 1 }, { 181, 1 }, { 182, 0 }, { 190, 0 }, { 191, 1 }, { 198, 1 },
        { 199, 0 }, { 201, 0 }, { 202, 1 }, { 209, 1 }, { 210, 0 }, { 0, 0 }, { 1, 0 }, { 3, 0 },
        { 35, 0 }, { 36, 0 }, { 1024, 0 },
    };
    for (const auto& c : cases)
        EXPECT_EQ (CanSetChannel ((uint16_t) c.id, 0x10), c.expected != 0) << c.id;
    // Block 70 passes for model 0x10 above, so the refusal here comes from the model.
    EXPECT_FALSE (CanSetChannel (70, 0x11));
}

TEST (BlockIds, BypassIsAllowedOnlyForBypassableBlocksOfModel16)
{
    // These rules are not the channel rules: block 1 can be bypassed but has no channel to set,
    // and block 2 is the other way round.
    const IdInt cases[] = {
        { 178, 1 }, { 1, 1 }, { 70, 1 }, { 173, 1 }, { 174, 0 }, { 177, 0 }, { 181, 1 }, { 182, 0 },
        { 185, 0 }, { 186, 1 }, { 189, 1 }, { 190, 0 }, { 191, 1 }, { 2, 0 }, { 126, 0 }, { 129, 0 },
        { 0, 0 }, { 1030, 0 }, { 1024, 0 }, { 1087, 0 }, { 209, 1 },
    };
    for (const auto& c : cases)
        EXPECT_EQ (CanBypassBlock ((uint16_t) c.id, 0x10), c.expected != 0) << c.id;
    EXPECT_FALSE (CanBypassBlock (70, 0x12));
}

TEST (BlockIds, SameTypeComparesShuntsAndUnassignedIds)
{
    // Types are compared, not ids: 2000 has type 6 like a shunt, and 300, 500 and 0 all have type
    // 0.
    EXPECT_TRUE (IsSameEffectType (1024, 2000));
    EXPECT_FALSE (IsSameEffectType (1024, 58));
    EXPECT_FALSE (IsSameEffectType (58, 1087));
    EXPECT_TRUE (IsSameEffectType (58, 61));
    EXPECT_FALSE (IsSameEffectType (58, 62));
    EXPECT_TRUE (IsSameEffectType (300, 500));
    EXPECT_TRUE (IsSameEffectType (300, 0));
}

TEST (BlockIds, NamesCarryTheInstanceNumberAndUnknownIdsGiveEmptyText)
{
    struct Name { int id; bool drop; bool ok; const char* text; };
    // The drop flag removes the number 1 and leaves higher ones: 37 turns from "Input 1" into
    // "Input", but 59 stays "Amp 2". Shunts show no number either way.
    const Name cases[] = {
        { 37, true, true, "Input" }, { 37, false, true, "Input 1" }, { 166, true, true, "Looper" },
        { 59, true, true, "Amp 2" }, { 1040, false, true, "Shunt" }, { 1040, true, true, "Shunt" },
        { 0, false, true, "NULL" }, { 36, false, true, "Ircapture" }, { 2, false, true, "Control" },
        { 190, false, true, "MIDI Block" }, { 34, false, true, "Modifier 32" }, { 34, true, true, "Modifier 32" },
        { 154, false, true, "Multiband Comp. 1" }, { 209, false, true, "NAM Player 4" },
        { 134, true, true, "Vocoder" }, { 45, true, true, "Output" }, { 41, true, true, "Input USB" },
        { 300, false, false, "" }, { 210, true, false, "" }, { 1088, false, false, "" },
    };
    for (const auto& c : cases)
    {
        // Filled beforehand to show that a failed call empties the text.
        juce::String text ("stale");
        EXPECT_EQ (GetBlockName ((uint16_t) c.id, text, c.drop), c.ok) << c.id;
        EXPECT_EQ (text, juce::String (c.text)) << c.id;
    }
}

TEST (BlockIds, TypeQueriesAnswerKnownTypesAndRefuseUnknownOnes)
{
    // Unlike GetBlockName, this lookup leaves the text alone when it refuses a type.
    juce::String text ("kept");
    EXPECT_FALSE (GetEffectTypeName (27, text));
    EXPECT_FALSE (GetEffectTypeName (61, text));
    EXPECT_FALSE (GetEffectTypeName (-1, text));
    EXPECT_EQ (text, "kept");

    // This one takes a block id and goes by its type, so 2000 and 500 get the names of types 6 and
    // 0.
    EXPECT_TRUE (GetBlockTypeName (2000, text));
    EXPECT_EQ (text, "Shunt");
    EXPECT_TRUE (GetBlockTypeName (500, text));
    EXPECT_EQ (text, "NULL");
    EXPECT_TRUE (GetBlockTypeName (102, text));
    EXPECT_EQ (text, "Volume / Pan");

    EXPECT_EQ (GetMaxInstances (10), 2);
    EXPECT_EQ (GetMaxInstances (6), 64);
    EXPECT_EQ (GetMaxInstances (27), 0);
    EXPECT_EQ (GetMaxInstances (61), 0);
    EXPECT_EQ (GetMaxInstances (-1), 0);
    EXPECT_EQ (GetChannelCount (54), 6);
    EXPECT_EQ (GetChannelCount (6), 0);
    EXPECT_EQ (GetChannelCount (61), 0);
}

TEST (BlockIds, SceneNumbersOneToEightParseToIndicesAndOthersAreRefused)
{
    EXPECT_EQ (GetSceneCount (0x10), 8);
    EXPECT_EQ (GetSceneCount (0x11), -1);

    struct Scene { const char* text; bool ok; int index; };
    // Zeros in front do not count, so "08" is scene 8 with index 7, while a number too long to fit
    // is refused and does not wrap round. The -5 is outside the indices 0 to 7 and shows that a
    // refusal leaves the output alone.
    const Scene cases[] = {
        { "Scene 8", true, 7 }, { "1", true, 0 }, { "  3 ", true, 2 }, { "08", true, 7 },
        { "9", false, -5 }, { "0", false, -5 }, { "", false, -5 }, { "Scene", false, -5 },
        { "99999999999999999999", false, -5 }, { "000000000000000004", true, 3 },
    };
    for (const auto& c : cases)
    {
        int index = -5;
        EXPECT_EQ (ParseSceneNumber (c.text, index), c.ok) << c.text;
        EXPECT_EQ (index, c.index) << c.text;
    }
}

TEST (BlockIds, PresetLabelsNameTheBankOfEach128AndTakeOffsetAndBrackets)
{
    juce::StringArray labels;
    BuildPresetLabelList (512, 0, {}, {}, labels);
    ASSERT_EQ (labels.size(), 512);
    // The letter comes from the index divided by 128, so 511 / 128 = 3 gives D, and the number
    // runs on through the banks.
    EXPECT_EQ (labels[0], "A:000");
    EXPECT_EQ (labels[127], "A:127");
    EXPECT_EQ (labels[128], "B:128");
    EXPECT_EQ (labels[255], "B:255");
    EXPECT_EQ (labels[256], "C:256");
    EXPECT_EQ (labels[511], "D:511");

    labels.clear();
    // The offset moves the number shown, not the place in the list. Ten labels get two digits
    // where 512 got three.
    BuildPresetLabelList (10, 1, "[", "]", labels);
    EXPECT_EQ (labels[0], "[A:01]");
    EXPECT_EQ (labels[9], "[A:10]");

    labels.clear();
    BuildPresetLabelList (0, 0, {}, {}, labels);
    BuildPresetLabelList (-3, 0, {}, {}, labels);
    EXPECT_TRUE (labels.isEmpty());
}
