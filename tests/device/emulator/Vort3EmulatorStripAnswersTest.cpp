/*
 * Checks the emulator's answers for tempo, global numbers, amp models and CPU load. Values are put
 * in through WithState or a request and, apart from the CPU load, read back over the transport as
 * text, as an integer or as whole block data. The amp model is kept per channel, and a parameter
 * read speaks for the channel the block is on, so that channel has to be chosen before the read.
 * The longest test compares all these ways of reading after each change.
 */
#include "device/emulator/Vort3EmulatorBlockEditing.h"
#include "device/emulator/Vort3EmulatorCatalogue.h"
#include "device/emulator/Vort3EmulatorEditAnswers.h"
#include "device/emulator/Vort3EmulatorStripAnswers.h"
#include "device/link/DeviceProtocol.h"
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

    /** A set, a channel change or any other action, answered before it returns. */
    void Send (int action, int effectId, int paramId, float value)
    {
        juce::MidiMessage request;
        // A channel number is sent as an integer. The other actions used here carry a float, so
        // they need the other builder.
        if (action == ACTION_SET_BLOCK_CHANNEL)
            codec.BuildParamMessage (request, action, effectId, paramId, (int32_t) value);
        else
            codec.BuildParamAction (request, effectId, paramId, action, value);
        FirstReply (request);
    }

    BLOCK_DATA ReadBlock (int blockId)
    {
        SysExTransaction t (3000);
        EXPECT_TRUE (BuildRequestBlockData (t, 0x10, blockId));
        // The transport works on this stack object through a pointer, so the function must wait
        // for it to finish before it returns.
        transport.AddTransaction (&t);
        EXPECT_TRUE (Finished (t));
        EXPECT_EQ (t.GetStatus(), TRANSACTION_COMPLETE);
        BLOCK_DATA data;
        EXPECT_TRUE (ReadBlockData (t, data));
        return data;
    }

    static VORT3_EMULATOR_PARAM ModelParam()
    {
        // Type 10, parameter 0 is the amp model. Its limit and default are taken from the
        // catalogue, so the tests do not depend on the length of the list.
        VORT3_EMULATOR_PARAM p;
        EXPECT_TRUE (GetVort3EmulatorParam (10, 0, p));
        return p;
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
    // Action 0 must give the same pair as action 26, with the value in BPM and not as a
    // proportion.
    EXPECT_EQ (Read (0, 2, 32), std::make_pair (96.0f, juce::String ("96 BPM")));
    EXPECT_EQ (emulator.GetState().params.at ({ 2, 32 }).value, 96.0f);
}

TEST_F (Vort3EmulatorStripAnswersTest, GlobalNumberOffsetAndPresetsPerBankAreIntegers)
{
    EXPECT_EQ (ReadInteger (1, 72), 0);
    EXPECT_EQ (ReadInteger (1, 67), 128);
    // Written straight into the state, so the second read shows that the answer follows params and
    // is not a constant.
    emulator.WithState ([] (VORT3_EMULATOR_STATE& s) { s.params[{ 1, 72 }] = { 1.0f, "1" }; });
    EXPECT_EQ (ReadInteger (1, 72), 1);
}

TEST_F (Vort3EmulatorStripAnswersTest, AmpModelIsNamedFromTheAmplifierList)
{
    emulator.WithState ([] (VORT3_EMULATOR_STATE& s) {
        s.blocks[58].channel = 1;
        // Channels 0 to 3 get the models 3, 2, 1 and 0, all different, so block 58 on channel 1
        // must answer with model 2.
        for (int channel = 0; channel < 4; ++channel)
            SetVort3EmulatorChannelValue (s, 58, channel, 0, (float) (3 - channel));
    });
    const auto expected = GetVort3EmulatorAmpModelName (2);
    EXPECT_FALSE (expected.isEmpty());
    EXPECT_NE (expected, GetVort3EmulatorAmpModelName (3));
    // The value comes back as a share of the highest index, here 2 / highLimit, while the text
    // names the model itself.
    EXPECT_EQ (Read (26, 58, 0), std::make_pair (2.0f / ModelParam().highLimit, expected));
    // Amp 2, never set, reads the model its definition starts with on every channel.
    const int start = (int) Vort3EmulatorDefault (ModelParam());
    EXPECT_EQ (Read (26, 59, 0).second, GetVort3EmulatorAmpModelName (start));
    for (int channel = 0; channel < 4; ++channel)
        EXPECT_EQ (GetVort3EmulatorAmpModel (emulator.GetState(), 59, channel), start) << channel;
}

