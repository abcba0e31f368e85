/*
 * Fills one toggle style by handing each named child to the reader of the widget it describes;
 * children with other names are skipped.
 */
#include "editor/controls/ToggleStyle.h"

#include "skin/SkinAttributeReaders.h"

void ReadToggleStyle (const SkinManager* skin, const juce::XmlElement* element, TOGGLE_STYLE* out)
{
    const auto* e = StartSkinRecord (skin, element, out);
    if (e == nullptr)
        return;
    // Without the attribute, the bounds keep the value the record was started with.
    if (HasSkinValue (*e, "bounds"))
        out->bounds = ParseSkinRectangle (e->getStringAttribute ("bounds"));

    for (auto* child : e->getChildWithTagNameIterator ("Widget"))
    {
        const auto name = child->getStringAttribute ("name");
        if (name == "svgButton")
            VEXLDrawableButton::ReadSkinProperties (skin, child, out->button);
        else if (name == "label")
            VEXLLabelComponent::ReadSkinProperties (skin, child, &out->label);
        else if (name == "modifier")
            ModifierGlyph::ReadSkinProperties (child, &out->modifier);
    }
}
