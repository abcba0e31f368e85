#include "app/panels/FrameworkBubbleMessage.h"

namespace
{
// The framework bubble's own padding round its text.
constexpr float kPaddingX = 20.0f;
constexpr float kPaddingY = 14.0f;
} // namespace

void FrameworkBubbleMessage::ShowText (juce::Rectangle<int> target, const juce::AttributedString& text, int durationMs)
{
    JUCE_ASSERT_MESSAGE_THREAD
    // The framework lays its text out 256 wide; ours is laid out first, wider.
    m_bubble.m_layout.createLayoutWithBalancedLineLengths (text, (float) kTextWidth);
    m_bubble.showAt (target, text, durationMs, true, false);
}

void FrameworkBubbleMessage::Bubble::getContentSize (int& width, int& height)
{
    width = (int) (kPaddingX + m_layout.getWidth());
    height = (int) (kPaddingY + m_layout.getHeight());
}

void FrameworkBubbleMessage::Bubble::paintContent (juce::Graphics& g, int width, int height)
{
    m_layout.draw (g, { kPaddingX / 2.0f, kPaddingY / 2.0f, (float) width - kPaddingX, (float) height - kPaddingY });
}
