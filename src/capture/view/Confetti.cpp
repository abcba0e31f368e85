/*
 * Simulates and paints a short burst of coloured rectangles. Start() fills the particle list and
 * attaches to the display's refresh; each OnFrame() then moves the particles by the elapsed time
 * and repaints, until the duration is over and the list is emptied. An empty list is the mark of a
 * finished burst, which both OnFrame() and its posted clean-up test.
 */
#include "capture/view/Confetti.h"

#include "core/Clock.h"

#include <cmath>

namespace
{
// Speeds below are in pixels per frame of this length, whatever the display's real rate.
constexpr double kFrameMs = 1000.0 / 60.0;
constexpr juce::uint32 kColours[] = { 0xffffcc00, 0xff00ccff, 0xff7fd07f, 0xffff6b6b, 0xffffffff, 0xffc9adec };
} // namespace

NamCaptureView::Confetti::Confetti()
{
    // A unit square centred on the origin, so that paint() can scale it to size and turn it about
    // its own middle.
    m_shape.addRectangle (-0.5f, -0.5f, 1.0f, 1.0f);
    setInterceptsMouseClicks (false, false);
    setWantsKeyboardFocus (false);
    setVisible (false);
}

// The frame callback captures this, so it ends before the rest is torn down.
NamCaptureView::Confetti::~Confetti() { m_frames.reset(); }

void NamCaptureView::Confetti::Start()
{
    auto& random = juce::Random::getSystemRandom();
    const auto r = [&random] { return random.nextFloat(); };
    const float w = (float) getWidth(), h = (float) getHeight();
    m_particles.clear();
    m_particles.reserve (kParticleCount);
    for (int i = 0; i < kParticleCount; ++i)
    {
        PARTICLE p;
        p.x = w * 0.5f + (r() - 0.5f) * 200.0f;
        p.y = h * 0.42f;
        p.vx = (r() - 0.5f) * 16.0f;
        // Upwards, between 6 and 18 pixels per frame, as y grows downwards.
        p.vy = -6.0f - r() * 12.0f;
        p.angle = r() * 6.28f;
        p.spin = (r() - 0.5f) * 0.4f;
        p.width = r() * 6.0f + 6.0f;
        p.height = r() * 4.0f + 3.0f;
        // The 6 is the number of entries in kColours; change both together.
        p.colour = kColours[random.nextInt (6)];
        m_particles.push_back (p);
    }
    m_start = m_lastFrame = Clock::Get().Now();
    setVisible (true);
    // Over the notice that was just opened, which keeps the keyboard.
    toFront (false);
    if (m_frames == nullptr)
        m_frames = std::make_unique<juce::VBlankAttachment> (this, [this] { OnFrame(); });
    repaint();
}

void NamCaptureView::Confetti::OnFrame()
{
    const auto now = Clock::Get().Now();
    // Time since the last frame, in 60 Hz frames: 33.3 ms gives 2, and a 100 ms stall gives 4
    // instead of 6, so particles don't leap. The unsigned difference stays right when the counter
    // wraps.
    const double dt = juce::jlimit (0.0, 4.0, (double) (uint32_t) (now - m_lastFrame) / kFrameMs);
    const auto drag = (float) std::pow (0.99, dt);
    const auto step = (float) dt;
    m_lastFrame = now;
    const uint32_t elapsed = now - m_start;
    if (elapsed < kDurationMs)
    {
        for (auto& p : m_particles)
        {
            p.vx *= drag;
            p.vy += 0.35f * step;
            p.x += p.vx * step;
            p.y += p.vy * step;
            p.angle += p.spin * step;
        }
        repaint();
        return;
    }
    // Frames may still arrive before the posted reset; this keeps them from posting it again.
    if (m_particles.empty())
        return;
    m_particles.clear();
    setVisible (false);
    // The attachment cannot be deleted from inside its own callback.
    juce::MessageManager::callAsync ([weak = juce::WeakReference<Confetti> (this)] {
        // A Start() in the meantime has refilled the list and reuses the attachment, which must
        // then stay.
        if (auto* self = weak.get(); self != nullptr && self->m_particles.empty())
            self->m_frames.reset();
    });
}

float NamCaptureView::Confetti::AlphaAt (uint32_t elapsedMs)
{
    if (elapsedMs <= kFadeStartMs)
        return 1.0f;
    // At 2600 ms this is 1 - 400 / 800 = 0.5; past the end the clamp holds it at 0.
    return juce::jlimit (0.0f, 1.0f, 1.0f - (float) (elapsedMs - kFadeStartMs) / (float) (kDurationMs - kFadeStartMs));
}

float NamCaptureView::Confetti::GetAlpha() const { return AlphaAt (Clock::Get().Now() - m_start); }

void NamCaptureView::Confetti::paint (juce::Graphics& g)
{
    const float alpha = GetAlpha();
    if (alpha <= 0.0f)
        return;
    for (const auto& p : m_particles)
    {
        const juce::Colour colour (p.colour);
        g.setColour (colour.withMultipliedAlpha (alpha));
        g.fillPath (m_shape, juce::AffineTransform::scale (p.width, p.height).rotated (p.angle).translated (p.x, p.y));
    }
}
