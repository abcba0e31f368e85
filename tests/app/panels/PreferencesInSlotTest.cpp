/*
 * Follows choices made in the preferences dialog to the knobs of the block editor. A scripted menu
 * answers each button's pop-up, the slot's broadcaster announces the result, and the shell adapter
 * listening to it passes it on to the editor. The effects arrive by message, so they are awaited
 * with DispatchUntil, and the adapter leaves the broadcaster before it is destroyed.
 */
#include "app/panels/EditorShellAdapter.h"
#include "app/panels/MainContentPanels.h"
#include "app/panels/PreferencesInSlot.h"
#include "editor/controls/Era3ControlManager.h"
#include "editor/controls/Vort3RotaryKnob.h"
#include "support/DispatchUntil.h"
#include "support/EditorToolsRig.h"
#include "support/ScriptedPopupMenus.h"
#include "tools/preferences/PrefsGeneralContent.h"
#include "widgets/VEXLRotaryKnob.h"

#include <gtest/gtest.h>

// The dialog's result codes reach the block editor as the main content links them: the
// editor's shell listens to the slot's broadcaster.
TEST (PreferencesInSlot, ControlChoicesRestyleTheBlockEditorsKnobsAndWheel)
{
    EditorToolsRig r;
    MainContentPanels panels;
    auto* slot = new PreferencesInSlot (r.services);
    // The panels own the slot from here on; the raw pointer is kept for the calls that need its
    // real type.
    panels.preferences.reset (slot);
    EditorShellAdapter::HOST host;
    host.panels = &panels;
    auto adapter = std::make_unique<EditorShellAdapter> (*r.editor, r.services, host);
    slot->GetChangeBroadcaster()->addChangeListener (adapter.get());

    r.editor->SelectBlock (kAmp, false);
    Vort3RotaryKnob* knob = nullptr;
    VEXLEffectParam* knobParam = nullptr;
    // Takes the first control drawn as a rotary knob, with its parameter: a failed cast leaves
    // knob null and the search goes on.
    for (const auto& c : r.editor->GetControls())
        if (knob == nullptr)
            if ((knob = dynamic_cast<Vort3RotaryKnob*> (GetControlComponent (c.get()))) != nullptr)
                knobParam = c.get();
    ASSERT_NE (knob, nullptr);

    slot->ShowDialog();
    EXPECT_TRUE (slot->IsVisible());
    auto* general = slot->GetDialog().GetGeneralPage();
    ASSERT_NE (general, nullptr);
    ScriptedPopupMenus menus;

    struct CASE
    {
        int choice;
        float contrast;
    };
    for (const auto& c : { CASE { 1, 0.5f }, CASE { 2, 0.75f }, CASE { 3, 1.0f } })
    {
        // The answer is set before the click, because the click is what opens the menu.
        menus.Choose (c.choice);
        general->buttonClicked (general->GetKnobRingButton());
        EXPECT_TRUE (DispatchUntil ([&] { return knob->GetContrast() == c.contrast; })) << c.choice;
    }

    menus.Choose (2);
    general->buttonClicked (general->GetKnobControlButton());
    auto* rotary = dynamic_cast<VEXLRotaryKnob*> (knob);
    ASSERT_NE (rotary, nullptr);
    EXPECT_TRUE (DispatchUntil ([&] { return rotary->GetDragMode() == 1; })) << "circular dragging";

    menus.Choose (3);
    general->buttonClicked (general->GetMouseWheelButton());
    EXPECT_TRUE (DispatchUntil ([&] { return ! knobParam->IsMouseWheelEnabled(); })) << "wheel off";

    slot->Close();
    EXPECT_FALSE (slot->IsVisible());
    slot->GetChangeBroadcaster()->removeChangeListener (adapter.get());
    adapter.reset();
}
