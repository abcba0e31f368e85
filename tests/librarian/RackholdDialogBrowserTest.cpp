/*
 * Runs the browser pane's menu commands by number on an open dialog and checks the state that the
 * menu and its ticks are drawn from: counts, sort mode, audition settings, scratchpad.
 * RunBrowserCommand returns whether the dialog handled the number, which does not say that
 * anything changed. Popup menus, message boxes and the folder-scan dialog are scripted, so a test
 * queues its choice first and then opens them. Several tests close and reopen the manager to
 * change tab or device while they go on using the same dialog reference.
 */
#include "librarian/BrowserFixtures.h"
#include "librarian/RackholdDialogRig.h"
#include "librarian/Vort3BrowserList.h"
#include "support/DispatchUntil.h"
#include "support/ScriptedPopupMenus.h"
#include "support/ScrollableListRig.h"
#include "widgets/VEXLPaintedButton.h"

#include <gtest/gtest.h>

using namespace rackholdrig;

namespace
{
// Ids continue from the length of the list: three entries added to an empty list get 100 to 102,
// and one more gets 103. They stay unique across calls as long as nothing is removed in between.
// The entries carry no data, which is enough for counting, selecting and sorting.
void AddEntries (Rig& rig, int count, int kind = BROWSER_KIND_PRESET)
{
    auto& browser = *rig.dialog->GetBrowser();
    for (int i = 0; i < count; ++i)
    {
        auto entry = std::make_unique<BROWSER_DATA>();
        entry->id = 100 + (int) browser.GetCurrentList()->size();
        entry->name = "Entry " + juce::String (entry->id);
        entry->kind = kind;
        browser.GetCurrentList()->push_back (std::move (entry));
    }
    browser.RebuildList ({});
}

// Matches the whole text and looks at the given level only, not into submenus.
bool HasItem (const std::vector<ScriptedPopupMenus::SHOWN_ITEM>& items, const juce::String& text)
{
    for (const auto& item : items)
        if (item.text == text)
            return true;
    return false;
}
} // namespace

// The argument of GetBrowserItemCount chooses between the selected entries (true) and the whole
// list (false).
TEST (RackholdDialogBrowser, TheSelectCommandsAndTheCountsTheMenuStatesReadFollowTheBrowser)
{
    Rig rig;
    auto& d = rig.Open (0);
    EXPECT_EQ (d.GetBrowserItemCount (false), 0); // "Save As..." off
    AddEntries (rig, 3);
    struct CASE { int command; int selected; };
    // The order of the cases matters: 2206 inverts the selection, and it yields 3 because 2205 has
    // just cleared it.
    for (const auto& c : { CASE { 2204, 3 }, CASE { 2205, 0 }, CASE { 2206, 3 } })
    {
        ASSERT_TRUE (d.RunBrowserCommand (c.command));
        EXPECT_EQ (d.GetBrowserItemCount (true), c.selected) << c.command;
    }
    // With cell 1 deselected, entries 0 and 2 are selected. Inverting leaves entry 1 alone, and
    // clearing the selected one then takes the list from 3 entries to 2.
    d.GetBrowser()->GetListCtrl()->SetCellSelected (1, false, false, false);
    ASSERT_TRUE (d.RunBrowserCommand (2206));
    EXPECT_EQ (d.GetBrowserItemCount (true), 1);
    ASSERT_TRUE (d.RunBrowserCommand (2215)); // clear the selected one
    EXPECT_EQ (d.GetBrowserItemCount (false), 2);
    ASSERT_TRUE (d.RunBrowserCommand (2216));
    EXPECT_EQ (d.GetBrowserItemCount (false), 0);
    EXPECT_FALSE (d.RunBrowserCommand (2213)); // the browser's own Audition, not the menu's
    EXPECT_FALSE (d.RunBrowserCommand (2225)); // a setting: the command target's
}

