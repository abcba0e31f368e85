/*
 * Compares the whole browser menu that RackholdMenuBarModel returns for a mode with its expected
 * text, then walks the two underlying tables row by row. The cabinet text is derived from the
 * preset text, so an edit to kPresetMenu reaches both expectations.
 */
#include "skin/BrowserMenuTables.h"
#include "skin/MenuDescription.h"
#include "skin/RackholdMenuBarModel.h"

#include <gtest/gtest.h>

namespace
{
const char* const kPresetMenu =
    "2200:Show / Hide|-|2201:Open Folder...|Bank[2202:Open...|2203:Save As...]|2224:Show in Folder|-"
    "|2211:Show Only Favorites|Favorites[2207:Mark Selected as Favorite(s)|2208:Unmark Selected as Favorite(s)"
    "|2209:Toggle Mark/Unmark Favorites|2210:Clear Favorites]|-|Select[2204:All|2205:None|2206:Inverse]"
    "|2216:Clear All Entries|2215:Clear Selected Entries|-|2221:Sort Alphabetically|2222:Sort in Order Added"
    "|2230:Sort by Date|2231:Sort by File Name|-|2212:Auto-Audition";

// Takes the preset text, renames one sub-menu and appends the entries that follow in the cabinet
// modes.
juce::String CabMenu()
{
    juce::String audition;
    // The sixteen ids come in two runs: n = 1 to 4 gives 2217 to 2220, and n = 5 to 16 gives 2497
    // to 2508.
    for (int n = 1; n <= 16; ++n)
        audition << (n > 1 ? "|" : "") << (n <= 4 ? 2216 + n : 2492 + n) << ":Scratchpad " << n;
    return juce::String (kPresetMenu).replace ("Bank[", "Cab Bank[") + "|Audition to[" + audition + "]|-"
         + "|IR Processing Mode[2225:None|2226:Auto Trim|2227:Min Phase]|IR Output Format[2228:Normal|2229:Brillix]"
         + "|WAV Import Format[2232:Left Only|2233:Right Only|2234:Both Left and Right]";
}

// Uses a new model on each call, so no mode carries over from the case before.
juce::String MenuForMode (int mode)
{
    RackholdMenuBarModel model;
    model.SetMode (mode);
    return DescribeMenu (model.getMenuForIndex (0, model.getMenuBarNames()[0]));
}
} // namespace

TEST (RackholdMenuBarModel, OneTopLevelMenuNamedBrowserWithCharacter214)
{
    RackholdMenuBarModel model;
    const auto names = model.getMenuBarNames();
    ASSERT_EQ (names.size(), 1);
    EXPECT_EQ (names[0], "Browser " + juce::String::charToString ((juce::juce_wchar) 214));
}

TEST (RackholdMenuBarModel, ModesPickThePresetOrTheCabinetTable)
{
    struct Case { int mode; juce::String expected; };
    // Modes outside 0 to 3 give a menu without items, which DescribeMenu turns into an empty
    // string.
    const Case cases[] = { { 0, kPresetMenu }, { 3, kPresetMenu }, { 1, CabMenu() }, { 2, CabMenu() },
                           { 4, "" }, { -1, "" } };
    for (const auto& c : cases)
        EXPECT_EQ (MenuForMode (c.mode), c.expected) << "mode " << c.mode;
}

TEST (RackholdMenuBarModel, EmptyMenuNameOrOtherIndexGivesAnEmptyMenu)
{
    RackholdMenuBarModel model;
    model.SetMode (0);
    EXPECT_EQ (model.getMenuForIndex (0, {}).getNumItems(), 0);
    EXPECT_EQ (model.getMenuForIndex (1, "Browser").getNumItems(), 0);
    // The name here lacks the character that ends the real title, yet the menu is filled: the name
    // has to be non-empty, not an exact match.
    EXPECT_GT (model.getMenuForIndex (0, "Browser").getNumItems(), 0);
}

TEST (BrowserMenuTables, EveryRowIsInTheBrowserCategoryAndEnabled)
{
    for (const auto* table : { PRESET_BROWSER_MENU, CAB_BROWSER_MENU })
    {
        int rows = 0;
        for (auto* row = table; row->id != MENU_TABLE_END; ++row, ++rows)
        {
            EXPECT_STREQ (row->category, "Browser");
            // Rows that open a sub-menu are not markers in this sense and must be enabled like
            // ordinary items.
            const auto isMarker = row->id == MENU_SEPARATOR || row->id == MENU_SUBMENU_END;
            EXPECT_EQ (row->enabled, isMarker ? 0 : 1) << row->id;
            EXPECT_EQ (row->ticked, 0);
        }
        // Without this check a table made of an end row alone would pass, since the loop body
        // would not run.
        EXPECT_GT (rows, 0);
    }
}
