/*
 * Reads one section of the skin's XML into a GridUnitSkin value and works out where the selector
 * handles sit. Load makes the pass over the section: spacing, cable and widget styles stay in the
 * returned value, while block image sets and cursors go to the image depot. The small Read helpers
 * turn one attribute into a rectangle, image or drawable, with an empty result when it has no
 * value. PlaceSelectorSlots comes after Load, since it combines the tile rectangle and spacing
 * with the bounds the strips were given.
 */
#include "editor/grid/GridUnitSkin.h"

#include "core/SkinValueParsers.h"
#include "skin/BlockImages.h"
#include "skin/ImageDepot.h"
#include "skin/SkinAttributeReaders.h"
#include "skin/SkinManager.h"
#include "skin/SkinRectangle.h"

namespace
{
juce::Rectangle<int> ReadRectangle (const juce::XmlElement& e, const char* attribute)
{
    return ParseSkinRectangle (e.getStringAttribute (attribute));
}

// Without a value the result is an invalid juce::Image, so the hash of an absent name is never
// looked up in the skin.
juce::Image ReadImage (const SkinManager& skin, const juce::XmlElement& e, const char* attribute)
{
    return HasSkinValue (e, attribute) ? skin.GetImage (SkinManager::HashName (e.getStringAttribute (attribute)))
                                       : juce::Image();
}

// The pointer stays the skin store's: whoever keeps it must not delete it or outlive the store.
const juce::Drawable* ReadDrawable (const SkinManager& skin, const juce::XmlElement& e, const char* attribute)
{
    return HasSkinValue (e, attribute) ? skin.GetDrawable (e.getStringAttribute (attribute), false) : nullptr;
}

// The match is exact and case-sensitive: "Move" gives CURSOR_MOVE, while "move" gives -1, which
// Load takes as a sign to skip the element.
int CursorKindOf (const juce::String& name)
{
    if (name == "Move")
        return ImageDepot::CURSOR_MOVE;
    if (name == "Copy")
        return ImageDepot::CURSOR_COPY;
    if (name == "Swap")
        return ImageDepot::CURSOR_SWAP;
    if (name == "NotAllowed")
        return ImageDepot::CURSOR_NOT_ALLOWED;
    return -1;
}
} // namespace

std::unique_ptr<GridSliderComponent> GridUnitSkin::CreateSelector (const SkinManager* skin, const juce::XmlElement* element,
                                                                   const juce::String& name, bool isRow)
{
    if (skin == nullptr || element == nullptr)
        return nullptr;
    auto selector = std::make_unique<GridSliderComponent> (name, isRow, nullptr, juce::Rectangle<int>(),
                                                           ReadDrawable (*skin, *element, "imageButton"),
                                                           ReadRectangle (*element, "boundsBtn"));
    selector->SetTooltip (element->getStringAttribute ("toolTip"));
    // The position matters beyond layout: PlaceSelectorSlots subtracts the strip's x or y, so
    // moving a strip later means placing its slots again.
    selector->setBounds (ReadRectangle (*element, "bounds"));
    return selector;
}

void GridUnitSkin::ReadBlockIcon (const SkinManager* skin, const juce::XmlElement* element, Vort3BLOCK_IMAGES& set)
{
    if (element == nullptr)
        return;
    // The name is taken before the skin check, so a set read without a skin still carries its name
    // and merely lacks images.
    set.name = element->getStringAttribute ("name");
    if (skin == nullptr)
        return;
    set.menuIcon = ReadImage (*skin, *element, "iconMenu");
    set.background = ReadImage (*skin, *element, "bgNormal");
    set.bypassedBackground = ReadImage (*skin, *element, "bgBypasssed"); // the skin's spelling
    set.normalOverlay = ReadDrawable (*skin, *element, "svgNormal");
    set.bypassedOverlay = ReadDrawable (*skin, *element, "svgBypassed");
}

// A missing hot spot attribute reads as 0, which puts the hot spot on the image's left or top
// edge.
std::unique_ptr<juce::MouseCursor> GridUnitSkin::ReadCursor (const SkinManager* skin, const juce::XmlElement* element)
{
    if (skin == nullptr || element == nullptr)
        return nullptr;
    const auto image = ReadImage (*skin, *element, "image");
    return std::make_unique<juce::MouseCursor> (image, element->getIntAttribute ("hotSpotX"),
                                                element->getIntAttribute ("hotSpotY"));
}

