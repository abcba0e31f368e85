/*
 * Puts each resampler behind one function type, so that Report can drive them all through the same
 * tones and print rows that compare directly. Report sizes the output from the input rate and the
 * resampler fills it. The rate is passed in Hz, and each adapter turns it into the step, ratio or
 * pair of rates its resampler takes. Report hands back its median times in the order 44.1 kHz, 96
 * kHz, and the benchmark pairs them by index to get the speed ratios.
 */
#include "content/SincResampler.h"
#include "support/SineFit.h"

#include <benchmark/benchmark.h>

#if RW_HAVE_SAMPLERATE
#include <samplerate.h>
#endif
#if RW_HAVE_SOXR
#include <soxr.h>
#endif

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <functional>
#include <vector>

// One 65536-sample channel brought from 44.1 and from 96 kHz to 48 kHz by our
// resampler, by the first-draft kernel it replaced (64 Blackman taps, cutoff 0.8 of the
// input rate whatever the ratio, phases not interpolated) and, when their development
// packages are installed, by libsamplerate's best sinc and soxr's very high quality.
// Each prints its time, the SNR and gain of sines after a least-squares fit, and from
// 96 kHz how far tones above the output's Nyquist rate are rejected. The goal: ours at
// least as good as libsamplerate at every tone, gain within 0.01 dB, 5 times as fast.
namespace
{
constexpr int kLength = 65536;
constexpr double kOutputRate = 48000;

using RESAMPLE = std::function<void (const std::vector<double>&, double rate, std::vector<double>&)>;

/** The first draft: a 2048 x 64 Blackman table at cutoff 0.8, phases truncated. */
class FirstDraftResampler
{
public:
    // Row p holds the 64 taps for one fractional offset, sampled at t = k + p / 2048. Dividing
    // each row by its sum makes a constant input come out at the same level whatever the phase.
    FirstDraftResampler() : m_table (2048 * 64)
    {
        for (int p = 0; p < 2048; ++p)
        {
            double sum = 0;
            for (int k = 0; k < 64; ++k)
            {
                const double t = k + p / 2048.0, pi = 3.14159265358979323846;
                // The window is about 0 at t = 0 and rises to 1 at t = 32, the middle of the taps.
                const double w = 0.41999998688697815 - 0.5 * std::cos (2 * pi * t / 64) + 0.07999999821186066 * std::cos (4 * pi * t / 64);
                // The tiny offset matters only at p = 0, k = 32, where u would be exactly 0 and
                // the sinc 0 / 0; with it the quotient is 1.
                const double u = (32 - t) * 0.8 + 1e-18;
                sum += m_table[(size_t) (p * 64 + k)] = std::sin (pi * u) / (pi * u) * w;
            }
            for (int k = 0; k < 64; ++k)
                m_table[(size_t) (p * 64 + k)] /= sum;
        }
    }

