#pragma once

#include "skin/KeyShortcutDef.h"
#include "skin/MenuItemDef.h"

/*  The librarian's slot menu per tab (category "Rackhold") and the keys it names beside
    its items. Constant tables; any thread. */

extern const MENU_ITEM_DEF RACKHOLD_PRESET_SLOT_MENU[];
extern const MENU_ITEM_DEF RACKHOLD_CAB_SLOT_MENU[];
extern const MENU_ITEM_DEF RACKHOLD_NAM_SLOT_MENU[];
/** Cut, Copy, Paste, Import..., Export..., Select All and Revert; ended by id 0. */
extern const KEY_SHORTCUT_DEF RACKHOLD_SLOT_SHORTCUTS[];

/** The table of a librarian tab (0 presets, 1 and 2 cabs, 3 NAM models). */
const MENU_ITEM_DEF* GetRackholdSlotMenu (int tab);
/** The key text shown beside an item; empty for one without a key. */
juce::String GetRackholdSlotShortcutText (int commandId);
