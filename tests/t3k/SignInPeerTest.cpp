// The browser sign-in against a real OAuth 2 server (oidc-provider, tests/support/t3k-peer/)
// on 127.0.0.1. No browser: the pages seam runs curl on the authorize URL, and the server's
// redirects end at the flow's loopback server.
#include "support/PrivateKeyring.h"
#include "support/T3kPeerFixture.h"
#include "support/WaitFor.h"

namespace
{
// Adds nothing to its base; it gives these tests a suite name of their own.
class T3kSignInPeer : public T3kPeerFixture
{
};
} // namespace

TEST_F (T3kSignInPeer, SignInCompletesWithTokensThatTheServiceTakes)
{
    // A fatal failure inside Begin returns from Begin alone, so the macro is what stops the test
    // here.
    ASSERT_NO_FATAL_FAILURE (Begin ({}));
    const auto result = SignIn();
    ASSERT_TRUE (result.has_value());
    EXPECT_EQ (result->outcome, t3k::FlowResult::Completed) << result->error;
    EXPECT_EQ (result->toneId, "");
    EXPECT_TRUE (client->isConnected());
    EXPECT_TRUE (DispatchUntil ([&] { return changes.count.load() >= 1; }));
    // The loop runs on a little after the first change, so that a second notification would be
    // counted.
    juce::MessageManager::getInstance()->runDispatchLoopUntil (20);
    EXPECT_EQ (changes.count.load(), 1);

    const auto log = PeerLog (*peer);
    ASSERT_TRUE (log.isArray());
    const auto& authorize = (*log.getArray())[0];
    EXPECT_EQ (authorize["event"].toString(), "authorize");
    EXPECT_EQ (authorize["code_challenge_method"].toString(), "S256");
    // The loopback port differs from run to run, hence the wildcard.
    EXPECT_TRUE (authorize["redirect_uri"].toString().matchesWildcard ("http://127.0.0.1:*/callback", false));
    // The one token call is the exchange of the code.
    EXPECT_EQ (CountOf (log, "token"), 1);

    const auto user = UserOnWorker();
    EXPECT_EQ (user.response.status, 200);
    EXPECT_TRUE (juce::String (user.response.body.toString()).contains ("peer-user"));
}

TEST_F (T3kSignInPeer, TheServicesRefusalEndsTheSignInAndTheBrowserSaysSo)
{
    ASSERT_NO_FATAL_FAILURE (Begin ({ "--deny" }));
    const auto result = SignIn();
    ASSERT_TRUE (result.has_value());
    EXPECT_EQ (result->outcome, t3k::FlowResult::Failed);
    EXPECT_EQ (result->error, "access_denied");
    // A refusal brings no code, so there is nothing to redeem.
    EXPECT_EQ (CountOf (PeerLog (*peer), "token"), 0);
    EXPECT_FALSE (client->isConnected());
    // SignIn returns with the flow's result; the page in the browser's place is waited for
    // separately.
    ASSERT_TRUE (DispatchUntil ([&] { return pages.Loaded (0); }));
    EXPECT_NE (pages.LastPage (0).find ("The sign-in did not complete (access_denied)."), std::string::npos);
}

// Issue 111: a redirect with another state ended the sign-in; now it is refused and the
// sign-in waits on for its own.
TEST_F (T3kSignInPeer, AForgedStateIsRefusedAndTheSignInWaitsOn)
{
    ASSERT_NO_FATAL_FAILURE (Begin ({ "--rewrite-state" }));
    std::optional<t3k::FlowResult> result;
    // The flow is started directly because no result is expected until the cancel below.
    flow->start ({}, [&] (t3k::FlowResult r) { result = r; });
    ASSERT_TRUE (DispatchUntil ([&] { return pages.Loaded (0); }, 60000));
    EXPECT_EQ (pages.LastStatus (0), 400);
    // Gives a wrongly accepted redirect time to produce a result before the check that there is
    // none.
    juce::MessageManager::getInstance()->runDispatchLoopUntil (50);
    EXPECT_FALSE (result.has_value());
    EXPECT_TRUE (flow->isActive());
    EXPECT_EQ (CountOf (PeerLog (*peer), "token"), 0);
    flow->cancel();
    // Read without running the loop again: cancel delivers the result before it returns.
    ASSERT_TRUE (result.has_value());
    EXPECT_EQ (result->outcome, t3k::FlowResult::Canceled);
}

