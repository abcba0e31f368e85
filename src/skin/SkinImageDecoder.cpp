/*
 * Chooses a decoder for image bytes by their leading signature, once the size claimed in the
 * header has passed the limit. Probing comes first, so neither decoder is started for an oversized
 * header.
 */
#include "skin/SkinImageDecoder.h"

#include "skin/SkinImageProbe.h"
#include "skin/SkinJpegDecoder.h"
#include "skin/SkinPngDecoder.h"

namespace
{
bool StartsWith (const void* data, size_t size, const char* signature, size_t length)
{
    // The length test must come first, or memcmp would read beyond short data.
    return size >= length && std::memcmp (data, signature, length) == 0;
}
} // namespace

SkinImageFormat DetectImageFormat (const void* data, size_t size)
{
    if (data == nullptr)
        return SkinImageFormat::none;
    if (StartsWith (data, size, "\x89PNG\r\n\x1a\n", 8))
        return SkinImageFormat::png;
    if (StartsWith (data, size, "\xff\xd8\xff", 3))
        return SkinImageFormat::jpeg;
    if (StartsWith (data, size, "GIF", 3))
        return SkinImageFormat::gif;
    return SkinImageFormat::none;
}

juce::Image DecodeSkinImage (const void* data, size_t size, int maxSide)
{
    int width = 0, height = 0;
    if (! ProbeImageSize (data, size, width, height) || width <= 0 || height <= 0 || width > maxSide || height > maxSide)
        return {};
    switch (DetectImageFormat (data, size))
    {
        case SkinImageFormat::png: return DecodePngImage (data, size);
        case SkinImageFormat::jpeg: return DecodeJpegImage (data, size, maxSide);
        // GIF data is recognised, so a caller can tell it from a non-image, but it still yields an
        // invalid image.
        case SkinImageFormat::gif:
        case SkinImageFormat::none: break;
    }
    return {};
}
