#include "core/HttpClient.h"
#include "core/HttpFailure.h"

#include "support/LoopbackHttpServer.h"
#include "support/WaitFor.h"

#include <gtest/gtest.h>

#include <thread>

namespace
{
using Reply = LoopbackHttpServer::Reply;

HttpRequest Get (const juce::String& url)
{
    HttpRequest request;
    request.url = juce::URL (url);
    return request;
}

std::string BodyOf (const HttpResponse& response)
{
    return response.body.toString().toStdString();
}
} // namespace

// Issue 139: a refusal read as "could not reach": it names the address and the settings.
const juce::String kRefusedPlainHttp ("plain http is allowed only to this machine's addresses (127.0.0.1, localhost) named in UPDATE_HOST, SHAREWELL_ORIGIN, SHAREWELL_SIGNIN_ORIGIN or TONE3000_HOST");

TEST (HttpClient, AnErrorStatusKeepsItsBodyAndLowerCasedHeaderNames)
{
    LoopbackHttpServer server;
    auto reply = Reply::Json (404, "{\"error\": \"gone\"}");
    reply.headers.push_back ({ "X-Tone3000-Deprecations", "v0" });
    server.Route ("/a", reply);

    const auto response = HttpClient::Perform (Get (server.Url() + "/a?x=1"));
    EXPECT_EQ (response.status, 404);
    EXPECT_EQ (BodyOf (response), "{\"error\": \"gone\"}");
    EXPECT_TRUE (response.error.isEmpty());
    EXPECT_TRUE (response.headers.getAllKeys().contains ("x-tone3000-deprecations", false));
    EXPECT_EQ (response.headers["X-Tone3000-Deprecations"], "v0");
    ASSERT_EQ (server.RequestCount(), 1u);
    EXPECT_EQ (server.Requests()[0].target, "/a?x=1");
}

TEST (HttpClient, OnlyPostPutAndPatchCarryTheBodyAndHeadersGoOutAsGiven)
{
    LoopbackHttpServer server;
    server.SetHandler ([] (const LoopbackHttpServer::Request&) { return Reply::Json (200, "{}"); });
    const char* methods[] = { "POST", "PUT", "PATCH", "DELETE", "post", "GET" };
    for (const auto* method : methods)
    {
        auto request = Get (server.Url() + "/m");
        request.method = method;
        request.body = TextBody ("payload");
        request.headers.set ("Content-Type", "text/plain");
        request.headers.set ("X-One", "1");
        request.headers.set ("X-Two", "2\r\nX-Injected: yes");
        EXPECT_EQ (HttpClient::Perform (request).status, 200) << method;
    }
    const auto requests = server.Requests();
    ASSERT_EQ (requests.size(), 6u);
    for (size_t i = 0; i < requests.size(); ++i)
    {
        SCOPED_TRACE (methods[i]);
        EXPECT_EQ (requests[i].method, methods[i]);
        EXPECT_EQ (requests[i].body, i < 3 ? "payload" : "");
        EXPECT_EQ (requests[i].Header ("X-One"), "1");
        EXPECT_EQ (requests[i].Header ("X-Two"), "2X-Injected: yes");
        EXPECT_FALSE (requests[i].HasHeader ("X-Injected"));
    }
}

TEST (HttpClient, NoListenerGivesStatusZeroAndTheHostAlone)
{
    const PlainHttpBase named ("http://127.0.0.1:1");
    const auto response = HttpClient::Perform (Get ("http://127.0.0.1:1/path"));
    EXPECT_EQ (response.status, 0);
    EXPECT_EQ (response.error, "Could not reach 127.0.0.1");
    EXPECT_EQ (response.failure, HttpFailureKind::unreached);
    EXPECT_EQ (response.body.getSize(), 0u);
}

