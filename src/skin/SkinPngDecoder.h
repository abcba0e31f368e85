#pragma once

#include <juce_graphics/juce_graphics.h>

/** Decodes PNG data with libpng and an error handler that really jumps back. The
    framework's own PNG loader cannot recover from a libpng error (its handler returns
    into a dead stack frame), so damaged PNG data from an archive must never reach it.
    An invalid image when the data does not decode. Any thread. */
juce::Image DecodePngImage (const void* data, size_t size);
