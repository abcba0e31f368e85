/*
 * Attaches modifiers to block parameters, frees them, and reads back the curve a modifier draws.
 * Attach yields the modifier block's id, which the later requests and the state's parameter keys
 * are addressed by, so it has to come first.
 */
#include "device/emulator/Vort3EmulatorModifierAnswers.h"

#include "device/link/ParamMessageCodec.h"
#include "support/EmulatorRig.h"

#include <gtest/gtest.h>

#include <cstring>

namespace
{
constexpr int kCompressor1 = 46;

struct Vort3EmulatorModifierAnswersTest : ::testing::Test, EmulatorRig
{
    Vort3EmulatorModifierAnswersTest() { StartTransport(); }

    void Ask (const juce::MidiMessage& request, juce::MidiMessage& reply)
    {
        auto t = Queue (request);
        EXPECT_TRUE (Finished (*t));
        t->GetResponse (0, reply);
    }

    // The id of the modifier block given to the parameter arrives as the reply's value; the tests
    // take 0 as none given.
    int Attach (int block, int param)
    {
        juce::MidiMessage request, reply;
        int e = 0, p = 0, v = 0;
        EXPECT_TRUE (codec.BuildAction58 (request, block, param));
        Ask (request, reply);
        EXPECT_EQ (codec.ReadAction58Reply (&reply, e, p, v), 0);
        return v;
    }

    std::vector<float> Curve (int modifier)
    {
        juce::MidiMessage request, reply;
        EXPECT_TRUE (codec.BuildGetGraphData (request, modifier, 0));
        Ask (request, reply);
        uint8_t buffer[128 * sizeof (float)] = {};
        int e = 0, p = 0;
        // A refused or unreadable reply gives an empty vector, so callers must check for 128
        // points before they index it.
        if (codec.ReadGraphDataReply (&reply, e, p, buffer, (int) sizeof (buffer)) != 0)
            return {};
        std::vector<float> points (128);
        std::memcpy (points.data(), buffer, sizeof (buffer));
        return points;
    }

    ParamMessageCodec codec;
};
} // namespace

TEST_F (Vort3EmulatorModifierAnswersTest, Action59FreesTheModifierBlockForAnotherParameter)
{
    const int first = Attach (kCompressor1, 3);
    // Without this, two failed attaches would both give 0 and the comparison at the end would
    // still pass.
    ASSERT_NE (first, 0);
    juce::MidiMessage request, reply;
    ASSERT_TRUE (codec.BuildAction59 (request, first));
    Ask (request, reply);
    EXPECT_EQ (emulator.GetState().blockData.modifiers.count ({ kCompressor1, 3 }), 0u);
    EXPECT_EQ (Attach (kCompressor1, 4), first) << "the freed block is the first free one again";
}

TEST_F (Vort3EmulatorModifierAnswersTest, TheCurveRunsFromMinToMaxBetweenStartAndEnd)
{
    const int modifier = Attach (kCompressor1, 3);
    ASSERT_NE (modifier, 0);
    // With the settings untouched the curve covers the full range from 0 to 1.
    auto points = Curve (modifier);
    ASSERT_EQ (points.size(), 128u);
    EXPECT_NEAR (points.front(), 0.0f, 1e-4f);
    EXPECT_NEAR (points.back(), 1.0f, 1e-4f);

    emulator.WithState ([&] (VORT3_EMULATOR_STATE& s) {
        s.editing.current[{ modifier, 1 }].normalised = 0.2f; // Min
        s.editing.current[{ modifier, 2 }].normalised = 0.6f; // Max
        s.editing.current[{ modifier, 3 }].normalised = 0.5f; // Start
    });
    points = Curve (modifier);
    ASSERT_EQ (points.size(), 128u);
    // Point 10 of 128 lies at about 10 / 127 = 0.08, short of the start at 0.5, so it rests at
    // Min. Points 80 and 100, at about 0.63 and 0.79, are past it, where the curve must be rising.
    EXPECT_NEAR (points[10], 0.2f, 1e-4f) << "below the start point";
    EXPECT_NEAR (points.back(), 0.6f, 1e-4f);
    EXPECT_GT (points[100], points[80]);
}
