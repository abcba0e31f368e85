#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <memory>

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
/** Ends the modal state of the dialog window whose content is `content`. */
void EndDialog (juce::Component& content, int result);
/** The modal dialog of an offer: its view on light grey, a native title bar, Escape closing
    it. The result the view's buttons gave (0 when closed). */
int RunDialog (juce::Component& view, const juce::String& title, juce::Component* centreAround);
} // namespace updateviews
