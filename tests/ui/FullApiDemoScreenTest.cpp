/*
 * Checks the catalogue screen against a loopback server: sign-in states, layout, library requests,
 * the discover and profile sections, and painting. Each test builds a Rig, whose Catalogue answers
 * on the server's threads and can be told to fail a path or hold a target. Open then creates the
 * screen, which sends its first requests at once when tokens are stored, so a sign-out or a held
 * target must be set up before it. The tests run the message loop with DispatchUntil until a state
 * is reached, and drain the client where they must know that no later answer can change the
 * result.
 */
#include "support/CurlRun.h"
#include "support/OffscreenRendering.h"
#include "ui/DemoSections.h"
#include "ui/FullApiDemoScreen.h"
#include "ui/LookAndFeel.h"
#include "ui/CatalogueFixtures.h"

#include <gtest/gtest.h>

#include <mutex>
#include <set>

using Reply = LoopbackHttpServer::Reply;
using Screen = ui::FullApiDemoScreen;

namespace
{

// Writes tones with ids counting up from firstId. The page figures are copied as given and need
// not fit the count: (1, 2, 3, 5, 50) yields tones 1 and 2 labelled as page 3 of 5, with a total
// of 50.
std::string TonesPage (int firstId, int count, int page, int pages, int total)
{
    std::string data;
    for (int i = 0; i < count; ++i)
        data += (i > 0 ? ", " : "") + std::string ("{\"id\": ") + std::to_string (firstId + i) + ", \"title\": \"Tone " + std::to_string (firstId + i)
                + "\", \"gear\": \"amp\", \"format\": \"nam\"}";
    return "{\"data\": [" + data + "], \"page\": " + std::to_string (page) + ", \"page_size\": 12, \"total\": " + std::to_string (total)
           + ", \"total_pages\": " + std::to_string (pages) + "}";
}

// The form without page figures, as trending and latest answer it. A count of 0 skips the loop and
// gives a valid empty list.
std::string ToneArray (int firstId, int count)
{
    std::string data;
    for (int i = 0; i < count; ++i)
        data += (i > 0 ? ", " : "") + std::string ("{\"id\": ") + std::to_string (firstId + i) + ", \"title\": \"T\"}";
    return "{\"data\": [" + data + "]}";
}

/** The stand-in's catalogue: a user, tone lists of one tone, trending and latest. Paths in
    `failing` answer 500, queries in `held` wait for ReleaseHeld. */
struct Catalogue
{
    void Serve (LoopbackHttpServer& server)
    {
        // The handler keeps a pointer to this object, so the object must stay in place and alive
        // while the server can call it. A failing path wins over a held target, and both win over
        // the ordinary answers.
        server.SetHandler ([this] (const LoopbackHttpServer::Request& r) {
            const auto path = r.Path();
            {
                // Tests add to the two sets while the server's threads read them. The lock covers
                // only these sets; user and trending are read outside it, so a test replaces them
                // before the screen sends its requests.
                const std::lock_guard lock (mutex);
                if (failing.count (path) > 0)
                    return Reply::Json (500, "{}");
                // Compared with the whole target as sent, query included, so one page of a list
                // can be held while its other pages answer.
                if (held.count (r.target) > 0)
                {
                    // One tone, numbered 90, on page 1 of 1: it can't be mistaken for the ordinary
                    // answer of two tones and five pages.
                    auto reply = Reply::Json (200, TonesPage (90, 1, 1, 1, 1));
                    reply.holdBeforeHead = true;
                    return reply;
                }
            }
            if (path == "/api/v1/oauth/token")
                return TokenReply ("SECRET-access2", "SECRET-refresh2");
            if (path == "/api/v1/user")
                return Reply::Json (200, user);
            // Calling rfind with position 0 tests for a prefix. The answer claims page 3 of 5
            // whatever page was asked, so a pager on 3 has followed the answer and not the
            // request.
            if (path.rfind ("/api/v1/tones/", 0) == 0 && (path.find ("favorited") != std::string::npos || path.find ("created") != std::string::npos
                                                            || path.find ("downloaded") != std::string::npos))
                return Reply::Json (200, TonesPage (1, 2, 3, 5, 50));
            if (path == "/api/v1/tones/trending")
                return Reply::Json (200, trending);
            if (path == "/api/v1/tones/latest")
                return Reply::Json (200, ToneArray (20, 2));
            return Reply::Json (404, "{}");
        });
    }
    // Takes a path without its query and applies to every later request for it; nothing removes it
    // again.
    void Fail (const std::string& path)
    {
        const std::lock_guard lock (mutex);
        failing.insert (path);
    }
    // Unlike Fail, needs the exact target with its query: a different order of parameters would
    // not match and the request would be answered at once.
    void Hold (const std::string& target)
    {
        const std::lock_guard lock (mutex);
        held.insert (target);
    }

