/*
 * Drives the librarian window against an emulated device and checks what reaches the device, the
 * disk and the user. A fixture builds the device manager for a chosen firmware, lets it read its
 * names, and puts the dialog on top through two adapter objects. A test opens a page with
 * ShowManager, selects cells, issues a command and, where that starts a job, pumps the message
 * loop until the job's thread is gone. Results are then read from the page's slots, the emulator's
 * state and received messages, and the recorded dialogs and bubbles. Time comes from a clock the
 * test advances itself, so nothing that waits on it moves on unless a loop here steps it.
 */
#include "librarian/RackholdDialog.h"

#include "content/CabData.h"
#include "content/CabDump.h"
#include "device/emulator/Vort3EmulatorPresetBank.h"
#include "device/link/DeviceModelTables.h"
#include "device/link/DeviceProtocol.h"
#include "device/manager/MidiProcessingTransport.h"
#include "device/manager/Vort3ComponentComm.h"
#include "device/manager/Vort3DeviceManager.h"
#include "librarian/BrowserFixtures.h"
#include "librarian/BrowserTestRig.h"
#include "librarian/Vort3BrowserList.h"
#include "librarian/flows/RackholdDevice.h"
#include "librarian/flows/RackholdDialogDevice.h"
#include "model/catalogue/Vort3EffectManager.h"
#include "support/DispatchUntil.h"
#include "support/EmulatorRig.h"
#include "widgets/VEXLPaintedButton.h"
#include "widgets/VEXLProgressBar.h"
#include "widgets/VexlScrollableListCtrl.h"

#include <gtest/gtest.h>

namespace
{
/** The model's device manager on the emulated device with its names read, and the
    librarian over it through the manager's role, as the app wires them. */
struct LibrarianOnEmulator : EmulatorRig
{
    // Brings the stack up from the bottom: transport, manager, names, adapters, dialog. The
    // firmware numbers decide which tabs, banks and jobs a test sees, so they go into the emulator
    // before the manager first talks to it.
    LibrarianOnEmulator (int major, int minor)
    {
        StartTransport();
        services.transport = &link;
        services.effectManager = &catalogue;
        dm = std::make_unique<Vort3DeviceManager> (services, &transport);
        dm->AddDeviceDescriptor ({ 16, 3, 2, 0 });
        emulator.WithState ([=] (VORT3_EMULATOR_STATE& s) {
            s.firmwareMajor = major;
            s.firmwareMinor = minor;
        });
        // The resync is drained before the names are requested, and the names before the dialog is
        // built, so a page opened by a test finds a manager with nothing outstanding.
        dm->Resync();
        RunToIdle();
        dm->RefreshPresetNames();
        dm->Content().RefreshCabinetNames (false);
        RunToIdle();
        comm = std::make_unique<Vort3ComponentComm> (VORT3_COMM_SERVICES { &transport, nullptr, nullptr, nullptr });
        role = std::make_unique<RackholdDialogDeviceForManager> (*dm, *comm, &transport);
        worker = std::make_unique<RackholdDeviceForManager> (*dm);
        // The dialog receives raw pointers to the adapters, the transport, the catalogue and the
        // ui fakes; the fixture keeps ownership of them all.
        RACKHOLD_DIALOG_SERVICES s;
        s.device = role.get();
        s.worker.thread.midiProcessing = &transport;
        s.worker.thread.effectManager = &catalogue;
        s.worker.device = worker.get();
        s.skin = &ui.skin.store;
        s.settings = &ui.config;
        s.language = &ui.language;
        s.showBubble = [this] (const juce::String& text) { bubbles.add (text); };
        ui.config.m_promptManagerLoad = false;
        dialog = std::make_unique<Vort3RackholdDialog> (s);
    }

    ~LibrarianOnEmulator()
    {
        // Torn down against the order of construction: the dialog points at both adapters, the
        // adapters refer to the manager and the comm object, and those two hold the transport. The
        // transport is stopped last, when nothing built on it is left.
        dialog.reset();
        worker.reset();
        role.reset();
        comm.reset();
        dm.reset();
        transport.Stop();
    }

