/*
 * Checks the palette of draggable block tiles: where the tiles sit, which blocks they get, and
 * when they are enabled. Opening the panel fills the tiles from the device's available blocks. A
 * later periodic update, once its interval has passed, compares them with the preset and sets
 * their enabled state and tooltip. So the tests first choose what is offered, then open the panel,
 * then refresh before looking at enabled states.
 */
#include "tools/panels/QuickBuildPanel.h"

#include "editor/grid/Vort3BlockComponent.h"
#include "support/OffscreenRendering.h"
#include "support/SceneManagerRig.h"

#include <gtest/gtest.h>

namespace
{
struct QuickBuild : ::testing::Test
{
    // Seven blocks are offered from the start, before a test makes its panel.
    QuickBuild() { OfferOnly ({ 58, 59, 37, 62, 206, 207, 38 }); }

    // Clears every flag first, so that exactly the given ids are on offer whatever was set before.
    void OfferOnly (std::initializer_list<int> ids)
    {
        for (auto& available : rig.grid.dm.m_blockAvailable)
            available = false;
        for (const int id : ids)
            rig.grid.dm.m_blockAvailable[id] = true;
    }
    // Ids 37 to 209 are 173 blocks, more than the 108 tiles can show.
    void OfferAll()
    {
        for (int id = 0; id < 210; ++id)
            rig.grid.dm.m_blockAvailable[id] = id >= 37 && id <= 209;
    }
    // The new panel is not shown yet; a test that needs filled tiles calls ShowDialog next.
    QuickBuildPanel& Make()
    {
        panel = std::make_unique<QuickBuildPanel> (rig.Services());
        return *panel;
    }
    std::vector<int> TileIds (int count) const
    {
        std::vector<int> ids;
        for (int k = 0; k < count; ++k)
            ids.push_back (panel->GetTile (k)->GetBlockId());
        return ids;
    }
    /** One refresh: the tick after more than the interval has passed. */
    void Refresh()
    {
        // One millisecond past the interval, so the update cannot be turned away as too early.
        rig.panels.rig.Advance ((uint32_t) rig.panels.config.m_pollIntervals[6] + 1);
        panel->PeriodicUpdate();
    }

    // Declared before the panel so that it is destroyed after it; the panel is built on its
    // services.
    SceneManagerRig rig;
    std::unique_ptr<QuickBuildPanel> panel;
};
} // namespace

TEST_F (QuickBuild, TilesSitOnTheirGridOfSeventyByFiftyThree)
{
    Make();
    // The first tile starts at 20, 70; a column adds 70 and a row adds 53. Row 2, column 3 is
    // therefore at x = 20 + 3 * 70 = 230 and y = 70 + 2 * 53 = 176.
    struct { int row, column; juce::Rectangle<int> bounds; } cases[] = {
        { 0, 0, { 20, 70, 55, 41 } }, { 0, 17, { 1210, 70, 55, 41 } }, { 5, 0, { 20, 335, 55, 41 } }, { 2, 3, { 230, 176, 55, 41 } },
    };
    for (const auto& c : cases)
    {
        juce::Rectangle<int> r;
        ASSERT_TRUE (panel->GetTileBounds (c.row, c.column, r));
        EXPECT_EQ (r, c.bounds) << c.row << "," << c.column;
        // Tiles are numbered row by row with 18 in a row, so row 2, column 3 is tile 39.
        EXPECT_EQ (panel->GetTile (c.row * 18 + c.column)->getBounds(), c.bounds);
    }
    juce::Rectangle<int> r;
    // Six rows of 18 make the 108 tiles, so row 6 and column 18 are the first positions outside.
    EXPECT_FALSE (panel->GetTileBounds (6, 0, r));
    EXPECT_FALSE (panel->GetTileBounds (0, 18, r));
    EXPECT_FALSE (panel->GetTileBounds (-1, 0, r));
    EXPECT_EQ (panel->GetTile (0)->GetDragDescription(), "Quick Block");
}

