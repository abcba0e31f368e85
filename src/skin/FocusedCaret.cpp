/*
 * Ties the blink timer to the owner's keyboard focus: placing the caret starts or stops it, and a
 * tick toggles visibility or, once focus is gone, hides the caret and ends the timer.
 */
#include "skin/FocusedCaret.h"

FocusedCaret::FocusedCaret (juce::Component* keyFocusOwner) : juce::CaretComponent (keyFocusOwner), m_owner (keyFocusOwner)
{
}

FocusedCaret::~FocusedCaret()
{
    m_blink.stopTimer();
}

bool FocusedCaret::OwnerHasKeys() const
{
    return m_owner == nullptr || m_owner->hasKeyboardFocus (false);
}

bool FocusedCaret::ShouldShow() const
{
    return OwnerHasKeys() && (m_owner == nullptr || ! m_owner->isCurrentlyBlockedByAnotherModalComponent());
}

void FocusedCaret::setCaretPosition (const juce::Rectangle<int>& characterArea)
{
    // The editor places its caret again when it gains or loses the keys.
    if (OwnerHasKeys())
        m_blink.startTimer (kBlinkMs);
    else
        m_blink.stopTimer();
    setVisible (ShouldShow());
    setBounds (characterArea.withWidth (2));
}

void FocusedCaret::Blink()
{
    if (! OwnerHasKeys())
    {
        m_blink.stopTimer();
        setVisible (false);
        return;
    }
    // Behind a modal component the caret stays hidden but the timer runs on, so blinking resumes
    // by itself.
    setVisible (ShouldShow() && ! isVisible());
}
