/*
 * Asks for one page of creators and passes the rows or an error text to the list, then reports
 * that it landed.
 */
#include "t3b/flows/CreatorListFlow.h"

#include "t3k/DisplayTexts.h"

namespace t3b
{
CreatorListFlow::CreatorListFlow (CreatorListSink& list, SearchUsers searchUsers)
    : m_list (list), m_searchUsers (std::move (searchUsers))
{
}

void CreatorListFlow::Load (const juce::String& sort, const juce::String& text)
{
    // Must come before the wrap below, or it would drop this request's own answer too.
    m_scope.reset();
    m_list.SetLoading (true);
    t3k::ListQuery query;
    query.page = 1;
    query.page_size = kPageSize;
    query.sort = sort;
    query.query = text;
    m_searchUsers (query, m_scope.wrap ([this] (t3k::Result<t3k::Page<t3k::PublicUser>> result) {
        if (result.ok())
            m_list.SetUsers (result.value->data);
        else
            m_list.SetError (t3k::describeError (result.error, "Loading creators"));
        if (onLanded)
            onLanded();
    }));
}
} // namespace t3b
