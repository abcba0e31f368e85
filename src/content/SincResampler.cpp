#include "content/SincResampler.h"

#include <cmath>

namespace
{
// 140 dB of stop band wants beta near 0.1102 x (140 - 8.7).
constexpr double kBeta = 14.5;
// Just under the lower Nyquist, so the transition ends before the first image or alias
// that a tone of the pass band can make.
constexpr double kCutoffOfLowerNyquist = 0.975;
} // namespace

double BesselI0 (double x)
{
    double sum = 1.0, term = 1.0;
    const double q = x * x * 0.25;
    for (int k = 1; k < 200; ++k)
    {
        term *= q / ((double) k * (double) k);
        sum += term;
        if (term < sum * 1e-17)
            break;
    }
    return sum;
}

double KaiserWindow (double t, double length, double beta)
{
    if (t < 0.0 || t > length)
        return 0.0;
    const double r = 2.0 * t / length - 1.0;
    return BesselI0 (beta * std::sqrt (std::max (0.0, 1.0 - r * r))) / BesselI0 (beta);
}

void SincResampler::Prepare (double step)
{
    if (step <= 0.0 || (step == m_step && ! m_table.empty()))
        return;
    m_step = step;
    m_taps = 2 * (int) std::ceil (kBaseTaps * std::max (1.0, step) * 0.5);
    // The cutoff as a fraction of the input's Nyquist rate.
    const double cutoff = kCutoffOfLowerNyquist * std::min (1.0, 1.0 / step);
    const double half = m_taps / 2;
    m_table.assign ((size_t) (kPhases + 1) * (size_t) m_taps, 0.0);
    for (int p = 0; p <= kPhases; ++p)
    {
        double* taps = m_table.data() + (size_t) p * (size_t) m_taps;
        double sum = 0.0;
        for (int k = 0; k < m_taps; ++k)
        {
            const double t = k + (double) p / kPhases;
            const double u = (half - t) * cutoff;
            const double sinc = std::abs (u) < 1e-12 ? 1.0 : std::sin (juce::MathConstants<double>::pi * u) / (juce::MathConstants<double>::pi * u);
            taps[k] = sinc * KaiserWindow (t, m_taps, kBeta);
            sum += taps[k];
        }
        for (int k = 0; k < m_taps; ++k)
            taps[k] /= sum;
    }
}

void SincResampler::Resample (const double* input, int inputLength, double* output, int outputCount) const
{
    if (output == nullptr || outputCount <= 0)
        return;
    const int half = m_taps / 2;
    if (input == nullptr || m_table.empty() || inputLength <= 0)
    {
        std::fill (output, output + outputCount, 0.0);
        return;
    }
    for (int i = 0; i < outputCount; ++i)
    {
        const double position = (double) i * m_step;
        int j = (int) position;
        double fraction = position - j;
        // Hold the window where it fits; the phase keeps moving with the position.
        if (j > inputLength - half - 1)
            j = std::max (0, inputLength - half - 1);
        const double phasePosition = (1.0 - fraction) * kPhases;
        int phase = (int) phasePosition;
        if (phase >= kPhases)
            phase = kPhases - 1;
        const double weight = phasePosition - phase;
        const int first = j - (half - 1);
        const int k0 = std::max (0, -first);
        const int k1 = std::min (m_taps, inputLength - first);
        if (k0 >= k1)
        {
            output[i] = 0.0;
            continue;
        }
        const double* lower = GetPhase (phase);
        const double* upper = GetPhase (phase + 1);
        const double* x = input + first;
        double a = 0.0, b = 0.0;
        for (int k = k0; k < k1; ++k)
        {
            a += lower[k] * x[k];
            b += upper[k] * x[k];
        }
        output[i] = a + weight * (b - a);
    }
}

void SincResampler::Resample (const double* input, int inputLength, double* output, int outputCount, double step)
{
    Prepare (step);
    Resample (input, inputLength, output, outputCount);
}
