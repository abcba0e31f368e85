/*
 * Drives BlockLibraryCommands through saving, renaming, deleting and revealing library entries,
 * with a fake device and a fake drop-down around a real library, a real save dialog and real files
 * in a temporary folder. A save has two halves: SaveToLibrary asks the device for the block, and
 * the query-done notification, sent by the test itself, makes the commands read the data and
 * either write it or open the dialog. Pressing the dialog's buttons then finishes the operation.
 * The tests look at the library, its block references, the files and the drop-down's last content.
 * A reference ties a block and a channel to an entry id, with channel -1 for the entire block.
 */
#include "editor/block/BlockLibraryCommands.h"

#include "device/family/BlockIds.h"
#include "model/library/BlockLibraryManager.h"
#include "model/settings/Vort3GlobalConfiguration.h"
#include "skin/BuiltInSkin.h"
#include "skin/Vort3SkinManager.h"
#include "support/ScriptedDialogs.h"
#include "support/TempFolder.h"
#include "widgets/VEXLCheckBox.h"
#include "widgets/VEXLPaintedButton.h"

#include <gtest/gtest.h>

namespace
{
// The first is the id of one block, the second the type that entries of that block are filed
// under; the library calls take one or the other.
constexpr int kAmp1 = 58, kAmpType = 10;

// Answers at once from its fields and sends no notifications, so a test decides when a query
// counts as finished.
struct FakeLibraryDevice final : LibraryCommandDevice
{
    bool QueryLibrary (int blockId) override
    {
        queried.push_back (blockId);
        return true;
    }
    // Builds new entries on each call and hands them to the caller. The data is 10 bytes of text
    // and the 4 bytes of the block id, 14 in all, so it differs between blocks and from the 3
    // bytes of LoadedEntry.
    void GetLibraryEntries (std::vector<std::unique_ptr<BlockLibraryEntry>>& out) override
    {
        out.clear();
        for (int block : readBlocks)
        {
            auto e = std::make_unique<BlockLibraryEntry> (GetEffectType ((uint16_t) block));
            e->SetSourceEffectId ((uint16_t) block);
            juce::MemoryBlock data;
            data.append ("block data", 10);
            data.append (&block, sizeof (block));
            e->SetBlockData (data, false);
            out.push_back (std::move (e));
        }
    }
    // The names come padded with spaces, while the tests expect plain "Lead" in the dialog and in
    // entry names. A missing trim therefore shows.
    juce::String GetCurrentPresetName() override { return "  " + presetName + " "; }
    juce::String GetPresetStatusName() override { return presetName + "   "; }
    bool GetBlockChannel (int, int& out) override
    {
        out = channel;
        return true;
    }
    // The same version as the fixture gives the library, so that device and library agree.
    bool GetDeviceVersion (DEVICE_INFO& out) override
    {
        out.model = 0x10;
        out.major = 31;
        out.minor = 4;
        return true;
    }

