/*
 * Maps gear and format ids to labels and colours and draws them as pills. Gear lookups go through
 * FindGearStyle over one constant table, and ids without a row fall back to the t3k label and
 * neutral colours. DrawGearPill and DrawFormatPill only choose text and colours, then leave the
 * drawing to DrawPill.
 */
#include "t3b/GearStyles.h"

#include "t3b/KitText.h"
#include "t3k/DisplayTexts.h"

namespace t3b
{
namespace
{
const juce::Colour kUnknownFill (0xff3a3a3a);
const juce::Colour kUnknownText (0xffe0e0e0);
} // namespace

const std::vector<GEAR_STYLE>& GearStyles()
{
    // Built on the first call and never changed, so row pointers from FindGearStyle stay valid
    // while the program runs. Row order is also the order of ListedGears.
    static const std::vector<GEAR_STYLE> rows {
        { "amp", "Amp Only", "gear-amp", juce::Colour (0xffc9893d), juce::Colour (0xff4a3320), juce::Colour (0xffe8a464), true },
        { "amp-cab", "Amp & Cab", "gear-amp-cab", juce::Colour (0xffc95a4a), juce::Colour (0xff4a2222), juce::Colour (0xffef8a8a), true },
        { "pedal", "Pedal", "gear-pedal", juce::Colour (0xff6fbf73), juce::Colour (0xff1f3a22), juce::Colour (0xff8fdc98), true },
        { "outboard", "Outboard", "gear-outboard", juce::Colour (0xff5d8fd0), juce::Colour (0xff1d2f45), juce::Colour (0xff8fb6e6), true },
        { "experimental", "Experimental", "gear-experimental", juce::Colour (0xff5ec0b0), juce::Colour (0xff173a35), juce::Colour (0xff8fe0d3), true },
        { "cab", "Cab", "gear-cabinet", juce::Colour (0xffd6b84a), juce::Colour (0xff3d3618), juce::Colour (0xffe6cf7a), false },
        { "space", "Spaces", "gear-spaces", juce::Colour (0xff8f86c9), juce::Colour (0xff2c2848), juce::Colour (0xffb9b2ee), false },
    };
    return rows;
}

const GEAR_STYLE* FindGearStyle (const juce::String& gearId)
{
    // The returned row's id is "amp-cab" even when the caller asked for "full-rig", so compare
    // against the row's id with care.
    const auto id = gearId == "full-rig" ? juce::String ("amp-cab") : gearId;
    for (const auto& row : GearStyles())
        if (row.id == id)
            return &row;
    return nullptr;
}

juce::StringArray ListedGears()
{
    // With the present table this gives amp, amp-cab, pedal, outboard and experimental; cab and
    // space are left out.
    juce::StringArray ids;
    for (const auto& row : GearStyles())
        if (row.listed)
            ids.add (row.id);
    return ids;
}

juce::String GearLabel (const juce::String& gearId)
{
    if (const auto* row = FindGearStyle (gearId))
        return row->label;
    return t3k::gearLabel (gearId);
}

juce::String FormatLabel (const juce::String& formatId)
{
    return formatId == "nam" ? juce::String ("NAM A2") : t3k::formatLabel (formatId);
}

int PillWidth (const juce::String& text, int sideMargin, float fontSize)
{
    // The margin counts on both sides: a 50 pixel text with margin 8 gives 66.
    return TextWidth (MakeFont (fontSize), text) + 2 * sideMargin;
}

int DrawPill (juce::Graphics& g, int x, const juce::String& text, juce::Colour fill, juce::Colour textColour,
              int height, int centreY, float fontSize, int sideMargin)
{
    const int w = PillWidth (text, sideMargin, fontSize);
    // Dividing as float keeps the half pixel of odd heights: height 21 centred on 30 starts at
    // 19.5. Only the text box is rounded to whole pixels.
    const juce::Rectangle<float> area ((float) x, (float) centreY - (float) height / 2.0f, (float) w, (float) height);
    g.setColour (fill);
    g.fillRoundedRectangle (area, 3.0f);
    DrawText (g, text, MakeFont (fontSize), textColour, area.toNearestInt(), juce::Justification::centred);
    // Lets a caller place the next pill at x plus this width and a gap.
    return w;
}

int DrawGearPill (juce::Graphics& g, int x, const juce::String& gearId, int height, int sideMargin, int centreY,
                  float fontSize)
{
    const auto* row = FindGearStyle (gearId);
    // DrawPill takes centreY, fontSize and sideMargin in a different order from this function's
    // own parameters; a mix-up would still compile, as int and float convert silently.
    return DrawPill (g, x, GearLabel (gearId), row != nullptr ? row->pillFill : kUnknownFill,
                     row != nullptr ? row->pillText : kUnknownText, height, centreY, fontSize, sideMargin);
}

int DrawFormatPill (juce::Graphics& g, int x, const juce::String& formatId, int height, int sideMargin, int centreY,
                    float fontSize)
{
    // Formats have no colour table and share the neutral pair used for unknown gears.
    return DrawPill (g, x, FormatLabel (formatId), kUnknownFill, kUnknownText, height, centreY, fontSize, sideMargin);
}
} // namespace t3b
