/*
 * Drives EditorUpdateChecks from feed to outcome against an HTTP server on this machine, with
 * dialogs, program starts and web pages replaced by recorders. Each test routes its feed and
 * queues its dialog answers first, then starts a check and runs the message loop until it settles.
 * What the user was told, what was started and how often the editor was asked to quit are read
 * afterwards from the shared Rig. Two tests also call the feed reader directly, to give it a short
 * time limit.
 */
#include "app/EditorUpdateChecks.h"

#include "core/ProgramLauncher.h"
#include "device/family/DeviceRecords.h"
#include "updater/checks/FeedReading.h"
#include "updater/checks/InstallerDownload.h"
#include "updater/checks/VEXLAutoUpdate.h"

#include "support/RecordingLauncher.h"
#include "support/BuiltInLookAsDefault.h"
#include "support/DispatchUntil.h"
#include "support/FileMode.h"
#include "support/LoopbackHttpServer.h"
#include "support/RecordingWebPages.h"
#include "support/ScriptedDialogs.h"
#include "support/TempFolder.h"
#include "support/WaitFor.h"

#include <gtest/gtest.h>

namespace
{
using Reply = LoopbackHttpServer::Reply;

// Serves both as the body the server sends and as the input of the digest in the feed, which is
// why the two agree. A test that serves other bytes has to pass the same bytes to EditorFeed.
const std::string kInstaller = "#!/bin/sh\necho the new editor\n";
const char* kFeedPath = "/rss/qolvantiswebrk/Rigwright-III/rigwright-iii.xml";

// Builds a feed offering 1.16.2, which the dialogs print as 1.16.02. The base must not end in a
// slash, as "/dl/..." is appended to it. The extension is a separate attribute: the server is
// asked for /dl/Rigwright-1.16.2, but the file is saved as Rigwright-1.16.2.run. Without a digest
// the linuxSha256 attribute is left out altogether, not written empty.
std::string EditorFeed (const juce::String& base, bool compatible, bool withDigest, const std::string& installer = kInstaller)
{
    return "<U><VERSION major=\"1\" minor=\"16\" revision=\"2\" compatibility=\"" + std::string (compatible ? "1" : "0")
           + "\"><URL linux=\"" + base.toStdString() + "/dl/Rigwright-1.16.2\" linuxExtension=\".run\""
           + (withDigest ? " linuxSha256=\"" + Sha256Hex (juce::MemoryBlock (installer.data(), installer.size())).toStdString() + "\"" : "")
           + "/></VERSION><FIRMWARE major=\"28\" minor=\"0\" revision=\"0\"/></U>";
}

// Holds the fakes and the services wired to them. The callbacks capture this, and services points
// at settings and look, so a Rig must stay where it was built and outlive the EditorUpdateChecks
// using it; the tests therefore declare the rig first.
struct Rig
{
    Rig()
    {
        services.settings = &settings;
        services.skin = &look.store;
        services.host = [this] { return server.Url(); };
        // Copies the device as it is at the moment of the call, so a test can change rig.device
        // between two checks and the next one sees the new version.
        services.deviceVersion = [this] (DEVICE_INFO& info) {
            info = device;
            return true;
        };
        services.ctrlHeld = [] { return false; };
        services.openUpdater = [this] { ++updaterOpened; };
        services.quit = [this] { ++quits; };
        // The comma counts the offer and then answers 1, which lets the update go ahead. Waiting
        // for offers to reach 1 thus tells a test that the feed was read and the offer made.
        services.offerAnswer = [this] { return ++offers, 1; };
        services.storedPresetsVersion = [this] { return stored; };
        services.storePresetsVersion = [this] (int major, int minor) { stored = { major, minor }; };
        device.model = 0x10;
        device.major = 28;
        device.minor = 4;
        // The default download. A test that needs another body, status or a cut reply routes the
        // same path again before it starts its check.
        server.Route ("/dl/Rigwright-1.16.2", Reply::Json (200, kInstaller));
    }

