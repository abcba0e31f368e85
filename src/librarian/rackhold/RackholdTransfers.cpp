/*
 * Carries a slot operation across the wait for the device. A Prepare method or CommitRename
 * records type, slots and target in the session page, and FetchSlotsThenApply checks them and
 * starts a read job for slots whose content the mirror lacks. When that job ends, FinishJob takes
 * its data into the mirror and calls ApplyPendingOperation, which hands over to the edits or a
 * hook; with nothing to read that call comes at once. Bulk jobs and the save skip the pending
 * operation and fill their worker directly. The page is shared state, so the operation must be set
 * up before the fetch.
 */
#include "librarian/rackhold/RackholdTransfers.h"

#include "content/CabDump.h"
#include "core/Dialogs.h"
#include "librarian/flows/RackholdJobFlow.h"
#include "librarian/rackhold/RackholdSlotEdits.h"
#include "librarian/flows/RackholdThread.h"
#include "model/settings/GlobalConfiguration.h"

namespace
{
// From this firmware on the device resets an amp's channels itself.
bool HasSoftAmpReset (const DEVICE_INFO& info)
{
    // The minor number counts only within major 28: 28.5 fails, 28.6 passes, and 29.0 passes
    // whatever its minor number.
    const uint32_t major = FirmwareMajor (info);
    return major > 28 || (major == 28 && info.minor >= 6);
}
} // namespace

// Both slot lists are emptied so that nothing from an earlier operation is read or applied.
// Callers therefore fill in slots and target after this call. A target of -1 means the operation
// has none, which skips the drop checks.
void RackholdTransfers::ResetPendingOperation (int opType)
{
    auto& page = *m_context.session.page;
    page.opPending = true;
    page.fetchSlots.clearQuick();
    page.opSlots.clearQuick();
    page.opTarget = -1;
    page.opType = opType;
}

int RackholdTransfers::DeviceLocation (int slot) const
{
    const auto& session = m_context.session;
    // Presets and NAM models are addressed by slot number. A slot outside the item list is also
    // returned unchanged, which keeps the index below within range.
    if (session.tab == RACKHOLD_TAB_PRESETS || session.tab == RACKHOLD_TAB_NAM || slot < 0
        || slot >= (int) session.page->items.size())
        return slot;
    return session.page->items[(size_t) slot].id;
}

void RackholdTransfers::PrepareCopyOrCut (bool copy)
{
    // Copy and cut differ only in the type: 1 keeps the sources, 3 does not.
    ResetPendingOperation (copy ? 1 : 3);
    m_context.session.page->opSlots = m_context.view.SelectedSlots();
    FetchSlotsThenApply();
}

void RackholdTransfers::PrepareAlphabetize()
{
    ResetPendingOperation (9);
    m_context.session.page->opSlots = m_context.view.SelectedSlots();
    FetchSlotsThenApply();
}

void RackholdTransfers::PrepareDrop (int listChange, const juce::Array<int>& dragged, int target)
{
    auto& page = *m_context.session.page;
    // Any earlier operation is dropped first, so the early returns below leave nothing pending.
    page.opPending = false;
    page.opType = 0;
    if (dragged.isEmpty() || target < 0)
        return;
    bool moves = false;
    // Something moves when at least one landing slot was not dragged. Slots 3 and 4 dropped on 3
    // land on 3 and 4, so nothing happens; dropped on 4 they land on 4 and 5, and 5 is new.
    for (int k = 0; k < dragged.size(); ++k)
        moves = moves || ! dragged.contains (target + k);
    if (! moves)
        return; // dropped onto themselves
    // A list change within the range becomes the operation type one above it; any other becomes
    // type 0, which edits nothing when applied.
    ResetPendingOperation (listChange >= SLC_DROP_OPERATION_2 && listChange <= SLC_DROP_OPERATION_3 ? listChange + 1 : 0);
    page.opSlots = dragged;
    page.opTarget = target;
    FetchSlotsThenApply();
}

