#pragma once

#include <juce_graphics/juce_graphics.h>

class SkinManager;

/*  Readers of the attribute values the skinned widgets share. Stateless; message thread,
    like the skin store they read from. */

/** Whether the element has the attribute with a non-empty value. */
bool HasSkinValue (const juce::XmlElement& element, const char* attribute);

/** The attribute read with ParseSkinColour; an absent one gives 0. */
juce::uint32 ReadSkinColour (const juce::XmlElement& element, const char* attribute);

/** Four numbers x, y, width, height split as skin value items; missing ones read 0. */
juce::Rectangle<int> ParseSkinIntRect (const juce::String& text);
juce::Rectangle<float> ParseSkinFloatRect (const juce::String& text);

/** A font on the skin typeface of that entry name (the store's fallback typeface for names
    it lacks); `fallback` when the store has neither, or there is no store. */
juce::Font ReadSkinFont (const SkinManager* skin, const juce::String& entryName, const juce::Font& fallback);

/** "bounds" when present and not empty, else the integers "positionX", "positionY",
    "width" and "height" (0 each when absent). */
juce::Rectangle<int> ReadSkinPosition (const juce::XmlElement& element);
