#pragma once

#include <juce_core/juce_core.h>

// Audio files whose headers claim what the framework's readers cannot take (thousands of
// channels, sample sizes of thousands of bits), followed by `frames` frames of zeros.
namespace oddaudio
{
inline juce::MemoryBlock Wav (int channels, int bits, int frames, int rate = 48000)
{
    const auto frameBytes = (juce::uint32) channels * (juce::uint32) ((bits + 7) / 8);
    const auto dataBytes = frameBytes * (juce::uint32) frames;
    juce::MemoryOutputStream out;
    out.write ("RIFF", 4);
    out.writeInt ((int) (36 + dataBytes));
    out.write ("WAVEfmt ", 8);
    out.writeInt (16);
    out.writeShort (1);
    out.writeShort ((short) channels);
    out.writeInt (rate);
    out.writeInt ((int) (frameBytes * (juce::uint32) rate));
    out.writeShort ((short) frameBytes);
    out.writeShort ((short) bits);
    out.write ("data", 4);
    out.writeInt ((int) dataBytes);
    out.writeRepeatedByte (0, dataBytes);
    return out.getMemoryBlock();
}

/** 48 kHz as the 80-bit extended number of an AIFF header. */
inline void Write48kExtended (juce::MemoryOutputStream& out)
{
    const uint8_t rate[10] = { 0x40, 0x0e, 0xbb, 0x80, 0, 0, 0, 0, 0, 0 };
    out.write (rate, sizeof (rate));
}

inline juce::MemoryBlock Aiff (int channels, int bits, int frames)
{
    const auto frameBytes = (juce::uint32) channels * (juce::uint32) ((bits + 7) / 8);
    const auto dataBytes = frameBytes * (juce::uint32) frames;
    juce::MemoryOutputStream out;
    out.write ("FORM", 4);
    out.writeIntBigEndian ((int) (4 + 26 + 16 + dataBytes));
    out.write ("AIFFCOMM", 8);
    out.writeIntBigEndian (18);
    out.writeShortBigEndian ((short) channels);
    out.writeIntBigEndian (frames);
    out.writeShortBigEndian ((short) bits);
    Write48kExtended (out);
    out.write ("SSND", 4);
    out.writeIntBigEndian ((int) (8 + dataBytes));
    out.writeIntBigEndian (0);
    out.writeIntBigEndian (0);
    out.writeRepeatedByte (0, dataBytes);
    return out.getMemoryBlock();
}
} // namespace oddaudio