// Issue 111: Log Out only forgot the tokens, which the service went on honouring.
TEST_F (T3kSignInPeer, SignOutRevokesTheTokensAtTheService)
{
    ASSERT_NO_FATAL_FAILURE (Begin ({}));
    ASSERT_EQ (SignIn()->outcome, t3k::FlowResult::Completed);
    ASSERT_TRUE (DispatchUntil ([&] { return pages.Loaded (0); }));
    EXPECT_NE (pages.LastPage (0).find ("<h1>You're all set</h1>"), std::string::npos);
    // Taken before the sign-out, because the client forgets its tokens there and the requests
    // below have to present them.
    const auto tokens = client->getTokens();
    client->signOut();
    EXPECT_FALSE (client->isConnected());
    EXPECT_EQ (client->lastSessionEnd(), t3k::Client::SessionEnd::signedOut);
    // One revocation for each of the two tokens. The client is already disconnected by now, so the
    // calls are awaited at the server's log.
    ASSERT_TRUE (WaitFor ([&] { return CountOf (PeerLog (*peer), "revoke") == 2; }, 60000));

    // The -w text puts the HTTP status on a line of its own after the body, so one output serves
    // both checks below.
    const auto refresh = RunCurl ({ "-sS", "-w", "\n%{http_code}", "--data-urlencode", "grant_type=refresh_token", "--data-urlencode",
                                    "refresh_token=" + tokens.refreshToken, "--data-urlencode", juce::String ("client_id=") + T3kClientRig::kClientId,
                                    peer->Url() + "/api/v1/oauth/token" });
    EXPECT_TRUE (juce::String (refresh.output).endsWith ("\n400")) << refresh.output;
    EXPECT_TRUE (juce::String (refresh.output).contains ("invalid_grant")) << refresh.output;
    // The body is discarded, which leaves the status as the whole output.
    const auto user = RunCurl ({ "-sS", "-o", "/dev/null", "-w", "%{http_code}", "-H", "Authorization: Bearer " + tokens.accessToken,
                                 peer->Url() + "/api/v1/user" });
    EXPECT_EQ (user.output, "401");
}

TEST_F (T3kSignInPeer, ATonePickedOnThePageComesBack)
{
    ASSERT_NO_FATAL_FAILURE (Begin ({ "--select-tone=77" }));
    t3k::FlowRequest request;
    request.kind = t3k::FlowRequest::SelectTone;
    const auto result = SignIn (request);
    ASSERT_TRUE (result.has_value());
    EXPECT_EQ (result->outcome, t3k::FlowResult::Completed) << result->error;
    EXPECT_EQ (result->toneId, "77");
    // The request kind reaches the service as the prompt parameter of the authorize URL.
    EXPECT_EQ ((*PeerLog (*peer).getArray())[0]["prompt"].toString(), "select_tone");
}

TEST_F (T3kSignInPeer, ACodeRedeemedWithTheWrongVerifierIsRefused)
{
    ASSERT_NO_FATAL_FAILURE (Begin ({}));
    // The steps of the flow are done by hand here, since the flow itself would redeem the code
    // with the matching verifier.
    t3k::LoopbackServer receiver;
    juce::String query;
    receiver.setRedirectHandler ([&] (juce::String q) { query = q; });
    ASSERT_TRUE (receiver.start());
    const auto pkce = t3k::makePkce();
    ASSERT_TRUE (pkce.has_value());
    // Set before the page is opened, so that the redirect carrying this state is recognised when
    // it arrives.
    receiver.expectState (pkce->state);
    const auto url = t3k::authorizeUrl (client->getBaseUrl(), client->getClientId(), receiver.redirectUri(), *pkce, {});
    pages.Open (url);
    ASSERT_TRUE (DispatchUntil ([&] { return query.isNotEmpty(); }));
    const auto code = t3k::parseRedirect (query).code;
    ASSERT_TRUE (code.isNotEmpty());

    const auto wrong = t3k::makePkce();
    std::optional<t3k::Result<t3k::Nothing>> answer;
    // The code and the redirect address are the right ones, so the verifier is the one thing the
    // server can object to.
    client->redeemCode (code, wrong->verifier, receiver.redirectUri(), [&] (t3k::Result<t3k::Nothing> r) { answer = r; });
    ASSERT_TRUE (DispatchUntil ([&] { return answer.has_value(); }, 60000));
    EXPECT_FALSE (answer->ok());
    EXPECT_EQ (answer->error.status, 400);
    EXPECT_EQ (answer->error.message, "grant request is invalid");
    EXPECT_FALSE (client->isConnected());
}

TEST_F (T3kSignInPeer, ShortLivedTokensAreRefreshedBeforeEveryRequestAndEachRotationKept)
{
    ASSERT_NO_FATAL_FAILURE (Begin ({ "--ttl=30" }));
    ASSERT_EQ (SignIn()->outcome, t3k::FlowResult::Completed);
    auto previous = client->getTokens();
    for (int i = 0; i < 3; ++i)
    {
        SCOPED_TRACE (i);
        EXPECT_EQ (UserOnWorker().response.status, 200);
        const auto now = client->getTokens();
        EXPECT_NE (now.refreshToken, previous.refreshToken);
        EXPECT_NE (now.accessToken, previous.accessToken);
        // Compares the next round with the latest rotation and not with the tokens from the
        // sign-in.
        previous = now;
    }
    const auto log = PeerLog (*peer);
    // One exchange at sign-in plus three refreshes, one for each user request.
    EXPECT_EQ (CountOf (log, "token"), 4);
    EXPECT_EQ (CountOf (log, "user"), 3);
}