    /** Runs the loop until nothing is read and no download goes on. */
    bool Settle (EditorUpdateChecks& checks)
    {
        // GetUpdate can be null, before an update exists or when a check offers none, hence the
        // test before polling the download. Being idle is not enough on its own: a dialog may
        // still be showing. Callers assert the result, since everything they read next depends on
        // the check having ended.
        return DispatchUntil ([&] {
            if (auto* update = checks.GetUpdate())
                update->CheckDownload();
            return checks.IsIdle() && ! checks.IsDialogShowing();
        });
    }

    DefaultBuiltInLook look;
    LoopbackHttpServer server;
    ScriptedDialogs dialogs;
    RecordingLauncher launcher;
    RecordingWebPages pages;
    TempFolder folder;
    juce::PropertySet settings;
    DEVICE_INFO device;
    std::pair<int, int> stored { 0, 0 };
    int updaterOpened = 0, quits = 0, offers = 0;
    EditorUpdateChecks::SERVICES services;
};
} // namespace

TEST (EditorUpdateChecks, ABackgroundOfferIsDownloadedVerifiedStartedAndTheEditorQuits)
{
    Rig rig;
    rig.server.Route (kFeedPath, Reply::Json (200, EditorFeed (rig.server.Url(), true, true)));
    rig.dialogs.ChooseNext (rig.folder.Get());
    EditorUpdateChecks checks (rig.services);

    ASSERT_TRUE (checks.StartBackgroundCheck (28, 2));
    std::optional<int> result;
    // The result is empty until the background read has ended, so the loop has to run while it is
    // polled.
    ASSERT_TRUE (DispatchUntil ([&] { return (result = checks.TakeBackgroundResult()).has_value(); }));
    EXPECT_EQ (*result, 1);
    // Taken after the feed has been read in the background, so that whatever the server gets from
    // here on belongs to the offer and the download.
    const auto feedReads = rig.server.RequestCount();

    // issue 115: the progress window sat over the folder chooser.
    bool chooserCovered = true;
    // The hook runs while the folder chooser is up, the one moment at which the order of the
    // windows can be seen. The flag starts as true so that the test also fails if the hook is not
    // called at all.
    rig.dialogs.whileChoosing = [&] {
        chooserCovered = checks.GetUpdate() != nullptr
                         && checks.GetUpdate()->findParentComponentOfClass<juce::DialogWindow>() != nullptr;
    };
    checks.CheckEditorUpdate();
    ASSERT_TRUE (DispatchUntil ([&] { return rig.offers == 1; }));
    EXPECT_FALSE (chooserCovered);
    // Compares just the last line of the headline. The numbers come from three places: 1.16.02
    // from the feed's VERSION, 1.15.07 from the editor itself and 28.00 from the feed's FIRMWARE
    // element.
    EXPECT_EQ (checks.GetUpdate()->GetHeadline().fromLastOccurrenceOf ("\n", false, false),
               "Version 1.16.02 is available. You have version 1.15.07 installed. It needs Vortane III firmware 28.00 or later.");
    // Looked up before Settle, while the download is still being shown; Settle runs the update to
    // its end.
    auto* window = checks.GetUpdate()->findParentComponentOfClass<juce::DialogWindow>();
    ASSERT_NE (window, nullptr);
    EXPECT_EQ (window->getName(), "Rigwright Update");
    ASSERT_TRUE (rig.Settle (checks));

    // The one extra request is the installer. Reading the feed a second time would make it two.
    EXPECT_EQ (rig.server.RequestCount(), feedReads + 1) << "the background record is offered, not read again";
    const auto installer = rig.folder.Get().getChildFile ("Rigwright-1.16.2.run");
    EXPECT_EQ (installer.loadFileAsString().toStdString(), kInstaller);
    ASSERT_EQ (rig.launcher.started.size(), 1u);
    EXPECT_EQ (rig.launcher.started[0], installer);
    // issue 111: the editor says what it started before it quits.
    EXPECT_EQ (rig.dialogs.LastText(), "Started " + installer.getFullPathName()
                                           + ".\n\nRigwright III quits now so that it can be updated.");
    EXPECT_EQ (rig.quits, 1);
}

