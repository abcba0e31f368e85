#include "app/panels/SceneManagerInSlot.h"
#include "device/emulator/Vort3EmulatorDemoPresets.h"
#include "editor/block/ControlUnitContent.h"
#include "support/SharedData.h"
#include "tools/panels/QuickBuildPanel.h"

// Last: X11's macros would rename what the headers above declare.
#include "support/EditingWalkRealPointer.h"

namespace
{
constexpr int kAmp = 58, kNamPlayer = 206;
constexpr int kRow = 1, kAmpColumn = 2, kNamRow = 2, kNamColumn = 2;

/** The running application on the demo presets with a NAM Player below the amp. */
struct NamTileDropRealPointer : EditingWalkRealPointer
{
    NamTileDropRealPointer()
        : EditingWalkRealPointer ([] (VORT3_EMULATOR_STATE& state) {
              PlaceVort3EmulatorDemoPresets (state);
              PlaceInFirstPreset (state, kNamRow, kNamColumn, kNamPlayer, kRow);
          })
    {
    }

    void SetUp() override
    {
        EditingWalkRealPointer::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        ASSERT_TRUE (Until ([&] {
            return window->GetTick().IsCommunicating() && services->m_commandTarget->IsDeviceIdle()
                   && Grid().GetTile (kRow, kAmpColumn)->GetBlockId() == kAmp
                   && Grid().GetTile (kNamRow, kNamColumn)->GetBlockId() == kNamPlayer;
        }));
    }

    QuickBuildPanel& QuickBuild()
    {
        return dynamic_cast<QuickBuildInSlot&> (*window->GetContent()->GetPanels().quickBuild).GetPanel();
    }

    bool Asked() const
    {
        for (const auto& shown : dialogs.GetShown())
            if (shown.title == "Install NAM Model?" || shown.title == "Audition NAM Model?")
                return true;
        return false;
    }
};
} // namespace

// With the Quick Build panel open, a model dropped on a NAM Player's tile got no answer
// until the panel closed.
TEST_F (NamTileDropRealPointer, AModelDroppedOnTheTileIsAnsweredWhileQuickBuildIsOpen)
{
    RW_SKIP_WITHOUT_SHARED_FILE (SharedDataFile ("nam/A2.nam"));
    auto* button = StripButton (ControlUnitContent::kQuickBuild);
    ASSERT_NE (button, nullptr);
    ClickOnce (*button);
    ASSERT_TRUE (Until ([&] { return QuickBuild().isShowing() && DeviceIdle(); })) << "the Quick Build panel opens";

    auto& tile = *Grid().GetTile (kNamRow, kNamColumn);
    ASSERT_TRUE (tile.isShowing());
    // The file manager's drop reaches the tile under the pointer, as the window's drop does.
    pointer.MoveTo (tile, tile.getLocalBounds().getCentre());
    const juce::StringArray files { SharedDataFile ("nam/A2.nam").getFullPathName() };
    ASSERT_TRUE (tile.isInterestedInFileDrag (files));
    dialogs.AnswerNext (false);
    tile.filesDropped (files, 4, 4);
    EXPECT_TRUE (Until ([&] { return Asked(); }, 20000)) << "no answer while the panel is open";
    EXPECT_TRUE (QuickBuild().isShowing());
    if (Asked())
    {
        EXPECT_TRUE (dialogs.GetShown().back().text.startsWith ("Model: ")) << dialogs.GetShown().back().text;
        // The slot the player plays holds a model: the question names what it replaces.
        EXPECT_TRUE (dialogs.GetShown().back().text.contains (", replacing \"Plexi Jump")) << dialogs.GetShown().back().text;
    }
    Keep ("nam_tile_drop_quick_build.png");

    // The panel closed: the drop is not answered a second time.
    const auto asked = dialogs.GetShown().size();
    ClickOnce (*button);
    ASSERT_TRUE (Until ([&] { return ! QuickBuild().isVisible() && DeviceIdle() && Editor().GetEditedBlock() == kNamPlayer; }));
    EXPECT_EQ (dialogs.GetShown().size(), asked);
}
