// The block library commands on the device manager and the emulated device: the block's
// data is read from the device before each save.
#include "device/family/BlockIds.h"
#include "editor/block/BlockLibraryCommands.h"
#include "editor/block/BlockLibrarySaveDlg.h"
#include "editor/block/Era3LibraryCommandDevice.h"
#include "model/library/BlockLibraryManager.h"

#include "support/GridOnEmulatorRig.h"

#include <gtest/gtest.h>

namespace
{
// Worked out when the program starts, through the same lookup the editor uses for the first block
// of a type.
const uint16_t kAmp = (uint16_t) GetEffectIdOfType (10);

/** Passes the device manager's end notifications on, as the editor's dispatch does. */
struct Forwarder final : juce::ChangeListener
{
    // Listens for exactly as long as it exists. It holds references only, so it must be destroyed
    // before the manager and the commands.
    Forwarder (Era3DeviceManager& dm, BlockLibraryCommands& commands) : m_dm (dm), m_commands (commands)
    {
        m_dm.addChangeListener (this);
    }
    ~Forwarder() override { m_dm.removeChangeListener (this); }
    // The callback brings no data of its own, so the code is read from the manager's current
    // event.
    void changeListenerCallback (juce::ChangeBroadcaster*) override { m_commands.OnDeviceNotification (m_dm.GetEvents().GetCurrent().code); }
    Era3DeviceManager& m_dm;
    BlockLibraryCommands& m_commands;
};

// Sets up a connected emulator whose preset is called "Lead", with the commands working on the
// real device classes. Time passes only through the rig's ticks, so a test starts an operation and
// then ticks until a condition holds.
struct LibraryOnEmulator : ::testing::Test
{
    LibraryOnEmulator()
    {
        rig.settings.m_blocksDefsDir = (rig.home.Get().getChildFile ("Library")).getFullPathName() + "/";
        library.SetConfiguration (&rig.settings);
        library.SetDeviceVersion (0x10, 20, 0);
        // The preset being edited and the stored one both get the name, so that reading either of
        // them gives "Lead".
        rig.emulator.WithState ([] (VORT3_EMULATOR_STATE& s) {
            s.edit.current.name = "Lead";
            s.edit.stored[0].name = "Lead";
        });
        dialog = std::make_unique<BlockLibrarySaveDlg> (&rig.skin.store, &library);
        // No drop-down view and no reveal function are set; these tests have neither.
        BlockLibraryCommands::SERVICES s;
        s.library = &library;
        s.device = &device;
        s.dialog = dialog.get();
        s.showBubble = [this] (const juce::String& text, int) { bubbles.add (text); };
        commands = std::make_unique<BlockLibraryCommands> (s);
        commands->SetEditedBlock (kAmp);
        // Listening starts before the connection, so notifications sent while connecting are
        // passed on too.
        forwarder = std::make_unique<Forwarder> (*rig.dm, *commands);
        // A constructor cannot use the ASSERT macros, which return from the function, so a failure
        // here is recorded and the test body still runs.
        EXPECT_TRUE (rig.Connect (nothing));
        // Saving names the entry after the preset, once polling has read its status.
        EXPECT_TRUE (rig.TickUntil ([&] { return device.GetPresetStatusName().trim() == "Lead"; }, nothing));
    }
    ~LibraryOnEmulator() override
    {
        // The forwarder goes first, as it still calls the commands when the manager sends a
        // change.
        forwarder.reset();
        commands.reset();
    }

    // Both halves are needed. The queue can be empty while the notification that completes a save
    // is still waiting, and stopping there would end the wait before the entry is written.
    bool Idle() { return rig.dm->GetNumQueuedOperations() == 0 && ! rig.dm->IsNotificationPending(); }
    bool Run() { return rig.TickUntil ([&] { return Idle(); }, nothing); }

    std::function<void()> nothing = [] {};
    // Declared before the device below, which is initialised from the rig's manager.
    GridOnEmulatorRig rig;
    BlockLibraryManager library;
    Era3LibraryCommandDevice device { *rig.dm, rig.dm->Content() };
    std::unique_ptr<BlockLibrarySaveDlg> dialog;
    juce::StringArray bubbles;
    std::unique_ptr<BlockLibraryCommands> commands;
    std::unique_ptr<Forwarder> forwarder;
};
} // namespace

TEST_F (LibraryOnEmulator, SaveReadsTheBlockAsksForANameThenOverwritesSilently)
{
    ASSERT_TRUE (commands->SaveToLibrary (false, -1));
    // The dialog opens only after the block's data has arrived, so its appearance marks the end of
    // the query.
    ASSERT_TRUE (rig.TickUntil ([&] { return dialog->isVisible(); }, nothing));
    EXPECT_EQ (dialog->GetMode(), BlockLibrarySaveDlg::kModeSave);
    EXPECT_EQ (dialog->GetName(), "Lead") << "the preset's name is proposed";

    dialog->GetNameBox()->setText ("Crunch", false);
    // Enter goes straight to the dialog and is handled within the call, so the results can be
    // checked without another tick.
    ASSERT_TRUE (dialog->keyPressed (juce::KeyPress (juce::KeyPress::returnKey)));
    EXPECT_FALSE (dialog->isVisible());
    ASSERT_EQ (library.GetNumEntries(), 1);
    auto* entry = library.FindEntryByName (GetEffectType (kAmp), "Crunch");
    ASSERT_NE (entry, nullptr);
    const juce::File file (entry->GetFilePath());
    ASSERT_TRUE (file.existsAsFile());
    juce::MemoryBlock first;
    ASSERT_TRUE (entry->GetBlockData (first));
    EXPECT_GT (first.getSize(), 0u) << "the device's data of the block";

    // With the entry loaded, Save writes over it without a dialog, and says so (issue 157:
    // it wrote over the entry's file without a word).
    bubbles.clear();
    ASSERT_TRUE (commands->SaveToLibrary (false, -1));
    // No dialog will open this time, so the wait is for the queue and its notifications to run
    // out.
    ASSERT_TRUE (Run());
    EXPECT_FALSE (dialog->isVisible());
    EXPECT_TRUE (rig.dialogs.GetShown().empty());
    EXPECT_EQ (bubbles, juce::StringArray ("Saved over the library entry \"Crunch\"."));
    EXPECT_EQ (library.GetNumEntries(), 1);
    EXPECT_TRUE (file.existsAsFile());
}

TEST_F (LibraryOnEmulator, SaveAllBlocksNamesAnEntryPerBlockAfterThePreset)
{
    // Block 0 asks for all blocks of the preset.
    ASSERT_TRUE (rig.dm->Content().QueryLibrary (0)); // what command 1102 asks for
    // The bubble comes at the end of the whole operation, so waiting for it is enough before the
    // entries are looked up.
    ASSERT_TRUE (rig.TickUntil ([&] { return ! bubbles.isEmpty(); }, nothing));
    EXPECT_EQ (bubbles, juce::StringArray ("Save all Blocks completed."));
    auto* amp = library.FindEntryByName (GetEffectType (kAmp), "Lead-Amp 1");
    ASSERT_NE (amp, nullptr) << library.GetNumEntries() << " entries";
    EXPECT_EQ (amp->GetPresetName(), "Lead");
    EXPECT_TRUE (juce::File (amp->GetFilePath()).existsAsFile());
}
