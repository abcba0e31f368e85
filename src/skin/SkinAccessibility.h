#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/** Gives a component built from the skin its accessible name, unless its skin
    element names one itself. Message thread only. */
void ApplyAccessibilityLabel (juce::Component* component, const juce::XmlElement* element, const juce::String& text);
