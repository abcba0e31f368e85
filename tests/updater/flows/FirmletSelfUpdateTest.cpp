/*
 * Runs the self-update of a standalone window against a loopback HTTP server, from reading the
 * version feed to downloading, starting the installer and quitting. A test routes a feed, often
 * with Serve, and starts a check by StartUpdaterCheck, a button click or a timer tick. Answered
 * then ticks the window by hand until the check has ended. What came of it is read from what the
 * fixture recorded: offer sheets, alerts, quits and the server's request log. The window's own
 * timer is stopped, so a check moves on only when a test makes it.
 */
#include "updater/flows/FirmletSelfUpdate.h"

#include "core/ProgramLauncher.h"
#include "updater/checks/VEXLAutoUpdate.h"
#include "updater/ui/firmletPanel.h"
#include "updater/window/FirmletDialog.h"

#include "support/RecordingLauncher.h"
#include "support/DispatchUntil.h"
#include "support/EmulatorRig.h"
#include "support/FirmletSheetRig.h"
#include "support/LoopbackHttpServer.h"
#include "support/ScriptedDialogs.h"
#include "support/TempFolder.h"
#include "support/TempHome.h"
#include "support/WaitFor.h"

#include <juce_cryptography/juce_cryptography.h>

#include <gtest/gtest.h>

namespace
{
using Reply = LoopbackHttpServer::Reply;

// Serve, the error routes and FeedReads share this path, and it has to equal the one the window
// asks for under its help host; otherwise a routed reply is never fetched.
const char* kFeedPath = "/rss/qolvantiswebrk/Firmlet/firmlet.xml";
const std::string kInstaller = "#!/bin/sh\necho the new updater\n";

/** A standalone window whose self-update reads the loopback server; its offer sheet is
    answered by the test. */
struct FirmletSelfUpdating : ::testing::Test, EmulatorRig
{
    FirmletSelfUpdating()
    {
        window = std::make_unique<FirmletDialog> (&transport, &skin.store, true);
        // Without this a real tick could start a check or take its answer between two steps of a
        // test.
        window->stopTimer();
        window->SetHelpHost (server.Url());
        // The sheet runner stands in for the user. It flattens title, text lines and text field
        // into one string joined by "|" and returns 1 to install or 0 to cancel. The install flag
        // is read when the sheet is shown, so a test can change its answer between two checks.
        window->GetUpdateViews().SetSheetRunner ([this] (firmletTextPanel& panel) {
            sheets.push_back (panel.GetTitle() + "|" + panel.GetLineTexts().joinIntoString ("|") + "|"
                              + (panel.GetTextField() != nullptr ? panel.GetTextField()->getText() : juce::String()));
            return install ? 1 : 0;
        });
        // An accepted update ends in this callback; counting here keeps the test process alive.
        Self().quit = [this] { ++quits; };
    }
    // Members are destroyed in reverse order, so sheets and quits would go before the window whose
    // callbacks write to them. Resetting the window first ends it while they still exist.
    ~FirmletSelfUpdating() override { window.reset(); }

    FirmletSelfUpdate& Self() { return *window->GetSelfUpdate(); }

    // Routes a feed offering the given version together with the installer it points to. The
    // digest is computed from the very bytes that are served, so the download passes its check.
    // The file name stays Firmlet-1.16 whatever the version, and its extension travels in an
    // attribute of its own. With compatible false the feed carries compatibility="0", which leads
    // to the message about installing by hand.
    void Serve (int major, int minor, int revision, bool compatible = true)
    {
        const auto digest = juce::SHA256 (kInstaller.data(), kInstaller.size()).toHexString();
        server.Route (kFeedPath, Reply::Json (200, "<U><VERSION major=\"" + std::to_string (major) + "\" minor=\""
                                                       + std::to_string (minor) + "\" revision=\"" + std::to_string (revision)
                                                       + "\" compatibility=\"" + (compatible ? "1" : "0") + "\"><URL linux=\""
                                                       + server.Url().toStdString() + "/dl/Firmlet-1.16\" linuxExtension=\".run\" linuxSha256=\""
                                                       + digest.toStdString() + "\"/></VERSION><RELEASENOTES url=\"\"/></U>"));
        server.Route ("/dl/Firmlet-1.16", Reply::Json (200, kInstaller));
    }

    // Counts feed requests alone, so fetching the installer does not raise the number.
    int FeedReads() const
    {
        int n = 0;
        for (const auto& r : server.Requests())
            n += r.Path() == kFeedPath ? 1 : 0;
        return n;
    }

