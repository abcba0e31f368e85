/*
 * Checks the tables that turn a layout's parameter names into parameter ids, chosen by effect
 * type. The shapes and samples at the top hold the expected values: GetParameterNameTable finds a
 * table by type, the shapes fix its size and prefix, and the samples go through
 * LookupParameterNameId. Other tests walk PARAMETER_NAME_TABLES itself for missing types, repeated
 * names and shared ids. Both levels end with a -1 marker, effectType in the list and id in a
 * table, and the loops here rely on it.
 */
#include "device/family/BlockIds.h"
#include "model/layout/ParameterNameTables.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

namespace
{
    // The end row with id -1 is not part of rows. A shared table is listed under its first type
    // only: 41 stands for the inputs and 46 for the outputs.
    struct TableShape { int effectType; const char* prefix; int rows; };

    // Every effect type with layout names: its name prefix and number of rows.
    const TableShape shapes[] = {
        { 1, "GLOBAL_", 250 },
        { 2, "CONTROLLERS_", 189 },
        { 3, "MOD_", 25 },
        { 5, "IRCAPTURE_", 4 },
        { 7, "COMP_", 37 },
        { 8, "GEQ_", 21 },
        { 9, "PEQ_", 33 },
        { 10, "DISTORT_", 143 },
        { 11, "CABINET_", 126 },
        { 12, "REVERB_", 71 },
        { 13, "DELAY_", 89 },
        { 14, "MULTITAP_", 121 },
        { 15, "PLEX_", 96 },
        { 16, "CHORUS_", 32 },
        { 17, "FLANGER_", 63 },
        { 18, "ROTARY_", 21 },
        { 19, "PHASER_", 36 },
        { 20, "WAH_", 25 },
        { 21, "FORMANT_", 12 },
        { 22, "TREMOLO_", 22 },
        { 23, "PITCH_", 116 },
        { 24, "FILTER_", 42 },
        { 25, "FUZZ_", 44 },
        { 26, "ENHANCER_", 12 },
        { 28, "MIXER_", 23 },
        { 29, "FDBKSEND_", 2 },
        { 30, "FDBKRET_", 6 },
        { 31, "SYNTH_", 42 },
        { 32, "VOCODER_", 67 },
        { 33, "MEGATAP_", 35 },
        { 34, "CROSSOVER_", 15 },
        { 35, "GATE_", 19 },
        { 36, "RINGMOD_", 13 },
        { 37, "MULTICOMP_", 37 },
        { 38, "TENTAP_", 49 },
        { 39, "RESONATOR_", 40 },
        { 40, "VOLUME_", 15 },
        { 41, "INPUT_", 10 },
        { 46, "OUTPUT_", 26 },
        { 50, "LOOPER_", 24 },
        { 51, "TIMBREX_", 27 },
        { 52, "RTA_", 6 },
        { 53, "MIDIBLOCK_", 13 },
        { 54, "MULTIPLEXER_", 7 },
        { 55, "IRPLAYER_", 26 },
        { 56, "PEDL_", 29 },
        { 57, "PRESET_PEDL_", 51 },
        { 59, "DYNDIST_", 14 },
        { 60, "NAMPLAYER_", 27 },
        { 58, "", 0 },
    };

    // Rows are not sorted by id, so the last row need not hold the largest one: the FLANGER_ table
    // ends at id 29 although FLANGER_VCOK is 31. The samples after the NAMPLAYER_ ones are extra
    // picks, among them types 44 and 49, which reach the shared input and output tables through
    // another type number.
    struct Sample { int effectType; const char* name; int id; };

