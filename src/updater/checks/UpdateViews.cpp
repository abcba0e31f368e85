/*
 * Builds the widgets of the update offer and of the download progress from skin XML elements and
 * runs the dialog around them. A caller hands over one widget element at a time; OfferButtons::Add
 * and ProgressView::AddWidget make the matching component, keep it and show it in the given
 * parent. RunDialog then blocks on a view until a click handler turns its button into a number
 * with ResultOf and passes that to EndDialog, whose number RunDialog returns. A widget that was
 * not made stays null, and later calls skip it.
 */
#include "updater/checks/UpdateViews.h"

#include "core/SkinValueParsers.h"
#include "skin/SkinRectangle.h"
#include "widgets/SkinWidgetFactory.h"
#include "widgets/VEXLDrawableButton.h"
#include "widgets/VEXLLabelComponent.h"

namespace updateviews
{
std::unique_ptr<VEXLLabelComponent> MakeLabel (const SkinManager* skin, const juce::XmlElement& widget)
{
    VEXLLabelComponent::PROPERTIES properties;
    VEXLLabelComponent::ReadSkinProperties (skin, &widget, &properties);
    properties.minHorzScale = 1.0;
    auto label = VEXLLabelComponent::CreateFromProperties (properties);
    if (label != nullptr)
    {
        label->setEditable (false);
        label->SetTextColour (juce::Colour (kTextColour));
    }
    return label;
}

// The bar keeps a reference to `value`, not a copy, so the value must outlive the bar.
std::unique_ptr<juce::ProgressBar> MakeProgressBar (const juce::XmlElement& widget, double& value)
{
    auto bar = std::make_unique<juce::ProgressBar> (value);
    bar->setColour (juce::ProgressBar::foregroundColourId,
                    juce::Colour (ParseSkinColour (widget.getStringAttribute ("foregroundColor"))));
    bar->setColour (juce::ProgressBar::backgroundColourId,
                    juce::Colour (ParseSkinColour (widget.getStringAttribute ("backgroundColor"))));
    bar->setBounds (ParseSkinRectangle (widget.getStringAttribute ("bounds")));
    return bar;
}

std::unique_ptr<VEXLDrawableButton> MakeButton (const SkinManager* skin, const juce::XmlElement& widget,
                                                const juce::String& text, juce::Button::Listener* listener)
{
    auto button = CreateDrawableButtonFromSkin (skin, &widget, widget.getStringAttribute ("name"), listener, false);
    // A button without a label is still returned, just without the text.
    if (button != nullptr)
        if (auto* label = button->GetLabel())
            label->setText (text, juce::dontSendNotification);
    return button;
}

VEXLDrawableButton* OfferButtons::Add (const SkinManager* skin, const juce::XmlElement& widget, bool isOk,
                                       juce::Button::Listener* listener, juce::Component& parent)
{
    auto& button = isOk ? ok : cancel;
    button = MakeButton (skin, widget, isOk ? "OK" : "Cancel", listener);
    if (button == nullptr)
        return nullptr;
    // Only the OK widget carries the two x positions that Place chooses between; Cancel stays
    // where the skin put it.
    if (isOk)
    {
        okX = widget.getIntAttribute ("positionX");
        okCentreX = widget.getIntAttribute ("centerPositionX");
    }
    parent.addAndMakeVisible (*button);
    return button.get();
}

void OfferButtons::Place (bool withCancel)
{
    // Only x changes; the height on the page stays the skin's.
    if (ok != nullptr)
        ok->setTopLeftPosition (withCancel ? okX : okCentreX, ok->getY());
    if (cancel != nullptr)
        cancel->setVisible (withCancel);
}

int OfferButtons::ResultOf (const juce::Button* button) const
{
    // Without this test a null button would equal a missing `ok` and count as accepted.
    if (button == nullptr)
        return -1;
    return button == ok.get() ? 1 : button == cancel.get() ? 0 : -1;
}

void ProgressTextLook::drawProgressBar (juce::Graphics& g, juce::ProgressBar& bar, int width, int height,
                                        double progress, const juce::String& textToShow)
{
    // The base class gets an empty text so that it draws the bar alone; the text is drawn below in
    // two colours.
    juce::LookAndFeel_V3::drawProgressBar (g, bar, width, height, progress, {});
    if (textToShow.isEmpty())
        return;
    const auto background = bar.findColour (juce::ProgressBar::backgroundColourId);
    const auto foreground = bar.findColour (juce::ProgressBar::foregroundColourId);
    // Progress outside 0 up to but not including 1 has no fill edge, so the whole width then
    // counts as filled. Otherwise the edge lies inside a one-pixel border: at width 102 and
    // progress 0.5 it is 1 + 50 = 51.
    const bool known = progress >= 0.0 && progress < 1.0;
    const int filled = known ? 1 + juce::roundToInt (juce::jlimit (0.0, width - 2.0, progress * (width - 2.0))) : width;
    g.setFont ((float) height * 0.6f);
    // The same text is drawn twice at the same place, each time clipped to one side of the fill
    // edge, so a character lying across the edge changes colour in the middle. The saved state
    // restores the full clip region before the second pass.
    for (const bool onFill : { true, false })
    {
        juce::Graphics::ScopedSaveState state (g);
        g.reduceClipRegion (onFill ? juce::Rectangle<int> (0, 0, filled, height)
                                   : juce::Rectangle<int> (filled, 0, width - filled, height));
        g.setColour ((onFill ? foreground : background).contrasting (1.0f));
        g.drawText (textToShow, 0, 0, width, height, juce::Justification::centred, false);
    }
}

// The return value tells whether the name was recognised, not whether the widget was made: a label
// or button the skin cannot make still gives true and leaves its member null.
bool ProgressView::AddWidget (const SkinManager* skin, const juce::XmlElement& widget, juce::Component& parent,
                              double& value, juce::Button::Listener* listener,
                              const std::optional<juce::String>& cancelText)
{
    const auto name = widget.getStringAttribute ("name");
    if (name == "progressDownloadLabel")
    {
        label = MakeLabel (skin, widget);
        if (label != nullptr)
        {
            label->setText ("Downloading update...", juce::dontSendNotification);
            parent.addAndMakeVisible (*label);
        }
    }
    else if (name == "progressBar")
    {
        bar = MakeProgressBar (widget, value);
        // The component only borrows the look, so `barLook` has to live as long as the bar uses
        // it.
        bar->setLookAndFeel (&barLook);
        parent.addAndMakeVisible (*bar);
    }
    else if (name == "progressCancelButton")
    {
        cancel = cancelText.has_value() ? MakeButton (skin, widget, *cancelText, listener)
                                        : CreateDrawableButtonFromSkin (skin, &widget, name, listener, false);
        if (cancel != nullptr)
            parent.addAndMakeVisible (*cancel);
    }
    else
        return false;
    return true;
}

void ProgressView::SetText (const juce::String& text)
{
    if (label != nullptr)
        label->setText (text, juce::dontSendNotification);
}

juce::String ProgressView::GetText() const
{
    return label != nullptr ? label->getText() : juce::String();
}

void ProgressView::EnableCancel (bool enabled)
{
    if (cancel != nullptr)
        SetComponentEnabled (cancel.get(), enabled, true, 0.3f, 1.0f);
}

// The button stays disabled until EnableCancel (true) is called, which a view used for a second
// download needs.
void ProgressView::ShowProcessing()
{
    SetText ("Processing...");
    EnableCancel (false);
}

void EndDialog (juce::Component& content, int result)
{
    // The window is ended only when `content` is its direct content. A view embedded deeper in
    // some other dialog, or in none, leaves that dialog open.
    if (auto* window = content.findParentComponentOfClass<juce::DialogWindow>())
        if (window->getContentComponent() == &content)
            window->exitModalState (result);
}

int RunDialog (juce::Component& view, const juce::String& title, juce::Component* centreAround)
{
    juce::DialogWindow::LaunchOptions options;
    options.dialogTitle = title;
    options.dialogBackgroundColour = juce::Colour (kBackgroundColour);
    // The window does not own the view, so the view survives closing and can be shown again.
    options.content.setNonOwned (&view);
    options.componentToCentreAround = centreAround;
    options.useNativeTitleBar = true;
    options.resizable = false;
    options.escapeKeyTriggersCloseButton = true;
    return options.runModal();
}
} // namespace updateviews
