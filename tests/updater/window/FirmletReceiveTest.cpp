/*
 * Drives the window's backup path against an emulated device, from choosing what to back up to the
 * .syx file on disk. The fixture connects, picks a fresh folder and switches to receiving; a test
 * then silences or delays chosen replies, starts a backup, and ticks a simulated clock until the
 * window reports that it has stopped. Results are read from three places: the requests the
 * emulator counted, the alerts shown, and the files in the folder. Faults and delays have to be
 * set before the backup starts, because requests are counted from the moment the handler is
 * installed.
 */
#include "support/FirmletOnEmulator.h"
#include "support/TempFolder.h"

#include "device/emulator/Vort3EmulatorPresetBank.h"
#include "device/link/DeviceProtocol.h"
#include "device/link/TransferMessages.h"
#include "updater/ui/FirmletLookAndFeel.h"
#include "updater/ui/VortaneIIIBackupDialog.h"
#include "support/OffscreenRendering.h"
#include "support/DispatchUntil.h"
#include "updater/window/RetiredTransactions.h"

#include <gtest/gtest.h>

#include <atomic>

namespace
{
/** The window on the Receive tab, connected, saving into a fresh folder. */
struct FirmletReceive : FirmletOnEmulator
{
    FirmletReceive()
    {
        // The firmware has to be known before a test starts a backup, so the connection is
        // completed here. The folder is saved before the switch to receiving, and Files() looks in
        // that same folder.
        EXPECT_TRUE (TickUntil ([&] { return window->IsFirmwareKnown(); }));
        window->GetSettings().SaveLastFolder (false, folder.Get().getFullPathName());
        window->SetSendMode (false);
    }

    std::vector<juce::String> Shown()
    {
        // Runs a pending async update at once, so an alert that is still posted counts as shown.
        // Without it a comparison could see an empty list just after the backup ended.
        window->handleUpdateNowIfNeeded();
        std::vector<juce::String> texts;
        for (const auto& s : alerts.GetShown())
            texts.push_back (s.message);
        return texts;
    }

    /** Requests of the preset dump from the `first`-th on (1-based) go unanswered, `count` of them. */
    void SilencePresetRequests (int first, int count)
    {
        // Wraps the handler that is already installed, so requests outside the silent range still
        // get their real answer. The counter sits behind a shared_ptr because an atomic can't be
        // copied, while a lambda kept as a handler may need to be; copies then share one count.
        emulator.SetHandler (FUNC_REQUEST_PRESET, [previous = emulator.FindHandler (FUNC_REQUEST_PRESET), first, count,
                                                   n = std::make_shared<std::atomic<int>> (0)] (const juce::MidiMessage& r,
                                                                                                 VORT3_EMULATOR_STATE& s) {
            // Incremented before the comparison, so the first request is number 1. With first 6
            // and count 4, requests 6, 7, 8 and 9 return no messages and request 10 is answered
            // again.
            const int k = ++*n;
            if (k >= first && k < first + count)
                return juce::Array<juce::MidiMessage>();
            return previous (r, s);
        });
    }

    juce::Array<juce::File> Files() const
    {
        return folder.Get().findChildFiles (juce::File::findFiles, false, "*.syx");
    }

    static BACKUP_SELECTION BankA()
    {
        BACKUP_SELECTION s;
        s.presetBank[0] = true;
        return s;
    }

    TempFolder folder;
    RecordingAlertFallback alerts;
};
} // namespace

