/*
 * Checks the main menu bar without a window: a bar is built from an EditorServices holding just
 * the fakes a test needs, its menus are asked for by index and name, and the resulting rows are
 * searched by text. Picks are fed back through menuItemSelected with the index of the menu they
 * came from, and the effect is read from the fake command target or the device manager's queue. A
 * service that is left out makes the bar drop or disable the entries that depend on it.
 */
#include "editor/Vort3MenuBarModel.h"

#include "core/PackShorts.h"
#include "editor/CommandInvoker.h"
#include "model/ModelDeviceServices.h"
#include "skin/MenuItemDef.h"
#include "support/TestDeviceManager.h"
#include "support/MenuRows.h"

#include <gtest/gtest.h>

namespace
{
using namespace menurows;

/** The command target as the bar sees it: a filter, menus and recorded requests. */
struct FakeInvoker final : public CommandInvoker
{
    bool InvokeCommand (int) override { return true; }
    void InvokeInsertBlock (uint16_t blockId) override { inserted.add (blockId); }
    void InvokeLibraryInsert (uint16_t entryId) override { recalled.add (entryId); }
    bool InvokeMoveBlock (int, int, int) override { return true; }
    void InvokeSelectEffect (int) override {}
    void InvokeLoadSnapshot (int) override {}
    bool OpenFile (const juce::File&, bool) override { return false; }
    juce::String GetCommandTooltip (int) override { return {}; }
    // Ownership of the menu passes to the caller. The single entry pairs 2000 with block 58, so a
    // test can recognise it inside the Block menu and send the same id back as a pick.
    std::unique_ptr<juce::PopupMenu> CreateInsertBlockMenu() override
    {
        auto menu = std::make_unique<juce::PopupMenu>();
        menu->addItem (PackShorts (2000, 58), "Amp 1");
        return menu;
    }
    std::function<bool (int)> GetMenuFilter() override { return filter; }

    // Returns true for a command id that may stay in the menus. Left empty, it filters nothing
    // out.
    std::function<bool (int)> filter;
    juce::Array<int> inserted, recalled;
};

/** Preset names and a small device for the recent-presets entries. */
struct FakeModelServices final : public ModelDeviceServices
{
    // Install puts this object in place for code that is not handed it directly, and the
    // destructor takes it out again. Declare it before the bar, so that it is destroyed after the
    // bar.
    FakeModelServices() { Install (this); }
    ~FakeModelServices() override { Install (nullptr); }
    bool IsDeviceIdentified() const override { return true; }
    bool ReportsBlockStates() const override { return true; }
    bool ReportsPresetStates() const override { return true; }
    int GetDevicePresetCount() const override { return 512; }
    void GetPresetName (int preset, juce::String& name) const override { name = "Preset " + juce::String (preset); }
    // With an offset of 0 the number shown in an entry is the preset's own index.
    int GetPresetNumberOffset() const override { return 0; }
    void ChangePreset (int, bool) override {}
};

} // namespace

TEST (MenuBar, OffersFiveMenusAndAnEmptyOneForAnEmptyName)
{
    Vort3MenuBarModel bar (EditorServices {});
    EXPECT_EQ (bar.getMenuBarNames(), juce::StringArray ({ "Preset", "Block", "Tools", "Settings", "Help" }));
    // An empty name yields an empty menu even for a valid index, and it must not fill the cache,
    // which is why GetCachedMenu (3) is still null below. Only the request with the real name
    // builds the menu and keeps it until ReleaseMenus.
    EXPECT_EQ (bar.getMenuForIndex (3, {}).getNumItems(), 0);
    EXPECT_EQ (bar.getMenuForIndex (7, "More").getNumItems(), 0);
    EXPECT_EQ (bar.GetCachedMenu (3), nullptr);
    EXPECT_GT (bar.getMenuForIndex (3, "Settings").getNumItems(), 0);
    ASSERT_NE (bar.GetCachedMenu (3), nullptr);
    bar.ReleaseMenus();
    EXPECT_EQ (bar.GetCachedMenu (3), nullptr);
    EXPECT_EQ (bar.GetMenuBarBounds(), juce::Rectangle<int> (290, 5, 400, 25));
}

TEST (MenuBar, WithoutACommandManagerSaveACopyIsDisabled)
{
    Vort3MenuBarModel bar (EditorServices {});
    const auto preset = bar.getMenuForIndex (0, "Preset");
    const auto rows = Rows (preset);
    ASSERT_NE (Find (rows, "Save a Copy..."), nullptr);
    EXPECT_FALSE (Find (rows, "Save a Copy...")->enabled);
    // Save Preset stays enabled with the same empty services, so the disabled state belongs to
    // Save a Copy alone and not to the whole menu.
    EXPECT_TRUE (Find (rows, "Save Preset")->enabled);
    EXPECT_EQ (Find (rows, "Recent Presets"), nullptr); // no device manager
}