    std::mutex mutex;
    std::set<std::string> failing, held;
    // The second link is not a web address; the profile test uses it to see which links become
    // buttons.
    std::string user = "{\"id\": 4, \"username\": \"ada\", \"display_name\": \"Ada L\", \"is_verified\": true, \"bio\": \"Plays loud.\", "
                       "\"created_at\": \"2021-06-01T08:00:00Z\", \"url\": \"https://www.example.invalid/ada\", "
                       "\"links\": [\"https://ada.example.invalid\", \"javascript:alert(1)\"]}";
    std::string trending = ToneArray (10, 1);
};

// Returns the targets undecoded, in request order, for every path that starts with the prefix. The
// last entry is therefore the newest request, which the library tests compare.
std::vector<std::string> TargetsUnder (const LoopbackHttpServer& server, const std::string& prefix)
{
    std::vector<std::string> targets;
    for (const auto& r : server.Requests())
        if (r.Path().rfind (prefix, 0) == 0)
            targets.push_back (r.target);
    return targets;
}



/** The browser comes back to the sign-in's redirect with this query, beside the app: the
    page it is shown waits for the code exchange. */
std::unique_ptr<CurlVisit> Redirect (const juce::String& page, const juce::String& query)
{
    // The body is dropped and the status code written instead, so the run's output is just a
    // number such as "400".
    return std::make_unique<CurlVisit> (juce::StringArray { "-sS", "-o", "/dev/null", "-w", "%{http_code}",
                                                            catfix::ParameterOf (page, "redirect_uri") + "?" + query });
}

// One test's surroundings. Members are built from top to bottom and destroyed from bottom to top,
// so their order here matters.
struct Rig
{
    // The handler is installed in the body, when both the catalogue and the server exist.
    Rig() { catalogue.Serve (service.rig.server); }

    std::unique_ptr<Screen> Open (int width = 1200, int height = 800)
    {
        auto screen = std::make_unique<Screen> (navigator, catfix::kBrand);
        screen->setSize (width, height);
        return screen;
    }
    // Needs an existing section 0, so call it only on a signed-in screen; signed out, getSection
    // (0) is null and there is nothing to refer to.
    Screen::LibrarySection& Library (Screen& s) { return *dynamic_cast<Screen::LibrarySection*> (s.getSection (0)); }

    uifix::LightAfterwards light;
    Catalogue catalogue; // before the server, whose threads ask it until it has gone
    uifix::Service service;
    uifix::TestNavigator navigator;
};
} // namespace

// The first checks run before the message loop has turned, so they see the screen as its
// constructor left it, with the library still loading.
TEST (UiFullApiDemoScreen, StoredTokensShowTheSidebarWithYourTonesLoading)
{
    Rig rig;
    auto screen = rig.Open();
    EXPECT_FALSE (screen->welcome.isVisible());
    for (int i = 0; i < Screen::kSections; ++i)
    {
        EXPECT_TRUE (screen->sidebarItems[(size_t) i]->isVisible());
        EXPECT_EQ (screen->sidebarItems[(size_t) i]->getToggleState(), i == 0) << i;
    }
    auto& library = rig.Library (*screen);
    EXPECT_TRUE (library.isVisible());
    EXPECT_TRUE (library.grid.isLoading());

    ASSERT_TRUE (DispatchUntil ([&] { return ! library.grid.isLoading() && screen->accountBadge.username == "ada"; }));
    // Exactly one tone request: only the shown section loads on opening, and the others wait until
    // they are selected.
    EXPECT_EQ (TargetsUnder (rig.service.rig.server, "/api/v1/tones/"), std::vector<std::string> { "/api/v1/tones/favorited?page=1&page_size=12" });
    EXPECT_EQ (library.grid.getCards().size(), 2u);
    // Page 1 was asked, but the server said 3, and the pager shows the server's figure.
    EXPECT_EQ (library.pager.getPage(), 3);
    EXPECT_EQ (library.pager.getPageCount(), 5);
    EXPECT_FALSE (screen->accountBadge.large);
}

