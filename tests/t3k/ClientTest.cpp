/*
 * Checks the client's session from sign-in to revocation against a loopback HTTP server, including
 * refreshes, the keyring and work still in flight when the client goes. Fixture tests script the
 * server's replies, start work on a worker thread or through the asynchronous calls, then read the
 * request log and the client's tokens. Asynchronous results arrive through the message loop, so
 * those tests dispatch it while they wait. A reply held before its head keeps a request open while
 * the test signs out or destroys something. The keyring thread and closing tests run a helper
 * process and read its output and call log.
 */
#include "t3k/Client.h"

#include "support/T3kClientRig.h"
#include "support/ScriptedDialogs.h"
#include "support/TempFolder.h"
#include "support/WaitFor.h"
#include "t3k/AsyncScope.h"

#include <gtest/gtest.h>

#include <thread>

namespace
{
using Reply = LoopbackHttpServer::Reply;
using Request = LoopbackHttpServer::Request;

const std::string kTokenPath = "/api/v1/oauth/token";

class T3kClient : public ::testing::Test
{
protected:
    void TearDown() override
    {
        // The client goes first so that whatever its destructor logs is checked too; resetting a
        // pointer that a test already emptied does nothing. Test tokens carry SECRET in their text
        // so that a leak into the log is found here.
        rig.client.reset();
        for (const auto& line : rig.logger.Lines())
            EXPECT_FALSE (line.contains ("SECRET")) << line;
    }

    /** performAuthorized on a worker thread, as the pools call it. */
    t3k::AuthorizedResponse PerformOnWorker (const juce::String& method, const juce::String& path, const juce::String& body = {})
    {
        t3k::AuthorizedResponse outcome;
        // The join makes the outcome complete before it is returned. It also blocks the calling
        // thread, so performAuthorized has to finish without help from the message loop.
        std::thread worker ([&] { outcome = rig.client->performAuthorized (method, path, body, 30000); });
        worker.join();
        return outcome;
    }

    T3kClientRig rig;
};
} // namespace

TEST_F (T3kClient, AuthorisedRequestsCarryTheBearerAndJsonHeadersOnly)
{
    rig.SignIn (3600000);
    rig.server.Route ("/api/v1/user", Reply::Json (200, "{\"id\": 7}"));
    rig.server.Route ("/api/v1/things", Reply::Json (201, "{}"));

    EXPECT_EQ (PerformOnWorker ("GET", "/api/v1/user").response.status, 200);
    EXPECT_EQ (PerformOnWorker ("POST", "/api/v1/things", "{\"a\": 1}").response.status, 201);

    const auto requests = rig.server.Requests();
    ASSERT_EQ (requests.size(), 2u);
    for (const auto& request : requests)
    {
        EXPECT_EQ (request.Header ("Authorization"), "Bearer SECRET-access");
        EXPECT_EQ (request.Header ("Accept"), "application/json");
    }
    // The content type goes with a body: the GET has none, the POST names its JSON.
    EXPECT_FALSE (requests[0].HasHeader ("Content-Type"));
    EXPECT_EQ (requests[1].Header ("Content-Type"), "application/json");
    EXPECT_EQ (requests[1].body, "{\"a\": 1}");
}

TEST_F (T3kClient, ATokenWithAMinuteLeftIsUsedAndOneWithLessIsRefreshedFirst)
{
    rig.server.Route (kTokenPath, TokenReply ("SECRET-new", "SECRET-refresh2"));
    rig.server.Route ("/api/v1/user", Reply::Json (200, "{}"));

    // The limit is exact to the millisecond: 60000 left still counts as usable, 59999 below costs
    // a refresh before the request.
    rig.SignIn (60000);
    PerformOnWorker ("GET", "/api/v1/user");
    EXPECT_EQ (rig.server.CountOf (kTokenPath), 0u);

    // The refresh token holds a space and a plus to test the form encoding. A raw plus in a form
    // body reads as a space, so it has to go out as %2B.
    rig.SignIn (59999, "SECRET-old", "a b+c");
    PerformOnWorker ("GET", "/api/v1/user");
    ASSERT_EQ (rig.server.CountOf (kTokenPath), 1u);

    const auto requests = rig.server.Requests();
    // The log holds the first GET, then the refresh, then the second GET, which already carries
    // the new token.
    const auto& refresh = requests[1];
    // A base URL ending in "/" loses it: one "/" before "api".
    EXPECT_EQ (refresh.target, kTokenPath);
    EXPECT_EQ (refresh.method, "POST");
    EXPECT_EQ (refresh.body, std::string ("grant_type=refresh_token&refresh_token=a%20b%2Bc&client_id=") + T3kClientRig::kClientId);
    EXPECT_EQ (refresh.Header ("Content-Type"), "application/x-www-form-urlencoded");
    EXPECT_FALSE (refresh.HasHeader ("Authorization"));
    EXPECT_NE (refresh.Header ("Accept"), "application/json");
    EXPECT_EQ (requests[2].Header ("Authorization"), "Bearer SECRET-new");
    EXPECT_EQ (rig.client->getTokens().refreshToken, "SECRET-refresh2");
    EXPECT_EQ (rig.changes.count, 0);
}

