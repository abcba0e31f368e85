#include "t3k/LoopbackServer.h"

#include "support/CurlRun.h"
#include "support/DispatchUntil.h"
#include "support/ManualClock.h"
#include "support/RawTcpClient.h"

#include <gtest/gtest.h>

#include <memory>
#include <mutex>
#include <optional>
#include <thread>

namespace
{

std::string PageAnswer (const juce::String& page)
{
    const auto text = page.toStdString();
    return "HTTP/1.1 200 OK\r\nContent-Type: text/html; charset=utf-8\r\nContent-Length: " + std::to_string (text.size())
           + "\r\nCache-Control: no-store\r\nConnection: close\r\n\r\n" + text;
}

std::string EmptyAnswer (const std::string& status)
{
    return "HTTP/1.1 " + status + "\r\nContent-Length: 0\r\nConnection: close\r\n\r\n";
}

const juce::String kState = "Zq0-state_9";

class T3kLoopbackServer : public ::testing::Test
{
protected:
    void SetUp() override
    {
        server.setRedirectHandler ([this] (juce::String query) { queries.add (query); });
        ASSERT_TRUE (server.start());
        server.expectState (kState);
    }

    juce::String Url (const juce::String& target) const { return "http://127.0.0.1:" + juce::String (server.getPort()) + target; }

    t3k::LoopbackServer server;
    juce::StringArray queries;
};
} // namespace

// Issue 111: the page said "You're all set" before the code was exchanged, even when the
// exchange then failed.
TEST_F (T3kLoopbackServer, TheBrowserWaitsForTheOutcomeAndIsShownIt)
{
    if (! CurlInstalled())
        GTEST_SKIP() << "curl missing (scripts/setup.sh installs it)";
    struct CASE
    {
        bool signedIn;
        const char* reason;
        const char* shown;
    };
    const CASE cases[] = {
        { true, "", "<h1>You're all set</h1><p>You can close this tab and return to the app.</p>" },
        { false, "The sign-in did not complete (<b>invalid_grant</b>).",
          "<h1>Not signed in</h1><p>The sign-in did not complete (&lt;b&gt;invalid_grant&lt;/b&gt;). You can close this tab and try "
          "again in the app.</p>" },
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.shown);
        queries.clear();
        ASSERT_TRUE (server.start());
        server.expectState (kState);
        EXPECT_EQ (server.redirectUri(), Url ("/callback"));
        CurlVisit browser ({ "-sS", "-i", Url ("/callback?code=1&state=" + kState) });
        ASSERT_TRUE (DispatchUntil ([&] { return ! queries.isEmpty(); }));
        EXPECT_EQ (queries, juce::StringArray ({ "code=1&state=" + kState }));
        EXPECT_FALSE (browser.Done()) << "answered before the outcome was known";
        server.answerRedirect (c.signedIn, c.reason);
        ASSERT_TRUE (DispatchUntil ([&] { return browser.Done(); }));
        EXPECT_EQ (browser.Outcome().output, PageAnswer (t3k::LoopbackServer::resultPage (c.signedIn, c.reason)));
        EXPECT_NE (browser.Outcome().output.find (c.shown), std::string::npos);
        // One use: nobody gets a second answer from this port.
        ASSERT_TRUE (DispatchUntil ([&] { return ! server.isServing(); }));
        EXPECT_FALSE (RawClient ("127.0.0.1", server.getPort()).Connected());
    }
}

