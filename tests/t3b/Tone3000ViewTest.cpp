/*
 * Runs the whole TONE3000 browser view against a local HTTP server, with scripted dialogs, menus,
 * clock and web browser in place of the real ones. ViewRig installs a service pointing at the
 * server, builds the view and, unless told not to, signs it in. A test typically sets a route,
 * acts on the view and pumps the message loop until the expected state appears, because requests
 * are answered asynchronously. The results are read from the recording listener, the dialogs and
 * the server's request list. To show that something does not happen, the loop runs for a short
 * fixed time before counting.
 */
#include "support/DispatchUntil.h"
#include "support/LoopbackHttpServer.h"
#include "support/ManualWallClock.h"
#include "support/RecordingWebPages.h"
#include "support/ScriptedAsyncMenus.h"
#include "support/ScriptedDialogs.h"
#include "t3b/DownloadPanel.h"
#include "t3b/GuidancePanel.h"
#include "t3b/MessagePanel.h"
#include "t3b/Nav.h"
#include "t3b/NavButtons.h"
#include "t3b/ResultsPage.h"
#include "t3b/ScrollArea.h"
#include "t3b/Tone3000View.h"
#include "t3b/YourTonesPage.h"
#include "t3k/Service.h"

#include <gtest/gtest.h>

#include <atomic>
#include <mutex>
#include <thread>

namespace
{
using Reply = LoopbackHttpServer::Reply;

std::string ToneJson (int id, const std::string& format = "nam")
{
    return "{\"id\": " + std::to_string (id) + ", \"title\": \"Tone " + std::to_string (id) + "\", \"gear\": \"amp\", \"format\": \""
           + format + "\", \"user\": {\"username\": \"maker\"}}";
}

// Makes a page of count tones with ids from first: (26, 25, 60) holds 26 to 50 of 60. The page
// field says 1 whichever page was asked for, so the paging test passes only if the view counts its
// pages itself.
std::string PageJson (int first, int count, int total, const std::string& format = "nam")
{
    std::string items;
    for (int i = 0; i < count; ++i)
        items += (i > 0 ? ", " : "") + ToneJson (first + i, format);
    return "{\"data\": [" + items + "], \"page\": 1, \"page_size\": 25, \"total\": " + std::to_string (total) + "}";
}

/** The smallest file the NAM reader takes for a model (of an architecture the device
    does not run): the view saves and hands on nothing else. */
std::string NamText (const std::string& tag)
{
    return "{\"architecture\": \"WaveNet\", \"tag\": \"" + tag + "\"}";
}

t3k::Model MakeModel (const char* name, const std::string& path)
{
    t3k::Model model;
    model.id = 7;
    model.name = name;
    model.model_url = "https://files.invalid" + juce::String (path);
    return model;
}

struct RecordingListener final : Tone3000View::Listener
{
    void tone3000CancelInstall (Tone3000View&) override { ++cancels; }
    // Records what was offered even when takes is false, so an empty installs means that the host
    // was not asked at all.
    bool tone3000InstallModels (Tone3000View&, const juce::StringArray& n, const juce::Array<juce::MemoryBlock>& d) override
    {
        installs.push_back ({ n, d });
        return takes;
    }
    void tone3000AuditionModel (Tone3000View&, const juce::String& name, const juce::MemoryBlock& data) override
    {
        auditions.push_back ({ name, data.toString() });
    }
    int cancels = 0;
    bool takes = true;
    std::vector<std::pair<juce::StringArray, juce::Array<juce::MemoryBlock>>> installs;
    std::vector<std::pair<juce::String, juce::String>> auditions;
};

/** A browser view on a loopback service, signed in or out. */
struct ViewRig
{
    explicit ViewRig (bool signIn = true)
    {
        // The service must be installed, and the account route be ready, before the view exists
        // and signs in, as signing in asks for the account.
        service = { server.Url() + "/", "rigwriteTESTTESTTESTTESTTESTTESTTESTTEST", "https://www.example.invalid" };
        t3k::Service::install (&service);
        server.Route ("/api/v1/user", Reply::Json (200, "{\"id\": 1, \"username\": \"ana\"}"));
        view = std::make_unique<Tone3000View> ("Rigwright III");
        view->listener = &host;
        if (signIn)
        {
            // The tokens last one hour, 3600000 ms, on the manual clock, so they do not run out
            // while a test runs.
            view->GetClient().setTokens ({ "SECRET-access", "SECRET-refresh", clock.nowMs() + 3600000 }, true);
            EXPECT_TRUE (DispatchUntil ([this] { return view->GetPage() == Tone3000View::SEARCH_PAGE; }));
        }
    }
    ~ViewRig()
    {
        // The view goes first, while the server, service and listener it works with still exist.
        // Then the installed pointer is cleared, so that it is not left pointing at this rig's
        // service.
        view.reset();
        t3k::Service::install (nullptr);
    }

