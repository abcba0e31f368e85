/*
 * Answers block, parameter, grid, cab and scene questions for devices whose model byte is 0x11.
 * Lookups by block id or effect type run over one shared table object, which Tables() builds from
 * the constant rows here, the common id runs and the live family's units. Where the families
 * agree, the live family's lists and functions are used, asked with its model byte 0x10; the
 * functions here settle the differences first. Apart from the objects built once inside functions,
 * nothing is kept between calls, so the calls need no order.
 */
#include "device/family/Model17.h"

#include "device/family/PedlBlockLists.h"

#include <iterator>

namespace
{
// index, max instances, channels, parameters, type, shared, bypass, mix, mix link, name
constexpr EFFECT_TYPE_ROW kEffectTypes[] = {
    {  0,  1, 1,     0,  -1,  -1,  -1,  -1,  -1, "NULL" },
    {  1,  1, 1, 14880,  -1,  -1,  -1,  -1,  -1, "Global" },
    {  2,  1, 4,   130,  -1,  -1,  -1,  -1,  -1, "Controllers" },
    {  3, 32, 1,    25,   0,  -1,  -1,  -1,  -1, "Modifier" },
    {  4,  1, 1,     7,  -1,  -1,  -1,  -1,  -1, "Tuner" },
    {  5,  0, 1,     2,  -1,  -1,  -1,  -1,  -1, "IR Capture" },
    {  6, 64, 0,     0,  -1,  -1,  -1,  -1,  -1, "Shunt" },
    {  7,  2, 4,    37,  12,  14,   9,  11,  -1, "Compressor" },
    {  8,  2, 4,    20,  15,  13,  18,  10,  14, "Graphic EQ" },
    {  9,  2, 4,    33,  -1,  22,  24,  -1,  23, "Parametric EQ" },
    { 10,  1, 4,   144,   6,   3,   5,  -1,  -1, "Amplifier" },
    { 11,  1, 4,   106,  31,  30,  32,  -1,  -1, "Cabinet" },
    { 12,  1, 4,    71,   0,  16,  22,  13,  17, "Reverb" },
    { 13,  2, 4,    89,   6,   3,   5,   0,   4, "Delay" },
    { 14,  1, 4,   121,   0,  34,  37,  31,  35, "Multi Delay" },
    { 15,  1, 4,    96,   0,  76,  78,  73,  77, "Plex Delay" },
    { 16,  2, 4,    32,   0,  13,  15,  10,  14, "Chorus" },
    { 17,  2, 4,    33,   0,  14,  16,  11,  15, "Flanger" },
    { 18,  2, 4,    21,  -1,   8,  11,   5,  -1, "Rotary" },
    { 19,  2, 4,    35,   0,  14,  16,  11,  15, "Phaser" },
    { 20,  2, 4,    25,   0,   8,  12,   9,  -1, "Wahwah" },
    { 21,  2, 4,    12,  -1,   9,   8,   5,  10, "Formant" },
    { 22,  2, 4,    22,   0,   9,  14,   6,  10, "Tremolo / Panner" },
    { 23,  1, 4,   114,   0,  41,  44,  38,  42, "Pitch Shifter" },
    { 24,  4, 4,    37,   0,   6,   8,  -1,  -1, "Filter" },
    { 25,  2, 4,    44,   0,   5,   7,   4,  -1, "Drive" },
    { 26,  2, 4,    12,   6,  -1,   5,  -1,  -1, "Enhancer" },
    { 27,  0, 0,     0,  -1,  -1,  -1,  -1,  -1, nullptr },
    { 28,  4, 4,    23,  -1,  15,  16,  -1,  -1, "Mixer" },
    { 29,  2, 1,     2,  -1,  -1,  -1,  -1,  -1, "Feedback Send" },
    { 30,  2, 1,     6,  -1,   3,   5,  -1,   4, "Feedback Return" },
    { 31,  1, 4,    42,  -1,  26,  28,  23,  27, "Synth" },
    { 32,  0, 1,    67,  -1,  16,  18,  13,  17, "Vocoder" },
    { 33,  1, 2,    35,  28,  20,  22,  17,  21, "Megatap Delay" },
    { 34,  0, 2,    15,  -1,  13,  14,  10,  -1, "Crossover" },
    { 35,  2, 4,    19,  14,  11,  12,   8,  -1, "Gate / Expander" },
    { 36,  1, 2,    13,  10,   7,   9,   4,   8, "Ring Modulator" },
    { 37,  1, 4,    37,  -1,  26,  27,  23,  -1, "Multiband Compressor" },
    { 38,  1, 4,    48,   0,  43,  45,  40,  44, "Ten-Tap Delay" },
    { 39,  2, 2,    40,   0,  36,  38,  33,  37, "Resonator" },
    { 40,  2, 4,    15,   9,   7,   3,  -1,  -1, "Volume / Pan" },
    { 41,  1, 4,    10,  -1,  -1,   6,  -1,  -1, "Input 1" },
    { 42,  1, 4,    10,  -1,  -1,   6,  -1,  -1, "Input 2" },
    { 43,  0, 4,    10,  -1,  -1,   6,  -1,  -1, "Input 3" },
    { 44,  0, 4,    10,  -1,  -1,   6,  -1,  -1, "Input 4" },
    { 45,  0, 4,    10,  -1,  -1,   6,  -1,  -1, "Input USB" },
    { 46,  1, 4,    26,  -1,  14,  15,  -1,  -1, "Output 1" },
    { 47,  1, 4,    26,  -1,  14,  15,  -1,  -1, "Output 2" },
    { 48,  0, 4,    26,  -1,  14,  15,  -1,  -1, "Output 3" },
    { 49,  0, 4,    26,  -1,  14,  15,  -1,  -1, "Output 4" },
    { 50,  1, 1,    24,  -1,   3,   4,  -1,  -1, "Looper" },
    { 51,  0, 1,    21,  -1,   7,   8,  -1,  -1, "Timbrex" },
    { 52,  0, 1,     6,  -1,  -1,  -1,  -1,  -1, "Realtime Analyzer" },
    { 53,  1, 1,   257,  -1,  -1,  -1,  -1,  -1, "Scene MIDI" },
    { 54,  2, 4,     7,  -1,   4,   5,  -1,  -1, "Multiplex Delay" },
    { 55,  0, 0,    20,  -1,   9,  10,  -1,  -1, "IR Player" },
    { 56,  1, 1,  6509,  -1,  -1,  -1,  -1,  -1, "Foot Controller" },
    { 57,  1, 1,  1525,  -1,  -1,  -1,  -1,  -1, "Preset Pedl" },
    { 58,  1, 1,   350,  -1,  -1,  -1,  -1,  -1, "Performance" },
    { -1,  0, 0,     0,  -1,  -1,  -1,  -1,  -1, nullptr },
};

// Only id 1024 gets a row of its own, and its count of 1 leaves the name unnumbered. The other
// shunt ids come from the shunt rule given in Tables().
constexpr BLOCK_ID_RUN kOwnRuns[] = {
    { 6, 1024, 1, "Shunt" },
    { -1, 0, 0, nullptr },
};

// Each of these ids also stands with a count of 1 in the list of MapPedlFunctionId, so its name
// carries no instance number.
constexpr BLOCK_NAME_ROW kRenames[] = {
    { 58, "Amp" }, { 62, "Cab" }, { 66, "Reverb" }, { 74, "Multitap Delay" }, { 110, "Pitch" },
    { 130, "Synth" }, { 138, "Megatap Delay" }, { 150, "Ring Modulator" }, { 154, "Multiband Comp." },
    { 158, "Ten-Tap Delay" }, { 166, "Looper" }, { 178, "Plex Delay" }, { -1, nullptr },
};

// Type 13 (Delay) must be answered here before the shared function is asked. Both fixed-tempo
// tests below take this same function, so they agree on parameter 14.
int FixedTempoParam (int type) { return type == 13 ? 14 : FixedTempoParamOfType (type); }
} // namespace

