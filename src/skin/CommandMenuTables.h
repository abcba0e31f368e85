#pragma once

#include "skin/MenuItemDef.h"

/*  The editor's own menu tables: the five menus of its menu bar and the menus that
    panels pop up (scenes, channels, block library, snapshots, performance controls).
    Each row's category is the table's, except the channel menu's "All Scenes" rows,
    which are "Block". The command ids are the application's command numbers. */

extern const MENU_ITEM_DEF PRESET_MENU[];
extern const MENU_ITEM_DEF BLOCK_MENU[];
extern const MENU_ITEM_DEF TOOLS_MENU[];
extern const MENU_ITEM_DEF SETTINGS_MENU[];
extern const MENU_ITEM_DEF HELP_MENU[];
extern const MENU_ITEM_DEF SCENE_MENU[];
extern const MENU_ITEM_DEF CHANNEL_MENU[];
extern const MENU_ITEM_DEF BLOCK_LIBRARY_MENU[];
extern const MENU_ITEM_DEF SNAPSHOTS_MENU[];
extern const MENU_ITEM_DEF PERFORM_MENU[];
/** The application's block-library popup before its "Recall" entries (category "Block"). */
extern const MENU_ITEM_DEF LIBRARY_POPUP_MENU[];
