/*
 * Holds the effect type, block id and unit tables of one device family and answers questions about
 * them. Most functions pass straight to a single shared table object, built on first use from the
 * rows here and the id runs common to several families. The channel and bypass rules are not in
 * those tables: they are decided here from id ranges and two bit masks, and only for model byte
 * 0x10.
 */
#include "device/family/BlockIds.h"

#include <cmath>

namespace
{
// index, max instances, channels, parameters, type, shared, bypass, mix, mix link, name
constexpr EFFECT_TYPE_ROW kEffectTypes[] = {
    {  0,  1, 1,     0, -1, -1, -1, -1, -1, "NULL" },
    {  1,  1, 1, 14659, -1, -1, -1, -1, -1, "Global" },
    {  2,  1, 4,   178, -1, -1, -1, -1, -1, "Controllers" },
    {  3, 32, 1,    25,  0, -1, -1, -1, -1, "Modifier" },
    {  4,  1, 1,     7, -1, -1, -1, -1, -1, "Tuner" },
    {  5,  1, 1,     3, -1, -1, -1, -1, -1, "IR Capture" },
    {  6, 64, 0,     0, -1, -1, -1, -1, -1, "Shunt" },
    {  7,  4, 4,    37, 12, 14,  9, 11, -1, "Compressor" },
    {  8,  4, 4,    20, 15, 13, 18, 10, 14, "Graphic EQ" },
    {  9,  4, 4,    33, -1, 22, 24, -1, 23, "Parametric EQ" },
    { 10,  2, 4,   142,  0, 23, 28, -1, -1, "Amplifier" },
    { 11,  2, 4,   106, 31, 30, 32, -1, -1, "Cabinet" },
    { 12,  2, 4,    71,  0, 16, 22, 13, 17, "Reverb" },
    { 13,  4, 4,    89,  0, 20, 22, 17, 21, "Delay" },
    { 14,  2, 4,   121,  0, 34, 37, 31, 35, "Multi Delay" },
    { 15,  2, 4,    96,  0, 76, 78, 73, 77, "Plex Delay" },
    { 16,  2, 4,    32,  0, 13, 15, 10, 14, "Chorus" },
    { 17,  2, 4,    33,  0, 14, 16, 11, 15, "Flanger" },
    { 18,  2, 4,    21, -1,  8, 11,  5, -1, "Rotary" },
    { 19,  2, 4,    36,  0, 14, 16, 11, 15, "Phaser" },
    { 20,  2, 4,    25,  0,  8, 12,  9, -1, "Wahwah" },
    { 21,  2, 4,    12, -1,  9,  8,  5, 10, "Formant" },
    { 22,  2, 4,    22,  0,  9, 14,  6, 10, "Tremolo / Panner" },
    { 23,  2, 4,   116,  0, 41, 44, 38, 42, "Pitch Shifter" },
    { 24,  4, 4,    42,  0,  6,  8, -1, -1, "Filter" },
    { 25,  4, 4,    44,  0,  5,  7,  4, -1, "Drive" },
    { 26,  2, 4,    12,  6, -1,  5, -1, -1, "Enhancer" },
    { 27,  0, 0,     0, -1, -1, -1, -1, -1, nullptr },
    { 28,  4, 4,    23, -1, 15, 16, -1, -1, "Mixer" },
    { 29,  2, 1,     2, -1, -1, -1, -1, -1, "Feedback Send" },
    { 30,  2, 1,     6, -1,  3,  5, -1,  4, "Feedback Return" },
    { 31,  2, 4,    42, -1, 26, 28, 23, 27, "Synth" },
    { 32,  1, 1,    67, -1, 16, 18, 13, 17, "Vocoder" },
    { 33,  2, 2,    35, 28, 20, 22, 17, 21, "Megatap Delay" },
    { 34,  2, 2,    15, -1, 13, 14, 10, -1, "Crossover" },
    { 35,  4, 4,    19, 14, 11, 12,  8, -1, "Gate / Expander" },
    { 36,  1, 2,    13, 10,  7,  9,  4,  8, "Ring Modulator" },
    { 37,  2, 4,    37, -1, 26, 27, 23, -1, "Multiband Compressor" },
    { 38,  2, 4,    48,  0, 43, 45, 40, 44, "Ten-Tap Delay" },
    { 39,  2, 2,    40,  0, 36, 38, 33, 37, "Resonator" },
    { 40,  4, 4,    15,  9,  7,  3, -1, -1, "Volume / Pan" },
    { 41,  1, 4,    10, -1, -1,  6, -1, -1, "Input 1" },
    { 42,  1, 4,    10, -1, -1,  6, -1, -1, "Input 2" },
    { 43,  1, 4,    10, -1, -1,  6, -1, -1, "Input 3" },
    { 44,  1, 4,    10, -1, -1,  6, -1, -1, "Input 4" },
    { 45,  1, 4,    10, -1, -1,  6, -1, -1, "Input USB" },
    { 46,  1, 4,    26, -1, 14, 15, -1, -1, "Output 1" },
    { 47,  1, 4,    26, -1, 14, 15, -1, -1, "Output 2" },
    { 48,  1, 4,    26, -1, 14, 15, -1, -1, "Output 3" },
    { 49,  1, 4,    26, -1, 14, 15, -1, -1, "Output 4" },
    { 50,  1, 1,    24, -1,  3,  4, -1, -1, "Looper" },
    { 51,  1, 1,    22, -1,  7,  8, -1, -1, "Timbrex" },
    { 52,  1, 1,     6, -1, -1, -1, -1, -1, "Realtime Analyzer" },
    { 53,  1, 1,   257, -1, -1, -1, -1, -1, "Scene MIDI" },
    { 54,  2, 6,     7, -1,  4,  5, -1, -1, "Multiplexer" },
    { 55,  2, 4,    20, -1,  9, 10, -1, -1, "IR Player" },
    { 56,  1, 1,  6517, -1, -1, -1, -1, -1, "Foot Controller" },
    { 57,  1, 1,  1525, -1, -1, -1, -1, -1, "Preset Pedl" },
    { 58,  1, 1,   350, -1, -1, -1, -1, -1, "Performance" },
    { 59,  2, 4,    14, 13, 10, 11, -1, -1, "Dynamic Distortion" },
    { 60,  2, 4,    27,  0,  3,  4, -1, -1, "NAM Player" },
    { -1,  0, 0,     0, -1, -1, -1, -1, -1, nullptr },
};

// Adds ids 202-209 behind the common runs, which end at 201. The shunt run lists just its first
// id; the other 63 are recognised by the shunt rule given to the table object. The row with type
// -1 ends the list and must stay last.
constexpr BLOCK_ID_RUN kLiveBlockRuns[] = {
    { 59,  202,  4, "Dynamic Distortion" },
    { 60,  206,  4, "NAM Player" },
    {  6, 1024,  1, "Shunt" },
    { -1,    0,  0, nullptr },
};

} // namespace

