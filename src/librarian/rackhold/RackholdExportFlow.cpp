/*
 * Exports the selected slots in two stages. PrepareExport records the selection in page.opSlots,
 * drops the cached contents and starts a fresh read; ExportSlotsToFiles then asks for a
 * destination and writes what was read. The choosers answer through callbacks, so the slots and
 * the tab are captured by value and checked again before anything is written. Writing goes slot by
 * slot and stops at the first one that fails.
 */
#include "librarian/rackhold/RackholdExportFlow.h"

#include "content/CabDump.h"
#include "core/Dialogs.h"
#include "core/GeneralHelpers.h"
#include "core/OutsideFileName.h"
#include "core/SafeFileWrite.h"
#include "core/SaveFileChoice.h"
#include "librarian/RackholdImport.h"
#include "librarian/flows/RackholdDialogDevice.h"
#include "librarian/rackhold/RackholdTransfers.h"
#include "model/settings/GlobalConfiguration.h"

namespace
{
constexpr const char* kExportTitleFallback = "Export Preset";
} // namespace

// A marked slot anywhere on the page blocks the export, not just one within the selection, because
// the fresh read below would not contain the unsaved change.
void RackholdExportFlow::PrepareExport()
{
    auto& page = *m_context.session.page;
    if (page.slots.FindMarkedSlot (0) >= 0)
        return ShowRackholdWarning (m_context, RackholdText (m_context, 74, "There are unsaved modifications pending.\nAll modifications must be saved before exporting "
                                                                           "presets or cabs."));
    const auto selected = m_context.view.SelectedSlots();
    if (selected.isEmpty())
        return;
    m_transfers.ResetPendingOperation (7);
    page.opSlots = selected;
    // Every exported slot is read afresh, so the files hold what the device holds now.
    for (const int slot : selected)
        page.slots.ClearSlotData (slot);
    m_transfers.FetchSlotsThenApply();
}

juce::String RackholdExportFlow::ExportBaseName (int slot) const
{
    // Number and name are joined without their trailing padding: "012 " and "Lead  " give
    // "012_Lead" before it is made legal. A slot with no item gives an empty name.
    const auto* item = m_context.view.ItemAt (slot);
    if (item == nullptr)
        return {};
    // Slot names may hold any printable character, "/" too: the name is made legal.
    return OutsideFileName (item->number.trimEnd() + "_" + item->name.trimEnd(), {}, 4);
}

void RackholdExportFlow::ExportSlotsToFiles()
{
    auto& page = *m_context.session.page;
    const auto slots = page.opSlots;
    juce::String mru;
    if (m_context.settings != nullptr)
        m_context.settings->GetMruDirectory (mru);
    const auto folder = GetRackholdStartFolder (mru);
    const auto title = RackholdText (m_context, 37, kExportTitleFallback);
    const int tab = m_context.session.tab;
    juce::WeakReference<RackholdExportFlow> self (this);
    // Both choosers end here. An empty chosenFolder means cancelled; an empty single means that a
    // name is made for each slot inside the folder.
    const auto finish = [self, slots, tab] (juce::File chosenFolder, juce::File single) {
        // Closed or on another tab meanwhile: the slots the choice was for are gone.
        if (self == nullptr || self->m_context.session.tab != tab || ! self->m_context.view.IsShown())
            return;
        auto& p = *self->m_context.session.page;
        // Cleared ahead of the cancel check, so that cancelling ends the operation as well.
        p.opPending = false;
        if (chosenFolder == juce::File())
            return; // cancelled: nothing written
        const bool complete = self->WriteExportFiles (slots, chosenFolder, single);
        // The next import starts where this export went: that is where its files are.
        if (auto* settings = self->m_context.settings)
            settings->m_mruDirectory = settings->m_mruDirImport = chosenFolder.getFullPathName();
        // After an incomplete export there is no bubble, as WriteExportFiles has already shown why
        // it stopped.
        if (complete && self->m_showBubble)
            self->m_showBubble ("Export complete.");
    };
    if (slots.size() == 1)
    {
        ChooseFileToSave (title, OutsideNameFile (folder, ExportBaseName (slots[0]), ".syx", "slot"), "*.syx",
                          [finish] (juce::File file) {
                              if (file == juce::File())
                                  return finish ({}, {});
                              // The extension is appended, never swapped in, so a typed "Lead.v2"
                              // becomes "Lead.v2.syx" and keeps its ".v2".
                              if (! file.hasFileExtension (".syx"))
                                  file = file.getSiblingFile (file.getFileName() + ".syx");
                              finish (file.getParentDirectory(), file);
                          });
        return;
    }
    Dialogs::Get().ChooseFolder (title, folder, [finish] (juce::File chosen) { finish (chosen, {}); });
}

// Works on the cached contents of the slot, so it must run before WriteExportFiles clears them.
// False means that nothing was cached, the contents were empty or a cab could not be encoded.
bool RackholdExportFlow::MakeExportData (int slot, juce::MemoryBlock& out)
{
    const auto& session = m_context.session;
    juce::MemoryBlock data;
    if (! session.page->slots.GetSlotData (slot, data) || data.getSize() == 0)
        return false;
    if (session.tab == RACKHOLD_TAB_CABS)
        return EncodeCabDumpForModel (data, 0, 0, session.info, session.caps, out);
    if (session.tab == RACKHOLD_TAB_PLENIX_CABS)
    {
        juce::Array<int32_t> banks;
        m_context.device.GetUserCabBanks (true, banks);
        // The dump is addressed to the first user cab bank the device reports; with no bank there
        // is nothing to address, and the slot counts as not exportable.
        return ! banks.isEmpty() && EncodeCabDump (data, session.info.model, banks[0], 0, out);
    }
    // Presets and NAM models are written exactly as they were read, with no further encoding.
    out = std::move (data);
    return true;
}

// Files written before a failure stay on disk; the slots after it are not tried.
bool RackholdExportFlow::WriteExportFiles (const juce::Array<int>& slots, const juce::File& folder, const juce::File& single)
{
    const auto& title = m_context.session.title;
    for (const int slot : slots)
    {
        juce::MemoryBlock data;
        const bool made = MakeExportData (slot, data);
        // The contents were copied into data above, so the cached copy is dropped whether or not
        // the encoding worked.
        m_context.session.page->slots.ClearSlotData (slot);
        const auto name = ExportBaseName (slot);
        if (! made)
        {
            // An empty cab slot is never read, and a read may fail: say where it stopped.
            const auto* item = m_context.view.ItemAt (slot);
            // Without an item the label is the slot index counted from 1, so slot 4 is reported as
            // "5".
            const auto label = item != nullptr ? item->number.trim() + " " + item->name.trim() : juce::String (slot + 1);
            Dialogs::Get().ShowMessage (Dialogs::Icon::Warning, title,
                                        "The export stopped at \"" + label + "\": the slot holds nothing to export.");
            return false;
        }
        juce::String path = single.getFullPathName();
        // With a single file its path is used as chosen; MakeUniqueFile is only reached, and only
        // then fills path, for a folder export.
        if (single == juce::File() && ! MakeUniqueFile (folder.getFullPathName(), name, ".syx", false, path))
        {
            Dialogs::Get().ShowMessage (Dialogs::Icon::Warning, title,
                                        "The export stopped at \"" + name + "\": no file name could be made for it.");
            return false;
        }
        const juce::File file (path);
        // Leaves an existing folder as it is. If the folder cannot be made, the write below fails
        // and reports it.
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
