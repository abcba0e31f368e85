#include "device/emulator/Vort3EmulatorBlockEditing.h"
#include "device/emulator/Vort3EmulatorCatalogue.h"
#include "editor/block/Vort3EffectEditorContent.h"
#include "model/settings/Vort3GlobalConfiguration.h"
#include "support/OffscreenRendering.h"
#include "support/EditorOnEmulatorRig.h"
#include "support/ScrollableListRig.h"
#include "widgets/VEXLRotaryKnob.h"

#include <gtest/gtest.h>

// Last: X11's macros would rename what the headers above declare.
#include "support/XServerPointer.h"

namespace
{
constexpr int kGain = 1; // the amplifier's drive

/** Amp 1 in the block editor, on a window of the display, its requests going to the
    emulator. */
struct EditorWindow : EditorWindowRig
{
    /** Runs the editor's tick until the condition holds, the test clock standing: the
        drag's changes group by the time between them. */
    bool Until (const std::function<bool()>& condition)
    {
        // A loaded machine may take a while to deliver the queued sets: wait on the
        // condition with DispatchUntil's own generous limit.
        return DispatchUntil ([&] {
            editor->UpdateFromDevice();
            return condition();
        });
    }
};
} // namespace

TEST (BlockEditorRealPointer, DraggingGainMovesTheDeviceAndUndoPutsItBack)
{
    XServerPointer pointer;
    if (! lfrender::HasDisplay() || ! pointer.IsAvailable())
        GTEST_SKIP() << "a real drag needs a display";
    EditorWindow w;
    ASSERT_TRUE (DispatchUntil ([&] { return w.window.isShowing() && w.window.getPeer() != nullptr; }));
    slcrig::Settle();
    // The drag starts from the bottom of Gain's range, below the default the emulator's
    // presets start it at, so that it moves the knob whatever value the knob showed.
    w.panels.rig.emulator.WithState ([] (VORT3_EMULATOR_STATE& s) {
        VORT3_EMULATOR_PARAM p;
        if (GetVort3EmulatorParam (10, kGain, p))
            SetVort3EmulatorChannelValue (s, kAmp, 0, kGain, p.lowLimit);
    });
    w.editor->SelectBlock (kAmp, false);
    auto* gain = w.editor->FindControl (kAmp, kGain);
    ASSERT_NE (gain, nullptr);
    auto* knob = dynamic_cast<VEXLRotaryKnob*> (GetControlComponent (gain));
    ASSERT_NE (knob, nullptr) << "Gain is a knob";

    // The first polling pass reads the value an undo goes back to.
    PARAM_VALUE known;
    ASSERT_TRUE (w.Until ([&] { return w.panels.effects.FindParameter (kAmp, kGain, 0, known); }));
    // The emulator stores a value once it is set; until then it answers its default.
    const float before = known.floatValue;

    const auto centre = knob->getLocalBounds().getCentre();
    pointer.MoveTo (*knob, centre);
    pointer.Press();
    for (int step = 1; step <= 3; ++step)
        pointer.MoveTo (*knob, centre - juce::Point<int> (0, 10 * step), 3);
    // The drag sends as it goes, not on release: with the button still held the device
    // takes the knob's value. Waited on as a value, not as a count of sets: the moves of a
    // loaded moment reach the knob together and go out as one set.
    const bool followedWhileHeld = w.Until ([&] {
        const float now = knob->GetNormalizedValue();
        return now > before + 0.02f && std::abs (w.panels.EmulatorValue (kAmp, kGain) - now) < 1e-3f;
    });
    EXPECT_TRUE (followedWhileHeld) << "the device follows the held drag: " << w.panels.EmulatorValue (kAmp, kGain)
                                    << " against " << knob->GetNormalizedValue();
    for (int step = 4; step <= 6; ++step)
        pointer.MoveTo (*knob, centre - juce::Point<int> (0, 10 * step), 3);
    pointer.Release();

    const float dragged = knob->GetNormalizedValue();
    EXPECT_GT (dragged, known.floatValue + 0.05f) << "dragging up turns the knob up";
    const bool followed = w.Until ([&] { return std::abs (w.panels.EmulatorValue (kAmp, kGain) - dragged) < 1e-3f; });
    const auto received = w.panels.Received (82);
    juce::String values;
    for (const auto& m : received)
        values << m.effectId << "/" << m.paramId << "=" << PanelRig::FloatOf (m) << " ";
    ASSERT_TRUE (followed) << "the device ends at the knob's value: " << w.panels.EmulatorValue (kAmp, kGain) << " against "
                           << dragged << "; sets received: " << values;

    lfrender::KeepForALook (lfrender::Render (w.window), "block_editor_gain_drag.png");

    ASSERT_TRUE (w.editor->GetUndoManager().canUndo());
    ASSERT_TRUE (w.editor->GetUndoManager().undo());
    EXPECT_TRUE (w.Until ([&] { return std::abs (w.panels.EmulatorValue (kAmp, kGain) - before) < 1e-3f; }))
        << "undo puts the device back: " << w.panels.EmulatorValue (kAmp, kGain) << " against " << before;
}
