#include "device/emulator/Vort3EmulatorBlockEditing.h"
#include "device/family/BlockIds.h"
#include "device/link/DeviceProtocol.h"
#include "device/manager/ParameterAction.h"
#include "support/PanelRig.h"

#include <gtest/gtest.h>

#include <cmath>

namespace
{
ParameterAction::CHANGE Change (uint16_t e, uint16_t p, int action)
{
    ParameterAction::CHANGE c;
    c.set = Set (e, p, action, 0.5f);
    return c;
}

void Known (EffectManager& effects, uint16_t e, uint16_t p, float value, int position = 0)
{
    PARAM_VALUE v;
    v.effectId = e;
    v.paramId = p;
    v.floatValue = value;
    v.intValue = position;
    effects.StoreParamValue (0, v);
}

/** Makes the change and waits for the device's answer, which the panel keeps. */
void Turn (PanelRig& r, RecordingPanel& panel, juce::UndoManager& undo, uint16_t p, float value)
{
    const auto before = panel.values.size();
    panel.SetParamValue (Set (kAmp, p, 82, value), false, &undo);
    ASSERT_TRUE (PanelRig::PumpUntil (panel, [&] { return panel.values.size() == before + 1; }));
    juce::ignoreUnused (r);
}

void Undo (RecordingPanel& panel, juce::UndoManager& undo, bool redo = false)
{
    const auto before = panel.values.size();
    ASSERT_TRUE (redo ? undo.redo() : undo.undo());
    ASSERT_TRUE (PanelRig::PumpUntil (panel, [&] { return panel.values.size() > before && panel.GetNumPending() == 0; }));
}
} // namespace

TEST (ParameterAction, SeparateFromAnotherParameterActionOrTime)
{
    struct Case { const char* name; uint16_t e, p; int action; uint32_t at; bool separate; };
    const Case cases[] = {
        { "same moment", kAmp, 3, 82, 1000, false },
        { "60 ms later", kAmp, 3, 82, 1060, false },
        { "99 ms later", kAmp, 3, 82, 1099, false },
        { "99 ms earlier", kAmp, 3, 82, 901, false },
        { "100 ms later", kAmp, 3, 82, 1100, true },
        { "other parameter", kAmp, 4, 82, 1000, true },
        { "other block", (uint16_t) (kAmp + 1), 3, 82, 1000, true },
        { "other action", kAmp, 3, 9, 1000, true },
    };
    ManualClock clock;
    clock.Set (1000);
    const ParameterAction first (nullptr, Change (kAmp, 3, 82));
    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.name);
        clock.Set (c.at);
        const ParameterAction second (nullptr, Change (c.e, c.p, c.action));
        EXPECT_EQ (first.IsSeparateFrom (second), c.separate);
        EXPECT_EQ (second.IsSeparateFrom (first), c.separate);
    }

    // Stamps on either side of the counter's wrap are taken at face value.
    clock.Set (0xFFFFFFF0u);
    const ParameterAction late (nullptr, Change (kAmp, 3, 82));
    clock.Set (0x10);
    const ParameterAction early (nullptr, Change (kAmp, 3, 82));
    EXPECT_TRUE (late.IsSeparateFrom (early));
}

TEST (ParameterAction, WithoutOwnerPerformsAndUndoesNothing)
{
    ParameterAction empty;
    EXPECT_FALSE (empty.perform());
    EXPECT_FALSE (empty.undo());
}

TEST (ParameterAction, UndoAndRedoRestoreTheDeviceValue)
{
    PanelRig r;
    auto& panel = r.MakePanel();
    juce::UndoManager undo;
    Known (r.effects, kAmp, 3, 0.25f);

    Turn (r, panel, undo, 3, 0.8f);
    EXPECT_FLOAT_EQ (r.EmulatorValue (kAmp, 3), 0.8f);

    Undo (panel, undo);
    EXPECT_FLOAT_EQ (r.EmulatorValue (kAmp, 3), 0.25f);
    EXPECT_FALSE (undo.canUndo());

    Undo (panel, undo, true);
    EXPECT_FLOAT_EQ (r.EmulatorValue (kAmp, 3), 0.8f);
}

