#pragma once

#include "capture/kit/WaveformPoints.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <vector>

namespace ncu
{
/** A recording drawn as peak bars over a one-minute grid, with an optional playhead.
    Ignores the mouse. Message thread. */
class WaveformView final : public juce::Component
{
public:
    WaveformView();

    void SetWaveform (std::vector<float> points);
    /** A fraction 0..1 of the width; -1 for none. */
    void SetPlayhead (float fraction);
    /** The span of the time axis; ignored unless above 0. */
    void SetLength (double seconds);
    /** The x of a time in the view's coordinates. */
    float TimeToX (double seconds) const;

    float GetScale() const { return m_scale; }

    void paint (juce::Graphics& g) override;

private:
    std::vector<float> m_points;
    float m_scale = 1.0f;
    float m_playhead = -1.0f;
    double m_length = 190.0;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (WaveformView)
};
} // namespace ncu
