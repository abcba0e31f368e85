/*
 * Maps values to vertical pixels, spaces points and bars across a width, and turns a proportion or
 * an x back into an index or a frequency.
 */
#include "widgets/GraphGeometry.h"

#include <cmath>

namespace GraphGeometry
{
float ValueY (float value, float height, bool bipolar, bool clampToArea)
{
    // At height 100 a bipolar 1 gives y 0, 0 gives 50 and -1 gives 100.
    const float y = bipolar ? 0.5f * height - 0.5f * height * value : height - value * height;
    return clampToArea ? juce::jlimit (0.0f, juce::jmax (0.0f, height), y) : y;
}

float PointStep (float width, int count)
{
    return count > 1 ? width / (float) (count - 1) : 0.0f;
}

BARS BarLayout (float width, int count, int gap)
{
    if (count <= 0)
        return {};
    // n bars have n - 1 gaps between them.
    const float gaps = gap > 0 ? (float) ((count - 1) * gap) : 0.0f;
    BARS bars;
    // Width 100 with 10 bars and gap 2 gives (100 - 2 - 18) / 10 = 8 and a step of 10, so the last
    // bar ends at 99.
    bars.width = (width - 2.0f - gaps) / (float) count;
    bars.step = (float) gap + bars.width;
    return bars;
}

SPAN BarSpan (float value, float height, bool bipolar, bool clampToArea)
{
    SPAN span;
    span.height = value * height;
    span.top = bipolar ? 0.5f * height - 0.5f * value * height : height - span.height;
    if (clampToArea)
        span.top = juce::jlimit (0.0f, juce::jmax (0.0f, height), span.top);
    return span;
}

int CursorIndexFor (float proportion, int count)
{
    // A NaN would pass through jlimit and make the conversion to int undefined.
    const float p = std::isnan (proportion) ? 0.0f : juce::jlimit (0.0f, 1.0f, proportion);
    const int index = (int) ((float) count * p + 0.5f);
    return juce::jmin (index, count - 1);
}

bool ReadoutFrequency (float low, float high, float x, float width, int& frequency)
{
    // Written as negated comparisons so that a NaN is refused too.
    if (! (low > 0.0f) || ! (high > 0.0f) || ! (width > 0.0f))
        return false;
    const float f = low * std::pow (high / low, x / width);
    // The bound keeps the rounded result within the range of int.
    if (! std::isfinite (f) || std::abs (f) > 2.0e9f)
        return false;
    frequency = (int) std::nearbyint (f);
    return true;
}
} // namespace GraphGeometry
