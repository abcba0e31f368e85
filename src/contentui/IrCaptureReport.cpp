/*
 * Words the status line for sweeps and stores. Result and Held reduce the samples to a peak with
 * PeakDb and choose a sentence by comparing it with the two thresholds in the header.
 */
#include "contentui/IrCaptureReport.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace IrCaptureReport
{
namespace
{
// Capitalised to open a sentence; Refused and Unanswered lower it for use inside one.
juce::String What (bool capture) { return capture ? "Capture" : "Test sweep"; }

juce::String Decibels (double db) { return juce::String (db, 1) + " dB"; }
} // namespace

double PeakDb (const std::vector<double>& samples)
{
    double peak = 0.0;
    // NaN and infinite samples are skipped, as one infinite value would hide the real level. A
    // largest magnitude of 0.5 gives about -6.0 dB.
    for (const double s : samples)
        if (std::isfinite (s))
            peak = std::max (peak, std::abs (s));
    return peak > 0.0 ? 20.0 * std::log10 (peak) : -std::numeric_limits<double>::infinity();
}

juce::String Running (bool capture) { return capture ? "Capturing..." : "Running a test sweep..."; }

juce::String Refused (bool capture)
{
    return "The unit refused the " + What (capture).toLowerCase() + ": it may still be busy. Try again.";
}

juce::String Unanswered (bool capture)
{
    return "No answer from the unit to the " + What (capture).toLowerCase() + ". Check the USB connection.";
}

juce::String Result (bool capture, const juce::String& name, const std::vector<double>& samples)
{
    const double peak = PeakDb (samples);
    // A peak of exactly kSilentDb counts as silence, as does the -inf of an empty list. A peak of
    // 0.01 is -40 dB, so it falls to the "too quiet" text below, while 0.1 is -20 dB and passes
    // both tests.
    if (! (peak > kSilentDb))
        return What (capture) + " done, but nothing came back: check the mic, its cable and the OUT 2 level.";
    if (peak < kWeakDb)
        return What (capture) + " done, peak " + Decibels (peak) + ": too quiet. Raise the OUT 2 level or the mic gain.";
    if (capture)
        return "Captured \"" + name.trim() + "\", peak " + Decibels (peak) + ". SAVE CAB stores it on the unit.";
    return "Test sweep done, peak " + Decibels (peak) + ". Check the graphs, then press CAPTURE.";
}

juce::String Held (const std::vector<double>& samples)
{
    const double peak = PeakDb (samples);
    if (! (peak > kSilentDb))
        return "Name the IR, then press TEST.";
    return "The graphs show the unit's last capture. Name the IR, then press TEST.";
}

juce::String NoData() { return "The unit sent no capture data. Try the sweep again."; }

juce::String Stored (bool accepted, const juce::String& name, const juce::String& slot)
{
    if (accepted)
        return "Saved \"" + name.trim() + "\" to " + slot + ".";
    return "The unit refused to store the capture in " + slot + ".";
}
} // namespace IrCaptureReport
