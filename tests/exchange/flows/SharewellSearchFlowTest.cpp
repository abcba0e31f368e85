/*
 * Sends searches and downloads through the real requester to a loopback server and checks both the
 * answers handed to the callbacks and the state the flow keeps for each kind. FlowRig turns the
 * asynchronous calls into blocking ones by dispatching messages until the callback has run and the
 * requester is idle. Index 0 is the presets and index 1 the cabs, each with its own results, total
 * and failure mark. Refused requests are checked by the server's request count staying at zero.
 */
#include "exchange/flows/SharewellSearchFlow.h"

#include "support/DispatchUntil.h"
#include "support/SharewellServer.h"

#include <gtest/gtest.h>

#include <optional>

namespace
{
using Reply = LoopbackHttpServer::Reply;

struct FlowRig
{
    // Shortens the time a request may take, so a server that does not answer ends a test soon.
    FlowRig() { flow.SetTimeoutMs (2000); }

    /** One search, waited for until its answer has been taken. */
    SHAREWELL_SEARCH_OUTCOME Search (int index, int page, const juce::String& filter = {})
    {
        // Empty until the callback runs, which tells an answer that never came from one that holds
        // default values.
        std::optional<SHAREWELL_SEARCH_OUTCOME> outcome;
        flow.Search (index, page, SHAREWELL_QUERY {}, filter, [&outcome] (const SHAREWELL_SEARCH_OUTCOME& o) { outcome = o; });
        // The callback alone is not enough: the requester must be idle as well, so that the next
        // call in the same test does not meet one still in progress.
        EXPECT_TRUE (DispatchUntil ([&] { return outcome.has_value() && ! requester.IsBusy(); }));
        return outcome.value_or (SHAREWELL_SEARCH_OUTCOME {});
    }

    // Waits in the same way as Search. Names refused at once are tested without it, to show that
    // their callback runs inside the call.
    SHAREWELL_DOWNLOAD Download (int kind, const juce::String& name)
    {
        std::optional<SHAREWELL_DOWNLOAD> result;
        flow.Download (kind, name, [&result] (const SHAREWELL_DOWNLOAD& d) { result = d; });
        EXPECT_TRUE (DispatchUntil ([&] { return result.has_value() && ! requester.IsBusy(); }));
        return result.value_or (SHAREWELL_DOWNLOAD {});
    }

    LoopbackHttpServer server;
    // A copy of the server's address that a test may overwrite. The flow gets it through the
    // lambda below, so a new value takes effect without building another flow.
    juce::String origin = server.Url();
    SharewellRequester requester;
    SharewellSearchFlow flow { requester, [this] { return origin; } };
};
} // namespace

TEST (SharewellSearchFlow, AsksForTheKindsPageAndTakesTheAnswerItGot)
{
    FlowRig rig;
    rig.server.SetHandler ([] (const LoopbackHttpServer::Request& request) { return sharewell_server::PageOf (request, 40); });
    rig.flow.Reset();
    const auto outcome = rig.Search (1, 3, "metal");

    EXPECT_TRUE (outcome.read);
    EXPECT_EQ (outcome.index, 1);
    EXPECT_TRUE (outcome.failure.isEmpty());
    const auto requests = rig.server.Requests();
    ASSERT_EQ (requests.size(), 1u);
    EXPECT_EQ (requests[0].FormField ("searchType"), "cab");
    EXPECT_EQ (requests[0].FormField ("pageNumber"), "3");
    EXPECT_EQ (rig.flow.GetSearch (1).pageNumber, 3);
    EXPECT_EQ (rig.flow.GetSearch (1).filterText, "metal");
    EXPECT_EQ (rig.flow.GetTotal (1), 40);
    ASSERT_EQ (rig.flow.GetResults (1).size(), 10u); // the last page of 40 at 15
    // The ids count from 1 over the whole list, so the third page of 15 starts at 31.
    EXPECT_EQ (rig.flow.GetResults (1).front().id, 31);
    EXPECT_EQ (rig.flow.GetStoredCount (1), 10);
    EXPECT_EQ (rig.flow.GetTotal (0), 0); // the other kind is untouched
    // The text counts over all pages: two full pages of 15, row 0 and one more make 31.
    EXPECT_EQ (SharewellItemIndexText (rig.flow.HasFailed (1), rig.flow.GetTotal (1), 0, rig.flow.GetStoredCount (1), 3,
                                       rig.flow.GetSearch (1).itemsPerPage),
               "31 of 40");
}