TEST_F (QuickBuild, InputsAndOutputsComeFirstAndOnlyTheFirst108BlocksGetATile)
{
    Make().ShowDialog();
    // Input 1, Output 1, then Amp 1, Amp 2, Cab 1, NAM Player 1, NAM Player 2 by name.
    ASSERT_EQ (panel->GetList().size(), 7u);
    EXPECT_EQ (TileIds (2), (std::vector<int> { 37, 38 }));
    EXPECT_EQ (panel->GetTile (2)->GetBlockId(), 58);
    EXPECT_EQ (panel->GetTile (2)->GetInfoMode(), 1);
    // The instance counts from 0, so Amp 2 has instance 1; a global number of -1 means no global
    // block.
    EXPECT_EQ (BlockStateWords::Instance (panel->GetTile (3)->GetBlockState()), 1);
    EXPECT_EQ (BlockStateWords::GlobalNumber (panel->GetTile (3)->GetBlockState()), -1);
    // Seven blocks fill tiles 0 to 6, so tile 7 is the first one left empty, with id 0.
    EXPECT_EQ (panel->GetTile (7)->GetBlockId(), 0);

    OfferAll();
    panel->ShowDialog();
    EXPECT_GT (panel->GetList().size(), 108u);
    EXPECT_EQ (panel->GetTile (107)->GetBlockId(), panel->GetList()[107].blockId);
}

// A shorter list must not leave old blocks draggable past its end (issue 76).
TEST_F (QuickBuild, OpeningEmptiesTheTilesPastAShorterList)
{
    OfferAll();
    Make().ShowDialog();
    Refresh();
    // Makes sure the tile was in use, so that its being disabled later is a real change.
    ASSERT_TRUE (panel->GetTile (20)->isEnabled());
    OfferOnly ({ 58 });
    // No refresh follows: opening alone has to empty, disable and hide the tiles past the list.
    panel->ShowDialog();
    EXPECT_EQ (panel->GetTile (0)->GetBlockId(), 58);
    EXPECT_EQ (panel->GetTile (20)->GetBlockId(), 0);
    EXPECT_FALSE (panel->GetTile (20)->isEnabled());
    // Issue 138: the palette ended in empty tiles.
    EXPECT_TRUE (panel->GetTile (0)->isVisible());
    EXPECT_FALSE (panel->GetTile (1)->isVisible());
    EXPECT_FALSE (panel->GetTile (20)->isVisible());
    // A longer list must bring hidden tiles back.
    OfferAll();
    panel->ShowDialog();
    EXPECT_TRUE (panel->GetTile (20)->isVisible());
}

TEST_F (QuickBuild, ABlockInThePresetIsDisengagedUntilARefreshAfterItsRemoval)
{
    Make().ShowDialog();
    Refresh();
    // Looks a tile up by its block, as its position depends on the names; null when no tile has
    // the block.
    const auto tileOf = [this] (int id) {
        for (int k = 0; k < QuickBuildPanel::kTiles; ++k)
            if (panel->GetTile (k)->GetBlockId() == id)
                return panel->GetTile (k);
        return static_cast<Vort3BlockComponent*> (nullptr);
    };
    ASSERT_NE (tileOf (58), nullptr);
    EXPECT_FALSE (tileOf (58)->isEnabled());
    EXPECT_FALSE (tileOf (58)->IsEngaged());
    EXPECT_TRUE (tileOf (59)->isEnabled());
    EXPECT_FALSE (panel->GetTile (7)->isEnabled()) << "no block";

    // Cell 1 holds Amp 1 in the rig's preset. The clock does not move before the next update, so
    // the tile must keep its old state.
    rig.EditEmulator ([] (VORT3_EMULATOR_STATE& s) { s.edit.current.cells[1] = 0; });
    panel->PeriodicUpdate();
    EXPECT_FALSE (tileOf (58)->isEnabled()) << "not before the interval has passed";
    Refresh();
    EXPECT_TRUE (tileOf (58)->isEnabled());
    EXPECT_TRUE (tileOf (58)->IsEngaged());
}

