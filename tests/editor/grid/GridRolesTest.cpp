// The grid on the device manager's roles alone, with fakes in their place: what it asks
// of the grid role and how the events of the operations move it.
#include "support/FakeDeviceRoles.h"
#include "support/GridRig.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{
// Drops come out as strings in gridOps.calls, and events posted to status.events show in whether
// the tiles are enabled.
struct GridOnRoles : ::testing::Test
{
    // The grid's constructor is handed the host alone, so the services have to be filled in and
    // made current before the grid is built.
    GridOnRoles()
    {
        services.images = &images;
        services.skin = &skin.store;
        services.commands = &commands;
        services.roles.grid = &gridOps;
        services.roles.status = &status;
        services.roles.broadcaster = &status.changes;
        EditorServices::SetCurrent (services);
        grid = std::make_unique<GridUnitContent> (&host);
    }
    // The grid goes first, while the services are still current and the fakes alive.
    ~GridOnRoles() override
    {
        grid.reset();
        EditorServices::ClearCurrent();
    }

    // Posts one event and delivers it at once, so the tiles can be checked on return. A failed
    // assertion here ends this helper, not the calling test.
    void Tell (std::optional<DeviceOp> op, DevicePhase phase, int code)
    {
        DeviceEvent event;
        event.op = op;
        event.phase = phase;
        event.code = code;
        status.events.Post (event);
        ASSERT_TRUE (status.events.DeliverNext());
    }

    juce::DragAndDropTarget::SourceDetails Drag (juce::Component& source) { return { juce::var ("Grid Block"), &source, {} }; }

    BuiltInLook skin;
    Vort3ImageDepot images;
    RecordingCommands commands;
    FakeGridOps gridOps;
    FakeDeviceStatus status;
    EditorServices services;
    FakeGridHost host;
    std::unique_ptr<GridUnitContent> grid;
};
} // namespace

// Each drop starts from (1, 2). To (1, 5) is three columns right, code 1 and count 3; to (3, 2) is
// two rows down, code 3 and count 2. At (4, 7) both row and column differ, so a single swap goes
// out with the block id 58 and flag 1.
TEST_F (GridOnRoles, DropsAskTheGridRoleToMoveOrSwap)
{
    auto& source = *grid->GetTile (1, 2);
    BLOCK_STATE amp;
    amp.words[0] = 58;
    source.SetBlockState (amp);
    const int from = GridCellIndex (1, 2);

    grid->GetTile (1, 5)->itemDropped (Drag (source));
    grid->GetTile (3, 2)->itemDropped (Drag (source));
    grid->GetTile (4, 7)->itemDropped (Drag (source));
    const juce::String cell (from);
    const juce::StringArray expected { "MoveBlock " + cell + " 1 3", "MoveBlock " + cell + " 3 2",
                                       "SwapBlocks 58 " + cell + " " + juce::String (GridCellIndex (4, 7)) + " 1" };
    EXPECT_EQ (gridOps.calls, expected);
}

// The tiles' state carries over from one case to the next, so the order matters: the scene name's
// end and the notice come while the grid is disabled and must leave it so, and the copy comes
// while it is enabled.
TEST_F (GridOnRoles, AnOperationsTraitsDisableAndEnableTheGrid)
{
    struct Case
    {
        std::optional<DeviceOp> op;
        DevicePhase phase;
        int code;
        bool enabledAfter;
    };
    const Case cases[] = {
        { DeviceOp::SwapScenes, DevicePhase::Begin, 55, false },      // changes the grid
        { DeviceOp::SetSceneName, DevicePhase::End, 52, false },      // not the grid's: no change
        { std::nullopt, DevicePhase::Notice, 1, false },              // a notice neither
        { DeviceOp::SwapScenes, DevicePhase::End, 56, true },
        { DeviceOp::QueryAllParamDefinitions, DevicePhase::Begin, 15, false },
        { DeviceOp::QueryAllParamDefinitions, DevicePhase::End, 16, true },
        { DeviceOp::BlockConnect, DevicePhase::Begin, 75, false },
        { DeviceOp::BlockConnect, DevicePhase::End, 76, true },
        { DeviceOp::BlockCopy, DevicePhase::Begin, 77, true },        // copies leave the grid be
    };
    for (const auto& c : cases)
    {
        Tell (c.op, c.phase, c.code);
        EXPECT_TRUE (AllTilesEnabled (*grid, c.enabledAfter)) << c.code;
    }
}

TEST_F (GridOnRoles, EventsPostedBeforeTheFirstIsToldAreEachTaken)
{
    // Listens after the grid, so it sees the tiles as each event left them.
    struct TileState final : DeviceEvents::Listener
    {
        explicit TileState (GridUnitContent& g) : grid (g) {}
        void OnDeviceEvent (const DeviceEvent&) override { enabled.push_back (AllTilesEnabled (grid, true)); }
        GridUnitContent& grid;
        std::vector<bool> enabled;
    };
    TileState seen (*grid);
    status.events.AddListener (&seen);
    // Both events are queued before either is delivered. A grid that looked at the latest event
    // alone would show true twice; taking them in turn gives false, then true.
    for (const auto phase : { DevicePhase::Begin, DevicePhase::End }) // the end posted before the begin is told
    {
        DeviceEvent event;
        event.op = DeviceOp::BlockConnect;
        event.phase = phase;
        event.code = phase == DevicePhase::Begin ? 75 : 76;
        status.events.Post (event);
    }
    while (status.events.DeliverNext())
        ;
    // The listener is a local that dies before the fixture's status, so it has to be taken off the
    // list here.
    status.events.RemoveListener (&seen);
    EXPECT_EQ (seen.enabled, (std::vector<bool> { false, true }));
}
