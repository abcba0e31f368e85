/*
 * Runs the captures page against a loopback server and checks which list pages it asks for, what
 * its count line and notices say, and how packs open and close. Catalogue holds the replies, and
 * CapturesRig joins it to a signed-in client, a fake host and the page. A typical test sets the
 * replies, calls ReloadIfNeeded, turns the message loop until the rows are in and then fires the
 * page's callbacks as a user would. Replies are picked on the server's threads, so the catalogue
 * must outlive the server. The typing and hover delays are not waited for: tests run the host's
 * delayed calls and step the hover themselves.
 */
#include "capture/upload/YourCapturesPage.h"
#include "support/DesktopTestWindow.h"
#include "support/DispatchUntil.h"
#include "support/FakeUploadTabHost.h"
#include "support/OffscreenRendering.h"
#include "support/T3kClientRig.h"
#include "support/WaitFor.h"

#include <gtest/gtest.h>

#include <map>
#include <mutex>

namespace
{
using Reply = LoopbackHttpServer::Reply;

// Title and picture follow from the id, so tone 2 is "Pack 2" with p2.png, which lets later checks
// tell tones apart. The format decides whether the page lists the tone: "nam" stays, others are
// left out.
std::string ToneJson (int id, const std::string& format = "nam")
{
    return "{\"id\": " + std::to_string (id) + ", \"title\": \"Pack " + std::to_string (id)
           + "\", \"gear\": \"amp\", \"format\": \"" + format + "\", \"images\": [\"http://127.0.0.1:1/p" + std::to_string (id)
           + ".png\"], \"user\": {\"username\": \"me\"}}";
}

/** `count` tones from `first`, the last `foreign` of them not NAM. */
Reply PageReply (int first, int count, int total, int foreign = 0)
{
    std::string items;
    // With count 25 and foreign 5, indexes 20 to 24 become "ir"; with foreign 0 none do.
    for (int i = 0; i < count; ++i)
        items += (i > 0 ? ", " : "") + ToneJson (first + i, i >= count - foreign ? "ir" : "nam");
    // The total is the server's count, with tones of other formats included; taking those off is
    // the page's work.
    return Reply::Json (200, "{\"data\": [" + items + "], \"page\": 1, \"page_size\": 25, \"total\": " + std::to_string (total) + "}");
}

/** The TONE3000 stand-in: list pages by number (an empty page when not given), the tone and
    its models, every answer chosen before the request comes. */
struct Catalogue
{
    // Guards the replies between the test, which changes them, and the server's threads, which
    // read them.
    std::mutex mutex;
    std::map<int, Reply> pages;
    Reply tone = Reply::Json (200, ToneJson (1));
    Reply models = Reply::Json (200, "{\"data\": [{\"id\": 9, \"name\": \"Lead 1\", \"model_url\": \"https://x.invalid/9\"}], "
                                     "\"page\": 1, \"page_size\": 25, \"total\": 1, \"total_pages\": 1}");

    void Page (int number, Reply reply)
    {
        const std::lock_guard lock (mutex);
        pages[number] = std::move (reply);
    }

    // Returns a copy made under the lock, so a reply that was picked, even one still held back,
    // keeps its content when the test sets another.
    Reply Answer (const LoopbackHttpServer::Request& request)
    {
        const std::lock_guard lock (mutex);
        const auto path = request.Path();
        // Must come before the prefix check below, which would match this path as well and answer
        // with a single tone.
        if (path == "/api/v1/tones/created")
        {
            const int page = QueryValue (request, "page").getIntValue();
            // count is asked first because operator[] on the map would add an entry. A page that
            // wasn't set up is an empty list with a total of 0.
            return pages.count (page) != 0 ? pages[page] : PageReply (0, 0, 0);
        }
        // rfind from position 0 can match at the start alone, so this is a starts-with test.
        if (path.rfind ("/api/v1/tones/", 0) == 0)
            return tone;
        if (path == "/api/v1/models")
            return models;
        return Reply::Json (404, "{}");
    }

