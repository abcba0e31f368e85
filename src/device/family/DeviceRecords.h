#pragma once

#include <cstddef>
#include <cstdint>

/** The device manager's copies of what the device says about itself. Plain data,
    copied out under the device manager's lock; any thread may read a copy. */

/** The bit of the firmware-version reply's major number that marks a beta firmware. */
constexpr uint32_t kFirmwareBetaBit = 0x40;

/** Filled from the firmware-version reply (function 0x08). */
struct DEVICE_INFO
{
    uint32_t major = 0;        // kFirmwareBetaBit marks a beta firmware
    uint32_t minor = 0;
    uint32_t extra1 = 0, extra2 = 0, extra3 = 0, extra4 = 0, extra5 = 0;
    char text[32] = {};        // not terminated when full
    float version = 0.0f;      // major + minor / 100
    uint8_t model = 0;         // 0x10 for the live family
};

/** Filled from the device-limits reply (function 0x47). */
struct DEVICE_CAPS
{
    // word 0 keeps its low 8 bits; words 1 and 2 count user cab slots; word 4 the presets
    uint16_t words[5] = {};
};

/** One block's state reply: 20 32-bit words in device order; word 0 the block id,
    word 4 the current channel (0 = A). */
struct BLOCK_STATE
{
    uint32_t words[20] = {};
};

static_assert (sizeof (BLOCK_STATE) == 80, "the device sends 80 bytes");

/** The current preset as the action-46 reply gives it: 640 bytes in device order. */
struct PRESET_STATUS
{
    int32_t preset = 0;
    int32_t edited = 0;        // not 0 while the preset has unsaved changes
    uint32_t scene = 0;        // 0-7 in the low 16 bits
    float value = 0.0f;
    char name[32] = {};
    char sceneNames[8][32] = {};
    // One word per grid cell (row + 6 x column): bits 0-15 the block id, bit 16 + r
    // set when the cell takes input from row r of the previous column.
    uint32_t cells[84] = {};
};

static_assert (sizeof (PRESET_STATUS) == 640, "the device sends 640 bytes");

/** A preset's information as action 104 answers it for any preset: the status record's
    first bytes (number, stored scene, name, the eight scene names), without the grid. */
constexpr int kPresetInfoBytes = 304;
static_assert (offsetof (PRESET_STATUS, cells) == kPresetInfoBytes, "the grid follows the scene names");

/** A device the manager may talk to: the model byte and three values carried along. */
struct DEVICE_DESCRIPTOR
{
    int32_t model = 0;
    int32_t value1 = 0, value2 = 0, value3 = 0;
};

/** Metadata of one NAM model slot as the device reports it. */
struct NAM_SLOT_INFO
{
    char name[32] = {};        // "<EMPTY>" after normalisation when blank
    uint8_t metadata[224] = {};
    float values[4] = {};      // not-a-number when the device gives none
};

static_assert (sizeof (NAM_SLOT_INFO) == 272, "the device sends 272 bytes");

/** Major firmware number with the beta bit cleared, as every comparison takes it. */
inline uint32_t FirmwareMajor (const DEVICE_INFO& info) { return info.major & ~kFirmwareBetaBit; }

/** The firmware tests of every family: the device is of the model and its major number is above. */
inline bool IsModelFirmwareAbove (const DEVICE_INFO& info, uint8_t model, uint32_t major)
{
    return info.model == model && FirmwareMajor (info) > major;
}

/** One parameter write: of a panel's set or a batch set. */
struct PARAM_SET
{
    uint16_t effectId = 0;
    uint16_t paramId = 0;
    int32_t action = 0;
    float value = 0.0f;
};

inline PARAM_SET MakeParamSet (int effectId, int paramId, int action, float value)
{
    PARAM_SET set;
    set.effectId = (uint16_t) effectId;
    set.paramId = (uint16_t) paramId;
    set.action = action;
    set.value = value;
    return set;
}