// Issue 111: the first stray request (a prefetch of "/", a wrong state) ended the sign-in.
TEST_F (T3kLoopbackServer, StrayRequestsAreRefusedAndTheServerGoesOn)
{
    if (! CurlInstalled())
        GTEST_SKIP() << "curl missing (scripts/setup.sh installs it)";
    struct CASE
    {
        juce::StringArray args;
        std::string answer;
    };
    const CASE cases[] = {
        { { Url ("/") }, EmptyAnswer ("404 Not Found") },
        { { Url ("/favicon.ico") }, EmptyAnswer ("404 Not Found") },
        { { Url ("/callback/?state=" + kState) }, EmptyAnswer ("404 Not Found") },
        { { "-X", "POST", "--data", "code=1", Url ("/callback?code=1&state=" + kState) }, EmptyAnswer ("404 Not Found") },
        { { "-X", "HEAD", Url ("/callback?state=" + kState) }, EmptyAnswer ("404 Not Found") },
        { { Url ("/callback?code=1") }, EmptyAnswer ("400 Bad Request") },
        { { Url ("/callback?code=1&state=wrong") }, EmptyAnswer ("400 Bad Request") },
        { { Url ("/callback?code=1&state=" + kState + "x") }, EmptyAnswer ("400 Bad Request") },
    };
    for (const auto& c : cases)
    {
        auto args = juce::StringArray { "-sS", "-i" };
        args.addArray (c.args);
        EXPECT_EQ (RunCurl (args).output, c.answer) << c.args.joinIntoString (" ");
        EXPECT_TRUE (server.isServing());
    }
    juce::MessageManager::getInstance()->runDispatchLoopUntil (20);
    EXPECT_TRUE (queries.isEmpty());

    CurlVisit browser ({ "-sS", "-o", "/dev/null", Url ("/callback?code=2&state=" + kState) });
    ASSERT_TRUE (DispatchUntil ([&] { return ! queries.isEmpty(); }));
    EXPECT_EQ (queries, juce::StringArray ({ "code=2&state=" + kState }));
    server.answerRedirect (true, {});
}

TEST_F (T3kLoopbackServer, AHeadPastEightKilobytesGets431AndACutOffHeadIsNoRequest)
{
    const auto redirect = "GET /callback?code=1&state=" + kState.toStdString() + " HTTP/1.1\r\nHost: 127.0.0.1\r\n";
    {
        RawClient endless ("127.0.0.1", server.getPort());
        ASSERT_TRUE (endless.Connected());
        endless.Send (redirect + "X-Filler: " + std::string (9000, 'a'));
        EXPECT_EQ (endless.ReadToEnd(), EmptyAnswer ("431 Request Header Fields Too Large"));
    }
    {
        RawClient whole ("127.0.0.1", server.getPort());
        ASSERT_TRUE (whole.Connected());
        whole.Send (redirect + "X-Filler: " + std::string (8200, 'a') + "\r\n\r\n");
        EXPECT_EQ (whole.ReadToEnd(), EmptyAnswer ("431 Request Header Fields Too Large"));
    }
    {
        // The redirect's own request line, but the client ends before the blank line.
        RawClient cut ("127.0.0.1", server.getPort());
        ASSERT_TRUE (cut.Connected());
        cut.Send (redirect);
        cut.EndSending();
        EXPECT_EQ (cut.ReadToEnd(), "");
    }
    juce::MessageManager::getInstance()->runDispatchLoopUntil (20);
    EXPECT_TRUE (queries.isEmpty());
    EXPECT_TRUE (server.isServing());
    {
        // Just under the bound: judged as any request.
        RawClient fits ("127.0.0.1", server.getPort());
        ASSERT_TRUE (fits.Connected());
        const auto head = "GET /other HTTP/1.1\r\nX-Filler: " + std::string (8000, 'a') + "\r\n\r\n";
        ASSERT_LE (head.size(), 8192u);
        fits.Send (head);
        EXPECT_EQ (fits.ReadToEnd(), EmptyAnswer ("404 Not Found"));
    }
}

