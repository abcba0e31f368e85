/*
 * Runs small images and non-images through format detection and then decoding, which are separate
 * answers: a GIF is recognised by DetectImageFormat and still refused by DecodeSkinImage.
 */
#include "skin/SkinImageDecoder.h"

#include "support/SkinTestArchives.h"

#include <gtest/gtest.h>

TEST (SkinImageDecoder, DecodesPngAndJpegOnlyAndRefusesEveryOtherFormat)
{
    juce::JPEGImageFormat jpeg;
    const auto pngData = MakePng (juce::Colours::white, 5, 3);
    const auto jpegData = MakeImageFile (jpeg, juce::Colours::white, 5, 3);
    const auto gif = TinyGif();

    // The images are 5 by 3, so a decoder that swapped width and height would be noticed. The
    // "nothing" row passes a null pointer with size 0, which both functions must accept.
    const struct { const char* what; const void* data; size_t size; SkinImageFormat format; bool decodes; } cases[] = {
        { "PNG", pngData.getData(), pngData.getSize(), SkinImageFormat::png, true },
        { "JPEG", jpegData.getData(), jpegData.getSize(), SkinImageFormat::jpeg, true },
        // Issue 47: the framework's GIF loader overflowed its heap on damaged data.
        { "GIF", gif.getData(), gif.getSize(), SkinImageFormat::gif, false },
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
    // Both sides exceed 2 here, while the PNG above exceeds 4 in width alone, so one side over the
    // limit is enough to refuse.
    EXPECT_FALSE (DecodeSkinImage (jpegData.getData(), jpegData.getSize(), 2).isValid());
}
