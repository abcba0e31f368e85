/*
 * Turns what the user does in the exchange into searches, downloads and selections. Search gathers
 * the dialog-wide choices into a query, and ApplyOutcome puts the answer into the table, the
 * counts and the details. Work that needs the new results is passed to the search flow's Then
 * after the Search call, so it runs once the answer is in. Download fetches the selected file,
 * refreshes the current tab and then hands the data to an audition, a save to disk or a send to
 * the device. Selections caused by such a refresh are kept from auditioning again by
 * m_skipNextAutoAudition.
 */
#include "exchange/flows/SharewellBrowseFlow.h"

#include "core/Dialogs.h"
#include "exchange/flows/SharewellPaging.h"
#include "exchange/flows/SharewellSaveFlow.h"

void SharewellBrowseFlow::Reset()
{
    m_search.Reset();
    m_sortIdentifier = {};
    m_sortForwards = false;
    m_searched = false;
    // Cleared together with m_searched, so the next opening runs its searches again.
    m_openingSearchAsked = false;
    m_tab = 0;
    m_fieldId = m_setupId = 1;
    m_product = 0;
    m_lastFilterText = {};
    m_skipNextAutoAudition = false;
}

void SharewellBrowseFlow::Open (int deviceModel)
{
    // Once set, even from a device model, the product stays until ChooseProduct or Reset changes
    // it; opening with another model does not replace it.
    if (m_product == 0)
        m_product = deviceModel != 0 ? deviceModel : 16;
}

void SharewellBrowseFlow::SearchAtOpening()
{
    if (m_searched || m_openingSearchAsked)
        return;
    // Set when asking, because m_searched becomes true only with an answer. Without it, a second
    // opening in between would queue both searches again.
    m_openingSearchAsked = true;
    Search (1, SHAREWELL_CABS, true);
    Search (1, SHAREWELL_PRESETS, true);
    m_search.Then ([this] {
        m_view.SelectFirstRows();
        m_view.ShowSelectedDetails();
        m_view.UpdateItemIndexText();
    });
}

// Searches ---------------------------------------------------------------------------------

void SharewellBrowseFlow::Search (int pageNumber, int kind, bool selectFirstRow)
{
    if (pageNumber < 0)
        return;
    const int index = Index (kind);
    SHAREWELL_QUERY query;
    query.terms = m_view.GetSearchTerms();
    query.fieldId = m_fieldId;
    query.setupId = m_setupId;
    query.productCode = GetSharewellProductCode ((uint8_t) m_product, index == 1);
    query.sortChosen = m_sortIdentifier.isNotEmpty();
    if (query.sortChosen)
    {
        // The chosen sort is shared by both kinds but stored in each kind's own state when that
        // kind is searched. Until a column is chosen, the state keeps the order it has.
        auto& state = m_search.GetSearch (index);
        state.sortBy = m_sortIdentifier;
        state.isSortedForwards = m_sortForwards;
    }
    const int countKind = kind == SHAREWELL_PRESETS || kind == SHAREWELL_CABS ? kind : KindOfTab (m_tab);
    m_search.Search (index, pageNumber, query, m_view.GetFilterText(),
                     [this, countKind, selectFirstRow] (const SHAREWELL_SEARCH_OUTCOME& outcome) {
                         ApplyOutcome (outcome, countKind, selectFirstRow);
                     });
    // The pane shows that a search runs while it waits.
    if (index == m_tab)
        m_view.UpdateItemIndexText();
}

void SharewellBrowseFlow::ApplyOutcome (const SHAREWELL_SEARCH_OUTCOME& outcome, int countKind, bool selectFirstRow)
{
    // A failed search of the other tab shows no message, as the user is not looking at its
    // results. The rest of the outcome is applied either way.
    if (! outcome.read && outcome.index == m_tab)
        Dialogs::Get().ShowMessage (Dialogs::Icon::Warning, "Sharewell", outcome.failure);
    // The table is filled first because the details and the index text below depend on its rows
    // and selection.
    m_view.UpdateTable (outcome.index == 1 ? SHAREWELL_CABS : SHAREWELL_PRESETS, selectFirstRow);
    m_view.UpdateTabCount (countKind);
    m_view.ShowPageCount();
    // Row 0 may have been selected before the answer: the table then tells nobody, and the
    // pane would keep showing the result that was replaced.
    if (outcome.index == m_tab)
    {
        m_view.ShowSelectedDetails();
        m_view.UpdateItemIndexText();
    }
    // Set after a failed answer too, so reopening the dialog does not repeat the opening search.
    m_searched = true;
}

void SharewellBrowseFlow::SearchAll()
{
    Search (1, m_tab == 0 ? SHAREWELL_CABS : SHAREWELL_PRESETS, true);
    Search (1, KindOfTab (m_tab), true);
    m_search.Then ([this] {
        m_view.SetPage (1);
        m_view.UpdateItemIndexText();
    });
}

