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
    MainContentComponent content (nullptr, services, [&] (MainContentPanels& p) {
        auto fake = std::make_unique<RecordingEditor>();
        editor = fake.get();
        p.blockEditor = std::move (fake);
    });
    auto* panel = dynamic_cast<GridUnitPanel*> (content.GetPanels().grid.get());
    ASSERT_NE (panel, nullptr);
    EXPECT_EQ (panel->GetComponent(), &panel->GetGrid());
    EXPECT_EQ (panel->GetChangeListener(), &panel->GetGrid());
    EXPECT_EQ (panel->GetWindowBroadcaster(), nullptr); // no window here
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
