#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <memory>

/** The look of the skinned overlay dialogs: the whole area shaded, an outer panel whose
    top strip holds the title and an inner panel over it, both rounded, the inner one
    square along its top `squaredTop` pixels where it meets the strip. Message thread. */
struct OVERLAY_PANELS
{
    juce::Colour shade, outerColour, innerColour;
    juce::Rectangle<int> outer, inner;
    float corner = 6.0f;
    int squaredTop = 100;

    void Paint (juce::Graphics& g) const;
};

/** The skinned overlay dialogs' own look over the 1280 x 932 design area: shade
    0x7F000000, outer panel 0xFF444444, inner panel 0xFF2D2D2D, corner 6. */
OVERLAY_PANELS OverlayLook (juce::Rectangle<int> outer, juce::Rectangle<int> inner);

/** Moves a widget built from a skin element by the dialog's origin, keeps it in `slot`
    and shows it in `parent`; a null widget leaves the slot as it was. */
template <typename Widget>
void PlaceSkinWidget (std::unique_ptr<Widget>& slot, std::unique_ptr<Widget> made, juce::Point<int> offset,
                      juce::Component& parent)
{
    if (made == nullptr)
        return;
    made->setTopLeftPosition (made->getPosition() + offset);
    slot = std::move (made);
    parent.addAndMakeVisible (*slot);
}
