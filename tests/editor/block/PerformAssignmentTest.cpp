/*
 * Covers the way a control ends up in one of the ten performance slots of a row.
 * BuildPerformAssignment turns a candidate (kind, block, parameter, name) into slot labels and can
 * take the block's name from a state lookup passed in as a callback. The last two tests run the
 * whole path: AddPerformControl picks a control, the slot's values are sent, and the emulator's
 * state is read back once they have arrived. In between, the Timbrex result codes are checked as
 * texts and as the bubble or dialog they lead to.
 */
#include "editor/block/PerformAssignment.h"

#include "device/emulator/Vort3EmulatorEditorTools.h"
#include "device/family/BlockIds.h"
#include "device/family/ParamIds.h"
#include "support/EditorToolsRig.h"
#include "widgets/VEXLRotaryKnob.h"

#include <gtest/gtest.h>

#include <cstring>

namespace
{
// Builds just enough of a block state for a label: the name's bytes from word 8 on and the
// instance in word 2. The instance counts from 0, so 1 shows as "Amp 2".
BLOCK_STATE StateNamed (const char* name, int instance)
{
    BLOCK_STATE s;
    std::memcpy (&s.words[8], name, std::strlen (name));
    s.words[2] = (uint32_t) instance;
    return s;
}

// Reads a per-preset label back from the device, where each character is a parameter value of its
// own. It ends at the first 0 or after 16 characters, as a full label has no terminator.
juce::String SlotName (const VORT3_EMULATOR_STATE& device, int firstParam)
{
    juce::String text;
    for (int i = 0; i < 16; ++i)
    {
        const int c = GetVort3EmulatorPerformValue (device, false, firstParam + i);
        if (c == 0)
            break;
        text << juce::String::charToString ((juce::juce_wchar) c);
    }
    return text;
}
} // namespace

TEST (PerformAssignment, BuildsLabelsAndRefusesWhatCannotBeAssigned)
{
    const int amp2 = GetEffectIdOfType (10) + 1;
    const int tenTap = GetEffectIdOfType (38);
    const int input1 = 37;
    // Knows two blocks. An id such as the first amp's gets false, which makes the builder fall
    // back on the block table's name.
    const auto stateOf = [&] (int id, BLOCK_STATE& out) {
        if (id == amp2)
            out = StateNamed ("Amp", 1);
        else if (id == input1)
            out = StateNamed ("Wrong", 0);
        else
            return false;
        return true;
    };
    struct Case
    {
        int kind, blockId, paramId;
        const char* name;
        bool written;
        const char *blockLabel, *paramLabel;
    };
    // These strings must outlive the cases, which keep bare pointers into their text.
    juce::String inputName, ampName;
    GetBlockName ((uint16_t) input1, inputName);
    GetBlockName ((uint16_t) GetEffectIdOfType (10), ampName);
    // Parameter labels are cut at 15 characters, so "A Very Long Parameter Name" becomes "A Very
    // Long Par", and line breaks turn into one space each. Parameter ids count from 0, so
    // GetParamCount itself is the first id past the block's real parameters and is refused.
    const Case cases[] = {
        { 1, amp2, 0, "Gain", true, "Amp 2", "Gain" },
        { 2, amp2, 1, "A Very Long Parameter Name", true, "Amp 2", "A Very Long Par" },
        { 7, amp2, 2, "Two\nLines\r", true, "Amp 2", "Two Lines " },
        { 1, input1, 0, "Level", true, inputName.toRawUTF8(), "Level" },           // the table's name, not the state's
        { 1, GetEffectIdOfType (10), 0, "Gain", true, ampName.toRawUTF8(), "Gain" }, // no state: the table's name
        { 0, amp2, 0, "Label", false, "", "" },                                       // not an assignable kind
        { 7, tenTap, 46, "Learn", false, "", "" },                                    // the Ten-Tap learn button
        { 1, amp2, GetParamCount ((uint16_t) amp2), "Pseudo", false, "", "" },        // a pseudo parameter
        { 1, amp2, 0xFF00, "Pseudo", false, "", "" },
    };
    for (const auto& c : cases)
    {
        PERFORM_ASSIGNMENT a;
        PERFORM_CANDIDATE candidate { c.kind, c.blockId, c.paramId, c.name };
        ASSERT_EQ (BuildPerformAssignment (3, true, candidate, stateOf, a), c.written) << c.name;
        if (! c.written)
            continue;
        EXPECT_EQ (a.slot, 3u);
        EXPECT_TRUE (a.global);
        EXPECT_EQ (a.controlKind, c.kind);
        EXPECT_EQ (a.blockName, c.blockLabel) << c.name;
        EXPECT_EQ (a.paramName, c.paramLabel) << c.name;
    }
    PERFORM_ASSIGNMENT a;
    EXPECT_FALSE (BuildPerformAssignment (10, false, { 1, amp2, 0, "Gain" }, stateOf, a)) << "slots are 0-9";
}

TEST (PerformAssignment, TimbrexResultTexts)
{
    // Codes without a text of their own, here 12 and -1, are quoted in the message.
    const std::pair<int, const char*> cases[] = {
        { 0, "Timbrex successfully exported." },
        { 1, "Error: Timbrex Export encountered an invalid message." },
        { 6, "Error: Timbrex Export encountered a function failure." },
        { 7, "Error: Timbrex Export failed due to excessive CPU." },
        { 12, "Error: Timbrex Export encountered unknown error (12)." },
        { -1, "Error: Timbrex Export encountered unknown error (-1)." },
    };
    for (const auto& [result, text] : cases)
        EXPECT_EQ (TimbrexExportText (result), text) << result;
}

