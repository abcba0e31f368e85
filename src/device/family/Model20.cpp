/*
 * Holds the definitions of the model 0x14 family and the helpers it shares with model 0x15.
 * Questions about block types go through Tables(), built once from the constant rows below,
 * whereas channel and bypass rules are written out as block id ranges. The shared helpers work on
 * plain numbers and text: grid cells, scenes, cab slot names, and preset names that
 * FormatPresetName and ParsePresetName convert in opposite directions. Nothing here keeps state
 * between calls except the finished table, so the order of calls does not matter.
 */
#include "device/family/Model20.h"

#include "device/family/BlockIds.h"

#include <cstring>

namespace
{
// index, max instances, channels, parameters, type, shared, bypass, mix, mix link, name
constexpr EFFECT_TYPE_ROW kEffectTypes[] = {
    {  0,  1, 1,     0,  -1,  -1,  -1,  -1,  -1, "NULL" },
    {  1,  1, 1,   167,  -1,  -1,  -1,  -1,  -1, "Global" },
    {  2,  1, 4,    99,  -1,  -1,  -1,  -1,  -1, "Controllers" },
    {  3, 16, 1,    35,  10,  -1,  -1,  -1,  -1, "Modifier" },
    {  4,  1, 1,     7,  -1,  -1,  -1,  -1,  -1, "Tuner" },
    {  5,  1, 1,    13,  -1,  -1,  -1,  -1,  -1, "IR Capture" },
    {  6,  0, 0,     0,  -1,  -1,  -1,  -1,  -1, "Shunt" },
    {  7,  4, 4,    42,  19,  -1,  -1,  -1,  -1, "Compressor" },
    {  8,  4, 4,    23,  20,  -1,  -1,  -1,  -1, "Graphic EQ" },
    {  9,  4, 4,    37,  -1,  -1,  -1,  -1,  -1, "Parametric EQ" },
    { 10,  0, 4,   150,  10,  -1,  -1,  -1,  -1, "Amplifier" },
    { 11,  0, 4,    95,  41,  -1,  -1,  -1,  -1, "Cabinet" },
    { 12,  2, 4,    73,  10,  -1,  -1,  -1,  -1, "Reverb" },
    { 13,  4, 4,    90,  10,  -1,  -1,  -1,  -1, "Delay" },
    { 14,  4, 4,   123, 118,  -1,  -1,  -1,  -1, "Multi Delay" },
    { 15,  4, 4,    98,  94,  -1,  -1,  -1,  -1, "Plex Delay" },
    { 16,  4, 4,    35,  10,  -1,  -1,  -1,  -1, "Chorus" },
    { 17,  4, 4,    36,  10,  -1,  -1,  -1,  -1, "Flanger" },
    { 18,  4, 4,    24,  -1,  -1,  -1,  -1,  -1, "Rotary" },
    { 19,  4, 4,    39,  10,  -1,  -1,  -1,  -1, "Phaser" },
    { 20,  4, 4,    30,  10,  -1,  -1,  -1,  -1, "Wahwah" },
    { 21,  4, 4,    15,  -1,  -1,  -1,  -1,  -1, "Formant" },
    { 22,  4, 4,    25,  10,  -1,  -1,  -1,  -1, "Tremolo / Panner" },
    { 23,  2, 4,   140,  10,  -1,  -1,  -1,  -1, "Pitch Shifter" },
    { 24,  4, 4,    41,  10,  -1,  -1,  -1,  -1, "Filter" },
    { 25,  4, 4,    51,  10,  -1,  -1,  -1,  -1, "Drive" },
    { 26,  4, 4,    18,  14,  -1,  -1,  -1,  -1, "Enhancer" },
    { 27,  0, 0,     0,  -1,  -1,  -1,  -1,  -1, nullptr },
    { 28,  0, 4,    27,  -1,  -1,  -1,  -1,  -1, "Mixer" },
    { 29,  0, 1,    12,  -1,  -1,  -1,  -1,  -1, "Feedback Send" },
    { 30,  0, 1,    16,  -1,  -1,  -1,  -1,  -1, "Feedback Return" },
    { 31,  2, 4,    45,  -1,  -1,  -1,  -1,  -1, "Synth" },
    { 32,  0, 1,    77,  -1,  -1,  -1,  -1,  -1, "Vocoder" },
    { 33,  4, 2,    37,  32,  -1,  -1,  -1,  -1, "Megatap Delay" },
    { 34,  0, 2,    25,  -1,  -1,  -1,  -1,  -1, "Crossover" },
    { 35,  4, 4,    23,  19,  -1,  -1,  -1,  -1, "Gate / Expander" },
    { 36,  1, 2,    16,  14,  -1,  -1,  -1,  -1, "Ring Modulator" },
    { 37,  0, 4,    41,  -1,  -1,  -1,  -1,  -1, "Multiband Compressor" },
    { 38,  0, 4,    58,  10,  -1,  -1,  -1,  -1, "Ten-Tap Delay" },
    { 39,  4, 2,    44,  10,  -1,  -1,  -1,  -1, "Resonator" },
    { 40,  4, 4,    21,  15,  -1,  -1,  -1,  -1, "Volume / Pan" },
    { 41,  1, 1,    18,  -1,  -1,  -1,  -1,  -1, "Input 1" },
    { 42,  1, 1,    18,  -1,  -1,  -1,  -1,  -1, "Input 2" },
    { 43,  1, 1,    18,  -1,  -1,  -1,  -1,  -1, "Input 3" },
    { 44,  1, 1,    18,  -1,  -1,  -1,  -1,  -1, "Input 4" },
    { 45,  1, 1,    18,  -1,  -1,  -1,  -1,  -1, "Input USB" },
    { 46,  1, 1,    38,  -1,  -1,  -1,  -1,  -1, "Output 1" },
    { 47,  1, 1,    38,  -1,  -1,  -1,  -1,  -1, "Output 2" },
    { 48,  1, 1,    38,  -1,  -1,  -1,  -1,  -1, "Output 3" },
    { 49,  1, 1,    38,  -1,  -1,  -1,  -1,  -1, "Output 4" },
    { 50,  0, 1,    34,  -1,  -1,  -1,  -1,  -1, "Looper" },
    { 51,  0, 1,    32,  -1,  -1,  -1,  -1,  -1, "Timbrex" },
    { 52,  0, 1,    16,  -1,  -1,  -1,  -1,  -1, "Realtime Analyzer" },
    { 53,  0, 1,   139,  -1,  -1,  -1,  -1,  -1, "Scene MIDI" },
    { 54,  0, 6,    17,  -1,  -1,  -1,  -1,  -1, "Multiplexer" },
    { 55,  1, 4,    30,  -1,  -1,  -1,  -1,  -1, "IR Player" },
    { 56,  1, 1,     0,  -1,  -1,  -1,  -1,  -1, "Foot Controller" },
    { 57,  1, 1,     0,  -1,  -1,  -1,  -1,  -1, "Preset Pedl" },
    { 58,  1, 1,   360,  -1,  -1,  -1,  -1,  -1, "Performance" },
    { 59,  0, 4,    24,  23,  -1,  -1,  -1,  -1, "Dynamic Distortion" },
    { 60,  1, 1,   113,  -1,  -1,  -1,  -1,  -1, "Patch" },
    { 61,  1, 1,     0,  -1,  -1,  -1,  -1,  -1, "Effect Ctrl" },
    { 62,  1, 1,     0,  -1,  -1,  -1,  -1,  -1, "4CM" },
    { 63,  1, 4,    44,  10,  -1,  -1,  -1,  -1, "NAM Player" },
    { -1,  0, 0,     0,  -1,  -1,  -1,  -1,  -1, nullptr },
};

// Type indexes and block ids differ between families and must not be carried over unchanged: id
// 206 is Patch Control here but a NAM Player in model 0x12, and NAM Player is type 63 here but 60
// there.
constexpr BLOCK_ID_RUN kOwnRuns[] = {
    { 59, 202, 4, "Dynamic Distortion" },
    { 60, 206, 1, "Patch Control" },
    { 61, 207, 1, "Ctrl" },
    { 62, 208, 1, "4CM" },
    { 63, 209, 1, "NAM Player" },
    { 6, 212, 1, "Shunt" },
    { -1, 0, 0, nullptr },
};

// The first value is a block id, and the name applies to that one block rather than to its whole
// type.
constexpr BLOCK_NAME_ROW kRenames[] = {
    { 150, "Ring Modulator" }, { 195, "IR Player" }, { 196, "NAM Cab" }, { 210, "NAM Player 2" },
    { -1, nullptr },
};

constexpr int kPresets = 104;   // 26 banks of 4
} // namespace

