#pragma once

#include "capture/view/NamCaptureView.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <cstdint>
#include <memory>
#include <vector>

/** The burst of paper over the whole view when every training succeeded: three seconds on
    the display's frame callback, fading over the last 800 ms, timed by `Clock`. Never takes
    a click and hides itself when done. A child of the view; message thread. */
class NamCaptureView::Confetti final : public juce::Component
{
public:
    struct PARTICLE
    {
        float x = 0.0f, y = 0.0f, vx = 0.0f, vy = 0.0f, angle = 0.0f, spin = 0.0f, width = 0.0f, height = 0.0f;
        juce::uint32 colour = 0;
    };

    static constexpr int kParticleCount = 160;
    static constexpr uint32_t kDurationMs = 3000;
    static constexpr uint32_t kFadeStartMs = 2200;

    Confetti();
    ~Confetti() override;

    /** A new burst from just above the middle; a burst under way starts over. */
    void Start();
    /** One display frame: the particles move by the time since the last one. */
    void OnFrame();

    /** The fade factor of the paint, `elapsedMs` after the start. */
    static float AlphaAt (uint32_t elapsedMs);
    float GetAlpha() const;
    const std::vector<PARTICLE>& GetParticles() const { return m_particles; }
    bool IsAnimating() const { return m_frames != nullptr; }

    void paint (juce::Graphics& g) override;

private:
    juce::Path m_shape;
    std::vector<PARTICLE> m_particles;
    uint32_t m_start = 0;
    uint32_t m_lastFrame = 0;
    std::unique_ptr<juce::VBlankAttachment> m_frames;

    JUCE_DECLARE_WEAK_REFERENCEABLE (Confetti)
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (Confetti)
};
