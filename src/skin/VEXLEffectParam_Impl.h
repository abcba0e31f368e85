#pragma once

#include "model/catalogue/VEXLEffectParam.h"

#include <juce_gui_basics/juce_gui_basics.h>

/** The binding with default behaviour for every hook, and the two value words that
    back the knob position and the companion value. Controls derive from a component
    class and from this. Message thread. */
class VEXLEffectParam_Impl : public VEXLEffectParam
{
public:
    VEXLEffectParam_Impl() = default;

    void SetKnobPosition (int16_t position) override { m_positionWord = (uint16_t) position; }
    uint16_t GetParamValue() override { return m_positionWord; }
    void SetCompanionValue (int16_t value) override { m_companionWord = (uint16_t) value; }
    int16_t GetCompanionValue() override { return (int16_t) m_companionWord; }
    float GetValueAsFloat() override { return 0.0f; }
    void GetDisplayText (juce::String& out) override { out = {}; }
    void ShowDeviceValue (const PARAM_VALUE&) override {}
    VEXLEffectParam* GetCompanionParam() override { return nullptr; }
    juce::Component* GetNameLabel() override { return nullptr; }
    bool IsMouseEventFor (const juce::MouseEvent& event) override;
    /** Sets the title of the component this binding is mixed into. */
    void UpdateAccessibilityTitle() override;
    HELD_KEYS GetHeldKeys() const override;
    void ModifierEnabledChanged (bool) override { UpdateAccessibilityTitle(); }
    void UnitsChanged() override {}
    void ValueRangeChanged (bool, float, float) override {}
    void ModifiableChanged (bool) override { UpdateAccessibilityTitle(); }
    void ClickToEditChanged (bool) override {}
    void MouseWheelModeChanged (bool) override {}
    void UpdateDetails() override { UpdateAccessibilityTitle(); }

private:
    uint16_t m_positionWord = 0;
    uint16_t m_companionWord = 0;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (VEXLEffectParam_Impl)
};
