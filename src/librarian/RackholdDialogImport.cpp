#include "librarian/RackholdDialog.h"

#include "content/NamFileReader.h"
#include "content/NamModelRecord.h"
#include "core/Dialogs.h"
#include "core/SkinArchive.h"
#include "device/link/DeviceModelTables.h"
#include "device/link/SysExUtils.h"
#include "device/presets/PresetTranslatorEra3.h"
#include "librarian/BrowserFileReader.h"
#include "librarian/RackholdImport.h"
#include "librarian/Vort3BrowserList.h"
#include "model/settings/GlobalConfiguration.h"
#include "widgets/ScrollableListCell.h"
#include "widgets/VEXLProgressBar.h"
#include "widgets/VexlScrollableListCtrl.h"

namespace
{
// Far above any dump, IR or model file a user drops; a larger file is no content of ours.
constexpr juce::int64 kImportFileLimit = 128 * 1024 * 1024;

juce::String Quoted (const juce::File& file)
{
    return "\"" + file.getFileName() + "\"";
}

int SysExKindOfTab (int tab)
{
    switch (tab)
    {
        case RackholdDialog::TAB_CABS: return BROWSER_KIND_CAB_DUMP;
        case RackholdDialog::TAB_PLENIX_CABS: return BROWSER_KIND_PLENIX_CAB_DUMP;
        case RackholdDialog::TAB_NAM: return BROWSER_KIND_NAM_DUMP;
        default: return BROWSER_KIND_PRESET;
    }
}

juce::Array<BROWSER_DATA*> PointersTo (const BrowserEntries& entries)
{
    juce::Array<BROWSER_DATA*> pointers;
    for (const auto& entry : entries)
        pointers.add (entry.get());
    return pointers;
}
} // namespace

void RackholdDialog::ShowImportWarning (const juce::String& text)
{
    Dialogs::Get().ShowMessage (Dialogs::Icon::Warning, m_titleText, text);
}

bool RackholdDialog::ValidateImportFile (const juce::File& file, const juce::MemoryBlock& data, bool several)
{
    const auto verdict = JudgeRackholdImport (m_currentTab, file.getFileExtension(), data, m_deviceInfo.model, several);
    if (verdict.accepted)
        return true;
    auto text = verdict.textId != 0 ? Text (verdict.textId, verdict.text.toRawUTF8()) : verdict.text;
    if (verdict.textId == 31)
    {
        uint8_t fileModel = 0;
        ParseSysExHeaderModel (data, fileModel);
        text = text.replace ("<VEXLMODEL>", GetDeviceModelName (fileModel));
    }
    ShowImportWarning (text);
    return false;
}

bool RackholdDialog::AddDroppedFile (const juce::File& file, bool several, BrowserEntries& entries)
{
    const auto name = file.getFileNameWithoutExtension();
    if (! file.existsAsFile())
    {
        ShowImportWarning (Text (67, GetRackholdImportDefault (67).toRawUTF8()));
        return false;
    }
    const auto extension = file.getFileExtension().toLowerCase();
    const auto add = [&] (int kind, const juce::String& entryName) -> BROWSER_DATA& {
        auto entry = std::make_unique<BROWSER_DATA>();
        entry->path = file.getFullPathName();
        entry->name = entryName;
        entry->kind = kind;
        entries.push_back (std::move (entry));
        return *entries.back();
    };

    if (m_currentTab == TAB_NAM && extension == ".nam")
    {
        juce::MemoryBlock bytes;
        auto record = std::make_unique<NAM_MODEL_RECORD>();
        int status = 1;
        if (ReadFileBounded (file, kImportFileLimit, bytes).wasOk() && ParseNamFile (bytes, *record, &status))
        {
            const auto recordName = GetNamTextField (record->name).trim();
            add (BROWSER_KIND_NAM_FILE, recordName.isNotEmpty() ? recordName : name);
            return true;
        }
        ShowImportWarning (status == 2 ? FormatNotNamA2Message (file) : Quoted (file) + " does not contain a valid NAM model.");
        return false;
    }
    if (IsCabTab() && (extension == ".ir" || extension == ".wav"))
    {
        // Read as the browser pane reads them: the halves of a stereo WAV by the setting.
        BROWSER_SCAN_SETTINGS scan;
        scan.mode = m_currentTab;
        scan.deviceModel = m_deviceInfo.model;
        scan.wavChannels = m_services.settings != nullptr ? m_services.settings->m_wavImportFormat : 3;
        const auto before = entries.size();
        ReadBrowserFile (file, scan, [&] (const juce::File&, const juce::String& entryName, int kind, const juce::MemoryBlock* data, bool) {
            auto& entry = add (kind, entryName);
            if (data != nullptr)
                entry.data = *data;
        });
        if (entries.size() > before)
            return true;
        ShowImportWarning (Quoted (file) + (extension == ".ir" ? " is not a valid IR file." : " is not a mono or stereo WAV file."));
        return false;
    }
    auto& entry = add (SysExKindOfTab (m_currentTab), name);
    if (! ReadFileBounded (file, kImportFileLimit, entry.data).wasOk())
    {
        ShowImportWarning (Text (67, GetRackholdImportDefault (67).toRawUTF8()));
        return false;
    }
    return ValidateImportFile (file, entry.data, several);
}

