#pragma once

#include <juce_core/juce_core.h>

// The program's one version. CMake reads the three numbers below for the project's
// version, so keep each on its own line in this form.
namespace ProgramVersion
{
constexpr int kMajor = 1;
constexpr int kMinor = 15;
constexpr int kPatch = 7;

/** Major x 65536 + minor x 256 + patch: the form settings files store. */
constexpr int kPacked = (kMajor << 16) + (kMinor << 8) + kPatch;

/** "1.15.07": minor and patch always in two digits, as the unit's feeds write versions. */
inline juce::String Text() { return juce::String::formatted ("%d.%.2d.%.2d", kMajor, kMinor, kPatch); }
} // namespace ProgramVersion
