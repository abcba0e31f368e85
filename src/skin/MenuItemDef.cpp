/*
 * Turns static row tables into popup menus and answers questions about their rows. FillPopupMenu
 * walks a table once, keeping a stack of the sub-menus still open; CreatePopupMenu wraps it for a
 * new menu. The copying and searching functions read the same tables and, like the builder, rely
 * on the end row to stop.
 */
#include "skin/MenuItemDef.h"

#include <algorithm>
#include <vector>

namespace
{
bool HasNonSeparatorItem (const juce::PopupMenu& menu)
{
    for (juce::PopupMenu::MenuItemIterator it (menu); it.next();)
        if (! it.getItem().isSeparator)
            return true;
    return false;
}
} // namespace

void FillPopupMenu (juce::PopupMenu& menu, const MENU_ITEM_DEF* table,
                    juce::ApplicationCommandManager* commands, const MenuFilter& filter)
{
    if (table == nullptr)
        return;

    struct OpenSubMenu
    {
        juce::PopupMenu menu;
        juce::String title;
    };
    std::vector<OpenSubMenu> open;
    // Looked up afresh at each use, since opening or closing a sub-menu changes which menu
    // receives the next row.
    auto current = [&]() -> juce::PopupMenu& { return open.empty() ? menu : open.back().menu; };

    auto closeInnermost = [&]
    {
        // Popped before it is added, so that current() means the parent by then. With a filter, a
        // sub-menu holding nothing but separators is dropped.
        auto finished = std::move (open.back());
        open.pop_back();
        if (! filter || HasNonSeparatorItem (finished.menu))
            current().addSubMenu (finished.title, finished.menu, true);
    };

    for (auto* row = table;; ++row)
    {
        const auto id = row->id;
        if (id == MENU_TABLE_END)
        {
            // A well-formed table has closed every sub-menu by now; fold in any left open.
            while (! open.empty())
                closeInnermost();
            return;
        }
        if (id == MENU_SUBMENU_END)
        {
            // A close marker with nothing open ends the build, and later rows are not added.
            if (open.empty())
                return;
            closeInnermost();
        }
        else if (id == MENU_SEPARATOR)
        {
            current().addSeparator();
        }
        else if (id == MENU_SUBMENU_BEGIN)
        {
            open.push_back ({ {}, juce::String::fromUTF8 (row->text) });
        }
        else
        {
            // The filter sees command ids only, as the markers are handled above; separators
            // therefore stay even when the rows around them are rejected.
            if (filter && ! filter (id))
                continue;
            const auto text = juce::String::fromUTF8 (row->text);
            // Command items take their enabled and ticked state from the command's target, so the
            // row's flags are not used. An id the manager has not registered adds no item.
            if (commands != nullptr)
                current().addCommandItem (commands, id, text);
            else
                current().addItem (id, text, row->enabled != 0, row->ticked != 0);
        }
    }
}

std::unique_ptr<MENU_ITEM_DEF[]> CopyMenuTable (const MENU_ITEM_DEF* table)
{
    if (table == nullptr)
        return nullptr;
    // The count includes the end row: with three rows before it, rows goes from 1 to 4 and four
    // rows are copied.
    size_t rows = 1;
    while (table[rows - 1].id != MENU_TABLE_END)
        ++rows;
    auto copy = std::make_unique<MENU_ITEM_DEF[]> (rows);
    std::copy (table, table + rows, copy.get());
    return copy;
}

std::unique_ptr<juce::PopupMenu> CreatePopupMenu (const MENU_ITEM_DEF* table,
                                                  juce::ApplicationCommandManager* commands,
                                                  const MenuFilter& filter)
{
    if (table == nullptr)
        return nullptr;
    auto menu = std::make_unique<juce::PopupMenu>();
    FillPopupMenu (*menu, table, commands, filter);
    return menu;
}

namespace
{
// The four markers are the highest ids in use, 0x7FFFFFFC to 0x7FFFFFFF, so one comparison rules
// them all out.
bool IsCommandRow (int32_t id) { return id < MENU_SUBMENU_END; }
} // namespace

bool CollectMenuItemIds (const MENU_ITEM_DEF* table, juce::Array<int>* ids)
{
    if (table == nullptr || ids == nullptr)
        return false;
    for (auto* row = table; row->id != MENU_TABLE_END; ++row)
        if (IsCommandRow (row->id))
            ids->addIfNotAlreadyThere (row->id);
    return true;
}

bool FindMenuItem (const MENU_ITEM_DEF* table, int id, juce::String& text, juce::String& description,
                   juce::String& category)
{
    // Without the marker test, the id 0x7FFFFFFD would match the first sub-menu's opening row.
    if (table == nullptr || ! IsCommandRow (id))
        return false;
    for (auto* row = table; row->id != MENU_TABLE_END; ++row)
    {
        if (row->id == id)
        {
            text = juce::String::fromUTF8 (row->text);
            description = juce::String::fromUTF8 (row->description);
            category = juce::String::fromUTF8 (row->category);
            return true;
        }
    }
    return false;
}

void AddMenuEntries (juce::PopupMenu& menu, const juce::Array<MENU_ENTRY>& entries)
{
    for (const auto& entry : entries)
    {
        if (entry.separator)
            menu.addSeparator();
        else
            menu.addItem (entry.id, entry.text, entry.enabled);
    }
}

bool IsMenuCommandEnabled (juce::ApplicationCommandManager* commands, int commandId)
{
    if (commands == nullptr || commands->getCommandForID (commandId) == nullptr)
        return false;
    juce::ApplicationCommandInfo info (commandId);
    // This call also fills info with the target's current state, so the flags are read only after
    // it has found a target.
    if (commands->getTargetForCommand (commandId, info) == nullptr)
        return false;
    return (info.flags & juce::ApplicationCommandInfo::isDisabled) == 0;
}
