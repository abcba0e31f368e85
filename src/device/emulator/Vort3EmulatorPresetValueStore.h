#pragma once

#include "device/emulator/Vort3EmulatorEditingStore.h"

#include <map>
#include <tuple>
#include <utility>

/** The block values a preset holds: what storing a preset (action 38) took from the
    edit buffer, brought back when the preset is loaded (action 39). Only the preset's
    own blocks (ids 37 to 209) count; the Global and controller blocks are the
    device's. Held by each preset record. */
struct VORT3_EMULATOR_PRESET_VALUES
{
    struct PLAIN
    {
        float value = 0.0f;
        juce::String text;
    };
    struct SCENE
    {
        int channel = 0;
        bool bypassed = false;
    };
    struct BLOCK
    {
        int channel = 0;
        bool bypassed = false;
        std::map<int, SCENE> otherScenes; // as the device's blocks keep them
    };
    struct SNAPSHOT
    {
        std::map<std::pair<int, int>, PLAIN> plain;                               // (block, parameter)
        std::map<std::pair<int, int>, VORT3_EMULATOR_EDITING::STORED> current;    // (block, parameter)
        std::map<std::tuple<int, int, int>, VORT3_EMULATOR_EDITING::STORED> otherChannels; // (block, channel, parameter)
        std::map<int, BLOCK> blocks;
    };
};
