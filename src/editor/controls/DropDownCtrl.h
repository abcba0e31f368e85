#pragma once

#include "editor/controls/DropDownStyle.h"
#include "widgets/VEXLPaintedDropDown.h"

#include <memory>

/** The skinned drop-down of enumerated parameters and of many dialogs' choice fields:
    the painted drop-down plus a picture per item id and the modifier glyph. Owned by the
    component that adds it; message thread only. */
class DropDownCtrl : public VEXLPaintedDropDown
{
public:
    using PROPERTIES = DROPDOWN_STYLE;

    DropDownCtrl();
    ~DropDownCtrl() override;

    static void ReadSkinProperties (const SkinManager* skin, const juce::XmlElement* element, PROPERTIES* out);
    /** A parentless control named after the style's accessibility label. */
    static std::unique_ptr<DropDownCtrl> CreateFromProperties (const PROPERTIES& properties);

    /** A glyph at (0, 0) is centred on the bottom edge of the enabled value frame. */
    void SetModifierGlyph (const ModifierGlyph::PROPERTIES& glyph);
    const ModifierGlyph::PROPERTIES& GetModifierGlyph() const { return m_glyph; }
    /** Replaces the label that shows the picture of the shown item. */
    void SetImageLabel (const VEXLLabelComponent::PROPERTIES& properties);
    VEXLLabelComponent* GetImageLabel() const { return m_imageLabel.get(); }
    const PROPERTIES& GetStyle() const { return m_style; }

    void paint (juce::Graphics& g) override;
    void ModifierEnabledChanged (bool enabled) override;
    void ModifiableChanged (bool modifiable) override;
    void UpdateDetails() override;
    void Rescale (bool applyTransform) override;

protected:
    /** Everything the creators share: style copy, bounds, frames, the three labels, glyph. */
    void ApplyStyle (const PROPERTIES& properties);

private:
    PROPERTIES m_style;
    ModifierGlyph::PROPERTIES m_glyph;
    std::unique_ptr<VEXLLabelComponent> m_imageLabel;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (DropDownCtrl)
};
