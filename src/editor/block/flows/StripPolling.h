#pragma once

#include "model/catalogue/EffectValueSet.h"
#include "model/catalogue/VEXLEffectParam.h"
#include "model/settings/Era3GlobalConfiguration.h"

#include <cstdint>

class ControlUnitDevice;
class EffectManager;
class StripStatus;
class Vort3ComponentComm;

/** The values the control strip polls (the amps' names, the tempo, the Global numbering
    offset and presets per bank): when a poll is due and what it sends, what each reply
    means for the strip (a reply to none of them is stored with the effects), and the
    beat the tempo LED blinks to. Owned by the strip; message thread. */
class StripPolling
{
public:
    enum POLL_INDEX { kPollAmp1, kPollAmp2, kPollTempo, kPollOffset, kPollPresetsPerBank, kNumPolls };
    /** What a parameter reply was. */
    enum REPLY { kNotPolled, kAmpName, kTempo };

    /** Any pointer may be null: what needs it is skipped. */
    StripPolling (Vort3ComponentComm& comm, ControlUnitDevice* device, StripStatus& status, GlobalConfiguration* settings,
                  EffectManager* effects);

    /** The refresh interval has passed since the last poll (none without the interval). */
    bool IsDue (uint32_t now) const
    {
        const int interval = m_era3 != nullptr ? m_era3->m_pollIntervals[kRefreshInterval] : 0;
        return interval > 0 && now - m_lastPoll > (uint32_t) interval;
    }
    /** Asks each value whose block the watched set says to ask, then the watched blocks. */
    void Poll (uint32_t now);

    /** A value reply: an amp's name, the tempo (its text is the reply's) or another value. */
    REPLY OnParamValue (const PARAM_VALUE& value);
    /** An extended reply: the numbering offset and presets per bank go to the settings. */
    void OnParamValueEx (const PARAM_VALUE& value);

    /** The tempo LED on a tick: 1 lit at each beat, 0 dark from 100 ms after it, -1 left
        as it is. */
    int TempoLed (uint32_t now)
    {
        const uint32_t d = now - m_lastFlash;
        if (d >= m_beatPeriod)
        {
            m_lastFlash = now;
            return 1;
        }
        return d < 100 ? -1 : 0;
    }

    int GetReplies (int poll) const { return m_polls[poll].replies; }

private:
    static constexpr int kRefreshInterval = 6; // the seventh polling interval: r x 100 ms

    struct POLL
    {
        int blockId, paramId;
        bool extended;
        REQUEST_TRACKER request;
        int replies = 0;
    };

    Vort3ComponentComm& m_comm;
    ControlUnitDevice* const m_device;
    StripStatus& m_status;
    GlobalConfiguration* const m_settings;
    Era3GlobalConfiguration* const m_era3; // the settings when they carry the intervals
    EffectManager* const m_effects;
    POLL m_polls[kNumPolls];
    uint32_t m_lastPoll = 0;
    int m_bpm = 0;
    uint32_t m_beatPeriod = 0;
    uint32_t m_lastFlash = 0;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (StripPolling)
};
