/*
 * Drives t3k::CaptureClient against a loopback HTTP server and checks both directions: the request
 * each call puts on the wire, and the result or error its callback gets. Await runs one call to
 * its end before the next starts, so recorded requests can be compared by position. Error wording
 * is checked without a server, on responses built by hand. The last two tests look at lifetime and
 * transport settings: what becomes of queued calls when the client is destroyed, and the time-out
 * each kind of call asks for.
 */
#include "support/T3kCaptureFixture.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace
{
using Reply = LoopbackHttpServer::Reply;

class T3kCaptureClient : public T3kCaptureFixture
{
};

// Hands a made-up response straight to the static errorFromResponse, so status and body can be
// paired freely.
t3k::Error ErrorOf (int status, const std::string& body)
{
    HttpResponse response;
    response.status = status;
    response.body = TextBody (juce::String::fromUTF8 (body.c_str()));
    return t3k::CaptureClient::errorFromResponse (response);
}
} // namespace

TEST_F (T3kCaptureClient, CallsGoOutAsTheTableSays)
{
    // One answer serves five different calls because each parser picks out its own keys: id for
    // the tone, trainings for the page, status for the retry. The DELETE gets 204 with no body,
    // which has to count as success.
    rig.server.SetHandler ([] (const LoopbackHttpServer::Request& request) {
        if (request.method == "DELETE")
            return Reply::Json (204, "");
        return Reply::Json (200, "{\"id\": 7, \"tone_id\": 42, \"trainings\": [], \"status\": \"running\"}");
    });
    t3k::ToneFields fields;
    fields.gear = "amp";
    fields.format = "nam";
    const auto tone = Await<t3k::Tone> ([&] (auto cb) { capture->createTone (fields, cb); });
    ASSERT_TRUE (tone.ok());
    EXPECT_EQ (tone.value->id, 7);
    EXPECT_TRUE (Await<t3k::Nothing> ([&] (auto cb) { capture->deleteTone (42, cb); }).ok());
    EXPECT_TRUE (Await<t3k::Training> ([&] (auto cb) { capture->getTraining (7, cb); }).ok());
    EXPECT_EQ (Await<t3k::RetriedTraining> ([&] (auto cb) { capture->retryTraining (7, false, cb); }).value->status, "running");
    EXPECT_TRUE (Await<t3k::Page<t3k::Training>> ([&] (auto cb) { capture->listTrainings ({ 2, 0, 42, {} }, cb); }).ok());
    EXPECT_TRUE (Await<t3k::Model> ([&] (auto cb) { capture->updateModel (9, {}, cb); }).ok());

    const auto requests = rig.server.Requests();
    // Has to be an ASSERT: the loop below runs to requests.size() and indexes the six-row table
    // with it.
    ASSERT_EQ (requests.size(), 6u);
    struct EXPECTED
    {
        const char* method;
        const char* target;
        const char* body;
    };
    // Rows stand in the order of the calls above. A retry with false and an empty model patch
    // still send {}, not an empty body. Of the list query { 2, 0, 42, {} } only the page and the
    // tone id reach the address; the 0 and the empty last member leave no parameter.
    const EXPECTED expected[] = {
        { "POST", "/api/v1/tones", "{\"title\": \"\", \"gear\": \"amp\", \"format\": \"nam\", \"is_public\": false}" },
        { "DELETE", "/api/v1/tones/42", "" },
        { "GET", "/api/v1/trainings/7", "" },
        { "POST", "/api/v1/trainings/7/retry", "{}" },
        { "GET", "/api/v1/trainings?page=2&tone_id=42", "" },
        { "PATCH", "/api/v1/models/9", "{}" },
    };
    for (size_t i = 0; i < requests.size(); ++i)
    {
        SCOPED_TRACE (expected[i].target);
        EXPECT_EQ (requests[i].method, expected[i].method);
        EXPECT_EQ (requests[i].target, expected[i].target);
        EXPECT_EQ (requests[i].body, expected[i].body);
        EXPECT_EQ (requests[i].Header ("Authorization"), "Bearer SECRET-access");
        // The first character of the expected body is 0 just when that body is empty, so a
        // Content-Type is demanded with a body and forbidden without one.
        EXPECT_EQ (requests[i].HasHeader ("Content-Type"), *expected[i].body != 0);
    }
}

TEST_F (T3kCaptureClient, ErrorAnswersKeepTheServicesWordsCodeAndCap)
{
    ::setenv ("TZ", "UTC", 1);
    ::tzset();
    // The zone is pinned above because the lift time is shown as a calendar day: 12:00 UTC on
    // March 5 is already March 6 on a clock 13 hours ahead.
    struct CASE
    {
        int status;
        const char* body;
        const char* message;
        const char* code;
    };
    // error_description is taken before error, and the code comes only from the code key. lifts_on
    // adds a sentence after the message, or stands alone if there is none; a date that does not
    // parse is quoted as it came. A body that is not JSON, or holds nulls, gives empty texts
    // rather than the word null.
    const CASE cases[] = {
        { 400, "{\"error\": \"e\", \"error_description\": \"described\"}", "described", "" },
        { 422, "{\"error\":\"title_required\"}", "title_required", "" },
        { 429, "{\"error_description\": \"Quota\", \"code\": \"quota_exceeded\", \"lifts_on\": \"2026-03-05T12:00:00Z\"}",
          "Quota The cap lifts on March 05, 2026.", "quota_exceeded" },
        { 429, "{\"lifts_on\": \"2026-03-05T12:00:00Z\"}", "The cap lifts on March 05, 2026.", "" },
        { 429, "{\"lifts_on\": \"soon\"}", "The cap lifts on soon.", "" },
        { 500, "<html>not json</html>", "", "" },
        { 400, "{\"error\": null, \"code\": null}", "", "" },
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.body);
        const auto error = ErrorOf (c.status, c.body);
        EXPECT_EQ (error.status, c.status);
        EXPECT_EQ (error.message, c.message);
        EXPECT_EQ (error.code, c.code);
    }
}

