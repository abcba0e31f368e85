#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <vector>

// The browser's gears and formats: labels, art, pill colours, and the pills drawn from
// them. One constant table built on first use; message thread.
namespace t3b
{
struct GEAR_STYLE
{
    juce::String id;
    juce::String label;
    juce::String asset;
    juce::Colour accent;
    juce::Colour pillFill;
    juce::Colour pillText;
    bool listed; // searchable; the others are offered as not available yet
};

const std::vector<GEAR_STYLE>& GearStyles();
/** Exact match; "full-rig" is the "amp-cab" row. Null without a row. */
const GEAR_STYLE* FindGearStyle (const juce::String& gearId);
/** The searchable gear ids, in table order. */
juce::StringArray ListedGears();
/** The row's label, else t3k::gearLabel. */
juce::String GearLabel (const juce::String& gearId);
/** "NAM A2" for "nam", else t3k::formatLabel. */
juce::String FormatLabel (const juce::String& formatId);

int PillWidth (const juce::String& text, int sideMargin, float fontSize);
/** A rounded pill starting at x, centred on centreY; returns its width. */
int DrawPill (juce::Graphics& g, int x, const juce::String& text, juce::Colour fill, juce::Colour textColour,
              int height, int centreY, float fontSize, int sideMargin);
int DrawGearPill (juce::Graphics& g, int x, const juce::String& gearId, int height, int sideMargin, int centreY,
                  float fontSize);
int DrawFormatPill (juce::Graphics& g, int x, const juce::String& formatId, int height, int sideMargin, int centreY,
                    float fontSize);
} // namespace t3b
