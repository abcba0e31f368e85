#include "librarian/RackholdDialog.h"

#include "core/Dialogs.h"
#include "editor/controls/NamTypeHelpers.h"
#include "librarian/flows/RackholdDialogDevice.h"
#include "librarian/Vort3BrowserList.h"
#include "skin/BrowserMenuTables.h"
#include "widgets/PopupMenuSeam.h"
#include "widgets/RectTextButton.h"
#include "widgets/VEXLPaintedButton.h"
#include "widgets/VexlScrollableListCtrl.h"

namespace
{
constexpr int kFirstScratchpadCommands = 2217; // "Scratchpad 1" to "Scratchpad 4"
constexpr int kLaterScratchpadCommands = 2497; // "Scratchpad 5" to "Scratchpad 16"

const char* const kNamAuditionHelp =
    "Double clicking a NAM model in the browser pane automatically sends it to the device for auditioning. A NAM model is "
    "auditioned in the NAM \"Scratchpad\" -- temporary memory designed exactly for this purpose. Nothing is stored when you "
    "audition.\n\nTo hear it, select \"TEMP\" (the scratchpad) as the NAM Player block's model.\n\nAuto-Audition allows you to "
    "single click or use the up/down arrows on your computer keyboard to make auditioning even easier -- especially with a "
    "guitar in your hands.";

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

int GetScratchpadCommand (int index)
{
    return index < 4 ? kFirstScratchpadCommands + index : kLaterScratchpadCommands + index - 4;
}

bool RackholdDialog::RunBrowserCommand (int id)
{
    if (id >= kFirstScratchpadCommands && id < kFirstScratchpadCommands + 4)
        return AuditionToScratchpad (id - kFirstScratchpadCommands), true;
    if (id >= kLaterScratchpadCommands && id < kLaterScratchpadCommands + 12)
        return AuditionToScratchpad (id - kLaterScratchpadCommands + 4), true;
    switch (id)
    {
        case 2200: ToggleBrowser(); return true;
        case 2201: OpenBrowserFolder ({}, true); return true;
        case 2202: OpenCabBank(); return true;
        case 2203: SaveCabBankAs(); return true;
        case 2204: SelectBrowserItems (1); return true;
        case 2205: SelectBrowserItems (0); return true;
        case 2206: SelectBrowserItems (-1); return true;
        case 2207: MarkFavorites (1); return true;
        case 2208: MarkFavorites (0); return true;
        case 2209: MarkFavorites (2); return true;
        case 2210: ClearFavorites(); return true;
        case 2211: SetShowOnlyFavorites (! IsShowOnlyFavorites()); return true;
        case 2212: SetAutoAudition (! IsAutoAudition()); return true;
        case 2214: ShowAuditionHelp(); return true;
        case 2215: ClearBrowserEntries (false); return true;
        case 2216: ClearBrowserEntries (true); return true;
        case 2221: SortBrowser (1); return true;
        case 2222: SortBrowser (2); return true;
        case 2224: ShowInFolder(); return true;
        case 2230: SortBrowser (3); return true;
        case 2231: SortBrowser (4); return true;
        default: return false;
    }
}

void RackholdDialog::ToggleBrowser()
{
    if (isVisible())
        ToggleBrowserPane();
}

void RackholdDialog::OpenBrowserFolder (const juce::StringArray& folders, bool append)
{
    if (m_browser != nullptr)
        m_browser->OpenFolders (folders, append);
}

void RackholdDialog::OpenCabBank()
{
    if (m_browser != nullptr)
        m_browser->OpenBankFile();
}

void RackholdDialog::SaveCabBankAs()
{
    if (m_browser != nullptr)
        m_browser->SaveAsBank();
}

void RackholdDialog::ShowInFolder()
{
    if (m_browser != nullptr)
        m_browser->ShowInFolder();
}

void RackholdDialog::SetShowOnlyFavorites (bool on)
{
    if (m_browser != nullptr)
        m_browser->SetShowOnlyFavorites (on);
}

void RackholdDialog::MarkFavorites (int mode)
{
    if (m_browser != nullptr)
        m_browser->MarkFavorites (mode);
}

void RackholdDialog::ClearFavorites()
{
    if (m_browser != nullptr)
        m_browser->ClearFavorites();
}

void RackholdDialog::SelectBrowserItems (int how)
{
    auto* list = m_browser != nullptr ? m_browser->GetListCtrl() : nullptr;
    if (list == nullptr)
        return;
    if (how == 1)
        list->SelectAll (true);
    else if (how == -1)
        list->InvertSelection (true);
    else
    {
        for (int i = 0; i < list->GetCellCount(); ++i)
            list->SetCellSelected (i, false, false, false);
        list->SendSelectionChange (false);
    }
}

void RackholdDialog::ClearBrowserEntries (bool all)
{
    if (m_browser == nullptr)
        return;
    if (all)
        m_browser->ClearAllEntries();
    else
        m_browser->ClearSelectedEntries();
}

void RackholdDialog::SortBrowser (int mode)
{
    if (m_browser == nullptr)
        return;
    m_browser->SortEntries (mode);
    m_sortMode = mode;
    m_sortCount = m_browser->GetEntryCount (false);
}

void RackholdDialog::SetAutoAudition (bool on)
{
    if (m_currentTab == TAB_NAM && ! m_services.device->CanInstallNamModels())
        on = false;
    if (m_browser != nullptr)
        m_browser->SetAutoAudition (on);
    if (m_btnAutoAudition != nullptr)
        m_btnAutoAudition->setToggleState (on, juce::dontSendNotification);
}

void RackholdDialog::AuditionToScratchpad (int index)
{
    if (m_browser != nullptr)
        m_browser->SetAuditionScratchpad (juce::jlimit (0, 15, index));
}

juce::String RackholdDialog::GetScratchpadText() const
{
    return juce::String::formatted (" Scratchpad %d", GetAuditionScratchpad() + 1);
}

void RackholdDialog::ShowAuditionHelp()
{
    juce::String title, text;
    if (m_currentTab == TAB_PRESETS)
    {
        title = Text (116, "Preset Audition Help");
        text = Text (118, "Double clicking a preset in the browser pane automatically sends it to the Vortane for auditioning. "
                          "Auditioned presets are sent to temporary memory. Nothing is stored when you audition.\n\n"
                          "Auto-Audition allows you to single click or use the up/down arrows on your computer keyboard to make "
                          "auditioning even easier -- especially with a guitar in your hands.");
    }
    else if (IsCabTab())
    {
        title = Text (117, "Cab Audition Help");
        text = Text (119, "Double clicking a cab in the browser pane automatically sends it to the Vortane for auditioning. A cab "
                          "is auditioned in a \"Scratchpad\" -- temporary memory designed exactly for this purpose.\n\n\"Audition "
                          "To\" determines which Scratchpad will be used.\n\nAuto-Audition allows you to single click or use the "
                          "up/down arrows on your computer keyboard to make auditioning even easier -- especially with a guitar "
                          "in your hands.");
    }
    else if (m_currentTab == TAB_NAM)
    {
        title = "NAM Audition Help";
        text = kNamAuditionHelp;
    }
    if (text.isNotEmpty())
        Dialogs::Get().ShowMessage (Dialogs::Icon::Info, title, text);
}

int RackholdDialog::GetBrowserItemCount (bool selectedOnly) const
{
    return m_browser != nullptr ? m_browser->GetEntryCount (selectedOnly) : 0;
}

bool RackholdDialog::IsShowOnlyFavorites() const
{
    return m_browser != nullptr && m_browser->IsShowOnlyFavorites();
}

bool RackholdDialog::CanAudition() const
{
    if (m_currentTab == TAB_NAM)
        return m_services.device->CanInstallNamModels();
    return m_currentTab >= TAB_PRESETS && m_currentTab <= TAB_PLENIX_CABS;
}

bool RackholdDialog::IsAutoAudition() const
{
    return m_browser != nullptr && m_browser->IsAutoAudition();
}

int RackholdDialog::GetAuditionScratchpad() const
{
    return m_browser != nullptr ? m_browser->GetAuditionScratchpad() : 0;
}

int RackholdDialog::GetSortMode() const
{
    // Entries added or removed since the sort are in no order the tick could claim.
    return m_browser != nullptr && m_browser->GetEntryCount (false) == m_sortCount ? m_sortMode : 0;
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
    MakeNamTypeSubItems (gearType, hasModel, NamIcons(), text, icons);
    item.subItems.push_back (std::move (text));
    item.subItems.push_back (std::move (icons));
}
