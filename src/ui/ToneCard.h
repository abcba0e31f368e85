#pragma once

#include "t3k/Records.h"
#include "ui/CreatorBadge.h"
#include "ui/RemoteImage.h"

#include <functional>

namespace ui
{
/** One tone as a card: cover, title, creator, pills, statistics and, when it is not
    clickable, the description. Every click inside reaches the card. Owned by its grid;
    message thread. */
class ToneCard : public juce::Component
{
public:
    ToneCard (const t3k::Tone& tone, bool clickable);

    std::function<void (const t3k::Tone&)> onClick;
    const t3k::Tone tone;
    const bool clickable;
    RemoteImage cover;
    CreatorBadge creator;

    /** Its statistics line: downloads, favourites, model count. */
    static juce::String statsText (const t3k::Tone& tone);
    /** The height of a card of that width. */
    static int heightFor (const t3k::Tone& tone, bool clickable, int width);
    bool isHovered() const { return m_hovered; }

    void paint (juce::Graphics& g) override;
    void resized() override;
    void mouseEnter (const juce::MouseEvent&) override;
    void mouseExit (const juce::MouseEvent&) override;
    void mouseUp (const juce::MouseEvent& e) override;

private:
    bool m_hovered = false;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ToneCard)
};
} // namespace ui
