/*
 * Builds paths and queries for the catalogue calls. The path functions start from placeholderUrl,
 * add the parameters that are set through withPageQuery, withText and withList, and let
 * pathAndQuery cut scheme and host off again. The client then puts its own base address in front.
 */
#include "t3k/CataloguePaths.h"

namespace t3k
{
namespace
{
juce::URL withText (const juce::URL& url, const char* name, const juce::String& value)
{
    return value.isEmpty() ? url : url.withParameter (name, value);
}

// The whole list becomes one parameter: "amp" and "pedal" with "_" give "amp_pedal".
juce::URL withList (const juce::URL& url, const char* name, const juce::StringArray& values, const char* separator)
{
    return values.isEmpty() ? url : url.withParameter (name, values.joinIntoString (separator));
}
} // namespace

juce::String pathAndQuery (const juce::URL& url)
{
    const auto text = url.toString (true);
    const auto afterScheme = text.fromFirstOccurrenceOf ("://", false, false);
    const int slash = afterScheme.indexOfChar ('/');
    return slash < 0 ? juce::String ("/") : afterScheme.substring (slash);
}

juce::URL placeholderUrl (const juce::String& path)
{
    // The host "x" is never called; it only makes a whole URL for withParameter to work on.
    return juce::URL ("https://x" + path);
}

juce::String tonesListPath (const juce::String& list, const ListQuery& query)
{
    auto url = withPageQuery (placeholderUrl ("/api/v1/tones/" + list), query);
    // The sort field travels as "gear" here, so an order name put in it would be taken for a gear.
    url = withText (url, "gear", query.sort);
    url = withText (url, "query", query.query);
    return pathAndQuery (url);
}

juce::String taxonomyPath (const juce::String& path, const ListQuery& query)
{
    auto url = withPageQuery (placeholderUrl (path), query);
    url = withText (url, "query", query.query);
    url = withText (url, "sort", query.sort);
    return pathAndQuery (url);
}

juce::String usersPath (const ListQuery& query)
{
    auto url = withPageQuery (placeholderUrl ("/api/v1/users"), query);
    url = withText (url, "sort", query.sort);
    url = withText (url, "query", query.query);
    return pathAndQuery (url);
}

juce::String toneSearchPath (const ToneSearch& search)
{
    auto url = withPageQuery (placeholderUrl ("/api/v1/tones/search"), search);
    url = withText (url, "query", search.query);
    url = withText (url, "sort", search.sort);
    url = withList (url, "gears", search.gears, "_");
    url = withText (url, "format", search.format);
    url = withList (url, "tags", search.tags, "_");
    url = withList (url, "makes", search.makes, "_");
    // Creators are joined with a comma, the other lists with an underscore.
    url = withList (url, "creators", search.creators, ",");
    if (search.architecture.has_value())
        url = url.withParameter ("architecture", juce::String (*search.architecture));
    if (search.calibrated)
        url = url.withParameter ("calibrated", "true");
    if (search.verified)
        url = url.withParameter ("verified", "true");
    return pathAndQuery (url);
}

juce::String tonePath (int toneId)
{
    return pathAndQuery (placeholderUrl ("/api/v1/tones/" + juce::String (toneId)).withParameter ("architecture", "2"));
}

juce::String trendingPath (const juce::String& gear)
{
    return pathAndQuery (withText (placeholderUrl ("/api/v1/tones/trending"), "gear", gear));
}

juce::String modelsPath (int toneId, int page)
{
    // Tone 5 and page 0 give "/api/v1/models?tone_id=5&architecture=2&page_size=100"; page 2 adds
    // "&page=2".
    auto url = placeholderUrl ("/api/v1/models")
                   .withParameter ("tone_id", juce::String (toneId))
                   .withParameter ("architecture", "2")
                   .withParameter ("page_size", "100");
    if (page > 0)
        url = url.withParameter ("page", juce::String (page));
    return pathAndQuery (url);
}
} // namespace t3k