    // A request target is just path and query, so a made-up host goes in front to let juce::URL
    // take it apart. A missing name gives an empty string, which reads as page 0.
    static juce::String QueryValue (const LoopbackHttpServer::Request& request, const juce::String& name)
    {
        const juce::URL url ("http://host" + juce::String (request.target));
        const int index = url.getParameterNames().indexOf (name);
        return index >= 0 ? url.getParameterValues()[index] : juce::String();
    }
};

struct CapturesRig
{
    // Signing in does not load the list. The first request waits for ReloadIfNeeded, so a test can
    // still set its replies after building the rig.
    CapturesRig()
    {
        client.SignIn (3600000);
        client.server.SetHandler ([this] (const LoopbackHttpServer::Request& r) { return catalogue.Answer (r); });
        host.Attach (page);
        page.setSize (1280, 814);
        page.SetSignedIn (true, false);
    }

    // Leaves out tone and model requests, so the size counts list pages alone.
    std::vector<LoopbackHttpServer::Request> ListRequests() const
    {
        std::vector<LoopbackHttpServer::Request> list;
        for (const auto& r : client.server.Requests())
            if (r.Path() == "/api/v1/tones/created")
                list.push_back (r);
        return list;
    }

    bool WaitRows (int rows)
    {
        // The row count alone could be right while a further page is still on its way, so the page
        // must have stopped loading too.
        return DispatchUntil ([&] { return ! page.IsLoading() && page.GetResults().GetNumRows() == rows; });
    }

    void Type (const juce::String& text)
    {
        // false keeps setText from sending its own change notice; the callback is then called
        // directly, exactly once for each edit.
        page.GetSearch().setText (text, false);
        page.GetSearch().onTextChange();
    }

    void ScrollToEnd()
    {
        // The full height lies beyond the last possible position, and the viewport limits it to
        // the end of the list.
        page.GetScroll().setViewPosition (0, page.GetResults().getHeight());
    }

    // Before the client's rig: the server's threads may still ask it while the rig goes.
    Catalogue catalogue;
    T3kClientRig client;
    FakeUploadTabHost host;
    // Declared last and so destroyed first, while the host and the client it was joined to still
    // exist.
    ncu::YourCapturesPage page;
};
} // namespace

// Page 1 has 25 tones, 5 of them not NAM, so 20 rows show and the total falls from 40 to 35. Page
// 2 adds 15, which makes 35 of 35 and ends the list.
TEST (YourCapturesPage, NotNamTonesAreLeftOutAndTakenOffTheTotal)
{
    CapturesRig rig;
    rig.catalogue.Page (1, PageReply (1, 25, 40, 5));
    rig.catalogue.Page (2, PageReply (26, 15, 40));
    rig.page.ReloadIfNeeded();
    ASSERT_TRUE (rig.WaitRows (20));
    EXPECT_EQ (rig.page.GetTotal(), 35);
    EXPECT_EQ (rig.page.GetCountText(), "Showing 20 of 35 Tone Packs");
    auto requests = rig.ListRequests();
    ASSERT_EQ (requests.size(), 1u);
    EXPECT_EQ (requests[0].target, "/api/v1/tones/created?page=1&page_size=25");

    // The second scroll comes while page 2 is still out and must not ask for it again.
    rig.ScrollToEnd();
    rig.ScrollToEnd();
    ASSERT_TRUE (rig.WaitRows (35));
    EXPECT_EQ (rig.ListRequests().size(), 2u) << "one more page, asked once";
    EXPECT_EQ (Catalogue::QueryValue (rig.ListRequests()[1], "page"), "2");
    EXPECT_FALSE (rig.page.HasMore());
    EXPECT_TRUE (rig.page.GetResults().IsEnd());
    EXPECT_EQ (rig.page.GetCountText(), "35 Tone Packs");
}

