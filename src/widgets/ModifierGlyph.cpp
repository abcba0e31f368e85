/*
 * Reads the dot's on and off styles from a skin element and paints the one that fits the modifier
 * state. DrawModifierGlyph uses the values just as ReadSkinProperties left them.
 */
#include "widgets/ModifierGlyph.h"

#include "core/SkinValueParsers.h"
#include "skin/SkinRectangle.h"
#include "skin/SkinAttributeReaders.h"

void ModifierGlyph::ReadSkinProperties (const juce::XmlElement* widget, PROPERTIES* out)
{
    if (widget == nullptr || out == nullptr)
        return;
    if (HasSkinValue (*widget, "bounds"))
        out->bounds = ParseSkinFloatRectangle (widget->getStringAttribute ("bounds").trimStart());
    // A missing attribute resets its style to the default, whereas missing bounds leave the
    // caller's rectangle alone.
    out->onFill = widget->getBoolAttribute ("onFill", false);
    out->onColor = juce::Colour (ParseSkinColour (widget->getStringAttribute ("onColor")));
    out->onLineThickness = (float) widget->getDoubleAttribute ("onLineThickness", 0.0);
    out->offFill = widget->getBoolAttribute ("offFill", false);
    out->offColor = juce::Colour (ParseSkinColour (widget->getStringAttribute ("offColor")));
    out->offLineThickness = (float) widget->getDoubleAttribute ("offLineThickness", 0.0);
}

void DrawModifierGlyph (juce::Graphics& g, const ModifierGlyph::PROPERTIES& glyph, bool modifierAttached)
{
    if (modifierAttached)
    {
        g.setColour (glyph.onColor);
        // An outline is stroked half outside its bounds: a ring 2 thick on a 10-pixel circle
        // reaches 12 across. A fill alone would stop at 10, so the dot would look smaller than the
        // ring.
        if (glyph.onFill)
        {
            // The dot covers the same outer circle as the ring it replaces.
            if (! glyph.offFill)
                g.drawEllipse (glyph.bounds, glyph.offLineThickness);
            g.fillEllipse (glyph.bounds);
        }
        else
            g.drawEllipse (glyph.bounds, glyph.onLineThickness);
        return;
    }
    g.setColour (glyph.offColor);
    if (glyph.offFill)
        g.fillEllipse (glyph.bounds);
    else
        g.drawEllipse (glyph.bounds, glyph.offLineThickness);
}
