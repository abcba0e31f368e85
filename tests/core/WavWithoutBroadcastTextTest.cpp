/*
 * Builds a WAV in memory whose broadcast chunk holds Latin-1 text, wraps it with
 * WavWithoutBroadcastText and reads it back. The wrapper hides the chunk by showing another id in
 * its place, so lengths and positions stay as they were and the audio is untouched. The tests look
 * at it through the framework's WAV reader, byte by byte against the source, and with streams that
 * are cut short, empty, null or no WAV.
 */
#include "core/WavWithoutBroadcastText.h"

#include <juce_audio_formats/juce_audio_formats.h>

#include <gtest/gtest.h>

#include <cstring>

// Issue 113: a WAV whose broadcast chunk holds Latin-1 text ("Caf\xe9") tripped the
// framework's UTF-8 assertion once per text when the librarian or the IR import read it.
namespace
{
/** A 48 kHz mono WAV of a ramp with a broadcast chunk, its description's "e" of "Cafe"
    made the Latin-1 byte 0xE9. */
juce::MemoryBlock WavWithLatin1Description()
{
    juce::MemoryBlock bytes;
    {
        juce::StringPairArray metadata;
        metadata.set (juce::WavAudioFormat::bwavDescription, "Cafe Noir IR");
        metadata.set (juce::WavAudioFormat::bwavOriginator, "Cafe Studio");
        // The writer takes over this stream, and both end with the block, before the bytes are
        // searched. That order matters: the WAV writer fills in the final lengths in the header
        // when it is destroyed, and the stream then trims the memory block to what was written.
        auto* out = new juce::MemoryOutputStream (bytes, false);
        std::unique_ptr<juce::AudioFormatWriter> writer (juce::WavAudioFormat().createWriterFor (out, 48000.0, 1, 16, metadata, 0));
        juce::AudioBuffer<float> ramp (1, 64);
        for (int i = 0; i < 64; ++i)
            ramp.setSample (0, i, (float) i / 128.0f);
        writer->writeFromAudioSampleBuffer (ramp, 0, 64);
    }
    // Changes the byte in place, in both texts, so the chunk's length stays right. The bound is
    // written as i + 4 <= size because size - 4 would wrap round for a block shorter than four
    // bytes.
    auto* data = static_cast<char*> (bytes.getData());
    for (size_t i = 0; i + 4 <= bytes.getSize(); ++i)
        if (std::memcmp (data + i, "Cafe", 4) == 0)
            data[i + 3] = (char) 0xE9;
    return bytes;
}

std::unique_ptr<juce::InputStream> StreamOf (const juce::MemoryBlock& bytes)
{
    // The false means the stream reads the block where it lies instead of copying it, so the block
    // has to outlive the stream.
    return std::make_unique<juce::MemoryInputStream> (bytes, false);
}
} // namespace

TEST (WavWithoutBroadcastText, TheFrameworkReadsALatin1BroadcastWavWithoutAnAssertion)
{
    const auto wav = WavWithLatin1Description();
    // Makes sure of the premise: if the patch had found nothing to change, the rest would pass
    // without testing anything.
    ASSERT_FALSE (juce::CharPointer_UTF8::isValidString (static_cast<const char*> (wav.getData()), (int) wav.getSize()))
        << "the file holds Latin-1";
    std::unique_ptr<juce::AudioFormatReader> reader (
        juce::WavAudioFormat().createReaderFor (WavWithoutBroadcastText (StreamOf (wav)).release(), true));
    ASSERT_NE (reader, nullptr);
    EXPECT_EQ (reader->numChannels, 1u);
    EXPECT_EQ (reader->lengthInSamples, 64);
    // With its id hidden the chunk is unknown to the reader, which therefore never turns its text
    // into strings.
    EXPECT_FALSE (reader->metadataValues.containsKey (juce::WavAudioFormat::bwavDescription));
    juce::AudioBuffer<float> samples (1, 64);
    ASSERT_TRUE (reader->read (&samples, 0, 64, 0, true, false));
    // The last sample is 63/128, about 0.492. A 16-bit step is about 0.00003, so the tolerance
    // leaves ample room for rounding.
    EXPECT_NEAR (samples.getSample (0, 63), 63.0f / 128.0f, 1.0e-3f);
}

TEST (WavWithoutBroadcastText, OnlyTheBroadcastChunksIdChanges)
{
    const auto wav = WavWithLatin1Description();
    const auto* source = static_cast<const char*> (wav.getData());
    auto masked = WavWithoutBroadcastText (StreamOf (wav));
    juce::MemoryBlock read;
    masked->readIntoMemoryBlock (read);
    ASSERT_EQ (read.getSize(), wav.getSize());
    const auto* got = static_cast<const char*> (read.getData());
    int changed = 0;
    for (size_t i = 0; i < wav.getSize(); ++i)
        if (got[i] != source[i])
            ++changed;
    // "bext" and "JUNK" differ in all four letters, so four changed bytes mean one replaced id and
    // nothing else.
    EXPECT_EQ (changed, 4);
    for (size_t i = 0; i + 4 <= wav.getSize(); ++i)
        if (std::memcmp (source + i, "bext", 4) == 0)
            EXPECT_EQ (std::memcmp (got + i, "JUNK", 4), 0) << "at " << i;

    // Read in small pieces from anywhere, the same bytes.
    masked->setPosition (0);
    // Seven is no multiple of four, so a read can end in the middle of an id, and the replacement
    // has to depend on the position in the stream, not on where a read begins.
    juce::MemoryBlock pieces;
    char piece[7];
    for (int n; (n = masked->read (piece, (int) sizeof (piece))) > 0;)
        pieces.append (piece, (size_t) n);
    EXPECT_EQ (pieces, read);
}

TEST (WavWithoutBroadcastText, OtherStreamsReadAsTheyAre)
{
    // The lengths are given because the literals contain NULs. In the second case both sizes are
    // 0x7FFFFFFF, 2,147,483,647 in little-endian order, while the block has 20 bytes.
    const juce::MemoryBlock cases[] = {
        juce::MemoryBlock ("FORM\0\0\0\x10" "AIFFbext\0\0\0\0", 20), // not a WAV: left alone
        juce::MemoryBlock ("RIFF\xff\xff\xff\x7f" "WAVEbext\xff\xff\xff\x7f", 20), // a chunk past the end
        juce::MemoryBlock ("RI", 2),
        juce::MemoryBlock(),
    };
    for (const auto& bytes : cases)
    {
        auto masked = WavWithoutBroadcastText (StreamOf (bytes));
        juce::MemoryBlock read;
        masked->readIntoMemoryBlock (read);
        // For the RIFF case only the length is checked, which leaves open whether the id of a
        // chunk that runs past the end is replaced.
        const bool riff = bytes.getSize() >= 4 && std::memcmp (bytes.getData(), "RIFF", 4) == 0;
        if (! riff)
            EXPECT_EQ (read, bytes);
        EXPECT_EQ (read.getSize(), bytes.getSize());
    }
    // No stream in gives no stream out, so a failed open can be passed straight through.
    EXPECT_EQ (WavWithoutBroadcastText (nullptr), nullptr);
}
