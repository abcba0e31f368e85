/*
 * Builds the five top-level menus from command tables and adds sub-menus for recent presets, block
 * insertion and the block library. Opening a menu rebuilds its cached copy and hands out a copy of
 * that. A pick from an added sub-menu comes back as one packed integer, which is split into a
 * command and an argument and sent to the preset role or the command target.
 */
#include "editor/Vort3MenuBarModel.h"

#include "core/PackShorts.h"
#include "device/manager/roles/DeviceRoles.h"
#include "device/manager/roles/PresetOps.h"
#include "model/settings/MostRecentPresetList.h"
#include "editor/CommandInvoker.h"
#include "skin/CommandMenuTables.h"
#include "skin/VexlLookAndFeel.h"

namespace
{
// The order is shared with TableOf and with the index tests in BuildMenu and menuItemSelected;
// moving a name means moving all of them.
const char* const kMenuNames[Vort3MenuBarModel::kMenuCount] = { "Preset", "Block", "Tools", "Settings", "Help" };

const MENU_ITEM_DEF* TableOf (int index)
{
    switch (index)
    {
        case 0: return PRESET_MENU;
        case 1: return BLOCK_MENU;
        case 2: return TOOLS_MENU;
        case 3: return SETTINGS_MENU;
        case 4: return HELP_MENU;
        default: return nullptr;
    }
}
} // namespace

Vort3MenuBarModel::Vort3MenuBarModel (const EditorServices& services) : Era3MenuBarModel (services) {}

Vort3MenuBarModel::~Vort3MenuBarModel() = default;

juce::StringArray Vort3MenuBarModel::getMenuBarNames()
{
    return juce::StringArray (kMenuNames, kMenuCount);
}

juce::PopupMenu Vort3MenuBarModel::getMenuForIndex (int topLevelMenuIndex, const juce::String& menuName)
{
    if (menuName.isEmpty())
        return m_emptyMenu;
    BuildMenu (topLevelMenuIndex);
    if (auto* menu = GetCachedMenu (topLevelMenuIndex))
        return *menu;
    return m_emptyMenu;
}

const juce::PopupMenu* Vort3MenuBarModel::GetCachedMenu (int index) const
{
    // The range test comes first because getMenuForIndex passes its index on unchecked: -1 or 5
    // gives null, not a read outside the array.
    return index >= 0 && index < kMenuCount ? m_menus[(size_t) index].get() : nullptr;
}

void Vort3MenuBarModel::ReleaseMenus()
{
    for (auto& menu : m_menus)
        menu.reset();
}

void Vort3MenuBarModel::BuildMenu (int index)
{
    JUCE_ASSERT_MESSAGE_THREAD
    const auto* table = TableOf (index);
    // Also guards the array write at the end, since only indices 0 to 4 have a table.
    if (table == nullptr)
        return;
    juce::ApplicationCommandManager* manager = m_commands != nullptr ? m_commands->GetCommandManager() : nullptr;
    MenuFilter filter = m_commands != nullptr ? m_commands->GetMenuFilter() : MenuFilter();
    auto menu = CreatePopupMenu (table, manager, filter);

    auto* presets = RolesOf (m_deviceManager).presets;
    if (index == 0 && menu != nullptr && presets != nullptr)
    {
        juce::PopupMenu recent;
        const auto entries = presets->GetRecentPresets().GetMenuEntries();
        AddMenuEntries (recent, entries);
        // Without entries the separator is left out too, so the menu does not end in a bare line.
        if (! entries.isEmpty())
        {
            menu->addSeparator();
            menu->addSubMenu ("Recent Presets", recent, true);
        }
    }
    if (index == 1 && menu != nullptr && m_commands != nullptr)
    {
        if (auto insert = m_commands->CreateInsertBlockMenu())
        {
            menu->addSeparator();
            menu->addSubMenu ("Insert", *insert, true);
        }
        if (auto library = m_commands->CreateBlockLibraryMenu())
        {
            menu->addSeparator();
            menu->addSubMenu ("Library", *library, true);
        }
    }
    // Replacing the pointer frees the menu built before, so a pointer from GetCachedMenu is valid
    // only until the next build of that index.
    m_menus[(size_t) index] = std::move (menu);
}

void Vort3MenuBarModel::menuItemSelected (int menuItemId, int topLevelMenuIndex)
{
    JUCE_ASSERT_MESSAGE_THREAD
    int16_t command = 0, argument = 0;
    UnpackShorts (menuItemId, command, argument);
    // Going through uint16_t undoes the sign of the packed halves: 40000 is held as -25536 in an
    // int16_t and becomes 40000 again here.
    const int id = (uint16_t) command;
    const int value = (uint16_t) argument;
    auto* presets = RolesOf (m_deviceManager).presets;
    if (topLevelMenuIndex == 0 && presets != nullptr)
    {
        // An id that matches neither command is ignored.
        if (id == MostRecentPresetList::CMD_RECALL_RECENT_PRESET)
            presets->ChangePreset (value, true);
        else if (id == MostRecentPresetList::CMD_CLEAR_RECENT_PRESETS)
            presets->ClearRecentPresets();
    }
    else if (topLevelMenuIndex == 1 && m_commands != nullptr)
    {
        if (id == kInsertBlock)
            m_commands->InvokeInsertBlock ((uint16_t) value);
        else if (id == kInsertLibraryEntry)
            m_commands->InvokeLibraryInsert ((uint16_t) value);
    }
}

juce::Rectangle<int> Vort3MenuBarModel::GetMenuBarBounds() const
{
    // The fixed rectangle below serves when another look-and-feel is the default or the skin gives
    // empty bounds.
    if (auto* look = dynamic_cast<VexlLookAndFeel*> (&juce::LookAndFeel::getDefaultLookAndFeel()))
        if (! look->GetMainMenuBarSkin().bounds.isEmpty())
            return look->GetMainMenuBarSkin().bounds;
    return { 290, 5, 400, 25 };
}
