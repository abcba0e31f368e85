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
/** The dark look of the editor's other windows, which the update windows share. */
constexpr juce::uint32 kBackgroundColour = 0xff2a2a2a;
constexpr juce::uint32 kTextColour = 0xffe6e6e6;
constexpr juce::uint32 kNotesColour = 0xff1b1b1b;

/** A skin label, not editable, its text never squeezed, light on the dark background. */
std::unique_ptr<VEXLLabelComponent> MakeLabel (const SkinManager* skin, const juce::XmlElement& widget);
/** A progress bar on `value` with the widget's colours and bounds. */
std::unique_ptr<juce::ProgressBar> MakeProgressBar (const juce::XmlElement& widget, double& value);
/** A skin drawable button with its label's text; null when the skin cannot make it. */
std::unique_ptr<VEXLDrawableButton> MakeButton (const SkinManager* skin, const juce::XmlElement& widget,
                                                const juce::String& text, juce::Button::Listener* listener);
/** The offer's OK and Cancel buttons that both checks build from their skin section: OK
    stands at the widget's positionX beside Cancel, or alone at its centerPositionX (an
    end-of-life notice). Either button may be missing. */
struct OfferButtons
{
    std::unique_ptr<VEXLDrawableButton> ok, cancel;
    int okX = 0, okCentreX = 0;

    /** Makes the widget as OK (isOk) or Cancel and shows it in `parent`; null when the skin
        cannot make it. */
    VEXLDrawableButton* Add (const SkinManager* skin, const juce::XmlElement& widget, bool isOk,
                             juce::Button::Listener* listener, juce::Component& parent);
    /** OK beside a shown Cancel, or alone and centred. */
    void Place (bool withCancel);
    /** The dialog's result for the button: 1 for OK, 0 for Cancel, -1 for any other. */
    int ResultOf (const juce::Button* button) const;
};

/** A progress bar's look whose percentage stays readable as the bar fills: light where it
    lies on the dark background, dark where it lies on the filled part. The framework's one
    colour between the two was dim on either. */
class ProgressTextLook final : public juce::LookAndFeel_V3
{
public:
    void drawProgressBar (juce::Graphics& g, juce::ProgressBar& bar, int width, int height, double progress,
                          const juce::String& textToShow) override;
};

/** The download's progress view that both checks build from their skin section: its label,
    its bar over the value the owner copies from the download and its cancel button. */
struct ProgressView
{
    ProgressTextLook barLook; // before the bar, which draws with it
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
