/*
 * Checks the rules for querying block parameters and for reading what comes back: which value
 * query a parameter gets, how a reply's list position is corrected, how analyser points are scaled
 * and counted, and when a control is shown. The rules are plain functions, so the tests call them
 * with tables of inputs and need neither an editor nor a device. The tables concentrate on limits,
 * where a change by one gives another answer.
 */
#include "editor/block/EditorQueryRules.h"

#include "skin/VEXLEffectParam_Impl.h"

#include <gtest/gtest.h>

namespace
{
// These are block type numbers, which the rules take directly; they are not the effect ids that
// requests carry.
constexpr int kGlobal = 1, kModifier = 3, kAmplifier = 10, kCabinet = 11, kPitchShifter = 23, kLooper = 50;
constexpr int kTimbrex = 51, kSceneMidi = 53, kIrPlayer = 55, kFootController = 56, kReverb = 12, kControllers = 2;
} // namespace

TEST (EditorQueryRules, ChoosesTheValueQueryByTypeAndParameter)
{
    struct Case
    {
        int type, param, paramType;
        // Counts only together with paramType 1: reverb parameter 3 gets the extended query with
        // both and the plain one if either is missing. Amplifier 128 and Global 95 stay plain even
        // with both.
        bool plainDropDown;
        EDITOR_VALUE_QUERY expected;
    };
    // Many rows sit on either side of a limit. Cabinet 105 is still queried and 106 gets EVQ_NONE;
    // Global 1317 uses the extended query and 1318 the plain one.
    const Case cases[] = {
        { kSceneMidi, 200, 0, false, EVQ_VALUE_EX }, { kSceneMidi, 256, 0, false, EVQ_VALUE_EX },
        { kSceneMidi, 257, 0, false, EVQ_NONE },     { kSceneMidi, 300, 0, false, EVQ_NONE },
        { kCabinet, 105, 0, false, EVQ_VALUE },      { kCabinet, 106, 0, false, EVQ_NONE },
        { kIrPlayer, 19, 0, false, EVQ_VALUE },      { kIrPlayer, 20, 0, false, EVQ_NONE },
        { kControllers, 177, 0, false, EVQ_VALUE },  { kControllers, 178, 0, false, EVQ_NONE },
        { kTimbrex, 21, 0, false, EVQ_VALUE },       { kTimbrex, 22, 0, false, EVQ_NONE },
        { kFootController, 6516, 0, false, EVQ_VALUE }, { kFootController, 6517, 0, false, EVQ_NONE },
        { kModifier, 0, 0, false, EVQ_VALUE_EX },    { kModifier, 1, 0, false, EVQ_VALUE },
        { kGlobal, 96, 0, false, EVQ_VALUE_EX },     { kGlobal, 95, 1, true, EVQ_VALUE },
        { kGlobal, 134, 0, false, EVQ_VALUE_EX },    { kGlobal, 901, 0, false, EVQ_VALUE_EX },
        { kGlobal, 902, 0, false, EVQ_VALUE },       { kGlobal, 1286, 0, false, EVQ_VALUE_EX },
        { kGlobal, 1317, 0, false, EVQ_VALUE_EX },   { kGlobal, 1318, 0, false, EVQ_VALUE },
        // Stepped parameters read as lists through drop-downs whose modifier is off.
        { kReverb, 3, 1, true, EVQ_VALUE_EX },       { kReverb, 3, 1, false, EVQ_VALUE },
        { kReverb, 3, 0, true, EVQ_VALUE },          { kAmplifier, 128, 1, true, EVQ_VALUE },
        { kAmplifier, 127, 1, true, EVQ_VALUE_EX },  { kReverb, 0xFFFF, 0, false, EVQ_NONE },
    };
    for (const auto& c : cases)
        EXPECT_EQ (ChooseValueQuery (c.type, c.param, c.paramType, c.plainDropDown), c.expected)
            << "type " << c.type << " parameter " << c.param;
}

TEST (EditorQueryRules, CorrectsThePositionsSomeRepliesCarry)
{
    struct Case
    {
        int type, param, position;
        // Decides the position for looper parameters 8 and 12, where the fraction is dropped: 3.75
        // gives 3 and 9.2 gives 9. Looper 10 ignores it and keeps its position 4.
        float value;
        const char* text;
        int expected;
    };
    // Cabinet 4 and 6 show a number counted from 1, so the text "12" means position 11. Text
    // without a number, such as "" or "Off", leaves the reply's position alone. Pitch shifter 107
    // shows a note name, and F# is 6 semitones above C; "none" is no note, so position 2 stays.
    const Case cases[] = {
        { kCabinet, 6, 0, 0.0f, "12", 11 },     { kCabinet, 4, 0, 0.0f, "1", 0 },
        { kCabinet, 7, 5, 0.0f, "", 5 },        { kCabinet, 8, 3, 0.0f, "12", 3 },
        { kCabinet, 5, 7, 0.0f, "Off", 7 },     { kLooper, 8, 0, 3.75f, "", 3 },
        { kLooper, 12, 0, 9.2f, "", 9 },        { kLooper, 10, 4, 9.2f, "", 4 },
        { kPitchShifter, 107, 0, 0.0f, "F#", 6 }, { kPitchShifter, 107, 2, 0.0f, "none", 2 },
        { kPitchShifter, 106, 2, 0.0f, "F#", 2 }, { kReverb, 6, 1, 0.0f, "12", 1 },
    };
    for (const auto& c : cases)
        EXPECT_EQ (CorrectedReplyPosition (c.type, c.param, c.position, c.value, c.text), c.expected)
            << "type " << c.type << " parameter " << c.param << " text " << c.text;
}