TEST (PerformAssignment, TimbrexResultIsABubbleOrAnErrorBox)
{
    EditorToolsRig r;
    r.editor->OnParamAction81 (0);
    ASSERT_EQ (r.shell.bubbles.size(), 1u);
    EXPECT_EQ (r.shell.bubbles[0], std::make_pair (juce::String ("Timbrex successfully exported."), 3000));
    EXPECT_TRUE (r.dialogs.GetShown().empty());
    r.editor->OnParamAction81 (7);
    ASSERT_EQ (r.dialogs.GetShown().size(), 1u);
    EXPECT_EQ (r.dialogs.GetShown()[0].title, "Timbrex Export");
    EXPECT_EQ (r.dialogs.LastText(), "Error: Timbrex Export failed due to excessive CPU.");
    EXPECT_EQ (r.shell.bubbles.size(), 1u);
}

TEST (PerformAssignment, TheLastTurnedKnobGoesToTheDevicesSlot)
{
    EditorToolsRig r;
    r.Poll();
    r.editor->SelectBlock (kAmp, false);
    auto* knob = r.FindControl ([] (VEXLEffectParam& c) { return PerformControlKindOf (&c) == 1; });
    ASSERT_NE (knob, nullptr);
    EXPECT_FALSE (r.editor->AddPerformControl (3, false, -1, -1)) << "nothing changed yet";

    // Sending a change is what makes this knob the last turned one; the same call with the same
    // arguments failed just above.
    knob->SendParamChange (PCC_VALUE, true, 0);
    // Command 2519, "Top D" of the per-preset row.
    ASSERT_TRUE (r.editor->AddPerformControl (3, false, -1, -1));
    auto& emulator = r.panels.rig.emulator;
    // The values arrive asynchronously. The kind is awaited first, then the editor's pending
    // count, so that the copy of the state taken below holds the ids and both labels as well.
    ASSERT_TRUE (r.Pump ([&] { return GetVort3EmulatorPerformValue (emulator.GetState(), false, 3) == 1; }));
    ASSERT_TRUE (r.Pump ([&] { return r.editor->GetNumPending() == 0; }));
    const auto device = emulator.GetState();
    // Per-preset slot 3 keeps its block id at 10 + 3 and its parameter id at 20 + 3. Labels take
    // 16 values per slot, so they start at 30 + 48 and 190 + 48.
    EXPECT_EQ (GetVort3EmulatorPerformValue (device, false, 13), kAmp);
    EXPECT_EQ (GetVort3EmulatorPerformValue (device, false, 23), knob->GetParamId());
    juce::String ampName;
    GetBlockName (kAmp, ampName);
    EXPECT_EQ (SlotName (device, 30 + 3 * 16), ampName) << "the block state's name with its instance";
    auto* component = GetControlComponent (knob);
    // A control without a name of its own is labelled with its component's name.
    const auto expected = (knob->GetName().isNotEmpty() ? knob->GetName() : component->getName()).substring (0, 15);
    EXPECT_EQ (SlotName (device, 190 + 3 * 16), expected);
}

TEST (PerformAssignment, TheSequencersFocusedKnobIsTakenWhileItShows)
{
    EditorToolsRig r;
    r.editor->SelectBlock (kAmp, false);
    auto* knob = r.FindControl ([] (VEXLEffectParam& c) { return PerformControlKindOf (&c) == 1; });
    ASSERT_NE (knob, nullptr);
    // Gives the editor a last turned knob too, so that the test can tell it from the sequencer's
    // focused one.
    knob->SendParamChange (PCC_VALUE, true, 0);

    VEXLRotaryKnob sequencerKnob;
    sequencerKnob.SetEffectId (2);
    sequencerKnob.SetParamId (5);
    sequencerKnob.SetName ("Step 6");
    // The focus sits on a child of the knob, so the search has to go up through the parents to
    // find the control.
    juce::Component inner;
    sequencerKnob.addAndMakeVisible (inner);
    r.shell.sequencerVisible = true;
    r.shell.sequencerFocus = &inner; // focus inside the knob
    ASSERT_TRUE (r.editor->AddPerformControl (0, true, -1, -1));
    auto& emulator = r.panels.rig.emulator;
    ASSERT_TRUE (r.Pump ([&] { return GetVort3EmulatorPerformValue (emulator.GetState(), true, 7148) == 1; }));
    EXPECT_EQ (GetVort3EmulatorPerformValue (emulator.GetState(), true, 7158), 2);
    EXPECT_EQ (GetVort3EmulatorPerformValue (emulator.GetState(), true, 7168), 5);

    r.shell.sequencerFocus = nullptr;
    // The editor's knob is still the last one turned, yet it is not taken as a substitute while
    // the sequencer shows.
    EXPECT_FALSE (r.editor->AddPerformControl (1, true, -1, -1)) << "no focused control: the page is not asked";
    r.shell.sequencerVisible = false;
    r.editor->setVisible (false);
    EXPECT_FALSE (r.editor->AddPerformControl (1, true, -1, -1)) << "neither dialog nor editor shows";
}
