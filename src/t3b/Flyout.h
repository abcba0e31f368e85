#pragma once

#include "t3b/RemoteArt.h"

namespace t3b
{
/** The hover card with a tone's picture beside its row; it never takes the mouse. Owned by
    the page that shows it; message thread. */
class Flyout final : public juce::Component
{
public:
    Flyout();

    /** Both rectangles in the parent's coordinates: the art starts 12 pixels right of the
        anchor, centred on it, and stays 8 pixels inside the area. */
    void PlaceNear (juce::Rectangle<int> anchor, juce::Rectangle<int> area);
    RemoteArt& GetArt() { return m_art; }

    void paint (juce::Graphics& g) override;
    void paintOverChildren (juce::Graphics& g) override;
    void resized() override;

private:
    RemoteArt m_art { RemoteArt::PREVIEW };

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (Flyout)
};
} // namespace t3b
