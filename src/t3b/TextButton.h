#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace t3b
{
/** A text-only button with an optional chevron ("Help", "More", breadcrumbs). Owned by its
    page; message thread. */
class TextButton final : public juce::Button
{
public:
    TextButton (const juce::String& label, juce::Colour colour, juce::Colour hoverColour, float fontSize);

    bool chevron = false;
    bool chevronOpen = false;
    int fontStyle = 0;

    /** Label width + 2, and 18 more with a chevron. */
    int GetPreferredWidth() const;

    void paintButton (juce::Graphics& g, bool highlighted, bool down) override;

private:
    float m_fontSize;
    juce::Colour m_colour;
    juce::Colour m_hoverColour;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (TextButton)
};
} // namespace t3b