    // The first, a middle and the last row of every table.
    const Sample samples[] = {
        { 1, "GLOBAL_TUNER_SOURCE", 100 }, { 1, "GLOBAL_OUT1_PAD", 56 }, { 1, "GLOBAL_USB_GAIN_78", 14658 },
        { 2, "CONTROLLERS_LFO1TYPE", 0 }, { 2, "CONTROLLERS_SCENE3_VAL4", 91 },
        { 2, "CONTROLLERS_SEQ_GRID_HILITE", 65530 }, { 3, "MOD_CTRLID", 0 }, { 3, "MOD_OFFVAL", 12 },
        { 3, "MOD_DAMPING", 24 }, { 5, "IRCAPTURE_BANK", 0 }, { 5, "IRCAPTURE_DECONV", 2 },
        { 5, "IRCAPTURE_CAB_NAME", 4 }, { 7, "COMP_THRESH", 0 }, { 7, "COMP_DYNAMICS", 18 },
        { 7, "COMP_DRIVE", 36 }, { 8, "GEQ_GAIN1", 0 }, { 8, "GEQ_MIX", 10 }, { 8, "GEQ_ZEROEQ", 65520 },
        { 9, "PEQ_FREQ1", 0 }, { 9, "PEQ_TYPE2", 16 }, { 9, "PEQ_SCENEIGNORE", 32 },
        { 10, "DISTORT_TYPE", 0 }, { 10, "DISTORT_INEQQ", 71 }, { 10, "DISTORT_ZEROEQ", 65520 },
        { 11, "CABINET_BANK1", 0 }, { 11, "CABINET_LOCUT2", 63 }, { 11, "CABINET_BTN_SOLO4", 65299 },
        { 12, "REVERB_TYPE", 0 }, { 12, "REVERB_SPREAD", 35 }, { 12, "REVERB_HIGHQ", 70 },
        { 13, "DELAY_MODEL", 0 }, { 13, "DELAY_RELEASE", 44 }, { 13, "DELAY_DRYDIFFUSE", 88 },
        { 14, "MULTITAP_BASETYPE", 0 }, { 14, "MULTITAP_FBKRET", 60 }, { 14, "MULTITAP_KILLDRY", 120 },
        { 15, "PLEX_BASETYPE", 0 }, { 15, "PLEX_PAN7", 48 }, { 15, "PLEX_KILLDRY", 95 },
        { 16, "CHORUS_TYPE", 0 }, { 16, "CHORUS_PHASEREV", 16 }, { 16, "CHORUS_TREBLE", 31 },
        { 17, "FLANGER_TYPE", 0 }, { 17, "FLANGER_VCOK", 31 }, { 17, "FLANGER_OLD_DRY_HPF_ORDER", 29 },
        { 18, "ROTARY_RATE", 0 }, { 18, "ROTARY_HFLENGTH", 10 }, { 18, "ROTARY_SCENEIGNORE", 20 },
        { 19, "PHASER_TYPE", 0 }, { 19, "PHASER_FBTAP", 18 }, { 19, "PHASER_LAMPRE", 35 },
        { 20, "WAH_TYPE", 0 }, { 20, "WAH_BYPASS", 12 }, { 20, "WAH_SCENEIGNORE", 24 },
        { 21, "FORMANT_F1", 0 }, { 21, "FORMANT_LEVEL", 6 }, { 21, "FORMANT_SCENEIGNORE", 11 },
        { 22, "TREMOLO_TYPE", 0 }, { 22, "TREMOLO_PHASE", 11 }, { 22, "TREMOLO_DUCKING", 21 },
        { 23, "PITCH_TYPE", 0 }, { 23, "PITCH_GLIDE", 58 }, { 23, "PITCH_FORMANTSHIFT", 115 },
        { 24, "FILTER_TYPE", 0 }, { 24, "FILTER_QUANTIZE", 21 }, { 24, "FILTER_MLFMODE", 41 },
        { 25, "FUZZ_TYPE", 0 }, { 25, "FUZZ_EQ1", 22 }, { 25, "FUZZ_OVERSAMPLE", 43 },
        { 26, "ENHANCER_WIDTH", 0 }, { 26, "ENHANCER_TYPE", 6 }, { 26, "ENHANCER_SCENEIGNORE", 11 },
        { 28, "MIXER_GAIN1", 0 }, { 28, "MIXER_PAN6", 11 }, { 28, "MIXER_DELAY6", 22 },
        { 29, "FDBKSEND_SENDLEVEL", 0 }, { 29, "FDBKSEND_OUTLEVEL", 1 }, { 30, "FDBKRET_RETLEVEL", 0 },
        { 30, "FDBKRET_BYPASSMODE", 3 }, { 30, "FDBKRET_BYPASS", 5 }, { 31, "SYNTH_TYPE1", 0 },
        { 31, "SYNTH_Q2", 21 }, { 31, "SYNTH_PD_RANGE", 41 }, { 32, "VOCODER_ANSOURCE", 0 },
        { 32, "VOCODER_LEVEL15", 33 }, { 32, "VOCODER_PAN24", 66 }, { 33, "MEGATAP_INGAIN", 0 },
        { 33, "MEGATAP_MIX", 17 }, { 33, "MEGATAP_KILLDRY", 34 }, { 34, "CROSSOVER_FREQ", 0 },
        { 34, "CROSSOVER_HIPANL", 7 }, { 34, "CROSSOVER_BYPASS", 14 }, { 35, "GATE_THRESH", 0 },
        { 35, "GATE_LEVEL", 9 }, { 35, "GATE_KNEE", 18 }, { 36, "RINGMOD_COARSE", 0 },
        { 36, "RINGMOD_PAN", 6 }, { 36, "RINGMOD_PD_RANGE", 12 }, { 37, "MULTICOMP_FREQ1", 0 },
        { 37, "MULTICOMP_ATTACK3", 18 }, { 37, "MULTICOMP_SCENEIGNORE", 36 }, { 38, "TENTAP_TYPE", 0 },
        { 38, "TENTAP_TIME8M", 24 }, { 38, "TENTAP_SCENEIGNORE", 47 }, { 39, "RESONATOR_MODE", 0 },
        { 39, "RESONATOR_LOC4", 20 }, { 39, "RESONATOR_INPUTMODE", 39 }, { 40, "VOLUME_GAIN", 0 },
        { 40, "VOLUME_BYPASSMODE", 7 }, { 40, "VOLUME_METER", 14 }, { 41, "INPUT_THRESH", 0 },
        { 41, "INPUT_LEVEL", 5 }, { 41, "INPUT_MODE", 9 }, { 46, "OUTPUT_LEVEL1", 0 },
        { 46, "OUTPUT_PAN", 13 }, { 46, "OUTPUT_SCENE8", 25 }, { 50, "LOOPER_PLAYLEVEL", 0 },
        { 50, "LOOPER_DUB", 12 }, { 50, "LOOPER_MAXTIME", 23 }, { 51, "TIMBREX_AMOUNT", 0 },
        { 51, "TIMBREX_REFSOLO", 13 }, { 51, "TIMBREX_USER_CAB_NAME", 65524 }, { 52, "RTA_SOURCE", 0 },
        { 52, "RTA_WINDOW", 3 }, { 52, "RTA_FREQ", 5 }, { 53, "MIDIBLOCK_CMD_TYPE_BEGIN", 0 },
        { 53, "MIDIBLOCK_TEST_ROW2", 259 }, { 53, "MIDIBLOCK_TEST_ROW8", 265 },
        { 54, "MULTIPLEXER_INPUTSEL", 0 }, { 54, "MULTIPLEXER_PAN", 3 }, { 54, "MULTIPLEXER_SCENEIGNORE", 6 },
        { 55, "IRPLAYER_BANK1", 0 }, { 55, "IRPLAYER_LENGTH2", 13 }, { 55, "IRPLAYER_LABEL2", 26 },
        { 56, "PEDL_PARAM_TAP_FUNCS_BEGIN", 0 }, { 56, "PEDL_VERSION_PEDL3", 5596 },
        { 56, "PEDL_PARAM_CUR_WINDOW_PEDL4", 5651 }, { 57, "PRESET_PEDL_SCENE1_CS1_MODE", 1285 },
        { 57, "PRESET_PEDL_SCENE2_CS4_MODE", 1310 }, { 57, "PRESET_PEDL_SCENE_CS_ALL_OFF", 65522 },
        { 59, "DYNDIST_BQTYPE", 0 }, { 59, "DYNDIST_DRIVE", 7 }, { 59, "DYNDIST_TYPE", 13 },
        { 60, "NAMPLAYER_TYPE", 0 }, { 60, "NAMPLAYER_INPUTSELECT", 13 }, { 60, "NAMPLAYER_ZEROEQ", 65521 },
        { 1, "GLOBAL_DEVICE_NAME_BEGIN", 1334 }, { 1, "GLOBAL_SCALE_CONTEXT_MENU", 65522 },
        { 2, "CONTROLLERS_SCENE1_SET_ALL", 65520 }, { 10, "DISTORT_DRIVE", 1 },
        { 11, "CABINET_PICKER1", 65280 }, { 17, "FLANGER_OLD_TYPE", 0 },
        { 38, "TENTAP_LEARN_RESET", 65520 }, { 44, "INPUT_MODE", 9 }, { 49, "OUTPUT_SCENE8", 25 },
        { 53, "MIDIBLOCK_CMD_CHAN_BEGIN", 64 }, { 53, "MIDIBLOCK_CMD_NUM_BEGIN", 128 },
        { 56, "PEDL_PARAM_EDIT_LAYOUT8", 65527 },
    };
}

