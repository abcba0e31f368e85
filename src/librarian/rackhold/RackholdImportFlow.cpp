/*
 * Brings files and browser entries into the slots of the current tab. Dropped or chosen files are
 * first turned into BROWSER_DATA entries and checked. On cab tabs, drops go to a background
 * IrImportThread, whose results FinishIrImport stores; other entries pass through StoreEntries,
 * which may ask about presets that cannot be carried over whole, and then StoreEntriesNow. In both
 * cases consecutive entries go to consecutive slots, and an entry that fails leaves its slot
 * unchanged. The results reach the slots through RackholdSlotEdits::StoreSlotData.
 */
#include "librarian/rackhold/RackholdImportFlow.h"

#include "content/AudioHeaderCheck.h"
#include "content/IrConverter.h"
#include "content/NamFileReader.h"
#include "content/NamModelRecord.h"
#include "core/Dialogs.h"
#include "core/SkinArchive.h"
#include "device/link/DeviceModelTables.h"
#include "device/link/SysExUtils.h"
#include "device/presets/PresetCarryCheck.h"
#include "device/presets/PresetTranslatorEra3.h"
#include "librarian/BrowserFileReader.h"
#include "librarian/IrImportThread.h"
#include "librarian/RackholdImport.h"
#include "librarian/flows/RackholdJobFlow.h"
#include "librarian/rackhold/RackholdSlotEdits.h"
#include "model/settings/GlobalConfiguration.h"

namespace
{
// Far above any dump, IR or model file a user drops; a larger file is no content of ours.
constexpr juce::int64 kImportFileLimit = 128 * 1024 * 1024;

juce::String Quoted (const juce::File& file)
{
    return "\"" + file.getFileName() + "\"";
}

// Whole megabytes, rounded down: 134217727 bytes, one short of 128 MB, reads "127 MB".
juce::String Megabytes (juce::int64 bytes)
{
    return juce::String (bytes / (1024 * 1024)) + " MB";
}

/** The refusal of a WAV dropped on a cab tab; a damaged one says what is wrong with it. */
juce::String WavRefusal (const juce::File& file)
{
    auto text = Quoted (file) + " is not a mono or stereo WAV file.";
    // A file that cannot be opened gives no stream, and then only the general refusal is shown.
    if (auto stream = file.createInputStream(); stream != nullptr && ! WavDataFits (*stream))
        text << "\nIts sound data claims more bytes than the file holds: the file is damaged or cut short.";
    return text;
}

// The kind given to a file that is read as raw SysEx bytes, both for drops and for the import
// dialog. A tab without a case of its own counts as presets.
int SysExKindOfTab (int tab)
{
    switch (tab)
    {
        case RACKHOLD_TAB_CABS: return BROWSER_KIND_CAB_DUMP;
        case RACKHOLD_TAB_PLENIX_CABS: return BROWSER_KIND_PLENIX_CAB_DUMP;
        case RACKHOLD_TAB_NAM: return BROWSER_KIND_NAM_DUMP;
        default: return BROWSER_KIND_PRESET;
    }
}

// The pointers own nothing: they are valid only as long as the given entries exist.
juce::Array<BROWSER_DATA*> PointersTo (const BrowserEntries& entries)
{
    juce::Array<BROWSER_DATA*> pointers;
    for (const auto& entry : entries)
        pointers.add (entry.get());
    return pointers;
}
} // namespace

RackholdImportFlow::RackholdImportFlow (const RACKHOLD_FLOW_CONTEXT& context, const RackholdJobFlow& jobs,
                                        RackholdSlotEdits& edits, std::function<void()> irImportStarted)
    : m_context (context), m_jobs (jobs), m_edits (edits), m_irImportStarted (std::move (irImportStarted))
{
}

// Defaulted here, where the converter, translator and import thread are complete types, as
// std::unique_ptr needs in order to destroy them.
RackholdImportFlow::~RackholdImportFlow() = default;

void RackholdImportFlow::ShowImportWarning (const juce::String& text)
{
    ShowRackholdWarning (m_context, text);
}