// Puts the cell's new name into the mirror, then uses a type 0 operation just to read the slot's
// content if it is absent. The slot goes straight into fetchSlots because opSlots stays empty, so
// the question about long waits does not come up for a rename.
void RackholdTransfers::CommitRename()
{
    auto& view = m_context.view;
    if (view.SelectedCount() != 1)
        return;
    const int slot = view.SelectedSlots().getFirst();
    const auto* item = view.ItemAt (slot);
    if (item == nullptr)
        return;
    auto& page = *m_context.session.page;
    page.slots.SetSlotName (slot, item->name, true);
    view.ApplyCellStyle (slot, 1);
    ResetPendingOperation (0);
    juce::MemoryBlock data;
    if (! page.slots.GetSlotData (slot, data) || data.getSize() == 0)
        page.fetchSlots.add (slot);
    FetchSlotsThenApply();
}

// Works in three stages: a drop's target range is checked, a large operation is confirmed, then
// the missing content is read or the operation applied. The checks come first so that the user
// isn't asked about a drop that will be refused.
void RackholdTransfers::FetchSlotsThenApply()
{
    auto& session = m_context.session;
    auto& page = *session.page;
    if (! page.opPending)
        return;
    const int n = page.opSlots.size();
    const int total = page.slots.GetNumSlots();
    const auto warn = [this] (int id, const char* fallback) { ShowRackholdWarning (m_context, RackholdText (m_context, id, fallback)); };
    if (page.opTarget != -1)
    {
        // The last slot written: three items dropped on 10 end at 12, so the list needs at least
        // 13 slots.
        const int last = page.opTarget + n - 1;
        if (last >= total)
            return warn (57, "Unable to complete the drop operation.\nThe number of dragged items is greater than the available target items.");
        // A swap can't have a slot that is both source and target. The other drop types may
        // overlap their sources.
        if (page.opType == 6)
            for (int i = page.opTarget; i <= last; ++i)
                if (page.opSlots.contains (i))
                    return warn (58, "Unable to complete the drop operation.\nThe target overlaps with one or more dragged items.");
        // Targets are tested as well as sources, because their content may be read below too.
        for (int i = page.opTarget; i <= last; ++i)
            if (! m_context.view.IsCellQueryable (i))
                return warn (59, "Unable to complete the drop operation.\nThe target contains one or more items that can not be queried.");
    }
    // The question is answered later, when this object may already be gone, so both callbacks test
    // the weak reference before they touch it.
    juce::WeakReference<RackholdTransfers> self (this);
    auto fetch = [self, n, total] {
        if (self == nullptr)
            return;
        auto& context = self->m_context;
        auto& p = *context.session.page;
        // A read is needed only for a slot in range, not listed yet, not emptied and with no data
        // in the mirror. The test on fetchSlots keeps a slot that is both source and target from
        // being read twice.
        const auto needsRead = [&] (int slot) {
            if (slot < 0 || slot >= total || p.fetchSlots.contains (slot))
                return false;
            int flags = 0;
            p.slots.GetSlotFlags (slot, flags);
            if ((flags & DEVICE_SLOT::EMPTIED) != 0 || RackholdCabSlotReadsEmpty (context, slot))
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
        const int tab = context.session.tab;
        const int job = tab == RACKHOLD_TAB_PRESETS ? JOB_READ_PRESETS : tab == RACKHOLD_TAB_NAM ? JOB_READ_NAM_MODELS : JOB_READ_CABS;
        auto* flow = self.get();
        flow->m_hooks.startJob (job, [&p, flow] (RackholdThread& thread) {
            // Slots without a cell are left out. Each item carries its slot number beside the
            // device location, and TakeFetchedData later asks for the data by that slot number.
            for (const int slot : p.fetchSlots)
                if (flow->m_context.view.ItemAt (slot) != nullptr)
                    thread.AddReadItem (slot, flow->DeviceLocation (slot));
        });
    };
    auto* settings = m_context.settings;
    // The question starts at 11 slots; 10 go ahead without it. Only the operation's own slots are
    // counted, not a drop's targets, and the user's setting can turn it off.
    if (n > 10 && settings != nullptr && settings->m_promptManagerWaitTime && m_context.language != nullptr)
    {
        session.questionOpen = true;
        Dialogs::Get().AskYesNo (Dialogs::Icon::Warning, session.title,
                                 RackholdText (m_context, 68, "Large Manage operations increase waiting times.\n\nDo you wish to continue?"),
                                 "OK", "Cancel", [self, fetch] (bool ok) {
                                     if (self == nullptr)
                                         return;
                                     // Cleared for either answer and before the fetch, so the
                                     // session doesn't still count as waiting for a reply when the
                                     // job starts.
                                     self->m_context.session.questionOpen = false;
                                     if (ok)
                                         fetch();
                                 });
        return;
    }
    fetch();
}

// A missing or undecodable item makes the result false but doesn't stop the loop, so the remaining
// slots still reach the mirror.
bool RackholdTransfers::TakeFetchedData (const RackholdThread& worker)
{
    auto& page = *m_context.session.page;
    bool complete = true;
    for (const int slot : page.fetchSlots)
    {
        juce::MemoryBlock data;
        if (! worker.GetItemData (slot, data) || data.getSize() == 0)
        {
            complete = false;
            continue;
        }
        // Cab content arrives as a dump and is decoded before it is stored; other tabs store the
        // bytes as read.
        if (IsRackholdCabTab (m_context.session.tab))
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

// Does nothing unless an operation is pending. Types 0 and unlisted ones end here by clearing the
// flag, while the others pass control to the edits or a hook. The drop types 4 to 6 also clear the
// selection, after the edit has run.
void RackholdTransfers::ApplyPendingOperation()
{
    auto& page = *m_context.session.page;
    if (! page.opPending)
        return;
    auto& view = m_context.view;
    switch (page.opType)
    {
        case 0: page.opPending = false; break;
        case 1: m_edits.ApplyCopy (true); break;
        case 3: m_edits.ApplyCopy (false); break;
        case 4: m_edits.ApplyDragCopy (true); view.DeselectAll(); break;
        case 5: m_edits.ApplyDragCopy (false); view.DeselectAll(); break;
        case 6: m_edits.ApplySwap(); view.DeselectAll(); break;
        case 7: m_hooks.exportSlots(); break;
        case 8: m_hooks.auditionCab(); break;
        case 9: m_edits.ApplyAlphabetize(); break;
        default: page.opPending = false; view.DeselectAll(); break;
    }
}

void RackholdTransfers::FinishJob (int job, std::unique_ptr<RackholdThread> ended)
{
    // For a job that reads nothing this is true without touching the mirror.
    const bool fetched = ! RackholdJobFlow::IsReadJob (job) || TakeFetchedData (*ended);
    if (RackholdJobFlow::IsSaveJob (job))
        ReportSave (*ended);
    // The worker's data and failure texts have been taken by now. It is released before the
    // operation is applied or the refresh requested, so nothing below may use it.
    ended.reset();
    if (RackholdJobFlow::IsReadJob (job))
    {
        // Applied without the content a cut or move would empty its sources while the
        // copies carry nothing, and SAVE would then lose those slots.
        if (fetched)
            ApplyPendingOperation();
        else
        {
            m_context.session.page->opPending = false;
            ShowRackholdWarning (m_context, RackholdText (m_context, 59, "Unable to complete the drop operation.\nThe target contains one or more items that can not be queried."));
        }
    }
    if (job == JOB_SAVE_BLOCKS_TO_LIBRARY && m_hooks.requestRefresh)
        m_hooks.requestRefresh (false, true, false);
}

void RackholdTransfers::ReportSave (const RackholdThread& ended)
{
    // A save that ends says so: the slots it wrote are no longer marked, the others are.
    juce::Array<int> left;
    // Success is judged by the marks left in the mirror, not by a result from the worker, which
    // only supplies the reason for each slot.
    m_context.session.page->slots.GetMarkedSlots (left);
    if (left.isEmpty())
    {
        if (m_hooks.showBubble)
            m_hooks.showBubble ("Save complete.");
        return;
    }
    juce::StringArray why;
    for (const int slot : left)
    {
        const auto* item = m_context.view.ItemAt (slot);
        // Without a cell the slot's number is counted from 1, so slot 0 is reported as 1, with an
        // empty name.
        why.add (RackholdSaveFailureLine (item != nullptr ? item->number : juce::String (slot + 1),
                                          item != nullptr ? item->name : juce::String(), ended.GetItemFailure (slot)));
    }
    Dialogs::Get().ShowMessage (Dialogs::Icon::Warning, m_context.session.title, RackholdSaveReport (left.size(), why));
}

// Bulk jobs ------------------------------------------------------------------------------------

void RackholdTransfers::StartBulkJob (int job, const char* refusal)
{
    if (m_jobs.HasJob() || m_context.session.tab != RACKHOLD_TAB_PRESETS)
        return;
    auto& page = *m_context.session.page;
    // Any marked slot in the bank refuses the job, selected or not. This comes before the
    // selection is marked below, so a refused run leaves the slots as they were.
    if (page.slots.FindMarkedSlot (0) >= 0)
    {
        Dialogs::Get().ShowMessage (Dialogs::Icon::Info, "Rigwright III", refusal);
        return;
    }
    const auto selected = m_context.view.SelectedSlots();
    if (selected.isEmpty())
        return;
    for (const int slot : selected)
        page.slots.MarkSlotForUpdate (slot);
    // The tab test above leaves only presets, whose slot number is also their device location. The
    // selection is captured by reference, so startJob has to call this before it returns.
    m_hooks.startJob (job, [&selected] (RackholdThread& thread) {
        for (const int slot : selected)
            thread.AddReadItem (slot, slot);
    });
}

void RackholdTransfers::ResetAmpBlocks()
{
    // Firmware from 28.6 on is given JOB_MODEL, older firmware the job that rebuilds the channels.
    StartBulkJob (HasSoftAmpReset (m_context.session.info) ? JOB_MODEL : JOB_REBUILD_AMP_CHANNELS,
                  "The \"Resets Amp Blocks\" operation can not be run.\n\nThere are presets marked for modifications. "
                  "Please update the modified presets or revert their changes and try again.");
}

void RackholdTransfers::SaveAllBlocksToLibrary()
{
    StartBulkJob (JOB_SAVE_BLOCKS_TO_LIBRARY, "The operation can not be run.\n\nThere are presets marked for modifications. "
                                              "Please update the modified presets or revert their changes and try again.");
}

void RackholdTransfers::WriteMarkedSlots()
{
    if (m_jobs.HasJob())
        return;
    const auto& session = m_context.session;
    auto& page = *session.page;
    // Unlike DeviceLocation, this gives -1 for a slot without a cell or beyond the item list, so
    // the planner isn't handed a plain slot number as a cab id.
    const auto location = [this, &page, tab = session.tab] (int slot) {
        if (m_context.view.ItemAt (slot) == nullptr || slot >= (int) page.items.size())
            return -1;
        return tab == RACKHOLD_TAB_PRESETS || tab == RACKHOLD_TAB_NAM ? slot : page.items[(size_t) slot].id;
    };
    const auto isEmpty = [this] (int slot) { return RackholdCabSlotReadsEmpty (m_context, slot) || RackholdNamSlotReadsEmpty (m_context, slot); };
    // The plan is made from the mirror before a job exists, so an empty plan ends here without
    // starting one.
    const auto writes = PlanRackholdWrites (session.tab, page.slots, page.emptySlotData, location, isEmpty);
    if (writes.empty())
        return;
    m_hooks.startJob (RackholdWriteJob (session.tab), [&writes] (RackholdThread& thread) {
        for (const auto& w : writes)
            thread.AddWriteItem (w.slot, w.location, w.data, w.rename, w.name);
    });
}
