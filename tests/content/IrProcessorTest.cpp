/*
 * Checks the stages of IrProcessor one by one on small signals whose result can be worked out by
 * hand. GainDb measures the decimation kernel at a chosen frequency, and Magnitudes gives a whole
 * spectrum for comparing a response before and after the minimum-phase step. The stages change the
 * caller's buffer in place, so several tests keep a copy or put known values around the samples.
 * Bad input such as silence, NaN, null or a length of zero is expected to give false.
 */
#include "content/IrProcessor.h"

#include "content/DoubleFft.h"

#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <vector>

namespace
{
constexpr int kN = IrProcessor::kFftSize;

// Sums the kernel against a complex exponential directly, so the frequency, in cycles per sample,
// need not fall on an FFT bin; 0.5 is half the sample rate.
double GainDb (const std::vector<double>& kernel, double frequency)
{
    std::complex<double> sum;
    for (size_t i = 0; i < kernel.size(); ++i)
        sum += kernel[i] * std::polar (1.0, -2.0 * juce::MathConstants<double>::pi * frequency * (double) i);
    return 20.0 * std::log10 (std::abs (sum));
}

// Reads kN samples whatever the size of x, so callers must pass at least that many. The transform
// works in place on the complex copy.
std::vector<double> Magnitudes (const std::vector<double>& x)
{
    DoubleFft fft (IrProcessor::kFftOrder);
    std::vector<DoubleFft::Complex> bins ((size_t) kN);
    for (int i = 0; i < kN; ++i)
        bins[(size_t) i] = x[(size_t) i];
    fft.Forward (bins.data());
    std::vector<double> m ((size_t) kN);
    for (int i = 0; i < kN; ++i)
        m[(size_t) i] = std::abs (bins[(size_t) i]);
    return m;
}
} // namespace

TEST (IrProcessor, BrillixKernelMeetsItsFiguresNarrowly)
{
    IrProcessor processor;
    const auto& k = processor.GetBrillixKernel();
    ASSERT_EQ (k.size(), 1025u);
    double sum = 0.0;
    for (size_t i = 0; i < k.size(); ++i)
    {
        sum += k[i];
        // Equal taps about the centre, 512, give the kernel linear phase: it delays but does not
        // smear.
        EXPECT_EQ (k[i], k[k.size() - 1 - i]);
    }
    // The taps' sum is the gain at DC, so 1 means a constant passes unchanged.
    EXPECT_NEAR (sum, 1.0, 1e-14);
    EXPECT_NEAR (k[512], 0.11666666985472053, 1e-8);
    for (double f : { 0.0, 0.01, 0.03, 0.045, 0.05 })
        EXPECT_LT (std::abs (GainDb (k, f)), 2e-6) << f;
    EXPECT_NEAR (GainDb (k, 0.055), -0.004, 0.002);
    EXPECT_NEAR (GainDb (k, 0.058), -4.2, 0.1);
    // The kernel is used to keep one sample in eight, and 0.0625 = 1/16 is half the rate that
    // leaves. What lies above it would fold back into the band, hence the limit of -126 dB from
    // there up.
    for (double f = 0.0625; f <= 0.5; f += 0.0005)
        EXPECT_LT (GainDb (k, f), -126.0) << f;
}

TEST (IrProcessor, NormalisesToUnitEnergyAndRefusesSilenceOrNaN) // issue 44
{
    // The energy of 3 and 4 is 25, so both are divided by 5. The 100 lies past the count of 2 and
    // must stay.
    std::vector<double> x { 3.0, 4.0, 100.0 };
    ASSERT_TRUE (IrProcessor::NormaliseEnergy (x.data(), 2));
    EXPECT_DOUBLE_EQ (x[0], 0.6);
    EXPECT_DOUBLE_EQ (x[1], 0.8);
    EXPECT_EQ (x[2], 100.0);

    std::vector<double> silent (8, 0.0);
    EXPECT_FALSE (IrProcessor::NormaliseEnergy (silent.data(), 8));
    // A NaN makes the sum of squares NaN, which a plain comparison with zero would let through.
    // The sample ahead of it must keep its value on refusal.
    std::vector<double> nan { 1.0, std::nan ("") };
    EXPECT_FALSE (IrProcessor::NormaliseEnergy (nan.data(), 2));
    EXPECT_EQ (nan[0], 1.0);
}

