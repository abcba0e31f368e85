#include "app/MainContentComponent.h"
#include "app/SingletonContainer.h"
#include "app/panels/GridUnitPanel.h"
#include "editor/grid/GridUnitContent.h"

#include "support/GridOnEmulatorRig.h"

#include <gtest/gtest.h>

namespace
{
/** The main content's grid fed by the model's device manager, which polls the emulated
    device at the settings' intervals on the test clock. */
struct GridOnEmulator : ::testing::Test, GridOnEmulatorRig
{
    GridOnEmulator()
    {
        content = std::make_unique<MainContentComponent> (nullptr, services);
        panel = dynamic_cast<GridUnitPanel*> (content->GetPanels().grid.get());
    }

    ~GridOnEmulator() override { content.reset(); }

    /** The main window's tick: the manager's step, then the panels' refresh. */
    bool TickUntil (const std::function<bool()>& done)
    {
        return GridOnEmulatorRig::TickUntil (done, [this] { content->RunPanelHandlers(); });
    }

    GridUnitContent& Grid() { return panel->GetGrid(); }
    juce::String TileName (int row, int column) { return Grid().GetTile (row, column)->getTitle(); }

    SingletonContainer services;
    std::unique_ptr<MainContentComponent> content;
    GridUnitPanel* panel = nullptr;
};
} // namespace

// Issue 34: the application's grid stayed on the first preset when the device changed.
TEST_F (GridOnEmulator, APresetChangeOnTheDeviceRebuildsTheGridOfTheMainContent)
{
    ASSERT_NE (panel, nullptr);
    dm->Resync();
    ASSERT_TRUE (TickUntil ([&] { return dm->GetNumQueuedOperations() == 0 && ! dm->IsNotificationPending(); }));
    ASSERT_TRUE (dm->StartPollingThread());
    dm->SetCommunicationEnabled (true);
    content->TellPanelsConnected (true);

    PRESET_STATUS status;
    ASSERT_TRUE (TickUntil ([&] { return Grid().GetRebuildCount() > 0 && dm->GetPresetStatus (status); }));
    EXPECT_EQ (status.preset, 0);
    const auto firstCables = Grid().GetCables().size();
    const int rebuilds = Grid().GetRebuildCount();

    // The device steps to its second preset on its own, as a footswitch would.
    emulator.WithState ([] (VORT3_EMULATOR_STATE& s) {
        s.edit.current = s.edit.stored[1];
        s.presets.current = 1;
    });
    ASSERT_TRUE (TickUntil ([&] { return dm->GetPresetStatus (status) && status.preset == 1; }));
    ASSERT_TRUE (TickUntil ([&] { return Grid().GetRebuildCount() > rebuilds; }));
    EXPECT_NE (Grid().GetCables().size(), firstCables);

    // And back through the manager's own change.
    const int second = Grid().GetRebuildCount();
    dm->ChangePreset (0, false);
    ASSERT_TRUE (TickUntil ([&] { return Grid().GetRebuildCount() > second; }));
    EXPECT_EQ (Grid().GetCables().size(), firstCables);
}
