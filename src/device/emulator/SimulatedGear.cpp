/*
 * Drives, filters and adds noise to each sample, then passes it through a ring buffer. Its state
 * runs from call to call, so a signal's samples must go through one object in order.
 */
#include "device/emulator/SimulatedGear.h"

#include <algorithm>
#include <cmath>

// A seed of 0 becomes 1, because xorshift never leaves 0.
SimulatedGear::SimulatedGear (const SIMULATED_GEAR_SETTINGS& settings)
    : m_settings (settings),
      m_random (settings.seed == 0 ? 1u : settings.seed),
      m_delay ((size_t) std::max (0, settings.delaySamples), 0.0f)
{
    const double pi = 3.14159265358979323846;
    // The filter's share per sample: 9000 Hz gives 1 - exp (-1.178), about 0.69.
    m_coefficient = (float) (1.0 - std::exp (-2.0 * pi * (double) m_settings.lowPassHz / 48000.0));
}

float SimulatedGear::Process (float x) noexcept
{
    const float driven = std::tanh (m_settings.drive * x);
    m_state += m_coefficient * (driven - m_state);

    // xorshift32: the same noise for the same seed on every machine.
    m_random ^= m_random << 13;
    m_random ^= m_random >> 17;
    m_random ^= m_random << 5;
    // The top 24 bits map to -1 up to just below 1: 0 gives -1, 8388608 gives 0.
    const float uniform = (float) (m_random >> 8) * (2.0f / 16777216.0f) - 1.0f;
    const float y = m_settings.gain * m_state + m_settings.noise * uniform;

    if (m_delay.empty())
        return y;
    // Read before it is overwritten: the slot holds the value from m_delay.size() calls ago.
    const float out = m_delay[m_delayIndex];
    m_delay[m_delayIndex] = y;
    m_delayIndex = (m_delayIndex + 1) % m_delay.size();
    return out;
}