// All 25 tones of page 1 are left out, so there would be no row to scroll to and nothing to bring
// on page 2. The page has to ask by itself; 30 less 25 leaves 5 rows, and no notice of an empty
// list may remain.
TEST (YourCapturesPage, APageOfOnlyOtherFormatsAsksTheNextAtOnce)
{
    CapturesRig rig;
    rig.catalogue.Page (1, PageReply (1, 25, 30, 25));
    rig.catalogue.Page (2, PageReply (26, 5, 30));
    rig.page.ReloadIfNeeded();
    ASSERT_TRUE (rig.WaitRows (5));
    EXPECT_EQ (rig.ListRequests().size(), 2u);
    EXPECT_TRUE (rig.page.GetResults().GetNotice().isEmpty());
    EXPECT_EQ (rig.page.GetCountText(), "5 Tone Packs");
}

TEST (YourCapturesPage, CountLines)
{
    struct CASE
    {
        int count, total;
        const char* text;
    };
    // "Showing" appears while rows are still to come, a single pack takes the singular, and 1250
    // is written with a comma.
    for (const auto& c : { CASE { 25, 40, "Showing 25 of 40 Tone Packs" }, CASE { 1, 1, "1 Tone Pack" },
                           CASE { 25, 1250, "Showing 25 of 1,250 Tone Packs" }, CASE { 12, 12, "12 Tone Packs" } })
    {
        // A new rig for each case, so that neither rows nor a total carry over.
        CapturesRig rig;
        rig.catalogue.Page (1, PageReply (1, c.count, c.total));
        rig.page.ReloadIfNeeded();
        ASSERT_TRUE (rig.WaitRows (c.count));
        EXPECT_EQ (rig.page.GetCountText(), c.text);
    }
}

// No page is set up, so each listing is empty. The notice depends on whether a search is active:
// an account without packs and a search without matches read differently.
TEST (YourCapturesPage, EmptyAccountAndEmptySearchNotices)
{
    CapturesRig rig;
    rig.page.ReloadIfNeeded();
    ASSERT_TRUE (DispatchUntil ([&] { return rig.page.GetResults().GetNotice().isNotEmpty(); }));
    EXPECT_EQ (rig.page.GetResults().GetNotice(), "No Tone Packs yet.");
    EXPECT_TRUE (rig.page.GetCountText().isEmpty());

    // The blanks around the word must not reach the server; the exact target below has query=fuzz.
    rig.page.GetSearch().setText ("  fuzz  ", false);
    rig.page.GetSearch().onReturnKey();
    ASSERT_TRUE (DispatchUntil ([&] { return rig.page.GetResults().GetNotice() == "No Tone Packs match this search."; }));
    EXPECT_EQ (rig.ListRequests().back().target, "/api/v1/tones/created?page=1&page_size=25&query=fuzz");

    rig.page.GetSearch().setText ("   ", false);
    rig.page.GetSearch().onReturnKey();
    ASSERT_TRUE (DispatchUntil ([&] { return rig.page.GetResults().GetNotice() == "No Tone Packs yet."; }));
    EXPECT_EQ (rig.ListRequests().back().target, "/api/v1/tones/created?page=1&page_size=25") << "blanks send no query";
}