    // Gives full targets with their query, in order of arrival, so [0] is the first request and
    // back() the latest.
    std::vector<std::string> Targets (const std::string& path) const
    {
        std::vector<std::string> targets;
        for (const auto& request : server.Requests())
            if (request.Path() == path)
                targets.push_back (request.target);
        return targets;
    }
    // True once the server has the request; the view may not have handled the answer yet, so tests
    // that read results wait for those separately.
    bool AwaitRequests (const std::string& path, size_t count)
    {
        return DispatchUntil ([&] { return server.CountOf (path) >= count; });
    }

    LoopbackHttpServer server;
    ManualWallClock clock;
    t3k::Service service;
    ScriptedDialogs dialogs;
    RecordingWebPages pages;
    RecordingListener host;
    std::unique_ptr<Tone3000View> view;
};

const std::string kSearch = "/api/v1/tones/search";
} // namespace

TEST (Tone3000View, SignedOutItAsksToSignInAndSendsNothing)
{
    ViewRig rig (false);
    EXPECT_EQ (rig.view->GetPage(), Tone3000View::MESSAGE_PAGE);
    EXPECT_EQ (rig.view->GetMessagePanel().message, "Sign in to TONE3000 to search and install NAM captures.");
    EXPECT_EQ (rig.view->GetMessagePanel().button.getButtonText(), "Sign in");
    rig.view->ViewShown();
    juce::MessageManager::getInstance()->runDispatchLoopUntil (50);
    EXPECT_EQ (rig.server.RequestCount(), 0u);
}

TEST (Tone3000View, TheFirstShowSearchesAllListedGearsAndTheAccountNameArrives)
{
    ViewRig rig;
    rig.server.Route (kSearch, Reply::Json (200, PageJson (1, 3, 3)));
    rig.view->ViewShown();
    ASSERT_TRUE (rig.AwaitRequests (kSearch, 1));
    // The five gears are joined by underscores, and the hyphen in amp-cab is part of one name. The
    // whole target is compared, so a change in parameter order also fails here.
    EXPECT_EQ (rig.Targets (kSearch)[0],
               "/api/v1/tones/search?page=1&page_size=25&sort=best-match&gears=amp_amp-cab_pedal_outboard_experimental&format=nam&architecture=2");
    ASSERT_TRUE (DispatchUntil ([&] { return rig.view->GetResultsPage().GetNumRows() == 3; }));
    EXPECT_TRUE (rig.view->GetResultsPage().IsEnd());
    EXPECT_EQ (rig.view->GetNav().GetSummaryText(), "3 NAM captures");
    ASSERT_TRUE (DispatchUntil ([&] { return rig.view->GetUser().username == "ana"; }));
    EXPECT_EQ (rig.server.CountOf ("/api/v1/user"), 1u);
}

TEST (Tone3000View, PagesOnceNearTheEndUntilEveryResultIsShown)
{
    ViewRig rig;
    rig.server.SetHandler ([] (const LoopbackHttpServer::Request& request) {
        const auto& t = request.target;
        // The & keeps page=1 from matching page=10, and anything but pages 1 and 2 gets the last
        // ten tones, 51 to 60.
        if (t.find ("page=1&") != std::string::npos)
            return Reply::Json (200, PageJson (1, 25, 60));
        if (t.find ("page=2&") != std::string::npos)
            return Reply::Json (200, PageJson (26, 25, 60));
        return Reply::Json (200, PageJson (51, 10, 60));
    });
    rig.view->ViewShown();
    auto& list = rig.view->GetResultsPage();
    auto& area = rig.view->GetScrollArea();
    ASSERT_TRUE (DispatchUntil ([&] { return list.GetNumRows() == 25 && ! list.IsLoading(); }));
    EXPECT_EQ (rig.view->GetNav().GetSummaryText(), "Showing 25 of 60 NAM captures");
    EXPECT_EQ (rig.server.CountOf (kSearch), 1u) << "the first page reaches well below the visible area";

    // 301 pixels short of the end asks nothing; 300 asks once, however often it scrolls.
    const int end = list.GetContentHeight() - area.getViewHeight();
    area.setViewPosition (0, end - 301);
    juce::MessageManager::getInstance()->runDispatchLoopUntil (20);
    EXPECT_EQ (rig.server.CountOf (kSearch), 1u);
    area.setViewPosition (0, end - 300);
    // The second move comes while page 2 is on its way and must not ask for it again.
    area.setViewPosition (0, end - 200);
    ASSERT_TRUE (DispatchUntil ([&] { return list.GetNumRows() == 50 && ! list.IsLoading(); }));
    EXPECT_EQ (rig.server.CountOf (kSearch), 2u);
    EXPECT_NE (rig.Targets (kSearch)[1].find ("page=2&"), std::string::npos);

    // A Viewport limits the position to its content, so this scrolls to the very bottom.
    area.setViewPosition (0, list.GetContentHeight());
    ASSERT_TRUE (DispatchUntil ([&] { return list.GetNumRows() == 60 && ! list.IsLoading(); }));
    EXPECT_EQ (rig.view->GetNav().GetSummaryText(), "60 NAM captures");
    EXPECT_TRUE (list.IsEnd());
    area.setViewPosition (0, list.GetContentHeight());
    juce::MessageManager::getInstance()->runDispatchLoopUntil (20);
    // Sixty results at 25 to a page take three requests; at the end a scroll asks for no fourth.
    EXPECT_EQ (rig.server.CountOf (kSearch), 3u);
}

