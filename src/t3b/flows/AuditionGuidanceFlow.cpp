/*
 * Decides whether the guidance is due and, once answered, hands back or drops the model held
 * behind it.
 */
#include "t3b/flows/AuditionGuidanceFlow.h"

namespace t3b
{
bool AuditionGuidanceFlow::IsDue() const
{
    const int setting = m_setting();
    return setting == EVERY || (setting == SESSION && ! m_shown);
}

std::optional<t3k::Model> AuditionGuidanceFlow::Answer (bool proceed, int choice)
{
    // Emptied before the choice is looked at, so cancelling also forgets the model, and leaves the
    // setting and m_shown as they were.
    const auto model = std::exchange (m_held, {});
    if (! proceed)
        return std::nullopt;
    m_shown = true;
    if (choice != m_setting() && onSettingChanged)
        onSettingChanged (choice);
    return model;
}

juce::String AuditionGuidanceFlow::ToText (int guidance)
{
    return guidance == EVERY ? "every" : guidance == NEVER ? "never" : "session";
}

AuditionGuidanceFlow::GUIDANCE AuditionGuidanceFlow::FromText (const juce::String& text)
{
    return text == "session" ? SESSION : text == "never" ? NEVER : EVERY;
}
} // namespace t3b
