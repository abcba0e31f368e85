/*
 * Pins how JSON answers from the service become records. Each test parses a literal text and hands
 * the value to a parse function, which fills in defaults for what is missing or of the wrong kind
 * and reports no error. The cases therefore look at the defaults and conversions as much as at
 * ordinary values.
 */
#include "t3k/Records.h"

#include <gtest/gtest.h>

namespace
{
// Text that does not parse gives a void value, so a typo in a literal shows up as a record full of
// defaults.
juce::var Json (const char* text)
{
    return juce::JSON::parse (juce::String (text));
}
} // namespace

TEST (T3kRecords, PageNumbersNullAndAbsentDiffer)
{
    const auto nulled = t3k::parsePage<t3k::Tone> (Json ("{\"page\": null, \"total_pages\": 3, \"data\": [{}, 5]}"), t3k::parseTone);
    // A null page reads as 0, while an absent one falls back to 1.
    EXPECT_EQ (nulled.page, 0);
    EXPECT_EQ (nulled.total_pages, 3);
    // The bare 5 is not an object but still yields a record, so both entries count.
    EXPECT_EQ (nulled.data.size(), 2);

    const auto absent = t3k::parsePage<t3k::Tone> (Json ("{}"), t3k::parseTone);
    EXPECT_EQ (absent.page, 1);
    EXPECT_EQ (absent.total_pages, 0);
    EXPECT_TRUE (absent.data.isEmpty());
}

TEST (T3kRecords, ToneFieldsFollowTheReadingRules)
{
    struct CASE
    {
        const char* json;
        std::function<void (const t3k::Tone&)> check;
    };
    // Null and absent differ here too: is_public defaults to true when the key is absent, and null
    // makes it false.
    const CASE cases[] = {
        { "{}", [] (const t3k::Tone& t) { EXPECT_TRUE (t.is_public); EXPECT_FALSE (t.is_favorite); } },
        { "{\"is_public\": null}", [] (const t3k::Tone& t) { EXPECT_FALSE (t.is_public); } },
        { "{\"makes\": [\"Fender\", \"Vox\"]}", [] (const t3k::Tone& t) {
              // Entries that are plain strings keep their place in the list but become blank
              // records; the text does not end up in the name.
              ASSERT_EQ (t.makes.size(), 2);
              EXPECT_EQ (t.makes[0].id, 0);
              EXPECT_TRUE (t.makes[1].name.isEmpty());
          } },
        { "{\"images\": \"x\"}", [] (const t3k::Tone& t) { EXPECT_TRUE (t.images.isEmpty()); } },
        { "{\"images\": [\"x\", \"\", \"x\"]}", [] (const t3k::Tone& t) { EXPECT_EQ (t.images, juce::StringArray ({ "x", "", "x" })); } },
        { "{\"user\": null, \"title\": \"T\"}", [] (const t3k::Tone& t) {
              EXPECT_EQ (t.user.id, 0);
              EXPECT_TRUE (t.user.username.isEmpty());
              EXPECT_EQ (t.title, "T");
          } },
        { "{\"id\": \"12\", \"models_count\": 2.9, \"downloads_count\": null, \"title\": 5}", [] (const t3k::Tone& t) {
              // Numbers are read leniently: the string "12" gives 12, 2.9 is cut to 2 and null
              // gives 0. In the other direction, the number 5 becomes the title "5".
              EXPECT_EQ (t.id, 12);
              EXPECT_EQ (t.models_count, 2);
              EXPECT_EQ (t.downloads_count, 0);
              EXPECT_EQ (t.title, "5");
          } },
        { "{\"user\": {\"id\": 4, \"username\": \"amy\", \"is_verified\": true}, \"tags\": [{\"id\": 9, \"name\": \"warm\"}], \"extra\": 1}",
          [] (const t3k::Tone& t) {
              EXPECT_EQ (t.user.id, 4);
              EXPECT_EQ (t.user.username, "amy");
              EXPECT_TRUE (t.user.is_verified);
              ASSERT_EQ (t.tags.size(), 1);
              EXPECT_EQ (t.tags[0].name, "warm");
              // The record keeps its source JSON, so a key without a field of its own can still be
              // read.
              EXPECT_EQ ((int) t.json["extra"], 1);
          } },
        { "[1, 2]", [] (const t3k::Tone& t) { EXPECT_EQ (t.id, 0); EXPECT_TRUE (t.is_public); } },
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.json);
        // An ASSERT inside a check leaves just that lambda, so the remaining cases still run, and
        // the trace names the JSON that failed.
        c.check (t3k::parseTone (Json (c.json)));
    }
}

TEST (T3kRecords, ModelsUsersAndListsReadTheirKeys)
{
    const auto model = t3k::parseModel (Json ("{\"id\": 3, \"tone_id\": 42, \"size\": 4, \"model_url\": \"https://m/x.nam\", \"esr\": 0.01}"));
    EXPECT_EQ (model.size, "4");
    EXPECT_EQ (model.tone_id, 42);
    EXPECT_EQ (model.model_url, "https://m/x.nam");
    EXPECT_TRUE (model.json.hasProperty ("esr"));

    const auto user = t3k::parseUser (Json ("{\"id\": 1, \"bio\": \"b\", \"created_at\": \"2024\", \"links\": [null, \"l\"]}"));
    EXPECT_EQ (user.created_at, "2024");
    // A null link becomes an empty string and is not skipped, so positions match the source array.
    EXPECT_EQ (user.links, juce::StringArray ({ "", "l" }));

    const auto creator = t3k::parsePublicUser (Json ("{\"tones_count\": 8, \"models_count\": 2}"));
    EXPECT_EQ (creator.tones_count, 8);
    EXPECT_EQ (creator.models_count, 2);

    // The list must sit under "data"; a bare array gives no tones.
    EXPECT_TRUE (t3k::parseToneList (Json ("[{\"id\": 1}]")).isEmpty());
    EXPECT_EQ (t3k::parseToneList (Json ("{\"data\": [{\"id\": 1}, {\"id\": 2}]}"))[1].id, 2);
    EXPECT_EQ (t3k::parseModelList (Json ("{\"data\": [{\"id\": 5}]}"))[0].id, 5);

    const auto download = t3k::parseToneDownload (Json ("{\"url\": \"u\", \"filename\": \"f.zip\", \"expires_at\": \"soon\"}"));
    EXPECT_EQ (download.filename, "f.zip");
    EXPECT_EQ (download.expires_at, "soon");

    // A void value is also what a body that is not JSON parses to, and it must give a default
    // user.
    const auto html = t3k::parseUser (juce::var());
    EXPECT_EQ (html.id, 0);
    EXPECT_TRUE (html.username.isEmpty());
}
