/*
 * Builds two popup menus whose item ids pack a command number with a block id or library entry id,
 * so the chosen item alone tells the command what to act on. The insert menu reads the blocks on
 * the device's grid, then walks a sorted name table and gathers instances of one kind into
 * submenus. The library menu starts from a table of commands and appends a "Recall" submenu sorted
 * by effect type and entry name. Both work out at build time whether an item is active, so a menu
 * describes the grid as it was when requested.
 */
#include "app/commands/BlockMenus.h"

#include "core/GeneralHelpers.h"
#include "core/PackShorts.h"
#include "device/family/BlockIds.h"
#include "device/presets/PresetGrid.h"
#include "model/library/BlockLibraryManager.h"
#include "skin/CommandMenuTables.h"
#include "skin/ImageDepot.h"

#include <algorithm>
#include <string>
#include <vector>

namespace
{
constexpr int kInsertCommand = 2000;
constexpr int kRecallCommand = 2002;

struct NAME_TABLE
{
    // Owns the characters that the pointers in rows refer to, so the two vectors must live and
    // move together. A copied table would still point into the original's strings.
    std::vector<std::string> names;
    std::vector<ID_NAME> rows;
};

// Ids run in the order of the pushes. The kinds start at 46 and take four ids each, so "Amp", the
// fourth kind, gets 46 + 3 * 4 = 58 to 61, and the 36 kinds end at 189, just before the MIDI block
// at 190. Inserting or reordering a kind shifts the ids of those after it.
NAME_TABLE MakeDisplayNames()
{
    NAME_TABLE table;
    std::vector<std::pair<int, std::string>> entries = { { 0, "NULL" }, { 1, "Global" }, { 2, "Control" } };
    for (int i = 1; i <= 32; ++i)
        entries.push_back ({ 2 + i, "Modifier " + std::to_string (i) });
    entries.push_back ({ 35, "Tuner" });
    entries.push_back ({ 36, "Ircapture" });
    for (int i = 1; i <= 4; ++i)
        entries.push_back ({ 36 + i, "Input " + std::to_string (i) });
    entries.push_back ({ 41, "Input USB" });
    for (int i = 1; i <= 4; ++i)
        entries.push_back ({ 41 + i, "Output " + std::to_string (i) });
    const char* kinds[] = { "Compressor", "Graphic EQ", "Parametric EQ", "Amp", "Cab", "Reverb", "Delay",
                            "Multitap Delay", "Chorus", "Flanger", "Rotary", "Phaser", "Wahwah", "Formant",
                            "Volume/Pan", "Tremolo/Panner", "Pitch", "Filter", "Drive", "Enhancer", "Mixer",
                            "Synth", "Vocoder", "Megatap Delay", "Crossover", "Gate/Expander", "Ring Modulator",
                            "Multiband Comp.", "Ten-Tap Delay", "Resonator", "Looper", "Timbrex",
                            "Realtime Analyzer", "Plex Delay", "Feedback Send", "Feedback Return" };
    int id = 46;
    for (auto* kind : kinds)
        for (int i = 1; i <= 4; ++i)
            entries.push_back ({ id++, std::string (kind) + " " + std::to_string (i) });
    entries.push_back ({ 190, "MIDI Block" });
    auto four = [&entries] (int first, const char* kind) {
        for (int i = 0; i < 4; ++i)
            entries.push_back ({ first + i, std::string (kind) + " " + std::to_string (i + 1) });
    };
    four (191, "Multiplexer");
    four (195, "IR Player");
    entries.push_back ({ 199, "Foot Controller" });
    entries.push_back ({ 200, "Preset Pedl" });
    entries.push_back ({ 201, "Performance" });
    four (202, "Dynamic Distortion");
    four (206, "NAM Player");
    entries.push_back ({ 1024, "Shunt" });

    table.names.reserve (entries.size());
    for (auto& entry : entries)
        table.names.push_back (entry.second);
    // Pointers are taken only once names is complete, because a later push could reallocate the
    // vector and leave earlier rows dangling.
    for (size_t i = 0; i < entries.size(); ++i)
        table.rows.push_back ({ entries[i].first, table.names[i].c_str() });
    // The lookups receive a bare pointer without a length, so this row marks the end.
    table.rows.push_back ({ -1, nullptr });
    return table;
}

bool IsCommandActive (juce::ApplicationCommandManager* commands, int commandId)
{
    return IsMenuCommandEnabled (commands, commandId);
}

void AddItem (juce::PopupMenu& menu, int itemId, const juce::String& text, bool active, const juce::Image& icon)
{
    // An invalid image leaves the item without a drawable rather than with an empty one.
    juce::PopupMenu::Item item (text);
    item.itemID = itemId;
    item.isEnabled = active;
    if (icon.isValid())
        item.image = std::make_unique<juce::DrawableImage> (icon);
    menu.addItem (std::move (item));
}

// The block id sits in the low 16 bits of a grid word; the upper bits are masked off before
// comparing.
bool GridContains (const juce::Array<int32_t>& words, int blockId)
{
    for (auto word : words)
        if ((word & 0xFFFF) == blockId)
            return true;
    return false;
}
} // namespace

