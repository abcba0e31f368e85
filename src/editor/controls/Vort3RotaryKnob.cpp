/*
 * Turns a skin record into a rotary knob and paints a track arc and a value arc with it.
 * SetSweepAngle sets the two arc limits, SetArcDirection picks the origin from them, and SetAngle
 * keeps the pointer's angle, held within the limits, as the end of the value arc. paint then
 * strokes both arcs from these stored angles. Angles are in radians, clockwise from 12 o'clock, so
 * the left half of the travel is negative.
 */
#include "editor/controls/Vort3RotaryKnob.h"

#include "core/SkinValueParsers.h"
#include "skin/SkinAttributeReaders.h"
#include "skin/SkinManager.h"

namespace
{
juce::Rectangle<float> Floats (const juce::XmlElement& e, const char* attribute)
{
    return ParseSkinFloatRectangle (e.getStringAttribute (attribute).trimStart());
}

juce::Rectangle<int> Ints (const juce::XmlElement& e, const char* attribute)
{
    return ParseSkinRectangle (e.getStringAttribute (attribute).trimStart());
}

juce::Colour Colour (const juce::XmlElement& e, const char* attribute) { return juce::Colour (ReadSkinColour (e, attribute)); }

// Keeps the size and moves only the position: a 40 by 40 rectangle centred on (50, 60) gets its
// top left corner at (30, 40).
juce::Rectangle<float> CentredOn (juce::Rectangle<float> r, juce::Point<float> centre)
{
    return r.withPosition (centre.x - r.getWidth() / 2.0f, centre.y - r.getHeight() / 2.0f);
}
} // namespace

float KnobContrastFactor (int setting) { return setting == 1 ? 0.5f : setting == 2 ? 0.75f : 1.0f; }

void Vort3RotaryKnob::ReadSkinProperties (const SkinManager* skin, const juce::XmlElement* element, PROPERTIES* out)
{
    const auto* e = StartSkinRecord (skin, element, out);
    if (e == nullptr)
        return;
    auto& p = *out;
    p.bounds = ReadControlBounds (*e);
    ReadControlBackground (*skin, *e, p.background, p.backgroundRect);
    if (e->hasAttribute ("knobBase"))
        p.knobBase = skin->GetDrawable (e->getStringAttribute ("knobBase"), false);
    p.knobBaseRect = Floats (*e, "knobBaseRect");
    if (e->hasAttribute ("knobTop"))
        p.knobTop = skin->GetDrawable (e->getStringAttribute ("knobTop"), false);
    p.knobTopRect = Floats (*e, "knobTopRect");

    ReadControlField (*skin, *e, p.field);
    p.fieldHide = e->getBoolAttribute ("fieldHide", false);
    ReadControlCaption (*skin, *e, p.caption);
    // Set as soon as the element is found, so a style that lacks any of the optional parts still
    // gives a knob.
    p.valid = true;

    for (auto* child : e->getChildWithTagNameIterator ("Widget"))
        if (child->getStringAttribute ("name") == "modifier")
            ModifierGlyph::ReadSkinProperties (child, &p.modifier);

    if (e->hasAttribute ("globalmix_up"))
        p.globalmixUp = skin->GetDrawable (e->getStringAttribute ("globalmix_up"), false);
    if (e->hasAttribute ("globalmix_down"))
        p.globalmixDown = skin->GetDrawable (e->getStringAttribute ("globalmix_down"), false);
    p.globalmixPlacement = Ints (*e, "globalmix_placement");

    p.arcBounds = Floats (*e, "arcBounds");
    p.arcValueColor = Colour (*e, "arcValueColor");
    p.arcTrackColor = Colour (*e, "arcTrackColor");
    p.arcWidth = (float) e->getDoubleAttribute ("arcWidth", 0.0);
    const auto direction = e->getStringAttribute ("arcDirection");
    // A missing or unknown direction falls to 0, forward. The numbers are the ones SetArcDirection
    // takes.
    p.arcDirection = direction == "reverse" ? 1 : direction == "bipolar" ? 2 : 0;

    // Only the position of the parsed rectangle is used. It overrides the positions of the base,
    // the top and the arc so that all three share one centre, and must therefore come after they
    // have been read.
    if (e->hasAttribute ("knobCenter"))
    {
        const auto centre = Floats (*e, "knobCenter").getPosition();
        p.knobCenter = centre;
        p.knobBaseRect = CentredOn (p.knobBaseRect, centre);
        p.knobTopRect = CentredOn (p.knobTopRect, centre);
        p.arcBounds = CentredOn (p.arcBounds, centre);
    }
}