    // Steps the manager by hand until it has no queued operations, no pending notification and an
    // idle transport. It returns nothing, so running into the 60 second limit shows up only in the
    // expectations that follow.
    void RunToIdle()
    {
        const auto end = juce::Time::getMillisecondCounter() + 60000;
        while ((dm->GetNumQueuedOperations() > 0 || dm->IsNotificationPending() || ! transport.IsIdle())
               && juce::Time::getMillisecondCounter() < end)
        {
            // Delivered synchronously because this loop does not run the message loop, where a
            // posted change message would have to wait.
            while (dm->TakeNotificationPending())
                dm->sendSynchronousChangeMessage();
            dm->ProcessOperations (false);
            // The clock moves only while the transport is idle. With traffic under way the loop
            // waits for the emulator instead, so a reply that is slow in real time does not turn
            // into a time-out on the test clock.
            if (transport.IsIdle())
                clock->Advance (33);
            else
                emulator.WaitUntilIdle (5000);
            juce::Thread::sleep (1);
        }
    }

    // Builds a complete dump for the given preset number: generated contents, the name written
    // over them, then the encoding. The name goes in before encoding so that the dump carries it.
    juce::MemoryBlock PresetDump (int number, const juce::String& name)
    {
        auto words = GenerateVort3EmulatorPreset (16, number);
        SetVort3EmulatorPresetName (words, name);
        juce::MemoryBlock dump;
        EncodeVort3EmulatorPresetDump (words, 16, 0, number, dump);
        return dump;
    }

    /** Runs the message loop, where the window's timer follows the job, until it ended. */
    bool FinishJob()
    {
        // True once the dialog has no thread, which includes the case where none was started;
        // false if 120 seconds pass first. Each poll with an idle transport moves the clock on by
        // 33 ms.
        return DispatchUntil ([this] {
            if (! dialog->HasThread())
                return true;
            if (transport.IsIdle())
                clock->Advance (33);
            return false;
        }, 120000);
    }

    VORT3_EMULATOR_STATE::SYSTEM System()
    {
        // Copied out inside the callback, so callers compare a snapshot and not fields that the
        // emulator may still be changing.
        VORT3_EMULATOR_STATE::SYSTEM system;
        emulator.WithState ([&] (VORT3_EMULATOR_STATE& s) { system = s.system; });
        return system;
    }

    // The first member declared, so JUCE is initialised before the ui services and the dialog are
    // constructed and shut down after they are destroyed.
    juce::ScopedJuceInitialiser_GUI gui;
    browserrig::Services ui;
    MidiProcessingTransport link { transport };
    Vort3EffectManager catalogue;
    DEVICE_MANAGER_SERVICES services;
    std::unique_ptr<Vort3DeviceManager> dm;
    std::unique_ptr<Vort3ComponentComm> comm;
    std::unique_ptr<RackholdDialogDeviceForManager> role;
    std::unique_ptr<RackholdDeviceForManager> worker;
    // Keeps the reported kinds in order of arrival, so a test can check both what was announced
    // and that nothing was announced too early.
    struct RecordingListener final : RackholdDialog::Listener
    {
        void OnRackholdClosed() override {}
        void OnRackholdContentChanged (int kind) override { kinds.add (kind); }
        juce::Array<int> kinds;
    } listener;
    juce::StringArray bubbles;
    std::unique_ptr<RackholdDialog> dialog;
};

// Looks in the folder itself, not in subfolders, and sorts because the order of a directory search
// is not guaranteed.
juce::Array<juce::File> SyxFilesIn (const juce::File& folder)
{
    auto files = folder.findChildFiles (juce::File::findFiles, false, "*.syx");
    files.sort();
    return files;
}
} // namespace

