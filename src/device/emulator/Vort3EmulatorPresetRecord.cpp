/*
 * Turns packed dump words into preset records and back, and moves such records in and out of the
 * emulator's live state. Reading keeps the original words beside the decoded fields, and writing
 * starts again from those words, so whatever the fields don't cover survives the round trip.
 * Values are sparse: a played channel's value sits in the plain and current maps, another
 * channel's in its own map, and a default is left out. Taking the edit buffer and loading it are
 * opposites, both limited to the blocks a preset owns, so device-wide blocks keep their state when
 * presets change.
 */
#include "device/emulator/Vort3EmulatorPresetRecord.h"

#include "device/emulator/Vort3EmulatorBlockEditing.h"
#include "device/emulator/Vort3EmulatorCatalogue.h"
#include "device/emulator/Vort3EmulatorPresetBank.h"
#include "device/family/BlockIds.h"
#include "device/family/PedlParamMap.h"
#include "device/presets/Era3PresetContent.h"

#include <algorithm>
#include <set>

namespace
{
using State = VORT3_EMULATOR_STATE;
using PRESET = VORT3_EMULATOR_PRESET;
using Values = VORT3_EMULATOR_PRESET_VALUES;

// Both ends are inclusive; the foot controller's id is taken out separately by
// IsVort3EmulatorPresetBlock.
constexpr int kFirstPresetBlock = 37, kLastPresetBlock = 209;
constexpr int kFirstModifier = 3, kLastModifier = 34;
constexpr int kGridWords = 84;

// Head words of a record past the channel (0) and bypass (1): the other scenes' channel
// and bypass (2-9, bit 3 marks a scene held), and a modifier's targets (10-19, pairs of
// block and parameter + 1).
constexpr int kSceneHead = 2;
// Without this bit, a held scene on channel 0 and not bypassed would be the word 0, the same as a
// scene that isn't held.
constexpr uint16_t kSceneHeld = 0x8;
constexpr int kTargetHead = 10, kTargets = 5;

// These ids have records without ever needing a grid cell, so a missing cell must not be read as
// the block having been removed.
bool KeptWithoutCell (int id) { return id < kFirstPresetBlock || (id >= 199 && id <= 201); }

// Records are compared by position, so both lists need the same order. The writer sorts its list
// by id first; base words holding another order therefore count as changed.
bool SameRecords (const ERA3_PRESET_CONTENT& a, const ERA3_PRESET_CONTENT& b)
{
    if (a.name != b.name || a.cells != b.cells || ! std::equal (std::begin (a.presetWide), std::end (a.presetWide), b.presetWide)
        || a.records.size() != b.records.size())
        return false;
    for (size_t i = 0; i < a.records.size(); ++i)
    {
        const auto& x = a.records[i];
        const auto& y = b.records[i];
        if (x.id != y.id || x.params != y.params || x.channels != y.channels || x.values != y.values
            || ! std::equal (std::begin (x.head), std::end (x.head), y.head))
            return false;
    }
    return true;
}

// The block's played channel must already be in `values.blocks`, since it decides which map
// receives the value. With channel 1 played, a value of channel 1 goes to plain and current, one
// of channel 0 to otherChannels; a block without an entry counts as playing channel 0.
void PutValue (Values::SNAPSHOT& values, int blockId, int channel, int paramId, const VORT3_EMULATOR_EDITING::STORED& v)
{
    const auto block = values.blocks.find (blockId);
    if (channel == (block != values.blocks.end() ? block->second.channel : 0))
    {
        // Both maps get the same raw number, because GetVort3EmulatorRecordValue trusts the
        // current entry only while the two agree.
        values.plain[{ blockId, paramId }] = { v.raw, v.text };
        values.current[{ blockId, paramId }] = v;
    }
    else
        values.otherChannels[{ blockId, channel, paramId }] = v;
}

// The low 16 bits of a cell are the block id; 0 is an empty cell, and shunts are passed over
// because they own no record. The set folds a repeated id into one.
std::set<int> BlocksOf (const std::vector<uint32_t>& cells)
{
    std::set<int> ids;
    for (const auto cell : cells)
        if (const int id = (int) (cell & 0xFFFF); id != 0 && ! IsShunt ((uint16_t) id))
            ids.insert (id);
    return ids;
}

// A block the record doesn't mention keeps the channel, bypass and scene words it came with, while
// a modifier's target words are rewritten whole.
void WriteHeads (const PRESET& record, ERA3_PRESET_RECORD& r)
{
    if (const auto block = record.values.blocks.find (r.id); block != record.values.blocks.end())
    {
        r.head[0] = (uint16_t) block->second.channel;
        r.head[1] = block->second.bypassed ? 1 : 0;
        for (int scene = 0; scene < 8; ++scene)
        {
            // A held scene on channel 2 and bypassed becomes 8 | 2 | 4 = 14; the reader gets
            // channel 2 back from 14 & 3 and the bypass from 14 & 4.
            const auto it = block->second.otherScenes.find (scene);
            r.head[kSceneHead + scene] = it == block->second.otherScenes.end()
                                           ? 0
                                           : (uint16_t) (kSceneHeld | (it->second.channel & 3) | (it->second.bypassed ? 4 : 0));
        }
    }
    if (r.id >= kFirstModifier && r.id <= kLastModifier)
    {
        // Cleared first, so that targets removed since the words were read don't linger in the
        // slots after the last one written.
        std::fill (r.head + kTargetHead, r.head + kTargetHead + 2 * kTargets, 0);
        int k = 0;
        for (const auto& [target, modifier] : record.modifiers)
            if (modifier == r.id && k < kTargets)
            {
                r.head[kTargetHead + 2 * k] = (uint16_t) target.first;
                // Stored one higher so that parameter 0 differs from an empty slot, which the
                // reader recognises by a 0 in either word.
                r.head[kTargetHead + 2 * k + 1] = (uint16_t) (target.second + 1);
                ++k;
            }
    }
}

// Overwrites just the words the record has a value for; the others keep what the base words or the
// fresh record's defaults put there. Values lie channel after channel: with 10 parameters,
// parameter 3 of channel 2 is at 2 * 10 + 3 = 23.
void WriteValues (const PRESET& record, ERA3_PRESET_RECORD& r)
{
    if (! IsVort3EmulatorPresetBlock (r.id))
        return;
    const int type = GetEffectType ((uint16_t) r.id);
    for (int c = 0; c < r.channels; ++c)
        for (int p = 0; p < r.params; ++p)
            if (VORT3_EMULATOR_EDITING::STORED v; GetVort3EmulatorRecordValue (record.values, r.id, c, p, v))
                r.values[(size_t) (c * r.params + p)] = (uint16_t) Vort3EmulatorDataWord (type, p, v);
}

// Copies the live values through the preset-block filter, so settings of the Global and controller
// blocks never enter a preset.
Values::SNAPSHOT TakeSnapshot (const State& s)
{
    Values::SNAPSHOT snap;
    for (const auto& [key, value] : s.params)
        if (IsVort3EmulatorPresetBlock (key.first))
            snap.plain[key] = { value.value, value.text };
    for (const auto& [key, value] : s.editing.current)
        if (IsVort3EmulatorPresetBlock (key.first))
            snap.current[key] = value;
    for (const auto& [key, value] : s.editing.otherChannels)
        if (IsVort3EmulatorPresetBlock (std::get<0> (key)))
            snap.otherChannels[key] = value;
    for (const auto& [id, block] : s.blocks)
        if (IsVort3EmulatorPresetBlock (id))
        {
            auto& b = snap.blocks[id];
            b.channel = block.channel;
            b.bypassed = block.bypassed;
            for (const auto& [scene, other] : block.otherScenes)
                b.otherScenes[scene] = { other.channel, other.bypassed };
        }
    return snap;
}

template <typename Map, typename KeyBlock>
void EraseBlocks (Map& map, KeyBlock blockOf)
{
    // The iterator moves on through erase's return value, or through std::next when the entry
    // stays; advancing an erased iterator would be undefined.
    for (auto it = map.begin(); it != map.end();)
        it = IsVort3EmulatorPresetBlock (blockOf (it->first)) ? map.erase (it) : std::next (it);
}

// Everything of the old preset's blocks must go before the new values come in: `insert` leaves
// existing keys alone, so a leftover value would win over the loaded one, and a sparse snapshot
// could not bring a parameter back to its default.
void LoadSnapshot (State& s, const Values::SNAPSHOT& snap)
{
    const auto pairBlock = [] (const std::pair<int, int>& key) { return key.first; };
    EraseBlocks (s.params, pairBlock);
    EraseBlocks (s.editing.current, pairBlock);
    EraseBlocks (s.editing.otherChannels, [] (const std::tuple<int, int, int>& key) { return std::get<0> (key); });
    EraseBlocks (s.blockData.images, [] (int id) { return id; });
    EraseBlocks (s.blockData.modifiers, pairBlock);
    for (const auto& [key, value] : snap.plain)
        s.params[key] = { value.value, value.text };
    s.editing.current.insert (snap.current.begin(), snap.current.end());
    s.editing.otherChannels.insert (snap.otherChannels.begin(), snap.otherChannels.end());
    // Walks the device's own blocks, not the snapshot's, so loading never creates a block here.
    // One the snapshot lacks falls back to channel 0, not bypassed, with no other scenes.
    for (auto& [id, block] : s.blocks)
    {
        if (! IsVort3EmulatorPresetBlock (id))
            continue;
        const auto it = snap.blocks.find (id);
        block.channel = it != snap.blocks.end() ? it->second.channel : 0;
        block.bypassed = it != snap.blocks.end() && it->second.bypassed;
        block.otherScenes.clear();
        if (it != snap.blocks.end())
            for (const auto& [scene, other] : it->second.otherScenes)
                block.otherScenes[scene] = { other.channel, other.bypassed };
    }
}
} // namespace

