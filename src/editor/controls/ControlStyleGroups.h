#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <memory>

class SkinManager;

/*  What the knob and slider styles share: their bounds, background, value field and
    caption, read from the same attributes. Stateless; message thread. */

/** The value readout of a knob or slider style ("fieldRect" ... "fieldTextRect"). */
struct CONTROL_FIELD_STYLE
{
    juce::Rectangle<int> rect;
    juce::Colour colour;
    juce::Font font;
    float fontSize = 0.0f;
    int justification = 0;
    juce::Colour fontColour;
    float minHorzScaling = 1.0f;
    juce::Rectangle<int> textRect;
};

/** The name caption of a knob or slider style ("labelFont" ... "labelTextRect"). */
struct CONTROL_CAPTION_STYLE
{
    juce::Font font;
    juce::Colour colour;
    float fontSize = 0.0f;
    int justification = 0;
    juce::Rectangle<int> rect;
};

/** "bounds" when present and not empty, else (0, 0, "controlWidth", "controlHeight"). */
juce::Rectangle<int> ReadControlBounds (const juce::XmlElement& element);

/** "background" when present; "backgroundRect" when present, a zero width or height
    taking the image's. */
void ReadControlBackground (const SkinManager& skin, const juce::XmlElement& element, juce::Image& image,
                            juce::Rectangle<int>& rect);

void ReadControlField (const SkinManager& skin, const juce::XmlElement& element, CONTROL_FIELD_STYLE& out);
void ReadControlCaption (const SkinManager& skin, const juce::XmlElement& element, CONTROL_CAPTION_STYLE& out);

/** Replaces a control's owned child: the old one leaves the parent and the listener
    first; the new one is shown, with the listener hearing its mouse (and, with nested,
    its children's). */
template <typename Child>
void ReplaceControlChild (juce::Component& parent, std::unique_ptr<Child>& slot, std::unique_ptr<Child> next,
                          juce::MouseListener* listener, bool nested)
{
    if (slot != nullptr)
    {
        slot->removeMouseListener (listener);
        parent.removeChildComponent (slot.get());
        slot.reset();
    }
    slot = std::move (next);
    if (slot == nullptr)
        return;
    slot->addMouseListener (listener, nested);
    parent.addAndMakeVisible (*slot);
}