    std::vector<int> queried;
    std::vector<int> readBlocks { kAmp1 };
    juce::String presetName = "Lead";
    int channel = 2;
};

// Keeps the last content it was given and answers from it. A test can therefore pick an entry by
// writing content.selectedId, without filling the list first.
struct FakeDropDown final : LibraryDropDownView
{
    void ShowLibraryItems (const LIBRARY_DROPDOWN& c) override
    {
        content = c;
        ++fills;
    }
    int GetCurrentItemId() override { return content.selectedId; }
    juce::String GetSelectedItemText() override
    {
        for (const auto& r : content.rows)
            if (r.entryId == content.selectedId)
                return r.text;
        // No row has the selected id, which includes a list that was never filled.
        return {};
    }
    LIBRARY_DROPDOWN content;
    int fills = 0;
};

class LibraryCommands : public ::testing::Test
{
protected:
    LibraryCommands() : config (GlobalConfiguration::Folders::UnderHome (home.Get()))
    {
        // The folder is only named here, not created; it has to be set before the library gets the
        // configuration. ShowFolderRevealsTheEntryFileOrTheLibraryFolder relies on its absence.
        config.m_blocksDefsDir = (home / "Library").getFullPathName() + "/";
        library.SetConfiguration (&config);
        library.SetDeviceVersion (0x10, 31, 4);
        archive = OpenBuiltInSkinArchive();
        if (archive != nullptr)
            LoadSkinFromArchive (skin, *archive);
        dialog = std::make_unique<BlockLibrarySaveDlg> (&skin, &library);
        // The services are raw pointers to members of the fixture, so the commands own none of
        // them and must not outlive them.
        BlockLibraryCommands::SERVICES s;
        s.library = &library;
        s.device = &device;
        s.dialog = dialog.get();
        s.view = &view;
        s.showBubble = [this] (const juce::String& text, int) { bubbles.add (text); };
        s.reveal = [this] (const juce::File& f) { revealed.push_back (f); };
        commands = std::make_unique<BlockLibraryCommands> (s);
        commands->SetEditedBlock (kAmp1);
    }

    /** A loaded entry of Amp 1, on disk. */
    BlockLibraryEntry* LoadedEntry (const juce::String& name, int channel)
    {
        // The reference is set for the channel given: -1 loads the entry for the entire block, 0
        // or more marks the entry as holding that one channel.
        auto* e = library.CreateEntry (kAmpType);
        e->SetName (name);
        juce::MemoryBlock data ("old", 3);
        e->SetBlockData (data, false);
        if (channel >= 0)
            e->SetChannelState (true, channel);
        // Saving comes before the reference is made, so the entry has its file, and marking the
        // reference unchanged gives the state of a block just loaded and not edited.
        library.SaveModifiedEntries();
        library.SetBlockRef (kAmp1, channel, (int16_t) e->GetEntryId());
        library.MarkBlockRefUnchanged (kAmp1, channel);
        return e;
    }

    // Plays both halves of a save: the request, then the device's answer. A failed assertion
    // leaves only this helper, not the test that called it.
    void SaveAndAnswer (bool saveAs)
    {
        ASSERT_TRUE (commands->SaveToLibrary (saveAs, -1));
        commands->OnDeviceNotification (BlockLibraryCommands::kLibraryQueryDone);
    }

    // triggerClick posts the click as a message, so the message loop has to run briefly before its
    // effects can be checked.
    void Press (juce::Button* b) { b->triggerClick(); juce::MessageManager::getInstance()->runDispatchLoopUntil (20); }

    ScriptedDialogs dialogs;
    // The order of the members matters. The configuration is built from the temporary folder, and
    // destruction runs backwards, so the commands go first, then the dialog, and the library and
    // skin they point to go later.
    TempFolder home;
    Vort3GlobalConfiguration config;
    BlockLibraryManager library;
    std::unique_ptr<juce::ZipFile> archive;
    Vort3SkinManager skin;
    std::unique_ptr<BlockLibrarySaveDlg> dialog;
    FakeLibraryDevice device;
    FakeDropDown view;
    juce::StringArray bubbles;
    std::vector<juce::File> revealed;
    std::unique_ptr<BlockLibraryCommands> commands;
};
} // namespace

TEST_F (LibraryCommands, SaveWithoutALoadedEntryAsksForANameWithThePresetName)
{
    SaveAndAnswer (false);
    EXPECT_EQ (device.queried, std::vector<int> ({ kAmp1 }));
    ASSERT_TRUE (dialog->isVisible());
    EXPECT_EQ (dialog->GetMode(), 1);
    EXPECT_EQ (dialog->GetName(), "Lead");
    EXPECT_TRUE (dialog->GetEntryId().isNull());
}