TEST_F (QuickBuild, AmpsAndNamPlayersFollowThePlacementRule)
{
    rig.grid.dm.m_supportsNamPlayer = true;
    // Two amps in the grid: no NAM Player may join them.
    rig.EditEmulator ([] (VORT3_EMULATOR_STATE& s) {
        // Together with Amp 1 in cell 1 this makes two amps. The block's own state gets its effect
        // type as well, to match the cell.
        s.edit.current.cells[10] = 59;
        s.blocks[59].effectType = GetEffectType (59);
    });
    Make().ShowDialog();
    Refresh();
    for (int k = 0; k < (int) panel->GetList().size(); ++k)
    {
        const int id = panel->GetTile (k)->GetBlockId();
        const bool nam = id == 206 || id == 207;
        const bool inGrid = id == 37 || id == 38 || id == 58 || id == 59 || id == 62;
        // Of the seven blocks offered, five are in the grid already and the two NAM Players break
        // the placement rule, so no tile is enabled here.
        EXPECT_EQ (panel->GetTile (k)->isEnabled(), ! nam && ! inGrid) << id;
        // Issue 138: a struck-through tile said nothing of why.
        const auto tip = panel->GetTile (k)->getTooltip();
        if (inGrid)
            EXPECT_TRUE (tip.startsWith ("Already in the preset")) << id << tip;
        else if (nam)
            EXPECT_TRUE (tip.contains ("one Amp and up to two NAM Players")) << id << tip;
        else
            EXPECT_EQ (tip, "") << id;
    }
    // Only Amp 1 is left, which allows NAM Players again, so a refresh has to clear the tooltip
    // and not leave the old reason.
    rig.EditEmulator ([] (VORT3_EMULATOR_STATE& s) { s.edit.current.cells[10] = 0; });
    Refresh();
    for (int k = 0; k < (int) panel->GetList().size(); ++k)
        if (const int id = panel->GetTile (k)->GetBlockId(); id == 206 || id == 207)
            EXPECT_EQ (panel->GetTile (k)->getTooltip(), "") << "placeable again: no reason left";
}

TEST_F (QuickBuild, RefreshesAtMostOncePerIntervalAndNeverWhilePollingIsSuspended)
{
    rig.SetRefreshRate (3);
    Make().ShowDialog();
    for (int i = 0; i < 30; ++i) // 990 ms in 33 ms ticks
    {
        panel->PeriodicUpdate();
        rig.panels.rig.Advance (33);
    }
    // An interval of 300 ms fits 3.3 times into 990 ms, so three refreshes or four, depending on
    // where the first one falls.
    EXPECT_LE (panel->GetRefreshCount(), 4);
    EXPECT_GE (panel->GetRefreshCount(), 3);

    // An interval of 0 means polling is off; it must not be taken as a refresh on every tick.
    rig.panels.config.m_pollIntervals.fill (0);
    const int before = panel->GetRefreshCount();
    for (int i = 0; i < 30; ++i)
    {
        panel->PeriodicUpdate();
        rig.panels.rig.Advance (33);
    }
    EXPECT_EQ (panel->GetRefreshCount(), before);

    panel->CloseDialog();
    // Polling is switched on again, so that only the closed panel can be what holds the refresh
    // back.
    rig.SetRefreshRate (1);
    Refresh();
    EXPECT_EQ (panel->GetRefreshCount(), before) << "hidden";
}

TEST_F (QuickBuild, PaintsItsFrameOverTheDarkFill)
{
    Make().ShowDialog();
    const auto image = lfrender::Render (*panel);
    // The first pixel is on the frame near the corner. The second is inside it, left of the tiles
    // and below the last row, which ends at 335 + 41 = 376.
    EXPECT_EQ (image.getPixelAt (3, 3).getARGB(), 0xff2a2a2au);
    EXPECT_EQ (image.getPixelAt (14, 380).getARGB(), 0xff191919u);
}