const DeviceFamilyTables& Model17::Tables()
{
    // Built on the first call; the language makes concurrent first calls wait for that one
    // construction. The last argument makes ids from 1024 up type 6 and counts 64 shunts, 1024 to
    // 1087.
    static const DeviceFamilyTables tables (kEffectTypes, DeviceFamilyTables::CommonBlockRuns(), kOwnRuns,
                                            kRenames, kLiveUnits, { 1024, 1024, 64 });
    return tables;
}

const PedlParamMap& Model17::PedlMap()
{
    static constexpr PedlParamMap map ({ 5537, 5969, 3, 6509, 8690, 9330, 13170, 13939, 14708, 14837 });
    return map;
}

// Cells count down the columns of a grid of 4 rows and 12 columns: row 2, column 3 is cell 2 + 4 x
// 3 = 14. PRESET_STATUS numbers its cells with 6 rows, so the two numberings must not be mixed.
int Model17::GridCellIndex (unsigned row, unsigned column) { return DeviceFamilyTables::GridCellIndex (row, column, 4, 12); }
// The inverse for cells 0 to 47: cell 14 gives row 2, column 3, while cell 48 gives false.
bool Model17::GridCellPosition (int cell, int& row, int& column) { return DeviceFamilyTables::GridCellPosition (cell, row, column, 4, 12); }

bool Model17::CanSetChannel (uint16_t blockId, uint8_t model)
{
    if (model != 0x11)
        return false;
    // Ids 199 to 201 are decided before the live family's rule below, whose answer would otherwise
    // stand for them.
    if (blockId == 199 || blockId == 200)
        return false;
    if (blockId == 201)
        return true;
    return ::CanSetChannel (blockId, 0x10);
}

