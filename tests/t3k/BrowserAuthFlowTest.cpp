#include "t3k/BrowserAuthFlow.h"

#include "core/WebPages.h"
#include "support/CurlRun.h"
#include "support/ManualClock.h"
#include "support/RawTcpClient.h"
#include "support/T3kClientRig.h"
#include "support/WaitFor.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>
#include <vector>

namespace
{
using Reply = LoopbackHttpServer::Reply;

const std::string kTokenPath = "/api/v1/oauth/token";

/** A browser that only remembers the page it was asked to open. */
class RecordingPages final : public WebPages
{
public:
    RecordingPages() { WebPages::Install (this); }
    ~RecordingPages() override { WebPages::Install (nullptr); }
    bool Open (const juce::URL& page) override
    {
        pages.add (page);
        return answer;
    }
    juce::Array<juce::URL> pages;
    bool answer = true;
};

juce::String ParameterOf (const juce::URL& url, const char* name)
{
    const int index = url.getParameterNames().indexOf (name);
    return index >= 0 ? url.getParameterValues()[index] : juce::String();
}

class T3kBrowserAuthFlow : public ::testing::Test
{
protected:
    void SetUp() override
    {
        if (! CurlInstalled())
            GTEST_SKIP() << "curl missing (scripts/setup.sh installs it)";
        rig.server.Route (kTokenPath, TokenReply ("SECRET-access", "SECRET-refresh"));
    }

    void TearDown() override
    {
        flow.reset();
        rig.client.reset();
        for (const auto& line : rig.logger.Lines())
            EXPECT_FALSE (line.contains ("SECRET")) << line;
    }

    void Start (const t3k::FlowRequest& request = {})
    {
        flow->start (request, [this] (t3k::FlowResult result) { results.push_back (result); });
    }

    juce::String State() const { return ParameterOf (pages.pages.getLast(), "state"); }

    /** The browser comes back to the redirect URI with this query; what it is shown waits
        for the flow. */
    std::unique_ptr<CurlVisit> Redirect (const juce::String& query)
    {
        const auto target = ParameterOf (pages.pages.getLast(), "redirect_uri") + (query.isEmpty() ? "" : "?" + query);
        return std::make_unique<CurlVisit> (juce::StringArray { "-sS", "-i", target });
    }

    /** What the browser was shown, once it has it. */
    static std::string Shown (const CurlVisit& browser)
    {
        EXPECT_TRUE (DispatchUntil ([&] { return browser.Done(); }));
        return browser.Outcome().output;
    }

    bool AwaitResult() { return DispatchUntil ([&] { return ! results.empty(); }); }

    T3kClientRig rig;
    RecordingPages pages;
    std::unique_ptr<t3k::AuthFlow> flow = t3k::createAuthFlow();
    std::vector<t3k::FlowResult> results;
};
} // namespace

TEST_F (T3kBrowserAuthFlow, TheBrowserOpensTheAuthorizePageOfTheService)
{
    t3k::FlowRequest request;
    request.menubar = true;
    request.filters.architecture = 2;
    Start (request);
    ASSERT_EQ (pages.pages.size(), 1);
    const auto url = pages.pages[0];
    const auto port = static_cast<t3k::BrowserAuthFlow&> (*flow).getPort();
    EXPECT_EQ (url.toString (false), rig.server.Url() + "/api/v1/oauth/authorize");
    EXPECT_EQ (url.getParameterNames().joinIntoString (","),
               "client_id,redirect_uri,response_type,code_challenge,code_challenge_method,state,architecture,menubar");
    EXPECT_TRUE (url.toString (true).contains ("redirect_uri=http%3A%2F%2F127.0.0.1%3A" + juce::String (port) + "%2Fcallback&"));
    EXPECT_EQ (ParameterOf (url, "client_id"), T3kClientRig::kClientId);
    EXPECT_EQ (ParameterOf (url, "response_type"), "code");
    EXPECT_EQ (ParameterOf (url, "code_challenge").length(), 43);
    EXPECT_EQ (ParameterOf (url, "code_challenge_method"), "S256");
    EXPECT_EQ (State().length(), 22);

    t3k::FlowRequest load;
    load.kind = t3k::FlowRequest::LoadTone;
    Start (load);
    EXPECT_TRUE (pages.pages.getLast().toString (true).endsWith ("&prompt=load_tone&tone_id"));
    t3k::FlowRequest select;
    select.kind = t3k::FlowRequest::SelectTone;
    Start (select);
    EXPECT_TRUE (pages.pages.getLast().toString (true).endsWith ("&prompt=select_tone"));
    EXPECT_TRUE (results.empty());
}