void RackholdDialog::DropFilesOnSlot()
{
    if (m_slotList == nullptr)
        return;
    const int target = m_slotList->GetDropIndex();
    auto* cell = target >= 0 ? m_slotList->GetCell (target) : nullptr;
    if (cell == nullptr)
        return;
    juce::StringArray paths;
    cell->GetDroppedFiles (paths);
    const int total = m_currentPage->slots.GetNumSlots();
    const auto tooMany = [&] (int count) {
        if (target + count - 1 < total)
            return false;
        ShowWarning (57, GetRackholdImportDefault (57).toRawUTF8());
        return true;
    };
    if (paths.isEmpty() || tooMany (paths.size()))
        return;
    const bool several = paths.size() != 1;
    BrowserEntries entries;
    for (const auto& path : paths)
        if (! AddDroppedFile (juce::File (path), several, entries))
            return;
    if (tooMany ((int) entries.size()))
        return;
    if (IsCabTab())
        return StartIrImport (PointersTo (entries), target);
    DeselectAll();
    StoreEntries (PointersTo (entries), target, true);
}

void RackholdDialog::DropBrowserEntries()
{
    if (m_browser == nullptr || m_browser->GetListCtrl() == nullptr || m_slotList == nullptr)
        return;
    const int target = m_slotList->GetDropIndex();
    if (target < 0)
        return;
    if (target + m_browser->GetEntryCount (true) - 1 >= m_currentPage->slots.GetNumSlots())
        return ShowWarning (57, GetRackholdImportDefault (57).toRawUTF8());
    juce::Array<BROWSER_DATA*> entries;
    m_browser->GetSelectedEntries (entries);
    if (IsCabTab())
        return StartIrImport (entries, target);
    DeselectAll();
    StoreEntries (entries, target, false);
}

void RackholdDialog::StoreEntries (const juce::Array<BROWSER_DATA*>& entries, int first, bool notify)
{
    juce::StringArray failed;
    for (int i = 0; i < entries.size(); ++i)
    {
        const int slot = first + i;
        if (m_slotList == nullptr || m_slotList->GetCell (slot) == nullptr)
            continue;
        juce::MemoryBlock data;
        if (MakeSlotData (*entries[i], data) && StoreSlotData (data, slot))
            m_slotList->SetCellSelected (slot, true, false, notify);
        else
            failed.add (entries[i]->name);
    }
    UpdateSelectionStatus();
    ShowFailedImports (failed);
}

void RackholdDialog::ShowFailedImports (const juce::StringArray& names)
{
    // The slots of these stay as they were: stored as emptied, SAVE would erase them.
    if (names.isEmpty())
        return;
    ShowImportWarning ("These could not be imported; their slots were left as they were:\n\n" + names.joinIntoString ("\n"));
}

bool RackholdDialog::MakeSlotData (const BROWSER_DATA& entry, juce::MemoryBlock& out)
{
    if (m_irConverter == nullptr)
        m_irConverter = std::make_unique<IrConverter>();
    RACKHOLD_IMPORT_CONTEXT context;
    context.tab = m_currentTab;
    context.deviceModel = m_deviceInfo.model;
    context.conversion = GetRackholdCabConversion (m_currentTab, m_services.settings);
    if (m_translator == nullptr)
    {
        // Its log of what a translation dropped goes beside the other content files.
        const auto folder = m_services.settings != nullptr ? m_services.settings->GetContentFolder() : juce::String();
        m_translator = std::make_unique<PresetTranslatorEra3> (
            folder.isNotEmpty() ? folder : juce::File::getSpecialLocation (juce::File::tempDirectory).getFullPathName());
    }
    context.translator = m_translator.get();
    return MakeRackholdSlotData (context, *m_irConverter, entry, out);
}

