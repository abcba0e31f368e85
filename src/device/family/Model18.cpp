/*
 * Answers questions about the model 0x12 family from constant tables: which block ids and
 * instances exist, which parameters follow the tempo, and how foot-controller function numbers
 * translate. Table lookups go through Tables(), which builds one object from the rows below on
 * first use, while the channel, bypass and block-state calls borrow the live family's free
 * functions. Where the second Multi Delay matters, the caller hands in the device record and
 * BeforeSecondMultiDelay decides, so block ids, instance counts and function lists change together
 * at 8.02. The tables are constant once built, so the calls need no particular order.
 */
#include "device/family/Model18.h"

#include "device/family/CabSlots.h"
#include "device/family/PedlBlockLists.h"

namespace
{
// index, max instances, channels, parameters, type, shared, bypass, mix, mix link, name
constexpr EFFECT_TYPE_ROW kEffectTypes[] = {
    {  0,  1, 1,     0,  -1,  -1,  -1,  -1,  -1, "NULL" },
    {  1,  1, 1, 14911,  -1,  -1,  -1,  -1,  -1, "Global" },
    {  2,  1, 4,   130,  -1,  -1,  -1,  -1,  -1, "Controllers" },
    {  3, 32, 1,    25,   0,  -1,  -1,  -1,  -1, "Modifier" },
    {  4,  1, 1,     7,  -1,  -1,  -1,  -1,  -1, "Tuner" },
    {  5,  0, 1,     2,  -1,  -1,  -1,  -1,  -1, "IR Capture" },
    {  6, 64, 0,     0,  -1,  -1,  -1,  -1,  -1, "Shunt" },
    {  7,  2, 4,    37,  12,  14,   9,  11,  -1, "Compressor" },
    {  8,  4, 4,    20,  15,  13,  18,  10,  14, "Graphic EQ" },
    {  9,  4, 4,    33,  -1,  22,  24,  -1,  23, "Parametric EQ" },
    { 10,  2, 4,   147,  10,   3,   5,  -1,  -1, "Amplifier" },
    { 11,  2, 4,   106,  31,  30,  32,  -1,  -1, "Cabinet" },
    { 12,  2, 4,    73,  10,   3,   5,   0,   4, "Reverb" },
    { 13,  2, 4,    91,  10,   3,   5,   0,   4, "Delay" },
    { 14,  2, 4,   121,   0,  34,  37,  31,  35, "Multi Delay" },
    { 15,  1, 4,    96,   0,  76,  78,  73,  77, "Plex Delay" },
    { 16,  2, 4,    32,   0,  13,  15,  10,  14, "Chorus" },
    { 17,  2, 4,    33,   0,  14,  16,  11,  15, "Flanger" },
    { 18,  2, 4,    21,  -1,   8,  11,   5,  -1, "Rotary" },
    { 19,  2, 4,    36,   0,  14,  16,  11,  15, "Phaser" },
    { 20,  2, 4,    25,   0,   8,  12,   9,  -1, "Wahwah" },
    { 21,  2, 4,    12,  -1,   9,   8,   5,  10, "Formant" },
    { 22,  2, 4,    22,   0,   9,  14,   6,  10, "Tremolo / Panner" },
    { 23,  1, 4,   116,   0,  41,  44,  38,  42, "Pitch Shifter" },
    { 24,  4, 4,    42,   0,   6,   8,  -1,  -1, "Filter" },
    { 25,  3, 4,    44,   0,   5,   7,   4,  -1, "Drive" },
    { 26,  2, 4,    12,   6,  -1,   5,  -1,  -1, "Enhancer" },
    { 27,  0, 0,     0,  -1,  -1,  -1,  -1,  -1, nullptr },
    { 28,  4, 4,    23,  -1,  15,  16,  -1,  -1, "Mixer" },
    { 29,  2, 1,     2,  -1,  -1,  -1,  -1,  -1, "Feedback Send" },
    { 30,  2, 1,     6,  -1,   3,   5,  -1,   4, "Feedback Return" },
    { 31,  1, 4,    42,  -1,  26,  28,  23,  27, "Synth" },
    { 32,  0, 1,    67,  -1,  16,  18,  13,  17, "Vocoder" },
    { 33,  2, 2,    35,  28,  20,  22,  17,  21, "Megatap Delay" },
    { 34,  2, 2,    15,  -1,  13,  14,  10,  -1, "Crossover" },
    { 35,  4, 4,    19,  14,  11,  12,   8,  -1, "Gate / Expander" },
    { 36,  1, 2,    13,  10,   7,   9,   4,   8, "Ring Modulator" },
    { 37,  2, 4,    37,  -1,  26,  27,  23,  -1, "Multiband Compressor" },
    { 38,  2, 4,    48,   0,  43,  45,  40,  44, "Ten-Tap Delay" },
    { 39,  2, 2,    40,   0,  36,  38,  33,  37, "Resonator" },
    { 40,  4, 4,    15,   9,   7,   3,  -1,  -1, "Volume / Pan" },
    { 41,  1, 4,    10,  -1,  -1,   6,  -1,  -1, "Input 1" },
    { 42,  1, 4,    10,  -1,  -1,   6,  -1,  -1, "Input 2" },
    { 43,  1, 4,    10,  -1,  -1,   6,  -1,  -1, "Input 3" },
    { 44,  1, 4,    10,  -1,  -1,   6,  -1,  -1, "Input USB" },
    { 45,  0, 4,    10,  -1,  -1,   6,  -1,  -1, "Input USB" },
    { 46,  1, 4,    26,  -1,  14,  15,  -1,  -1, "Output 1" },
    { 47,  1, 4,    26,  -1,  14,  15,  -1,  -1, "Output 2" },
    { 48,  1, 4,    26,  -1,  14,  15,  -1,  -1, "Output 3" },
    { 49,  0, 4,    26,  -1,  14,  15,  -1,  -1, "Output 4" },
    { 50,  1, 1,    24,  -1,   3,   4,  -1,  -1, "Looper" },
    { 51,  0, 1,    21,  -1,   7,   8,  -1,  -1, "Timbrex" },
    { 52,  0, 1,     6,  -1,  -1,  -1,  -1,  -1, "Realtime Analyzer" },
    { 53,  1, 1,   257,  -1,  -1,  -1,  -1,  -1, "Scene MIDI" },
    { 54,  2, 6,     7,  -1,   4,   5,  -1,  -1, "Multiplexer" },
    { 55,  0, 0,    20,  -1,   9,  10,  -1,  -1, "IR Player" },
    { 56,  1, 1,  6509,  -1,  -1,  -1,  -1,  -1, "Foot Controller" },
    { 57,  1, 1,  1525,  -1,  -1,  -1,  -1,  -1, "Preset Pedl" },
    { 58,  1, 1,   350,  -1,  -1,  -1,  -1,  -1, "Performance" },
    { 59,  0, 0,     0,  -1,  -1,  -1,  -1,  -1, "Dynamic Distortion" },
    { 60,  2, 4,    32,  10,   3,   5,  -1,  -1, "NAM Player" },
    { -1,  0, 0,     0,  -1,  -1,  -1,  -1,  -1, nullptr },
};

// Each row gives a type index, the first block id, the number of ids and a name, so NAM Player
// owns ids 206 and 207. The type index must match a row of kEffectTypes, and the -1 row ends the
// list.
constexpr BLOCK_ID_RUN kOwnRuns[] = {
    { 60, 206, 2, "NAM Player" },
    { 6, 1024, 1, "Shunt" },
    { -1, 0, 0, nullptr },
};

// Keyed by block id, not by type index: 40 here is the block with id 40, while row 40 of
// kEffectTypes is Volume / Pan.
constexpr BLOCK_NAME_ROW kRenames[] = {
    { 40, "Input USB" }, { 110, "Pitch" }, { 130, "Synth" }, { 150, "Ring Modulator" }, { 166, "Looper" },
    { 178, "Plex Delay" }, { -1, nullptr },
};

// Row index in kEffectTypes; it has to move with that row, because both firmware checks below
// compare against it.
constexpr int kMultiDelay = 14;

// Passed as a callback to the tempo checks below, so that Reverb (12) and Delay (13) get this
// family's own parameter numbers while the other types keep the shared ones.
int FixedTempoParam (int type)
{
    if (type == 12)
        return 39;
    if (type == 13)
        return 18;
    return FixedTempoParamOfType (type);
}

// Firmware before 8.02 runs one Multi Delay only.
bool BeforeSecondMultiDelay (const DEVICE_INFO& info)
{
    // The minor number counts only within major 8: 7.05 and 8.01 give true, 8.02 and 9.00 give
    // false.
    const uint32_t major = FirmwareMajor (info);
    return major < 8 || (major == 8 && info.minor < 2);
}
} // namespace

