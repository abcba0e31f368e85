/*
 * Checks how incoming messages are paired with the pending SysExTransaction, for the Era3 and the
 * legacy protocol. The matchers compare the function of a reply with that of the request, and for
 * the header of a series they also write the expected number of replies into the transaction. A
 * message therefore has to pass the matcher before it goes to AddResponse, which reports whether
 * the transaction is now complete. The tables list pairs of reply and request functions, since a
 * reply often carries another function than its request.
 */
#include "device/link/ParamMessageCodec.h"
#include "device/link/ReplyMatching.h"
#include "support/ManualClock.h"
#include "support/SysExBytes.h"

#include <gtest/gtest.h>

namespace
{
std::unique_ptr<SysExTransaction> Pending (uint8_t model, uint8_t function, const Bytes& payload = {})
{
    auto t = std::make_unique<SysExTransaction> (FrameMessage (model, function, payload), 3000);
    // The 7 is a marker: where a test finds it again after matching, the matcher has left the
    // count alone.
    t->SetExpectedResponses (7);
    return t;
}

// Only the action varies between these messages, so a test that compares two of them depends on
// nothing else.
juce::MidiMessage ParamMessage (int action)
{
    ParamMessageCodec codec;
    juce::MidiMessage m;
    codec.BuildParamMessage (m, action, 1, 2, 3);
    return m;
}
} // namespace

TEST (ReplyMatching, SeriesExpectsOneReplyPerStartedBlockPlusTwo)
{
    // Blocks are rounded up and two replies are added: 2049 elements start a third block of 1024,
    // which gives 5. An empty series still expects 2.
    EXPECT_EQ (GetSeriesReplyCount (0, 1024), 2);
    EXPECT_EQ (GetSeriesReplyCount (1, 1024), 3);
    EXPECT_EQ (GetSeriesReplyCount (2048, 1024), 4);
    EXPECT_EQ (GetSeriesReplyCount (2049, 1024), 5);
    EXPECT_EQ (GetSeriesReplyCount (3000, 1024), 5);
}

TEST (ReplyMatching, Era3RepliesMatchOnlyTheRequestsTheirFunctionAnswers)
{
    // f is the function of the reply and r that of the request. The last row of the table holds
    // functions that match nothing, not even a request with the same function.
    struct Case { uint8_t f; uint8_t r; bool matches; };
    const Case cases[] = {
        { 0x04, 0x04, true }, { 0x04, 0x08, false }, { 0x08, 0x08, true }, { 0x47, 0x47, true }, { 0x47, 0x08, false },
        { 0x52, 0x43, true }, { 0x53, 0x43, true }, { 0x52, 0x03, false }, { 0x55, 0x1C, true }, { 0x55, 0x1F, false },
        { 0x5B, 0x1A, true }, { 0x5C, 0x40, true }, { 0x5B, 0x19, false }, { 0x68, 0x40, true }, { 0x69, 0x1A, false },
        { 0x75, 0x1F, true }, { 0x76, 0x1F, true }, { 0x75, 0x03, false }, { 0x78, 0x03, true }, { 0x79, 0x03, true },
        { 0x78, 0x19, false }, { 0x7B, 0x19, true }, { 0x7C, 0x40, true }, { 0x7B, 0x44, true }, { 0x7C, 0x1A, false },
        { 0x02, 0x02, false }, { 0x33, 0x33, false }, { 0x0E, 0x0E, false },
    };
    for (const auto& c : cases)
    {
        auto t = Pending (0x10, c.r);
        EXPECT_EQ (MatchReplyEra3 (t.get(), FrameMessage (0x10, c.f, { 0, 0, 0, 0 })), c.matches)
            << std::hex << (int) c.f << " for " << (int) c.r;
        // None of these functions is a series header, so the count must stay as it was, whether
        // they match or not.
        EXPECT_EQ (t->GetExpectedResponses(), 7);
    }
}

