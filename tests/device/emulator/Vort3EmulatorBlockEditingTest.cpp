/*
 * Tests how the emulator edits block parameters: conversion between a setting's own units and its
 * 0 to 1 position, stepping, channels, change counters, global links and value text. The fixture
 * looks up the emulator's handlers and calls them on a state object it owns, so a request is
 * handled before the call returns and a test can inspect or alter that state between calls. Set
 * sends a float, Ask sends a plain integer, and both give back the single decoded reply. Most
 * tests work on the first amp block and follow a set with a read.
 */
#include "device/emulator/Vort3EmulatorBlockEditing.h"
#include "device/link/DeviceProtocol.h"
#include "device/link/ParamMessageCodec.h"
#include "device/link/SysExUtils.h"
#include "device/link/TransferMessages.h"
#include "device/family/BlockIds.h"
#include "model/catalogue/EffectValueList.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>

namespace
{
const int kAmp = GetEffectIdOfType (10);
const int kAnalyzer = GetEffectIdOfType (52);
constexpr int kDrive = 1, kLevel = 21, kAmpType = 0; // 0..10 at 2 decimals; -80..20 dB; a named list

/** Calls the emulator's handlers directly, without its thread or ports. */
struct BlockEditing : ::testing::Test
{
    // Starts from a copy of the emulator's initial state. The handlers are given this copy, so
    // what one test changes does not reach another.
    BlockEditing() { state = emulator.GetState(); }

    // Builds the message, finds the handler for its action and runs it on the fixture's state. An
    // action without a handler gives an empty list, which Ask reports as a failure.
    juce::Array<juce::MidiMessage> Send (int action, int effectId, int paramId, int32_t value)
    {
        ParamMessageCodec codec;
        juce::MidiMessage request;
        codec.BuildParamMessage (request, action, effectId, paramId, value);
        const auto handler = emulator.FindParamHandler (action);
        return handler ? handler (request, state) : juce::Array<juce::MidiMessage>();
    }

    // Expects exactly one reply. With none, the zeroed message is returned after the failure is
    // recorded, and its result of 0 then looks like success, so the count is the check to look at
    // first.
    PARAM_MESSAGE Ask (int action, int effectId, int paramId, int32_t value = 0)
    {
        const auto replies = Send (action, effectId, paramId, value);
        PARAM_MESSAGE reply {};
        EXPECT_EQ (replies.size(), 1) << action;
        if (! replies.isEmpty())
        {
            ParamMessageCodec codec;
            EXPECT_TRUE (codec.ReadParamMessage (&replies.getReference (0), &reply));
        }
        return reply;
    }

    // The message's value field is an integer, so the float's bits are copied into it unchanged; a
    // cast would turn 0.5 into 0. A negative effect number stands for the amp block.
    PARAM_MESSAGE Set (int action, int paramId, float value, int effectId = -1)
    {
        int32_t bits;
        std::memcpy (&bits, &value, sizeof (bits));
        return Ask (action, effectId < 0 ? kAmp : effectId, paramId, bits);
    }

    // The reverse of Set: takes the reply's value field as the bits of a float.
    static float FloatOf (const PARAM_MESSAGE& m)
    {
        float f;
        std::memcpy (&f, &m.value, sizeof (f));
        return f;
    }

    // Stops at 32 bytes, so a text that fills the field without a terminator is not read past its
    // end.
    static juce::String TextOf (const PARAM_MESSAGE& m)
    {
        return juce::String (reinterpret_cast<const char*> (m.data), (size_t) strnlen (reinterpret_cast<const char*> (m.data), 32));
    }

