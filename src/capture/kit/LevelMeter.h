#pragma once

#include "capture/kit/LevelStates.h"

#include <juce_gui_basics/juce_gui_basics.h>

namespace ncu
{
juce::Colour LevelColour (int state, bool meter);

/** A level bar (kind 0 plain, 1 with the clip zone tinted, 2 inset with target brackets
    when vertical). The Capture tab feeds it; message thread. */
class LevelMeter final : public juce::Component
{
public:
    LevelMeter (int kind, bool vertical);

    void SetColour (juce::Colour colour);
    void SetLevel (float db);
    void SetPeak (float db);
    void SetClipped (bool clipped);
    void Reset();
    void SetTip (const juce::String& text);

    float GetLevel() const { return m_level; }
    bool IsClipped() const { return m_clipped; }
    juce::Colour GetColour() const { return m_colour; }

    void paint (juce::Graphics& g) override;

private:
    int m_kind;
    bool m_vertical;
    juce::Colour m_colour { 0xff1f8f5c };
    bool m_clipped = false;
    float m_level = -120.0f;
    float m_peak = -120.0f;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (LevelMeter)
};
} // namespace ncu
