/*
 * Draws peaks as bars mirrored about a centre line, with time lines behind and a playhead in
 * front. SetWaveform works out the scale once and paint applies it to each bar. Bars fill the
 * inner width whatever m_length is, so the length set must match the points for the time lines to
 * agree with them.
 */
#include "capture/kit/WaveformView.h"

#include <algorithm>
#include <cmath>

namespace ncu
{
WaveformView::WaveformView()
{
    setInterceptsMouseClicks (false, false);
}

void WaveformView::SetWaveform (std::vector<float> points)
{
    m_points = std::move (points);
    float largest = 0.0f;
    for (auto p : m_points)
        largest = std::max (largest, std::abs (p));
    // The largest peak reaches 95% of the half height: 0.5 gives a scale of 1.9. Near silence
    // stays at 1, which avoids dividing by zero.
    m_scale = largest > 0.00001f ? 0.95f / largest : 1.0f;
    repaint();
}

void WaveformView::SetPlayhead (float fraction)
{
    if (fraction == m_playhead)
        return;
    m_playhead = fraction;
    repaint();
}

void WaveformView::SetLength (double seconds)
{
    // Written as a negation so that NaN is refused too; TimeToX divides by m_length.
    if (! (seconds > 0.0) || seconds == m_length)
        return;
    m_length = seconds;
    repaint();
}

float WaveformView::TimeToX (double seconds) const
{
    // The axis lies inside a 1 pixel border: with x 10, width 192 and length 190, 60 seconds falls
    // at 71.
    return (float) (getX() + 1 + seconds / m_length * std::max (getWidth() - 2, 0));
}

void WaveformView::paint (juce::Graphics& g)
{
    // Painted in local coordinates: the same geometry as TimeToX without the view's origin.
    const auto w = (float) getWidth(), h = (float) getHeight();
    const float e = std::max (h - 2.0f, 0.0f), f = e / 2.0f, t = std::max (w - 2.0f, 0.0f);
    const float left = 1.0f, top = 1.0f;

    g.setColour (juce::Colour (0xff000000));
    g.fillRoundedRectangle (0.0f, 0.0f, w, h, 4.0f);

    {
        juce::Graphics::ScopedSaveState state (g);
        g.reduceClipRegion (juce::Rectangle<float> (left, top, t, e).toNearestInt());

        g.setColour (juce::Colour (0xff2c2c2c));
        for (double seconds : { 60.0, 120.0 })
        {
            const float x = TimeToX (seconds) - (float) getX();
            g.fillRect (x - 0.5f, top, 1.0f, e);
        }
        g.fillRect (left, top + f, t, 1.0f);

        if (! m_points.empty())
        {
            g.setColour (juce::Colour (0xff19b5e8));
            const float s = t / (float) m_points.size();
            for (size_t i = 0; i < m_points.size(); ++i)
            {
                const float scaled = m_points[i] * m_scale;
                const float gap = scaled < 1.0f ? scaled * f : f;
                // Bars leave a 0.25 gap but stay at least 0.5 wide, so many points in a narrow
                // view overlap rather than vanish.
                if (gap > 0.0f)
                    g.fillRect (left + (float) i * s, top + f - gap, std::max (s - 0.25f, 0.5f), 2.0f * gap);
            }
        }

        // Any negative playhead draws no line.
        if (m_playhead >= 0.0f)
        {
            g.setColour (juce::Colour (0xffffffff));
            // At the end the line would start at the inner right edge and be clipped away:
            // it stays inside.
            const float x = std::min (left + m_playhead * t, left + std::max (t - 1.5f, 0.0f));
            g.fillRect (x, top, 1.5f, e);
        }
    }

    g.setColour (juce::Colour (0xff3a3a3a));
    g.drawRoundedRectangle (0.5f, 0.5f, std::max (w - 1.0f, 0.0f), std::max (h - 1.0f, 0.0f), 4.0f, 1.0f);
}
} // namespace ncu