    // Requests a block's data and joins the values of its chunks in the order they arrive.
    std::vector<int32_t> ReadImage (int blockId)
    {
        juce::MidiMessage request;
        // SysEx data bytes hold seven bits, so the block number goes out in two parts, low part
        // first: 130 becomes 2 and 1.
        const uint8_t payload[] = { (uint8_t) (blockId & 0x7F), (uint8_t) (blockId >> 7) };
        BuildSysExMessage (request, FUNC_REQUEST_BLOCK_DATA, payload, 2, 0x10);
        const auto replies = emulator.FindHandler (FUNC_REQUEST_BLOCK_DATA) (request, state);
        std::vector<int32_t> values;
        int chunks = 0;
        for (const auto& m : replies)
            if (GetSysExFunction (m) == FUNC_BLOCK_DATA_CHUNK)
            {
                ReadBlockDataChunk (m, values);
                ++chunks;
            }
        // The device's whole answer: header, data messages as full as they go, end.
        EXPECT_EQ (replies.size(), chunks + 2);
        // Rounds up: a single value beyond a full chunk needs one more chunk, and no values need
        // none. A reply with half-filled chunks fails.
        EXPECT_EQ (chunks, ((int) values.size() + kBlockChunkValues - 1) / kBlockChunkValues);
        return values;
    }

    Vort3Emulator emulator;
    VORT3_EMULATOR_STATE state;
};
} // namespace

TEST_F (BlockEditing, SetsGoThroughTheDefinitionAndAnswerNormalisedWithItsText)
{
    // The sent value is a proportion for ACTION_SET_PARAM_VALUE and a number in own units for
    // ACTION_SET_PARAM. The reply is a proportion for both.
    struct Case
    {
        int action, paramId;
        float sent, normalised;
        const char* text;
    };
    // For the level, 0.5 lies halfway along -80 to 20, which is -30 dB. For the drive, 2.5 of 10
    // comes back as 0.25, and 12 is held at 10.
    const Case cases[] = {
        { ACTION_SET_PARAM_VALUE, kDrive, 0.5f, 0.5f, "5.00" },
        { ACTION_SET_PARAM, kDrive, 2.5f, 0.25f, "2.50" },         // own units
        { ACTION_SET_PARAM, kDrive, 12.0f, 1.0f, "10.00" },        // clamped to the range
        { ACTION_SET_PARAM_VALUE, kLevel, 0.5f, 0.5f, "-30.0 dB" },
        { ACTION_SET_PARAM, kLevel, -80.0f, 0.0f, "-80.0 dB" },
        { ACTION_SET_PARAM_VALUE, kLevel, 1.7f, 1.0f, "20.0 dB" }, // a proportion past 1
    };
    for (const auto& c : cases)
    {
        const auto reply = Set (c.action, c.paramId, c.sent);
        EXPECT_EQ (reply.result, 0);
        EXPECT_NEAR (FloatOf (reply), c.normalised, 1e-5) << c.text;
        EXPECT_EQ (TextOf (reply), c.text);
        // The next read gives what the set answered.
        const auto read = Ask (ACTION_GET_PARAM_VALUE, kAmp, c.paramId);
        EXPECT_NEAR (FloatOf (read), c.normalised, 1e-5) << c.text;
        EXPECT_EQ (TextOf (read), c.text);
    }
}

TEST_F (BlockEditing, ListIndexIsKeptAsAWholeNumberWithItsName)
{
    VORT3_EMULATOR_PARAM p;
    ASSERT_TRUE (GetVort3EmulatorParam (10, kAmpType, p));
    // For a named list the upper limit is the last index, so index 2 answers as 2 divided by that
    // limit.
    const int last = (int) p.highLimit;
    ASSERT_GE (last, 2);
    juce::String name;
    ASSERT_TRUE (GetVort3EmulatorValueName (10, kAmpType, 2, name));

    const auto reply = Set (ACTION_SET_PARAM, kAmpType, 2.0f);
    EXPECT_NEAR (FloatOf (reply), 2.0f / (float) last, 1e-5);
    EXPECT_EQ (TextOf (reply), name);
    // This read gives the index itself as an integer, unlike ACTION_GET_PARAM_VALUE, which gives
    // the position.
    EXPECT_EQ (Ask (ACTION_GET_PARAM_VALUE_EX, kAmp, kAmpType).value, 2);
    // A proportion lands on the nearest index.
    Set (ACTION_SET_PARAM_VALUE, kAmpType, 1.0f);
    EXPECT_EQ (Ask (ACTION_GET_PARAM_VALUE_EX, kAmp, kAmpType).value, last);
}