void SharewellBrowseFlow::SearchTabFromPageOne()
{
    Search (1, KindOfTab (m_tab), true);
    m_search.Then ([this] { m_view.SetPage (1); });
}

void SharewellBrowseFlow::FilterCommitted (const juce::String& text)
{
    // The filter box commits on Return and again on leaving the editor; the second commit brings
    // the same text and must not search again.
    if (text == m_lastFilterText)
        return;
    m_lastFilterText = text;
    SearchTabFromPageOne();
}

void SharewellBrowseFlow::FilterCleared()
{
    // Remembering the empty text keeps a later commit of the empty box from searching once more.
    m_lastFilterText = {};
    SearchTabFromPageOne();
}

void SharewellBrowseFlow::SortChanged (const juce::String& identifier, bool forwards)
{
    m_sortIdentifier = identifier;
    m_sortForwards = forwards;
    Search (1, KindOfTab (m_tab), true);
    m_search.Then ([this] {
        m_view.SetPage (1);
        // The sort puts another result in the first row, so automatic audition applies to it as to
        // a row the user picked.
        AfterSelection (m_view.IsAutoAudition());
    });
}

// Downloads --------------------------------------------------------------------------------

const SHAREWELL_RESULT* SharewellBrowseFlow::Selected (int kind) const
{
    // The row belongs to the table on show, so the kind has to be that of the current tab. The
    // pointer leads into the search flow's list: copy what is needed before another search
    // replaces it.
    const int row = m_view.GetSelectedRow();
    const auto& list = m_search.GetResults (Index (kind));
    return row >= 0 && row < (int) list.size() ? &list[(size_t) row] : nullptr;
}

void SharewellBrowseFlow::Download (int kind, DownloadDone done)
{
    const auto* result = Selected (kind);
    const auto fileName = result != nullptr ? result->filename : juce::String();
    // Without a table `done` is still called, with false, so the caller gets an answer on this
    // path as well.
    if (! m_view.HasTable())
    {
        done (false, {}, {});
        return;
    }
    m_search.Download (kind, fileName, [this, kind, done = std::move (done)] (const SHAREWELL_DOWNLOAD& download) {
        if (! download.ok)
        {
            // A download that was not sent fails without a message; `done` reports false in both
            // cases.
            if (download.sent)
                Dialogs::Get().ShowMessage (Dialogs::Icon::Warning, "Sharewell", download.failure);
            done (false, {}, {});
            return;
        }
        // Counted before the search below, because the count looks up the selected result in the
        // present list.
        CountDownload (kind);
        // The refresh selects a row again, which would audition it, download it and refresh once
        // more without end. The flag lets AuditionAsked swallow that one selection.
        if (m_view.IsAutoAudition())
            m_skipNextAutoAudition = true;
        // Page 0 keeps the current page, and the first row is not forced. `done` does not wait for
        // this search's answer.
        Search (0, KindOfTab (m_tab), false);
        done (true, download.data, download.fileName);
    });
}

void SharewellBrowseFlow::CountDownload (int kind)
{
    const auto* result = Selected (kind);
    // Without a selected result the id passed on is -1.
    m_search.CountDownload (kind, result != nullptr ? result->id : -1);
}

// Paging -----------------------------------------------------------------------------------

void SharewellBrowseFlow::ApplyResultsPerPage (int itemsPerPage)
{
    auto& state = m_search.GetSearch (m_tab);
    // Worked out while the state still holds the old page size, since the new page and row follow
    // from both sizes.
    const auto kept = SharewellResizePage (m_view.GetSelectedRow(), m_view.GetPage(), state.itemsPerPage, itemsPerPage);
    state.itemsPerPage = itemsPerPage;
    state.pageNumber = kept.page;
    m_view.SetResultsPerPageText (itemsPerPage);
    // Before the first answer there is nothing to reload; the new size is stored and used by the
    // next search.
    if (! m_searched)
        return;
    // Selecting the kept row again is not a choice of the user and must not start an audition.
    if (m_view.IsAutoAudition())
        m_skipNextAutoAudition = true;
    Search (kept.page, KindOfTab (m_tab), false);
    m_search.Then ([this, kept, itemsPerPage] {
        if (m_view.HasTable() && kept.row >= 0)
        {
            m_view.SelectRow (kept.row);
            if (itemsPerPage == kSharewellDefaultItemsPerPage)
                m_view.ScrollTableToTop();
        }
        m_view.ShowSelectedDetails();
        m_view.UpdateItemIndexText();
        m_view.SetPage (kept.page);
    });
}

void SharewellBrowseFlow::PageRequested (int request, int page)
{
    if (request < 1 || request > 5)
        return;
    Search (page, KindOfTab (m_tab), true);
    m_search.Then ([this] { m_view.UpdateItemIndexText(); });
}

