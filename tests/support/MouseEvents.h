#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

// Mouse events made by hand, to call a component's mouse handlers without a window.
namespace mouse
{
inline juce::MouseEvent At (juce::Component& c, float x, float y, int clicks = 1, juce::ModifierKeys keys = {})
{
    const auto now = juce::Time::getCurrentTime();
    return juce::MouseEvent (juce::Desktop::getInstance().getMainMouseSource(), { x, y }, keys, 0.0f, 0.0f, 0.0f, 0.0f,
                             0.0f, &c, &c, now, { x, y }, now, clicks, false);
}

/** A press at (x, y) of the component, with that many clicks. */
inline void Press (juce::Component& c, int x, int y, int clicks = 1)
{
    c.mouseDown (At (c, (float) x, (float) y, clicks));
}

inline const juce::ModifierKeys kLeft { juce::ModifierKeys::leftButtonModifier };
inline const juce::ModifierKeys kRight { juce::ModifierKeys::rightButtonModifier };

} // namespace mouse