TEST_F (BlockEditing, StepsMoveByTheResolutionResetGoesToTheDefaultZeroReadsBack)
{
    Set (ACTION_SET_PARAM, kDrive, 5.0f);
    struct Case
    {
        int action;
        const char* text;
    };
    // The drive's resolution is 0.05 (two decimals): a large step is ten of them.
    const Case cases[] = {
        { ACTION_PARAM_STEP_UP, "5.05" },  { ACTION_PARAM_JUMP_UP, "5.55" }, { ACTION_PARAM_STEP_DOWN, "5.50" },
        { ACTION_PARAM_JUMP_DOWN, "5.00" }, { 0, "5.00" },
    };
    for (const auto& c : cases)
        EXPECT_EQ (TextOf (Set (c.action, kDrive, 0.0f)), c.text) << c.action;
    // Reset goes to the definition's default, which for the drive is no end of its range.
    VORT3_EMULATOR_PARAM drive;
    ASSERT_TRUE (GetVort3EmulatorParam (10, kDrive, drive));
    const float start = Vort3EmulatorDefault (drive);
    // A default strictly inside the range makes the reset below distinguishable from a clamp to
    // either end.
    EXPECT_GT (start, drive.lowLimit);
    EXPECT_LT (start, drive.highLimit);
    EXPECT_EQ (TextOf (Set (ACTION_RESET_PARAM, kDrive, 0.0f)), Vort3EmulatorValueText (10, kDrive, drive, start));
    Set (ACTION_SET_PARAM, kDrive, 0.0f);
    EXPECT_EQ (TextOf (Set (ACTION_PARAM_STEP_DOWN, kDrive, 0.0f)), "0.00") << "stays in the range";
    VORT3_EMULATOR_PARAM level;
    ASSERT_TRUE (GetVort3EmulatorParam (10, kLevel, level));
    EXPECT_EQ (TextOf (Set (ACTION_RESET_PARAM, kLevel, 0.0f)), Vort3EmulatorValueText (10, kLevel, level, Vort3EmulatorDefault (level)));
}

TEST_F (BlockEditing, ValuesThatAreNoNumberChangeNothingAndAnswerWhatIsHeld)
{
    Set (ACTION_SET_PARAM, kDrive, 4.0f);
    // A range check alone does not stop a NaN, because comparisons with it are false; infinity
    // could be clamped to the upper limit. Both must leave the drive at 4.0, whose position is
    // 0.4.
    for (const float bad : { std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity() })
        for (const int action : { (int) ACTION_SET_PARAM, (int) ACTION_SET_PARAM_VALUE })
        {
            const auto reply = Set (action, kDrive, bad);
            EXPECT_EQ (reply.result, 0);
            EXPECT_NEAR (FloatOf (reply), 0.4f, 1e-6);
            EXPECT_EQ (TextOf (reply), "4.00");
        }
    EXPECT_EQ (TextOf (Ask (ACTION_GET_PARAM_VALUE, kAmp, kDrive)), "4.00");
}

TEST_F (BlockEditing, ThePlainStoreKeepsTheNumberAsSentAndADirectWriteHoldsAgain)
{
    Set (ACTION_SET_PARAM, kDrive, 12.0f);
    // Two views of one set: the plain parameter store keeps 12 as sent, while a read through the
    // handler answers the clamped 10.00.
    EXPECT_EQ (state.params[std::make_pair (kAmp, kDrive)].value, 12.0f) << "as the device manager's jobs read it";
    EXPECT_EQ (TextOf (Ask (ACTION_GET_PARAM_VALUE, kAmp, kDrive)), "10.00");
    // Replaces value and text in the plain store behind the handlers' back. The next read must
    // give these, not the 10.00 from the earlier set.
    state.params[{ kAmp, kDrive }] = { 0.3f, "set by a test" };
    EXPECT_EQ (TextOf (Ask (ACTION_GET_PARAM_VALUE, kAmp, kDrive)), "set by a test");
    EXPECT_NEAR (FloatOf (Ask (ACTION_GET_PARAM_VALUE, kAmp, kDrive)), 0.3f, 1e-6);
}

