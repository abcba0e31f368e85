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

/** Adds the two overlay drawings, borrowed from the skin store (copy before placing). */
struct Vort3BLOCK_IMAGES final : public BLOCK_IMAGES
{
    Vort3BLOCK_IMAGES() = default;

    const juce::Drawable* normalOverlay = nullptr;
    const juce::Drawable* bypassedOverlay = nullptr;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (Vort3BLOCK_IMAGES)
};
