/*
 * Checks two system exchanges with the emulator over the transport: a dump of its system words and
 * the set of its transfer mode. The dump is one request with four replies, which the test decodes
 * and compares with the words in the emulator's state. The mode set must be recorded there, while
 * a tempo set still gets through to its own handler.
 */
#include "device/emulator/Vort3EmulatorSystemAnswers.h"

#include "device/link/DeviceMessages.h"
#include "device/link/DeviceProtocol.h"
#include "device/link/ParamMessageCodec.h"
#include "support/EmulatorRig.h"

#include <gtest/gtest.h>

#include <cstring>

namespace
{
struct Vort3EmulatorSystemAnswersTest : ::testing::Test, EmulatorRig
{
    Vort3EmulatorSystemAnswersTest() { StartTransport(); }
};
} // namespace

TEST_F (Vort3EmulatorSystemAnswersTest, TheCountedDumpCarriesTheSystemWordsInChunks)
{
    juce::MidiMessage request;
    ASSERT_TRUE (BuildFunction67Request (request, 0x10));
    auto t = Queue (request);
    ASSERT_TRUE (Finished (*t, 30000));
    ASSERT_EQ (t->GetStatus(), TRANSACTION_COMPLETE);
    ASSERT_EQ (t->GetNumResponses(), 4); // count, 1024 + 476 words, end
    EXPECT_EQ (t->GetExpectedResponses(), 4);

    juce::MidiMessage reply;
    int count = 0;
    ASSERT_TRUE (t->GetResponse (0, reply));
    ASSERT_TRUE (ReadTransferCount (reply, count));
    EXPECT_EQ (count, kVort3EmulatorSystemWords);

    const auto words = emulator.GetState().system.words;
    std::vector<uint16_t> read;
    uint16_t check = 0;
    for (int i = 1; i <= 2; ++i)
    {
        ASSERT_TRUE (t->GetResponse (i, reply));
        ASSERT_EQ (reply.getRawData()[5], FUNC_COUNTED_DATA);
        // Each 16-bit word takes three 7-bit bytes from byte 6 on, and the two closing bytes are
        // left out. A full chunk of 1024 words is 6 + 3072 + 2 = 3080 bytes long.
        for (int at = 6; at + 3 <= reply.getRawDataSize() - 2; at += 3)
            read.push_back ((uint16_t) ReadSeptets (reply, at, 3));
    }
    // The end message carries the XOR of all the words, so it covers both chunks together.
    for (const auto w : words)
        check ^= w;
    EXPECT_EQ (read, words);
    ASSERT_TRUE (t->GetResponse (3, reply));
    ASSERT_EQ (reply.getRawData()[5], FUNC_COUNTED_END);
    EXPECT_EQ (ReadSeptets (reply, 6, 3), check);
}

TEST_F (Vort3EmulatorSystemAnswersTest, TheTransferModeIsRecordedAndOtherSetsGoOn)
{
    ParamMessageCodec codec;
    codec.SetModel (0x10);
    juce::MidiMessage on, tempo;
    codec.BuildParamAction (on, 1, 114, ACTION_SET_PARAM, 1.0f);
    const auto reply = FirstReply (on);
    PARAM_MESSAGE m {};
    ASSERT_TRUE (codec.ReadParamMessage (&reply, &m));
    EXPECT_EQ (std::make_tuple (m.action, m.effectId, m.paramId, m.result), std::make_tuple (9, 1, 114, 0));
    auto state = emulator.GetState();
    EXPECT_EQ (state.system.transferMode, 1.0f);
    EXPECT_EQ (state.system.transferModeSets, 1);

    // The tempo set, answered by the handler below, still works.
    codec.BuildParamAction (tempo, 2, 32, ACTION_SET_PARAM, 100.0f);
    FirstReply (tempo);
    // The local state is a copy, so it has to be fetched again to see the new tempo.
    state = emulator.GetState();
    EXPECT_EQ (state.params[std::make_pair (2, 32)].value, 100.0f);
    EXPECT_EQ (state.system.transferModeSets, 1);
}
