/*
 * Default mouse matching, accessibility titles and modifier keys for controls that mix this class
 * in; the component side is reached by dynamic_cast, as this class is not itself a component.
 */
#include "skin/VEXLEffectParam_Impl.h"

bool VEXLEffectParam_Impl::IsMouseEventFor (const juce::MouseEvent& event)
{
    // With a name label, only events that began on the label match, not those on the control.
    if (auto* label = GetNameLabel())
        return event.originalComponent == label;
    return event.originalComponent == dynamic_cast<juce::Component*> (this);
}

void VEXLEffectParam_Impl::UpdateAccessibilityTitle()
{
    if (auto* component = dynamic_cast<juce::Component*> (this))
        component->setTitle (BuildAccessibilityTitle());
}

VEXLEffectParam::HELD_KEYS VEXLEffectParam_Impl::GetHeldKeys() const
{
    const auto& m = juce::ModifierKeys::currentModifiers;
    return { m.isShiftDown(), m.isCtrlDown(), m.isAltDown() };
}