// Judges content already read into memory. On false the user has been told why, so callers just
// stop.
bool RackholdImportFlow::ValidateImportFile (const juce::File& file, const juce::MemoryBlock& data, bool several)
{
    const auto verdict = JudgeRackholdImport (m_context.session.tab, file.getFileExtension(), data, m_context.session.info.model, several);
    if (verdict.accepted)
        return true;
    // A verdict with a text id is looked up under that id, its own text serving as the fallback;
    // id 0 means the text is shown as it stands.
    auto text = verdict.textId != 0 ? RackholdText (m_context, verdict.textId, verdict.text.toRawUTF8()) : verdict.text;
    // Text 31 holds a placeholder for the model the file was made for, which is taken from the
    // header of the SysEx data.
    if (verdict.textId == 31)
    {
        uint8_t fileModel = 0;
        ParseSysExHeaderModel (data, fileModel);
        text = text.replace ("<VEXLMODEL>", GetDeviceModelName (fileModel));
    }
    ShowImportWarning (text);
    return false;
}

// Adds the entries for one file, which may be more than one for a WAV. False means a warning has
// been shown. Entries may already have been added by then, so the caller must discard the whole
// list.
bool RackholdImportFlow::AddDroppedFile (const juce::File& file, bool several, BrowserEntries& entries)
{
    const int tab = m_context.session.tab;
    const auto name = file.getFileNameWithoutExtension();
    if (! file.existsAsFile())
    {
        ShowImportWarning (RackholdText (m_context, 67, GetRackholdImportDefault (67).toRawUTF8()));
        return false;
    }
    const auto extension = file.getFileExtension().toLowerCase();
    // The returned reference stays valid while the list grows, because the list holds pointers and
    // the entries themselves do not move.
    const auto add = [&] (int kind, const juce::String& entryName) -> BROWSER_DATA& {
        auto entry = std::make_unique<BROWSER_DATA>();
        entry->path = file.getFullPathName();
        entry->name = entryName;
        entry->kind = kind;
        entries.push_back (std::move (entry));
        return *entries.back();
    };

    if (tab == RACKHOLD_TAB_NAM && extension == ".nam")
    {
        // Checked before reading, so that the refusal can name the actual size instead of calling
        // the model invalid.
        if (file.getSize() > kMaxNamFileBytes)
        {
            ShowImportWarning (Quoted (file) + " is " + Megabytes (file.getSize()) + ", larger than any NAM model ("
                               + Megabytes (kMaxNamFileBytes) + " at most), so it was not read.");
            return false;
        }
        juce::MemoryBlock bytes;
        auto record = std::make_unique<NAM_MODEL_RECORD>();
        // Starts at 1 so that a failed read, which never reaches the parser, ends in the general
        // message; only status 2 selects the special one.
        int status = 1;
        if (ReadFileBounded (file, kMaxNamFileBytes, bytes).wasOk() && ParseNamFile (bytes, *record, &status))
        {
            // The name inside the model wins over the file name, which is used when the former is
            // blank. The entry records the path and name but not the bytes, which were read here
            // only to check them.
            const auto recordName = GetNamTextField (record->name).trim();
            add (BROWSER_KIND_NAM_FILE, recordName.isNotEmpty() ? recordName : name);
            return true;
        }
        ShowImportWarning (status == 2 ? FormatNotNamA2Message (file) : Quoted (file) + " does not contain a valid NAM model.");
        return false;
    }
    if (IsRackholdCabTab (tab) && (extension == ".ir" || extension == ".wav"))
    {
        // Read as the browser pane reads them: the halves of a stereo WAV by the setting.
        BROWSER_SCAN_SETTINGS scan;
        scan.mode = tab;
        scan.deviceModel = m_context.session.info.model;
        scan.wavChannels = m_context.settings != nullptr ? m_context.settings->m_wavImportFormat : 3;
        // The reader calls back once for each entry it finds, possibly not at all, so success is
        // judged by whether the list grew.
        const auto before = entries.size();
        ReadBrowserFile (file, scan, [&] (const juce::File&, const juce::String& entryName, int kind, const juce::MemoryBlock* data, bool) {
            auto& entry = add (kind, entryName);
            if (data != nullptr)
                entry.data = *data;
        });
        if (entries.size() > before)
            return true;
        ShowImportWarning (extension == ".ir" ? Quoted (file) + " is not a valid IR file." : WavRefusal (file));
        return false;
    }
    // Every file not handled above is read as SysEx, whatever its extension; ValidateImportFile is
    // what turns away the wrong ones.
    auto& entry = add (SysExKindOfTab (tab), name);
    if (! ReadFileBounded (file, kImportFileLimit, entry.data).wasOk())
    {
        ShowImportWarning (RackholdText (m_context, 67, GetRackholdImportDefault (67).toRawUTF8()));
        return false;
    }
    return ValidateImportFile (file, entry.data, several);
}