// A loaded entry needs no name, so the answer to the query is written straight into it. The size
// is compared before and after because the file already exists and its presence alone would prove
// nothing.
TEST_F (LibraryCommands, SaveOverALoadedEntryWritesItsFileWithoutADialog)
{
    auto* entry = LoadedEntry ("Crunch", -1);
    const juce::File file (entry->GetFilePath());
    ASSERT_TRUE (file.existsAsFile());
    const auto before = file.getSize();
    SaveAndAnswer (false);
    EXPECT_FALSE (dialog->isVisible());
    EXPECT_TRUE (dialogs.GetShown().empty());
    juce::MemoryBlock data;
    ASSERT_TRUE (entry->GetBlockData (data));
    // 10 bytes of text and a 4-byte block id from the fake device, against 3 bytes before.
    EXPECT_EQ (data.getSize(), 14u) << "the device's data replaced the old";
    EXPECT_NE (file.getSize(), before);
    EXPECT_FALSE (entry->IsModified()) << "written";
    EXPECT_EQ (commands->GetPendingMode(), 0);
    EXPECT_EQ (view.content.selectedId, entry->GetEntryId());
    EXPECT_TRUE (view.content.unchanged);
}

// Save As opens the dialog even though an entry is loaded, and proposes that entry's name and id.
// The first entry stays, so two are listed afterwards, and the block's reference moves to the new
// one.
TEST_F (LibraryCommands, SaveAsUnderANewNameAddsAnEntryAndPointsTheBlockAtIt)
{
    auto* first = LoadedEntry ("Crunch", -1);
    SaveAndAnswer (true);
    ASSERT_TRUE (dialog->isVisible());
    EXPECT_EQ (dialog->GetMode(), 2);
    EXPECT_EQ (dialog->GetName(), "Crunch");
    EXPECT_EQ (dialog->GetEntryId(), first->GetUuid());

    dialog->GetNameBox()->setText ("Crunch 2", juce::dontSendNotification);
    dialog->GetEntireBlockCheck()->setToggleState (true, juce::sendNotificationSync);
    Press (dialog->GetSaveButton());
    EXPECT_FALSE (dialog->isVisible());
    ASSERT_EQ (library.GetNumEntries(), 2);
    auto* added = library.FindEntryByName (kAmpType, "Crunch 2");
    ASSERT_NE (added, nullptr);
    EXPECT_EQ (library.GetBlockRefEntry (kAmp1, -1), added->GetEntryId());
    EXPECT_TRUE (juce::File (added->GetFilePath()).existsAsFile());
    EXPECT_EQ (view.content.rows.size(), 2u);
}

TEST_F (LibraryCommands, TheChannelChoiceGoesIntoEntryAndReference)
{
    struct Case
    {
        bool currentOnly;
        int channel;
    };
    // The fake device reports channel 2, so a save of the current channel has to be referenced
    // under 2, and one of the entire block under -1.
    for (const auto c : { Case { true, 2 }, Case { false, -1 } })
    {
        SCOPED_TRACE (c.currentOnly);
        // Without this the entry of the first round would still be in the library and the count of
        // one would fail in the second.
        library.ClearEntries();
        library.ClearBlockRefs();
        SaveAndAnswer (false);
        ASSERT_TRUE (dialog->isVisible());
        dialog->GetNameBox()->setText (c.currentOnly ? "One" : "All", juce::dontSendNotification);
        (c.currentOnly ? dialog->GetCurrentChannelCheck() : dialog->GetEntireBlockCheck())->setToggleState (true, juce::sendNotificationSync);
        Press (dialog->GetSaveButton());
        ASSERT_EQ (library.GetNumEntries(), 1);
        // A value no case expects, so that the check for 2 passes only if GetChannelState wrote
        // it.
        int channel = -5;
        EXPECT_EQ (library.GetEntry (0)->GetChannelState (channel), c.currentOnly);
        if (c.currentOnly)
        {
            EXPECT_EQ (channel, 2);
        }
        EXPECT_EQ (library.GetBlockRefEntry (kAmp1, c.channel), library.GetEntry (0)->GetEntryId());
    }
}

