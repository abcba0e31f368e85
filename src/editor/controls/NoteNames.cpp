/*
 * Maps note names to semitone numbers through one table, which its { -1, nullptr } row ends.
 */
#include "editor/controls/NoteNames.h"

const ID_NAME NOTE_NAMES[] = {
    { 0, "C" }, { 1, "C#" }, { 2, "D" }, { 3, "D#" }, { 4, "E" }, { 5, "F" }, { 6, "F#" },
    { 7, "G" }, { 8, "G#" }, { 9, "A" }, { 10, "A#" }, { 11, "B" }, { -1, nullptr }
};

int NoteNameToNumber (const juce::String& name) { return LookupNameId (NOTE_NAMES, name); }