// Issue 111: one connection at a time, each held up to its time-out, kept the browser waiting.
TEST_F (T3kLoopbackServer, SilentAndSlowConnectionsDoNotHoldUpTheRedirect)
{
    if (! CurlInstalled())
        GTEST_SKIP() << "curl missing (scripts/setup.sh installs it)";
    // The clock stands still: no connection times out during the test.
    ManualClock clock;
    server.stop();
    ASSERT_TRUE (server.start());
    server.expectState (kState);
    std::vector<std::unique_ptr<RawClient>> idle;
    for (int i = 0; i < 4; ++i)
    {
        idle.push_back (std::make_unique<RawClient> ("127.0.0.1", server.getPort()));
        ASSERT_TRUE (idle.back()->Connected());
        if (i % 2 == 1)
            idle.back()->Send ("GET /callback?state=" + kState.toStdString()); // and then nothing
    }
    CurlVisit browser ({ "-sS", "-o", "/dev/null", Url ("/callback?code=3&state=" + kState) });
    ASSERT_TRUE (DispatchUntil ([&] { return ! queries.isEmpty(); }));
    EXPECT_EQ (queries, juce::StringArray ({ "code=3&state=" + kState }));
    for (auto& connection : idle)
        EXPECT_FALSE (connection->HasAnswer()) << "served before the redirect";
    server.answerRedirect (true, {});
    ASSERT_TRUE (DispatchUntil ([&] { return browser.Done(); }));
    EXPECT_EQ (browser.Outcome().exitCode, 0);
    server.stop(); // before the clock it reads goes
}

TEST_F (T3kLoopbackServer, SilentAndTrickledHeadsAreAnsweredAfterTheirTimeOut)
{
    {
        RawClient silent ("127.0.0.1", server.getPort());
        ASSERT_TRUE (silent.Connected());
        EXPECT_EQ (silent.ReadToEnd(), EmptyAnswer ("408 Request Timeout"));
    }
    {
        // A byte now and then, never silent for long: cut off by the bound of the whole
        // connection long before the client would have finished.
        RawClient trickle ("127.0.0.1", server.getPort());
        ASSERT_TRUE (trickle.Connected());
        bool answered = false;
        for (int i = 0; i < 60 && ! answered; ++i)
        {
            trickle.Send ("X");
            juce::Thread::sleep (500);
            answered = trickle.HasAnswer();
        }
        EXPECT_TRUE (answered);
        EXPECT_EQ (trickle.ReadToEnd(), EmptyAnswer ("408 Request Timeout"));
    }
    EXPECT_TRUE (queries.isEmpty());
    EXPECT_TRUE (server.isServing());
}

// Issue 111: the listener waited for ever.
TEST (T3kLoopbackServerClock, TheListenerGivesUpAfterTenMinutes)
{
    ManualClock clock;
    t3k::LoopbackServer server;
    int gaveUp = 0;
    server.setGiveUpHandler ([&] { ++gaveUp; });
    ASSERT_TRUE (server.start());
    const int port = server.getPort();
    clock.Advance (t3k::LoopbackServer::kGiveUpMs - 1);
    juce::MessageManager::getInstance()->runDispatchLoopUntil (200);
    EXPECT_EQ (gaveUp, 0);
    EXPECT_TRUE (server.isServing());
    clock.Advance (1);
    ASSERT_TRUE (DispatchUntil ([&] { return gaveUp == 1; }));
    ASSERT_TRUE (DispatchUntil ([&] { return ! server.isServing(); }));
    EXPECT_FALSE (RawClient ("127.0.0.1", port).Connected());
}

TEST_F (T3kLoopbackServer, ListensOnlyOn127001AndOnOnePort)
{
    const int port = server.getPort();
    EXPECT_GT (port, 0);
    EXPECT_FALSE (RawClient ("127.0.0.2", port).Connected());
    EXPECT_TRUE (server.start());
    EXPECT_EQ (server.getPort(), port);
    server.stop();
    EXPECT_EQ (server.redirectUri(), "");
    EXPECT_FALSE (RawClient ("127.0.0.1", port).Connected());
}

TEST_F (T3kLoopbackServer, StopClosesAConnectionBeingServedAndTellsAWaitingBrowser)
{
    {
        RawClient holder ("127.0.0.1", server.getPort());
        ASSERT_TRUE (holder.Connected());
        holder.Send ("GET /nothing");
        server.stop();
        EXPECT_FALSE (server.isServing());
        // Closed or reset, but not left open.
        EXPECT_TRUE (holder.ReadToEnd().has_value());
    }
    ASSERT_TRUE (server.start());
    server.expectState (kState);
    RawClient browser ("127.0.0.1", server.getPort());
    ASSERT_TRUE (browser.Connected());
    browser.Send ("GET /callback?code=1&state=" + kState.toStdString() + " HTTP/1.1\r\n\r\n");
    ASSERT_TRUE (DispatchUntil ([&] { return ! queries.isEmpty(); }));
    server.stop();
    EXPECT_EQ (browser.ReadToEnd(), PageAnswer (t3k::LoopbackServer::resultPage (false, "The sign-in was stopped in the app.")));
}

