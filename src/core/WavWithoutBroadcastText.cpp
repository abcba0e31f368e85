/*
 * Walks the chunk headers of a RIFF or RF64 file once, notes where the bext ids it meets start,
 * then rewinds the source and wraps it in a stream that replaces those four bytes as they are
 * read. Chunk sizes and contents are left alone, so offsets are the same in both streams. A source
 * that is not a WAV is wrapped too, with nothing to mask.
 */
#include "core/WavWithoutBroadcastText.h"

#include <cstring>
#include <vector>

namespace
{
// A file of more chunks than this is not a WAV a person made; the rest are left as they are.
constexpr int kMostChunks = 256;

class MaskedChunkStream final : public juce::InputStream
{
public:
    MaskedChunkStream (std::unique_ptr<juce::InputStream> source, std::vector<juce::int64> masked)
        : m_source (std::move (source)), m_masked (std::move (masked))
    {
    }

    juce::int64 getTotalLength() override { return m_source->getTotalLength(); }
    bool isExhausted() override { return m_source->isExhausted(); }
    juce::int64 getPosition() override { return m_source->getPosition(); }
    bool setPosition (juce::int64 position) override { return m_source->setPosition (position); }

    int read (void* destination, int maxBytes) override
    {
        const auto from = m_source->getPosition();
        const int got = m_source->read (destination, maxBytes);
        // A read may begin or end inside an id, so each byte is placed by itself: with an id at 36
        // and ten bytes read from 38, only its last two bytes lie in the buffer, at 0 and 1, and
        // become N and K.
        for (const auto id : m_masked)
            for (int i = 0; i < 4; ++i)
                if (const auto at = id + i - from; at >= 0 && at < got)
                    static_cast<char*> (destination)[at] = "JUNK"[i];
        return got;
    }

private:
    std::unique_ptr<juce::InputStream> m_source;
    std::vector<juce::int64> m_masked; // where each "bext" id starts

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (MaskedChunkStream)
};

bool ReadFour (juce::InputStream& in, char (&out)[4]) { return in.read (out, 4) == 4; }
} // namespace

std::unique_ptr<juce::InputStream> WavWithoutBroadcastText (std::unique_ptr<juce::InputStream> source)
{
    if (source == nullptr)
        return nullptr;
    std::vector<juce::int64> masked;
    const auto start = source->getPosition();
    const auto length = source->getTotalLength();
    char riff[4] = {}, wave[4] = {};
    const bool riffFile = ReadFour (*source, riff) && (std::memcmp (riff, "RIFF", 4) == 0 || std::memcmp (riff, "RF64", 4) == 0);
    if (riffFile)
        source->readInt(); // the whole file's size, which the walk below need not trust
    if (riffFile && ReadFour (*source, wave) && std::memcmp (wave, "WAVE", 4) == 0)
    {
        auto at = start + 12;
        for (int n = 0; n < kMostChunks && (length < 0 || at + 8 <= length); ++n)
        {
            char id[4] = {};
            if (! source->setPosition (at) || ! ReadFour (*source, id))
                break;
            // Widened as unsigned, so that a size of 2 GiB or more cannot turn negative and send
            // the walk backwards.
            const auto size = (juce::int64) (juce::uint32) source->readInt();
            if (std::memcmp (id, "bext", 4) == 0)
                masked.push_back (at);
            // An odd-sized chunk is followed by a pad byte: one at 12 with size 5 puts the next at
            // 12 + 8 + 5 + 1 = 26.
            at += 8 + size + (size & 1);
        }
    }
    source->setPosition (start);
    return std::make_unique<MaskedChunkStream> (std::move (source), std::move (masked));
}
