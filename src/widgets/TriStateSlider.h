#pragma once

#include "widgets/VEXLSliderComponent.h"

#include <array>

class VEXLLabelComponent;

/** An image slider with up to three clickable position names beside its track; a click
    on a name announces that position's value as a typed value (code 10). Owned by its
    panel; message thread only. */
class TriStateSlider : public VEXLSliderComponent
{
public:
    TriStateSlider (juce::Rectangle<int> bounds, int backgroundX, int backgroundY, int thumbX, int thumbY,
                    int trackStart, int trackEnd, const juce::String& tooltip, bool vertical,
                    const juce::Image& background, const juce::Image& thumb);
    ~TriStateSlider() override;

    static constexpr int kPositions = 3;

    void CreatePositionLabel (int index, juce::Rectangle<int> bounds, const juce::Font& font, juce::uint32 textColour,
                              juce::uint32 overColour, float fontHeight, int justification);
    void SetPositionText (int index, const juce::String& text, bool fit);
    void SetPositionValue (int index, int16_t value);
    void SetPositionColours (int index, juce::uint32 textColour, juce::uint32 overColour);
    VEXLLabelComponent* GetPositionLabel (int index) const;
    int16_t GetPositionValue (int index) const;
    void RemovePositionLabel (int index);
    /** Texts and values pair up; false, changing nothing, when their counts differ. */
    bool SetPositions (const juce::StringArray& texts, const juce::Array<int16_t>& values, bool fit);
    /** The thumb's drawings while modifiable: first without a modifier, second with one.
        An image without pixels keeps the drawing it would replace. */
    void SetModifierThumbImages (const juce::Image& first, const juce::Image& second);

    float GetValueAsFloat() override { return (float) m_currentValue; }
    void ModifierEnabledChanged (bool) override { ShowModifierThumb(); }
    void ModifiableChanged (bool) override { ShowModifierThumb(); }
    void changeListenerCallback (juce::ChangeBroadcaster* source) override;
    void paint (juce::Graphics& g) override;

private:
    struct POSITION
    {
        std::unique_ptr<VEXLLabelComponent> label;
        int16_t value = 0;
    };

    static bool ValidIndex (int index) { return index >= 0 && index < kPositions; }
    void ShowModifierThumb();

    std::unique_ptr<juce::Drawable> m_modifierOnThumb, m_modifierOffThumb;
    std::array<POSITION, kPositions> m_positions;
    int16_t m_currentValue = 0; // signed like the values the positions carry

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (TriStateSlider)
};
