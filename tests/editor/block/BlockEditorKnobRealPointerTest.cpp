#include "editor/block/Vort3EffectEditorContent.h"
#include "model/settings/Vort3GlobalConfiguration.h"
#include "support/OffscreenRendering.h"
#include "support/EditorOnEmulatorRig.h"
#include "support/ScrollableListRig.h"
#include "widgets/VEXLRotaryKnob.h"
#include "widgets/VortaneReadout.h"

#include <gtest/gtest.h>

#include <cmath>

// Last: X11's macros would rename what the headers above declare.
#include "support/XServerPointer.h"

namespace
{
constexpr uint16_t kMid = 3;
constexpr int kCabinetType = 11;

/** Amp 1 in the block editor on a window of the display, polling the emulator. */
struct KnobWindow : EditorWindowRig
{
    KnobWindow()
    {
        cab = (uint16_t) GetEffectIdOfType (kCabinetType);
        panels.rig.emulator.WithState ([&] (VORT3_EMULATOR_STATE& s) { s.blocks[cab].effectType = kCabinetType; });
    }

    VEXLRotaryKnob* Mid() const
    {
        return dynamic_cast<VEXLRotaryKnob*> (GetControlComponent (editor->FindControl (kAmp, kMid)));
    }

    bool DeviceFollows (VEXLRotaryKnob& knob)
    {
        return Until ([&] { return std::abs (panels.EmulatorValue (kAmp, kMid) - knob.GetNormalizedValue()) < 1e-3f; });
    }

    /** Presses on the knob's centre, moves up by `pixels` and lets go. */
    static void Turn (XServerPointer& pointer, juce::Component& knob, int pixels, int steps)
    {
        const auto centre = knob.getLocalBounds().getCentre();
        pointer.MoveTo (knob, centre);
        pointer.Press();
        for (int step = 1; step <= steps; ++step)
            pointer.MoveTo (knob, centre - juce::Point<int> (0, pixels * step / steps), 3);
        pointer.Release();
    }

    uint16_t cab = 0;
    juce::uint32 lastRelease = 0;
};
} // namespace

// Issue 57: after leaving the block and coming back the pointer sat at its minimum under
// the right readout, and a small nudge sent a value from the minimum.
TEST (BlockEditorKnobRealPointer, ATurnedKnobIsWhereItWasWhenTheBlockIsShownAgain)
{
    XServerPointer pointer;
    if (! lfrender::HasDisplay() || ! pointer.IsAvailable())
        GTEST_SKIP() << "a real drag needs a display";
    KnobWindow w;
    ASSERT_TRUE (DispatchUntil ([&] { return w.window.isShowing() && w.window.getPeer() != nullptr; }));
    slcrig::Settle();
    w.editor->SelectBlock (kAmp, false);
    PARAM_VALUE known;
    ASSERT_TRUE (w.Until ([&] { return w.panels.effects.FindParameter (kAmp, kMid, 0, known); }));
    auto* knob = w.Mid();
    ASSERT_NE (knob, nullptr) << "Mid is a knob of the amp's first page";

    KnobWindow::Turn (pointer, *knob, 60, 6);
    w.lastRelease = juce::Time::getMillisecondCounter();
    const float turned = knob->GetNormalizedValue();
    ASSERT_GT (turned, known.floatValue + 0.05f) << "dragging up turns the knob up";
    ASSERT_TRUE (w.DeviceFollows (*knob)) << "the device ends at the knob's value";

    // Away to the cab and back: the page and its knob are made anew.
    pointer.MoveTo (w.window, { 5, 5 });
    w.editor->SelectBlock (w.cab, false);
    ASSERT_TRUE (w.Until ([&] { return w.Mid() == nullptr; }));
    w.editor->SelectBlock (kAmp, false);
    knob = w.Mid();
    ASSERT_NE (knob, nullptr);
    // The catalogue's value at once, then a poll of the device.
    EXPECT_NEAR (knob->GetNormalizedValue(), turned, 1e-3f) << "the pointer is where the user left it";
    ASSERT_TRUE (w.Until ([&] { return w.panels.rig.transport.GetNumPendingTransactions() == 0; }));
    EXPECT_NEAR (knob->GetNormalizedValue(), turned, 1e-3f) << "and stays there once polled";
    ASSERT_TRUE (w.panels.effects.FindParameter (kAmp, kMid, 0, known));
    ASSERT_NE (knob->GetReadout(), nullptr);
    EXPECT_EQ (knob->GetReadout()->GetText(), known.text) << "pointer and readout agree";

    lfrender::KeepForALook (lfrender::Render (w.window), "block_editor_knob_return.png");

    // A press at the same spot within the double-click time would be a double click,
    // which opens the readout's editor instead of turning.
    ASSERT_TRUE (DispatchUntil ([&] {
        return juce::Time::getMillisecondCounter() - w.lastRelease > (juce::uint32) juce::MouseEvent::getDoubleClickTimeout() + 100;
    }));
    KnobWindow::Turn (pointer, *knob, 5, 1);
    const float nudged = knob->GetNormalizedValue();
    EXPECT_GT (nudged, turned) << "a nudge up turns on from where the knob stood";
    EXPECT_LT (nudged, turned + 0.1f);
    ASSERT_TRUE (w.DeviceFollows (*knob)) << "the device gets the nudged value: " << w.panels.EmulatorValue (kAmp, kMid)
                                          << " against " << nudged;

    // Undo and redo move the device, and the pointer follows what the device holds.
    const auto deviceAt = [&] (float proportion) {
        return w.Until ([&] { return std::abs (w.panels.EmulatorValue (kAmp, kMid) - proportion) < 1e-3f
                                     && w.panels.rig.transport.GetNumPendingTransactions() == 0; });
    };
    ASSERT_TRUE (w.editor->GetUndoManager().undo());
    ASSERT_TRUE (deviceAt (turned)) << "undo puts the device back";
    ASSERT_TRUE (w.Until ([&] { return std::abs (knob->GetNormalizedValue() - turned) < 1e-3f; })) << "and the pointer";
    ASSERT_TRUE (w.editor->GetUndoManager().redo());
    ASSERT_TRUE (deviceAt (nudged)) << "redo sets the nudge again";
    ASSERT_TRUE (w.Until ([&] { return std::abs (knob->GetNormalizedValue() - nudged) < 1e-3f; })) << "and the pointer";
}