TEST_F (LibraryCommands, ATakenNameOnSaveIsOfferedForOverwrite)
{
    auto* existing = LoadedEntry ("Crunch", -1);
    // With the reference gone Save no longer writes over the entry but asks for a name, which is
    // how the clash with "Crunch" comes about.
    library.RemoveBlockRefs (kAmp1);
    for (const bool ok : { false, true })
    {
        SCOPED_TRACE (ok);
        SaveAndAnswer (false);
        dialog->GetNameBox()->setText ("Crunch", juce::dontSendNotification);
        dialog->GetEntireBlockCheck()->setToggleState (true, juce::sendNotificationSync);
        // The answer must be waiting before the click, since the question is asked while the click
        // is handled.
        dialogs.AnswerNext (ok);
        Press (dialog->GetSaveButton());
        EXPECT_TRUE (dialogs.LastText().contains ("Do you want to overwrite"));
        EXPECT_EQ (dialog->isVisible(), ! ok);
        EXPECT_EQ (library.GetNumEntries(), 1);
        // After No the dialog stays open and the block still refers to nothing. After Yes it
        // refers to the existing entry, and the count above shows that no second one was made.
        EXPECT_EQ (library.GetBlockRefEntry (kAmp1, -1), ok ? existing->GetEntryId() : -1);
        if (! ok)
            commands->SaveToLibrary (false, -1); // starts over
    }
}

TEST_F (LibraryCommands, ARenameClashShowsTheMessageAndKeepsTheDialog)
{
    auto* crunch = LoadedEntry ("Crunch", -1);
    // This entry is never saved, so the clash is found among the library's entries and not among
    // files.
    library.CreateEntry (kAmpType)->SetName ("Clean");
    view.content.selectedId = crunch->GetEntryId();
    commands->RenameLibraryEntry();
    ASSERT_TRUE (dialog->isVisible());
    EXPECT_EQ (dialog->GetMode(), 3);
    EXPECT_EQ (dialog->GetName(), "Crunch");

    dialog->GetNameBox()->setText ("Clean", juce::dontSendNotification);
    Press (dialog->GetSaveButton());
    ASSERT_EQ (dialogs.GetShown().size(), 1u);
    EXPECT_EQ (dialogs.LastText(), "The name you provided is already in use for this block type.\nPlease enter a new name.");
    EXPECT_TRUE (dialog->isVisible());
    EXPECT_EQ (crunch->GetName(), "Crunch");

    // The refused rename is still pending in the open dialog, so a free name completes it without
    // starting again.
    dialog->GetNameBox()->setText ("Crunchier", juce::dontSendNotification);
    Press (dialog->GetSaveButton());
    EXPECT_FALSE (dialog->isVisible());
    EXPECT_EQ (crunch->GetName(), "Crunchier");
}