// issue 111: the verified installer runs as a program of its user, not through the desktop.
TEST (EditorUpdateChecks, TheVerifiedInstallerRunsByItselfForItsUserOnly)
{
    Rig rig;
    const auto ran = rig.folder.Get().getChildFile ("ran");
    // The script writes its own file mode to a .tmp file and then renames it to "ran". The rename
    // makes the result appear complete, so the wait below cannot find the file before its text is
    // in it. The quotes keep a folder name with spaces in one piece.
    const std::string installer = "#!/bin/sh\nstat -c %a \"$0\" > '" + ran.getFullPathName().toStdString() + ".tmp'\nmv '"
                                  + ran.getFullPathName().toStdString() + ".tmp' '" + ran.getFullPathName().toStdString() + "'\n";
    rig.server.Route ("/dl/Rigwright-1.16.2", Reply::Json (200, installer));
    // The feed's digest has to be that of this script; with the default one the download would not
    // match and would not be started.
    rig.server.Route (kFeedPath, Reply::Json (200, EditorFeed (rig.server.Url(), true, true, installer)));
    rig.dialogs.ChooseNext (rig.folder.Get());
    // Puts the real launcher in place of the recording one, with an opener path that does not
    // exist, so a start that went through the desktop's opener could not run the script. As a
    // local declared after the rig it is destroyed first, and the launcher is uninstalled before
    // its memory goes.
    struct DESKTOP
    {
        DESKTOP() { ProgramLauncher::Install (&launcher); }
        ~DESKTOP() { ProgramLauncher::Install (nullptr); }
        SystemProgramLauncher launcher { "/nonexistent/opener" };
    } desktop;
    EditorUpdateChecks checks (rig.services);
    checks.CheckEditorUpdate();
    ASSERT_TRUE (DispatchUntil ([&] { return rig.offers == 1; }));
    ASSERT_TRUE (rig.Settle (checks));

    const auto saved = rig.folder.Get().getChildFile ("Rigwright-1.16.2.run");
    // The installer is a process of its own and may still be running when the checks have settled,
    // so its output is waited for.
    ASSERT_TRUE (WaitFor ([&] { return ran.existsAsFile(); }, 20000));
    // 700 gives the owner read, write and execute, and group and others nothing.
    EXPECT_EQ (ran.loadFileAsString().trim(), "700");
    EXPECT_EQ (rig.dialogs.LastText(), "The installer " + saved.getFullPathName()
                                           + " was started.\n\nRigwright III quits now so that it can be updated.");
    EXPECT_EQ (rig.quits, 1);
}

TEST (EditorUpdateChecks, AnInstallerTheFeedDoesNotVouchForIsSavedButNeverStarted)
{
    Rig rig;
    // The last argument leaves the digest out, so the download itself succeeds but there is
    // nothing to compare it with.
    rig.server.Route (kFeedPath, Reply::Json (200, EditorFeed (rig.server.Url(), true, false)));
    rig.dialogs.ChooseNext (rig.folder.Get());
    EditorUpdateChecks checks (rig.services);
    checks.CheckEditorUpdate();
    ASSERT_TRUE (DispatchUntil ([&] { return rig.offers == 1; }));
    ASSERT_TRUE (rig.Settle (checks));
    EXPECT_TRUE (rig.launcher.started.empty());
    // The quit belongs to a started installer; with none started the editor stays open.
    EXPECT_EQ (rig.quits, 0);
    const auto installer = rig.folder.Get().getChildFile ("Rigwright-1.16.2.run");
    EXPECT_TRUE (installer.existsAsFile());
    // issue 115: a warning that says not to run the file, not an information.
    EXPECT_EQ (rig.dialogs.LastText(),
               "The installer was saved as " + installer.getFullPathName()
                   + ".\n\nIt could not be verified, so it was not started. Do not run this file: delete it, and "
                     "download the update again or contact support.");
    EXPECT_EQ (rig.dialogs.GetShown().back().icon, Dialogs::Icon::Warning);
    // Octal: the owner may read and write, and nobody may execute. A verified installer has 700
    // instead.
    EXPECT_EQ (FileModeOf (installer), 0600) << "an installer nobody checked is not left runnable";
}

