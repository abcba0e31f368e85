#pragma once

#include "model/catalogue/VEXLEffectParam.h"
#include "support/DispatchUntil.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <utility>
#include <vector>

// Synthetic mouse gestures sent straight to a component (no window needed), and a
// listener that records the change codes a control's binding delivers.
namespace gestures
{
inline const juce::ModifierKeys kLeft { juce::ModifierKeys::leftButtonModifier };
inline const juce::ModifierKeys kRight { juce::ModifierKeys::rightButtonModifier };

/** An event at a local position of the component, the press at `downAt`. */
inline juce::MouseEvent EventAt (juce::Component& c, juce::Point<float> at, juce::ModifierKeys mods, int clicks = 1,
                                 juce::Point<float> downAt = { -1, -1 })
{
    if (downAt.x < 0)
        downAt = at;
    const auto now = juce::Time::getCurrentTime();
    return juce::MouseEvent (juce::Desktop::getInstance().getMainMouseSource(), at, mods, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f,
                             &c, &c, now, downAt, now, clicks, false);
}

inline void Press (juce::Component& c, juce::Point<float> at, juce::ModifierKeys mods, int clicks = 1)
{
    c.mouseDown (EventAt (c, at, mods, clicks));
}

inline void Release (juce::Component& c, juce::Point<float> at, juce::ModifierKeys mods, int clicks = 1)
{
    c.mouseUp (EventAt (c, at, mods, clicks));
}

inline void Click (juce::Component& c, juce::Point<float> at, juce::ModifierKeys mods, int clicks = 1)
{
    Press (c, at, mods, clicks);
    Release (c, at, mods, clicks);
}

using Changes = std::vector<std::pair<int, int>>;

/** Records (code, data) of every change the binding delivers, read in the callback as a
    panel reads it. */
class ChangeRecorder final : public juce::ChangeListener
{
public:
    explicit ChangeRecorder (VEXLEffectParam& p) : m_param (p) { m_param.addChangeListener (this); }
    ~ChangeRecorder() override { m_param.removeChangeListener (this); }

    void changeListenerCallback (juce::ChangeBroadcaster*) override
    {
        const int code = m_param.GetChangeCode();
        if (code == kMarker)
            m_markerSeen = true;
        else
            m_seen.push_back ({ code, m_param.GetChangeData() });
    }

    /** Everything sent so far, after waiting for `atLeast` changes (posted clicks come
        later than the marker would). Changes arrive in order, so once a marker sent
        behind them arrives nothing else is on the way. */
    Changes Take (size_t atLeast = 0)
    {
        DispatchUntil ([&] { return m_seen.size() >= atLeast; });
        m_markerSeen = false;
        m_param.SendParamChange ((PARAM_CHANGE_CODE) kMarker, false, 0);
        DispatchUntil ([&] { return m_markerSeen; });
        return std::exchange (m_seen, {});
    }

private:
    static constexpr int kMarker = 9999;
    VEXLEffectParam& m_param;
    Changes m_seen;
    bool m_markerSeen = false;
};
} // namespace gestures
