/*
 * Checks the double-precision FFT against a plain O(n²) Fourier sum on seeded random input, then
 * runs the same buffer back through the inverse.
 */
#include "content/DoubleFft.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>

TEST (DoubleFft, MatchesADirectDftAtSixteenThousandPointsAndInvertsItself)
{
    constexpr int order = 14, n = 1 << order;
    DoubleFft fft (order);
    ASSERT_EQ (fft.GetSize(), n);

    std::mt19937 random (44);
    std::uniform_real_distribution<double> uniform (-1.0, 1.0);
    std::vector<DoubleFft::Complex> input ((size_t) n);
    for (auto& v : input)
        v = { uniform (random), uniform (random) };

    auto spectrum = input;
    fft.Forward (spectrum.data());

    // The direct sum with exact twiddles, indexed by k·t mod n, over every bin.
    std::vector<DoubleFft::Complex> roots ((size_t) n);
    for (int i = 0; i < n; ++i)
        roots[(size_t) i] = std::polar (1.0, -2.0 * juce::MathConstants<double>::pi * i / n);
    double worst = 0.0;
    for (int k = 0; k < n; ++k)
    {
        double re = 0.0, im = 0.0;
        for (int t = 0; t < n; ++t)
        {
            // n is a power of two, so the mask is the modulo: k = 3, t = 8192 gives 24576, and
            // 24576 & 16383 = 8192.
            const auto& w = roots[(size_t) (((int64_t) k * t) & (n - 1))];
            const auto& x = input[(size_t) t];
            re += x.real() * w.real() - x.imag() * w.imag();
            im += x.real() * w.imag() + x.imag() * w.real();
        }
        worst = std::max (worst, std::abs (spectrum[(size_t) k] - DoubleFft::Complex (re, im)));
    }
    // This is the largest error of all bins, not an average, so one wrong bin fails the test.
    EXPECT_LT (worst, 1e-9); // the bins are about sqrt(n) = 128 in size

    fft.Inverse (spectrum.data());
    double back = 0.0;
    for (int i = 0; i < n; ++i)
        back = std::max (back, std::abs (spectrum[(size_t) i] - input[(size_t) i]));
    // Nothing here divides by n, so Inverse has to do the scaling itself.
    EXPECT_LT (back, 1e-13);
}
