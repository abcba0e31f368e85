/*
 * Checks how the emulator answers reads, sets and resets of its song parameters over the message
 * link. The fixture starts a transport against the emulator, builds each request with the codec
 * and waits for the first reply, so that a later look at the emulator's state sees the finished
 * change. Values are read back both as text and as integers, and the change counter of effect 1
 * has to move with each set and reset.
 */
#include "device/emulator/Vort3EmulatorSongAnswers.h"
#include "device/link/ParamMessageCodec.h"
#include "device/link/SysExUtils.h"
#include "support/EmulatorRig.h"

#include <gtest/gtest.h>

namespace
{
struct Vort3EmulatorSongAnswersTest : ::testing::Test, EmulatorRig
{
    Vort3EmulatorSongAnswersTest() { StartTransport(); }

    void Act (int paramId, int action, float value)
    {
        juce::MidiMessage m;
        ASSERT_TRUE (codec.BuildParamAction (m, 1, paramId, action, value));
        FirstReply (m);
    }

    juce::String ReadText (int paramId)
    {
        juce::MidiMessage m;
        codec.BuildGetParamValue (m, 1, paramId);
        const auto reply = FirstReply (m);
        int e = 0, p = 0;
        float v = 0.0f;
        char text[33] = {};
        EXPECT_EQ (codec.ReadParamValueReply (&reply, e, p, v, text), 0);
        return Latin1OfField (text, sizeof (text)); // the unit's names are Latin-1
    }

    int ReadInt (int paramId)
    {
        juce::MidiMessage m;
        codec.BuildGetParamValueEx (m, 1, paramId);
        const auto reply = FirstReply (m);
        int e = 0, p = 0, v = -1;
        EXPECT_EQ (codec.ReadParamValueExReply (&reply, e, p, v), 0);
        return v;
    }

    int Counter() { return emulator.GetState().editing.blockCounters[1]; }

    ParamMessageCodec codec;
};
} // namespace

TEST_F (Vort3EmulatorSongAnswersTest, NamesAreFiveTwoByteParametersReadWholeFromTheFirst)
{
    struct CASE
    {
        int first;
        std::vector<int> words;
        const char* text;
    };
    // Each word holds two characters, the first in its low byte: 0x6F52 is 'R' (0x52) and then 'o'
    // (0x6F). A zero byte ends the text, and the second name fills all ten characters without one.
    const CASE cases[] = {
        { 8470 + 5 * 4, { 0x6F52, 0x6B63, 0, 0, 0 }, "Rock" },         // song 4
        { 9110 + 30 * 127 + 25, { 0x4241, 0x4443, 0x4645, 0x4847, 0x4A49 }, "ABCDEFGHIJ" },
        { 14617 + 15, { 0xE941, 0x42, 0, 0, 0 }, "A\xc3\xa9" "B" },   // Latin-1, as the unit keeps names
    };
    for (const auto& c : cases)
    {
        for (int k = 0; k < 5; ++k)
            Act (c.first + k, 9, (float) c.words[(size_t) k]);
        EXPECT_EQ (GetVort3EmulatorSongName (emulator.GetState(), c.first).toStdString(), c.text) << c.first;
        EXPECT_EQ (ReadText (c.first).toStdString(), c.text) << c.first;
        // An integer read of the first parameter returns its own word alone, while the text read
        // gathers all five.
        EXPECT_EQ (ReadInt (c.first), c.words[0]) << c.first;
        for (int k = 0; k < 5; ++k)
            Act (c.first + k, 15, 0.0f);
        EXPECT_EQ (ReadText (c.first), "") << c.first;
    }
}

TEST_F (Vort3EmulatorSongAnswersTest, NumbersAreKeptAndEveryChangeMovesTheGlobalCounter)
{
    // The first two picks sit on both sides of a gap: 12950 + 6 * 127 + 5 is 13717, and 13719
    // comes just after 13718, which is tested below as no song value.
    const int params[] = { 12950 + 6 * 127 + 5, 13719, 14488 + 32 * 3 + 31, 14637 };
    for (const int p : params)
    {
        const int before = Counter();
        Act (p, 9, 17.0f);
        EXPECT_EQ (ReadInt (p), 17) << p;
        EXPECT_EQ (ReadText (p), "17") << p;
        Act (p, 15, 0.0f);
        EXPECT_EQ (ReadInt (p), 0) << p;
        // The set and the reset add one each, and the reads between them add nothing.
        EXPECT_EQ (Counter(), before + 2) << p;
    }
    Act (13718, 9, 3.0f); // between the blocks: no song value
    EXPECT_EQ (emulator.GetState().songs.values.count (13718), 0u);
    // The default scene is a Setup parameter like any other: the block store keeps it,
    // with the text the Setup page shows.
    Act (105, 9, 3.0f);
    EXPECT_EQ (emulator.GetState().songs.values.count (105), 0u);
}

namespace
{
// The songs dialog polls the state of effect 1 and reads everything again when it moves.
TEST_F (Vort3EmulatorSongAnswersTest, TheGlobalBlocksStateIsItsChangeCounter)
{
    const auto state = [this] {
        juce::MidiMessage m;
        EXPECT_TRUE (codec.BuildGetBlockState (m, 1));
        const auto reply = FirstReply (m);
        int effect = 0, value = -1;
        EXPECT_EQ (codec.ReadBlockStateReply (&reply, effect, value), 0);
        EXPECT_EQ (effect, 1);
        return value;
    };
    // Asking for the state must not move the counter itself, or the single set below would not
    // give a step of exactly one.
    const int before = state();
    EXPECT_EQ (before, Counter());
    Act (14637, 9, 2.0f);
    EXPECT_EQ (state(), before + 1);
}
} // namespace