TEST (UiFullApiDemoScreen, HeaderActionsAndSidebarLayout)
{
    Rig rig;
    auto screen = rig.Open();
    // The actions run from the right edge inwards: the first entry, disconnect, stands rightmost
    // and the badge leftmost.
    ASSERT_EQ (screen->headerActions.size(), 3u);
    EXPECT_EQ (screen->headerActions[0].first, &screen->disconnectButton);
    EXPECT_EQ (screen->headerActions[1].first, &screen->browse);
    EXPECT_EQ (screen->headerActions[2].first, &screen->accountBadge);
    // Less than x + 1 means at most x, so the two may touch but not overlap.
    EXPECT_LT (screen->accountBadge.getRight(), screen->browse.getX() + 1);
    EXPECT_LT (screen->browse.getRight(), screen->disconnectButton.getX() + 1);
    EXPECT_FALSE (screen->backButton.isVisible());

    const auto sidebar = screen->getSidebarBounds();
    EXPECT_EQ (sidebar.getWidth(), 200);
    EXPECT_EQ (sidebar.getBottom(), screen->getHeight());
    // Items are 40 high with a gap of 4, hence steps of 44: item 2 starts 16 + 88 = 104 below the
    // sidebar's top. The width of 168 is the sidebar's 200 less 16 on either side.
    for (int i = 0; i < Screen::kSections; ++i)
        EXPECT_EQ (screen->sidebarItems[(size_t) i]->getBounds(),
                   juce::Rectangle<int> (sidebar.getX() + 16, sidebar.getY() + 16 + 44 * i, 168, 40)) << i;
    // The 248 is the sidebar's 200 plus a margin of 24 on both sides of the section, so a screen
    // 1200 wide leaves 952.
    EXPECT_EQ (screen->getSection (0)->getBounds(),
               juce::Rectangle<int> (sidebar.getRight() + 24, sidebar.getY() + 24, screen->getWidth() - 248, sidebar.getHeight() - 48));

    // With the banner, the section area starts below it and a 12 px gap.
    screen->showError ({ 500, {}, {} }, "Loading your tones");
    EXPECT_EQ (screen->getSection (0)->getY(), screen->banner.getBottom() + 12);
    // The banner takes over the place where the section began, and the section moves down.
    EXPECT_EQ (screen->banner.getY(), sidebar.getY() + 24);

    // A screen narrower than the sidebar's 200 shrinks the sidebar to fit. The section's width
    // would come out as 150 - 248 = -98 and has to stop at 0.
    screen->setSize (150, 800);
    EXPECT_EQ (screen->getSidebarBounds().getWidth(), 150);
    EXPECT_EQ (screen->getSection (0)->getWidth(), 0);
}

TEST (UiFullApiDemoScreen, SignedOutShowsTheWelcomeAndConnectWaits)
{
    Rig rig;
    // Signing out before Open makes the constructor meet a client without tokens, so no section is
    // ever created.
    rig.service.rig.client->signOut();
    auto screen = rig.Open();
    EXPECT_TRUE (screen->welcome.isVisible());
    EXPECT_EQ (screen->getSection (0), nullptr);
    EXPECT_FALSE (screen->disconnectButton.isVisible());
    EXPECT_FALSE (screen->sidebarItems[0]->isVisible());
    // The two bytes are the UTF-8 form of the multiplication sign. They need fromUTF8, because a
    // juce::String built from a plain literal expects ASCII.
    EXPECT_EQ (screen->welcome.title.getText(), juce::String::fromUTF8 ("Rigwright III \xc3\x97 TONE3000"));
    EXPECT_TRUE (screen->welcome.message.getText().contains ("download models for Rigwright III. Sign-in opens www.example.invalid in your "
                                                             "browser; Rigwright III receives the sign-in automatically."));
    EXPECT_EQ (screen->welcome.getWidth(), 480);
    EXPECT_EQ (screen->welcome.action.getButtonText(), "Continue with TONE3000");
}

