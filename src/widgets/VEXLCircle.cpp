#include "widgets/VEXLCircle.h"

#include "core/SkinValueParsers.h"
#include "skin/SkinRectangle.h"
#include "skin/SkinAttributeReaders.h"

void VEXLCircle::ReadSkinProperties (const juce::XmlElement* element, PROPERTIES* out)
{
    if (element == nullptr || out == nullptr)
        return;
    if (element->getStringAttribute ("bounds").isNotEmpty())
        out->rect = ParseSkinFloatRectangle (element->getStringAttribute ("bounds"));
    out->radius = (float) element->getDoubleAttribute ("radius");
    out->fillColour = ParseSkinColour (element->getStringAttribute ("fillColor"));
    out->deltaX = element->getIntAttribute ("deltaX");
    out->deltaY = element->getIntAttribute ("deltaY");
}

void VEXLCircle::ReadSkinEllipse (const juce::XmlElement* element, ELLIPSE* out)
{
    if (element == nullptr || out == nullptr)
        return;
    if (element->getStringAttribute ("bounds").isNotEmpty())
        out->rect = ParseSkinFloatRectangle (element->getStringAttribute ("bounds"));
    out->colour = ParseSkinColour (element->getStringAttribute ("color"));
}

void VEXLCircle::SetProperties (const ELLIPSE& ellipse)
{
    m_colour = juce::Colour (ellipse.colour);
    const auto r = ellipse.rect;
    const auto left = juce::roundToInt (r.getX()), top = juce::roundToInt (r.getY());
    setBounds (left, top, juce::roundToInt (r.getRight()) - left, juce::roundToInt (r.getBottom()) - top);
    m_rect = getLocalBounds().toFloat();
    repaint();
}

void VEXLCircle::paint (juce::Graphics& g)
{
    g.setColour (m_colour);
    g.fillEllipse (m_rect);
}

void DrawCircleShape (juce::Graphics& g, const VEXLCircle::PROPERTIES& shape)
{
    if (! g.clipRegionIntersects (shape.rect.expanded (1.0f).getSmallestIntegerContainer()))
        return;
    g.setColour (juce::Colour (shape.fillColour));
    if (shape.radius >= shape.rect.getHeight())
        g.fillEllipse (shape.rect);
    else if (shape.radius == 0.0f)
        g.fillRect (shape.rect);
    else
        g.fillRoundedRectangle (shape.rect, shape.radius);
}

void DrawEllipseShape (juce::Graphics& g, const VEXLCircle::ELLIPSE& ellipse)
{
    g.setColour (juce::Colour (ellipse.colour));
    g.fillEllipse (ellipse.rect);
}
