/*
 * Turns a form into a tone search and pages it through a ToneListFlow, which holds the counts.
 * Restart copies what it needs from the form, so later pages, the notice and the summary all
 * describe that search even if the form changes meanwhile. Restart sends nothing itself; Request
 * must follow it.
 */
#include "t3b/flows/ToneSearchFlow.h"

namespace t3b
{
ToneSearchFlow::ToneSearchFlow (ToneListSink& results, Search search)
    : m_list (results, "Search", false), m_searchSeam (std::move (search))
{
    m_search.page = 1;
    // Each request is a copy of m_search with its own page number, so the stored search stays at
    // page 1.
    m_list.fetch = [this] (int page, ToneListFlow::Reply reply) {
        auto search = m_search;
        search.page = page;
        m_searchSeam (search, std::move (reply));
    };
    m_list.emptyNotice = [this] { return EmptyNotice (m_query, m_gearLabel); };
    // Reads the outer onPageLanded when a page lands, so it may be assigned after construction.
    m_list.onPageLanded = [this] {
        if (onPageLanded)
            onPageLanded();
    };
}

t3k::ToneSearch ToneSearchFlow::MakeSearch (const SEARCH_FORM& form)
{
    t3k::ToneSearch search;
    search.page = 1;
    search.page_size = kPageSize;
    search.query = form.query;
    search.format = "nam";
    search.architecture = 2;
    search.gears = form.gears;
    search.tags = form.tags;
    search.makes = form.makes;
    search.creators = form.creators;
    search.sort = form.sort;
    return search;
}

// Gear "Amp" and query "crunch" give: No Amp NAM captures for “crunch”. Choose All to see every
// gear type.
juce::String ToneSearchFlow::EmptyNotice (const juce::String& query, const juce::String& gearLabel)
{
    juce::String notice = "No ";
    if (gearLabel.isNotEmpty())
        notice << gearLabel << " ";
    notice << "NAM captures";
    if (query.isNotEmpty())
        notice << " for " << juce::String::charToString (0x201c) << query << juce::String::charToString (0x201d);
    notice << ".";
    if (gearLabel.isNotEmpty())
        notice << " Choose All to see every gear type.";
    return notice;
}

void ToneSearchFlow::Restart (const SEARCH_FORM& form)
{
    m_query = form.query;
    m_gearLabel = form.gearLabel;
    m_search = MakeSearch (form);
    m_started = true;
    m_list.Restart();
}

void ToneSearchFlow::Stop()
{
    // Drop, unlike the list's own Stop, leaves HasMore as it was, so GetSummary keeps its wording.
    m_list.Drop();
    m_started = false;
}

SEARCH_SUMMARY ToneSearchFlow::GetSummary() const
{
    if (m_list.GetShown() <= 0)
        return {};
    auto prefix = ListCountText (m_list.GetShown(), m_list.GetTotal(), m_list.HasMore(), " NAM capture", " NAM captures");
    if (m_query.isNotEmpty())
        prefix << " for ";
    // With 25 of 60 shown, query "clean" and gear "Amp", the parts are "Showing 25 of 60 NAM
    // captures for ", "clean" and " in Amp".
    return { prefix, m_query, m_gearLabel.isNotEmpty() ? " in " + m_gearLabel : juce::String() };
}
} // namespace t3b
