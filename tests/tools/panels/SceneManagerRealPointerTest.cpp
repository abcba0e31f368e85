/*
 * Drives the scene manager and quick-build panels of a running editor window with a simulated
 * pointer, and checks each result both in the widgets and in the emulated device's state. The
 * fixture seeds the emulator's preset and fetches the panels from the window. The test is one
 * continuous session, so each step builds on the state the last one left. Results arrive
 * asynchronously, which is why almost every check polls through Until.
 */
#include "app/panels/GridUnitPanel.h"
#include "app/panels/SceneManagerInSlot.h"
#include "device/family/BlockIds.h"
#include "device/manager/Era3DeviceManager.h"
#include "editor/controls/Vort3PaintedButton.h"
#include "editor/grid/GridUnitContent.h"
#include "editor/grid/Vort3BlockComponent.h"
#include "widgets/VEXLLabelComponent.h"

// Last: it brings X11's macros.
#include "support/EditorAppRealPointer.h"

namespace
{
// Left out of the seeded cells on purpose: step 4 needs its tile enabled, and step 5 needs to see
// it arrive in the grid.
constexpr int kDrive1 = 118;

/** A user opens the scene manager and the quick-build panel from the Tools menu's commands. */
struct SceneManagerRealPointer : EditorAppRealPointer
{
    SceneManagerRealPointer()
        : EditorAppRealPointer ([] (VORT3_EMULATOR_STATE& s) {
              const int ids[] = { 37, 58, 62, 70, 38 };
              for (int i = 0; i < 5; ++i)
              {
                  // The block id sits in the low 16 bits of a cell, which is how GridHolds reads
                  // it back.
                  s.edit.current.cells[i] = (uint32_t) ids[i];
                  s.blocks[ids[i]].effectType = GetEffectType ((uint16_t) ids[i]);
              }
              // Keys are zero-based, so 3 is scene 4: channel 1, not bypassed. Step 2 toggles this
              // entry.
              s.blocks[58].otherScenes[3] = { 1, false };
              s.edit.current.sceneNames[1] = "Intro";
          })
    {
    }

    void SetUp() override
    {
        EditorAppRealPointer::SetUp();
        // A fatal assertion in the base's SetUp returns only from that function, so without this
        // check the lines below could use a window that was never set up.
        if (IsSkipped() || HasFatalFailure())
            return;
        auto& panels = window->GetContent()->GetPanels();
        // The cast yields null if the slot holds another type, and the assertions below stop the
        // test before such a pointer is used.
        scenes = dynamic_cast<SceneManagerInSlot*> (panels.sceneManager.get());
        quick = dynamic_cast<QuickBuildInSlot*> (panels.quickBuild.get());
        grid = dynamic_cast<GridUnitPanel*> (panels.grid.get());
        ASSERT_NE (scenes, nullptr);
        ASSERT_NE (quick, nullptr);
        ASSERT_NE (grid, nullptr);
    }

    // Runs the command directly on the command target, without opening the menu.
    void Perform (int command)
    {
        services->m_commandTarget->perform (juce::ApplicationCommandTarget::InvocationInfo (command));
    }
    // A scene with its own entry in otherScenes answers from it, and any other scene falls back to
    // the block's own flag. For block 58, scene 3 has an entry, while scene 0 reads
    // block.bypassed.
    bool SceneBypassedOnDevice (int blockId, int scene) const
    {
        const auto s = emulator->GetState();
        const auto& block = s.blocks.at (blockId);
        const auto it = block.otherScenes.find (scene);
        return it != block.otherScenes.end() ? it->second.bypassed : block.bypassed;
    }
    bool GridHolds (int blockId) const
    {
        for (const auto cell : emulator->GetState().edit.current.cells)
            if ((int) (cell & 0xFFFF) == blockId)
                return true;
        return false;
    }
    // The qualified call is needed because this overload hides the base's Keep. Keep ("0_open")
    // asks for scene_manager_0_open.png.
    void Keep (const char* step) { EditorAppRealPointer::Keep (juce::String ("scene_manager_") + step + ".png"); }

    SceneManagerInSlot* scenes = nullptr;
    QuickBuildInSlot* quick = nullptr;
    GridUnitPanel* grid = nullptr;
};
} // namespace