// The feed is read whole from the rig's server in each case; the case decides where the feed sends
// the download and how that reply fails. The offer is therefore made each time, and the failure
// comes after it.
TEST (EditorUpdateChecks, AnInstallerDownloadWithNoWholeAnswerSaysWhy)
{
    enum Where
    {
        rigServer,
        closedPort,   // named, nothing listens
        unnamedServer // listens, but no setting names it
    };
    // The status and the cut apply to the installer's reply, and -1 sends it whole. They have no
    // effect where no connection is made, as with closedPort. The 200 with a cut at 10 falls short
    // of the 30 bytes of kInstaller, so a good status alone does not make a good download.
    struct CASE
    {
        Where where;
        int status;
        int truncateAfter;
        juce::String said;
    };
    const CASE cases[] = {
        { unnamedServer, 200, -1, "The installer was not downloaded: refused http://127.0.0.1:@UNNAMED@/: plain http is "
                                  "allowed only to this machine's addresses (127.0.0.1, localhost) named in UPDATE_HOST, "
                                  "SHAREWELL_ORIGIN, SHAREWELL_SIGNIN_ORIGIN or TONE3000_HOST.\n\nNothing was sent." },
        { rigServer, 404, -1, "The installer download did not complete: the server answered HTTP 404.\n\n"
                              "Download the update again." },
        { rigServer, 200, 10, "The installer download did not complete: the server stopped sending the file part-way.\n\n"
                              "Download the update again." },
        // issue 158: a fault of the server was answered with "Download the update again.".
        { rigServer, 500, -1, "The installer download did not complete: the server answered HTTP 500, a fault of the "
                              "server.\n\nPlease try again later." },
        { closedPort, 200, -1, "The installer download did not complete: the server could not be reached.\n\n"
                               "Check the network connection, then download the update again." },
    };
    for (const auto& c : cases)
    {
        Rig rig;
        LoopbackHttpServer unnamed;
        unnamed.LeaveUnnamed();
        // Not used by name again, but it has to live until the check has settled: it makes the
        // address a permitted one, so that the case fails on the connection and not on the refusal
        // of plain http.
        const PlainHttpBase closedNamed ("http://127.0.0.1:1");
        const auto base = c.where == unnamedServer ? unnamed.Url() : c.where == closedPort ? juce::String ("http://127.0.0.1:1") : rig.server.Url();
        SCOPED_TRACE (c.said.toStdString());
        auto installer = Reply::Json (c.status, kInstaller);
        installer.truncateAfter = c.truncateAfter;
        rig.server.Route ("/dl/Rigwright-1.16.2", installer);
        // The unnamed server could answer properly, so a request that did reach it would be
        // counted below rather than pass for a failed connection.
        unnamed.Route ("/dl/Rigwright-1.16.2", installer);
        rig.server.Route (kFeedPath, Reply::Json (200, EditorFeed (base, true, true)));
        rig.dialogs.ChooseNext (rig.folder.Get());
        EditorUpdateChecks checks (rig.services);
        checks.CheckEditorUpdate();
        ASSERT_TRUE (DispatchUntil ([&] { return rig.offers == 1; }));
        ASSERT_TRUE (rig.Settle (checks));
        // The port is chosen at run time, so the table holds a placeholder. In the other cases the
        // replacement finds nothing and changes nothing.
        EXPECT_EQ (rig.dialogs.LastText(), c.said.replace ("@UNNAMED@", juce::String (unnamed.Port())));
        EXPECT_EQ (rig.dialogs.GetShown().back().icon, Dialogs::Icon::Warning);
        EXPECT_EQ (unnamed.RequestCount(), 0u) << "nothing goes to an address no setting names";
        // Nothing is left under the installer's name, not even the first bytes of the reply that
        // was cut.
        EXPECT_FALSE (rig.folder.Get().getChildFile ("Rigwright-1.16.2.run").exists());
        EXPECT_TRUE (rig.launcher.started.empty());
    }
}

