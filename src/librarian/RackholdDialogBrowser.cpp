// The Browser menu and the scratchpad menu as shown, and the browser's NAM entries drawn.
#include "librarian/RackholdDialog.h"

#include "editor/controls/NamTypeHelpers.h"
#include "librarian/Vort3BrowserList.h"
#include "skin/BrowserMenuTables.h"
#include "widgets/PopupMenuSeam.h"
#include "widgets/RectTextButton.h"
#include "widgets/VexlScrollableListCtrl.h"

namespace
{
/** The menu with its command items turned into plain ones of the same state, so that the
    choice is carried out once, by whoever asked, whichever presenter showed it. */
juce::PopupMenu PlainCopy (const juce::PopupMenu& menu)
{
    juce::PopupMenu copy;
    for (juce::PopupMenu::MenuItemIterator it (menu, false); it.next();)
    {
        auto item = it.getItem();
        item.commandManager = nullptr;
        if (item.subMenu != nullptr)
            item.subMenu = std::make_unique<juce::PopupMenu> (PlainCopy (*item.subMenu));
        copy.addItem (std::move (item));
    }
    return copy;
}
} // namespace

void RackholdDialog::ToggleBrowser()
{
    if (isVisible())
        ToggleBrowserPane();
}

void RackholdDialog::ShowBrowserMenu()
{
    if (m_browser == nullptr)
        return;
    const auto* table = IsCabTab() ? CAB_BROWSER_MENU : PRESET_BROWSER_MENU;
    const auto built = CreatePopupMenu (table, m_services.commands ? m_services.commands() : nullptr, {});
    if (built == nullptr)
        return;
    auto menu = PlainCopy (*built);
    if (m_popupLookAndFeel != nullptr)
        menu.setLookAndFeel (m_popupLookAndFeel.get());
    auto options = juce::PopupMenu::Options();
    if (m_btnBrowserMenu != nullptr)
        options = options.withTargetComponent (m_btnBrowserMenu.get());
    juce::Component::SafePointer<RackholdDialog> self (this);
    const int choice = PopupMenuSeam::Show (menu, options);
    if (self == nullptr || choice == 0)
        return;
    if (m_services.invokeCommand)
        m_services.invokeCommand (choice); // the settings groups are the command target's
    else
        RunBrowserCommand (choice);
}

void RackholdDialog::ShowScratchpadMenu (juce::Component* anchor)
{
    if (anchor == nullptr || ! anchor->isEnabled())
        return;
    juce::PopupMenu menu;
    if (m_popupLookAndFeel != nullptr)
        menu.setLookAndFeel (m_popupLookAndFeel.get());
    for (int n = 1; n <= 16; ++n)
        menu.addItem (n, juce::String::formatted (" Scratchpad %d", n));
    juce::Component::SafePointer<RackholdDialog> self (this);
    const int choice = PopupMenuSeam::Show (menu, juce::PopupMenu::Options().withTargetComponent (anchor).withMinimumWidth (anchor->getWidth()));
    if (self == nullptr || choice < 1 || choice > 16)
        return;
    const int command = GetScratchpadCommand (choice - 1);
    if (m_services.invokeCommand)
        m_services.invokeCommand (command);
    else
        RunBrowserCommand (command);
}

void RackholdDialog::DecorateBrowserItem (BROWSER_DATA& entry, SLC_ITEM& item)
{
    if (m_browser == nullptr || (entry.kind != BROWSER_KIND_NAM_FILE && entry.kind != BROWSER_KIND_NAM_DUMP))
        return;
    bool hasModel = false;
    const auto gearType = m_browser->GetNamModelName (entry, &hasModel);
    SLC_SUBITEM text, icons;
    MakeNamTypeSubItems (gearType, hasModel, m_listing.NamIcons(), text, icons);
    item.subItems.push_back (std::move (text));
    item.subItems.push_back (std::move (icons));
}
