/*
 * Holds the signal steps that turn a loaded impulse response into what a device stores. The
 * constructor fills the fade, fold and filter tables, which later calls read but do not change.
 * The minimum-phase and Brillix steps also use member work arrays, so one object cannot serve two
 * threads at once. Every step works in place on the caller's samples, and the fade-out and Brillix
 * steps expect a full kFftSize buffer.
 */
#include "content/IrProcessor.h"

#include "content/SincResampler.h"

#include <cmath>

namespace
{
constexpr double kNepersPerDecibel = 0.11512779184895233;
// log|B|^2 is floored this far below the peak: a zero bin would make the cepstrum NaN.
constexpr double kSpectrumFloor = 1e-20; // 200 dB of power

// Kaiser-windowed sinc low-pass for the Brillix decimation by 8.
constexpr double kBrillixCutoff = 7.0 / 120.0;
constexpr double kBrillixBeta = 13.0;

// The strict comparison keeps the first of several equally high peaks.
int PeakIndex (const double* x, int n)
{
    int peak = 0;
    for (int i = 1; i < n; ++i)
        if (std::abs (x[i]) > std::abs (x[peak]))
            peak = i;
    return peak;
}
} // namespace

IrProcessor::IrProcessor()
    : m_fft (kFftOrder),
      m_fold ((size_t) kFftSize, 0.0),
      m_a ((size_t) kFftSize),
      m_b ((size_t) kFftSize),
      m_c ((size_t) kFftSize),
      m_fade ((size_t) kFadeLength),
      m_kernel ((size_t) kBrillixKernelTaps),
      m_residual ((size_t) kFftSize, 0.0)
{
    // These weights fold the cepstrum's second half onto its first: the two unpaired bins count
    // once, the bins between them twice, and the upper half stays 0.
    m_fold[0] = m_fold[kFftSize / 2] = 1.0;
    for (int i = 1; i < kFftSize / 2; ++i)
        m_fold[(size_t) i] = 2.0;

    m_fade[0] = 1.0;
    // The table falls from 1 through 0.5 at index 32 to about 0.0006 at index 63; it does not
    // reach 0.
    for (int i = 1; i < kFadeLength; ++i)
        m_fade[(size_t) i] = 0.5 + 0.5 * std::cos (i * juce::MathConstants<double>::pi / kFadeLength);

    // The cutoff of 7/120 of the sample rate lies just under 1/16, the highest frequency that
    // survives keeping one sample in eight.
    const int centre = kBrillixKernelTaps / 2;
    double sum = 0.0;
    for (int i = 0; i < kBrillixKernelTaps; ++i)
    {
        const double u = 2.0 * kBrillixCutoff * (i - centre);
        const double sinc = i == centre ? 1.0 : std::sin (juce::MathConstants<double>::pi * u) / (juce::MathConstants<double>::pi * u);
        m_kernel[(size_t) i] = 2.0 * kBrillixCutoff * sinc * KaiserWindow (i, kBrillixKernelTaps - 1, kBrillixBeta);
        sum += m_kernel[(size_t) i];
    }
    // With a tap sum of 1 the filter passes a constant signal at its own level.
    for (auto& tap : m_kernel)
        tap /= sum;
}

bool IrProcessor::NormaliseEnergy (double* x, int n)
{
    if (x == nullptr || n <= 0)
        return false;
    double energy = 0.0;
    for (int i = 0; i < n; ++i)
        energy += x[i] * x[i];
    // The negated comparison also catches NaN, which fails every ordering test. Samples 3 and 4
    // give energy 25 and become 0.6 and 0.8.
    if (! (energy > 0.0) || ! std::isfinite (energy))
        return false;
    const double scale = 1.0 / std::sqrt (energy);
    for (int i = 0; i < n; ++i)
        x[i] *= scale;
    return true;
}

void IrProcessor::TrimLeadingSilence (double* x, int n, int bufferLength)
{
    if (x == nullptr || n <= 0 || bufferLength < n)
        return;
    const int peak = PeakIndex (x, n);
    const double threshold = 0.01 * std::abs (x[peak]);
    if (peak == 0 || std::abs (x[0]) > threshold)
        return;
    // With a peak of 1.0 the threshold is 0.01. If x[0] is 0.001 and x[5] is 0.008, the distance
    // drops from 0.009 to 0.002 and the start moves to 5.
    int start = 0;
    double distance = threshold - std::abs (x[0]);
    for (int j = 1; j < peak; ++j)
    {
        const double magnitude = std::abs (x[j]);
        if (magnitude <= threshold && threshold - magnitude < distance)
        {
            start = j;
            distance = threshold - magnitude;
        }
    }
    if (start == 0)
        return;
    std::copy (x + start, x + bufferLength, x);
    std::fill (x + bufferLength - start, x + bufferLength, 0.0);
}