TEST (EditorUpdateChecks, ChecksOnRequestSayWhatTheFeedOffers)
{
    enum Host
    {
        rigServer,
        closedPort,  // named, nothing listens
        unnamedServer // listens, but no setting names it
    };
    // Here the host is where the feed itself is read from, unlike the download cases, so the first
    // five rows end before any offer. The status 0 is a filler, as nothing listens on that port.
    struct CASE
    {
        int status;
        bool compatible;
        Host host;
        juce::String said;
    };
    // issue 115: a feed that could not be read said "No update available.".
    // Issue 139: a refused address and a server's fault were taken for a network fault.
    const CASE cases[] = {
        { 404, true, rigServer, "Could not check for updates: the server answered HTTP 404.\n\nPlease try again later." },
        { 500, true, rigServer, "Could not check for updates: the server answered HTTP 500, a fault of the server.\n\n"
                                "Please try again later." },
        { 0, true, closedPort, "Could not check for updates: the server could not be reached.\n\n"
                               "Please check the network connection, then try again." },
        { 200, true, unnamedServer, "Could not check for updates: refused http://127.0.0.1:@UNNAMED@/: plain http is allowed "
                                    "only to this machine's addresses (127.0.0.1, localhost) named in UPDATE_HOST, "
                                    "SHAREWELL_ORIGIN, SHAREWELL_SIGNIN_ORIGIN or TONE3000_HOST.\n\nNothing was sent." },
        { 200, true, rigServer, "Could not check for updates: the server's answer is not an update feed.\n\n"
                                "Please try again later." },
        // issue 139: the offer to install came first and the manual answer only after its OK;
        // the support address is the update host's.
        { 200, false, rigServer, "Version 1.16.02 is available. You have version 1.15.07 installed.\n\nIt must be installed "
                                 "manually: please contact the support team at http://127.0.0.1:@PORT@/support to download it." },
        { 200, true, rigServer, "" }, // the folder choice cancelled: the window closes, nothing said
    };
    for (const auto& c : cases)
    {
        Rig rig;
        auto reply = Reply::Json (c.status, EditorFeed (rig.server.Url(), c.compatible, true));
        // This row is told apart by its expected text, so rewording it there means rewording it
        // here. The body lacks its final bracket and does not parse as XML; well-formed documents
        // that are no feed have their own test.
        if (c.said.contains ("not an update feed"))
            reply.body = "<html>maintenance</html";
        rig.server.Route (kFeedPath, reply);
        LoopbackHttpServer unnamed;
        unnamed.LeaveUnnamed();
        unnamed.Route (kFeedPath, reply);
        const PlainHttpBase closedNamed ("http://127.0.0.1:1");
        if (c.host == closedPort)
            rig.services.host = [] { return juce::String ("http://127.0.0.1:1"); }; // nothing listens there
        // The callback holds a reference to unnamed, which is declared before checks and so
        // outlives it.
        if (c.host == unnamedServer)
            rig.services.host = [&unnamed] { return unnamed.Url(); };
        EditorUpdateChecks checks (rig.services);
        checks.CheckEditorUpdate();
        // Does not wait for an offer first, as the other tests do, because most rows make none.
        ASSERT_TRUE (rig.Settle (checks));
        const auto expected = c.said.replace ("@PORT@", juce::String (rig.server.Port())).replace ("@UNNAMED@", juce::String (unnamed.Port()));
        if (expected.isEmpty())
        {
            // No folder was queued with ChooseNext, so the chooser counts as cancelled. It must be
            // the one dialog shown: an error or a notice after it would make the count 2.
            ASSERT_EQ (rig.dialogs.GetShown().size(), 1u);
            EXPECT_EQ (rig.dialogs.GetShown()[0].kind, "folder chooser");
        }
        else
            EXPECT_EQ (rig.dialogs.LastText(), expected);
        if (! c.compatible)
            EXPECT_EQ (rig.offers, 0) << "no offer to install what cannot be installed";
        EXPECT_TRUE (rig.launcher.started.empty());
        EXPECT_EQ (unnamed.RequestCount(), 0u) << "nothing goes to an address no setting names";
    }
}

