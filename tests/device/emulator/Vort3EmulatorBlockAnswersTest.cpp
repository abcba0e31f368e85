/*
 * Exercises the emulator's answers about blocks: whole value images, modifiers, label text and
 * refreshes. Requests go through the rig's transport and replies come back as MIDI messages, which
 * the shared codec member decodes. Several tests also set or read the emulator's state directly,
 * to prepare a situation or to see what a request changed. Later steps in a test often build on
 * what earlier ones left in that state.
 */
#include "device/emulator/Vort3EmulatorBlockAnswers.h"
#include "device/link/ParamMessageCodec.h"
#include "device/link/TransferMessages.h"
#include "device/family/BlockIds.h"
#include "device/family/PedlParamIds.h"
#include "support/EmulatorRig.h"

#include <gtest/gtest.h>

namespace
{
constexpr int kCompressor1 = 46;

struct Vort3EmulatorBlockAnswersTest : ::testing::Test, EmulatorRig
{
    Vort3EmulatorBlockAnswersTest() { StartTransport(); }

    juce::MidiMessage Reply (const juce::MidiMessage& request)
    {
        // Waits for the transaction to finish and fetches its first response. Unlike a check on
        // the transaction's status, this lets the caller judge a refusal from the reply itself.
        auto t = Queue (request);
        EXPECT_TRUE (Finished (*t));
        juce::MidiMessage reply;
        t->GetResponse (0, reply);
        return reply;
    }

    // Into an existing message by copy: move-assigning a MidiMessage leaks in this JUCE.
    void Ask (const juce::MidiMessage& request, juce::MidiMessage& reply)
    {
        auto t = Queue (request);
        EXPECT_TRUE (Finished (*t));
        t->GetResponse (0, reply);
    }

    void Send (const juce::MidiMessage& m) { Reply (m); }

    ParamMessageCodec codec;
};
} // namespace

TEST_F (Vort3EmulatorBlockAnswersTest, AWholeImageReplacesTheBlocksValuesAndAShortOneDoesNot)
{
    const auto before = GetVort3EmulatorBlockImage (emulator.GetState(), kCompressor1);
    EXPECT_EQ (before.size(), 4u * 37u); // four channels of the Compressor's parameters

    // The short image comes first: five values announced and three sent must leave the block as it
    // was. Run after the complete one, it would find 7, 8, 9 already there and could not tell
    // whether it had replaced anything.
    struct Case { int announced, carried; bool replaces; };
    for (const auto& c : { Case { 5, 3, false }, Case { 3, 3, true } })
    {
        const int32_t values[3] = { 7, 8, 9 };
        juce::MidiMessage header, chunk, end;
        BuildBlockDataHeader (header, 0x10, kCompressor1, c.announced);
        BuildBlockDataChunk (chunk, 0x10, values, c.carried, c.carried);
        BuildBlockDataEnd (end, 0x10);
        // The order matters: the header announces the count, the chunk carries values and the end
        // closes the transfer. All three are acknowledged with status 0, even when the image is
        // too short to be taken.
        for (const auto& m : { header, chunk, end })
        {
            uint8_t echoed = 0, status = 9;
            const auto reply = Reply (m);
            ASSERT_GE (reply.getRawDataSize(), 8);
            echoed = reply.getRawData()[6];
            status = reply.getRawData()[7];
            EXPECT_EQ (echoed, m.getRawData()[5]);
            EXPECT_EQ (status, 0);
        }
        const auto image = GetVort3EmulatorBlockImage (emulator.GetState(), kCompressor1);
        EXPECT_EQ (image == std::vector<int32_t> ({ 7, 8, 9 }), c.replaces) << c.announced;
    }
}

TEST_F (Vort3EmulatorBlockAnswersTest, ModifiersAreFoundAssignedOnceAndRunOut)
{
    juce::MidiMessage request;
    int e = 0, p = 0, v = -1;
    ASSERT_TRUE (codec.BuildAction57 (request, kCompressor1, 3));
    auto reply = Reply (request);
    ASSERT_EQ (codec.ReadAction57Reply (&reply, e, p, v), 0);
    // Zero is the answer for a parameter that has no modifier yet.
    EXPECT_EQ (v, 0);

    ASSERT_TRUE (codec.BuildAction58 (request, kCompressor1, 3));
    Ask (request, reply);
    ASSERT_EQ (codec.ReadAction58Reply (&reply, e, p, v), 0);
    const int assigned = v;
    EXPECT_NE (assigned, 0);
    // The identical request goes out again and must return the modifier already assigned, not take
    // a second one.
    Ask (request, reply);
    ASSERT_EQ (codec.ReadAction58Reply (&reply, e, p, v), 0);
    EXPECT_EQ (v, assigned);

    ASSERT_TRUE (codec.BuildAction57 (request, kCompressor1, 3));
    Ask (request, reply);
    ASSERT_EQ (codec.ReadAction57Reply (&reply, e, p, v), 0);
    EXPECT_EQ (v, assigned);

    // Once every modifier block is in use, an assignment is refused.
    juce::Array<uint16_t> ids;
    GetEffectIdsOfType (3, ids);
    emulator.WithState ([&] (VORT3_EMULATOR_STATE& s) {
        // Gives every modifier block id an owner under effect 49. The request that follows is for
        // effect 50, which has none, so it cannot be answered with an existing assignment.
        for (int i = 0; i < ids.size(); ++i)
            s.blockData.modifiers[{ 49, i }] = ids[i];
    });
    ASSERT_TRUE (codec.BuildAction58 (request, 50, 1));
    Ask (request, reply);
    EXPECT_NE (codec.ReadAction58Reply (&reply, e, p, v), 0);
}