// Defined outside the unnamed namespace because the model 0x15 tables use the same rows. The -1
// row marks the end and has to stay last.
const UNIT_ROW Model20Common::kUnits[] = {
    { 0, "" }, { 1, "dB" }, { 2, "Hz" }, { 3, "sec" }, { 4, "ms" }, { 5, "%" }, { 6, "deg" },
    { 7, "ct" }, { 8, "pF" }, { 9, "mm" }, { 10, "BPM" }, { 11, "meters" }, { -1, nullptr },
};

const DeviceFamilyTables& Model20::Tables()
{
    // Built on the first call and kept for the life of the program, so callers may hold on to the
    // reference.
    static const DeviceFamilyTables tables (kEffectTypes, DeviceFamilyTables::CommonBlockRuns(), kOwnRuns,
                                            kRenames, kUnits, { 212, 212, 0 });
    return tables;
}

// The last two arguments are the grid size, one row by six columns. GridCellPosition must use the
// same pair, or an index would not convert back to its own cell.
int Model20Common::GridCellIndex (unsigned row, unsigned column) { return DeviceFamilyTables::GridCellIndex (row, column, 1, 6); }
bool Model20Common::GridCellPosition (int cell, int& row, int& column) { return DeviceFamilyTables::GridCellPosition (cell, row, column, 1, 6); }

