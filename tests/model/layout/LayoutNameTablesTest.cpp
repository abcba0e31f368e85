/*
 * Checks the fixed tables that pair names with numbers for effect types, effect ids, layout kinds,
 * control types and messages. Names and numbers are looked up in both directions, and the rows are
 * walked for gaps and repeats. The last test sends the effect ids through GetEffectType, so the
 * name table must agree with BlockIds.h. A row with id -1 ends a table, and a failed name lookup
 * also gives -1.
 */
#include "device/family/BlockIds.h"
#include "model/layout/LayoutNameTables.h"

#include <gtest/gtest.h>

#include <set>

TEST (LayoutNameTables, TablesHoldTheirRowCounts)
{
    EXPECT_EQ (CountIdNames (EFFECT_TYPE_NAMES), 60);
    // The 211 rows are ids 0 to 209 plus ID_SHUNT at 1024, which is why the gap check further down
    // stops at 209.
    EXPECT_EQ (CountIdNames (EFFECT_ID_NAMES), 211);
    EXPECT_EQ (CountIdNames (LAYOUT_KIND_NAMES), 14);
    EXPECT_EQ (CountIdNames (CONTROL_TYPE_NAMES), 117);
    EXPECT_EQ (CountIdNames (MESSAGE_NAMES), 2);
}

TEST (LayoutNameTables, NamesGiveTheirNumbers)
{
    struct Case { const ID_NAME* table; const char* name; int id; };
    const Case cases[] = {
        { EFFECT_TYPE_NAMES, "Global", 1 },           { EFFECT_TYPE_NAMES, "Amp", 10 },
        { EFFECT_TYPE_NAMES, "Input1/Instr", 41 },    { EFFECT_TYPE_NAMES, "Input", 42 },
        { EFFECT_TYPE_NAMES, "Output", 46 },          { EFFECT_TYPE_NAMES, "NAMPlayer", 60 },
        { EFFECT_ID_NAMES, "ID_NULL", 0 },            { EFFECT_ID_NAMES, "ID_MODIFIER1", 3 },
        { EFFECT_ID_NAMES, "ID_MODIFIER32", 34 },     { EFFECT_ID_NAMES, "ID_INPUT5", 41 },
        { EFFECT_ID_NAMES, "ID_OUTPUT4", 45 },        { EFFECT_ID_NAMES, "ID_COMP1", 46 },
        { EFFECT_ID_NAMES, "ID_COMP4", 49 },          { EFFECT_ID_NAMES, "ID_CAB1", 62 },
        { EFFECT_ID_NAMES, "ID_TIMBREX1", 170 },      { EFFECT_ID_NAMES, "ID_FBRETURN4", 189 },
        { EFFECT_ID_NAMES, "ID_MIDIBLOCK", 190 },     { EFFECT_ID_NAMES, "ID_MULTIPLEXER4", 194 },
        { EFFECT_ID_NAMES, "ID_IRPLAYER1", 195 },     { EFFECT_ID_NAMES, "ID_FOOTCONTROLLER", 199 },
        { EFFECT_ID_NAMES, "ID_PRESET_PEDL", 200 },   { EFFECT_ID_NAMES, "ID_PERFORM", 201 },
        { EFFECT_ID_NAMES, "ID_DYNDIST4", 205 },      { EFFECT_ID_NAMES, "ID_NAMPLAYER4", 209 },
        { EFFECT_ID_NAMES, "ID_SHUNT", 1024 },        { EFFECT_ID_NAMES, "id_cab1", -1 },
        { LAYOUT_KIND_NAMES, "LAYOUT_MIXER0", 1 },    { LAYOUT_KIND_NAMES, "LAYOUT_LOOPER_MIXER1", 12 },
        { LAYOUT_KIND_NAMES, "SEQUENCER_DIALOG", 14 }, { LAYOUT_KIND_NAMES, "layout_mixer0", -1 },
        { CONTROL_TYPE_NAMES, "spacer", 1 },          { CONTROL_TYPE_NAMES, "knob", 2 },
        { CONTROL_TYPE_NAMES, "toggle-halfwidth", 20 }, { CONTROL_TYPE_NAMES, "dropdown1LFO-Off", 39 },
        { CONTROL_TYPE_NAMES, "sectionLabel", 73 },   { CONTROL_TYPE_NAMES, "graph_cabZoom_mm", 103 },
        { CONTROL_TYPE_NAMES, "labelAttributed", 116 }, { CONTROL_TYPE_NAMES, "textNamNote", 117 },
        { CONTROL_TYPE_NAMES, "Knob", -1 },
        { MESSAGE_NAMES, "MESSAGE_EXECUTE", 16 },     { MESSAGE_NAMES, "MESSAGE_TOGGLE", 14 },
    };
    // Matching is case sensitive: "id_cab1" and "Knob" expect -1 although ID_CAB1 and knob exist.
    // "Input" expects 42, though type 43 has the same name.
    for (const auto& c : cases)
        EXPECT_EQ (LookupNameId (c.table, c.name), c.id) << c.name;

    // Going from number to name still works for repeated names, so 43 and 49 get their text even
    // though a name lookup returns 42 and 46.
    EXPECT_EQ (LookupIdName (EFFECT_TYPE_NAMES, 43), "Input");
    EXPECT_EQ (LookupIdName (EFFECT_TYPE_NAMES, 49), "Output");
}