// Each edit leaves a delayed call with the host, which here just stores it. Running an old call
// shows that a later edit has outdated it; the last one loads with the final text. Return loads at
// once and outdates the pending call as well.
TEST (YourCapturesPage, TypingReloadsOnceWithTheFinalTextAndReturnAtOnce)
{
    CapturesRig rig;
    rig.page.ReloadIfNeeded();
    ASSERT_TRUE (DispatchUntil ([&] { return rig.ListRequests().size() == 1 && ! rig.page.IsLoading(); }));

    rig.Type ("c");
    rig.Type ("cl");
    rig.Type ("cle");
    // One stored call for each edit; the page cancels none of them, so each must find out for
    // itself whether it still counts.
    ASSERT_EQ (rig.host.delayed.size(), 3u);
    EXPECT_EQ (rig.host.delayed[0].ms, 350);
    rig.host.delayed[0].call();
    rig.host.delayed[1].call();
    EXPECT_EQ (rig.ListRequests().size(), 1u) << "superseded edits reload nothing";
    rig.host.delayed[2].call();
    ASSERT_TRUE (DispatchUntil ([&] { return rig.ListRequests().size() == 2 && ! rig.page.IsLoading(); }));
    EXPECT_EQ (Catalogue::QueryValue (rig.ListRequests()[1], "query"), "cle");

    rig.Type ("clean");
    rig.page.GetSearch().onReturnKey();
    ASSERT_TRUE (DispatchUntil ([&] { return rig.ListRequests().size() == 3 && ! rig.page.IsLoading(); }));
    // The call that typing "clean" left behind, run after Return has already loaded that text.
    rig.host.delayed.back().call();
    EXPECT_FALSE (rig.page.IsLoading()) << "the pending reload does nothing";
    EXPECT_EQ (rig.ListRequests().size(), 3u);

    // Signed out, a late debounce does nothing either.
    rig.Type ("x");
    rig.page.SetSignedIn (false, false);
    rig.host.delayed.back().call();
    EXPECT_EQ (rig.ListRequests().size(), 3u);
}

// The error joins the HTTP status with the server's description and ends the loading state, so the
// user isn't left waiting.
TEST (YourCapturesPage, AFailedPageShowsTheErrorAndRetries)
{
    CapturesRig rig;
    rig.catalogue.Page (1, Reply::Json (500, "{\"error\": \"server_error\", \"error_description\": \"Database asleep\"}"));
    rig.page.ReloadIfNeeded();
    ASSERT_TRUE (DispatchUntil ([&] { return rig.page.GetResults().GetError().isNotEmpty(); }));
    EXPECT_TRUE (rig.page.GetResults().GetError().startsWith ("Loading your captures failed (HTTP 500)"));
    EXPECT_TRUE (rig.page.GetResults().GetError().contains ("Database asleep"));
    EXPECT_FALSE (rig.page.GetResults().IsLoading());

    rig.catalogue.Page (1, PageReply (1, 3, 3));
    rig.page.GetResults().onRetry();
    // Checked before any reply can arrive: the retry itself clears the old error.
    EXPECT_TRUE (rig.page.GetResults().GetError().isEmpty());
    ASSERT_TRUE (rig.WaitRows (3));
}

