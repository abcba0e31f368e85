#pragma once

#include <juce_core/juce_core.h>

#include <cstdint>
#include <vector>

/*  Which blocks of a preset (or a stored block) of another model keep none of their
    settings on the way to the connected model, because the project holds no table that
    moves their parameters between the two models' layouts, and the question that names
    them before anything is written. Pure functions; any thread. */

struct PRESET_CARRY
{
    juce::String name;       // the preset's name, trimmed
    uint8_t sourceModel = 0;
    std::vector<int> blocks; // block ids placed with the type's defaults, in record order
};

/** For a preset dump of another model the device takes: the blocks a translation to
    `deviceModel` keeps without their settings. False, `out` untouched, when the dump is
    of the device's own model, of one it cannot take, or does not translate. */
bool FindPresetBlocksNotCarried (const juce::MemoryBlock& dump, uint8_t deviceModel, PRESET_CARRY& out);

/** The question before presets with such blocks are imported: each preset by name with
    its blocks' names. */
juce::String FormatPresetCarryQuestion (const std::vector<PRESET_CARRY>& presets, uint8_t deviceModel);

/** The question before a library block of another model is placed: `settings` when the
    block's own settings cannot be carried, `modifiers` when only its modifiers cannot. */
juce::String FormatLibraryCarryQuestion (const juce::String& entryName, uint8_t sourceModel, uint8_t deviceModel,
                                         bool settings, bool modifiers);