TEST (UiFullApiDemoScreen, SessionLossDropsTheSectionsWithABanner)
{
    Rig rig;
    auto screen = rig.Open();
    // The library's first load is over before the sign-out, so the banner checked below comes from
    // the sign-out and not from a broken request.
    ASSERT_TRUE (DispatchUntil ([&] { return ! rig.Library (*screen).grid.isLoading(); }));
    // A SafePointer turns null only when its component is deleted, which tells a dropped section
    // from one that is merely hidden.
    juce::Component::SafePointer<juce::Component> library (screen->getSection (0));
    rig.service.rig.client->signOut();
    ASSERT_TRUE (DispatchUntil ([&] { return screen->welcome.isVisible(); }));
    EXPECT_EQ (library.getComponent(), nullptr);
    // Issue 111: a sign-out read as a lost session.
    EXPECT_EQ (screen->banner.getText(), "Signed out.");
    EXPECT_FALSE (screen->banner.isErrorMessage());
    EXPECT_FALSE (screen->sidebarItems[0]->isVisible());
    EXPECT_EQ (screen->maxContentWidth, 860);
    EXPECT_EQ (screen->contentInset, 24);
}

TEST (UiFullApiDemoScreen, ARefusedRefreshEndsTheSession)
{
    Rig rig;
    rig.service.rig.SignIn (1000);
    // The refusal is in place before Open, since the screen's own first requests lead to the
    // refresh.
    rig.service.rig.server.Route ("/api/v1/oauth/token", Reply::Json (400, "{\"error\": \"invalid_grant\"}"));
    auto screen = rig.Open();
    ASSERT_TRUE (DispatchUntil ([&] { return screen->welcome.isVisible(); }));
    EXPECT_EQ (screen->getSection (0), nullptr);
    EXPECT_EQ (screen->banner.getText(), "Your TONE3000 session has ended. Connect again.");
    // Other requests sent at the opening may end after the welcome appears. Once they are drained,
    // the checks below show that none of them brought a section back or left the button disabled.
    ASSERT_TRUE (catfix::Drain (*rig.service.rig.client));
    EXPECT_EQ (screen->getSearchSection(), nullptr);
    EXPECT_TRUE (screen->welcome.action.isEnabled());
}

