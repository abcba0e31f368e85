/*
 * Drives the folder scan dialog through a real worker thread and real files in a temporary folder.
 * A scan starts from Open or the browse button, the worker collects entries, and the dialog's
 * timer shows progress and notices the end; closing then keeps or discards the entries and sends
 * one change message. Hooks run by the worker before each file hold the scan at a known point, so
 * the tests can look at the dialog in mid-scan without racing it. The atomics and the event carry
 * the signals between the worker and the test. The last test checks a screenshot of the finished
 * dialog instead.
 */
#include "librarian/BrowserFixtures.h"
#include "librarian/BrowserTestRig.h"
#include "librarian/Vort3BrowserChooserDlg.h"
#include "support/OffscreenRendering.h"
#include "support/ShowcaseScreenshot.h"
#include "support/WaitFor.h"
#include "widgets/VEXLCheckBox.h"
#include "widgets/VEXLLabelComponent.h"
#include "widgets/VEXLPaintedButton.h"
#include "widgets/VEXLProgressBar.h"

#include <gtest/gtest.h>

#include <atomic>

using namespace browserrig;
using namespace browserfix;

namespace
{
// Counts the dialog's change messages. The tests let the message queue settle before they read the
// count.
struct ChangeCounter final : juce::ChangeListener
{
    void changeListenerCallback (juce::ChangeBroadcaster*) override { ++count; }
    int count = 0;
};

class ScanDialog : public ::testing::Test
{
protected:
    // Lays out five files holding six presets: four single dumps and one bank of two. The expected
    // counts below follow from this, 6 with bank files and 4 without.
    void SetUp() override
    {
        dialog = std::make_unique<Vort3BrowserChooserDlg> (&s.language, &s.config, &s.skin.store);
        dialog->addChangeListener (&changes);
        info.model = kModel;
        for (int i = 0; i < 4; ++i)
            Write ((s.tmp / "scan").getChildFile ("p" + juce::String (i) + ".syx"), Preset ("Preset " + juce::String (i)));
        Write ((s.tmp / "scan").getChildFile ("bank.syx"), Join ({ Preset ("Bank A"), Preset ("Bank B") }));
    }

    void TearDown() override
    {
        // Opened first, so that a worker still held in a hook can go on when a test has stopped
        // early at a failed assertion. The event stays signalled until a wait consumes it, so it
        // also works if the worker has not reached the wait yet.
        gate.signal();
        dialog->removeChangeListener (&changes);
    }

    /** The worker waits before its n-th file until the gate opens (or, with untilStop,
        until it is asked to stop, and then reads that file). */
    void HoldBeforeFile (int n, bool untilStop = false)
    {
        auto* worker = &dialog->GetWorker();
        worker->SetBeforeFileHook ([this, n, untilStop, worker] (const juce::File&) {
            // The count goes up for each file, and a hook for another file returns at once. After
            // the test, files therefore tells how many files the worker began.
            if (++files != n)
                return;
            // Set before the wait, since the test thread polls it to learn that the worker has
            // stopped here.
            held = true;
            if (untilStop)
                while (! worker->threadShouldExit())
                    juce::Thread::sleep (1);
            else
                gate.wait();
        });
    }

    juce::StringArray Folder() const { return { (s.tmp / "scan").getFullPathName() }; }
    juce::String BarText() const { return dialog->GetProgressBar()->GetText(); }

    Services s;
    DEVICE_INFO info;
    ChangeCounter changes;
    // Declared after the services and the listener, so it is destroyed before the objects whose
    // addresses it was given.
    std::unique_ptr<BrowserChooserDlg> dialog;
    juce::WaitableEvent gate;
    // Atomic because the hook changes them on the worker thread while the test reads them.
    std::atomic<int> files { 0 };
    std::atomic<bool> held { false };
};
} // namespace