const DeviceFamilyTables& Model18::Tables()
{
    // A local static is built once, on the first call, and the language makes that safe when
    // several threads arrive together. The returned reference stays valid until the program ends.
    static const DeviceFamilyTables tables (kEffectTypes, DeviceFamilyTables::CommonBlockRuns(), kOwnRuns,
                                            kRenames, kLiveUnits, { 1024, 1024, 64 });
    return tables;
}

const PedlParamMap& Model18::PedlMap()
{
    static constexpr PedlParamMap map ({ 5537, 5969, 4, 6509, 8721, 9361, 13201, 13970, 14739, 14868 });
    return map;
}

bool Model18::IsValidBlockId (uint16_t blockId, const DEVICE_INFO* info)
{
    // The null test must come first, since info is dereferenced right after it. Ids from 1024 up
    // belong to the Shunts and skip the type lookup. On old firmware the first Multi Delay id
    // passes and the second is refused; without a device record both are judged by the tables
    // alone.
    if (info != nullptr && BeforeSecondMultiDelay (*info) && blockId < 1024
        && Tables().FindTypeOfId (blockId) == kMultiDelay)
        return blockId == Tables().FirstIdOfType (kMultiDelay);
    return Tables().IsValidBlockId (blockId);
}

int Model18::GetMaxInstances (int type, const DEVICE_INFO* info)
{
    // Row 14 allows two instances, so the lower limit has to be applied before the table is asked.
    // It must agree with IsValidBlockId, or a block could be counted but not addressed.
    if (type == kMultiDelay && info != nullptr && BeforeSecondMultiDelay (*info))
        return 1;
    return Tables().GetMaxInstances (type);
}

