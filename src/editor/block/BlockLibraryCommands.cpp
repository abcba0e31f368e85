/*
 * Runs the block library's save, rename, delete and "save all" commands for the block editor. A
 * save takes several steps: SaveToLibrary notes block and mode and queues a device query, a later
 * notification fetches the data read, and then either the loaded entry is overwritten at once or
 * the dialog asks for a name and calls back into SaveRequested. Mode, block and entry read form
 * one pending state that lives across these steps and is dropped together. Changes to the library
 * end by refilling the drop-down, so the view follows the library.
 */
#include "editor/block/BlockLibraryCommands.h"

#include "core/Dialogs.h"
#include "core/GeneralHelpers.h"
#include "device/family/BlockIds.h"
#include "model/library/BlockLibraryManager.h"
#include "model/settings/LanguageManager.h"

#include <algorithm>

namespace
{
const char* const kTitle = "Rigwright III";
// Ids for LanguageManager::LookupText. At each use one is paired with an English fallback, so a
// new id needs a fallback too.
constexpr int kTextYes = 6, kTextNo = 7, kTextDeleteTitle = 10, kTextDeleteQuestion = 11, kTextNameTaken = 14,
              kTextOverwrite = 15, kTextLoadErrors = 16;
const char* const kNameTaken = "The name you provided is already in use for this block type.\nPlease enter a new name.";
const char* const kOverwrite = "The name you provided is already in use for this block type.\nDo you want to overwrite the existing block entry?";
const char* const kDeleteQuestion = "Deleting the block entry from the library will also delete the library file from disk.\nDo you want to continue?";
const char* const kLoadErrors = "Errors were encountered while reading the Library entries.\n\nPlease see the file "
                                "\"block_library.log\" in the Library directory for a listing of errors.";
} // namespace

// The number behind m_alive is never read; only its lifetime counts. Callbacks hold a weak_ptr to
// it and can tell that this object is gone.
BlockLibraryCommands::BlockLibraryCommands (const SERVICES& services)
    : m_services (services), m_dialog (services.dialog), m_alive (std::make_shared<int> (0))
{
}

BlockLibraryCommands::~BlockLibraryCommands()
{
    // The dialog keeps a raw listener pointer. Close() clears it, so a later click cannot reach a
    // destroyed object. A dialog that meanwhile reports to another listener is left alone.
    if (m_dialog != nullptr && m_dialog->GetListener() == this)
        m_dialog->Close();
}

juce::String BlockLibraryCommands::Text (int id, const char* fallback) const
{
    juce::String text;
    // An empty translation counts as missing, so the user never gets a blank message in place of
    // the fallback.
    if (m_services.language != nullptr && m_services.language->LookupText (id, text) && text.isNotEmpty())
        return text;
    return fallback;
}

// Gives 0 when there is no device or it cannot tell the channel, so callers always have a usable
// index but cannot distinguish that case from channel 0.
int BlockLibraryCommands::ChannelOf (int blockId)
{
    int channel = 0;
    if (m_services.device == nullptr || ! m_services.device->GetBlockChannel (blockId, channel))
        return 0;
    return channel;
}

int BlockLibraryCommands::LoadedEntryId (int blockId)
{
    auto* lib = m_services.library;
    if (lib == nullptr || blockId == 0)
        return 0;
    // Channel -1 stands for the whole block. That reference is asked for first; if there is none,
    // the one for the channel the block is on now is tried. A block whose entry belongs to channel
    // 2 therefore shows no loaded entry while it is on channel 1.
    int id = lib->GetBlockRefEntry ((int16_t) blockId, -1);
    if (id <= 0)
        id = lib->GetBlockRefEntry ((int16_t) blockId, ChannelOf (blockId));
    // Results below zero become 0, so callers need to test a single value for "no entry".
    return std::max (id, 0);
}

