/*
 * Stacks a caption over an input that may be null and that the field does not delete.
 */
#include "ui/Field.h"

#include "ui/Kit.h"

namespace ui
{
Field::Field (const juce::String& text, juce::Component* input) : editor (input)
{
    caption.setText (text, juce::dontSendNotification);
    styleLabel (caption, palette().textMuted, true, juce::Justification::centredLeft, 12.0f);
    addAndMakeVisible (caption);
    if (editor != nullptr)
        addAndMakeVisible (editor);
}

void Field::resized()
{
    // The rows need 18 + 4 + 36 = 58 pixels; at a height of 40 the input is left with 18.
    auto area = getLocalBounds();
    caption.setBounds (area.removeFromTop (juce::jmin (area.getHeight(), 18)));
    area.removeFromTop (juce::jmin (area.getHeight(), 4));
    if (editor != nullptr)
        editor->setBounds (area.removeFromTop (juce::jmin (area.getHeight(), 36)));
}
} // namespace ui
