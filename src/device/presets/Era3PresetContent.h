#pragma once

#include <juce_core/juce_core.h>

#include <cstdint>
#include <vector>

/*  What a packed third-generation preset (models 16, 17, 18) holds, unpacked: its
    header, name, the preset-wide bytes, the cell table and the block records. Read and
    written by the same layout, so that content read and written again gives the same
    bytes. Pure functions; any thread. */

/** One block's record: its id, 20 head words, and channel after channel of values. */
struct ERA3_PRESET_RECORD
{
    int id = 0;
    uint16_t head[20] = {};
    int params = 0;
    int channels = 0;
    std::vector<uint16_t> values; // channels x params
};

struct ERA3_PRESET_CONTENT
{
    uint8_t header[76] = {};       // as read; the name, sizes and CRC are rewritten on writing
    juce::String name;             // Latin-1, at most 31 characters
    uint8_t presetWide[260] = {};  // a 32-bit value, then 8 scene names of 32 bytes
    std::vector<uint32_t> cells;   // block id | connection << 16, by cell (column x rows + row)
    std::vector<ERA3_PRESET_RECORD> records;
};

/** Unpacks packed data of a gridded model; false when it is short, fails its CRC or
    does not unpack. */
bool ReadEra3PresetContent (uint8_t model, const juce::MemoryBlock& packed, ERA3_PRESET_CONTENT& out);
/** Packs content at the model's packed size with a fresh CRC; false when it does not fit. */
bool WriteEra3PresetContent (uint8_t model, const ERA3_PRESET_CONTENT& content, juce::MemoryBlock& packed);

/** Packs a body (preset-wide bytes, cell table, records ended by a 0 id) at the model's
    packed size under the given header and name, with a fresh CRC; false when it does not
    fit. */
bool PackEra3PresetBody (uint8_t model, const std::vector<uint8_t>& body, const uint8_t (&header)[76],
                         const juce::String& name, juce::MemoryBlock& packed);

/** The preset-wide bytes' scene names and stored scene. */
juce::String GetEra3PresetSceneName (const ERA3_PRESET_CONTENT& content, int scene);
void SetEra3PresetSceneName (ERA3_PRESET_CONTENT& content, int scene, const juce::String& name);
int GetEra3PresetStoredScene (const ERA3_PRESET_CONTENT& content);
void SetEra3PresetStoredScene (ERA3_PRESET_CONTENT& content, int scene);
