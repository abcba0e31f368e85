#pragma once

#include <juce_core/juce_core.h>

// Audio files whose headers claim what the framework's readers cannot take (thousands of
// channels, sample sizes of thousands of bits, more frames than follow), followed by `frames`
// frames of zeros. `claimedFrames` below zero claims just the frames that follow.
namespace oddaudio
{
inline juce::MemoryBlock Wav (int channels, int bits, int frames, int rate = 48000, int claimedFrames = -1)
{
    const auto frameBytes = (juce::uint32) channels * (juce::uint32) ((bits + 7) / 8);
    const auto dataBytes = frameBytes * (juce::uint32) frames;
    const auto claimedBytes = claimedFrames < 0 ? dataBytes : frameBytes * (juce::uint32) claimedFrames;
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
    out.writeInt ((int) claimedBytes);
    out.writeRepeatedByte (0, dataBytes);
    return out.getMemoryBlock();
}

/** A whole 16-bit mono WAV of `frames` frames and then, within the RIFF length, a second
    sound data chunk claiming `secondClaimBytes` with nothing after its header: the
    framework's reader keeps the last one. */
inline juce::MemoryBlock WavWithSecondData (int frames, juce::uint32 secondClaimBytes)
{
    const auto first = Wav (1, 16, frames);
    juce::MemoryOutputStream out;
    out.write ("RIFF", 4);
    out.writeInt ((int) first.getSize()); // the first file's length less 8, plus the second header
    out.write (static_cast<const char*> (first.getData()) + 8, first.getSize() - 8);
    out.write ("data", 4);
    out.writeInt ((int) secondClaimBytes);
    return out.getMemoryBlock();
}

/** A WAV of the extensible format, whose channel mask the framework turns into a layout. */
inline juce::MemoryBlock WavExtensible (int channels, int bits, int frames, juce::uint32 mask)
{
    const auto frameBytes = (juce::uint32) channels * (juce::uint32) ((bits + 7) / 8);
    const auto dataBytes = frameBytes * (juce::uint32) frames;
    const uint8_t pcm[16] = { 1, 0, 0, 0, 0, 0, 0x10, 0, 0x80, 0, 0, 0xaa, 0, 0x38, 0x9b, 0x71 };
    juce::MemoryOutputStream out;
    out.write ("RIFF", 4);
    out.writeInt ((int) (60 + dataBytes));
    out.write ("WAVEfmt ", 8);
    out.writeInt (40);
    out.writeShort ((short) 0xfffe);
    out.writeShort ((short) channels);
    out.writeInt (48000);
    out.writeInt ((int) (frameBytes * 48000u));
    out.writeShort ((short) frameBytes);
    out.writeShort ((short) bits);
    out.writeShort (22);
    out.writeShort ((short) bits);
    out.writeInt ((int) mask);
    out.write (pcm, sizeof (pcm));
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

inline juce::MemoryBlock Aiff (int channels, int bits, int frames, int claimedFrames = -1)
{
    const auto frameBytes = (juce::uint32) channels * (juce::uint32) ((bits + 7) / 8);
    const auto dataBytes = frameBytes * (juce::uint32) frames;
    const auto claimedBytes = claimedFrames < 0 ? dataBytes : frameBytes * (juce::uint32) claimedFrames;
    juce::MemoryOutputStream out;
    out.write ("FORM", 4);
    out.writeIntBigEndian ((int) (4 + 26 + 16 + dataBytes));
    out.write ("AIFFCOMM", 8);
    out.writeIntBigEndian (18);
    out.writeShortBigEndian ((short) channels);
    out.writeIntBigEndian (claimedFrames < 0 ? frames : claimedFrames);
    out.writeShortBigEndian ((short) bits);
    Write48kExtended (out);
    out.write ("SSND", 4);
    out.writeIntBigEndian ((int) (8 + claimedBytes));
    out.writeIntBigEndian (0);
    out.writeIntBigEndian (0);
    out.writeRepeatedByte (0, dataBytes);
    return out.getMemoryBlock();
}
} // namespace oddaudio
