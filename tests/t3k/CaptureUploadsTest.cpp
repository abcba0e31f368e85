/*
 * Checks the two steps of an upload on loopback servers: asking the service for tickets, then
 * sending the bytes to the address each ticket names. The service is played by a handler that
 * counts the uploads in the request body and answers with tickets pointing back at the same
 * server. Each helper waits for its callback, so a test can look at the recorded requests straight
 * after a call. An error with status 0 is one where no HTTP answer was involved; other errors
 * carry the status that came back.
 */
#include "support/T3kCaptureFixture.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

namespace
{
using Reply = LoopbackHttpServer::Reply;
using Request = LoopbackHttpServer::Request;

class T3kCaptureUploads : public T3kCaptureFixture
{
protected:
    t3k::Result<juce::Array<t3k::UploadTicket>> Slots (const juce::Array<t3k::UploadRequest>& requests)
    {
        return Await<juce::Array<t3k::UploadTicket>> ([&] (auto callback) { capture->requestUploads (requests, callback); });
    }

    t3k::Result<t3k::Nothing> Put (const t3k::UploadTicket& ticket, const juce::String& bytes = "AUDIO")
    {
        return Await<t3k::Nothing> ([&] (auto callback) { capture->putUpload (ticket, TextBody (bytes), callback); });
    }

    // Leaves the headers empty and the method at its default, PUT, so a test sets only what it is
    // about.
    t3k::UploadTicket Ticket (const char* path = "/slot/1") const
    {
        t3k::UploadTicket ticket;
        ticket.uploadId = "u1";
        ticket.url = rig.server.Url() + path;
        return ticket;
    }

    /** The service's answer with one ticket per request, each on this server. */
    static Reply TicketsFor (const Request& request, int port, int missing = 0)
    {
        // A positive `missing` makes the answer too short: three uploads asked for with missing 1
        // bring two tickets.
        const auto count = juce::JSON::parse (juce::String (request.body))["uploads"].size() - missing;
        juce::StringArray tickets;
        for (int i = 0; i < count; ++i)
            tickets.add ("{\"upload_id\": \"u" + juce::String (i) + "\", \"url\": \"http://127.0.0.1:" + juce::String (port) + "/slot/" + juce::String (i)
                         + "\", \"headers\": {\"Content-Type\": \"audio/wav\", \"content-LENGTH\": \"5\"}}");
        // Each ticket also lists a length of 5 under an oddly cased name, whatever the real size,
        // so a client that copied it would send a wrong length for other bodies.
        return Reply::Json (200, ("{\"uploads\": [" + tickets.joinIntoString (", ") + "]}").toStdString());
    }

};

juce::Array<t3k::UploadRequest> Requests (int count)
{
    juce::Array<t3k::UploadRequest> requests;
    for (int i = 0; i < count; ++i)
        requests.add ({ "audio", "a.wav", 1234 });
    return requests;
}
} // namespace

TEST_F (T3kCaptureUploads, SlotsComeOneTicketPerRequestFromOneToTwentyFive)
{
    const int port = rig.server.Port();
    rig.server.SetHandler ([port] (const Request& request) { return TicketsFor (request, port); });
    // The nearest counts outside the range of 1 to 25. Both are refused by the client itself, as
    // the request count of 0 after the loop shows.
    for (const int count : { 0, 26 })
    {
        const auto refused = Slots (Requests (count));
        EXPECT_EQ (refused.error.status, 0);
        EXPECT_EQ (refused.error.message, "Between 1 and 25 uploads can be requested at once.");
    }
    EXPECT_EQ (rig.server.RequestCount(), 0u);

    const auto slots = Slots (Requests (25));
    ASSERT_TRUE (slots.ok()) << slots.error.message;
    ASSERT_EQ (slots.value->size(), 25);
    const auto& first = slots.value->getReference (0);
    EXPECT_EQ (first.uploadId, "u0");
    EXPECT_EQ (first.method, "PUT");
    // Looked up in lower case although the ticket spells it Content-Type: header names match in
    // either case.
    EXPECT_EQ (first.headers["content-type"], "audio/wav");
    const auto request = rig.server.Requests()[0];
    EXPECT_EQ (request.method, "POST");
    EXPECT_EQ (request.target, "/api/v1/uploads");
    // rfind with start position 0 finds the text only at the very front, so this is a starts-with
    // check; the other 24 entries are not spelled out.
    EXPECT_EQ (request.body.rfind ("{\"uploads\": [{\"kind\": \"audio\", \"filename\": \"a.wav\", \"size_bytes\": 1234}, {", 0), 0u);

    // Two tickets for three uploads are refused as a whole. The status is still 200, because the
    // HTTP exchange itself went well.
    rig.server.SetHandler ([port] (const Request& r) { return TicketsFor (r, port, 1); });
    const auto short_ = Slots (Requests (3));
    EXPECT_EQ (short_.error.status, 200);
    EXPECT_EQ (short_.error.message, "Unexpected uploads response");
}

