/*
 * Exercises the HTTP client in three ways: an asynchronous send against a local server,
 * destruction with requests still outstanding, and a blocking call through a substitute transport.
 * The asynchronous answers need the message loop to run, so those tests pump it before they check
 * what the callback recorded.
 */
#include "t3k/Http.h"

#include "support/DispatchUntil.h"
#include "support/LoopbackHttpServer.h"
#include "support/WaitFor.h"

#include <gtest/gtest.h>

namespace
{
t3k::HttpRequest Get (const juce::String& url)
{
    t3k::HttpRequest request;
    request.url = juce::URL (url);
    return request;
}
} // namespace

TEST (T3kHttp, SendAnswersOnTheMessageThreadWithTheStatusAsItCame)
{
    LoopbackHttpServer server;
    server.Route ("/gone", LoopbackHttpServer::Reply::Json (404, "{\"error\": \"no\"}"));
    t3k::Http http;
    std::optional<t3k::HttpResponse> answer;
    bool onMessageThread = false;
    http.send (Get (server.Url() + "/gone"), [&] (t3k::HttpResponse response) {
        onMessageThread = juce::MessageManager::getInstance()->isThisTheMessageThread();
        answer = std::move (response);
    });
    ASSERT_TRUE (DispatchUntil ([&] { return answer.has_value(); }));
    EXPECT_TRUE (onMessageThread);
    // An HTTP failure status still counts as an answer: 404 arrives with its body, and the error
    // text stays empty.
    EXPECT_EQ (answer->status, 404);
    EXPECT_EQ (answer->body.toString(), "{\"error\": \"no\"}");
    EXPECT_TRUE (answer->error.isEmpty());
}

TEST (T3kHttp, DestroyedWithASendQueuedBehindFourSlowOnesItNeverCallsBack)
{
    LoopbackHttpServer server;
    auto slow = LoopbackHttpServer::Reply::Json (200, "{}");
    slow.holdBeforeHead = true;
    server.Route ("/slow", slow);
    // Declared outside the client's scope because the callbacks hold a reference to it.
    int called = 0;
    {
        t3k::Http http;
        for (int i = 0; i < 5; ++i)
            http.send (Get (server.Url() + "/slow"), [&] (t3k::HttpResponse) { ++called; });
        // Four requests are now held at the server and the fifth is still queued, which is the
        // state the client must be destroyed in.
        ASSERT_TRUE (WaitFor ([&] { return server.HeldCount() == 4; }, 30000));
    }
    // Gives a callback that was already posted the chance to run and be counted.
    juce::MessageManager::getInstance()->runDispatchLoopUntil (200);
    EXPECT_EQ (called, 0);
    EXPECT_EQ (server.RequestCount(), 4u);
}

TEST (T3kHttp, PerformGoesThroughTheInstalledTransport)
{
    struct CANNED final : t3k::HttpTransport
    {
        t3k::HttpResponse perform (const t3k::HttpRequest& request, HttpCancelGroup*) override
        {
            // Passing true keeps the query, so "?y=1" is part of the comparison.
            seen = request.url.toString (true);
            t3k::HttpResponse response;
            response.status = 418;
            return response;
        }
        juce::String seen;
    } canned;
    t3k::HttpTransport::install (&canned);
    const auto response = t3k::Http::perform (Get ("https://api.example.invalid/x?y=1"));
    // The transport is a local object, so it is uninstalled before it goes out of scope.
    t3k::HttpTransport::install (nullptr);
    EXPECT_EQ (response.status, 418);
    EXPECT_EQ (canned.seen, "https://api.example.invalid/x?y=1");
}