TEST_F (ScanDialog, IsBuiltFromItsSkinSectionAndStaysHidden)
{
    EXPECT_FALSE (dialog->isVisible());
    EXPECT_EQ (dialog->getBounds(), juce::Rectangle<int> (0, 0, 1280, 932));
    for (juce::Component* c : std::initializer_list<juce::Component*> {
             dialog->GetBrowseButton(), dialog->GetCancelButton(), dialog->GetCloseButton(), dialog->GetTitleLabel(),
             dialog->GetDescriptionLabel(), dialog->GetDirectoryLabel(), dialog->GetProgressLabel(),
             dialog->GetProgressBar(), dialog->GetRecursiveCheck(), dialog->GetBankFilesCheck() })
    {
        ASSERT_NE (c, nullptr);
        EXPECT_TRUE (c->isVisible());
        // The area spans x 389 to 891 and y 348 to 583. The progress bar, for example, ends at 414
        // + 452 = 866 and 546 + 20 = 566, which is inside.
        EXPECT_TRUE (juce::Rectangle<int> (389, 348, 502, 235).contains (c->getBounds())) << c->getBounds().toString();
    }
    EXPECT_EQ (dialog->GetCloseButton()->getPosition(), juce::Point<int> (784, 484));
    EXPECT_EQ (dialog->GetProgressBar()->getBounds(), juce::Rectangle<int> (414, 546, 452, 20));
    // The bar stands at 1.0 before the first scan, whereas a finished scan leaves it at 0.0.
    EXPECT_EQ (dialog->GetProgressBar()->m_progress, 1.0);

    BrowserChooserDlg bare (nullptr, nullptr, nullptr); // no skin: no widgets, nothing fails
    EXPECT_EQ (bare.GetCloseButton(), nullptr);
    EXPECT_TRUE (bare.Open (0, info, {}, true, false));
    bare.Close (true);
}

TEST_F (ScanDialog, ModeTextsComeFromTheLanguageTexts)
{
    struct CASE
    {
        int mode;
        const char* title;
        const char* count;
    };
    // Mode 9 is not a known mode: it gets empty texts, but the scan still runs and completes.
    const CASE cases[] = { { 0, "BROWSE FOR PRESETS", "0 Presets Found" },
                           { 1, "BROWSE FOR CABS", "0 User Cabs Found" },
                           { 2, "BROWSE FOR CABS", "0 Plenix(tm) IRs Found" },
                           { 3, "BROWSE FOR NAM Models", "0 NAM Models Found" },
                           { 9, "", "" } };
    for (const auto& c : cases)
    {
        // The folder does not exist, so each scan ends with nothing found and the zero counts are
        // certain.
        ASSERT_TRUE (dialog->Open (c.mode, info, { (s.tmp / "nothing").getFullPathName() }, true, false));
        ASSERT_TRUE (FinishScan (*dialog));
        EXPECT_EQ (TextOf (dialog->GetTitleLabel()), c.title);
        EXPECT_EQ (TextOf (dialog->GetProgressLabel()), c.count) << c.mode;
        EXPECT_EQ (BarText(), "Scan Complete.");
    }
    EXPECT_EQ (dialog->GetRecursiveCheck()->getButtonText(), "Include sub-folders when scanning");
    EXPECT_EQ (dialog->GetBankFilesCheck()->getButtonText(), "Include bank files when scanning");

    BrowserChooserDlg base (&s.language, &s.config, &s.skin.store);
    juce::String title, description;
    // The base dialog has no texts for mode 3, while the derived dialog of the fixture gave them
    // above.
    base.GetModeTexts (3, title, description);
    EXPECT_TRUE (title.isEmpty() && description.isEmpty());
    base.GetModeTexts (1, title, description);
    EXPECT_EQ (description, "Choose a folder. Rigwright will automatically scan it for User Cabs.");
}