void BlockLibraryCommands::ClearPending()
{
    m_pendingEntry.reset();
    m_pendingMode = kNone;
    m_savingBlock = 0;
}

// Starts a save and returns before anything is stored; the rest happens in OnLibraryQueryDone once
// the device reports code 12. The result tells whether the request was accepted, not whether an
// entry was written.
bool BlockLibraryCommands::SaveToLibrary (bool saveAs, int blockId)
{
    // A new save replaces one still waiting, so an old entry cannot end up under the new block.
    ClearPending();
    const int block = blockId < 0 ? m_editedBlock : blockId;
    m_savingBlock = block;
    // A shunt counts as handled, but no query is queued and the mode stays kNone, so a later code
    // 12 is ignored.
    if (IsShunt ((uint16_t) block))
        return true;
    // Block 0 must not get through: QueryLibrary takes 0 as a request for all blocks of the
    // preset.
    if (block == 0 || m_services.device == nullptr)
        return false;
    // Set before the query goes out, because OnLibraryQueryDone ignores an answer when no save
    // mode is pending.
    m_pendingMode = saveAs ? kSaveAs : kSave;
    return m_services.device->QueryLibrary (block);
}

void BlockLibraryCommands::OnDeviceNotification (int code)
{
    switch (code)
    {
        case kLibraryQueryDone: OnLibraryQueryDone(); break;
        case kLibraryQueryAllDone: OnLibraryEntryQueryDone(); break;
        case kLibraryLoaded: OnLibraryLoaded(); break;
        default: break;
    }
}

void BlockLibraryCommands::ShowDialog (int mode, const juce::Uuid& entryId, const juce::String& name)
{
    if (m_dialog != nullptr)
        m_dialog->Show (this, mode, entryId, name);
}

void BlockLibraryCommands::OnLibraryQueryDone()
{
    if ((m_pendingMode != kSave && m_pendingMode != kSaveAs) || m_services.device == nullptr)
        return;
    std::vector<std::unique_ptr<BlockLibraryEntry>> read;
    m_services.device->GetLibraryEntries (read);
    // A single block was asked for, so the first entry is taken and the others are freed with the
    // vector.
    m_pendingEntry = read.empty() ? nullptr : std::move (read.front());
    if (m_savingBlock == 0)
        return;
    auto* lib = m_services.library;
    // Without what the device sent there is nothing to store.
    if (m_pendingEntry == nullptr || lib == nullptr)
    {
        ClearPending();
        return;
    }

    // The preset's name is what the dialog proposes for a block that has no entry yet.
    const auto proposal = m_services.device->GetCurrentPresetName().trim();
    const int loadedId = LoadedEntryId (m_savingBlock);
    auto* loaded = loadedId != 0 ? lib->FindEntryById ((uint16_t) loadedId) : nullptr;
    if (loaded == nullptr)
    {
        // A reference to an entry that is gone (its file deleted, the library reloaded)
        // is dropped, and the block saves as one without an entry (issue 38).
        if (loadedId != 0)
            lib->RemoveBlockRefsOfEntry ((int16_t) loadedId);
        ShowDialog (m_pendingMode, juce::Uuid::null(), proposal);
        return;
    }

    int entryChannel = -1;
    const bool single = loaded->GetChannelState (entryChannel);
    // Says which reference to update later: the block's current channel for a single-channel
    // entry, -1 for an entry of the whole block.
    const int channel = single ? ChannelOf (m_savingBlock) : -1;
    if (m_pendingMode == kSaveAs)
    {
        // m_pendingEntry stays in place while the dialog is open; SaveRequested needs it when the
        // user confirms.
        ShowDialog (kSaveAs, loaded->GetUuid(), loaded->GetName());
        return;
    }

    loaded->CopyDataFrom (*m_pendingEntry);
    DEVICE_INFO info;
    m_services.device->GetDeviceVersion (info);
    loaded->SetDeviceVersion (info.model, (uint8_t) info.major, (uint8_t) info.minor);
    // The entry now holds the data of the channel the block is on, so its tag must follow. An
    // entry tagged channel 0 and saved over from channel 2 becomes one for channel 2.
    if (single)
        loaded->SetChannelState (true, channel);
    loaded->SetModified (true);
    lib->MarkBlockRefUnchanged ((int16_t) m_savingBlock, channel);
    lib->SaveModifiedEntries();
    ClearPending();
    RefillLibraryDropDown();
    // Save asks nothing of a block loaded from the library; it says what it wrote over.
    if (m_services.showBubble)
        m_services.showBubble (SavedOverEntryText (loaded->GetName()), kBubbleMs);
}

