/*
 * Builds the block editor's popup menus and tells which chosen ids belong to them. The channel and
 * library menus come from static row tables handed to FillPopupMenu, while the block list is built
 * afresh from the preset's grid words at each call. No state is kept here between calls. A command
 * added to one of the tables is recognised by IsBlockEditorMenuCommand without further change, but
 * one added in code, as the soft reset is, needs its own test there.
 */
#include "editor/block/BlockEditorMenus.h"

#include "core/PackShorts.h"
#include "device/family/BlockIds.h"

#include <vector>

namespace
{
// Copy ids come in groups of six per source channel from 2414 on, with the source left out of its
// own group. C (index 2) to D is the third destination of its group: 2414 + 2 * 6 + 2 = 2428. The
// numbers match those in the six-channel table, so a command target needs one handler per copy
// whichever table was shown. Rows 2408 to 2411 occur in this table alone.
const MENU_ITEM_DEF kFourChannelMenu[] = {
    { 2408, "", "", "", 1, 0 },
    { 2409, "", "", "", 1, 0 },
    { 2410, "", "", "", 1, 0 },
    { 2411, "", "", "", 1, 0 },
    { MENU_SEPARATOR, "", "", "", 1, 0 },
    { 2509, "Copy Current Channel to Clipboard", "", "", 1, 0 },
    { 2510, "Paste Clipboard to Current Channel", "", "", 1, 0 },
    { MENU_SEPARATOR, "", "", "", 1, 0 },
    { MENU_SUBMENU_BEGIN, "Copy Channel A to", "", "", 1, 0 },
    { 2414, "Channel B", "", "", 1, 0 },
    { 2415, "Channel C", "", "", 1, 0 },
    { 2416, "Channel D", "", "", 1, 0 },
    { MENU_SUBMENU_END, "", "", "", 1, 0 },
    { MENU_SUBMENU_BEGIN, "Copy Channel B to", "", "", 1, 0 },
    { 2420, "Channel A", "", "", 1, 0 },
    { 2421, "Channel C", "", "", 1, 0 },
    { 2422, "Channel D", "", "", 1, 0 },
    { MENU_SUBMENU_END, "", "", "", 1, 0 },
    { MENU_SUBMENU_BEGIN, "Copy Channel C to", "", "", 1, 0 },
    { 2426, "Channel A", "", "", 1, 0 },
    { 2427, "Channel B", "", "", 1, 0 },
    { 2428, "Channel D", "", "", 1, 0 },
    { MENU_SUBMENU_END, "", "", "", 1, 0 },
    { MENU_SUBMENU_BEGIN, "Copy Channel D to", "", "", 1, 0 },
    { 2432, "Channel A", "", "", 1, 0 },
    { 2433, "Channel B", "", "", 1, 0 },
    { 2434, "Channel C", "", "", 1, 0 },
    { MENU_SUBMENU_END, "", "", "", 1, 0 },
    { MENU_SEPARATOR, "", "", "", 1, 0 },
    { 2511, "Copy Current Channel to All Channels", "", "", 1, 0 },
    { MENU_SEPARATOR, "", "", "", 1, 0 },
    { MENU_SUBMENU_BEGIN, "All Scenes", "", "", 1, 0 },
    { 1214, "Bypass", "", "", 1, 0 },
    { 1215, "Engage", "", "", 1, 0 },
    { MENU_SEPARATOR, "", "", "", 1, 0 },
    { 2490, "Set to A", "", "", 1, 0 },
    { 2491, "Set to B", "", "", 1, 0 },
    { 2492, "Set to C", "", "", 1, 0 },
    { 2493, "Set to D", "", "", 1, 0 },
    { MENU_SUBMENU_END, "", "", "", 1, 0 },
    { 1208, "Reset Current Channel", "", "", 1, 0 },
    { MENU_TABLE_END, "", "", "", 1, 0 },
};

// E and F fill the numbers the four-channel table leaves free: F (index 5) to E is 2414 + 5 * 6 +
// 4 = 2448. "Set to" counts from 2490 by channel index, so F is 2495.
const MENU_ITEM_DEF kSixChannelMenu[] = {
    { 2509, "Copy Current Channel to Clipboard", "", "", 1, 0 },
    { 2510, "Paste Clipboard to Current Channel", "", "", 1, 0 },
    { MENU_SEPARATOR, "", "", "", 1, 0 },
    { MENU_SUBMENU_BEGIN, "Copy Channel A to", "", "", 1, 0 },
    { 2414, "Channel B", "", "", 1, 0 },
    { 2415, "Channel C", "", "", 1, 0 },
    { 2416, "Channel D", "", "", 1, 0 },
    { 2417, "Channel E", "", "", 1, 0 },
    { 2418, "Channel F", "", "", 1, 0 },
    { MENU_SUBMENU_END, "", "", "", 1, 0 },
    { MENU_SUBMENU_BEGIN, "Copy Channel B to", "", "", 1, 0 },
    { 2420, "Channel A", "", "", 1, 0 },
    { 2421, "Channel C", "", "", 1, 0 },
    { 2422, "Channel D", "", "", 1, 0 },
    { 2423, "Channel E", "", "", 1, 0 },
    { 2424, "Channel F", "", "", 1, 0 },
    { MENU_SUBMENU_END, "", "", "", 1, 0 },
    { MENU_SUBMENU_BEGIN, "Copy Channel C to", "", "", 1, 0 },
    { 2426, "Channel A", "", "", 1, 0 },
    { 2427, "Channel B", "", "", 1, 0 },
    { 2428, "Channel D", "", "", 1, 0 },
    { 2429, "Channel E", "", "", 1, 0 },
    { 2430, "Channel F", "", "", 1, 0 },
    { MENU_SUBMENU_END, "", "", "", 1, 0 },
    { MENU_SUBMENU_BEGIN, "Copy Channel D to", "", "", 1, 0 },
    { 2432, "Channel A", "", "", 1, 0 },
    { 2433, "Channel B", "", "", 1, 0 },
    { 2434, "Channel C", "", "", 1, 0 },
    { 2435, "Channel E", "", "", 1, 0 },
    { 2436, "Channel F", "", "", 1, 0 },
    { MENU_SUBMENU_END, "", "", "", 1, 0 },
    { MENU_SUBMENU_BEGIN, "Copy Channel E to", "", "", 1, 0 },
    { 2438, "Channel A", "", "", 1, 0 },
    { 2439, "Channel B", "", "", 1, 0 },
    { 2440, "Channel C", "", "", 1, 0 },
    { 2441, "Channel D", "", "", 1, 0 },
    { 2442, "Channel F", "", "", 1, 0 },
    { MENU_SUBMENU_END, "", "", "", 1, 0 },
    { MENU_SUBMENU_BEGIN, "Copy Channel F to", "", "", 1, 0 },
    { 2444, "Channel A", "", "", 1, 0 },
    { 2445, "Channel B", "", "", 1, 0 },
    { 2446, "Channel C", "", "", 1, 0 },
    { 2447, "Channel D", "", "", 1, 0 },
    { 2448, "Channel E", "", "", 1, 0 },
    { MENU_SUBMENU_END, "", "", "", 1, 0 },
    { MENU_SEPARATOR, "", "", "", 1, 0 },
    { 2511, "Copy Current Channel to All Channels", "", "", 1, 0 },
    { MENU_SEPARATOR, "", "", "", 1, 0 },
    { MENU_SUBMENU_BEGIN, "All Scenes", "", "", 1, 0 },
    { 1214, "Bypass", "", "", 1, 0 },
    { 1215, "Engage", "", "", 1, 0 },
    { MENU_SEPARATOR, "", "", "", 1, 0 },
    { 2490, "Set to A", "", "", 1, 0 },
    { 2491, "Set to B", "", "", 1, 0 },
    { 2492, "Set to C", "", "", 1, 0 },
    { 2493, "Set to D", "", "", 1, 0 },
    { 2494, "Set to E", "", "", 1, 0 },
    { 2495, "Set to F", "", "", 1, 0 },
    { MENU_SUBMENU_END, "", "", "", 1, 0 },
    { 1208, "Reset Current Channel", "", "", 1, 0 },
    { MENU_TABLE_END, "", "", "", 1, 0 },
};

// The closing MENU_TABLE_END row is required in each table: InTable gets no length, and without
// that row an unknown id would send it past the array.
const MENU_ITEM_DEF kBlockLibraryMenu[] = {
    { 1700, "Save", "", "", 1, 0 },
    { 1701, "Save As...", "", "", 1, 0 },
    { 1702, "Rename", "", "", 1, 0 },
    { 1703, "Delete", "", "", 1, 0 },
    { MENU_SEPARATOR, "", "", "", 1, 0 },
    { 1705, "Refresh Library", "", "", 1, 0 },
    { MENU_SEPARATOR, "", "", "", 1, 0 },
    { 1704, "Show Folder", "", "", 1, 0 },
    { MENU_TABLE_END, "", "", "", 1, 0 },
};

// Both ends belong to the range: 37 and 45 are inputs or outputs, 36 and 46 are not.
constexpr int kFirstInputOutput = 37, kLastInputOutput = 45;
constexpr uint16_t kGlobalBlock = 1, kControllersBlock = 2;

bool IsInputOrOutput (int id) { return id >= kFirstInputOutput && id <= kLastInputOutput; }

struct BLOCK_ENTRY
{
    juce::String name;
    int id;
};

/** Inputs and outputs order by id against anything; the rest by name, case-sensitive. */
bool Before (const BLOCK_ENTRY& a, const BLOCK_ENTRY& b)
{
    // One input or output in the pair is enough to compare by id. Block 20 thus precedes input 40
    // whatever the two are called.
    if (IsInputOrOutput (a.id) || IsInputOrOutput (b.id))
        return a.id < b.id;
    return a.name.compare (b.name) < 0;
}

bool InTable (const MENU_ITEM_DEF* table, int id)
{
    for (auto* row = table; row->id != MENU_TABLE_END; ++row)
        if (row->id == id)
            return true;
    return false;
}
} // namespace

