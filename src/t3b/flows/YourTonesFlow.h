#pragma once

#include "t3b/flows/ToneListFlow.h"
#include "t3k/CataloguePaths.h"

#include <functional>

/*  The browser's Your Tones page: which of the user's lists a section asks for (favorites,
    created, downloaded) with the header's filters, page by page, what the page says while it
    stays empty and the count line over it. Message thread only; the list seam answers there. */

namespace t3b
{
class YourTonesFlow
{
public:
    enum SECTION
    {
        FAVORITED = 0,
        CREATED = 1,
        DOWNLOADED = 2
    };

    /** What the section chips and the header hold when a page is asked for. */
    struct FILTERS
    {
        int section = FAVORITED;
        juce::String text;
        juce::String gearId;
        juce::String gearLabel;
    };

    using ListTones = std::function<void (SECTION section, const t3k::ListQuery& query, ToneListFlow::Reply reply)>;

    YourTonesFlow (ToneListSink& list, std::function<FILTERS()> filters, ListTones listTones);

    /** The count line, after each restart and each page that landed. */
    std::function<void (const juce::String& text)> onSummary;
    /** After each page has landed and the count line was told. */
    std::function<void()> onPageLanded;

    /** Empties the list and forgets its pages; the page counts as loaded from now on. */
    void Restart();
    /** Tells the count line and asks for the first page; after Restart. */
    void RequestFirst();
    /** Drops the answer in flight, empties the list and its count line and asks for
        nothing until the next Restart; the page counts as not loaded. */
    void Stop();
    bool IsLoaded() const { return m_loaded; }
    ToneListFlow& GetList() { return m_list; }

    /** "No favorite tones yet.", or "... match these filters." while a filter is set. */
    static juce::String EmptyNotice (int section, bool filtered);
    /** The list's count, "in" the gear when one is chosen; empty while nothing shows. */
    static juce::String SummaryText (int shown, int total, bool hasMore, const juce::String& gearLabel);

private:
    static SECTION SectionOf (int selected);
    void Fetch (int page, ToneListFlow::Reply reply);
    void TellSummary();

    std::function<FILTERS()> m_filters;
    ListTones m_listTones;
    ToneListSink& m_sink;
    ToneListFlow m_list;
    bool m_loaded = false;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (YourTonesFlow)
};
} // namespace t3b