TEST (ReplyMatching, Era3HeadersSetTheExpectedCount)
{
    // The element count is read low septet first from a place that depends on the function. For
    // 0x77 it starts at the third payload byte: 0x00, 0x10, 0x00 is 16 * 128 = 2048, two blocks of
    // 1024 and so 4 replies. For 0x5A and 0x7A a block has 256 words, so 512 words also give 4.
    // The header 0x54 names no length and sets -1, which leaves the end open.
    struct Case { uint8_t f; uint8_t r; Bytes payload; int expected; };
    const Case cases[] = {
        { 0x77, 0x03, { 0, 0, 0x00, 0x10, 0x00 }, 4 },         // 2048 words
        { 0x77, 0x03, { 0, 0, 0x01, 0x10, 0x00 }, 5 },         // 2049
        { 0x77, 0x03, { 0, 0, 0, 0, 0 }, 2 },
        { 0x51, 0x43, { 0x00, 0x08, 0x00 }, 3 },               // 1024 elements
        { 0x5A, 0x1A, { 0, 0, 0, 0x00, 0x04, 0x00 }, 4 },      // 512 words
        { 0x5A, 0x40, { 0, 0, 0, 0x01, 0x04, 0x00 }, 5 },
        { 0x67, 0x40, { 0x00, 0x01, 0x02 }, 4 },               // 1 + 128 * 2
        { 0x74, 0x1F, { 1, 0, 0x2C, 0x02 }, 4 },               // 300 values
        { 0x7A, 0x19, { 1, 0, 0x00, 0x02 }, 3 },               // 256 words
        { 0x7A, 0x44, { 1, 0, 0x01, 0x02 }, 4 },
        { 0x54, 0x1C, { 0, 0 }, -1 },
    };
    for (const auto& c : cases)
    {
        auto t = Pending (0x10, c.r);
        EXPECT_TRUE (MatchReplyEra3 (t.get(), FrameMessage (0x10, c.f, c.payload))) << std::hex << (int) c.f;
        EXPECT_EQ (t->GetExpectedResponses(), c.expected) << std::hex << (int) c.f;
    }
}

TEST (ReplyMatching, HeaderForAnotherRequestLeavesTheCountAlone)
{
    auto t = Pending (0x10, 0x1F);
    // The header declares 2048 elements, but 0x77 does not answer a request 0x1F. Had the count
    // been written before the functions were compared, it would now be 4.
    EXPECT_FALSE (MatchReplyEra3 (t.get(), FrameMessage (0x10, 0x77, { 0, 0, 0, 0x10, 0 })));
    EXPECT_EQ (t->GetExpectedResponses(), 7);
}

TEST (ReplyMatching, NamEndCompletesHoweverManyChunksCame)
{
    ManualClock clock;
    auto t = Pending (0x10, 0x1C);
    t->MarkSent();
    const auto header = FrameMessage (0x10, 0x54, { 0, 0 });
    // This match sets the expected count to -1. Without it the transaction would still expect 7
    // replies, and the 25 chunks below could not all be taken as unfinished.
    ASSERT_TRUE (MatchReplyEra3 (t.get(), header));
    EXPECT_FALSE (t->AddResponse (header));
    for (int i = 0; i < 25; ++i)
    {
        const auto chunk = FrameMessage (0x10, 0x55, { (uint8_t) i });
        ASSERT_TRUE (MatchReplyEra3 (t.get(), chunk));
        EXPECT_FALSE (t->AddResponse (chunk));
    }
    const auto end = FrameMessage (0x10, 0x56, {});
    ASSERT_TRUE (MatchReplyEra3 (t.get(), end));
    EXPECT_TRUE (t->AddResponse (end));
    // The header, 25 chunks and the end message: all of them are kept as responses.
    EXPECT_EQ (t->GetNumResponses(), 27);
}

// Issue 57: a refused NAM model request waited for a series that never comes, until its time-out.
TEST (ReplyMatching, ARefusalOfANamModelRequestCompletesItAtOnce)
{
    // The status reply 0x64 carries the function it answers and then a status code. It matches in
    // every row, but only a non-zero status for request 0x1C ends the transaction early. The other
    // requests keep their count of 7 and go on waiting.
    struct Case { uint8_t request; uint8_t status; bool completes; };
    const Case cases[] = {
        { 0x1C, 0x05, true }, { 0x1C, 0x01, true },
        { 0x1C, 0x00, false }, // an accepting reply is no refusal: the series may still come
        { 0x1F, 0x05, false }, { 0x1A, 0x05, false },
    };
    ManualClock clock;
    for (const auto& c : cases)
    {
        auto t = Pending (0x10, c.request);
        t->MarkSent();
        const auto reply = FrameMessage (0x10, 0x64, { c.request, c.status });
        ASSERT_TRUE (MatchReplyEra3 (t.get(), reply)) << std::hex << (int) c.request;
        EXPECT_EQ (t->AddResponse (reply), c.completes) << std::hex << (int) c.request << " status " << (int) c.status;
        EXPECT_EQ (t->GetStatus(), c.completes ? TRANSACTION_COMPLETE : 0) << std::hex << (int) c.request;
        // CheckTimeout stays false in every case, so where a transaction is complete, the reply
        // has completed it and not the time-out.
        EXPECT_FALSE (t->CheckTimeout());
    }

    // The refusal of one that had begun its series ends it too.
    auto t = Pending (0x10, 0x1C);
    t->MarkSent();
    const auto header = FrameMessage (0x10, 0x54, { 0, 0 });
    ASSERT_TRUE (MatchReplyEra3 (t.get(), header));
    EXPECT_FALSE (t->AddResponse (header));
    // The header has already switched the count to -1 by now, so the refusal has to end an open
    // series as well as one that has not begun.
    const auto refusal = FrameMessage (0x10, 0x64, { 0x1C, 0x05 });
    ASSERT_TRUE (MatchReplyEra3 (t.get(), refusal));
    EXPECT_TRUE (t->AddResponse (refusal));
}

