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

/** An event at a point of the component, of a press made at `downAt` (the same point by
    default): drags give the press's point, as the framework does. */
inline juce::MouseEvent AtFrom (juce::Component& c, juce::Point<float> at, juce::ModifierKeys keys, int clicks,
                                juce::Point<float> downAt)
{
    const auto now = juce::Time::getCurrentTime();
    return juce::MouseEvent (juce::Desktop::getInstance().getMainMouseSource(), at, keys, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f,
                             &c, &c, now, downAt, now, clicks, false);
}

inline juce::MouseEvent AtFrom (juce::Component& c, juce::Point<float> at, juce::ModifierKeys keys, int clicks = 1)
{
    return AtFrom (c, at, keys, clicks, at);
}

/** A press, a release or both with the given buttons held. */
inline void PressWith (juce::Component& c, juce::Point<float> at, juce::ModifierKeys keys, int clicks = 1)
{
    c.mouseDown (AtFrom (c, at, keys, clicks));
}

inline void ReleaseWith (juce::Component& c, juce::Point<float> at, juce::ModifierKeys keys, int clicks = 1)
{
    c.mouseUp (AtFrom (c, at, keys, clicks));
}

inline void ClickWith (juce::Component& c, juce::Point<float> at, juce::ModifierKeys keys, int clicks = 1)
{
    PressWith (c, at, keys, clicks);
    ReleaseWith (c, at, keys, clicks);
}
} // namespace mouse
