#pragma once

#include <juce_core/juce_core.h>

/** Reads the pixel size that a PNG, GIF or JPEG header claims, without decoding, so
    that the skin store never asks the decoders for an absurd allocation. False when
    the data is none of these or its header is cut short. Any thread. */
bool ProbeImageSize (const void* data, size_t size, int& width, int& height);
