#pragma once

#include "skin/MenuItemDef.h"

/** The librarian browser's two menu tables (category "Browser"): the presets'
    and the cabinets'. */
extern const MENU_ITEM_DEF PRESET_BROWSER_MENU[];
extern const MENU_ITEM_DEF CAB_BROWSER_MENU[];