TEST (Tone3000View, AnEmptyPageEndsPagingAndAFailureRetriesTheSamePage)
{
    ViewRig rig;
    rig.server.Route (kSearch, Reply::Json (500, "{}"));
    rig.view->ViewShown();
    auto& list = rig.view->GetResultsPage();
    ASSERT_TRUE (DispatchUntil ([&] { return list.GetError().isNotEmpty(); }));
    EXPECT_EQ (list.GetError(), "Search failed (HTTP 500)");

    // The new answer has to be in place before the retry is sent.
    rig.server.Route (kSearch, Reply::Json (200, PageJson (1, 0, 80)));
    list.onRetry();
    ASSERT_TRUE (rig.AwaitRequests (kSearch, 2));
    // Equal targets show that the failed page 1 is asked for again and the page number did not
    // move on.
    EXPECT_EQ (rig.Targets (kSearch)[0], rig.Targets (kSearch)[1]);
    ASSERT_TRUE (DispatchUntil ([&] { return list.GetNotice().isNotEmpty(); }));
    EXPECT_EQ (list.GetNotice(), "No NAM captures.");
    // An empty first page shows a notice, not the end footer, though paging stops just the same.
    EXPECT_FALSE (list.IsEnd());
    juce::MessageManager::getInstance()->runDispatchLoopUntil (20);
    EXPECT_EQ (rig.server.CountOf (kSearch), 2u) << "a total of 80 does not keep an empty list paging";
}

TEST (Tone3000View, AnEmptySearchNamesItsGearAndQuery)
{
    ViewRig rig;
    rig.server.Route (kSearch, Reply::Json (200, PageJson (1, 0, 0)));
    auto& nav = rig.view->GetNav();
    // The outer spaces are dropped before the query is sent and quoted in the notice.
    nav.GetSearchField().SetText ("  fuzz ");
    nav.GetGearChips().SetSelected (3, false);
    rig.view->StartSearch();
    auto& list = rig.view->GetResultsPage();
    ASSERT_TRUE (DispatchUntil ([&] { return list.GetNotice().isNotEmpty(); }));
    // The literal is split before fuzz because a hex escape takes as many hex digits as follow,
    // and the f would be read as part of \x9c.
    EXPECT_EQ (list.GetNotice(), juce::String::fromUTF8 ("No Pedal NAM captures for \xe2\x80\x9c" "fuzz\xe2\x80\x9d. Choose All to see every gear type."));
    EXPECT_NE (rig.Targets (kSearch)[0].find ("query=fuzz"), std::string::npos);
    EXPECT_NE (rig.Targets (kSearch)[0].find ("gears=pedal&"), std::string::npos);
}

TEST (Tone3000View, YourTonesDropOtherFormatsFromTheirTotal)
{
    ViewRig rig;
    rig.server.Route (kSearch, Reply::Json (200, PageJson (1, 1, 1)));
    // The request carries the gear but no format, so the answer can hold IR tones; the view drops
    // both, and the notice speaks of the filters instead of two rows being shown.
    rig.server.Route ("/api/v1/tones/favorited", Reply::Json (200, PageJson (1, 2, 2, "ir")));
    rig.view->GetNav().GetGearChips().SetSelected (1, false);
    rig.view->GetNav().GetTabButton (3).triggerClick();
    ASSERT_TRUE (DispatchUntil ([&] { return rig.view->GetYourTonesPage().GetResults().GetNotice().isNotEmpty(); }));
    EXPECT_EQ (rig.Targets ("/api/v1/tones/favorited")[0], "/api/v1/tones/favorited?page=1&page_size=25&gear=amp");
    EXPECT_EQ (rig.view->GetYourTonesPage().GetResults().GetNotice(), "No favorite tones match these filters.");
    EXPECT_EQ (rig.view->GetYourTonesPage().GetResults().GetNumRows(), 0);
}

