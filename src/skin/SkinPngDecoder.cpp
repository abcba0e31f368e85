/*
 * Decodes PNG data held in memory into an ARGB image through libpng. ReadHeader sets up transforms
 * that bring the rows to four bytes a pixel, blue first; ReadRows then fills a plain buffer, which
 * is copied into the image only after it succeeds. A libpng error jumps to the setjmp of whichever
 * of the two is running, so calls that read data belong inside them.
 */
#include "skin/SkinPngDecoder.h"

#include <png.h>

namespace
{
struct MemorySource
{
    const png_byte* data;
    size_t size;
    size_t position;
};

void ReadFromMemory (png_structp png, png_bytep out, png_size_t length)
{
    auto* source = static_cast<MemorySource*> (png_get_io_ptr (png));
    // The position never passes size, so the subtraction cannot wrap, as a sum of position and
    // length could. png_error does not return.
    if (source->size - source->position < length)
        png_error (png, "read past the end of the data");
    memcpy (out, source->data + source->position, length);
    source->position += length;
}

void OnError (png_structp png, png_const_charp) { png_longjmp (png, 1); }
void OnWarning (png_structp, png_const_charp) {}

// The two functions that call setjmp hold no object with a destructor, so the jump
// back out of libpng skips nothing that needs cleaning up.
bool ReadHeader (png_structp png, png_infop info, MemorySource* source, png_uint_32* width, png_uint_32* height)
{
    if (setjmp (png_jmpbuf (png)))
        return false;
    png_set_read_fn (png, source, ReadFromMemory);
    png_read_info (png, info);
    int bitDepth = 0, colourType = 0;
    png_get_IHDR (png, info, width, height, &bitDepth, &colourType, nullptr, nullptr, nullptr);

    // Together these turn palette, grey, 16-bit and transparency variants into 8-bit colour
    // channels, with 0xff added where there is no alpha.
    png_set_expand (png);
    png_set_strip_16 (png);
    if (colourType == PNG_COLOR_TYPE_GRAY || colourType == PNG_COLOR_TYPE_GRAY_ALPHA)
        png_set_gray_to_rgb (png);
    png_set_filler (png, 0xff, PNG_FILLER_AFTER);
    png_set_bgr (png);
    png_set_interlace_handling (png);
    // Must follow the transforms, so that the row size asked for next takes them into account.
    png_read_update_info (png, info);
    // The caller's buffer depends on this: a width of 100 must give rows of exactly 400 bytes.
    return png_get_rowbytes (png, info) == (png_size_t) *width * 4;
}

bool ReadRows (png_structp png, png_bytepp rows)
{
    if (setjmp (png_jmpbuf (png)))
        return false;
    png_read_image (png, rows);
    return true;
}
} // namespace

juce::Image DecodePngImage (const void* data, size_t size)
{
    if (data == nullptr || size < 8 || png_sig_cmp (static_cast<png_const_bytep> (data), 0, 8) != 0)
        return {};

    png_structp png = png_create_read_struct (PNG_LIBPNG_VER_STRING, nullptr, OnError, OnWarning);
    if (png == nullptr)
        return {};
    png_infop info = png_create_info_struct (png);
    if (info == nullptr)
    {
        png_destroy_read_struct (&png, nullptr, nullptr);
        return {};
    }

    MemorySource source { static_cast<const png_byte*> (data), size, 0 };
    png_uint_32 width = 0, height = 0;
    juce::Image image;
    // No limit comes in from the caller, so this function sets its own, 32767 pixels a side.
    if (ReadHeader (png, info, &source, &width, &height) && width > 0 && height > 0 && width <= 0x7fff
        && height <= 0x7fff)
    {
        // Both buffers live here, outside the functions that call setjmp, so they are freed even
        // when ReadRows is left by a jump.
        juce::HeapBlock<png_byte> pixels ((size_t) width * height * 4);
        juce::HeapBlock<png_bytep> rows (height);
        // At a width of 10, row 2 starts at byte 80.
        for (png_uint_32 y = 0; y < height; ++y)
            rows[y] = pixels + (size_t) y * width * 4;

        if (ReadRows (png, rows))
        {
            image = juce::Image (juce::Image::ARGB, (int) width, (int) height, false);
            juce::Image::BitmapData bitmap (image, juce::Image::BitmapData::writeOnly);
            for (int y = 0; y < (int) height; ++y)
            {
                const auto* src = rows[y];
                // The bytes lie as blue, green, red, alpha, so src[2] is the red one.
                for (int x = 0; x < (int) width; ++x, src += 4)
                    bitmap.setPixelColour (x, y, juce::Colour (src[2], src[1], src[0], src[3]));
            }
        }
    }
    // Success and failure both end here; the image is still invalid unless the rows were read.
    png_destroy_read_struct (&png, &info, nullptr);
    return image;
}
