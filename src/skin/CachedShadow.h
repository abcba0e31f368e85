#pragma once

#include <juce_graphics/juce_graphics.h>

/** The blurred shadow of a rounded card, drawn once per card size and reused: the blur
    costs more than the rest of a dialog's paint, and an animation over the dialog (the
    capture tool's confetti) repaints it every frame. Message thread. */
class CachedShadow
{
public:
    CachedShadow (juce::DropShadow shadow, float cornerSize) : m_shadow (shadow), m_corner (cornerSize) {}

    /** Draws the shadow of a card at `card`, as DropShadow::drawForPath would for its
        rounded rectangle. */
    void Draw (juce::Graphics& g, juce::Rectangle<int> card);

    /** How often the blur was made: once per size. */
    int GetRenderCount() const { return m_renders; }

private:
    int Padding() const;

    juce::DropShadow m_shadow;
    float m_corner;
    juce::Image m_image;
    juce::Rectangle<int> m_size;
    int m_renders = 0;
};
