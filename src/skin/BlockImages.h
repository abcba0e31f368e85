#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/** The images of one block kind: backgrounds, menu icon and the block ids that use
    them. Filled by the routing grid from its skin; owned by the ImageDepot. */
struct BLOCK_IMAGES
{
    BLOCK_IMAGES() = default;
    virtual ~BLOCK_IMAGES() = default;

    juce::String name;
    juce::Array<juce::uint16> blockIds;
    juce::Image background;
    juce::Image bypassedBackground;
    juce::Image menuIcon;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (BLOCK_IMAGES)
};

/** How an overlay drawing sits on a tile of `area`: its own canvas (an SVG's view box)
    stretched over the area, as the grid draws it, so its words keep their place in the
    tile; a drawing without a canvas by its ink. Identity for an empty drawing. */
inline juce::AffineTransform BlockOverlayTransform (const juce::Drawable& overlay, juce::Rectangle<float> area)
{
    const auto* composite = dynamic_cast<const juce::DrawableComposite*> (&overlay);
    const auto source = composite != nullptr ? composite->getContentArea() : overlay.getDrawableBounds();
    if (source.isEmpty())
        return {};
    return juce::RectanglePlacement (juce::RectanglePlacement::stretchToFit).getTransformToFit (source, area);
}

/** Adds the two overlay drawings, borrowed from the skin store (copy before placing). */
struct Vort3BLOCK_IMAGES final : public BLOCK_IMAGES
{
    Vort3BLOCK_IMAGES() = default;

    const juce::Drawable* normalOverlay = nullptr;
    const juce::Drawable* bypassedOverlay = nullptr;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (Vort3BLOCK_IMAGES)
};
