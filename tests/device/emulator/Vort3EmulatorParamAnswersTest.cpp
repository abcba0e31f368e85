#include "device/emulator/Vort3EmulatorParamAnswers.h"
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
    int e = 0, curve = 0;
    float points[128] = {};
    ASSERT_EQ (codec.ReadGraphDataReply (&reply, e, curve, reinterpret_cast<uint8_t*> (points), sizeof (points)), 0);
    EXPECT_EQ (curve, 1);
    EXPECT_FLOAT_EQ (points[127], 4.0f);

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
    EXPECT_EQ (t->GetNumResponses(), 3);
    BLOCK_DATA data;
    ASSERT_TRUE (ReadBlockData (*t, data));
    EXPECT_EQ (data.blockId, kAmp);
    // Every channel as far as the one data message holds: four amplifier channels do not fit.
    ASSERT_EQ (data.values.size(), (size_t) kBlockChunkValues);
    EXPECT_EQ (data.values[0], 32768);
    EXPECT_EQ (data.values[1], 0);
    EXPECT_EQ (data.values[15], 65535);
    EXPECT_EQ (data.values[16], 65535);
}

TEST_F (Vort3EmulatorParamAnswersTest, BlockDataOfAnUnknownBlockGetsNoAnswer)
{
    SysExTransaction request;
    ASSERT_TRUE (BuildRequestBlockData (request, 0x10, 1000));
    auto t = Queue (request.GetRequest(), 3);
    ASSERT_TRUE (Answered (1));
    EXPECT_EQ (t->GetNumResponses(), 0);
    Advance (3001);
    ASSERT_TRUE (Finished (*t));
    EXPECT_EQ (t->GetStatus(), TRANSACTION_TIMED_OUT);
}
