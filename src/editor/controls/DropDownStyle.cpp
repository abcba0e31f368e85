/*
 * Fills a style from one skin element: the element's own attributes first, then its children in
 * document order, handed to the widget readers by tag and name.
 */
#include "editor/controls/DropDownStyle.h"

#include "skin/SkinAttributeReaders.h"
#include "skin/SkinManager.h"

void ReadDropDownStyle (const SkinManager* skin, const juce::XmlElement* element, DROPDOWN_STYLE* out)
{
    // A null result ends the read here, so what follows can rely on a freshly reset record.
    const auto* e = StartSkinRecord (skin, element, out);
    if (e == nullptr)
        return;
    // Without the attribute the rectangle keeps its reset value.
    if (HasSkinValue (*e, "bounds"))
        out->bounds = ParseSkinRectangle (e->getStringAttribute ("bounds"));
    out->accessibilityLabel = e->getStringAttribute ("accessibilityLabel");

    for (auto* child : e->getChildIterator())
    {
        if (child->hasTagName ("LabelImage"))
        {
            const auto image = child->getStringAttribute ("image");
            // An empty name still adds an entry, because a picture is found by its position: "a",
            // "", "b" must leave "b" at index 2.
            out->itemImages.push_back (image.isEmpty() ? nullptr : skin->GetDrawable (image, false));
            continue;
        }
        if (! child->hasTagName ("Widget"))
            continue;
        const auto name = child->getStringAttribute ("name");
        if (name == "field")
            VEXLControlField::ReadSkinProperties (child, &out->field);
        else if (name == "fieldDisabled")
            VEXLControlField::ReadSkinProperties (child, &out->fieldDisabled);
        else if (name == "modifier")
            ModifierGlyph::ReadSkinProperties (child, &out->modifier);
        else if (name == "label")
            VEXLLabelComponent::ReadSkinProperties (skin, child, &out->label);
        else if (name == "labelValue")
            VEXLLabelComponent::ReadSkinProperties (skin, child, &out->labelValue);
        else if (name == "labelImage")
            VEXLLabelComponent::ReadSkinProperties (skin, child, &out->labelImage);
    }
}
