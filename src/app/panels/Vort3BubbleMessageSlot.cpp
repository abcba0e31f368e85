#include "app/panels/Vort3BubbleMessageSlot.h"

Vort3BubbleMessageSlot::Vort3BubbleMessageSlot()
{
    m_bubble.SetMaxTextWidth (kTextWidth);
    // Below what it points at, always: above a notice in the editor's free side it covered
    // the grid.
    m_bubble.setAllowedPlacement (juce::BubbleComponent::below);
    m_bubble.setVisible (false);
}

void Vort3BubbleMessageSlot::ShowText (juce::Rectangle<int> target, const juce::AttributedString& text, int durationMs)
{
    JUCE_ASSERT_MESSAGE_THREAD
    m_bubble.SetMaxTextWidth (target.getWidth() > 1 ? juce::jmin (kTextWidth, (float) target.getWidth()) : kTextWidth);
    m_bubble.ShowText (target, text, durationMs, true, false);
}
