/*
 * Turns fonts into the framework's serialised custom typeface and back. Writing copies outlines
 * and advance widths character by character into a custom typeface, adds kerning measured from the
 * source, and lets the framework compress the result. Reading unpacks the data under a size cap,
 * walks the plain bytes without building anything, and only then lets the framework parse the same
 * compressed bytes. The walk has to follow the framework's layout field by field, so a change in
 * that format must be repeated here.
 */
#include "skin/SkinTypefaceFile.h"

#include "core/ByteReader.h"

#include <unordered_set>

namespace
{
// Inclusive, so the count handed on is one more: 0x2125, or 8485 characters starting at zero.
constexpr juce::juce_wchar kLastWrittenChar = 0x2124;

/** A character as the framework writes it: one 16-bit unit, or a surrogate pair. */
bool ReadChar (ByteReader& in, juce::juce_wchar& c)
{
    // Fails on a lone trail unit, on a lead without a valid trail, and when the stream ends inside
    // the character.
    uint16_t first = 0, second = 0;
    if (! in.ReadU16 (first))
        return false;
    c = first;
    if (first < 0xd800 || first > 0xdfff)
        return true;
    // The framework's reader takes any unit after a lead as its pair.
    if (first > 0xdbff || ! in.ReadU16 (second) || second < 0xdc00 || second > 0xdfff)
        return false;
    // Each half carries ten bits: D83D DE00 gives 0x10000 + (0x3D << 10) + 0x200 = 0x1F600.
    c = 0x10000 + (((juce::juce_wchar) first - 0xd800) << 10) + ((juce::juce_wchar) second - 0xdc00);
    return true;
}

// False when the data ends before a zero byte, so an unterminated name is refused.
bool SkipZeroTerminatedString (ByteReader& in)
{
    uint8_t b = 0;
    while (in.ReadBytes (&b, 1))
        if (b == 0)
            return true;
    return false;
}

// Steps over one outline: marker bytes, each followed by its coordinates as 4-byte floats, so a
// point takes 8 bytes. Only 'e' ends it well; an unknown marker fails, since the length of what
// follows it would be unknown. Each round consumes at least the marker, so the loop ends with the
// data.
bool SkipPath (ByteReader& in)
{
    for (;;)
    {
        uint8_t marker = 0;
        if (! in.ReadBytes (&marker, 1))
            return false;
        switch (marker)
        {
            case 'm': case 'l': if (! in.Skip (8)) return false; break;
            case 'q': if (! in.Skip (16)) return false; break;
            case 'b': if (! in.Skip (24)) return false; break;
            case 'c': case 'n': case 'z': break;
            case 'e': return true;
            default: return false;
        }
    }
}

bool IsWellFormedTypefaceStream (const juce::MemoryBlock& block)
{
    ByteReader in (block.getData(), block.getSize());
    int32_t glyphCount = 0, kerningCount = 0;
    juce::juce_wchar c = 0, other = 0;
    // The fixed header: the name, two style bytes and the 4-byte ascent, the default character,
    // then the number of glyphs.
    if (! SkipZeroTerminatedString (in) || ! in.Skip (2 + 4) || ! ReadChar (in, c) || ! in.ReadI32 (glyphCount))
        return false;
    // A glyph is at least a character, a width and an end marker.
    if (glyphCount < 0 || (size_t) glyphCount > in.GetRemaining() / 7)
        return false;
    // Remembers the characters that have glyphs, for the kerning check below; a repeated character
    // is simply held once.
    std::unordered_set<juce::juce_wchar> glyphs;
    for (juce::int32 i = 0; i < glyphCount; ++i)
    {
        if (! ReadChar (in, c) || ! in.Skip (4) || ! SkipPath (in))
            return false;
        glyphs.insert (c);
    }
    if (! in.ReadI32 (kerningCount))
        return false;
    // A pair takes at least 8 bytes: two characters of 2 and a 4-byte amount. With 80 bytes left,
    // a count of 11 is refused before the loop starts. Dividing the remainder avoids a product
    // that could overflow.
    if (kerningCount < 0 || (size_t) kerningCount > in.GetRemaining() / 8)
        return false;
    // The framework can only add a kerning pair to a glyph it holds.
    for (juce::int32 i = 0; i < kerningCount; ++i)
        if (! ReadChar (in, c) || ! ReadChar (in, other) || ! in.Skip (4) || glyphs.count (c) == 0)
            return false;
    return true;
}

bool WriteToFile (juce::Typeface& typeface, const juce::String& name, float ascent, bool bold, bool italic,
                  int count, const juce::File& outputFile)
{
    // A JUCE file stream opens an existing file at its end, so an old file left in place would be
    // appended to.
    outputFile.deleteFile();
    juce::FileOutputStream file (outputFile, 32768);
    if (! file.openedOk())
        return false;
    const bool ok = WriteTypefaceStream (typeface, name, ascent, bold, italic, 0, count, file);
    // The stream buffers up to 32768 bytes; without the flush, a failure to write the last of them
    // would not show in the status read next.
    file.flush();
    return ok && ! file.getStatus().failed();
}
} // namespace

