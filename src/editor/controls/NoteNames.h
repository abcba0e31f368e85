#pragma once

#include "core/GeneralHelpers.h"

/** The twelve note names "C" to "B", ids 0 to 11. Constant data; any thread. */
extern const ID_NAME NOTE_NAMES[];

/** 0 to 11 for "C", "C#", ... "B" (exact case); -1 for anything else. */
int NoteNameToNumber (const juce::String& name);
