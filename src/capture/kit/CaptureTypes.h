#pragma once

#include <juce_core/juce_core.h>

// The capture tool's vocabularies of gear: tone types, the pack gear codes, the knob keys of
// a capture's metadata and the built-in gear makers. Tables only; any thread. The session's
// own type functions (SESSION::TypeCode and the rest) are in CaptureTypes.cpp as well.
namespace ncu
{
struct TONE_TYPE
{
    const char* code;
    const char* label;
};

/** The six tone types, row 0 the empty "none"; count is set to 6. */
const TONE_TYPE* GetToneTypes (int& count);

struct KNOB
{
    const char* key;   // metadata key
    const char* label; // short label of automatic names
};

/** The eight knobs of a capture row, Drive 1 to Master (SESSION::kKnobCount). */
const KNOB* GetKnobs();

struct PACK_GEAR
{
    const char* code;
    const char* icon; // browser kit asset
    juce::uint32 colour;
    const char* label;
};

/** The five pack gear codes "amp" ... "experimental"; count is set to 5. */
const PACK_GEAR* GetPackGears (int& count);

/** The label of a pack gear code; empty for anything else (a training's gear type too). */
juce::String GearLabel (const juce::String& code);

/** The longest built-in gear maker the text begins with (the whole text, or the maker and a
    blank), ignoring case, spelt as the list spells it; empty when none. */
juce::String FindMake (const juce::String& text);
} // namespace ncu
