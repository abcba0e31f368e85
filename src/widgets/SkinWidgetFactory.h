#pragma once

#include "widgets/VEXLDrawableButton.h"
#include "widgets/VEXLLabelComponent.h"
#include "widgets/VortaneReadout.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <memory>

class SkinManager;
class VEXLCheckBox;
class VEXLDrawableButton;
class VEXLLabelComponent;
class VEXLLedComponent;
class VEXLOverlay;
class VEXLPaintedButton;
class VEXLRotaryKnob;
class VEXLToggleButton;
class VEXLWindowSplitter;
class VortaneMeter;
class VortaneReadout;

/*  Builders of widgets from the `Widget` elements of a skin section: the caller matches an
    element's `name` to one of its members, calls the builder and owns what comes back.
    Every builder answers null without an element or (where it takes one) a store; the
    record readers then leave their record as it was. A missing attribute takes its
    default; nothing is reported. Message thread only. */

/** What a juce::TextEditor is made from; colours stay texts until the editor is made. */
struct TEXT_EDITOR_PROPERTIES
{
    int32_t x = 0, y = 0, width = 0, height = 0;
    juce::String colorBackground, colorText, colorHighlight, colorHighlightText, colorBoxOutline, colorFocusOutline,
        colorBoxShadow;
    juce::Font font;
    float fontSize = 0.0f;
    int32_t justification = 0;
    juce::String toolTip, emptyText, emptyTextColor;
    bool multiline = false, caretVisible = false, readOnly = false, selectAllWhenFocused = false;
};

/** What a juce::ComboBox is made from. */
struct COMBO_BOX_PROPERTIES
{
    int32_t x = 0, y = 0, width = 0, height = 0;
    juce::String colorBackground, colorText, colorBoxOutline, colorButton, colorArrow, colorFocusOutline;
    juce::Font font;
    float fontSize = 0.0f;
    juce::String toolTip;
};

std::unique_ptr<VEXLWindowSplitter> CreateWindowSplitterFromSkin (const juce::XmlElement* element);
std::unique_ptr<VEXLToggleButton> CreateToggleButtonFromSkin (const SkinManager* skin, const juce::XmlElement* element,
                                                              bool wantsKeyboardFocus);
std::unique_ptr<VEXLLedComponent> CreateLedFromSkin (const SkinManager* skin, const juce::XmlElement* element,
                                                     const juce::String& name);
std::unique_ptr<VEXLCheckBox> CreateCheckBoxFromSkin (const SkinManager* skin, const juce::XmlElement* element);

void ApplyTextEditorSkin (const SkinManager* skin, const juce::XmlElement* element, TEXT_EDITOR_PROPERTIES& out);
std::unique_ptr<juce::TextEditor> CreateTextEditorFromProperties (const TEXT_EDITOR_PROPERTIES& properties);
std::unique_ptr<juce::TextEditor> CreateTextEditorFromSkin (const SkinManager* skin, const juce::XmlElement* element,
                                                            const juce::String& name);

std::unique_ptr<VEXLPaintedButton> CreatePaintedButtonFromSkin (const SkinManager* skin,
                                                                const juce::XmlElement* element,
                                                                bool wantsKeyboardFocus);
std::unique_ptr<VortaneReadout> CreateReadoutFromSkin (const SkinManager* skin, const juce::XmlElement* element,
                                                       const juce::String& name, juce::ChangeListener* listener);
/** The left button always operates it, the right one only with acceptRightButton. */
std::unique_ptr<VEXLDrawableButton> CreateDrawableButtonFromSkin (const SkinManager* skin,
                                                                  const juce::XmlElement* element,
                                                                  const juce::String& name,
                                                                  juce::Button::Listener* listener,
                                                                  bool acceptRightButton);

class VexlLookAndFeel;
/** Gives the look's title bar the skin's drawable buttons, loads the skin's sections into it
    and makes it the default look: as the application starts. */
void UseSkinLookAsDefault (VexlLookAndFeel& look, SkinManager* skin);

void ApplyComboBoxSkin (const SkinManager* skin, const juce::XmlElement* element, COMBO_BOX_PROPERTIES& out);
std::unique_ptr<juce::ComboBox> CreateComboBoxFromProperties (const COMBO_BOX_PROPERTIES& properties);
std::unique_ptr<juce::ComboBox> CreateComboBoxFromSkin (const SkinManager* skin, const juce::XmlElement* element,
                                                        const juce::String& name);
/** An image with a text over it, or without `image` a plain overlay of one colour. */
std::unique_ptr<VEXLOverlay> CreateOverlayFromSkin (const SkinManager* skin, const juce::XmlElement* element);
std::unique_ptr<VEXLToggleButton> CreateSimpleToggleFromSkin (const SkinManager* skin,
                                                              const juce::XmlElement* element,
                                                              bool wantsKeyboardFocus);
std::unique_ptr<VEXLLabelComponent> CreateLabelFromSkin (const SkinManager* skin, const juce::XmlElement* element,
                                                         const juce::String& name);
std::unique_ptr<VortaneMeter> CreateMeterFromSkin (const SkinManager* skin, const juce::XmlElement* element);

/** A framework hyperlink with the element's text, link, font, colour and placement. */
std::unique_ptr<juce::HyperlinkButton> CreateHyperlinkButtonFromSkin (const SkinManager* skin,
                                                                      const juce::XmlElement* element,
                                                                      const juce::String& name);

/** An image knob as a skin element describes it: its size, the two images and where
    they sit, the value field and the caption. `valid` once read. */
struct KNOB_PROPERTIES
{
    bool valid = false;
    int32_t width = 0, height = 0;
    juce::Image background, knobTop;
    int32_t knobX = 0, knobY = 0, knobTopOffsetX = 0, knobTopOffsetY = 0;
    juce::Image fieldBackground;
    int32_t fieldX = 0, fieldY = 0;
    juce::Font fieldFont;
    juce::uint32 fieldFontColour = 0;
    float fieldFontSize = 0.0f;
    int32_t fieldJustification = 0;
    juce::Rectangle<int> fieldTextRect;
    juce::Font labelFont;
    juce::uint32 labelFontColour = 0;
    float labelFontSize = 0.0f;
    int32_t labelJustification = 0;
    juce::Rectangle<int> labelTextRect;
};

/** Fills the record from the element; leaves it as it was without store or element. */
void ReadKnobSkin (const SkinManager* skin, const juce::XmlElement* element, KNOB_PROPERTIES& out);
/** The knob with its caption and value field; null for a record never read. */
std::unique_ptr<VEXLRotaryKnob> CreateKnobFromProperties (const KNOB_PROPERTIES& properties, bool wantsKeyboardFocus);

/*  Creators from records a caller filled itself (the skin's own readers fill the same
    records): the label, the readout with its listener, the drawable button stretched to
    its bounds with its listener, and the image LED. */
struct LED_PROPERTIES
{
    int32_t x = 0, y = 0;
    juce::String name;
    juce::Image on, off;
    juce::String toolTip;
};

std::unique_ptr<VEXLLabelComponent> CreateLabelFromRecord (const VEXLLabelComponent::PROPERTIES& record);
std::unique_ptr<VortaneReadout> CreateReadoutFromProperties (const VortaneReadout::PROPERTIES& properties,
                                                             juce::ChangeListener* listener);
std::unique_ptr<VEXLDrawableButton> CreateDrawableButtonFromProperties (const VEXLDrawableButton::PROPERTIES& properties,
                                                                        juce::Button::Listener* listener);
std::unique_ptr<VEXLLedComponent> CreateLedFromProperties (const LED_PROPERTIES& properties);