TEST_F (T3kClient, TheExpiryComesFromExpiresInOrAnHour)
{
    // The expiresIn text goes into the token reply as seconds, and an empty one stands for a reply
    // without the field. validMs is the lifetime the client should derive: 0.5 seconds gives 500
    // ms, so the fraction must survive the conversion.
    struct CASE
    {
        std::string expiresIn;
        juce::int64 validMs;
    };
    const CASE cases[] = { { "", 3600000 }, { "0.5", 500 }, { "120", 120000 } };
    for (const auto& c : cases)
    {
        rig.server.Route (kTokenPath, TokenReply ("SECRET-a", "SECRET-r", c.expiresIn));
        // Signing in with no time left makes each pass refresh, whatever lifetime the previous
        // case stored. The user path has no reply of its own here, as only the stored expiry
        // matters.
        rig.SignIn (0);
        PerformOnWorker ("GET", "/api/v1/user");
        EXPECT_EQ (rig.client->getTokens().expiresAt, rig.clock.nowMs() + c.validMs) << c.expiresIn;
    }
}

TEST_F (T3kClient, TwoRequestsThatFindTheTokenExpiredCostOneRefresh)
{
    auto held = TokenReply ("SECRET-new", "SECRET-r2");
    // Holding the token reply keeps the refresh open while the second request comes in. Should
    // that request come later, it finds the new token and needs no refresh, so the count is one in
    // either order.
    held.holdBeforeHead = true;
    rig.server.Route (kTokenPath, held);
    rig.server.Route ("/api/v1/user", Reply::Json (200, "{}"));
    rig.SignIn (0);

    auto [first, firstDone] = T3kClientRig::Slot<t3k::User>();
    auto [second, secondDone] = T3kClientRig::Slot<t3k::User>();
    rig.client->getUser (firstDone);
    rig.client->getUser (secondDone);
    ASSERT_TRUE (WaitFor ([&] { return rig.server.HeldCount() == 1; }, 30000));
    rig.server.ReleaseHeld();
    ASSERT_TRUE (T3kClientRig::Await (first));
    ASSERT_TRUE (T3kClientRig::Await (second));

    EXPECT_TRUE ((*first)->ok());
    EXPECT_TRUE ((*second)->ok());
    EXPECT_EQ (rig.server.CountOf (kTokenPath), 1u);
    for (const auto& request : rig.server.Requests())
    {
        if (request.Path() == "/api/v1/user")
        {
            EXPECT_EQ (request.Header ("Authorization"), "Bearer SECRET-new");
        }
    }
}

TEST_F (T3kClient, ASecond401FailsWithTheSecondAnswersMessage)
{
    // The handler owns its count: the fixture's server, and its threads, outlive this body.
    rig.server.SetHandler ([asked = std::make_shared<std::atomic<int>> (0)] (const Request& request) {
        if (request.Path() == kTokenPath)
            return TokenReply ("SECRET-forced", "SECRET-r2");
        // The first 401 makes the client refresh although its token has an hour left, and ask
        // again with the new one. The second 401 is final, which gives three requests in all:
        // user, token, user.
        return Reply::Json (401, ++*asked == 1 ? "{\"error\": \"first\"}" : "{\"error\": \"second\"}");
    });
    rig.SignIn (3600000);

    auto [result, done] = T3kClientRig::Slot<t3k::User>();
    rig.client->getUser (done);
    ASSERT_TRUE (T3kClientRig::Await (result));
    ASSERT_FALSE ((*result)->ok());
    EXPECT_EQ ((*result)->error.status, 401);
    EXPECT_EQ ((*result)->error.message, "second");
    const auto requests = rig.server.Requests();
    ASSERT_EQ (requests.size(), 3u);
    EXPECT_EQ (requests[2].Header ("Authorization"), "Bearer SECRET-forced");
}

