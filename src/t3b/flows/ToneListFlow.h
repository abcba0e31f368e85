#pragma once

#include "t3k/AsyncScope.h"
#include "t3k/Records.h"
#include "t3k/Result.h"

#include <juce_core/juce_core.h>

#include <functional>

/*  A list of tones fetched page by page (the search results, the user's own tones): which
    page comes next, how many show of how many, whether more remain, and what the list shows
    when a page or a failure arrives. Message thread only; the fetch seam answers there. */

namespace t3b
{
/** The list a flow fills; the browser's results list is one. */
class ToneListSink
{
public:
    virtual ~ToneListSink() = default;
    virtual void Clear() = 0;
    virtual void SetLoading (bool loading) = 0;
    virtual bool IsLoading() const = 0;
    virtual void AddTones (const juce::Array<t3k::Tone>& tones) = 0;
    virtual void SetEnd (bool end) = 0;
    virtual void SetError (const juce::String& text) = 0;
    virtual void SetNotice (const juce::String& text) = 0;
};

/** The tones whose format is exactly "nam", in order. */
juce::Array<t3k::Tone> KeepNamTones (const juce::Array<t3k::Tone>& tones);

/** "Showing 25 of 1,234 " while more remain, then the total with the noun for one or many;
    empty while nothing shows. */
juce::String ListCountText (int shown, int total, bool hasMore, const juce::String& one, const juce::String& many);

class ToneListFlow
{
public:
    using Reply = std::function<void (t3k::Result<t3k::Page<t3k::Tone>>)>;
    /** Asks for one page (from 1) of the list. */
    using Fetch = std::function<void (int page, Reply reply)>;

    /** `action` names the request in an error ("Search"); `namOnly` drops tones of other
        formats from each page and from the total. */
    ToneListFlow (ToneListSink& list, juce::String action, bool namOnly);

    Fetch fetch;
    /** Asked when a page is requested: what the list says when it stays empty. */
    std::function<juce::String()> emptyNotice;
    /** After each page has landed (not after a failure). */
    std::function<void()> onPageLanded;

    /** Forgets the pages and any answer in flight, empties the list and shows it loading. */
    void Restart();
    /** Drops the answer in flight; the list and the counts stay until Restart. */
    void Drop();
    /** Drops the answer in flight and asks for no more pages until Restart. */
    void Stop();
    /** Asks for the next page unless one is in flight. */
    void RequestNext();
    /** The list's Retry: shows it loading and asks again. */
    void Retry();
    /** Asks for the next page when more remain, none is under way and the list ends no
        farther than the paging distance below the visible area. */
    void LoadMoreIfNear (int distanceBelowView);

    int GetShown() const { return m_shown; }
    int GetTotal() const { return m_total; }
    bool HasMore() const { return m_hasMore; }
    bool IsInFlight() const { return m_inFlight; }

    // The next page is asked for while the list ends this close below the visible area.
    static constexpr int kPagingDistance = 300;

private:
    void Land (const t3k::Result<t3k::Page<t3k::Tone>>& result, const juce::String& notice);

    ToneListSink& m_list;
    juce::String m_action;
    bool m_namOnly = false;
    int m_nextPage = 1;
    int m_shown = 0;
    int m_total = 0;
    bool m_hasMore = false;
    bool m_inFlight = false;
    t3k::AsyncScope m_scope;
};
} // namespace t3b
