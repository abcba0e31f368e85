#include "device/emulator/Vort3EmulatorPresetBank.h"

#include "device/emulator/Vort3EmulatorBlockEditing.h"
#include "device/emulator/Vort3EmulatorCatalogue.h"

#include "device/link/SysExUtils.h"
#include "device/family/BlockIds.h"
#include "device/presets/Era3PresetContent.h"
#include "device/presets/Era3PresetFamilyInfo.h"
#include "device/presets/PresetHuffman.h"
#include "device/presets/PresetTranslatorEra3.h"

#include <algorithm>
#include <cstring>
#include <map>
#include <mutex>
#include <vector>

namespace
{
constexpr int kHeaderBytes = 76;
constexpr int kNameOffset = 8;
constexpr int kNameBytes = 32;
constexpr uint16_t kMarker = 0xAA55;
constexpr int kBlockHeadWords = 20;
constexpr int kInputBlock = 37;
constexpr int kOutputBlock = 42;
constexpr uint8_t kEmulatedModel = 0x10;


// Effect types of a rig in signal order, each with the chance (in percent) that a
// preset uses it; amp and cab are always there.
struct STAGE
{
    int type;
    int percent;
};
const STAGE kStages[] = { { 35, 30 }, { 20, 15 }, { 7, 40 }, { 25, 50 }, { 10, 100 }, { 11, 100 },
                          { 16, 25 }, { 19, 15 }, { 17, 10 }, { 13, 70 }, { 12, 85 } };
constexpr int kDelayType = 13;
constexpr int kReverbType = 12;

// Blocks whose records a preset carries whatever its grid holds: controllers, the 32
// modifiers, the preset pedal and performance blocks.
std::vector<int> PresetWideBlocks()
{
    std::vector<int> ids { 2 };
    for (int id = 3; id <= 34; ++id)
        ids.push_back (id);
    ids.push_back (200);
    ids.push_back (201);
    return ids;
}

// Knob positions in tenths, as the device stores a normalised value.
const uint16_t kKnob[] = { 0x0000, 0x1999, 0x3333, 0x4CCC, 0x6666, 0x7FFF,
                           0x9998, 0xB332, 0xCCCB, 0xE665, 0xFFFE };

struct CELL
{
    int column, row, blockId, connection;
};

// Neighbouring seeds start juce::Random off alike: spread the preset numbers first.
juce::int64 SeedOf (int number, int stream)
{
    auto z = (uint64_t) number * 0x9E3779B97F4A7C15ull + (uint64_t) stream;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return (juce::int64) (z ^ (z >> 31));
}

void Put (std::vector<uint8_t>& out, uint16_t w)
{
    out.push_back (uint8_t (w & 0xFF));
    out.push_back (uint8_t (w >> 8));
}

void PutWord (uint8_t* d, int word, uint16_t w)
{
    d[2 * word] = uint8_t (w & 0xFF);
    d[2 * word + 1] = uint8_t (w >> 8);
}

uint16_t WordAt (const uint8_t* d, int word) { return uint16_t (d[2 * word] | (d[2 * word + 1] << 8)); }

bool IsPacked (const juce::MemoryBlock& packed)
{
    return packed.getSize() >= (size_t) kHeaderBytes
           && WordAt (static_cast<const uint8_t*> (packed.getData()), 1) == kMarker;
}

// The grid of one rig: input, the chosen stages, shunts up to the last column but
// one, the output in the last. Delay and reverb sometimes run side by side.
std::vector<CELL> LayOutRig (const std::vector<int>& types, int columns, bool parallel)
{
    std::vector<CELL> cells { { 0, 0, kInputBlock, 0 } };
    int column = 1, feeding = 0x01;
    for (size_t i = 0; i < types.size(); ++i)
    {
        const int id = GetEffectIdOfType (types[i]);
        if (parallel && types[i] == kDelayType && i + 1 < types.size() && types[i + 1] == kReverbType)
        {
            cells.push_back ({ column, 0, id, feeding });
            cells.push_back ({ column, 1, GetEffectIdOfType (kReverbType), feeding });
            feeding = 0x03;
            ++i;
        }
        else
        {
            cells.push_back ({ column, 0, id, feeding });
            feeding = 0x01;
        }
        ++column;
    }
    for (int shunt = 0; column < columns - 1; ++column, ++shunt)
    {
        cells.push_back ({ column, 0, kFirstShuntId + shunt, feeding });
        feeding = 0x01;
    }
    cells.push_back ({ column, 0, kOutputBlock, feeding });
    return cells;
}

/** One channel's data words of every parameter at its default, by effect type; each
    type's made once, as the bank is generated preset by preset on any thread. */
const std::vector<uint16_t>& DefaultWords (int effectType)
{
    static std::mutex lock;
    static std::map<int, std::vector<uint16_t>> table;
    const std::lock_guard<std::mutex> held (lock);
    if (const auto it = table.find (effectType); it != table.end())
        return it->second;
    auto& words = table[effectType];
    for (int p = 0; p < GetVort3EmulatorParamCount (effectType); ++p)
    {
        VORT3_EMULATOR_PARAM definition;
        if (! GetVort3EmulatorParam (effectType, p, definition))
            break;
        VORT3_EMULATOR_EDITING::STORED start;
        start.own = Vort3EmulatorDefault (definition);
        start.normalised = Vort3EmulatorNormalise (definition, start.own);
        words.push_back ((uint16_t) Vort3EmulatorDataWord (effectType, p, start));
    }
    return words;
}

void PutRecord (std::vector<uint8_t>& body, uint8_t model, int id, juce::Random& random)
{
    const auto& family = Era3PresetFamilyInfo::Get();
    const int params = family.GetParamCount (model, id);
    const int channels = juce::jmax (1, family.GetChannelCount (model, id));
    Put (body, (uint16_t) id);
    // Head: every block on its first channel and engaged, as a unit's presets load.
    (void) random.nextInt (channels);
    (void) random.nextInt (8);
    for (int h = 0; h < kBlockHeadWords; ++h)
        Put (body, 0);
    Put (body, (uint16_t) params);
    Put (body, (uint16_t) channels);

    std::vector<int> base ((size_t) params);
    for (auto& b : base)
        b = random.nextInt (juce::numElementsInArray (kKnob));
    const int typeSetting = random.nextInt (24);
    const auto* starts = model == kEmulatedModel ? &DefaultWords (GetEffectType ((uint16_t) id)) : nullptr;
    for (int c = 0; c < channels; ++c)
        for (int p = 0; p < params; ++p)
        {
            // The emulated model's own presets hold what its definitions start each
            // parameter at, as the block-editing store answers them on every channel.
            if (starts != nullptr && p < (int) starts->size())
            {
                Put (body, (*starts)[(size_t) p]);
                continue;
            }
            // Parameter 0 picks the model of most blocks: the same on every channel.
            const int knob = (base[(size_t) p] + c) % juce::numElementsInArray (kKnob);
            Put (body, p == 0 ? (uint16_t) typeSetting : kKnob[knob]);
        }
}

// The body: 32-bit value, 256 bytes of preset-wide data, the cell table, the block
// records ended by a 0 id.
std::vector<uint8_t> BuildBody (uint8_t model, const std::vector<CELL>& cells, int rows, int cellCount, int number)
{
    const auto& family = Era3PresetFamilyInfo::Get();
    std::vector<uint8_t> body (4 + 256, 0);
    std::vector<uint8_t> table ((size_t) cellCount * 4, 0);
    std::vector<int> records = PresetWideBlocks();
    for (const auto& c : cells)
    {
        const int index = c.column * rows + c.row;
        table[(size_t) index * 4] = uint8_t (c.blockId & 0xFF);
        table[(size_t) index * 4 + 1] = uint8_t (c.blockId >> 8);
        table[(size_t) index * 4 + 2] = uint8_t (c.connection & 0xFF);
        table[(size_t) index * 4 + 3] = uint8_t (c.connection >> 8);
        if (! IsShunt ((uint16_t) c.blockId))
            records.push_back (c.blockId);
    }
    body.insert (body.end(), table.begin(), table.end());
    std::sort (records.begin(), records.end());

    juce::Random random (SeedOf (number, 1));
    for (const int id : records)
        if (family.IsValidBlockId (model, id) && family.GetParamCount (model, id) > 0)
            PutRecord (body, model, id, random);
    Put (body, 0);
    return body;
}

bool Pack (const std::vector<uint8_t>& body, uint8_t model, const juce::String& name, juce::MemoryBlock& packed)
{
    // Written by the newest firmware the model knows.
    uint8_t header[kHeaderBytes] = {};
    PutWord (header, 0, (uint16_t) PresetTranslatorEra3::MapParamSpace (model, model, 0x7FFF));
    return PackEra3PresetBody (model, body, header, name, packed);
}

juce::MemoryBlock EmptyPreset (uint8_t model)
{
    PresetTranslatorEra3 translator ({});
    juce::MemoryBlock data;
    if (translator.LoadTemplate (model))
        translator.GetData (data);
    return data;
}

// Encodes given words with the preset codec, as the device would send them.
class DumpEncoder final : public PresetTranslator
{
public:
    DumpEncoder (const juce::MemoryBlock& words, uint8_t model, int bank, int number)
    {
        m_targetData = words;
        m_targetModel = model;
        m_destBank = (uint16_t) bank;
        m_destNumber = (uint16_t) number;
    }
};
} // namespace