TEST_F (T3kCaptureUploads, ThePutCarriesTheTicketsHeadersAndNothingOfTheAccount)
{
    rig.server.Route ("/slot/1", Reply::Json (200, ""));
    auto ticket = Ticket();
    ticket.headers.set ("Content-Type", "audio/wav");
    // Differs from the five bytes of AUDIO on purpose: the length sent has to come from the body,
    // not from the ticket.
    ticket.headers.set ("content-LENGTH", "999");
    ticket.headers.set ("x-amz-meta-take", "3");
    ASSERT_TRUE (Put (ticket).ok());
    auto sent = rig.server.Requests().back();
    EXPECT_EQ (sent.method, "PUT");
    EXPECT_EQ (sent.body, "AUDIO");
    EXPECT_EQ (sent.Header ("Content-Type"), "audio/wav");
    EXPECT_EQ (sent.Header ("Content-Length"), "5");
    EXPECT_EQ (sent.Header ("x-amz-meta-take"), "3");
    // The upload host may be another party than the service, so the account's bearer token must
    // not go with the bytes.
    EXPECT_FALSE (sent.HasHeader ("Authorization"));
    EXPECT_FALSE (sent.HasHeader ("Accept"));

    // No type listed: none sent, not one the framework picks.
    ASSERT_TRUE (Put (Ticket()).ok());
    EXPECT_FALSE (rig.server.Requests().back().HasHeader ("Content-Type"));
    EXPECT_FALSE (rig.server.Requests().back().HasHeader ("Accept"));
    ticket = Ticket();
    ticket.method = "POST";
    ASSERT_TRUE (Put (ticket).ok());
    EXPECT_EQ (rig.server.Requests().back().method, "POST");
}

TEST_F (T3kCaptureUploads, TheUploadHostsRefusalsAreReadFromItsXml)
{
    struct CASE
    {
        Reply reply;
        int status;
        const char* message;
    };
    // Code and Message are joined with a colon when both are there, and either stands alone
    // otherwise. A body that is not XML leaves the message empty and keeps the status. The
    // redirect is reported as 302 and not followed: its target is a port where no test server was
    // set up.
    const CASE cases[] = {
        { Reply { 503, {}, "<Error><Message>Slow down</Message></Error>" }, 503, "Slow down" },
        { Reply { 403, {}, "<?xml version=\"1.0\"?><Error><Code>X</Code><Message>Y</Message></Error>" }, 403, "X: Y" },
        { Reply { 403, {}, "<Error><Code>AccessDenied</Code></Error>" }, 403, "AccessDenied" },
        { Reply { 500, {}, "not xml <" }, 500, "" },
        { Reply::Redirect (302, "http://127.0.0.1:1/elsewhere"), 302, "" },
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.message);
        rig.server.Route ("/slot/1", c.reply);
        const auto before = rig.server.RequestCount();
        const auto put = Put (Ticket());
        EXPECT_EQ (put.error.status, c.status);
        EXPECT_EQ (put.error.message, c.message);
        EXPECT_EQ (rig.server.RequestCount(), before + 1);
    }
}

TEST_F (T3kCaptureUploads, UnsafeTicketsAndUnreachableHostsFailBeforeAnyBytesGo)
{
    struct CASE
    {
        const char* url;
        const char* method;
        const char* header;
        const char* value;
        const char* message;
    };
    // $ stands for this server's address, so the last four rows have a good address and fail for
    // their method or header alone. A line break in a method or header value would begin a new
    // header line on the wire, and a space cannot stand in a header name.
    const CASE cases[] = {
        { "http://uploads.example.invalid/x", "PUT", "X-A", "1", "Upload address refused: uploads.example.invalid" },
        { "file:///etc/passwd", "PUT", "X-A", "1", "Upload address refused: etc" },
        { "$/slot/1", "GET", "X-A", "1", "Upload ticket refused" },
        { "$/slot/1", "PUT\r\nX-Evil: 1", "X-A", "1", "Upload ticket refused" },
        { "$/slot/1", "PUT", "X A", "1", "Upload ticket refused" },
        { "$/slot/1", "PUT", "X-A", "1\r\nX-Evil: 1", "Upload ticket refused" },
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.message);
        auto ticket = Ticket();
        ticket.url = juce::String (c.url).replace ("$", rig.server.Url());
        ticket.method = c.method;
        ticket.headers.set (c.header, c.value);
        const auto put = Put (ticket);
        EXPECT_EQ (put.error.status, 0);
        EXPECT_EQ (put.error.message, c.message);
    }
    // The good addresses lead to this very server, so a count of 0 shows that the refusal came
    // before a request was sent.
    EXPECT_EQ (rig.server.RequestCount(), 0u);

    auto closed = Ticket();
    {
        // Started only to get a port and closed at the end of this scope, so nothing is expected
        // to listen there when the put is made.
        const LoopbackHttpServer gone;
        closed.url = gone.Url() + "/slot/1";
    }
    const auto put = Put (closed);
    EXPECT_EQ (put.error.status, 0);
    EXPECT_EQ (put.error.message, "Could not reach 127.0.0.1");
}