void SharewellBrowseFlow::SelectRowOfPage (int page, int row)
{
    // The search itself selects row 0, so only a later row needs the step below. Row 49 asked of a
    // page with 12 results becomes row 11.
    Search (page, KindOfTab (m_tab), true);
    m_search.Then ([this, page, row] {
        m_view.SetPage (page);
        if (m_view.HasTable() && row > 0)
        {
            // A short page has fewer rows than a full one.
            m_view.SelectRow (juce::jmin (row, juce::jmax (0, m_view.GetShownResults() - 1)));
            if (m_search.GetSearch (m_tab).itemsPerPage == kSharewellDefaultItemsPerPage)
                m_view.ScrollTableToTop();
        }
        m_view.UpdateItemIndexText();
    });
}

void SharewellBrowseFlow::SelectPrevious()
{
    if (! m_view.HasTable())
        return;
    auto& state = m_search.GetSearch (m_tab);
    const int row = m_view.GetSelectedRow();
    // A step inside the page just moves the selection. A step to another page searches it and
    // selects the row the step names, once the answer is in.
    const auto step = SharewellPreviousStep (row, state.pageNumber, state.itemsPerPage);
    if (step.kind == SHAREWELL_STEP::ROW)
        m_view.SelectRow (step.row);
    else if (step.kind == SHAREWELL_STEP::PAGE)
        SelectRowOfPage (step.page, step.row);
    else if (row == 0)
        state.pageNumber = 1;
}

void SharewellBrowseFlow::SelectNext()
{
    if (! m_view.HasTable())
        return;
    // The total is needed to tell whether a further page exists. Going forward lands on the new
    // page's first row.
    const auto& state = m_search.GetSearch (m_tab);
    const auto step = SharewellNextStep (m_view.GetSelectedRow(), m_view.GetShownResults(), state.pageNumber,
                                         state.itemsPerPage, m_search.GetTotal (m_tab));
    if (step.kind == SHAREWELL_STEP::ROW)
        m_view.SelectRow (step.row);
    else if (step.kind == SHAREWELL_STEP::PAGE)
        SelectRowOfPage (step.page, 0);
}

// Selection and the details' actions -------------------------------------------------------

void SharewellBrowseFlow::AfterSelection (bool audition)
{
    // A selection without audition uses up the skip as well; left set, it would swallow the next
    // audition the user wants.
    if (! audition)
        m_skipNextAutoAudition = false;
    else
        AuditionAsked();
}

void SharewellBrowseFlow::RowChosen (bool doubleClick)
{
    // Read before the details pane, which holds this setting, is refreshed. A double-click
    // auditions even when the setting is off.
    const bool autoAudition = m_view.IsAutoAudition();
    m_view.ShowSelectedDetails();
    m_view.UpdateItemIndexText();
    AfterSelection (doubleClick || autoAudition);
}

void SharewellBrowseFlow::AuditionAsked()
{
    // The skip works once: the first request after a download's refresh clears it, the next one
    // auditions.
    if (m_skipNextAutoAudition)
        m_skipNextAutoAudition = false;
    else
        Audition();
}

void SharewellBrowseFlow::Audition()
{
    // The device side disables the controls only when it has queued a transfer, and
    // enables them again when that transfer ends.
    const bool cab = m_tab == 1;
    // The weak pointer expires with the flow, so the answer must test it before it touches any
    // member. `cab` is fixed when asking because the tab may change before the answer comes,
    // whereas the audition target is read on arrival.
    std::weak_ptr<bool> alive = m_alive;
    Download (KindOfTab (m_tab), [this, alive, cab] (bool ok, const juce::MemoryBlock& data, const juce::String&) {
        if (ok && ! alive.expired())
            m_view.SendToDevice (cab, data, true, cab ? m_view.GetAuditionTarget() : 0);
    });
}

void SharewellBrowseFlow::SaveSelectedToDisk()
{
    // The kind is captured here for the same reason, so the file is saved as what was asked for
    // even after a tab change.
    const bool cab = m_tab == 1;
    std::weak_ptr<bool> alive = m_alive;
    Download (KindOfTab (m_tab), [this, alive, cab] (bool ok, const juce::MemoryBlock& data, const juce::String& fileName) {
        if (ok && ! alive.expired())
            m_saver.Save (cab, data, fileName);
    });
}

void SharewellBrowseFlow::SendSelectedToDevice()
{
    // Not an audition, so the device side asks for a target slot, and the scratchpad argument of 0
    // has no effect.
    const bool cab = m_tab == 1;
    std::weak_ptr<bool> alive = m_alive;
    Download (KindOfTab (m_tab), [this, alive, cab] (bool ok, const juce::MemoryBlock& data, const juce::String&) {
        if (ok && ! alive.expired())
            m_view.SendToDevice (cab, data, false, 0);
    });
}
