#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/** The round badge on a grid tile with the number of the global block the tile's block
    is linked to. Owned by its tile; message thread. */
class GlobalBlockLabel final : public juce::Label
{
public:
    struct PROPERTIES
    {
        juce::Rectangle<int> bounds; // relative to the tile
        juce::Font font;
        juce::uint32 textColour = 0;
        juce::uint32 innerColour = 0;
        juce::uint32 outerColour = 0;
    };

    explicit GlobalBlockLabel (const PROPERTIES& properties);

    void paint (juce::Graphics& g) override;

private:
    juce::Colour m_innerColour, m_outerColour;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (GlobalBlockLabel)
};
