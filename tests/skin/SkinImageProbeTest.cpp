/*
 * Checks reading an image's size from its header without decoding it, and then the PNG decoder
 * itself. Encode supplies the PNG and JPEG input for both, and the failing cases are made by
 * shortening or altering that data.
 */
#include "skin/SkinImageProbe.h"
#include "skin/SkinPngDecoder.h"

#include <gtest/gtest.h>

namespace
{
// Draws opaque red with one fully transparent and one half transparent pixel, so that a format
// with alpha has three kinds of pixel to carry.
juce::MemoryBlock Encode (juce::ImageFileFormat& format, int width, int height)
{
    juce::Image image (juce::Image::ARGB, width, height, true);
    image.clear (image.getBounds(), juce::Colour (0xffff0000));
    image.setPixelAt (0, 0, juce::Colour (0x00000000));
    image.setPixelAt (1, 0, juce::Colour (0x8020c040));
    juce::MemoryOutputStream out;
    format.writeImageToStream (image, out);
    return out.getMemoryBlock();
}
} // namespace

TEST (SkinImageProbe, ReadsTheClaimedSizeOfEachFormat)
{
    juce::PNGImageFormat png;
    juce::JPEGImageFormat jpeg;
    const auto pngData = Encode (png, 7, 5);
    const auto jpegData = Encode (jpeg, 9, 3);
    const unsigned char gif[] = { 'G', 'I', 'F', '8', '9', 'a', 4, 0, 2, 0, 0, 0, 0,
                                  0x21, 0xf9, 4, 0, 0, 0, 0, 0, 0x2c, 0, 0, 0, 0, 0x10, 0x27, 0x20, 0x4e, 0 };

    // Twenty bytes of a PNG are 8 of signature, 8 of chunk head and 4 of width, so the data ends
    // before the height and the probe must fail.
    const struct { const void* data; size_t size; bool ok; int width, height; } cases[] = {
        { pngData.getData(), pngData.getSize(), true, 7, 5 },
        { jpegData.getData(), jpegData.getSize(), true, 9, 3 },
        { gif, sizeof (gif), true, 10000, 20000 }, // the image descriptor claims more than the screen
        { pngData.getData(), 20, false, 0, 0 },
        { gif, 16, false, 0, 0 },
        { "text", 4, false, 0, 0 },
        { nullptr, 0, false, 0, 0 },
    };
    for (const auto& c : cases)
    {
        int w = 0, h = 0;
        EXPECT_EQ (ProbeImageSize (c.data, c.size, w, h), c.ok);
        if (c.ok)
        {
            EXPECT_EQ (w, c.width);
            EXPECT_EQ (h, c.height);
        }
    }
}

TEST (SkinPngDecoder, DecodesValidDataAndRefusesDamagedData)
{
    juce::PNGImageFormat png;
    auto data = Encode (png, 6, 4);
    const auto image = DecodePngImage (data.getData(), data.getSize());
    ASSERT_TRUE (image.isValid());
    EXPECT_EQ (image.getWidth(), 6);
    EXPECT_EQ (image.getHeight(), 4);
    EXPECT_EQ (image.getPixelAt (2, 2), juce::Colour (0xffff0000));
    // Only alpha is compared, since the colour of a fully transparent pixel has no meaning.
    EXPECT_EQ (image.getPixelAt (0, 0).getAlpha(), 0);
    // Translucent pixels read back as the framework's own decoder reads them.
    EXPECT_EQ (image.getPixelAt (1, 0), juce::ImageFileFormat::loadFrom (data.getData(), data.getSize()).getPixelAt (1, 0));

    juce::MemoryBlock badCrc (data);
    // Offset 29 is the first checksum byte of the header chunk: 8 signature, 4 length, 4 type and
    // 13 data bytes come before it. Flipping all its bits guarantees a mismatch.
    badCrc[29] = (char) (badCrc[29] ^ 0xff);
    // Twenty bytes take away the 12-byte end chunk and the last 8 bytes of the chunk before it.
    juce::MemoryBlock cut (data.getData(), data.getSize() - 20);
    EXPECT_FALSE (DecodePngImage (badCrc.getData(), badCrc.getSize()).isValid());
    EXPECT_FALSE (DecodePngImage (cut.getData(), cut.getSize()).isValid());
    EXPECT_FALSE (DecodePngImage ("x", 1).isValid());
}
