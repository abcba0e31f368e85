#pragma once

#include <juce_graphics/juce_graphics.h>

/** Decodes JPEG data with libjpeg under an error handler that jumps back to us. The
    framework's JPEG loader lets libjpeg carry on after an error (its handler only
    sets a flag and returns), which ends in a division by zero on damaged sizes, so
    JPEG data from outside must never reach it. The claimed size is checked against
    maxSide before any pixel is decoded, data that ends early is damaged rather than
    padded, and the scan count and memory are bounded. An invalid image when the
    data does not decode. Any thread. */
juce::Image DecodeJpegImage (const void* data, size_t size, int maxSide);