bool IsVort3EmulatorPresetBlock (int blockId)
{
    return blockId >= kFirstPresetBlock && blockId <= kLastPresetBlock && blockId != PedlParamMap::kFootController;
}

bool ReadVort3EmulatorPresetRecord (uint8_t model, const juce::MemoryBlock& words, PRESET& out)
{
    out = {};
    // Kept before decoding, so that words which don't decode can still be handed back by
    // WriteVort3EmulatorPresetRecord. Copies of the record share this one constant block.
    out.words = std::make_shared<const juce::MemoryBlock> (words);
    ERA3_PRESET_CONTENT content;
    if (! ReadEra3PresetContent (model, words, content))
        return false;
    out.name = content.name;
    for (int scene = 0; scene < 8; ++scene)
        out.sceneNames[scene] = GetEra3PresetSceneName (content, scene);
    out.scene = GetEra3PresetStoredScene (content);
    for (size_t i = 0; i < content.cells.size() && i < (size_t) kGridWords; ++i)
        out.cells[i] = content.cells[i];

    for (const auto& r : content.records)
    {
        // Modifier ids lie below the preset blocks, so their targets are gathered before the
        // filter beneath skips the record.
        if (r.id >= kFirstModifier && r.id <= kLastModifier)
            for (int k = 0; k < kTargets; ++k)
                if (const int block = r.head[kTargetHead + 2 * k], param = r.head[kTargetHead + 2 * k + 1]; block != 0 && param != 0)
                    out.modifiers[{ block, param - 1 }] = r.id;
        if (! IsVort3EmulatorPresetBlock (r.id))
            continue;
        auto& block = out.values.blocks[r.id];
        // Limited to the channels the record really has: with 4 channels a head word of 7 gives 3,
        // and with none the result is 0. It must be set before the values are read, as PutValue
        // sorts them by it.
        block.channel = juce::jlimit (0, juce::jmax (0, r.channels - 1), (int) r.head[0]);
        block.bypassed = r.head[1] != 0;
        for (int scene = 0; scene < 8; ++scene)
            if (const auto word = r.head[kSceneHead + scene]; (word & kSceneHeld) != 0)
                block.otherScenes[scene] = { word & 3, (word & 4) != 0 };
        const int type = GetEffectType ((uint16_t) r.id);
        for (int c = 0; c < r.channels; ++c)
            for (int p = 0; p < r.params; ++p)
            {
                VORT3_EMULATOR_EDITING::STORED v;
                bool isDefault = true;
                // Values at their defaults stay unsaid: a read answers the default anyway.
                if (Vort3EmulatorValueOfDataWord (type, p, r.values[(size_t) (c * r.params + p)], v, isDefault) && ! isDefault)
                    PutValue (out.values, r.id, c, p, v);
            }
    }
    return true;
}

