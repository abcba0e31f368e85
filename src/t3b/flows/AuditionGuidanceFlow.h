#pragma once

#include "t3k/Records.h"

#include <juce_core/juce_core.h>

#include <functional>
#include <optional>

/*  The guidance the browser shows before an audition: whether it is due (every time, once a
    session, never), the model that waits behind it, and what its answer changes: the choice
    ticked in it becomes the setting, and only its Audition button lets the model go on and
    counts the guidance as seen this session. Message thread only. */

namespace t3b
{
class AuditionGuidanceFlow
{
public:
    /** The setting's values, as the view and the settings file number them. */
    enum GUIDANCE
    {
        EVERY = 0,
        SESSION = 1,
        NEVER = 2
    };

    /** `setting` reads the current setting, which its owner may change at any time. */
    explicit AuditionGuidanceFlow (std::function<int()> setting) : m_setting (std::move (setting)) {}

    /** The user ticked another setting and went on to the audition. */
    std::function<void (int setting)> onSettingChanged;

    bool IsDue() const;
    /** The model the guidance shows for, kept until it is answered. */
    void Hold (const t3k::Model& model) { m_held = model; }
    /** The guidance closed with `choice` ticked; the held model comes back, to be
        auditioned, only when the user chose to go on (`proceed`). */
    std::optional<t3k::Model> Answer (bool proceed, int choice);

    static juce::String ToText (int guidance);
    static GUIDANCE FromText (const juce::String& text);

private:
    std::function<int()> m_setting;
    t3k::Model m_held;
    bool m_shown = false;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (AuditionGuidanceFlow)
};
} // namespace t3b
