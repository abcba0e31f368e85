#include "app/panels/GridUnitPanel.h"
#include "app/panels/SceneManagerInSlot.h"
#include "device/family/BlockIds.h"
#include "editor/grid/GridUnitContent.h"
#include "editor/grid/Vort3BlockComponent.h"
#include "tools/panels/QuickBuildPanel.h"

#include <set>

// Last: it brings X11's macros.
#include "support/EditorAppRealPointer.h"

namespace
{
/** A user opens quick build with the strip's button and builds a preset from its tiles,
    on the emulated device. */
struct QuickBuildWalkRealPointer : EditorAppRealPointer
{
    void SetUp() override
    {
        EditorAppRealPointer::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        auto& panels = window->GetContent()->GetPanels();
        quick = dynamic_cast<QuickBuildInSlot*> (panels.quickBuild.get());
        grid = dynamic_cast<GridUnitPanel*> (panels.grid.get());
        ASSERT_NE (quick, nullptr);
        ASSERT_NE (grid, nullptr);
        ASSERT_TRUE (Until ([&] { return ConnectedAndIdle(); }));
    }

    QuickBuildPanel& Panel() { return quick->GetPanel(); }
    Vort3BlockComponent& Cell (int row, int column) { return *grid->GetGrid().GetTile (row, column); }

    int DeviceBlockAt (int row, int column) const
    {
        return (int) (emulator->GetState().edit.current.cells[GridCellIndex ((unsigned) row, (unsigned) column)] & 0xFFFF);
    }

    /** The first enabled tile of an effect block other than those given. */
    Vort3BlockComponent* OfferedTile (const std::set<int>& besides)
    {
        for (int k = 0; k < QuickBuildPanel::kTiles; ++k)
            if (auto* tile = Panel().GetTile (k); tile != nullptr && tile->isShowing() && tile->isEnabled()
                                                  && tile->GetBlockId() > 0 && ! IsShunt ((juce::uint16) tile->GetBlockId())
                                                  && besides.count (tile->GetBlockId()) == 0)
                return tile;
        return nullptr;
    }

    /** The tile dragged onto the grid's cell and let go once the cell shows the hover. */
    void DropOnto (Vort3BlockComponent& tile, Vort3BlockComponent& cell)
    {
        pointer.MoveTo (tile, tile.getLocalBounds().getCentre());
        WaitOutDoubleClick();
        pointer.Press();
        pointer.MoveTo (tile, tile.getLocalBounds().getCentre() + juce::Point<int> (12, -8));
        ASSERT_TRUE (Until ([&] { return window->GetContent()->isDragAndDropActive(); }, 5000)) << "the drag starts";
        pointer.MoveTo (cell, cell.getLocalBounds().getCentre());
        EXPECT_TRUE (Until ([&] { return cell.IsDragHover(); }, 5000)) << "the cell shows the drop";
        pointer.Release();
        ASSERT_TRUE (Until ([&] { return ! window->GetContent()->isDragAndDropActive(); }));
    }

    void Keep (const char* step) { EditorAppRealPointer::Keep (juce::String ("quick_build_walk_") + step + ".png"); }

    QuickBuildInSlot* quick = nullptr;
    GridUnitPanel* grid = nullptr;
};
} // namespace

TEST_F (QuickBuildWalkRealPointer, TwoTilesDroppedOntoTheGridStayInTheDevicesPresetAfterTheClose)
{
    constexpr int kRow = 2, kFirstColumn = 5, kSecondColumn = 8;
    ASSERT_EQ (DeviceBlockAt (kRow, kFirstColumn), 0);
    ASSERT_EQ (DeviceBlockAt (kRow, kSecondColumn), 0);

    // 1. The strip's Quick Build button shows the tiles of the blocks the preset lacks.
    auto* button = StripButton (ControlUnitContent::kQuickBuild);
    ASSERT_NE (button, nullptr);
    ClickOnce (*button);
    Vort3BlockComponent* first = nullptr;
    ASSERT_TRUE (Until ([&] { return Panel().isShowing() && DeviceIdle() && (first = OfferedTile ({})) != nullptr; }))
        << "showing " << Panel().isShowing() << ", tiles " << Panel().GetList().size();
    const int firstBlock = first->GetBlockId();
    Keep ("00_open");

    // 2. A tile dropped on an empty cell: the device's grid holds its block there and the
    // tile goes dim.
    DropOnto (*first, Cell (kRow, kFirstColumn));
    ASSERT_TRUE (Until ([&] { return DeviceBlockAt (kRow, kFirstColumn) == firstBlock; }))
        << "device " << DeviceBlockAt (kRow, kFirstColumn) << ", wanted " << firstBlock;
    EXPECT_TRUE (Until ([&] { return ! first->isEnabled() && Cell (kRow, kFirstColumn).GetBlockId() == firstBlock; }))
        << "the panel and the grid follow the insert";
    Keep ("01_first_dropped");

    // Issue 138: the palette ended in empty tiles, and a struck-through tile gave no reason.
    for (int k = 0; k < QuickBuildPanel::kTiles; ++k)
        if (auto* tile = Panel().GetTile (k); tile->isShowing())
            EXPECT_NE (tile->GetBlockId(), 0) << "an empty tile at " << k;
    EXPECT_EQ (first->getTooltip(), "Already in the preset: a preset holds each block once.");

    // 3. Another tile on another cell.
    Vort3BlockComponent* second = nullptr;
    ASSERT_TRUE (Until ([&] { return DeviceIdle() && (second = OfferedTile ({ firstBlock })) != nullptr; }));
    const int secondBlock = second->GetBlockId();
    DropOnto (*second, Cell (kRow, kSecondColumn));
    ASSERT_TRUE (Until ([&] { return DeviceBlockAt (kRow, kSecondColumn) == secondBlock; }))
        << "device " << DeviceBlockAt (kRow, kSecondColumn) << ", wanted " << secondBlock;
    EXPECT_TRUE (Until ([&] { return ! second->isEnabled() && Cell (kRow, kSecondColumn).GetBlockId() == secondBlock; }));
    Keep ("02_second_dropped");

    // 4. The button again closes the panel; grid and device keep both blocks.
    ClickOnce (*button);
    EXPECT_TRUE (Until ([&] { return ! Panel().isVisible() && DeviceIdle(); }));
    EXPECT_EQ (DeviceBlockAt (kRow, kFirstColumn), firstBlock);
    EXPECT_EQ (DeviceBlockAt (kRow, kSecondColumn), secondBlock);
    EXPECT_TRUE (Until ([&] {
        return Cell (kRow, kFirstColumn).GetBlockId() == firstBlock && Cell (kRow, kSecondColumn).GetBlockId() == secondBlock;
    }));
    Keep ("03_closed");
}
