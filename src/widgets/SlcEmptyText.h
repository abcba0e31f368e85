#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/** The text a list shows while it has no cells, with highlighted words: a word is drawn
    in the highlight colour when, without trailing ".,;:!?", it equals one of the words
    (case-sensitive). Value type; message thread for painting. */
struct SLC_EMPTY_TEXT
{
    juce::String text;
    juce::Font font { 12.0f };
    juce::Colour colour { juce::Colours::black };
    juce::Justification justification { juce::Justification::centred };
    juce::Rectangle<int> area;
    juce::StringArray highlightWords;
    juce::Colour highlightColour;

    void Paint (juce::Graphics& g) const;
};
