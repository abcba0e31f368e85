/*
 * Sends parameter, graph and block requests from a panel to the emulated device and checks what
 * reaches the panel's hooks. A test prepares the emulator's state, issues requests, then pumps
 * until the expected values have arrived or nothing is pending. Replies are asynchronous, so
 * results may be read only after the pump. A refused request also leaves the pending list, but
 * without a hook call.
 */
#include "device/emulator/Vort3EmulatorBlockEditing.h"
#include "device/emulator/Vort3EmulatorCatalogue.h"
#include "device/emulator/Vort3EmulatorParamAnswers.h"
#include "device/family/BlockIds.h"
#include "device/link/DeviceProtocol.h"
#include "device/link/ParamMessageCodec.h"
#include "support/PanelRig.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>

namespace
{
// Gives the panel's side a definition to interpret replies with. The kind is stored from bit 4
// upwards in bits, hence the shift.
void Define (EffectManager& effects, uint16_t effectId, uint16_t paramId, int kind, float low, float high)
{
    PARAM_DEFINITION d;
    d.paramId = paramId;
    d.bits = (uint32_t) kind << 4;
    d.lowLimit = low;
    d.highLimit = high;
    effects.StoreParamDefinition (effectId, d);
}

// One parameter and the integer position expected for it, once from a query reply and once from a
// set reply, because the two follow different rules for some kinds.
struct POSITION_CASE
{
    const char* name;
    uint16_t paramId;
    int kind; // -1: no definition
    float low, high, value;
    int fromQuery, fromSet;
};
} // namespace

TEST (Vort3ComponentCommReplies, IntegerPositionFollowsTheValueListType)
{
    const float nan = std::nanf ("");
    // A list kind scales the value over its range and rounds: 0.25 of 0 to 10 is 2.5 and gives 3,
    // 0.25 of -10 to 0 is -7.5 and gives -8. The gated mix does not scale on a set: 0.7 gives 1
    // and 0.3 gives 0, where scaling to 4 would give about 3 and 1.
    const POSITION_CASE cases[] = {
        { "int rounds half up", 10, B_INT, 0, 10, 0.25f, 3, 3 },
        { "negative rounds half down", 11, B_INT, -10, 0, 0.25f, -8, -8 },
        { "bypass kind scales", 12, B_BYP1, 0, 1, 1.0f, 1, 1 },
        { "linear is not a list", 13, B_LIN, 0, 10, 0.5f, 0, 0 },
        { "type 14 only for queries", 14, 14, 0, 4, 0.5f, 2, 0 },
        { "gated mix only for sets", 15, B_GMIX, 0, 4, 0.7f, 0, 1 },
        { "gated mix below half", 16, B_GMIX, 0, 4, 0.3f, 0, 0 },
        { "no definition", 17, -1, 0, 0, 0.5f, 0, 0 },
        { "device sends no number", 18, B_INT, 0, 10, nan, 0, 0 },
        { "amp parameter 128 truncates", 128, B_INT, 0, 100, 1.0f, 1, 100 },
    };

    PanelRig r;
    auto& panel = r.MakePanel();
    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.name);
        if (c.kind >= 0)
            Define (r.effects, kAmp, c.paramId, c.kind, c.low, c.high);
        // The emulator holds the same number that the set sends below, so a difference between the
        // two positions comes from the kind of reply and not from the value.
        r.rig.emulator.WithState ([&] (VORT3_EMULATOR_STATE& s) { s.params[{ kAmp, c.paramId }] = { c.value, "x" }; });

        // Cleared for each case, so that index 0 is the query's reply and index 1 the set's, in
        // the order they were requested.
        panel.values.clear();
        panel.RequestParamValue (kAmp, c.paramId);
        panel.SetParamValue (Set (kAmp, c.paramId, 82, c.value), false, nullptr);
        ASSERT_TRUE (PanelRig::PumpUntil (panel, [&] { return panel.values.size() == 2; }));
        EXPECT_EQ (panel.values[0].intValue, c.fromQuery);
        EXPECT_EQ (panel.values[1].intValue, c.fromSet);
        EXPECT_EQ (panel.values[0].effectId, kAmp);
        EXPECT_EQ (panel.values[0].paramId, c.paramId);
    }
}

