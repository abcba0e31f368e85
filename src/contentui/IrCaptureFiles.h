#pragma once

#include <juce_core/juce_core.h>

#include <vector>

/* The IR capture's files on the computer: the device's raw replies as a ".syx" file and
   the samples as a ".ir" file of the same base name beside it. Each is replaced whole or
   left as it was. Free functions; any thread. */

/** The file the save chooser starts at: the folder and the name made legal, ".syx". */
juce::File SuggestCaptureFile (const juce::File& folder, const juce::String& name);

/** Writes the ".ir" file beside `syxFile` with the name (kept as typed) and the samples,
    type word 0. Fails with "Unable to write encrypted ir file: ..." without samples. */
juce::Result WriteCaptureIrFile (const juce::File& syxFile, const juce::String& name, const std::vector<double>& samples);

/** The ".syx" file, then the ".ir" file; a failed ".syx" stops before the ".ir". The
    error text is the one the user sees. */
juce::Result WriteCaptureFiles (const juce::File& syxFile, const juce::String& name, const juce::MemoryBlock& raw,
                                const std::vector<double>& samples);