    // Each output is 64 taps laid around the input position, which advances by step, the input
    // rate over the output rate.
    void Resample (const std::vector<double>& in, double step, std::vector<double>& out) const
    {
        double position = 0;
        const int length = (int) in.size();
        for (auto& y : out)
        {
            int j = (int) position;
            const int q = (int) ((position - j) * 2048);
            // The rows count the offset backwards. Position 10.25 gives j = 10, q = 512 and phase
            // 1536, whose peak at t = 32 lies at k = 31.25, so at input 10 - 31 + 31.25 = 10.25.
            int phase = 2048 - q;
            // A whole position would ask for row 2048, one past the table. Row 0 with j one lower
            // is the same kernel, its peak at k = 32 on the input sample itself.
            if (q == 0)
                phase = 0, --j;
            // The last tap reads in[j + 32], so this cap keeps it inside the input; positions near
            // the end reuse the last full set of taps.
            j = std::min (j, length - 33);
            double sum = 0;
            // Starts at the first tap that falls on sample 0 or later; at position 0, j is -1 and
            // k starts at 32.
            for (int k = std::max (31 - j, 0); k < 64; ++k)
                sum += m_table[(size_t) (phase * 64 + k)] * in[(size_t) (j - 31 + k)];
            y = 31 - j > 63 ? 0.0 : sum;
            position += step;
        }
    }

private:
    std::vector<double> m_table;
};

// Upsampling from 44.1 kHz could give about 71,331 samples but is held to 65,536; from 96 kHz the
// whole input gives 32,768.
int OutputCount (double rate) { return rate < kOutputRate ? kLength : (int) (kLength * kOutputRate / rate); }

// The median drops a turn stalled by other load. At least one turn is needed, as the middle
// element is read without a check.
double Milliseconds (const std::function<void()>& work, int turns = 5)
{
    std::vector<double> times;
    for (int t = 0; t < turns; ++t)
    {
        const auto start = std::chrono::steady_clock::now();
        work();
        times.push_back (std::chrono::duration<double, std::milli> (std::chrono::steady_clock::now() - start).count());
    }
    std::sort (times.begin(), times.end());
    return times[times.size() / 2];
}

std::vector<double> Report (const char* name, const RESAMPLE& resample)
{
    std::vector<double> times;
    for (double rate : { 44100.0, 96000.0 })
    {
        std::vector<double> out ((size_t) OutputCount (rate));
        const auto noise = MakeTone (rate, 997, kLength);
        const double ms = Milliseconds ([&] { resample (noise, rate, out); });
        times.push_back (ms);
        std::printf ("%-22s %6.0f Hz  %8.2f ms |", name, rate, ms);
        // Leaves 2000 outputs out at each end, where the filters run over the edge of the input
        // and would spoil the fit.
        const int first = 2000, last = (int) out.size() - 2000;
        for (double f : { 100.0, 1000.0, 5000.0, 10000.0, 15000.0, 18000.0, 20000.0 })
        {
            resample (MakeTone (rate, f, kLength), rate, out);
            // The fit takes the frequency in cycles per output sample, as the input rate no longer
            // matters here.
            const auto fit = FitSine (out, f / kOutputRate, first, last);
            std::printf (" %2.0fk %6.1f/%+.4f", f / 1000, fit.snrDb, fit.gainDb);
        }
        // Only downsampling can fold such tones back: at 48 kHz, 30 kHz would land on 18 kHz and
        // 46 kHz on 2 kHz. The level is negated, so a larger number means better rejection.
        if (rate > kOutputRate)
        {
            std::printf (" | rejection");
            for (double f : { 30000.0, 36000.0, 40000.0, 46000.0 })
            {
                resample (MakeTone (rate, f, kLength), rate, out);
                std::printf (" %2.0fk %6.1f", f / 1000, -LevelAgainstFullScale (out, first, last));
            }
        }
        std::printf ("\n");
    }
    return times;
}

void BM_ResamplerQuality (benchmark::State& state)
{
    SincResampler ours;
    FirstDraftResampler draft;
    for (auto _ : state)
    {
        std::printf ("\nresampler               input      time | tone SNR dB / gain dB\n");
        const auto oursMs = Report ("ours", [&] (const std::vector<double>& in, double rate, std::vector<double>& out) {
            ours.Resample (in.data(), (int) in.size(), out.data(), (int) out.size(), rate / kOutputRate);
        });
        // Builds a new resampler inside each timed call, where the row above reuses one built
        // beforehand.
        Report ("ours + table build", [&] (const std::vector<double>& in, double rate, std::vector<double>& out) {
            SincResampler fresh;
            fresh.Resample (in.data(), (int) in.size(), out.data(), (int) out.size(), rate / kOutputRate);
        });
        Report ("first draft", [&] (const std::vector<double>& in, double rate, std::vector<double>& out) {
            draft.Resample (in, rate / kOutputRate, out);
        });
#if RW_HAVE_SAMPLERATE
        const auto bestMs = Report ("SRC_SINC_BEST_QUALITY", [] (const std::vector<double>& in, double rate, std::vector<double>& out) {
            // The library works on floats, so both conversions count towards its time.
            std::vector<float> fin (in.begin(), in.end()), fout (out.size());
            SRC_DATA data {};
            data.data_in = fin.data();
            data.data_out = fout.data();
            data.input_frames = (long) fin.size();
            data.output_frames = (long) fout.size();
            // Output over input, the inverse of the step our resampler takes: 0.5 from 96 kHz, not
            // 2.
            data.src_ratio = kOutputRate / rate;
            src_simple (&data, SRC_SINC_BEST_QUALITY, 1);
            // The library may produce fewer frames than there is room for; the rest must be
            // silence, not the previous tone's samples.
            std::fill (out.begin(), out.end(), 0.0);
            std::copy (fout.begin(), fout.begin() + data.output_frames_gen, out.begin());
        });
        std::printf ("ours against SRC_SINC_BEST_QUALITY: %.1f times as fast from 44.1 kHz, %.1f from 96 kHz (goal 5)\n",
                     bestMs[0] / oursMs[0], bestMs[1] / oursMs[1]);
        // Above 1 means ours is the faster.
        state.counters["speed_ratio_44k1"] = bestMs[0] / oursMs[0];
        state.counters["speed_ratio_96k"] = bestMs[1] / oursMs[1];
#else
        (void) oursMs;
        std::printf ("libsamplerate not installed (libsamplerate0-dev)\n");
#endif
#if RW_HAVE_SOXR
        Report ("soxr VHQ", [] (const std::vector<double>& in, double rate, std::vector<double>& out) {
            // Doubles in and out, so no conversion is needed here.
            const auto io = soxr_io_spec (SOXR_FLOAT64_I, SOXR_FLOAT64_I);
            const auto quality = soxr_quality_spec (SOXR_VHQ, 0);
            size_t done = 0;
            std::fill (out.begin(), out.end(), 0.0);
            soxr_oneshot (rate, kOutputRate, 1, in.data(), in.size(), nullptr, out.data(), out.size(), &done, &io, &quality, nullptr);
        });
#else
        std::printf ("soxr not installed (libsoxr-dev)\n");
#endif
    }
}
// One iteration prints the table once; the repeats that steady the times are inside Milliseconds.
BENCHMARK (BM_ResamplerQuality)->Iterations (1)->Unit (benchmark::kMillisecond);
} // namespace
