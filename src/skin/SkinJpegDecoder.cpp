/*
 * Decodes a JPEG held in memory into an RGB image through libjpeg. One Decoder holds the library's
 * structs and the jump target; the callbacks find it through client_data and leave libjpeg with
 * longjmp. The steps run in the order create, read header, read pixels, and each sets the jump
 * target anew before it calls the library. The decompressor is destroyed after a failed step as
 * well as after a complete decode.
 */
#include "skin/SkinJpegDecoder.h"

#include <csetjmp>
#include <cstdio>
#include <jpeglib.h>

namespace
{
// A progressive file may repeat scans without end, each one a pass over the image.
constexpr int kMaxScans = 256;
constexpr long kMaxDecoderMemory = 256L * 1024 * 1024;

struct Decoder
{
    jpeg_decompress_struct info;
    jpeg_error_mgr errors;
    jpeg_source_mgr source;
    jpeg_progress_mgr progress;
    // Rewritten by each setjmp, and valid only while the function that called setjmp is still
    // running.
    std::jmp_buf jump;
};

Decoder& DecoderOf (j_common_ptr info) { return *static_cast<Decoder*> (info->client_data); }

// libjpeg requires that error_exit does not return; the 1 is what setjmp then answers.
void OnError (j_common_ptr info) { std::longjmp (DecoderOf (info).jump, 1); }
void OnMessage (j_common_ptr, int) {}

void OnProgress (j_common_ptr info)
{
    // The cast holds only for a decompressor, hence the test before it. Scan 256 is still
    // accepted, scan 257 ends the decode.
    if (info->is_decompressor && reinterpret_cast<j_decompress_ptr> (info)->input_scan_number > kMaxScans)
        std::longjmp (DecoderOf (info).jump, 1);
}

void NoSourceAction (j_decompress_ptr) {}

// All the data is in the buffer from the start: asking for more means it ended early.
boolean OnDataEnded (j_decompress_ptr info)
{
    std::longjmp (DecoderOf (reinterpret_cast<j_common_ptr> (info)).jump, 1);
}

void SkipData (j_decompress_ptr info, long count)
{
    auto* source = info->src;
    if (count <= 0)
        return;
    // OnDataEnded jumps away, so the lines below run only when count fits in the buffer and the
    // subtraction cannot wrap.
    if ((size_t) count > source->bytes_in_buffer)
        OnDataEnded (info);
    source->next_input_byte += count;
    source->bytes_in_buffer -= (size_t) count;
}

// The functions that call setjmp hold no object with a destructor, so the jump back
// out of libjpeg skips nothing that needs cleaning up.
bool Create (Decoder& d)
{
    if (setjmp (d.jump))
        return false;
    jpeg_create_decompress (&d.info);
    // Has to follow the create call, which sets up the memory manager.
    d.info.mem->max_memory_to_use = kMaxDecoderMemory;
    return true;
}

bool ReadHeader (Decoder& d, int maxSide)
{
    if (setjmp (d.jump))
        return false;
    jpeg_read_header (&d.info, TRUE);
    if (d.info.image_width == 0 || d.info.image_height == 0 || d.info.image_width > (JDIMENSION) maxSide
        || d.info.image_height > (JDIMENSION) maxSide)
        return false;
    d.info.out_color_space = JCS_RGB;
    jpeg_calc_output_dimensions (&d.info);
    // ReadPixels relies on this: the output has the size the bitmap is made with, and three bytes
    // a pixel.
    return d.info.output_width == d.info.image_width && d.info.output_height == d.info.image_height
        && d.info.output_components == 3;
}

bool ReadPixels (Decoder& d, juce::Image::BitmapData& bitmap)
{
    if (setjmp (d.jump))
        return false;
    jpeg_start_decompress (&d.info);
    const auto width = d.info.output_width;
    // The row belongs to libjpeg's image pool, so a jump out of the loop leaks nothing; destroying
    // the decompressor frees it.
    JSAMPARRAY row = (*d.info.mem->alloc_sarray) (reinterpret_cast<j_common_ptr> (&d.info), JPOOL_IMAGE, width * 3, 1);
    while (d.info.output_scanline < d.info.output_height)
    {
        // Taken before the read, because jpeg_read_scanlines advances output_scanline.
        const int y = (int) d.info.output_scanline;
        if (jpeg_read_scanlines (&d.info, row, 1) != 1)
            return false;
        const auto* src = row[0];
        for (JDIMENSION x = 0; x < width; ++x, src += 3)
            reinterpret_cast<juce::PixelRGB*> (bitmap.getPixelPointer ((int) x, y))->setARGB (0xff, src[0], src[1], src[2]);
    }
    jpeg_finish_decompress (&d.info);
    return true;
}
} // namespace

juce::Image DecodeJpegImage (const void* data, size_t size, int maxSide)
{
    if (data == nullptr || size < 4 || maxSide <= 0)
        return {};

    auto d = std::make_unique<Decoder>();
    d->info.err = jpeg_std_error (&d->errors);
    d->errors.error_exit = OnError;
    d->errors.emit_message = OnMessage;
    // Must be set before Create: jpeg_create_decompress clears the struct but keeps err and
    // client_data, which OnError needs.
    d->info.client_data = d.get();
    if (! Create (*d))
    {
        jpeg_destroy_decompress (&d->info);
        return {};
    }

    d->source.next_input_byte = static_cast<const JOCTET*> (data);
    d->source.bytes_in_buffer = size;
    d->source.init_source = NoSourceAction;
    d->source.fill_input_buffer = OnDataEnded;
    d->source.skip_input_data = SkipData;
    d->source.resync_to_restart = jpeg_resync_to_restart;
    d->source.term_source = NoSourceAction;
    // The source and progress pointers go in after Create, which would have cleared them.
    d->info.src = &d->source;
    d->progress.progress_monitor = OnProgress;
    d->info.progress = &d->progress;

    juce::Image image;
    if (ReadHeader (*d, maxSide))
    {
        // The pixels start out uninitialised, so this image is handed on only when every row has
        // been read.
        juce::Image decoded (juce::Image::RGB, (int) d->info.output_width, (int) d->info.output_height, false);
        bool ok = false;
        {
            juce::Image::BitmapData bitmap (decoded, juce::Image::BitmapData::writeOnly);
            ok = ReadPixels (*d, bitmap);
        }
        if (ok)
            image = decoded;
    }
    jpeg_destroy_decompress (&d->info);
    return image;
}
