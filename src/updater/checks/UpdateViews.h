#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <memory>
#include <optional>

class SkinManager;
class VEXLDrawableButton;
class VEXLLabelComponent;

/** What the update checks' offer and progress views share. Message thread. */
namespace updateviews
{
/** A skin label, not editable, its text never squeezed. */
std::unique_ptr<VEXLLabelComponent> MakeLabel (const SkinManager* skin, const juce::XmlElement& widget);
/** A progress bar on `value` with the widget's colours and bounds. */
std::unique_ptr<juce::ProgressBar> MakeProgressBar (const juce::XmlElement& widget, double& value);
/** A skin drawable button with its label's text; null when the skin cannot make it. */
std::unique_ptr<VEXLDrawableButton> MakeButton (const SkinManager* skin, const juce::XmlElement& widget,
                                                const juce::String& text, juce::Button::Listener* listener);
/** Where the offer's OK button stands, and whether Cancel is beside it (an end-of-life
    notice has OK alone, centred). Either button may be null. */
void PlaceOfferButtons (VEXLDrawableButton* ok, VEXLDrawableButton* cancel, int okX, bool withCancel);

/** The download's progress view that both checks build from their skin section: its label,
    its bar over the value the owner copies from the download and its cancel button. */
struct ProgressView
{
    std::unique_ptr<VEXLLabelComponent> label;
    std::unique_ptr<juce::ProgressBar> bar;
    std::unique_ptr<VEXLDrawableButton> cancel;

    /** Makes the widget when it is the view's label, bar or cancel button and shows it in
        `parent`; false for any other. Without `cancelText` the button keeps the skin's. */
    bool AddWidget (const SkinManager* skin, const juce::XmlElement& widget, juce::Component& parent, double& value,
                    juce::Button::Listener* listener, const std::optional<juce::String>& cancelText);
    void SetText (const juce::String& text);
    juce::String GetText() const;
    void EnableCancel (bool enabled);
    /** The whole file is in: what is left cannot be cancelled. */
    void ShowProcessing();
};

/** Ends the modal state of the dialog window whose content is `content`. */
void EndDialog (juce::Component& content, int result);
/** The modal dialog of an offer: its view on light grey, a native title bar, Escape closing
    it. The result the view's buttons gave (0 when closed). */
int RunDialog (juce::Component& view, const juce::String& title, juce::Component* centreAround);
} // namespace updateviews
