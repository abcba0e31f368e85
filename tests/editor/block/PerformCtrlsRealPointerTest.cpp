/*
 * Drives the perform view with the X server's pointer against an emulated device, and checks both
 * what the emulator holds for a slot and what the cell shows. One desktop window holds the view
 * and the block editor, because JUCE looks for the drag container among the parents of the dragged
 * component. The pointer makes the events, the dispatch helper lets the message loop deliver them,
 * and ticks on a test clock carry changes to the device and its replies back. A test therefore
 * waits for the window to show, drags, then ticks until the slot has its value. Without a display
 * each test skips before it builds the fixture.
 */
#include "editor/block/PerformCtrlsPanel.h"

namespace
{
// Before the X headers, whose KeyPress is a macro.
bool PressDelete (PerformCtrl& cell) { return cell.keyPressed (juce::KeyPress (juce::KeyPress::deleteKey)); }
} // namespace

#include "device/emulator/Vort3EmulatorEditorTools.h"
#include "editor/block/PerformAssignment.h"
#include "editor/controls/Era3ControlManager.h"
#include "editor/controls/Vort3ReadoutCtrl.h"
#include "support/DispatchUntil.h"
#include "support/EditorToolsRig.h"
#include "support/PerformRig.h"
#include "support/OffscreenRendering.h"
#include "support/XServerPointer.h"
#include "widgets/VEXLLabelComponent.h"

#include <gtest/gtest.h>

namespace
{
using namespace PerformSlotLayout;

/** The main content as far as the Perform View goes: the view above, the block editor
    below, and the container that runs their drags. */
struct PerformWindow final : juce::Component, juce::DragAndDropContainer
{
    // Both components must have their size already, since the layout is worked out once, here.
    // With a panel 200 high the editor starts at y 200 and the window is 200 plus the editor's
    // height. Adding a child does not take ownership of it.
    PerformWindow (PerformCtrlsPanel& panel, juce::Component& editor)
    {
        addAndMakeVisible (panel);
        addAndMakeVisible (editor);
        panel.setTopLeftPosition (0, 0);
        editor.setTopLeftPosition (0, panel.getHeight());
        setSize (panel.getWidth(), panel.getHeight() + editor.getHeight());
    }
};

struct Fixture
{
    // Puts the view and the editor of the rig into a native window, because the X server's pointer
    // can reach nothing that lacks one.
    Fixture()
    {
        PerformCtrlsPanel::SERVICES s;
        s.editor = r.services;
        s.editor.deviceManager = nullptr; // the test manager refuses the view
        s.comm = r.panels.Services();
        // The view gets the same editor that the window shows below it, so what a test selects
        // there is what it drags.
        s.blockEditor = r.editor.get();
        panel = std::make_unique<PerformCtrlsPanel> (s);
        window = std::make_unique<PerformWindow> (*panel, *r.editor);
        window->addToDesktop (juce::ComponentPeer::windowIsTemporary);
        window->setTopLeftPosition (0, 0);
        window->setVisible (true);
        window->toFront (false);
        panel->Show();
        r.shell.performVisible = true;
        r.editor->UpdatePerformState();
    }
    // The children are taken out before the window goes, as the panel belongs to this fixture and
    // the editor to the rig. The rig itself outlives both because it is declared first.
    ~Fixture()
    {
        window->removeFromDesktop();
        window->removeChildComponent (r.editor.get());
        window->removeChildComponent (panel.get());
        window.reset();
        panel.reset();
    }

    /** The amp selected in the editor, and its first control a performer takes as a knob
        (null for none). */
    VEXLEffectParam* SelectAmpKnob()
    {
        r.editor->SelectBlock (kAmp, false);
        r.editor->UpdatePerformState();
        // Kind 1 is the value a knob's slot stores; the drag tests compare the slot's kind with
        // the same number.
        return r.FindControl ([] (VEXLEffectParam& c) { return PerformControlKindOf (&c) == 1; });
    }

    /** The window is on the display. */
    bool Shown()
    {
        // A component can be visible before its native window is there, so both are awaited before
        // the pointer aims at it.
        return DispatchUntil ([&] { return window->isShowing() && window->getPeer() != nullptr; });
    }

    /** Ticks of the view on the test clock until the condition holds. */
    bool TickUntil (const std::function<bool()>& done)
    {
        // Each turn moves the clock by 150, lets the view read the device and the editor take its
        // replies, and then asks the condition. Waiting without these ticks would leave the clock
        // standing still.
        return DispatchUntil ([&] {
            r.panels.rig.clock->Advance (150);
            panel->UpdateFromDevice();
            r.editor->ProcessReplies();
            return done();
        }, 10000);
    }

