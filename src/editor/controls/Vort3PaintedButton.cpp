/*
 * Builds a painted button from its skin record and lays the modifier mark over it.
 * ReadSkinProperties fills the record, CreateFromProperties turns it into a button with its own
 * copy of the glyph, and paintButton reads that copy at each repaint.
 */
#include "editor/controls/Vort3PaintedButton.h"

#include "skin/SkinAttributeReaders.h"

Vort3PaintedButton::Vort3PaintedButton (int x, int y, int width, int height) : VEXLPaintedButton (x, y, width, height) {}

void Vort3PaintedButton::ReadSkinProperties (const SkinManager* skin, const juce::XmlElement* element, PROPERTIES* out)
{
    const auto* e = StartSkinRecord (skin, element, out);
    if (e == nullptr)
        return;
    for (auto* child : e->getChildWithTagNameIterator ("Widget"))
    {
        // Children with other names are passed over, so a style may hold more widgets than are
        // used here.
        const auto name = child->getStringAttribute ("name");
        if (name == "btn")
            VEXLPaintedButton::ReadSkinProperties (skin, child, out->button);
        else if (name == "modifier")
            ModifierGlyph::ReadSkinProperties (child, &out->modifier);
    }
}

std::unique_ptr<Vort3PaintedButton> Vort3PaintedButton::CreateFromProperties (const PROPERTIES& p, bool wantsKeyboardFocus)
{
    if (! p.button.valid)
        return nullptr;
    auto button = std::make_unique<Vort3PaintedButton> (p.button.x, p.button.y, p.button.width, p.button.height);
    button->SetProperties (p.button);
    button->m_glyph = p.modifier;
    button->setWantsKeyboardFocus (wantsKeyboardFocus);
    button->repaint();
    return button;
}

void Vort3PaintedButton::paintButton (juce::Graphics& g, bool highlighted, bool down)
{
    // The base has to paint first: drawn the other way round, the button face would cover the
    // mark.
    VEXLPaintedButton::paintButton (g, highlighted, down);
    if (IsModifiable())
        DrawModifierGlyph (g, m_glyph, IsModifierEnabled());
}
