#pragma once

#include "librarian/BrowserEntry.h"

/** Most entries a bank takes unless the user holds Shift. */
constexpr int kBrowserBankLimit = 128;

/** One NAM entry as the messages of a dump for bank 0 and that slot on the model: kind 9
    from its record, kind 10 re-aimed. False, with `out` empty, for anything else. */
bool ConvertNamEntryToSysEx (const BROWSER_DATA& entry, int slot, uint8_t model, juce::MemoryBlock& out);

/** The bank image of a whole list in its order: presets and cabs as their data stands
    (WAVs add nothing), NAM models each in the next slot from 0. NAM entries that cannot
    be converted take no slot and are counted in `failed`. Any thread. */
juce::MemoryBlock BuildBrowserBank (const BrowserEntries& entries, int mode, uint8_t model, int& failed);

/** The warning for NAM entries left out of a bank. */
juce::String FormatUnusableNamText (int failed);
