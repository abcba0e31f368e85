#include "skin/SkinPngDecoder.h"

#include <png.h>

juce::Image DecodePngImage (const void* data, size_t size)
{
    if (data == nullptr || size == 0)
        return {};

    png_image png {};
    png.version = PNG_IMAGE_VERSION;
    if (png_image_begin_read_from_memory (&png, data, size) == 0)
        return {};

    png.format = PNG_FORMAT_BGRA;
    const auto width = (int) png.width, height = (int) png.height;
    if (width <= 0 || height <= 0)
    {
        png_image_free (&png);
        return {};
    }

    juce::HeapBlock<juce::uint8> pixels ((size_t) width * (size_t) height * 4);
    if (png_image_finish_read (&png, nullptr, pixels.get(), width * 4, nullptr) == 0)
    {
        png_image_free (&png);
        return {};
    }

    juce::Image image (juce::Image::ARGB, width, height, false);
    juce::Image::BitmapData bitmap (image, juce::Image::BitmapData::writeOnly);
    for (int y = 0; y < height; ++y)
    {
        const auto* src = pixels.get() + (size_t) y * (size_t) width * 4;
        for (int x = 0; x < width; ++x, src += 4)
            bitmap.setPixelColour (x, y, juce::Colour (src[2], src[1], src[0], src[3]));
    }
    return image;
}