TEST (MenuBar, TheNamFilterDropsTheNamEntriesAndTheEmptiedAuditionSubMenu)
{
    FakeInvoker invoker;
    // False for the seven listed ids and true for any other, so entries such as View have to
    // survive.
    invoker.filter = [] (int id) { return id != 1315 && id != 2551 && id != 2553 && id != 2554 && id != 2555 && id != 2556 && id != 2557; };
    EditorServices services;
    services.commands = &invoker;
    Vort3MenuBarModel bar (services);

    const auto settingsMenu = bar.getMenuForIndex (3, "Settings");
    const auto settings = Rows (settingsMenu);
    EXPECT_EQ (Find (settings, "Show NAM Audition Help"), nullptr);
    EXPECT_NE (Find (settings, "View"), nullptr);
    const auto toolsMenu = bar.getMenuForIndex (2, "Tools");
    const auto tools = Rows (toolsMenu);
    EXPECT_EQ (Find (tools, "TONE3000 Browser"), nullptr);
    EXPECT_EQ (Find (tools, "NAM Capture"), nullptr);
    // Manage itself must still be there, since its sub menu is opened here; just the one entry
    // inside it goes.
    EXPECT_EQ (Find (Rows (*Find (tools, "Manage")->sub), "Manage NAM"), nullptr);

    // The same bar is asked again after the filter is emptied. The entry comes back only if the
    // filter is fetched when the menu is built, not once in the constructor.
    invoker.filter = {};
    EXPECT_NE (Find (Rows (bar.getMenuForIndex (3, "Settings")), "Show NAM Audition Help"), nullptr);
}

TEST (MenuBar, BlockMenuCarriesTheInsertSubMenuAndItsPicksGoToTheTarget)
{
    FakeInvoker invoker;
    EditorServices services;
    services.commands = &invoker;
    Vort3MenuBarModel bar (services);
    const auto block = bar.getMenuForIndex (1, "Block");
    const auto rows = Rows (block);
    const auto* insert = Find (rows, "Insert");
    ASSERT_NE (insert, nullptr);
    // The fake's own menu shows up as the sub menu with its id unchanged, which the pick below
    // relies on.
    EXPECT_EQ (Rows (*insert->sub)[0].id, PackShorts (2000, 58));
    EXPECT_EQ (Find (rows, "Library"), nullptr); // the fake has no library

    // The first half of the id chooses the request and the second half is its argument: 2000 with
    // 58 inserts block 58, 2002 with 7 recalls library entry 7. The last argument is the menu
    // index, so 60 sent from menu 0 must not reach the inserted list.
    bar.menuItemSelected (PackShorts (2000, 58), 1);
    bar.menuItemSelected (PackShorts (2002, 7), 1);
    bar.menuItemSelected (PackShorts (2000, 60), 0); // not the Block menu: nothing
    EXPECT_EQ (invoker.inserted, juce::Array<int> { 58 });
    EXPECT_EQ (invoker.recalled, juce::Array<int> { 7 });
}

TEST (MenuBar, RecentPresetsAreNumberedWithTheirPresetAndPickingOneChangesToIt)
{
    FakeModelServices model;
    TestDeviceManager dm (nullptr);
    EditorServices services;
    services.deviceManager = &dm;
    Vort3MenuBarModel bar (services);

    auto preset = bar.getMenuForIndex (0, "Preset");
    auto rows = Rows (preset);
    auto recent = Find (rows, "Recent Presets");
    ASSERT_NE (recent, nullptr);
    auto entries = Rows (*recent->sub);
    ASSERT_EQ (entries.size(), 1u);
    // An empty list still gives one row, a disabled placeholder, so the sub menu is never without
    // content.
    EXPECT_EQ (entries[0].text, "<Empty>");
    EXPECT_FALSE (entries[0].enabled);

    dm.LoadRecentPresets ("12,3,");
    // The menu is built again because the earlier one was made while the list was empty; the rows
    // and the pointer into them are looked up anew for the same reason.
    preset = bar.getMenuForIndex (0, "Preset");
    rows = Rows (preset);
    recent = Find (rows, "Recent Presets");
    ASSERT_NE (recent, nullptr);
    entries = Rows (*recent->sub);
    // Two presets plus Clear: the trailing comma in the stored text adds no entry of its own.
    ASSERT_EQ (entries.size(), 3u);
    EXPECT_EQ (entries[0].text, "012: Preset 12");
    // The preset sits above the low 16 bits: 2545 + 12 * 65536 = 788977. Picking the entry splits
    // it again and queues a change to preset 12.
    EXPECT_EQ (entries[0].id, 2545 + 12 * 65536);
    EXPECT_EQ (entries[2].text, "Clear");

    bar.menuItemSelected (entries[0].id, 0);
    EXPECT_EQ (dm.GetNumQueuedOperations(), 1);
    EXPECT_EQ (dm.m_opChangePreset.m_value, 12);

    bar.menuItemSelected (entries[2].id, 0);
    EXPECT_TRUE (dm.GetRecentPresets().ToString().isEmpty());
}
