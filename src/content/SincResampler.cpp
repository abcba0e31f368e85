#include "content/SincResampler.h"

#include <array>
#include <cmath>
#include <cstring>

namespace
{
// 140 dB of stop band wants beta near 0.1102 x (140 - 8.7).
constexpr double kBeta = 14.5;
// Just under the lower Nyquist, so the transition ends before the first image or alias
// that a tone of the pass band can make.
constexpr double kCutoffOfLowerNyquist = 0.975;

// Pairs of doubles in four partial sums, so the products run side by side in vector
// registers (the compiler may not reorder a plain sum itself).
using PAIR = double __attribute__ ((vector_size (16)));

PAIR LoadPair (const double* p)
{
    PAIR v;
    std::memcpy (&v, p, sizeof (v));
    return v;
}

double Dot (const double* taps, const double* x, int k0, int k1)
{
    PAIR a0 {}, a1 {};
    int k = k0;
    for (; k + 4 <= k1; k += 4)
    {
        a0 += LoadPair (taps + k) * LoadPair (x + k);
        a1 += LoadPair (taps + k + 2) * LoadPair (x + k + 2);
    }
    double sum = (a0[0] + a1[0]) + (a0[1] + a1[1]);
    for (; k < k1; ++k)
        sum += taps[k] * x[k];
    return sum;
}

double Interpolate (const double* lower, const double* upper, double weight, const double* x, int k0, int k1)
{
    PAIR a0 {}, a1 {}, b0 {}, b1 {};
    int k = k0;
    for (; k + 4 <= k1; k += 4)
    {
        const PAIR x0 = LoadPair (x + k), x1 = LoadPair (x + k + 2);
        a0 += LoadPair (lower + k) * x0;
        a1 += LoadPair (lower + k + 2) * x1;
        b0 += LoadPair (upper + k) * x0;
        b1 += LoadPair (upper + k + 2) * x1;
    }
    double sumA = (a0[0] + a1[0]) + (a0[1] + a1[1]), sumB = (b0[0] + b1[0]) + (b0[1] + b1[1]);
    for (; k < k1; ++k)
    {
        sumA += lower[k] * x[k];
        sumB += upper[k] * x[k];
    }
    return sumA + weight * (sumB - sumA);
}
} // namespace

double BesselI0 (double x)
{
    // The series by reciprocals of k^2: the table build evaluates it a million times.
    static const auto reciprocals = [] {
        std::array<double, 128> r {};
        for (size_t k = 1; k < r.size(); ++k)
            r[k] = 1.0 / ((double) k * (double) k);
        return r;
    }();
    double sum = 1.0, term = 1.0;
    const double q = x * x * 0.25;
    for (size_t k = 1; k < reciprocals.size(); ++k)
    {
        term *= q * reciprocals[k];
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

void SincResampler::BuildResamplerTable (double step)
{
    if (step <= 0.0 || (step == m_step && ! m_table.empty()))
        return;
    m_step = step;
    m_taps = 2 * (int) std::ceil (kBaseTaps * std::max (1.0, step) * 0.5);
    // The cutoff as a fraction of the input's Nyquist rate.
    const double cutoff = kCutoffOfLowerNyquist * std::min (1.0, 1.0 / step);
    const double half = m_taps / 2;
    m_table.assign ((size_t) (kPhases + 1) * (size_t) m_taps, 0.0);
    // The kernel is symmetric about the centre: tap k of phase p equals tap (taps - 1 - k)
    // of phase (kPhases - p), so half the phases are computed and the rest mirrored.
    const double i0Beta = BesselI0 (kBeta);
    for (int p = 0; p <= kPhases / 2; ++p)
    {
        double* taps = m_table.data() + (size_t) p * (size_t) m_taps;
        double* mirror = m_table.data() + (size_t) (kPhases - p) * (size_t) m_taps;
        for (int k = 0; k < m_taps; ++k)
        {
            const double t = k + (double) p / kPhases;
            const double u = (half - t) * cutoff;
            const double sinc = std::abs (u) < 1e-12 ? 1.0 : std::sin (juce::MathConstants<double>::pi * u) / (juce::MathConstants<double>::pi * u);
            const double r = 2.0 * t / m_taps - 1.0;
            const double window = BesselI0 (kBeta * std::sqrt (std::max (0.0, 1.0 - r * r))) / i0Beta;
            taps[k] = mirror[m_taps - 1 - k] = sinc * window;
        }
    }
    for (int p = 0; p <= kPhases; ++p)
    {
        double* taps = m_table.data() + (size_t) p * (size_t) m_taps;
        double sum = 0.0;
        for (int k = 0; k < m_taps; ++k)
            sum += taps[k];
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
        // A position on the phase grid (every one at a whole step, as from 96 kHz) needs
        // one phase only.
        if (weight == 0.0 || weight == 1.0)
            output[i] = Dot (weight == 0.0 ? lower : upper, x, k0, k1);
        else
            output[i] = Interpolate (lower, upper, weight, x, k0, k1);
    }
}

void SincResampler::Resample (const double* input, int inputLength, double* output, int outputCount, double step)
{
    BuildResamplerTable (step);
    Resample (input, inputLength, output, outputCount);
}