TEST_F (T3kBrowserAuthFlow, ACodeWithItsStateIsExchangedAndTheSignInCompletes)
{
    Start();
    const auto browser = Redirect ("code=CODE-1&state=" + State() + "&tone_id=9");
    ASSERT_TRUE (AwaitResult());
    ASSERT_EQ (results.size(), 1u);
    EXPECT_EQ (results[0].outcome, t3k::FlowResult::Completed);
    EXPECT_NE (Shown (*browser).find ("<h1>You're all set</h1>"), std::string::npos);
    EXPECT_EQ (results[0].toneId, "9");
    EXPECT_TRUE (rig.client->isConnected());
    ASSERT_EQ (rig.server.CountOf (kTokenPath), 1u);
    const auto body = juce::String (rig.server.Requests().back().body);
    EXPECT_TRUE (body.contains ("grant_type=authorization_code&code=CODE-1&code_verifier="));
    EXPECT_TRUE (body.contains ("redirect_uri=http%3A%2F%2F127.0.0.1%3A"));
    EXPECT_EQ (rig.changes.count.load(), 1);
}

TEST_F (T3kBrowserAuthFlow, TheRedirectRulesDecideBeforeAnyExchange)
{
    struct CASE
    {
        const char* query; // "$" stands for the state sent
        int outcome;
        const char* error;
        size_t exchanges;
        const char* shown;
    };
    const CASE cases[] = {
        { "canceled=true&state=$", t3k::FlowResult::Canceled, "", 0, "The sign-in was canceled." },
        { "canceled=true&code=C&state=$", t3k::FlowResult::Completed, "", 1, "<h1>You're all set</h1>" },
        { "error=access%20denied&state=$", t3k::FlowResult::Failed, "access denied", 0, "The sign-in did not complete (access denied)." },
        { "state=$", t3k::FlowResult::Failed, "missing_code", 0, "The sign-in did not complete (missing_code)." },
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.query);
        results.clear();
        const auto before = rig.server.CountOf (kTokenPath);
        Start();
        const auto browser = Redirect (juce::String (c.query).replace ("$", State()));
        ASSERT_TRUE (AwaitResult());
        ASSERT_EQ (results.size(), 1u);
        EXPECT_EQ (results[0].outcome, c.outcome);
        EXPECT_EQ (results[0].error, c.error);
        EXPECT_EQ (rig.server.CountOf (kTokenPath) - before, c.exchanges);
        EXPECT_FALSE (flow->isActive());
        EXPECT_NE (Shown (*browser).find (c.shown), std::string::npos) << Shown (*browser);
    }
}

// Issue 111: the first stray request ("/", a prefetch, a wrong state) ended the sign-in with
// "state_mismatch" and the real redirect was refused after.
TEST_F (T3kBrowserAuthFlow, StrayRequestsLeaveTheSignInWaitingForItsRedirect)
{
    Start();
    const auto redirectUri = ParameterOf (pages.pages.getLast(), "redirect_uri");
    const auto root = redirectUri.upToLastOccurrenceOf ("/", false, false) + "/";
    for (const auto& target : { root, redirectUri, redirectUri + "?code=C&state=wrong", redirectUri + "?code=C" })
        EXPECT_EQ (RunCurl ({ "-sS", "-o", "/dev/null", "-w", "%{http_code}", target }).output, target == root ? "404" : "400") << target;
    juce::MessageManager::getInstance()->runDispatchLoopUntil (50);
    EXPECT_TRUE (results.empty());
    EXPECT_TRUE (flow->isActive());
    const auto browser = Redirect ("code=C&state=" + State());
    ASSERT_TRUE (AwaitResult());
    EXPECT_EQ (results[0].outcome, t3k::FlowResult::Completed);
    EXPECT_EQ (rig.server.CountOf (kTokenPath), 1u);
    EXPECT_NE (Shown (*browser).find ("<h1>You're all set</h1>"), std::string::npos);
}