BlockMenus::BlockMenus (CommandDevice* device, ImageDepot* images, BlockLibraryManager* library,
                        juce::ApplicationCommandManager* commands)
    : m_device (device), m_images (images), m_library (library), m_commands (commands)
{
}

const ID_NAME* BlockMenus::BlockDisplayNames()
{
    // Built on the first call and kept until the program ends, so callers may hold the returned
    // pointer.
    static const NAME_TABLE table = MakeDisplayNames();
    return table.rows.data();
}

juce::Image BlockMenus::IconOfBlock (int blockId) const
{
    if (m_images != nullptr)
        if (auto* set = m_images->FindBlockImages ((juce::uint16) blockId))
            return set->menuIcon;
    return {};
}

void BlockMenus::AddInsertItem (juce::PopupMenu& menu, int blockId, bool insertEnabled,
                                const juce::Array<int32_t>& gridBlocks, juce::Image& icon) const
{
    // The icon goes back to the caller as well, which uses it for the submenu that holds the item.
    // After several calls it is the icon of the last block added.
    icon = IconOfBlock (blockId);
    // A block already on the grid is listed but greyed, since one id can be placed only once. The
    // device is asked last, and only for a block that passes the cheaper tests.
    const bool active = insertEnabled && ! GridContains (gridBlocks, blockId)
                        && (m_device == nullptr || m_device->CanPlaceBlock ((uint16_t) blockId, gridBlocks));
    AddItem (menu, PackShorts (kInsertCommand, blockId), LookupIdName (BlockDisplayNames(), blockId), active, icon);
}

std::unique_ptr<juce::PopupMenu> BlockMenus::CreateInsertBlockMenu() const
{
    juce::Array<int32_t> gridBlocks;
    if (m_device != nullptr)
        m_device->GetGridBlocks (gridBlocks);
    const bool insertEnabled = IsCommandActive (m_commands, kInsertCommand);
    juce::StringArray names;
    GetSortedIdNames (BlockDisplayNames(), names);
    auto offered = [this] (int id) { return m_device != nullptr && m_device->IsBlockAvailable ((uint16_t) id); };

    auto menu = std::make_unique<juce::PopupMenu>();
    // The grid is rebuilt from ids alone, with 0 as the second cell value, just to search for a
    // free shunt id.
    PresetGrid grid;
    for (auto word : gridBlocks)
        grid.AddCell ({ (int16_t) (word & 0xFFFF), 0 });
    juce::String shuntName;
    GetBlockName (kFirstShuntId, shuntName);
    juce::Image icon = IconOfBlock (kFirstShuntId);
    // Only whether a shunt id is free matters here. The item carries the first shunt id whichever
    // one is unused.
    const bool freeShunt = grid.FindUnusedId (kShuntCount, kFirstShuntId) >= 0;
    AddItem (*menu, PackShorts (kInsertCommand, kFirstShuntId), shuntName, insertEnabled && freeShunt, icon);
    menu->addSeparator();

    // Unoffered ids are left out, while offered ones that cannot be placed now still appear
    // greyed. The submenu takes its icon from the last block added to it.
    auto addRange = [&] (const char* title, int first, int last) {
        juce::PopupMenu sub;
        for (int id = first; id <= last; ++id)
            if (offered (id))
                AddInsertItem (sub, id, insertEnabled, gridBlocks, icon);
        menu->addSubMenu (title, sub, true, icon);
    };
    addRange ("Input", 37, 41);
    addRange ("Output", 42, 45);
    menu->addSeparator();

    juce::String groupTitle;
    juce::PopupMenu group;
    bool groupOpen = false;
    // Must run before the next AddInsertItem, because icon still belongs to the group being closed
    // and the next call overwrites it. It does nothing when no group is open.
    auto closeGroup = [&] {
        if (groupOpen)
            menu->addSubMenu (groupTitle, group, true, icon);
        group = {};
        groupOpen = false;
        groupTitle = {};
    };
    // Sorting puts the instances of a kind side by side, so one open group at a time is enough. An
    // unsorted list would split a kind over several submenus.
    for (const auto& name : names)
    {
        const int id = LookupNameId (BlockDisplayNames(), name);
        // Inputs, outputs and the shunt have ids outside 46 to 209 and are already in the menu, so
        // this keeps them from appearing twice.
        if (id < 46 || id > 209 || ! offered (id))
            continue;
        // Drops the instance digit: "Reverb 2" becomes "Reverb", which matches the group opened by
        // "Reverb 1".
        const auto category = name.dropLastCharacters (1).trim();
        if (groupOpen && category.equalsIgnoreCase (groupTitle))
        {
            AddInsertItem (group, id, insertEnabled, gridBlocks, icon);
            continue;
        }
        closeGroup();
        // A kind with a single instance goes straight into the menu under its full name, so its
        // shortened category is never shown.
        if (GetMaxInstances (GetEffectType ((uint16_t) id)) <= 1)
        {
            AddInsertItem (*menu, id, insertEnabled, gridBlocks, icon);
            continue;
        }
        groupOpen = true;
        groupTitle = category;
        AddInsertItem (group, id, insertEnabled, gridBlocks, icon);
    }
    // Groups are otherwise closed by the next kind, so the last one would be lost without this
    // call.
    closeGroup();
    return menu;
}

