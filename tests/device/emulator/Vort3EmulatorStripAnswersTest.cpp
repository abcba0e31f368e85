#include "device/emulator/Vort3EmulatorCatalogue.h"
#include "device/emulator/Vort3EmulatorEditAnswers.h"
#include "device/emulator/Vort3EmulatorStripAnswers.h"
#include "device/link/ParamMessageCodec.h"
#include "device/link/TransferMessages.h"
#include "support/EmulatorRig.h"

#include <gtest/gtest.h>

namespace
{
struct Vort3EmulatorStripAnswersTest : ::testing::Test, EmulatorRig
{
    Vort3EmulatorStripAnswersTest() { StartTransport(); }

    /** Value and text of a value read with the action given. */
    std::pair<float, juce::String> Read (int action, int effectId, int paramId)
    {
        juce::MidiMessage request;
        codec.BuildParamMessage (request, action, effectId, paramId, 0);
        const auto reply = FirstReply (request);
        int e = 0, p = 0;
        float value = -1.0f;
        char text[64] = {};
        EXPECT_EQ (codec.ReadParamValueReply (&reply, e, p, value, text), 0);
        return { value, juce::String (text) };
    }

    int ReadInteger (int effectId, int paramId)
    {
        juce::MidiMessage request;
        codec.BuildGetParamValueEx (request, effectId, paramId);
        const auto reply = FirstReply (request);
        int e = 0, p = 0, value = -1;
        EXPECT_EQ (codec.ReadParamValueExReply (&reply, e, p, value), 0);
        return value;
    }

    ParamMessageCodec codec;
};
} // namespace

TEST_F (Vort3EmulatorStripAnswersTest, TempoIsSetInBpmAndReadAsTextOrReadBack)
{
    EXPECT_EQ (Read (26, 2, 32), std::make_pair (120.0f, juce::String ("120 BPM")));

    juce::MidiMessage set;
    codec.BuildParamAction (set, 2, 32, 9, 96.0f);
    FirstReply (set);
    EXPECT_EQ (Read (26, 2, 32), std::make_pair (96.0f, juce::String ("96 BPM")));
    EXPECT_EQ (Read (0, 2, 32), std::make_pair (96.0f, juce::String ("96 BPM")));
    EXPECT_EQ (emulator.GetState().params.at ({ 2, 32 }).value, 96.0f);
}

TEST_F (Vort3EmulatorStripAnswersTest, GlobalNumberOffsetAndPresetsPerBankAreIntegers)
{
    EXPECT_EQ (ReadInteger (1, 72), 0);
    EXPECT_EQ (ReadInteger (1, 67), 128);
    emulator.WithState ([] (VORT3_EMULATOR_STATE& s) { s.params[{ 1, 72 }] = { 1.0f, "1" }; });
    EXPECT_EQ (ReadInteger (1, 72), 1);
}

TEST_F (Vort3EmulatorStripAnswersTest, AmpModelIsNamedFromTheAmplifierList)
{
    emulator.WithState ([] (VORT3_EMULATOR_STATE& s) {
        s.strip.ampModels[58] = { 3, 7, 1, 2 };
        s.blocks[58].channel = 1;
    });
    const auto expected = GetVort3EmulatorAmpModelName (7);
    EXPECT_FALSE (expected.isEmpty());
    EXPECT_NE (expected, GetVort3EmulatorAmpModelName (3));
    EXPECT_EQ (Read (26, 58, 0), std::make_pair (7.0f, expected));
    // Amp 2 without a table: its channel's index four further on.
    EXPECT_EQ (Read (26, 59, 0).first, 4.0f);
}

TEST_F (Vort3EmulatorStripAnswersTest, AmpBlockDataCarriesEveryChannelsModel)
{
    emulator.WithState ([] (VORT3_EMULATOR_STATE& s) { s.strip.ampModels[59] = { 9, 8, 7, 6 }; });
    SysExTransaction t (3000);
    ASSERT_TRUE (BuildRequestBlockData (t, 0x10, 59));
    transport.AddTransaction (&t);
    ASSERT_TRUE (Finished (t));
    ASSERT_EQ (t.GetStatus(), TRANSACTION_COMPLETE);
    BLOCK_DATA data;
    ASSERT_TRUE (ReadBlockData (t, data));
    const int stride = GetVort3EmulatorParamCount (10);
    ASSERT_EQ ((int) data.values.size(), 4 * stride);
    for (int channel = 0; channel < 4; ++channel)
        EXPECT_EQ (data.values[(size_t) (channel * stride)], 9 - channel) << channel;
}

TEST_F (Vort3EmulatorStripAnswersTest, PresetStatusCarriesTheCpuLoadATestSets)
{
    emulator.WithState ([] (VORT3_EMULATOR_STATE& s) { s.strip.cpuLoad = 85.0f; });
    EXPECT_FLOAT_EQ (BuildVort3EmulatorPresetStatus (emulator.GetState()).value, 85.0f);
}