TEST (Tone3000View, SignOutFromTheAccountMenuEndsTheSessionAndDropsLateAnswers)
{
    ViewRig rig;
    ScriptedAsyncMenus menus;
    rig.server.Route (kSearch, Reply::Json (200, PageJson (1, 3, 3)));
    // The name has to arrive first, or the later check that it was cleared would prove nothing.
    ASSERT_TRUE (DispatchUntil ([&] { return rig.view->GetUser().username == "ana"; }));
    // The menu's answer is queued before the menu opens; 2 is Log Out.
    menus.Choose (2);
    rig.view->ShowAccountMenu();
    ASSERT_TRUE (DispatchUntil ([&] { return rig.view->GetPage() == Tone3000View::MESSAGE_PAGE; }));
    // Issue 111: Log Out said the session had ended, as on expiry.
    EXPECT_EQ (rig.view->GetMessagePanel().message, "Signed out. Sign in to TONE3000 to search and install NAM captures.");
    EXPECT_TRUE (rig.view->GetUser().username.isEmpty());
    ASSERT_EQ (menus.Count(), 1);
    EXPECT_EQ (menus.LastItems()[0].text, "Profile");
    EXPECT_FALSE (menus.LastItems()[0].isEnabled) << "Profile needs the account's url";
}

TEST (Tone3000View, AuditionGuidanceShowsOncePerSessionAndNeverAgainIsStored)
{
    ViewRig rig;
    rig.server.Route ("/clean.nam", Reply::Json (200, NamText ("CLEAN")));
    std::vector<Tone3000View::AUDITION_GUIDANCE> told;
    rig.view->onAuditionGuidanceChanged = [&] (Tone3000View::AUDITION_GUIDANCE g) { told.push_back (g); };
    // SESSION asks once per session: the first request opens the panel, and nothing is downloaded
    // until it is closed with true.
    rig.view->auditionGuidance = Tone3000View::SESSION;
    const auto clean = MakeModel ("Clean", "/clean.nam");

    rig.view->RequestAudition (clean);
    ASSERT_NE (rig.view->GetGuidancePanel(), nullptr);
    rig.view->CloseGuidance (false);
    EXPECT_EQ (rig.view->GetGuidancePanel(), nullptr);
    juce::MessageManager::getInstance()->runDispatchLoopUntil (20);
    EXPECT_EQ (rig.server.CountOf ("/clean.nam"), 0u) << "Cancel downloads nothing";

    rig.view->RequestAudition (clean);
    ASSERT_NE (rig.view->GetGuidancePanel(), nullptr) << "canceling does not count as shown";
    // Choosing this and closing with true stores NEVER, reports the change once and goes on with
    // the audition that was waiting.
    rig.view->GetGuidancePanel()->choices[2]->setToggleState (true, juce::dontSendNotification);
    rig.view->GetGuidancePanel()->choices[1]->setToggleState (false, juce::dontSendNotification);
    rig.view->CloseGuidance (true);
    ASSERT_TRUE (DispatchUntil ([&] { return rig.host.auditions.size() == 1; }));
    EXPECT_EQ (rig.host.auditions[0], std::make_pair (juce::String ("Clean"), juce::String (NamText ("CLEAN"))));
    EXPECT_EQ (told, std::vector<Tone3000View::AUDITION_GUIDANCE> { Tone3000View::NEVER });
    EXPECT_EQ (Tone3000View::GuidanceToText (rig.view->auditionGuidance), "never");

    rig.view->RequestAudition (clean);
    EXPECT_EQ (rig.view->GetGuidancePanel(), nullptr);
    ASSERT_TRUE (DispatchUntil ([&] { return rig.host.auditions.size() == 2; }));
}

TEST (Tone3000View, AFailedAuditionSaysWhichModelAndWhy)
{
    ViewRig rig;
    rig.view->auditionGuidance = Tone3000View::NEVER;
    // No route is set for this path, so the server answers 404.
    rig.view->RequestAudition (MakeModel ("Clean", "/missing.nam"));
    // Busy is set before the call returns, so a caller can see it without running the loop.
    EXPECT_TRUE (rig.view->busy);
    ASSERT_TRUE (DispatchUntil ([&] { return ! rig.dialogs.GetShown().empty(); }));
    EXPECT_EQ (rig.dialogs.GetShown()[0].title, "Rigwright III");
    EXPECT_EQ (rig.dialogs.LastText(), "Could not download from TONE3000:\n\"Clean\": Download failed (HTTP 404): Model download");
    EXPECT_TRUE (rig.host.auditions.empty());
    EXPECT_FALSE (rig.view->busy);
}