    /** Ticks until the running check has been taken, then lets the loop act on it. */
    bool Answered()
    {
        // The comma expression runs only if the wait succeeded: it carries out a pending
        // asynchronous callback at once, then yields true. After a timeout the result is false and
        // nothing is delivered.
        return DispatchUntil ([&] {
            window->timerCallback();
            return ! Self().IsCheckRunning();
        }) && (Self().handleUpdateNowIfNeeded(), true);
    }

    std::vector<juce::String> Messages() const
    {
        std::vector<juce::String> texts;
        for (const auto& s : alerts.GetShown())
            texts.push_back (s.title + ": " + s.message);
        return texts;
    }

    TempHome home;
    FirmletTestSkin skin;
    LoopbackHttpServer server;
    RecordingAlertFallback alerts;
    std::unique_ptr<FirmletDialog> window;
    std::vector<juce::String> sheets;
    // The answer given to the next offer sheet; false stands for Cancel.
    bool install = false;
    int quits = 0;
};
} // namespace

TEST (FirmletSelfUpdateVersions, BuildAppearsOnlyWhenNotZero)
{
    // The third number is left out when it is 0: 1, 15, 7 gives "1.15.7" while 3, 1, 0 gives
    // "3.1".
    EXPECT_EQ (FormatVersionNumbers (1, 15, 7), "1.15.7");
    EXPECT_EQ (FormatVersionNumbers (3, 1, 0), "3.1");
    EXPECT_EQ (FormatVersionNumbers (1, 16, 0), "1.16");
}

TEST_F (FirmletSelfUpdating, OnlyAnAskedCheckSaysThatNothingIsNewer)
{
    struct CASE
    {
        const char* what;
        std::function<void (FirmletSelfUpdating&)> serve;
        const char* said;
    };
    // issue 115: a feed that could not be read said "No update available." too.
    const CASE cases[] = {
        { "the same version", [] (FirmletSelfUpdating& t) { t.Serve (1, 15, 7); }, "Software Update: No update available." },
        { "no feed", [] (FirmletSelfUpdating& t) { t.server.Route (kFeedPath, Reply::Json (404, "")); },
          "Software Update: Could not check for updates: the server answered HTTP 404.\n\nPlease try again later." },
        // Issue 139: a server's fault was taken for a network fault.
        { "a server fault", [] (FirmletSelfUpdating& t) { t.server.Route (kFeedPath, Reply::Json (500, "")); },
          "Software Update: Could not check for updates: the server answered HTTP 500, a fault of the server.\n\n"
          "Please try again later." },
    };
    // Each feed is checked twice. The unasked check (false) must stay silent whatever the server
    // answers, and the asked one (true) must give exactly one message.
    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.what);
        c.serve (*this);
        Self().StartUpdaterCheck (false);
        ASSERT_TRUE (Answered());
        EXPECT_TRUE (Messages().empty());
        Self().StartUpdaterCheck (true);
        ASSERT_TRUE (Answered());
        ASSERT_EQ (Messages().size(), 1u);
        EXPECT_EQ (Messages()[0], c.said);
        EXPECT_TRUE (sheets.empty());
        // The next round expects no message after its unasked check, so this round's message has
        // to go first.
        alerts.Clear();
    }
}

TEST_F (FirmletSelfUpdating, AnUpdateToInstallByHandIsOfferedOnlyWhenAsked)
{
    Serve (1, 16, 0, false);
    // Consent is given in advance, so the missing sheet after the unasked check is not the result
    // of a Cancel. After the asked check the accepted sheet leads to the message instead of a
    // download.
    install = true;
    window->timerCallback(); // the first tick starts the unasked check
    ASSERT_TRUE (Answered());
    EXPECT_TRUE (sheets.empty());
    EXPECT_TRUE (Messages().empty());

    Self().StartUpdaterCheck (true);
    ASSERT_TRUE (Answered());
    ASSERT_EQ (sheets.size(), 1u);
    ASSERT_EQ (Messages().size(), 1u);
    EXPECT_EQ (Messages()[0], "Rigwright III: The available update must be installed manually.\n\nPlease contact the support team at "
                                  + server.Url() + "/support to download the latest version.");
}