juce::String BlockLibraryCommands::SavedOverEntryText (const juce::String& entryName)
{
    return "Saved over the library entry \"" + entryName + "\".";
}

// Called by the dialog's Save button or Return key. The dialog closes through Finish on success or
// when its subject is gone; otherwise it stays open for another name.
void BlockLibraryCommands::SaveRequested (BlockLibrarySaveDlg& dialog)
{
    auto* lib = m_services.library;
    const int mode = dialog.GetMode();
    const auto name = dialog.GetName();
    if (lib == nullptr)
        return;
    if (mode == kSave || mode == kSaveAs)
    {
        // The data may have been dropped while the dialog was open. Nothing can be stored then, so
        // the dialog just closes.
        if (m_pendingEntry == nullptr || m_savingBlock == 0)
        {
            Finish (dialog);
            return;
        }
        const int type = GetEffectType ((uint16_t) m_savingBlock);
        const bool currentOnly = dialog.IsCurrentChannelOnly();
        const int channel = currentOnly ? ChannelOf (m_editedBlock != 0 ? m_editedBlock : m_savingBlock) : -1;
        // Captures by value because a copy goes into the question's callback, which runs after
        // this method has returned. For a single channel it also clears the entry's records.
        auto applyChannel = [currentOnly, channel] (BlockLibraryEntry& entry) {
            entry.SetChannelState (currentOnly, channel);
            if (currentOnly)
                entry.ClearRecords();
        };
        // Names are compared within one effect type, so two blocks of different types may share a
        // name.
        if (lib->IsNameUnique (type, name))
        {
            m_pendingEntry->SetName (name);
            applyChannel (*m_pendingEntry);
            // Ownership moves to the library here, so name and channel are set beforehand. The
            // block's reference is set only if AddEntry hands back an entry.
            if (auto* added = lib->AddEntry (std::move (m_pendingEntry), true, true))
                lib->SetBlockRef ((int16_t) m_savingBlock, channel, (int16_t) added->GetEntryId());
            Finish (dialog);
            return;
        }
        std::weak_ptr<int> alive = m_alive;
        juce::Component::SafePointer<BlockLibrarySaveDlg> shown (&dialog);
        Dialogs::Get().AskYesNo (Dialogs::Icon::Info, kTitle, Text (kTextOverwrite, kOverwrite), "OK", "Cancel",
                                 [this, alive, shown, type, name, channel, applyChannel] (bool ok) {
                                     // Must stay the first test: once the token has expired, even
                                     // reading m_services would touch freed memory.
                                     if (alive.expired() || shown == nullptr)
                                         return;
                                     // Looked up again by name instead of keeping a pointer from
                                     // before the question, as the entry may have been removed
                                     // meanwhile. Cancel and a vanished entry end alike: the
                                     // dialog stays open with the name selected.
                                     auto* existing = ok && m_services.library != nullptr && m_pendingEntry != nullptr
                                                          ? m_services.library->FindEntryByName (type, name)
                                                          : nullptr;
                                     if (existing == nullptr)
                                     {
                                         shown->FocusName (true);
                                         return;
                                     }
                                     existing->CopyDataFrom (*m_pendingEntry);
                                     // Runs after the copy, so that the channel choice and the
                                     // cleared records have the last word over what was copied.
                                     applyChannel (*existing);
                                     existing->SetModified (true);
                                     m_services.library->SetBlockRef ((int16_t) m_savingBlock, channel,
                                                                      (int16_t) existing->GetEntryId());
                                     Finish (*shown);
                                 });
        return;
    }
    if (mode == BlockLibrarySaveDlg::kModeRename)
    {
        auto* entry = lib->FindEntryByUuid (dialog.GetEntryId());
        juce::String refusal;
        // The order matters: RenameEntry runs only for a name not yet taken. For a taken name
        // refusal stays empty, which makes the message below fall back to the "already in use"
        // text.
        if (entry != nullptr && lib->IsNameUnique (entry->GetEffectType(), name) && lib->RenameEntry (*entry, name, refusal))
        {
            Finish (dialog);
            return;
        }
        if (entry == nullptr)
        {
            Finish (dialog);
            return;
        }
        juce::Component::SafePointer<BlockLibrarySaveDlg> shown (&dialog);
        const auto why = refusal.isNotEmpty() ? refusal : Text (kTextNameTaken, kNameTaken);
        // This callback captures just the dialog pointer and no member of this class, so it does
        // not need the m_alive check.
        Dialogs::Get().ShowMessage (Dialogs::Icon::Warning, kTitle, why, [shown] {
            if (shown != nullptr)
                shown->FocusName (true);
        });
        return;
    }
    dialog.FocusName (true);
}