// Issue 111: with no redirect the listener waited for ever.
TEST_F (T3kBrowserAuthFlow, WithNoRedirectTheSignInGivesUpAfterTenMinutes)
{
    ManualClock clock;
    Start();
    const int port = static_cast<t3k::BrowserAuthFlow&> (*flow).getPort();
    clock.Advance (t3k::LoopbackServer::kGiveUpMs);
    ASSERT_TRUE (AwaitResult());
    EXPECT_EQ (results[0].outcome, t3k::FlowResult::Failed);
    EXPECT_EQ (results[0].error, "No sign-in came back from the browser within 10 minutes. Sign in again to retry.");
    EXPECT_EQ (RunCurl ({ "-sS", "-o", "/dev/null", "http://127.0.0.1:" + juce::String (port) + "/callback" }).exitCode, 7);
    flow.reset(); // its server reads the clock
}

TEST_F (T3kBrowserAuthFlow, AFailedExchangeEndsWithTheServicesWords)
{
    rig.server.Route (kTokenPath, Reply::Json (400, "{\"error\": \"invalid_grant\", \"error_description\": \"grant <request> is invalid\"}"));
    Start();
    const auto browser = Redirect ("code=C&state=" + State());
    ASSERT_TRUE (AwaitResult());
    EXPECT_EQ (results[0].outcome, t3k::FlowResult::Failed);
    EXPECT_EQ (results[0].error, "grant <request> is invalid");
    EXPECT_FALSE (rig.client->isConnected());
    // Issue 111: the page said "You're all set" though the exchange failed.
    const auto shown = Shown (*browser);
    EXPECT_EQ (shown.find ("You're all set"), std::string::npos);
    EXPECT_NE (shown.find ("<h1>Not signed in</h1><p>The sign-in did not complete (grant &lt;request&gt; is invalid)."), std::string::npos);
}

// A second redirect while the code is exchanged used to end the sign-in "state_mismatch"
// though the tokens were stored.
TEST_F (T3kBrowserAuthFlow, ARedirectDuringTheExchangeIsIgnored)
{
    auto held = TokenReply ("SECRET-access", "SECRET-refresh");
    held.holdBeforeHead = true;
    rig.server.Route (kTokenPath, held);
    Start();
    const auto state = State();
    const auto redirectUri = ParameterOf (pages.pages.getLast(), "redirect_uri");
    const auto browser = Redirect ("code=C&state=" + state);
    ASSERT_TRUE (DispatchUntil ([&] { return flow->isExchanging(); }));
    // The server took its one redirect and is gone; a late one reaching the flow anyway:
    EXPECT_NE (RunCurl ({ "-sS", "-o", "/dev/null", redirectUri + "?state=" + state }).exitCode, 0);
    flow->completeWithCallback ("code=OTHER&state=" + state, redirectUri);
    flow->completeWithCallback ("state=wrong", redirectUri);
    rig.server.ReleaseHeld();
    ASSERT_TRUE (AwaitResult());
    ASSERT_EQ (results.size(), 1u);
    EXPECT_EQ (results[0].outcome, t3k::FlowResult::Completed);
    EXPECT_EQ (rig.server.CountOf (kTokenPath), 1u);
}

TEST_F (T3kBrowserAuthFlow, CancelEndsASignInOnlyWhenOneIsUnderWay)
{
    flow->cancel();
    juce::MessageManager::getInstance()->runDispatchLoopUntil (20);
    EXPECT_TRUE (results.empty());
    Start();
    const int port = static_cast<t3k::BrowserAuthFlow&> (*flow).getPort();
    EXPECT_GT (port, 0);
    flow->cancel();
    ASSERT_EQ (results.size(), 1u);
    EXPECT_EQ (results[0].outcome, t3k::FlowResult::Canceled);
    EXPECT_EQ (static_cast<t3k::BrowserAuthFlow&> (*flow).getPort(), 0);
}

