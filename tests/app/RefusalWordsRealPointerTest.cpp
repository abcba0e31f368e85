#include "device/emulator/Vort3EmulatorDemoPresets.h"
#include "editor/grid/Vort3BlockComponent.h"
#include "librarian/BrowserFixtures.h"
#include "model/library/BlockLibraryManager.h"
#include "model/settings/GlobalConfiguration.h"
#include "support/RecordingLauncher.h"
#include "widgets/PopupMenuSeam.h"

// Last: X11's macros would rename what the headers above declare.
#include "support/EditingWalkRealPointer.h"

namespace
{
constexpr int kAmp = 58, kCab = 62;
constexpr int kRow = 1, kAmpColumn = 2, kCabColumn = 3;

/** The running application on the demo presets: an amp and a cab on the first row. */
struct RefusalWordsRealPointer : EditingWalkRealPointer
{
    RefusalWordsRealPointer() : EditingWalkRealPointer ([] (VORT3_EMULATOR_STATE& state) { PlaceVort3EmulatorDemoPresets (state); }) {}

    void SetUp() override
    {
        EditingWalkRealPointer::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        ASSERT_TRUE (Until ([&] {
            return window->GetTick().IsCommunicating() && services->m_commandTarget->IsDeviceIdle()
                   && Grid().GetTile (kRow, kAmpColumn)->GetBlockId() == kAmp
                   && Grid().GetTile (kRow, kCabColumn)->GetBlockId() == kCab;
        }));
    }

    /** Drops the file on the tile as the file manager's drop reaches the tile under the
        pointer; the message it led to. */
    juce::String DropOn (int column, const juce::File& file)
    {
        auto& tile = *Grid().GetTile (kRow, column);
        pointer.MoveTo (tile, tile.getLocalBounds().getCentre());
        const juce::StringArray files { file.getFullPathName() };
        EXPECT_TRUE (tile.isInterestedInFileDrag (files));
        const auto before = dialogs.GetShown().size();
        tile.filesDropped (files, 4, 4);
        if (! Until ([&] { return dialogs.GetShown().size() > before && DeviceIdle(); }, 20000))
            return {};
        return dialogs.GetShown().back().text;
    }

    /** The showing component of that name under the parent. */
    static juce::Component* Named (juce::Component& parent, const juce::String& name)
    {
        for (auto* child : parent.getChildren())
        {
            if (child->getName() == name && child->isShowing())
                return child;
            if (auto* found = Named (*child, name))
                return found;
        }
        return nullptr;
    }

    /** The last message shown; empty when none came after `before` were shown. */
    juce::String MessageAfter (size_t before)
    {
        if (! Until ([&] { return dialogs.GetShown().size() > before; }, 10000))
            return {};
        return dialogs.GetShown().back().text;
    }

    TempFolder folder;
    RecordingLauncher launcher; // a desktop with no program for folders or logs
};
} // namespace

// Issue 157: a good preset dropped on a tile, or a WAV on the CAB block, was told "Not a
// valid block file (bad checksum)". The tile says what the file is and where it goes, and
// neither the unit's preset nor the block library takes it.
TEST_F (RefusalWordsRealPointer, APresetOrAnIrDroppedOnATileIsToldWhereItGoes)
{
    const auto presetName = emulator->GetState().edit.current.name;
    const auto entries = services->m_blockLibraryManager->GetNumEntries();

    const auto preset = browserfix::Write (folder / "Crunch.syx", browserfix::Preset ("Crunch"));
    const auto onAmp = DropOn (kAmpColumn, preset);
    EXPECT_EQ (onAmp, "This is a preset file, not a block file.\n"
                      "To open it, drop it on the preset name above the grid, or use Preset > Import Preset...");
    EXPECT_EQ (dialogs.GetShown().back().title, "Block Library Insert");
    Keep ("grid_tile_drop_preset.png");

    const auto wav = browserfix::WriteWav (folder / "Walk Cab.wav", 1);
    const auto onCab = DropOn (kCabColumn, wav);
    EXPECT_EQ (onCab, "This is a cab IR, not a block file.\n"
                      "It goes into a user cab slot: drop it on a cab's name in a CAB block's page, or use "
                      "Tools > Manage Cabs.");

    EXPECT_EQ (emulator->GetState().edit.current.name, presetName) << "the unit's preset is as it was";
    EXPECT_EQ (services->m_blockLibraryManager->GetNumEntries(), entries) << "the library took nothing";
}

