/*
 * Draws a level bar with a peak line, upright or lying, and picks the colours for level states.
 * The caller supplies level, peak and clip state separately; the meter derives none of them from
 * the others and does no decay or hold. Setters store a value and request a repaint only when it
 * changed, and paint turns the stored decibels into bar positions through LevelFraction.
 */
#include "capture/kit/LevelMeter.h"

#include "capture/kit/KitFields.h"

#include <cmath>

namespace ncu
{
// Low is amber in both modes. With meter set, only OK gets the bright green and the other states
// share a darker one; without it, only clipping stands out, in red.
juce::Colour LevelColour (int state, bool meter)
{
    if (state == LEVEL_LOW)
        return juce::Colour (0xfff5a623);
    if (meter)
        return juce::Colour (state == LEVEL_OK ? 0xff00dd7a : 0xff1f8f5c);
    return juce::Colour (state == LEVEL_CLIP ? 0xffff6b6b : 0xff7fd07f);
}

LevelMeter::LevelMeter (int kind, bool vertical) : m_kind (kind), m_vertical (vertical)
{
    setInterceptsMouseClicks (true, false);
    getProperties().set ("ncuTipBeside", true);
}

void LevelMeter::SetColour (juce::Colour colour)
{
    if (colour != m_colour)
    {
        m_colour = colour;
        repaint();
    }
}

void LevelMeter::SetLevel (float db)
{
    if (db != m_level)
    {
        m_level = db;
        repaint();
    }
}

void LevelMeter::SetPeak (float db)
{
    if (db != m_peak)
    {
        m_peak = db;
        repaint();
    }
}

// The flag turns the whole bar red and stays until it is cleared here or by Reset.
void LevelMeter::SetClipped (bool clipped)
{
    if (clipped != m_clipped)
    {
        m_clipped = clipped;
        repaint();
    }
}

// Leaves the colour and the tooltip alone, and repaints even if nothing changed.
void LevelMeter::Reset()
{
    m_clipped = false;
    m_level = m_peak = -120.0f;
    repaint();
}

void LevelMeter::SetTip (const juce::String& text)
{
    // The qualifier is required: inside the class the member's name hides the free function.
    ncu::SetTip (*this, text);
}

void LevelMeter::paint (juce::Graphics& g)
{
    auto box = getLocalBounds().toFloat();
    // Kind 2 gives up 6 px on each side; upright, that is the room its brackets need, 5 px out
    // plus half of their 2 px stroke.
    if (m_kind == 2)
        box = m_vertical ? box.reduced (6.0f, 0.0f) : box.reduced (0.0f, 6.0f);
    const float radius = m_vertical ? 3.0f : 4.0f;
    g.setColour (juce::Colours::black);
    g.fillRoundedRectangle (box, radius);

    const juce::Rectangle<float> inner (box.getX() + 1.0f, box.getY() + 1.0f, juce::jmax (box.getWidth() - 2.0f, 0.0f),
                                        juce::jmax (box.getHeight() - 2.0f, 0.0f));
    {
        juce::Graphics::ScopedSaveState state (g);
        // Keeps the peak line off the border when it sits at either end. The clip ends with this
        // block, as the border and brackets lie outside it.
        g.reduceClipRegion (inner.toNearestInt());
        const float level = LevelFraction (m_level);
        if (level > 0.0f)
        {
            g.setColour (juce::Colour (m_clipped ? 0xffff3b30 : 0xff19b5e8));
            // Upright bars grow from the bottom: a fraction of 0.25 in 100 px fills the lowest 25.
            if (m_vertical)
                g.fillRect (inner.withTop (inner.getBottom() - level * inner.getHeight()));
            else
                g.fillRect (inner.withWidth (level * inner.getWidth()));
        }
        if (m_kind == 1)
        {
            // A faint mark of where clipping starts: a solid red segment at rest read as a lit clip light.
            g.setColour (juce::Colour ((juce::uint8) 150, (juce::uint8) 24, (juce::uint8) 18, 0.3f));
            // The mark covers the last 7.5 % of the scale, 15 px of 200, and lies over the bar,
            // which shows through it.
            if (m_vertical)
                g.fillRect (inner.withHeight (0.075f * inner.getHeight()));
            else
                g.fillRect (inner.withLeft (inner.getX() + 0.925f * inner.getWidth()));
        }
        const float peak = LevelFraction (m_peak);
        if (peak > 0.0f)
        {
            g.setColour (juce::Colours::white);
            // The 2 px line is centred on the peak: 0.8 of 100 px covers 79 to 81 above the
            // bottom.
            if (m_vertical)
                g.fillRect (inner.getX(), inner.getBottom() - peak * inner.getHeight() - 1.0f, inner.getWidth(), 2.0f);
            else
                g.fillRect (inner.getX() + peak * inner.getWidth() - 1.0f, inner.getY(), 2.0f, inner.getHeight());
        }
    }
    g.setColour (juce::Colour (0xff3a3a3a));
    g.drawRoundedRectangle (box.reduced (0.5f), radius, 1.0f);

    if (m_kind == 2 && m_vertical)
    {
        // The brackets embrace the upper half of the bar, open towards it on both sides, and are
        // the one part drawn in the colour from SetColour.
        const float top = inner.getY(), middle = inner.getY() + inner.getHeight() / 2.0f;
        juce::Path brackets;
        brackets.startNewSubPath (box.getX() - 2.0f, top);
        brackets.lineTo (box.getX() - 5.0f, top);
        brackets.lineTo (box.getX() - 5.0f, middle);
        brackets.lineTo (box.getX() - 2.0f, middle);
        brackets.startNewSubPath (box.getRight() + 2.0f, top);
        brackets.lineTo (box.getRight() + 5.0f, top);
        brackets.lineTo (box.getRight() + 5.0f, middle);
        brackets.lineTo (box.getRight() + 2.0f, middle);
        g.setColour (m_colour);
        g.strokePath (brackets, juce::PathStrokeType (2.0f, juce::PathStrokeType::mitered, juce::PathStrokeType::butt));
    }
}
} // namespace ncu
