#pragma once

#include "skin/SkinManager.h"
#include "widgets/RectTextButton.h"

#include <memory>

/*  The updater's small skinned widgets and the factories that build them from its skin's
    "Widget" elements. Owned by whoever creates them; message thread; none takes the
    keyboard focus. */

/** The updater's standard text button: shadow, face, light top and dark bottom bands and
    a thin frame in the looks normal, over and down; with toggleType "basic" a toggle with
    down-hover and pressed looks. The skin's bounds give the face; the button reaches 3
    pixels further on every side for its shadow. Never null; without store or element it
    is made as from an element without attributes. */
std::unique_ptr<RectTextButton> CreateFirmletButton (const SkinManager* skin, const juce::XmlElement* element);

/** An image button whose hover image is the same drawing recoloured; its clickable area
    reaches `hitMargin` pixels above and below the image. */
class firmletLinkButton : public juce::Button
{
public:
    firmletLinkButton (const juce::String& name, const juce::Drawable* drawing, juce::Colour colour,
                       juce::Colour overColour, int hitMargin);

    int GetHitMargin() const { return m_hitMargin; }
    void paintButton (juce::Graphics& g, bool over, bool down) override;

private:
    std::unique_ptr<juce::Drawable> m_image, m_overImage;
    int m_hitMargin = 0;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (firmletLinkButton)
};

/** Null without store or element. */
std::unique_ptr<firmletLinkButton> CreateFirmletLinkButton (const SkinManager* skin, const juce::XmlElement* element);

/** The close button of a title bar the updater's look draws: its image at one of three
    opacities. */
class firmletTitleBarButton : public juce::Button
{
public:
    firmletTitleBarButton (const juce::String& toolTip, const juce::Drawable* drawing, float opacityNormal,
                           float opacityOver, float opacityDown);

    void paintButton (juce::Graphics& g, bool over, bool down) override;

private:
    std::unique_ptr<juce::Drawable> m_image;
    float m_opacityNormal, m_opacityOver, m_opacityDown;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (firmletTitleBarButton)
};

/** A bitmap skin image drawn with high-quality resampling. */
class firmletDrawableImage : public juce::DrawableImage
{
public:
    using juce::DrawableImage::DrawableImage;
    void paint (juce::Graphics& g) override;
};