TEST (ParameterAction, ChangesOfOneControlWithin99MsFormOneStep)
{
    PanelRig r;
    auto& panel = r.MakePanel();
    juce::UndoManager undo;
    Known (r.effects, kAmp, 3, 0.25f);
    Known (r.effects, kAmp, 4, 0.1f);

    Turn (r, panel, undo, 3, 0.5f);
    r.rig.clock->Advance (50);
    Turn (r, panel, undo, 3, 0.6f);  // joins the step before
    r.rig.clock->Advance (100);
    Turn (r, panel, undo, 3, 0.7f);  // a step of its own
    r.rig.clock->Advance (10);
    Turn (r, panel, undo, 4, 0.9f);  // another parameter: always a new step

    Undo (panel, undo);
    EXPECT_FLOAT_EQ (r.EmulatorValue (kAmp, 4), 0.1f);
    EXPECT_FLOAT_EQ (r.EmulatorValue (kAmp, 3), 0.7f);
    Undo (panel, undo);
    EXPECT_FLOAT_EQ (r.EmulatorValue (kAmp, 3), 0.6f);
    Undo (panel, undo);
    EXPECT_FLOAT_EQ (r.EmulatorValue (kAmp, 3), 0.25f);
    EXPECT_FALSE (undo.canUndo());
}

TEST (ParameterAction, UndoOfAListParameterSendsThePreviousPosition)
{
    PanelRig r;
    auto& panel = r.MakePanel();
    juce::UndoManager undo;
    for (const auto* name : { "Off", "On", "Auto" })
        r.effects.AppendValueString (kAmp, 5, name);
    Known (r.effects, kAmp, 5, 0.9f, 2);

    panel.SetParamValue (Set (kAmp, 5, 9, 1.0f), false, &undo);
    ASSERT_TRUE (PanelRig::PumpUntil (panel, [&] { return panel.values.size() == 1; }));
    Undo (panel, undo);

    const auto sets = r.Received (9);
    ASSERT_EQ (sets.size(), 2u);
    EXPECT_FLOAT_EQ (PanelRig::FloatOf (sets[1]), 2.0f);
    EXPECT_FLOAT_EQ (r.EmulatorValue (kAmp, 5), 2.0f);
    EXPECT_EQ (panel.GetLastUndoRecord().GetPrevAction(), 9);
}

TEST (ParameterAction, UndoOfAKnobSendsThePreviousValueAsAContinuousSet)
{
    PanelRig r;
    auto& panel = r.MakePanel();
    juce::UndoManager undo;
    Known (r.effects, kAmp, 3, 0.3f);
    panel.SetParamValue (Set (kAmp, 3, 9, 0.6f), false, &undo);
    ASSERT_TRUE (PanelRig::PumpUntil (panel, [&] { return panel.values.size() == 1; }));
    Undo (panel, undo);
    const auto sets = r.Received (82);
    ASSERT_EQ (sets.size(), 1u);
    EXPECT_FLOAT_EQ (PanelRig::FloatOf (sets[0]), 0.3f);
}

// Ctrl+Z while a drag's last value still waited behind its first: the waiting value used
// to go out after the undo's, and the unit kept the drag the history called undone.
TEST (ParameterAction, UndoWhileADragValueWaitsLeavesTheUnitAtTheUndoneValue)
{
    PanelRig r;
    auto& panel = r.MakePanel();
    juce::UndoManager undo;
    Known (r.effects, kAmp, 3, 0.25f);
    r.rig.emulator.SetReplyDelay (100, 100);
    const auto answerAll = [&] {
        return r.rig.AdvanceUntil ([&] {
            panel.ProcessReplies();
            return panel.GetNumPending() == 0;
        });
    };

    panel.SetParamValue (Set (kAmp, 3, 82, 0.5f), true, &undo); // in flight
    panel.SetParamValue (Set (kAmp, 3, 82, 0.7f), true, &undo); // waits behind it
    ASSERT_TRUE (undo.undo());
    ASSERT_TRUE (answerAll());

    auto sets = r.Received (82);
    for (const auto& m : sets)
        EXPECT_NE (PanelRig::FloatOf (m), 0.7f) << "the superseded drag value went out";
    ASSERT_FALSE (sets.empty());
    EXPECT_FLOAT_EQ (PanelRig::FloatOf (sets.back()), 0.25f);
    EXPECT_FLOAT_EQ (r.EmulatorValue (kAmp, 3), 0.25f);
    EXPECT_FALSE (r.config.IsPollingPaused());

    // Redo coalesces as the drag did and ends at its last value.
    ASSERT_TRUE (undo.redo());
    ASSERT_TRUE (answerAll());
    sets = r.Received (82);
    EXPECT_FLOAT_EQ (PanelRig::FloatOf (sets.back()), 0.7f);
    EXPECT_FLOAT_EQ (r.EmulatorValue (kAmp, 3), 0.7f);
}