TEST_F (ScanDialog, OpenWithPathsScansAtOnceAndCountsOnItsTimer)
{
    // Holding the worker before its third file keeps the scan running while the buttons are
    // checked; five small files could otherwise be finished by then.
    HoldBeforeFile (3);
    ASSERT_TRUE (dialog->Open (0, info, Folder(), true, false));
    EXPECT_TRUE (dialog->isVisible());
    EXPECT_TRUE (dialog->isTimerRunning());
    EXPECT_EQ (dialog->getTimerInterval(), 50);
    EXPECT_EQ (TextOf (dialog->GetDirectoryLabel()), Folder()[0]);
    EXPECT_EQ (dialog->GetDirectoryLabel()->getTooltip(), Folder()[0]);
    EXPECT_EQ (BarText(), "Scanning...");
    EXPECT_FALSE (dialog->GetBrowseButton()->isEnabled());
    EXPECT_FALSE (dialog->GetCloseButton()->isEnabled());
    EXPECT_FALSE (dialog->GetRecursiveCheck()->isEnabled());
    EXPECT_TRUE (dialog->GetCancelButton()->isEnabled());
    EXPECT_FALSE (dialog->Open (0, info, Folder(), true, false)); // a scan runs: left alone

    ASSERT_TRUE (WaitFor ([&] { return held.load(); }));
    // Read from the worker and not written as a number, because the order of files in a folder is
    // not fixed: two files give 2 presets, or 3 if the bank was one of them. The held worker
    // cannot change the count before the label is compared.
    const int foundSoFar = dialog->GetWorker().GetResultCount();
    // Called directly, so the test need not wait for the 50 ms interval.
    dialog->timerCallback();
    EXPECT_EQ (TextOf (dialog->GetProgressLabel()), juce::String (foundSoFar) + " Presets Found");
    EXPECT_TRUE (BarText().endsWith (".syx"));
    // A component can take the keyboard focus only while it is showing, so the dialog goes on the
    // desktop before the scan ends and focus moves to the close button.
    slcrig::OnDesktop shown (*dialog);
    gate.signal();
    ASSERT_TRUE (FinishScan (*dialog));
    EXPECT_TRUE (dialog->GetCloseButton()->hasKeyboardFocus (false));
    EXPECT_EQ (TextOf (dialog->GetProgressLabel()), "6 Presets Found");
    EXPECT_EQ (BarText(), "Scan Complete.");
    EXPECT_EQ (dialog->GetProgressBar()->m_progress, 0.0);
    EXPECT_EQ (dialog->GetEntries().size(), 6u);
    EXPECT_TRUE (dialog->GetCloseButton()->isEnabled());
    EXPECT_TRUE (dialog->GetBrowseButton()->isEnabled());
}

TEST_F (ScanDialog, CancelKeepsTheEntriesFoundAndASecondCancelDiscards)
{
    // This hook lets go when the worker is asked to stop, so the cancel is sure to arrive while
    // the second file is in hand.
    HoldBeforeFile (2, true);
    ASSERT_TRUE (dialog->Open (0, info, Folder(), true, false));
    ASSERT_TRUE (WaitFor ([&] { return held.load(); }));
    EXPECT_TRUE (dialog->keyPressed (juce::KeyPress (juce::KeyPress::escapeKey)));
    ASSERT_TRUE (FinishScan (*dialog));
    EXPECT_TRUE (dialog->isVisible());
    EXPECT_EQ (BarText(), "Scan Canceled.");
    EXPECT_EQ (files.load(), 2); // the file in hand was finished, no other begun
    // Two single dumps give 2 entries, and the bank with one single dump gives 3.
    EXPECT_GE (dialog->GetEntries().size(), 2u);
    EXPECT_LE (dialog->GetEntries().size(), 3u);
    slcrig::Settle();
    // A cancelled scan leaves the dialog open with its entries, so the listener hears nothing
    // until the dialog closes.
    EXPECT_EQ (changes.count, 0);

    // With no scan running, the same button closes the dialog and throws the entries away.
    dialog->GetCancelButton()->triggerClick();
    slcrig::Settle();
    EXPECT_FALSE (dialog->isVisible());
    EXPECT_EQ (dialog->GetResult(), BrowserChooserDlg::kResultDiscard);
    EXPECT_TRUE (dialog->GetEntries().empty());
    EXPECT_EQ (changes.count, 1);
}

