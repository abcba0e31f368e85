/*
 * Pages one of the user's own tone lists through a ToneListFlow that keeps only NAM tones. Restart
 * empties the list, RequestFirst then asks for page 1, and each landed page updates the count line
 * before onPageLanded runs. The filters are not stored but read through m_filters at each use, so
 * a changed filter needs a Restart; otherwise the next page would belong to a different query than
 * those already shown.
 */
#include "t3b/flows/YourTonesFlow.h"

#include "t3b/flows/ToneSearchFlow.h"

namespace t3b
{
YourTonesFlow::YourTonesFlow (ToneListSink& list, std::function<FILTERS()> filters, ListTones listTones)
    : m_filters (std::move (filters)), m_listTones (std::move (listTones)), m_sink (list), m_list (list, "Loading your tones", true)
{
    m_list.fetch = [this] (int page, ToneListFlow::Reply reply) { Fetch (page, std::move (reply)); };
    // Text of nothing but spaces does not count as a filter, in step with Fetch, which sends it
    // trimmed.
    m_list.emptyNotice = [this] {
        const auto filters = m_filters();
        return EmptyNotice (filters.section, filters.text.trim().isNotEmpty() || filters.gearLabel.isNotEmpty());
    };
    m_list.onPageLanded = [this] {
        TellSummary();
        if (onPageLanded)
            onPageLanded();
    };
}

void YourTonesFlow::Restart()
{
    m_loaded = true;
    m_list.Restart();
}

void YourTonesFlow::RequestFirst()
{
    // Right after Restart nothing is shown, so this sends an empty text and wipes the old count
    // line.
    TellSummary();
    m_list.RequestNext();
}

void YourTonesFlow::Stop()
{
    m_list.Stop();
    m_loaded = false;
    // The list flow's Stop leaves the tones on show, so they are cleared here.
    m_sink.Clear();
    if (onSummary)
        onSummary ({});
}

YourTonesFlow::SECTION YourTonesFlow::SectionOf (int selected)
{
    // Clamps instead of failing: -1 becomes FAVORITED and 7 becomes DOWNLOADED, which also keeps
    // the word lookup in EmptyNotice within its array.
    return (SECTION) juce::jlimit ((int) FAVORITED, (int) DOWNLOADED, selected);
}

juce::String YourTonesFlow::EmptyNotice (int section, bool filtered)
{
    const char* words[] = { "favorite", "created", "downloaded" };
    const juce::String word = words[SectionOf (section)];
    return filtered ? "No " + word + " tones match these filters." : "No " + word + " tones yet.";
}

juce::String YourTonesFlow::SummaryText (int shown, int total, bool hasMore, const juce::String& gearLabel)
{
    auto text = ListCountText (shown, total, hasMore, " tone", " tones");
    if (text.isNotEmpty() && gearLabel.isNotEmpty())
        text << " in " << gearLabel;
    return text;
}

void YourTonesFlow::Fetch (int page, ToneListFlow::Reply reply)
{
    const auto filters = m_filters();
    t3k::ListQuery query;
    query.page = page;
    query.page_size = ToneSearchFlow::kPageSize;
    // The user's lists take the gear in the query's "sort" slot.
    query.sort = filters.gearId;
    query.query = filters.text.trim();
    m_listTones (SectionOf (filters.section), query, std::move (reply));
}

void YourTonesFlow::TellSummary()
{
    if (onSummary)
        onSummary (SummaryText (m_list.GetShown(), m_list.GetTotal(), m_list.HasMore(), m_filters().gearLabel));
}
} // namespace t3b