TEST (Tone3000View, InstallCountsItsDownloadsAndHandsOverThoseThatArrived)
{
    ViewRig rig;
    rig.server.Route ("/a.nam", Reply::Json (200, NamText ("A")));
    rig.server.Route ("/c.nam", Reply::Json (200, NamText ("C")));
    // B has no route and fails with 404. A and C are still handed over in the order asked, with
    // names and data at matching indexes, and the one dialog tells of B.
    rig.view->InstallModels ({ MakeModel ("A", "/a.nam"), MakeModel ("B", "/b.nam"), MakeModel ("C", "/c.nam") });
    ASSERT_NE (rig.view->GetDownloadPanel(), nullptr);
    // Read before the loop runs, so the count is still 0 of 3.
    EXPECT_EQ (rig.view->GetDownloadPanel()->status, "Downloading 3 captures from TONE3000...\n0 of 3 downloaded");
    EXPECT_EQ (rig.view->GetDownloadPanel()->progress, 0.0);
    ASSERT_TRUE (DispatchUntil ([&] { return rig.host.installs.size() == 1; }));
    EXPECT_EQ (rig.host.installs[0].first, juce::StringArray ({ "A", "C" }));
    EXPECT_EQ (rig.host.installs[0].second[0].toString(), juce::String (NamText ("A")));
    EXPECT_EQ (rig.host.installs[0].second[1].toString(), juce::String (NamText ("C")));
    ASSERT_EQ (rig.dialogs.GetShown().size(), 1u);
    EXPECT_TRUE (rig.dialogs.LastText().startsWith ("Could not download from TONE3000:\n\"B\": Download failed (HTTP 404)"));
    EXPECT_EQ (rig.view->GetDownloadPanel(), nullptr);
}

TEST (Tone3000View, OneModelShowsItsNameAndCancelLeavesTheHostAlone)
{
    ViewRig rig;
    rig.server.Route ("/clean.nam", Reply::Json (200, NamText ("CLEAN")));
    rig.view->setVisible (true);
    rig.view->InstallModels ({ MakeModel ("Clean", "/clean.nam") });
    ASSERT_NE (rig.view->GetDownloadPanel(), nullptr);
    EXPECT_EQ (rig.view->GetDownloadPanel()->status, "Downloading \"Clean\" from TONE3000...");
    // A JUCE progress bar shows a value outside 0 to 1 as motion without a known length; a single
    // file has no count to show.
    EXPECT_EQ (rig.view->GetDownloadPanel()->progress, -1.0);
    // Escape works in two steps: it cancels a running download first, and closes the window once
    // none is running.
    EXPECT_TRUE (rig.view->keyPressed (juce::KeyPress (juce::KeyPress::escapeKey)));
    EXPECT_FALSE (rig.view->busy);
    EXPECT_EQ (rig.view->GetDownloadPanel(), nullptr);
    // The request can still reach the server after the cancel. Waiting for it and then 100 ms more
    // shows that its answer is dropped.
    ASSERT_TRUE (rig.AwaitRequests ("/clean.nam", 1));
    juce::MessageManager::getInstance()->runDispatchLoopUntil (100);
    EXPECT_TRUE (rig.host.installs.empty());
    EXPECT_TRUE (rig.view->isVisible()) << "Escape during a download leaves the window open";
    EXPECT_EQ (rig.host.cancels, 0);

    EXPECT_TRUE (rig.view->keyPressed (juce::KeyPress (juce::KeyPress::escapeKey)));
    EXPECT_FALSE (rig.view->isVisible()) << "then Escape closes";
    EXPECT_EQ (rig.host.cancels, 1);
    EXPECT_FALSE (rig.view->keyPressed (juce::KeyPress ('a')));
}

TEST (Tone3000View, DeclinedModelsAreSavedWithoutClashingNames)
{
    ViewRig rig;
    // A host that declines makes the view save the models itself, into a folder for several and to
    // a named file for one.
    rig.host.takes = false;
    rig.server.Route ("/f.nam", Reply::Json (200, NamText ("FUZZ")));
    // TemporaryFile supplies an unused path, here used for a folder. The folder and its files have
    // to be deleted by hand at the end of the test.
    juce::TemporaryFile folderHolder;
    const auto folder = folderHolder.getFile();
    ASSERT_TRUE (folder.createDirectory());
    rig.dialogs.ChooseNext (folder);
    const auto fuzz = MakeModel ("Fuzz 1", "/f.nam");
    // The same model three times gives one name three times: the first keeps it and the others get
    // _2 and _3, so no file overwrites another.
    rig.view->InstallModels ({ fuzz, fuzz, fuzz });
    ASSERT_TRUE (DispatchUntil ([&] { return folder.getNumberOfChildFiles (juce::File::findFiles) == 3; }));
    for (const auto* name : { "Fuzz 1.nam", "Fuzz 1_2.nam", "Fuzz 1_3.nam" })
        EXPECT_EQ (folder.getChildFile (name).loadFileAsString(), juce::String (NamText ("FUZZ"))) << name;
    EXPECT_EQ (rig.dialogs.GetShown()[0].kind, "folder chooser");

    // A name with nothing left after cleaning is not saved as a hidden file.
    rig.dialogs.ChooseNext (folder.getChildFile ("picked.nam"));
    // Slashes cannot stay in a file name, so nothing is left of this one and model.nam is offered
    // instead.
    rig.view->InstallModels ({ MakeModel ("///", "/f.nam") });
    ASSERT_TRUE (DispatchUntil ([&] { return rig.dialogs.GetShown().size() == 2; }));
    EXPECT_EQ (rig.dialogs.GetShown()[1].title, "Save NAM model");
    EXPECT_EQ (rig.dialogs.GetShown()[1].start.getFileName(), "model.nam");
    EXPECT_EQ (rig.dialogs.GetShown()[1].patterns, "*.nam");
    folder.deleteRecursively();
}