// The live family's rule is reused by asking it as model 0x10, once the model byte has proved to
// be 0x12. The leading :: is needed here and in the next function: without it the name finds this
// member, which would call itself and return false for 0x10.
bool Model18::CanSetChannel (uint16_t blockId, uint8_t model) { return model == 0x12 && ::CanSetChannel (blockId, 0x10); }
bool Model18::CanBypassBlock (uint16_t blockId, uint8_t model) { return model == 0x12 && ::CanBypassBlock (blockId, 0x10); }
int Model18::GetSceneCount (uint8_t model) { return model == 0x12 ? 8 : -1; }
bool Model18::IsTempoListParam (uint16_t blockId, uint16_t paramId) { return Tables().IsListed (kLiveTempoList, blockId, paramId); }
// The callback must be the local FixedTempoParam, here and in IsTempoParam. The shared function
// alone would bypass this family's numbers 39 for Reverb and 18 for Delay.
bool Model18::IsFixedTempoParam (uint16_t blockId, uint16_t paramId) { return Tables().IsFixedTempoParam (blockId, paramId, FixedTempoParam); }
bool Model18::IsTempoModeListParam (uint16_t blockId, uint16_t paramId, int* type) { return Tables().IsListed (kLiveTempoModeList, blockId, paramId, type); }

bool Model18::IsTempoParam (uint16_t blockId, uint16_t paramId)
{
    return Tables().IsTempoParam (blockId, paramId, FixedTempoParam, kLiveTempoModeList, kLiveSecondTempoModeList);
}

bool Model18::GetValueRangeOfKind (int16_t kind, int& low, int& high)
{
    return DeviceFamilyTables::GetValueRangeOfKind (kind, 0, 59, low, high);
}

bool Model18::IsFirmwareAbove4 (const DEVICE_INFO& info) { return IsModelFirmwareAbove (info, 0x12, 4); }
bool Model18::IsFirmwareAbove12 (const DEVICE_INFO& info) { return IsModelFirmwareAbove (info, 0x12, 12); }
// Only the firmware decides; the capabilities argument is not read.
int Model18::GetPlenixCabSlots (const DEVICE_INFO& info, const DEVICE_CAPS&) { return IsFirmwareAbove12 (info) ? 50 : 0; }

void Model18::NormalizeBlockState (const uint8_t* data, int length, BLOCK_STATE& state)
{
    // no older layout to widen: a reply of any other length leaves the record cleared
    ::NormalizeBlockState (data, length == (int) sizeof (BLOCK_STATE) ? length : 0, state);
}

int Model18::GetPedlLinkCount() { return 2; }

// Numbers in the last two arguments of the list are positions counted through the runs, not block
// ids. The runs before { 74, 2 } hold 49 entries, so that run fills positions 49 and 50, and
// position 50 is block 75, the second Multi Delay. Adding, removing or moving a run shifts the
// later positions, so the total of 86, the left-out positions and the firmware cuts must be
// adjusted with it.
int Model18::MapPedlFunctionId (const DEVICE_INFO& info, bool firstList, int direction, int value)
{
    // Firmware above 12 has 86 entries; from 8.02 to 12 it lacks the NAM Players (53-54),
    // below 8.02 also Multitap Delay 2 (50). The first lists leave out Control, the
    // Feedback Sends, the Mixers and the Multiplexers.
    static const PedlBlockLists lists ({ { 58, 2 }, { 62, 2 }, { 78, 2 }, { 46, 2 }, { 2, 1 }, { 70, 2 }, { 118, 3 }, { 122, 2 }, { 186, 2 },
                                         { 182, 2 }, { 114, 4 }, { 82, 2 }, { 98, 2 }, { 146, 4 }, { 50, 4 }, { 37, 4 }, { 166, 1 }, { 138, 2 },
                                         { 126, 4 }, { 154, 2 }, { 74, 2 }, { 191, 2 }, { 206, 2 }, { 42, 3 }, { 54, 4 }, { 90, 2 }, { 110, 1 },
                                         { 178, 1 }, { 162, 2 }, { 66, 2 }, { 150, 1 }, { 86, 2 }, { 130, 1 }, { 158, 2 }, { 106, 2 }, { 102, 4 },
                                         { 94, 2 }, { 142, 2 } },
                                       86, { 8, 18, 19, 43, 44, 45, 46, 51, 52 }, { { 53, 2 }, { 50, 1 } });
    const uint32_t major = FirmwareMajor (info);
    // The first argument of Map picks how many firmware cuts apply: 0 none, 1 the NAM Players, 2
    // also the second Multi Delay. All of major 12 still counts as the middle case, so 12.05 uses
    // 1, 13.00 uses 0 and 8.01 uses 2.
    if (major > 12)
        return lists.Map (0, firstList, direction, value);
    return lists.Map (BeforeSecondMultiDelay (info) ? 2 : 1, firstList, direction, value);
}