GridUnitSkin GridUnitSkin::Load (const SkinManager* skin, ImageDepot* images)
{
    GridUnitSkin out;
    const auto* root = skin != nullptr ? skin->GetSkinXml() : nullptr;
    const auto* section = root != nullptr ? root->getChildByName ("GridUnitSkin") : nullptr;
    // A skin without the section yields the defaults, and the depot is left untouched,
    // AssignBlockIds included.
    if (section == nullptr)
        return out;

    if (const auto* grid = section->getChildByName ("Grid"))
    {
        out.blockSpacingX = grid->getIntAttribute ("blockSpacingX");
        out.blockSpacingY = grid->getIntAttribute ("blockSpacingY");
    }
    if (const auto* cable = section->getChildByName ("Cable"))
    {
        out.cableThickness = (float) ParseRealNumber (cable->getStringAttribute ("cableThickness"));
        out.cableColor = ReadSkinColour (*cable, "cableColor");
        out.cableColorSelected = ReadSkinColour (*cable, "cableColorSelected");
        out.cableToolTip = cable->getStringAttribute ("cableToolTip");
    }
    // Widgets are told apart by name, in any order. When a selector name occurs twice, the later
    // strip replaces and destroys the earlier one. A "gridBlock" without bounds matches no branch,
    // so the rectangle read so far stays.
    for (const auto* widget : section->getChildWithTagNameIterator ("Widget"))
    {
        const auto name = widget->getStringAttribute ("name");
        if (name == "jackInput")
            JackComponent::ReadSkinProperties (skin, widget, out.jackInput);
        else if (name == "jackOutput")
            JackComponent::ReadSkinProperties (skin, widget, out.jackOutput);
        else if (name == "fieldGrid")
            VEXLControlField::ReadSkinProperties (widget, &out.fieldGrid);
        else if (name == "gridBlock" && HasSkinValue (*widget, "bounds"))
            out.gridBlock = ReadRectangle (*widget, "bounds");
        else if (name == "columnSelector")
            out.columnSelector = CreateSelector (skin, widget, name, false);
        else if (name == "rowSelector")
            out.rowSelector = CreateSelector (skin, widget, name, true);
    }
    if (const auto* icons = section->getChildByName ("BlockIcons"))
    {
        for (const auto* property : icons->getChildWithTagNameIterator ("BlockProperty"))
        {
            const auto name = property->getStringAttribute ("name");
            if (name == "empty-block")
                BlockComponent::ReadSkinProperties (skin, property, out.emptyBlock);
            else if (name == "effect-block")
                BlockComponent::ReadSkinProperties (skin, property, out.effectBlock);
        }
        // The sets have no other home than the depot, so without one the icons are not even read.
        if (images != nullptr)
        {
            for (const auto* icon : icons->getChildWithTagNameIterator ("BlockIcon"))
            {
                // Each set is filled while still owned here, then its ownership moves to the
                // depot.
                auto set = std::make_unique<Vort3BLOCK_IMAGES>();
                ReadBlockIcon (skin, icon, *set);
                images->AddBlockImages (std::move (set));
            }
        }
    }
    if (const auto* cursors = section->getChildByName ("MouseCursors"); cursors != nullptr && images != nullptr)
    {
        for (const auto* cursor : cursors->getChildWithTagNameIterator ("Cursor"))
        {
            const int kind = CursorKindOf (cursor->getStringAttribute ("name"));
            // The cast is valid because the -1 for unknown names has been filtered out just
            // before.
            if (kind >= 0)
                images->SetCursor ((ImageDepot::CURSOR_KIND) kind, ReadCursor (skin, cursor));
        }
    }
    // This has to follow the icon loop, because ids are attached to the sets the depot already
    // holds. It also runs when the skin lists no icons.
    if (images != nullptr)
        images->AssignBlockIds();
    return out;
}

// Slots are given in index order, one for each column or row. A selector the skin did not define
// is null and is passed over.
void GridUnitSkin::PlaceSelectorSlots (int rows, int columns)
{
    const auto& b = gridBlock;
    if (columnSelector != nullptr)
    {
        // Only x is made relative to the strip; y and the size are the tile's own. With a tile x
        // of 20, a spacing of 90 and the strip at x 5, column 2 starts at 20 + 180 - 5 = 195.
        juce::Array<juce::Rectangle<int>> slots;
        for (int c = 0; c < columns; ++c)
            slots.add ({ b.getX() + c * blockSpacingX - columnSelector->getX(), b.getY(), b.getWidth(), b.getHeight() });
        columnSelector->SetSlots (slots);
    }
    if (rowSelector != nullptr)
    {
        // The same along y: with a tile y of 10, a spacing of 60 and the strip at y 4, row 3
        // starts at 10 + 180 - 4 = 186.
        juce::Array<juce::Rectangle<int>> slots;
        for (int r = 0; r < rows; ++r)
            slots.add ({ b.getX(), b.getY() + r * blockSpacingY - rowSelector->getY(), b.getWidth(), b.getHeight() });
        rowSelector->SetSlots (slots);
    }
}
