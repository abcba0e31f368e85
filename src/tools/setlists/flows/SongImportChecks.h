#pragma once

#include "tools/setlists/flows/SongRecords.h"

#include <juce_core/juce_core.h>

/** What the unit takes of an imported songs or set-lists file: the values an import sends
    in place of those it cannot hold, and the lines that tell the user, before the import
    starts, what that changes. Pure; any thread. */

constexpr int kMaxSongScene = 8;

/** A section's preset value (0 none, n preset n - 1) the unit holds with `presets`
    presets; anything else becomes 0 (None). */
int CheckedSongPreset (int value, int presets);
/** A section's scene (0 the preset's default, 1 to 8); anything else becomes 0 (Default). */
int CheckedSongScene (int value);
/** A set-list slot (0 empty, n song n - 1); anything else becomes 0 (empty). */
int CheckedSetListSlot (int value);

/** A name as the unit keeps it: trimmed, ten characters, 7-bit text. */
juce::String NameAsKept (const juce::String& name);

/** How many of the unit's songs an import of these overwrites: the distinct song numbers
    the unit has (a number given twice is written twice, to one song). */
int SongsTheUnitTakes (const std::vector<SONG>& songs);

/** One line per kind of change an import of these songs makes; none when it sends the
    file as it stands. */
juce::StringArray SongImportChanges (const std::vector<SONG>& songs, int presets);
juce::StringArray SetListImportChanges (const std::vector<SETLIST>& setLists);

/** The overwrite question with the changes between its two lines, when there are any; a
    run of more than 40 characters without a blank (a long name) is broken onto lines. */
juce::String WithImportChanges (const juce::String& question, const juce::StringArray& changes);