    // A slot n keeps its kind at id n, its block at 10 + n and its parameter at 20 + n: slot 2 is
    // read at 2, 12 and 22, slot 4 at 4, 14 and 24.
    int SlotValue (bool global, int paramId) const
    {
        return GetVort3EmulatorPerformValue (r.panels.rig.emulator.GetState(), global, paramId);
    }

    /** Presses on the component and moves until the window drags. */
    bool StartDrag (XServerPointer& pointer, juce::Component& from)
    {
        // The button stays down on return, whether or not a drag began, so the caller has to
        // release it.
        pointer.MoveTo (from, from.getLocalBounds().getCentre());
        pointer.Press();
        // Goes 12, 24 and 36 px to the right of the centre and stops as soon as the drag runs, as
        // a small move may still count as a click.
        for (int step = 1; step <= 3 && ! window->isDragAndDropActive(); ++step)
        {
            pointer.MoveTo (from, from.getLocalBounds().getCentre() + juce::Point<int> (12 * step, 0));
            DispatchUntil ([&] { return window->isDragAndDropActive(); }, 2000);
        }
        return window->isDragAndDropActive();
    }

    void Drag (XServerPointer& pointer, juce::Component& from, juce::Component& to)
    {
        // The result is not checked here; a drag that did not start shows up as a slot that stays
        // unwritten.
        StartDrag (pointer, from);
        pointer.MoveTo (to, to.getLocalBounds().getCentre()); // handled: the target has seen the drag over it
        pointer.Release();
        // The drop is handled through the message loop after the release, so wait until the
        // container has let go of the drag.
        DispatchUntil ([&] { return ! window->isDragAndDropActive(); }, 2000);
    }

    // Declared before the panel and the window, which use its services and editor, so that it is
    // destroyed after them.
    EditorToolsRig r;
    std::unique_ptr<PerformCtrlsPanel> panel;
    std::unique_ptr<PerformWindow> window;
};
} // namespace

TEST (PerformCtrlsView, ARealPointerDragOfAKnobOntoTopCWritesSlot2AndTheCellShowsTheLiveKnob)
{
    XServerPointer pointer;
    if (! lfrender::HasDisplay() || ! pointer.IsAvailable())
        GTEST_SKIP() << "a real drag needs a display";
    Fixture f;
    auto* control = f.SelectAmpKnob();
    ASSERT_NE (control, nullptr);
    ASSERT_TRUE (f.Shown());

    auto* topC = f.panel->GetCell (2, false);
    f.Drag (pointer, *GetControlComponent (control), *topC);

    // Waiting for the kind is enough to read the block and the parameter right after it.
    ASSERT_TRUE (f.TickUntil ([&] { return f.SlotValue (false, 2) == 1; })) << "the kind is written last";
    EXPECT_EQ (f.SlotValue (false, 12), kAmp);
    EXPECT_EQ (f.SlotValue (false, 22), control->GetParamId());
    ASSERT_TRUE (f.TickUntil ([&] { return topC->GetBoundControl() != nullptr; }));
    // Compared by block and parameter id, not by address, since the cell may hold a control of its
    // own for the same parameter.
    EXPECT_EQ (topC->GetBoundControl()->GetEffectId(), kAmp);
    EXPECT_EQ (topC->GetBoundControl()->GetParamId(), control->GetParamId());
    EXPECT_TRUE (topC->getToggleState()) << "the drop selects the cell";
    EXPECT_TRUE (f.TickUntil ([&] { return topC->GetLabel (1)->getText().isNotEmpty(); }));
    lfrender::KeepForALook (lfrender::Render (*f.window), "perform_view_after_drop.png");

    // Delete clears it again.
    topC->grabKeyboardFocus();
    // Calls the cell's key handler directly, so this step sends no key through the X server.
    EXPECT_TRUE (PressDelete (*topC));
    // An empty slot has block 0, and the cell must also have dropped its control.
    ASSERT_TRUE (f.TickUntil ([&] { return f.SlotValue (false, 12) == 0 && topC->GetBoundControl() == nullptr; }));
}

