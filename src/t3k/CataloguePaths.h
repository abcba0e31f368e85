#pragma once

#include <juce_core/juce_core.h>

#include <optional>

// The paths and queries of the catalogue calls. Parameters are added with
// juce::URL::withParameter in a fixed order, so they reach the service escaped and in that
// order. Any thread.
namespace t3k
{
/** The query of the paged list calls; each field is sent only when set (> 0, not empty). */
struct ListQuery
{
    int page = 0;
    int page_size = 0;
    /** "sort" for creators, makes and tags; "gear" for the user's tone lists. */
    juce::String sort;
    juce::String query;
};

struct ToneSearch
{
    int page = 0;
    int page_size = 0;
    juce::String query;
    juce::String sort;
    juce::String format;
    juce::StringArray gears;
    juce::StringArray tags;
    juce::StringArray makes;
    juce::StringArray creators;
    std::optional<int> architecture;
    bool calibrated = false;
    bool verified = false;
};

/** The URL's text from the first "/" after the scheme on (its path and query), or "/". */
juce::String pathAndQuery (const juce::URL& url);
/** `path` under a placeholder address, ready for withParameter. */
juce::URL placeholderUrl (const juce::String& path);

template <typename QUERY>
juce::URL withPageQuery (juce::URL url, const QUERY& query)
{
    if (query.page > 0)
        url = url.withParameter ("page", juce::String (query.page));
    if (query.page_size > 0)
        url = url.withParameter ("page_size", juce::String (query.page_size));
    return url;
}

/** "/api/v1/tones/<list>", then page, page_size, "gear" (the sort field) and "query". */
juce::String tonesListPath (const juce::String& list, const ListQuery& query);
/** `path`, then page, page_size, "query" and "sort". */
juce::String taxonomyPath (const juce::String& path, const ListQuery& query);
/** "/api/v1/users", then page, page_size, "sort" and "query". */
juce::String usersPath (const ListQuery& query);
juce::String toneSearchPath (const ToneSearch& search);
juce::String tonePath (int toneId);
juce::String trendingPath (const juce::String& gear);
/** The models of a tone; `page` > 0 asks for that page. */
juce::String modelsPath (int toneId, int page);
} // namespace t3k
