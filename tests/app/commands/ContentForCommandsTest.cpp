/*
 * Checks how ContentForCommands carries out commands on the panels and grid of a real
 * MainContentComponent. Rig fills the component's slots with fakes: the panels hold plain JUCE
 * components whose visible flag can be read, and the grid logs the calls it gets. Each test acts
 * through `panels` and then reads the fakes.
 */
#include "app/commands/ContentForCommands.h"

#include "app/MainContentComponent.h"
#include "app/SingletonContainer.h"

#include <gtest/gtest.h>

namespace
{
/** A side panel with a real component, shown and closed by its own calls. */
template <typename Placeholder>
struct FakePanel : Placeholder
{
    // A JUCE component starts invisible, so each panel begins closed. isVisible reads the
    // component's own flag, so no window is needed.
    FakePanel() { component.setSize (100, 50); }
    juce::Component* GetComponent() override { return &component; }
    void Close() override { component.setVisible (false); }
    juce::Component component;
};

struct FakeQuickBuild : FakePanel<QuickBuildPlaceholder>
{
    void ShowDialog() override { component.setVisible (true); }
};

struct FakePerform : FakePanel<PerformCtrlsPlaceholder>
{
    void Show() override { component.setVisible (true); }
};

/** The grid's selection, recorded. */
struct FakeGrid : GridUnitPlaceholder
{
    bool GetSelectedCell (int& r, int& c) override
    {
        // The comma keeps both assignments under the if: with nothing selected, r and c stay
        // untouched.
        if (selected)
            r = row, c = column;
        return selected;
    }
    void ClearSelection() override
    {
        calls.add ("ClearSelection");
        selected = false;
    }
    void SetCellSelected (int r, int c, bool on) override
    {
        calls.add ("SetCellSelected " + juce::String (r) + " " + juce::String (c) + " " + juce::String ((int) on));
        selected = on, row = r, column = c;
    }
    bool CellHasCables (int r, int c) override { return r == 2 && c == 3; }
    bool selected = false;
    int row = 0, column = 0;
    juce::StringArray calls;
};

struct Rig
{
    // The content owns the fakes through the slots, while the raw pointers merely watch them.
    // Those pointers must be declared before `content`: its constructor fills them through this
    // lambda, and a later `= nullptr` initialiser would wipe them again.
    Rig()
        : content (nullptr, services, [this] (MainContentPanels& p) {
              p.quickBuild = std::unique_ptr<QuickBuildSlot> (quickBuild = new FakeQuickBuild());
              p.performControls = std::unique_ptr<PerformCtrlsSlot> (perform = new FakePerform());
              p.grid = std::unique_ptr<GridUnitSlot> (grid = new FakeGrid());
          }),
          panels (content)
    {
    }

    SingletonContainer services;
    FakeQuickBuild* quickBuild = nullptr;
    FakePerform* perform = nullptr;
    FakeGrid* grid = nullptr;
    MainContentComponent content;
    ContentForCommands panels;
};
} // namespace

TEST (ContentForCommands, APanelToggleShowsItAloneAndClosingItSelectsTheTileAgain)
{
    Rig rig;
    rig.perform->Show();
    rig.panels.TogglePanel (2405);
    EXPECT_TRUE (rig.quickBuild->component.isVisible());
    EXPECT_FALSE (rig.perform->component.isVisible()); // the other panels close

    // Selecting the tile is itself logged, so the log is emptied before the toggle. The toggle has
    // to read cell 4, 7 before clearing, since the grid reports no selection afterwards.
    rig.grid->SetCellSelected (4, 7, true);
    rig.grid->calls.clear();
    rig.panels.TogglePanel (2405);
    EXPECT_FALSE (rig.quickBuild->component.isVisible());
    EXPECT_EQ (rig.grid->calls, juce::StringArray ({ "ClearSelection", "SetCellSelected 4 7 1" }));

    rig.grid->calls.clear();
    rig.panels.TogglePanel (2514);
    EXPECT_TRUE (rig.perform->component.isVisible());
    EXPECT_TRUE (rig.panels.IsPerformPanelVisible());
    EXPECT_TRUE (rig.grid->calls.isEmpty()); // only the foot-controller editors clear the selection first
}

TEST (ContentForCommands, CablesAreAskedByTheCellsRowAndColumn)
{
    Rig rig;
    // A cell number is row + 6 * column: 20 gives row 20 % 6 = 2 and column 20 / 6 = 3. The next
    // check, 15, is row 3, column 2, and catches the two being swapped.
    EXPECT_TRUE (rig.panels.CellHasCables (2 + 6 * 3));
    EXPECT_FALSE (rig.panels.CellHasCables (3 + 6 * 2));
    EXPECT_FALSE (rig.panels.CellHasCables (84));
}
