#pragma once

#include <juce_core/juce_core.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <vector>

/** One parameter value as the device reported it. The catalogue stores and hands out
    this record; the reply handlers fill it. */
struct PARAM_VALUE
{
    uint16_t effectId = 0;
    uint16_t paramId = 0;
    char rawText[32] = {};  // the device's display text, zero-terminated, copied unchanged
    juce::String text;
    float floatValue = 0.0f;
    int32_t intValue = 0;
};

/** What a control reads from a device value: the 16-bit value word (a button's state, a
    drop-down item's value) is the low half of the integer position; knobs and sliders take
    the position as 0..127, larger positions counting as 127. */
inline uint16_t ValueWordOf (const PARAM_VALUE& value) { return (uint16_t) (value.intValue & 0xFFFF); }
inline int PositionOf (const PARAM_VALUE& value) { return juce::jlimit (0, 127, (int) ValueWordOf (value)); }
/** Where in its range (0..1) the device says a parameter stands: its replies carry that in
    the float, for every kind, while the integer holds a whole number only for stepped kinds
    and 0 for a continuous one. The controls of a block page that move along a range take
    this; what is no number counts as 0. */
inline float ProportionOf (const PARAM_VALUE& value)
{
    return std::isfinite (value.floatValue) ? juce::jlimit (0.0f, 1.0f, value.floatValue) : 0.0f;
}

/** The last known values of one block, per channel 0-3. Message thread only. */
class EffectValueSet
{
public:
    static constexpr int kNumChannels = 4;

    explicit EffectValueSet (uint16_t effectId) : m_effectId (effectId) {}

    uint16_t GetEffectId() const { return m_effectId; }
    /** Overwrites the record of the same parameter or appends one; false (nothing
        stored) for a channel outside 0-3. */
    bool Store (int channel, const PARAM_VALUE& value);
    const PARAM_VALUE* Find (int channel, uint16_t paramId) const;
    int GetNumValues (int channel) const;

private:
    const uint16_t m_effectId;
    std::array<std::vector<PARAM_VALUE>, kNumChannels> m_channels;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (EffectValueSet)
};
