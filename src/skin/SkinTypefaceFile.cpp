#include "skin/SkinTypefaceFile.h"

#include <unordered_set>

namespace
{
constexpr juce::juce_wchar kLastWrittenChar = 0x2124;

/** Reads little-endian values from a decompressed stream, failing instead of
    reading past its end. */
class CheckedReader
{
public:
    CheckedReader (const juce::MemoryBlock& block)
        : m_data (static_cast<const juce::uint8*> (block.getData())), m_size (block.getSize())
    {
    }

    bool Skip (size_t n)
    {
        if (m_size - m_pos < n)
            return false;
        m_pos += n;
        return true;
    }

    bool Byte (juce::uint8& b)
    {
        if (m_pos >= m_size)
            return false;
        b = m_data[m_pos++];
        return true;
    }

    bool Int32 (juce::int32& v)
    {
        if (m_size - m_pos < 4)
            return false;
        v = (juce::int32) juce::ByteOrder::littleEndianInt (m_data + m_pos);
        m_pos += 4;
        return true;
    }

    /** A character as the framework writes it: one 16-bit unit, or a surrogate pair. */
    bool Char (juce::juce_wchar& c)
    {
        juce::uint16 first = 0, second = 0;
        if (! Unit (first))
            return false;
        c = first;
        if (first < 0xd800 || first > 0xdfff)
            return true;
        // The framework's reader takes any unit after a lead as its pair.
        if (first > 0xdbff || ! Unit (second) || second < 0xdc00 || second > 0xdfff)
            return false;
        c = 0x10000 + (((juce::juce_wchar) first - 0xd800) << 10) + ((juce::juce_wchar) second - 0xdc00);
        return true;
    }

    bool ZeroTerminatedString()
    {
        while (m_pos < m_size)
            if (m_data[m_pos++] == 0)
                return true;
        return false;
    }

    bool Path()
    {
        for (;;)
        {
            juce::uint8 marker = 0;
            if (! Byte (marker))
                return false;
            switch (marker)
            {
                case 'm': case 'l': if (! Skip (8)) return false; break;
                case 'q': if (! Skip (16)) return false; break;
                case 'b': if (! Skip (24)) return false; break;
                case 'c': case 'n': case 'z': break;
                case 'e': return true;
                default: return false;
            }
        }
    }

    size_t Remaining() const { return m_size - m_pos; }

private:
    bool Unit (juce::uint16& u)
    {
        if (m_size - m_pos < 2)
            return false;
        u = juce::ByteOrder::littleEndianShort (m_data + m_pos);
        m_pos += 2;
        return true;
    }

    const juce::uint8* m_data;
    size_t m_size;
    size_t m_pos = 0;
};

bool IsWellFormedTypefaceStream (const juce::MemoryBlock& block)
{
    CheckedReader in (block);
    juce::int32 glyphCount = 0, kerningCount = 0;
    juce::juce_wchar c = 0, other = 0;
    if (! in.ZeroTerminatedString() || ! in.Skip (2 + 4) || ! in.Char (c) || ! in.Int32 (glyphCount))
        return false;
    // A glyph is at least a character, a width and an end marker.
    if (glyphCount < 0 || (size_t) glyphCount > in.Remaining() / 7)
        return false;
    std::unordered_set<juce::juce_wchar> glyphs;
    for (juce::int32 i = 0; i < glyphCount; ++i)
    {
        if (! in.Char (c) || ! in.Skip (4) || ! in.Path())
            return false;
        glyphs.insert (c);
    }
    if (! in.Int32 (kerningCount))
        return false;
    if (kerningCount < 0 || (size_t) kerningCount > in.Remaining() / 8)
        return false;
    // The framework can only add a kerning pair to a glyph it holds.
    for (juce::int32 i = 0; i < kerningCount; ++i)
        if (! in.Char (c) || ! in.Char (other) || ! in.Skip (4) || glyphs.count (c) == 0)
            return false;
    return true;
}

bool WriteToFile (juce::Typeface& typeface, const juce::String& name, float ascent, bool bold, bool italic,
                  int count, const juce::File& outputFile)
{
    outputFile.deleteFile();
    juce::FileOutputStream file (outputFile, 32768);
    if (! file.openedOk())
        return false;
    const bool ok = WriteTypefaceStream (typeface, name, ascent, bold, italic, 0, count, file);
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
        if (glyphs.isEmpty() || glyphs.getFirst() < 0 || offsets.size() < 2)
            continue;
        juce::Path outline;
        source.getOutlineForGlyph (glyphs.getFirst(), outline);
        custom.addGlyph (c, outline, offsets[1]);
        if (c >= 0x20 && c < 0x7f)
            kerned.add (c);
    }

    for (auto first : kerned)
    {
        const float width = source.getStringWidth (juce::String::charToString (first));
        for (auto second : kerned)
        {
            juce::Array<int> glyphs;
            juce::Array<float> offsets;
            source.getGlyphPositions (juce::String::charToString (first) + juce::String::charToString (second), glyphs,
                                      offsets);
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

    juce::MemoryInputStream compressed (data, size, false);
    juce::GZIPDecompressorInputStream unzip (compressed);
    juce::MemoryBlock plain;
    char buffer[16384];
    for (;;)
    {
        const int n = unzip.read (buffer, (int) sizeof (buffer));
        if (n <= 0)
            break;
        if (plain.getSize() + (size_t) n > kMaxTypefaceStreamBytes)
            return nullptr;
        plain.append (buffer, (size_t) n);
    }
    if (! IsWellFormedTypefaceStream (plain))
        return nullptr;

    juce::MemoryInputStream again (data, size, false);
    return new juce::CustomTypeface (again);
}
