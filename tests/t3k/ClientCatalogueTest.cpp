/*
 * Drives the client's catalogue calls against a loopback HTTP server and checks both the requests
 * they send and the values or errors they hand back. A test first scripts the server with fixed
 * routes or a handler, then passes a call to the fixture's helper, which starts it, waits for its
 * completion and returns the result. The server's request log then shows the paths, queries,
 * methods and counts. The fixture signs in beforehand with an hour left on the token, so no
 * refresh mixes into that log.
 */
#include "t3k/Client.h"

#include "support/T3kClientRig.h"

#include <gtest/gtest.h>

namespace
{
using Reply = LoopbackHttpServer::Reply;
using Request = LoopbackHttpServer::Request;

class T3kCatalogue : public ::testing::Test
{
protected:
    T3kCatalogue() { rig.SignIn (3600000); }

    /** Makes the call, waits for its result and returns it. */
    template <typename T, typename CALL>
    t3k::Result<T> Call (CALL&& call)
    {
        auto [slot, done] = T3kClientRig::Slot<T>();
        call (done);
        EXPECT_TRUE (T3kClientRig::Await (slot));
        // A wait that timed out leaves the slot empty, so a default result goes back after the
        // recorded failure. EXPECT is needed above because ASSERT returns without a value.
        return slot->has_value() ? std::move (**slot) : t3k::Result<T> {};
    }

    std::string LastTarget() const { return rig.server.Requests().back().target; }

    T3kClientRig rig;
};
} // namespace

TEST_F (T3kCatalogue, EachCallAsksForItsPathAndQuery)
{
    rig.server.SetHandler ([] (const Request&) { return Reply::Json (200, "{}"); });
    auto& client = *rig.client;
    t3k::ListQuery favorites;
    // The sort field goes out as the gear parameter, and a space in the query text becomes %20.
    favorites.sort = "amp";
    favorites.query = "warm tone";
    t3k::ToneSearch search;
    // Several gears share one parameter, joined by an underscore: amp and pedal give
    // gears=amp_pedal.
    search.gears = { "amp", "pedal" };

    Call<t3k::Page<t3k::PublicUser>> ([&] (auto done) { client.searchUsers ({}, done); });
    EXPECT_EQ (LastTarget(), "/api/v1/users");
    Call<t3k::Page<t3k::Tone>> ([&] (auto done) { client.listFavoritedTones (favorites, done); });
    EXPECT_EQ (LastTarget(), "/api/v1/tones/favorited?gear=amp&query=warm%20tone");
    Call<t3k::Page<t3k::Tone>> ([&] (auto done) { client.searchTones (search, done); });
    EXPECT_EQ (LastTarget(), "/api/v1/tones/search?gears=amp_pedal");
    Call<t3k::Tone> ([&] (auto done) { client.getTone (42, done); });
    EXPECT_EQ (LastTarget(), "/api/v1/tones/42?architecture=2");
    Call<juce::Array<t3k::Model>> ([&] (auto done) { client.listModels (42, done); });
    EXPECT_EQ (LastTarget(), "/api/v1/models?tone_id=42&architecture=2&page_size=100");
    Call<t3k::Page<t3k::Taxonomy>> ([&] (auto done) { client.listTags ({}, done); });
    EXPECT_EQ (LastTarget(), "/api/v1/tags");
    Call<juce::Array<t3k::Tone>> ([&] (auto done) { client.getLatestTones (done); });
    EXPECT_EQ (LastTarget(), "/api/v1/tones/latest");
    Call<t3k::ToneDownload> ([&] (auto done) { client.getToneDownload (42, done); });
    EXPECT_EQ (LastTarget(), "/api/v1/tones/42/download");
    Call<t3k::Nothing> ([&] (auto done) { client.favoriteTone (42, done); });
    EXPECT_EQ (rig.server.Requests().back().method, "PUT");
    EXPECT_EQ (LastTarget(), "/api/v1/tones/42/favorite");
    for (const auto& request : rig.server.Requests())
    {
        EXPECT_EQ (request.body, "") << request.target;
        EXPECT_FALSE (request.HasHeader ("Content-Type")) << request.target;
    }
}