// issue 158: a server that took the request and never answered was said not to be reached.
TEST (HttpClient, AServerThatNeverAnswersIsToldApartFromOneNotThere)
{
    LoopbackHttpServer server;
    auto held = Reply::Json (200, "{}");
    held.holdBeforeHead = true;
    server.Route ("/silent", held);
    auto request = Get (server.Url() + "/silent");
    request.timeoutMs = 1000;
    const auto response = HttpClient::Perform (request);
    server.ReleaseHeld();
    EXPECT_EQ (response.status, 0);
    EXPECT_EQ (response.error, "No answer in time from 127.0.0.1");
    EXPECT_EQ (response.failure, HttpFailureKind::unanswered);
    EXPECT_EQ (DescribeHttpFailure (response), "the server did not answer");
    const PlainHttpBase closed ("http://127.0.0.1:1");
    EXPECT_EQ (DescribeHttpFailure (HttpClient::Perform (Get ("http://127.0.0.1:1/x"))), "the server could not be reached");
}

TEST (HttpClient, PlainHttpGoesOnlyToThisMachine)
{
    // Refused before any lookup: nothing leaves the machine.
    const auto response = HttpClient::Perform (Get ("http://example.invalid/x"));
    EXPECT_EQ (response.status, 0);
    EXPECT_EQ (response.error, "Refused http://example.invalid/: " + kRefusedPlainHttp);
    EXPECT_EQ (response.failure, HttpFailureKind::refused);
    EXPECT_TRUE (IsRefusal (response));

    EXPECT_TRUE (IsPermittedWebAddress (juce::URL ("https://example.invalid/")));
    EXPECT_TRUE (IsPermittedWebAddress (juce::URL ("http://localhost:8/")));
    EXPECT_FALSE (IsPermittedWebAddress (juce::URL ("http://127.0.0.2/")));
    EXPECT_FALSE (IsPermittedWebAddress (juce::URL ("ftp://127.0.0.1/")));
    EXPECT_FALSE (IsPermittedWebAddress (juce::URL ("file:///etc/passwd")));
}

TEST (HttpClient, RedirectsAreFollowedOnlyToPermittedAddresses)
{
    LoopbackHttpServer server;
    server.Route ("/a", Reply::Redirect (302, "/b"));
    server.Route ("/b", Reply::Json (200, "{\"at\": \"b\"}"));
    server.Route ("/away", Reply::Redirect (302, "http://127.0.0.2:" + std::to_string (server.Port()) + "/c"));
    server.Route ("/insecure", Reply::Redirect (307, "http://example.invalid/d"));

    auto request = Get (server.Url() + "/a");
    request.headers.set ("Authorization", "Bearer x");
    const auto followed = HttpClient::Perform (request);
    EXPECT_EQ (followed.status, 200);
    EXPECT_EQ (BodyOf (followed), "{\"at\": \"b\"}");

    const auto refused = HttpClient::Perform (Get (server.Url() + "/away"));
    EXPECT_EQ (refused.status, 0);
    EXPECT_EQ (refused.error, "Refused a redirect to http://127.0.0.2:" + juce::String (server.Port()) + "/: " + kRefusedPlainHttp);
    EXPECT_EQ (refused.failure, HttpFailureKind::refused);
    EXPECT_TRUE (IsRefusal (refused));

    EXPECT_EQ (HttpClient::Perform (Get (server.Url() + "/insecure")).error, "Refused a redirect to http://example.invalid/: " + kRefusedPlainHttp);

    const auto requests = server.Requests();
    ASSERT_EQ (requests.size(), 4u);
    EXPECT_EQ (requests[1].target, "/b");
    EXPECT_EQ (requests[1].Header ("Authorization"), "Bearer x");
}

TEST (HttpClient, AnswersPastTheLimitOrCutShortFail)
{
    LoopbackHttpServer server;
    server.Route ("/announced", Reply::Json (200, std::string (2000, 'a')));
    Reply unannounced;
    unannounced.raw = "HTTP/1.1 200 OK\r\nConnection: close\r\n\r\n" + std::string (3000, 'b');
    server.Route ("/unannounced", unannounced);
    auto cut = Reply::Json (200, std::string (500, 'c'));
    cut.truncateAfter = 100;
    server.Route ("/cut", cut);
    server.Route ("/fits", Reply::Json (200, std::string (1000, 'd')));

    struct CASE
    {
        const char* path;
        int status;
        const char* error;
        HttpFailureKind kind;
    };
    const CASE cases[] = {
        { "/announced", 0, "Answer too large from 127.0.0.1", HttpFailureKind::tooLarge },
        { "/unannounced", 0, "Answer too large from 127.0.0.1", HttpFailureKind::tooLarge },
        { "/cut", 0, "Answer cut short from 127.0.0.1", HttpFailureKind::cutShort },
        { "/fits", 200, "", HttpFailureKind::none },
    };
    for (const auto& c : cases)
    {
        auto request = Get (server.Url() + c.path);
        request.maxBodyBytes = 1000;
        const auto response = HttpClient::Perform (request);
        EXPECT_EQ (response.status, c.status) << c.path;
        EXPECT_EQ (response.error, c.error) << c.path;
        EXPECT_EQ (response.failure, c.kind) << c.path;
        EXPECT_EQ (response.body.getSize(), c.status == 200 ? 1000u : 0u) << c.path;
    }
}

