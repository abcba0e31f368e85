/*
 * Reduces a buffer's first channel to a fixed number of peaks for drawing.
 */
#include "capture/kit/WaveformPoints.h"

#include <algorithm>

namespace ncu
{
std::vector<float> MakeWaveform (const juce::AudioBuffer<float>& buffer, int count)
{
    const auto n = (int64_t) buffer.getNumSamples();
    if (count <= 0 || buffer.getNumChannels() == 0 || n == 0)
        return {};
    std::vector<float> points ((size_t) count, 0.0f);
    if (buffer.hasBeenCleared())
        return points;
    const float* samples = buffer.getReadPointer (0);
    for (int64_t i = 0; i < count; ++i)
    {
        // Spans meet without gap or overlap: n = 10 and count = 4 give bounds 0, 2, 5, 7, 10. The
        // 64-bit product can't overflow. When count exceeds n, empty spans stay 0.
        const auto from = i * n / count;
        const auto to = (i + 1) * n / count;
        float peak = 0.0f;
        if (to > from)
        {
            const auto range = juce::FloatVectorOperations::findMinAndMax (samples + from, (int) (to - from));
            peak = std::max (-range.getStart(), range.getEnd());
        }
        points[(size_t) i] = std::min (peak, 1.0f);
    }
    return points;
}
} // namespace ncu