TEST_F (T3kClient, ARefusedRefreshSignsOutOnceAndSendsNothingMore)
{
    // A 400 is a verdict on the refresh token, so the session ends and the user request is never
    // sent. The 401 in the result is the client's own, as the server answered only with the 400.
    rig.server.Route (kTokenPath, Reply::Json (400, "{\"error\": \"invalid_grant\"}"));
    rig.SignIn (0);

    auto [result, done] = T3kClientRig::Slot<t3k::User>();
    rig.client->getUser (done);
    ASSERT_TRUE (T3kClientRig::Await (result));
    EXPECT_EQ ((*result)->error.status, 401);
    EXPECT_EQ ((*result)->error.message, "Not connected to TONE3000.");
    EXPECT_FALSE (rig.client->isConnected());
    EXPECT_EQ (rig.client->getTokens().accessToken, "");
    // The change message was posted before the result.
    EXPECT_EQ (rig.changes.count, 1);
    EXPECT_EQ (rig.server.CountOf ("/api/v1/user"), 0u);
}

TEST_F (T3kClient, ARefreshTheServiceCannotAnswerKeepsTheOldToken)
{
    // A 503 says nothing about the refresh token, so the session stays. The request then goes out
    // with the old access token even though its time has run out, and the service decides.
    rig.server.Route (kTokenPath, Reply::Json (503, "{}"));
    rig.server.Route ("/api/v1/user", Reply::Json (200, "{}"));
    rig.SignIn (0, "SECRET-old");

    PerformOnWorker ("GET", "/api/v1/user");
    EXPECT_EQ (rig.server.Requests().back().Header ("Authorization"), "Bearer SECRET-old");
    EXPECT_TRUE (rig.client->isConnected());
}

TEST_F (T3kClient, ATokenReplyWithoutBothTokensKeepsTheOldOnes)
{
    // Issue 83: such a reply used to sign the user out.
    rig.server.Route (kTokenPath, Reply::Json (200, "{\"access_token\": \"SECRET-only\"}"));
    rig.server.Route ("/api/v1/user", Reply::Json (200, "{}"));
    rig.SignIn (0, "SECRET-old", "SECRET-keep");

    // The old pair is kept whole: the lone new access token is not stored, nor used for the
    // request that prompted the refresh.
    PerformOnWorker ("GET", "/api/v1/user");
    EXPECT_EQ (rig.client->getTokens().refreshToken, "SECRET-keep");
    EXPECT_EQ (rig.server.Requests().back().Header ("Authorization"), "Bearer SECRET-old");
}

TEST_F (T3kClient, ARefreshInFlightAtSignOutDoesNotUndoIt)
{
    // Issue 83: the late refresh stored its tokens over the sign-out.
    auto held = TokenReply ("SECRET-late", "SECRET-late-r");
    held.holdBeforeHead = true;
    rig.server.Route (kTokenPath, held);
    rig.server.Route ("/api/v1/user", Reply::Json (200, "{}"));
    rig.SignIn (0);

    auto [result, done] = T3kClientRig::Slot<t3k::User>();
    rig.client->getUser (done);
    // The sign-out has to fall between the refresh being sent and its answer, so the test waits
    // until the server holds that request.
    ASSERT_TRUE (WaitFor ([&] { return rig.server.HeldCount() == 1; }, 30000));
    rig.client->signOut();
    rig.server.ReleaseHeld();
    ASSERT_TRUE (T3kClientRig::Await (result));

    // The late pair is discarded because the session it belonged to has ended, and the waiting
    // call fails as not connected instead of going out with it.
    EXPECT_FALSE (rig.client->isConnected());
    EXPECT_EQ (rig.client->getTokens().accessToken, "");
    EXPECT_EQ ((*result)->error.message, "Not connected to TONE3000.");
}

TEST_F (T3kClient, WithoutARefreshTokenTheClientIsSignedOut)
{
    // The access token still has an hour, but a pair without a refresh token counts as no session
    // at all, so the request fails before reaching the server.
    rig.client->setTokens ({ "SECRET-a", "", rig.clock.nowMs() + 3600000 }, false);
    EXPECT_FALSE (rig.client->isConnected());
    const auto outcome = PerformOnWorker ("GET", "/api/v1/user");
    EXPECT_EQ (outcome.error.status, 401);
    EXPECT_EQ (outcome.error.message, "Not connected to TONE3000.");
    EXPECT_EQ (rig.server.RequestCount(), 0u);
}