TEST (HttpClient, CancellingTheGroupAbortsARunningExchangeAndRefusesLaterOnes)
{
    LoopbackHttpServer server;
    auto held = Reply::Json (200, "{}");
    held.holdBeforeBody = true;
    server.Route ("/held", held);

    HttpCancelGroup group;
    std::atomic<bool> done { false };
    HttpResponse response;
    std::thread worker ([&] {
        response = HttpClient::Perform (Get (server.Url() + "/held"), &group);
        done = true;
    });
    ASSERT_TRUE (WaitFor ([&] { return server.HeldCount() == 1; }, 30000));
    group.CancelAll();
    ASSERT_TRUE (WaitFor ([&] { return done.load(); }, 30000));
    worker.join();
    EXPECT_EQ (response.status, 0);
    EXPECT_FALSE (response.error.isEmpty());
    EXPECT_EQ (response.failure, HttpFailureKind::stopped);

    const auto later = HttpClient::Perform (Get (server.Url() + "/held"), &group);
    EXPECT_EQ (later.error, "Stopped before reaching 127.0.0.1");
    EXPECT_EQ (later.failure, HttpFailureKind::stopped);
    EXPECT_EQ (server.RequestCount(), 1u);
}

TEST (HttpClient, APauseOnTheGroupEndsWhenItIsCancelled)
{
    HttpCancelGroup group;
    EXPECT_FALSE (group.WaitForCancel (0));

    // Far longer than the test may take: only the cancel can end it.
    std::atomic<int> result { -1 };
    std::thread waiter ([&] { result = group.WaitForCancel (600000) ? 1 : 0; });
    group.CancelAll();
    ASSERT_TRUE (WaitFor ([&] { return result.load() != -1; }, 30000));
    waiter.join();
    EXPECT_EQ (result.load(), 1);
    EXPECT_TRUE (group.WaitForCancel (600000)); // already cancelled: at once
}

TEST (HttpClient, AServerThatStallsIsLeftAfterTheTimeOut)
{
    LoopbackHttpServer server;
    auto stalled = Reply::Json (200, "{}");
    stalled.holdBeforeBody = true;
    server.Route ("/stall", stalled);

    auto request = Get (server.Url() + "/stall");
    request.timeoutMs = 1000;
    const auto response = HttpClient::Perform (request);
    EXPECT_EQ (response.status, 0);
    EXPECT_EQ (response.error, "Answer cut short from 127.0.0.1");
    EXPECT_EQ (response.failure, HttpFailureKind::cutShort);
}

TEST (HttpClient, ProgressHearsEveryPieceAndItsNoStopsTheAnswer)
{
    LoopbackHttpServer server;
    server.Route ("/sized", Reply::Json (200, std::string (10000, 'a')));
    Reply unsized;
    unsized.raw = "HTTP/1.1 200 OK\r\nConnection: close\r\n\r\n" + std::string (5000, 'b');
    server.Route ("/unsized", unsized);

    for (const auto* path : { "/sized", "/unsized" })
    {
        auto request = Get (server.Url() + path);
        request.readPieceBytes = 4096;
        std::vector<std::pair<juce::int64, juce::int64>> heard;
        request.onProgress = [&] (juce::int64 received, juce::int64 total) {
            heard.emplace_back (received, total);
            return true;
        };
        const auto response = HttpClient::Perform (request);
        ASSERT_EQ (response.status, 200) << path;
        ASSERT_FALSE (heard.empty()) << path;
        EXPECT_EQ (heard.back().first, (juce::int64) response.body.getSize()) << path;
        EXPECT_EQ (heard.back().second, juce::String (path) == "/sized" ? 10000 : -1) << path;
        for (size_t i = 1; i < heard.size(); ++i)
            EXPECT_LE (heard[i].first - heard[i - 1].first, 4096) << path << " pieces of at most 4096 bytes";
    }

    auto stopped = Get (server.Url() + "/sized");
    stopped.readPieceBytes = 4096;
    stopped.onProgress = [] (juce::int64, juce::int64) { return false; };
    const auto response = HttpClient::Perform (stopped);
    EXPECT_EQ (response.status, 0);
    EXPECT_EQ (response.error, "Stopped the answer from 127.0.0.1");
    EXPECT_EQ (response.failure, HttpFailureKind::stopped);
    EXPECT_TRUE (response.body.isEmpty());
}

