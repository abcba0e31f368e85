#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <memory>

/** The plain bar meter: a rectangle lit from one end in proportion to a level 0..1,
    with its own colours above a pre-clip and a clip threshold. It can take a linear
    device value on one of three dB scales. Owned by its panel; message thread only. */
class VEXLMeter : public juce::Component
{
public:
    enum SCALE : int32_t
    {
        SCALE_NONE = 0,
        SCALE_AMPLITUDE_DB = 1,
        SCALE_POWER_DB = 2,
        SCALE_POWER_DB_FIXED = 3  // thresholds at 0 dB and +12 dB
    };

    struct PROPERTIES
    {
        juce::Rectangle<int> bounds;
        bool horizontal = false;
        juce::uint32 fillColorOn = 0;
        juce::uint32 fillColorOff = 0;
        juce::uint32 fillColorOnPreClip = 0;
        juce::uint32 fillColorOffPreClip = 0;
        juce::uint32 fillColorOnClip = 0;
        juce::uint32 fillColorOffClip = 0;
        float preclipAt = 0.0f;
        float clipAt = 0.0f;
        int32_t scale = SCALE_NONE;
    };

    static std::unique_ptr<VEXLMeter> CreateFromProperties (const PROPERTIES& properties);

    explicit VEXLMeter (const PROPERTIES& properties);

    /** Replaces the record (clipAt clamped to 0..1) and takes its bounds. */
    void SetProperties (const PROPERTIES& properties);
    /** The record, with the meter's current bounds. */
    void GetProperties (PROPERTIES& out) const;
    /** The level clamped to 0..1 (NaN gives 0); repaints only on a change. */
    void SetLevel (float level);
    /** Shows a linear value on the meter's scale between the two dB bounds and returns
        the dB value shown (0 without a scale). The power scales move their thresholds
        to the 0 dB (and +12 dB) points. */
    float SetValue (float linear, float minDb, float maxDb);
    int32_t GetScale() const { return m_properties.scale; }
    float GetLevel() const { return m_level; }

    void paint (juce::Graphics& g) override;
    void resized() override {}

private:
    void Show (float proportion);

    PROPERTIES m_properties;
    float m_level = 0.0f;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (VEXLMeter)
};
