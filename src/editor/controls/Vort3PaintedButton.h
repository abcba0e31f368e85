#pragma once

#include "widgets/ModifierGlyph.h"
#include "widgets/VEXLPaintedButton.h"

#include <memory>

class SkinManager;

/** The painted switch of a block page (bypass, ignore scene, the small square switches):
    the painted button with the modifier mark over it while its parameter can take a
    modifier. Owned by its page; message thread only. */
class Vort3PaintedButton : public VEXLPaintedButton
{
public:
    struct PROPERTIES
    {
        VEXLPaintedButton::PROPERTIES button; // from the "btn" child; its valid flag is the record's
        ModifierGlyph::PROPERTIES modifier;   // from the "modifier" child
    };

    Vort3PaintedButton (int x, int y, int width, int height);

    /** Resets the record, then reads only the "btn" and "modifier" children of the element. */
    static void ReadSkinProperties (const SkinManager* skin, const juce::XmlElement* element, PROPERTIES* out);
    /** Null when the button part was never read. */
    static std::unique_ptr<Vort3PaintedButton> CreateFromProperties (const PROPERTIES& properties,
                                                                     bool wantsKeyboardFocus);

    const ModifierGlyph::PROPERTIES& GetModifierGlyph() const { return m_glyph; }

    void paintButton (juce::Graphics& g, bool highlighted, bool down) override;

private:
    ModifierGlyph::PROPERTIES m_glyph;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (Vort3PaintedButton)
};
