/*
 * Describes the model 0x15 family with its own type, block and name tables, and borrows rules from
 * model 0x14 where the two agree. Channel and bypass questions check the model byte here, then run
 * the model 0x14 function; tempo lookups combine that family's type rule with these tables. Cab
 * slot ids extend the model 0x14 numbering by a second bank. Tables() builds its object on first
 * use and it stays constant, so the calls need no set order.
 */
#include "device/family/Model21.h"

namespace
{
// index, max instances, channels, parameters, type, shared, bypass, mix, mix link, name
constexpr EFFECT_TYPE_ROW kEffectTypes[] = {
    {  0,  1, 1,     0,  -1,  -1,  -1,  -1,  -1, "NULL" },
    {  1,  1, 1,   178,  -1,  -1,  -1,  -1,  -1, "Global" },
    {  2,  1, 4,    99,  -1,  -1,  -1,  -1,  -1, "Controllers" },
    {  3, 16, 1,    35,  10,  -1,  -1,  -1,  -1, "Modifier" },
    {  4,  1, 1,     7,  -1,  -1,  -1,  -1,  -1, "Tuner" },
    {  5,  1, 1,    13,  -1,  -1,  -1,  -1,  -1, "IR Capture" },
    {  6, 64, 0,     0,  -1,  -1,  -1,  -1,  -1, "Shunt" },
    {  7,  1, 4,    42,  19,  -1,  -1,  -1,  -1, "Compressor" },
    {  8,  1, 4,    23,  20,  -1,  -1,  -1,  -1, "Graphic EQ" },
    {  9,  1, 4,    37,  -1,  -1,  -1,  -1,  -1, "Parametric EQ" },
    { 10,  1, 4,   152,  10,  -1,  -1,  -1,  -1, "Amp" },
    { 11,  1, 4,    78,  24,  -1,  -1,  -1,  -1, "Cabinet" },
    { 12,  1, 4,    73,  10,  -1,  -1,  -1,  -1, "Reverb" },
    { 13,  1, 4,    90,  10,  -1,  -1,  -1,  -1, "Delay" },
    { 14,  0, 4,   123, 118,  -1,  -1,  -1,  -1, "Multitap Delay" },
    { 15,  0, 4,    98,  94,  -1,  -1,  -1,  -1, "Plex Delay" },
    { 16,  1, 4,    35,  10,  -1,  -1,  -1,  -1, "Chorus" },
    { 17,  1, 4,    36,  10,  -1,  -1,  -1,  -1, "Flanger" },
    { 18,  1, 4,    24,  -1,  -1,  -1,  -1,  -1, "Rotary" },
    { 19,  1, 4,    39,  10,  -1,  -1,  -1,  -1, "Phaser" },
    { 20,  1, 4,    30,  10,  -1,  -1,  -1,  -1, "Wahwah" },
    { 21,  0, 4,    15,  -1,  -1,  -1,  -1,  -1, "Formant" },
    { 22,  1, 4,    25,  10,  -1,  -1,  -1,  -1, "Tremolo / Panner" },
    { 23,  1, 4,   140,  10,  -1,  -1,  -1,  -1, "Pitch Shifter" },
    { 24,  1, 4,    41,  10,  -1,  -1,  -1,  -1, "Filter" },
    { 25,  2, 4,    51,  10,  -1,  -1,  -1,  -1, "Drive" },
    { 26,  1, 4,    18,  14,  -1,  -1,  -1,  -1, "Enhancer" },
    { 27,  0, 0,     0,  -1,  -1,  -1,  -1,  -1, nullptr },
    { 28,  0, 4,    27,  -1,  -1,  -1,  -1,  -1, "Mixer" },
    { 29,  0, 1,    12,  -1,  -1,  -1,  -1,  -1, "Feedback Send" },
    { 30,  0, 1,    16,  -1,  -1,  -1,  -1,  -1, "Feedback Return" },
    { 31,  0, 4,    45,  -1,  -1,  -1,  -1,  -1, "Synth" },
    { 32,  0, 1,    77,  -1,  -1,  -1,  -1,  -1, "Vocoder" },
    { 33,  0, 2,    37,  32,  -1,  -1,  -1,  -1, "Megatap Delay" },
    { 34,  0, 2,    25,  -1,  -1,  -1,  -1,  -1, "Crossover" },
    { 35,  1, 4,    23,  19,  -1,  -1,  -1,  -1, "Gate / Expander" },
    { 36,  0, 2,    16,  14,  -1,  -1,  -1,  -1, "Ring Modulator" },
    { 37,  0, 4,    41,  -1,  -1,  -1,  -1,  -1, "Multiband Compressor" },
    { 38,  0, 4,    58,  10,  -1,  -1,  -1,  -1, "Ten-Tap Delay" },
    { 39,  0, 2,    44,  10,  -1,  -1,  -1,  -1, "Resonator" },
    { 40,  1, 4,    21,  15,  -1,  -1,  -1,  -1, "Volume / Pan" },
    { 41,  1, 4,    18,  -1,  -1,  -1,  -1,  -1, "Input 1" },
    { 42,  1, 4,    18,  -1,  -1,  -1,  -1,  -1, "Input 2" },
    { 43,  1, 4,    18,  -1,  -1,  -1,  -1,  -1, "Input 3" },
    { 44,  1, 4,    18,  -1,  -1,  -1,  -1,  -1, "Input 4" },
    { 45,  1, 4,    18,  -1,  -1,  -1,  -1,  -1, "Input USB" },
    { 46,  1, 4,    38,  -1,  -1,  -1,  -1,  -1, "Output 1" },
    { 47,  1, 4,    38,  -1,  -1,  -1,  -1,  -1, "Output 2" },
    { 48,  1, 4,    38,  -1,  -1,  -1,  -1,  -1, "Output 3" },
    { 49,  1, 4,    38,  -1,  -1,  -1,  -1,  -1, "Output 4" },
    { 50,  0, 1,    34,  -1,  -1,  -1,  -1,  -1, "Looper" },
    { 51,  0, 1,    32,  -1,  -1,  -1,  -1,  -1, "Timbrex" },
    { 52,  0, 1,    16,  -1,  -1,  -1,  -1,  -1, "Realtime Analyzer" },
    { 53,  0, 1,   139,  -1,  -1,  -1,  -1,  -1, "Scene MIDI" },
    { 54,  0, 6,    17,  -1,  -1,  -1,  -1,  -1, "Multiplexer" },
    { 55,  0, 4,    35,  -1,  -1,  -1,  -1,  -1, "IR Player" },
    { 56,  1, 1,     0,  -1,  -1,  -1,  -1,  -1, "Foot Controller" },
    { 57,  1, 1,     0,  -1,  -1,  -1,  -1,  -1, "Preset Pedl" },
    { 58,  1, 1,   360,  -1,  -1,  -1,  -1,  -1, "Performance" },
    { 59,  0, 4,    24,  23,  -1,  -1,  -1,  -1, "Dynamic Distortion" },
    { 60,  1, 1,   117,  -1,  -1,  -1,  -1,  -1, "Patch" },
    { 61,  1, 1,     0,  -1,  -1,  -1,  -1,  -1, "Effect Ctrl" },
    { 62,  1, 1,     0,  -1,  -1,  -1,  -1,  -1, "4CM" },
    { 63,  2, 4,    44,  10,  -1,  -1,  -1,  -1, "NAM Player" },
    { -1,  0, 0,     0,  -1,  -1,  -1,  -1,  -1, nullptr },
};

// NAM Player covers two ids here, 209 and 210, in step with its two instances in kEffectTypes;
// model 0x14 has a run of one. The row starting with -1 ends the list.
constexpr BLOCK_ID_RUN kOwnRuns[] = {
    { 59, 202, 4, "Dynamic Distortion" },
    { 60, 206, 1, "Patch Control" },
    { 61, 207, 1, "Ctrl" },
    { 62, 208, 1, "4CM" },
    { 63, 209, 2, "NAM Player" },
    { 6, 212, 1, "Shunt" },
    { -1, 0, 0, nullptr },
};

// Block ids again, not type indexes: block 62 is shown as Cab, while type 62 is the 4CM row. Ids
// without an entry are not renamed.
constexpr BLOCK_NAME_ROW kRenames[] = {
    { 36, "IR Capture" }, { 62, "Cab" },
    { -1, nullptr },
};
} // namespace

