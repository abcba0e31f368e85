/*
 * Checks a desktop browser window from its geometry up to a full sign-in against a local peer. The
 * first cases feed proposed bounds to the window's constrainer or place the window and read back
 * position and scale. The later ones put a loopback server or peer behind the view's client, then
 * pump the message loop with DispatchUntil until a callback has filled a local optional or the
 * view has reached a state. The installed t3k::Service is state shared across cases: it has to be
 * in place before a window's client sends requests, and the cases that point it at a local server
 * reset it with install (nullptr) at their end.
 */
#include "app/capture/SideToolFactories.h"
#include "librarian/picker/PickerWindow.h"
#include "model/settings/Era3GlobalConfiguration.h"
#include "support/DesktopTestWindow.h"
#include "support/DispatchUntil.h"
#include "support/LoopbackHttpServer.h"
#include "support/ManualWallClock.h"
#include "support/T3kPeerFixture.h"
#include "t3b/Flyout.h"
#include "t3b/ResultRow.h"
#include "t3b/ResultsPage.h"
#include "t3b/ScrollArea.h"
#include "t3k/Service.h"
#include "t3b/Tone3000Window.h"
#include "t3k/Client.h"

#include <gtest/gtest.h>

namespace
{
// Settings that are never loaded or saved.
struct Settings
{
    Era3GlobalConfiguration config { "", "", "", GlobalConfiguration::Folders::UnderHome (
                                                     juce::File::getSpecialLocation (juce::File::tempDirectory)
                                                         .getChildFile ("rigwright-t3k-window-unsaved")) };
};

// Asks the window's own constrainer what it would make of a resize without moving the window.
// checkBounds corrects its first argument in place, so proposed is taken by value and the
// corrected copy returned. The flags name the edges being dragged, in the order top, left, bottom,
// right; all false means no edge is dragged, as when maximising.
juce::Rectangle<int> Constrain (Tone3000Window& window, juce::Rectangle<int> proposed, juce::Rectangle<int> limits,
                                bool top, bool left, bool bottom, bool right)
{
    const auto previous = window.getBounds();
    window.getConstrainer()->checkBounds (proposed, previous, limits, top, left, bottom, right);
    return proposed;
}
// A service whose search answers 25 tones.
struct ViewOnService
{
    // The members are already constructed when this body runs, so the server's URL is known here.
    // The destructor body likewise runs before the members are destroyed, so the service is
    // uninstalled while it and the server still exist.
    ViewOnService()
    {
        service = { server.Url() + "/", "rigwriteTESTTESTTESTTESTTESTTESTTESTTEST", "https://www.example.invalid" };
        t3k::Service::install (&service);
        std::string items;
        // Ids run from 1 to 25 and the separator is skipped before the first, which keeps the
        // array valid JSON. The total in the reply has to agree with this count, and the hover
        // case waits for 25 rows.
        for (int i = 1; i <= 25; ++i)
            items += (i > 1 ? ", " : "") + std::string ("{\"id\": ") + std::to_string (i)
                     + ", \"title\": \"T\", \"gear\": \"amp\", \"format\": \"nam\", \"images\": [\"http://127.0.0.1:1/a.png\"]}";
        server.Route ("/api/v1/tones/search", LoopbackHttpServer::Reply::Json (200, "{\"data\": [" + items + "], \"total\": 25}"));
    }
    ~ViewOnService() { t3k::Service::install (nullptr); }
    LoopbackHttpServer server;
    ManualWallClock clock;
    t3k::Service service;
};
} // namespace