TEST (Vort3ComponentCommReplies, LevelReadoutsTakeTheirValueFromTheText)
{
    PanelRig r;
    auto& panel = r.MakePanel();
    // Both parameters hold the same value and text, so only the parameter number can make the
    // difference: 1320 takes -12.5 / 100 = -0.125 from the text, while 1334 keeps the 0.9.
    r.rig.emulator.WithState ([] (VORT3_EMULATOR_STATE& s) {
        s.params[{ 1, 1320 }] = { 0.9f, "-12.5 dB" };
        s.params[{ 1, 1334 }] = { 0.9f, "-12.5 dB" };
    });
    panel.RequestParamValue (1, 1320);
    panel.RequestParamValue (1, 1334);
    ASSERT_TRUE (PanelRig::PumpUntil (panel, [&] { return panel.values.size() == 2; }));
    EXPECT_FLOAT_EQ (panel.values[0].floatValue, -0.125f);
    EXPECT_FLOAT_EQ (panel.values[1].floatValue, 0.9f);
    EXPECT_EQ (panel.values[0].text, "-12.5 dB");
}

// The unit's text is Latin-1: an accented letter reads as itself (it read as a space, and
// a UTF-8 reading would take two Latin-1 bytes for one letter).
TEST (Vort3ComponentCommReplies, QueryTextReadsAsLatin1)
{
    PanelRig r;
    auto& panel = r.MakePanel();
    r.rig.emulator.WithState ([] (VORT3_EMULATOR_STATE& s) {
        // The last two letters have the Latin-1 bytes C3 A9, which are also the UTF-8 form of the
        // accented letter in the first word. A UTF-8 reading would merge them into one.
        s.params[{ kAmp, 2 }] = { 0.5f, juce::String::fromUTF8 ("caf\xc3\xa9 \xc3\x83\xc2\xa9!") };
    });
    panel.RequestParamValue (kAmp, 2);
    ASSERT_TRUE (PanelRig::PumpUntil (panel, [&] { return panel.values.size() == 1; }));
    EXPECT_EQ (panel.values[0].text, juce::String::fromUTF8 ("caf\xc3\xa9 \xc3\x83\xc2\xa9!"));
}

TEST (Vort3ComponentCommReplies, SetThenQueryGivesTheSetValueWithItsText)
{
    PanelRig r;
    auto& panel = r.MakePanel();
    panel.SetParamValue (Set (kAmp, 6, 82, 0.375f), false, nullptr);
    panel.RequestParamValue (kAmp, 6);
    ASSERT_TRUE (PanelRig::PumpUntil (panel, [&] { return panel.values.size() == 2; }));
    // Both the set's reply and the query's must carry value and text. At 0.375 of a range spanning
    // a factor of 1000, the frequency is 20 * 1000^0.375, about 267 Hz.
    for (const auto& v : panel.values)
    {
        EXPECT_NEAR (v.floatValue, 0.375f, 1e-5);
        EXPECT_EQ (v.text, "267 Hz"); // the emulator's 20 Hz - 20 kHz logarithmic range
    }
}

TEST (Vort3ComponentCommReplies, GraphDataFillsTheBufferOfOneCurve)
{
    PanelRig r;
    auto& panel = r.MakePanel();
    r.rig.emulator.WithState ([] (VORT3_EMULATOR_STATE& s) { s.params[{ kAmp, 0 }] = { 0.5f, "" }; });
    panel.RequestGraphData (kAmp, 2);
    panel.RequestGraphData (kAmp, 4); // no such curve: the device refuses
    // Waits for the pending count, not for graphs, because the refused request adds none. Once
    // nothing is pending, a single graph means that the refusal was handled and dropped.
    ASSERT_TRUE (PanelRig::PumpUntil (panel, [&] { return panel.GetNumPending() == 0; }));
    ASSERT_EQ (panel.graphs.size(), 1u);
    EXPECT_EQ (panel.graphs[0].effectId, kAmp);
    EXPECT_EQ (panel.graphs[0].curve, 2);
    ASSERT_EQ (panel.graphs[0].points.size(), 128u);
    EXPECT_FLOAT_EQ (panel.graphs[0].points[0], 0.0f);
    EXPECT_FLOAT_EQ (panel.graphs[0].points[127], 1.5f);
}

