#pragma once

#include <juce_audio_basics/juce_audio_basics.h>

#include <vector>

namespace ncu
{
/** `count` peak magnitudes (0..1) of channel 0, one per equal span of the buffer; empty
    when count is 0 or less or the buffer has no channel or no sample. Any thread. */
std::vector<float> MakeWaveform (const juce::AudioBuffer<float>& buffer, int count);
} // namespace ncu
