/*
 * Turns the text attributes of a skin element into rectangles, colours and fonts, through the
 * shared parsers or the skin store, and keeps no state between calls.
 */
#include "skin/SkinAttributeReaders.h"

#include "core/SkinValueParsers.h"
#include "skin/SkinManager.h"
#include "skin/SkinRectangle.h"

bool HasSkinValue (const juce::XmlElement& element, const char* attribute)
{
    return element.getStringAttribute (attribute).isNotEmpty();
}

juce::Rectangle<int> ReadSkinPosition (const juce::XmlElement& e)
{
    // An empty `bounds` counts as absent, so the four separate attributes still apply.
    if (HasSkinValue (e, "bounds"))
        return ParseSkinRectangle (e.getStringAttribute ("bounds"));
    return { e.getIntAttribute ("positionX"), e.getIntAttribute ("positionY"), e.getIntAttribute ("width"),
             e.getIntAttribute ("height") };
}

juce::uint32 ReadSkinColour (const juce::XmlElement& element, const char* attribute)
{
    return ParseSkinColour (element.getStringAttribute (attribute));
}

juce::Font ReadSkinFont (const SkinManager* skin, const juce::String& entryName, const juce::Font& fallback)
{
    // Only the height is taken from the fallback; its style is not carried over.
    if (skin != nullptr)
        if (auto* typeface = skin->GetTypeface (entryName))
            return juce::Font (juce::Typeface::Ptr (typeface)).withHeight (fallback.getHeight());
    return fallback;
}