TEST (T3kLoopbackServerIdle, HasNoRedirectUriBeforeItStarts)
{
    t3k::LoopbackServer server;
    EXPECT_EQ (server.redirectUri(), "");
    server.stop();
    EXPECT_EQ (server.getPort(), 0);
}

// Issue 137: with every place taken, a new connection closed the oldest, so a local program
// opening connections one a millisecond closed the browser's before its request came, and
// the one-use code was lost. The browser's head comes in two pieces, `delayMs` after it
// connected, while the flood goes on.
TEST_F (T3kLoopbackServer, AFloodOfIdleConnectionsDoesNotCloseTheBrowsersBeforeItsRequest)
{
    // The clock stands still: no connection times out during the test.
    ManualClock clock;
    server.stop();
    ASSERT_TRUE (server.start());
    server.expectState (kState);
    for (const int delayMs : { 50, 300 })
    {
        SCOPED_TRACE (delayMs);
        queries.clear();
        RawClient browser ("127.0.0.1", server.getPort());
        ASSERT_TRUE (browser.Connected());
        const auto connectedAt = juce::Time::getMillisecondCounter();
        std::vector<std::unique_ptr<RawClient>> flood;
        bool sent = false;
        // Past the browser's head, the flood keeps coming for a while.
        while (juce::Time::getMillisecondCounter() - connectedAt < (juce::uint32) (delayMs + 100))
        {
            flood.push_back (std::make_unique<RawClient> ("127.0.0.1", server.getPort()));
            juce::Thread::sleep (1);
            if (! sent && juce::Time::getMillisecondCounter() - connectedAt >= (juce::uint32) delayMs)
            {
                browser.Send ("GET /callback?code=" + std::to_string (delayMs) + "&st");
                juce::Thread::sleep (5);
                browser.Send ("ate=" + kState.toStdString() + " HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n");
                sent = true;
            }
        }
        ASSERT_TRUE (DispatchUntil ([&] { return ! queries.isEmpty(); }));
        EXPECT_EQ (queries, juce::StringArray ({ "code=" + juce::String (delayMs) + "&state=" + kState }));
        server.answerRedirect (true, {});
        const auto page = browser.ReadToEnd();
        ASSERT_TRUE (page.has_value());
        EXPECT_EQ (*page, PageAnswer (t3k::LoopbackServer::resultPage (true, {})));
        flood.clear();
        // One use: the next round gets a listener of its own.
        server.stop();
        ASSERT_TRUE (server.start());
        server.expectState (kState);
    }
    server.stop(); // before the clock it reads goes
}

namespace
{
const std::string kStray = "GET /elsewhere HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n";
} // namespace

