/*
 * Checks WavDataFits, which compares the size a WAV's sound data chunks claim with the bytes the
 * stream holds. It refuses a claim that is too large, but a stream without sound data, or one that
 * is no WAV, passes, so true does not mean the file can be read. The stream must come back at the
 * position it had.
 */
#include "content/AudioHeaderCheck.h"

#include "support/OddAudioHeaders.h"

#include <gtest/gtest.h>

namespace
{
juce::MemoryBlock Cut (juce::MemoryBlock bytes, size_t size)
{
    bytes.setSize (size);
    return bytes;
}

/** A mono 16-bit WAV with a LIST chunk between its format and its sound data. */
juce::MemoryBlock WavWithList (int frames, int claimedFrames)
{
    juce::MemoryOutputStream out;
    out.write ("RIFF", 4);
    // 36 covers WAVE, the format chunk and the data chunk's header; 12 is LIST's header, three
    // bytes and the pad. The true frame count goes here, so a false claim sits in the data chunk
    // alone.
    out.writeInt (36 + 12 + frames * 2);
    out.write ("WAVEfmt ", 8);
    out.writeInt (16);
    out.writeShort (1);
    out.writeShort (1);
    out.writeInt (48000);
    out.writeInt (96000);
    out.writeShort (2);
    out.writeShort (16);
    out.write ("LIST", 4);
    out.writeInt (3); // odd: a pad byte follows
    out.write ("abc\0", 4);
    out.write ("data", 4);
    out.writeInt (claimedFrames * 2);
    out.writeRepeatedByte (0, (size_t) frames * 2);
    return out.getMemoryBlock();
}
} // namespace

TEST (WavDataFits, RefusesSoundDataThatClaimsMoreThanTheStreamHolds)
{
    const auto whole = oddaudio::Wav (1, 24, 4000);
    struct CASE
    {
        const char* what;
        juce::MemoryBlock bytes;
        bool fits;
    };
    // 715827882 frames of 3 bytes are 2147483646 bytes, just under the largest signed 32-bit
    // number. In the LIST case 101 frames claim 202 bytes where 200 follow.
    const CASE cases[] = {
        { "a whole file", whole, true },
        { "cut in half", Cut (whole, whole.getSize() / 2), false },
        { "one byte short", Cut (whole, whole.getSize() - 1), false },
        { "claims 2 GB", oddaudio::Wav (1, 24, 4000, 48000, 715827882), false },
        { "claims fewer frames than follow", oddaudio::Wav (1, 24, 4000, 48000, 10), true },
        { "after an odd-sized chunk", WavWithList (100, 100), true },
        { "after an odd-sized chunk, claiming more", WavWithList (100, 101), false },
        { "cut before its sound data", Cut (whole, 30), true },
        // Issue 155: only the first chunk was checked; the framework's reader keeps the last.
        { "a whole sound data chunk, then one claiming 2 GB", oddaudio::WavWithSecondData (4000, 0x7FFFFF00), false },
        { "two whole sound data chunks", oddaudio::WavWithSecondData (4000, 0), true },
        { "not a WAV", juce::MemoryBlock ("plain text, not sound", 21), true },
        { "empty", juce::MemoryBlock(), true },
    };
    for (const auto& c : cases)
    {
        // With false the stream reads c.bytes without a copy.
        juce::MemoryInputStream stream (c.bytes, false);
        EXPECT_EQ (WavDataFits (stream), c.fits) << c.what;
        EXPECT_EQ (stream.getPosition(), 0) << c.what << ": left where it was";
    }
}
