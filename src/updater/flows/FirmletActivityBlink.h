#pragma once

#include <cstdint>
#include <functional>

/** The window's eyes blink with MIDI activity: they show for 50 ms when the ports were busy,
    then stay hidden at least 50 ms. Stepped by the window's tick; message thread. */
class FirmletActivityBlink
{
public:
    /** Whether the eyes show after the tick at `now`; `activity` is asked (and so cleared)
        only when they may show again. */
    bool Step (bool shown, uint32_t now, const std::function<bool()>& activity)
    {
        if (shown && now - m_shownAt > 49)
        {
            m_hiddenAt = now;
            return false;
        }
        if (! shown && now - m_hiddenAt > 49 && activity())
        {
            m_shownAt = now;
            return true;
        }
        return shown;
    }

private:
    uint32_t m_shownAt = 0, m_hiddenAt = 0;
};