TEST (PerformCtrlsView, ARealPointerLabelDragMovesWithCtrlAndSwapsWithoutWithTheirCursors)
{
    XServerPointer pointer;
    if (! lfrender::HasDisplay() || ! pointer.IsAvailable())
        GTEST_SKIP() << "a real drag needs a display";
    // What one drag from slot 0 to slot 6 should do: with Ctrl the source is emptied (kind 0),
    // without it the source takes the target's kind 7.
    struct Case
    {
        bool ctrl;
        int mode, sourceKindAfter;
    };
    for (const auto& c : { Case { true, PerformCtrl::kMove, 0 }, Case { false, PerformCtrl::kSwap, 7 } })
    {
        // A new fixture for each case, so the slots written by the first do not reach the second.
        Fixture f;
        ASSERT_TRUE (f.Shown());
        auto* a = f.panel->GetCell (0, false);
        auto* b = f.panel->GetCell (6, false);
        const auto knob = MakePerformSlot (1, kAmp, 1, "Amp 1", "Knob");
        a->WriteAssignment (knob);
        // Copied from the knob, so the two slots differ just in kind (1 and 7) and name, which is
        // how the checks below tell them apart.
        auto toggle = knob;
        toggle.controlKind = 7;
        toggle.paramName = "Switch";
        b->WriteAssignment (toggle);
        // Both cells must be bound first, or the drag could begin while the assignments are still
        // on their way.
        ASSERT_TRUE (f.TickUntil ([&] { return a->GetBoundControl() != nullptr && b->GetBoundControl() != nullptr; }));

        if (c.ctrl)
            pointer.HoldCtrl (true);
        int modeSeen = 0;
        const auto* expectedCursor = f.r.services.images != nullptr
                                         ? f.r.services.images->GetCursor (c.ctrl ? ImageDepot::CURSOR_MOVE
                                                                                  : ImageDepot::CURSOR_SWAP)
                                         : nullptr;
        // Without an image depot there is no cursor to compare, so the check counts as met; the
        // short circuit below then keeps the null pointer from being dereferenced.
        bool cursorSeen = expectedCursor == nullptr;
        auto& from = *a->GetLabel (1);
        // An EXPECT, because a fatal failure would leave the test before the line that lets go of
        // Ctrl.
        EXPECT_TRUE (f.StartDrag (pointer, from)) << c.ctrl;
        // The mode and the cursor are read while the button is still down, as they belong to the
        // running drag.
        modeSeen = a->GetDragMode();
        cursorSeen = cursorSeen || a->getMouseCursor() == *expectedCursor;
        pointer.MoveTo (*b, b->getLocalBounds().getCentre());
        pointer.Release();
        DispatchUntil ([&] { return ! f.window->isDragAndDropActive(); }, 2000);
        if (c.ctrl)
            pointer.HoldCtrl (false);

        EXPECT_EQ (modeSeen, c.mode) << c.ctrl;
        EXPECT_TRUE (cursorSeen) << c.ctrl;
        // Slot 6 held kind 7 before, so reading 1 proves that the drop arrived in both cases.
        ASSERT_TRUE (f.TickUntil ([&] { return f.SlotValue (false, 6) == 1; })) << c.ctrl << ": the knob reached Bottom B";
        EXPECT_EQ (f.SlotValue (false, 0), c.sourceKindAfter) << c.ctrl;
        EXPECT_TRUE (f.TickUntil ([&] { return b->GetLabel (1)->getText() == "Knob"; }));
        if (! c.ctrl)
        {
            EXPECT_TRUE (f.TickUntil ([&] { return a->GetLabel (1)->getText() == "Switch"; }));
        }
        EXPECT_FALSE (a->IsDragging());
    }
}

TEST (PerformCtrlsView, ARealPointerDragTurnsTheCellsKnobAndTheDevice)
{
    XServerPointer pointer;
    if (! lfrender::HasDisplay() || ! pointer.IsAvailable())
        GTEST_SKIP() << "a real drag needs a display";
    Fixture f;
    auto* control = f.SelectAmpKnob();
    ASSERT_NE (control, nullptr);
    const int paramId = control->GetParamId();
    ASSERT_TRUE (f.Shown());
    auto* topC = f.panel->GetCell (2, false);
    f.Drag (pointer, *GetControlComponent (control), *topC);
    ASSERT_TRUE (f.TickUntil ([&] { return topC->GetBoundControl() != nullptr; }));

    // Vertical drags up and down, and a horizontal one: each turns the knob, and the device follows.
    struct DRAG
    {
        const char* name;
        juce::Point<int> by;
        int sign;
    };
    // The y axis points down, so 30 px up is -30 and should raise the value; the sign is the
    // direction expected of the device.
    for (const auto& drag : { DRAG { "30 px up", { 0, -30 }, 1 }, DRAG { "48 px down", { 0, 48 }, -1 },
                              DRAG { "44 px right", { 44, 0 }, 1 } })
    {
        SCOPED_TRACE (drag.name);
        auto* knob = GetControlComponent (topC->GetBoundControl());
        ASSERT_NE (knob, nullptr);
        // A change still queued from the drag before would make the starting value below out of
        // date.
        ASSERT_TRUE (f.TickUntil ([&] { return ! topC->GetBoundControl()->IsChangeQueued(); }));
        const float before = f.r.panels.EmulatorValue (kAmp, paramId);
        const auto centre = knob->getLocalBounds().getCentre();
        pointer.MoveTo (*knob, centre);
        // Each drag a single press, not the second click of a double-click.
        const auto source = juce::Desktop::getInstance().getMainMouseSource();
        DispatchUntil ([&] {
            return (juce::Time::getCurrentTime() - source.getLastMouseDownTime()).inMilliseconds()
                   > juce::MouseEvent::getDoubleClickTimeout() + 50;
        });
        pointer.Press();
        // Multiplies before dividing, so whole pixels still end on the full distance: 44 px goes
        // 7, 14, 22, 29, 36, 44.
        for (int step = 1; step <= 6; ++step)
            pointer.MoveTo (*knob, centre + drag.by * step / 6, 3);
        pointer.Release();
        EXPECT_TRUE (f.TickUntil ([&] {
            const float now = f.r.panels.EmulatorValue (kAmp, paramId);
            // The sign turns a fall into a positive number: for the drag down, 0.60 to 0.40 gives
            // -0.20 * -1 = 0.20, above the 0.02 that counts as a turn.
            return (now - before) * (float) drag.sign > 0.02f;
        })) << "device " << before << " -> " << f.r.panels.EmulatorValue (kAmp, paramId);
    }
}

