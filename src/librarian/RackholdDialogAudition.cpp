#include "librarian/RackholdDialog.h"

#include "content/NamDumpCodec.h"
#include "content/NamModelRecord.h"
#include "librarian/flows/RackholdDialogDevice.h"
#include "librarian/Vort3BrowserList.h"
#include "widgets/VexlScrollableListCtrl.h"

#include <cstring>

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

void RackholdDialog::PrepareCabAudition()
{
    if (! IsCabTab() || m_slotList == nullptr || m_slotList->GetSelectedCount() != 1)
        return;
    ResetPendingOperation (8);
    const int slot = SelectedSlots().getFirst();
    m_currentPage->opSlots.add (slot);
    juce::MemoryBlock data;
    if (m_currentPage->slots.GetSlotData (slot, data) && data.getSize() > 0)
        return AuditionCabToScratchpad();
    FetchSlotsThenApply();
}

void RackholdDialog::AuditionCabToScratchpad()
{
    auto& page = *m_currentPage;
    page.opPending = false;
    if (! IsCabTab() || page.opSlots.size() != 1)
        return;
    juce::MemoryBlock data;
    int32_t bank = 0;
    if (! page.slots.GetSlotData (page.opSlots[0], data) || data.getSize() == 0
        || ! m_services.device->GetScratchpadCabBank (bank))
        return;
    m_services.device->ImportUserCab (bank, m_browser != nullptr ? m_browser->GetAuditionScratchpad() : 0, data);
}

void RackholdDialog::DropAuditionRequest()
{
    m_hasBrowserSelection = false;
    m_auditionPrepared = false;
    m_auditionData.reset();
}

void RackholdDialog::PerformAudition()
{
    if (! m_hasBrowserSelection || m_browser == nullptr)
        return;
    auto* entry = m_browser->FindEntry (m_browserSelectedId);
    if (entry == nullptr)
        return DropAuditionRequest();
    auto& device = *m_services.device;
    if (m_currentTab == TAB_PRESETS)
    {
        // A busy manager refuses it: the request stays and goes on a later tick.
        if (! device.PastePreset (kEditBuffer, kEditBuffer, entry->data))
            return;
        DropAuditionRequest();
        if (m_slotList != nullptr)
            m_slotList->SetDropHighlight (-1, false, true);
        return;
    }
    if (IsCabTab())
    {
        int32_t bank = 0;
        if (! device.GetScratchpadCabBank (bank))
            return DropAuditionRequest();
        if (! m_auditionPrepared)
        {
            if (! MakeSlotData (*entry, m_auditionData))
                return DropAuditionRequest();
            m_auditionPrepared = true;
        }
        if (device.ImportUserCab (bank, m_browser->GetAuditionScratchpad(), m_auditionData))
            DropAuditionRequest();
        return;
    }
    if (m_currentTab != TAB_NAM || ! device.CanInstallNamModels())
        return DropAuditionRequest();
    if (device.IsDownloadBusy())
        return;
    auto record = std::make_unique<NAM_MODEL_RECORD>();
    bool queued = false, haveRecord = false;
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
    DropAuditionRequest();
    if (queued && haveRecord)
        device.SetNamSlot (SlotInfoOf (*record));
}
