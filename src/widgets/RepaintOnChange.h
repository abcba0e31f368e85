#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/** Stores the value and repaints the component, only when the value differs: for
    setters that must not repaint on every call. */
template <typename T>
bool RepaintOnChange (juce::Component& component, T& member, T value)
{
    if (member == value)
        return false;
    member = value;
    component.repaint();
    return true;
}
