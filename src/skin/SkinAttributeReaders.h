#pragma once

#include "skin/SkinRectangle.h"

#include <juce_graphics/juce_graphics.h>

class SkinManager;

/*  Readers of the attribute values the skinned widgets share. Stateless; message thread,
    like the skin store they read from. */

/** Resets a widget's skin record to its defaults; answers the element to read, or null
    when there is no record, store or element (the record then keeps its defaults). */
template <typename Record>
const juce::XmlElement* StartSkinRecord (const SkinManager* skin, const juce::XmlElement* element, Record* out)
{
    if (out == nullptr)
        return nullptr;
    *out = Record();
    return skin != nullptr ? element : nullptr;
}

/** Whether the element has the attribute with a non-empty value. */
bool HasSkinValue (const juce::XmlElement& element, const char* attribute);

/** `bounds` when present and not empty, else positionX, positionY, width, height (0 each
    when absent). */
juce::Rectangle<int> ReadSkinPosition (const juce::XmlElement& element);

/** The attribute read with ParseSkinColour; an absent one gives 0. */
juce::uint32 ReadSkinColour (const juce::XmlElement& element, const char* attribute);

/** A font on the skin typeface of that entry name (the store's fallback typeface for names
    it lacks); `fallback` when the store has neither, or there is no store. */
juce::Font ReadSkinFont (const SkinManager* skin, const juce::String& entryName, const juce::Font& fallback);