bool WriteVort3EmulatorPresetRecord (uint8_t model, const PRESET& record, juce::MemoryBlock& words)
{
    const auto base = record.words != nullptr ? *record.words : GenerateVort3EmulatorBlankPreset (model);
    ERA3_PRESET_CONTENT was;
    if (! ReadEra3PresetContent (model, base, was))
    {
        // Not a gridded preset: its words are all there is.
        words = base;
        return base.getSize() > 0;
    }

    auto content = was;
    content.name = record.name;
    for (int scene = 0; scene < 8; ++scene)
        SetEra3PresetSceneName (content, scene, record.sceneNames[scene]);
    SetEra3PresetStoredScene (content, record.scene);
    // Cells beyond the 84 a record can hold are written as empty.
    for (size_t i = 0; i < content.cells.size(); ++i)
        content.cells[i] = i < (size_t) kGridWords ? record.cells[i] : 0u;

    // The blocks taken off the grid lose their records, the ones put on it gain one.
    const auto before = BlocksOf (was.cells), after = BlocksOf (content.cells);
    std::vector<ERA3_PRESET_RECORD> records;
    std::set<int> held;
    // A record goes only if its block had a cell in the base words and has none now. One that had
    // no cell even before is kept, since its absence from the grid is not a removal.
    for (const auto& r : was.records)
        if (KeptWithoutCell (r.id) || after.count (r.id) != 0 || before.count (r.id) == 0)
        {
            records.push_back (r);
            held.insert (r.id);
        }
    for (const int id : after)
        if (held.count (id) == 0)
            if (ERA3_PRESET_RECORD fresh; MakeVort3EmulatorBlockRecord (model, id, fresh))
                records.push_back (std::move (fresh));
    // New records were appended at the end; sorting puts them in id order, and the stable sort
    // keeps records of equal id in their former order.
    std::stable_sort (records.begin(), records.end(), [] (const auto& a, const auto& b) { return a.id < b.id; });
    for (auto& r : records)
    {
        WriteHeads (record, r);
        WriteValues (record, r);
    }
    content.records = std::move (records);

    // An unchanged preset returns its own words byte for byte instead of a fresh encoding. A
    // record without words has nothing to return and is always encoded.
    if (record.words != nullptr && SameRecords (content, was))
    {
        words = base;
        return true;
    }
    return WriteEra3PresetContent (model, content, words);
}

