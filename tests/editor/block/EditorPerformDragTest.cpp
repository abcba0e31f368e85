/*
 * Performs real pointer drags on an editor control and checks what its window reports as being
 * dragged. The editor sits in a desktop window that is also the drag container, and each case sets
 * the perform panel and shift state before one press, move and release.
 */
#include "editor/block/PerformAssignment.h"

#include "support/DispatchUntil.h"
#include "support/EditorToolsRig.h"
#include "support/OffscreenRendering.h"
#include "support/XServerPointer.h"

#include <gtest/gtest.h>

namespace
{
/** The main content as the editor sees it: the window that runs its drags. */
struct DragWindow final : juce::Component, juce::DragAndDropContainer
{
    explicit DragWindow (juce::Component& editor)
    {
        // The window shows the editor without owning it.
        addAndMakeVisible (editor);
        editor.setTopLeftPosition (0, 0);
        setSize (editor.getWidth(), editor.getHeight());
    }
};

/** Drags the control by 30 pixels with the X server's pointer and reports what the
    window was dragging meanwhile ("" when nothing). */
juce::String DragAndLook (XServerPointer& pointer, DragWindow& window, juce::Component& control)
{
    const auto centre = control.getLocalBounds().getCentre();
    pointer.MoveTo (control, centre);
    pointer.Press();
    pointer.MoveTo (control, centre + juce::Point<int> (30, 0));
    // The result is ignored on purpose, because no drag at all is a valid outcome and then the
    // wait just runs out.
    DispatchUntil ([&] { return window.isDragAndDropActive(); }, 300);
    // Must be read before the release, which ends the drag and its description with it.
    const auto description = window.isDragAndDropActive() ? window.getCurrentDragDescription().toString() : juce::String();
    pointer.Release();
    // Lets the drag finish so that the next case does not find it still active.
    DispatchUntil ([&] { return ! window.isDragAndDropActive(); }, 2000);
    return description;
}
} // namespace

TEST (EditorPerformDrag, ARealPointerDragInPerformViewCarriesTheControlUnlessShiftIsHeld)
{
    XServerPointer pointer;
    if (! lfrender::HasDisplay() || ! pointer.IsAvailable())
        GTEST_SKIP() << "a real drag needs a display";
    EditorToolsRig r;
    bool shift = false;
    // The editor asks this function for shift, so the cases switch a local variable and the
    // keyboard plays no part.
    r.editor->SetShiftSource ([&] { return shift; });
    r.editor->SelectBlock (kAmp, false);
    auto* control = r.FindControl ([] (VEXLEffectParam& c) { return PerformControlKindOf (&c) == 1; });
    ASSERT_NE (control, nullptr);
    auto& knob = *GetControlComponent (control);

    DragWindow window (*r.editor);
    window.setVisible (true);
    window.addToDesktop (juce::ComponentPeer::windowIsTemporary);
    window.setTopLeftPosition (640, 786); // the bottom right, out of the way of other tests' windows
    // Raised without taking keyboard focus, so that the pointer meets this window and not one
    // above it.
    window.toFront (false);
    ASSERT_TRUE (DispatchUntil ([&] { return window.isShowing() && window.getPeer() != nullptr; }));

    struct Case
    {
        bool panel, shift;
        const char* dragged;
    };
    // Only the panel shown without shift yields a drag; adding shift or hiding the panel must each
    // leave the description empty.
    const Case cases[] = { { true, false, "EFFECT_TO_PERFORM" }, { true, true, "" }, { false, false, "" } };
    for (const auto& c : cases)
    {
        r.shell.performVisible = c.panel;
        shift = c.shift;
        // Called after both inputs are set and before the drag, so the editor takes up the new
        // state first.
        r.editor->UpdatePerformState();
        EXPECT_EQ (DragAndLook (pointer, window, knob), c.dragged) << c.panel << c.shift;
    }
    window.removeFromDesktop();
    // Detaches the editor, which belongs to r and is destroyed after the window.
    window.removeChildComponent (r.editor.get());
}
