/*
 * Builds the label, button and close button widgets of a dialog from skin elements and paints the
 * frame behind them. The Make functions read an element's properties, shift them by the origin and
 * hand them to the widget class, which may return null. The Add functions put the result into a
 * slot owned by the caller, show it in the parent and, for buttons, connect the listener. No state
 * is kept here, so parent and listener come in with every call.
 */
#include "contentui/BundleDialogParts.h"

#include "widgets/VEXLDrawableButton.h"
#include "widgets/VEXLLabelComponent.h"
#include "widgets/VEXLPaintedButton.h"

namespace BundleDialogParts
{
std::unique_ptr<VEXLLabelComponent> MakeLabel (const SkinManager* skin, const juce::XmlElement& element, juce::Point<int> origin)
{
    VEXLLabelComponent::PROPERTIES properties;
    VEXLLabelComponent::ReadSkinProperties (skin, &element, &properties);
    // Skin positions count from the section's own corner: an element at x 10 with an origin of 200
    // lands at x 210 in the parent.
    properties.bounds.translate (origin.x, origin.y);
    auto label = VEXLLabelComponent::CreateFromProperties (properties);
    if (label != nullptr)
        label->setWantsKeyboardFocus (false);
    return label;
}

std::unique_ptr<VEXLPaintedButton> MakeButton (const SkinManager* skin, const juce::XmlElement& element, juce::Point<int> origin)
{
    VEXLPaintedButton::PROPERTIES properties;
    VEXLPaintedButton::ReadSkinProperties (skin, &element, properties);
    properties.x += origin.x;
    properties.y += origin.y;
    return VEXLPaintedButton::CreateFromProperties (properties);
}

std::unique_ptr<VEXLDrawableButton> MakeCloseButton (const SkinManager* skin, const juce::XmlElement& element,
                                                     juce::Point<int> origin)
{
    VEXLDrawableButton::PROPERTIES properties;
    VEXLDrawableButton::ReadSkinProperties (skin, &element, properties);
    properties.bounds.translate (origin.x, origin.y);
    auto button = VEXLDrawableButton::CreateFromProperties (properties);
    if (button != nullptr)
    {
        // The close button takes no keyboard focus, so clicking it does not pull the focus away
        // from the component that has it.
        button->setWantsKeyboardFocus (false);
        button->setAlwaysOnTop (true);
    }
    return button;
}

void AddLabel (juce::Component& parent, std::unique_ptr<VEXLLabelComponent>& slot, const SkinManager* skin,
               const juce::XmlElement& element, juce::Point<int> origin)
{
    slot = MakeLabel (skin, element, origin);
    if (slot != nullptr)
        parent.addAndMakeVisible (*slot);
}

void AddTitle (juce::Component& parent, std::unique_ptr<VEXLLabelComponent>& slot, const SkinManager* skin,
               const juce::XmlElement& element, juce::Rectangle<int> titleBar)
{
    // The origin is left at zero because setBounds replaces whatever position the skin gave.
    AddLabel (parent, slot, skin, element, {});
    if (slot != nullptr)
        slot->setBounds (titleBar);
}

void AddButton (juce::Component& parent, juce::ChangeListener& listener, std::unique_ptr<VEXLPaintedButton>& slot,
                const SkinManager* skin, const juce::XmlElement& element, juce::Point<int> origin)
{
    // The old button is detached first, since the assignment below destroys it. A JUCE component
    // leaves its parent in its destructor, so no explicit removal from the parent is needed.
    if (slot != nullptr)
        slot->removeChangeListener (&listener);
    slot = MakeButton (skin, element, origin);
    if (slot == nullptr)
        return;
    slot->addChangeListener (&listener);
    parent.addAndMakeVisible (*slot);
}

void AddCloseButton (juce::Component& parent, juce::Button::Listener& listener, std::unique_ptr<VEXLDrawableButton>& slot,
                     const SkinManager* skin, const juce::XmlElement& element, juce::Point<int> origin)
{
    if (slot != nullptr)
        slot->removeListener (&listener);
    slot = MakeCloseButton (skin, element, origin);
    if (slot == nullptr)
        return;
    slot->addListener (&listener);
    parent.addAndMakeVisible (*slot);
}

void PaintFrame (juce::Graphics& g, juce::Rectangle<int> area, juce::Rectangle<int> dialog, juce::Rectangle<int> body,
                 int titleBarHeight, juce::Colour dialogColour, juce::Colour bodyColour)
{
    // Black at about half opacity goes down first, so what lies behind the dialog stays visible
    // but dimmed.
    g.fillAll (juce::Colour (0x7f000000));
    // With no title bar there is no dialog box to draw. A body that fills the whole area gets
    // square corners, a smaller one rounded corners.
    if (titleBarHeight < 1)
    {
        g.setColour (bodyColour);
        if (body == area)
            g.fillRect (body);
        else
            g.fillRoundedRectangle (body.toFloat(), 6.0f);
        return;
    }
    g.setColour (dialogColour);
    g.fillRoundedRectangle (dialog.toFloat(), 6.0f);
    g.setColour (bodyColour);
    g.fillRoundedRectangle (body.toFloat(), 6.0f);
    // Squares the body's upper corners by filling over the rounded ones. A body 400 high is
    // covered for its top 100 pixels and keeps round lower corners; one 60 high is covered
    // completely.
    g.fillRect (body.withHeight (juce::jmin (100, body.getHeight())));
}

// The first comparison matches the platform's escape code with no modifier held; the second
// accepts code 27 with modifiers too.
bool IsEscape (const juce::KeyPress& key) { return key == juce::KeyPress::escapeKey || key.getKeyCode() == 27; }
} // namespace BundleDialogParts