TEST_F (T3kBrowserAuthFlow, ASupersededStartNeverCallsBack)
{
    int superseded = 0;
    flow->start ({}, [&] (t3k::FlowResult) { ++superseded; });
    Start();
    const auto browser = Redirect ("code=C&state=" + State());
    ASSERT_TRUE (AwaitResult());
    EXPECT_EQ (results[0].outcome, t3k::FlowResult::Completed);
    juce::MessageManager::getInstance()->runDispatchLoopUntil (20);
    EXPECT_EQ (superseded, 0);
}

TEST_F (T3kBrowserAuthFlow, ARedirectPostedAfterTheFlowWentReachesNothing)
{
    Start();
    const auto browser = Redirect ("code=C&state=" + State());
    // Taken and posted, not yet heard.
    ASSERT_TRUE (WaitFor ([&] { return static_cast<t3k::BrowserAuthFlow&> (*flow).hasRedirect(); }, 30000));
    flow.reset();
    juce::MessageManager::getInstance()->runDispatchLoopUntil (50);
    EXPECT_TRUE (results.empty());
    EXPECT_EQ (rig.server.CountOf (kTokenPath), 0u);
    EXPECT_NE (Shown (*browser).find ("The sign-in was stopped in the app."), std::string::npos);
}

TEST_F (T3kBrowserAuthFlow, WithoutABrowserOrAClientTheSignInFailsAtOnce)
{
    pages.answer = false;
    Start();
    ASSERT_EQ (results.size(), 1u);
    EXPECT_EQ (results[0].error, "Could not open your browser.");
    EXPECT_EQ (static_cast<t3k::BrowserAuthFlow&> (*flow).getPort(), 0);

    results.clear();
    pages.answer = true;
    rig.client.reset();
    Start();
    ASSERT_EQ (results.size(), 1u);
    EXPECT_EQ (results[0].outcome, t3k::FlowResult::Failed);
    EXPECT_EQ (results[0].error, "TONE3000 is not available.");
}

namespace
{
/** Another local program, on a thread of its own, holding connections to the sign-in's
    port: `count` at once, each sending a byte a second when `trickle` and opened again
    once the server closes it; with `count` 0, one more each millisecond, all silent. */
class LocalHolder
{
public:
    LocalHolder (int port, int count, bool trickle) : m_port (port), m_count (count), m_trickle (trickle)
    {
        m_thread = std::thread ([this] { Run(); });
    }
    ~LocalHolder()
    {
        m_stop.store (true);
        m_thread.join();
    }
    /** Connections opened so far (and sent their first byte, when trickling). */
    int Opened() const { return m_opened.load(); }

private:
    struct HELD
    {
        int fd;
        juce::uint32 sentAt;
    };

    void Run()
    {
        std::vector<HELD> held;
        while (! m_stop.load())
        {
            const auto now = juce::Time::getMillisecondCounter();
            for (size_t wanted = m_count > 0 ? (size_t) m_count : held.size() + 1; held.size() < wanted;)
            {
                const int fd = ::socket (AF_INET, SOCK_STREAM, 0);
                sockaddr_in to {};
                to.sin_family = AF_INET;
                to.sin_port = htons ((uint16_t) m_port);
                ::inet_pton (AF_INET, "127.0.0.1", &to.sin_addr);
                if (fd < 0 || ::connect (fd, reinterpret_cast<sockaddr*> (&to), sizeof (to)) != 0)
                {
                    if (fd >= 0)
                        ::close (fd);
                    break;
                }
                if (m_trickle)
                    ::send (fd, "G", 1, MSG_NOSIGNAL);
                held.push_back ({ fd, now });
                m_opened.fetch_add (1);
            }
            for (auto& h : held)
                if (m_trickle && now - h.sentAt >= 1000)
                {
                    ::send (h.fd, "E", 1, MSG_NOSIGNAL);
                    h.sentAt = now;
                }
            // What the server answered or closed is closed here too (and, held, opened anew).
            std::vector<pollfd> waiting;
            for (const auto& h : held)
                waiting.push_back ({ h.fd, POLLIN, 0 });
            ::poll (waiting.data(), (nfds_t) waiting.size(), 0);
            for (size_t i = waiting.size(); i-- > 0;)
            {
                char sink[256];
                if ((waiting[i].revents & (POLLIN | POLLHUP | POLLERR)) != 0 && ::recv (held[i].fd, sink, sizeof (sink), MSG_DONTWAIT) <= 0)
                {
                    ::close (held[i].fd);
                    held.erase (held.begin() + (std::ptrdiff_t) i);
                }
            }
            std::this_thread::sleep_for (std::chrono::milliseconds (1));
        }
        for (const auto& h : held)
            ::close (h.fd);
    }

