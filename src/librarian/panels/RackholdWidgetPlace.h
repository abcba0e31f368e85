#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <memory>

class RectTextButton;
class SkinManager;
class VEXLLabelComponent;
class VEXLPaintedButton;

/** Where a panel of the librarian window puts a widget it builds from a skin element: into
    the window itself, at the element's place moved by the panel's offset. The panels own
    their widgets, but each one stays a child of the window in the skin's order, so the
    window's coordinates, stacking and hit areas do not depend on which panel owns it.
    Message thread. */
struct RACKHOLD_WIDGET_PLACE
{
    SkinManager* store = nullptr;
    juce::Component& parent;
    juce::Point<int> offset;
    /** Told of the rectangle and arrow buttons' clicks. */
    juce::Button::Listener* buttons = nullptr;
    /** Told of the painted buttons' and the readouts' changes. */
    juce::ChangeListener* changes = nullptr;

    /** A painted button whose toggles the window flips itself. */
    void Painted (std::unique_ptr<VEXLPaintedButton>& slot, const juce::XmlElement& e, const char* label) const;
    void Rect (std::unique_ptr<RectTextButton>& slot, const juce::XmlElement& e, const char* label) const;
    void Label (std::unique_ptr<VEXLLabelComponent>& slot, const juce::XmlElement& e) const;
    /** A white arrow at the element's "bounds". */
    void Arrow (std::unique_ptr<juce::ArrowButton>& slot, const juce::XmlElement& e, float direction, const char* text) const;
};

/** The "bounds" of the arrow buttons and the progress bar: commas, semicolons or blanks. */
juce::Rectangle<int> RackholdSkinBounds (const juce::XmlElement& e);
