#pragma once

#include <juce_core/juce_core.h>

#include <map>

/** What the emulated device shows of its current preset beside the preset's dump
    words: names, scene and grid, as the status record and the editor's writes see
    them. Part of the emulator's state. */
struct VORT3_EMULATOR_EDIT
{
    /** A preset's names and its 84 grid words (bits 0-15 block id, 16+ input rows). */
    struct PRESET
    {
        juce::String name { "New Preset" };
        juce::String sceneNames[8];
        uint32_t cells[84] = {};
        int scene = 0; // the scene it was stored with (kept in `stored` only)
    };
    PRESET current;                 // the edit buffer: every write lands here
    std::map<int, PRESET> stored;   // as last stored, by preset number
    bool edited = false;
    int currentScene = 0;
    int selectedCell = 0;
    bool oldBlockStateForm = false; // older firmware answers block states in 56 bytes
};
