/*
 * Paints a button in colours picked by its kind and runs a timed pulse on it. SetKind and
 * SetUnlocked change the kind, which also sets the cursor, and ColoursFor turns it into fill,
 * outline and text colours. Pulse records a start time and attaches a callback to the display
 * refresh; OnPulseFrame only asks for repaints and ends the pulse, while paintButton works out the
 * ring's strength from the clock.
 */
#include "capture/kit/KitButton.h"

#include "capture/kit/KitDrawing.h"
#include "core/Clock.h"
#include "t3b/KitText.h"

#include <cmath>

namespace ncu
{
namespace
{
struct ROW
{
    // The first three colours are for the normal state, the last three for highlighted or pressed.
    juce::uint32 fill, outline, text, fillHi, outlineHi, textHi;
};

// The kind is the row index, so the order matters. Rows 7 and 8 hold the same colours twice and
// therefore do not react to the mouse.
constexpr ROW kRows[9] = {
    { 0xff141414, 0xff3a3a3a, 0xffe6e6e6, 0xff1f1f1f, 0xff555555, 0xffffffff },
    { 0xff0d1b2e, 0xff24426a, 0xffdbe8f7, 0xff132640, 0xff2e5584, 0xffdbe8f7 },
    { 0xff1c304d, 0xff2e5584, 0xffdbe8f7, 0xff223a5d, 0xff3a669c, 0xffdbe8f7 },
    { 0xff062a33, 0xff00ccff, 0xffc8f4ff, 0xff0a3a46, 0xff5cdcff, 0xffffffff },
    { 0xff3a1212, 0xff8a2c2c, 0xffffd9d9, 0xff4a1616, 0xffa83434, 0xffffffff },
    { 0xff1a3d28, 0xff2e7a4a, 0xffd6f2e0, 0xff20482f, 0xff3a945a, 0xffd6f2e0 },
    { 0xff2a1f08, 0xff7a5a16, 0xfff8dca0, 0xff35280a, 0xff94701c, 0xfffbe6b8 },
    { 0xffd42a2a, 0xffff5a5a, 0xffffffff, 0xffd42a2a, 0xffff5a5a, 0xffffffff },
    { 0xff141414, 0xff333333, 0xff7a7a7a, 0xff141414, 0xff333333, 0xff7a7a7a },
};

// Locked is a look and a cursor: nothing here disables the button, so clicks still arrive unless
// the owner disables it.
constexpr int kLockedKind = 8;
constexpr int kUnlockedKind = 3;
} // namespace

Button::COLOURS Button::ColoursFor (int kind, bool enabled, bool highlighted)
{
    // The range check guards the table index. An unknown kind looks disabled, in the same colours
    // as row 8.
    if (! enabled || kind < 0 || kind > 8)
        return { juce::Colour (0xff141414), juce::Colour (0xff333333), juce::Colour (0xff7a7a7a) };
    const auto& row = kRows[kind];
    if (highlighted)
        return { juce::Colour (row.fillHi), juce::Colour (row.outlineHi), juce::Colour (row.textHi) };
    return { juce::Colour (row.fill), juce::Colour (row.outline), juce::Colour (row.text) };
}

Button::Button (const juce::String& text, int kind) : juce::Button (text), m_kind (kind)
{
    setButtonText (text);
    ApplyCursor();
}

Button::~Button()
{
    // The frame callback holds a bare pointer to this button, so it is stopped before anything
    // else goes.
    m_pulseFrames.reset();
    m_iconPainter = nullptr;
}

void Button::ApplyCursor()
{
    setMouseCursor (m_kind == kLockedKind ? juce::MouseCursor::NormalCursor : juce::MouseCursor::PointingHandCursor);
}

void Button::SetKind (int kind)
{
    if (kind == m_kind)
        return;
    m_kind = kind;
    ApplyCursor();
    repaint();
}

void Button::SetIcon (IconPainter painter, int iconWidth)
{
    m_iconPainter = std::move (painter);
    // Serves as the icon's height too; paintButton hands the painter a square.
    m_iconWidth = iconWidth;
    repaint();
}

// Must add up the same parts as paintButton. Text 60, padding 16, gap 8 and icon 14 would give 60
// + 32 + 22 = 114.
int Button::GetIdealWidth() const
{
    int width = t3b::TextWidth (MakeFont (0, fontSize), getButtonText()) + 2 * padding;
    if (m_iconPainter)
        width += iconGap + m_iconWidth;
    return width;
}

void Button::Pulse (juce::Colour colour, int count, int periodMs)
{
    m_pulseColour = colour;
    m_pulses = count;
    // The lower limit also keeps paintButton from dividing by a zero period.
    m_pulsePeriod = juce::jmax (periodMs, 50);
    m_pulseStart = Clock::Get().Now();
    // A pulse started during another one reuses the attachment and just begins again from the new
    // start time.
    if (m_pulseFrames == nullptr)
        m_pulseFrames = std::make_unique<juce::VBlankAttachment> (this, [this] { OnPulseFrame(); });
    repaint();
}

void Button::SetUnlocked (bool unlocked)
{
    const int target = unlocked ? kUnlockedKind : kLockedKind;
    if (m_kind == target)
        return;
    const bool wasLocked = m_kind == kLockedKind;
    m_kind = target;
    ApplyCursor();
    repaint();
    // Only the step from locked pulses, for 3 * 500 = 1500 ms. A button of another kind turns to
    // the unlocked look without it.
    if (unlocked && wasLocked)
        Pulse (juce::Colour (0xff00ccff), 3, 500);
}

void Button::OnPulseFrame()
{
    // Frames may still come between the end of the pulse and the message that removes the
    // attachment.
    if (m_pulses <= 0)
        return;
    const auto elapsed = Clock::ElapsedSince (m_pulseStart);
    if (elapsed >= (juce::uint32) (m_pulses * m_pulsePeriod))
    {
        m_pulses = 0;
        // The attachment cannot be deleted from inside its own callback.
        const auto startedAt = m_pulseStart;
        // By the time the message runs the button may be deleted, hence the weak reference, or
        // pulsing again, hence the test of count and start time, which leaves a newer pulse its
        // attachment.
        juce::MessageManager::callAsync ([weak = juce::WeakReference<Button> (this), startedAt] {
            if (auto* button = weak.get(); button != nullptr && button->m_pulses == 0 && button->m_pulseStart == startedAt)
                button->m_pulseFrames.reset();
        });
    }
    // Also needed on the last frame, to wipe the ring.
    repaint();
}

void Button::paintButton (juce::Graphics& g, bool highlighted, bool down)
{
    const auto bounds = getLocalBounds();
    // The half pixel offset puts the one pixel outline on whole pixels.
    const juce::Rectangle<float> r (0.5f, 0.5f, (float) juce::jmax (getWidth() - 1, 0),
                                    (float) juce::jmax (getHeight() - 1, 0));
    auto colours = ColoursFor (m_kind, isEnabled(), highlighted || down);
    // Set before the pulse, which blends from whatever outline colour is current.
    if (isEnabled() && hasKeyboardFocus (false))
        colours.outline = juce::Colour (0xff7fb0ff);

    g.setColour (colours.fill);
    g.fillRoundedRectangle (r, 7.0f);

    const juce::Rectangle<float> inner (r.getX() + 2.0f, r.getY() + 2.0f, juce::jmax (r.getWidth() - 4.0f, 0.0f),
                                        juce::jmax (r.getHeight() - 4.0f, 0.0f));
    if (m_kind == 7 && isEnabled())
    {
        g.setColour (juce::Colour (0x8cff3c3c));
        g.drawRoundedRectangle (inner, 5.0f, 3.0f);
    }

    if (m_pulses > 0)
    {
        const auto elapsed = Clock::ElapsedSince (m_pulseStart);
        // Checked here as well, since a paint can come after the time is up but before
        // OnPulseFrame has ended the pulse.
        if (elapsed < (juce::uint32) (m_pulses * m_pulsePeriod))
        {
            // Half a sine wave per period: with 500 ms the strength is 0 at 0, about 0.71 at 125
            // and 1 at 250, then falls again.
            const auto s = (float) std::sin ((double) (elapsed % (juce::uint32) m_pulsePeriod) / m_pulsePeriod
                                             * juce::MathConstants<double>::pi);
            if (s > 0.0f)
            {
                g.setColour (m_pulseColour.withMultipliedAlpha (s));
                g.drawRoundedRectangle (inner, 5.0f, 4.0f);
                colours.outline = colours.outline.interpolatedWith (m_pulseColour, s);
            }
        }
    }

    // Drawn after the rings so that it lies on top, in the colour the pulse may have blended.
    g.setColour (colours.outline);
    g.drawRoundedRectangle (r, 7.0f, 1.0f);

    const auto font = MakeFont (0, fontSize);
    const auto text = getButtonText();
    const int available = juce::jmax (getWidth() - 2 * padding, 0);
    const int textWidth = t3b::TextWidth (font, text);
    if (! m_iconPainter)
    {
        // Text too wide for the padded area gets the whole button, giving up the padding first.
        const auto area = textWidth > available ? bounds : juce::Rectangle<int> (padding, 0, available, getHeight());
        t3b::DrawText (g, text, font, colours.text, area, juce::Justification::centred);
        return;
    }

    // Icon, gap and text are centred as one block. Width 200 and padding 16 leave 168; icon 14,
    // gap 8 and text 60 make 82, so the block starts at 16 + 43 = 59 and the text at 81.
    const int content = juce::jmin (m_iconWidth + iconGap + textWidth, available);
    const int start = padding + (available - content) / 2;
    const int iconSide = juce::jmin (m_iconWidth, content);
    // The icon is never scaled down: if only 10 of its 14 pixels fit, it is drawn whole, 2 pixels
    // further left, centred on its slot.
    const float iconLeft = (float) start + (float) (iconSide - m_iconWidth) / 2.0f;
    m_iconPainter (g, { iconLeft, (float) (getHeight() - m_iconWidth) / 2.0f, (float) m_iconWidth, (float) m_iconWidth });
    const int left = content - iconSide;
    const int gap = juce::jmin (iconGap, left);
    t3b::DrawText (g, text, font, colours.text, { start + iconSide + gap, 0, left - gap, getHeight() },
                   juce::Justification::centredLeft);
}
} // namespace ncu