TEST_F (BlockEditing, TextParametersStillStoreWhatTheyAreSent)
{
    // The device name takes character codes, which no range of a setting would keep.
    Set (ACTION_SET_PARAM, 1334, 65.0f, 1);
    // Code 65 is the letter A. It has to come through unscaled and unclamped for the name to be
    // spelled correctly.
    EXPECT_EQ (state.params[std::make_pair (1, 1334)].value, 65.0f);
}

TEST_F (BlockEditing, EachChannelKeepsItsOwnValuesAndBlockDataCarriesThemAll)
{
    const int count = GetVort3EmulatorParamCount (10);
    ASSERT_GT (count, 0);
    Set (ACTION_SET_PARAM_VALUE, kDrive, 0.25f); // channel A
    // The channel number travels in the value field, counted from 0, so 1 selects channel B. Later
    // sets and reads then apply to that channel.
    Ask (ACTION_SET_BLOCK_CHANNEL, kAmp, 0, 1);
    VORT3_EMULATOR_PARAM drive;
    ASSERT_TRUE (GetVort3EmulatorParam (10, kDrive, drive));
    EXPECT_EQ (TextOf (Ask (ACTION_GET_PARAM_VALUE, kAmp, kDrive)), Vort3EmulatorValueText (10, kDrive, drive, Vort3EmulatorDefault (drive)))
        << "channel B starts at the default";
    Set (ACTION_SET_PARAM_VALUE, kDrive, 0.75f); // channel B

    // Every channel, ranged values in steps of 1/65534 as the editor reads them back.
    const auto image = ReadImage (kAmp);
    // The image holds four channels one after another, each with count values, so a parameter sits
    // at channel * count + paramId.
    ASSERT_EQ ((int) image.size(), 4 * count);
    // 0.25 * 65534 is 16383.5, which lround takes away from zero to 16384; for channel B, 0.75
    // gives 49150.5 and so 49151. Truncating in the emulator would be one off.
    EXPECT_EQ (image[(size_t) kDrive], (int32_t) std::lround (0.25 * 65534));
    EXPECT_EQ (image[(size_t) (count + kDrive)], (int32_t) std::lround (0.75 * 65534));
    EXPECT_EQ (image[(size_t) (2 * count + kDrive)], (int32_t) std::lround (Vort3EmulatorNormalise (drive, Vort3EmulatorDefault (drive)) * 65534))
        << "channel C holds the default";

    // Going back to A and then to B shows that the switch selects among stored values and does not
    // copy or reset them.
    Ask (ACTION_SET_BLOCK_CHANNEL, kAmp, 0, 0);
    EXPECT_EQ (TextOf (Ask (ACTION_GET_PARAM_VALUE, kAmp, kDrive)), "2.50");
    Ask (ACTION_SET_BLOCK_CHANNEL, kAmp, 0, 1);
    EXPECT_EQ (TextOf (Ask (ACTION_GET_PARAM_VALUE, kAmp, kDrive)), "7.50");
}

TEST_F (BlockEditing, BlockCounterMovesWithEveryChangeAndCurveCountersFollowIt)
{
    const int before = Ask (ACTION_GET_BLOCK_STATE, kAmp, 0).value;
    EXPECT_EQ (Ask (ACTION_GET_BLOCK_STATE, kAmp, 0).value, before) << "reading changes nothing";
    Ask (0, kAmp, kDrive);
    EXPECT_EQ (Ask (ACTION_GET_BLOCK_STATE, kAmp, 0).value, before) << "a read-back changes nothing";
    Set (ACTION_SET_PARAM_VALUE, kDrive, 0.5f);
    Ask (ACTION_SET_BLOCK_CHANNEL, kAmp, 0, 2);
    // The two steps come from the set and the channel change; the reads and the action 0 read-back
    // in between add nothing.
    EXPECT_EQ (Ask (ACTION_GET_BLOCK_STATE, kAmp, 0).value, before + 2);

    const int line1 = Ask (ACTION_GET_PARAM_34, kAmp, 1).value;
    state.editing.lineBumps[{ kAmp, 1 }] = 5;
    EXPECT_EQ (Ask (ACTION_GET_PARAM_34, kAmp, 1).value, line1 + 5);
    EXPECT_EQ (Ask (ACTION_GET_PARAM_34, kAmp, 2).value, line1);
    EXPECT_NE (Ask (ACTION_GET_PARAM_34, kAmp, 4).result, 0);
}

