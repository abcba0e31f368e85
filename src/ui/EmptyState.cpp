/*
 * Stacks a title, a wrapped message and an optional button in a centred column. The layout depends
 * on the message text and on whether the button is visible, so the owner has to call resized()
 * after changing either.
 */
#include "ui/EmptyState.h"

#include "ui/Kit.h"

namespace ui
{
EmptyState::EmptyState()
{
    setStyle (action, primary);
    addChildComponent (action);
    styleLabel (title, palette().text, true, juce::Justification::centred, 18.0f);
    styleLabel (message, palette().textMuted, false, juce::Justification::centredTop, 14.0f);
    addAndMakeVisible (title);
    addAndMakeVisible (message);
}

void EmptyState::resized()
{
    const int w = getWidth();
    const int h = getHeight();
    const int column = juce::jmin (w, 420);
    const int x1 = (w - column) / 2;
    const int m = textHeight (message.getText(), message.getFont(), column);
    // The 34 is the title's 26 plus a gap of 8, and the 56 a gap of 20 plus the button's 36. With
    // m = 40, a visible button and h = 300, the block is 130 high and starts at 85.
    const int block = m + 34 + (action.isVisible() ? 56 : 0);
    int top = (h - block) / 2;
    int remaining = block;
    const int titleHeight = juce::jmin (block, 26);
    title.setBounds (x1, top, column, titleHeight);
    top += titleHeight;
    remaining -= titleHeight;
    const int gap = juce::jmin (remaining, 8);
    top += gap;
    remaining -= gap;
    const int messageHeight = juce::jmin (remaining, m);
    message.setBounds (x1, top, column, messageHeight);
    top += messageHeight;
    remaining -= messageHeight;
    if (! action.isVisible())
        return;
    const int buttonGap = juce::jmin (remaining, 20);
    top += buttonGap;
    remaining -= buttonGap;
    const int bw = iconTextWidth (makeFont (14.0f, bold), action.getButtonText()) + 36;
    const int shortfall = juce::jmax (0, 36 - remaining);
    action.setBounds (x1 + (column - bw) / 2, top - shortfall / 2, bw, 36);
}
} // namespace ui
