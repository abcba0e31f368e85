/*
 * Builds one query for the typed term, sends it to the seam for the field and turns the records
 * that come back into rows of text and detail.
 */
#include "t3b/flows/Suggestions.h"

#include "t3k/DisplayTexts.h"

namespace t3b
{
void Suggestions::Request (int field, const juce::String& term, Rows reply) const
{
    t3k::ListQuery query;
    query.page = 1;
    query.page_size = kCount;
    query.sort = "tones";
    query.query = term;
    if (field == CREATORS)
    {
        searchUsers (query, [reply] (t3k::Result<t3k::Page<t3k::PublicUser>> result) {
            juce::Array<SUGGESTION> list;
            if (result.ok())
                for (const auto& user : result.value->data)
                    list.add ({ user.username, user.display_name });
            // Also reached on failure, with an empty list, so the caller is not left waiting.
            reply (list);
        });
        return;
    }
    // Makes and tags share one record type, so one callback serves both.
    auto taxonomies = [reply] (t3k::Result<t3k::Page<t3k::Taxonomy>> result) {
        juce::Array<SUGGESTION> list;
        if (result.ok())
            for (const auto& item : result.value->data)
                list.add ({ item.name, t3k::pluralize (item.tones_count, "tone", "tones") });
        reply (list);
    };
    if (field == MAKES)
        listMakes (query, taxonomies);
    else
        listTags (query, taxonomies);
}
} // namespace t3b
