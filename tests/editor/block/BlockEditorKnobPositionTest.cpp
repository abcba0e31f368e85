#include "editor/block/Vort3EffectEditorContent.h"

#include "device/family/BlockIds.h"
#include "device/link/DeviceProtocol.h"
#include "editor/controls/Vort3RotaryKnob.h"
#include "support/EditorOnEmulatorRig.h"
#include "widgets/VortaneReadout.h"

#include <gtest/gtest.h>

#include <cmath>

// Issue 57: the knob's pointer sat at its minimum under a readout showing the value,
// after the page was built again or a poll, and the next drag sent a
// value from the minimum.
namespace
{
constexpr uint16_t kMid = 3;
constexpr int kCabinetType = 11;

struct EditorOnEmulator : EditorOnEmulatorRig
{
    EditorOnEmulator()
    {
        cab = (uint16_t) GetEffectIdOfType (kCabinetType);
        panels.rig.emulator.WithState ([&] (VORT3_EMULATOR_STATE& s) { s.blocks[cab].effectType = kCabinetType; });
        editor->SelectBlock (kAmp, false);
    }

    Vort3RotaryKnob* Mid() const
    {
        return dynamic_cast<Vort3RotaryKnob*> (GetControlComponent (editor->FindControl (kAmp, kMid)));
    }

    /** Until every request the editor made is answered and taken. Without a window the
        device's block states are not polled, so this is what a poll brings back. */
    bool Settled()
    {
        return Until ([&] { return panels.rig.transport.GetNumPendingTransactions() == 0; })
               && (editor->UpdateFromDevice(), true);
    }

    bool DeviceAt (float proportion)
    {
        return Until ([&] { return std::abs (panels.EmulatorValue (kAmp, kMid) - proportion) < 1e-3f; });
    }

    /** Until the editor has asked for Mid again and taken every answer. */
    bool Polled()
    {
        const auto asked = [&] {
            size_t n = 0;
            for (const auto& m : panels.Received (ACTION_GET_PARAM_VALUE))
                n += m.effectId == kAmp && m.paramId == kMid ? 1 : 0;
            return n;
        };
        const auto before = asked();
        return Until ([&] { return asked() > before && panels.rig.transport.GetNumPendingTransactions() == 0; })
               && (editor->UpdateFromDevice(), true);
    }

    uint16_t cab = 0;
};

/** The pointer and the readout show what the device holds, and the next step of a drag
    starts from there. */
void ExpectKnobAt (EditorOnEmulator& e, float proportion, const char* after)
{
    SCOPED_TRACE (after);
    auto* knob = e.Mid();
    ASSERT_NE (knob, nullptr) << "Mid is a knob of the amp's first page";
    EXPECT_NEAR (knob->GetNormalizedValue(), proportion, 1e-3f) << "the pointer";
    PARAM_VALUE held;
    ASSERT_TRUE (e.panels.effects.FindParameter (kAmp, kMid, 0, held));
    ASSERT_NE (knob->GetReadout(), nullptr);
    EXPECT_EQ (knob->GetReadout()->GetText(), held.text) << "the readout";
    EXPECT_NEAR (held.floatValue, proportion, 1e-3f) << "the catalogue";
}
} // namespace

TEST (BlockEditorKnobPosition, APageKnobShowsTheDevicesValueAfterEveryWayBack)
{
    EditorOnEmulator e;
    ASSERT_TRUE (e.Polled()) << "the first pass reads Mid";
    auto* knob = e.Mid();
    ASSERT_NE (knob, nullptr);
    PARAM_VALUE first;
    ASSERT_TRUE (e.panels.effects.FindParameter (kAmp, kMid, 0, first));
    EXPECT_NEAR (knob->GetNormalizedValue(), first.floatValue, 1e-3f) << "the first read puts the pointer where the device has it";

    // The state a drag leaves, and the change it sends.
    constexpr float kTurned = 0.8f;
    knob->SetNormalizedValue (kTurned);
    knob->SendParamChange (PCC_VALUE, false, 0);
    ASSERT_TRUE (e.DeviceAt (kTurned));
    ASSERT_TRUE (e.Settled());
    ExpectKnobAt (e, kTurned, "a poll");

    e.editor->SelectBlock (e.cab, false);
    ASSERT_EQ (e.Mid(), nullptr) << "the cab's page is shown";
    e.editor->SelectBlock (kAmp, false);
    ExpectKnobAt (e, kTurned, "another block and back, from the catalogue");
    ASSERT_TRUE (e.Settled());
    ExpectKnobAt (e, kTurned, "another block and back, polled");
}
