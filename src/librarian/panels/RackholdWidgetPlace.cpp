/*
 * Makes widgets from skin elements, places them in the window shifted by the panel's offset and
 * connects their listeners. The panel's unique_ptr owns the result while the window is only its
 * parent. Painted buttons report through the change listener, rectangle and arrow buttons through
 * the button listener, and labels to neither.
 */
#include "librarian/panels/RackholdWidgetPlace.h"

#include "skin/SkinAccessibility.h"
#include "skin/SkinRectangle.h"
#include "widgets/OverlayPanels.h"
#include "widgets/RectTextButton.h"
#include "widgets/SkinWidgetFactory.h"
#include "widgets/VEXLLabelComponent.h"
#include "widgets/VEXLPaintedButton.h"

juce::Rectangle<int> RackholdSkinBounds (const juce::XmlElement& e)
{
    // Semicolons become commas before parsing, so "10;20;30;40" reads like "10,20,30,40". Fewer
    // than four numbers give an empty rectangle, and the casts drop fractions.
    const auto numbers = ParseSkinNumbers (e.getStringAttribute ("bounds").replaceCharacter (';', ','), 4);
    if (numbers.size() < 4)
        return {};
    return { (int) numbers[0], (int) numbers[1], (int) numbers[2], (int) numbers[3] };
}

void RACKHOLD_WIDGET_PLACE::Painted (std::unique_ptr<VEXLPaintedButton>& slot, const juce::XmlElement& e, const char* label) const
{
    // The slot may be null afterwards, so it is tested before the label and listener are attached.
    PlaceSkinWidget (slot, CreatePaintedButtonFromSkin (store, &e, true), offset, parent);
    if (slot == nullptr)
        return;
    // The window flips its toggles itself, so a state never runs ahead of what it did.
    slot->setClickingTogglesState (false);
    ApplyAccessibilityLabel (slot.get(), &e, label);
    slot->addChangeListener (changes);
}

void RACKHOLD_WIDGET_PLACE::Rect (std::unique_ptr<RectTextButton>& slot, const juce::XmlElement& e, const char* label) const
{
    PlaceSkinWidget (slot, RectTextButton::CreateFromSkin (store, &e), offset, parent);
    if (slot == nullptr)
        return;
    ApplyAccessibilityLabel (slot.get(), &e, label);
    slot->addListener (buttons);
}

void RACKHOLD_WIDGET_PLACE::Label (std::unique_ptr<VEXLLabelComponent>& slot, const juce::XmlElement& e) const
{
    PlaceSkinWidget (slot, CreateLabelFromSkin (store, &e, e.getStringAttribute ("name")), offset, parent);
}

void RACKHOLD_WIDGET_PLACE::Arrow (std::unique_ptr<juce::ArrowButton>& slot, const juce::XmlElement& e, float direction,
                                   const char* text) const
{
    // The direction is a fraction of a turn clockwise from right: 0.25 points down, 0.5 left.
    slot = std::make_unique<juce::ArrowButton> (e.getStringAttribute ("name"), direction, juce::Colours::white);
    slot->setBounds (RackholdSkinBounds (e) + offset);
    slot->setTooltip (e.getStringAttribute ("tooltip"));
    slot->setTitle (text);
    slot->addListener (buttons);
    parent.addAndMakeVisible (*slot);
}