TEST (RackholdDialogBrowser, TheSortTickGoesOnceEntriesAreAddedAfterTheSort)
{
    Rig rig;
    auto& d = rig.Open (0);
    AddEntries (rig, 2);
    EXPECT_EQ (d.GetSortMode(), 0);
    // The command numbers are not consecutive, 2221 and 2222 and then 2230 and 2231, though the
    // modes run from 1 to 4.
    for (const auto& [command, mode] : { std::pair { 2221, 1 }, std::pair { 2222, 2 }, std::pair { 2230, 3 }, std::pair { 2231, 4 } })
    {
        ASSERT_TRUE (d.RunBrowserCommand (command));
        EXPECT_EQ (d.GetSortMode(), mode);
    }
    // A new entry may break the sorted order, so the mode falls back to 0 and no sort is ticked.
    AddEntries (rig, 1);
    EXPECT_EQ (d.GetSortMode(), 0);
}

TEST (RackholdDialogBrowser, AutoAuditionOnTheNamTabNeedsADeviceThatInstallsModels)
{
    Rig rig;
    rig.device.namSupported = false;
    auto& d = rig.Open (3);
    EXPECT_FALSE (d.CanAudition());
    // The command counts as handled, yet the setting stays off since this device cannot install a
    // model.
    ASSERT_TRUE (d.RunBrowserCommand (2212));
    EXPECT_FALSE (d.IsAutoAudition());
    d.CloseManager();

    rig.device.namSupported = true;
    // The result of Open is not taken, so d must still refer to the dialog after it was closed and
    // reopened.
    rig.Open (3);
    EXPECT_TRUE (d.CanAudition());
    ASSERT_TRUE (d.RunBrowserCommand (2212));
    EXPECT_TRUE (d.IsAutoAudition());
    // The button has to follow the setting when the change comes from the menu and not from a
    // click.
    EXPECT_TRUE (d.GetAutoAuditionButton()->getToggleState());
    ASSERT_TRUE (d.RunBrowserCommand (2212));
    EXPECT_FALSE (d.IsAutoAudition());
}

// The commands lie in two separate runs, and the cases are the ends of both: 2217 to 2220 for
// indices 0 to 3, and 2497 to 2508 for indices 4 to 15. The index counts from 0, the text from 1
// and with a leading space.
TEST (RackholdDialogBrowser, TheScratchpadCommandsChooseOneOfSixteen)
{
    Rig rig;
    auto& d = rig.Open (1);
    struct CASE { int command, index; const char* text; };
    for (const auto& c : { CASE { 2217, 0, " Scratchpad 1" }, CASE { 2220, 3, " Scratchpad 4" }, CASE { 2497, 4, " Scratchpad 5" },
                           CASE { 2508, 15, " Scratchpad 16" } })
    {
        ASSERT_TRUE (d.RunBrowserCommand (c.command));
        EXPECT_EQ (d.GetAuditionScratchpad(), c.index);
        EXPECT_EQ (d.GetScratchpadText(), c.text);
        // The way back from index to command must agree with the way there.
        EXPECT_EQ (GetScratchpadCommand (c.index), c.command);
    }
}

TEST (RackholdDialogBrowser, TheAuditionHelpIsTheTabs)
{
    Rig rig;
    struct CASE { int tab; const char* title; const char* starts; };
    for (const auto& c : { CASE { 0, "Preset Audition Help", "Double clicking a preset" }, CASE { 2, "Cab Audition Help", "Double clicking a cab" },
                           CASE { 3, "NAM Audition Help", "Double clicking a NAM model" } })
    {
        auto& d = rig.Open (c.tab);
        // The rig is shared by the cases, so the count of shown messages grows and each case
        // compares with its own start.
        const auto before = rig.Shown();
        ASSERT_TRUE (d.RunBrowserCommand (2214));
        ASSERT_EQ (rig.Shown(), before + 1);
        EXPECT_EQ (rig.services.dialogs.GetShown().back().title, c.title);
        EXPECT_TRUE (rig.LastText().startsWith (c.starts)) << rig.LastText();
        d.CloseManager();
    }
}

