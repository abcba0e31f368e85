#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <memory>

class SkinManager;
class VEXLDrawableButton;
class VEXLLabelComponent;
class VEXLPaintedButton;

/** Widgets of the two bundle dialogs' skin sections, each placed relative to `origin`;
    null when the element makes none. Message thread. */
namespace BundleDialogParts
{
std::unique_ptr<VEXLLabelComponent> MakeLabel (const SkinManager* skin, const juce::XmlElement& element, juce::Point<int> origin);
std::unique_ptr<VEXLPaintedButton> MakeButton (const SkinManager* skin, const juce::XmlElement& element, juce::Point<int> origin);
/** Kept on top, never focused. */
std::unique_ptr<VEXLDrawableButton> MakeCloseButton (const SkinManager* skin, const juce::XmlElement& element,
                                                     juce::Point<int> origin);
/** Each makes the element's widget, puts it visible into `parent` in place of the slot's
    old one and registers the listener; the slot stays null when the element makes none. */
void AddLabel (juce::Component& parent, std::unique_ptr<VEXLLabelComponent>& slot, const SkinManager* skin,
               const juce::XmlElement& element, juce::Point<int> origin);
/** The title over the whole title bar. */
void AddTitle (juce::Component& parent, std::unique_ptr<VEXLLabelComponent>& slot, const SkinManager* skin,
               const juce::XmlElement& element, juce::Rectangle<int> titleBar);
void AddButton (juce::Component& parent, juce::ChangeListener& listener, std::unique_ptr<VEXLPaintedButton>& slot,
                const SkinManager* skin, const juce::XmlElement& element, juce::Point<int> origin);
void AddCloseButton (juce::Component& parent, juce::Button::Listener& listener, std::unique_ptr<VEXLDrawableButton>& slot,
                     const SkinManager* skin, const juce::XmlElement& element, juce::Point<int> origin);
/** The dimmed editor, the dialog box and its body with square corners under the title bar. */
void PaintFrame (juce::Graphics& g, juce::Rectangle<int> area, juce::Rectangle<int> dialog, juce::Rectangle<int> body,
                 int titleBarHeight, juce::Colour dialogColour, juce::Colour bodyColour);
bool IsEscape (const juce::KeyPress& key);
} // namespace BundleDialogParts