bool Model20::CanSetChannel (uint16_t blockId, uint8_t model)
{
    // Only this exact model byte is accepted, so the model 0x15 family passes 0x14 when it borrows
    // this function.
    if (model != 0x14)
        return false;
    // These refusals must come before the final range test, which would otherwise accept 37 to 45,
    // 201 and 206.
    if ((blockId >= 37 && blockId <= 45) || blockId == 2 || blockId == 201 || blockId == 206)
        return false;
    // Ids 134 to 190 follow the live family's rule, asked as model 0x10. The :: reaches the free
    // function instead of this member.
    if (blockId >= 134 && blockId <= 190)
        return ::CanSetChannel (blockId, 0x10);
    // With the cases above already gone, this accepts 46 to 133, 191 to 198, 202 to 205 and 207 to
    // 210. Everything else, including the Shunt id 212, is refused.
    return blockId >= 37 && blockId <= 210 && blockId != 199 && blockId != 200;
}

bool Model20::CanBypassBlock (uint16_t blockId, uint8_t model)
{
    if (model != 0x14)
        return false;
    // A list of exceptions: an id not named here gives true, even one that belongs to no block.
    // Check the id with the tables first when it comes from outside. Shunts are not named either,
    // which is why the model 0x15 version tests for them itself.
    return ! (blockId == 0 || blockId == 2 || (blockId >= 126 && blockId <= 129)
              || (blockId >= 182 && blockId <= 185) || blockId == 190);
}

// Both model bytes are accepted, so the two families can share this function without translating
// the byte.
int Model20Common::GetSceneCount (uint8_t model) { return model == 0x14 || model == 0x15 ? 4 : -1; }
bool Model20Common::ParseSceneNumber (const juce::String& text, int& sceneIndex) { return DeviceFamilyTables::ParseSceneNumber (text, sceneIndex, 4); }

