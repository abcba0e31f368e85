#pragma once

#include "core/TableRows.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <memory>
#include <vector>

class SkinManager;
class VEXLDrawableButton;
class VEXLLabelComponent;

/*  What the preferences pages share in building and using their widgets. Message thread. */
namespace PreferencesWidgets
{
/** The page's skin section, null without a store or section. */
const juce::XmlElement* FindSection (const SkinManager* skin, const char* sectionName);

/** A drop-down: the skin's image button with its label area, the page its listener. */
std::unique_ptr<VEXLDrawableButton> MakeDropDown (const SkinManager* skin, const juce::XmlElement& e,
                                                  juce::Button::Listener* listener);

/** A label or note of the element, its text the element's `string` (else its `text`),
    shown in the parent and kept in `labels`. */
void AddStringLabel (const SkinManager* skin, const juce::XmlElement& e, juce::Component& parent,
                     std::vector<std::unique_ptr<VEXLLabelComponent>>& labels);

/** Shows the text on a drop-down (its binding's name drives its label). */
void ShowOnDropDown (VEXLDrawableButton* button, const juce::String& text);
juce::String TextOfDropDown (const VEXLDrawableButton* button);

/** One enabled, unticked item per row, shown at the button through the menu seam; the
    button shows the chosen row's text. The chosen id, 0 when dismissed. */
int ShowChoiceMenu (VEXLDrawableButton& button, const ID_NAME* table);

/** Shows the table text of the value on the button; a value outside the table leaves it. */
void ShowChoice (VEXLDrawableButton* button, const ID_NAME* table, int value);
} // namespace PreferencesWidgets