TEST (Vort3ComponentCommReplies, BlockDataArrivesWithItsRawReplies)
{
    PanelRig r;
    auto& panel = r.MakePanel();
    r.rig.emulator.WithState ([] (VORT3_EMULATOR_STATE& s) { s.params[{ kAmp, 1 }] = { 1.0f, "" }; });
    panel.RequestBlockData (kAmp);
    ASSERT_TRUE (PanelRig::PumpUntil (panel, [&] { return panel.GetNumPending() == 0; }));
    ASSERT_EQ (panel.blockData.size(), 1u);
    EXPECT_EQ (panel.blockData[0].blockId, kAmp);
    // The block arrives as four values for each parameter. Parameter 1, set to 1.0 above, shows up
    // at index 1 as 65534.
    ASSERT_EQ (panel.blockData[0].values.size(), (size_t) (4 * GetVort3EmulatorParamCount (10)));
    EXPECT_EQ (panel.blockData[0].values[1], 65534);

    // The raw bytes are the replies alone, without the request.
    BLOCK_DATA again;
    // Parsing the kept bytes again has to give the same values, so the raw form is complete by
    // itself.
    ASSERT_TRUE (ParseBlockDataMessages (panel.blockData[0].raw, again));
    EXPECT_EQ (again.values, panel.blockData[0].values);
    EXPECT_EQ (static_cast<const uint8_t*> (panel.blockData[0].raw.getData())[5], 0x74);
}

TEST (Vort3ComponentCommReplies, ReplyThatIsNoParameterMessageCallsNoHook)
{
    PanelRig r;
    auto& panel = r.MakePanel();
    r.rig.emulator.InjectFault (EMULATOR_FAULT_REFUSE, 1);
    panel.RequestParamValue (kAmp, 1);
    // The panel must stop waiting for the request even though the reply is of no use to it;
    // otherwise this would time out.
    ASSERT_TRUE (PanelRig::PumpUntil (panel, [&] { return panel.GetNumPending() == 0; }));
    EXPECT_TRUE (panel.values.empty());
}

TEST (Vort3ComponentCommReplies, RefusedQueryCallsNoHook)
{
    PanelRig r;
    auto& panel = r.MakePanel();
    panel.RequestParamValue (1000, 1); // no such block: the device answers with a result code
    ASSERT_TRUE (PanelRig::PumpUntil (panel, [&] { return panel.GetNumPending() == 0; }));
    EXPECT_TRUE (panel.values.empty());
}

// issue 58: after a factory preset is loaded, what the editor reads of a block is each
// parameter's default from the definitions the device serves: a spread over the ranges,
// with the definition's text, not every knob at its minimum.
TEST (Vort3ComponentCommReplies, AFactoryPresetReadsAtTheDefinitionsDefaults)
{
    PanelRig r;
    auto& panel = r.MakePanel();
    ParamMessageCodec codec;
    juce::MidiMessage request;
    codec.BuildParamAction (request, kAmp, 1, ACTION_SET_PARAM, 9.0f); // an edit the load must undo
    // The reply to the edit is taken before the preset change is sent, so the load comes after the
    // edit and has something to undo.
    r.rig.FirstReply (request);
    codec.BuildParamMessage (request, ACTION_CHANGE_PRESET, 0, 0, 5);
    r.rig.FirstReply (request);

    const int count = GetVort3EmulatorParamCount (10);
    ASSERT_GT (count, 20);
    for (int p = 0; p < count; ++p)
        panel.RequestParamValue (kAmp, p);
    ASSERT_TRUE (PanelRig::PumpUntil (panel, [&] { return (int) panel.values.size() == count; }));

    std::set<float> positions;
    int atMinimum = 0;
    for (const auto& v : panel.values)
    {
        VORT3_EMULATOR_PARAM definition;
        ASSERT_TRUE (GetVort3EmulatorParam (10, v.paramId, definition));
        const float start = Vort3EmulatorDefault (definition);
        // The expected position and text are worked out from the emulator's own definition,
        // default and formatting functions, for the parameter number that came back in the reply.
        SCOPED_TRACE (v.paramId);
        EXPECT_NEAR (v.floatValue, Vort3EmulatorNormalise (definition, start), 1e-6);
        EXPECT_EQ (v.text, Vort3EmulatorValueText (10, v.paramId, definition, start));
        positions.insert (v.floatValue);
        atMinimum += v.floatValue == 0.0f ? 1 : 0;
    }
    // The checks in the loop would also pass if each default were its range's minimum, since both
    // sides use the same functions. These two rule that out: at least nine different positions,
    // and fewer than half of the parameters at 0.
    EXPECT_GT (positions.size(), 8u) << "a spread of positions";
    EXPECT_LT (atMinimum, count / 2) << "most knobs stand above their minimum";
}
