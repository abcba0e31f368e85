#pragma once

#include "editor/grid/BlockComponent.h"
#include "editor/grid/GridSliderComponent.h"
#include "editor/grid/JackComponent.h"
#include "skin/BlockImages.h"
#include "widgets/VEXLControlField.h"

#include <memory>

class ImageDepot;
class SkinManager;

/** What the routing grid reads from the skin section "GridUnitSkin": spacing, field,
    first tile, cable, jack and tile styles and the two selector strips. The block
    images and the drag cursors go to the image depot. A missing section, element or
    attribute leaves its value as below. Message thread, like the skin store. */
struct GridUnitSkin
{
    int blockSpacingX = 0, blockSpacingY = 0;
    float cableThickness = 0.0f;
    juce::uint32 cableColor = 0, cableColorSelected = 0;
    juce::String cableToolTip;
    JackComponent::PROPERTIES jackInput, jackOutput;
    VEXLControlField::PROPERTIES fieldGrid;
    juce::Rectangle<int> gridBlock;
    BlockComponent::PROPERTIES emptyBlock, effectBlock;
    std::unique_ptr<GridSliderComponent> columnSelector, rowSelector;

    /** Reads the section; block image sets and cursors are handed to the depot (when
        there is one), which then attaches block ids to the sets. */
    static GridUnitSkin Load (const SkinManager* skin, ImageDepot* images);

    /** Each selector's handle slots over the tiles' rows or columns. */
    void PlaceSelectorSlots (int rows, int columns);

    /** A strip from a "columnSelector" or "rowSelector" element; null without one. */
    static std::unique_ptr<GridSliderComponent> CreateSelector (const SkinManager* skin, const juce::XmlElement* element,
                                                                const juce::String& name, bool isRow);
    static void ReadBlockIcon (const SkinManager* skin, const juce::XmlElement* element, Vort3BLOCK_IMAGES& set);
    static std::unique_ptr<juce::MouseCursor> ReadCursor (const SkinManager* skin, const juce::XmlElement* element);
};