TEST_F (Vort3EmulatorStripAnswersTest, AmpBlockDataCarriesEveryChannelsModel)
{
    emulator.WithState ([] (VORT3_EMULATOR_STATE& s) {
        for (int channel = 0; channel < 4; ++channel)
            SetVort3EmulatorChannelValue (s, 59, channel, 0, (float) (3 - channel));
    });
    const auto data = ReadBlock (59);
    const int stride = GetVort3EmulatorParamCount (10);
    // The values lie channel after channel, one stride of parameters each, so the model, parameter
    // 0, of channel 2 is at 2 * stride.
    ASSERT_EQ ((int) data.values.size(), 4 * stride);
    for (int channel = 0; channel < 4; ++channel)
        EXPECT_EQ (data.values[(size_t) (channel * stride)], 3 - channel) << channel;
}

// issue 57: the strip, the block editor's type drop-down and its TYPE field read one
// store on every channel, and a chosen type stays chosen.
TEST_F (Vort3EmulatorStripAnswersTest, EveryChannelTellsOneStoryOfTheAmpModel)
{
    const auto model = ModelParam();
    const int last = (int) model.highLimit;
    // The choices below go up to model 3, so the list needs at least four models.
    ASSERT_GE (last, 3);
    const int start = (int) Vort3EmulatorDefault (model);
    // Channel D takes Type 4 as the report had it; the others spread over the list.
    const int chosen[4] = { 1, last, 2, 3 };
    // The parameter reads name no channel, so the block must already be on the given channel when
    // this is called.
    const auto expectOneStory = [&] (int channel, int index) {
        SCOPED_TRACE ("channel " + juce::String (channel) + ", model " + juce::String (index));
        juce::String name;
        ASSERT_TRUE (GetVort3EmulatorValueName (10, 0, index, name));
        const float normalised = (float) index / (float) last;
        // The editor's pages and header (26) and the strip's read-back after a change (0).
        for (const int action : { 26, 0 })
        {
            const auto [value, text] = Read (action, 58, 0);
            EXPECT_NEAR (value, normalised, 1e-6) << action;
            EXPECT_EQ (text, name) << action;
        }
        EXPECT_EQ (ReadInteger (58, 0), index);
        // The amp information popup and the header's channel names (block data).
        const auto data = ReadBlock (58);
        const auto at = (size_t) (channel * GetVort3EmulatorParamCount (10));
        ASSERT_LT (at, data.values.size());
        EXPECT_EQ (data.values[at], index);
        EXPECT_EQ (GetVort3EmulatorAmpModelName (data.values[at]), name);
        EXPECT_EQ (GetVort3EmulatorAmpModel (emulator.GetState(), 58, channel), index);
    };

    // Channels 0 and 2 send their choices, 1 and 2, as indices. Channels 1 and 3 send last / last
    // = 1.0 and 3 / last, which the emulator has to turn back into the indices last and 3.
    for (int channel = 0; channel < 4; ++channel)
    {
        Send (ACTION_SET_BLOCK_CHANNEL, 58, 0, channel);
        // Models chosen on earlier channels must not reach this one, which still has the starting
        // model.
        expectOneStory (channel, start);
        // The drop-down sends the model's index; a knob-like control its proportion.
        if (channel % 2 == 0)
            Send (ACTION_SET_PARAM, 58, 0, (float) chosen[channel]);
        else
            Send (ACTION_SET_PARAM_VALUE, 58, 0, (float) chosen[channel] / (float) last);
        expectOneStory (channel, chosen[channel]);
        expectOneStory (channel, chosen[channel]); // a poll later, still chosen
    }
    // Going back in another order without any new set shows that each channel kept its own choice.
    for (const int channel : { 3, 0, 2, 1 })
    {
        Send (ACTION_SET_BLOCK_CHANNEL, 58, 0, channel);
        expectOneStory (channel, chosen[channel]);
    }
}

TEST_F (Vort3EmulatorStripAnswersTest, PresetStatusCarriesTheCpuLoadATestSets)
{
    emulator.WithState ([] (VORT3_EMULATOR_STATE& s) { s.strip.cpuLoad = 85.0f; });
    // The load is passed on unscaled in the value of the status message, which is built here
    // without the transport.
    EXPECT_FLOAT_EQ (BuildVort3EmulatorPresetStatus (emulator.GetState()).value, 85.0f);
}
