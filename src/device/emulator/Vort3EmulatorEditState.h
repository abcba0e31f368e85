#pragma once

#include "device/emulator/Vort3EmulatorPresetValueStore.h"

#include <juce_core/juce_core.h>

#include <map>
#include <memory>

/** The emulated device's presets: one record per stored preset, from which every
    answer about it is made (its dump, its name in the lists, its information, and the
    edit buffer when it is loaded), and the edit buffer's names and grid. Part of the
    emulator's state. */
struct VORT3_EMULATOR_EDIT
{
    /** One preset: its names, its 84 grid words (bits 0-15 block id, 16+ input rows),
        the scene it was stored in, its blocks' channels, bypass and values on every
        channel, and its modifiers. The dump words it was read from or last written as
        carry what the fields leave out (head words, values at their defaults); the
        fields win where both say something, so a change to a field shows in its dump. */
    struct PRESET
    {
        juce::String name { "New Preset" };
        juce::String sceneNames[8];
        uint32_t cells[84] = {};
        int scene = 0;
        VORT3_EMULATOR_PRESET_VALUES::SNAPSHOT values;
        std::map<std::pair<int, int>, int> modifiers; // (block, parameter) -> modifier block
        std::shared_ptr<const juce::MemoryBlock> words;
    };
    /** The edit buffer's names and grid (its values live in the device's block state,
        and `words` is what it was loaded from). */
    PRESET current;
    std::map<int, PRESET> stored;   // the presets written or stored, by preset number
    bool edited = false;
    int currentScene = 0;
    int selectedCell = 0;
    bool oldBlockStateForm = false; // older firmware answers block states in 56 bytes
};
