#pragma once

#include "exchange/flows/SharewellSearchFlow.h"

#include <juce_core/juce_core.h>

#include <functional>
#include <memory>

class SharewellSaveFlow;

/** What the browse flow needs of the exchange dialog: the two text boxes, the current
    result table, the pagination, the details pane's audition settings, the display of what
    changed, and the device side. The dialog answers it; a test may give a fake. Message
    thread. */
class SharewellBrowseView
{
public:
    virtual ~SharewellBrowseView() = default;

    virtual juce::String GetSearchTerms() const = 0;
    virtual juce::String GetFilterText() const = 0;
    /** Whether a result table is current; without one nothing is downloaded or stepped. */
    virtual bool HasTable() const = 0;
    /** The current table's selected row, -1 for none. */
    virtual int GetSelectedRow() const = 0;
    /** The rows of the current table that hold a result. */
    virtual int GetShownResults() const = 0;
    virtual void SelectRow (int row) = 0;
    /** Both tables to their first row (the opening search). */
    virtual void SelectFirstRows() = 0;
    virtual void ScrollTableToTop() = 0;
    /** The pagination's page, 1 without one. */
    virtual int GetPage() const = 0;
    virtual void SetPage (int page) = 0;
    virtual bool IsAutoAudition() const = 0;
    virtual int GetAuditionTarget() const = 0;

    /** The kind's (SHAREWELL_PRESETS or SHAREWELL_CABS) results into its table. */
    virtual void UpdateTable (int kind, bool selectFirstRow) = 0;
    virtual void UpdateTabCount (int kind) = 0;
    /** The current tab's total and page size into the pagination. */
    virtual void ShowPageCount() = 0;
    virtual void SetResultsPerPageText (int itemsPerPage) = 0;
    virtual void ShowSelectedDetails() = 0;
    virtual void UpdateItemIndexText() = 0;
    /** Hands a downloaded file to the device side. */
    virtual void SendToDevice (bool cab, const juce::MemoryBlock& data, bool audition, int scratchpad) = 0;
};

/** What the exchange dialog does with its results: the dialog-wide choices (tab, field,
    setup, product, sort, filter) that go into every search, what a search answer or a
    download changes, the paging and the row chosen on another page, what a table event or
    a details action does next (audition, save to disk, send to the device) and when an
    automatic audition is skipped. It owns those choices; the searches and results are the
    search flow's, the widgets the view's. Message thread: every answer comes there, in the
    order asked; a download answered after the flow has gone is dropped. */
class SharewellBrowseFlow
{
public:
    using DownloadDone = std::function<void (bool ok, const juce::MemoryBlock& data, const juce::String& fileName)>;

    SharewellBrowseFlow (SharewellSearchFlow& search, SharewellBrowseView& view, SharewellSaveFlow& saver)
        : m_search (search), m_view (view), m_saver (saver) {}

    /** Every choice back to its first state: presets tab, first field and setup, no product. */
    void Reset();
    /** The device model is the product until one is chosen (16 without a model). */
    void Open (int deviceModel);
    /** The first opening searches cabs then presets and selects their first rows. */
    void SearchAtOpening();

    int GetTab() const { return m_tab; }
    void SetTab (int tab) { m_tab = tab == 1 ? 1 : 0; }
    /** The per-kind index 0 (presets) or 1 (cabs) of a kind code; 0 means the current tab. */
    int Index (int kind) const { return kind == SHAREWELL_CABS ? 1 : kind == SHAREWELL_PRESETS ? 0 : m_tab; }
    static int KindOfTab (int tab) { return tab == 1 ? SHAREWELL_CABS : SHAREWELL_PRESETS; }
    bool IsSearched() const { return m_searched; }
    void ChooseField (int id) { m_fieldId = id; }
    void ChooseSetup (int id) { m_setupId = id; }
    void ChooseProduct (int model) { m_product = model; }
    int GetProduct() const { return m_product; }
    /** The selected result of the current tab, null for none. */
    const SHAREWELL_RESULT* GetSelected() const { return Selected (KindOfTab (m_tab)); }

    /** pageNumber < 0 does nothing, 0 keeps the kind's page. */
    void Search (int pageNumber, int kind, bool selectFirstRow);
    /** Both kinds from their first page, the current one last. */
    void SearchAll();
    /** The filter box's text was committed: a changed filter searches the tab from page one. */
    void FilterCommitted (const juce::String& text);
    void FilterCleared();
    void SortChanged (const juce::String& identifier, bool forwards);

    void Download (int kind, DownloadDone done);
    void CountDownload (int kind);

    /** The menu's choice: 15 to 200, or 1 for "All"; the selected result keeps its place. */
    void ApplyResultsPerPage (int itemsPerPage);
    /** A request of the pagination (1 to 5 are page moves) for `page`. */
    void PageRequested (int request, int page);
    void SelectPrevious();
    void SelectNext();

    /** A row was selected or double-clicked. */
    void RowChosen (bool doubleClick);
    void AuditionAsked();
    void Audition();
    void SaveSelectedToDisk();
    void SendSelectedToDevice();

private:
    void ApplyOutcome (const SHAREWELL_SEARCH_OUTCOME& outcome, int countKind, bool selectFirstRow);
    void SearchTabFromPageOne();
    void SelectRowOfPage (int page, int row);
    void AfterSelection (bool audition);
    /** The selected result of the kind's list, null for none. */
    const SHAREWELL_RESULT* Selected (int kind) const;

    SharewellSearchFlow& m_search;
    SharewellBrowseView& m_view;
    SharewellSaveFlow& m_saver;
    std::shared_ptr<bool> m_alive = std::make_shared<bool> (true);

    int m_tab = 0;
    int m_fieldId = 1, m_setupId = 1, m_product = 0;
    juce::String m_sortIdentifier;
    bool m_sortForwards = false;
    juce::String m_lastFilterText;
    bool m_searched = false;
    bool m_openingSearchAsked = false;
    /** A download refreshes the table, which selects again: that selection must not audition anew. */
    bool m_skipNextAutoAudition = false;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (SharewellBrowseFlow)
};
