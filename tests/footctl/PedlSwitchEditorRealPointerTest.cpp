/*
 * Drives the skinned switch editor with the X server's real pointer and checks which operations
 * reach the fake device. The fixture puts the editor into a desktop window that is also the
 * drag-and-drop container, and reports through one flag whether the window came up, so the test
 * can skip where there is no display. A drag between tiles must arrive as a single SwapSwitches
 * call whose mode follows the modifier key held. The same window then takes a right click and a
 * plain click.
 */
#include "footctl/PedlSwitchEditor.h"

#include "skin/LookAndFeelSkins.h"
#include "support/FakePedlEditorDevice.h"
#include "support/OffscreenRendering.h"
#include "support/ScriptedPopupMenus.h"
#include "support/XServerPointer.h" // last: the X headers define names the framework uses

#include <gtest/gtest.h>

namespace
{
/** The window the editor lies in, as the main content is: the container of tile drags. */
struct DragWindow final : juce::Component, juce::DragAndDropContainer
{
};

/** The skinned editor in a window of the shared display, handled with the X server's own
    pointer; its device manager's operations are recorded. */
struct SwitchEditorUnderPointer : ::testing::Test
{
    SwitchEditorUnderPointer()
    {
        PedlSwitchEditor::SERVICES services;
        services.skin = &skin.store;
        services.device = &device;
        services.owner = &owner;
        editor = std::make_unique<PedlSwitchEditor> (services);
        editor->ShowDialog();
        if (! lfrender::HasDisplay() || ! pointer.IsAvailable())
            return;
        // The editor keeps its own y offset inside the window, so that offset is added to the
        // height; otherwise its bottom edge would be cut off.
        window.setSize (editor->getWidth(), editor->getHeight() + editor->getY());
        window.addAndMakeVisible (*editor);
        window.addToDesktop (juce::ComponentPeer::windowIsTemporary);
        window.setTopLeftPosition (20, 40);
        window.setVisible (true);
        window.toFront (false);
        shown = DispatchUntil ([&] { return editor->isShowing() && window.getPeer() != nullptr; });
    }
    ~SwitchEditorUnderPointer() override
    {
        // The editor is a child of the window, so the window leaves the desktop before the editor
        // is destroyed, and the window member itself outlives both steps.
        editor->CloseDialog();
        window.removeFromDesktop();
        editor.reset();
    }

    FootswitchCtrl& Tile (int s) { return *editor->GetWidgets().TileOfSwitch (s); }

    void DragOnto (juce::Component& from, juce::Component& onto)
    {
        pointer.MoveTo (from, from.getLocalBounds().getCentre());
        pointer.Press();
        // A short move of about 13 pixels that stays on the source tile, so the drag begins there
        // before the pointer travels on to the target.
        pointer.MoveTo (from, from.getLocalBounds().getCentre() + juce::Point<int> (12, 6));
        pointer.MoveTo (onto, onto.getLocalBounds().getCentre(), 16);
        pointer.Release();
    }

    BuiltInLook skin;
    ScriptedPopupMenus menus;
    FakePedlEditorDevice device;
    FakePedlEditorOwner owner;
    std::unique_ptr<PedlSwitchEditor> editor;
    XServerPointer pointer;
    DragWindow window;
    bool shown = false;
};
} // namespace

TEST_F (SwitchEditorUnderPointer, RealPointerDragsSwapMoveOrCopyAndARightClickOpensTheSwitchMenu)
{
    if (! shown)
        GTEST_SKIP() << "needs a display with XTest";

    struct CASE { const char* what; bool ctrl, shift; int mode; };
    const CASE cases[] = { { "Ctrl: move", true, false, 1 }, { "plain: swap", false, false, 3 }, { "Shift: copy", false, true, 2 } };
    for (const auto& c : cases)
    {
        // The count is taken before the drag, so the wait below ends on exactly one new operation
        // and not on one left from an earlier case.
        const auto before = device.ops.calls.size();
        if (c.ctrl)
            pointer.HoldCtrl (true);
        if (c.shift)
            pointer.HoldShift (true);
        DragOnto (Tile (1), Tile (4));
        // The modifier is let go only after the drop, so it is still down when the button is
        // released.
        if (c.ctrl)
            pointer.HoldCtrl (false);
        if (c.shift)
            pointer.HoldShift (false);
        ASSERT_TRUE (DispatchUntil ([&] { return device.ops.calls.size() == before + 1; })) << c.what;
        const auto& call = device.ops.calls.back();
        EXPECT_EQ (call.name, "SwapSwitches") << c.what;
        EXPECT_EQ (call.first, 1) << c.what;
        EXPECT_EQ (call.second, 4) << c.what;
        EXPECT_EQ (call.mode, c.mode) << c.what;
        // The next drag starts once this one's drag image is gone.
        ASSERT_TRUE (DispatchUntil ([&] { return ! window.isDragAndDropActive(); })) << c.what;
    }

    menus.Dismiss();
    pointer.MoveTo (Tile (7), Tile (7).getLocalBounds().getCentre());
    pointer.RightClick();
    ASSERT_TRUE (DispatchUntil ([&] { return menus.Count() == 1; }));
    EXPECT_EQ (menus.Target (0), nullptr) << "shown at the pointer";
    EXPECT_EQ (menus.LastItems().front().text, "Copy Switch");

    pointer.MoveTo (Tile (9), Tile (9).getLocalBounds().getCentre());
    // Press and release without a move between them make a click, not a drag.
    pointer.Press();
    pointer.Release();
    EXPECT_TRUE (DispatchUntil ([&] { return editor->GetSelectedSwitch() == 9; })) << "a click selects the tile's switch";
    lfrender::KeepForALook (window.createComponentSnapshot (window.getLocalBounds()), "pedl-switch-editor-pointer.png");
}