juce::MemoryBlock GenerateVort3EmulatorPreset (uint8_t model, int number)
{
    const int cellCount = PresetTranslatorEra3::GetGridCells (model);
    if (model < 16 || model > 18 || cellCount == 0)
        return EmptyPreset (model);

    const int rows = model == 17 ? 4 : 6;
    const int columns = cellCount / rows;
    // Named as the name list names the slot; the first slot and the empty ones hold a
    // blank preset, as the edit buffer starts.
    const auto name = GetVort3EmulatorPresetName (number);
    if (number == 0 || name == kVort3EmulatorEmptySlotName)
        return GenerateVort3EmulatorBlankPreset (model, name);
    juce::Random random (SeedOf (number, 0));
    (void) random.nextInt (16);
    (void) random.nextInt (16);

    const auto& family = Era3PresetFamilyInfo::Get();
    std::vector<int> types;
    for (const auto& s : kStages)
        if (random.nextInt (100) < s.percent && family.IsValidBlockId (model, GetEffectIdOfType (s.type)))
            types.push_back (s.type);
    const bool parallel = random.nextBool();

    // A rig too long for the grid or the packed size loses its first optional effects.
    for (;;)
    {
        if ((int) types.size() + 2 <= columns)
        {
            const auto cells = LayOutRig (types, columns, parallel);
            juce::MemoryBlock packed;
            if (Pack (BuildBody (model, cells, rows, cellCount, number), model, name, packed))
                return packed;
        }
        auto optional = std::find_if (types.begin(), types.end(), [] (int t) { return t != 10 && t != 11; });
        if (optional == types.end())
            return EmptyPreset (model);
        types.erase (optional);
    }
}