TEST (IrProcessor, TrimStartsCloseBelowOnePercentOfThePeak)
{
    struct CASE
    {
        std::vector<double> head; // before the peak of 1 at the end
        int start;
    };
    const std::vector<CASE> cases {
        { {}, 0 },                                  // peak first
        { { 0.02, 0.0, 0.0 }, 0 },                  // first sample over 1 %
        { { 0.0, 0.001, 0.009, 0.0095, 0.05 }, 3 }, // closest below 1 %
        { { 0.0, 0.005, 0.005, 0.5 }, 1 },          // the earliest of equals
    };
    for (const auto& c : cases)
    {
        std::vector<double> x (64, 0.0);
        std::copy (c.head.begin(), c.head.end(), x.begin());
        x[c.head.size()] = 1.0;
        // A marker at the very end shows that the whole buffer moves: with a start of 3 it lands
        // at 60, and 61 to 63 become zero.
        x[63] = 0.3;
        auto before = x;
        IrProcessor::TrimLeadingSilence (x.data(), 32, 64);
        for (int i = 0; i < 64; ++i)
            EXPECT_EQ (x[(size_t) i], i + c.start < 64 ? before[(size_t) (i + c.start)] : 0.0) << c.start << " " << i;
    }
}

TEST (IrProcessor, MinimumPhaseKeepsTheMagnitudeAndMovesEnergyForward)
{
    IrProcessor processor;
    // An IR that starts late and rises slowly: [0.5, 1] becomes [1, 0.5].
    std::vector<double> pair ((size_t) kN, 0.0);
    // 0.5 + z^-1 has its zero at z = -2, outside the unit circle. Reflecting it to -0.5 gives 1 +
    // 0.5 z^-1, with the same magnitude at every frequency.
    pair[0] = 0.5;
    pair[1] = 1.0;
    ASSERT_TRUE (processor.MakeMinimumPhase (pair.data(), kN));
    EXPECT_NEAR (pair[0], 1.0, 1e-4);
    EXPECT_NEAR (pair[1], 0.5, 1e-4);
    for (int i = 2; i < 100; ++i)
        EXPECT_NEAR (pair[(size_t) i], 0.0, 1e-4) << i;

    std::vector<double> x ((size_t) kN, 0.0);
    for (int i = 0; i < 4000; ++i)
        x[(size_t) (500 + i)] = std::sin (i * 0.37) * std::exp (-i * 0.002) * (i < 40 ? i / 40.0 : 1.0);
    std::vector<double> shifted ((size_t) kN, 0.0);
    // Dropping leading zeros is a pure delay, which changes phase but not magnitude. The 4000
    // samples from 500 on are all kept, at 2 onwards.
    std::copy (x.begin() + 498, x.end(), shifted.begin()); // taken from two before the start
    const auto before = Magnitudes (shifted);
    ASSERT_TRUE (processor.MakeMinimumPhase (x.data(), kN));
    const auto after = Magnitudes (x);
    const double peak = *std::max_element (before.begin(), before.end());
    for (int k = 0; k < kN; ++k)
    {
        // Bins more than 60 dB under the peak are left out, because there a tiny absolute error is
        // a large one in dB.
        if (before[(size_t) k] > peak * 1e-3)
        {
            EXPECT_NEAR (20.0 * std::log10 (after[(size_t) k] / before[(size_t) k]), 0.0, 0.1) << k;
        }
    }
    EXPECT_GT (std::abs (x[0]), 0.0);
}

