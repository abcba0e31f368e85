#pragma once

#include "support/WidgetGestures.h"

#include <juce_gui_basics/juce_gui_basics.h>

// Gestures the knob and slider tests share on top of WidgetGestures.h: presses with a
// click count and a time, drags, wheel turns, and the modifier keys the binding reads.
namespace knobs
{
inline juce::MouseEvent Press (juce::Component& c, juce::Point<int> at, int clicks = 1,
                               juce::ModifierKeys mods = juce::ModifierKeys::leftButtonModifier,
                               juce::Time time = juce::Time::getCurrentTime())
{
    const auto p = at.toFloat();
    return { juce::Desktop::getInstance().getMainMouseSource(), p, mods, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f,
             &c, &c, time, p, time, clicks, false };
}

/** Presses at `from`, drags through every point of `path`, optionally releasing at the end. */
inline void Drag (juce::Component& c, juce::Point<int> from, std::initializer_list<juce::Point<int>> path,
                  bool release = true)
{
    c.mouseDown (Press (c, from));
    juce::Point<int> last = from;
    for (auto p : path)
    {
        c.mouseDrag (Press (c, p));
        last = p;
    }
    if (release)
        c.mouseUp (Press (c, last, 1, {}));
}

inline void Wheel (juce::Component& c, float deltaY, juce::Time time = juce::Time::getCurrentTime())
{
    juce::MouseWheelDetails wheel {};
    wheel.deltaY = deltaY;
    c.mouseWheelMove (Press (c, { 5, 5 }, 1, {}, time), wheel);
}

/** Holds Shift, Ctrl and Alt as the binding reads them, while it lives. */
class HeldKeys
{
public:
    explicit HeldKeys (int flags) { juce::ModifierKeys::currentModifiers = juce::ModifierKeys (flags); }
    ~HeldKeys() { juce::ModifierKeys::currentModifiers = juce::ModifierKeys(); }
};

/** A parent that counts the wheel events its children pass on. */
struct WheelCatcher : juce::Component
{
    void mouseWheelMove (const juce::MouseEvent&, const juce::MouseWheelDetails&) override { ++wheels; }
    int wheels = 0;
};
} // namespace knobs