// All or nothing up to the point of storing: the first refused file ends the drop before a slot
// has changed.
void RackholdImportFlow::DropFiles (int target, const juce::StringArray& paths)
{
    const int total = m_context.session.page->slots.GetNumSlots();
    const auto tooMany = [&] (int count) {
        // The last slot needed must exist. With 128 slots and target 126, two files end at 127 and
        // fit; three would need slot 128 and are refused.
        if (target + count - 1 < total)
            return false;
        ShowImportWarning (RackholdText (m_context, 57, GetRackholdImportDefault (57).toRawUTF8()));
        return true;
    };
    if (paths.isEmpty() || tooMany (paths.size()))
        return;
    const bool several = paths.size() != 1;
    BrowserEntries entries;
    for (const auto& path : paths)
        if (! AddDroppedFile (juce::File (path), several, entries))
            return;
    // Counted again because a stereo WAV can yield two entries, so files that fitted by number may
    // no longer fit as entries.
    if (tooMany ((int) entries.size()))
        return;
    if (IsRackholdCabTab (m_context.session.tab))
        return StartIrImport (PointersTo (entries), target);
    // Cleared first, so that the slots selected afterwards are the ones that StoreEntriesNow
    // filled.
    m_context.view.DeselectAll();
    StoreEntries (PointersTo (entries), target, true);
}

// Counterpart of DropFiles for entries the browser pane has already read, so no file is opened or
// validated here. A negative target means the drop hit no slot, and it is ignored.
void RackholdImportFlow::DropBrowserEntries (int target, int selectedCount, const juce::Array<BROWSER_DATA*>& entries)
{
    if (target < 0)
        return;
    if (target + selectedCount - 1 >= m_context.session.page->slots.GetNumSlots())
        return ShowImportWarning (RackholdText (m_context, 57, GetRackholdImportDefault (57).toRawUTF8()));
    if (IsRackholdCabTab (m_context.session.tab))
        return StartIrImport (entries, target);
    m_context.view.DeselectAll();
    StoreEntries (entries, target, false);
}

void RackholdImportFlow::StoreEntries (const juce::Array<BROWSER_DATA*>& entries, int first, bool notify)
{
    // Presets of another model whose blocks cannot all be carried: asked before any slot changes.
    std::vector<PRESET_CARRY> carries;
    // Only presets are checked; entries of other kinds, or on other tabs, go straight to
    // StoreEntriesNow.
    if (m_context.session.tab == RACKHOLD_TAB_PRESETS)
        for (const auto* entry : entries)
            if (PRESET_CARRY carry; entry != nullptr && entry->kind == BROWSER_KIND_PRESET
                                    && FindPresetBlocksNotCarried (entry->data, m_context.session.info.model, carry)
                                    && ! carry.blocks.empty())
                carries.push_back (std::move (carry));
    if (carries.empty())
        return StoreEntriesNow (entries, first, notify);

    // The entries may be the caller's locals: the answer comes later, so it keeps copies.
    auto copies = std::make_shared<BrowserEntries>();
    for (const auto* entry : entries)
        copies->push_back (std::make_unique<BROWSER_DATA> (*entry));
    juce::WeakReference<RackholdImportFlow> self (this);
    const int tab = m_context.session.tab;
    // Keeps RackholdClosing::Close from closing the window until the answer has come.
    m_context.session.questionOpen = true;
    Dialogs::Get().AskYesNo (Dialogs::Icon::Warning, m_context.session.title,
                             FormatPresetCarryQuestion (carries, m_context.session.info.model), "Import", "Cancel",
                             [self, copies, first, notify, tab] (bool ok) {
                                 if (self == nullptr)
                                     return;
                                 self->m_context.session.questionOpen = false;
                                 // The slot numbers were meant for the tab that was open when the
                                 // question was asked, so after a tab change or with the window
                                 // hidden even a Yes stores nothing.
                                 if (ok && self->m_context.session.tab == tab && self->m_context.view.IsShown())
                                     self->StoreEntriesNow (PointersTo (*copies), first, notify);
                             });
}

