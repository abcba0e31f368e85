/*
 * Assembles block file images in memory through chained calls that append to one byte vector, so
 * the order of the calls is the order of the fields in the file. WithChecksum closes an image with
 * its check byte. Two ready-made images cover the format with tagged records and the older one
 * with fixed-size records.
 */
#pragma once

#include <juce_core/juce_core.h>

#include <cstdint>
#include <vector>

/** Builds ".blk" file images byte by byte, independently of the writer under test. */
class BlockFileBuilder
{
public:
    BlockFileBuilder& U8 (int v) { m_bytes.push_back ((uint8_t) v); return *this; }
    BlockFileBuilder& U16 (int v) { return U8 (v & 0xFF).U8 ((v >> 8) & 0xFF); }
    /* Low byte first. The cast to unsigned makes the shifts plain bit moves: -1 gives FF FF FF FF,
       65536 gives 00 00 01 00. */
    BlockFileBuilder& I32 (int32_t v)
    {
        for (int i = 0; i < 4; ++i)
            U8 ((int) (((uint32_t) v >> (8 * i)) & 0xFF));
        return *this;
    }
    BlockFileBuilder& Text (const char* utf8)
    {
        const auto n = (int32_t) std::strlen (utf8);
        /* The prefix counts UTF-8 bytes, not characters, and no terminator follows the text. */
        I32 (n);
        for (int32_t i = 0; i < n; ++i)
            U8 ((uint8_t) utf8[i]);
        return *this;
    }
    BlockFileBuilder& Fill (int count, int value)
    {
        for (int i = 0; i < count; ++i)
            U8 (value);
        return *this;
    }
    BlockFileBuilder& Counted (std::initializer_list<int> bytes)
    {
        I32 ((int32_t) bytes.size());
        for (auto b : bytes)
            U8 (b);
        return *this;
    }

    /** version, model, firmware, a fixed uuid and the effect type. */
    BlockFileBuilder& Head (int version, int model, int major, int minor, int32_t effectType)
    {
        U16 (version).U16 (model).U8 (major).U8 (minor);
        for (int i = 0; i < 16; ++i)
            U8 (0x10 + i);
        return I32 (effectType);
    }

    juce::MemoryBlock WithChecksum() const
    {
        uint8_t x = 0;
        for (auto b : m_bytes)
            x ^= b;
        auto all = m_bytes;
        /* The check byte is the XOR of the bytes before it, cut to 7 bits: F0 and 01 give F1,
           stored as 71. */
        all.push_back ((uint8_t) (x & 0x7F));
        return juce::MemoryBlock (all.data(), all.size());
    }

    juce::MemoryBlock WithoutChecksum() const { return juce::MemoryBlock (m_bytes.data(), m_bytes.size()); }

private:
    std::vector<uint8_t> m_bytes;
};

/** A version-5 file: two data blocks, three records, an integer list of four values. */
inline juce::MemoryBlock MakeVersion5File (int model = 16, const char* name = "Lead Amp", int32_t effectType = 10)
{
    BlockFileBuilder b;
    b.Head (5, model, 31, 4, effectType).I32 (1).I32 (2).Text (name).Text ("extra");
    b.I32 (2).Counted ({ 0xF0, 0x01, 0xF7 }).Counted ({ 0x05, 0x06 });
    b.I32 (3);
    b.U16 (0).U16 (4).Counted ({ 0xAA });
    b.U16 (0).U16 (9).Counted ({});
    b.U16 (3).U16 (0xFFFF).Counted ({ 1, 2, 3, 4 });
    b.I32 (4).I32 (7).I32 (-1).I32 (0).I32 (65536);
    return b.WithChecksum();
}

/** A version-1 file of model 7 with two 68-byte records. */
inline juce::MemoryBlock MakeVersion1File()
{
    BlockFileBuilder b;
    b.Head (1, 7, 3, 1, 10).I32 (0).Text ("Old Amp").Text ("").Counted ({ 9, 8, 7 });
    /* These records have no kind, id or length, so a reader finds the second one by the fixed size
       alone. */
    b.I32 (2).Fill (68, 0x11).Fill (68, 0x22);
    return b.WithChecksum();
}