TEST_F (T3kClient, RedeemingACodeStoresTheTokensOrSaysWhyNot)
{
    // Status and message are those of the result's error; a success leaves them at 0 and empty. A
    // reply of 200 without usable tokens fails with status 200, so callers must test ok() and not
    // the status.
    struct CASE
    {
        Reply reply;
        int status;
        const char* message;
        bool connected;
    };
    // The message is the service's error field when there is one, otherwise token_exchange_failed.
    // The success has to come last, since its tokens stay and the failing cases expect a client
    // that is not connected.
    const CASE cases[] = {
        { Reply::Json (400, "{\"error\": \"invalid_grant\"}"), 400, "invalid_grant", false },
        { Reply::Json (500, ""), 500, "token_exchange_failed", false },
        // Issue 83: a reply without the refresh token passed for a sign-in.
        { Reply::Json (200, "{\"access_token\": \"SECRET-x\"}"), 200, "token_exchange_failed", false },
        { Reply::Json (200, "<html>"), 200, "token_exchange_failed", false },
        { TokenReply ("SECRET-in", "SECRET-in-r"), 0, "", true },
    };
    for (const auto& c : cases)
    {
        rig.server.Route (kTokenPath, c.reply);
        auto [result, done] = T3kClientRig::Slot<t3k::Nothing>();
        rig.client->redeemCode ("co de", "verifier", "http://127.0.0.1:5/cb", done);
        ASSERT_TRUE (T3kClientRig::Await (result));
        EXPECT_EQ ((*result)->ok(), c.connected) << c.message;
        EXPECT_EQ ((*result)->error.status, c.status) << c.message;
        EXPECT_EQ ((*result)->error.message, c.message);
        EXPECT_EQ (rig.client->isConnected(), c.connected) << c.message;
    }
    // The spaces, colons and slashes of the code and the redirect address are percent-encoded, so
    // "co de" arrives as co%20de.
    EXPECT_EQ (rig.server.Requests()[0].body,
               std::string ("grant_type=authorization_code&code=co%20de&code_verifier=verifier&redirect_uri=http%3A%2F%2F127.0.0.1%3A5%2Fcb&client_id=")
                   + T3kClientRig::kClientId);
    ASSERT_TRUE (DispatchUntil ([&] { return rig.changes.count == 1; }));
}

TEST_F (T3kClient, ARedeemAnsweredAfterTheClientWentIsDropped)
{
    // Issue 83: the completion stored tokens on a destroyed client. The answer is in (and
    // perhaps posted) before the client goes; either way nothing may run.
    struct NOTING_TRANSPORT final : t3k::HttpTransport
    {
        t3k::HttpResponse perform (const t3k::HttpRequest& request, HttpCancelGroup* group) override
        {
            auto response = HttpClient::Perform (request, group);
            answered = true;
            return response;
        }
        std::atomic<bool> answered { false };
    } transport;
    // Installed before the redeem so that its request passes through here.
    t3k::HttpTransport::install (&transport);
    rig.server.Route (kTokenPath, TokenReply ("SECRET-in", "SECRET-in-r"));
    bool called = false;
    rig.client->redeemCode ("c", "v", "http://127.0.0.1:5/cb", [&] (t3k::Result<t3k::Nothing>) { called = true; });
    ASSERT_TRUE (WaitFor ([&] { return transport.answered.load(); }, 30000));
    rig.client->removeChangeListener (&rig.changes);
    rig.client.reset();
    // The transport is a local of this test, so it is uninstalled before the test returns;
    // otherwise the installed pointer would outlast the object.
    t3k::HttpTransport::install (nullptr);
    // Anything already posted gets its chance to run now, so a completion that was not dropped
    // would set the flag.
    juce::MessageManager::getInstance()->runDispatchLoopUntil (200);
    EXPECT_FALSE (called);
}

TEST_F (T3kClient, TheDeprecationNoticeIsLoggedOnOneCleanLine)
{
    auto reply = Reply::Json (200, "{}");
    // The notice holds an escape sequence that clears a terminal. Only the control character is
    // removed; the printable "[2J" after it stays, as the expected line shows.
    reply.headers.push_back ({ "x-TONE3000-deprecations", "use v2\x1b[2J soon" });
    rig.server.Route ("/api/v1/user", reply);
    rig.SignIn (3600000);

    PerformOnWorker ("GET", "/api/v1/user");
    EXPECT_TRUE (rig.logger.Lines().contains ("[TONE3000] Deprecated API usage on /api/v1/user: use v2[2J soon"));
}

