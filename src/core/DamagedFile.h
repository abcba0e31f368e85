#pragma once

#include <juce_core/juce_core.h>

/** What became of a file of the user's that could not be read. */
struct DamagedFileNotice
{
    bool keptAside = false; // false: no copy could be made, so the file must not be written over
    juce::String text;      // for the user: which file, why, and where its copy is
};

/** Copies a damaged file beside itself as "<name>.damaged" (numbered when that name
    is taken) before anything can write over it, so that what it held is not lost,
    and says so in a text for the user. `why` may be empty. Any thread. */
DamagedFileNotice KeepDamagedFileAside (const juce::File& file, const juce::String& kind, const juce::String& why);