    const int m_port;
    const int m_count;
    const bool m_trickle;
    std::atomic<bool> m_stop { false };
    std::atomic<int> m_opened { 0 };
    std::thread m_thread;
};
} // namespace

// With every place of the loopback server taken, the browser's connection was closed unread:
// a local program holding 16 connections made every sign-in fail for as long as it ran.
TEST_F (T3kBrowserAuthFlow, ConnectionsOtherProgramsHoldDoNotLockTheSignInOut)
{
    struct CASE
    {
        const char* what;
        int count; // 0: a flood
        bool trickle;
        int headAfterMs; // the browser's own timing
        bool browserFirst = false; // its connection opened before the program's
    };
    const CASE cases[] = {
        { "20 silent connections", 20, false, 0 },
        { "16 connections trickling a byte a second, each opened anew once closed", 16, true, 0 },
        { "a flood of one more a millisecond, the head at once", 0, false, 0 },
        { "a flood of one more a millisecond, the head 50 ms after connecting", 0, false, 50 },
        { "a flood of one more a millisecond, the head 300 ms after connecting", 0, false, 300 },
        // Issue 155: silent past a second, the browser's connection was closed for a newcomer
        // that could have waited in the queue.
        { "1100 silent connections opened just after the browser's, its head 1300 ms after connecting", 1100, false, 1300, true },
    };
    size_t round = 0;
    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.what);
        results.clear();
        Start();
        const auto port = static_cast<t3k::BrowserAuthFlow&> (*flow).getPort();
        ASSERT_GT (port, 0);
        auto browser = c.browserFirst ? std::make_unique<RawClient> ("127.0.0.1", port) : nullptr;
        auto connectedAt = std::chrono::steady_clock::now();
        LocalHolder holder (port, c.count, c.trickle);
        const int before = c.count > 0 ? c.count : 20;
        ASSERT_TRUE (WaitFor ([&] { return holder.Opened() >= before; }, 30000));
        if (browser == nullptr)
        {
            browser = std::make_unique<RawClient> ("127.0.0.1", port);
            connectedAt = std::chrono::steady_clock::now();
        }
        ASSERT_TRUE (browser->Connected());
        std::this_thread::sleep_until (connectedAt + std::chrono::milliseconds (c.headAfterMs));
        const auto code = "CODE-" + std::to_string (++round);
        browser->Send ("GET /callback?code=" + code + "&state=" + State().toStdString() + " HTTP/1.1\r\nHost: 127.0.0.1:"
                      + std::to_string (port) + "\r\n\r\n");
        ASSERT_TRUE (AwaitResult());
        ASSERT_EQ (results.size(), 1u);
        EXPECT_EQ (results[0].outcome, t3k::FlowResult::Completed);
        const auto page = browser->ReadToEnd();
        ASSERT_TRUE (page.has_value());
        EXPECT_NE (page->find ("<h1>You're all set</h1>"), std::string::npos) << *page;
        ASSERT_EQ (rig.server.CountOf (kTokenPath), round);
        EXPECT_TRUE (juce::String (rig.server.Requests().back().body).contains ("code=" + code + "&"));
    }
}