TEST_F (T3kClient, ABaseUrlThatIsNotHttpsIsRefusedUnlessLoopback)
{
    EXPECT_FALSE (t3k::Service::isAcceptableBaseUrl ("http://api.example.invalid"));
    EXPECT_TRUE (t3k::Service::isAcceptableBaseUrl ("https://api.example.invalid"));
    EXPECT_TRUE (t3k::Service::isAcceptableBaseUrl ("http://localhost:9"));
    EXPECT_TRUE (t3k::Service::builtIn().baseUrl.startsWith ("https://"));
    EXPECT_EQ (t3k::Service::builtIn().clientId.length(), 40);

    // A client takes the service's address when it is made, so the fixture's client is dropped and
    // a new one made after the change.
    rig.client.reset();
    rig.service.baseUrl = "http://api.example.invalid";
    t3k::Client client;
    client.setTokens ({ "SECRET-a", "SECRET-r", rig.clock.nowMs() + 3600000 }, false);
    t3k::AuthorizedResponse outcome;
    std::thread worker ([&] { outcome = client.performAuthorized ("GET", "/api/v1/user", {}, 30000); });
    worker.join();
    // Status 0 marks a failure without any HTTP answer: the address is refused before anything is
    // sent, even with a valid token. The message names just the host.
    EXPECT_EQ (outcome.error.status, 0);
    EXPECT_EQ (outcome.error.message, "Refused the address of api.example.invalid");
}

TEST_F (T3kClient, TheFirstClientIsTheInstanceUntilItGoes)
{
    EXPECT_EQ (t3k::Client::instance(), rig.client.get());
    auto later = std::make_unique<t3k::Client>();
    EXPECT_EQ (t3k::Client::instance(), rig.client.get());
    rig.client->removeChangeListener (&rig.changes);
    rig.client.reset();
    // The role does not pass on: with the first client gone there is no instance, although the
    // later one is still alive. A client made after both have gone takes the role again.
    EXPECT_EQ (t3k::Client::instance(), nullptr);
    later.reset();
    t3k::Client next;
    EXPECT_EQ (t3k::Client::instance(), &next);
}

TEST_F (T3kClient, DestroyingTheClientDropsQueuedAndRunningRequests)
{
    auto held = Reply::Json (200, "{}");
    held.holdBeforeHead = true;
    rig.server.Route ("/api/v1/user", held);
    rig.SignIn (3600000);

    int called = 0;
    for (int i = 0; i < 6; ++i)
        rig.client->getUser ([&] (t3k::Result<t3k::User>) { ++called; });
    // Four of the six calls run at once and two wait in the queue. The count has to be steady at
    // four before the client goes, or the total at the end would prove nothing.
    ASSERT_TRUE (WaitFor ([&] { return rig.server.HeldCount() == 4; }, 30000));
    rig.client->removeChangeListener (&rig.changes);
    // Nothing here releases the held replies, so the destructor has to abandon the four running
    // requests instead of waiting for answers. The two queued ones are never sent, which keeps the
    // server's count at four.
    rig.client.reset();
    juce::MessageManager::getInstance()->runDispatchLoopUntil (200);
    EXPECT_EQ (called, 0);
    EXPECT_EQ (rig.server.RequestCount(), 4u);
}

TEST_F (T3kClient, AnAnswerForAnOwnerThatWentIsPostedAndDropped)
{
    auto held = Reply::Json (200, "{\"id\": 3}");
    held.holdBeforeHead = true;
    rig.server.Route ("/api/v1/user", held);
    rig.SignIn (3600000);

    struct OWNER
    {
        t3k::AsyncScope scope;
    };
    auto owner = std::make_unique<OWNER>();
    bool ran = false;
    int posted = 0;
    // The wrapped callback runs only while the owner's scope lives. The outer one below belongs to
    // no scope and counts that the client delivered the result, so the test tells a dropped
    // callback from an answer that never came.
    auto wrapped = owner->scope.wrap ([&] (t3k::Result<t3k::User>) { ran = true; });
    // The wrapper is captured by copy because it has to outlive the owner, which is destroyed
    // before the answer comes.
    rig.client->getUser ([&, wrapped] (t3k::Result<t3k::User> result) mutable {
        ++posted;
        wrapped (std::move (result));
    });
    ASSERT_TRUE (WaitFor ([&] { return rig.server.HeldCount() == 1; }, 30000));
    owner.reset();
    rig.server.ReleaseHeld();
    ASSERT_TRUE (DispatchUntil ([&] { return posted == 1; }));
    EXPECT_FALSE (ran);
}

