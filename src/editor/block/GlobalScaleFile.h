#pragma once

#include <juce_core/juce_core.h>

/** The device a Global-Scale file was written for; read back without being checked. */
struct GLOBAL_SCALE_HEADER
{
    int deviceId = 0;
    int deviceMajor = 0;
    int deviceMinor = 0;
};

/** The ".glblscale" file: the note shifts of one custom scale of the Global block, one
    "param" element per shift holding the display text the device gave it. Pure file
    logic; any thread. */
namespace GlobalScaleFile
{
constexpr int kVersion = 1;
constexpr const char* kSuffix = ".glblscale";

/** Writes the values; empty on success, else the message for the user. */
juce::String Write (const juce::File& path, const GLOBAL_SCALE_HEADER& device, const juce::StringArray& values);

/** Reads a file from outside; empty on success, else the message ("Unable to open
    file.", "Bad file version."), and then `values` is left as it was. */
juce::String Read (const juce::File& path, juce::StringArray& values, GLOBAL_SCALE_HEADER& header);

/** The export proposal "global-scale-NN" for the 0-based custom scale, in the folder,
    with a bracketed number when that name is taken. */
juce::File Propose (const juce::File& folder, int customScale);

/** The chosen path with the suffix appended when it lacks it. */
juce::File WithSuffix (const juce::File& chosen);
} // namespace GlobalScaleFile