std::unique_ptr<Vort3RotaryKnob> Vort3RotaryKnob::CreateFromProperties (const PROPERTIES& p, const juce::String& name,
                                                                        bool wantsKeyboardFocus, bool withGlobalMix,
                                                                        uint16_t globalMixParamId)
{
    if (! p.valid)
        return nullptr;
    auto knob = std::make_unique<Vort3RotaryKnob>();
    knob->setBounds (p.bounds);
    knob->SetDrawables (p.knobBase, p.knobBaseRect, p.knobTop, p.knobTopRect);

    READOUT_PROPERTIES field;
    field.x = p.field.rect.getX();
    field.y = p.field.rect.getY();
    field.width = p.field.rect.getWidth();
    field.height = p.field.rect.getHeight();
    field.backgroundColour = p.field.colour.getARGB();
    field.font = p.field.font;
    field.fontHeight = p.field.fontSize;
    field.justification = p.field.justification;
    // The text colour travels as its 32 ARGB bits in a signed field: opaque white, 0xffffffff, is
    // passed as -1.
    field.readoutFlags = (int32_t) p.field.fontColour.getARGB();
    field.minHorizontalScale = p.field.minHorzScaling;
    field.textRect = p.field.textRect;
    field.hideWhenEditorClosed = p.fieldHide;
    knob->CreateReadout (field);

    knob->m_glyph = p.modifier;
    knob->m_arcBounds = p.arcBounds;
    knob->m_arcValueColour = p.arcValueColor;
    knob->m_arcTrackColour = p.arcTrackColor;
    // ReadSkinProperties does not set the contrast, so it is 1.0, fully opaque, unless the caller
    // has changed the record.
    knob->m_contrast = p.contrast;
    knob->m_arcWidth = p.arcWidth;
    knob->SetArcDirection (p.arcDirection);
    knob->SetBackgroundImage (p.background, p.backgroundRect.toFloat());
    knob->CreateLabel (p.caption.rect, p.caption.justification, p.caption.font, p.caption.colour, p.caption.fontSize);
    knob->SetName (name);
    knob->setWantsKeyboardFocus (wantsKeyboardFocus);
    if (withGlobalMix)
    {
        // The style has two drawings for three places, so the up drawing is given twice.
        knob->CreateGlobalMixButton (p.globalmixUp, p.globalmixUp, p.globalmixDown, p.globalmixPlacement);
        knob->SetGlobalMixButtonVisible (true);
        knob->SetSecondaryParamId (globalMixParamId);
    }
    return knob;
}

void Vort3RotaryKnob::ShowDeviceValue (const PARAM_VALUE& value)
{
    SetValue (value.text, ProportionOf (value));
}

void Vort3RotaryKnob::SetArcDirection (int direction)
{
    // The origin is copied from the limits as they are now. After a SetSweepAngle call this has to
    // run again for a forward or reverse arc to start at the new limit.
    m_arcStart = direction == 1 ? m_arcMax : direction == 2 ? 0.0f : m_arcMin;
    repaint();
}

void Vort3RotaryKnob::SetContrast (float contrast)
{
    // Clamping comes before the comparison, so 1.7 on a knob already at 1.0 counts as no change
    // and causes no repaint.
    const auto clamped = juce::jlimit (0.0f, 1.0f, contrast);
    if (clamped == m_contrast)
        return;
    m_contrast = clamped;
    repaint();
}

void Vort3RotaryKnob::SetSweepAngle (float degrees)
{
    VEXLRotaryKnob::SetSweepAngle (degrees);
    // Half the sweep plus 6 degrees, turned into radians: a sweep of 270 gives 135 + 6 = 141
    // degrees, about 2.461.
    float limit = (degrees * 0.5f + 3.0f + 3.0f) * 0.017453292f;
    // Sweeps out of range get the limit of the nearest valid one: below 0 it is 6 degrees, above
    // 360 it is 186 degrees. The base class has already received the unclamped number.
    if (degrees < 0.0f)
        limit = 0.10471976f;
    else if (degrees > 360.0f)
        limit = 3.2463124f;
    m_arcMin = -limit;
    m_arcMax = limit;
}

void Vort3RotaryKnob::SetAngle (float radians)
{
    VEXLRotaryKnob::SetAngle (radians);
    // The base gets the angle as given; only the arc's end is held back, so the value arc cannot
    // run past the track.
    m_arcValue = radians < m_arcMin ? m_arcMin : juce::jmin (radians, m_arcMax);
}

juce::Path Vort3RotaryKnob::BuildArcPath (float from, float to) const
{
    juce::Path path;
    // A stroke spreads evenly to both sides of its path, so the radius is drawn in by half the arc
    // width to keep the outer edge inside the bounds. With bounds 60 wide and an arc width of 4
    // the radius is 28, and the stroke covers 26 to 30.
    const auto radius = m_arcBounds.getWidth() / 2.0f - m_arcWidth / 2.0f;
    // An arc width as large as the bounds leaves no radius; the empty path then strokes nothing.
    if (radius <= 0.0f)
        return path;
    const auto centre = m_arcBounds.getCentre();
    // The start may be greater than the end, as with a reverse arc, and the arc is then drawn
    // anticlockwise.
    path.addCentredArc (centre.x, centre.y, radius, radius, 0.0f, from, to, true);
    return path;
}

void Vort3RotaryKnob::paint (juce::Graphics& g)
{
    PaintBackgroundImage (g);
    PaintDrawables (g);

    // A style without arc bounds leaves them empty, and the knob is painted with no arcs.
    if (m_arcBounds.getWidth() > 0.0f && m_arcBounds.getHeight() > 0.0f)
    {
        const juce::PathStrokeType stroke (m_arcWidth, juce::PathStrokeType::curved, juce::PathStrokeType::butt);
        g.setColour (m_arcTrackColour);
        g.strokePath (BuildArcPath (m_arcMin, m_arcMax), stroke);
        // The contrast replaces the alpha of the skin colour instead of scaling it: 0.75 gives 191
        // of 255. The track keeps its own alpha and is stroked first, so the value arc lies over
        // it.
        g.setColour (m_arcValueColour.withAlpha ((juce::uint8) juce::roundToInt (m_contrast * 255.0f)));
        g.strokePath (BuildArcPath (m_arcStart, m_arcValue), stroke);
    }
    if (IsModifiable())
        DrawModifierGlyph (g, m_glyph, IsModifierEnabled());
}
