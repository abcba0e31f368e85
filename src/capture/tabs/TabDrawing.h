#pragma once

#include <juce_graphics/juce_graphics.h>

namespace ncu
{
/** The rectangle a 1 px outline is stroked on so that it covers whole pixels: moved by half
    a pixel right and down and one pixel smaller, never negative. */
inline juce::Rectangle<float> OutlineRect (juce::Rectangle<int> r)
{
    return { (float) r.getX() + 0.5f, (float) r.getY() + 0.5f, juce::jmax (0.0f, (float) r.getWidth() - 1.0f),
             juce::jmax (0.0f, (float) r.getHeight() - 1.0f) };
}
} // namespace ncu