// Each step keeps what the one before it chose: the tab stays on created while the gear is added,
// and both remain when the query follows. The final target shows all three together.
TEST (UiFullApiDemoScreen, LibraryRequestsFollowTabsGearAndTheDebouncedFilter)
{
    Rig rig;
    auto screen = rig.Open();
    auto& library = rig.Library (*screen);
    auto& server = rig.service.rig.server;
    ASSERT_TRUE (DispatchUntil ([&] { return ! library.grid.isLoading(); }));
    ASSERT_EQ (library.pager.getPage(), 3);

    // The stand-in's answer put the pager on page 3; a tab switch asks page 1 of created.
    library.page = 3;
    // Calling onChange directly bypasses the tab control's own click handling, so the selection is
    // set by hand first.
    library.tabs.selected = 1;
    library.tabs.onChange (1);
    ASSERT_TRUE (DispatchUntil ([&] { return ! library.grid.isLoading(); }));
    EXPECT_EQ (TargetsUnder (server, "/api/v1/tones/").back(), "/api/v1/tones/created?page=1&page_size=12");

    library.gearBox.setSelectedId (3);
    // The combo box reports its change through a posted message. Without running it first, the
    // grid would still count as not loading and the wait below would end before the request began.
    ASSERT_TRUE (uifix::Service::Settle());
    ASSERT_TRUE (DispatchUntil ([&] { return ! library.grid.isLoading(); }));
    EXPECT_EQ (TargetsUnder (server, "/api/v1/tones/").back(), "/api/v1/tones/created?page=1&page_size=12&gear=amp-cab");

    // Counted before typing, so that the check at the end can demand exactly one request for three
    // keystrokes.
    const auto before = TargetsUnder (server, "/api/v1/tones/").size();
    // Taken before the first key, so the measured time covers the whole delay after the last one
    // and can't come out shorter than that delay.
    const auto start = juce::Time::getMillisecondCounterHiRes();
    for (const char* key : { "a", "b", "c" })
        library.filter.insertTextAtCaret (key);
    // The message loop has not run since the keys went in, so a request seen here would have been
    // sent straight from a keystroke.
    EXPECT_EQ (TargetsUnder (server, "/api/v1/tones/").size(), before);
    // Both conditions are needed: right after typing the grid is not loading yet, and once the
    // request is recorded its answer may still be on the way.
    ASSERT_TRUE (DispatchUntil ([&] { return TargetsUnder (server, "/api/v1/tones/").size() > before && ! library.grid.isLoading(); }));
    EXPECT_GE (juce::Time::getMillisecondCounterHiRes() - start, 300.0);
    // Draining gives a second request, such as one for "ab", the time to show up before the count
    // is compared.
    ASSERT_TRUE (catfix::Drain (*rig.service.rig.client));
    const auto targets = TargetsUnder (server, "/api/v1/tones/");
    ASSERT_EQ (targets.size(), before + 1);
    EXPECT_EQ (targets.back(), "/api/v1/tones/created?page=1&page_size=12&gear=amp-cab&query=abc");
}

TEST (UiFullApiDemoScreen, LibraryFailureEmptiesTheGridAndKeepsThePager)
{
    Rig rig;
    auto screen = rig.Open();
    auto& library = rig.Library (*screen);
    ASSERT_TRUE (DispatchUntil ([&] { return ! library.grid.isLoading(); }));
    // Set only after the first load succeeded, so that the pager holds figures worth keeping: page
    // 3 of 5.
    rig.catalogue.Fail ("/api/v1/tones/downloaded");
    library.tabs.selected = 2;
    library.tabs.onChange (2);
    ASSERT_TRUE (DispatchUntil ([&] { return ! library.grid.isLoading(); }));
    EXPECT_TRUE (library.grid.getCards().empty());
    EXPECT_EQ (library.pager.getPage(), 3);
    EXPECT_EQ (library.pager.getPageCount(), 5);
    // Only the beginning is compared, as the banner may add more after the status.
    EXPECT_TRUE (screen->banner.getText().startsWith ("Loading your tones failed (HTTP 500)")) << screen->banner.getText();
}

// An older answer arriving after a newer request must not replace the grid (issue 101).
TEST (UiFullApiDemoScreen, LibraryShowsOnlyTheNewestAnswer)
{
    Rig rig;
    // Held before Open, because this is the request the screen sends while it is being created.
    rig.catalogue.Hold ("/api/v1/tones/favorited?page=1&page_size=12");
    auto screen = rig.Open();
    auto& library = rig.Library (*screen);
    auto& server = rig.service.rig.server;
    // Waits until the first request has really reached the server; otherwise the tab switch could
    // overtake it and nothing would arrive late.
    ASSERT_TRUE (DispatchUntil ([&] { return server.HeldCount() == 1; }));

    library.tabs.selected = 1;
    library.tabs.onChange (1);
    // The second answer ends the loading although the first request is still held.
    ASSERT_TRUE (DispatchUntil ([&] { return ! library.grid.isLoading(); }));
    ASSERT_EQ (library.grid.getCards().size(), 2u);

    server.ReleaseHeld();
    ASSERT_TRUE (DispatchUntil ([&] { return server.HeldCount() == 0; }));
    ASSERT_TRUE (catfix::Drain (*rig.service.rig.client));
    // The late answer carries one tone and one page. Had it been shown, the figures here would be
    // 1 and 1 in place of 2 and 5.
    EXPECT_EQ (library.grid.getCards().size(), 2u);
    EXPECT_EQ (library.pager.getPageCount(), 5);
}