// Text is matched against the suffixes from top to bottom and the first hit wins, so the row order
// matters; code -1 ends the table.
const UNIT_ROW kLiveUnits[] = {
    { 0, "" }, { 1, "dB" }, { 2, "Hz" }, { 3, "sec" }, { 4, "ms" }, { 5, "%" },
    { 6, "deg" }, { 7, "ct" }, { 8, "pF" }, { 10, "cm" }, { 14, "SAMPLES" }, { -1, nullptr },
};

namespace
{
// Ids 134-190 that may change channel: bit (id - 134).
constexpr uint64_t kChannelMask134 = 0x0000F000FFFFFFF0ull;
// Ids 174-190 that may NOT be bypassed: bit (id - 174).
constexpr uint32_t kNoBypassMask174 = 0x10F0F;
} // namespace

// The local static is built once, on the first call, and C++ makes that initialisation
// thread-safe; later calls only read it. No renames are passed. Both shunt thresholds are 1024, so
// any id from there up has type 6, but only 1024-1087 are shunts.
const DeviceFamilyTables& LiveFamilyTables()
{
    static const DeviceFamilyTables tables (kEffectTypes, DeviceFamilyTables::CommonBlockRuns(), kLiveBlockRuns, nullptr, kLiveUnits,
                                            { kFirstShuntId, kFirstShuntId, kShuntCount });
    return tables;
}

int GetEffectTypeCount() { return LiveFamilyTables().TypeCount(); }

// The type 6 row is skipped in the first loop because the second adds all 64 shunts; otherwise
// 1024 would appear twice. The result is 210 ordinary ids followed by 64 shunt ids.
juce::Array<uint16_t> GetAllBlockIds()
{
    juce::Array<uint16_t> ids;
    for (const auto& row : LiveFamilyTables().TypeIds())
        if (row.type != 6)
            ids.add (row.blockId);
    for (int i = 0; i < kShuntCount; ++i)
        ids.add ((uint16_t) (kFirstShuntId + i));
    return ids;
}

