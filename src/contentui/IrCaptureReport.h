#pragma once

#include <juce_core/juce_core.h>

#include <vector>

/** The line under TEST and CAPTURE that tells the user what the last sweep or store did:
    running, refused, unanswered, or what came back. Pure text, any thread. */
namespace IrCaptureReport
{
/** Below this peak a sweep is taken as having heard nothing. */
constexpr double kSilentDb = -60.0;
/** Below this peak the level is too low for a clean capture. */
constexpr double kWeakDb = -30.0;

/** The peak of the samples in dB full scale; -inf for none or silence. */
double PeakDb (const std::vector<double>& samples);

juce::String Running (bool capture);
juce::String Refused (bool capture);
juce::String Unanswered (bool capture);
/** What a sweep of this session brought back, judged by its peak. */
juce::String Result (bool capture, const juce::String& name, const std::vector<double>& samples);
/** What the unit held when the window opened. */
juce::String Held (const std::vector<double>& samples);
/** The samples came back short or not at all. */
juce::String NoData();
/** Save Cab's store into the slot named, e.g. "U1.0010". */
juce::String Stored (bool accepted, const juce::String& name, const juce::String& slot);
} // namespace IrCaptureReport