// Issue 111: a 307 or 308 from the token endpoint re-sent the code verifier or the refresh
// token to wherever it pointed.
TEST_F (T3kClient, TokenRequestsFollowNoRedirect)
{
    LoopbackHttpServer elsewhere;
    // The other server would answer with a complete token pair, so a redirect that was followed
    // would show as a sign-in as well as a request there.
    elsewhere.Route (kTokenPath, TokenReply ("SECRET-stolen", "SECRET-stolen-r"));
    rig.server.Route ("/api/v1/user", Reply::Json (200, "{}"));
    for (const int status : { 307, 308 })
    {
        SCOPED_TRACE (status);
        rig.server.Route (kTokenPath, Reply::Redirect (status, elsewhere.Url().toStdString() + kTokenPath));
        auto [result, done] = T3kClientRig::Slot<t3k::Nothing>();
        rig.client->redeemCode ("code", "SECRET-verifier", "http://127.0.0.1:5/cb", done);
        ASSERT_TRUE (T3kClientRig::Await (result));
        EXPECT_FALSE ((*result)->ok());
        // The redirect itself is the answer, so the error carries its 307 or 308.
        EXPECT_EQ ((*result)->error.status, status);

        rig.SignIn (0); // expired: the request refreshes first
        PerformOnWorker ("GET", "/api/v1/user");
        // A redirected refresh counts as no verdict on the token, so the session and its refresh
        // token are kept.
        EXPECT_EQ (rig.client->getTokens().refreshToken, "SECRET-refresh");
    }
    EXPECT_EQ (elsewhere.RequestCount(), 0u);
    // Two statuses, each with one redeem and one refresh.
    EXPECT_EQ (rig.server.CountOf (kTokenPath), 4u);
}

TEST_F (T3kClient, RevocationGoesOnlyToAnEndpointOnTheServicesOwnOrigin)
{
    LoopbackHttpServer elsewhere;
    elsewhere.Route ("/revoke", Reply::Json (200, "{}"));
    // metadataAsks and revocations are the requests one sign-out should cause: how many metadata
    // documents it asks for, and how many tokens it then revokes.
    struct CASE
    {
        std::string metadataPath;
        std::string endpoint;
        size_t metadataAsks;
        size_t revocations;
    };
    const auto here = rig.server.Url().toStdString() + "/api/v1/oauth/revoke";
    // The client asks for the oauth-authorization-server document first and for
    // openid-configuration only when that fails, hence one ask or two. Two revocations are the
    // refresh and the access token. An endpoint on another server, or none at all, gets neither
    // token.
    const CASE cases[] = {
        { "/.well-known/oauth-authorization-server", here, 1, 2 },
        { "/.well-known/openid-configuration", here, 2, 2 },
        { "/.well-known/openid-configuration", elsewhere.Url().toStdString() + "/revoke", 2, 0 },
        { "/.well-known/none", "", 2, 0 },
    };
    // Counts requests whose path starts with the prefix: rfind from position 0 can match only at
    // the start.
    const auto countOf = [&] (const char* prefix) {
        size_t count = 0;
        for (const auto& request : rig.server.Requests())
            count += request.Path().rfind (prefix, 0) == 0 ? 1 : 0;
        return count;
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.metadataPath + " " + c.endpoint);
        // The case is captured by copy because the fixture's server, which keeps the handler,
        // outlives the array in this body.
        rig.server.SetHandler ([c] (const Request& request) {
            if (request.Path() == c.metadataPath)
                return Reply::Json (200, "{\"revocation_endpoint\": \"" + c.endpoint + "\"}");
            if (request.Path() == "/api/v1/oauth/revoke")
                return Reply::Json (200, "{}");
            return Reply::Json (404, "{}");
        });
        // The server's log runs on through the cases, so the counts from before the sign-out are
        // subtracted from those after it.
        const auto asked = countOf ("/.well-known/");
        const auto revoked = countOf ("/api/v1/oauth/revoke");
        rig.SignIn (3600000, "SECRET-access", "SECRET-refresh");
        rig.client->signOut();
        // The sign-out takes effect at once on this side, while its requests to the service are
        // still to come.
        EXPECT_FALSE (rig.client->isConnected());
        EXPECT_EQ (rig.client->lastSessionEnd(), t3k::Client::SessionEnd::signedOut);
        ASSERT_TRUE (WaitFor ([&] { return countOf ("/.well-known/") - asked == c.metadataAsks && countOf ("/api/v1/oauth/revoke") - revoked == c.revocations; },
                              30000));
    }
    // The waits above end as soon as the counts match, so this gives a surplus request time to
    // show before the whole list is compared.
    juce::MessageManager::getInstance()->runDispatchLoopUntil (200);
    std::vector<std::string> revoked;
    for (const auto& request : rig.server.Requests())
        if (request.Path() == "/api/v1/oauth/revoke")
        {
            revoked.push_back (request.FormField ("token_type_hint") + ":" + request.FormField ("token"));
            EXPECT_EQ (request.FormField ("client_id"), T3kClientRig::kClientId);
        }
    // The first two cases each revoke the refresh token before the access token; the last two add
    // nothing.
    EXPECT_EQ (revoked, (std::vector<std::string> { "refresh_token:SECRET-refresh", "access_token:SECRET-access",
                                                    "refresh_token:SECRET-refresh", "access_token:SECRET-access" }));
    EXPECT_EQ (elsewhere.RequestCount(), 0u);
}