// Issue 157: dragging a typed value (the Controllers' Tempo) opened its editor, though the
// view says any control drags onto a slot; a click on it without a drag still edits it.
TEST (PerformCtrlsView, ARealPointerDragOfTheTypedTempoWritesSlot4AndAClickStillEditsIt)
{
    XServerPointer pointer;
    if (! lfrender::HasDisplay() || ! pointer.IsAvailable())
        GTEST_SKIP() << "a real drag needs a display";
    Fixture f;
    const auto controllers = (uint16_t) GetEffectIdOfType (2);
    f.r.editor->SelectBlock (controllers, false);
    f.r.editor->UpdatePerformState();
    // The name alone is not enough: the control must also be a readout that can be typed into.
    auto isTempo = [] (VEXLEffectParam& c) {
        auto* readout = dynamic_cast<Vort3ReadoutCtrl*> (&c);
        return readout != nullptr && readout->IsEditable() && c.GetName().containsIgnoreCase ("tempo");
    };
    VEXLEffectParam* tempo = nullptr;
    // Looks at the current page before turning to the next, ten pages at most; the pointer stays
    // null when none of them has it.
    for (int page = 0; page < 10 && (tempo = f.r.FindControl (isTempo)) == nullptr; ++page)
    {
        f.r.editor->ChangePage (true);
        f.r.editor->UpdatePerformState();
    }
    ASSERT_NE (tempo, nullptr) << "no page shows the tempo as a typed value";
    auto& control = dynamic_cast<Vort3ReadoutCtrl&> (*tempo);
    ASSERT_NE (control.GetReadout(), nullptr);
    // The drag and the click both go to this inner component, the one that opens the text editor.
    auto& value = *control.GetReadout();
    ASSERT_TRUE (f.Shown());
    ASSERT_TRUE (DispatchUntil ([&] { return value.isShowing(); }));

    auto* topE = f.panel->GetCell (4, false);
    f.Drag (pointer, value, *topE);
    EXPECT_FALSE (value.IsBeingEdited()) << "the drag opened the value's editor";
    // Waits for any kind at all, so that a wrong one fails in the next check with its value and
    // not as a timeout.
    ASSERT_TRUE (f.TickUntil ([&] { return f.SlotValue (false, 4) != 0; })) << "the drop wrote no slot";
    EXPECT_EQ (f.SlotValue (false, 4), 1) << "a typed value turns as a knob";
    EXPECT_EQ (f.SlotValue (false, 14), controllers);
    EXPECT_EQ (f.SlotValue (false, 24), tempo->GetParamId());
    lfrender::KeepForALook (lfrender::Render (*f.window), "perform_view_tempo_dropped.png");

    // A click without a drag, a double-click time after the drag's press, edits as before.
    const auto source = juce::Desktop::getInstance().getMainMouseSource();
    DispatchUntil ([&] {
        return (juce::Time::getCurrentTime() - source.getLastMouseDownTime()).inMilliseconds()
               > juce::MouseEvent::getDoubleClickTimeout() + 50;
    });
    pointer.Click (value);
    EXPECT_TRUE (DispatchUntil ([&] { return value.IsBeingEdited(); })) << "a click opens the editor";
    // Closes the text editor before the fixture takes the window apart.
    value.HideEditor();
}
