#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/** A drawable painted once into an image and copied from then on, while it is drawn at
    whole pixels: the control strip's background is dozens of filled paths, and every
    blink of the tempo light repaints a corner of it. Zoomed it is drawn as before, as
    copied pixels would not line up there. Message thread. */
class CachedDrawing
{
public:
    /** Draws `drawable` as Drawable::draw (g, opacity) does, where `area` (in g's
        coordinates, the owner's bounds) holds all it paints. */
    void Draw (juce::Graphics& g, const juce::Drawable& drawable, float opacity, juce::Rectangle<int> area);

    /** Drops the image: the next draw paints it again. For a drawable replaced in place. */
    void Forget() { m_image = {}; }

    /** How often the drawable was painted into the image. */
    int GetRenderCount() const { return m_renders; }

private:
    struct Key
    {
        const juce::Drawable* drawable = nullptr;
        juce::Rectangle<int> area, bounds;
        juce::AffineTransform transform;
        float opacity = 1.0f;
        bool operator== (const Key&) const = default;
    };

    juce::Image m_image;
    Key m_key;
    int m_renders = 0;
};