// A reply that ended part-way was taken for a server that could not be reached.
TEST (EditorUpdateChecks, AFeedThatStopsPartWayIsSaidToHaveStopped)
{
    // The common ending of both failures: a connection that closes early and one that stays open
    // but sends nothing more. The dialog puts its own opening in front, while ReadText returns the
    // bare text.
    const juce::String said = "the server's answer stopped part-way.\n\nPlease try again.";
    Rig rig;
    auto cut = Reply::Json (200, EditorFeed (rig.server.Url(), true, true));
    cut.truncateAfter = 40;
    rig.server.Route (kFeedPath, cut);
    EditorUpdateChecks checks (rig.services);
    checks.CheckEditorUpdate();
    ASSERT_TRUE (rig.Settle (checks));
    EXPECT_EQ (rig.dialogs.LastText(), "Could not check for updates: " + said);
    EXPECT_EQ (rig.offers, 0);

    // Its head and half the feed, then nothing: the read's stall limit ends it.
    auto stalled = Reply::Json (200, EditorFeed (rig.server.Url(), true, true));
    stalled.holdAfterBytes = (int) stalled.body.size() / 2;
    rig.server.Route (kFeedPath, stalled);
    juce::String failure;
    // Called directly so that the limit can be as short as 300. An empty result means failure, and
    // the reason comes back through the last argument.
    EXPECT_TRUE (feedreading::ReadText (juce::URL (rig.server.Url() + kFeedPath), 300, feedreading::kMaxFeedBytes, nullptr, &failure)
                     .isEmpty());
    EXPECT_EQ (failure, said);
}

// issue 158: well-formed XML that is no feed read as "No update available." and a server
// that took the request and never answered as one that could not be reached.
TEST (EditorUpdateChecks, AnAnswerThatIsNoFeedOrNoAnswerIsToldForWhatItIs)
{
    // Both parse as XML, so it is the content and not the syntax that must give them away as no
    // feed.
    const char* const documents[] = {
        "<html><head><title>Down for maintenance</title></head><body><p>Back soon.</p></body></html>",
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Error><Code>NoSuchKey</Code><Message>The specified key does not "
        "exist.</Message></Error>",
    };
    for (const auto* document : documents)
    {
        SCOPED_TRACE (document);
        Rig rig;
        rig.server.Route (kFeedPath, Reply::Json (200, document));
        // The editor check and the firmware check read different paths, so the document is served
        // on both.
        rig.server.Route ("/rss/firmware/firmware.xml", Reply::Json (200, document));
        EditorUpdateChecks checks (rig.services);
        checks.CheckEditorUpdate();
        ASSERT_TRUE (rig.Settle (checks));
        EXPECT_EQ (rig.dialogs.LastText(), "Could not check for updates: the server's answer is not an update feed.\n\n"
                                           "Please try again later.");
        EXPECT_EQ (rig.dialogs.GetShown().back().icon, Dialogs::Icon::Warning);
        // True asks for the firmware check, false for the factory presets. The same checks object
        // is used again, which needs the first check to have settled.
        checks.CheckFirmwareOrPresets (true);
        ASSERT_TRUE (rig.Settle (checks));
        EXPECT_EQ (rig.dialogs.LastText(), "Could not check for firmware updates: the server's answer is not a firmware "
                                           "feed.\n\nPlease try again later.");
        EXPECT_EQ (rig.dialogs.GetShown().back().icon, Dialogs::Icon::Warning);
    }

    // This server accepts the request but holds back even the head of its reply. That sets it
    // apart from a closed port, where no connection is made, and from a reply that stops after its
    // first bytes.
    LoopbackHttpServer silent;
    auto held = Reply::Json (200, "<U/>");
    held.holdBeforeHead = true;
    silent.Route (kFeedPath, held);
    juce::String failure;
    EXPECT_TRUE (feedreading::ReadText (juce::URL (silent.Url() + kFeedPath), 1000, feedreading::kMaxFeedBytes, nullptr, &failure)
                     .isEmpty());
    EXPECT_EQ (failure, "the server did not answer.\n\nPlease try again later.");
    // Lets the held reply go before the server is destroyed at the end of the test.
    silent.ReleaseHeld();
}

