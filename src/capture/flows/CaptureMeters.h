#pragma once

#include <juce_core/juce_core.h>

namespace ncu
{
/** The Capture tab's three meters (0 output, 1 device input, 2 return) as the runs leave
    them: the bars and their held peaks, the device input's first clip and when it came, the
    IN and REC states under them (the return meter takes its colour from REC) and the peak
    tips. Values only: the run flow feeds them, the tab draws them. Message thread. */
class CaptureMeters
{
public:
    struct METER
    {
        float level = -120.0f;
        /** The held peak; -120 after a reset. */
        float peak = -120.0f;
        bool clipped = false;
        juce::String tip;
    };

    const METER& Get (int kind) const { return m_meters[kind]; }
    int GetInState() const { return m_inState; }
    int GetRecState() const { return m_recState; }
    /** A device input level was read in this run. */
    bool IsInSeen() const { return m_inSeen; }
    bool IsInClipped() const { return m_inClipped; }
    double GetInClipSeconds() const { return m_inClipSeconds; }

    /** The states and tips cleared; the bars and peaks too when `bars`. */
    void Clear (bool bars);
    /** A run starts: everything cleared, no device reading or output peak kept. */
    void Begin();
    /** A report of the levels (the device's NaN when none was read); true when the
        device input clips for the first time in the run. */
    bool Report (float signalDb, float returnDb, float deviceDb, double seconds);
    /** The run ended: the output bar drops. */
    void End() { m_meters[0].level = -120.0f; }
    /** The device input and return bars and peaks dropped, their tips kept. */
    void DropBars();
    /** A result's peaks held in the bars, marked when they clipped. */
    void Hold (float inPeak, bool inClipped, float recPeak, bool recClipped);
    void SetStates (int in, int rec);
    void SetTips (bool inClipped, bool recClipped, float inPeak, float recPeak);

private:
    METER m_meters[3];
    int m_inState = 0, m_recState = 0;
    bool m_inSeen = false, m_inClipped = false;
    double m_inClipSeconds = 0.0;
    float m_outPeak = -120.0f;
};
} // namespace ncu
