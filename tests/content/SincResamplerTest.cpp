/*
 * Checks the resampler's kernel table, its behaviour at the ends of the input, and its quality on
 * pure tones. The table is built for a step, the input rate divided by the output rate, and gives
 * each phase a row of taps. Tones that fit the output rate must come through nearly unchanged, and
 * those above its half must vanish.
 */
#include "content/SincResampler.h"

#include "support/SineFit.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>


TEST (SincResampler, EveryPhaseSumsToOne)
{
    SincResampler resampler;
    for (double step : { 44100.0 / 48000.0, 2.0 })
    {
        resampler.BuildResamplerTable (step);
        // A step above 1 lowers the rate and doubles the taps; 44100 / 48000 = 0.91875 stays at
        // 256.
        EXPECT_EQ (resampler.GetTaps(), step > 1.0 ? 512 : 256);
        for (int p = 0; p <= SincResampler::kPhases; p += 97)
        {
            double sum = 0;
            for (int k = 0; k < resampler.GetTaps(); ++k)
                sum += resampler.GetPhase (p)[k];
            EXPECT_NEAR (sum, 1.0, 1e-13) << p;
        }
    }
}

TEST (SincResampler, SkipsMissingStartTapsAndHoldsTheEnd)
{
    SincResampler resampler;
    resampler.BuildResamplerTable (1.0);
    // A step of 1 reads whole samples: the phase that weighs one sample with all of it.
    std::vector<double> ones (1000, 1.0), out (1000, -1.0);
    resampler.Resample (ones.data(), 1000, out.data(), 1000);
    const double* phase = resampler.GetPhase (SincResampler::kPhases);
    double kept = 0;
    // For output 0, tap 127 falls on input sample 0, so the 127 taps before it have nothing to
    // read and the sum starts here.
    for (int k = 127; k < 256; ++k)
        kept += phase[k];
    EXPECT_NEAR (out[0], kept, 1e-15); // taps before the input left out, not mirrored
    EXPECT_NEAR (out[500], 1.0, 1e-12);
    EXPECT_NEAR (out[999], 1.0, 1e-12); // held where the kernel fits
}

TEST (SincResampler, FollowsTheRatioWithLooseBoundsOfTheBenchmark) // issue 44
{
    struct CASE
    {
        double rate, frequency;
        bool passes;
    };
    SincResampler resampler;
    for (const auto& c : { CASE { 44100, 1000, true }, CASE { 44100, 18000, true }, CASE { 44100, 20000, true },
                           CASE { 96000, 10000, true }, CASE { 96000, 20000, true }, CASE { 96000, 30000, false },
                           CASE { 96000, 36000, false } })
    {
        SCOPED_TRACE (testing::Message() << c.rate << " Hz, " << c.frequency << " Hz");
        const auto x = MakeTone (c.rate, c.frequency, 65536);
        const double step = c.rate / 48000;
        // Keeps the reads inside the 65536 input samples: 60000 * 0.91875 = 55125, and at 96000 Hz
        // the step of 2 gives 32768 outputs.
        const int outputs = c.rate < 48000 ? 60000 : (int) (65536 / step);
        std::vector<double> y ((size_t) outputs);
        resampler.Resample (x.data(), 65536, y.data(), outputs, step);
        if (c.passes)
        {
            const auto fit = FitSine (y, c.frequency / 48000, 1000, outputs - 1000);
            EXPECT_GT (fit.snrDb, 120.0);
            EXPECT_NEAR (fit.gainDb, 0.0, 0.01);
        }
        else
        {
            // Half the output rate is 24000 Hz. Unless removed, 30000 Hz would fold back to 18000
            // Hz and 36000 Hz to 12000 Hz.
            EXPECT_LT (LevelAgainstFullScale (y, 1000, outputs - 1000), -120.0);
        }
    }
}