// The scroll view holds either the list or the open pack. Opening swaps the pack in, and closing
// puts the list back where it was without asking the server again, unless the list went stale in
// between.
TEST (YourCapturesPage, APackOpensInTheTabAndClosesAtTheOldScrollPosition)
{
    CapturesRig rig;
    rig.catalogue.Page (1, PageReply (1, 25, 25));
    rig.page.ReloadIfNeeded();
    ASSERT_TRUE (rig.WaitRows (25));
    rig.page.GetScroll().setViewPosition (0, 200);
    // Read back instead of taken as 200, since the viewport may limit the position to what the
    // list's height allows.
    const int before = rig.page.GetScroll().getViewPositionY();
    ASSERT_GT (before, 0);

    rig.page.GetResults().onOpen (rig.page.GetResults().GetRow (0)->GetTone());
    ASSERT_TRUE (rig.page.IsAssetOpen());
    EXPECT_TRUE (rig.page.GetBack().isVisible());
    EXPECT_FALSE (rig.page.GetSearch().isVisible());
    EXPECT_EQ (rig.page.GetScroll().getViewedComponent(), rig.page.GetAsset());
    ASSERT_TRUE (DispatchUntil ([&] { return rig.client.server.CountOf ("/api/v1/models") == 1; }));
    ASSERT_TRUE (DispatchUntil ([&] { return rig.page.GetAsset()->GetTone().title == "Pack 1"; }));
    t3k::Model lead;
    lead.name = "Lead 1";
    // The pack's callbacks must lead to the host, which notes each call with the names it was
    // given.
    rig.page.GetAsset()->onAudition (lead);
    rig.page.GetAsset()->onInstall ({ lead, lead });
    EXPECT_EQ (rig.host.calls, (std::vector<juce::String> { "audition Lead 1", "install Lead 1, Lead 1" }));

    rig.page.GetBack().onClick();
    EXPECT_FALSE (rig.page.IsAssetOpen());
    EXPECT_TRUE (rig.page.GetSearch().isVisible());
    EXPECT_EQ (rig.page.GetScroll().getViewedComponent(), &rig.page.GetResults());
    EXPECT_EQ (rig.page.GetScroll().getViewPositionY(), before);
    EXPECT_EQ (rig.ListRequests().size(), 1u);

    // Stale meanwhile: closing reloads from the top.
    rig.page.GetResults().onOpen (rig.page.GetResults().GetRow (1)->GetTone());
    rig.page.MarkStale();
    // With a pack open this must neither reload nor use up the stale mark; CloseAsset acts on the
    // mark, which makes two list requests in all.
    rig.page.ReloadIfNeeded();
    EXPECT_EQ (rig.ListRequests().size(), 1u) << "never while a pack is open";
    rig.page.CloseAsset();
    EXPECT_EQ (rig.page.GetScroll().getViewPositionY(), 0);
    ASSERT_TRUE (rig.WaitRows (25));
    EXPECT_EQ (rig.ListRequests().size(), 2u);
    EXPECT_FALSE (rig.page.IsStale());
    DispatchUntil ([] { return false; }, 50); // lets the closed pages go
}

// After signing out nothing of the account may stay on screen: the open pack, the rows and the
// count line go, and the sign-in card stands in front of a disabled, faded page.
TEST (YourCapturesPage, SigningOutClosesThePackAndEmptiesTheList)
{
    CapturesRig rig;
    rig.catalogue.Page (1, PageReply (1, 4, 4));
    rig.page.ReloadIfNeeded();
    ASSERT_TRUE (rig.WaitRows (4));
    rig.page.GetResults().onOpen (rig.page.GetResults().GetRow (0)->GetTone());

    rig.page.SetSignedIn (false, false);
    EXPECT_FALSE (rig.page.IsAssetOpen());
    EXPECT_EQ (rig.page.GetResults().GetNumRows(), 0);
    EXPECT_TRUE (rig.page.GetCountText().isEmpty());
    auto& card = rig.page.GetSignInCard();
    EXPECT_TRUE (card.isVisible());
    EXPECT_EQ (card.GetText().GetText(), "Sign in to TONE3000 to see the tones in the account.");
    EXPECT_EQ (card.GetButton().getButtonText(), "Sign in");
    EXPECT_FALSE (rig.page.GetSearch().isEnabled());
    // A component keeps its alpha in 8 bits, so 0.3 comes back as 76 or 77 of 255 and needs the
    // tolerance.
    EXPECT_NEAR (rig.page.GetScroll().getAlpha(), 0.3f, 0.01f);
    card.GetButton().onClick();
    EXPECT_EQ (rig.host.calls, std::vector<juce::String> { "sign in" });

    // The second argument says that a sign-in is under way: the card now points to the browser and
    // its button cancels.
    rig.page.SetSignedIn (false, true);
    EXPECT_EQ (card.GetButton().getButtonText(), "Cancel");
    EXPECT_TRUE (card.GetText().GetText().startsWith ("Finish signing in in the web browser."));

    rig.page.ReloadIfNeeded();
    EXPECT_EQ (rig.ListRequests().size(), 1u) << "nothing while signed out";
    rig.page.SetSignedIn (true, false);
    EXPECT_FALSE (card.isVisible());
    EXPECT_EQ (rig.ListRequests().size(), 1u) << "loading waits for ReloadIfNeeded";
    rig.page.ReloadIfNeeded();
    ASSERT_TRUE (rig.WaitRows (4));
    EXPECT_EQ (rig.ListRequests().size(), 2u);
    DispatchUntil ([] { return false; }, 50);
}