// Library Rename renamed the entry but left its file under the old name.
TEST_F (LibraryCommands, ARenameRenamesTheFileAndRefusesToTakeAnotherFilesName)
{
    auto* crunch = LoadedEntry ("Crunch", -1);
    const juce::File old (crunch->GetFilePath());
    ASSERT_TRUE (old.existsAsFile());
    // A file name is the entry's name followed by a part that starts with an underscore. A rename
    // changes the name and keeps that part, so the expected paths below are built from it.
    const auto stamp = old.getFileNameWithoutExtension().fromFirstOccurrenceOf ("Crunch", false, false);
    ASSERT_TRUE (stamp.startsWith ("_")) << old.getFileName();

    view.content.selectedId = crunch->GetEntryId();
    commands->RenameLibraryEntry();
    dialog->GetNameBox()->setText ("Crunchier", juce::dontSendNotification);
    Press (dialog->GetSaveButton());
    EXPECT_FALSE (dialog->isVisible());
    const auto renamed = old.getSiblingFile ("Crunchier" + stamp + ".blk");
    EXPECT_EQ (crunch->GetName(), "Crunchier");
    EXPECT_EQ (crunch->GetFilePath(), renamed.getFullPathName());
    EXPECT_TRUE (renamed.existsAsFile());
    EXPECT_FALSE (old.exists());
    // One file in the folder means the old one was moved, not copied.
    EXPECT_EQ (old.getParentDirectory().getNumberOfChildFiles (juce::File::findFiles), 1);

    // A file of that name beside it that is no entry: it stays, and the rename says why.
    const auto other = old.getSiblingFile ("Heavy" + stamp + ".blk");
    // The file has to carry the same ending as the entry's own, or the rename would lead to a
    // different path and nothing would clash.
    ASSERT_TRUE (other.replaceWithText ("someone else's file"));
    commands->RenameLibraryEntry();
    dialog->GetNameBox()->setText ("Heavy", juce::dontSendNotification);
    Press (dialog->GetSaveButton());
    ASSERT_FALSE (dialogs.GetShown().empty());
    EXPECT_TRUE (dialogs.LastText().contains ("already holds a file named \"Heavy" + stamp + ".blk\"")) << dialogs.LastText();
    EXPECT_TRUE (dialog->isVisible());
    EXPECT_EQ (crunch->GetName(), "Crunchier");
    EXPECT_EQ (other.loadFileAsString(), "someone else's file");
    EXPECT_TRUE (renamed.existsAsFile());
}

TEST_F (LibraryCommands, TwelveEntriesAreNumberedAndAnEditedOneIsMarked)
{
    // Created from 12 down to 1, so a list in order of creation would start with "Entry 12" and
    // fail the check of the first row.
    for (int i = 12; i >= 1; --i)
        library.CreateEntry (kAmpType)->SetName ("Entry " + juce::String (i));
    // A thirteenth entry of another type, which must not appear among the twelve rows.
    library.CreateEntry (kAmpType + 1)->SetName ("Other type");
    auto* loaded = library.GetEntry (3);
    library.SetBlockRef (kAmp1, -1, (int16_t) loaded->GetEntryId());
    library.MarkBlockRefUnchanged (kAmp1, -1);
    commands->RefillLibraryDropDown();
    ASSERT_EQ (view.content.rows.size(), 12u);
    // The caption is the row's number from one, filled to two digits and followed by two spaces:
    // row 1 gives "01  ".
    EXPECT_EQ (view.content.rows.front().caption, "01  ");
    EXPECT_EQ (view.content.rows.back().caption, "12  ");
    EXPECT_EQ (view.content.rows.front().text, "Entry 1");
    EXPECT_EQ (view.content.selectedId, loaded->GetEntryId());
    EXPECT_TRUE (view.content.unchanged);

    // The drop-down learns of the change only when it is refilled, so the refill is part of the
    // check.
    library.MarkBlockRefChanged (kAmp1, -1);
    commands->RefillLibraryDropDown();
    EXPECT_FALSE (view.content.unchanged) << "shown in colorLibraryChange";
}

TEST_F (LibraryCommands, SaveAllBlocksNamesEntriesAfterThePreset)
{
    device.readBlocks = { kAmp1, 66 };
    // The notification for all blocks needs no SaveToLibrary before it. Every block the device
    // returns becomes an entry named from the trimmed preset name, a hyphen and the block's name,
    // as in "Lead-Amp 1".
    commands->OnDeviceNotification (BlockLibraryCommands::kLibraryQueryAllDone);
    ASSERT_EQ (library.GetNumEntries(), 2);
    auto* amp = library.FindEntryByName (kAmpType, "Lead-Amp 1");
    ASSERT_NE (amp, nullptr);
    EXPECT_EQ (amp->GetPresetName(), "Lead");
    EXPECT_EQ (library.GetBlockRefEntry (kAmp1, -1), amp->GetEntryId());
    EXPECT_TRUE (juce::File (amp->GetFilePath()).existsAsFile());
    EXPECT_EQ (bubbles, juce::StringArray ("Save all Blocks completed."));
}

