#pragma once

#include "model/layout/VersionControl.h"

#include <vector>

/** The value syntax of the layout files, shared by the layout readers. Stateless. */
namespace LayoutValues
{
/** Split at each of the separator characters, each item trimmed, empty items skipped. */
juce::StringArray Items (const juce::String& text, const char* separators);

/** x (or major) and y (or minor) from the first two items; a missing item reads 0. */
void ReadPair (const juce::String& text, int& first, int& second);
void ReadPlacement (const juce::String& text, float& x, float& y, float& width, float& height);

/** version_gtet and version_lt, when present. */
void ReadGates (const juce::XmlElement& element, VersionControl& gated);

/** controllingParamValue (trimmed integers, duplicates kept) and
    controllingParamStrValue (untrimmed texts). */
void ReadControllingValues (const juce::XmlElement& element, std::vector<int16_t>& values, juce::StringArray& texts);

/** Whether a lookup's answer is a parameter id at all. */
inline bool IsParameterId (int id) { return id >= 0 && id <= 0xffff; }
} // namespace LayoutValues
