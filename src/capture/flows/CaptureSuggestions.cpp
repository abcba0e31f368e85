/*
 * Asks the TONE3000 client for lists and turns the answers into suggestions for text fields. A
 * request takes the shared client, builds a query for the first page, and passes a callback
 * wrapped by m_alive that converts the result's records and hands them on. Without a client the
 * caller is answered at once, inside the call itself, so calling code must be ready for its
 * callback to run before the method returns.
 */
#include "capture/flows/CaptureSuggestions.h"

#include "t3k/Client.h"
#include "t3k/DisplayTexts.h"

namespace ncu
{
namespace
{
constexpr int kPackPageSize = 25;
constexpr int kSuggestionPageSize = 16;

// Further pages are not requested here, so what lies beyond the first pageSize matches is reached
// by typing a narrower query.
t3k::ListQuery FirstPage (int pageSize, const juce::String& query)
{
    t3k::ListQuery request;
    request.page = 1;
    request.page_size = pageSize;
    request.query = query;
    return request;
}

juce::Array<PACK_SUGGESTION> SuggestionsOf (const juce::Array<t3k::Taxonomy>& entries)
{
    // The order of the entries is kept, so the sorting asked of the server is the order the user
    // sees.
    juce::Array<PACK_SUGGESTION> suggestions;
    for (const auto& entry : entries)
        suggestions.add ({ entry.name, entry.id });
    return suggestions;
}
} // namespace

void CaptureSuggestions::ListPacks (const juce::String& search, PacksAnswer answer)
{
    auto* client = t3k::Client::instance();
    // Unlike the two suggestion methods, the pack picker gets an error text with the empty list,
    // so it can tell a failure from a search that matched nothing. The answer is called untested
    // here and must be set.
    if (client == nullptr)
    {
        answer ({}, t3k::describeError ({}, {}));
        return;
    }
    client->listCreatedTones (FirstPage (kPackPageSize, search),
                              m_alive.wrap ([answer] (t3k::Result<t3k::Page<t3k::Tone>> result) {
                                  if (result.ok())
                                      answer (result.value->data, {});
                                  else
                                      answer ({}, t3k::describeError (result.error, "Loading your Tone Packs"));
                              }));
}

void CaptureSuggestions::Suggest (KIND kind, const juce::String& query, Reply reply)
{
    if (! reply)
        return;
    auto* client = t3k::Client::instance();
    if (client == nullptr)
    {
        reply ({});
        return;
    }
    if (kind == TONES)
    {
        // Any tone of the account may be linked, IR packs included.
        client->listCreatedTones (FirstPage (kPackPageSize, query),
                                  m_alive.wrap ([reply] (t3k::Result<t3k::Page<t3k::Tone>> result) {
                                      // A failed request leaves this list empty and is still
                                      // replied to, so the field can drop its old suggestions.
                                      juce::Array<PACK_SUGGESTION> suggestions;
                                      if (result.ok())
                                          for (const auto& tone : result.value->data)
                                              suggestions.add ({ tone.title, tone.id });
                                      reply (suggestions);
                                  }));
        return;
    }
    auto request = FirstPage (kSuggestionPageSize, query);
    request.sort = "tones";
    auto answer = m_alive.wrap ([reply] (t3k::Result<t3k::Page<t3k::Taxonomy>> result) {
        // The value is read only after ok() has held; a failure gives an empty array.
        reply (result.ok() ? SuggestionsOf (result.value->data) : juce::Array<PACK_SUGGESTION>());
    });
    if (kind == TAGS)
        client->listTags (request, std::move (answer));
    else
        client->listMakes (request, std::move (answer));
}

void CaptureSuggestions::SuggestModels (const juce::String& query, std::function<void (const juce::StringArray&)> done)
{
    if (! done)
        return;
    auto* client = t3k::Client::instance();
    if (client == nullptr)
    {
        done ({});
        return;
    }
    auto request = FirstPage (kPackPageSize, query);
    request.sort = "tones";
    client->listMakes (request, m_alive.wrap ([done] (t3k::Result<t3k::Page<t3k::Taxonomy>> result) {
                           // The Model field gets plain names without ids, from a page of 25 makes
                           // where the makes of Suggest come 16 at a time.
                           juce::StringArray names;
                           if (result.ok())
                               for (const auto& make : result.value->data)
                                   names.add (make.name);
                           done (names);
                       }));
}
} // namespace ncu