TEST (ParameterNameTables, EveryTableHasItsRowsAndPrefix)
{
    for (const auto& shape : shapes)
    {
        const auto* table = GetParameterNameTable (shape.effectType);
        // An ASSERT, not an EXPECT, because the lines below read through the pointer; a null table
        // ends the test here.
        ASSERT_NE (table, nullptr) << shape.effectType;
        // Type 58 expects 0 rows but still a non-null table, unlike types 4, 6 and 27, which have
        // no table at all.
        EXPECT_EQ (CountIdNames (table), shape.rows) << shape.effectType;

        for (auto* row = table; row->id != -1; ++row)
            EXPECT_TRUE (juce::String (row->name).startsWith (shape.prefix)) << row->name;
    }
}

TEST (ParameterNameTables, ListCoversEveryTypeButTunerShuntAndEffectsLoop)
{
    std::set<int> listed;
    // insert().second is false when the value is already in the set, so a type listed twice fails
    // here.
    for (auto* table = PARAMETER_NAME_TABLES; table->effectType != -1; ++table)
        EXPECT_TRUE (listed.insert (table->effectType).second) << table->effectType;

    for (int type = 1; type <= 60; ++type)
    {
        const bool none = type == 4 || type == 6 || type == 27;
        // The list and the lookup are held to the same expectation. Type 4 must be absent from the
        // list and give null, while type 58 must be found by both although its table is empty.
        EXPECT_EQ (listed.count (type) == 0, none) << type;
        EXPECT_EQ (GetParameterNameTable (type) == nullptr, none) << type;
    }
    EXPECT_EQ (GetParameterNameTable (0), nullptr);
    EXPECT_EQ (GetParameterNameTable (61), nullptr);
    // -1 is also the end marker of the list, so a search that compared types before testing for
    // the end would match that row instead of giving null.
    EXPECT_EQ (GetParameterNameTable (-1), nullptr);
}

