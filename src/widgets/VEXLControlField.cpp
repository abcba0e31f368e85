/*
 * Reads a skinned field group from XML, paints its frame, and shows frame and labels as one
 * component. The readers fill plain records; CreateFromProperties passes such a record to
 * SetProperties, which completes the frame size, builds the labels and places the component. On
 * paint, a temporary copy of the stored frame is dimmed if needed and given to DrawControlField,
 * which keeps no state between calls.
 */
#include "widgets/VEXLControlField.h"

#include "core/SkinValueParsers.h"
#include "skin/SkinRectangle.h"
#include "skin/SkinAttributeReaders.h"

namespace
{
// A dimmed colour keeps 0 as "nothing to draw": dimming it first would paint black.
juce::uint32 Dimmed (juce::uint32 argb, float alpha)
{
    // withAlpha replaces the alpha instead of scaling it: at 0.5, 0xff204060 and 0x80204060 give
    // the same result.
    return argb == 0 ? 0 : juce::Colour (argb).withAlpha (alpha).getARGB();
}
} // namespace

void VEXLControlField::ReadSkinProperties (const juce::XmlElement* element, PROPERTIES* out)
{
    if (out == nullptr)
        return;
    *out = PROPERTIES();
    // The reset comes before this check, so a null element leaves defaults and not the values of
    // an earlier read.
    if (element == nullptr)
        return;
    const auto& e = *element;
    auto& p = *out;
    // Without bounds the rectangle stays empty, and SetProperties later gives it the group's size.
    if (HasSkinValue (e, "bounds"))
        p.bounds = ParseSkinFloatRectangle (e.getStringAttribute ("bounds"));
    p.radius = (float) e.getDoubleAttribute ("radius");
    p.fillColour = ReadSkinColour (e, "fillColor");
    p.strokeWidth = (float) e.getDoubleAttribute ("stroke");
    p.strokeColour = ReadSkinColour (e, "strokeColor");
    p.dividerColour = ReadSkinColour (e, "dividerColor");
    p.dividerRadius = (float) e.getDoubleAttribute ("dividerRadius");
    if (HasSkinValue (e, "boundsDivider1"))
        p.divider1 = ParseSkinFloatRectangle (e.getStringAttribute ("boundsDivider1"));
    if (HasSkinValue (e, "boundsDivider2"))
        p.divider2 = ParseSkinFloatRectangle (e.getStringAttribute ("boundsDivider2"));
    p.gradientValid = e.getBoolAttribute ("gradient_valid");
    p.gradientVertical = e.getBoolAttribute ("gradient_vertical");
    p.gradientColour1 = ReadSkinColour (e, "gradient_clr1");
    p.gradientColour2 = ReadSkinColour (e, "gradient_clr2");
    p.gradientOffset1 = (float) e.getDoubleAttribute ("gradient_offset1");
    p.gradientOffset2 = (float) e.getDoubleAttribute ("gradient_offset2");
}

void ReadSkinFieldGroup (const SkinManager* skin, const juce::XmlElement* element, FIELD_GROUP* out)
{
    // Everything below reads the record handed back here, not the element passed in; null ends the
    // read.
    const auto* read = StartSkinRecord (skin, element, out);
    if (read == nullptr)
        return;
    const auto& e = *read;
    if (HasSkinValue (e, "bounds"))
        out->bounds = ParseSkinRectangle (e.getStringAttribute ("bounds"));
    out->useAlpha = e.getBoolAttribute ("useAlpha");
    out->alphaDisabled = (float) e.getDoubleAttribute ("alphaDisabled", 0.66);
    // A child with any other name is skipped. If "field_control" occurs twice the later one wins
    // whole, because its reader resets the frame first.
    for (auto* child : e.getChildWithTagNameIterator ("Widget"))
    {
        const auto name = child->getStringAttribute ("name");
        if (name == "field_control")
            VEXLControlField::ReadSkinProperties (child, &out->frame);
        else if (name == "label")
            VEXLLabelComponent::ReadSkinProperties (skin, child, &out->label);
        else if (name == "label2")
            VEXLLabelComponent::ReadSkinProperties (skin, child, &out->label2);
    }
}

