/*
 * Draws a 16-pixel box centred in the button, whatever the button's size, and leaves the ticking
 * to juce::Button.
 */
#include "t3b/CheckBox.h"

#include "t3b/KitDrawing.h"

namespace t3b
{
CheckBox::CheckBox (const juce::String& name) : juce::Button (name)
{
    setTitle (name);
    // A click flips the toggle state only; the mixed flag stays as it is until the code that holds
    // the box changes it.
    setClickingTogglesState (true);
    setWantsKeyboardFocus (true);
    setMouseCursor (juce::MouseCursor::PointingHandCursor);
}

void CheckBox::paintButton (juce::Graphics& g, bool highlighted, bool down)
{
    const float x = (float) (getWidth() - 16) / 2.0f;
    const float y = (float) (getHeight() - 16) / 2.0f;
    if (getToggleState() || mixed)
    {
        g.setColour (juce::Colour (0xff3b82d6));
        g.fillRoundedRectangle (x, y, 16.0f, 16.0f, 3.0f);
        g.setColour (juce::Colours::white);
        // The dash wins over the tick, so a mixed box looks the same whether its toggle state is
        // on or off.
        if (mixed)
        {
            g.fillRoundedRectangle (x + 4.0f, y + 7.0f, 8.0f, 2.0f, 1.0f);
        }
        else
        {
            juce::Path tick;
            tick.startNewSubPath (x + 3.5f, y + 8.0f);
            tick.lineTo (x + 6.5f, y + 11.0f);
            tick.lineTo (x + 12.5f, y + 4.5f);
            g.strokePath (tick, juce::PathStrokeType (2.0f, juce::PathStrokeType::curved, juce::PathStrokeType::rounded));
        }
    }
    else
    {
        g.setColour (juce::Colour (0xff141414));
        g.fillRoundedRectangle (x, y, 16.0f, 16.0f, 3.0f);
        g.setColour (juce::Colour (highlighted || down ? 0xff8a8a8a : 0xff6b6b6b));
        g.drawRoundedRectangle (x + 0.5f, y + 0.5f, 15.0f, 15.0f, 3.0f, 1.0f);
    }
    if (hasKeyboardFocus (false))
    {
        g.setColour (juce::Colour (colours::focusRing));
        // The ring lies 2 pixels outside the box, so with its line width the button has to be at
        // least 21 pixels each way to show it whole.
        g.drawRoundedRectangle (x - 2.0f, y - 2.0f, 20.0f, 20.0f, 4.0f, 1.0f);
    }
}
} // namespace t3b