int GridCellIndex (unsigned row, unsigned column) { return DeviceFamilyTables::GridCellIndex (row, column, kGridRows, kGridColumns); }
bool GridCellPosition (int cell, int& row, int& column) { return DeviceFamilyTables::GridCellPosition (cell, row, column, kGridRows, kGridColumns); }

bool IsShunt (uint16_t blockId) { return LiveFamilyTables().IsShunt (blockId); }
// Only the low 16 bits count as the id, so 65536 is refused just like 0.
bool IsBlockArgument (int blockId) { return (blockId & 0xFFFF) != 0 && ! IsShunt ((uint16_t) (blockId & 0xFFFF)); }
bool IsValidBlockId (uint16_t blockId) { return LiveFamilyTables().IsValidBlockId (blockId); }

// The mask settles ids 134-190 first, and the range at the end covers the rest. Ids 3-36 fail that
// range, 199-201 are taken out of it by hand, and 2 is let in although it lies below it. Id 140,
// for example, tests bit 6, which is set.
bool CanSetChannel (uint16_t blockId, uint8_t model)
{
    if (model != 0x10)
        return false;
    if (blockId >= 134 && blockId <= 190)
        return ((kChannelMask134 >> (blockId - 134)) & 1) != 0;
    if (blockId == 2)
        return true;
    if (blockId >= 199 && blockId <= 201)
        return false;
    return blockId >= 37 && blockId <= 209;
}

// Works by exclusion: what no test refuses may be bypassed. Block 2 and the four mixers (126-129)
// are refused by id, and 174-190 by the mask, which covers the analyzer (174-177), Feedback Send
// (182-185) and 190. Id 178 tests bit 4, which is clear, so it can be bypassed.
bool CanBypassBlock (uint16_t blockId, uint8_t model)
{
    if (model != 0x10 || blockId == 0 || IsShunt (blockId))
        return false;
    if (blockId == 2 || (blockId >= 126 && blockId <= 129))
        return false;
    if (blockId >= 174 && blockId <= 190)
        return ((kNoBypassMask174 >> (blockId - 174)) & 1) == 0;
    return true;
}

int GetEffectType (uint16_t blockId) { return LiveFamilyTables().GetEffectType (blockId); }
int GetEffectIdOfType (int type) { return LiveFamilyTables().FirstIdOfType (type); }
// Type 6 appends just 1024, as the shunt run has a single entry; GetAllBlockIds is the way to get
// all 64.
void GetEffectIdsOfType (int type, juce::Array<uint16_t>& ids) { LiveFamilyTables().GetEffectIdsOfType (type, ids); }
bool IsSameEffectType (uint16_t a, uint16_t b) { return LiveFamilyTables().IsSameEffectType (a, b); }

bool GetBlockName (uint16_t blockId, juce::String& text, bool dropInstance)
{
    // The last argument makes every shunt id read "Shunt", not only the one that has a name row.
    return LiveFamilyTables().GetBlockName (blockId, text, dropInstance, true);
}

bool GetEffectTypeName (int type, juce::String& text) { return LiveFamilyTables().GetEffectTypeName (type, text); }
bool GetBlockTypeName (uint16_t blockId, juce::String& text) { return LiveFamilyTables().GetBlockTypeName (blockId, text); }
int GetMaxInstances (int type) { return LiveFamilyTables().GetMaxInstances (type); }
int GetChannelCount (int type) { return LiveFamilyTables().GetChannelCount (type); }

int GetSceneCount (uint8_t model) { return model == 0x10 ? 8 : -1; }

bool ParseSceneNumber (const juce::String& text, int& sceneIndex)
{
    return DeviceFamilyTables::ParseSceneNumber (text, sceneIndex, 8);
}

// The number runs on across banks while the letter follows the position in the list: with count
// 512 and first number 0, entry 127 is "A:127", entry 128 is "B:128" and the last is "D:511".
// Labels are added behind whatever the array already holds.
void BuildPresetLabelList (int count, int firstNumber, const juce::String& prefix,
                           const juce::String& suffix, juce::StringArray& labels)
{
    // Also keeps zero and negative counts away from the logarithm below.
    if (count <= 0)
        return;
    // Digits of the count, not of the highest number: 512 gives 3. Padding never shortens, so a
    // larger number is simply wider.
    const int width = (int) std::log10 ((float) count) + 1;
    for (int i = 0; i < count; ++i)
    {
        const auto number = juce::String (firstNumber + i).paddedLeft ('0', width);
        const auto bank = juce::String::charToString ((juce::juce_wchar) ('A' + i / 128));
        labels.add (prefix + bank + ":" + number + suffix);
    }
}