void Model20Common::BuildPresetLabelList (int count, const juce::String& prefix, const juce::String& suffix,
                           juce::StringArray& labels)
{
    // Four labels share a letter, so i = 5 gives B2. Labels are added to whatever the array
    // already holds, and a count of zero or less adds nothing. Letters stay within A to Z for
    // counts up to 104.
    for (int i = 0; i < count; ++i)
        labels.add (prefix + juce::String::charToString ((juce::juce_wchar) ('A' + i / 4)) + juce::String (i % 4 + 1) + suffix);
}

bool Model20Common::FormatPresetName (int preset, juce::String& text)
{
    // Checked before anything is written, so a refused number leaves the caller's text alone. The
    // last valid preset, 103, gives 103 / 4 = 25 for Z and 103 % 4 + 1 = 4, hence Z4.
    if (preset < 0 || preset >= kPresets)
        return false;
    text = juce::String::charToString ((juce::juce_wchar) ('A' + preset / 4)) + juce::String (preset % 4 + 1);
    return true;
}

bool Model20Common::ParsePresetName (const juce::String& text, int& preset)
{
    // Blanks around the name are ignored, but exactly two characters must remain, which also makes
    // the two index reads below valid.
    const auto t = text.trim();
    if (t.length() != 2)
        return false;
    const auto letter = juce::CharacterFunctions::toUpperCase (t[0]);
    const auto digit = t[1];
    // The letter is already in upper case here. These limits alone keep the result within 0 to
    // 103, so no test against kPresets follows.
    if (letter < 'A' || letter > 'Z' || digit < '1' || digit > '4')
        return false;
    // Reverses FormatPresetName: "b3" becomes 1 * 4 + 2 = 6, and 6 formats as B3 again.
    preset = (int) (letter - 'A') * 4 + (int) (digit - '1');
    return true;
}

int Model20Common::GetOutputParamId (uint16_t) { return -1; }

int Model20::FixedTempoParamOfType (int type)
{
    switch (type)
    {
        // These are type indexes from kEffectTypes, not block ids. The model 0x15 family uses this
        // function with its own tables, so the five types must keep the same indexes in both.
        case 12: case 13: case 14: case 15: case 23: return 7;
        default: return -1;
    }
}

int Model20::GetFixedTempoParamId (uint16_t blockId) { return Tables().GetFixedTempoParamId (blockId, FixedTempoParamOfType); }

bool Model20::GetValueRangeOfKind (int16_t kind, int& low, int& high)
{
    // this family counts its value kinds from 10
    return DeviceFamilyTables::GetValueRangeOfKind (kind, 10, 36, low, high);
}

// Bank 0 is the only bank with packed ids, and its id is the slot itself. The slot is not
// range-checked.
int Model20::CabSlotId (int bank, int slot) { return bank == 0 ? slot : -1; }
int Model20Common::CabBankOfIndex (int) { return -1; }
int Model20Common::UserCabBankIndex (int) { return -1; }
// Slots count from 0 but are shown from 1, so slot 0 reads 001 and slot 127 reads 128. The bank is
// ignored.
void Model20Common::FormatCabSlotName (int, int slot, juce::String& text) { text = juce::String::formatted ("%03d", slot + 1); }
bool Model20::IsFirmwareAbove4 (const DEVICE_INFO& info) { return IsModelFirmwareAbove (info, 0x14, 4); }
// Either the full 128 slots or none, decided by firmware alone; the capabilities argument is not
// read.
int Model20::GetPlenixCabSlots (const DEVICE_INFO& info, const DEVICE_CAPS&) { return IsFirmwareAbove4 (info) ? 128 : 0; }

void Model20Common::NormalizeShortBlockState (const uint8_t* data, int length, SHORT_BLOCK_STATE& state)
{
    // Clearing comes first so that a null pointer or a wrong length leaves zeros, not the previous
    // reply. Only a reply of exactly 54 bytes is copied; a shorter one would make memcpy read past
    // its end.
    state.fill (0);
    if (data != nullptr && length == (int) state.size())
        std::memcpy (state.data(), data, state.size());
}
