#pragma once

#include "device/emulator/Vort3EmulatorEditingStore.h"

#include <map>
#include <tuple>
#include <utility>

/** The block values each stored preset holds, as the emulated device keeps them beside
    the preset's names and grid: what storing a preset (action 38) took from the edit
    buffer, brought back when the preset is loaded (action 39). Only the preset's own
    blocks (ids 37 to 209) count; the Global and controller blocks are the device's. Part
    of the emulator's state. */
struct VORT3_EMULATOR_PRESET_VALUES
{
    struct PLAIN
    {
        float value = 0.0f;
        juce::String text;
    };
    struct BLOCK
    {
        int channel = 0;
        bool bypassed = false;
    };
    struct SNAPSHOT
    {
        std::map<std::pair<int, int>, PLAIN> plain;                               // (block, parameter)
        std::map<std::pair<int, int>, VORT3_EMULATOR_EDITING::STORED> current;    // (block, parameter)
        std::map<std::tuple<int, int, int>, VORT3_EMULATOR_EDITING::STORED> otherChannels; // (block, channel, parameter)
        std::map<int, BLOCK> blocks;
    };
    /** Preset number -> its values as last stored. A preset never stored here loads as
        the factory made it: its blocks hold nothing, so every read answers the
        parameter's default; the blocks keep their channels. */
    std::map<int, SNAPSHOT> stored;
};
