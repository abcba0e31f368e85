#pragma once

/** The level at the emulated unit's analog IN 2, where the gear's return comes in: the
    emulated USB audio publishes each block's peak of what comes back, and the emulator's
    meter read of the recorded level takes the highest since the last read, as the real
    unit's meter does. Process-wide, like the one unit on its cable; lock-free, any thread. */
namespace EmulatedAnalogInput
{
/** A block's peak, linear (1.0 full scale); keeps the highest until it is taken. */
void Publish (float peak) noexcept;
/** The highest peak since the last call, then 0; 0 when nothing was published. */
float TakePeak() noexcept;
} // namespace EmulatedAnalogInput
