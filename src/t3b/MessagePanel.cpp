/*
 * Shows a centred line of text with a button below it that forwards its click to onAction, if set.
 */
#include "t3b/MessagePanel.h"

#include "t3b/KitText.h"

Tone3000View::MessagePanel::MessagePanel()
{
    button.onClick = [this] {
        if (onAction)
            onAction();
    };
    // Added invisible; it needs setVisible to appear.
    addChildComponent (button);
}

void Tone3000View::MessagePanel::paint (juce::Graphics& g)
{
    t3b::DrawText (g, message, t3b::MakeFont (17.0f), juce::Colour (0xffbdbdbd), { 0, 60, getWidth(), 28 },
                   juce::Justification::centred);
}

void Tone3000View::MessagePanel::resized()
{
    const int w = button.GetIdealWidth();
    button.setBounds ((getWidth() - w) / 2, 108, w, 36);
}
