#include "librarian/RackholdDialog.h"
#include "content/CabDump.h"
#include "core/Dialogs.h"
#include "device/family/DeviceRecords.h"
#include "librarian/flows/RackholdDialogDevice.h"
#include "librarian/RackholdSlotMenu.h"
#include "model/settings/GlobalConfiguration.h"
#include "widgets/PopupMenuSeam.h"
#include "widgets/ScrollableListCell.h"
#include "widgets/VexlScrollableListCtrl.h"

namespace
{
enum SLOT_MENU_ID
{
    ID_SELECT_ALL = 2100,
    ID_RENAME = 2101,
    ID_CLEAR = 2102,
    ID_COPY = 2103,
    ID_PASTE = 2104,
    ID_CUT = 2105,
    ID_LOAD = 2106,
    ID_IMPORT = 2107,
    ID_EXPORT = 2108,
    ID_REVERT = 2109,
    ID_AUDITION = 2538,
    ID_RESET_AMPS = 2539,
    ID_SAVE_BLOCKS = 2540,
    ID_ALPHABETIZE = 2541
};

// From this firmware on the device resets an amp's channels itself.
bool HasSoftAmpReset (const DEVICE_INFO& info)
{
    const uint32_t major = FirmwareMajor (info);
    return major > 28 || (major == 28 && info.minor >= 6);
}
} // namespace

void RackholdDialog::ResetPendingOperation (int opType)
{
    auto& page = *m_currentPage;
    page.opPending = true;
    page.fetchSlots.clearQuick();
    page.opSlots.clearQuick();
    page.opTarget = -1;
    page.opType = opType;
}

int RackholdDialog::DeviceLocation (int slot) const
{
    if (m_currentTab == TAB_PRESETS || m_currentTab == TAB_NAM || slot < 0 || slot >= (int) m_currentPage->items.size())
        return slot;
    return m_currentPage->items[(size_t) slot].id;
}

void RackholdDialog::PrepareCopyOrCut (bool copy)
{
    ResetPendingOperation (copy ? 1 : 3);
    m_currentPage->opSlots = SelectedSlots();
    FetchSlotsThenApply();
}

void RackholdDialog::PrepareAlphabetize()
{
    ResetPendingOperation (9);
    m_currentPage->opSlots = SelectedSlots();
    FetchSlotsThenApply();
}

void RackholdDialog::PrepareDrop (int listChange)
{
    auto& page = *m_currentPage;
    page.opPending = false;
    page.opType = 0;
    if (m_slotList == nullptr)
        return;
    juce::Array<int> dragged;
    int target = -1;
    if (! m_slotList->GetDraggedIndices (dragged, target) || dragged.isEmpty() || target < 0)
        return;
    bool moves = false;
    for (int k = 0; k < dragged.size(); ++k)
        moves = moves || ! dragged.contains (target + k);
    if (! moves)
        return; // dropped onto themselves
    ResetPendingOperation (listChange >= SLC_DROP_OPERATION_2 && listChange <= SLC_DROP_OPERATION_3 ? listChange + 1 : 0);
    page.opSlots = dragged;
    page.opTarget = target;
    FetchSlotsThenApply();
}

void RackholdDialog::CommitRename()
{
    if (m_slotList == nullptr || m_slotList->GetSelectedCount() != 1)
        return;
    const int slot = SelectedSlots().getFirst();
    const auto* item = m_slotList->GetItemAt (slot);
    if (item == nullptr)
        return;
    auto& page = *m_currentPage;
    page.slots.SetSlotName (slot, item->name, true);
    ApplyCellStyle (slot, 1);
    ResetPendingOperation (0);
    juce::MemoryBlock data;
    if (! page.slots.GetSlotData (slot, data) || data.getSize() == 0)
        page.fetchSlots.add (slot);
    FetchSlotsThenApply();
}