TEST_F (ScanDialog, OkHandsTheEntriesToTheBrowserList)
{
    BrowserListComponent pane (&s.language, &s.config, &s.skin.store);
    pane.SetChooser (dialog.get());
    pane.SetDeviceInfo (info);
    // Set to true so that the unticking below has something to change; the last check finds it
    // false in the shared configuration.
    s.config.m_browserRecurseDirectories = true;
    pane.OpenFolders (Folder(), false);
    ASSERT_TRUE (FinishScan (*dialog));
    // The scan is already over, so this changes the setting and not the six entries found.
    dialog->GetRecursiveCheck()->setToggleState (false, juce::sendNotificationSync);
    dialog->GetCloseButton()->triggerClick();
    slcrig::Settle();
    EXPECT_FALSE (dialog->isVisible());
    EXPECT_EQ (dialog->GetResult(), BrowserChooserDlg::kResultKeep);
    EXPECT_EQ (changes.count, 1);
    pane.TakeScanResults();
    EXPECT_EQ (pane.GetCurrentList()->size(), 6u);
    EXPECT_EQ (pane.GetEntryCount (false), 6);
    // The pane takes the entries over, which leaves the dialog's own list empty.
    EXPECT_TRUE (dialog->GetEntries().empty());
    EXPECT_FALSE (s.config.m_browserRecurseDirectories);
}

TEST_F (ScanDialog, WithoutPathsItWaitsForAFolderAndBankFilesStayOutWhileUnticked)
{
    ASSERT_TRUE (dialog->Open (0, info, {}, true, false));
    // Without paths nothing is scanned yet. The close button stays disabled, and the browse button
    // is the way to go on.
    EXPECT_FALSE (dialog->isTimerRunning());
    EXPECT_FALSE (dialog->GetCloseButton()->isEnabled());
    EXPECT_TRUE (dialog->GetBrowseButton()->isEnabled());
    EXPECT_TRUE (TextOf (dialog->GetDirectoryLabel()).isEmpty());

    // Unticked before the folder is chosen, so the bank's two presets stay out and 4 of the 6
    // remain.
    dialog->GetBankFilesCheck()->setToggleState (false, juce::sendNotificationSync);
    s.dialogs.ChooseNext (s.tmp / "scan");
    dialog->GetBrowseButton()->triggerClick();
    slcrig::Settle();
    EXPECT_EQ (s.dialogs.GetShown().back().kind, "folder chooser");
    EXPECT_EQ (s.dialogs.GetShown().back().title, "Choose a folder. Rigwright will automatically scan it for Presets.");
    ASSERT_TRUE (FinishScan (*dialog));
    EXPECT_EQ (dialog->GetEntries().size(), 4u);
    // The chosen folder is remembered in the configuration as the last import folder.
    EXPECT_EQ (s.config.m_mruDirImport, (s.tmp / "scan").getFullPathName());

    // Still unticked at the next opening; a cancelled chooser leaves the entries.
    ASSERT_TRUE (dialog->Open (0, info, Folder(), true, false));
    EXPECT_FALSE (dialog->GetBankFilesCheck()->getToggleState());
    ASSERT_TRUE (FinishScan (*dialog));
    // Nobody took the entries of the first scan, so the second adds to them, 4 + 4 = 8, although
    // the last argument of Open is false. That argument is what GetAppend reports.
    EXPECT_EQ (dialog->GetEntries().size(), 8u);
    dialog->GetBrowseButton()->triggerClick();
    slcrig::Settle();
    EXPECT_EQ (dialog->GetEntries().size(), 8u);
}

TEST_F (ScanDialog, CloseDiscardingDeletesTheEntries)
{
    ASSERT_TRUE (dialog->Open (0, info, Folder(), true, true));
    ASSERT_TRUE (FinishScan (*dialog));
    EXPECT_TRUE (dialog->GetAppend());
    // Closing with true discards the entries but still sends the change message, so a listener has
    // to look at GetResult to tell the two endings apart.
    dialog->Close (true);
    slcrig::Settle();
    EXPECT_EQ (dialog->GetResult(), BrowserChooserDlg::kResultDiscard);
    EXPECT_TRUE (dialog->GetEntries().empty());
    EXPECT_EQ (changes.count, 1);
}

