#pragma once

#include "editor/controls/Vort3DropDownCtrl.h"
#include "widgets/VEXLLabelComponent.h"
#include "widgets/VEXLPaintedButton.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <array>
#include <memory>

class SkinManager;

/** The widget kinds both switch editors build from their skin sections: labels, painted
    buttons, the tap and hold function drop-downs and the colour buttons. Each replaces
    what its slot held and adds the new widget to the given parent. Message thread. */
namespace PedlWidgetMaking
{
constexpr int kValueCount = 6;
constexpr int kColourCount = 11;
// The device keeps 11 characters of a custom label and the editors write 11.
constexpr int kCustomLabelLength = 11;

/** One tap or hold column of function drop-downs and its buttons. */
struct SIDE
{
    std::unique_ptr<Vort3DropDownCtrl> category, function, display, custom;
    std::array<std::unique_ptr<Vort3DropDownCtrl>, kValueCount> values;
    std::unique_ptr<VEXLPaintedButton> clear, copy, paste, ppEdit;
    std::unique_ptr<VEXLLabelComponent> label;
};

/** The 95 printable ASCII characters, the custom labels' and names' alphabet. */
const juce::String& PrintableCharacters();

/** True when the event's component is one of the tiles or lies inside one. */
template <typename Tiles>
bool IsOnATile (const Tiles& tiles, const juce::Component* c)
{
    for (const auto& t : tiles)
        if (t != nullptr && (c == t.get() || t->isParentOf (c)))
            return true;
    return false;
}

template <typename T>
void Replace (std::unique_ptr<T>& slot, std::unique_ptr<T> widget, juce::Component& parent)
{
    if (slot != nullptr)
        parent.removeChildComponent (slot.get());
    slot = std::move (widget);
}

bool Label (const SkinManager* skin, juce::Component& parent, std::unique_ptr<VEXLLabelComponent>& slot,
            const juce::XmlElement& e, bool fitted, bool hidden, juce::Point<int> offset = {});
/** A painted button that wants the keyboard focus and draws a focus outline; its clicks go
    to the change listener (may be null). */
bool Painted (const SkinManager* skin, juce::Component& parent, std::unique_ptr<VEXLPaintedButton>& slot,
              const juce::XmlElement& e, bool toggles, bool hidden, juce::ChangeListener* listener,
              juce::Point<int> offset = {});
/** The twenty drop-downs of the section's "Widget-dd" elements in the style element's
    look, at origin plus their bounds; value drop-downs start hidden. */
void FunctionDropDowns (const SkinManager* skin, juce::Component& parent, const juce::XmlElement& section,
                        const juce::XmlElement& style, juce::Point<int> origin, juce::ChangeListener* listener,
                        SIDE& tap, SIDE& hold);
/** At most eleven colour buttons from the section's "Widget-color" elements; the colour
    index (secondary parameter id) follows document order, whatever `value` says. */
void ColourButtons (const SkinManager* skin, juce::Component& parent, const juce::XmlElement& section,
                    const juce::XmlElement& style, juce::Point<int> origin, juce::ChangeListener* listener,
                    std::array<std::unique_ptr<VEXLPaintedButton>, kColourCount>& buttons);
/** Toggles on the colour button of the colour (0 Default, 1-11, 12 Off) and marks the
    chosen colour button with the skin's selection image (none without skin or name). */
void ShowColourChoice (VEXLPaintedButton* byDefault,
                       const std::array<std::unique_ptr<VEXLPaintedButton>, kColourCount>& colours, VEXLPaintedButton* off,
                       int colour, const SkinManager* skin, const juce::String& selectionImage,
                       juce::Rectangle<int> placement);
/** The x and y of a "bounds" text: split at commas, semicolons and white space, a missing
    number counting 0. */
juce::Point<int> BoundsOrigin (const juce::String& bounds);
/** The "placement" rectangle of the colour-selection element. */
juce::Rectangle<int> Placement (const juce::String& text);
/** A popup menu of items that each give their id, text, whether they are enabled and
    whether a separator comes before them. */
template <typename Items>
juce::PopupMenu MenuOf (const Items& items)
{
    juce::PopupMenu menu;
    for (const auto& item : items)
    {
        if (item.separatorBefore)
            menu.addSeparator();
        menu.addItem (item.id, item.text, item.enabled);
    }
    return menu;
}
} // namespace PedlWidgetMaking