const DeviceFamilyTables& Model21::Tables()
{
    // The unit suffixes are the very array model 0x14 uses, so a change to those rows shows up in
    // both families. The other rows belong to this family alone. The object is built once, even
    // when several threads make the first call together.
    static const DeviceFamilyTables tables (kEffectTypes, DeviceFamilyTables::CommonBlockRuns(), kOwnRuns,
                                            kRenames, Model20::kUnits, { 212, 212, 64 });
    return tables;
}

bool Model21::CanSetChannel (uint16_t blockId, uint8_t model)
{
    // The byte is tested here and then replaced by 0x14, because the model 0x14 function refuses
    // every other value. Passing 0x15 through would make the answer false for every block.
    return (model == 0x14 || model == 0x15) && Model20::CanSetChannel (blockId, 0x14);
}

bool Model21::CanBypassBlock (uint16_t blockId, uint8_t model)
{
    // Shunts are ruled out first because the model 0x14 function works from a list of exceptions
    // that does not name them, and would answer true for id 212. The byte is replaced by 0x14 for
    // the same reason as in CanSetChannel.
    return (model == 0x14 || model == 0x15) && ! IsShunt (blockId) && Model20::CanBypassBlock (blockId, 0x14);
}

// The block's type is looked up in this family's tables, and the parameter number then comes from
// the model 0x14 rule. That works because types 12 to 15 and 23 mean the same effects in both
// tables.
int Model21::GetFixedTempoParamId (uint16_t blockId) { return Tables().GetFixedTempoParamId (blockId, Model20::FixedTempoParamOfType); }

bool Model21::GetValueRangeOfKind (int16_t kind, int& low, int& high)
{
    // Kinds start at 10 as in model 0x14, but the upper bound is 37 instead of 36. Keep the two
    // bounds separate when either family changes.
    return DeviceFamilyTables::GetValueRangeOfKind (kind, 10, 37, low, high);
}

// Bank 1 is placed after 256 ids of bank 0: slot 5 is id 5 in bank 0 and 261 in bank 1. Any other
// bank gives -1 through the model 0x14 function. Slots are not range-checked, so a bank 0 slot of
// 256 or more would share an id with bank 1.
int Model21::CabSlotId (int bank, int slot) { return bank == 1 ? 256 + slot : Model20::CabSlotId (bank, slot); }
bool Model21::IsFirmwareAbove2 (const DEVICE_INFO& info) { return IsModelFirmwareAbove (info, 0x15, 2); }
// The slot count matches model 0x14, but the firmware threshold is 2 here and 4 there, so the two
// functions cannot stand in for each other. The capabilities argument is not read.
int Model21::GetPlenixCabSlots (const DEVICE_INFO& info, const DEVICE_CAPS&) { return IsFirmwareAbove2 (info) ? 128 : 0; }