// Needs a display: the window goes on the desktop.
TEST (Tone3000Window, EdgesKeepTheContentRatioAndNeverGoUnderHalfSize)
{
    Tone3000Window window ("Rigwright III", nullptr, nullptr);
    window.setBounds (100, 100, 800, 600);
    const auto b = window.getContentComponentBorder();
    // The ratio and the minimum apply to the content, not the frame, so the expected sizes below
    // are content sizes plus these border sums.
    const int bw = b.getLeftAndRight(), bh = b.getTopAndBottom();
    const auto start = window.getBounds();
    const auto user = juce::Desktop::getInstance().getDisplays().getPrimaryDisplay()->userArea;

    // A content width of 640 is half of 1280, so the height must follow to 640 * 932 / 1280 = 466.
    auto r = Constrain (window, start.withWidth (640 + bw), user, false, false, false, true);
    EXPECT_EQ (r, juce::Rectangle<int> (start.getX(), start.getY(), 640 + bw, 466 + bh)) << "the right edge";
    r = Constrain (window, start.withWidth (200 + bw), user, false, false, false, true);
    EXPECT_EQ (r.getWidth() - bw, 640) << "never under 0.5";

    r = Constrain (window, start.withHeight (932 + bh), user, false, false, true, false);
    EXPECT_EQ (r.getWidth() - bw, 1280) << "the bottom edge moves the width too";
    EXPECT_EQ (r.getY(), start.getY());

    // Moves just the left edge, so that the content becomes 960 wide: 960 * 932 / 1280 = 699 high.
    // The right edge must stay put, otherwise the window would slide while being dragged.
    r = Constrain (window, juce::Rectangle<int>::leftTopRightBottom (start.getRight() - 960 - bw, start.getY(),
                                                                    start.getRight(), start.getBottom()),
                   user, false, true, false, false);
    EXPECT_EQ (r.getRight(), start.getRight()) << "the left edge keeps the right edge";
    EXPECT_EQ (r.getWidth() - bw, 960);
    EXPECT_EQ (r.getHeight() - bh, 699);
}

TEST (Tone3000Window, MaximisingIntoASmallScreenFillsItsHeight)
{
    Tone3000Window window ("Rigwright III", nullptr, nullptr);
    const auto b = window.getContentComponentBorder();
    const juce::Rectangle<int> user (0, 0, 1366, 768);
    // Filling the width of 1366 would need a height of about 995, more than the 768 available, so
    // the height decides. With no border the width would be 768 * 1280 / 932, rounded to 1055.
    const auto r = Constrain (window, user, user, false, false, false, false);
    EXPECT_EQ (r.getHeight(), 768);
    EXPECT_EQ (r.getWidth() - b.getLeftAndRight(), juce::roundToInt ((768 - b.getTopAndBottom()) * 1280.0 / 932.0));
}

TEST (Tone3000Window, TheViewAndTheOverlayScaleTogether)
{
    Tone3000Window window ("Rigwright III", nullptr, nullptr);
    auto overlay = std::make_unique<juce::Component>();
    // Ownership moves into the window with SetContent, so this plain pointer is kept to look at
    // the overlay afterwards and must not outlive it there.
    auto* raw = overlay.get();
    window.SetContent (std::move (overlay), 1280, 932);
    const auto b = window.getContentComponentBorder();
    // Half of 1280 by 932 in both directions, hence the expected scale of 0.5 for the view and the
    // overlay alike.
    window.setSize (640 + b.getLeftAndRight(), 466 + b.getTopAndBottom());
    EXPECT_FALSE (raw->isVisible()) << "the overlay shows itself";
    EXPECT_EQ (raw->getTransform().getScaleFactor(), window.GetView().getTransform().getScaleFactor());
    EXPECT_NEAR (window.GetView().getTransform().getScaleFactor(), 0.5f, 0.001f);
}

TEST (Tone3000Window, TheFirstShowOpensBesideTheMainWindowAndARestoredStateWins)
{
    const auto& display = *juce::Desktop::getInstance().getDisplays().getPrimaryDisplay();
    DesktopTestWindow<juce::Component> main (300, 200);
    Tone3000Window window ("Rigwright III", nullptr, nullptr);
    const auto b = window.getContentComponentBorder();
    window.setSize (640 + b.getLeftAndRight(), 466 + b.getTopAndBottom());
    const int w = window.getWidth();
    // Near the right edge there is no room on the right: the browser opens to the left.
    const int ax = display.userArea.getRight() - w + 20;
    main.setTopLeftPosition (ax, display.userArea.getY() + 10);
    window.Show (&main);
    EXPECT_EQ (window.getX(), juce::jlimit (display.userArea.getX(), display.userArea.getRight() - w, ax - 60));
    EXPECT_EQ (window.getY(), display.userArea.getY() + 70);
    window.closeButtonPressed();
    EXPECT_FALSE (window.isVisible());

    Settings settings;
    auto& config = settings.config;
    // Position first, then size. The state has to be set before the window is constructed, because
    // IsPlaced is checked before the first Show.
    config.m_tone3000WindowState = "120 130 " + juce::String (w) + " " + juce::String (window.getHeight());
    Tone3000Window restored ("Rigwright III", nullptr, &config);
    ASSERT_TRUE (restored.IsPlaced());
    restored.Show (&main);
    EXPECT_EQ (restored.getPosition(), juce::Point<int> (120, 130));
    restored.setVisible (false);
}