TEST_F (Vort3EmulatorBlockAnswersTest, LabelsReadAsTheTextTheirCharacterParametersSpell)
{
    uint16_t block = 0, param = 0;
    ASSERT_TRUE (PedlSwitchLabelParam (true, 3, 4, block, param));
    // Captures by value, so block and param are the numbers found above. Four consecutive
    // parameters get the character codes of "Lead": 76, 101, 97, 100.
    emulator.WithState ([=] (VORT3_EMULATOR_STATE& s) {
        const char* text = "Lead";
        for (int i = 0; i < 4; ++i)
            s.params[{ block, param + i }] = { (float) text[i], "" };
        // Has to follow the loop, which replaces whole entries and leaves their text empty.
        s.params[{ block, param + 1 }].text = "101.00";
    });
    juce::MidiMessage request;
    ASSERT_TRUE (codec.BuildGetParamValue (request, block, param));
    auto reply = Reply (request);
    int e = 0, p = 0;
    float value = 0.0f;
    char text[32] = {};
    ASSERT_EQ (codec.ReadParamValueReply (&reply, e, p, value, text), 0);
    // Reading the first parameter gives the whole label, although its own stored text is empty.
    EXPECT_STREQ (text, "Lead");

    // Any other parameter reads as before; the integer read rounds the stored value.
    ASSERT_TRUE (codec.BuildGetParamValue (request, block, param + 1));
    Ask (request, reply);
    ASSERT_EQ (codec.ReadParamValueReply (&reply, e, p, value, text), 0);
    EXPECT_STREQ (text, "101.00");
    ASSERT_TRUE (codec.BuildGetParamValueEx (request, block, param + 1));
    Ask (request, reply);
    int asInt = 0;
    ASSERT_EQ (codec.ReadParamValueExReply (&reply, e, p, asInt), 0);
    // The second character is "e", code 101, so the text read gives "101.00" and the integer read
    // gives 101.
    EXPECT_EQ (asInt, 101);
}

// Issue 58: an editor's refresh request for the Controllers block went unanswered, and the
// requests queued behind it waited with it: the list pages' number boxes stayed empty.
TEST_F (Vort3EmulatorBlockAnswersTest, ABlockRefreshIsAnsweredForEveryBlockTheDeviceHas)
{
    // Block 9999 does not exist on the unit. It must still be answered, under its own number, with
    // a result other than RESULT_OK, so that the request does not hold up the queue.
    struct Case { int blockId; bool known; };
    for (const auto& c : { Case { 2, true }, Case { kCompressor1, true }, Case { 58, true }, Case { 9999, false } })
    {
        juce::MidiMessage request, reply;
        ASSERT_TRUE (codec.BuildParamAction (request, c.blockId, 16301, 86, 0.0f));
        Ask (request, reply);
        PARAM_MESSAGE answer {};
        ASSERT_TRUE (codec.ReadParamMessage (&reply, &answer)) << "block " << c.blockId << " gets no answer";
        EXPECT_EQ (answer.action, 86);
        EXPECT_EQ (answer.effectId, c.blockId);
        EXPECT_EQ (answer.result == RESULT_OK, c.known) << "block " << c.blockId;
    }
}

TEST_F (Vort3EmulatorBlockAnswersTest, ABlockRefreshMakesTheBlockReportANewState)
{
    // Asks the unit for a block's state number; the value starts at -1 and is overwritten when the
    // reply is read.
    const auto state = [this] (int blockId) {
        juce::MidiMessage request, reply;
        EXPECT_TRUE (codec.BuildGetBlockState (request, blockId));
        Ask (request, reply);
        int e = 0, value = -1;
        EXPECT_EQ (codec.ReadBlockStateReply (&reply, e, value), 0) << "block " << blockId;
        return value;
    };
    for (const int blockId : { 200, kCompressor1 })
    {
        // Block 2 serves as the control: its state is taken before the refresh and must be the
        // same afterwards. Both numbers are read anew for each block in the loop.
        const int before = state (blockId), other = state (2);
        juce::MidiMessage request, reply;
        ASSERT_TRUE (codec.BuildParamAction (request, blockId, 16301, 86, 0.0f));
        Ask (request, reply);
        EXPECT_NE (state (blockId), before) << "block " << blockId;
        EXPECT_EQ (state (2), other) << "only the refreshed block changes";
    }
}
