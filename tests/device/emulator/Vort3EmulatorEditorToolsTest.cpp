/*
 * Sends editor-tool requests over the emulated link and checks what the emulator stores and
 * answers: performance slots, the Timbrex export and the amp soft reset. Requests are built by the
 * codec and go out through the rig; the tests then read the reply, the emulator's state, or both.
 * An export depends on the Timbrex parameters written before it, so Set must come ahead of Export.
 */
#include "device/emulator/Vort3EmulatorCatalogue.h"
#include "device/emulator/Vort3EmulatorEditorTools.h"
#include "device/link/ParamMessageCodec.h"
#include "support/EmulatorRig.h"

#include <gtest/gtest.h>

namespace
{
constexpr int kTimbrexBlock = 170;

struct Vort3EmulatorEditorToolsTest : ::testing::Test, EmulatorRig
{
    Vort3EmulatorEditorToolsTest() { StartTransport(); }

    void Set (int effectId, int paramId, float value)
    {
        juce::MidiMessage m;
        ASSERT_TRUE (codec.BuildParamAction (m, effectId, paramId, 9, value));
        FirstReply (m);
    }

    // Takes two requests in a fixed order, the name text and then the run; the result code comes
    // from the reply to the run.
    int Export (const juce::String& name)
    {
        juce::MidiMessage text, run;
        codec.BuildAction80 (text, name);
        FirstReply (text);
        codec.BuildAction81 (run);
        const auto reply = FirstReply (run);
        return codec.ReadAction81Reply (&reply);
    }

    ParamMessageCodec codec;
};
} // namespace

TEST_F (Vort3EmulatorEditorToolsTest, PerformSlotsKeepWholeNumbersOfBothRows)
{
    struct Case
    {
        int effectId, paramId;
        float value;
        bool global;
    };
    // Kind, block, parameter and a name word (two characters) of a preset and a global slot.
    const Case cases[] = { { 201, 3, 1.0f, false }, { 201, 13, 58.0f, false }, { 201, 23, 2.0f, false },
                           { 201, 30 + 3 * 16, (float) ('A' + 256 * 'm'), false }, { 201, 349, 5.0f, false },
                           { 1, 7148 + 9, 7.0f, true }, { 1, 7178, (float) ('I' + 256 * 'n'), true },
                           { 1, 7497, 12.0f, true } };
    for (const auto& c : cases)
    {
        // A name word has its first character in the low byte: 'A' + 256 * 'm' is 65 + 27904 =
        // 27969, which a float holds exactly, so the cast back to int loses nothing.
        Set (c.effectId, c.paramId, c.value);
        EXPECT_EQ (GetVort3EmulatorPerformValue (emulator.GetState(), c.global, c.paramId), (int) c.value) << c.paramId;
        juce::MidiMessage read;
        codec.BuildGetParamValueEx (read, c.effectId, c.paramId);
        const auto reply = FirstReply (read);
        int e = 0, p = 0, v = -1;
        ASSERT_EQ (codec.ReadParamValueExReply (&reply, e, p, v), 0);
        EXPECT_EQ (v, (int) c.value) << c.paramId;
    }
    EXPECT_EQ (GetVort3EmulatorPerformValue (emulator.GetState(), false, 4), 0) << "never written";
}

TEST_F (Vort3EmulatorEditorToolsTest, TimbrexExportAnswersTheSetResultAndNamesTheUserCab)
{
    // Parameter 18 picks the bank and 19 the slot in it, so the export lands in cab 2 * 1024 + 5 =
    // 2053.
    Set (kTimbrexBlock, 18, 2.0f); // User 1
    Set (kTimbrexBlock, 19, 5.0f);
    EXPECT_EQ (Export ("  My Export  "), 0);
    VORT3_EMULATOR_CAB cab;
    ASSERT_TRUE (GetVort3EmulatorCab (emulator.GetState(), 2 * 1024 + 5, cab));
    EXPECT_EQ (cab.name, "My Export");

    emulator.WithState ([] (VORT3_EMULATOR_STATE& s) { s.editorTools.timbrexResult = 7; });
    Set (kTimbrexBlock, 19, 6.0f);
    EXPECT_EQ (Export ("Refused"), 7);
    ASSERT_TRUE (GetVort3EmulatorCab (emulator.GetState(), 2 * 1024 + 6, cab));
    EXPECT_NE (cab.name, "Refused") << "a failed export names nothing";
}

TEST_F (Vort3EmulatorEditorToolsTest, AmpSoftResetIsAnsweredFrom2806)
{
    struct Case
    {
        int major, minor;
        bool answered;
    };
    const Case cases[] = { { 28, 5, false }, { 28, 6, true }, { 29, 0, true }, { 27, 9, false } };
    for (const auto& c : cases)
    {
        // Major and minor count together: 29.0 answers although its minor is below 6, and 27.9
        // stays silent although its minor is above.
        emulator.WithState ([&] (VORT3_EMULATOR_STATE& s) {
            s.firmwareMajor = c.major;
            s.firmwareMinor = c.minor;
        });
        juce::MidiMessage m;
        ASSERT_TRUE (codec.BuildParamAction (m, 58, 16301, 135, 0.0f));
        auto t = Queue (m, 1, 300);
        // A silent device gives no reply to wait for, so the wait is for the transaction to end
        // either way, and the replies are counted afterwards.
        ASSERT_TRUE (AdvanceUntil ([&] { return t->GetStatus() != 0; }));
        EXPECT_EQ (t->GetNumResponses() == 1, c.answered) << c.major << "." << c.minor;
    }
}
