#pragma once

#include "core/MenuEntry.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <cstdint>
#include <functional>
#include <memory>

/*  Static menu tables and the builder that turns one into a popup menu. A table is
    an array of rows ended by a MENU_TABLE_END row; marker rows separate, open a
    sub-menu named by the row's text, or close the innermost one. Message thread. */

/** One row of a static menu table. */
struct MENU_ITEM_DEF
{
    int32_t id;
    char text[64];
    char description[256];
    char category[64];
    uint8_t enabled;  // used only when a menu is built without a command manager
    uint8_t ticked;
};

constexpr int32_t MENU_SEPARATOR = 0x7FFFFFFF;
constexpr int32_t MENU_TABLE_END = 0x7FFFFFFE;
constexpr int32_t MENU_SUBMENU_BEGIN = 0x7FFFFFFD;
constexpr int32_t MENU_SUBMENU_END = 0x7FFFFFFC;

/** Answers whether a command id is offered; an empty filter offers every row. */
using MenuFilter = std::function<bool (int)>;

/** Appends the table's rows to the menu: with a command manager as its command items
    (the row's text as display name), otherwise as plain items with the row's enabled
    and ticked flags. With a filter, rejected rows are left out and sub-menus left
    without items are dropped. */
void FillPopupMenu (juce::PopupMenu& menu, const MENU_ITEM_DEF* table,
                    juce::ApplicationCommandManager* commands, const MenuFilter& filter);

/** A copy of the table's rows up to and including its end row; null for a null table. */
std::unique_ptr<MENU_ITEM_DEF[]> CopyMenuTable (const MENU_ITEM_DEF* table);
/** The name the widgets first used. */
inline std::unique_ptr<MENU_ITEM_DEF[]> CopyMenuDefinition (const MENU_ITEM_DEF* table) { return CopyMenuTable (table); }

/** Appends the id of every command row the array does not hold yet, in table order;
    false (nothing done) for a null table or array. */
bool CollectMenuItemIds (const MENU_ITEM_DEF* table, juce::Array<int>* ids);

/** The three texts of the first command row with this id; false when there is none. */
bool FindMenuItem (const MENU_ITEM_DEF* table, int id, juce::String& text, juce::String& description,
                   juce::String& category);

/** Whether the manager knows the command and its target reports it enabled now. */
bool IsMenuCommandEnabled (juce::ApplicationCommandManager* commands, int commandId);

/** Appends plain entries: separators as separators, the rest as items. */
void AddMenuEntries (juce::PopupMenu& menu, const juce::Array<MENU_ENTRY>& entries);

/** A new menu filled from the table; null for a null table. */
std::unique_ptr<juce::PopupMenu> CreatePopupMenu (const MENU_ITEM_DEF* table,
                                                  juce::ApplicationCommandManager* commands,
                                                  const MenuFilter& filter);