bool Model17::CanBypassBlock (uint16_t blockId, uint8_t model) { return model == 0x11 && ::CanBypassBlock (blockId, 0x10); }
// Callers must test for -1 before using the result as a count.
int Model17::GetSceneCount (uint8_t model) { return model == 0x11 ? 8 : -1; }
// All digits are joined before reading: "Scene 3" gives index 2, but "1 / 2" reads as 12 and lies
// outside 1 to 8.
bool Model17Common::ParseSceneNumber (const juce::String& text, int& sceneIndex) { return DeviceFamilyTables::ParseSceneNumber (text, sceneIndex, 8); }

bool Model17::IsTempoListParam (uint16_t blockId, uint16_t paramId) { return Tables().IsListed (kLiveTempoList, blockId, paramId); }
bool Model17::IsFixedTempoParam (uint16_t blockId, uint16_t paramId) { return Tables().IsFixedTempoParam (blockId, paramId, FixedTempoParam); }
bool Model17::IsTempoModeListParam (uint16_t blockId, uint16_t paramId, int* type) { return Tables().IsListed (kLiveTempoModeList, blockId, paramId, type); }

bool Model17::IsTempoParam (uint16_t blockId, uint16_t paramId)
{
    // The second tempo-mode list is consulted only here, so this can be true where
    // IsFixedTempoParam and IsTempoModeListParam are both false.
    return Tables().IsTempoParam (blockId, paramId, FixedTempoParam, kLiveTempoModeList, kLiveSecondTempoModeList);
}

int Model17::GetOutputParamId (uint16_t blockId) { return blockId == 42 || blockId == 43 ? 12 : -1; }

bool Model17::GetValueRangeOfKind (int16_t kind, int& low, int& high)
{
    // With 0 as the first kind, kind 0 gives 0 to 60, kinds 1 to 7 and 12 to 14 give 0 to 65534,
    // kind 10 gives 0 to 6 and kind 11 gives 0 to 1. Kinds 8 and 9 give false.
    return DeviceFamilyTables::GetValueRangeOfKind (kind, 0, 60, low, high);
}

// Slot 5 is id 2053 in bank 2 and 3077 in bank 4. The slot is not checked here: the bases lie 1024
// apart, so it must stay within 0 to 1023 for the banks' ids to remain distinct.
int Model17Common::CabSlotId (int bank, int slot)
{
    switch (bank)
    {
        case 2: return 2048 + slot;
        case 4: return 3072 + slot;
        default: return -1;
    }
}

// Turns a list position into a bank number; it must name just the banks that CabSlotId accepts.
int Model17Common::CabBankOfIndex (int index)
{
    switch (index)
    {
        case 0: return 2;
        case 1: return 4;
        default: return -1;
    }
}

// Bank 2 alone counts as a user bank, so bank 4 gives -1 although CabBankOfIndex lists it.
int Model17Common::UserCabBankIndex (int bank) { return bank == 2 ? 0 : -1; }

void Model17Common::FormatCabSlotName (int bank, int slot, juce::String& text)
{
    static constexpr const char* prefixes[] = { "F1.", "F2.", "U.", "L.", "S." };
    ::FormatCabSlotName (prefixes, (int) std::size (prefixes), bank, slot, text);
}

// The beta bit is cleared before comparing: major 0x46 counts as 6 and fails, 0x47 counts as 7 and
// passes.
bool Model17::IsFirmwareAbove6 (const DEVICE_INFO& info) { return IsModelFirmwareAbove (info, 0x11, 6); }

int Model17::GetPedlLinkCount() { return 4; }

// Each pair is a first id and a count, and the counts add up to the 63 given after them. Positions
// 6, 15, 16 and 33 to 36 are the ids 2, 182, 183 and 126 to 129. Inserting or removing a block
// shifts the positions behind it, so the total and the left-out positions must be changed along
// with the pairs.
int Model17::MapPedlFunctionId (const DEVICE_INFO&, bool firstList, int direction, int value)
{
    // One pair of 63 entries whatever the firmware. The first list leaves out Control, the
    // Feedback Sends and the Mixers; its index 40 keeps Multiplexer 2, as in the second
    // list, so every index names one block.
    static const PedlBlockLists lists ({ { 58, 1 }, { 62, 1 }, { 78, 2 }, { 46, 2 }, { 2, 1 }, { 70, 2 }, { 118, 2 }, { 122, 2 }, { 186, 2 },
                                         { 182, 2 }, { 114, 4 }, { 82, 2 }, { 98, 2 }, { 146, 2 }, { 50, 2 }, { 37, 2 }, { 166, 1 }, { 138, 1 },
                                         { 126, 4 }, { 154, 1 }, { 74, 1 }, { 191, 2 }, { 42, 2 }, { 54, 2 }, { 90, 2 }, { 110, 1 }, { 178, 1 },
                                         { 162, 2 }, { 66, 1 }, { 150, 1 }, { 86, 2 }, { 130, 1 }, { 158, 1 }, { 106, 2 }, { 102, 2 }, { 94, 2 } },
                                       63, { 6, 15, 16, 33, 34, 35, 36 }, {});
    return lists.Map (0, firstList, direction, value);
}
