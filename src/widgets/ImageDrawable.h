#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <memory>

/** A drawing of the image, or null for an image without pixels. */
inline std::unique_ptr<juce::Drawable> MakeImageDrawable (const juce::Image& image)
{
    if (! image.isValid())
        return nullptr;
    auto drawable = std::make_unique<juce::DrawableImage>();
    drawable->setImage (image);
    return drawable;
}