TEST_F (T3kCaptureClient, FailuresReachTheCallerAsErrors)
{
    rig.server.Route ("/api/v1/tones", Reply::Json (422, "{\"error\":\"title_required\"}"));
    auto tone = Await<t3k::Tone> ([&] (auto cb) { capture->createTone ({}, cb); });
    EXPECT_EQ (tone.error.status, 422);
    EXPECT_EQ (tone.error.message, "title_required");

    // A proxy's page with 200 is no new tone 0 for a write; a read takes its defaults.
    rig.server.Route ("/api/v1/tones", Reply { 200, { { "Content-Type", "text/html" } }, "<html>hi</html>" });
    tone = Await<t3k::Tone> ([&] (auto cb) { capture->createTone ({}, cb); });
    // The status stays 200 on this error, so a caller has to ask ok() and not judge by the status.
    EXPECT_EQ (tone.error.status, 200);
    EXPECT_EQ (tone.error.message, "Unexpected response from TONE3000.");
    rig.server.Route ("/api/v1/trainings/3", Reply { 200, { { "Content-Type", "text/html" } }, "<html>hi</html>" });
    const auto training = Await<t3k::Training> ([&] (auto cb) { capture->getTraining (3, cb); });
    ASSERT_TRUE (training.ok());
    EXPECT_EQ (training.value->id, 0);

    // Once signed out, the 401 is made up by the client itself: the count of service requests does
    // not move.
    const auto before = rig.ServiceRequestCount();
    rig.client->signOut();
    const auto signedOut = Await<t3k::Nothing> ([&] (auto cb) { capture->deleteModel (5, cb); });
    EXPECT_EQ (signedOut.error.status, 401);
    EXPECT_EQ (signedOut.error.message, "Not connected to TONE3000.");
    EXPECT_EQ (rig.ServiceRequestCount(), before);
}

TEST_F (T3kCaptureClient, DestroyedWithCallsQueuedItCallsNoneOfThemBack)
{
    // Real time only so that the two running calls are still running when the client goes;
    // a margin no loaded machine comes near.
    auto slow = Reply::Json (200, "{}");
    slow.delayBeforeHeadMs = 5000;
    rig.server.Route ("/api/v1/trainings/1", slow);
    int calls = 0;
    // Two take the pool's two threads; the rest wait in its queue.
    for (int i = 0; i < 6; ++i)
        capture->getTraining (1, [&] (t3k::Result<t3k::Training>) { ++calls; });
    // Two requests at the server prove that both pool threads are busy, so the other four calls
    // are certainly still queued when the client goes.
    ASSERT_TRUE (DispatchUntil ([&] { return rig.server.RequestCount() == 2; }));
    capture.reset();
    // Gives callbacks that were already posted a chance to run; without it a stray one would go
    // unnoticed.
    juce::MessageManager::getInstance()->runDispatchLoopUntil (50);
    // The two running calls may or may not report back, hence at most 2 and not an exact number.
    // The server's count is exact: the queued calls were dropped, not sent during destruction.
    EXPECT_LE (calls, 2);
    EXPECT_EQ (rig.server.CountOf ("/api/v1/trainings/1"), 2u);
}

TEST_F (T3kCaptureClient, EachCallHasItsOwnTimeOutAndPutsFollowNoRedirect)
{
    // Passes every request on to the loopback server, keeping what the client asked for.
    struct RECORDING final : t3k::HttpTransport
    {
        // The lock covers only the note taken, not the network call, so one slow request does not
        // hold up another.
        t3k::HttpResponse perform (const t3k::HttpRequest& request, HttpCancelGroup* group) override
        {
            {
                const std::lock_guard lock (mutex);
                seen.push_back (request);
            }
            return HttpClient::Perform (request, group);
        }
        std::mutex mutex;
        std::vector<t3k::HttpRequest> seen;
    } transport;
    // The installed pointer is to a local object and has to be taken out before this test returns.
    // Up to that point the checks are EXPECTs, which do not leave the function early.
    t3k::HttpTransport::install (&transport);
    rig.server.SetHandler ([] (const LoopbackHttpServer::Request&) { return Reply::Json (200, "{\"id\": 1}"); });
    EXPECT_TRUE (Await<t3k::Tone> ([&] (auto cb) { capture->createTone ({}, cb); }).ok());
    EXPECT_TRUE (Await<t3k::StartedTrainings> ([&] (auto cb) { capture->startTrainings ({}, cb); }).ok());
    t3k::UploadTicket ticket;
    ticket.url = rig.server.Url() + "/slot";
    EXPECT_TRUE (Await<t3k::Nothing> ([&] (auto cb) { capture->putUpload (ticket, TextBody ("x"), cb); }).ok());
    t3k::HttpTransport::install (nullptr);

    // In call order: creating a tone gets 30 s, starting trainings 180 s and this one-byte upload
    // 60 s. The upload also allows no redirects, so a 3xx answer comes back as it is.
    ASSERT_EQ (transport.seen.size(), 3u);
    EXPECT_EQ (transport.seen[0].timeoutMs, 30000);
    EXPECT_EQ (transport.seen[1].timeoutMs, 180000);
    EXPECT_EQ (transport.seen[2].timeoutMs, 60000);
    EXPECT_EQ (transport.seen[2].maxRedirects, 0);
    EXPECT_EQ (transport.seen[2].maxBodyBytes, 1024 * 1024);
    EXPECT_EQ (transport.seen[2].method, "PUT");
}
