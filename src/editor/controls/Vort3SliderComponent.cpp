/*
 * Turns a skin record into a slider and adds the modifier mark to what the base class paints.
 * ReadSkinProperties fills the record and marks it valid, and CreateFromProperties passes its
 * parts to the base slider's setters, with the value indicator packed into one geometry record.
 * From then on device values come in through ShowDeviceValue and go to the base as a text and a
 * proportion.
 */
#include "editor/controls/Vort3SliderComponent.h"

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

/** Only SVG drawings (composites) are taken, framed by their own bounds. */
juce::DrawableComposite* CompositeDrawing (const SkinManager& skin, const juce::XmlElement& e, const char* attribute)
{
    // The cast gives null for a drawing of another kind as well as for none, and callers store
    // that null as "no drawing".
    auto* composite = dynamic_cast<juce::DrawableComposite*> (skin.GetDrawable (e.getStringAttribute (attribute), false));
    // The box is set on the drawing itself, not on a copy, so whoever else holds the same pointer
    // sees it too.
    if (composite != nullptr)
        composite->setBoundingBox (composite->getDrawableBounds());
    return composite;
}
} // namespace

int Vort3SliderComponent::ParseIndicatorType (const juce::String& text)
{
    // The position in this table is the indicator's kind number, so the order must not change and
    // new names belong at the end.
    static const char* const names[] = { "vertical", "vertical_inv", "horizontal", "horizontal_inv", "h_center_out",
                                         "v_center_out" };
    // Outer spaces are ignored but case counts: " vertical_inv " gives 1, while "Vertical" matches
    // nothing.
    const auto trimmed = text.trim();
    for (int i = 0; i < (int) std::size (names); ++i)
        if (trimmed == names[i])
            return i;
    // Missing, empty or unknown text is taken as "horizontal", the entry at index 2.
    return 2;
}

void Vort3SliderComponent::ReadSkinProperties (const SkinManager* skin, const juce::XmlElement* element, PROPERTIES* out)
{
    const auto* e = StartSkinRecord (skin, element, out);
    if (e == nullptr)
        return;
    auto& p = *out;
    p.bounds = ReadControlBounds (*e);
    ReadControlBackground (*skin, *e, p.background, p.backgroundRect);
    if (e->hasAttribute ("imageSlot"))
        p.imageSlot = CompositeDrawing (*skin, *e, "imageSlot");
    p.slotRect = Ints (*e, "slotRect");
    if (e->hasAttribute ("imageFader"))
        p.imageFader = CompositeDrawing (*skin, *e, "imageFader");
    p.faderRect = Ints (*e, "faderRect");
    // A missing travel attribute reads as 0, so a style that names neither end has a travel of no
    // length.
    p.faderTravelMin = e->getIntAttribute ("faderTravelMin");
    p.faderTravelMax = e->getIntAttribute ("faderTravelMax");
    p.vertical = e->getBoolAttribute ("vertical", false);

    ReadControlField (*skin, *e, p.field);
    ReadControlCaption (*skin, *e, p.caption);

    p.indicatorRect = ParseSkinFloatRectangle (e->getStringAttribute ("indicatorRect").trimStart());
    p.indicatorColor = Colour (*e, "indicatorColor");
    // Radius and centre have defaults of their own, 1.0 and 0.5, because 0 is a meaningful setting
    // for both and cannot stand for a missing attribute.
    p.indicatorRadius = (float) e->getDoubleAttribute ("indicatorRadius", 1.0);
    p.indicatorType = ParseIndicatorType (e->getStringAttribute ("indicatorType"));
    p.indicatorCenter = (float) e->getDoubleAttribute ("indicatorCenter", 0.5);

    for (auto* child : e->getChildWithTagNameIterator ("Widget"))
        if (child->getStringAttribute ("name") == "modifier")
            ModifierGlyph::ReadSkinProperties (child, &p.modifier);
    // Reached only when an element was found; otherwise the early return leaves the record invalid
    // and CreateFromProperties gives null.
    p.valid = true;
}

std::unique_ptr<Vort3SliderComponent> Vort3SliderComponent::CreateFromProperties (const PROPERTIES& p,
                                                                                  const juce::String& name,
                                                                                  bool wantsKeyboardFocus)
{
    if (! p.valid)
        return nullptr;
    auto slider = std::make_unique<Vort3SliderComponent>();
    slider->setBounds (p.bounds);
    slider->SetDrawables (p.imageSlot, p.slotRect, p.imageFader, p.faderRect, p.vertical);
    slider->SetTrackRange (p.faderTravelMin, p.faderTravelMax);
    const auto& f = p.field;
    // The readout is made with an empty image, and its background comes from the plain colour set
    // right after.
    slider->CreateReadout (f.rect, juce::Image(), f.font, f.justification, (int) f.fontColour.getARGB(), f.fontSize,
                           f.minHorzScaling, f.textRect);
    slider->SetReadoutBackgroundColour (f.colour.getARGB());
    // The field style has one font colour, so both of the readout's colours are set to it.
    slider->SetReadoutFontColours (f.fontColour.getARGB(), f.fontColour.getARGB());
    // A style without a background image skips the call, and the slider keeps the background state
    // it was constructed with.
    if (p.background.isValid())
        slider->SetBackgroundImage (p.background, p.backgroundRect);
    slider->SetCaption (p.caption.rect, p.caption.justification, &p.caption.font, p.caption.colour.getARGB(),
                        p.caption.fontSize);
    slider->SetName (name);
    slider->setWantsKeyboardFocus (wantsKeyboardFocus);
    slider->m_glyph = p.modifier;

    // Gathers the indicator's kind, place, corner size, colours and centre so that the base
    // receives them in a single call. A skin colour of 0x80ff0000 goes in as 0xffff0000.
    TRACK_GEOMETRY indicator;
    indicator.kind = p.indicatorType;
    indicator.x = p.indicatorRect.getX();
    indicator.y = p.indicatorRect.getY();
    indicator.width = p.indicatorRect.getWidth();
    indicator.height = p.indicatorRect.getHeight();
    indicator.cornerSize = p.indicatorRadius;
    // The skin colour's own alpha is not used: opaque while enabled, the dimmed alpha while not.
    indicator.colour = p.indicatorColor.withAlpha ((juce::uint8) 0xff).getARGB();
    // ReadSkinProperties does not read this alpha, so it is the record's own default unless the
    // caller has changed it.
    indicator.dimmedAlpha = p.indicatorDisabledAlpha;
    indicator.centre = p.indicatorCenter;
    slider->SetValueIndicator (indicator);
    slider->repaint();
    return slider;
}

void Vort3SliderComponent::ShowDeviceValue (const PARAM_VALUE& value)
{
    SetValue (value.text, ProportionOf (value));
}

void Vort3SliderComponent::paint (juce::Graphics& g)
{
    // The base paints the whole slider first, so the mark ends up on top of the fader and the
    // indicator.
    VEXLSliderComponent::paint (g);
    if (IsModifiable())
        DrawModifierGlyph (g, m_glyph, IsModifierEnabled());
}