// Goes from a good answer to a failure and back, because rows kept from the first search would
// hide a failure that did not clear them.
TEST (SharewellSearchFlow, AnErrorPageIsAFailureThatEmptiesTheKindAndSaysWhy)
{
    FlowRig rig;
    rig.flow.Reset();
    rig.server.Route (kSharewellSearchPath, Reply::Json (200, sharewell_server::Results ("preset", 3)));
    ASSERT_TRUE (rig.Search (0, 1).read);
    ASSERT_EQ (rig.flow.GetResults (0).size(), 3u);

    // The error carries three readable rows on purpose: if the flow took the body without looking
    // at the status, the results would not be empty.
    rig.server.Route (kSharewellSearchPath, Reply::Json (500, sharewell_server::Results ("preset", 3)));
    const auto outcome = rig.Search (0, 1);
    EXPECT_FALSE (outcome.read);
    EXPECT_EQ (outcome.failure, "The search could not be done: the server answered HTTP 500, a fault of the server.\n\n"
                                "Please search again later.");
    EXPECT_TRUE (rig.flow.HasFailed (0));
    EXPECT_TRUE (rig.flow.GetResults (0).empty()); // rows of an error page are never shown
    EXPECT_EQ (rig.flow.GetTotal (0), 0);
    // A failure comes before the count: with a total of 0 the text must say that the search
    // failed.
    EXPECT_EQ (SharewellItemIndexText (true, 0, 0, 0, 1, 15), "Search failed");

    rig.server.Route (kSharewellSearchPath, Reply::Json (200, sharewell_server::Results ("preset", 2)));
    // One good answer is enough to take the failure mark away.
    EXPECT_TRUE (rig.Search (0, 1).read);
    EXPECT_FALSE (rig.flow.HasFailed (0));
}

TEST (SharewellSearchFlow, NothingGoesToAForbiddenOriginOrAfterAnUnsafeFileName)
{
    FlowRig rig;
    rig.flow.Reset();
    // Plain HTTP to another machine is refused. The callback still runs, so the wait in Search
    // ends, with an outcome marked as not read.
    rig.origin = "http://sharewell.korrin-audio.example";
    const auto outcome = rig.Search (0, 1);
    EXPECT_FALSE (outcome.read); // the kind reads as empty, after what was asked before
    EXPECT_TRUE (rig.flow.GetResults (0).empty());

    // Back to an address that is allowed, so a refusal below can come from the file name alone.
    rig.origin = rig.server.Url();
    for (const char* name : { "../secret.syx", "", "a/b.syx" })
    {
        bool called = false;
        rig.flow.Download (SHAREWELL_PRESETS, name, [&called] (const SHAREWELL_DOWNLOAD& d) {
            called = true;
            EXPECT_FALSE (d.ok);
            EXPECT_FALSE (d.sent);
        });
        EXPECT_TRUE (called) << name; // at once, nothing asked
    }
    // An id of -1 names no result, so no count may be sent for it.
    rig.flow.CountDownload (SHAREWELL_PRESETS, -1);
    EXPECT_FALSE (rig.requester.IsBusy());
    // Covers the whole test: neither the search, the three downloads nor the count reached the
    // server.
    EXPECT_EQ (rig.server.RequestCount(), 0u);
}

TEST (SharewellSearchFlow, OnlyASysExBodyIsADownloadedFile)
{
    FlowRig rig;
    rig.server.Route ("/presets/good.syx", sharewell_server::File (sharewell_server::PresetFile()));
    // Answers 200 with a web page: the status looks good, and only the bytes show that this is no
    // SysEx file.
    rig.server.Route ("/presets/page.syx", Reply::Json (200, "<html>not here</html>"));
    rig.server.Route ("/presets/gone.syx", Reply::Json (404, "{}"));

    const auto good = rig.Download (SHAREWELL_PRESETS, "good.syx");
    EXPECT_TRUE (good.ok);
    EXPECT_EQ (good.data.getSize(), sharewell_server::PresetFile().size());
    EXPECT_EQ (good.fileName, "good.syx");

    const auto page = rig.Download (SHAREWELL_PRESETS, "page.syx");
    EXPECT_FALSE (page.ok);
    // `sent` tells a request that went out and came back useless from one refused beforehand,
    // where it is false.
    EXPECT_TRUE (page.sent);
    EXPECT_EQ (page.data.getSize(), 0u);
    EXPECT_EQ (page.failure, "The file page.syx is not a SysEx file, so it was not used.");

    const auto gone = rig.Download (SHAREWELL_PRESETS, "gone.syx");
    EXPECT_FALSE (gone.ok);
    EXPECT_EQ (gone.failure, "The file gone.syx could not be downloaded: the server answered HTTP 404.");
}
