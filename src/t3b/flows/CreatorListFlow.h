#pragma once

#include "t3k/AsyncScope.h"
#include "t3k/CataloguePaths.h"
#include "t3k/Records.h"
#include "t3k/Result.h"

#include <juce_core/juce_core.h>

#include <functional>

/*  The Creators list: the first page of the creators the search field and the sort ask for,
    shown loading until it lands, or the error. Message thread only; the seam answers there. */

namespace t3b
{
/** The list the flow fills; the browser's creators page is one. */
class CreatorListSink
{
public:
    virtual ~CreatorListSink() = default;
    virtual void SetLoading (bool loading) = 0;
    virtual void SetUsers (const juce::Array<t3k::PublicUser>& users) = 0;
    virtual void SetError (const juce::String& text) = 0;
};

class CreatorListFlow
{
public:
    using Reply = std::function<void (t3k::Result<t3k::Page<t3k::PublicUser>>)>;
    using SearchUsers = std::function<void (const t3k::ListQuery& query, Reply reply)>;

    CreatorListFlow (CreatorListSink& list, SearchUsers searchUsers);

    /** After the answer has landed in the list. */
    std::function<void()> onLanded;

    /** Drops any earlier answer, shows the list loading and asks. */
    void Load (const juce::String& sort, const juce::String& text);
    void Stop() { m_scope.reset(); }

    static constexpr int kPageSize = 25;

private:
    CreatorListSink& m_list;
    SearchUsers m_searchUsers;
    t3k::AsyncScope m_scope;
};
} // namespace t3b