TEST (RackholdDialogOnEmulator, TwoUserBanksOn2806AndTheTransferModeOffOnClose)
{
    LibrarianOnEmulator rig (28, 6);
    auto& d = *rig.dialog;
    d.ShowManager (nullptr, 0);
    // Slots count from 0, so the last of 512 is index 511 and its label is the same number.
    EXPECT_EQ (d.GetSlotList()->GetNonEmptyCount(), 512);
    EXPECT_EQ (d.GetSlotList()->GetItemAt (511)->number, "511 ");
    EXPECT_FALSE (d.GetTabButton (2)->isVisible()); // the Plenix bank only on the 1024-preset hardware
    EXPECT_FALSE (d.GetTabButton (3)->isVisible()); // NAM models from 33
    ASSERT_TRUE (d.CloseManager());
    // Each close sets the transfer mode off once; the set goes out on the transport
    // thread, so it is waited for, never assumed to have arrived.
    EXPECT_TRUE (rig.AdvanceUntil ([&] { return rig.System().transferModeSets >= 1; }));

    d.ShowManager (nullptr, 1);
    // Both user banks share one list of 2 x 1024 entries. Ids start at 2048, so index 1024 has id
    // 2048 + 1024 = 3072, while its label starts again at 0001 in the second bank.
    ASSERT_EQ (d.GetSlotList()->GetNonEmptyCount(), 2048);
    EXPECT_EQ (d.GetSlotList()->GetItemAt (0)->id, 2048);
    EXPECT_EQ (d.GetSlotList()->GetItemAt (1024)->id, 3072);
    EXPECT_EQ (d.GetSlotList()->GetItemAt (1024)->number, "U2.0001  ");
    EXPECT_EQ (d.GetCurrentPage().banks.size(), 9u);
    ASSERT_TRUE (d.CloseManager());
    EXPECT_TRUE (rig.AdvanceUntil ([&] { return rig.System().transferModeSets >= 2; }));
    // Waiting for "at least 2" would not notice a third set. Draining everything first makes the
    // exact count below meaningful.
    rig.RunToIdle();
    const auto system = rig.System();
    EXPECT_EQ (system.transferModeSets, 2);
    EXPECT_EQ (system.transferMode, 0.0f);
}

// The older firmware has to show a filled user page as well, with its first entry labelled as bank
// U1.
TEST (RackholdDialogOnEmulator, OneBankOfSixteenHasNoPlenixTab)
{
    LibrarianOnEmulator rig (16, 2);
    auto& d = *rig.dialog;
    d.ShowManager (nullptr, 1);
    EXPECT_FALSE (d.GetTabButton (2)->isVisible());
    EXPECT_GT (d.GetSlotList()->GetNonEmptyCount(), 0);
    EXPECT_EQ (d.GetSlotList()->GetItemAt (0)->number.substring (0, 3), "U1.");
    d.CloseManager();
}

TEST (RackholdDialogOnEmulator, SaveWritesTheMarkedPresetsAndTurnsThemSaved)
{
    LibrarianOnEmulator rig (28, 6);
    // With the prompt off, ConfirmSave goes straight to the job, which is why a thread is expected
    // right after the call.
    rig.ui.config.m_promptManagerSave = false;
    auto& d = *rig.dialog;
    d.ShowManager (nullptr, 0);
    // Marked out of order on purpose of coverage: the job has to find slots 3, 7 and 9 by their
    // marks, whatever order they were stored in.
    for (const int slot : { 9, 3, 7 })
    {
        ASSERT_TRUE (d.StoreSlotData (rig.PresetDump (slot, "Dump"), slot));
        d.GetCurrentPage().slots.SetSlotName (slot, "Stored " + juce::String (slot), true); // renamed too
    }
    d.GetCurrentPage().slots.SetSlotName (12, "Read never", true); // no content: left out, stays pending
    ASSERT_EQ (rig.System().transferModeSets, 0); // opening sends none
    d.ConfirmSave();
    ASSERT_TRUE (d.HasThread());
    ASSERT_NE (d.GetProgressBar(), nullptr);
    ASSERT_TRUE (rig.FinishJob());
    EXPECT_FALSE (d.GetProgressBar()->isVisible());
    for (const int slot : { 3, 7, 9 })
    {
        // Starts at -1 so that a lookup which leaves the variable alone cannot pass for the
        // expected 0.
        int flags = -1;
        d.GetCurrentPage().slots.GetSlotFlags (slot, flags);
        EXPECT_EQ (flags, 0) << slot;
        EXPECT_EQ (d.GetCurrentPage().cellStates[(size_t) slot], 2) << slot;
        juce::String name;
        // Read from the device manager and not from the page, so it proves that the new name got
        // beyond the dialog's own copy.
        rig.dm->GetPresetName (slot, name);
        EXPECT_EQ (name.trim(), "Stored " + juce::String (slot));
    }
    int flags = -1;
    d.GetCurrentPage().slots.GetSlotFlags (12, flags);
    // The mark left by the rename survives the job, because a slot without data is passed over.
    // The page still counts as saved.
    EXPECT_EQ (flags, 4);
    EXPECT_TRUE (d.GetCurrentPage().saved);
    EXPECT_TRUE (rig.AdvanceUntil ([&] { return rig.System().transferModeSets >= 2; }));
    rig.RunToIdle();
    const auto system = rig.System();
    EXPECT_EQ (system.transferModeSets, 2); // 1.0 before the job, 0.0 after it
    EXPECT_EQ (system.transferMode, 0.0f);
}