TEST_F (LibraryCommands, DeleteAnsweredNoKeepsTheFileAndYesRemovesIt)
{
    auto* entry = LoadedEntry ("Crunch", -1);
    // The path is taken now, because the entry must not be read once it has been deleted.
    const juce::File file (entry->GetFilePath());
    // The refill selects the entry the block refers to, and the delete works on that selection.
    commands->RefillLibraryDropDown();
    dialogs.AnswerNext (false);
    commands->DeleteLibraryEntry();
    EXPECT_EQ (dialogs.GetShown().back().title, "Confirm Library Delete");
    EXPECT_TRUE (file.existsAsFile());
    EXPECT_EQ (library.GetNumEntries(), 1);

    dialogs.AnswerNext (true);
    commands->DeleteLibraryEntry();
    EXPECT_FALSE (file.existsAsFile());
    EXPECT_EQ (library.GetNumEntries(), 0);
    // Deleting an entry also clears the block's reference to it, so no id without an entry is left
    // behind.
    EXPECT_EQ (library.GetBlockRefEntry (kAmp1, -1), -1);
    EXPECT_TRUE (view.content.rows.empty());
}

// Issue 38: Save on a block whose loaded entry is gone did nothing, silently.
TEST_F (LibraryCommands, SaveOnAVanishedEntryDropsTheReferenceAndAsksForAName)
{
    auto* entry = LoadedEntry ("Crunch", -1);
    const int id = entry->GetEntryId();
    library.RemoveEntryById ((uint16_t) id, true);
    // Set again after the removal, so that the block refers to an id the library no longer holds.
    // The id was copied above because the entry itself is gone.
    library.SetBlockRef (kAmp1, -1, (int16_t) id);
    SaveAndAnswer (false);
    ASSERT_TRUE (dialog->isVisible());
    EXPECT_EQ (dialog->GetMode(), 1);
    EXPECT_EQ (dialog->GetName(), "Lead");
    EXPECT_EQ (library.GetBlockRefEntry (kAmp1, -1), -1);
}

TEST_F (LibraryCommands, ShuntsAndNoBlockQueryNothingAndAQueryWithoutASaveChangesNothing)
{
    // A shunt's id, 1024, counts as handled and block 0 as refused, yet neither reaches the
    // device.
    EXPECT_TRUE (commands->SaveToLibrary (false, 1024));
    EXPECT_FALSE (commands->SaveToLibrary (false, 0));
    EXPECT_TRUE (device.queried.empty());
    // No save is pending, so the notification must not open the dialog or add an entry.
    commands->OnDeviceNotification (BlockLibraryCommands::kLibraryQueryDone);
    EXPECT_FALSE (dialog->isVisible());
    EXPECT_EQ (library.GetNumEntries(), 0);

    SaveAndAnswer (false);
    Press (dialog->GetCancelButton());
    EXPECT_FALSE (dialog->isVisible());
    // Cancel drops the pending entry and mode, so a later notification finds nothing to finish.
    EXPECT_EQ (commands->GetPendingEntry(), nullptr);
    EXPECT_EQ (commands->GetPendingMode(), 0);
}

TEST_F (LibraryCommands, ShowFolderRevealsTheEntryFileOrTheLibraryFolder)
{
    commands->ShowLibraryFolder();
    EXPECT_TRUE (revealed.empty()) << "the library folder does not exist yet";
    // Saving the entry creates the folder and the file, so from here there is something to reveal.
    auto* entry = LoadedEntry ("Crunch", -1);
    commands->RefillLibraryDropDown();
    EXPECT_TRUE (commands->HasLibrarySelection());
    commands->ShowLibraryFolder();
    ASSERT_EQ (revealed.size(), 1u);
    EXPECT_EQ (revealed[0], juce::File (entry->GetFilePath()));
}
