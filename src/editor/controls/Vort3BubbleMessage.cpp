/*
 * Lays out a text, places the bubble and then polls on a timer until a click or the expiry time
 * hides it. Both show calls share StartShowing, and every way out goes through Hide, which may
 * delete the object.
 */
#include "editor/controls/Vort3BubbleMessage.h"

#include "core/Clock.h"

namespace
{
// Room round the text: half of each on either side.
constexpr float kPaddingX = 20.0f;
constexpr float kPaddingY = 14.0f;
constexpr float kMaxTextHeight = 10000000.0f;
} // namespace

Vort3BubbleMessage::Vort3BubbleMessage (int fadeOutMs) : m_fadeOutMs (fadeOutMs) {}

Vort3BubbleMessage::~Vort3BubbleMessage() { stopTimer(); }

int Vort3BubbleMessage::GetClickCounter() const { return juce::Desktop::getInstance().getMouseButtonClickCounter(); }

void Vort3BubbleMessage::CreateLayout (const juce::AttributedString& text)
{
    m_text = text.getText();
    // The practically unlimited height means only the width makes the text wrap.
    m_layout.createLayoutWithBalancedLineLengths (text, m_maxTextWidth, kMaxTextHeight);
}

void Vort3BubbleMessage::ShowText (juce::Rectangle<int> target, const juce::AttributedString& text, int timeMs,
                                   bool removeWhenClicked, bool deleteAfterUse)
{
    // The layout must come first: setPosition asks getContentSize for the bubble's size, which is
    // taken from it.
    CreateLayout (text);
    setPosition (target, kDistance, kArrowLength);
    StartShowing (timeMs, removeWhenClicked, deleteAfterUse);
}

void Vort3BubbleMessage::ShowAtComponent (juce::Component& target, const juce::AttributedString& text, int timeMs,
                                          bool removeWhenClicked, bool deleteAfterUse)
{
    CreateLayout (text);
    setPosition (&target, kDistance, kArrowLength);
    StartShowing (timeMs, removeWhenClicked, deleteAfterUse);
}

void Vort3BubbleMessage::StartShowing (int timeMs, bool removeWhenClicked, bool deleteAfterUse)
{
    // A finished fade-out can leave the component transparent, so a reused bubble needs its
    // opacity back.
    setAlpha (1.0f);
    setVisible (true);
    m_deleteAfterUse = deleteAfterUse;
    m_expires = timeMs > 0;
    m_expiry = m_expires ? Clock::Get().Now() + (uint32_t) timeMs : 0;
    // Clicks up to now are part of the baseline, so only a later one hides the bubble.
    m_clickCountAtShow = GetClickCounter();
    if (! removeWhenClicked || ! IsOnScreen())
        m_clickCountAtShow += kNoClickRemoval;
    startTimer (kTimerMs);
    repaint();
}

void Vort3BubbleMessage::getContentSize (int& width, int& height)
{
    width = (int) (kPaddingX + m_layout.getWidth());
    height = (int) (kPaddingY + m_layout.getHeight());
}

void Vort3BubbleMessage::paintContent (juce::Graphics& g, int width, int height)
{
    g.setColour (findColour (juce::TooltipWindow::textColourId));
    m_layout.draw (g, { kPaddingX / 2.0f, kPaddingY / 2.0f, (float) width - kPaddingX, (float) height - kPaddingY });
}

void Vort3BubbleMessage::timerCallback()
{
    if (GetClickCounter() > m_clickCountAtShow)
        Hide (false);
    else if (m_expires && (int32_t) (Clock::Get().Now() - m_expiry) >= 0)
        Hide (true);
}

void Vort3BubbleMessage::Hide (bool fadeOut)
{
    stopTimer();
    m_expires = false;
    if (fadeOut)
        juce::Desktop::getInstance().getAnimator().fadeOut (this, m_fadeOutMs);
    else
        setVisible (false);
    // Must stay last, and callers may not touch the bubble after Hide.
    if (m_deleteAfterUse)
        delete this;
}
