/*
 * Turns the XML attributes of a skin section into plain structs and paints the shapes behind
 * buttons. ReadPickerSkin takes sizes, fonts and colours from the section element, and
 * ReadPickerSlotShape does the same for one widget, moved to the dialog's place.
 * PaintPickerSlotShape works from that struct and a target rectangle, with no need of the XML.
 */
#include "librarian/picker/PickerSkin.h"

#include "core/SkinValueParsers.h"
#include "skin/SkinRectangle.h"

namespace
{
juce::uint32 Colour (const juce::XmlElement& e, const char* name, juce::uint32 absent = 0)
{
    // The fallback is for a missing attribute; one that is present goes to the parser whatever its
    // text.
    return e.hasAttribute (name) ? ParseSkinColour (e.getStringAttribute (name)) : absent;
}

float Real (const juce::XmlElement& e, const char* name, double absent = 0.0)
{
    return (float) e.getDoubleAttribute (name, absent);
}
} // namespace

juce::Rectangle<int> PICKER_SKIN::ListSurface() const
{
    // A viewport at y 100, 300 high, with a padding of 8 gives a surface at y 92, 316 high. A
    // negative padding shrinks it, and the size stops at zero.
    const auto grown = viewport.expanded (0, viewportPaddingY);
    return { grown.getX(), grown.getY(), juce::jmax (0, grown.getWidth()), juce::jmax (0, grown.getHeight()) };
}

PICKER_SKIN ReadPickerSkin (const juce::XmlElement& e)
{
    // The fallbacks passed below repeat the member initialisers of PICKER_SKIN. Change the two
    // together, or the value of an absent attribute will depend on how the struct was made.
    PICKER_SKIN s;
    s.dialog = ParseSkinRectangle (e.getStringAttribute ("dlgBounds"));
    s.viewport = ParseSkinRectangle (e.getStringAttribute ("viewportBounds"));
    s.overlay = Colour (e, "overlayColor");
    s.titleBar = Colour (e, "titleBarColor");
    s.viewportFill = Colour (e, "viewportColor");
    s.dialogOutline = Colour (e, "dialogOutlineColor", 0xff000000);
    s.barEdge = Colour (e, "barEdgeColor");
    s.viewportPaddingY = e.getIntAttribute ("viewportPaddingY");
    s.numbersFontSize = Real (e, "numbersFontSize");
    s.namesFontSize = Real (e, "namesFontSize");
    s.fontNumber = e.getStringAttribute ("fontNumber");
    s.fontName = e.getStringAttribute ("fontPresetName");
    s.fontBold = e.getStringAttribute ("fontBold");
    s.fontItalic = e.getStringAttribute ("fontItalic");
    s.fontItalicBold = e.getStringAttribute ("fontItalicBold");
    s.cellHeight = e.getIntAttribute ("cellHeight");
    s.cellWidth = e.getIntAttribute ("cellWidth");
    s.columnWidthSpacer = e.getIntAttribute ("columnWidthSpacer");
    s.wholeColumns = e.getBoolAttribute ("wholeColumns", false);
    s.columnDivider = Colour (e, "columnDividerColor");
    s.assignedNumber = Colour (e, "assignedNumberColor", 0xff888888);
    s.stripe = Colour (e, "stripeColor", 0xffd3d3d3);
    s.bankOutline = Colour (e, "bankOutlineColor");
    s.bankOutlineRadius = Real (e, "bankOutlineRadius", 4.0);
    s.cellIcon = e.getStringAttribute ("cellIcon");
    s.mouseOver = Colour (e, "mouseOverColor");
    s.selection = Colour (e, "selectionColor");
    s.overlapping = Colour (e, "overlappingColor");
    s.numbers = Colour (e, "numbersColor");
    s.names = Colour (e, "namesColor", 0xff000000);
    s.namesSelected = Colour (e, "namesColorSelected");
    s.hoverOverlay = e.getBoolAttribute ("hoverOverlay", false);
    s.selectionUnfocused = Colour (e, "selectionColorUnfocused");
    s.accentColour = Colour (e, "selectionAccentColor");
    s.accentWidth = e.getIntAttribute ("selectionAccentWidth");
    s.cellFillInset = e.getIntAttribute ("cellFillInset");
    s.cellRightPadding = e.getIntAttribute ("cellRightPadding");
    s.cellFillRadius = Real (e, "cellFillRadius");
    s.boldCurrent = e.getBoolAttribute ("boldCurrentItem", true);
    s.underlineCurrent = e.getBoolAttribute ("underlineCurrentItem", true);
    s.badgeAreaWidth = e.getIntAttribute ("badgeAreaWidth");
    s.badgeFontSize = Real (e, "badgeFontSize");
    s.fontBadge = e.getStringAttribute ("fontBadge");
    return s;
}

PICKER_SLOT_SHAPE ReadPickerSlotShape (const juce::XmlElement& e, juce::Point<int> offset)
{
    PICKER_SLOT_SHAPE shape;
    // Tells a shape read from the skin from a default-constructed one, which PICKER_WIDGETS::Paint
    // skips.
    shape.valid = true;
    // The skin counts from the dialog's corner: a shape at 10, 20 with an offset of 100, 50 lands
    // at 110, 70.
    shape.bounds = ParseSkinFloatRectangle (e.getStringAttribute ("bounds")) + offset.toFloat();
    shape.radius = Real (e, "radius");
    shape.fill = Colour (e, "fillColor");
    shape.deltaX = e.getIntAttribute ("deltaX");
    shape.deltaY = e.getIntAttribute ("deltaY");
    return shape;
}

void PaintPickerSlotShape (juce::Graphics& g, const PICKER_SLOT_SHAPE& shape, juce::Rectangle<float> at,
                           bool alwaysRounded)
{
    g.setColour (juce::Colour (shape.fill));
    // Tested first, so the jump group keeps its rounded corners at a radius that would make
    // another shape an ellipse. Otherwise a shape 30 high becomes an ellipse from radius 30 up.
    if (alwaysRounded)
        g.fillRoundedRectangle (at, shape.radius);
    else if (shape.radius >= at.getHeight())
        g.fillEllipse (at);
    else if (shape.radius <= 0.0f)
        g.fillRect (at);
    else
        g.fillRoundedRectangle (at, shape.radius);
}