// Two races, one in the list and one between packs. In both, an older request is held back, a
// newer one is answered first, and the old answer must then change nothing.
TEST (YourCapturesPage, LateAnswersAreDropped)
{
    CapturesRig rig;
    auto held = PageReply (100, 7, 7);
    held.holdBeforeHead = true;
    rig.catalogue.Page (1, held);
    rig.page.ReloadIfNeeded();
    // The first request must have its reply of 7 tones picked before page 1 is changed, or it
    // would be given the new one.
    ASSERT_TRUE (WaitFor ([&] { return rig.client.server.HeldCount() == 1; }));

    // A reload (Return) asks again; the first answer, when it comes, is dropped.
    rig.catalogue.Page (1, PageReply (1, 2, 2));
    rig.page.GetSearch().onReturnKey();
    ASSERT_TRUE (rig.WaitRows (2));
    rig.client.server.ReleaseHeld();
    ASSERT_TRUE (WaitFor ([&] { return rig.client.server.HeldCount() == 0; }));
    // Turns the loop for 200 ms, so that an answer that was wrongly kept would have time to show
    // its 7 rows.
    DispatchUntil ([] { return false; }, 200);
    EXPECT_EQ (rig.page.GetResults().GetNumRows(), 2);
    EXPECT_EQ (rig.page.GetResults().GetRow (0)->GetTone().id, 1);

    // An older pack's models do not reach the newer pack's page.
    rig.client.server.HoldAgain();
    rig.catalogue.tone.holdBeforeHead = true;
    rig.page.GetResults().onOpen (rig.page.GetResults().GetRow (0)->GetTone());
    ASSERT_TRUE (WaitFor ([&] { return rig.client.server.HeldCount() == 1; }));
    // The held reply was copied when it was picked, so the first pack still gets tone 1 later,
    // while the second gets tone 2.
    rig.catalogue.tone = Reply::Json (200, ToneJson (2));
    rig.page.GetResults().onOpen (rig.page.GetResults().GetRow (1)->GetTone());
    ASSERT_TRUE (DispatchUntil ([&] { return rig.page.GetAsset()->GetTone().title == "Pack 2"
                                             && rig.client.server.CountOf ("/api/v1/models") == 1; }));
    rig.client.server.ReleaseHeld();
    // The first pack's tone, then its models, arrive late.
    ASSERT_TRUE (DispatchUntil ([&] { return rig.client.server.CountOf ("/api/v1/models") == 2; }));
    DispatchUntil ([] { return false; }, 200);
    EXPECT_EQ (rig.page.GetAsset()->GetTone().id, 2) << "the first pack's answer is dropped";
    rig.page.CloseAsset();
    DispatchUntil ([] { return false; }, 50);
}

// StepHover stands for the end of the hover delay. The card must show only if the pointer is still
// on the row by then and no pack was opened meanwhile.
TEST (YourCapturesPage, TheHoverCardWaitsAndNeverShowsOverAPack)
{
    if (! lfrender::HasDisplay())
        GTEST_SKIP() << "rows show only on a display";
    Catalogue catalogue; // outlives the server, whose threads ask it
    catalogue.Page (1, PageReply (1, 3, 3));
    T3kClientRig client;
    client.SignIn (3600000);
    client.server.SetHandler ([&] (const LoopbackHttpServer::Request& r) { return catalogue.Answer (r); });
    // The page sits in a real window here, because the row has to count as showing, which needs a
    // window on the desktop.
    DesktopTestWindow<ncu::YourCapturesPage> window (1280, 814);
    auto& page = window.content;
    page.setSize (1280, 814);
    page.SetSignedIn (true, false);
    page.ReloadIfNeeded();
    ASSERT_TRUE (DispatchUntil ([&] { return page.GetResults().GetNumRows() == 3; }));
    auto* row = page.GetResults().GetRow (1);
    ASSERT_TRUE (row->isShowing());

    page.GetResults().onHover (row, true);
    page.GetResults().onHover (row, false);
    page.StepHover();
    EXPECT_FALSE (page.GetFlyout().isVisible()) << "left before its time";

    page.GetResults().onHover (row, true);
    page.StepHover();
    EXPECT_TRUE (page.GetFlyout().isVisible());
    // Row 1 is the second tone, so the card must show picture p2.
    EXPECT_EQ (page.GetFlyout().GetArt().GetUrl(), "http://127.0.0.1:1/p2.png");
    page.GetResults().onHover (row, false);
    EXPECT_FALSE (page.GetFlyout().isVisible());

    // The pointer never leaves this time; opening the pack has to drop the pending hover by
    // itself.
    page.GetResults().onHover (row, true);
    page.GetResults().onOpen (row->GetTone());
    page.StepHover();
    EXPECT_FALSE (page.GetFlyout().isVisible());
    page.CloseAsset();
    DispatchUntil ([] { return false; }, 50);
}

