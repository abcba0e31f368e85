#pragma once

#include "capture/kit/FormattedText.h"

#include <juce_gui_basics/juce_gui_basics.h>

// The capture kit's stateless drawing helpers. Message thread.
namespace ncu
{
/** Bold heading with 1.2 px letter spacing, left-aligned, vertically centred; returns its
    width rounded up. */
float DrawHeading (juce::Graphics& g, const juce::String& text, int x, int y, int w, int h, juce::Colour colour,
                   float size);
float HeadingWidth (const juce::String& text, float size);
void DrawPanel (juce::Graphics& g, int x, int y, int w, int h, juce::Colour fill, juce::Colour outline);
void DrawCheck (juce::Graphics& g, juce::Colour colour, float x, float y, float w, float h, float thickness);
void DrawDots (juce::Graphics& g, juce::Colour colour, float x, float y, float w, float h);
void DrawChevron (juce::Graphics& g, juce::Colour colour, bool expanded, float x, float y, float w, float h);
/** Nothing for a code outside the pack gear table. */
void DrawGearBadge (juce::Graphics& g, const juce::String& code, int x, int y, int w, int h, float fontSize);
void DrawGearIcon (juce::Graphics& g, const juce::String& code, float x, float y, float w, float h);
/** A built-in drawing, centred and fitted; names without a drawing draw nothing and are
    looked up again next time. */
void DrawSvg (juce::Graphics& g, const char* name, float x, float y, float w, float h, float opacity);
} // namespace ncu