TEST (EditorUpdateChecks, TheFirmwareCheckOffersToOpenTheUpdater)
{
    struct CASE
    {
        const char* feed;
        bool answer;
        juce::String said;
        int opened;
    };
    // modelID 16 is the rig's device.model of 0x10, and the device runs 28.04. So 33.02 is
    // offered, while 28.04, being equal, is not. The updater opens on an offer answered with OK; a
    // refusal shows the same text but leaves the count at 0. "500" is no feed but a marker that
    // the loop turns into the reply's status.
    const CASE cases[] = {
        { "<F><PRODUCT modelID=\"16\"><VERSION major=\"33\" revision=\"2\" compatibility=\"1\"/></PRODUCT></F>", true,
          "Firmware update 33.02 is available.\nClick OK to open Firmlet and update the device.", 1 },
        { "<F><PRODUCT modelID=\"16\"><VERSION major=\"33\" revision=\"2\" compatibility=\"1\"/></PRODUCT></F>", false,
          "Firmware update 33.02 is available.\nClick OK to open Firmlet and update the device.", 0 },
        { "<F><PRODUCT modelID=\"16\"><VERSION major=\"28\" revision=\"4\" compatibility=\"1\"/></PRODUCT></F>", true,
          "No firmware updates available.", 0 },
        { "<F/>", true, "No firmware updates available.", 0 },
        // issue 115: a feed that could not be read is not "no updates".
        { "500", true, "Could not check for firmware updates: the server answered HTTP 500, a fault of the server.\n\n"
                       "Please try again later.", 0 },
    };
    for (const auto& c : cases)
    {
        Rig rig;
        rig.server.Route ("/rss/firmware/firmware.xml", Reply::Json (juce::String (c.feed) == "500" ? 500 : 200, c.feed));
        rig.dialogs.AnswerNext (c.answer);
        EditorUpdateChecks checks (rig.services);
        // The call returns before the feed has been read, so false says nothing about the outcome;
        // that arrives in a dialog once the loop has run.
        EXPECT_FALSE (checks.CheckFirmwareOrPresets (true));
        ASSERT_TRUE (rig.Settle (checks));
        EXPECT_EQ (rig.dialogs.LastText(), c.said) << c.feed;
        EXPECT_EQ (rig.updaterOpened, c.opened) << c.feed;
    }
}

TEST (EditorUpdateChecks, FactoryPresetsAreOfferedOnceForTheirVersion)
{
    Rig rig;
    // Presets for 28.03 suit the device's 28.04, and the rig starts with 0.0 as the version
    // already taken, so both conditions for an offer are met.
    rig.server.Route ("/rss/firmware/firmware.xml",
                      Reply::Json (200, "<F><PRODUCT modelID=\"16\"><VERSION major=\"28\" revision=\"3\" compatibility=\"1\">"
                                        "<FACTORYPRESETS url=\"https://h.example/presets\"/></VERSION></PRODUCT></F>"));
    EditorUpdateChecks checks (rig.services);
    // Queued before the check starts; pressing the first button opens the page and stores 28.03 as
    // taken.
    rig.dialogs.PressNext (0);
    checks.CheckFirmwareOrPresets (false);
    ASSERT_TRUE (rig.Settle (checks));
    ASSERT_FALSE (rig.dialogs.GetShown().empty());
    EXPECT_EQ (rig.dialogs.GetShown().back().title, "Factory Presets Update");
    EXPECT_TRUE (rig.dialogs.LastText().startsWith ("Factory Presets for firmware 28.03 or greater are available"));
    ASSERT_EQ (rig.pages.opened.size(), 1);
    EXPECT_EQ (rig.pages.opened[0], "https://h.example/presets");
    EXPECT_EQ (rig.stored, std::pair (28, 3));

    // Nothing but the stored version has changed since the first check, so that is what stops a
    // second offer.
    checks.CheckFirmwareOrPresets (false);
    ASSERT_TRUE (rig.Settle (checks));
    EXPECT_EQ (rig.dialogs.LastText(), "No factory preset updates available.") << "that version was taken";

    rig.device.minor = 2; // presets for newer firmware than the device runs
    // Clears the version taken, so that the device's 28.02, older than the 28.03 the presets need,
    // is the one reason left for making no offer.
    rig.stored = { 0, 0 };
    checks.CheckFirmwareOrPresets (false);
    ASSERT_TRUE (rig.Settle (checks));
    EXPECT_EQ (rig.dialogs.LastText(), "No factory preset updates available.");
}