TEST_F (FirmletReceive, ABankBackupHoldsTheDevicesDumpsUnderThePlansName)
{
    window->StartBackup (BankA());
    ASSERT_TRUE (window->IsBackupRunning());
    // The running flag falls on success, failure and cancel alike, so the alert text has to be
    // checked to tell which one happened.
    ASSERT_TRUE (TickUntil ([&] { return ! window->IsBackupRunning(); }));
    EXPECT_EQ (Shown(), std::vector<juce::String> { "Backup complete." });

    const auto files = Files();
    ASSERT_EQ (files.size(), 1);
    // The stamp comes from the plan that ran, not from the current time, so the expected name
    // can't differ because the clock moved on.
    const auto stamp = device.GetBackupPlan().GetStamp();
    EXPECT_EQ (files[0].getFileName(), "III-" + stamp + "-bank-A.syx");

    // Builds the expected file independently of the backup: the 128 presets are requested again
    // one by one, and their raw replies are joined in ascending order. The comparison is byte for
    // byte, so a missing, repeated or reordered message in the file fails it.
    juce::MemoryBlock expected;
    for (int i = 0; i < 128; ++i)
    {
        SysExTransaction request (3000);
        ASSERT_TRUE (BuildRequestPresetDump (request, 0x10, 0, i, 0));
        auto t = Queue (request.GetRequest(), request.GetExpectedResponses());
        ASSERT_TRUE (Finished (*t, 30000));
        for (int r = 0; r < t->GetNumResponses(); ++r)
        {
            juce::MidiMessage m;
            t->GetResponse (r, m);
            expected.append (m.getRawData(), (size_t) m.getRawDataSize());
        }
    }
    juce::MemoryBlock written;
    ASSERT_TRUE (files[0].loadFileAsData (written));
    EXPECT_TRUE (written == expected);
}

TEST_F (FirmletReceive, ALateStepIsSentAgainAfterItsWait)
{
    // Only the sixth request is lost. Its repeat is number 7 and is answered, which gives 128 + 1
    // = 129 requests for a complete bank.
    SilencePresetRequests (6, 1);
    window->StartBackup (BankA());
    ASSERT_TRUE (TickUntil ([&] { return Count (FUNC_REQUEST_PRESET) == 6; }));
    // Read as soon as the sixth request has been counted, so the difference below covers both the
    // time-out and the wait before the repeat.
    const auto sentAt = clock->Now();
    ASSERT_TRUE (TickUntil ([&] { return Count (FUNC_REQUEST_PRESET) >= 7; }));
    // Timed out after 3000 ms, then more than 1500 ms before it goes again.
    EXPECT_GT (clock->Now() - sentAt, 4500u);
    ASSERT_TRUE (TickUntil ([&] { return ! window->IsBackupRunning(); }));
    EXPECT_EQ (Count (FUNC_REQUEST_PRESET), 129);
    EXPECT_EQ (Shown(), std::vector<juce::String> { "Backup complete." });
}

TEST_F (FirmletReceive, TheFourthFailureEndsItWithAPartialFile)
{
    // Silences the first try of the sixth preset and its three repeats. One silent request fewer
    // would let the last try succeed and the backup go on.
    SilencePresetRequests (6, 4);
    window->StartBackup (BankA());
    ASSERT_TRUE (TickUntil ([&] { return ! window->IsBackupRunning(); }));
    EXPECT_EQ (Count (FUNC_REQUEST_PRESET), 9); // five answered, the sixth four times
    // The message uses two ways of counting: the sixth preset is patch 5 counted from zero, but 6
    // of 128 counted from one.
    EXPECT_EQ (Shown(), std::vector<juce::String> {
                            "Message timeout: Bank A, patch 5 (6 of 128)\nPartial backup file written to disk." });
    const auto files = Files();
    ASSERT_EQ (files.size(), 1);
    EXPECT_TRUE (files[0].getFileName().endsWith ("-bank-A-partial.syx"));
}

TEST_F (FirmletReceive, CancelWaitsForTheStepThenWritesWhatCame)
{
    // The delay keeps a reply outstanding when the cancel arrives. With immediate replies there
    // might be no step left to wait for.
    emulator.SetReplyDelay (50, 50);
    window->StartBackup (BankA());
    ASSERT_TRUE (TickUntil ([&] { return Count (FUNC_REQUEST_PRESET) >= 3; }));
    window->panelCancelTransfer();
    // Called directly, without moving the clock, so the progress text is refreshed while the
    // delayed reply is still outstanding.
    window->timerCallback();
    EXPECT_TRUE (window->GetProgressText().endsWith (" (Cancel pending)")) << window->GetProgressText();
    ASSERT_TRUE (TickUntil ([&] { return ! window->IsBackupRunning(); }));
    EXPECT_EQ (Shown(), std::vector<juce::String> { "Backup has been cancelled.\nPartial backup file written to disk." });
    const auto files = Files();
    ASSERT_EQ (files.size(), 1);
    EXPECT_TRUE (files[0].getFileName().endsWith ("-partial.syx"));
}

