#include "skin/SkinAccessibility.h"

void ApplyAccessibilityLabel (juce::Component* component, const juce::XmlElement* element, const juce::String& text)
{
    JUCE_ASSERT_MESSAGE_THREAD
    if (component == nullptr)
        return;
    if (element != nullptr && element->getStringAttribute ("accessibilityLabel").isNotEmpty())
        return;
    component->getProperties().set ("accessibilityLabel", text);
    component->setTitle (text);
}