TEST (ParameterNameTables, InputsShareOneTableAndOutputsAnother)
{
    // Pointers are compared, so a second table with equal rows would not pass: types 42 to 45 must
    // lead to the very table of type 41.
    for (int type = 42; type <= 45; ++type)
        EXPECT_EQ (GetParameterNameTable (type), GetParameterNameTable (41));
    for (int type = 47; type <= 49; ++type)
        EXPECT_EQ (GetParameterNameTable (type), GetParameterNameTable (46));
    // Two null pointers compare equal, so this also fails if neither table is found.
    EXPECT_NE (GetParameterNameTable (41), GetParameterNameTable (46));
}

TEST (ParameterNameTables, SampleNamesGiveTheirParameterIds)
{
    for (const auto& sample : samples)
        EXPECT_EQ (LookupParameterNameId (sample.effectType, sample.name), sample.id)
            << sample.effectType << " " << sample.name;
}

TEST (ParameterNameTables, NamesAreUniqueAndOnlyTheFlangerSharesIds)
{
    for (auto* table = PARAMETER_NAME_TABLES; table->effectType != -1; ++table)
    {
        // Both containers start empty for each table. Types 41 to 45 are separate entries with the
        // same rows, so names carried over from one entry to the next would be reported as
        // repeats.
        std::set<juce::String> names;
        std::map<int, int> uses;
        for (auto* row = table->names; row->id != -1; ++row)
        {
            EXPECT_TRUE (names.insert (row->name).second) << row->name;
            ++uses[row->id];
        }

        // An id may have one name, except in type 17, where an id below 30 may have two: id 0 is
        // both FLANGER_TYPE and FLANGER_OLD_TYPE. FLANGER_VCOK must stay the only name of id 31,
        // and a third name fails for any id.
        for (const auto& [id, count] : uses)
            EXPECT_TRUE (count == 1 || (table->effectType == 17 && count == 2 && id < 30))
                << table->effectType << " id " << id << " named " << count << " times";
    }
}

TEST (ParameterNameTables, FlangerOldNamesShareTheIdsOfTheCurrentOnes)
{
    const auto* table = GetParameterNameTable (17);
    // Index of the first old name, after the 33 current ones. With 30 old rows this makes the 63
    // rows expected for type 17, so the loop pairs index 33 with 0 and ends with 62 against 29. A
    // new current name would shift the old ones, and this number has to move with them.
    const int current = 33;
    for (int i = 0; i < 30; ++i)
    {
        EXPECT_EQ (table[current + i].id, table[i].id);
        EXPECT_TRUE (juce::String (table[current + i].name).startsWith ("FLANGER_OLD_"));
    }
    EXPECT_EQ (LookupParameterNameId (17, "FLANGER_OLD_MIX"), LookupParameterNameId (17, "FLANGER_MIX"));
}

TEST (ParameterNameTables, LookupIsExactAndKeptToTheType)
{
    // Each call misses for its own reason and -1 answers them all: wrong case here, then a name
    // from another type's table, a type with no table, a table with no rows, and types just
    // outside 1 to 60.
    EXPECT_EQ (LookupParameterNameId (10, "distort_drive"), -1);
    EXPECT_EQ (LookupParameterNameId (10, "REVERB_MIX"), -1);
    EXPECT_EQ (LookupParameterNameId (4, "GLOBAL_TUNERMUTE"), -1);
    EXPECT_EQ (LookupParameterNameId (58, ""), -1);
    EXPECT_EQ (LookupParameterNameId (0, "DISTORT_DRIVE"), -1);
    EXPECT_EQ (LookupParameterNameId (61, "DISTORT_DRIVE"), -1);
}

TEST (ParameterNameTables, EveryTableBelongsToATypeWithBlocks)
{
    // Ties the list to BlockIds.h: GetEffectIdOfType must find an effect id for each listed type,
    // so a table for a type that no block has fails here.
    for (auto* table = PARAMETER_NAME_TABLES; table->effectType != -1; ++table)
        EXPECT_NE (GetEffectIdOfType (table->effectType), -1) << table->effectType;
}