// Each refresh rotates the refresh token, and the service revokes the whole grant when a
// rotated one comes back: requests that find the token expired together must refresh once.
TEST_F (T3kSignInPeer, ConcurrentRequestsPastTheExpiryRefreshOnce)
{
    ASSERT_NO_FATAL_FAILURE (Begin ({ "--ttl=3600" }));
    ASSERT_EQ (SignIn()->outcome, t3k::FlowResult::Completed);
    // Moves the client's clock by the token's full life of 3600 seconds, so it expires without any
    // waiting.
    clock.Set (clock.nowMs() + 3600 * 1000);
    // Each worker writes its own element, so no lock is needed as long as the vector keeps its
    // size. A -1 left over would mean a request that stored no status.
    std::vector<int> statuses (8, -1);
    std::vector<std::thread> workers;
    for (size_t i = 0; i < statuses.size(); ++i)
        workers.emplace_back ([&, i] { statuses[i] = client->performAuthorized ("GET", "/api/v1/user", {}, 30000).response.status; });
    for (auto& worker : workers)
        worker.join();
    Remember();
    for (const int status : statuses)
        EXPECT_EQ (status, 200);
    // One call for the sign-in and one refresh shared by the eight requests.
    EXPECT_EQ (CountOf (PeerLog (*peer), "token"), 2);
    EXPECT_TRUE (client->isConnected());
}

TEST_F (T3kSignInPeer, ARevokedRefreshTokenSignsTheAccountOut)
{
    ASSERT_NO_FATAL_FAILURE (Begin ({}));
    ASSERT_EQ (SignIn()->outcome, t3k::FlowResult::Completed);
    const auto tokens = client->getTokens();
    // Revoked with curl behind the client's back, so the client still believes in its tokens until
    // it tries to refresh.
    const auto revoked = RunCurl ({ "-sS", "-o", "/dev/null", "-w", "%{http_code}", "--data-urlencode", "token=" + tokens.refreshToken, "--data-urlencode",
                                    juce::String ("client_id=") + T3kClientRig::kClientId, peer->Url() + "/api/v1/oauth/revoke" });
    ASSERT_EQ (revoked.output, "200");
    // The sign-in has already raised changes, so the sign-out has to be seen as an increase over
    // this count.
    const int before = changes.count.load();

    const auto outcome = UserOnWorker();
    EXPECT_EQ (outcome.response.status, 401);
    EXPECT_FALSE (client->isConnected());
    EXPECT_TRUE (client->getTokens().refreshToken.isEmpty());
    EXPECT_TRUE (DispatchUntil ([&] { return changes.count.load() > before; }));
    // The refused refresh is the one token call after the sign-in's.
    EXPECT_EQ (CountOf (PeerLog (*peer), "token"), 2);
}

// The keyring is the desktop's: each process of the helper talks to the private one.
TEST_F (T3kSignInPeer, TheTokensAndEachRotationGoToTheKeyringAndAClientFromItWorks)
{
    if (! PrivateKeyring::ToolsInstalled())
        GTEST_SKIP() << "dbus-daemon, gnome-keyring or libsecret-tools missing (scripts/setup.sh installs them)";
    const PrivateKeyring keyring;
    ASSERT_TRUE (keyring.IsReady());
    // The server is started without Begin because the client lives in the helper's processes, not
    // in this one.
    peer = std::make_unique<T3kPeer> (std::vector<std::string> { "--ttl=30" });
    ASSERT_GT (peer->Port(), 0);
    const std::string helper = RW_TEST_HELPER_DIR "/t3k_keyring_helper";
    const auto url = peer->Url().toStdString();
    // The helper exits after signing in, so what the later runs know of the tokens comes from the
    // keyring.
    EXPECT_EQ (keyring.Run ({ helper, "peer-sign-in", url }, 90000).output, "outcome=0 connected=1 keyring=1\n");
    // Thirty seconds to live: each run refreshes first, and the keyring keeps the rotation.
    for (int run = 0; run < 2; ++run)
        EXPECT_EQ (keyring.Run ({ helper, "peer-user", url }, 90000).output, "status=200 rotated=1\n") << run;
    const auto log = PeerLog (*peer);
    // One exchange and two refreshes. The second run depends on the first having stored its
    // rotated refresh token, since a used one would be refused.
    EXPECT_EQ (CountOf (log, "token"), 3);
    EXPECT_EQ (CountOf (log, "user"), 2);
}
