#include "updater/ui/firmletUpdateNotice.h"

#include "core/SkinValueParsers.h"
#include "skin/SkinAttributeReaders.h"

firmletUpdateNotice::firmletUpdateNotice()
{
    setWantsKeyboardFocus (false);
    setMouseClickGrabsKeyboardFocus (false);
    setMouseCursor (juce::MouseCursor::PointingHandCursor);
}

void firmletUpdateNotice::ApplySkin (const SkinManager* skin, const juce::XmlElement* element)
{
    if (skin == nullptr || element == nullptr)
        return;
    const auto& e = *element;
    auto colour = [&e] (const char* key, juce::Colour& out)
    {
        if (HasSkinValue (e, key))
            out = juce::Colour (ParseSkinColour (e.getStringAttribute (key)));
    };
    auto real = [&e] (const char* key, float current)
    {
        return HasSkinValue (e, key) ? (float) ParseRealNumber (e.getStringAttribute (key)) : current;
    };
    auto integer = [&e] (const char* key, int current)
    {
        return HasSkinValue (e, key) ? ParseSkinInteger (e.getStringAttribute (key)) : current;
    };
    auto drawing = [&e, skin] (const char* key, std::unique_ptr<juce::Drawable>& out)
    {
        const auto name = e.getStringAttribute (key);
        if (name.isNotEmpty())
            if (auto* d = skin->GetDrawable (name, false))
                out = d->createCopy();
    };

    if (HasSkinValue (e, "bounds"))
        setBounds (ParseSkinRectangle (e.getStringAttribute ("bounds")));
    m_radius = real ("radius", m_radius);
    colour ("fillColor", m_fill);
    colour ("fillColorDown", m_fillDown);
    colour ("borderColor", m_border);
    colour ("borderColorDone", m_borderDone);
    colour ("glowColor", m_glow);
    colour ("fontColor", m_fontColour);
    m_glowAlphaOver = real ("glowAlphaOver", m_glowAlphaOver);
    m_glowAlphaDown = real ("glowAlphaDown", m_glowAlphaDown);
    // Radii from outside: a shadow's cost grows with them.
    m_glowRadiusOver = juce::jlimit (0, 256, integer ("glowRadiusOver", m_glowRadiusOver));
    m_glowRadiusDown = juce::jlimit (0, 256, integer ("glowRadiusDown", m_glowRadiusDown));
    drawing ("icon", m_icon);
    drawing ("iconDone", m_iconDone);
    m_iconBounds = ParseSkinFloatRectangle (e.getStringAttribute ("iconBounds"));
    m_iconDoneBounds = ParseSkinFloatRectangle (e.getStringAttribute ("iconDoneBounds"));
    m_line1Bounds = ParseSkinRectangle (e.getStringAttribute ("line1Bounds"));
    m_line2Bounds = ParseSkinRectangle (e.getStringAttribute ("line2Bounds"));
    const auto fontName = e.getStringAttribute ("font");
    if (fontName.isNotEmpty())
        if (auto* typeface = skin->GetTypeface (fontName))
            m_font = juce::Font (juce::Typeface::Ptr (typeface));
    m_font.setHeight (juce::jlimit (0.1f, 10000.0f, real ("fontSize", 17.6f)));
    repaint();
}

void firmletUpdateNotice::SetTexts (const juce::String& line1, const juce::String& line2)
{
    if (line1 == m_line1 && line2 == m_line2)
        return;
    m_line1 = line1;
    m_line2 = line2;
    repaint();
}

void firmletUpdateNotice::SetDone (bool done)
{
    if (done != m_done)
    {
        m_done = done;
        RepaintWithGlow();
    }
    setMouseCursor (done ? juce::MouseCursor::NormalCursor : juce::MouseCursor::PointingHandCursor);
}

void firmletUpdateNotice::ShowFirmwareOffer (bool offered, bool downloaded, const juce::String& version, bool covered)
{
    SetDone (downloaded);
    if (downloaded)
        SetTexts ("Firmware " + version + " downloaded.", "Begin Step 3 to install.");
    else
        SetTexts ("Firmware " + version + " is available.", "Click for details.");
    const bool visible = offered && ! covered;
    if (visible == isVisible())
        return;
    setVisible (visible);
    if (auto* parent = getParentComponent())
        parent->repaint (getBounds().expanded (24));
}

void firmletUpdateNotice::RepaintWithGlow()
{
    repaint();
    if (auto* parent = getParentComponent())
    {
        const auto grown = getBounds().expanded (2 * m_glowRadiusDown);
        parent->repaint (grown.withSize (juce::jmax (0, grown.getWidth()), juce::jmax (0, grown.getHeight())));
    }
}

void firmletUpdateNotice::mouseEnter (const juce::MouseEvent&) { RepaintWithGlow(); }
void firmletUpdateNotice::mouseExit (const juce::MouseEvent&) { RepaintWithGlow(); }

void firmletUpdateNotice::mouseDown (const juce::MouseEvent&)
{
    m_pressed = true;
    RepaintWithGlow();
}

void firmletUpdateNotice::mouseUp (const juce::MouseEvent& e)
{
    const bool wasPressed = m_pressed;
    m_pressed = false;
    RepaintWithGlow();
    if (wasPressed && getLocalBounds().contains (e.getPosition()) && onClick)
        onClick();
}

void firmletUpdateNotice::paint (juce::Graphics& g)
{
    const auto w = (float) getWidth(), h = (float) getHeight();
    g.setColour (m_done ? m_fill : m_pressed ? m_fillDown : m_fill);
    g.fillRoundedRectangle (0.0f, 0.0f, w, h, m_radius);
    g.setColour (m_done ? m_borderDone : m_border);
    g.drawRoundedRectangle (0.5f, 0.5f, juce::jmax (w - 1.0f, 0.0f), juce::jmax (h - 1.0f, 0.0f), m_radius - 0.5f, 1.0f);
    if (auto* icon = m_done ? m_iconDone.get() : m_icon.get())
        icon->drawWithin (g, m_done ? m_iconDoneBounds : m_iconBounds, juce::RectanglePlacement::stretchToFit, 1.0f);
    g.setFont (m_font);
    g.setColour (m_fontColour);
    g.drawFittedText (m_line1, m_line1Bounds, juce::Justification::centredLeft, 1);
    g.drawFittedText (m_line2, m_line2Bounds, juce::Justification::centredLeft, 1);
}

void firmletUpdateNotice::PaintGlow (juce::Graphics& g)
{
    if (! isVisible() || m_done || ! (isMouseOverOrDragging (true) || m_pressed))
        return;
    juce::Path shape;
    shape.addRoundedRectangle (getBounds().toFloat(), m_radius);
    const bool down = m_pressed;
    juce::DropShadow (m_glow.withAlpha (down ? m_glowAlphaDown : m_glowAlphaOver),
                      down ? m_glowRadiusDown : m_glowRadiusOver, { 0, 0 })
        .drawForPath (g, shape);
}
