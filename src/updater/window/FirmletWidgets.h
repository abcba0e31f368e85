#pragma once

#include "skin/SkinManager.h"

#include <memory>

class RectTextButton;

/*  The updater window's widgets built from its skin's "Widget" elements: labels, images
    and footer buttons. The caller owns what they make; message thread. */

/** The colour under the key, or `fallback` when the element has none. */
juce::Colour SkinColour (const juce::XmlElement& e, const char* key, juce::Colour fallback);

/** A label: text, colour, font and justification ("centred", "centredRight", else
    centred-left) from its element; clicks pass through. */
std::unique_ptr<juce::Label> MakeLabel (const SkinManager* skin, const juce::XmlElement& e);

/** An image widget: a bitmap for ".png" entries, else the skin's drawing; null without
    store or image. */
std::unique_ptr<juce::Component> MakeImage (const SkinManager* skin, const juce::XmlElement& e);

/** A footer button: label layers only, normal in the skin's colour, white under the mouse. */
std::unique_ptr<RectTextButton> MakeFooterButton (const SkinManager* skin, const juce::XmlElement& e);
