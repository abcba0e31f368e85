#pragma once

#include <juce_graphics/juce_graphics.h>

/** The image formats an entry may begin like. */
enum class SkinImageFormat { none, png, jpeg, gif };

/** The format the data's signature names; none when it names no image. Any thread. */
SkinImageFormat DetectImageFormat (const void* data, size_t size);

/** Decodes image data from an archive or a file through the bounded readers only:
    PNG and JPEG whose header claims at most maxSide pixels a side. Every other format
    is refused as damaged: the framework's GIF loader overflows its heap on damaged
    data. An invalid image when refused. Any thread. */
juce::Image DecodeSkinImage (const void* data, size_t size, int maxSide);
