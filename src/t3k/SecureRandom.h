#pragma once

#include <cstddef>

namespace t3k
{
/** Fills `size` bytes from the operating system's generator; false when it could not, and
    then the bytes are not to be used. Sign-in secrets come from here, never from a seeded
    juce::Random, whose output is predictable from the time. Any thread. */
bool fillSecureRandom (void* bytes, size_t size);
} // namespace t3k