void FillChannelMenu (juce::PopupMenu& menu, const CHANNEL_MENU_STATE& state, juce::ApplicationCommandManager* commands,
                      const MenuFilter& filter)
{
    // Counts from 0 to 4 take the four-channel table; a count of 5 already gets the table with
    // both E and F.
    FillPopupMenu (menu, state.channelCount > 4 ? kSixChannelMenu : kFourChannelMenu, commands, filter);
    if (state.ampSoftReset)
    {
        // With a command manager the row takes its state from the registered command, and JUCE
        // adds no row at all if 2550 is not registered. Without one it is a plain enabled item.
        if (commands != nullptr)
            menu.addCommandItem (commands, kSoftResetAmpChannelCommand, "Soft Reset Current Amp Channel");
        else
            menu.addItem (kSoftResetAmpChannelCommand, "Soft Reset Current Amp Channel");
    }
    menu.addSeparator();
    // A section header cannot be chosen, so the clipboard line needs no command id.
    menu.addSectionHeader (state.clipboardName.isNotEmpty() ? "[Clipboard: " + state.clipboardName + "]"
                                                            : juce::String ("[Clipboard empty]"));
}

void FillBlockListMenu (juce::PopupMenu& menu, const juce::Array<int32_t>& gridWords, uint16_t editedBlock)
{
    std::vector<BLOCK_ENTRY> entries;
    for (const auto word : gridWords)
    {
        // The block id is the low half of the grid word: 0x00030025 gives 0x25, which is 37. The
        // upper 16 bits play no part in this list.
        const auto id = (uint16_t) (word & 0xFFFF);
        if (id == 0 || IsShunt (id))
            continue;
        BLOCK_ENTRY entry { {}, id };
        GetBlockName (id, entry.name);
        // The new entry goes before the first one it precedes, or at the end. A linear search
        // suits this comparison, which is not transitive: 20 precedes 40 and 40 precedes 50 by id,
        // yet 50 may precede 20 by name. std::sort and binary searches require a consistent order.
        auto at = std::find_if (entries.begin(), entries.end(), [&] (const BLOCK_ENTRY& e) { return Before (entry, e); });
        entries.insert (at, entry);
    }
    // The block id travels inside the item id, so the handler can unpack the choice without
    // consulting this list again.
    for (const auto& e : entries)
        menu.addItem (PackShorts (kSelectEffectCommand, e.id), e.name, e.id != editedBlock, false);
    menu.addSeparator();
    menu.addItem (PackShorts (kSelectEffectCommand, kControllersBlock), "Controllers", editedBlock != kControllersBlock);
    menu.addItem (PackShorts (kSelectEffectCommand, kGlobalBlock), "Global", editedBlock != kGlobalBlock);
}

void FillBlockLibraryMenu (juce::PopupMenu& menu, juce::ApplicationCommandManager* commands, const MenuFilter& filter)
{
    FillPopupMenu (menu, kBlockLibraryMenu, commands, filter);
}

bool IsBlockEditorMenuCommand (int id)
{
    // The soft reset is tested by itself because FillChannelMenu adds it outside the tables. Both
    // channel tables are searched, since 2408 is found in one and 2417 in the other. The answer
    // does not depend on which menu is open; the block list's 2004 is not covered.
    return id == kSoftResetAmpChannelCommand || InTable (kSixChannelMenu, id) || InTable (kFourChannelMenu, id)
        || InTable (kBlockLibraryMenu, id);
}
