/*
 * Maps a level or a linear device value to a proportion of the bar and paints it as stacked
 * rectangles. SetLevel passes a proportion straight on, while SetValue first converts to dB and
 * may move the thresholds; both end in Show, which stores the level that paint reads.
 */
#include "widgets/VEXLMeter.h"

#include <cmath>

namespace
{
// v + 0.5 truncated toward zero: how the meter turns proportions into pixels.
int Nearest (float v)
{
    return (int) (v + 0.5f);
}

float ClampedDb (float db, float minDb, float maxDb)
{
    // Not jlimit: a caller may hand the bounds in either order.
    if (db < minDb)
        db = minDb;
    // With the bounds reversed this second test decides, so the result is maxDb whatever the
    // input.
    if (db > maxDb)
        db = maxDb;
    return db;
}

float Proportion (float p)
{
    // NaN fails every comparison and would otherwise pass through both range tests unchanged.
    if (std::isnan (p) || p < 0.0f)
        return 0.0f;
    return p > 1.0f ? 1.0f : p;
}
} // namespace

std::unique_ptr<VEXLMeter> VEXLMeter::CreateFromProperties (const PROPERTIES& properties)
{
    return std::make_unique<VEXLMeter> (properties);
}

VEXLMeter::VEXLMeter (const PROPERTIES& properties)
{
    SetProperties (properties);
}

void VEXLMeter::SetProperties (const PROPERTIES& properties)
{
    m_properties = properties;
    // Only clipAt is clamped; preclipAt is kept as given.
    m_properties.clipAt = Proportion (m_properties.clipAt);
    setBounds (m_properties.bounds);
}

void VEXLMeter::GetProperties (PROPERTIES& out) const
{
    out = m_properties;
    // The component may have been moved or resized since the record was set, so the live bounds
    // replace the stored ones.
    out.bounds = getBounds();
}

void VEXLMeter::SetLevel (float level)
{
    Show (Proportion (level));
}

void VEXLMeter::Show (float proportion)
{
    if (proportion == m_level)
        return;
    m_level = proportion;
    repaint();
}

// The floors under the logarithm keep zero and negative input finite: 0.001 gives -60 dB on the
// amplitude scale, 0.00001 gives -50 dB on the power scales. Computed thresholds are written into
// the record, so GetProperties returns them too.
float VEXLMeter::SetValue (float linear, float minDb, float maxDb)
{
    const float range = maxDb - minDb;
    const auto preclipBefore = m_properties.preclipAt, clipBefore = m_properties.clipAt;
    float db = 0.0f;
    switch (m_properties.scale)
    {
        case SCALE_AMPLITUDE_DB:
            db = ClampedDb (20.0f * std::log10 (juce::jmax (linear, 0.001f)), minDb, maxDb);
            break;
        case SCALE_POWER_DB:
            db = ClampedDb (10.0f * std::log10 (juce::jmax (linear, 0.00001f)), minDb, maxDb);
            m_properties.clipAt = (0.0f - minDb) / range;
            break;
        case SCALE_POWER_DB_FIXED:
            db = ClampedDb (10.0f * std::log10 (juce::jmax (linear, 0.00001f)), minDb, maxDb);
            // With bounds of -48 and 12 dB, 0 dB lies at 48 / 60 = 0.8 and +12 dB at 60 / 60 = 1.
            m_properties.preclipAt = (0.0f - minDb) / range;
            m_properties.clipAt = (12.0f - minDb) / range;
            break;
        default:
            Show (0.0f);
            return 0.0f;
    }
    // Show repaints only when the level changes, so moved thresholds need a repaint of their own.
    if (m_properties.preclipAt != preclipBefore || m_properties.clipAt != clipBefore)
        repaint();
    // A zero range gives NaN, which shows as an empty meter.
    Show (Proportion ((db - minDb) / range));
    return db;
}

void VEXLMeter::paint (juce::Graphics& g)
{
    const auto& p = m_properties;
    const int w = getWidth(), h = getHeight();
    auto fill = [&g] (juce::uint32 argb, int x, int y, int width, int height)
    {
        g.setColour (juce::Colour (argb));
        g.fillRect (x, y, width, height);
    };

    if (p.horizontal)
    {
        const int lit = Nearest (m_level * (float) w);
        const int pre = Nearest (p.preclipAt * (float) w);
        const int clip = Nearest (p.clipAt * (float) w);
        // The order matters: each later rectangle covers part of the earlier ones, with the unlit
        // layers first and the clip colour last in each group. A fully transparent colour, such as
        // the record's default 0, lets the layer beneath show.
        fill (p.fillColorOff, 0, 0, w, h);
        fill (p.fillColorOffPreClip, pre, 0, w - pre, h);
        fill (p.fillColorOffClip, clip, 0, w - clip, h);
        fill (p.fillColorOn, 0, 0, juce::jmin (lit, w), h);
        if (lit - pre > 0)
            fill (p.fillColorOnPreClip, pre, 0, lit - pre, h);
        if (lit - clip > 0)
            fill (p.fillColorOnClip, clip, 0, lit - clip, h);
        return;
    }

    // Vertical meters fill from the bottom; the thresholds count from there too.
    const int pre = Nearest ((1.0f - p.preclipAt) * (float) h);
    const int clip = Nearest ((1.0f - p.clipAt) * (float) h);
    // For h = 200, a level of 0.875 gives lit = 175 and top = 25. With thresholds 0.5 and 0.75,
    // pre is 100 and clip is 50, so the lit pre-clip band spans 25 to 100 and the clip band covers
    // its part from 25 to 50.
    const int lit = Nearest (m_level * (float) h);
    const int top = h - lit;
    fill (p.fillColorOff, 0, 0, w, h);
    fill (p.fillColorOffPreClip, 0, 0, w, pre);
    fill (p.fillColorOffClip, 0, 0, w, clip);
    fill (p.fillColorOn, 0, top, w, lit);
    if (top < pre)
        fill (p.fillColorOnPreClip, 0, top, w, pre - top);
    if (top < clip)
        fill (p.fillColorOnClip, 0, top, w, clip - top);
}