TEST_F (T3kCatalogue, AnEmptyHtmlOrDamagedSuccessGivesDefaultsAndAnErrorGivesItsMessage)
{
    auto html = Reply::Json (200, "<html><body>hello</body></html>");
    html.headers = { { "Content-Type", "text/html" } };
    rig.server.Route ("/api/v1/user", html);
    Reply noContent;
    noContent.status = 204;
    rig.server.Route ("/api/v1/tones/5/favorite", noContent);
    // With both fields present the description wins over the code, so the message is "described"
    // and not "e".
    rig.server.Route ("/api/v1/tones/latest", Reply::Json (404, "{\"error\": \"e\", \"error_description\": \"described\"}"));

    // 0xC3 opens a two-byte UTF-8 sequence, but 0x28 cannot continue one, so the body is not valid
    // text although the status is 200.
    rig.server.Route ("/api/v1/tones/5/download", Reply::Json (200, "{\"url\": \"\xc3\x28\"}"));

    const auto download = Call<t3k::ToneDownload> ([&] (auto done) { rig.client->getToneDownload (5, done); });
    ASSERT_TRUE (download.ok());
    EXPECT_TRUE (download.value->url.isEmpty()) << "not UTF-8: defaults";
    const auto user = Call<t3k::User> ([&] (auto done) { rig.client->getUser (done); });
    ASSERT_TRUE (user.ok());
    EXPECT_EQ (user.value->id, 0);
    EXPECT_TRUE (Call<t3k::Nothing> ([&] (auto done) { rig.client->unfavoriteTone (5, done); }).ok());
    EXPECT_EQ (rig.server.Requests().back().method, "DELETE");
    const auto latest = Call<juce::Array<t3k::Tone>> ([&] (auto done) { rig.client->getLatestTones (done); });
    EXPECT_FALSE (latest.ok());
    EXPECT_EQ (latest.error.status, 404);
    EXPECT_EQ (latest.error.message, "described");
}

TEST_F (T3kCatalogue, ToneWithModelsStopsAtAMissingTone)
{
    // The tone is fetched before its models, so a 404 here ends the call and no models request
    // follows.
    rig.server.Route ("/api/v1/tones/9", Reply::Json (404, "{\"error\": \"not_found\"}"));
    const auto result = Call<t3k::ToneWithModels> ([&] (auto done) { rig.client->getToneWithModels (9, done); });
    EXPECT_FALSE (result.ok());
    EXPECT_EQ (result.error.status, 404);
    EXPECT_EQ (rig.server.CountOf ("/api/v1/models"), 0u);
}

TEST_F (T3kCatalogue, EveryPageOfModelsArrives)
{
    // Issue 83: only the first 100 models of a tone arrived.
    rig.server.Route ("/api/v1/tones/42", Reply::Json (200, "{\"id\": 42, \"title\": \"Big\"}"));
    rig.server.SetHandler ([] (const Request& request) {
        // The values keep the query's order: tone_id, architecture, page_size, page. The first
        // request has no page, and a StringArray index past the end gives an empty string, which
        // counts as page 1.
        const auto page = juce::URL ("http://h" + juce::String (request.target)).getParameterValues()[3];
        const int n = page.isEmpty() ? 1 : page.getIntValue();
        // Page 2 of 3 carries ids 20 and 21, so a lost, repeated or misplaced page shows in the id
        // list.
        return Reply::Json (200, "{\"page\": " + std::to_string (n) + ", \"total_pages\": 3, \"data\": [{\"id\": " + std::to_string (n * 10)
                                     + "}, {\"id\": " + std::to_string (n * 10 + 1) + "}]}");
    });
    const auto result = Call<t3k::ToneWithModels> ([&] (auto done) { rig.client->getToneWithModels (42, done); });
    ASSERT_TRUE (result.ok());
    EXPECT_EQ (result.value->tone.title, "Big");
    juce::Array<int> ids;
    for (const auto& model : result.value->models)
        ids.add (model.id);
    EXPECT_EQ (ids, juce::Array<int> ({ 10, 11, 20, 21, 30, 31 }));
    const auto requests = rig.server.Requests();
    // One tone request and three pages; the first page is asked for without a page parameter.
    ASSERT_EQ (requests.size(), 4u);
    EXPECT_EQ (requests[1].target, "/api/v1/models?tone_id=42&architecture=2&page_size=100");
    EXPECT_EQ (requests[3].target, "/api/v1/models?tone_id=42&architecture=2&page_size=100&page=3");
}