TEST_F (FirmletSelfUpdating, InstallDownloadsTheVerifiedInstallerStartsItAndQuits)
{
    Serve (1, 16, 0);
    ScriptedDialogs dialogs;
    TempFolder folder;
    RecordingLauncher launcher;
    window->SetVersion (false, 0, 0, 0);

    // Cancel downloads nothing.
    Self().StartUpdaterCheck (false);
    ASSERT_TRUE (Answered());
    ASSERT_EQ (sheets.size(), 1u);
    EXPECT_EQ (sheets[0], "FIRMLET UPDATE AVAILABLE|Firmlet 1.16 is available. You have 1.15.7 installed.|No release notes available.");
    EXPECT_EQ (window->GetDownloadPopup(), nullptr);
    EXPECT_TRUE (dialogs.GetShown().empty());
    // The line names the version the window shows as installed.
    window->SetVersion (true, 3, 1, 0);
    Self().StartUpdaterCheck (false);
    ASSERT_TRUE (Answered());
    ASSERT_EQ (sheets.size(), 2u);
    // Only the wording follows SetVersion. 1.16 is still offered although the window shows 3.1, so
    // the shown version does not decide whether the feed is newer.
    EXPECT_TRUE (sheets[1].contains ("Firmlet 1.16 is available. You have 3.1 installed.")) << sheets[1];

    install = true;
    // Queued before the check is answered, because the folder chooser opens while Answered is
    // still running.
    dialogs.ChooseNext (folder.Get());
    Self().StartUpdaterCheck (false);
    ASSERT_TRUE (Answered());
    ASSERT_EQ (dialogs.GetShown().size(), 1u);
    EXPECT_EQ (dialogs.GetShown()[0].kind, "folder chooser");
    ASSERT_NE (window->GetDownloadPopup(), nullptr);
    ASSERT_NE (Self().GetUpdate(), nullptr);
    EXPECT_EQ (Self().GetUpdate()->GetProgressText(), juce::String (juce::CharPointer_UTF8 ("Downloading Firmlet 1.16\xe2\x80\xa6")));
    // Waiting for a message as well as for the quit lets a failed download end the wait at once
    // and show its text, instead of running into the timeout.
    ASSERT_TRUE (DispatchUntil ([&] { return quits > 0 || ! Messages().empty(); }));
    ASSERT_EQ (launcher.started.size(), 1u);
    EXPECT_EQ (launcher.started[0].getParentDirectory(), folder.Get());
    // The started file must hold the served bytes exactly, in the folder that was chosen.
    EXPECT_EQ (launcher.started[0].loadFileAsString().toStdString(), kInstaller);
    // issue 111: the updater says what it started before it goes.
    ASSERT_EQ (Messages().size(), 1u);
    EXPECT_EQ (Messages()[0], "Rigwright III: Started " + launcher.started[0].getFullPathName()
                                  + ".\n\nFirmlet quits now so that it can be updated.");
    EXPECT_EQ (quits, 1);
    EXPECT_EQ (window->GetDownloadPopup(), nullptr);
}

TEST_F (FirmletSelfUpdating, AnInstallerThatDoesNotStartIsNamedAndTheUpdaterStays)
{
    Serve (1, 16, 0);
    ScriptedDialogs dialogs;
    TempFolder folder;
    RecordingLauncher launcher;
    // The launcher still records the file in started when it reports failure, which is how the
    // expected path is known below.
    launcher.starts = false;
    install = true;
    dialogs.ChooseNext (folder.Get());
    Self().StartUpdaterCheck (true);
    ASSERT_TRUE (Answered());
    ASSERT_TRUE (DispatchUntil ([&] { return ! Messages().empty(); }));
    ASSERT_EQ (launcher.started.size(), 1u);
    EXPECT_EQ (Messages()[0], "Rigwright III: The installer could not be started. It was saved as:\n"
                                  + launcher.started[0].getFullPathName());
    // After a failed start the program stays open, so the user can read where the installer was
    // saved.
    EXPECT_EQ (quits, 0);
}

TEST_F (FirmletSelfUpdating, CheckingTwiceRunsOneThreadThatAnswersAsAsked)
{
    auto held = Reply::Json (404, "");
    // The reply is held back until ReleaseHeld, so the check is certain to be running while the
    // button is clicked.
    held.holdBeforeHead = true;
    server.Route (kFeedPath, held);
    window->timerCallback();
    ASSERT_TRUE (Self().IsCheckRunning());
    // Waits until the request has reached the server, so the clicks below meet a check that is
    // already reading the feed.
    ASSERT_TRUE (WaitFor ([&] { return FeedReads() == 1; }, 30000));
    auto* check = dynamic_cast<juce::Button*> (window->GetWidget ("btnCheckUpdate"));
    ASSERT_NE (check, nullptr);
    // The running check was started by a tick and would end silently. The clicks turn it into an
    // asked one: there is still one feed request, and the 404 is reported once, not twice.
    window->buttonClicked (check);
    window->buttonClicked (check);
    server.ReleaseHeld();
    ASSERT_TRUE (Answered());
    EXPECT_EQ (FeedReads(), 1);
    ASSERT_EQ (Messages().size(), 1u);
    EXPECT_EQ (Messages()[0], "Software Update: Could not check for updates: the server answered HTTP 404.\n\n"
                              "Please try again later.");
}