// A change of a parameter whose current value the catalogue does not know used to be
// undone to 0, a value it never had.
TEST (ParameterAction, ChangeOfAnUnknownValueGoesOutWithoutUndoStep)
{
    PanelRig r;
    auto& panel = r.MakePanel();
    juce::UndoManager undo;
    panel.SetParamValue (Set (kAmp, 7, 82, 0.6f), false, &undo);
    ASSERT_TRUE (PanelRig::PumpUntil (panel, [&] { return panel.values.size() == 1; }));
    EXPECT_FLOAT_EQ (r.EmulatorValue (kAmp, 7), 0.6f);
    EXPECT_FALSE (undo.canUndo());
}

// An edit made on channel A and undone while the block plays B used to land on B, and A
// kept the edit: the record holds its channel, and undo and redo go back to it first.
TEST (ParameterAction, UndoAndRedoAfterAChannelSwitchTakeEffectOnTheChannelTheEditWasMadeOn)
{
    PanelRig r;
    auto& panel = r.MakePanel();
    juce::UndoManager undo;
    const auto held = [&] (int channel) {
        VORT3_EMULATOR_EDITING::STORED value;
        return GetVort3EmulatorChannelValue (r.rig.emulator.GetState(), kAmp, channel, 3, value) ? value.normalised : -1.0f;
    };
    const auto channelOfTheDevice = [&] { return r.rig.emulator.GetState().blocks[kAmp].channel; };
    Known (r.effects, kAmp, 3, 0.25f);
    Turn (r, panel, undo, 3, 0.8f);   // on A
    EXPECT_EQ (panel.GetLastUndoRecord().GetChannel(), 0);

    // The user plays B, and sets its value without undo.
    panel.SendParamMessage (ACTION_SET_BLOCK_CHANNEL, kAmp, 0, 1);
    ASSERT_TRUE (PanelRig::PumpUntil (panel, [&] { return panel.GetNumPending() == 0 && channelOfTheDevice() == 1; }));
    r.device.channel = 1;
    panel.SetParamValue (Set (kAmp, 3, 82, 0.4f), false, nullptr);
    ASSERT_TRUE (PanelRig::PumpUntil (panel, [&] { return panel.GetNumPending() == 0 && std::abs (held (1) - 0.4f) < 1e-4f; }));

    Undo (panel, undo);
    EXPECT_EQ (channelOfTheDevice(), 0) << "the block plays the edit's channel again";
    EXPECT_FLOAT_EQ (held (0), 0.25f) << "A's edit is undone";
    EXPECT_FLOAT_EQ (held (1), 0.4f) << "B keeps its own value";

    // Back on B before the redo: it too goes to A.
    panel.SendParamMessage (ACTION_SET_BLOCK_CHANNEL, kAmp, 0, 1);
    ASSERT_TRUE (PanelRig::PumpUntil (panel, [&] { return panel.GetNumPending() == 0 && channelOfTheDevice() == 1; }));
    Undo (panel, undo, true);
    EXPECT_EQ (channelOfTheDevice(), 0);
    EXPECT_FLOAT_EQ (held (0), 0.8f);
    EXPECT_FLOAT_EQ (held (1), 0.4f);
}