TEST (ReplyMatching, Era3ParameterReplyNeedsTheSameAction)
{
    SysExTransaction t (ParamMessage (26), 3000);
    EXPECT_TRUE (MatchReplyEra3 (&t, ParamMessage (26)));
    EXPECT_FALSE (MatchReplyEra3 (&t, ParamMessage (27)));
    EXPECT_FALSE (MatchReplyEra3 (&t, FrameMessage (0x10, 0x01))); // action unreadable
    SysExTransaction other (FrameMessage (0x10, 0x08), 3000);
    // Even a well-formed parameter reply is refused if the pending request has another function;
    // the action is not enough on its own.
    EXPECT_FALSE (MatchReplyEra3 (&other, ParamMessage (26)));
}

TEST (ReplyMatching, StatusReplyMatchesTheEchoedFunctionFromEightBytes)
{
    auto t = Pending (0x10, 0x1B);
    EXPECT_TRUE (MatchReplyEra3 (t.get(), FrameMessage (0x10, 0x64, { 0x1B, 0x00 })));
    // Both messages are status replies for the same pending request, and only the echoed function
    // in the first payload byte tells them apart.
    EXPECT_FALSE (MatchReplyEra3 (t.get(), FrameMessage (0x10, 0x64, { 0x1C, 0x00 })));
    Bytes seven { 0xF0, 0x00, 0x01, 0x74, 0x10, 0x64, 0x00 };
    seven[6] = ComputeSysExChecksum (seven.data(), 6);
    seven.push_back (0xF7);
    seven.erase (seven.begin() + 6); // seven bytes, checksum right
    EXPECT_FALSE (MatchReplyEra3 (t.get(), ToMessage (seven)));
}

TEST (ReplyMatching, WrongChecksumShortMessageOrNoTransactionNeverMatch)
{
    auto t = Pending (0x10, 0x08);
    auto bad = Frame (0x10, 0x08, { 1, 2 });
    // The checksum is the last byte but one, before F7. Flipping one bit of it leaves the function
    // and the payload intact, so nothing else can cause the refusal.
    bad[bad.size() - 2] ^= 0x01;
    EXPECT_FALSE (MatchReplyEra3 (t.get(), ToMessage (bad)));
    EXPECT_FALSE (MatchReplyEra3 (t.get(), ToMessage ({ 0xF0, 0x00, 0x01, 0x74, 0x10 })));
    EXPECT_FALSE (MatchReplyEra3 (nullptr, FrameMessage (0x10, 0x08)));
    EXPECT_FALSE (MatchReplyLegacy (nullptr, FrameMessage (0x03, 0x08)));
}

