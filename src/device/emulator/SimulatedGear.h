#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

/** How the simulated amplifier between the emulated USB outputs and inputs sounds. */
struct SIMULATED_GEAR_SETTINGS
{
    /** Samples between the gear's input and its output. */
    int delaySamples = 37;
    /** Input drive before the tanh stage. */
    float drive = 1.5f;
    /** Output gain after the stage and the filter. */
    float gain = 0.7f;
    /** One-pole low-pass corner at 48 kHz. */
    float lowPassHz = 9000.0f;
    /** Peak of the uniform noise added to the output; 0 for none. */
    float noise = 1.0e-4f;
    uint32_t seed = 0x5eed1234u;
};

/** A deterministic stand-in for an amplifier: delay, drive into tanh, one-pole low-pass,
    gain and seeded noise. The same settings always give the same output for the same
    input. Its delay line is allocated up front, so `Process` never allocates. One
    thread at a time. */
class SimulatedGear
{
public:
    explicit SimulatedGear (const SIMULATED_GEAR_SETTINGS& settings = {});

    /** One sample in, one out. Before the first input has passed the delay the output
        is exact silence (the noise is added before the delay). */
    float Process (float x) noexcept;

    const SIMULATED_GEAR_SETTINGS& GetSettings() const { return m_settings; }

private:
    SIMULATED_GEAR_SETTINGS m_settings;
    float m_coefficient = 1.0f;
    float m_state = 0.0f;
    uint32_t m_random = 1;
    std::vector<float> m_delay;
    size_t m_delayIndex = 0;
};
