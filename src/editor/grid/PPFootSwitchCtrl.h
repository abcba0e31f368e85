#pragma once

#include "editor/grid/SwitchTile.h"

class SkinManager;

/** One tile of the per-preset switch editor: "PP#<n>", the LED ring and the lines
    "TAP: text, value" and "HOLD: text, value". A toggle button, styled from the skin
    section "PerPresetFootSwitch". Owned by its editor; message thread. */
class PPFootSwitchCtrl final : public SwitchTile
{
public:
    struct PROPERTIES : SWITCH_TILE_STYLE
    {
        juce::Rectangle<int> boundsLedRing;
        VEXLLabelComponent::PROPERTIES label, labelTap, labelHold;
    };

    explicit PPFootSwitchCtrl (const juce::String& name);
    ~PPFootSwitchCtrl() override;

    static void ReadSkinProperties (const SkinManager* skin, const juce::XmlElement* element, PROPERTIES& out);
    /** Styles the tile and makes its three labels anew (empty); the bounds are the creator's. */
    void SetProperties (const PROPERTIES& properties);

    void SetSwitchNumber (juce::uint16 number);
    juce::uint16 GetSwitchNumber() const { return m_switchNumber; }
    void SetTapHoldText (const juce::String& text, bool tap);
    void SetTapHoldValue (const juce::String& value, bool tap);

    VEXLLabelComponent* GetNumberLabel() const { return m_label.get(); }
    VEXLLabelComponent* GetLine (bool tap) const { return tap ? m_labelTap.get() : m_labelHold.get(); }

    void paintButton (juce::Graphics& g, bool highlighted, bool down) override;

private:
    void UpdateTapHoldLine (bool tap);

    PROPERTIES m_properties;
    juce::uint16 m_switchNumber = 0;
    juce::String m_tapText, m_tapValue, m_holdText, m_holdValue;
    std::unique_ptr<VEXLLabelComponent> m_label, m_labelTap, m_labelHold;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (PPFootSwitchCtrl)
};