// issue 137: an empty answer deleted the file the user chose to overwrite, and any answer
// was saved or handed on as a model.
TEST (Tone3000View, ADownloadThatIsNoNamModelIsRefusedAndTheChosenFileKept)
{
    struct CASE
    {
        const char* what;
        std::string body;
        const char* why;
    };
    const CASE cases[] = {
        { "an empty answer", "", t3k::Client::kEmptyModelText },
        { "a page instead of a model", "<html>Sign in</html>", Tone3000View::kNotNamText },
        { "JSON without an architecture", "{\"weights\": [1, 2]}", Tone3000View::kNotNamText },
    };
    for (const auto& c : cases)
    {
        ViewRig rig;
        rig.host.takes = false;
        // The status is 200, so the body alone has to give the bad download away.
        rig.server.Route ("/bad.nam", Reply::Json (200, c.body));
        juce::TemporaryFile kept (".nam");
        ASSERT_TRUE (kept.getFile().replaceWithText (NamText ("OLD")));
        // A file is queued for a chooser that must not open; if it did and the answer were saved,
        // the text OLD would be gone and the check below would fail.
        rig.dialogs.ChooseNext (kept.getFile());
        rig.view->InstallModels ({ MakeModel ("Bad", "/bad.nam") });
        ASSERT_TRUE (DispatchUntil ([&] { return ! rig.dialogs.GetShown().empty() && ! rig.view->busy; })) << c.what;
        ASSERT_EQ (rig.dialogs.GetShown().size(), 1u) << c.what << ": no chooser, only the refusal";
        // An empty answer counts as a failed download and uses that text; a body that is no model
        // gets the refusal text, which names the model.
        EXPECT_EQ (rig.dialogs.LastText(), juce::String (c.why) == Tone3000View::kNotNamText
                                               ? t3b::ModelDownloadFlow::RefusedText ("Bad")
                                               : "Could not download from TONE3000:\n\"Bad\": " + juce::String (c.why)) << c.what;
        EXPECT_TRUE (rig.host.installs.empty()) << c.what;
        EXPECT_EQ (kept.getFile().loadFileAsString(), juce::String (NamText ("OLD"))) << c.what;

        // Audition has to refuse the same answers; NEVER skips the guidance panel so that the
        // download starts without a click.
        rig.view->auditionGuidance = Tone3000View::NEVER;
        rig.view->RequestAudition (MakeModel ("Bad", "/bad.nam"));
        ASSERT_TRUE (DispatchUntil ([&] { return rig.dialogs.GetShown().size() == 2 && ! rig.view->busy; })) << c.what;
        EXPECT_EQ (rig.dialogs.LastText(), juce::String (c.why) == Tone3000View::kNotNamText
                                               ? t3b::ModelDownloadFlow::RefusedText ("Bad")
                                               : "Could not download from TONE3000:\n\"Bad\": " + juce::String (c.why)) << c.what;
        EXPECT_TRUE (rig.host.auditions.empty()) << c.what;
    }
}

TEST (Tone3000View, GuidanceTextsRoundTrip)
{
    EXPECT_EQ (Tone3000View::GuidanceToText (Tone3000View::EVERY), "every");
    EXPECT_EQ (Tone3000View::GuidanceToText (Tone3000View::SESSION), "session");
    EXPECT_EQ (Tone3000View::GuidanceToText (Tone3000View::NEVER), "never");
    EXPECT_EQ (Tone3000View::GuidanceFromText ("session"), Tone3000View::SESSION);
    EXPECT_EQ (Tone3000View::GuidanceFromText ("never"), Tone3000View::NEVER);
    // Empty text and a differently capitalised Never both fall back to EVERY, so a missing or
    // unknown setting still shows the guidance.
    EXPECT_EQ (Tone3000View::GuidanceFromText (""), Tone3000View::EVERY);
    EXPECT_EQ (Tone3000View::GuidanceFromText ("Never"), Tone3000View::EVERY);
}