// A sign-out whose revocation got no answer left the tokens live at the service: no answer
// and the service's own failure go again, a refusal does not.
TEST_F (T3kClient, ARevocationThatGotNoAnswerGoesAgainAndARefusedOneDoesNot)
{
    // first answers the first revocation, and later ones get a 200. revoked lists the token hints
    // the server should see, in order.
    struct CASE
    {
        const char* name;
        Reply first;
        std::vector<std::string> revoked;
    };
    Reply dropped = Reply::Json (200, "{}");
    dropped.truncateAfter = 0;
    // With a 503 the refresh token goes twice, first to the 503 and then to a 200, before the
    // access token: three requests. A 400 settles the matter, so the client moves straight on: two
    // requests.
    const CASE cases[] = {
        { "dropped", dropped, { "refresh_token", "refresh_token", "access_token" } },
        { "503", Reply::Json (503, "{}"), { "refresh_token", "refresh_token", "access_token" } },
        { "400", Reply::Json (400, "{\"error\": \"invalid_request\"}"), { "refresh_token", "access_token" } },
    };
    // Each case makes its own server and client, so the fixture's client goes first.
    rig.client->removeChangeListener (&rig.changes);
    rig.client.reset();
    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.name);
        // Before the case's server: its threads run the handler until it has gone.
        std::mutex mutex;
        std::vector<std::string> revoked;
        LoopbackHttpServer server;
        const auto endpoint = server.Url().toStdString() + "/api/v1/oauth/revoke";
        server.SetHandler ([&] (const Request& request) {
            if (request.Path() == "/.well-known/oauth-authorization-server")
                return Reply::Json (200, "{\"revocation_endpoint\": \"" + endpoint + "\"}");
            if (request.Path() != "/api/v1/oauth/revoke")
                return Reply::Json (404, "{}");
            // The handler runs on the server's threads while the test thread reads the list, so
            // both sides take the lock.
            const std::lock_guard lock (mutex);
            revoked.push_back (request.FormField ("token_type_hint"));
            return revoked.size() == 1 ? c.first : Reply::Json (200, "{}");
        });
        // A client of the case's server: the client takes the service's address when made.
        rig.service.baseUrl = server.Url() + "/";
        rig.client = std::make_unique<t3k::Client>();
        rig.client->addChangeListener (&rig.changes);
        rig.SignIn (3600000, "SECRET-access", "SECRET-refresh");
        rig.client->signOut();
        // Returns a copy made under the lock, so the caller can compare it while the handler goes
        // on adding.
        const auto seen = [&] {
            const std::lock_guard lock (mutex);
            return revoked;
        };
        // Waiting for at least the expected number lets a surplus request through to the exact
        // comparison below, where it fails the case.
        ASSERT_TRUE (WaitFor ([&] { return seen().size() >= c.revoked.size(); }, 30000)) << seen().size();
        // Gone, the client sends nothing more: what it sent is all it would have.
        rig.client->removeChangeListener (&rig.changes);
        rig.client.reset();
        EXPECT_EQ (seen(), c.revoked);
    }
}