void BlockLibraryCommands::CancelRequested (BlockLibrarySaveDlg& dialog)
{
    dialog.Close();
    ClearPending();
}

// Common end of the dialog's saves and renames. Changes are written and the list refilled before
// the pending state goes.
void BlockLibraryCommands::Finish (BlockLibrarySaveDlg& dialog)
{
    dialog.Close();
    if (m_services.library != nullptr)
        m_services.library->SaveModifiedEntries();
    RefillLibraryDropDown();
    ClearPending();
}

// Works on the entry shown in the drop-down and needs no device query. The dialog's own mode, not
// m_pendingMode, later leads SaveRequested to its rename branch.
void BlockLibraryCommands::RenameLibraryEntry()
{
    if (m_services.view == nullptr || m_services.library == nullptr)
        return;
    const int id = m_services.view->GetCurrentItemId();
    if (auto* entry = id > 0 ? m_services.library->FindEntryById ((uint16_t) id) : nullptr)
        ShowDialog (BlockLibrarySaveDlg::kModeRename, entry->GetUuid(), entry->GetName());
}

void BlockLibraryCommands::DeleteLibraryEntry()
{
    std::weak_ptr<int> alive = m_alive;
    Dialogs::Get().AskYesNo (Dialogs::Icon::Warning, Text (kTextDeleteTitle, "Confirm Library Delete"),
                             Text (kTextDeleteQuestion, kDeleteQuestion), Text (kTextYes, "Yes"), Text (kTextNo, "No"),
                             [this, alive] (bool yes) {
                                 if (! yes || alive.expired() || m_services.library == nullptr)
                                     return;
                                 const int id = m_services.view != nullptr ? m_services.view->GetCurrentItemId() : 0;
                                 // References go first, so no block is left pointing at an entry
                                 // that has already been removed.
                                 m_services.library->RemoveBlockRefsOfEntry ((int16_t) id);
                                 m_services.library->RemoveEntryById ((uint16_t) id, true);
                                 RefillLibraryDropDown();
                             });
}

void BlockLibraryCommands::ShowLibraryFolder()
{
    if (m_services.library == nullptr)
        return;
    juce::File path (m_services.library->GetLibraryFolder());
    const int id = m_services.view != nullptr ? m_services.view->GetCurrentItemId() : 0;
    // An entry with a file path replaces the folder as the target. If that file does not exist,
    // nothing is revealed; there is no way back to the folder.
    if (auto* entry = id > 0 ? m_services.library->FindEntryById ((uint16_t) id) : nullptr)
        if (entry->GetFilePath().isNotEmpty())
            path = juce::File (entry->GetFilePath());
    if (path != juce::File() && path.exists() && m_services.reveal)
        m_services.reveal (path);
}

