#pragma once

#include <juce_audio_basics/juce_audio_basics.h>

#include <cstdint>
#include <vector>

// Block-data images as the copy and paste jobs send them; pure functions, any thread.

/** Points the image's header at another block, in the model of the image; false (image
    untouched) when it does not start with a block-data header. */
bool RetargetBlockData (int blockId, juce::MemoryBlock& image);
/** Appends a block-data image for the model: header, data messages of at most the
    model's chunk of values, end. */
void BuildBlockDataImage (uint8_t model, int blockId, const std::vector<int32_t>& values, juce::MemoryBlock& out);