TEST (UiFullApiDemoScreen, DiscoverLoadsOnceAndMovesLatestUnderAnEmptyTrending)
{
    Rig rig;
    // Replaced before the screen exists, so no server thread is reading the string meanwhile.
    rig.catalogue.trending = ToneArray (0, 0);
    auto screen = rig.Open();
    screen->selectSection (1);
    auto& discover = *dynamic_cast<Screen::DiscoverSection*> (screen->getSection (1));
    EXPECT_FALSE (rig.Library (*screen).isVisible());
    EXPECT_TRUE (screen->sidebarItems[1]->getToggleState());
    ASSERT_TRUE (DispatchUntil ([&] { return ! discover.trending.isLoading() && ! discover.latest.isLoading(); }));
    // Selecting the section a second time must not load it again; the drain gives any such request
    // time to be counted.
    screen->selectSection (1);
    ASSERT_TRUE (catfix::Drain (*rig.service.rig.client));
    auto& server = rig.service.rig.server;
    EXPECT_EQ (server.CountOf ("/api/v1/tones/trending"), 1u);
    EXPECT_EQ (server.CountOf ("/api/v1/tones/latest"), 1u);
    // An empty trending list shrinks to this height, and the latest label below moves up with it,
    // since its position follows from the height of the list above.
    EXPECT_EQ (discover.trending.getHeight(), 120);
    EXPECT_EQ (discover.latestLabel.getY(), 208);
    EXPECT_EQ (discover.latest.getCards().size(), 2u);

    // The gear belongs to trending alone: its count rises to 2 while latest stays at 1.
    discover.gearBox.setSelectedId (6);
    ASSERT_TRUE (uifix::Service::Settle());
    // The count rises when the request arrives and the loading ends when the answer has run; the
    // target is read after both.
    ASSERT_TRUE (DispatchUntil ([&] { return server.CountOf ("/api/v1/tones/trending") == 2 && ! discover.trending.isLoading(); }));
    EXPECT_EQ (TargetsUnder (server, "/api/v1/tones/trending").back(), "/api/v1/tones/trending?gear=cab");
    EXPECT_EQ (server.CountOf ("/api/v1/tones/latest"), 1u);
}

TEST (UiFullApiDemoScreen, ProfileShowsTheAccountAndOnlyWebLinksAsButtons)
{
    Rig rig;
    auto screen = rig.Open();
    screen->selectSection (5);
    auto& profile = *dynamic_cast<Screen::ProfileSection*> (screen->getSection (5));
    ASSERT_TRUE (DispatchUntil ([&] { return profile.name.getText() == "Ada L"; }));
    EXPECT_EQ (profile.handle.getText(), "@ada" + ui::separator + "Verified");
    EXPECT_EQ (profile.bio.getText(), "Plays loud.");
    // Only the date part of created_at is shown, without the time.
    EXPECT_EQ (profile.memberSince.getText(), "Member since 2021-06-01");
    ASSERT_EQ (profile.links.size(), 2u);
    // The https link becomes a hyperlink button. The javascript one stays in the list as a
    // component of another kind, which offers nothing to click.
    EXPECT_NE (dynamic_cast<juce::HyperlinkButton*> (profile.links[0].get()), nullptr);
    EXPECT_EQ (dynamic_cast<juce::HyperlinkButton*> (profile.links[1].get()), nullptr);
    EXPECT_EQ (profile.links[1]->getY(), profile.links[0]->getBottom());
    EXPECT_TRUE (profile.web.isVisible());
    // A triggered click is posted and not run at once. Settle runs both in the order they were
    // made, which the comparison of the opened pages relies on.
    dynamic_cast<juce::Button&> (*profile.links[0]).triggerClick();
    profile.web.triggerClick();
    ASSERT_TRUE (uifix::Service::Settle());
    EXPECT_EQ (rig.service.pages.opened, juce::StringArray ({ "https://ada.example.invalid", "https://www.example.invalid/ada" }));

    // A user with nothing but a username, handed straight to the section. The name falls back to
    // the username, and the web button and the links of the earlier user must go.
    t3k::User plain;
    plain.username = "bo";
    profile.showUser (t3k::Result<t3k::User>::success (plain));
    EXPECT_EQ (profile.name.getText(), "bo");
    EXPECT_EQ (profile.handle.getText(), "@bo");
    EXPECT_FALSE (profile.web.isVisible());
    EXPECT_TRUE (profile.links.empty());
}