PRESET GetVort3EmulatorPresetRecord (const State& s, int number)
{
    if (const auto it = s.edit.stored.find (number); it != s.edit.stored.end())
        return it->second;
    PRESET record;
    // When the factory words don't decode, the record carries just those words and the number's
    // name.
    if (! ReadVort3EmulatorPresetRecord (s.model, GenerateVort3EmulatorPreset (s.model, number), record))
        record.name = GetVort3EmulatorPresetName (number);
    return record;
}

juce::String GetVort3EmulatorStoredPresetName (const State& s, int number)
{
    // The factory bank names its presets from the name list, so the list needs no dump.
    const auto it = s.edit.stored.find (number);
    return it != s.edit.stored.end() ? it->second.name : GetVort3EmulatorPresetName (number);
}

// Starts from the stored names, grid and words, then lays the live scene, values and modifiers
// over them, because LoadVort3EmulatorEditBuffer leaves the latter empty in `edit.current`.
PRESET TakeVort3EmulatorEditBuffer (const State& s)
{
    auto record = s.edit.current;
    record.scene = s.edit.currentScene;
    record.values = TakeSnapshot (s);
    record.modifiers.clear();
    for (const auto& [target, modifier] : s.blockData.modifiers)
        if (IsVort3EmulatorPresetBlock (target.first))
            record.modifiers[target] = modifier;
    return record;
}

void LoadVort3EmulatorEditBuffer (State& s, const PRESET& record)
{
    // Must come before the modifiers are added, as it erases those on preset blocks.
    LoadSnapshot (s, record.values);
    for (const auto& [target, modifier] : record.modifiers)
        s.blockData.modifiers[target] = modifier;
    s.edit.current = record;
    // From here on the values and modifiers live in the state itself; a second copy here would go
    // stale with the first edit.
    s.edit.current.values = {};
    s.edit.current.modifiers.clear();
    s.edit.currentScene = juce::jlimit (0, 7, record.scene);
    s.edit.edited = false;
}

bool GetVort3EmulatorRecordValue (const Values::SNAPSHOT& snap, int blockId, int channel, int paramId,
                                  VORT3_EMULATOR_EDITING::STORED& out)
{
    const auto block = snap.blocks.find (blockId);
    const int played = block != snap.blocks.end() ? block->second.channel : 0;
    if (channel != played)
    {
        const auto other = snap.otherChannels.find ({ blockId, channel, paramId });
        if (other == snap.otherChannels.end())
            return false;
        out = other->second;
        return true;
    }
    // As the edit buffer reads: the value set through the definition while the plain
    // store still holds what went with it, else the plain number.
    const auto plain = snap.plain.find ({ blockId, paramId });
    if (plain == snap.plain.end())
        return false;
    const auto current = snap.current.find ({ blockId, paramId });
    // Exact comparison is meant: both numbers were set together, so a difference shows that the
    // plain value was changed on its own. With current raw 0.5 and plain 0.7, the answer is 0.7
    // throughout.
    if (current != snap.current.end() && current->second.raw == plain->second.value)
        out = current->second;
    else
        out = { plain->second.value, plain->second.text, plain->second.value, plain->second.value };
    return true;
}
