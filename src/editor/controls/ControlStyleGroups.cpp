/*
 * Fills the style parts that several controls share from the attributes of one skin element. Each
 * reader writes straight into the caller's record or image, so what an absent attribute does
 * matters: fonts and backgrounds keep what the record already held, while font sizes and the
 * field's minimum scaling go back to fixed defaults.
 */
#include "editor/controls/ControlStyleGroups.h"

#include "core/SkinValueParsers.h"
#include "skin/SkinAttributeReaders.h"
#include "skin/SkinManager.h"

namespace
{
juce::Rectangle<int> Ints (const juce::XmlElement& e, const char* attribute)
{
    return ParseSkinRectangle (e.getStringAttribute (attribute).trimStart());
}

juce::Colour Colour (const juce::XmlElement& e, const char* attribute) { return juce::Colour (ReadSkinColour (e, attribute)); }
} // namespace

juce::Rectangle<int> ReadControlBounds (const juce::XmlElement& e)
{
    // A present but empty "bounds" also falls through to the size attributes, which place the
    // control at the origin.
    if (HasSkinValue (e, "bounds"))
        return Ints (e, "bounds");
    return { 0, 0, e.getIntAttribute ("controlWidth"), e.getIntAttribute ("controlHeight") };
}

void ReadControlBackground (const SkinManager& skin, const juce::XmlElement& e, juce::Image& image,
                            juce::Rectangle<int>& rect)
{
    // The image must be read before the rectangle, whose zero sizes are filled from it. A
    // rectangle at (10, 5) with no size and a 64 x 20 image becomes 64 x 20 at (10, 5).
    if (e.hasAttribute ("background"))
        image = skin.GetImage (SkinManager::HashName (e.getStringAttribute ("background")));
    if (! e.hasAttribute ("backgroundRect"))
        return;
    rect = Ints (e, "backgroundRect");
    if (rect.getWidth() == 0)
        rect.setWidth (image.getWidth());
    if (rect.getHeight() == 0)
        rect.setHeight (image.getHeight());
}

void ReadControlField (const SkinManager& skin, const juce::XmlElement& e, CONTROL_FIELD_STYLE& out)
{
    out.rect = Ints (e, "fieldRect");
    out.colour = Colour (e, "fieldColor");
    // The font already in the record is passed along to the reader, so set any default before this
    // call.
    if (e.hasAttribute ("fieldFont"))
        out.font = ReadSkinFont (&skin, e.getStringAttribute ("fieldFont"), out.font);
    out.fontSize = (float) e.getDoubleAttribute ("fieldFontSize", 0.0);
    out.justification = ParseSkinJustification (e.getStringAttribute ("fieldTextJustify"));
    out.fontColour = Colour (e, "fieldFontColor");
    out.minHorzScaling = (float) e.getDoubleAttribute ("fieldMinHorzScaling", 1.0);
    out.textRect = Ints (e, "fieldTextRect");
}

void ReadControlCaption (const SkinManager& skin, const juce::XmlElement& e, CONTROL_CAPTION_STYLE& out)
{
    if (e.hasAttribute ("labelFont"))
        out.font = ReadSkinFont (&skin, e.getStringAttribute ("labelFont"), out.font);
    out.colour = Colour (e, "labelFontColor");
    out.fontSize = (float) e.getDoubleAttribute ("labelFontSize", 0.0);
    out.justification = ParseSkinJustification (e.getStringAttribute ("labelTextJustify"));
    out.rect = Ints (e, "labelTextRect");
}
