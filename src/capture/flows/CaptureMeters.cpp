/*
 * Turns the level reports of a run into bars, held peaks, states and tooltips. Begin wipes the
 * run's memory, Report raises the peaks and latches the first device clip, and Hold, SetStates and
 * SetTips then lay the result over them. SetTips reads the output peak and the seen flag that
 * Report gathered, so it belongs after the reports and before the next Begin.
 */
#include "capture/flows/CaptureMeters.h"

#include "capture/kit/LevelStates.h"
#include "capture/kit/Placeholders.h"

#include <cmath>

namespace ncu
{
namespace
{
juce::String PeakText (float db)
{
    // The cap keeps an unclipped peak from reading as full scale: -0.004 is formatted as -0.01.
    return "Peak " + FormatDb (juce::jmin (db, -0.01f)) + " dBFS";
}
} // namespace

void CaptureMeters::Clear (bool bars)
{
    m_inState = m_recState = 0;
    for (auto& meter : m_meters)
    {
        meter.tip.clear();
        if (bars)
            meter = {};
    }
}

void CaptureMeters::Begin()
{
    m_inSeen = m_inClipped = false;
    m_outPeak = -120.0f;
    Clear (true);
}

bool CaptureMeters::Report (float signalDb, float returnDb, float deviceDb, double seconds)
{
    m_meters[0].level = signalDb;
    m_outPeak = juce::jmax (m_outPeak, signalDb);
    auto& rec = m_meters[2];
    rec.level = returnDb;
    rec.peak = juce::jmax (rec.peak, returnDb);
    // Without a reading the device meter and its seen flag stay untouched; a NaN must not reach
    // the peak.
    if (std::isnan (deviceDb))
        return false;
    m_inSeen = true;
    auto& in = m_meters[1];
    in.level = deviceDb;
    in.peak = juce::jmax (in.peak, deviceDb);
    // The latch makes this true once per run, so later clips neither move the noted time nor stop
    // the run again.
    if (CaptureLevelState (deviceDb) != LEVEL_CLIP || m_inClipped)
        return false;
    m_inClipped = true;
    m_inClipSeconds = seconds;
    in.clipped = true;
    return true;
}

void CaptureMeters::DropBars()
{
    for (auto* meter : { &m_meters[1], &m_meters[2] })
    {
        meter->level = meter->peak = -120.0f;
        meter->clipped = false;
    }
}

void CaptureMeters::Hold (float inPeak, bool inClipped, float recPeak, bool recClipped)
{
    auto& rec = m_meters[2];
    rec.level = rec.peak = recPeak;
    rec.clipped = recClipped;
    if (m_inSeen)
    {
        m_meters[1].level = inPeak;
        m_meters[1].clipped = inClipped;
    }
}

void CaptureMeters::SetStates (int in, int rec)
{
    m_inState = in;
    m_recState = rec;
}

void CaptureMeters::SetTips (bool inClipped, bool recClipped, float inPeak, float recPeak)
{
    static const juce::String clippedText ("Peak 0.00 dBFS (clipped)");
    m_meters[0].tip = m_outPeak > -80.0f ? PeakText (m_outPeak) : juce::String();
    m_meters[1].tip = m_inSeen ? (inClipped ? clippedText : PeakText (inPeak)) : juce::String();
    m_meters[2].tip = (recClipped ? clippedText : PeakText (recPeak)) + "\n"
                      + ExpandPlaceholders ("Target zone \u221240 to \u22120.01 dBFS");
}
} // namespace ncu
