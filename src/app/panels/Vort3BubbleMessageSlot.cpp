#include "app/panels/Vort3BubbleMessageSlot.h"

Vort3BubbleMessageSlot::Vort3BubbleMessageSlot()
{
    m_bubble.SetMaxTextWidth (kTextWidth);
    m_bubble.setVisible (false);
}

void Vort3BubbleMessageSlot::ShowText (juce::Rectangle<int> target, const juce::AttributedString& text, int durationMs)
{
    JUCE_ASSERT_MESSAGE_THREAD
    m_bubble.ShowText (target, text, durationMs, true, false);
}
