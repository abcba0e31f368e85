/*
 * Compares the event's original component with the name label, or with the control itself when it
 * has no label.
 */
#include "model/catalogue/VEXLEffectParam_Impl.h"

bool VEXLEffectParam_Impl::IsMouseEventFor (const juce::MouseEvent& event)
{
    if (auto* label = GetNameLabel())
        return event.originalComponent == label;
    return event.originalComponent == dynamic_cast<juce::Component*> (this);
}