// CloseAsset doesn't delete the pack's page at once but at a later turn of the message loop. If
// the captures page goes before that turn, it must take the closed pack with it.
TEST (YourCapturesPage, AClosedPackGoesAtTheNextTurnOrWithThePage)
{
    for (const bool pageGoesFirst : { false, true })
    {
        auto page = std::make_unique<ncu::YourCapturesPage>();
        page->setSize (1280, 814);
        page->SetSignedIn (true, false);
        t3k::Tone tone;
        tone.id = 7;
        tone.title = "Pack 7";
        page->GetResults().onOpen (tone);
        ASSERT_TRUE (page->IsAssetOpen());
        // Becomes null when the component is deleted, so the check stays valid after the page that
        // owned it has gone.
        const juce::Component::SafePointer<juce::Component> asset (page->GetAsset());
        page->CloseAsset();
        EXPECT_FALSE (page->IsAssetOpen());
        if (pageGoesFirst)
        {
            // No turn of the message loop between the close and the page's end.
            page.reset();
            EXPECT_EQ (asset.getComponent(), nullptr) << "the closed pack outlived its page";
        }
        else
        {
            EXPECT_TRUE (DispatchUntil ([&] { return asset.getComponent() == nullptr; }));
        }
        // One more stretch of the loop, so a deletion left behind by the page would run here,
        // inside the test.
        DispatchUntil ([] { return false; }, 50);
    }
}

// Checks pixels, not texts: the count line's grey must be found in its area while signed in and be
// gone entirely after signing out.
TEST (YourCapturesPage, PaintsTheCountLineAndTheSignInCard)
{
    CapturesRig rig;
    rig.catalogue.Page (1, PageReply (1, 3, 3));
    rig.page.ReloadIfNeeded();
    ASSERT_TRUE (rig.WaitRows (3));
    const auto countArea = juce::Rectangle<int> (22, 20, 300, 36);
    const juce::Colour countColour (0xffbdbdbd);
    // The tolerance of 30 takes in the softened edges of the letters; more than 20 matching pixels
    // are enough to say that text was drawn.
    EXPECT_GT (lfrender::CountNear (lfrender::Render (rig.page), countArea, countColour, 30), 20);

    rig.page.SetSignedIn (false, false);
    const auto image = lfrender::Render (rig.page);
    lfrender::KeepForALook (image, "capture_your_captures_signed_out.png");
    EXPECT_EQ (lfrender::CountNear (image, countArea, countColour, 30), 0) << "the count line went with the list";
    const auto centre = rig.page.getLocalBounds().getCentre();
    // The middle area is 400 by 60, or 24,000 pixels. More than 5000 must have the card's own
    // colour to within 1, which leaves room for the text and the button on it.
    EXPECT_GT (lfrender::CountNear (image, juce::Rectangle<int> (400, 60).withCentre (centre), juce::Colour (0xff191919), 1), 5000)
        << "the card";
}
