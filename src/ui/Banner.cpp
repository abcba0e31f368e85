/*
 * Draws a message strip and its close button. Visibility follows the text, so setMessage is the
 * one way to show or hide it, and the parent asks heightForWidth for the room it needs.
 */
#include "ui/Banner.h"

#include "ui/Kit.h"

namespace ui
{
Banner::Banner()
{
    setStyle (m_close, ghost);
    addAndMakeVisible (m_close);
    m_close.onClick = [this] {
        // The strip is emptied and hidden first, so whoever lays out next already finds it gone.
        setMessage ({}, m_isError);
        if (onDismiss)
            onDismiss();
        else if (auto* parent = getParentComponent())
            parent->resized();
    };
    setVisible (false);
}

void Banner::setMessage (const juce::String& text, bool isError)
{
    m_text = text;
    m_isError = isError;
    setVisible (text.isNotEmpty());
    repaint();
}

int Banner::heightForWidth (int width) const
{
    // Never under 40 px: a 16 px text gives 36 and is raised to 40, a 32 px text gives 52.
    return juce::jmax (textHeight (m_text, makeFont (13.0f), width - 60) + 20, 40);
}

void Banner::paint (juce::Graphics& g)
{
    const auto base = m_isError ? palette().danger : palette().accent;
    const juce::Rectangle<float> frame (0.5f, 0.5f, (float) juce::jmax (getWidth() - 1, 0), (float) juce::jmax (getHeight() - 1, 0));
    g.setColour (base.withAlpha (m_isError ? 0.06f : 0.07f));
    g.fillRoundedRectangle (frame, 8.0f);
    g.setColour (base.withAlpha (0.35f));
    g.drawRoundedRectangle (frame, 8.0f, 1.0f);
    g.setColour (m_isError ? base : palette().text);
    g.setFont (makeFont (13.0f));
    g.drawFittedText (m_text, { 14, 8, juce::jmax (juce::jmax (getWidth() - 28, 0) - 34, 0), juce::jmax (getHeight() - 16, 0) },
                      juce::Justification::centredLeft, 6, 1.0f);
}

void Banner::resized()
{
    const int w = getWidth();
    const int c = juce::jmin (w, 36);
    // At 300 by 40 the button takes 24 by 28 px from x = 270, right of the text, which ends at
    // 252.
    m_close.setBounds (w - c + 6, 6, juce::jmax (c - 12, 0), juce::jmax (juce::jmin (getHeight(), 40) - 12, 0));
}
} // namespace ui
