/*
 * Checks the questions a user is asked before presets or library blocks of one device model are
 * brought to another with some settings lost. The expected texts are assembled from the device and
 * block name tables, so they follow those tables. Input that holds no preset must raise no
 * question at all.
 */
#include "device/presets/PresetCarryCheck.h"

#include "device/link/DeviceModelTables.h"
#include "device/presets/Era3PresetFamilyInfo.h"

#include <gtest/gtest.h>

TEST (PresetCarryCheck, TheQuestionNamesEachPresetsBlocksAndCountsItsModifiers)
{
    const auto mini = GetDeviceModelName (17), full = GetDeviceModelName (16), big = GetDeviceModelName (18);
    const auto controllers = Era3PresetFamilyInfo::Get().GetBlockName (2);
    // Ids 3, 4 and 5 are all modifiers and are folded into "3 Modifiers", while 2, 58 and 66 are
    // listed by name.
    const PRESET_CARRY rig { "Mini Rig", 17, { 2, 3, 4, 5, 58, 66 } };
    EXPECT_EQ (FormatPresetCarryQuestion ({ rig }, 16),
               "The settings of these blocks cannot be carried to the " + full + ":\n\n\"Mini Rig\" (" + mini
                   + "): " + controllers + ", 3 Modifiers, Amp 1, Reverb 1\n\nThey will be placed with their default settings; "
                     "the rest of the preset is imported as it is.\nDo you want to import the preset?");

    // Several presets: each on its line; one that loses nothing is left out.
    const PRESET_CARRY lead { "Lead", 18, { 3, 70 } }, clean { "Clean", 18, {} };
    // The lone modifier, id 3, appears by name as "Modifier 1" and not as a count. With several
    // presets the closing sentences change to the plural.
    const auto text = FormatPresetCarryQuestion ({ rig, lead, clean }, 16);
    EXPECT_TRUE (text.contains ("\n\"Lead\" (" + big + "): Modifier 1, Delay 1\n")) << text;
    EXPECT_FALSE (text.contains ("Clean")) << text;
    EXPECT_TRUE (text.endsWith ("the rest of each preset is imported as it is.\nDo you want to import the presets?")) << text;
}

TEST (PresetCarryCheck, TheLibraryQuestionSaysWhatIsLeftOut)
{
    const auto mini = GetDeviceModelName (17), full = GetDeviceModelName (16);
    // Both flags are set here, and the text speaks only of the settings: losing the whole block's
    // settings takes precedence over losing its modifiers. The modifier wording below needs the
    // first flag to be false.
    EXPECT_EQ (FormatLibraryCarryQuestion ("Crunch", 17, 16, true, true),
               "\"Crunch\" was saved on the " + mini + ". Its settings cannot be carried to the " + full
                   + ": the block will be placed with its default settings.\nDo you want to go on?");
    EXPECT_EQ (FormatLibraryCarryQuestion ("Crunch", 17, 16, false, true),
               "\"Crunch\" was saved on the " + mini + ". Its modifiers cannot be carried to the " + full
                   + ": the block will be placed without them.\nDo you want to go on?");
}

TEST (PresetCarryCheck, WhatIsNoPresetOfAnotherModelAsksNothing)
{
    PRESET_CARRY out;
    out.name = "untouched";
    // The fifth byte, 0x11, is model 17, which differs from the target 16, so a matching model is
    // not the reason for the refusal. Only one byte stands between the function and the closing
    // 0xF7.
    const uint8_t bytes[] = { 0xF0, 0x00, 0x01, 0x74, 0x11, 0x77, 0x01, 0xF7 };
    for (const auto& data : { juce::MemoryBlock(), juce::MemoryBlock ("not sysex", 9), juce::MemoryBlock (bytes, sizeof (bytes)) })
        EXPECT_FALSE (FindPresetBlocksNotCarried (data, 16, out));
    // A refused message must leave the caller's structure as it was.
    EXPECT_EQ (out.name, "untouched");
}