TEST (Tone3000Window, TheFactoryMakesTheBrowserWithThePickerAndTheSharedClient)
{
    Settings settings;
    auto& config = settings.config;
    config.m_tone3000AuditionGuidance = "session";
    auto slot = MakeSideToolFactories().tone3000Window ("Rigwright III", nullptr, &config);
    ASSERT_NE (slot, nullptr);
    EXPECT_NE (dynamic_cast<PickerWindow*> (slot->GetPicker()), nullptr);
    EXPECT_EQ (t3k::Client::instance(), &slot->GetView().GetClient());
    EXPECT_EQ (slot->GetView().auditionGuidance, Tone3000View::SESSION);
    config.m_tone3000AuditionGuidance = "never";
    // A changed setting reaches an existing view through this call. The other direction goes
    // through onAuditionGuidanceChanged, which writes the choice back into the config as text.
    slot->RereadAuditionGuidance();
    EXPECT_EQ (slot->GetView().auditionGuidance, Tone3000View::NEVER);
    slot->GetView().onAuditionGuidanceChanged (Tone3000View::EVERY);
    EXPECT_EQ (config.m_tone3000AuditionGuidance, "every");
}

TEST (Tone3000Window, TheSettingsNameTheServiceTheFactorysBrowserTalksTo)
{
    // Issue 116: the service's hosts were compiled in, so the app could not be pointed at a test peer.
    LoopbackHttpServer server;
    server.Route ("/api/v1/user", LoopbackHttpServer::Reply::Json (200, "{\"id\": 7, \"username\": \"peer\"}"));
    ManualWallClock clock;
    Settings settings;
    auto& config = settings.config;
    {
        auto slot = MakeSideToolFactories().tone3000Window ("Rigwright III", nullptr, &config);
        EXPECT_EQ (slot->GetView().GetClient().getBaseUrl(), t3k::Service::builtIn().baseUrl) << "none set: the built-in host";
    }
    // The host is picked up when the factory makes a window, so the first one is gone before this
    // changes and a second is made after it. The client id stays the built-in one.
    config.m_tone3000Host = server.Url();
    config.m_tone3000WebSite = "http://127.0.0.1:9/site";
    {
        auto slot = MakeSideToolFactories().tone3000Window ("Rigwright III", nullptr, &config);
        auto& client = slot->GetView().GetClient();
        EXPECT_EQ (client.getBaseUrl(), server.Url());
        EXPECT_EQ (client.getClientId(), t3k::Service::builtIn().clientId);
        EXPECT_EQ (t3k::Service::get().webSite, "http://127.0.0.1:9/site");
        client.setTokens ({ "SECRET-a", "SECRET-r", clock.nowMs() + 3600000 }, false);
        // Empty until the reply arrives, so it serves as both the result and the condition to wait
        // for. The callback holds a reference to it, and the wait keeps it in scope.
        std::optional<t3k::Result<t3k::User>> user;
        client.getUser ([&] (t3k::Result<t3k::User> r) { user = std::move (r); });
        ASSERT_TRUE (DispatchUntil ([&] { return user.has_value(); }));
        ASSERT_TRUE (user->ok());
        EXPECT_EQ (user->value->username, "peer");
        client.signOut();
    }
    t3k::Service::install (nullptr);
}