namespace
{
// Plays the system browser: GETs the sign-in's redirect with the given state, or the
// state the authorize URL carried when none is given.
struct BrowserPlayer final : WebPages
{
    explicit BrowserPlayer (juce::String forcedState = {}) : state (std::move (forcedState)) { WebPages::Install (this); }
    ~BrowserPlayer() override
    {
        // Uninstalling first means that no more pages are sent here; joining then waits for the
        // threads still running, as they write to loaded.
        WebPages::Install (nullptr);
        for (auto& t : threads)
            t.join();
    }
    bool Open (const juce::URL& page) override
    {
        ++opened;
        const auto names = page.getParameterNames();
        const auto values = page.getParameterValues();
        // Names and values are parallel arrays, so a parameter's value is found by the index of
        // its name.
        const auto redirect = values[names.indexOf ("redirect_uri")];
        const auto sent = state.isNotEmpty() ? state : values[names.indexOf ("state")];
        const auto target = juce::URL (redirect).withParameter ("code", "CODE").withParameter ("state", sent);
        // The redirect is loaded on its own thread, so Open returns at once and the message loop
        // stays free. The target is copied into the thread, as the local one may be gone by then.
        threads.emplace_back ([this, target] {
            target.readEntireTextStream();
            // Counted after the read has returned, so a test that waits for it knows that the load
            // is over.
            ++loaded;
        });
        return true;
    }
    juce::String state;
    std::atomic<int> opened { 0 };
    std::atomic<int> loaded { 0 };
    std::vector<std::thread> threads;
};
} // namespace

TEST (Tone3000View, TwoQuickSignInClicksStartOneFlowAndCancelReturnsToTheFirstText)
{
    ViewRig rig (false);
    rig.view->GetMessagePanel().onAction();
    EXPECT_TRUE (rig.view->IsSigningIn());
    EXPECT_EQ (rig.view->GetMessagePanel().message,
               "Finish signing in in your browser. You'll be brought back here automatically.");
    EXPECT_EQ (rig.view->GetMessagePanel().button.getButtonText(), "Cancel");
    rig.view->ShowAccountMenu(); // signed out, the account button signs in too
    ASSERT_TRUE (DispatchUntil ([&] { return rig.pages.opened.size() >= 1; }));
    juce::MessageManager::getInstance()->runDispatchLoopUntil (20);
    EXPECT_EQ (rig.pages.opened.size(), 1);

    // The same callback now cancels, since the button changes its role with the sign-in state.
    rig.view->GetMessagePanel().onAction();
    ASSERT_TRUE (DispatchUntil ([&] { return ! rig.view->IsSigningIn(); }));
    EXPECT_EQ (rig.view->GetMessagePanel().message, "Sign in to TONE3000 to search and install NAM captures.");
    EXPECT_EQ (rig.view->GetMessagePanel().button.getButtonText(), "Sign in");
}

// Issue 111: another state ended the sign-in with "state_mismatch"; now the redirect is
// refused and the sign-in waits on for its own.
TEST (Tone3000View, ARedirectWithAnotherStateLeavesTheSignInWaiting)
{
    ViewRig rig (false);
    // Made after the rig so that it, and not the rig's page recorder, gets the sign-in page.
    BrowserPlayer browser ("not-ours");
    rig.view->GetMessagePanel().onAction();
    ASSERT_TRUE (DispatchUntil ([&] { return browser.loaded.load() == 1; }));
    juce::MessageManager::getInstance()->runDispatchLoopUntil (50);
    EXPECT_TRUE (rig.view->IsSigningIn());
    EXPECT_EQ (rig.view->GetMessagePanel().button.getButtonText(), "Cancel");
    // No token request shows that the refused redirect's code was not used.
    EXPECT_EQ (rig.server.CountOf ("/api/v1/oauth/token"), 0u);
}

// The account answer for a signed-out account must not name the next one.
TEST (Tone3000View, ALateAccountAnswerAfterSignOutAndSignInIsDropped)
{
    ViewRig rig (false);
    auto held = Reply::Json (200, "{\"id\": 1, \"username\": \"ana\"}");
    // The first account answer is held until ReleaseHeld, so that it arrives after the second
    // account has signed in.
    held.holdBeforeHead = true;
    rig.server.Route ("/api/v1/user", held);
    auto& client = rig.view->GetClient();
    client.setTokens ({ "SECRET-a", "SECRET-r", rig.clock.nowMs() + 3600000 }, true);
    // Signing out before the request has arrived would leave no late answer to test.
    ASSERT_TRUE (rig.AwaitRequests ("/api/v1/user", 1));
    client.signOut();
    ASSERT_TRUE (DispatchUntil ([&] { return rig.view->GetPage() == Tone3000View::MESSAGE_PAGE; }));
    rig.server.Route ("/api/v1/user", Reply::Json (200, "{\"id\": 2, \"username\": \"bob\"}"));
    client.setTokens ({ "SECRET-b", "SECRET-r2", rig.clock.nowMs() + 3600000 }, true);
    ASSERT_TRUE (DispatchUntil ([&] { return rig.view->GetUser().username == "bob"; }));
    // The loop then runs 200 ms for ana's late answer, which must not replace bob.
    rig.server.ReleaseHeld();
    juce::MessageManager::getInstance()->runDispatchLoopUntil (200);
    EXPECT_EQ (rig.view->GetUser().username, "bob");
}