TEST_F (FirmletReceive, FilesTakeTheirNamesFromTheData)
{
    // Makes a valid preset dump that differs from the others in its name, so the file names below
    // can be traced to the name stored in the data.
    auto dumpNamed = [] (const juce::String& name) {
        auto words = GenerateVort3EmulatorPreset (0x10, 3);
        EXPECT_TRUE (SetVort3EmulatorPresetName (words, name));
        juce::MemoryBlock dump;
        EXPECT_TRUE (EncodeVort3EmulatorPresetDump (words, 0x10, 0, 3, dump));
        return dump;
    };
    // The spaces around the name are dropped, while the one between the prefix's parts and the
    // extension isn't needed: "  Clean " with prefix "III-" gives "III-Clean.syx".
    const auto clean = dumpNamed ("  Clean ");
    const auto first = window->MakeBackupFilePath (clean, "III-");
    EXPECT_EQ (juce::File (first).getFileName(), "III-Clean.syx");
    // Puts a real file at the first path. Asking for a path doesn't reserve it; the numbered name
    // appears because the file exists on disk.
    ASSERT_TRUE (juce::File (first).replaceWithData ("x", 1));
    EXPECT_EQ (juce::File (window->MakeBackupFilePath (clean, "III-")).getFileName(), "III-Clean (2).syx");
    // A name made only of spaces ends up like no data at all: both give "Unnamed". Characters that
    // can't stand in a file name are removed, not replaced, so "a/b:c" becomes "abc".
    EXPECT_EQ (juce::File (window->MakeBackupFilePath (dumpNamed ("   "), {})).getFileName(), "Unnamed.syx");
    EXPECT_EQ (juce::File (window->MakeBackupFilePath (dumpNamed ("a/b:c"), {})).getFileName(), "abc.syx");
    EXPECT_EQ (juce::File (window->MakeBackupFilePath ({}, {})).getFileName(), "Unnamed.syx");
}

// Issue 81: a cancel asked while a failed step waited for its retry waited for nothing.
TEST_F (FirmletReceive, ACancelDuringARetryWaitActsAtOnce)
{
    // Requests 3 to 6 would go unanswered, but the cancel comes after the third, so the count has
    // to stay at 3.
    SilencePresetRequests (3, 4);
    window->StartBackup (BankA());
    ASSERT_TRUE (TickUntil ([&] { return Count (FUNC_REQUEST_PRESET) == 3; }));
    const auto sentAt = clock->Now();
    // 3600 ms lies between the 3000 ms time-out and the repeat, which comes after more than 4500
    // ms. At this point no request is in flight and the backup is still running.
    ASSERT_TRUE (TickUntil ([&] { return clock->Now() - sentAt > 3600; })); // timed out, waiting
    EXPECT_TRUE (window->IsBackupRunning());
    window->panelCancelTransfer();
    // A single tick with the clock standing still has to end the backup; if the cancel waited for
    // the repeat, the next check would fail.
    window->timerCallback();
    EXPECT_FALSE (window->IsBackupRunning());
    EXPECT_EQ (Count (FUNC_REQUEST_PRESET), 3);
    EXPECT_EQ (Shown(), std::vector<juce::String> { "Backup has been cancelled.\nPartial backup file written to disk." });
}

TEST_F (FirmletReceive, BeginAsksWhatToBackUpAndOkStartsIt)
{
    window->BeginTransfer();
    auto* dialog = window->GetBackupDialog();
    ASSERT_NE (dialog, nullptr);
    EXPECT_TRUE (window->IsPanelOpen());
    EXPECT_EQ (dialog->getBounds(), juce::Rectangle<int> (229, 8, 610, 502));
    dialog->SelectItems (0);
    // Set without a notification, so the dialog has to take the toggle's state into account when
    // OK is clicked.
    dialog->GetToggle (VortaneIIIBackupDialog::kSystem)->setToggleState (true, juce::dontSendNotification);
    dialog->buttonClicked (dialog->GetOkButton());
    EXPECT_FALSE (window->IsPanelOpen());
    ASSERT_TRUE (window->IsBackupRunning());
    ASSERT_TRUE (TickUntil ([&] { return ! window->IsBackupRunning(); }));
    EXPECT_EQ (Shown(), std::vector<juce::String> { "Backup complete." });
    EXPECT_EQ (Count (FUNC_COUNTED_DUMP), 1);
    const auto files = Files();
    ASSERT_EQ (files.size(), 1);
    EXPECT_TRUE (files[0].getFileName().endsWith ("-system+gb+pedl.syx"));
}

