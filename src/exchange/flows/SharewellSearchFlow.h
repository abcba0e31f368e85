#pragma once

#include "exchange/flows/SharewellRequester.h"
#include "exchange/flows/SharewellWire.h"

#include <juce_core/juce_core.h>

#include <functional>
#include <vector>

/** What one search's answer did to its kind. */
struct SHAREWELL_SEARCH_OUTCOME
{
    int index = 0;     // 0 presets, 1 cabs
    bool read = false; // the service answered with its reply object
    /** Why the search failed, as the user hears it; empty when it was read. */
    juce::String failure;
};

/** What a download brought. */
struct SHAREWELL_DOWNLOAD
{
    bool ok = false;
    /** Whether anything was asked: false for a result without a usable file name. */
    bool sent = false;
    juce::MemoryBlock data;
    juce::String fileName;
    /** Why the file was not used, as the user hears it; empty when ok or not sent. */
    juce::String failure;
};

/** The exchange's searches and downloads without a window: each kind's search state and
    the results its last answer left, the requests sent one after another through the
    requester to the service's origin, and the answers judged (only a 2xx reply object is
    read, only a SysEx body is a file). It owns the state and results; the requester and
    the origin are the dialog's. Message thread: every answer arrives there, in order. */
class SharewellSearchFlow
{
public:
    SharewellSearchFlow (SharewellRequester& requester, std::function<juce::String()> origin)
        : m_requester (requester), m_origin (std::move (origin)) {}

    /** The connection and stall limit of every request. */
    void SetTimeoutMs (int ms) { m_timeoutMs = ms; }
    /** Both kinds back to page 0 with no results. */
    void Reset();

    /** Asks for a page of kind `index` (0 presets, 1 cabs; pageNumber 0 keeps the kind's
        page) with the query and the kind's filter; `applied` runs once the answer has been
        taken, after every earlier one. Nothing goes to an origin the exchange may not use:
        the kind then reads as empty. */
    void Search (int index, int pageNumber, const SHAREWELL_QUERY& query, const juce::String& filterText,
                 std::function<void (const SHAREWELL_SEARCH_OUTCOME&)> applied);
    /** Takes a reply text into kind `index`; false when it is no reply object of the service. */
    bool TakeReply (const juce::String& replyText, int index);

    /** Fetches a result's file of `kind` (SHAREWELL_PRESETS or SHAREWELL_CABS); `done` runs
        at once, not sent, for a name no path may carry. */
    void Download (int kind, const juce::String& fileName, std::function<void (const SHAREWELL_DOWNLOAD&)> done);
    /** Tells the service a result was downloaded; its answer changes nothing. */
    void CountDownload (int kind, int id);
    /** Runs `step` once every request already asked has been answered. */
    void Then (std::function<void()> step) { m_requester.Then (std::move (step)); }

    SHAREWELL_SEARCH& GetSearch (int index) { return m_search[Slot (index)]; }
    const SHAREWELL_SEARCH& GetSearch (int index) const { return m_search[Slot (index)]; }
    int GetTotal (int index) const { return m_totals[Slot (index)]; }
    /** The last search of the kind got no readable answer. */
    bool HasFailed (int index) const { return m_failed[Slot (index)]; }
    /** A search of the kind was asked and its answer is not yet taken. */
    bool IsSearching (int index) const { return m_searching[Slot (index)] > 0; }
    const std::vector<SHAREWELL_RESULT>& GetResults (int index) const { return m_lists[Slot (index)]; }
    /** The reply's "results" value as it came, for the table. */
    const juce::var& GetStoredResults (int index) const { return m_stored[Slot (index)]; }
    int GetStoredCount (int index) const;
    /** The page size the pagination counts in: every result for "All". */
    int GetPaginationSize (int index) const
    {
        return GetSearch (index).itemsPerPage == kSharewellAllItems ? GetTotal (index) : GetSearch (index).itemsPerPage;
    }
    const SHAREWELL_QUERY& GetLastSent() const { return m_lastSent; }

private:
    static int Slot (int index) { return index == 1 ? 1 : 0; }
    juce::String Origin() const { return m_origin ? m_origin() : juce::String (kSharewellDefaultOrigin); }
    HttpRequest MakeRequest (const juce::String& method, const juce::String& path, juce::int64 maxBytes) const;

    SharewellRequester& m_requester;
    std::function<juce::String()> m_origin;
    int m_timeoutMs = kSharewellDefaultTimeoutMs;
    SHAREWELL_SEARCH m_search[2];
    int m_totals[2] = { 0, 0 };
    bool m_failed[2] = { false, false };
    int m_searching[2] = { 0, 0 };
    juce::var m_stored[2];
    std::vector<SHAREWELL_RESULT> m_lists[2];
    SHAREWELL_QUERY m_lastSent;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (SharewellSearchFlow)
};

/** The details pane's text while a search of the shown kind waits for its answer. */
constexpr const char* kSharewellSearchingText = "Searching...";

/** The details pane's "n of total" for a selected row of a page; "Search failed" after a
    failed search, "0 of 0" without results, empty for a row beyond the stored ones. */
juce::String SharewellItemIndexText (bool failed, int total, int row, int stored, int page, int itemsPerPage);