TEST (RackholdDialogOnEmulator, CopyingUnreadPresetsReadsThemThenFillsTheClipboard)
{
    LibrarianOnEmulator rig (28, 6);
    auto& d = *rig.dialog;
    d.ShowManager (nullptr, 0);
    auto& page = d.GetCurrentPage();
    // The last argument is false, so the data is held without marking the slot as changed; the
    // renames in the save test pass true.
    ASSERT_TRUE (page.slots.SetSlotData (5, rig.PresetDump (5, "Held"), false)); // holds data: not read again
    auto& list = *d.GetSlotList();
    // The third argument is true for the cell that begins a selection and false for the cells that
    // join it. Here the selection ends up as 2, 3, 4 and 5.
    list.SetCellSelected (2, true, true, false);
    for (const int cell : { 3, 4, 5 })
        list.SetCellSelected (cell, true, false, false);
    // Reading the names at start-up also produced traffic. Clearing the records leaves just the
    // requests caused by this copy to be counted.
    rig.emulator.ClearRecords();
    d.PrepareCopyOrCut (true);
    ASSERT_TRUE (d.HasThread()); // job 4 reads 2, 3 and 4
    // The clipboard stays empty while data is outstanding; it is filled after the job, once all
    // the selected slots have something to copy.
    EXPECT_TRUE (page.clipboard.empty());
    ASSERT_TRUE (rig.FinishJob());
    EXPECT_EQ (page.fetchSlots, juce::Array<int> ({ 2, 3, 4 }));
    int reads = 0;
    // JUCE's SysEx data excludes the leading F0, so index 4 is the fifth byte after it. The size
    // test comes first to keep that index within the message.
    for (const auto& m : rig.emulator.GetReceived())
        if (m.isSysEx() && m.getSysExDataSize() > 5 && m.getSysExData()[4] == FUNC_REQUEST_PRESET)
            ++reads;
    EXPECT_EQ (reads, 3);
    // Three presets read by the job plus slot 5, which already had its data.
    ASSERT_EQ (page.clipboard.size(), 4u);
    for (const auto& copy : page.clipboard)
        EXPECT_GT (copy.data.getSize(), 0u);
    EXPECT_FALSE (page.opPending);
    for (const int slot : { 2, 3, 4 })
    {
        int flags = -1;
        page.slots.GetSlotFlags (slot, flags);
        EXPECT_EQ (flags, 0) << slot; // read data is not a change
    }
}

// A cut must be all or nothing: slots 7 and 8 are selected, one read is refused, and neither slot
// may be emptied nor anything reach the clipboard.
TEST (RackholdDialogOnEmulator, ACutWhoseReadFailedEmptiesNothingAndSays59)
{
    LibrarianOnEmulator rig (28, 6);
    auto& d = *rig.dialog;
    d.ShowManager (nullptr, 0);
    auto& page = d.GetCurrentPage();
    auto& list = *d.GetSlotList();
    list.SetCellSelected (7, true, true, false);
    list.SetCellSelected (8, true, false, false);
    rig.emulator.InjectFault (EMULATOR_FAULT_REFUSE, 1, FUNC_REQUEST_PRESET); // slot 7 gets no data
    d.PrepareCopyOrCut (false);
    ASSERT_TRUE (d.HasThread());
    // The refused read waits out its time-out: the clock runs on once the emulator has
    // answered everything it received.
    ASSERT_TRUE (DispatchUntil ([&] {
        // FinishJob steps the clock when the transport is idle; this loop asks the emulator
        // instead. WaitUntilIdle (0) is a poll that does not block, and the 100 ms steps carry the
        // unanswered request to its time-out.
        if (! d.HasThread())
            return true;
        if (rig.emulator.WaitUntilIdle (0))
            rig.clock->Advance (100);
        return false;
    }, 120000));
    EXPECT_FALSE (page.opPending);
    EXPECT_TRUE (page.clipboard.empty());
    for (const int slot : { 7, 8 })
    {
        int flags = -1;
        page.slots.GetSlotFlags (slot, flags);
        EXPECT_EQ (flags, 0) << slot; // the sources are not emptied
    }
    EXPECT_TRUE (rig.ui.dialogs.LastText().contains ("can not be queried"));
}