void RackholdImportFlow::StoreEntriesNow (const juce::Array<BROWSER_DATA*>& entries, int first, bool notify)
{
    juce::StringArray failed;
    for (int i = 0; i < entries.size(); ++i)
    {
        // An entry's position fixes its slot, and failures do not close the gap: with first 10 and
        // three entries of which the second fails, slots 10 and 12 are filled and 11 is left
        // alone.
        const int slot = first + i;
        if (! m_context.view.HasCell (slot))
            continue;
        juce::MemoryBlock data;
        // A slot is selected only if the conversion and the store both succeeded; if either fails,
        // the entry's name goes into the closing warning.
        if (MakeSlotData (*entries[i], data) && m_edits.StoreSlotData (data, slot))
            m_context.view.SelectSlot (slot, notify);
        else
            failed.add (entries[i]->name);
    }
    m_context.view.UpdateSelectionStatus();
    ShowFailedImports (failed);
}

void RackholdImportFlow::ShowFailedImports (const juce::StringArray& names)
{
    // The slots of these stay as they were: stored as emptied, SAVE would erase them.
    if (names.isEmpty())
        return;
    ShowImportWarning ("These could not be imported; their slots were left as they were:\n\n" + names.joinIntoString ("\n"));
}

// Converts one entry into slot content for the current tab and device model. The converter and
// translator are created on first use and kept for later calls, whereas the conversion settings
// are read each time, so a changed setting applies to the next import.
bool RackholdImportFlow::MakeSlotData (const BROWSER_DATA& entry, juce::MemoryBlock& out)
{
    if (m_irConverter == nullptr)
        m_irConverter = std::make_unique<IrConverter>();
    RACKHOLD_IMPORT_CONTEXT context;
    context.tab = m_context.session.tab;
    context.deviceModel = m_context.session.info.model;
    context.conversion = GetRackholdCabConversion (context.tab, m_context.settings);
    if (m_translator == nullptr)
    {
        // Its log of what a translation dropped goes beside the other content files.
        const auto folder = m_context.settings != nullptr ? m_context.settings->GetContentFolder() : juce::String();
        // Without a content folder in the settings, the system's temporary folder takes its place.
        m_translator = std::make_unique<PresetTranslatorEra3> (
            folder.isNotEmpty() ? folder : juce::File::getSpecialLocation (juce::File::tempDirectory).getFullPathName());
    }
    context.translator = m_translator.get();
    return MakeRackholdSlotData (context, *m_irConverter, entry, out);
}

void RackholdImportFlow::ImportFileToSelectedSlot()
{
    if (m_context.view.SelectedCount() == 0)
        return;
    // With several slots selected only the first is filled. The number is fixed now, so selecting
    // another slot while the chooser is open does not redirect the import.
    const int slot = m_context.view.SelectedSlots().getFirst();
    const int tab = m_context.session.tab;
    const auto title = tab == RACKHOLD_TAB_PRESETS ? RackholdText (m_context, 22, "Import Preset")
                       : tab == RACKHOLD_TAB_NAM   ? RackholdText (m_context, 25, "Import NAM Model")
                                                   : RackholdText (m_context, 24, "Import User Cab");
    juce::String folder;
    if (m_context.settings != nullptr)
        m_context.settings->GetMruImportDirectory (folder);
    const auto start = GetRackholdStartFolder (folder);
    juce::WeakReference<RackholdImportFlow> self (this);
    Dialogs::Get().ChooseFile (false, title, start, "*.syx", [self, slot, tab] (juce::File file) {
        if (self == nullptr)
            return;
        auto& context = self->m_context;
        // An empty file means the chooser was cancelled. The tab must also be unchanged, since
        // both the slot and the expected kind were settled for it.
        if (file != juce::File() && context.session.tab == tab && context.view.IsShown())
        {
            // Remembered before the file is read, so the next chooser starts here even if this
            // file is refused.
            if (context.settings != nullptr)
                context.settings->m_mruDirImport = file.getParentDirectory().getFullPathName();
            BROWSER_DATA entry;
            entry.path = file.getFullPathName();
            entry.name = file.getFileNameWithoutExtension();
            entry.kind = SysExKindOfTab (tab);
            if (! ReadFileBounded (file, kImportFileLimit, entry.data).wasOk())
                self->ShowImportWarning (RackholdText (context, 67, GetRackholdImportDefault (67).toRawUTF8()));
            else if (self->ValidateImportFile (file, entry.data, false))
                self->StoreEntries ({ &entry }, slot, false);
        }
        // Reached after a cancel or a refusal as well, so the keyboard focus returns to the list
        // in each case.
        context.view.FocusSlotList();
    });
}