TEST (EditorQueryRules, AnalyserPointsMapDecibelsOntoProportions)
{
    // The scale runs from -110 dB to +10 dB, 120 dB in all. A level of 1.0 is 0 dB, which lies 110
    // dB above the bottom: 110 / 120 = 0.9166667.
    EXPECT_NEAR (AnalyserPointToProportion (1.0f), 0.9166667f, 1e-6f);
    EXPECT_NEAR (AnalyserPointToProportion (10.0f), 1.0f, 1e-6f);
    EXPECT_NEAR (AnalyserPointToProportion (1000.0f), 1.0f, 1e-6f) << "clamped at +10 dB";
    EXPECT_FLOAT_EQ (AnalyserPointToProportion (1e-12f), 0.0f) << "clamped at -110 dB";
    // Zero, negative and NaN levels have no finite logarithm. They must land on the bottom of the
    // scale, or an infinity or NaN would be passed on as a proportion.
    EXPECT_FLOAT_EQ (AnalyserPointToProportion (0.0f), 0.0f);
    EXPECT_FLOAT_EQ (AnalyserPointToProportion (-1.0f), 0.0f);
    EXPECT_FLOAT_EQ (AnalyserPointToProportion (std::numeric_limits<float>::quiet_NaN()), 0.0f);
}

// Issue 36: the analyser asked for 32 << p1 points even when the reply held fewer.
TEST (EditorQueryRules, GraphPointsNeverExceedTheReply)
{
    struct Case
    {
        bool analyser;
        int resolution, count, expected;
    };
    // For the analyser the smaller number wins: resolution 3 asks for 32 << 3 = 256 points, and a
    // reply of 128 cuts that to 128. Resolution 40 is too far to shift a 32-bit int, and the
    // reply's count still holds. Other graphs ignore the resolution and take the count, and a
    // negative count gives 0.
    const Case cases[] = {
        { true, 3, 512, 256 }, { true, 3, 128, 128 }, { true, 0, 128, 32 }, { true, 2, 128, 128 },
        { true, 40, 128, 128 }, { false, 3, 100, 100 }, { false, -1, 0, 0 }, { true, 1, -5, 0 },
    };
    for (const auto& c : cases)
        EXPECT_EQ (GraphPointCount (c.analyser, c.resolution, c.count), c.expected)
            << c.analyser << " " << c.resolution << " " << c.count;
}

namespace
{
// The smallest control the rule accepts; nothing is drawn here, so a changed name needs no
// reaction.
struct Bound : VEXLEffectParam_Impl
{
    void NameChanged() override {}
};
} // namespace

TEST (EditorQueryRules, AControlShowsByItsControllingValueOrText)
{
    struct Case
    {
        const char* texts; // "" for a value list
        bool invert;
        // False passes a null value, which hides the control even where the number or text would
        // match.
        bool known;
        int value;
        const char* text;
        bool shown;
    };
    const Case cases[] = {
        { "", false, true, 2, "", true },          { "", false, true, 3, "", false },
        { "", true, true, 2, "", false },          { "", true, true, 3, "", true },
        { "", false, false, 2, "", false },        { "Plate, Hall ", false, true, 0, "Large Hall", true },
        { "Plate, Hall ", false, true, 0, "Room", false }, { "Plate", false, false, 0, "Plate", false },
    };
    for (const auto& c : cases)
    {
        Bound control;
        control.SetControllingParam (9);
        control.SetInvertControlling (c.invert);
        // Splitting at commas keeps the blanks, so "Plate, Hall " becomes "Plate" and " Hall ".
        // The row with "Large Hall" is shown all the same: blanks around an entry do not count,
        // and matching part of the text is enough.
        if (juce::String (c.texts).isNotEmpty())
            control.SetControllingStrValues (juce::StringArray::fromTokens (c.texts, ",", ""));
        else
            control.SetControllingValues ({ 1, 2 });
        PARAM_VALUE v;
        v.intValue = c.value;
        v.text = c.text;
        EXPECT_EQ (IsControlShownFor (control, c.known ? &v : nullptr), c.shown) << c.texts << " " << c.value << " " << c.text;
    }
}