TEST_F (FirmletReceive, TheBackupPanelInTheWindowForALook)
{
    if (! lfrender::HasDisplay())
        GTEST_SKIP() << "a look at the window (scripts/test runs under Xvfb)";
    // Changed before the device is selected again, because the window learns its limits by asking.
    // The second capabilities request is awaited so that the answer from the fixture's own
    // connection isn't taken for the new one.
    emulator.WithState ([] (VORT3_EMULATOR_STATE& s) { s.caps[4] = 1024; });
    window->SelectDevice (0x10, Vort3EmulatorPortBackend::kPortIdentifier, Vort3EmulatorPortBackend::kPortIdentifier);
    ASSERT_TRUE (TickUntil ([&] { return window->IsFirmwareKnown() && Count (FUNC_DEVICE_CAPS) >= 2; }));
    ASSERT_TRUE (Answered (emulator.GetNumReceived()));
    window->timerCallback();

    // This look is local while the window belongs to the fixture and outlives it. The window must
    // let go of it before the test returns, or it would keep a pointer to a destroyed object.
    FirmletLookAndFeel look (&skin.store);
    look.LoadSkinSections();
    window->setLookAndFeel (&look);
    window->addToDesktop (juce::ComponentPeer::windowHasTitleBar);
    window->setVisible (true);
    window->BeginTransfer();
    auto* dialog = window->GetBackupDialog();
    ASSERT_NE (dialog, nullptr);
    EXPECT_EQ (dialog->GetSectionName(), "VortaneIIIBackupSkin-markII-NAM");
    // Measured inside the dialog. The dialog's top is at 8 in the window, so the snapshot is
    // searched for this divider in row 8 + 330 = 338.
    EXPECT_EQ (dialog->GetDividerY(), 330);
    EXPECT_EQ (dialog->GetToggle (VortaneIIIBackupDialog::kSinglePreset)->getY(), 346);
    EXPECT_EQ (dialog->GetToggle (VortaneIIIBackupDialog::kSingleCab)->getY(), 374);
    EXPECT_EQ (dialog->GetToggle (VortaneIIIBackupDialog::kSingleNam)->getY(), 402);
    window->timerCallback(); // the status line and the progress text go under the panel
    // Each toggle is as wide as the window's look draws its text.
    for (int item = 0; item <= VortaneIIIBackupDialog::kSingleNam; ++item)
    {
        // Not every item number has a toggle in this layout, so a null is passed over rather than
        // failed. The 22 pixels taken off the width are the part not available to the text.
        auto* t = dialog->GetToggle (item);
        if (t == nullptr)
            continue;
        EXPECT_GE (t->getWidth() - 22.0f, look.GetFont (0, 14.0f).getStringWidthFloat (t->getButtonText())) << item;
    }
    const auto image = window->createComponentSnapshot (window->getLocalBounds());
    lfrender::KeepForALook (image, "firmlet-backup-panel.png");
    // The panel's upper divider, in the window.
    EXPECT_GT (lfrender::CountNear (image, { 229 + 25, 8 + 330, 560, 1 }, juce::Colour (0xff2d2d2d)), 500);
    window->ClosePanels();
    window->removeFromDesktop();
    window->setLookAndFeel (nullptr);
}

// Issue 81: destruction freed the step while the transport could still hold it.
TEST_F (FirmletReceive, ClosingDuringAStepTakesItBackFromTheTransport)
{
    // Silences request 2 and the 99 after it, so the step is certain to be unanswered when the
    // window is destroyed.
    SilencePresetRequests (2, 100);
    window->StartBackup (BankA());
    ASSERT_TRUE (TickUntil ([&] { return Count (FUNC_REQUEST_PRESET) == 2; }));
    ASSERT_TRUE (window->IsBackupRunning());
    window.reset();
    // The step in flight stays with the transport until its time-out, then is freed.
    EXPECT_EQ (RetiredTransactions::GetHeldCount(), 1u);
    // The window is gone, so from here the clock is advanced and the transport watched without it.
    // The transport has to become idle first, since until then it may still use the transaction.
    ASSERT_TRUE (AdvanceUntil ([&] { return ! transport.IsIdle() ? false : true; }));
    ASSERT_TRUE (DispatchUntil ([&] { return RetiredTransactions::GetHeldCount() == 0; }));
}
