#include "content/AudioHeaderCheck.h"

#include <cstring>
#include <optional>

namespace
{
// Compared as bytes: outside text need not be ASCII.
bool IsChunkId (const char* bytes, const char* id) { return std::memcmp (bytes, id, 4) == 0; }

/** Puts the stream back where the walk began, whatever the walk found. */
struct StartRestorer
{
    explicit StartRestorer (juce::InputStream& s) : stream (s), start (s.getPosition()) {}
    ~StartRestorer() { stream.setPosition (start); }
    juce::InputStream& stream;
    const juce::int64 start;
};

/** Walks a WAVE file's chunks from its start, handing `visit` each chunk's id, size and where
    its body starts; an answer from `visit` ends the walk. With `withinRiff`, only the chunks
    that start within a RIFF file's stated length, as the framework's reader takes them. A
    stream that is no WAVE file, or ends first, answers true: the format's own reader judges it. */
template <typename VISIT>
bool WalkWavChunks (juce::InputStream& stream, bool takeRf64, bool withinRiff, VISIT&& visit)
{
    const StartRestorer restore (stream);
    char riff[4], lengthBytes[4], wave[4];
    if (stream.read (riff, 4) != 4 || ! (IsChunkId (riff, "RIFF") || (takeRf64 && IsChunkId (riff, "RF64"))))
        return true;
    if (stream.read (lengthBytes, 4) != 4)
        return true;
    const auto riffEnd = stream.getPosition() + (juce::int64) juce::ByteOrder::littleEndianInt (lengthBytes);
    const bool bounded = withinRiff && IsChunkId (riff, "RIFF");
    if (stream.read (wave, 4) != 4 || ! IsChunkId (wave, "WAVE"))
        return true;
    // Chunks are at least eight bytes, so the walk ends with the stream.
    for (;;)
    {
        if (bounded && stream.getPosition() >= riffEnd)
            return true;
        char id[4], sizeBytes[4];
        if (stream.read (id, 4) != 4 || stream.read (sizeBytes, 4) != 4)
            return true;
        const auto size = (juce::int64) juce::ByteOrder::littleEndianInt (sizeBytes);
        const auto body = stream.getPosition();
        if (const auto answer = visit (id, size, body))
            return *answer;
        if (! stream.setPosition (body + size + (size & 1)))
            return true;
    }
}
} // namespace

bool HasReadableAudioHeader (const juce::AudioFormatReader& reader, int maxChannels)
{
    if (reader.numChannels < 1 || (juce::int64) reader.numChannels > (juce::int64) maxChannels)
        return false;
    switch (reader.bitsPerSample)
    {
        case 8:
        case 16:
        case 24:
        case 32:
            return true;
        case 64:
            return reader.usesFloatingPointData;
        default:
            return false;
    }
}

bool HoldsClaimedFrames (const juce::AudioFormatReader& reader)
{
    const auto& format = reader.getFormatName();
    if (reader.input == nullptr || (format != "WAV file" && format != "AIFF file"))
        return true;
    const auto streamBytes = reader.input->getTotalLength();
    if (streamBytes < 0)
        return true;
    const auto frameBytes = (juce::int64) reader.numChannels * (juce::int64) ((reader.bitsPerSample + 7) / 8);
    if (reader.lengthInSamples < 0 || frameBytes <= 0)
        return false;
    // Divided, not multiplied: a claimed length near the top of int64 must not overflow.
    return reader.lengthInSamples <= streamBytes / frameBytes;
}

bool WavChunksFit (juce::InputStream& stream, int maxChannels)
{
    const auto total = stream.getTotalLength();
    return WalkWavChunks (stream, true, false, [&] (const char* id, juce::int64 size, juce::int64 body) -> std::optional<bool> {
        if (total >= 0 && ! IsChunkId (id, "data") && size > total - body)
            return false;
        if (IsChunkId (id, "fmt "))
        {
            stream.skipNextBytes (2); // format tag
            const auto channels = (int) (juce::uint16) stream.readShort();
            if (channels > maxChannels)
                return false;
        }
        return std::nullopt;
    });
}

bool WavDataFits (juce::InputStream& stream)
{
    const auto total = stream.getTotalLength();
    if (total < 0)
        return true;
    // The framework's reader takes every sound data chunk and keeps the last: each must fit.
    return WalkWavChunks (stream, false, true, [&] (const char* id, juce::int64 size, juce::int64 body) -> std::optional<bool> {
        if (IsChunkId (id, "data") && size > total - body)
            return false;
        return std::nullopt;
    });
}

bool AiffChunksFit (juce::InputStream& stream)
{
    const StartRestorer restore (stream);
    const auto total = stream.getTotalLength();
    char form[4], aiff[4];
    if (total < 0 || stream.read (form, 4) != 4 || ! IsChunkId (form, "FORM"))
        return true;
    stream.skipNextBytes (4);
    if (stream.read (aiff, 4) != 4 || ! (IsChunkId (aiff, "AIFF") || IsChunkId (aiff, "AIFC")))
        return true;
    for (;;)
    {
        char id[4], lengthBytes[4];
        if (stream.read (id, 4) != 4 || stream.read (lengthBytes, 4) != 4)
            return true;
        const auto length = (juce::int64) juce::ByteOrder::bigEndianInt (lengthBytes);
        const auto body = stream.getPosition();
        if (! IsChunkId (id, "SSND") && length > total - body)
            return false;
        if (IsChunkId (id, "MARK") || IsChunkId (id, "COMT"))
        {
            // A marker (its number, place and an empty name) and a comment (its time, marker
            // and an empty text) are eight bytes at least.
            const auto entries = (juce::int64) (juce::uint16) stream.readShortBigEndian();
            if (entries * 8 > length - 2)
                return false;
        }
        if (! stream.setPosition (body + length + (length & 1)))
            return true;
    }
}