TEST (IrProcessor, MinimumPhaseOfAZeroBinStaysFinite) // issue 44: log|B|^2 had no floor
{
    IrProcessor processor;
    std::vector<double> x ((size_t) kN, 0.0);
    x[0] = x[1] = 1.0; // its spectrum is zero at half the rate
    ASSERT_TRUE (processor.MakeMinimumPhase (x.data(), kN));
    for (double v : x)
        ASSERT_TRUE (std::isfinite (v));
    // The zero lies on the unit circle itself, so there is nothing to reflect and the pair is
    // already its own minimum-phase form.
    EXPECT_NEAR (x[0], 1.0, 1e-3);
    EXPECT_NEAR (x[1], 1.0, 1e-3);

    std::vector<double> silent ((size_t) kN, 0.0);
    EXPECT_FALSE (processor.MakeMinimumPhase (silent.data(), kN));
    EXPECT_FALSE (processor.MakeMinimumPhase (nullptr, kN));
    EXPECT_FALSE (processor.MakeMinimumPhase (x.data(), 0));
}

TEST (IrProcessor, FadesOnlyTheSamplesThatExist) // issue 44: a WAV under 64 frames wrote before the buffer
{
    IrProcessor processor;
    const auto& fade = processor.GetFadeTable();
    struct CASE
    {
        int length, end;
    };
    // The fade covers the 64 samples before the end, and the end is capped at 8192. A length of
    // 1000 fades 936 to 999; a length of 10 has room for only the last ten table entries, fade[54]
    // to fade[63]; a length of 0 leaves silence.
    for (const auto& c : { CASE { 1000, 1000 }, CASE { 20000, 8192 }, CASE { 10, 10 }, CASE { 0, 0 } })
    {
        std::vector<double> buffer ((size_t) kN + 128, 1.0);
        double* x = buffer.data() + 64; // guards on both sides
        processor.ApplyFadeOut (x, c.length);
        for (int i = -64; i < 0; ++i)
            ASSERT_EQ (x[i], 1.0);
        for (int i = 0; i < kN; ++i)
        {
            const int f = i - (c.end - 64);
            // Past the end the buffer must be zero up to kN, not just unfaded.
            const double expected = i >= c.end ? 0.0 : f >= 0 ? fade[(size_t) f] : 1.0;
            ASSERT_EQ (x[i], expected) << c.length << " " << i;
        }
        EXPECT_EQ (x[kN], 1.0);
    }
}

TEST (IrProcessor, BrillixKeepsTheHeadAndDecimatesTheTail)
{
    IrProcessor processor;
    const auto& k = processor.GetBrillixKernel();
    std::vector<double> x ((size_t) kN, 0.0);
    x[0] = 0.75;
    // A single 1 in the tail draws the kernel into the output. Its centre tap appears at 1272, and
    // neighbouring outputs are eight taps apart because the tail is decimated by 8.
    x[2048] = 1.0;
    processor.MakeBrillixSamples (x.data());
    EXPECT_EQ (x[0], 0.75);
    EXPECT_EQ (x[1272], k[512]);
    EXPECT_EQ (x[1271], k[512 - 8]);
    EXPECT_EQ (x[1273], k[512 + 8]);
    // At that spacing, output 2040 would centre on input 2048 + 768 x 8 = 8192.
    for (int i = 2040; i < kN; ++i)
        ASSERT_EQ (x[(size_t) i], 0.0);

    // A tail of DC comes through the decimation at unity gain.
    std::fill (x.begin(), x.end(), 0.0);
    std::fill (x.begin() + 1024, x.begin() + 8192, 0.5);
    processor.MakeBrillixSamples (x.data());
    // This output centres on input 2048 + 52 x 8 = 2464. The 512 taps on either side all fall on
    // the constant, so it must come back as 0.5.
    EXPECT_NEAR (x[1024 + 300], 0.5, 1e-12);
}