TEST_F (BlockEditing, AnUntouchedBlockReportsAStateThePanelsTakeAsKnown)
{
    // A state of 0 tells a panel "not known yet", and it reads the block's values again on
    // every pass; an idle editor would then ask the unit for them ten times a second.
    const int state = Ask (ACTION_GET_BLOCK_STATE, kAmp, 0).value;
    EXPECT_NE (state, 0);
    EXPECT_EQ (Ask (ACTION_GET_BLOCK_STATE, kAmp, 0).value, state);
    Set (ACTION_SET_PARAM_VALUE, kDrive, 0.5f);
    // Starting from something other than 0 does not alter the counting: one set still adds one.
    EXPECT_EQ (Ask (ACTION_GET_BLOCK_STATE, kAmp, 0).value, state + 1);
}

TEST_F (BlockEditing, LevelsAreWhatATestSetElseTheNormalisedValue)
{
    Set (ACTION_SET_PARAM_VALUE, kLevel, 0.4f);
    // With no level planted, the reading falls back to the position 0.4 and not to the -40 dB it
    // stands for.
    EXPECT_NEAR (FloatOf (Ask (ACTION_GET_PARAM_FLOAT, kAmp, kLevel)), 0.4f, 1e-6);
    // A planted level takes precedence over the position from then on.
    state.editing.levels[{ kAmp, kLevel }] = 0.875f;
    EXPECT_FLOAT_EQ (FloatOf (Ask (ACTION_GET_PARAM_FLOAT, kAmp, kLevel)), 0.875f);
}

TEST_F (BlockEditing, AnalyserCurveHas32ShiftedByItsParameterOnePointsAsFarAsAReplyHolds)
{
    struct Case
    {
        float p1;
        int points;
    };
    // Parameter 1 doubles the 32 points per step: 2 gives 32 << 2 = 128 and 3 gives 256. A value
    // of 5 would ask for 1024 and is held at 256, the most a reply carries.
    for (const auto c : { Case { 0.0f, 32 }, Case { 2.0f, 128 }, Case { 3.0f, 256 }, Case { 5.0f, 256 } })
    {
        state.params[{ kAnalyzer, 1 }] = { c.p1, "" };
        const auto reply = Ask (ACTION_GET_GRAPH_DATA, kAnalyzer, 0);
        // The length is in bytes, four per float, so 256 points make 1024.
        EXPECT_EQ (reply.dataLength, c.points * 4) << c.p1;
        float first = 0.0f;
        std::memcpy (&first, reply.data, sizeof (first));
        // The points are linear power values, so a first point of 0.1 is -10 dB.
        EXPECT_NEAR (10.0f * std::log10 (first), -10.0f, 1e-3);
    }
}