// Issue 157: Help > View Log > Block Library Log... did nothing where no program opens the
// log; the songs window's (i) says so, and so does the log now.
TEST_F (RefusalWordsRealPointer, TheBlockLibraryLogSaysWhereItIsWhenNoProgramOpensIt)
{
    launcher.starts = false;
    const auto log = juce::File (services->m_globalConfiguration->m_blocksDefsDir).getChildFile ("block_library.log");
    ASSERT_TRUE (log.replaceWithText ("read 3 entries\n"));
    const auto before = dialogs.GetShown().size();
    ASSERT_TRUE (AppOnEmulator::ChooseFromMenu ("Help", "View Log", [&] { return DeviceIdle(); }));
    juce::Component* item = nullptr;
    ASSERT_TRUE (Until ([&] { return (item = openmenus::FindItemAnywhere ("Block Library Log...")) != nullptr; }, 10000))
        << "no submenu offers the log";
    ASSERT_TRUE (item->getAccessibilityHandler()->getActions().invoke (juce::AccessibilityActionType::press));
    const auto said = MessageAfter (before);
    ASSERT_EQ (launcher.opened.size(), 1u);
    EXPECT_EQ (launcher.opened[0], log);
    EXPECT_EQ (said, "The Block Library log could not be handed to a program that opens it: none is set up on this "
                     "desktop. It is at:\n" + log.getFullPathName());
}

// Issue 157: LIBRARY > Show Folder did nothing where no file manager opens the folder.
TEST_F (RefusalWordsRealPointer, ShowFolderSaysWhereTheLibraryIsWhenNoProgramOpensIt)
{
    launcher.starts = false;
    ClickOnce (*Grid().GetTile (kRow, kAmpColumn));
    ASSERT_TRUE (Until ([&] { return Editor().GetEditedBlock() == kAmp && DeviceIdle(); }));
    juce::Component* arrow = nullptr;
    ASSERT_TRUE (Until ([&] { return (arrow = Named (Editor(), "Block Library context menu")) != nullptr; }))
        << "the amp's page shows no LIBRARY menu";
    const auto folderShown = juce::File (services->m_blockLibraryManager->GetLibraryFolder());
    ASSERT_TRUE (folderShown.isDirectory());
    const auto before = dialogs.GetShown().size();
    {
        PopupMenuSeam::ScopedPresenter realMenu ([this] (const juce::PopupMenu& menu, const juce::PopupMenu::Options& options) {
            std::optional<int> result;
            auto shown = menu;
            shown.showMenuAsync (options, [&result] (int id) { result = id; });
            juce::Component* item = nullptr;
            if (Until ([&] { return (item = openmenus::FindItemAnywhere ("Show Folder")) != nullptr; }, 10000))
                item->getAccessibilityHandler()->getActions().invoke (juce::AccessibilityActionType::press);
            else
                juce::PopupMenu::dismissAllActiveMenus();
            Until ([&] { return result.has_value(); });
            return result.value_or (0);
        });
        ClickOnce (*arrow);
        ASSERT_TRUE (Until ([&] { return dialogs.GetShown().size() > before; }, 10000)) << "Show Folder said nothing";
    }
    ASSERT_EQ (launcher.opened.size(), 1u);
    EXPECT_EQ (launcher.opened[0], folderShown);
    EXPECT_EQ (dialogs.GetShown().back().text, "The Library folder could not be handed to a file manager: none is set "
                                               "up on this desktop. It is at:\n" + folderShown.getFullPathName());
}
