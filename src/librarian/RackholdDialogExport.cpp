#include "librarian/RackholdDialog.h"

#include "content/CabDump.h"
#include "core/Dialogs.h"
#include "core/GeneralHelpers.h"
#include "core/OutsideFileName.h"
#include "core/SafeFileWrite.h"
#include "librarian/flows/RackholdDialogDevice.h"
#include "librarian/RackholdImport.h"
#include "model/settings/GlobalConfiguration.h"
#include "widgets/VexlScrollableListCtrl.h"

namespace
{
constexpr const char* kExportTitleFallback = "Export Preset";
} // namespace

void RackholdDialog::PrepareExport()
{
    auto& page = *m_currentPage;
    if (page.slots.FindMarkedSlot (0) >= 0)
        return ShowWarning (74, "There are unsaved modifications pending.\nAll modifications must be saved before exporting "
                                "presets or cabs.");
    const auto selected = SelectedSlots();
    if (selected.isEmpty())
        return;
    ResetPendingOperation (7);
    page.opSlots = selected;
    // Every exported slot is read afresh, so the files hold what the device holds now.
    for (const int slot : selected)
        page.slots.ClearSlotData (slot);
    FetchSlotsThenApply();
}

juce::String RackholdDialog::ExportBaseName (int slot) const
{
    const auto* item = m_slotList != nullptr ? m_slotList->GetItemAt (slot) : nullptr;
    if (item == nullptr)
        return {};
    // Slot names may hold any printable character, "/" too: the name is made legal.
    return OutsideFileName (item->number.trimEnd() + "_" + item->name.trimEnd(), {}, 4);
}

void RackholdDialog::ExportSlotsToFiles()
{
    auto& page = *m_currentPage;
    const auto slots = page.opSlots;
    juce::String mru;
    if (m_services.settings != nullptr)
        m_services.settings->GetMruDirectory (mru);
    const auto folder = GetRackholdStartFolder (mru);
    const auto title = Text (37, kExportTitleFallback);
    const int tab = m_currentTab;
    juce::Component::SafePointer<RackholdDialog> self (this);
    const auto finish = [self, slots, tab] (juce::File chosenFolder, juce::File single) {
        // Closed or on another tab meanwhile: the slots the choice was for are gone.
        if (self == nullptr || self->m_currentTab != tab || ! self->isVisible())
            return;
        auto& p = *self->m_currentPage;
        p.opPending = false;
        if (chosenFolder == juce::File())
            return; // cancelled: nothing written
        const bool complete = self->WriteExportFiles (slots, chosenFolder, single);
        // The next import starts where this export went: that is where its files are.
        if (self->m_services.settings != nullptr)
            self->m_services.settings->m_mruDirectory = self->m_services.settings->m_mruDirImport = chosenFolder.getFullPathName();
        if (complete && self->m_services.showBubble)
            self->m_services.showBubble ("Export complete.");
    };
    if (slots.size() == 1)
    {
        Dialogs::Get().ChooseFile (true, title, OutsideNameFile (folder, ExportBaseName (slots[0]), ".syx", "slot"), "*.syx",
                                   [finish] (juce::File file) {
                                       if (file == juce::File())
                                           return finish ({}, {});
                                       if (! file.hasFileExtension (".syx"))
                                           file = file.getSiblingFile (file.getFileName() + ".syx");
                                       finish (file.getParentDirectory(), file);
                                   });
        return;
    }
    Dialogs::Get().ChooseFolder (title, folder, [finish] (juce::File chosen) { finish (chosen, {}); });
}

bool RackholdDialog::MakeExportData (int slot, juce::MemoryBlock& out)
{
    juce::MemoryBlock data;
    if (! m_currentPage->slots.GetSlotData (slot, data) || data.getSize() == 0)
        return false;
    if (m_currentTab == TAB_CABS)
        return EncodeCabDumpForModel (data, 0, 0, m_deviceInfo, m_deviceLimits, out);
    if (m_currentTab == TAB_PLENIX_CABS)
    {
        juce::Array<int32_t> banks;
        m_services.device->GetUserCabBanks (true, banks);
        return ! banks.isEmpty() && EncodeCabDump (data, m_deviceInfo.model, banks[0], 0, out);
    }
    out = std::move (data);
    return true;
}

bool RackholdDialog::WriteExportFiles (const juce::Array<int>& slots, const juce::File& folder, const juce::File& single)
{
    for (const int slot : slots)
    {
        juce::MemoryBlock data;
        const bool made = MakeExportData (slot, data);
        m_currentPage->slots.ClearSlotData (slot);
        const auto name = ExportBaseName (slot);
        if (! made)
        {
            // An empty cab slot is never read, and a read may fail: say where it stopped.
            const auto* item = m_slotList != nullptr ? m_slotList->GetItemAt (slot) : nullptr;
            const auto label = item != nullptr ? item->number.trim() + " " + item->name.trim() : juce::String (slot + 1);
            Dialogs::Get().ShowMessage (Dialogs::Icon::Warning, m_titleText,
                                        "The export stopped at \"" + label + "\": the slot holds nothing to export.");
            return false;
        }
        juce::String path = single.getFullPathName();
        if (single == juce::File() && ! MakeUniqueFile (folder.getFullPathName(), name, ".syx", false, path))
        {
            Dialogs::Get().ShowMessage (Dialogs::Icon::Warning, m_titleText,
                                        "The export stopped at \"" + name + "\": no file name could be made for it.");
            return false;
        }
        const juce::File file (path);
        folder.createDirectory();
        const auto written = ReplaceFileSafely (file, data);
        if (written.failed())
        {
            Dialogs::Get().ShowMessage (Dialogs::Icon::Warning, "Rigwright III", path + ": " + written.getErrorMessage());
            return false;
        }
    }
    return true;
}
