/*
 * Builds small compressed typeface streams by hand and checks which of them ReadTypefaceData turns
 * into a typeface. A stream that reads must carry the name from its header; a refused one gives
 * null.
 */
#include "skin/SkinTypefaceFile.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{
/** A ".stf" stream written by hand: glyphs of empty outlines, then kerning pairs. */
juce::MemoryBlock TypefaceStream (const std::vector<std::vector<juce::uint16>>& glyphChars,
                                  const std::vector<std::vector<juce::uint16>>& kerning)
{
    juce::MemoryOutputStream out;
    {
        // The inner scope ends the compressor before the block is fetched: its destructor flushes
        // the last compressed bytes into out, and without that the stream would be cut short.
        juce::GZIPCompressorOutputStream zip (out);
        // The order is the framework's format: name, bold, italic, ascent, default character, then
        // the glyph count.
        zip.writeString ("Hand");
        zip.writeBool (false);
        zip.writeBool (false);
        zip.writeFloat (0.8f);
        zip.writeShort (' ');
        zip.writeInt ((int) glyphChars.size());
        for (const auto& units : glyphChars)
        {
            // Characters are UTF-16 units with no count before them: 0xd83c 0xdfb8 is the one
            // character U+1F3B8.
            for (auto u : units)
                zip.writeShort ((short) u);
            zip.writeFloat (0.5f);
            // An empty outline: 'n' selects nonzero winding and 'e' ends the path.
            zip.writeByte ('n');
            zip.writeByte ('e');
        }
        zip.writeInt ((int) kerning.size());
        for (const auto& units : kerning)
        {
            for (auto u : units)
                zip.writeShort ((short) u);
            zip.writeFloat (-0.1f);
        }
    }
    return out.getMemoryBlock();
}
} // namespace

TEST (SkinTypefaceFile, ReadsWellFormedStreamsAndRefusesWhatTheFrameworkCannotHold)
{
    const struct { const char* what; juce::MemoryBlock stream; bool reads; } cases[] = {
        { "two glyphs, one pair", TypefaceStream ({ { 'A' }, { 'V' } }, { { 'A', 'V' } }), true },
        { "a glyph beyond the first plane", TypefaceStream ({ { 0xd83c, 0xdfb8 } }, {}), true },
        // Issue 47: each of these tripped the framework's own checks in the skin fuzzer.
        { "a lead without its pair", TypefaceStream ({ { 0xd83c, 'A' } }, {}), false },
        { "a lone trail", TypefaceStream ({ { 0xdfb8 } }, {}), false },
        { "kerning of a missing glyph", TypefaceStream ({ { 'A' } }, { { 'W', 'A' } }), false },
    };
    for (const auto& c : cases)
    {
        auto typeface = ReadTypefaceData (c.stream.getData(), c.stream.getSize());
        EXPECT_EQ (typeface != nullptr, c.reads) << c.what;
        if (typeface != nullptr)
        {
            EXPECT_EQ (typeface->getName(), "Hand") << c.what;
        }
    }
}
