/*
 * Two routes send material for listening. Request stores a browser entry id that Perform later
 * looks up and sends according to the current tab, keeping the request where a preset or cab is
 * refused. PrepareCabAudition instead puts one slot of the list into the page's opSlots, and
 * AuditionCabToScratchpad sends that slot's data at once or after a fetch.
 */
#include "librarian/rackhold/RackholdAudition.h"

#include "content/NamDumpCodec.h"
#include "content/NamModelRecord.h"
#include "librarian/flows/RackholdDialogDevice.h"
#include "librarian/rackhold/RackholdImportFlow.h"
#include "librarian/rackhold/RackholdTransfers.h"

#include <cstring>
#include <memory>

namespace
{
constexpr int kEditBuffer = 127;

/** The metadata a NAM slot shows: the record's first 272 bytes. */
NAM_SLOT_INFO SlotInfoOf (const NAM_MODEL_RECORD& record)
{
    static_assert (sizeof (NAM_SLOT_INFO) <= sizeof (NAM_MODEL_RECORD));
    NAM_SLOT_INFO info;
    std::memcpy (static_cast<void*> (&info), &record, sizeof (info));
    return info;
}
} // namespace

void RackholdAudition::Request (bool has, int entryId)
{
    // Must come before the new values are stored: it clears m_hasSelection, and it discards the
    // previous entry's converted cab data, which m_prepared would otherwise pass off as the new
    // entry's.
    Drop();
    m_selectedId = entryId;
    m_hasSelection = has;
}

void RackholdAudition::Reset()
{
    Drop();
    m_selectedId = -1;
}

void RackholdAudition::Drop()
{
    m_hasSelection = false;
    m_prepared = false;
    m_data.reset();
}

void RackholdAudition::PrepareCabAudition()
{
    auto& view = m_context.view;
    if (! IsRackholdCabTab (m_context.session.tab) || view.SelectedCount() != 1)
        return;
    m_transfers.ResetPendingOperation (8);
    const int slot = view.SelectedSlots().getFirst();
    // AuditionCabToScratchpad takes its slot from opSlots and stops unless there is exactly one.
    m_context.session.page->opSlots.add (slot);
    juce::MemoryBlock data;
    if (m_context.session.page->slots.GetSlotData (slot, data) && data.getSize() > 0)
        return AuditionCabToScratchpad();
    m_transfers.FetchSlotsThenApply();
}

void RackholdAudition::AuditionCabToScratchpad()
{
    auto& page = *m_context.session.page;
    // Cleared ahead of the checks, so an early return can't leave the operation pending.
    page.opPending = false;
    if (! IsRackholdCabTab (m_context.session.tab) || page.opSlots.size() != 1)
        return;
    juce::MemoryBlock data;
    int32_t bank = 0;
    if (! page.slots.GetSlotData (page.opSlots[0], data) || data.getSize() == 0 || ! m_context.device.GetScratchpadCabBank (bank))
        return;
    m_context.device.ImportUserCab (bank, m_hooks.scratchpad(), data);
}

void RackholdAudition::Perform()
{
    if (! m_hasSelection)
        return;
    // Looked up by id on each attempt, because the entry may vanish between ticks; the request
    // then ends.
    auto* entry = m_hooks.findEntry (m_selectedId);
    if (entry == nullptr)
        return Drop();
    auto& device = m_context.device;
    const int tab = m_context.session.tab;
    if (tab == RACKHOLD_TAB_PRESETS)
    {
        // A busy manager refuses it: the request stays and goes on a later tick.
        if (! device.PastePreset (kEditBuffer, kEditBuffer, entry->data))
            return;
        Drop();
        m_hooks.clearDropHighlight();
        return;
    }
    if (IsRackholdCabTab (tab))
    {
        int32_t bank = 0;
        if (! device.GetScratchpadCabBank (bank))
            return Drop();
        // Conversion happens once per request: if ImportUserCab refuses, m_data is kept and the
        // next tick only repeats the send.
        if (! m_prepared)
        {
            if (! m_import.MakeSlotData (*entry, m_data))
                return Drop();
            m_prepared = true;
        }
        if (device.ImportUserCab (bank, m_hooks.scratchpad(), m_data))
            Drop();
        return;
    }
    if (tab != RACKHOLD_TAB_NAM || ! device.CanInstallNamModels())
        return Drop();
    if (device.IsDownloadBusy())
        return;
    auto record = std::make_unique<NAM_MODEL_RECORD>();
    bool queued = false, haveRecord = false;
    // The size test protects the copy below; a shorter file leaves both flags false, so nothing is
    // sent.
    if (entry->kind == BROWSER_KIND_NAM_FILE && entry->data.getSize() >= sizeof (NAM_MODEL_RECORD))
    {
        std::memcpy (static_cast<void*> (record.get()), entry->data.getData(), sizeof (NAM_MODEL_RECORD));
        haveRecord = true;
        queued = device.InstallNamModel (*record);
    }
    else if (entry->kind == BROWSER_KIND_NAM_DUMP)
    {
        uint8_t bank = 0;
        uint16_t slot = 0;
        haveRecord = DecodeNamDump (entry->data, *record, bank, slot);
        queued = device.InstallNamDump (entry->data);
    }
    // Unlike presets and cabs, a NAM request ends even if the install was refused; waiting happens
    // only at the busy test above.
    Drop();
    if (queued && haveRecord)
        device.SetNamSlot (SlotInfoOf (*record));
}
