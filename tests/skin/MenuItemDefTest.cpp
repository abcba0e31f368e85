/*
 * Builds popup menus, table copies and id lists from MENU_ITEM_DEF rows and checks what comes out.
 * Finished menus are compared as the single string DescribeMenu returns, so order, nesting,
 * disabled marks and ticks are covered together. The menu and copy cases read the shared kTable,
 * and changing one of its rows therefore shifts several expected strings at once. The empty
 * sub-menu and id lookup cases bring small tables of their own.
 */
#include "skin/MenuItemDef.h"
#include "skin/MenuDescription.h"

#include <gtest/gtest.h>

namespace
{
// The id alone gives a marker row its meaning; its texts are empty and both flags are 0.
constexpr MENU_ITEM_DEF kSep = { MENU_SEPARATOR, "", "", "", 0, 0 };
constexpr MENU_ITEM_DEF kEndSub = { MENU_SUBMENU_END, "", "", "", 0, 0 };
constexpr MENU_ITEM_DEF kEnd = { MENU_TABLE_END, "", "", "", 0, 0 };

// The rows are laid out to meet one rule each: the two adjacent separators must merge into one
// "-", Inner closes before Outer does, Odd holds just the two ids that EvenCommands leaves out,
// and row 99 would show up if reading ran past the end row.
const MENU_ITEM_DEF kTable[] = {
    kSep, // a leading separator is not shown
    { 10, "Open", "", "Test", 1, 0 },
    { 11, "Locked", "", "Test", 0, 0 },
    kSep, kSep,
    { 12, "Ticked", "", "Test", 1, 1 },
    { MENU_SUBMENU_BEGIN, "Outer", "", "Test", 1, 0 },
    { 20, "A", "", "Test", 1, 0 },
    { MENU_SUBMENU_BEGIN, "Inner", "", "Test", 1, 0 },
    { 30, "B", "", "Test", 1, 0 },
    kEndSub,
    kEndSub,
    { MENU_SUBMENU_BEGIN, "Odd", "", "Test", 1, 0 },
    { 41, "One", "", "Test", 1, 0 },
    { 43, "Three", "", "Test", 1, 0 },
    kEndSub,
    kEnd,
    { 99, "After the end", "", "Test", 1, 0 },
};

// Command target knowing the even ids of kTable (and 11, disabled, ticked).
struct EvenCommands : juce::ApplicationCommandTarget
{
    // Returning null ends the chain, so no further target is asked about a command.
    juce::ApplicationCommandTarget* getNextCommandTarget() override { return nullptr; }
    void getAllCommands (juce::Array<juce::CommandID>& ids) override { ids.addArray ({ 10, 11, 12, 20, 30 }); }
    void getCommandInfo (juce::CommandID id, juce::ApplicationCommandInfo& info) override
    {
        // "Command 10" differs from the table's "Open" on purpose of the comparison: a menu that
        // took its text from the command would not match.
        info.setInfo ("Command " + juce::String (id), {}, "Test", 0);
        // The table leaves 11 unticked, so the star in "11:Locked!*" can come from this branch
        // alone. Id 12 is the reverse: ticked in the table, plain here, and expected without a
        // star.
        if (id == 11)
            info.setActive (false), info.setTicked (true);
    }
    bool perform (const InvocationInfo&) override { return true; }
};
} // namespace

TEST (MenuItemDef, NullTableGivesNoMenu)
{
    // A null table gives a null pointer and not an empty menu, so a caller has to check before
    // dereferencing.
    EXPECT_EQ (CreatePopupMenu (nullptr, nullptr, {}), nullptr);
}

TEST (MenuItemDef, PlainItemsTakeTheTableFlagsAndStopAtTheEndRow)
{
    auto menu = CreatePopupMenu (kTable, nullptr, {});
    ASSERT_NE (menu, nullptr);
    EXPECT_EQ (DescribeMenu (*menu),
               "10:Open|11:Locked!|-|12:Ticked*|Outer[20:A|Inner[30:B]]|Odd[41:One|43:Three]");
}

TEST (MenuItemDef, FilterHidesRowsAndDropsSubMenusLeftEmpty)
{
    struct Case { const char* name; MenuFilter filter; const char* expected; };
    // With odd ids, 10 and 12 go, Inner loses 30 and Outer loses 20 and then Inner, so Outer
    // vanishes as well; one separator remains between 11 and Odd. The second filter keeps ids
    // below 40, which empties Odd. The third removes just 30, so Inner goes but Outer stays for
    // the sake of 20.
    const Case cases[] = {
        { "odd ids only", [] (int id) { return id % 2 == 1; }, "11:Locked!|-|Odd[41:One|43:Three]" },
        { "nothing under 40", [] (int id) { return id < 40; },
          "10:Open|11:Locked!|-|12:Ticked*|Outer[20:A|Inner[30:B]]" },
        { "inner emptied", [] (int id) { return id != 30; },
          "10:Open|11:Locked!|-|12:Ticked*|Outer[20:A]|Odd[41:One|43:Three]" },
    };
    for (const auto& c : cases)
    {
        auto menu = CreatePopupMenu (kTable, nullptr, c.filter);
        EXPECT_EQ (DescribeMenu (*menu), juce::String (c.expected)) << c.name;
    }
}