// Issue 41: a worker still busy after the cancel's wait used to be killed, perhaps
// holding its lock; now the timer waits it out and the scan ends as cancelled.
TEST_F (ScanDialog, AWorkerThatOutlivesTheCancelWaitIsWaitedOutNotKilled)
{
    std::atomic<bool> finishedFile { false };
    dialog->GetWorker().SetBeforeFileHook ([&] (const juce::File&) {
        if (++files == 1)
        {
            held = true;
            gate.wait();
            // Set after the wait, so it proves that the worker came out of the hook by itself.
            finishedFile = true;
        }
    });
    // The worker is held until the gate opens, so a wait of 20 ms is bound to run out.
    dialog->SetCancelWaitMs (20);
    // Single files are listed instead of the folder, because the first file must yield exactly one
    // entry. From the folder the bank could come first and give two.
    juce::StringArray singles;
    for (int i = 0; i < 4; ++i)
        singles.add ((s.tmp / "scan").getChildFile ("p" + juce::String (i) + ".syx").getFullPathName());
    ASSERT_TRUE (dialog->Open (0, info, singles, true, false));
    ASSERT_TRUE (WaitFor ([&] { return held.load(); }));
    dialog->GetCancelButton()->triggerClick();
    slcrig::Settle();
    // The cancel has been asked for but the thread is still alive, so the dialog must go on
    // counting as scanning and keep its timer.
    EXPECT_TRUE (dialog->IsScanning());
    EXPECT_TRUE (dialog->isTimerRunning());
    EXPECT_TRUE (dialog->isVisible());
    // A tick while the worker is still held must not end the scan either.
    dialog->timerCallback();
    EXPECT_TRUE (dialog->isTimerRunning());

    gate.signal();
    ASSERT_TRUE (FinishScan (*dialog));
    EXPECT_TRUE (finishedFile.load());
    EXPECT_EQ (BarText(), "Scan Canceled.");
    EXPECT_EQ (dialog->GetEntries().size(), 1u); // the file in hand was finished, no more
}

TEST_F (ScanDialog, DestroyingTheDialogMidScanWaitsForTheWorker)
{
    std::atomic<bool> finishedFile { false };
    auto* worker = &dialog->GetWorker();
    worker->SetBeforeFileHook ([&, worker] (const juce::File&) {
        held = true;
        while (! worker->threadShouldExit())
            juce::Thread::sleep (1);
        // The extra 20 ms after the stop request separate the two outcomes: a destructor that did
        // not wait would return while finishedFile is still false.
        juce::Thread::sleep (20);
        finishedFile = true;
    });
    ASSERT_TRUE (dialog->Open (0, info, Folder(), true, false));
    ASSERT_TRUE (WaitFor ([&] { return held.load(); }));
    // TearDown removes the listener from the replacement dialog, so it has to be taken off this
    // one by hand.
    dialog->removeChangeListener (&changes);
    dialog.reset();
    EXPECT_TRUE (finishedFile.load());
    // TearDown calls through the pointer and would crash on null, so a fresh dialog takes the old
    // one's place.
    dialog = std::make_unique<BrowserChooserDlg> (&s.language, &s.config, &s.skin.store);
}

// On a real display: the dialog over the main window after a scan (the helper checks the
// count and the hand-over and exits non-zero otherwise).
TEST (ScanDialogWindow, ShowsTheFinishedScanOverTheMainWindow)
{
    if (! lfrender::HasDisplay() || ! juce::File ("/usr/bin/import").existsAsFile())
        GTEST_SKIP() << "needs a display and ImageMagick's import";
    const auto shot = RunShowcase ("browser_showcase", "1400x1000x24");
    ASSERT_TRUE (shot.failure.isEmpty()) << shot.failure;
    lfrender::KeepForALook (shot.image, "browser_showcase.png");
    const auto whole = shot.image.getBounds();
    // The dialog's area in the skin test is 502 by 235, or 117970 pixels, so the limit asks for
    // about half of that in the box colour and leaves room for texts and buttons.
    EXPECT_GT (lfrender::CountNear (shot.image, whole, juce::Colour (0xFF2C2C2C), 2), 60000) << "the dialog box";
}
