/*
 * Turns the device's reply for block 201 into a stored library entry and offers the stored entries
 * for loading through a popup menu. Choosing Save only returns true; the caller then requests the
 * data, and its arrival in OnBlockData creates the pending entry and opens the name dialog. The
 * dialog answers through SaveRequested or CancelRequested, and both end the pending entry's life
 * unless a name clash keeps the dialog open. Loading and the folder and refresh items go out
 * through the command invoker instead.
 */
#include "editor/block/PerformSetLibrary.h"

#include "core/Dialogs.h"
#include "core/PackShorts.h"
#include "editor/CommandInvoker.h"
#include "model/library/BlockLibraryManager.h"
#include "model/settings/LanguageManager.h"

namespace
{
const char* const kTitle = "Rigwright III";
const char* const kOverwrite = "The name you provided is already in use for this block type.\n"
                               "Do you want to overwrite the existing block entry?";
const char* const kProposedName = "Performance";
constexpr int kAllChannels = -1;
} // namespace

PerformSetLibrary::PerformSetLibrary (const SERVICES& services) : m_services (services), m_dialog (services.dialog) {}

// A pending entry means the dialog may still be open with this object as its listener, so it is
// closed before the object goes.
PerformSetLibrary::~PerformSetLibrary()
{
    if (m_dialog != nullptr && m_pending != nullptr)
        m_dialog->Close();
}

juce::PopupMenu PerformSetLibrary::BuildMenu() const
{
    juce::PopupMenu sets;
    juce::Array<juce::Uuid> uuids;
    // Without a library, or when the query returns false, the submenu stays empty; a uuid that no
    // longer resolves is skipped.
    if (auto* lib = m_services.library; lib != nullptr && lib->GetEntriesOfType (kPerformType, uuids))
        for (const auto& uuid : uuids)
            if (auto* entry = lib->FindEntryByUuid (uuid))
                sets.addItem (PackShorts (kLoadEntry, entry->GetEntryId()), entry->GetName());
    juce::PopupMenu menu;
    menu.addItem (kSaveItem, "Save to library...");
    // An item id of its own keeps the submenu enabled when it has no sets.
    menu.addSubMenu ("Load from library", sets, true, nullptr, false, kLoadSubmenu);
    menu.addSeparator();
    menu.addItem (kRefreshLibrary, "Refresh library");
    menu.addSeparator();
    menu.addItem (kShowFolder, "Show Folder");
    return menu;
}

bool PerformSetLibrary::ChooseItem (int itemId)
{
    // Plain and packed ids take the same route, so a plain 1700 must unpack to command 1700. Ids
    // with no case, such as the submenu's own 1 or the 0 JUCE returns for a dismissed menu, do
    // nothing.
    int16_t command = 0, argument = 0;
    UnpackShorts (itemId, command, argument);
    auto* commands = m_services.commands;
    switch (command)
    {
        case kSaveItem: return true;
        case kShowFolder:
        case kRefreshLibrary:
            if (commands != nullptr)
                commands->InvokeCommand (command);
            break;
        case kLoadEntry:
            if (commands != nullptr)
                commands->InvokeLibraryInsert ((uint16_t) argument);
            break;
        default: break;
    }
    return false;
}

void PerformSetLibrary::OnBlockData (int blockId, const juce::MemoryBlock& rawReplies)
{
    if (blockId != kPerformBlock)
        return;
    // A further reply replaces a set still waiting to be saved.
    m_pending = std::make_unique<BlockLibraryEntry> (kPerformType);
    m_pending->SetBlockData (rawReplies, true);
    if (m_dialog != nullptr)
        m_dialog->Show (this, BlockLibrarySaveDlg::kModeSave, juce::Uuid::null(), kProposedName);
}

void PerformSetLibrary::SaveRequested (BlockLibrarySaveDlg& dialog)
{
    auto* lib = m_services.library;
    if (lib == nullptr || m_pending == nullptr)
        return;
    const auto name = dialog.GetName();
    if (lib->IsNameUnique (kPerformType, name))
    {
        // The name has to be set before the move, which leaves m_pending null; the reset in Finish
        // is then harmless.
        m_pending->SetName (name);
        if (auto* added = lib->AddEntry (std::move (m_pending), true, true))
            lib->SetBlockRef ((int16_t) kPerformBlock, kAllChannels, (int16_t) added->GetEntryId());
        Finish (dialog);
        return;
    }
    // The answer may come after this object or the dialog is gone. The weak pointer expires with
    // m_alive and is tested before any member is touched; name is captured by value, so the answer
    // applies to the name that was asked about.
    std::weak_ptr<int> alive = m_alive;
    juce::Component::SafePointer<BlockLibrarySaveDlg> shown (&dialog);
    Dialogs::Get().AskYesNo (Dialogs::Icon::Info, kTitle, OverwriteText(), "OK", "Cancel",
                             [this, alive, shown, name] (bool ok) {
                                 if (alive.expired() || shown == nullptr)
                                     return;
                                 auto* lib2 = m_services.library;
                                 // The entry is looked up again because the library can change
                                 // while the question is open. Cancel also gives null here, which
                                 // returns the user to the name field with the pending set kept
                                 // for another try.
                                 auto* existing = ok && lib2 != nullptr && m_pending != nullptr
                                                      ? lib2->FindEntryByName (kPerformType, name)
                                                      : nullptr;
                                 if (existing == nullptr)
                                 {
                                     shown->FocusName (true);
                                     return;
                                 }
                                 existing->CopyDataFrom (*m_pending);
                                 // Marked before Finish, whose SaveModifiedEntries call follows.
                                 existing->SetModified (true);
                                 lib2->SetBlockRef ((int16_t) kPerformBlock, kAllChannels, (int16_t) existing->GetEntryId());
                                 Finish (*shown);
                             });
}

void PerformSetLibrary::CancelRequested (BlockLibrarySaveDlg& dialog)
{
    m_pending.reset();
    dialog.Close();
}

void PerformSetLibrary::Finish (BlockLibrarySaveDlg& dialog)
{
    dialog.Close();
    if (m_services.library != nullptr)
        m_services.library->SaveModifiedEntries();
    m_pending.reset();
}

juce::String PerformSetLibrary::OverwriteText() const
{
    juce::String text;
    // A missing language manager, a failed lookup or an empty translation falls back to the
    // built-in English text.
    if (m_services.language != nullptr && m_services.language->LookupText (kTextOverwrite, text) && text.isNotEmpty())
        return text;
    return kOverwrite;
}
