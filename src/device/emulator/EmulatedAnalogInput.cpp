/*
 * Keeps one process-wide peak that writers raise by compare-and-swap and a reader takes and resets
 * in a single exchange.
 */
#include "device/emulator/EmulatedAnalogInput.h"

#include <atomic>

namespace
{
std::atomic<float> g_peak { 0.0f };
} // namespace

void EmulatedAnalogInput::Publish (float peak) noexcept
{
    auto held = g_peak.load (std::memory_order_relaxed);
    // A failed exchange reloads held, so a peak that is no longer the highest gives up.
    while (peak > held && ! g_peak.compare_exchange_weak (held, peak, std::memory_order_relaxed))
    {
    }
}

float EmulatedAnalogInput::TakePeak() noexcept
{
    return g_peak.exchange (0.0f, std::memory_order_relaxed);
}