TEST_F (BlockEditing, GlobalBlocksLinkLoadAndUnlink)
{
    // A reference into the fixture's state, so it shows what the handlers do to the links.
    auto& links = state.blockData.globalLinks;
    Set (ACTION_SET_PARAM_VALUE, kDrive, 0.2f);
    // The parameter field picks the kind: 0 links, 1 loads, 2 does both. The value field is the
    // global block's number, and 0 with kind 0 removes the link.
    EXPECT_EQ (Ask (ACTION_UNLINK_GLOBAL_BLOCK, kAmp, 0, 3).result, 0); // link to G3
    EXPECT_EQ (links[kAmp], 3);
    Set (ACTION_SET_PARAM_VALUE, kDrive, 0.9f);
    Ask (ACTION_UNLINK_GLOBAL_BLOCK, kAmp, 1, 3); // load from G3 without linking anew
    // The load brings back the drive as it was when the link was made, 0.2 or 2.00; the later 0.9
    // did not reach the global block.
    EXPECT_EQ (TextOf (Ask (ACTION_GET_PARAM_VALUE, kAmp, kDrive)), "2.00");
    Ask (ACTION_UNLINK_GLOBAL_BLOCK, kAmp, 0, 0); // unlink
    // Uses count because indexing the map would insert an entry and so create the link it looks
    // for.
    EXPECT_EQ (links.count (kAmp), 0u);

    const int amp2 = kAmp + 1;
    // A second amp block takes over the values the first one left in the global block, which shows
    // that they are kept apart from either block.
    Ask (ACTION_UNLINK_GLOBAL_BLOCK, amp2, 2, 3); // link to G3 and load from it
    EXPECT_EQ (links[amp2], 3);
    EXPECT_EQ (TextOf (Ask (ACTION_GET_PARAM_VALUE, amp2, kDrive)), "2.00");
    EXPECT_NE (Ask (ACTION_UNLINK_GLOBAL_BLOCK, kAmp, 1, 0).result, 0) << "no global block 0 to load";
    EXPECT_NE (Ask (ACTION_UNLINK_GLOBAL_BLOCK, kAmp, 3, 1).result, 0) << "no such kind";
}

TEST_F (BlockEditing, ConversionsRoundTripOnALogarithmicRange)
{
    VORT3_EMULATOR_PARAM p;
    // Builds a definition by hand, with the scale packed from bit 4 and the unit from bit 8, so
    // the test does not depend on a catalogue entry.
    p.bits = (uint32_t) (B_LOG << 4) | (uint32_t) (B_HZ << 8);
    p.lowLimit = 20.0f;
    p.highLimit = 20000.0f;
    // On a logarithmic range the halfway point is the geometric mean: the root of 20 * 20000 is
    // about 632.456, where a linear range would give 10010.
    EXPECT_NEAR (Vort3EmulatorOwnUnits (p, 0.5f), std::sqrt (20.0f * 20000.0f), 0.5f);
    EXPECT_NEAR (Vort3EmulatorNormalise (p, 632.456f), 0.5f, 1e-4);
    EXPECT_EQ (Vort3EmulatorValueText (10, 6, p, 632.456f), "632 Hz");
    // With no other default in this definition, the low limit is used.
    EXPECT_EQ (Vort3EmulatorDefault (p), 20.0f);
}

// A read answers a position along the range: the IR capture's starting bank and processing
// were answered as their numbers, which the editor read past the end of their lists.
TEST_F (BlockEditing, TheIrCaptureSettingsAnswerTheirPositionAlongTheRange)
{
    struct Case
    {
        int blockId, paramId, index;
    };
    const Case cases[] = { { 1, 127, 2 }, { 36, 0, 2 }, { 36, 1, 0 }, { 1, 37, 0 } };
    for (const auto& c : cases)
    {
        const int type = GetEffectType ((uint16_t) c.blockId);
        // The handlers look up a parameter's definition through the block's effect type, so it is
        // set here for the block under test.
        state.blocks[c.blockId].effectType = type;
        VORT3_EMULATOR_PARAM p;
        ASSERT_TRUE (GetVort3EmulatorParam (type, c.paramId, p)) << c.paramId;
        const auto read = Ask (ACTION_GET_PARAM_VALUE, c.blockId, c.paramId);
        EXPECT_EQ (read.result, 0);
        const float position = FloatOf (read);
        EXPECT_GE (position, 0.0f) << c.blockId << "/" << c.paramId;
        // An index of 2 answered as a plain number would fail here; an index of 0 is the same
        // either way.
        EXPECT_LE (position, 1.0f) << c.blockId << "/" << c.paramId;
        // Converts the position back through the definition and rounds it, which must land on the
        // expected list index.
        EXPECT_EQ (std::lround (Vort3EmulatorOwnUnits (p, position)), c.index) << c.blockId << "/" << c.paramId;
    }
}