std::unique_ptr<juce::PopupMenu> BlockMenus::CreateBlockLibraryMenu (int selectedType) const
{
    if (m_library == nullptr)
        return nullptr;
    const bool recallEnabled = IsCommandActive (m_commands, kRecallCommand);
    auto menu = CreatePopupMenu (LIBRARY_POPUP_MENU, m_commands, {});
    if (menu == nullptr)
        return nullptr;
    // An empty library answers no types; it still shows an empty "Recall".
    juce::Array<int32_t> types;
    m_library->GetEffectTypes (types);

    struct RECORD
    {
        int type;
        juce::String name;
        juce::Image icon;
        juce::Array<juce::Uuid> entries;
    };
    std::vector<RECORD> records;
    juce::StringArray names;
    for (auto type : types)
    {
        if (type == 58 || type <= 6)
            continue;
        // Type 59 needs a device that reports support for it; without a device it is left out.
        if (type == 59 && (m_device == nullptr || ! m_device->SupportsEffectType (type)))
            continue;
        RECORD record { type, {}, {}, {} };
        GetEffectTypeName (type, record.name);
        if (m_images != nullptr)
            if (auto* set = m_images->FindBlockImagesForEffect (type))
                record.icon = set->menuIcon;
        m_library->GetEntriesOfType (type, record.entries);
        // Sorts by name without regard to case. A uuid that finds no entry counts as an empty
        // name, which keeps the ordering consistent, and is skipped when the items are built.
        std::sort (record.entries.begin(), record.entries.end(), [this] (const juce::Uuid& a, const juce::Uuid& b) {
            auto* ea = m_library->FindEntryByUuid (a);
            auto* eb = m_library->FindEntryByUuid (b);
            const auto na = ea != nullptr ? ea->GetName() : juce::String();
            const auto nb = eb != nullptr ? eb->GetName() : juce::String();
            return na.compareIgnoreCase (nb) < 0;
        });
        names.add (record.name);
        records.push_back (std::move (record));
    }
    names.sort (false);

    juce::PopupMenu recall;
    for (const auto& name : names)
    {
        auto found = std::find_if (records.begin(), records.end(),
                                   [&name] (const RECORD& r) { return r.name.equalsIgnoreCase (name); });
        if (found == records.end())
            continue;
        // An entry of the selected block's type can go onto that block, so no free instance is
        // needed. A selectedType of 0 matches no record, because types up to 6 were skipped above.
        // Other types need a free instance that also passes the cell check, and without a device
        // they stay inactive.
        bool placeable = selectedType == found->type;
        if (! placeable && m_device != nullptr)
        {
            uint16_t instance = 0;
            placeable = m_device->FindFreeInstance (found->type, instance)
                        && m_device->FindInstanceForCell (found->type, instance);
        }
        juce::PopupMenu sub;
        for (const auto& uuid : found->entries)
        {
            auto* entry = m_library->FindEntryByUuid (uuid);
            if (entry == nullptr)
                continue;
            AddItem (sub, PackShorts (kRecallCommand, entry->GetEntryId()), entry->GetName(),
                     recallEnabled && placeable, {});
        }
        recall.addSubMenu (found->name, sub, true, found->icon);
    }
    menu->addSubMenu ("Recall", recall, true);
    return menu;
}
