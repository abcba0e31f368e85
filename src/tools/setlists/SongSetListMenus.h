#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <memory>

/** The songs dialog's menus, built from their tables. Message thread. */
namespace SongSetListMenus
{
enum Id
{
    kClearSection = 5000,
    kCopyToSection1 = 5001,    // to 5006
    kSwapWithSection1 = 5007,  // to 5012
    kCopyPresetToAll = 5013,
    kClearSong = 5014,
    kCopySong = 5015,
    kPasteSong = 5016,
    kClearAllSongs = 5017,
    kExportAllSongs = 5018,
    kImportAllSongs = 5019,
    kClearSetList = 5020,
    kCopySetList = 5021,
    kPasteSetList = 5022,
    kExportSetList = 5023,
    kExportAllSetLists = 5024,
    kImportSetLists = 5025
};

std::unique_ptr<juce::PopupMenu> SongsMenu();
/** Paste only with a clipboard; its header names the copied set list (0-based) or none. */
std::unique_ptr<juce::PopupMenu> SetListMenu (bool clipboardValid, int clipboardSetList);
/** The section's own "Copy to" and "Swap with" rows disabled (section 0 to 5). */
std::unique_ptr<juce::PopupMenu> SectionMenu (int section);
std::unique_ptr<juce::PopupMenu> SongMenu (bool clipboardValid, const juce::String& clipboardSongName);
/** Ids 1 to 4, "Setlist n: name", the active one ticked. */
juce::PopupMenu SetListChooser (const juce::StringArray& names, int activeSetList);
} // namespace SongSetListMenus
