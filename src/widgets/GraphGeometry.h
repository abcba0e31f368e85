#pragma once

#include <juce_core/juce_core.h>

/** Where the parameter graph puts its points, bars, cursors and readout: plain
    arithmetic on the display's size, apart from the painting. Stateless; any thread. */
namespace GraphGeometry
{
/** y of a value 0..1 (bottom to top; bipolar: -1..1 around the middle), clamped into
    the display when asked. */
float ValueY (float value, float height, bool bipolar, bool clampToArea);

/** Distance between neighbouring points of a line of `count` points across `width`;
    0 for fewer than two points, which all sit at x 0. */
float PointStep (float width, int count);

struct BARS
{
    float width = 0.0f;  // of one bar
    float step = 0.0f;   // from one bar's left edge to the next
};

/** Bars fill the width less a 1-pixel margin each side and the gaps between them. */
BARS BarLayout (float width, int count, int gap);
inline float BarX (const BARS& bars, int index) { return 1.0f + (float) index * bars.step; }

struct SPAN
{
    float top = 0.0f;
    float height = 0.0f;
};

/** A bar's top and height; only the top is clamped into the display. */
SPAN BarSpan (float value, float height, bool bipolar, bool clampToArea);

/** The point nearest to a proportion 0..1 along a line, at most the last one. */
int CursorIndexFor (float proportion, int count);

/** The frequency at x on a logarithmic axis from `low` at the left to `high` at the
    right, rounded halves to even; false when either limit is not above 0 or the
    width is empty, where no number can be read. */
bool ReadoutFrequency (float low, float high, float x, float width, int& frequency);
} // namespace GraphGeometry