void RackholdDialog::ImportFileToSelectedSlot()
{
    if (m_slotList == nullptr || m_slotList->GetSelectedCount() == 0)
        return;
    const int slot = SelectedSlots().getFirst();
    const int tab = m_currentTab;
    const auto title = tab == TAB_PRESETS ? Text (22, "Import Preset") : tab == TAB_NAM ? Text (25, "Import NAM Model")
                                                                                       : Text (24, "Import User Cab");
    juce::String folder;
    if (m_services.settings != nullptr)
        m_services.settings->GetMruImportDirectory (folder);
    const auto start = GetRackholdStartFolder (folder);
    juce::Component::SafePointer<RackholdDialog> self (this);
    Dialogs::Get().ChooseFile (false, title, start, "*.syx", [self, slot, tab] (juce::File file) {
        if (self == nullptr)
            return;
        if (file != juce::File() && self->m_currentTab == tab && self->isVisible())
        {
            if (self->m_services.settings != nullptr)
                self->m_services.settings->m_mruDirImport = file.getParentDirectory().getFullPathName();
            BROWSER_DATA entry;
            entry.path = file.getFullPathName();
            entry.name = file.getFileNameWithoutExtension();
            entry.kind = SysExKindOfTab (tab);
            if (! ReadFileBounded (file, kImportFileLimit, entry.data).wasOk())
                self->ShowImportWarning (self->Text (67, GetRackholdImportDefault (67).toRawUTF8()));
            else if (self->ValidateImportFile (file, entry.data, false))
                self->StoreEntries ({ &entry }, slot, false);
        }
        self->FocusSlotList();
    });
}

// The IR import thread ---------------------------------------------------------------------

void RackholdDialog::StartIrImport (const juce::Array<BROWSER_DATA*>& entries, int firstSlot)
{
    if (m_irImportThread != nullptr || m_jobs.HasJob())
        return;
    const auto conversion = GetRackholdCabConversion (m_currentTab, m_services.settings);
    m_irImportThread = std::make_unique<IrImportThread> (m_currentTab, firstSlot, conversion.processing, conversion.format, entries);
    SetControlsEnabled (false);
    if (m_progressBar != nullptr)
    {
        m_progressBar->SetProgressFromAnyThread (0.0);
        m_progressBar->SetText ({});
        m_progressBar->setVisible (true);
        m_progressBar->toFront (false);
    }
    m_irImportThread->startThread();
    startTimer (33);
}

void RackholdDialog::FollowIrImport()
{
    auto& thread = *m_irImportThread;
    const int count = thread.GetNumEntries();
    if (thread.isThreadRunning())
    {
        const int processed = thread.Processed();
        if (m_progressBar != nullptr)
        {
            m_progressBar->SetProgressFromAnyThread (count > 0 ? (double) processed / count : 1.0);
            m_progressBar->SetText (FormatIrImportProgress (processed, count));
        }
        return;
    }
    stopTimer();
    SetControlsEnabled (true);
    FinishIrImport();
    if (m_progressBar != nullptr)
    {
        m_progressBar->SetProgressFromAnyThread (0.0);
        m_progressBar->SetText ({});
        m_progressBar->setVisible (false);
    }
}

void RackholdDialog::FinishIrImport()
{
    auto thread = std::move (m_irImportThread);
    if (thread == nullptr || thread->isThreadRunning())
        return;
    if (thread->GetTab() != m_currentTab || m_slotList == nullptr)
        return; // the tab changed meanwhile: its results belong to no slot shown
    DeselectAll();
    juce::StringArray failed;
    for (int i = 0; i < thread->Processed(); ++i)
    {
        const int slot = thread->GetFirstSlot() + i;
        switch (thread->GetStatus (i))
        {
            case IrImportThread::STATUS_CONVERTED:
                if (StoreSlotData (thread->GetOutput (i), slot))
                    m_slotList->SetCellSelected (slot, true, false, false);
                break;
            case IrImportThread::STATUS_FAILED: failed.add (thread->GetEntry (i).name); break;
            default: break;
        }
    }
    UpdateSelectionStatus();
    ShowFailedImports (failed);
}