TEST (UiFullApiDemoScreen, FailedProfileKeepsLoading)
{
    Rig rig;
    rig.catalogue.Fail ("/api/v1/user");
    auto screen = rig.Open();
    screen->selectSection (5);
    auto& profile = *dynamic_cast<Screen::ProfileSection*> (screen->getSection (5));
    // The badge and the profile both depend on the user's answer, so one failing path leaves the
    // name at its loading text and the badge empty.
    ASSERT_TRUE (DispatchUntil ([&] { return screen->banner.getText().contains ("Loading your profile"); }));
    EXPECT_EQ (profile.name.getText(), "Loading...");
    EXPECT_TRUE (screen->accountBadge.username.isEmpty());
}

TEST (UiFullApiDemoScreen, PaintsInBothThemes)
{
    Rig rig;
    // Declared before the screen, so it is destroyed after it.
    ui::LookAndFeel look;
    auto screen = rig.Open (1000, 700);
    screen->setLookAndFeel (&look);
    ASSERT_TRUE (DispatchUntil ([&] { return ! rig.Library (*screen).grid.isLoading(); }));
    for (bool dark : { true, false }) // dark first: each switch applies the kit's look
    {
        ui::setDarkTheme (dark, *screen);
        const auto image = screen->createComponentSnapshot (screen->getLocalBounds());
        lfrender::KeepForALook (image, dark ? "ui_catalogue-dark.png" : "ui_catalogue.png");
        const auto sidebar = screen->getSidebarBounds();
        // The items start 16 from the sidebar's left edge, so a point 4 inside the bottom corner
        // shows the bare background. The next check reads the sidebar's last column, where its
        // border line runs.
        EXPECT_EQ (image.getPixelAt (sidebar.getX() + 4, sidebar.getBottom() - 4), ui::palette().surface) << dark;
        EXPECT_EQ (image.getPixelAt (sidebar.getRight() - 1, sidebar.getBottom() - 4), ui::palette().border) << dark;
    }
    screen->setLookAndFeel (nullptr);
}

TEST (UiFullApiDemoScreen, SignInWaitsCancelsAndReportsAFailure)
{
    if (! CurlInstalled())
        GTEST_SKIP() << "curl missing (scripts/setup.sh installs it)";
    Rig rig;
    rig.service.rig.client->signOut();
    auto screen = rig.Open();
    // Kept for comparison, because the waiting state replaces the title and a cancel has to
    // restore it.
    const auto welcomeTitle = screen->welcome.title.getText();

    screen->welcome.action.triggerClick();
    ASSERT_TRUE (DispatchUntil ([&] { return screen->isSignInRunning() && ! rig.service.pages.opened.isEmpty(); }));
    EXPECT_FALSE (screen->welcome.action.isEnabled());
    EXPECT_EQ (screen->welcome.title.getText(), "Waiting for TONE3000...");
    EXPECT_TRUE (screen->cancel.isVisible());
    // Centred on the welcome, as 45 is half of its width of 90, with its bottom edge level with
    // the welcome's.
    EXPECT_EQ (screen->cancel.getBounds(), juce::Rectangle<int> (screen->welcome.getBounds().getCentreX() - 45, screen->welcome.getBottom() - 30, 90, 30));

    screen->cancel.triggerClick();
    ASSERT_TRUE (DispatchUntil ([&] { return screen->welcome.action.isEnabled(); }));
    EXPECT_EQ (screen->welcome.title.getText(), welcomeTitle);
    EXPECT_FALSE (screen->cancel.isVisible());
    // Cancelling is the user's own choice and is not reported as a failure.
    EXPECT_TRUE (screen->banner.getText().isEmpty());

    screen->welcome.action.triggerClick();
    ASSERT_TRUE (DispatchUntil ([&] { return rig.service.pages.opened.size() == 2; }));
    // Issue 111: another state ended the sign-in; now it is refused and the sign-in waits on.
    const auto stray = Redirect (rig.service.pages.opened[1], "code=C&state=wrong");
    ASSERT_TRUE (DispatchUntil ([&] { return stray->Done(); }));
    // The redirect with a foreign state is answered with 400, and the sign-in that is waiting
    // carries on.
    EXPECT_EQ (stray->Outcome().output, "400");
    EXPECT_TRUE (screen->isSignInRunning());
    const auto page = rig.service.pages.opened[1];
    // The same listener now gets the state of its own page, so this answer counts and its error
    // ends the sign-in.
    const auto refused = Redirect (page, "error=access_denied&state=" + catfix::ParameterOf (page, "state"));
    ASSERT_TRUE (DispatchUntil ([&] { return screen->welcome.action.isEnabled(); }));
    EXPECT_EQ (screen->banner.getText(), "Sign-in failed: access_denied");
    EXPECT_TRUE (screen->welcome.isVisible());
}

