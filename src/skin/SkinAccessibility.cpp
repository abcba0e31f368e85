#include "skin/SkinAccessibility.h"

#include "model/catalogue/VEXLEffectParam.h"

void ApplyAccessibilityLabel (juce::Component* component, const juce::XmlElement* element, const juce::String& text)
{
    JUCE_ASSERT_MESSAGE_THREAD
    if (component == nullptr)
        return;
    if (element != nullptr && element->getStringAttribute ("accessibilityLabel").isNotEmpty())
        return;
    // A bound control builds its title from the name together with its value.
    if (auto* binding = dynamic_cast<VEXLEffectParam*> (component))
    {
        binding->SetAccessibleName (text);
        return;
    }
    component->getProperties().set ("accessibilityLabel", text);
    component->setTitle (text);
}