// With every place taken, a newcomer was closed unread: a local program holding the places
// locked the browser out. Now the oldest silent connection gives its place up once it is old
// enough, one that sent part of a head never does, and the newcomer waits its turn.
// Issue 155: with every place taken, a connection silent for a second was closed for any
// newcomer, though the newcomer could wait: a browser's connection opened before its request
// was lost to a program filling the places.
TEST (T3kLoopbackServerPlaces, WhenEveryPlaceIsTakenANewcomerWaitsAndASilentConnectionMaySpeakLater)
{
    ManualClock clock; // stands still but where the test moves it
    t3k::LoopbackServer server (2, 4);
    juce::StringArray queries;
    server.setRedirectHandler ([&] (juce::String query) { queries.add (query); });
    ASSERT_TRUE (server.start());
    server.expectState (kState);
    const int port = server.getPort();
    RawClient partHead ("127.0.0.1", port);
    partHead.Send ("GET /callback?co");
    RawClient silent ("127.0.0.1", port);
    RawClient waiting ("127.0.0.1", port);
    ASSERT_TRUE (partHead.Connected() && silent.Connected() && waiting.Connected());
    waiting.Send (kStray);
    clock.Advance (t3k::LoopbackServer::kEvictSilentMs);
    // Several turns of the server: nothing is closed while the newcomer can wait.
    juce::Thread::sleep (300);
    EXPECT_FALSE (silent.HasAnswer());
    EXPECT_FALSE (waiting.HasAnswer());

    // The silent one speaks at last and is served; its place goes to the one waiting.
    silent.Send (kStray);
    EXPECT_EQ (silent.ReadToEnd(), EmptyAnswer ("404 Not Found"));
    EXPECT_EQ (waiting.ReadToEnd(), EmptyAnswer ("404 Not Found"));
    EXPECT_FALSE (partHead.HasAnswer());

    // The head that was begun ends, long after: it is the redirect.
    partHead.Send ("de=7&state=" + kState.toStdString() + " HTTP/1.1\r\n\r\n");
    ASSERT_TRUE (DispatchUntil ([&] { return ! queries.isEmpty(); }));
    EXPECT_EQ (queries, juce::StringArray ({ "code=7&state=" + kState }));
    server.answerRedirect (true, {});
    EXPECT_EQ (partHead.ReadToEnd(), PageAnswer (t3k::LoopbackServer::resultPage (true, {})));
    server.stop(); // before the clock it reads goes
}

TEST (T3kLoopbackServerPlaces, WithTheQueueFullTooTheConnectionSilentLongestGivesWayAndAPartHeadNever)
{
    ManualClock clock;
    // A queue of one holds two connections; the system turns a third away.
    t3k::LoopbackServer server (3, 1);
    ASSERT_TRUE (server.start());
    server.expectState (kState);
    const int port = server.getPort();
    RawClient partHead ("127.0.0.1", port);
    partHead.Send ("GET /callback?co");
    RawClient silent1 ("127.0.0.1", port), silent2 ("127.0.0.1", port);
    RawClient queued1 ("127.0.0.1", port), queued2 ("127.0.0.1", port);
    ASSERT_TRUE (partHead.Connected() && silent1.Connected() && silent2.Connected() && queued1.Connected() && queued2.Connected());
    queued1.Send (kStray);
    // Not yet silent long enough to give way: the queue stays full until the clock moves.
    clock.Advance (t3k::LoopbackServer::kEvictSilentMs - 1);
    juce::Thread::sleep (300);
    EXPECT_FALSE (queued1.HasAnswer());
    clock.Advance (1);
    EXPECT_EQ (queued1.ReadToEnd(), EmptyAnswer ("404 Not Found"));
    EXPECT_EQ (silent1.ReadToEnd(), EmptyAnswer ("408 Request Timeout"));
    // The queue had room again: nobody else was closed.
    EXPECT_FALSE (partHead.HasAnswer());
    EXPECT_FALSE (silent2.HasAnswer());
    EXPECT_FALSE (queued2.HasAnswer());
    server.stop();
}

TEST (T3kLoopbackServerPlaces, WithEveryPlaceHeldByBegunHeadsANewcomerWaitsForOneToEnd)
{
    ManualClock clock;
    t3k::LoopbackServer server (2);
    ASSERT_TRUE (server.start());
    const int port = server.getPort();
    RawClient first ("127.0.0.1", port), second ("127.0.0.1", port);
    first.Send ("GET /");
    second.Send ("GET /");
    RawClient waiting ("127.0.0.1", port);
    ASSERT_TRUE (first.Connected() && second.Connected() && waiting.Connected());
    waiting.Send (kStray);
    // Old enough to give way, were they silent.
    clock.Advance (t3k::LoopbackServer::kEvictSilentMs);
    first.Send ("other HTTP/1.1\r\n\r\n");
    EXPECT_EQ (first.ReadToEnd(), EmptyAnswer ("404 Not Found"));
    EXPECT_EQ (waiting.ReadToEnd(), EmptyAnswer ("404 Not Found"));
    EXPECT_FALSE (second.HasAnswer());
    server.stop();
}
