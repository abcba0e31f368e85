/*
 * Builds three popup menus, shows them through PopupMenuSeam and returns the choice as a number
 * without acting on it. The Browser and slot menus come from tables, while the scratchpad menu is
 * generated in a loop. The caller must carry out the returned command itself.
 */
#include "librarian/panels/RackholdPopupMenus.h"

#include "librarian/RackholdSlotMenu.h"
#include "librarian/rackhold/RackholdBrowserCommands.h"
#include "skin/BrowserMenuTables.h"
#include "widgets/PopupMenuSeam.h"

namespace
{
/** The menu with its command items turned into plain ones of the same state, so that the
    choice is carried out once, by whoever asked, whichever presenter showed it. */
juce::PopupMenu PlainCopy (const juce::PopupMenu& menu)
{
    juce::PopupMenu copy;
    // The iterator is told not to enter submenus; the recursive call copies those, which keeps the
    // nesting instead of flattening it.
    for (juce::PopupMenu::MenuItemIterator it (menu, false); it.next();)
    {
        auto item = it.getItem();
        item.commandManager = nullptr;
        if (item.subMenu != nullptr)
            item.subMenu = std::make_unique<juce::PopupMenu> (PlainCopy (*item.subMenu));
        copy.addItem (std::move (item));
    }
    return copy;
}
} // namespace

int ShowRackholdBrowserMenu (bool cabTab, juce::ApplicationCommandManager* commands, juce::LookAndFeel* look,
                             juce::Component* anchor)
{
    const auto* table = cabTab ? CAB_BROWSER_MENU : PRESET_BROWSER_MENU;
    // A menu that could not be built gives the same 0 as a dismissed one.
    const auto built = CreatePopupMenu (table, commands, {});
    if (built == nullptr)
        return 0;
    auto menu = PlainCopy (*built);
    if (look != nullptr)
        menu.setLookAndFeel (look);
    auto options = juce::PopupMenu::Options();
    if (anchor != nullptr)
        options = options.withTargetComponent (anchor);
    return PopupMenuSeam::Show (menu, options);
}

int ShowRackholdScratchpadMenu (juce::Component& anchor, juce::LookAndFeel* look)
{
    juce::PopupMenu menu;
    if (look != nullptr)
        menu.setLookAndFeel (look);
    // Item ids start at 1 because JUCE returns 0 for a dismissed menu. Picking " Scratchpad 5"
    // returns 5, which becomes the command for index 4.
    for (int n = 1; n <= 16; ++n)
        menu.addItem (n, juce::String::formatted (" Scratchpad %d", n));
    const int choice = PopupMenuSeam::Show (menu, juce::PopupMenu::Options().withTargetComponent (&anchor).withMinimumWidth (anchor.getWidth()));
    return choice >= 1 && choice <= 16 ? GetScratchpadCommand (choice - 1) : 0;
}

int ShowRackholdSlotMenu (int tab, const std::function<bool (int id)>& isEnabled, juce::LookAndFeel* look)
{
    const auto* table = GetRackholdSlotMenu (tab);
    if (table == nullptr)
        return -1;
    juce::PopupMenu menu;
    if (look != nullptr)
        menu.setLookAndFeel (look);
    // The table must finish with a MENU_TABLE_END row, as nothing else stops this loop.
    for (auto* row = table; row->id != MENU_TABLE_END; ++row)
    {
        if (row->id == MENU_SEPARATOR)
        {
            menu.addSeparator();
            continue;
        }
        juce::PopupMenu::Item entry (row->text);
        entry.itemID = row->id;
        // The callback is called without a test, so it must not be empty.
        entry.isEnabled = isEnabled (row->id);
        // This text is only displayed beside the item; it does not bind the key.
        entry.shortcutKeyDescription = GetRackholdSlotShortcutText (row->id);
        menu.addItem (std::move (entry));
    }
    return PopupMenuSeam::Show (menu, juce::PopupMenu::Options().withMousePosition());
}
