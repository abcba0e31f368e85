/*
 * Holds the librarian's slot menus as constant tables and finds the table for a tab and the key
 * text for a command. Menu rows and shortcuts are joined only by the command id, so an id changed
 * in one table must be changed in the others.
 */
#include "librarian/RackholdSlotMenu.h"

namespace
{
constexpr int kCtrl = 2;
} // namespace

#define RACKHOLD_ROW(id, text) { id, text, "", "Rackhold", 1, 0 }
#define RACKHOLD_SEPARATOR { MENU_SEPARATOR, "", "", "Rackhold", 0, 0 }
// Expands to the ten rows the three menus start with. It has no comma at its end, so the table
// using it adds one.
#define RACKHOLD_EDITS                                                                                                 \
    RACKHOLD_ROW (2105, "Cut"), RACKHOLD_ROW (2103, "Copy"), RACKHOLD_ROW (2104, "Paste"), RACKHOLD_SEPARATOR,          \
        RACKHOLD_ROW (2102, "Clear"), RACKHOLD_ROW (2101, "Rename"), RACKHOLD_ROW (2541, "Alphabetize selected"),       \
        RACKHOLD_SEPARATOR, RACKHOLD_ROW (2107, "Import..."), RACKHOLD_ROW (2108, "Export...")
// The header declares the arrays without a size, so a reader finds the end by this row and it must
// come last.
#define RACKHOLD_END { MENU_TABLE_END, "", "", "Rackhold", 0, 0 }

const MENU_ITEM_DEF RACKHOLD_PRESET_SLOT_MENU[] = {
    RACKHOLD_EDITS,
    RACKHOLD_SEPARATOR,
    RACKHOLD_ROW (2106, "Load"),
    RACKHOLD_SEPARATOR,
    RACKHOLD_ROW (2540, "Save All Blocks to Library"),
    RACKHOLD_SEPARATOR,
    RACKHOLD_ROW (2100, "Select All"),
    RACKHOLD_SEPARATOR,
    RACKHOLD_ROW (2109, "Revert Selected to Saved"),
    RACKHOLD_SEPARATOR,
    RACKHOLD_ROW (2539, "Reset Amp Blocks"),
    RACKHOLD_END,
};

const MENU_ITEM_DEF RACKHOLD_CAB_SLOT_MENU[] = {
    RACKHOLD_EDITS,
    RACKHOLD_ROW (2538, "Audition to Scratchpad"),
    RACKHOLD_SEPARATOR,
    RACKHOLD_ROW (2100, "Select All"),
    RACKHOLD_SEPARATOR,
    RACKHOLD_ROW (2109, "Revert Selected to Saved"),
    RACKHOLD_END,
};

const MENU_ITEM_DEF RACKHOLD_NAM_SLOT_MENU[] = {
    RACKHOLD_EDITS,
    RACKHOLD_SEPARATOR,
    RACKHOLD_ROW (2100, "Select All"),
    RACKHOLD_SEPARATOR,
    RACKHOLD_ROW (2109, "Revert Selected to Saved"),
    RACKHOLD_END,
};

#undef RACKHOLD_ROW
#undef RACKHOLD_SEPARATOR
#undef RACKHOLD_EDITS
#undef RACKHOLD_END

// The closing row of zeros is needed because the lookup gets the table without a length. Commands
// such as Clear (2102) have no row and so show no key.
const KEY_SHORTCUT_DEF RACKHOLD_SLOT_SHORTCUTS[] = {
    { 2105, 'X', kCtrl }, { 2103, 'C', kCtrl }, { 2104, 'V', kCtrl }, { 2107, 'I', kCtrl },
    { 2108, 'E', kCtrl }, { 2100, 'A', kCtrl }, { 2109, 'Z', kCtrl }, { 0, 0, 0 },
};

const MENU_ITEM_DEF* GetRackholdSlotMenu (int tab)
{
    switch (tab)
    {
        case 0: return RACKHOLD_PRESET_SLOT_MENU;
        case 1:
        case 2: return RACKHOLD_CAB_SLOT_MENU;
        case 3: return RACKHOLD_NAM_SLOT_MENU;
        // A tab number outside 0 to 3 gives null, which callers have to expect.
        default: return nullptr;
    }
}

juce::String GetRackholdSlotShortcutText (int commandId)
{
    juce::KeyPress key;
    if (! FindCommandKeyPress (RACKHOLD_SLOT_SHORTCUTS, commandId, key))
        return {};
    // The key is read only after the lookup has succeeded, and spaces at the end of its
    // description are cut.
    return key.getTextDescription().trimEnd();
}