bool BlockLibraryCommands::HasLibrarySelection()
{
    return m_services.view != nullptr && m_services.view->GetSelectedItemText().isNotEmpty();
}

LIBRARY_DROPDOWN BlockLibraryCommands::BuildDropDown (const BlockLibraryManager& library, int effectType, int loadedEntryId)
{
    LIBRARY_DROPDOWN out;
    // Held until the end, since the loop reads entries through pointers the library owns.
    const juce::ScopedLock lock (library.GetLock());
    juce::Array<juce::Uuid> uuids;
    library.GetEntriesOfType (effectType, uuids);
    for (const auto& uuid : uuids)
        if (const auto* entry = library.FindEntryByUuid (uuid))
        {
            LIBRARY_DROPDOWN_ROW row;
            row.entryId = entry->GetEntryId();
            row.text = entry->GetName();
            int channel = -1;
            row.singleChannel = entry->GetChannelState (channel);
            out.rows.push_back (row);
        }
    juce::StringArray captions;
    // Numbering follows the loop, so a uuid without an entry leaves no gap: three rows found get
    // three consecutive captions.
    AppendNumberedStrings (1, (int) out.rows.size(), {}, "  ", true, captions);
    for (size_t i = 0; i < out.rows.size(); ++i)
        out.rows[i].caption = captions[(int) i];
    out.selectedId = loadedEntryId;
    out.unchanged = loadedEntryId != 0 && library.IsEntryRefUnchanged ((int16_t) loadedEntryId);
    return out;
}

void BlockLibraryCommands::RefillLibraryDropDown()
{
    if (m_services.view == nullptr || m_services.library == nullptr)
        return;
    m_services.view->ShowLibraryItems (
        BuildDropDown (*m_services.library, GetEffectType ((uint16_t) m_editedBlock), LoadedEntryId (m_editedBlock)));
}

// Handles the "save all" answer: each entry read is added, named and tied to the block it came
// from, without a dialog.
void BlockLibraryCommands::OnLibraryEntryQueryDone()
{
    auto* lib = m_services.library;
    if (lib == nullptr || m_services.device == nullptr)
        return;
    const auto presetName = m_services.device->GetPresetStatusName().trim();
    std::vector<std::unique_ptr<BlockLibraryEntry>> read;
    m_services.device->GetLibraryEntries (read);
    for (auto& entry : read)
    {
        auto* added = lib->AddEntry (std::move (entry), true, true);
        if (added == nullptr)
            continue;
        const int block = added->GetSourceEffectId();
        int unused = -1;
        const int channel = added->GetChannelState (unused) ? ChannelOf (block) : -1;
        juce::String blockName;
        GetBlockName ((uint16_t) block, blockName, false);
        // Preset "Lead" and block "Drive 1" give the entry name "Lead-Drive 1".
        added->SetName (presetName + "-" + blockName);
        added->SetPresetName (presetName);
        added->SetSecondFlag (false);
        lib->SetBlockRef ((int16_t) block, channel, (int16_t) added->GetEntryId());
    }
    RefillLibraryDropDown();
    lib->SaveModifiedEntries();
    if (m_services.showBubble)
        m_services.showBubble ("Save all Blocks completed.", kBubbleMs);
}

void BlockLibraryCommands::OnLibraryLoaded()
{
    if (m_services.library != nullptr && m_services.library->HasLogOutput() && m_services.showBubble)
        m_services.showBubble (Text (kTextLoadErrors, kLoadErrors), kBubbleMs);
    // Done even after load errors, because the rows shown may refer to entries from before the
    // load.
    RefillLibraryDropDown();
}
