#include "device/emulator/Vort3EmulatorCaptureResponse.h"

#include "device/emulator/SimulatedGear.h"

#include <juce_core/juce_core.h>

#include <algorithm>
#include <cmath>
#include <iterator>

namespace
{
constexpr double kRate = 48000.0;

/** The impulse and the cab it is played through. */
struct CAPTURE_SOURCE
{
    double decaySamples;  // the impulse's 1/e time
    double ringHz;        // the impulse rings at this frequency while it decays
    int lengthSamples;    // the impulse is cut here
    SIMULATED_GEAR_SETTINGS cab;
};

// One row: a cab with its low-pass corner where a 12-inch speaker rolls off, driven softly
// so the response stays close to linear, without noise so every capture of a sweep is the same.
const CAPTURE_SOURCE kSource { 18.0, 2400.0, 480, { 12, 0.6f, 0.9f, 5200.0f, 0.0f, 0x5eed1234u } };

/** Where the mic stands for each sweep, in turn: the corner it hears and its delay in
    samples. A new sweep must look new on the graphs, or the user cannot tell it ran. */
struct MIC_PLACE
{
    float lowPassHz;
    int delaySamples;
};
const MIC_PLACE kMicPlaces[] = { { 5200.0f, 12 }, { 6100.0f, 16 }, { 4500.0f, 9 }, { 6900.0f, 20 }, { 4900.0f, 14 } };

SIMULATED_GEAR_SETTINGS CabOfSweep (int sweep)
{
    const auto& place = kMicPlaces[(size_t) (juce::jmax (0, sweep) % (int) std::size (kMicPlaces))];
    auto cab = kSource.cab;
    cab.lowPassHz = place.lowPassHz;
    cab.delaySamples = place.delaySamples;
    return cab;
}
} // namespace

std::vector<float> MakeVort3EmulatorCaptureResponse (int count, int sweep)
{
    std::vector<float> out ((size_t) juce::jmax (0, count));
    SimulatedGear cab (CabOfSweep (sweep));
    float peak = 0.0f;
    for (size_t n = 0; n < out.size(); ++n)
    {
        const double t = (double) n;
        const double impulse = (int) n < kSource.lengthSamples
                                   ? std::exp (-t / kSource.decaySamples) * std::cos (juce::MathConstants<double>::twoPi * kSource.ringHz * t / kRate)
                                   : 0.0;
        out[n] = cab.Process ((float) impulse);
        peak = std::max (peak, std::abs (out[n]));
    }
    if (peak > 0.0f)
        for (auto& v : out)
            v *= 0.9f / peak;
    return out;
}

std::vector<float> MakeVort3EmulatorCaptureCurve (int line, int points, int sweep)
{
    std::vector<float> curve;
    if (points < 2 || (line != 0 && line != 1))
        return curve;
    curve.resize ((size_t) points);
    if (line == 1)
    {
        // 3.5 ms at 48 kHz, read at the points' positions.
        const auto ir = MakeVort3EmulatorCaptureResponse (168, sweep);
        for (int i = 0; i < points; ++i)
            curve[(size_t) i] = ir[(size_t) (i * 167 / (points - 1))];
        return curve;
    }
    const auto ir = MakeVort3EmulatorCaptureResponse (2048, sweep);
    std::vector<double> decibels ((size_t) points);
    double top = -300.0;
    for (int i = 0; i < points; ++i)
    {
        const double hz = 20.0 * std::pow (1000.0, (double) i / (points - 1));
        double re = 0.0, im = 0.0;
        for (size_t n = 0; n < ir.size(); ++n)
        {
            const double phase = juce::MathConstants<double>::twoPi * hz * (double) n / kRate;
            re += ir[n] * std::cos (phase);
            im -= ir[n] * std::sin (phase);
        }
        decibels[(size_t) i] = 10.0 * std::log10 (re * re + im * im + 1.0e-12);
        top = std::max (top, decibels[(size_t) i]);
    }
    for (int i = 0; i < points; ++i)
        curve[(size_t) i] = (float) juce::jlimit (-1.0, 1.0, 0.8 + (decibels[(size_t) i] - top) / 60.0);
    return curve;
}
