/*
 * Compares the paths built for catalogue requests with their full expected text, so parameter
 * order, escaping and left-out defaults are all fixed. The queries are set up first and then run
 * through a table of path builders; no request is sent.
 */
#include "t3k/CataloguePaths.h"

#include <gtest/gtest.h>

TEST (T3kCataloguePaths, QueriesAreAddedInOrderAndEscaped)
{
    t3k::ListQuery empty;
    t3k::ListQuery favorites;
    // For the favorited list the sort value goes out as gear, as the expected gear=amp shows; the
    // users list keeps it as sort.
    favorites.sort = "amp";
    favorites.query = "warm tone";
    t3k::ListQuery paged;
    paged.page = 2;
    paged.page_size = 25;
    paged.sort = "new";
    paged.query = "a&b";

    t3k::ToneSearch gears;
    gears.gears = { "amp", "pedal" };
    t3k::ToneSearch creators;
    creators.creators = { "a b", "c" };
    t3k::ToneSearch zero;
    // Zero is a value of its own here, not "unset": it is written as architecture=0, while fields
    // never assigned leave no parameter.
    zero.architecture = 0;
    zero.calibrated = true;
    t3k::ToneSearch full;
    full.page = 1;
    full.query = "x";
    full.sort = "best";
    full.gears = { "amp" };
    full.format = "nam";
    full.tags = { "t1", "t2" };
    full.makes = { "m" };
    full.creators = { "z" };
    full.architecture = 2;
    full.verified = true;

    struct CASE
    {
        juce::String path;
        const char* expected;
    };
    // The same paged query puts sort before query for users and after it for the taxonomy. Gears
    // and tags are joined with an underscore, creators with a comma that is escaped to %2C. Page 0
    // of the models adds no page parameter, and an address without a path becomes a single slash.
    const CASE cases[] = {
        { t3k::usersPath (empty), "/api/v1/users" },
        { t3k::tonesListPath ("created", empty), "/api/v1/tones/created" },
        { t3k::tonesListPath ("favorited", favorites), "/api/v1/tones/favorited?gear=amp&query=warm%20tone" },
        { t3k::usersPath (paged), "/api/v1/users?page=2&page_size=25&sort=new&query=a%26b" },
        { t3k::taxonomyPath ("/api/v1/makes", paged), "/api/v1/makes?page=2&page_size=25&query=a%26b&sort=new" },
        { t3k::toneSearchPath (gears), "/api/v1/tones/search?gears=amp_pedal" },
        { t3k::toneSearchPath (creators), "/api/v1/tones/search?creators=a%20b%2Cc" },
        { t3k::toneSearchPath (zero), "/api/v1/tones/search?architecture=0&calibrated=true" },
        { t3k::toneSearchPath ({}), "/api/v1/tones/search" },
        { t3k::toneSearchPath (full),
          "/api/v1/tones/search?page=1&query=x&sort=best&gears=amp&format=nam&tags=t1_t2&makes=m&creators=z&architecture=2&verified=true" },
        { t3k::tonePath (42), "/api/v1/tones/42?architecture=2" },
        { t3k::modelsPath (42, 0), "/api/v1/models?tone_id=42&architecture=2&page_size=100" },
        { t3k::modelsPath (42, 3), "/api/v1/models?tone_id=42&architecture=2&page_size=100&page=3" },
        { t3k::trendingPath ({}), "/api/v1/tones/trending" },
        { t3k::trendingPath ("amp"), "/api/v1/tones/trending?gear=amp" },
        { t3k::pathAndQuery (juce::URL ("https://host")), "/" },
    };
    for (const auto& c : cases)
        EXPECT_EQ (c.path, c.expected);
}
