/*
 * Turns constant row tables into the popup menus of the songs dialog. Build copies a table,
 * disables the rows whose ids it is handed and has CreatePopupMenu make the menu; the set-list and
 * song menus then get a closing header about the clipboard. SetListChooser has no table and adds
 * its rows directly. Callers receive a finished menu; showing it and acting on the chosen id is
 * left to them.
 */
#include "tools/setlists/SongSetListMenus.h"

#include "skin/MenuItemDef.h"
#include "tools/setlists/flows/SongRecords.h"

namespace SongSetListMenus
{
namespace
{
// The MENU_TABLE_END row has to come last in every table here: Build gets no length and reads rows
// until it meets that id.
const MENU_ITEM_DEF kSongsTable[] = {
    { kExportAllSongs, "Export All Songs...", "", "Song", 1, 0 },
    { kImportAllSongs, "Import All Songs...", "", "Song", 1, 0 },
    { MENU_SEPARATOR, "", "", "", 1, 0 },
    { kClearAllSongs, "Clear All Songs", "", "Song", 1, 0 },
    { MENU_TABLE_END, "", "", "", 1, 0 },
};

const MENU_ITEM_DEF kSetListTable[] = {
    { kClearSetList, "Clear Current Setlist", "", "Setlist", 1, 0 },
    { MENU_SEPARATOR, "", "", "", 1, 0 },
    { kCopySetList, "Copy", "", "Setlist", 1, 0 },
    { kPasteSetList, "Paste", "", "Setlist", 1, 0 },
    { MENU_SEPARATOR, "", "", "", 1, 0 },
    { kExportSetList, "Export...", "", "Setlist", 1, 0 },
    { kExportAllSetLists, "Export All...", "", "Setlist", 1, 0 },
    { kImportSetLists, "Import...", "", "Setlist", 1, 0 },
    { MENU_TABLE_END, "", "", "", 1, 0 },
};

// The plain numbers run on from kCopyToSection1 and kSwapWithSection1, one per section.
// SectionMenu computes them by addition, so they must stay consecutive and in step with the enum.
const MENU_ITEM_DEF kSectionTable[] = {
    { MENU_SUBMENU_BEGIN, "Copy", "", "Section", 1, 0 },
    { 5001, "Copy to Section 1", "", "Section", 1, 0 },
    { 5002, "Copy to Section 2", "", "Section", 1, 0 },
    { 5003, "Copy to Section 3", "", "Section", 1, 0 },
    { 5004, "Copy to Section 4", "", "Section", 1, 0 },
    { 5005, "Copy to Section 5", "", "Section", 1, 0 },
    { 5006, "Copy to Section 6", "", "Section", 1, 0 },
    { MENU_SEPARATOR, "", "", "", 1, 0 },
    { kCopyPresetToAll, "Copy Preset to all Sections", "", "Section", 1, 0 },
    { MENU_SUBMENU_END, "", "", "", 1, 0 },
    { MENU_SUBMENU_BEGIN, "Swap", "", "Section", 1, 0 },
    { 5007, "Swap with Section 1", "", "Section", 1, 0 },
    { 5008, "Swap with Section 2", "", "Section", 1, 0 },
    { 5009, "Swap with Section 3", "", "Section", 1, 0 },
    { 5010, "Swap with Section 4", "", "Section", 1, 0 },
    { 5011, "Swap with Section 5", "", "Section", 1, 0 },
    { 5012, "Swap with Section 6", "", "Section", 1, 0 },
    { MENU_SUBMENU_END, "", "", "", 1, 0 },
    { kClearSection, "Clear Section", "", "Section", 1, 0 },
    { MENU_TABLE_END, "", "", "", 1, 0 },
};

const MENU_ITEM_DEF kSongTable[] = {
    { kClearSong, "Clear Song", "", "Song", 1, 0 },
    { MENU_SEPARATOR, "", "", "", 1, 0 },
    { kCopySong, "Copy Song", "", "Song", 1, 0 },
    { kPasteSong, "Paste Song", "", "Song", 1, 0 },
    { MENU_TABLE_END, "", "", "", 1, 0 },
};

/** The table with the listed rows disabled. */
std::unique_ptr<juce::PopupMenu> Build (const MENU_ITEM_DEF* table, std::initializer_list<int> disabled)
{
    // Works on a copy because the tables are constant and shared by all calls; a row disabled for
    // one menu is enabled again in the next.
    auto rows = CopyMenuTable (table);
    for (int i = 0; rows[(size_t) i].id != MENU_TABLE_END; ++i)
        for (int id : disabled)
            if (rows[(size_t) i].id == id)
                rows[(size_t) i].enabled = 0;
    return CreatePopupMenu (rows.get(), nullptr, {});
}

void AddClipboardHeader (juce::PopupMenu& menu, const juce::String& header)
{
    // Each pass overwrites the flag, so it ends up describing the last top-level item, and it
    // stays false for an empty menu.
    bool endsInSeparator = false;
    for (juce::PopupMenu::MenuItemIterator it (menu); it.next();)
        endsInSeparator = it.getItem().isSeparator;
    if (! endsInSeparator)
        menu.addSeparator();
    menu.addSectionHeader (header);
}
} // namespace

std::unique_ptr<juce::PopupMenu> SongsMenu() { return Build (kSongsTable, {}); }

std::unique_ptr<juce::PopupMenu> SetListMenu (bool clipboardValid, int clipboardSetList)
{
    auto menu = clipboardValid ? Build (kSetListTable, {}) : Build (kSetListTable, { kPasteSetList });
    AddClipboardHeader (*menu, clipboardValid ? "[Clipboard: Setlist " + juce::String (clipboardSetList + 1) + "]"
                                              : juce::String ("[Clipboard empty]"));
    return menu;
}

std::unique_ptr<juce::PopupMenu> SectionMenu (int section)
{
    // For section 2 this disables 5003 and 5009, the rows naming Section 3. The section must lie
    // within 0 to 5, as 6 would hit 5007 and 5013, the ids of other commands.
    return Build (kSectionTable, { kCopyToSection1 + section, kSwapWithSection1 + section });
}

std::unique_ptr<juce::PopupMenu> SongMenu (bool clipboardValid, const juce::String& clipboardSongName)
{
    auto menu = clipboardValid ? Build (kSongTable, {}) : Build (kSongTable, { kPasteSong });
    AddClipboardHeader (*menu, clipboardValid ? "[Clipboard: " + clipboardSongName.trim() + "]"
                                              : juce::String ("[Clipboard empty]"));
    return menu;
}

juce::PopupMenu SetListChooser (const juce::StringArray& names, int activeSetList)
{
    juce::PopupMenu menu;
    // Ids start at 1 because a JUCE popup menu reports 0 when it is dismissed, so the set list is
    // the id minus 1. A name absent from the array reads as an empty string.
    for (int i = 0; i < kNumSetLists; ++i)
        menu.addItem (i + 1, "Setlist " + juce::String (i + 1) + ": " + names[i], true, i == activeSetList);
    return menu;
}
} // namespace SongSetListMenus
