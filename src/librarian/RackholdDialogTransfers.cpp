// The transfers' and the slot menu's wiring to the slot list.
#include "librarian/RackholdDialog.h"

#include "librarian/RackholdSlotMenu.h"
#include "widgets/PopupMenuSeam.h"
#include "widgets/ScrollableListCell.h"
#include "widgets/VexlScrollableListCtrl.h"

void RackholdDialog::PrepareDrop (int listChange)
{
    juce::Array<int> dragged;
    int target = -1;
    if (m_slotList == nullptr || ! m_slotList->GetDraggedIndices (dragged, target))
        dragged.clearQuick();
    m_transfers.PrepareDrop (listChange, dragged, target);
}

// The slot menu --------------------------------------------------------------------------------

bool RackholdDialog::ShowSlotMenu()
{
    const auto* table = GetRackholdSlotMenu (m_session.tab);
    if (table == nullptr)
        return true;
    juce::PopupMenu menu;
    if (m_popupLookAndFeel != nullptr)
        menu.setLookAndFeel (m_popupLookAndFeel.get());
    for (auto* row = table; row->id != MENU_TABLE_END; ++row)
    {
        if (row->id == MENU_SEPARATOR)
        {
            menu.addSeparator();
            continue;
        }
        juce::PopupMenu::Item entry (row->text);
        entry.itemID = row->id;
        entry.isEnabled = IsSlotMenuItemEnabled (row->id);
        entry.shortcutKeyDescription = GetRackholdSlotShortcutText (row->id);
        menu.addItem (std::move (entry));
    }
    juce::Component::SafePointer<RackholdDialog> self (this);
    const int choice = PopupMenuSeam::Show (menu, juce::PopupMenu::Options().withMousePosition());
    if (self == nullptr || choice == 0)
        return true;
    return RunSlotMenuItem (choice);
}