TEST (ReplyMatching, LegacyRepliesMatchOnlyTheRequestsTheirFunctionAnswers)
{
    // The fields are the same as in the Era3 table, but the pairs differ: 0x02 answers both 0x02
    // and 0x2E, and 0x29 answers 0x0E but not 0x2A. The functions 0x0D, 0x10 and 0x19 do not match
    // even their own request.
    struct Case { uint8_t f; uint8_t r; bool matches; };
    const Case cases[] = {
        { 0x01, 0x01, true }, { 0x08, 0x08, true }, { 0x0F, 0x0F, true }, { 0x02, 0x02, true }, { 0x02, 0x2E, true },
        { 0x02, 0x03, false }, { 0x07, 0x3B, true }, { 0x0E, 0x0E, true }, { 0x11, 0x11, true }, { 0x18, 0x18, true },
        { 0x1A, 0x1A, true }, { 0x1C, 0x1C, true }, { 0x20, 0x20, true }, { 0x23, 0x23, true }, { 0x28, 0x28, true },
        { 0x2A, 0x2A, true }, { 0x2F, 0x2F, true }, { 0x31, 0x31, true }, { 0x35, 0x35, true }, { 0x3A, 0x3A, true },
        { 0x44, 0x44, true }, { 0x48, 0x48, true }, { 0x48, 0x47, false }, { 0x29, 0x0E, true }, { 0x29, 0x2A, false },
        { 0x2C, 0x2B, true }, { 0x33, 0x12, true }, { 0x33, 0x13, false }, { 0x62, 0x43, true }, { 0x67, 0x40, true },
        { 0x69, 0x40, true }, { 0x75, 0x1F, true }, { 0x77, 0x1C, true }, { 0x79, 0x46, true }, { 0x78, 0x19, false },
        { 0x7A, 0x46, true }, { 0x7C, 0x44, true }, { 0x7B, 0x03, false }, { 0x0D, 0x0D, false }, { 0x10, 0x10, false },
        { 0x19, 0x19, false },
    };
    for (const auto& c : cases)
    {
        auto t = Pending (0x03, c.r);
        EXPECT_EQ (MatchReplyLegacy (t.get(), FrameMessage (0x03, c.f, { 0, 0, 0, 0 })), c.matches)
            << std::hex << (int) c.f << " for " << (int) c.r;
    }
}

TEST (ReplyMatching, LegacyHeadersSetTheExpectedCountFromTheirPayload)
{
    // A status reply 0x64 for request 0x1F lowers the count to 1, so that this one message is all
    // that is awaited. For request 0x08 it matches without touching the count.
    struct Case { uint8_t f; uint8_t r; Bytes payload; int expected; };
    const Case cases[] = {
        { 0x32, 0x2B, { 0, 0x05, 0x00 }, 7 },
        { 0x61, 0x43, { 0x00, 0x01, 0x00 }, 4 },  // 128 / 64 + 2
        { 0x74, 0x1F, { 1, 0, 0x41, 0x00 }, 4 },  // 65 / 64 + 3
        { 0x64, 0x1F, { 0x1F, 0x00 }, 1 },
        { 0x64, 0x08, { 0x08, 0x00 }, 7 },
    };
    for (const auto& c : cases)
    {
        auto t = Pending (0x03, c.r);
        EXPECT_TRUE (MatchReplyLegacy (t.get(), FrameMessage (0x03, c.f, c.payload))) << std::hex << (int) c.f;
        EXPECT_EQ (t->GetExpectedResponses(), c.expected) << std::hex << (int) c.f;
    }
}

TEST (ReplyMatching, LegacyBundleHeaderSetsTheCountFromItsFlagsAndTheModel)
{
    // The count is a base that depends on the model plus an amount for each of the four low flags.
    // Model 3 starts at 35 and adds 66 per flag, so 0x0F gives 299; model 16 starts at 19 and adds
    // 10, so 0x03 gives 39. Flag 0x10 adds nothing, and model 11 has a base of 0.
    struct Case { uint8_t model; uint8_t flags; int expected; };
    const Case cases[] = {
        { 3, 0x00, 35 }, { 3, 0x0F, 35 + 4 * 66 }, { 6, 0x05, 67 + 2 * 66 }, { 16, 0x03, 19 + 2 * 10 },
        { 17, 0x10, 11 }, { 20, 0x01, 7 + 66 }, { 11, 0x01, 0 + 66 },
    };
    for (const auto& c : cases)
    {
        // The model under test belongs to the request. The reply is always framed with 0x03, so
        // the differing counts show that the matcher takes the model from the transaction.
        auto t = Pending (c.model, 0x46);
        EXPECT_TRUE (MatchReplyLegacy (t.get(), FrameMessage (0x03, 0x46, { c.flags, 0 })));
        EXPECT_EQ (t->GetExpectedResponses(), c.expected) << (int) c.model;
    }
}

TEST (ReplyMatching, LegacySkipsTheChecksumOnlyForItsQuirkFunctions)
{
    auto t = Pending (0x03, 0x0E);
    auto bad = Frame (0x03, 0x0E, { 1 });
    bad[bad.size() - 2] ^= 0x01;
    // A wrong checksum is tolerated for function 0x0E, while the same damage to an 0x08 reply
    // below makes the match fail.
    EXPECT_TRUE (MatchReplyLegacy (t.get(), ToMessage (bad)));

    auto t8 = Pending (0x03, 0x08);
    auto bad8 = Frame (0x03, 0x08, { 1 });
    bad8[bad8.size() - 2] ^= 0x01;
    EXPECT_FALSE (MatchReplyLegacy (t8.get(), ToMessage (bad8)));
}