TEST_F (T3kCaptureUploads, AFileGoesUpInTwoStepsAndAnEmptyOneNotAtAll)
{
    const int port = rig.server.Port();
    rig.server.SetHandler ([port] (const Request& request) {
        // The first step is known by its path; anything else is taken as the put to a slot.
        if (request.target == "/api/v1/uploads")
            return TicketsFor (request, port);
        return Reply::Json (200, "");
    });
    const TempFolder folder;
    const auto empty = folder / "empty.wav";
    // create() leaves a file of zero bytes. It is reported as unreadable before a ticket is asked
    // for, hence no requests at all.
    ASSERT_TRUE (empty.create());
    auto [failed, onFailed] = T3kClientRig::Slot<juce::String>();
    capture->uploadFile ("audio", empty, onFailed);
    ASSERT_TRUE (T3kClientRig::Await (failed));
    EXPECT_EQ ((*failed)->error.message, "Could not read " + empty.getFullPathName());
    EXPECT_EQ (rig.server.RequestCount(), 0u);

    const auto wav = folder / "take.wav";
    ASSERT_TRUE (wav.replaceWithText ("RIFF-bytes"));
    auto [done, onDone] = T3kClientRig::Slot<juce::String>();
    capture->uploadFile ("audio", wav, onDone);
    ASSERT_TRUE (T3kClientRig::Await (done));
    ASSERT_TRUE ((*done)->ok()) << (*done)->error.message;
    // The result is the upload id from the ticket, which later calls use to name the stored file.
    EXPECT_EQ (*(*done)->value, "u0");
    const auto requests = rig.server.Requests();
    ASSERT_EQ (requests.size(), 2u);
    // The file name goes out without its folder, and 10 is the length of RIFF-bytes. The put then
    // carries all ten bytes although the ticket listed a length of 5.
    EXPECT_EQ (requests[0].body, "{\"uploads\": [{\"kind\": \"audio\", \"filename\": \"take.wav\", \"size_bytes\": 10}]}");
    EXPECT_EQ (requests[1].target, "/slot/0");
    EXPECT_EQ (requests[1].body, "RIFF-bytes");
}

// Issue 139: the npm stand-in of the service hands out tickets on its storage's own port,
// which no setting names: all four refused, nothing uploaded. Tickets of a plain-http stand-in
// on this machine go to this machine, on any port; from an https service plain http stays
// refused, and is said to be.
TEST_F (T3kCaptureUploads, PlainHttpTicketsAreTakenOnlyFromAStandInOnThisMachine)
{
    // A second server, so the ticket's port differs from the one the service answers on.
    LoopbackHttpServer storage;
    storage.LeaveUnnamed();
    storage.Route ("/slot/1", Reply::Json (200, ""));
    auto ticket = Ticket();
    ticket.url = storage.Url() + "/slot/1?Signature=x";
    const auto put = Put (ticket);
    EXPECT_TRUE (put.ok()) << put.error.message;
    EXPECT_EQ (storage.RequestCount(), 1u);
    EXPECT_FALSE (IsPermittedRequestAddress (juce::URL (storage.Url() + "/slot/1"))) << "open only while it uploads";

    t3k::Service real { "https://api.example.invalid/", T3kClientRig::kClientId, "https://www.example.invalid" };
    // Installed only while the client is constructed, then the rig's service is put back. The
    // refusal below shows that the client keeps the https service it was made with.
    t3k::Service::install (&real);
    t3k::Client client;
    t3k::Service::install (&rig.service);
    t3k::CaptureClient fromReal (client);
    const auto refused = Await<t3k::Nothing> ([&] (auto callback) { fromReal.putUpload (ticket, TextBody ("AUDIO"), callback); });
    EXPECT_EQ (refused.error.status, 0);
    // The address is quoted without its query, so the signature does not end up in a message that
    // may be shown or logged.
    EXPECT_EQ (refused.error.message, "Refused the upload address " + storage.Url() + "/slot/1: plain http uploads go only to this "
                                      "machine, and only while TONE3000_HOST names a stand-in of the service on this machine");
    EXPECT_EQ (storage.RequestCount(), 1u);
}