TEST (Tone3000Window, TheHoverCardWaitsForItsDelayAndScrollingHidesIt)
{
    // Declared before the window, so the service is installed when the window's client is made and
    // is uninstalled after the window is destroyed.
    ViewOnService rig;
    Tone3000Window window ("Rigwright III", nullptr, nullptr);
    auto& view = window.GetView();
    view.GetClient().setTokens ({ "SECRET-a", "SECRET-r", rig.clock.nowMs() + 3600000 }, true);
    window.Show (nullptr);
    auto& list = view.GetResultsPage();
    // The row count alone is not enough: loading must have ended and the first row must be on
    // screen before a hover on it means anything.
    ASSERT_TRUE (DispatchUntil ([&] { return list.GetNumRows() == 25 && ! list.IsLoading() && list.GetRow (0)->isShowing(); }));

    list.onHover (list.GetRow (0), true);
    EXPECT_FALSE (view.GetFlyout().isVisible()) << "not before 150 ms";
    ASSERT_TRUE (DispatchUntil ([&] { return view.GetFlyout().isVisible(); }));
    // No messages are dispatched between the scroll and the check, so the card has to hide within
    // this call and not on a later timer.
    view.GetScrollArea().setViewPosition (0, 40);
    EXPECT_FALSE (view.GetFlyout().isVisible());

    list.onHover (list.GetRow (1), true);
    list.onHover (list.GetRow (1), false);
    // An absence cannot be waited for with a condition, so the loop runs for a fixed 300 ms, twice
    // the hover delay.
    juce::MessageManager::getInstance()->runDispatchLoopUntil (300);
    EXPECT_FALSE (view.GetFlyout().isVisible()) << "leaving the thumbnail cancels the card";
    window.setVisible (false);
}

namespace
{
// Adds nothing to the fixture but a suite name of its own: GoogleTest does not allow TEST and
// TEST_F cases with different fixtures in one suite.
class Tone3000WindowOnPeer : public T3kPeerFixture
{
};
} // namespace

TEST_F (Tone3000WindowOnPeer, TheAppSignsInAtTheHostItsSettingsName)
{
    // Issue 116: with the host a setting, the program itself, its own client id and all, signs
    // in at the OAuth peer of the tests.
    const auto builtIn = t3k::Service::builtIn();
    // Replaces the fixture's peer with one started for the built-in client id, since the factory's
    // client signs in with that id and not with one made for the tests.
    peer = std::make_unique<T3kPeer> (std::vector<std::string> { "--client-id=" + builtIn.clientId.toStdString() });
    ASSERT_GT (peer->Port(), 0);
    Settings settings;
    settings.config.m_tone3000Host = peer->Url();
    {
        auto slot = MakeSideToolFactories().tone3000Window ("Rigwright III", nullptr, &settings.config);
        auto& app = slot->GetView().GetClient();
        ASSERT_EQ (app.getBaseUrl(), peer->Url());
        std::optional<t3k::FlowResult> result;
        // The flow comes from the fixture and is given no client here; that the factory's client
        // ends up connected shows that the two work together.
        flow->start ({}, [&] (t3k::FlowResult r) { result = r; });
        ASSERT_TRUE (DispatchUntil ([&] { return result.has_value(); }, 60000));
        EXPECT_EQ (result->outcome, t3k::FlowResult::Completed) << result->error;
        ASSERT_TRUE (app.isConnected());
        for (const auto& token : { app.getTokens().accessToken, app.getTokens().refreshToken })
            issued.addIfNotAlreadyThere (token);
        std::optional<t3k::Result<t3k::User>> user;
        app.getUser ([&] (t3k::Result<t3k::User> r) { user = std::move (r); });
        ASSERT_TRUE (DispatchUntil ([&] { return user.has_value(); }, 30000));
        ASSERT_TRUE (user->ok());
        EXPECT_EQ (user->value->username, "peer-user");
        const auto log = PeerLog (*peer);
        // One token request means that the sign-in took a single exchange, with no refresh or
        // retry after it. The account may be asked for more than once, so that count has just a
        // lower bound.
        EXPECT_EQ (CountOf (log, "token"), 1);
        EXPECT_GE (CountOf (log, "user"), 1) << "the peer answered the account";
        // The flow is dropped while the client it signed in still exists; the client goes with
        // slot at the end of this block.
        flow.reset();
        app.signOut();
    }
    t3k::Service::install (nullptr);
}