TEST (Tone3000View, ListsAndSuggestionsAskForWhatTheHeaderHolds)
{
    ViewRig rig;
    ScriptedAsyncMenus menus;
    rig.server.Route (kSearch, Reply::Json (200, PageJson (1, 1, 1)));
    rig.server.Route ("/api/v1/users", Reply::Json (200, "{\"data\": [{\"username\": \"jo\", \"display_name\": \"Jo\"}], \"total\": 1}"));
    rig.server.Route ("/api/v1/tags", Reply::Json (200, "{\"data\": [{\"name\": \"crunch\", \"tones_count\": 3}], \"total\": 1}"));
    auto& nav = rig.view->GetNav();

    nav.GetTabButton (2).triggerClick();
    ASSERT_TRUE (rig.AwaitRequests ("/api/v1/users", 1));
    EXPECT_EQ (rig.Targets ("/api/v1/users")[0], "/api/v1/users?page=1&page_size=25&sort=tones");

    juce::Array<t3b::SUGGESTION> creators, tags;
    // The navigation bar asks through this callback and gets its list by another, once the server
    // has answered. Suggestions are limited to 8, unlike the 25 of a page.
    nav.requestSuggestions (t3b::Nav::CREATORS, "jo", [&] (const juce::Array<t3b::SUGGESTION>& list) { creators = list; });
    nav.requestSuggestions (t3b::Nav::TAGS, "cru", [&] (const juce::Array<t3b::SUGGESTION>& list) { tags = list; });
    ASSERT_TRUE (DispatchUntil ([&] { return creators.size() == 1 && tags.size() == 1; }));
    // Index 1, as the Creators tab already sent the first request to this path.
    EXPECT_EQ (rig.Targets ("/api/v1/users")[1], "/api/v1/users?page=1&page_size=8&sort=tones&query=jo");
    EXPECT_EQ (rig.Targets ("/api/v1/tags")[0], "/api/v1/tags?page=1&page_size=8&query=cru&sort=tones");
    EXPECT_EQ (creators[0].detail, "Jo");
    EXPECT_EQ (tags[0].detail, "3 tones");

    // The ticked sort asks nothing; Newest searches with it.
    nav.GetTabButton (0).triggerClick();
    auto& list = rig.view->GetResultsPage();
    ASSERT_TRUE (DispatchUntil ([&] { return list.GetNumRows() == 1 && ! list.IsLoading(); }));
    // Later counts are relative to this one, so it is read after the list has finished loading.
    const auto searches = rig.server.CountOf (kSearch);
    // Choosing the sort in force must not send a search; 2 is another sort and sends one.
    menus.Choose (1);
    rig.view->ShowSortMenu();
    juce::MessageManager::getInstance()->runDispatchLoopUntil (50);
    EXPECT_EQ (rig.server.CountOf (kSearch), searches);
    menus.Choose (2);
    rig.view->ShowSortMenu();
    ASSERT_TRUE (rig.AwaitRequests (kSearch, searches + 1));
    EXPECT_NE (rig.Targets (kSearch).back().find ("sort=newest"), std::string::npos) << rig.Targets (kSearch).back();
    ASSERT_TRUE (DispatchUntil ([&] { return list.GetNumRows() == 1 && ! list.IsLoading(); }));

    rig.view->SearchCreator ("jo");
    ASSERT_TRUE (rig.AwaitRequests (kSearch, searches + 2));
    EXPECT_NE (rig.Targets (kSearch).back().find ("creators=jo"), std::string::npos) << rig.Targets (kSearch).back();
}

TEST (Tone3000View, TheMorePanelShortensTheContentExceptOnCreators)
{
    ViewRig rig;
    rig.server.Route (kSearch, Reply::Json (200, PageJson (1, 1, 1)));
    auto& nav = rig.view->GetNav();
    // Top and height add up to 900 in both states: 282 + 618, and 342 + 558 when the More panel
    // takes 60.
    EXPECT_EQ (rig.view->GetScrollArea().getBounds(), juce::Rectangle<int> (0, 282, 1278, 618));
    nav.SetMoreOpen (true);
    EXPECT_EQ (rig.view->GetScrollArea().getBounds(), juce::Rectangle<int> (0, 342, 1278, 558));
    nav.GetTabButton (2).triggerClick();
    ASSERT_TRUE (DispatchUntil ([&] { return rig.view->GetPage() == Tone3000View::CREATORS_PAGE; }));
    // More was not closed, but on Creators the content gets its 60 pixels back, and the message
    // panel has the same height.
    EXPECT_EQ (rig.view->GetScrollArea().getHeight(), 618);
    EXPECT_EQ (rig.view->GetMessagePanel().getHeight(), 618);
}