void DrawControlField (juce::Graphics& g, const CONTROL_FIELD_FRAME& f)
{
    // A repaint elsewhere in the parent (a blinking light) builds no path for the field.
    const auto extent = f.bounds.getUnion (f.divider1).getUnion (f.divider2).expanded (f.strokeWidth + 1.0f);
    // The outline straddles the edge of the bounds, hence the margin. Bounds of 10, 10, 100 x 20
    // with a stroke of 2 grow by 3 to 7, 7, 106 x 26. An empty divider does not enlarge the union.
    if (! g.clipRegionIntersects (extent.getSmallestIntegerContainer()))
        return;
    if (f.fillColour != 0)
    {
        g.setColour (juce::Colour (f.fillColour));
        g.fillRoundedRectangle (f.bounds, f.radius);
    }
    if (f.gradientValid)
    {
        const auto c1 = juce::Colour (f.gradientColour1), c2 = juce::Colour (f.gradientColour2);
        // Both gradient points lie on one axis, so the colour changes along the other coordinate
        // alone: vertical with offsets 0 and 24 is halfway between the colours at y = 12.
        if (f.gradientVertical)
            g.setGradientFill (juce::ColourGradient (c1, 0.0f, f.gradientOffset1, c2, 0.0f, f.gradientOffset2, false));
        else
            g.setGradientFill (juce::ColourGradient (c1, f.gradientOffset1, 0.0f, c2, f.gradientOffset2, 0.0f, false));
        g.fillRoundedRectangle (f.bounds, f.radius);
    }
    if (f.strokeColour != 0)
    {
        g.setColour (juce::Colour (f.strokeColour));
        g.drawRoundedRectangle (f.bounds, f.radius, f.strokeWidth);
    }
    if (f.dividerColour != 0)
    {
        g.setColour (juce::Colour (f.dividerColour));
        g.fillRoundedRectangle (f.divider1, f.dividerRadius);
        g.fillRoundedRectangle (f.divider2, f.dividerRadius);
    }
}

//==============================================================================
VEXLControlField::VEXLControlField() = default;

VEXLControlField::~VEXLControlField() = default;

std::unique_ptr<VEXLControlField> VEXLControlField::CreateFromProperties (const FIELD_GROUP& group)
{
    auto field = std::make_unique<VEXLControlField>();
    field->SetProperties (group);
    return field;
}

void VEXLControlField::SetProperties (const FIELD_GROUP& group)
{
    m_group = group;
    // Only the stored copy is completed, never the caller's record. In a group of 120 x 24, a
    // frame of width 0 and height 20 becomes 120 x 20; its position stays.
    if (m_group.frame.bounds.getWidth() == 0.0f)
        m_group.frame.bounds.setWidth ((float) m_group.bounds.getWidth());
    if (m_group.frame.bounds.getHeight() == 0.0f)
        m_group.frame.bounds.setHeight ((float) m_group.bounds.getHeight());

    // Assigning deletes the previous label, which takes itself out of this component. Pointers got
    // earlier from GetLabel or GetLabel2 dangle after this call.
    m_label = VEXLLabelComponent::CreateFromProperties (m_group.label);
    addAndMakeVisible (*m_label);
    m_label2 = VEXLLabelComponent::CreateFromProperties (m_group.label2);
    addAndMakeVisible (*m_label2);

    setBounds (m_group.bounds);
    m_useAlpha = m_group.useAlpha;
    m_alphaDisabled = m_group.alphaDisabled;
    repaint();
}

void VEXLControlField::GetProperties (FIELD_GROUP* out) const
{
    if (out != nullptr)
        *out = m_group;
}

void VEXLControlField::SetAlpha (bool useAlpha, float alphaDisabled)
{
    m_useAlpha = useAlpha;
    m_alphaDisabled = alphaDisabled;
    repaint();
}

void VEXLControlField::paint (juce::Graphics& g)
{
    // Dimming a copy keeps the stored colours intact, so the full look returns once the component
    // is enabled again.
    auto frame = m_group.frame;
    if (! isEnabled() && m_useAlpha)
    {
        frame.fillColour = Dimmed (frame.fillColour, m_alphaDisabled);
        frame.strokeColour = Dimmed (frame.strokeColour, m_alphaDisabled);
        frame.dividerColour = Dimmed (frame.dividerColour, m_alphaDisabled);
    }
    DrawControlField (g, frame);
}

void VEXLControlField::enablementChanged()
{
    // Without useAlpha, paint gives the same picture in both states.
    if (m_useAlpha)
        repaint();
}