juce::MemoryBlock GenerateVort3EmulatorBlankPreset (uint8_t model, const juce::String& name)
{
    const int cellCount = PresetTranslatorEra3::GetGridCells (model);
    if (model < 16 || model > 18 || cellCount == 0)
        return EmptyPreset (model);
    const int rows = model == 17 ? 4 : 6;
    juce::MemoryBlock packed;
    if (! Pack (BuildBody (model, {}, rows, cellCount, 0), model, name, packed))
        return EmptyPreset (model);
    return packed;
}

bool MakeVort3EmulatorBlockRecord (uint8_t model, int blockId, ERA3_PRESET_RECORD& out)
{
    const auto& family = Era3PresetFamilyInfo::Get();
    if (! family.IsValidBlockId (model, blockId) || family.GetParamCount (model, blockId) <= 0)
        return false;
    out = {};
    out.id = blockId;
    out.params = family.GetParamCount (model, blockId);
    out.channels = juce::jmax (1, family.GetChannelCount (model, blockId));
    out.values.assign ((size_t) (out.params * out.channels), 0);
    if (model == kEmulatedModel)
    {
        const auto& starts = DefaultWords (GetEffectType ((uint16_t) blockId));
        for (int c = 0; c < out.channels; ++c)
            for (int p = 0; p < out.params && p < (int) starts.size(); ++p)
                out.values[(size_t) (c * out.params + p)] = starts[(size_t) p];
    }
    return true;
}

bool SetVort3EmulatorPresetName (juce::MemoryBlock& packed, const juce::String& name)
{
    if (! IsPacked (packed))
        return false;
    // Latin-1, as the device's names are.
    auto* d = static_cast<uint8_t*> (packed.getData());
    std::memset (d + kNameOffset, 0, kNameBytes);
    for (int i = 0; i < kNameBytes - 1 && i < name.length(); ++i)
        d[kNameOffset + i] = (uint8_t) juce::jmin<juce::juce_wchar> (name[i], 0xFF);
    return SealVort3EmulatorPreset (packed);
}

bool SealVort3EmulatorPreset (juce::MemoryBlock& packed)
{
    if (! IsPacked (packed))
        return false;
    // The CRC starts from the marker and covers the whole data with its own word as 0.
    auto* d = static_cast<uint8_t*> (packed.getData());
    PutWord (d, 2, 0);
    PutWord (d, 2, ComputeCrc16 (kMarker, d, (int) packed.getSize()));
    return true;
}

bool EncodeVort3EmulatorPresetDump (const juce::MemoryBlock& words, uint8_t model, int bank, int number,
                                    juce::MemoryBlock& dump)
{
    DumpEncoder encoder (words, model, bank, number);
    return encoder.EncodePresetDump (dump);
}
