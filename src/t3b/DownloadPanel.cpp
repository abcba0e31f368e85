/*
 * Draws a dimmed backdrop and a centred card, and places the progress bar and Cancel button on it.
 * The card and status text are painted while the bar and button are child components, so paint and
 * resized must keep using the same offsets from the centre.
 */
#include "t3b/DownloadPanel.h"

#include "t3b/KitText.h"

Tone3000View::DownloadPanel::DownloadPanel()
{
    bar.setPercentageDisplay (false);
    bar.setColour (juce::ProgressBar::foregroundColourId, juce::Colour (0xff3b82d6));
    bar.setColour (juce::ProgressBar::backgroundColourId, juce::Colour (0xfe2a2a2a));
    cancel.setTitle ("Cancel");
    cancel.onClick = [this] {
        if (onCancel)
            onCancel();
    };
    addAndMakeVisible (bar);
    addAndMakeVisible (cancel);
}

void Tone3000View::DownloadPanel::paint (juce::Graphics& g)
{
    g.fillAll (juce::Colours::black.withAlpha (0.55f));
    const auto centre = getLocalBounds().getCentre();
    const int cx = centre.x, cy = centre.y;
    const juce::Rectangle<float> card ((float) cx - 260.0f, (float) cy - 86.0f, 520.0f, 172.0f);
    g.setColour (juce::Colour (0xff1f1f1f));
    g.fillRoundedRectangle (card, 8.0f);
    g.setColour (juce::Colour (0xff333333));
    // Inset by half a pixel and one pixel smaller than the card, so the outline covers whole
    // pixels within its edge.
    g.drawRoundedRectangle (card.getX() + 0.5f, card.getY() + 0.5f, 519.0f, 171.0f, 8.0f, 1.0f);
    g.setFont (t3b::MakeFont (16.0f));
    g.setColour (juce::Colour (0xfff2f2f2));
    g.drawFittedText (status, { cx - 240, cy - 70, 480, 48 }, juce::Justification::centred, 2);
}

void Tone3000View::DownloadPanel::resized()
{
    const auto centre = getLocalBounds().getCentre();
    // The status text ends 22 pixels above the centre, so the bar clears it by 10.
    bar.setBounds (centre.x - 240, centre.y - 12, 480, 22);
    const int w = cancel.GetIdealWidth();
    cancel.setBounds (centre.x - w / 2, centre.y + 30, w, 36);
}