TEST (RackholdDialogBrowser, TheBrowserMenuIsTheTabsTableAndItsChoiceIsCarriedOut)
{
    Rig rig;
    ScriptedPopupMenus menus;
    auto& d = rig.Open (0);
    AddEntries (rig, 2);
    // Queued before the menu opens, since the choice is taken while it is being shown.
    menus.Choose (2216);
    d.ShowBrowserMenu();
    ASSERT_EQ (menus.Count(), 1);
    EXPECT_TRUE (HasItem (menus.Items (0), "Bank"));
    EXPECT_FALSE (HasItem (menus.Items (0), "Audition to"));
    EXPECT_EQ (d.GetBrowserItemCount (false), 0); // "Clear All Entries"
    d.CloseManager();

    rig.Open (1);
    // The second menu is closed without a choice; here its items alone matter.
    menus.Dismiss();
    d.ShowBrowserMenu();
    // The count runs on over both menus, so the cab tab's menu is number 1.
    ASSERT_EQ (menus.Count(), 2);
    for (const char* submenu : { "Cab Bank", "Audition to", "IR Processing Mode", "IR Output Format", "WAV Import Format" })
        EXPECT_TRUE (HasItem (menus.Items (1), submenu)) << submenu;
    // Any entry that is neither a separator nor a submenu must carry a command number of 2200 or
    // above.
    for (const auto& item : menus.Items (1))
        EXPECT_TRUE (item.isSeparator || item.hasSubMenu || item.itemId >= 2200) << item.text;
}

TEST (RackholdDialogBrowser, NamEntriesOfTheBrowserShowTheirTypeIcons)
{
    Rig rig;
    auto& d = rig.Open (3);
    // Decorating needs no entry in the list: it reads the data and fills the item it is given.
    BROWSER_DATA nam, preset;
    nam.kind = BROWSER_KIND_NAM_DUMP;
    nam.data = browserfix::NamDump ("Tweed", "amp");
    preset.kind = BROWSER_KIND_PRESET;
    SLC_ITEM namItem, presetItem;
    d.DecorateBrowserItem (nam, namItem);
    d.DecorateBrowserItem (preset, presetItem);
    ASSERT_EQ (namItem.subItems.size(), 2u);
    EXPECT_FALSE (namItem.subItems[0].text.isEmpty());
    EXPECT_TRUE (presetItem.subItems.empty());
}

// Issue 114: the librarian had no folder-scan dialog, so Bank Open and files dropped on the
// browser pane did nothing; once the dialog closes, the pane holds what it found.
TEST (RackholdDialogBrowser, BankOpenAndFilesDroppedOnThePaneScanIntoTheBrowser)
{
    Rig rig;
    auto& d = rig.Open (0);
    auto& browser = *d.GetBrowser();
    const auto bank = browserfix::Write (rig.services.tmp / "bank.syx",
                                         browserfix::Join ({ browserfix::Preset ("Bank A"), browserfix::Preset ("Bank B") }));
    // Put into a folder of its own, because the drop below hands over the folder's path and not
    // the file's.
    const auto single = browserfix::Write ((rig.services.tmp / "drop").getChildFile ("single.syx"), browserfix::Preset ("Dropped"));

    struct Case { const char* how; std::function<void()> start; juce::StringArray names; };
    // The two cases run on the same browser. The second expects one name and not three, so a scan
    // replaces what the one before it left in the list.
    const Case cases[] = {
        { "Bank > Open...", [&] { rig.services.dialogs.ChooseNext (bank); d.RunBrowserCommand (2202); }, { "Bank A", "Bank B" } },
        { "a drop on the pane", [&] { browser.GetListCtrl()->filesDropped (juce::StringArray (single.getParentDirectory().getFullPathName()), 4, 4); },
          { "Dropped" } },
    };
    for (const auto& c : cases)
    {
        c.start();
        slcrig::Settle();
        ASSERT_TRUE (rig.chooser.isVisible()) << c.how;
        ASSERT_TRUE (browserrig::FinishScan (rig.chooser)) << c.how;
        // The entries reach the pane after the scan dialog has closed, hence the wait for the
        // expected count before the names are read.
        rig.chooser.Close (false);
        ASSERT_TRUE (DispatchUntil ([&] { return browser.GetEntryCount (false) == c.names.size(); })) << c.how;
        juce::StringArray names;
        for (const auto& entry : *browser.GetCurrentList())
            names.add (entry->name.trim());
        EXPECT_EQ (names, c.names) << c.how;
        EXPECT_TRUE (d.GetSlotList()->isEnabled());
    }
}
