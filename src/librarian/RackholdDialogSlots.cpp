// The librarian's slot list wired to its flows: the search, the status line and the NAM
// pane it follows, the edits started from it, its drops and its context menu.
#include "librarian/RackholdDialog.h"

#include "librarian/Vort3BrowserList.h"
#include "librarian/flows/RackholdDialogDevice.h"
#include "librarian/panels/RackholdPopupMenus.h"
#include "librarian/rackhold/RackholdSlotLook.h"
#include "widgets/ScrollableListCell.h"
#include "widgets/VexlScrollableListCtrl.h"

// The NAM pane and the status -----------------------------------------------------------------

void RackholdDialog::UpdateNamMetadataPane()
{
    if (! m_status.HasNamPane() || m_session.tab != TAB_NAM || ! isVisible() || m_slots.List() == nullptr)
        return;
    // The slot list's single selection; the browser's entries describe themselves in their pane.
    const auto pane = RackholdNamPaneFor (m_context);
    m_status.ShowNamModel (pane.key, pane.name, pane.read.valid ? &pane.read.record : nullptr);
}

void RackholdDialog::UpdateSelectionStatus()
{
    VexlScrollableListCtrl* list = m_slots.List();
    auto* browserList = GetBrowser() != nullptr ? GetBrowser()->GetListCtrl() : nullptr;
    if (browserList != nullptr && GetBrowser()->isVisible() && GetBrowser()->getWidth() > 0)
    {
        if (list != nullptr && list->hasKeyboardFocus (true))
            m_statusSource = 0;
        else if (browserList->hasKeyboardFocus (true))
            m_statusSource = 1;
        if (m_statusSource == 1)
            list = browserList;
    }
    if (list != nullptr)
        m_status.ShowSelection (*list);
}

// Search ------------------------------------------------------------------------------------

void RackholdDialog::ApplySearch (const juce::String& text)
{
    if (m_slots.List() == nullptr)
        return;
    for (const int slot : m_search.Apply (text, m_slots.List()->GetCellCount()))
        m_slots.ShowNameColour (slot);
    ShowSearchMatchCount (text.isNotEmpty(), m_search.Matches().size());
    if (! m_search.Matches().isEmpty())
        m_slots.ScrollTo (m_search.Matches().getFirst());
}

void RackholdDialog::ClearSearch()
{
    m_searchBar.ClearText();
    ApplySearch ({});
}

void RackholdDialog::GoToSearchMatch (bool forward)
{
    if (m_slots.List() == nullptr || m_search.Matches().isEmpty())
        return;
    const int target = m_search.Next (m_slots.FirstSelected(), forward);
    if (target < 0)
        return;
    m_slots.SelectOnly (target, false);
    m_slots.ScrollTo (target);
}

void RackholdDialog::JumpToSlot (int index)
{
    const int count = (int) m_session.page->items.size();
    if (m_slots.List() == nullptr || count == 0)
        return;
    const int target = juce::jmin (index, count - 1);
    if (! m_slots.HasTextAt (target))
        return;
    m_slots.SelectOnly (target, false);
    m_slots.ScrollTo (target);
}

// Edits started from the list -----------------------------------------------------------------

void RackholdDialog::LoadSelectedPreset()
{
    const int slot = m_edits.PresetToLoad();
    if (slot < 0)
        return;
    m_services.device->ChangePreset (slot);
    m_slots.List()->SelectCellById (slot, true, true);
    if (GetBrowser() != nullptr)
        GetBrowser()->ClearAuditionMarks();
}

bool RackholdDialog::StartRename()
{
    const int slot = m_edits.SlotToRename();
    auto* cell = slot >= 0 ? m_slots.List()->GetCell (slot) : nullptr;
    return cell != nullptr && cell->StartRename();
}

void RackholdDialog::PrepareDrop (int listChange)
{
    juce::Array<int> dragged;
    int target = -1;
    if (m_slots.List() == nullptr || ! m_slots.List()->GetDraggedIndices (dragged, target))
        dragged.clearQuick();
    m_transfers.PrepareDrop (listChange, dragged, target);
}

bool RackholdDialog::ShowSlotMenu()
{
    juce::Component::SafePointer<RackholdDialog> self (this);
    const int choice = ShowRackholdSlotMenu (m_session.tab, [this] (int id) { return IsSlotMenuItemEnabled (id); },
                                             m_popupLookAndFeel.get());
    if (self == nullptr || choice <= 0)
        return true;
    return RunSlotMenuItem (choice);
}

// Drops from the computer -----------------------------------------------------------------------

void RackholdDialog::DropFilesOnSlot()
{
    if (m_slots.List() == nullptr)
        return;
    const int target = m_slots.List()->GetDropIndex();
    auto* cell = target >= 0 ? m_slots.List()->GetCell (target) : nullptr;
    if (cell == nullptr)
        return;
    juce::StringArray paths;
    cell->GetDroppedFiles (paths);
    m_import.DropFiles (target, paths);
}

void RackholdDialog::DropBrowserEntries()
{
    if (GetBrowser() == nullptr || GetBrowser()->GetListCtrl() == nullptr || m_slots.List() == nullptr)
        return;
    juce::Array<BROWSER_DATA*> entries;
    GetBrowser()->GetSelectedEntries (entries);
    m_import.DropBrowserEntries (m_slots.List()->GetDropIndex(), GetBrowser()->GetEntryCount (true), entries);
}