TEST (HttpClient, ReservedNamesAreNeverLookedUp)
{
    for (const auto* url : { "https://korrinaudio.example/rss/x.xml", "https://a.invalid/", "https://b.test/x" })
    {
        const auto response = HttpClient::Perform (Get (url));
        EXPECT_EQ (response.status, 0) << url;
        EXPECT_EQ (response.error, "Could not reach " + juce::URL (url).getDomain()) << url;
    }
}

// A URL with user information reads as loopback to JUCE while curl connects elsewhere: issue 111.
TEST (HttpClient, UserInformationNeverHidesWhereCurlGoes)
{
    LoopbackHttpServer named;
    LoopbackHttpServer hidden;
    hidden.LeaveUnnamed();
    hidden.Route ("/x", Reply::Json (200, "{}"));
    const auto a = std::to_string (named.Port());
    const auto b = std::to_string (hidden.Port());
    const std::string forms[] = {
        "http://127.0.0.1:" + a + "@127.0.0.1:" + b + "/x",
        "http://localhost:" + a + "@127.0.0.1:" + b + "/x",
        "http://user:secret@127.0.0.1:" + a + "/x",
        "http://localhost:1@192.0.2.2/x",
        "https://user@example.invalid/x",
    };
    named.Route ("/x", Reply::Json (200, "{}"));
    for (const auto& form : forms)
    {
        SCOPED_TRACE (form);
        EXPECT_FALSE (IsPermittedWebAddress (juce::URL (form)));
        EXPECT_FALSE (IsPermittedRequestAddress (juce::URL (form)));
        if (form.find ("192.0.2.2") != std::string::npos || form.rfind ("https", 0) == 0)
            continue; // never sent anywhere, even before the check existed
        const auto response = HttpClient::Perform (Get (form));
        EXPECT_EQ (response.status, 0);
        EXPECT_TRUE (response.error.startsWith ("Refused the address of ")) << response.error;

        named.Route ("/hop", Reply::Redirect (307, form));
        const auto redirected = HttpClient::Perform (Get (named.Url() + "/hop"));
        EXPECT_EQ (redirected.status, 0);
        EXPECT_TRUE (redirected.error.startsWith ("Refused a redirect to ")) << redirected.error;
    }
    EXPECT_EQ (hidden.RequestCount(), 0u);
    EXPECT_EQ (named.RequestCount(), 3u); // the three redirecting hops, nothing else
}

TEST (HttpClient, PlainHttpGoesOnlyToAnOriginASettingNames)
{
    LoopbackHttpServer first;
    LoopbackHttpServer second;
    second.LeaveUnnamed();
    first.Route ("/hop", Reply::Redirect (302, second.Url().toStdString() + "/end"));
    second.Route ("/end", Reply::Json (200, "{}"));

    const auto secondOrigin = "http://127.0.0.1:" + juce::String (second.Port()) + "/: ";
    EXPECT_EQ (HttpClient::Perform (Get (second.Url() + "/end")).error, "Refused " + secondOrigin + kRefusedPlainHttp);
    EXPECT_EQ (HttpClient::Perform (Get (first.Url() + "/hop")).error, "Refused a redirect to " + secondOrigin + kRefusedPlainHttp);
    EXPECT_EQ (second.RequestCount(), 0u);
    {
        const PlainHttpBase setting (second.Url() + "/api/");
        EXPECT_TRUE (setting.IsOpen());
        EXPECT_EQ (HttpClient::Perform (Get (first.Url() + "/hop")).status, 200);
        // The same host on another port is another origin.
        EXPECT_FALSE (IsPermittedRequestAddress (juce::URL ("http://127.0.0.1:" + juce::String (second.Port() == 1 ? 2 : 1) + "/")));
    }
    EXPECT_EQ (HttpClient::Perform (Get (second.Url() + "/end")).error, "Refused " + secondOrigin + kRefusedPlainHttp);
    EXPECT_EQ (second.RequestCount(), 1u);

    for (const auto* base : { "https://example.invalid", "http://192.0.2.2", "http://127.0.0.2:80", "http://x:y@127.0.0.1:5" })
        EXPECT_FALSE (PlainHttpBase (base).IsOpen()) << base;
}