bool WriteTypefaceStream (juce::Typeface& source, const juce::String& name, float ascent, bool bold,
                          bool italic, juce::juce_wchar firstChar, int count, juce::OutputStream& out)
{
    juce::CustomTypeface custom;
    custom.setCharacteristics (name, ascent, bold, italic, ' ');

    // The framework's own copier measures every pair of copied glyphs for kerning,
    // minutes per font for this range; kerning is kept for the printable ASCII pairs,
    // the ones skin texts are set in.
    juce::Array<juce::juce_wchar> kerned;
    for (int i = 0; i < count; ++i)
    {
        const auto c = (juce::juce_wchar) (firstChar + (juce::juce_wchar) i);
        juce::Array<int> glyphs;
        juce::Array<float> offsets;
        source.getGlyphPositions (juce::String::charToString (c), glyphs, offsets);
        // A character the source has no glyph for is left out of the result. The second offset is
        // where a following glyph would start, which makes it this glyph's advance width.
        if (glyphs.isEmpty() || glyphs.getFirst() < 0 || offsets.size() < 2)
            continue;
        juce::Path outline;
        source.getOutlineForGlyph (glyphs.getFirst(), outline);
        custom.addGlyph (c, outline, offsets[1]);
        if (c >= 0x20 && c < 0x7f)
            kerned.add (c);
    }

    // Only characters added above are paired, so each kerning entry names a glyph the typeface
    // holds, as the reader's check demands. At most 95 characters qualify, hence 9025 pairs.
    for (auto first : kerned)
    {
        const float width = source.getStringWidth (juce::String::charToString (first));
        for (auto second : kerned)
        {
            juce::Array<int> glyphs;
            juce::Array<float> offsets;
            source.getGlyphPositions (juce::String::charToString (first) + juce::String::charToString (second), glyphs,
                                      offsets);
            // The second offset is where the second glyph starts within the pair. If the first is
            // 0.60 wide alone and the second starts at 0.55, the kerning is -0.05; pairs without a
            // difference are not stored.
            if (offsets.size() > 1 && offsets[1] != width)
                custom.addKerningPair (first, second, offsets[1] - width);
        }
    }
    return custom.writeToStream (out);
}

bool WriteTypefaceFile (const juce::File& fontFile, const juce::File& outputFile, bool bold, bool italic)
{
    juce::MemoryBlock data;
    if (! fontFile.loadFileAsData (data) || data.isEmpty())
        return false;
    auto typeface = juce::Typeface::createSystemTypefaceFor (data.getData(), data.getSize());
    if (typeface == nullptr)
        return false;
    juce::Font font (typeface);
    font.setBold (bold);
    font.setItalic (italic);
    // The ascent is stored as a fraction of the height, so the font's size drops out: 9 of 12
    // gives 0.75.
    return WriteToFile (*typeface, typeface->getName(), font.getAscent() / font.getHeight(), bold, italic,
                        (int) kLastWrittenChar + 1, outputFile);
}

bool WriteInstalledTypefaceFile (const juce::String& fontName, const juce::File& outputFile)
{
    juce::Font font (fontName, 12.0f, juce::Font::plain);
    auto typeface = font.getTypefacePtr();
    if (typeface == nullptr)
        return false;
    return WriteToFile (*typeface, fontName, font.getAscent() / font.getHeight(), false, false, 256, outputFile);
}

juce::Typeface::Ptr ReadTypefaceData (const void* data, size_t size)
{
    if (data == nullptr || size == 0)
        return nullptr;

    // The stream refers to the caller's bytes without copying them, so they must stay valid until
    // this function returns.
    juce::MemoryInputStream compressed (data, size, false);
    juce::GZIPDecompressorInputStream unzip (compressed);
    juce::MemoryBlock plain;
    char buffer[16384];
    for (;;)
    {
        // Zero or less means the end or a decompression error; the two are not told apart here,
        // and the structure check judges whatever was unpacked.
        const int n = unzip.read (buffer, (int) sizeof (buffer));
        if (n <= 0)
            break;
        // Tested before appending, so the block never grows past the cap however far a small input
        // expands; exactly the cap is still accepted.
        if (plain.getSize() + (size_t) n > kMaxTypefaceStreamBytes)
            return nullptr;
        plain.append (buffer, (size_t) n);
    }
    if (! IsWellFormedTypefaceStream (plain))
        return nullptr;

    // The framework's constructor decompresses for itself, so it gets a fresh stream over the
    // original bytes, not the plain block; the first stream has already been consumed.
    juce::MemoryInputStream again (data, size, false);
    return new juce::CustomTypeface (again);
}