TEST (RackholdDialogOnEmulator, OnePresetExportsToTheChosenNameWithSyxAppended)
{
    LibrarianOnEmulator rig (28, 6);
    TempFolder tmp;
    auto& d = *rig.dialog;
    d.ShowManager (nullptr, 0);
    d.GetSlotList()->SetCellSelected (3, true, true, false);
    // The answer is queued before the command runs, since the chooser takes it when it opens. The
    // name has no extension, so the file expected below is "Clean.syx".
    rig.ui.dialogs.ChooseNext (tmp / "Clean");
    d.RunSlotMenuItem (2108);
    ASSERT_TRUE (d.HasThread()); // the slot is read afresh first
    ASSERT_TRUE (rig.FinishJob());
    const auto& chooser = rig.ui.dialogs.GetShown().back();
    EXPECT_EQ (chooser.title, "Export Preset");
    // The suggested name is the slot number padded to three digits, an underscore and the preset's
    // name without its trailing blanks.
    EXPECT_EQ (chooser.start.getFileName(), "003_" + d.GetSlotList()->GetItemAt (3)->name.trimEnd() + ".syx");
    const auto file = tmp / "Clean.syx";
    ASSERT_TRUE (file.existsAsFile());
    juce::MemoryBlock written;
    file.loadFileAsData (written);
    EXPECT_EQ (GetSysExFileType (written), SYSEX_FILE_PRESET);
    // The chosen folder is remembered in the settings, where a later file dialog can start from
    // it.
    EXPECT_EQ (rig.ui.config.m_mruDirectory, tmp.Get().getFullPathName());
    EXPECT_EQ (rig.bubbles, juce::StringArray ({ "Export complete." }));
    juce::MemoryBlock held;
    d.GetCurrentPage().slots.GetSlotData (3, held);
    EXPECT_EQ (held.getSize(), 0u); // dropped once written
    EXPECT_FALSE (d.GetCurrentPage().opPending);
}

TEST (RackholdDialogOnEmulator, SeveralPresetsExportIntoAFolderBesideAFileOfTheSameName)
{
    LibrarianOnEmulator rig (28, 6);
    TempFolder tmp;
    auto& d = *rig.dialog;
    d.ShowManager (nullptr, 0);
    // Computes the name the export would give slot 4 and occupies it beforehand, which forces a
    // collision for one of the two presets.
    const auto first = "004_" + d.GetSlotList()->GetItemAt (4)->name.trimEnd() + ".syx";
    (tmp / first.toRawUTF8()).replaceWithText ("already there");
    d.GetSlotList()->SetCellSelected (4, true, true, false);
    d.GetSlotList()->SetCellSelected (5, true, false, false);
    rig.ui.dialogs.ChooseNext (tmp.Get());
    // JUCE's commandModifier is Ctrl on Windows and Linux and Command on macOS, so the same key
    // press works on each platform.
    const juce::KeyPress ctrlE ('e', juce::ModifierKeys::commandModifier, 'e');
    ASSERT_TRUE (d.keyPressed (ctrlE));
    ASSERT_TRUE (rig.FinishJob());
    const auto files = SyxFilesIn (tmp.Get());
    // The file that was already there, slot 4 under a bracketed name, and slot 5. The old file
    // must keep its text.
    ASSERT_EQ (files.size(), 3);
    EXPECT_EQ ((tmp / first.toRawUTF8()).loadFileAsString(), "already there");
    int bracketed = 0;
    for (const auto& f : files)
        if (f.getFileName().startsWith ("004_") && f.getFileName().contains ("("))
            ++bracketed;
    EXPECT_EQ (bracketed, 1);
    // One message for the whole export, not one per preset.
    EXPECT_EQ (rig.bubbles.size(), 1);
}

