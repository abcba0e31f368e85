#pragma once

#include "skin/SkinManager.h"

#include <memory>
#include <vector>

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

/** The drop-downs' shared look from the "dropdownStyle" element: the text colour and alpha
    of a disabled one and the chevron at its right edge. It keeps the chevron's drawings, so
    it outlives the drop-downs that show them. */
struct FIRMLET_DROPDOWN_STYLE
{
    juce::Colour disabledTextColour { 0xff8c8c8c };
    float disabledAlpha = 0.35f;
    juce::Rectangle<float> chevronBounds;
    std::unique_ptr<juce::Drawable> chevron, chevronOver;

    void Read (const SkinManager* skin, const juce::XmlElement& e);
    /** Puts the chevron on the drop-down, x counted from its right edge. */
    void Apply (RectTextButton& dropDown) const;
    /** Enabled or not, its text white or the disabled colour; repainted only when it changed. */
    void SetEnabled (RectTextButton& dropDown, bool enabled) const;
};

/** The footer's place, separator, colour and font from its element. */
struct FIRMLET_FOOTER_STYLE
{
    juce::Rectangle<int> bounds;
    juce::String separator;
    juce::Colour colour { 0xff979797 };
    juce::Font font;

    void Read (const SkinManager* skin, const juce::XmlElement& e);
    /** Centres the version button and, when given, the separator and the check button
        after it; the separator's box, empty without a check button. */
    juce::Rectangle<int> Place (RectTextButton& version, RectTextButton* check) const;
};

/** One of the window's buttons: a footer button or a skin button; a drop-down's text sits
    left inside its chevron, the port drop-downs saying what to select. */
std::unique_ptr<RectTextButton> MakeDialogButton (const SkinManager* skin, juce::XmlElement* e);

/** The logo as the about box takes it: the skin's image, or its drawing at twice its size. */
juce::Image MakeLogoImage (const SkinManager* skin, const juce::XmlElement& e);

/** The button over the logo that opens the about box: it paints nothing. */
std::unique_ptr<juce::Button> MakeAboutButton (juce::Rectangle<int> bounds);

/** The MIDI buffer delay slider, 0 to 1000 ms in steps of 10, in the element's colours. */
std::unique_ptr<juce::Slider> MakeDelaySlider (const juce::XmlElement& e);

/** The read-only field that shows the file to send or the folder backups go to. */
std::unique_ptr<juce::TextEditor> MakePathField (const SkinManager* skin, const juce::XmlElement& e);

/** The transfer's bar over `progress`, in the element's colours. */
std::unique_ptr<juce::ProgressBar> MakeTransferBar (const juce::XmlElement& e, double& progress);

/** The dashed box a file may be dropped on, with its words. */
void PaintDropTarget (juce::Graphics& g, juce::Rectangle<int> target);

/** The release notes shipped in the updater's skin archive; empty when it has none. */
juce::String ReadFirmletReleaseNotes();

struct FIRMLET_MENU_ROW;

/** The popup menu of the rows; a heading row neither chooses nor closes. */
juce::PopupMenu MakeFirmletMenu (const std::vector<FIRMLET_MENU_ROW>& rows);

struct ABOUT_INFO;
class FirmletConnection;

/** What the about box shows: the updater and its version, and the connected device with its
    firmware once the device has answered. */
ABOUT_INFO MakeFirmletAboutInfo (const FirmletConnection& connection, const juce::String& versionText, const juce::Image& logo);