TEST_F (SceneManagerRealPointer, ABypassClickInARowComesBackAndAQuickTileDropsOntoTheGrid)
{
    ASSERT_TRUE (Until ([&] { return window->GetTick().IsCommunicating() && services->m_commandTarget->IsDeviceIdle(); }));
    ASSERT_NE (emulator, nullptr);
    juce::String reason;
    ASSERT_TRUE (Until ([&] { return services->m_deviceManager->SupportsSceneManager (reason); })) << reason;

    // 1. Tools > Scene Manager: the rows show Amp 1 in column 1 and its state in scene 4.
    Perform (2407);
    auto& panel = scenes->GetPanel();
    ASSERT_TRUE (Until ([&] { return panel.isShowing(); })) << dialogs.LastText();
    auto* row = panel.GetRow (3);
    // A nonzero sentAt says a bypass query went out, and waiting being clear says it is no longer
    // outstanding. Both are needed before the button's state can be taken as the device's.
    ASSERT_TRUE (Until ([&] {
        const auto& c = row->GetPolling().GetColumn (0);
        return c.blockId == 58 && c.polled[SceneRowPolling::kBypass].sentAt != 0 && ! c.polled[SceneRowPolling::kBypass].waiting;
    }));
    auto* bypass = row->GetBypassButton (0);
    ASSERT_NE (bypass, nullptr);
    ASSERT_FALSE (bypass->getToggleState());
    Keep ("0_open");

    // 2. The bypass of scene 4 clicked: the device keeps it and the row shows it back.
    WaitOutDoubleClick();
    Click (*bypass);
    EXPECT_TRUE (Until ([&] { return SceneBypassedOnDevice (58, 3); })) << "on the device";
    EXPECT_TRUE (Until ([&] { return bypass->getToggleState(); })) << "polled back";
    // Scene 0 has no entry of its own, so this reads the block's own flag, which a bypass sent to
    // the current scene would have set.
    EXPECT_FALSE (SceneBypassedOnDevice (58, 0)) << "the current scene keeps its state";
    Keep ("1_bypassed");

    // 3. Scene 2 renamed by double-click; the device's name coming in meanwhile leaves the
    // typed text alone, and Return sends it.
    auto* name = panel.GetRow (1)->GetNameLabel();
    ASSERT_NE (name, nullptr);
    ASSERT_TRUE (Until ([&] { return name->getText() == "Intro"; }));
    DoubleClick (*name);
    ASSERT_TRUE (Until ([&] { return name->isBeingEdited(); }, 5000));
    auto* editor = name->getCurrentTextEditor();
    ASSERT_NE (editor, nullptr);
    // With everything selected, typing replaces "Intro" instead of adding to it.
    editor->selectAll();
    pointer.Type ("Verse");
    ASSERT_TRUE (Until ([&] { return editor->getText() == "Verse"; }, 5000));
    emulator->WithState ([] (VORT3_EMULATOR_STATE& s) { s.edit.current.sceneNames[1] = "Other"; });
    // Waits until the editor's side has received the new name, not just the emulator. Only five
    // characters are compared, the length of "Other", so whatever follows in the name field does
    // not matter.
    ASSERT_TRUE (Until ([&] {
        PRESET_STATUS status;
        return services->m_deviceManager->GetPresetStatus (status) && juce::String (status.sceneNames[1], 5) == "Other";
    }));
    // Ticks went by with the new name: a row's next poll was sent and answered since.
    const auto& polled = panel.GetRow (0)->GetPolling().GetColumn (0).polled[SceneRowPolling::kBypass];
    // polled is a reference and follows the live row, while this is a copy. A different sentAt
    // with waiting clear therefore means a poll newer than this moment has completed.
    const auto sentBefore = polled.sentAt;
    ASSERT_TRUE (Until ([&] { return polled.sentAt != sentBefore && ! polled.waiting; }));
    EXPECT_EQ (editor->getText(), "Verse");
    pointer.TapKey (XK_Return);
    EXPECT_TRUE (Until ([&] { return emulator->GetState().edit.current.sceneNames[1].trim() == "Verse"; })) << "on the device";
    // The label must end on the typed name, although "Other" had reached the editor before Return.
    EXPECT_TRUE (Until ([&] { return ! name->isBeingEdited() && name->getText() == "Verse"; }));
    Keep ("2_renamed");

    // 4. Tools > Quick Build: Drive 1 is offered and not in the preset.
    Perform (2405);
    auto& tiles = quick->GetPanel();
    // Opening quick build also has to hide the scene manager, so both conditions are awaited.
    ASSERT_TRUE (Until ([&] { return tiles.isShowing() && ! panel.isVisible(); }));
    Vort3BlockComponent* drive = nullptr;
    // Stops at the first tile that offers the block; drive stays null if none does.
    for (int k = 0; k < QuickBuildPanel::kTiles && drive == nullptr; ++k)
        if (tiles.GetTile (k)->GetBlockId() == kDrive1)
            drive = tiles.GetTile (k);
    ASSERT_NE (drive, nullptr);
    ASSERT_TRUE (Until ([&] { return drive->isEnabled(); }));
    auto* target = grid->GetGrid().GetTile (2, 6);
    ASSERT_NE (target, nullptr);
    // Id 0 marks an empty cell, so the drop inserts a block and does not land on an existing one.
    ASSERT_EQ (target->GetBlockId(), 0);
    Keep ("3_quick_build");

    // 5. Dragged onto an empty cell: the device's grid holds it, and its tile goes dim.
    pointer.MoveTo (*drive, drive->getLocalBounds().getCentre());
    WaitOutDoubleClick();
    pointer.Press();
    // A short move with the button held starts the drag. The test waits for it to become active
    // before heading for the grid.
    pointer.MoveTo (*drive, drive->getLocalBounds().getCentre() + juce::Point<int> (12, -8));
    ASSERT_TRUE (Until ([&] { return window->GetContent()->isDragAndDropActive(); }, 5000));
    pointer.MoveTo (*target, target->getLocalBounds().getCentre());
    // Releasing only after the target reports the hover ensures that the drop lands on this cell.
    EXPECT_TRUE (Until ([&] { return target->IsDragHover(); }, 5000));
    pointer.Release();
    EXPECT_TRUE (Until ([&] { return GridHolds (kDrive1); })) << "on the device";
    EXPECT_TRUE (Until ([&] { return ! drive->isEnabled(); })) << "the refresh after the insert";
    Keep ("4_dropped");
}
