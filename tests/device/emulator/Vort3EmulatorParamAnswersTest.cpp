/*
 * Sends parameter requests through the rig's transport to the emulated device and checks the
 * replies with the readers the application's link layer offers. Each test first writes normalised
 * values for channel 0 of the amp block straight into the emulator's state, or names a block it
 * does not have, then queues a request and waits for the transaction to end. Ask is the path for
 * requests that must be answered, and Reply builds on it to hand back the first message.
 */
#include "device/emulator/Vort3EmulatorBlockEditing.h"
#include "device/emulator/Vort3EmulatorParamAnswers.h"
#include "model/catalogue/EffectValueList.h"
#include "device/link/ParamMessageCodec.h"
#include "device/link/TransferMessages.h"
#include "device/family/BlockIds.h"
#include "support/EmulatorRig.h"

#include <gtest/gtest.h>

namespace
{
const int kAmp = GetEffectIdOfType (10);

struct Vort3EmulatorParamAnswersTest : ::testing::Test, EmulatorRig
{
    Vort3EmulatorParamAnswersTest() { StartTransport(); }

    // A refused request passes here too, as long as its refusal comes as a reply: the transaction
    // still completes, and the caller finds the refusal when it decodes the message.
    std::unique_ptr<SysExTransaction> Ask (const juce::MidiMessage& request, int expected = 1)
    {
        auto t = Queue (request, expected);
        EXPECT_TRUE (Finished (*t));
        EXPECT_EQ (t->GetStatus(), TRANSACTION_COMPLETE);
        return t;
    }

    juce::MidiMessage Reply (const juce::MidiMessage& request)
    {
        juce::MidiMessage reply;
        Ask (request)->GetResponse (0, reply);
        return reply;
    }

    ParamMessageCodec codec;
};
} // namespace

TEST_F (Vort3EmulatorParamAnswersTest, GraphCurvesFollowTheBlockAndRefuseAFifthCurve)
{
    emulator.WithState ([] (VORT3_EMULATOR_STATE& s) { s.params[{ kAmp, 0 }] = { 2.0f, "" }; });
    juce::MidiMessage request;
    ASSERT_TRUE (codec.BuildGetGraphData (request, kAmp, 1));
    const auto reply = Reply (request);
    // ReadGraphDataReply returns 0 on success and fills these, with the points delivered as the
    // raw bytes of 128 floats.
    int e = 0, curve = 0;
    float points[128] = {};
    ASSERT_EQ (codec.ReadGraphDataReply (&reply, e, curve, reinterpret_cast<uint8_t*> (points), sizeof (points)), 0);
    EXPECT_EQ (curve, 1);
    EXPECT_FLOAT_EQ (points[127], 4.0f);

    // Curves count from 0, so 4 is the fifth.
    ASSERT_TRUE (codec.BuildGetGraphData (request, kAmp, 4));
    const auto refused = Reply (request);
    EXPECT_NE (codec.ReadGraphDataReply (&refused, e, curve, reinterpret_cast<uint8_t*> (points), sizeof (points)), 0);
}

TEST_F (Vort3EmulatorParamAnswersTest, BlockDataCarriesTheStoredParameters)
{
    emulator.WithState ([] (VORT3_EMULATOR_STATE& s) {
        s.params[{ kAmp, 0 }] = { 0.5f, "" };
        s.params[{ kAmp, 15 }] = { 1.0f, "" };
        s.params[{ kAmp, 16 }] = { 1.0f, "" };
    });
    SysExTransaction request;
    ASSERT_TRUE (BuildRequestBlockData (request, 0x10, kAmp));
    auto t = Ask (request.GetRequest(), request.GetExpectedResponses());
    BLOCK_DATA data;
    ASSERT_TRUE (ReadBlockData (*t, data));
    EXPECT_EQ (data.blockId, kAmp);
    // Every channel, in as many data messages as the values fill.
    const int count = GetVort3EmulatorParamCount (10);
    ASSERT_EQ (data.values.size(), (size_t) (4 * count));
    // Two messages frame the data, and adding kBlockChunkValues - 1 rounds the division up, so a
    // partly filled last message is counted.
    EXPECT_EQ (t->GetNumResponses(), 2 + (4 * count + kBlockChunkValues - 1) / kBlockChunkValues);
    // A list carries its index (half way along the amp model list), a ranged value its
    // position in steps of 1/65534.
    struct Case
    {
        int paramId;
        float stored;
    };
    for (const auto c : { Case { 0, 0.5f }, Case { 15, 1.0f }, Case { 16, 1.0f } })
    {
        VORT3_EMULATOR_PARAM p;
        ASSERT_TRUE (GetVort3EmulatorParam (10, c.paramId, p));
        // Bits 4 to 7 of the descriptor hold the value's type. For a ranged value the stored 1.0
        // becomes 65534.
        const bool list = (int) ((p.bits >> 4) & 0x0F) == B_INT;
        const long expected = list ? std::lround (Vort3EmulatorOwnUnits (p, c.stored)) : std::lround (c.stored * 65534.0f);
        EXPECT_EQ (data.values[(size_t) c.paramId], expected) << c.paramId;
    }
    // The middle of indexes 0 to 11 is 5.5, which rounds to 6.
    EXPECT_EQ (data.values[0], 6) << "the seventh of the twelve amp models";
}

TEST_F (Vort3EmulatorParamAnswersTest, BlockDataOfAnUnknownBlockGetsNoAnswer)
{
    SysExTransaction request;
    ASSERT_TRUE (BuildRequestBlockData (request, 0x10, 1000));
    // Ask would fail here, since it demands a completed transaction. Waiting until the emulator
    // has handled the request shows that the silence is its decision and not a delay; only then is
    // the clock moved past the time-out.
    auto t = Queue (request.GetRequest(), 3);
    ASSERT_TRUE (Answered (1));
    EXPECT_EQ (t->GetNumResponses(), 0);
    Advance (3001);
    ASSERT_TRUE (Finished (*t));
    EXPECT_EQ (t->GetStatus(), TRANSACTION_TIMED_OUT);
}
