/*
 * Draws a tile's jack and passes its hover on to the tile. The look comes from Button's toggle
 * state plus three flags, cable mode, break mode and highlight, whose setters repaint on a change;
 * paintButton ranks these states and picks a single fill and image. SetProperties must have run
 * for there to be images to draw, as it makes the jack's own placed copies from the style that
 * ReadSkinProperties filled.
 */
#include "editor/grid/JackComponent.h"

#include "core/SkinValueParsers.h"
#include "editor/grid/Vort3BlockComponent.h"
#include "skin/SkinAttributeReaders.h"
#include "skin/SkinManager.h"

namespace
{
// A colour without a value keeps what the record already holds, whereas a missing size or image
// offset is read as 0.
void ReadColourIfGiven (const juce::XmlElement& e, const char* attribute, juce::uint32& out)
{
    if (HasSkinValue (e, attribute))
        out = ReadSkinColour (e, attribute);
}

// The skin is dereferenced unchecked, so ReadSkinProperties must have passed its StartSkinRecord
// test before calling this.
const juce::Drawable* ReadDrawable (const SkinManager* skin, const juce::XmlElement& e, const char* attribute)
{
    return HasSkinValue (e, attribute) ? skin->GetDrawable (e.getStringAttribute (attribute), false) : nullptr;
}
} // namespace

JackComponent::JackComponent (Vort3BlockComponent* tile, bool isInput)
    : juce::Button ("JackComponent"), m_tile (tile), m_isInput (isInput)
{
}

JackComponent::~JackComponent() = default;

void JackComponent::ReadSkinProperties (const SkinManager* skin, const juce::XmlElement* element, PROPERTIES& out)
{
    const auto* e = StartSkinRecord (skin, element, &out);
    if (e == nullptr)
        return;
    out.jackWidth = e->getIntAttribute ("jackWidth");
    out.jackHeight = e->getIntAttribute ("jackHeight");
    out.imageX = e->getIntAttribute ("imageX");
    out.imageY = e->getIntAttribute ("imageY");
    out.tooltipNormal = e->getStringAttribute ("tooltipNormal");
    out.tooltipSelected = e->getStringAttribute ("tooltipSelected");
    out.tooltipMakeCable = e->getStringAttribute ("tooltipMakeCable");
    out.tooltipBreakCable = e->getStringAttribute ("tooltipBreakCable");
    ReadColourIfGiven (*e, "colorNormal", out.colorNormal);
    ReadColourIfGiven (*e, "colorToggled", out.colorToggled);
    ReadColourIfGiven (*e, "colorMake", out.colorMake);
    ReadColourIfGiven (*e, "colorBreak", out.colorBreak);
    ReadColourIfGiven (*e, "colorOver", out.colorOver);
    ReadColourIfGiven (*e, "colorOverToggled", out.colorOverToggled);
    out.radius = (float) ParseRealNumber (e->getStringAttribute ("radius"));
    out.image = ReadDrawable (skin, *e, "image");
    out.imageMakeCable = ReadDrawable (skin, *e, "imageMakeCable");
    out.imageBreakCable = ReadDrawable (skin, *e, "imageBreakCable");
}

// A copy is needed because placing sets a transform on the drawable, and the store's original is
// const and may serve other jacks too.
std::unique_ptr<juce::Drawable> JackComponent::PlacedCopy (const juce::Drawable* image) const
{
    if (image == nullptr)
        return nullptr;
    auto copy = image->createCopy();
    // The target keeps the drawing's own size, so the fit only shifts it. Bounds at (1, 2) with
    // imageX 4 and imageY 5 move the drawing by 3 both ways, without scaling.
    const auto own = copy->getDrawableBounds();
    copy->setTransformToFit ({ (float) m_style.imageX, (float) m_style.imageY, own.getWidth(), own.getHeight() },
                             juce::RectanglePlacement::stretchToFit);
    return copy;
}

void JackComponent::SetProperties (const PROPERTIES& properties)
{
    // The style must be stored first: PlacedCopy takes the image offsets from m_style, not from
    // the argument.
    m_style = properties;
    m_image = PlacedCopy (properties.image);
    m_makeImage = PlacedCopy (properties.imageMakeCable);
    m_breakImage = PlacedCopy (properties.imageBreakCable);
    setTooltip (m_style.tooltipNormal);
    repaint();
}

void JackComponent::SetCableMode (bool on)
{
    if (on != m_cableMode)
    {
        m_cableMode = on;
        repaint();
    }
}

// Break mode shows only while cable mode is on; by itself it changes neither the colours nor the
// tooltip.
void JackComponent::SetBreakMode (bool on)
{
    if (on != m_breakMode)
    {
        m_breakMode = on;
        repaint();
    }
}

void JackComponent::SetHighlighted (bool on)
{
    if (on != m_highlighted)
    {
        m_highlighted = on;
        repaint();
    }
}

void JackComponent::mouseEnter (const juce::MouseEvent& e)
{
    juce::Button::mouseEnter (e);
    // The tooltip is chosen on entry, so a mode changed under a resting mouse shows its text at
    // the next entry. Selected ranks above cable mode here, while paintButton ranks cable mode
    // first.
    if (getToggleState())
        setTooltip (m_style.tooltipSelected);
    else if (m_cableMode)
        setTooltip (m_breakMode ? m_style.tooltipBreakCable : m_style.tooltipMakeCable);
    else
        setTooltip (m_style.tooltipNormal);
    if (isEnabled() && m_tile != nullptr)
        m_tile->SetHighlighted (true);
}

void JackComponent::mouseExit (const juce::MouseEvent& e)
{
    juce::Button::mouseExit (e);
    if (m_tile == nullptr)
        return;
    // The highlight stays on the tile as long as it reports a state for either of its jacks, so
    // leaving one jack does not dim a tile the other still needs lit.
    bool input = false, output = false;
    m_tile->GetJackStates (input, output);
    if (! input && ! output)
        m_tile->SetHighlighted (false);
}

void JackComponent::paintButton (juce::Graphics& g, bool isMouseOver, bool isButtonDown)
{
    // A disabled jack paints nothing at all, whatever its flags say.
    if (! isEnabled())
        return;
    juce::uint32 fill = 0;
    const juce::Drawable* image = nullptr;
    if (m_cableMode)
    {
        // Hovering uses the same colour for make and break, so under the mouse the image is what
        // tells the two apart.
        fill = isMouseOver ? m_style.colorOverToggled : (m_breakMode ? m_style.colorBreak : m_style.colorMake);
        image = m_breakMode ? m_breakImage.get() : m_makeImage.get();
    }
    else if (isButtonDown || getToggleState())
    {
        fill = isMouseOver ? m_style.colorOverToggled : m_style.colorToggled;
        image = m_image.get();
    }
    else if (isMouseOver)
    {
        fill = m_style.colorOver;
        image = m_image.get();
    }
    else if (m_highlighted)
    {
        fill = m_style.colorNormal;
        image = m_image.get();
    }
    else
    {
        // A plain jack is invisible until it is hovered, pressed, selected, highlighted or put in
        // cable mode.
        return;
    }
    // A colour left at 0 is fully transparent ARGB, so such a style shows its image alone.
    g.setColour (juce::Colour (fill));
    g.fillRoundedRectangle (getLocalBounds().toFloat(), m_style.radius);
    if (image != nullptr)
        image->draw (g, 1.0f);
}

void JackComponent::Rescale (bool applyTransform)
{
    ApplyStandardRescale (*this, applyTransform);
}