void RackholdDialog::FetchSlotsThenApply()
{
    auto& page = *m_currentPage;
    if (! page.opPending)
        return;
    const int n = page.opSlots.size();
    const int total = page.slots.GetNumSlots();
    if (page.opTarget != -1)
    {
        const int last = page.opTarget + n - 1;
        if (last >= total)
            return ShowWarning (57, "Unable to complete the drop operation.\nThe number of dragged items is greater than the available target items.");
        if (page.opType == 6)
            for (int i = page.opTarget; i <= last; ++i)
                if (page.opSlots.contains (i))
                    return ShowWarning (58, "Unable to complete the drop operation.\nThe target overlaps with one or more dragged items.");
        for (int i = page.opTarget; i <= last; ++i)
            if (auto* cell = m_slotList != nullptr ? m_slotList->GetCell (i) : nullptr; cell != nullptr && ! cell->IsQueryable())
                return ShowWarning (59, "Unable to complete the drop operation.\nThe target contains one or more items that can not be queried.");
    }
    juce::WeakReference<RackholdDialog> self (this);
    auto fetch = [self, n, total] {
        if (self == nullptr)
            return;
        auto& p = *self->m_currentPage;
        const auto needsRead = [&] (int slot) {
            if (slot < 0 || slot >= total || p.fetchSlots.contains (slot))
                return false;
            int flags = 0;
            p.slots.GetSlotFlags (slot, flags);
            if ((flags & DEVICE_SLOT::EMPTIED) != 0 || (self->IsCabTab() && self->IsCabSlotEmpty (slot)))
                return false;
            juce::MemoryBlock data;
            return ! p.slots.GetSlotData (slot, data) || data.getSize() == 0;
        };
        for (const int slot : p.opSlots)
            if (needsRead (slot))
                p.fetchSlots.add (slot);
        if (p.opTarget != -1)
            for (int k = 0; k < n; ++k)
                if (needsRead (p.opTarget + k))
                    p.fetchSlots.add (p.opTarget + k);
        if (p.fetchSlots.isEmpty() || self->m_jobs.HasJob())
            return self->ApplyPendingOperation();
        const int job = self->m_currentTab == TAB_PRESETS ? JOB_READ_PRESETS
                        : self->m_currentTab == TAB_NAM   ? JOB_READ_NAM_MODELS
                                                          : JOB_READ_CABS;
        auto* list = self->m_slotList.get();
        auto* dialog = self.get();
        dialog->StartJob (job, [&p, list, dialog] (RackholdThread& thread) {
            for (const int slot : p.fetchSlots)
                if (list == nullptr || list->GetItemAt (slot) != nullptr)
                    thread.AddReadItem (slot, dialog->DeviceLocation (slot));
        });
    };
    if (n > 10 && m_services.settings != nullptr && m_services.settings->m_promptManagerWaitTime && m_services.language != nullptr)
    {
        m_questionOpen = true;
        Dialogs::Get().AskYesNo (Dialogs::Icon::Warning, m_titleText,
                                 Text (68, "Large Manage operations increase waiting times.\n\nDo you wish to continue?"), "OK",
                                 "Cancel", [self, fetch] (bool ok) {
                                     if (self == nullptr)
                                         return;
                                     self->m_questionOpen = false;
                                     if (ok)
                                         fetch();
                                 });
        return;
    }
    fetch();
}

bool RackholdDialog::TakeFetchedData (const RackholdThread& worker)
{
    auto& page = *m_currentPage;
    bool complete = true;
    for (const int slot : page.fetchSlots)
    {
        juce::MemoryBlock data;
        if (! worker.GetItemData (slot, data) || data.getSize() == 0)
        {
            complete = false;
            continue;
        }
        if (IsCabTab())
        {
            juce::MemoryBlock raw;
            if (! DecodeCabDump (data, raw))
            {
                complete = false;
                continue;
            }
            data = std::move (raw);
        }
        page.slots.SetSlotData (slot, data, false);
    }
    return complete;
}

void RackholdDialog::ApplyPendingOperation()
{
    auto& page = *m_currentPage;
    if (! page.opPending)
        return;
    switch (page.opType)
    {
        case 0: page.opPending = false; break;
        case 1: ApplyCopy (true); break;
        case 3: ApplyCopy (false); break;
        case 4: ApplyDragCopy (true); DeselectAll(); break;
        case 5: ApplyDragCopy (false); DeselectAll(); break;
        case 6: ApplySwap(); DeselectAll(); break;
        case 7: ExportSlotsToFiles(); break;
        case 8: AuditionCabToScratchpad(); break;
        case 9: ApplyAlphabetize(); break;
        default: page.opPending = false; DeselectAll(); break;
    }
}

// Bulk jobs ------------------------------------------------------------------------------------

void RackholdDialog::StartBulkJob (int job, const char* refusal)
{
    if (m_jobs.HasJob() || m_currentTab != TAB_PRESETS)
        return;
    auto& page = *m_currentPage;
    if (page.slots.FindMarkedSlot (0) >= 0)
    {
        Dialogs::Get().ShowMessage (Dialogs::Icon::Info, "Rigwright III", refusal);
        return;
    }
    const auto selected = SelectedSlots();
    if (selected.isEmpty())
        return;
    for (const int slot : selected)
        page.slots.MarkSlotForUpdate (slot);
    StartJob (job, [&selected] (RackholdThread& thread) {
        for (const int slot : selected)
            thread.AddReadItem (slot, slot);
    });
}

void RackholdDialog::ResetAmpBlocks()
{
    StartBulkJob (HasSoftAmpReset (m_deviceInfo) ? JOB_MODEL : JOB_REBUILD_AMP_CHANNELS,
                  "The \"Resets Amp Blocks\" operation can not be run.\n\nThere are presets marked for modifications. "
                  "Please update the modified presets or revert their changes and try again.");
}