TEST (RackholdDialogOnEmulator, AUserCabExportsAsACabDumpOfKindZeroSlotZero)
{
    LibrarianOnEmulator rig (28, 6);
    TempFolder tmp;
    auto& d = *rig.dialog;
    d.ShowManager (nullptr, 1);
    int slot = 0;
    // Finds the first slot that holds a cab. It relies on the emulator having at least one, as the
    // loop has no upper bound.
    while (d.GetSlotList()->GetItemAt (slot)->name.trim() == RackholdDialog::kEmptyName)
        ++slot;
    d.GetSlotList()->SetCellSelected (slot, true, true, false);
    rig.ui.dialogs.ChooseNext (tmp / "cab.syx");
    d.PrepareExport();
    ASSERT_TRUE (rig.FinishJob());
    juce::MemoryBlock written, raw;
    ASSERT_TRUE ((tmp / "cab.syx").loadFileAsData (written));
    EXPECT_EQ (GetSysExFileType (written), SYSEX_FILE_CAB);
    // Preset to a value other than the expected one, so the check also fails if the decoder never
    // writes the target.
    uint16_t target = 0xFFFF;
    ASSERT_TRUE (DecodeCabDump (written, raw, &target));
    EXPECT_EQ (target, 0x3FFF); // kind 0, slot 0: sent back, it lands in no user slot
    juce::String name;
    GetCabNameFromData (raw, name);
    // Comparing the name inside the exported data with the list entry shows that the selected slot
    // was the one written.
    EXPECT_EQ (name.trim(), d.GetSlotList()->GetItemAt (slot)->name.trim());

    // Issue 114: the import that follows starts where the export went, not in Documents.
    d.ImportFileToSelectedSlot();
    ASSERT_EQ (rig.ui.dialogs.GetShown().back().kind, "chooser");
    EXPECT_EQ (rig.ui.dialogs.GetShown().back().start, tmp.Get());
}

TEST (RackholdDialogOnEmulator, ResetAmpBlocksSoftResetsFrom2806AndRebuildsBelowButNeverOverMarks)
{
    struct CASE { int major, minor, job; };
    // The two versions lie on either side of the boundary: 28.6 gets the soft reset, 28.5 the
    // rebuild job. Everything else in the loop is the same for both.
    for (const auto& c : { CASE { 28, 6, JOB_MODEL }, CASE { 28, 5, JOB_REBUILD_AMP_CHANNELS } })
    {
        LibrarianOnEmulator rig (c.major, c.minor);
        auto& d = *rig.dialog;
        d.ShowManager (&rig.listener, 0);
        auto& page = d.GetCurrentPage();
        // The marked slot 9 is not part of the selection, yet it blocks the command: the check
        // covers the page, not just the selected slots.
        page.slots.SetSlotName (9, "Pending", true);
        d.GetSlotList()->SetCellSelected (2, true, true, false);
        d.RunSlotMenuItem (2539);
        EXPECT_FALSE (d.HasThread());
        EXPECT_EQ (rig.ui.dialogs.GetShown().back().title, "Rigwright III");
        EXPECT_TRUE (rig.ui.dialogs.LastText().startsWith ("The \"Resets Amp Blocks\" operation can not be run."));

        d.RevertSlots (false); // the selection is slot 2: slot 9 stays marked
        d.GetSlotList()->SetCellSelected (9, true, true, false);
        d.RevertSlots (false);
        // FindMarkedSlot returns a negative value when no slot is marked. The command is refused
        // while marks exist, so this has to hold before it is tried again.
        ASSERT_LT (page.slots.FindMarkedSlot (0), 0);
        d.GetSlotList()->SetCellSelected (2, true, true, false);
        d.GetSlotList()->SetCellSelected (3, true, false, false);
        d.RunSlotMenuItem (2539);
        ASSERT_TRUE (d.HasThread()) << c.major << "." << c.minor;
        EXPECT_EQ (d.GetRunningJob(), c.job) << c.major << "." << c.minor;
        ASSERT_TRUE (rig.FinishJob());
        // The soft reset releases each slot as its item is done. The rebuild reads a channel
        // by the editor's layout pages, which this rig has none of: it stores nothing and the
        // slots stay marked, so the next bulk job is refused until they are reverted.
        const bool done = c.job == JOB_MODEL;
        for (const int slot : { 2, 3 })
        {
            int flags = -1;
            page.slots.GetSlotFlags (slot, flags);
            EXPECT_EQ (flags, done ? 0 : DEVICE_SLOT::MARKED_FOR_UPDATE) << slot << " on " << c.major << "." << c.minor;
            EXPECT_EQ (page.cellStates[(size_t) slot], done ? 2 : 0) << slot;
        }
        // A second bulk command shows the effect of the marks. On 28.6 it starts a job and adds no
        // dialog; on 28.5 it starts nothing and adds exactly one.
        const auto shown = rig.ui.dialogs.GetShown().size();
        d.RunSlotMenuItem (2540);
        EXPECT_EQ (d.HasThread(), done);
        EXPECT_EQ (rig.ui.dialogs.GetShown().size(), done ? shown : shown + 1);
        // Lets the second job end before the rig is destroyed. Where the command was refused there
        // is no thread and this returns at once.
        rig.FinishJob();
    }
}

