/*
 * Feeds generated input to the LinkReaders functions in three ways: as single messages, as streams
 * of up to twelve parts joined together, and as a request followed by up to eight replies. One
 * Generator per test makes the bytes and also draws the requests and flags, so a fixed seed fixes
 * the whole course of a test. The loops assert nothing themselves; a FuzzChecksFailTests object
 * and a ManualClock stay alive around them for the readers' own checks.
 */
#include "fuzz/targets/LinkReaders.h"
#include "support/FuzzChecksFailTests.h"
#include "support/ManualClock.h"
#include "support/SysExBytes.h"

#include <gtest/gtest.h>

#include <random>

// Random and mutated device messages into every parser and splitter: nothing may
// crash, read past the end or hang, and every answer stays in its range (the readers
// and their checks are the link's fuzz targets').
namespace
{
class Generator
{
public:
    explicit Generator (uint32_t seed) : m_rng (seed) {}

    // Both ends are included, so callers that pick an index pass size - 1. The distribution
    // requires lo <= hi.
    int Int (int lo, int hi) { return std::uniform_int_distribution<int> (lo, hi) (m_rng); }

    Bytes Random (int maxLength)
    {
        // The length may be 0, so the readers also meet empty input.
        Bytes b ((size_t) Int (0, maxLength));
        for (auto& x : b)
            x = (uint8_t) Int (0, 255);
        return b;
    }

    // A well-formed message of a function the system knows, then mutated.
    Bytes Mutated()
    {
        static const uint8_t functions[] = { 0x00, 0x01, 0x03, 0x08, 0x19, 0x1A, 0x1C, 0x1F, 0x40, 0x43, 0x46, 0x47, 0x51,
                                             0x54, 0x55, 0x56, 0x5A, 0x5B, 0x5C, 0x61, 0x64, 0x67, 0x68, 0x69, 0x74, 0x75,
                                             0x76, 0x77, 0x78, 0x79, 0x7A, 0x7B, 0x7C, 0x7D, 0x7F, 0x32, 0x0E };
        static const uint8_t models[] = { 3, 6, 7, 8, 16, 17, 18, 20, 0x7F };
        // Payload bytes stay within 0 to 127 because SysEx data bytes have the top bit clear; only
        // the edits below can break that.
        Bytes payload ((size_t) Int (0, 40));
        for (auto& x : payload)
            x = (uint8_t) Int (0, 127);
        auto b = Frame (models[Int (0, (int) std::size (models) - 1)], functions[Int (0, (int) std::size (functions) - 1)], payload);
        const int edits = Int (0, 4);
        // An edit can leave nothing: a cut at 0 empties the message. The next draw would then ask
        // for Int (0, -1), so the loop stops early.
        for (int i = 0; i < edits && ! b.empty(); ++i)
        {
            const auto at = (size_t) Int (0, (int) b.size() - 1);
            switch (Int (0, 3))
            {
                case 0: b[at] = (uint8_t) Int (0, 255); break;
                case 1: b.erase (b.begin() + (long) at); break;
                case 2: b.insert (b.begin() + (long) at, (uint8_t) Int (0, 255)); break;
                // Keeps the bytes before the position and drops the rest: a cut at 5 leaves 5
                // bytes.
                default: b.resize (at); break;
            }
        }
        return b;
    }

    // One draw in three is pure noise. The others start from a valid frame, which gets further
    // into the parsers than noise would.
    Bytes Any() { return Int (0, 2) == 0 ? Random (48) : Mutated(); }

private:
    std::mt19937 m_rng;
};

} // namespace

TEST (MessageLayerFuzz, EveryReaderSurvivesRandomMessagesAndKeepsCountsInRange)
{
    FuzzChecksFailTests checks;
    ManualClock clock;
    Generator gen (20261218);
    ParamMessageCodec codec;
    const auto& requests = LinkReaders::kMatchedRequests;

    for (int round = 0; round < 4000; ++round)
    {
        const auto m = ToMessage (gen.Any());
        LinkReaders::FeedMessageReaders (m);
        LinkReaders::FeedParamReaders (codec, m);
        LinkReaders::FeedReplyMatching (requests[gen.Int (0, (int) std::size (requests) - 1)], m);
    }
}

TEST (MessageLayerFuzz, SplittersAndFileReadersSurviveRandomStreamsAndLoseNoBytes)
{
    FuzzChecksFailTests checks;
    ManualClock clock;
    Generator gen (7);

    for (int round = 0; round < 600; ++round)
    {
        Bytes stream;
        const int parts = gen.Int (1, 12);
        for (int i = 0; i < parts; ++i)
        {
            const auto part = gen.Any();
            // Nothing separates the parts, so a message that lost its end runs straight into the
            // next one.
            stream.insert (stream.end(), part.begin(), part.end());
        }
        LinkReaders::FeedStreamReaders (stream.data(), stream.size(), gen.Int (0, 1) ? 0xFF : 0x78);
    }
}

TEST (MessageLayerFuzz, TransactionReadersSurviveRandomRepliesWithinTheirSizeBounds)
{
    FuzzChecksFailTests checks;
    ManualClock clock;
    Generator gen (99);
    const auto& requests = LinkReaders::kTransactionRequests;

    for (int round = 0; round < 800; ++round)
    {
        // With 0 the readers get a request that nobody answered.
        const int n = gen.Int (0, 8);
        const auto request = requests[gen.Int (0, (int) std::size (requests) - 1)];
        const auto first = (uint8_t) gen.Int (0, 9);
        std::vector<juce::MidiMessage> replies;
        for (int i = 0; i < n; ++i)
            replies.push_back (ToMessage (gen.Any()));
        LinkReaders::FeedTransactionReaders (request, first, replies, gen.Int (0, 1) == 1);
    }
}
