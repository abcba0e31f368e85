#pragma once

#include "widgets/VEXLPaintedButton.h"

#include <memory>

class SkinManager;

/*  Creators that build a widget straight from one skin Widget element. Each returns null
    without a store or an element; the caller owns what it gets. Message thread. */

/** A painted button from the element's fill, border, label and opacity attributes. */
std::unique_ptr<VEXLPaintedButton> CreatePaintedButtonFromSkin (const SkinManager* skin, const juce::XmlElement* element,
                                                                bool wantsKeyboardFocus);

/** A framework hyperlink with the element's text, link, font, colour and placement. */
std::unique_ptr<juce::HyperlinkButton> CreateHyperlinkButtonFromSkin (const SkinManager* skin,
                                                                      const juce::XmlElement* element,
                                                                      const juce::String& name);
