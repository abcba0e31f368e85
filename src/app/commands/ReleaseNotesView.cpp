/*
 * Puts the laid-out notes into a vertically scrolling viewport that fills the view, and paints the
 * background behind them.
 */
#include "app/commands/ReleaseNotesView.h"

ReleaseNotesView::ReleaseNotesView()
{
    setName ("Release Notes");
    // The text is a member, so the viewport must not delete it.
    m_viewport.setViewedComponent (&m_text, false);
    m_viewport.setScrollBarsShown (true, false);
    const int step = juce::roundToInt (juce::Font (14.0f).getHeight());
    // One step moves three lines vertically: 42 pixels with a line height of 14.
    m_viewport.setSingleStepSizes (step, 3 * step);
    addAndMakeVisible (m_viewport);
}

void ReleaseNotesView::SetText (const juce::String& text)
{
    // The scroll bar's width is taken off so that it does not cover the ends of lines. Resizing
    // the view does not wrap the text again; that takes another call.
    m_text.SetText (text, getWidth() - m_viewport.getScrollBarThickness());
    m_viewport.setViewPosition (0, 0);
}

void ReleaseNotesView::paint (juce::Graphics& g)
{
    g.fillAll (findColour (juce::TextEditor::backgroundColourId));
}

void ReleaseNotesView::resized()
{
    m_viewport.setBounds (getLocalBounds());
}