// A server sending steadily, but slowly, held a worker for hours: issue 111.
TEST (HttpClient, ASteadyTrickleEndsAtTheDeadline)
{
    LoopbackHttpServer server;
    auto body = Reply::Json (200, std::string (1 << 20, 'a'));
    // Well over the stall limit (100 bytes in a second) even when the server thread is held
    // back, yet the body takes far longer than the deadline.
    body.trickleBytesPerSecond = 20000;
    server.Route ("/body", body);
    // (A trickled head needs no deadline: curl counts only the body against the stall limit.)
    auto request = Get (server.Url() + "/body");
    request.timeoutMs = 1000;
    request.deadlineMs = 2500;
    const auto response = HttpClient::Perform (request);
    EXPECT_EQ (response.status, 0);
    EXPECT_EQ (response.error, "No whole answer in time from 127.0.0.1");
    EXPECT_EQ (response.failure, HttpFailureKind::timedOut);
    EXPECT_TRUE (response.body.isEmpty());
    // A quick answer is not touched by its deadline.
    server.Route ("/quick", Reply::Json (200, "{}"));
    auto quick = Get (server.Url() + "/quick");
    quick.deadlineMs = 2500;
    EXPECT_EQ (HttpClient::Perform (quick).status, 200);
}

// curl decodes "%80" in a host: the raw bytes went into the framework's UTF-8 reader, which
// writes past its buffer on them (heap overflow under AddressSanitizer): issue 137.
TEST (HttpClient, AnAddressWhosePartsAreNotUtf8IsRefusedEverywhereItIsRead)
{
    juce::String longHost ("%80");
    for (int i = 0; i < 2000; ++i)
        longHost << "%C3%BF";
    const juce::String hosts[] = {
        "%80%C3%BF%C3%BF%C3%BF%C3%BF%C3%BF", // a stray continuation byte
        longHost,                            // the same, far past the framework's buffer
        "a%ED%A0%80b",                       // a surrogate
        "%C0%AElocalhost",                   // an overlong form
        "%EF%BB%BFlocalhost",                // a byte-order mark read as nothing
    };
    LoopbackHttpServer server;
    for (const auto& host : hosts)
    {
        SCOPED_TRACE (host.substring (0, 40).toStdString());
        for (const auto& form : { "https://" + host + "/x", "http://" + host + ":" + juce::String (server.Port()) + "/x" })
        {
            EXPECT_FALSE (IsPermittedWebAddress (juce::URL (form)));
            EXPECT_FALSE (IsPermittedRequestAddress (juce::URL (form)));
            // The base URL of a setting.
            EXPECT_FALSE (PlainHttpBase (form).IsOpen());
            EXPECT_EQ (HttpClient::Perform (Get (form)).error, "Refused the address of " + juce::URL (form).getDomain());

            server.Route ("/hop", Reply::Redirect (302, form.toStdString()));
            const auto redirected = HttpClient::Perform (Get (server.Url() + "/hop"));
            EXPECT_EQ (redirected.status, 0);
            EXPECT_EQ (redirected.error, "Refused a redirect to " + juce::URL (form).getDomain());
        }
    }
    // A host of UTF-8 is read as before.
    EXPECT_TRUE (IsPermittedWebAddress (juce::URL (juce::String (juce::CharPointer_UTF8 ("https://\xc3\xbfx.example/")))));
}
