/*
 * Builds a whole main content without a window and checks its grid panel from both sides.
 * Selecting a cell has to travel through the content to the block editor, where a recording fake
 * notes the call. Pausing has to travel from the content's overlay down to each tile of the grid.
 */
#include "app/MainContentComponent.h"
#include "app/SingletonContainer.h"
#include "app/panels/EffectEditorSlot.h"
#include "app/panels/GridUnitPanel.h"
#include "editor/grid/GridUnitContent.h"

#include <gtest/gtest.h>

namespace
{
struct RecordingEditor final : EffectEditorPlaceholder
{
    void ShowBlock (int blockId, bool flag) override { shown.push_back ({ blockId, flag }); }
    std::vector<std::pair<int, bool>> shown;
};
} // namespace

TEST (GridUnitPanel, TheGridFillsItsSlotAndShowsTheSelectedBlockInTheBlockEditor)
{
    SingletonContainer services;
    RecordingEditor* editor = nullptr;
    // Runs during construction and puts the fake in the block editor's place; the raw pointer is
    // kept because the panels take ownership.
    MainContentComponent content (nullptr, services, [&] (MainContentPanels& p) {
        auto fake = std::make_unique<RecordingEditor>();
        editor = fake.get();
        p.blockEditor = std::move (fake);
    });
    auto* panel = dynamic_cast<GridUnitPanel*> (content.GetPanels().grid.get());
    ASSERT_NE (panel, nullptr);
    EXPECT_EQ (panel->GetComponent(), &panel->GetGrid());
    EXPECT_EQ (panel->GetChangeListener(), &panel->GetGrid());
    EXPECT_FALSE (panel->IsDialogOpen());

    panel->SetCellSelected (2, 3, true);
    int row = -1, column = -1;
    ASSERT_TRUE (panel->GetSelectedCell (row, column));
    EXPECT_EQ (std::pair (row, column), std::pair (2, 3));
    ASSERT_FALSE (editor->shown.empty());
    EXPECT_EQ (editor->shown.back(), std::pair (0, true)); // an empty cell: no block
    panel->ClearSelection();
    EXPECT_FALSE (panel->GetSelectedCell (row, column));
}

TEST (GridUnitPanel, PausingTheCommunicationTakesTheTilesWithTheOverlayEvenWithoutAWindow)
{
    // The pause came to the grid only as the main window's change message (issue 140):
    // it now comes with the overlay, which shows exactly while communication is paused.
    SingletonContainer services;
    MainContentComponent content (nullptr, services);
    auto* panel = dynamic_cast<GridUnitPanel*> (content.GetPanels().grid.get());
    ASSERT_NE (panel, nullptr);
    // A single tile that differs gives false, so asking for the disabled state demands that all
    // tiles are disabled, not just some.
    const auto tilesEnabled = [&] (bool enabled) {
        for (int r = 0; r < GridUnitContent::kRows; ++r)
            for (int c = 0; c < GridUnitContent::kColumns; ++c)
                if (panel->GetGrid().GetTile (r, c)->isEnabled() != enabled)
                    return false;
        return true;
    };
    // Starts from enabled tiles, so that the pause has something to take away and the resume
    // something to restore.
    panel->GetGrid().SetGridEnabled (true);
    content.ShowPausedOverlay (true);
    EXPECT_TRUE (tilesEnabled (false)) << "paused";
    content.ShowPausedOverlay (false);
    EXPECT_TRUE (tilesEnabled (true)) << "resumed";
}