TEST (UiFullApiDemoScreen, ASuccessfulSignInShowsTheSections)
{
    if (! CurlInstalled())
        GTEST_SKIP() << "curl missing (scripts/setup.sh installs it)";
    Rig rig;
    rig.service.rig.client->signOut();
    auto screen = rig.Open();
    screen->connect();
    ASSERT_TRUE (DispatchUntil ([&] { return ! rig.service.pages.opened.isEmpty(); }));
    const auto page = rig.service.pages.opened[0];
    const auto browser = Redirect (page, "code=C&state=" + catfix::ParameterOf (page, "state"));
    // Waiting for the sections alone could end while the flow is still finishing, so the end of
    // the sign-in is part of the condition.
    ASSERT_TRUE (DispatchUntil ([&] { return screen->getSection (0) != nullptr && ! screen->isSignInRunning(); }));
    EXPECT_TRUE (screen->banner.getText().isEmpty());
    EXPECT_FALSE (screen->welcome.isVisible());
    EXPECT_TRUE (screen->sidebarItems[0]->getToggleState());
}

// Replacing or destroying the screen mid sign-in cancels the running flow first, and its
// report reaches nobody (issue 101).
TEST (UiFullApiDemoScreen, ARunningSignInIsCancelledWhenReplacedOrDestroyed)
{
    Rig rig;
    rig.service.rig.client->signOut();
    auto screen = rig.Open();
    screen->connect();
    ASSERT_TRUE (DispatchUntil ([&] { return ! rig.service.pages.opened.isEmpty(); }));
    // Noted before the second connect, to ask later whether the first flow's listener is still
    // there.
    const auto first = catfix::ParameterOf (rig.service.pages.opened[0], "redirect_uri");
    screen->connect();
    ASSERT_TRUE (DispatchUntil ([&] { return rig.service.pages.opened.size() == 2; }));
    // Lets a report of the cancelled flow run now, if one was posted; the checks below would then
    // find the button enabled again.
    ASSERT_TRUE (uifix::Service::Settle());
    // The first flow's report (Canceled) was dropped: the second still waits.
    EXPECT_FALSE (screen->welcome.action.isEnabled());
    EXPECT_TRUE (screen->cancel.isVisible());
    // Closed with the first flow; a new listener that happened to take its port proves nothing.
    if (CurlInstalled() && first != catfix::ParameterOf (rig.service.pages.opened[1], "redirect_uri"))
    {
        // Without an option to fail on HTTP errors, curl ends with 0 even for a 400. A non-zero
        // code therefore means that no answer came at all.
        EXPECT_NE (RunCurl ({ "-sS", "-o", "/dev/null", "--max-time", "5", first + "?code=C&state=x" }).exitCode, 0);
    }
    // The second flow is still waiting when the screen goes. Running the messages afterwards
    // brings out a report that would still reach for the destroyed screen.
    screen.reset();
    ASSERT_TRUE (uifix::Service::Settle());
}
