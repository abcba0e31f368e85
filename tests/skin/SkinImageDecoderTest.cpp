#include "skin/SkinImageDecoder.h"

#include "support/SkinTestArchives.h"

#include <gtest/gtest.h>

namespace
{
// The smallest GIF: one transparent pixel.
const unsigned char kGif[] = { 'G', 'I', 'F', '8', '9', 'a', 1, 0, 1, 0, 0x80, 0, 0, 0xff, 0xff, 0xff, 0, 0, 0,
                               0x21, 0xf9, 4, 1, 0, 0, 0, 0, 0x2c, 0, 0, 0, 0, 1, 0, 1, 0, 0, 2, 2, 0x44, 1, 0, 0x3b };

juce::MemoryBlock Encoded (juce::ImageFileFormat& format)
{
    juce::Image image (juce::Image::ARGB, 5, 3, true);
    image.clear (image.getBounds(), juce::Colours::white);
    juce::MemoryOutputStream out;
    format.writeImageToStream (image, out);
    return out.getMemoryBlock();
}
} // namespace

TEST (SkinImageDecoder, DecodesPngAndJpegOnlyAndRefusesEveryOtherFormat)
{
    juce::PNGImageFormat png;
    juce::JPEGImageFormat jpeg;
    const auto pngData = Encoded (png);
    const auto jpegData = Encoded (jpeg);

    const struct { const char* what; const void* data; size_t size; SkinImageFormat format; bool decodes; } cases[] = {
        { "PNG", pngData.getData(), pngData.getSize(), SkinImageFormat::png, true },
        { "JPEG", jpegData.getData(), jpegData.getSize(), SkinImageFormat::jpeg, true },
        // Issue 47: the framework's GIF loader overflowed its heap on damaged data.
        { "GIF", kGif, sizeof (kGif), SkinImageFormat::gif, false },
        { "text", "<svg/>", 6, SkinImageFormat::none, false },
        { "nothing", nullptr, 0, SkinImageFormat::none, false },
    };
    for (const auto& c : cases)
    {
        EXPECT_EQ (DetectImageFormat (c.data, c.size), c.format) << c.what;
        const auto image = DecodeSkinImage (c.data, c.size, 8192);
        EXPECT_EQ (image.isValid(), c.decodes) << c.what;
        if (c.decodes)
        {
            EXPECT_EQ (image.getWidth(), 5) << c.what;
            EXPECT_EQ (image.getHeight(), 3) << c.what;
        }
    }
    // Larger than allowed in either direction: refused before decoding.
    EXPECT_FALSE (DecodeSkinImage (pngData.getData(), pngData.getSize(), 4).isValid());
    EXPECT_FALSE (DecodeSkinImage (jpegData.getData(), jpegData.getSize(), 2).isValid());
}
