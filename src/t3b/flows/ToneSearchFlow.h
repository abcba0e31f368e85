#pragma once

#include "t3b/flows/ToneListFlow.h"
#include "t3k/CataloguePaths.h"

/*  The browser's tone search: the request built from what the header holds, its pages in
    the results list, the notice when nothing matches and the summary line above the list.
    Message thread only; the search seam answers there. */

namespace t3b
{
/** What the header holds when a search starts. */
struct SEARCH_FORM
{
    juce::String query;
    juce::String gearLabel;
    /** The chosen gear, or every listed gear for All. */
    juce::StringArray gears;
    juce::StringArray tags;
    juce::StringArray makes;
    juce::StringArray creators;
    juce::String sort;
};

/** The summary line in three parts: the count, the query the header draws quoted, the gear. */
struct SEARCH_SUMMARY
{
    juce::String prefix;
    juce::String query;
    juce::String suffix;
};

class ToneSearchFlow
{
public:
    using Search = std::function<void (const t3k::ToneSearch& search, ToneListFlow::Reply reply)>;

    ToneSearchFlow (ToneListSink& results, Search search);

    /** After each page has landed. */
    std::function<void()> onPageLanded;

    /** A new search from page 1: empties the list and shows it loading; Request asks. */
    void Restart (const SEARCH_FORM& form);
    void Request() { m_list.RequestNext(); }
    /** Signed out: drops the answer in flight; the next view of the page searches again. */
    void Stop();
    ToneListFlow& GetList() { return m_list; }
    bool IsStarted() const { return m_started; }
    SEARCH_SUMMARY GetSummary() const;

    static t3k::ToneSearch MakeSearch (const SEARCH_FORM& form);
    static juce::String EmptyNotice (const juce::String& query, const juce::String& gearLabel);

    static constexpr int kPageSize = 25;

private:
    ToneListFlow m_list;
    Search m_searchSeam;
    t3k::ToneSearch m_search;
    juce::String m_query;
    juce::String m_gearLabel;
    bool m_started = false;
};
} // namespace t3b
