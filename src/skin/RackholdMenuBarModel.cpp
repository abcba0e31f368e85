/*
 * Offers a single menu-bar entry whose popup comes from a static table chosen by the mode. The
 * menu is rebuilt when the mode is set and again each time it is asked for.
 */
#include "skin/RackholdMenuBarModel.h"

#include "skin/BrowserMenuTables.h"

RackholdMenuBarModel::RackholdMenuBarModel (juce::ApplicationCommandManager* commands)
    : m_commands (commands)
{
}

RackholdMenuBarModel::~RackholdMenuBarModel() = default;

juce::StringArray RackholdMenuBarModel::getMenuBarNames()
{
    // Character code 214: the skin's menu-bar typeface decides how it shows.
    return { "Browser " + juce::String::charToString ((juce::juce_wchar) 214) };
}

juce::PopupMenu RackholdMenuBarModel::getMenuForIndex (int topLevelMenuIndex, const juce::String& menuName)
{
    JUCE_ASSERT_MESSAGE_THREAD
    if (menuName.isEmpty() || topLevelMenuIndex != 0)
        return m_emptyMenu;
    RebuildMenu (topLevelMenuIndex);
    // Returned by value, so a later rebuild can't pull the menu away from the caller.
    return m_menu != nullptr ? *m_menu : juce::PopupMenu();
}

void RackholdMenuBarModel::SetMode (int mode)
{
    JUCE_ASSERT_MESSAGE_THREAD
    m_mode = mode;
    RebuildMenu (0);
}

void RackholdMenuBarModel::RebuildMenu (int index)
{
    if (index != 0)
        return;
    m_menu.reset();
    const MENU_ITEM_DEF* table = nullptr;
    if (m_mode == 0 || m_mode == 3)
        table = PRESET_BROWSER_MENU;
    else if (m_mode == 1 || m_mode == 2)
        table = CAB_BROWSER_MENU;
    // Modes outside 0 to 3 leave the table null; CreatePopupMenu then returns null, which
    // getMenuForIndex answers with an empty menu.
    m_menu = CreatePopupMenu (table, m_commands, {});
}