void RackholdDialog::SaveAllBlocksToLibrary()
{
    StartBulkJob (JOB_SAVE_BLOCKS_TO_LIBRARY, "The operation can not be run.\n\nThere are presets marked for modifications. "
                                              "Please update the modified presets or revert their changes and try again.");
}

// The slot menu --------------------------------------------------------------------------------

juce::Array<int> RackholdDialog::SlotMenuItems() const
{
    juce::Array<int> ids;
    if (const auto* table = GetRackholdSlotMenu (m_currentTab))
        for (auto* row = table; row->id != MENU_TABLE_END; ++row)
            ids.add (row->id == MENU_SEPARATOR ? 0 : row->id);
    return ids;
}

bool RackholdDialog::IsSelectionQueryable() const
{
    if (m_slotList == nullptr)
        return false;
    juce::Array<ScrollableListCell*> cells;
    m_slotList->GetSelectedCells (cells);
    for (auto* cell : cells)
        if (! cell->IsQueryable())
            return false;
    return true;
}

bool RackholdDialog::IsSelectionOneRun() const
{
    auto slots = SelectedSlots();
    slots.sort();
    return slots.size() > 1 && slots.getLast() - slots.getFirst() + 1 == slots.size();
}

int RackholdDialog::CountSelectedEmpty()
{
    int count = 0;
    for (const int slot : SelectedSlots())
        if ((IsCabTab() && IsCabSlotEmpty (slot)) || (m_currentTab == TAB_NAM && IsNamSlotEmpty (slot)))
            ++count;
    return count;
}

bool RackholdDialog::IsSlotMenuItemEnabled (int id)
{
    if (m_slotList == nullptr)
        return false;
    const int d = m_slotList->GetSelectedCount();
    const bool queryable = IsSelectionQueryable();
    switch (id)
    {
        case ID_SELECT_ALL: return true;
        case ID_RENAME:
        {
            if (d != 1 || CountSelectedEmpty() > 0)
                return false;
            auto* cell = m_slotList->GetCell (SelectedSlots().getFirst());
            return cell != nullptr && cell->IsRenameEnabled();
        }
        case ID_CLEAR: return IsCabTab() ? CountSelectedEmpty() < d : d > 0;
        case ID_COPY:
        case ID_CUT:
        case ID_EXPORT: return d > 0 && queryable;
        case ID_PASTE: return ! m_currentPage->clipboard.empty();
        case ID_LOAD:
        {
            if (m_currentTab == TAB_NAM || d != 1)
                return false;
            if (IsCabTab())
                return queryable;
            int flags = 0;
            m_currentPage->slots.GetSlotFlags (SelectedSlots().getFirst(), flags);
            return (flags & DEVICE_SLOT::DATA_CHANGED) == 0;
        }
        case ID_IMPORT: return d == 1;
        case ID_REVERT: return d > 0;
        case ID_RESET_AMPS: return m_currentTab == TAB_PRESETS && d > 0;
        case ID_AUDITION: return IsCabTab() && d == 1 && queryable && CountSelectedEmpty() == 0;
        case ID_SAVE_BLOCKS: return m_currentTab == TAB_PRESETS && d > 0 && queryable;
        case ID_ALPHABETIZE: return d > 1 && IsSelectionOneRun();
        default: return false;
    }
}

bool RackholdDialog::RunSlotMenuItem (int id)
{
    switch (id)
    {
        case ID_SELECT_ALL:
            if (m_slotList != nullptr)
                m_slotList->SelectAll (true);
            break;
        case ID_RENAME: return ! StartRename();
        case ID_CLEAR: ClearSelectedSlots(); break;
        case ID_COPY: PrepareCopyOrCut (true); break;
        case ID_CUT: PrepareCopyOrCut (false); break;
        case ID_PASTE: PasteClipboard(); break;
        case ID_LOAD: LoadSelectedPreset(); break;
        case ID_REVERT: RevertSlots (false); break;
        case ID_RESET_AMPS: ResetAmpBlocks(); break;
        case ID_SAVE_BLOCKS: SaveAllBlocksToLibrary(); break;
        case ID_ALPHABETIZE: PrepareAlphabetize(); break;
        case ID_IMPORT: ImportFileToSelectedSlot(); break;
        case ID_EXPORT: PrepareExport(); break;
        case ID_AUDITION: PrepareCabAudition(); break;
        default: break;
    }
    UpdateSelectionStatus();
    return true;
}

bool RackholdDialog::ShowSlotMenu()
{
    const auto* table = GetRackholdSlotMenu (m_currentTab);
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
