/*
 * Walks a paged list one request at a time: RequestNext marks a page in flight, and Land turns its
 * reply into list content and new counts. The next page number moves on only when a page succeeds,
 * so after a failure the same page is asked for again. Restart only prepares the list; RequestNext
 * must follow to fetch anything.
 */
#include "t3b/flows/ToneListFlow.h"

#include "t3b/flows/CountText.h"
#include "t3k/DisplayTexts.h"

namespace t3b
{
juce::Array<t3k::Tone> KeepNamTones (const juce::Array<t3k::Tone>& tones)
{
    juce::Array<t3k::Tone> kept;
    for (const auto& tone : tones)
        if (tone.format == "nam")
            kept.add (tone);
    return kept;
}

juce::String ListCountText (int shown, int total, bool hasMore, const juce::String& one, const juce::String& many)
{
    juce::String text;
    if (shown <= 0)
        return text;
    if (hasMore)
        text << "Showing " << FormatCount (shown) << " of ";
    text << FormatCount (total) << (total == 1 ? one : many);
    return text;
}

ToneListFlow::ToneListFlow (ToneListSink& list, juce::String action, bool namOnly)
    : m_list (list), m_action (std::move (action)), m_namOnly (namOnly)
{
}

void ToneListFlow::Drop()
{
    // The old reply goes inert before the flag clears, so it cannot land among the pages of a
    // later request.
    m_scope.reset();
    m_inFlight = false;
}

void ToneListFlow::Stop()
{
    Drop();
    m_hasMore = false;
}

void ToneListFlow::Restart()
{
    Stop();
    m_total = 0;
    m_nextPage = 1;
    m_shown = 0;
    m_list.Clear();
    m_list.SetLoading (true);
}

void ToneListFlow::RequestNext()
{
    const auto notice = emptyNotice ? emptyNotice() : juce::String();
    if (m_inFlight || ! fetch)
        return;
    // Set before the call: a fetch that answers at once clears the flag in Land, and setting it
    // afterwards would leave it stuck.
    m_inFlight = true;
    fetch (m_nextPage, m_scope.wrap ([this, notice] (t3k::Result<t3k::Page<t3k::Tone>> result) { Land (result, notice); }));
}

void ToneListFlow::Retry()
{
    m_list.SetLoading (true);
    RequestNext();
}

void ToneListFlow::LoadMoreIfNear (int distanceBelowView)
{
    if (m_hasMore && ! m_inFlight && ! m_list.IsLoading() && distanceBelowView <= kPagingDistance)
    {
        m_list.SetLoading (true);
        RequestNext();
    }
}

void ToneListFlow::Land (const t3k::Result<t3k::Page<t3k::Tone>>& result, const juce::String& notice)
{
    if (! result.ok())
    {
        m_inFlight = false;
        m_list.SetLoading (false);
        m_list.SetError (t3k::describeError (result.error, m_action));
        return;
    }
    const auto& page = *result.value;
    // Taken from page 1 only; a later page's total would bring back the dropped tones already
    // subtracted below.
    if (m_nextPage == 1)
        m_total = page.total;
    const auto kept = m_namOnly ? KeepNamTones (page.data) : page.data;
    const int n = page.data.size();
    // The dropped tones were counted in the total.
    if (m_namOnly)
        m_total = juce::jmax (0, m_total - (n - kept.size()));
    ++m_nextPage;
    m_shown += kept.size();
    // With namOnly, a first page of 25 from 60 that holds 20 NAM tones gives a total of 55 with 20
    // shown, so more remain. An empty page ends the list even short of the total.
    m_hasMore = n != 0 && m_shown < m_total;
    m_list.SetLoading (false);
    m_list.AddTones (kept);
    if (m_shown != 0 && ! m_hasMore)
        m_list.SetEnd (true);
    if (m_shown == 0 && ! m_hasMore)
        m_list.SetNotice (notice);
    // Cleared after the list is filled, so a LoadMoreIfNear made from within AddTones asks for
    // nothing, and before onPageLanded, which may request the next page.
    m_inFlight = false;
    if (onPageLanded)
        onPageLanded();
}
} // namespace t3b