// Issue 111: with no keyring, the sign-in silently lasted only until the app quit.
TEST_F (T3kClient, WithoutAKeyringTheFirstSignInSaysItLastsOnlyThisRun)
{
    ScriptedDialogs dialogs;
    rig.server.Route (kTokenPath, TokenReply ("SECRET-in", "SECRET-in-r"));
    // Two sign-ins in one run must bring up one notice, so the second has to know that the first
    // already told the user.
    for (int i = 0; i < 2; ++i)
    {
        auto [result, done] = T3kClientRig::Slot<t3k::Nothing>();
        rig.client->redeemCode ("code", "verifier", "http://127.0.0.1:5/cb", done);
        ASSERT_TRUE (T3kClientRig::Await (result));
        ASSERT_TRUE ((*result)->ok());
    }
    ASSERT_TRUE (DispatchUntil ([&] { return ! dialogs.GetShown().empty(); }));
    // The wait above ends at the first notice; this gives a second one time to appear before the
    // count.
    juce::MessageManager::getInstance()->runDispatchLoopUntil (200);
    ASSERT_EQ (dialogs.GetShown().size(), 1u);
    EXPECT_EQ (dialogs.GetShown()[0].text, "No desktop keyring could keep your TONE3000 sign-in, so it lasts only until you quit the app.");
}

// Issue 111: the keyring was read when the client was made and written on sign-in and
// sign-out, each time on the message thread, which waited for the secret service.
TEST (T3kClientKeyring, TheKeyringIsNeverCalledOnTheMessageThread)
{
    TempFolder folder;
    const auto log = folder.Get().getChildFile ("calls.txt");
    juce::ChildProcess helper;
    // The helper is started through env because ChildProcess takes only an argument list, and so
    // the log variable is set for the helper alone.
    ASSERT_TRUE (helper.start (juce::StringArray { "/usr/bin/env", "RW_FAKE_SECRET_LOG=" + log.getFullPathName(),
                                                   RW_TEST_HELPER_DIR "/t3k_keyring_helper", "--library",
                                                   RW_TEST_HELPER_DIR "/libfake-secret.so", "keyring-threads" }));
    // Reading all output blocks until the helper has ended, so the call log is complete when it is
    // loaded.
    EXPECT_EQ (helper.readAllProcessOutput(), "done\n");
    const auto calls = juce::StringArray::fromLines (log.loadFileAsString().trim());
    // The load, and the last of the writes at least.
    EXPECT_TRUE (calls.contains ("lookup other")) << calls.joinIntoString (", ");
    EXPECT_GE (calls.size(), 2);
    // Each log line is a call followed by the thread it ran on, and "other" is any thread but the
    // message thread.
    for (const auto& call : calls)
        EXPECT_TRUE (call.endsWith (" other")) << call;
}

// Issue 137: the client's destructor waited for the keyring's write, so closing the browser
// right after a sign-in froze for as long as the secret service took (for good on an
// unlock prompt nobody answers). The library's store waits for a file the helper makes only
// once the client is gone.
TEST (T3kClientKeyring, ClosingTheClientDoesNotWaitForTheKeyringAndSaysTheSignInMayNotBeKept)
{
    TempFolder folder;
    const auto log = folder.Get().getChildFile ("calls.txt");
    const auto gate = folder.Get().getChildFile ("gate");
    juce::ChildProcess helper;
    ASSERT_TRUE (helper.start (juce::StringArray { "/usr/bin/env", "RW_FAKE_SECRET_LOG=" + log.getFullPathName(),
                                                   "RW_FAKE_SECRET_GATE=" + gate.getFullPathName(), RW_TEST_HELPER_DIR "/t3k_keyring_helper",
                                                   "--library", RW_TEST_HELPER_DIR "/libfake-secret.so", "close-while-storing",
                                                   gate.getFullPathName(), log.getFullPathName() }));
    // The wait has a limit and comes before the output is read, since reading blocks until the
    // helper ends and would hang along with a destructor that waits for the keyring.
    const bool finished = helper.waitForProcessToFinish (90000);
    if (! finished)
    {
        helper.kill();
        // Making the gate file lets a store that still waits for it go on.
        gate.create();
    }
    ASSERT_TRUE (finished) << "the client's destructor waited for the keyring";
    EXPECT_EQ (helper.readAllProcessOutput(), "closed-while-storing=1 told=The desktop keyring had not yet answered when TONE3000 closed, "
                                              "so your sign-in may last only until you quit the app.\n");
    // The write outlives the client: once the gate opens it still completes, away from the message
    // thread.
    EXPECT_TRUE (juce::StringArray::fromLines (log.loadFileAsString()).contains ("stored other"));
}
