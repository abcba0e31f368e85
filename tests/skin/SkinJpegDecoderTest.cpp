/*
 * Decodes a JPEG written by JUCE, then refuses copies of one whose header or length has been
 * damaged. FrameHeader finds where the size fields start, and the damaged copies are patched or
 * cut relative to that place.
 */
#include "skin/SkinJpegDecoder.h"

#include "support/SkinTestArchives.h"

#include <gtest/gtest.h>

namespace
{
// Full quality keeps the loss on a flat colour small enough for the tolerance in Near.
juce::MemoryBlock Jpeg (juce::Colour colour, int width, int height)
{
    juce::JPEGImageFormat jpeg;
    jpeg.setQuality (1.0f);
    return MakeImageFile (jpeg, colour, width, height);
}

/** The offset of the baseline frame header (FF C0) that carries the size. */
size_t FrameHeader (const juce::MemoryBlock& data)
{
    // The search starts behind the two-byte start marker, and the bound i + 1 keeps the second
    // byte of the pair inside the data.
    for (size_t i = 2; i + 1 < data.getSize(); ++i)
        if ((uint8_t) data[i] == 0xff && (uint8_t) data[i + 1] == 0xc0)
            return i;
    ADD_FAILURE() << "no frame header";
    return 0;
}

// Allows a difference of up to 7 per channel because JPEG does not keep exact colours. The channel
// values are promoted to int, so a negative difference is handled by abs.
bool Near (juce::Colour a, juce::Colour b)
{
    return std::abs (a.getRed() - b.getRed()) < 8 && std::abs (a.getGreen() - b.getGreen()) < 8
        && std::abs (a.getBlue() - b.getBlue()) < 8;
}
} // namespace

TEST (SkinJpegDecoder, DecodesWhatTheFrameworkWrites)
{
    const juce::Colour colour (0xff3080c0);
    const auto data = Jpeg (colour, 24, 10);
    const auto image = DecodeJpegImage (data.getData(), data.getSize(), 8192);
    ASSERT_TRUE (image.isValid());
    EXPECT_EQ (image.getWidth(), 24);
    EXPECT_EQ (image.getHeight(), 10);
    EXPECT_TRUE (Near (image.getPixelAt (0, 0), colour)) << image.getPixelAt (0, 0).toDisplayString (false);
    // This is the last pixel of the 24 by 10 image, so decoding must have reached the end.
    EXPECT_TRUE (Near (image.getPixelAt (23, 9), colour));
}

// Issue 47: through the framework's loader a JPEG with a bad size divided by zero
// inside libjpeg, and damaged data decoded on past the error.
TEST (SkinJpegDecoder, RefusesDamagedSizesAndDataThatEndsEarly)
{
    const auto good = Jpeg (juce::Colours::orange, 24, 10);
    const auto frame = FrameHeader (good);
    // Offsets count from the FF of the frame marker: after 2 marker, 2 length and 1 precision
    // byte, the height is at 5, the width at 7, the component count at 9 and the first sampling
    // byte at 11. It patches a copy, so good stays intact for the other rows.
    auto patched = [&] (size_t offset, std::initializer_list<uint8_t> bytes)
    {
        juce::MemoryBlock data (good);
        size_t at = frame + offset;
        for (auto b : bytes)
            data[at++] = (char) b;
        return data;
    };
    // The width bytes 0xff, 0xff claim 65535, over the limit of 8192. The header cut at frame + 6
    // leaves the first of the two height bytes and nothing after it.
    const struct { const char* what; juce::MemoryBlock data; int maxSide; } cases[] = {
        { "height 0", patched (5, { 0, 0 }), 8192 },
        { "width 0", patched (7, { 0, 0 }), 8192 },
        { "no components", patched (9, { 0 }), 8192 },
        { "sampling factor 0", patched (11, { 0x00 }), 8192 },
        { "wider than allowed", patched (7, { 0xff, 0xff }), 8192 },
        { "taller than allowed", good, 9 },
        { "cut in the header", juce::MemoryBlock (good.getData(), frame + 6), 8192 },
        { "cut in the pixels", juce::MemoryBlock (good.getData(), good.getSize() - 40), 8192 },
        { "only the start", juce::MemoryBlock ("\xff\xd8\xff", 3), 8192 },
        { "not a JPEG", juce::MemoryBlock ("\x89PNG\r\n\x1a\n....", 12), 8192 },
    };
    for (const auto& c : cases)
        EXPECT_FALSE (DecodeJpegImage (c.data.getData(), c.data.getSize(), c.maxSide).isValid()) << c.what;
    EXPECT_FALSE (DecodeJpegImage (nullptr, 10, 8192).isValid());
}
