/*
 * Finds the claimed width and height of PNG, GIF or JPEG data by walking its header bytes. The
 * three probes are tried in turn, and each checks its own signature before it goes further.
 * Lengths are tested before the fields behind them are read, and any field that does not fit ends
 * the probe with false.
 */
#include "skin/SkinImageProbe.h"

namespace
{
// The bytes 0x01, 0x2c give 300 here; Le16 gives 300 for 0x2c, 0x01.
int Be16 (const juce::uint8* p) { return (p[0] << 8) | p[1]; }
int Le16 (const juce::uint8* p) { return p[0] | (p[1] << 8); }

bool ProbePng (const juce::uint8* d, size_t size, int& w, int& h)
{
    static const juce::uint8 signature[] = { 0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n' };
    // 24 bytes cover the signature (8), the chunk length (4), "IHDR" (4) and the two four-byte
    // sizes.
    if (size < 24 || memcmp (d, signature, 8) != 0 || memcmp (d + 12, "IHDR", 4) != 0)
        return false;
    const auto bigW = juce::ByteOrder::bigEndianInt (d + 16);
    const auto bigH = juce::ByteOrder::bigEndianInt (d + 20);
    // Clamped so that a value above the int range stays a huge positive number instead of turning
    // negative.
    w = (int) juce::jmin (bigW, (juce::uint32) 0x7fffffff);
    h = (int) juce::jmin (bigH, (juce::uint32) 0x7fffffff);
    return true;
}

bool ProbeGif (const juce::uint8* d, size_t size, int& w, int& h)
{
    if (size < 13 || memcmp (d, "GIF8", 4) != 0)
        return false;
    // Both outputs are written before the walk below can still fail, so callers must go by the
    // return value.
    w = Le16 (d + 6);
    h = Le16 (d + 8);
    size_t pos = 13;
    // Skips the global colour table: low bits of 7 mean 256 entries of 3 bytes, 768 in all.
    if ((d[10] & 0x80) != 0)
        pos += 3u * (1u << ((d[10] & 7) + 1));
    // The decoder sizes its image from the first image descriptor, so check that too.
    while (pos < size)
    {
        if (d[pos] == 0x2c)
        {
            if (size - pos < 10)
                return false;
            w = juce::jmax (w, Le16 (d + pos + 5));
            h = juce::jmax (h, Le16 (d + pos + 7));
            return true;
        }
        if (d[pos] != 0x21 || size - pos < 2)
            return false;
        // Steps over an extension: introducer and label, then sub-blocks of a length byte plus
        // that many bytes, up to the zero terminator.
        pos += 2;
        while (pos < size && d[pos] != 0)
            pos += (size_t) d[pos] + 1;
        ++pos;
    }
    return false;
}

bool ProbeJpeg (const juce::uint8* d, size_t size, int& w, int& h)
{
    if (size < 4 || d[0] != 0xff || d[1] != 0xd8)
        return false;
    size_t pos = 2;
    while (pos + 4 <= size)
    {
        if (d[pos] != 0xff)
            return false;
        const int marker = d[pos + 1];
        if (marker == 0xff)
        {
            // Extra 0xff bytes may pad a marker, so move one byte and look again.
            ++pos;
            continue;
        }
        // These markers stand alone, with no length field to skip by.
        if (marker == 0xd8 || marker == 0x01 || (marker >= 0xd0 && marker <= 0xd7))
        {
            pos += 2;
            continue;
        }
        const size_t length = (size_t) Be16 (d + pos + 2);
        // The length counts its own two bytes, so a smaller one is damaged.
        if (length < 2)
            return false;
        // Three codes inside the frame range are not frame headers and must be skipped like other
        // segments.
        const bool isFrame = marker >= 0xc0 && marker <= 0xcf && marker != 0xc4 && marker != 0xc8 && marker != 0xcc;
        if (isFrame)
        {
            if (pos + 9 > size)
                return false;
            h = Be16 (d + pos + 5);
            w = Be16 (d + pos + 7);
            return true;
        }
        pos += 2 + length;
    }
    return false;
}
} // namespace

bool ProbeImageSize (const void* data, size_t size, int& width, int& height)
{
    if (data == nullptr)
        return false;
    const auto* d = static_cast<const juce::uint8*> (data);
    return ProbePng (d, size, width, height) || ProbeGif (d, size, width, height)
        || ProbeJpeg (d, size, width, height);
}