TEST (LayoutNameTables, NumbersRunWithoutGapsAndNamesAreUnique)
{
    struct Range { const ID_NAME* table; int first, last; };
    const Range ranges[] = { { EFFECT_TYPE_NAMES, 1, 60 }, { EFFECT_ID_NAMES, 0, 209 },
                             { LAYOUT_KIND_NAMES, 1, 14 }, { CONTROL_TYPE_NAMES, 1, 117 } };
    // GetIdAtIndex takes a row position, so subtracting the first id turns a number into its row:
    // layout kind 14 must stand at index 13.
    for (const auto& range : ranges)
        for (int id = range.first; id <= range.last; ++id)
            EXPECT_EQ (GetIdAtIndex (range.table, id - range.first), id);

    // EFFECT_TYPE_NAMES is left out because "Input" and "Output" occur there more than once.
    for (const auto* table : { EFFECT_ID_NAMES, LAYOUT_KIND_NAMES, CONTROL_TYPE_NAMES, MESSAGE_NAMES })
    {
        std::set<juce::String> names;
        for (auto* row = table; row->id != -1; ++row)
            EXPECT_TRUE (names.insert (row->name).second) << row->name;
    }
}

TEST (LayoutNameTables, OnlyLabelsSpacersAndGraphsNeedNoParameter)
{
    std::set<int> parameterless { 1, 14, 73, 74, 77, 116 };
    for (int type = 81; type <= 103; ++type)
        parameterless.insert (type);

    // Runs one number past each end of 1 to 117, so 0 and 118 must count as needing a parameter.
    for (int type = 0; type <= 118; ++type)
        EXPECT_EQ (IsParameterlessControlType (type), parameterless.count (type) == 1) << type;
}

TEST (LayoutNameTables, BlockIdNamesAreBlocksOfTheLiveFamily)
{
    // The two comparisons must agree: id 0 has to give type 0, and a row with another id has to
    // give a nonzero type.
    for (auto* row = EFFECT_ID_NAMES; row->id != -1; ++row)
        EXPECT_EQ (GetEffectType ((uint16_t) row->id) == 0, row->id == 0) << row->name;

    struct Case { const char* name; int type; };
    const Case cases[] = { { "ID_CAB1", 11 }, { "ID_PLEX1", 15 }, { "ID_TIMBREX1", 51 }, { "ID_FBRETURN4", 30 },
                           { "ID_MIDIBLOCK", 53 }, { "ID_MULTIPLEXER1", 54 }, { "ID_PERFORM", 58 },
                           { "ID_NAMPLAYER4", 60 }, { "ID_SHUNT", 6 }, { "ID_INPUT1", 41 }, { "ID_OUTPUT4", 49 } };
    for (const auto& c : cases)
        EXPECT_EQ (GetEffectType ((uint16_t) LookupNameId (EFFECT_ID_NAMES, c.name)), c.type) << c.name;
}