bool IrProcessor::MakeMinimumPhase (double* x, int n)
{
    if (x == nullptr || n <= 0 || n > kFftSize)
        return false;
    const int peak = PeakIndex (x, n);
    if (x[peak] == 0.0)
        return false;
    int start = 0, length = n;
    if (peak > 0)
    {
        int j = 0;
        while (j < peak && std::abs (x[j]) <= 0.001 * std::abs (x[peak]))
            ++j;
        // Two samples of lead-in are kept before the first one above 0.1 % of the peak: j = 500
        // starts at 498.
        start = juce::jlimit (0, 1023, j - 2);
        length = n - start > 0 ? n - start : n;
    }

    std::fill (m_a.begin(), m_a.end(), DoubleFft::Complex());
    for (int k = 0; k < length && start + k < n; ++k)
        m_a[(size_t) k] = { x[start + k], 0.0 };
    m_b = m_a;
    m_fft.Forward (m_b.data());

    double peakPower = 0.0;
    for (const auto& bin : m_b)
        peakPower = std::max (peakPower, std::norm (bin));
    const double floorPower = peakPower * kSpectrumFloor;
    // Only the magnitude goes on from here; the original phase is dropped.
    for (size_t k = 0; k < m_b.size(); ++k)
        m_c[k] = { 10.0 * std::log10 (std::max (std::norm (m_b[k]), floorPower)) * kNepersPerDecibel, 0.0 };

    m_fft.Inverse (m_c.data()); // the real cepstrum
    for (size_t k = 0; k < m_c.size(); ++k)
        m_c[k] = { m_c[k].real() * m_fold[k], m_c[k].imag() };
    m_fft.Forward (m_c.data());
    // After folding, the real part is the log magnitude and the imaginary part the matching
    // minimum phase, so the complex exponential gives the new spectrum.
    for (auto& bin : m_c)
        bin = std::exp (bin.real()) * DoubleFft::Complex (std::cos (bin.imag()), std::sin (bin.imag()));
    m_fft.Inverse (m_c.data());
    for (int k = 0; k < n; ++k)
        x[k] = m_c[(size_t) k].real();
    return true;
}

void IrProcessor::ApplyFadeOut (double* x, int length) const
{
    if (x == nullptr)
        return;
    const int end = juce::jlimit (0, kFadeLimit, length);
    // A length of 2048 fades samples 1984 to 2047. A length of 40 starts at table index 24, so
    // that the fade still ends on its last entry and no index falls below 0.
    for (int i = std::max (0, kFadeLength - end); i < kFadeLength; ++i)
        x[end - kFadeLength + i] *= m_fade[(size_t) i];
    std::fill (x + end, x + kFftSize, 0.0);
}

void IrProcessor::MakeBrillixSamples (double* x)
{
    if (x == nullptr)
        return;
    // The residual is what the full-rate head leaves: the head fades out over its last 64.
    const int headFadeStart = kBrillixFullRate - kFadeLength;
    std::fill (m_residual.begin(), m_residual.begin() + headFadeStart, 0.0);
    for (int i = headFadeStart; i < kBrillixFullRate; ++i)
        m_residual[(size_t) i] = x[i] - x[i] * m_fade[(size_t) (i - headFadeStart)];
    std::copy (x + kBrillixFullRate, x + kFftSize, m_residual.begin() + kBrillixFullRate);

    // Only the kept outputs of the filter are computed: decimated positions 8.. of the
    // output centred on the kernel.
    const int centre = kBrillixKernelTaps / 2;
    double kept[kBrillixDecimated];
    for (int j = 0; j < kBrillixDecimated; ++j)
    {
        // Output j is centred on input sample 64 + 8j, from 64 up to 8184. Adding the centre makes
        // up for the kernel's delay of 512 samples.
        const int i = (kBrillixFactor + j) * kBrillixFactor + centre;
        const int kFirst = std::max (0, i - (kBrillixKernelTaps - 1));
        const int kLast = std::min (i, kFftSize - 1);
        double sum = 0.0;
        for (int k = kFirst; k <= kLast; ++k)
            sum += m_residual[(size_t) k] * m_kernel[(size_t) (i - k)];
        kept[j] = sum;
    }
    std::fill (x + kBrillixFullRate, x + kFftSize, 0.0);
    std::copy (kept, kept + kBrillixDecimated, x + kBrillixFullRate);
}