// The IR import thread ---------------------------------------------------------------------

void RackholdImportFlow::StartIrImport (const juce::Array<BROWSER_DATA*>& entries, int firstSlot)
{
    // One import at a time, and none beside a job; otherwise the call is ignored without a
    // message. A finished thread still counts until FinishIrImport or DropIrImport has released
    // it.
    if (m_irImportThread != nullptr || m_jobs.HasJob())
        return;
    const int tab = m_context.session.tab;
    const auto conversion = GetRackholdCabConversion (tab, m_context.settings);
    m_irImportThread = std::make_unique<IrImportThread> (tab, firstSlot, conversion.processing, conversion.format, entries);
    // Called once the thread object exists but before it runs, so FollowIrImport still answers
    // false at this moment.
    if (m_irImportStarted)
        m_irImportStarted();
    m_irImportThread->startThread();
}

// Fills progress (0 to 1) and text only while the thread runs; false leaves both untouched and
// covers an ended import as well as none at all.
bool RackholdImportFlow::FollowIrImport (double& progress, juce::String& text) const
{
    if (m_irImportThread == nullptr || ! m_irImportThread->isThreadRunning())
        return false;
    const int count = m_irImportThread->GetNumEntries();
    const int processed = m_irImportThread->Processed();
    // The cast comes before the division, so 3 of 12 gives 0.25 and not 0. With no entries the
    // progress is 1, which avoids dividing by zero.
    progress = count > 0 ? (double) processed / count : 1.0;
    text = FormatIrImportProgress (processed, count);
    return true;
}

// Gives up the import without storing: converted results are lost, the slots keep their contents,
// and StartIrImport accepts a new import again.
void RackholdImportFlow::DropIrImport()
{
    m_irImportThread.reset();
}

void RackholdImportFlow::FinishIrImport()
{
    // Taken out of the member first, so the results can be stored only once: a second call finds
    // nothing and returns.
    auto thread = std::move (m_irImportThread);
    if (thread == nullptr || thread->isThreadRunning())
        return;
    if (thread->GetTab() != m_context.session.tab)
        return; // the tab changed meanwhile: its results belong to no slot shown
    m_context.view.DeselectAll();
    juce::StringArray failed;
    // Runs to the number processed, not the number given, so entries the thread never reached
    // leave their slots alone.
    for (int i = 0; i < thread->Processed(); ++i)
    {
        // The same placing as in StoreEntriesNow: with first slot 20, the third entry belongs to
        // slot 22 even if the second failed.
        const int slot = thread->GetFirstSlot() + i;
        switch (thread->GetStatus (i))
        {
            case IrImportThread::STATUS_CONVERTED:
                if (m_edits.StoreSlotData (thread->GetOutput (i), slot))
                    m_context.view.SelectSlot (slot, false);
                break;
            case IrImportThread::STATUS_FAILED: failed.add (thread->GetEntry (i).name); break;
            // Any other status leaves the slot as it was and is not listed among the failures.
            default: break;
        }
    }
    m_context.view.UpdateSelectionStatus();
    ShowFailedImports (failed);
}