TEST (MenuItemDef, WithoutFilterAnEmptySubMenuIsKept)
{
    // The sub-menu has no rows to begin with and no filter is set, so it comes out as "Empty[]";
    // dropping empty sub-menus depends on a filter being given.
    const MENU_ITEM_DEF table[] = { { 1, "Item", "", "T", 1, 0 }, { MENU_SUBMENU_BEGIN, "Empty", "", "T", 1, 0 },
                                    kEndSub, kEnd };
    auto menu = CreatePopupMenu (table, nullptr, {});
    EXPECT_EQ (DescribeMenu (*menu), "1:Item|Empty[]");
}

TEST (MenuItemDef, CommandManagerGivesCommandItemsAndSkipsUnknownIds)
{
    juce::ApplicationCommandManager commands;
    EvenCommands target;
    // Registering makes the ids known to the manager, while the first target is where it looks up
    // their current state, so both steps come before the menu is built.
    commands.registerAllCommandsForTarget (&target);
    commands.setFirstCommandTarget (&target);

    auto menu = CreatePopupMenu (kTable, &commands, {});
    // Texts come from the table; state from the command target; ids 41 and 43 are unknown
    // to the manager, and the sub-menu they leave empty stays (no filter).
    EXPECT_EQ (DescribeMenu (*menu), "10:Open|11:Locked!*|-|12:Ticked|Outer[20:A|Inner[30:B]]|Odd[]");
    // The manager keeps a plain pointer to the target, and target, declared later, is destroyed
    // first; clearing the pointer keeps it from dangling.
    commands.setFirstCommandTarget (nullptr);
}

TEST (MenuItemDef, CopyMenuTableKeepsTheRowsUpToTheEndRow)
{
    EXPECT_EQ (CopyMenuTable (nullptr), nullptr);
    // The end row is at index 16, so rows is 17. The extra one makes the loop compare the end row
    // too, without which a reader of the copy would not know where to stop.
    const auto rows = (size_t) (std::find_if (std::begin (kTable), std::end (kTable),
                                              [] (const MENU_ITEM_DEF& r) { return r.id == MENU_TABLE_END; })
                                - std::begin (kTable))
                    + 1;
    auto copy = CopyMenuTable (kTable);
    ASSERT_NE (copy, nullptr);
    ASSERT_NE (copy.get(), kTable);
    for (size_t i = 0; i < rows; ++i)
    {
        EXPECT_EQ (copy[i].id, kTable[i].id) << i;
        EXPECT_STREQ (copy[i].text, kTable[i].text) << i;
        EXPECT_EQ (copy[i].ticked, kTable[i].ticked) << i;
    }
    const MENU_ITEM_DEF onlyEnd[] = { kEnd };
    // The smallest table still yields a copy that holds its end row. The returned temporary lives
    // until the end of the statement, so indexing it here is valid.
    EXPECT_EQ (CopyMenuTable (onlyEnd)[0].id, MENU_TABLE_END);
}

TEST (MenuItemDef, CollectMenuItemIdsAppendsCommandRowsOnceInTableOrder)
{
    const MENU_ITEM_DEF table[] = {
        { 5, "Five", "", "C", 1, 0 },
        { MENU_SEPARATOR, "", "", "C", 0, 0 },
        { MENU_SUBMENU_BEGIN, "Sub", "", "C", 1, 0 },
        { 3, "Three", "", "C", 1, 0 },
        { 5, "Again", "", "C", 1, 0 },
        { MENU_SUBMENU_END, "", "", "C", 0, 0 },
        { MENU_TABLE_END, "", "", "C", 0, 0 },
    };
    // The list starts with 3 already in it: row 3 is then skipped as a duplicate, 5 is appended
    // after it, and the second row 5 adds nothing, which gives { 3, 5 }.
    juce::Array<int> ids { 3 };
    EXPECT_TRUE (CollectMenuItemIds (table, &ids));
    EXPECT_EQ (ids, (juce::Array<int> { 3, 5 }));
    EXPECT_FALSE (CollectMenuItemIds (nullptr, &ids));
    EXPECT_FALSE (CollectMenuItemIds (table, nullptr));

    juce::String text, description, category;
    // Two rows share id 5, and the earlier one supplies the text: "Five", not "Again".
    EXPECT_TRUE (FindMenuItem (table, 5, text, description, category));
    EXPECT_EQ (text, "Five");
    EXPECT_EQ (category, "C");
    EXPECT_FALSE (FindMenuItem (table, 4, text, description, category));
    // The table does contain a separator row, but marker ids do not count as items that can be
    // found.
    EXPECT_FALSE (FindMenuItem (table, MENU_SEPARATOR, text, description, category));
    EXPECT_FALSE (FindMenuItem (nullptr, 5, text, description, category));
}
