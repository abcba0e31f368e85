#pragma once

#include "t3k/Records.h"
#include "ui/RemoteImage.h"

namespace ui
{
/** A creator's round avatar (or initial) and name, with the verified tick when there is
    room. Message thread. */
class CreatorBadge : public juce::Component
{
public:
    CreatorBadge();

    int id = 0;
    juce::String username, displayName, avatarUrl, profileUrl;
    bool verified = false;
    bool large = false;
    RemoteImage avatar;

    void setUser (const t3k::UserSummary& user, bool isLarge);
    int avatarDiameter() const { return large ? 28 : 18; }
    juce::String shownName() const { return displayName.isNotEmpty() ? displayName : username; }

    void paint (juce::Graphics& g) override;
    void resized() override;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (CreatorBadge)
};
} // namespace ui