TEST (RackholdDialogOnEmulator, SavingBlocksToTheLibraryAsksForTheLibraryAfterwards)
{
    LibrarianOnEmulator rig (28, 6);
    auto& d = *rig.dialog;
    d.ShowManager (&rig.listener, 0);
    d.GetSlotList()->SetCellSelected (1, true, true, false);
    d.RunSlotMenuItem (2540);
    ASSERT_EQ (d.GetRunningJob(), JOB_SAVE_BLOCKS_TO_LIBRARY);
    // Nothing may be announced while the job is still running; kind 3 arrives exactly once, after
    // it has finished.
    EXPECT_TRUE (rig.listener.kinds.isEmpty());
    ASSERT_TRUE (rig.FinishJob());
    EXPECT_EQ (rig.listener.kinds, juce::Array<int> ({ 3 }));
}

TEST (RackholdDialogOnEmulator, AnEmptiedCabGoesOutAsAClearOfItsSlot)
{
    LibrarianOnEmulator rig (28, 6);
    rig.ui.config.m_promptManagerSave = false;
    auto& d = *rig.dialog;
    d.ShowManager (&rig.listener, 1);
    int slot = 0;
    while (d.GetSlotList()->GetItemAt (slot)->name.trim() == RackholdDialog::kEmptyName)
        ++slot;
    d.GetSlotList()->SetCellSelected (slot, true, true, false);
    d.ClearSelectedSlots();
    // Cleared after the slot is emptied in the page, so the count covers what the save job itself
    // sends.
    rig.emulator.ClearRecords();
    d.ConfirmSave();
    ASSERT_EQ (d.GetRunningJob(), JOB_WRITE_CABS);
    ASSERT_TRUE (rig.FinishJob());
    int clears = 0;
    for (const auto& m : rig.emulator.GetReceived())
        if (m.isSysEx() && m.getSysExDataSize() > 5 && m.getSysExData()[4] == FUNC_CAB_WRITE_TARGET)
            ++clears;
    // One emptied slot must give one such message, after which the slot is no longer marked.
    EXPECT_EQ (clears, 1);
    int flags = -1;
    d.GetCurrentPage().slots.GetSlotFlags (slot, flags);
    EXPECT_EQ (flags, 0);
}

TEST (RackholdDialogOnEmulator, ACabOfTheBrowserIsAuditionedInTheScratchpadTheBrowserNames)
{
    LibrarianOnEmulator rig (28, 6);
    auto& d = *rig.dialog;
    d.ShowManager (&rig.listener, 1);
    auto& browser = *d.GetBrowser();
    // The number chosen here comes back as the second half of the key expected at the end, { 5, 15
    // }.
    browser.SetAuditionScratchpad (15);
    auto entry = std::make_unique<BROWSER_DATA>();
    entry->id = 3;
    entry->name = "Scratch";
    entry->kind = BROWSER_KIND_CAB_DUMP;
    entry->data = browserfix::CabDump ("Scratch");
    // The list takes over ownership of the entry. RebuildList has to follow before the cell is
    // selected, so that the control shows the new contents.
    browser.GetCurrentList()->push_back (std::move (entry));
    browser.RebuildList ({});
    browser.GetListCtrl()->SetCellSelected (0, true, true, false);
    d.AuditionRequested();
    // Collects just the keys, inside the callback, so the snapshots taken before and after can be
    // compared without touching live state.
    const auto stored = [&] {
        std::vector<std::pair<int, int>> keys;
        rig.emulator.WithState ([&] (VORT3_EMULATOR_STATE& s) {
            for (const auto& [key, words] : s.cabs.stored)
                keys.push_back (key);
        });
        return keys;
    };
    // Taken after AuditionRequested and before the first refresh, because the request alone sends
    // nothing; the refresh does.
    const auto before = stored();
    d.RefreshAll(); // the tick sends it
    rig.RunToIdle();
    d.RefreshAll(); // and only once
    rig.RunToIdle();
    auto after = stored();
    std::vector<std::pair<int, int>> added;
    // Cabs the emulator already held drop out here, leaving the keys that the audition added.
    for (const auto& key : after)
        if (std::find (before.begin(), before.end(), key) == before.end())
            added.push_back (key);
    EXPECT_EQ (added, (std::vector<std::pair<int, int>> { { 5, 15 } }));
}
