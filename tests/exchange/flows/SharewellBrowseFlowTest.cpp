/*
 * Runs the browse flow against a loopback HTTP server, with a plain struct in place of the dialog,
 * and checks what was sent to the device and which search requests were made. BrowseRig joins the
 * server, the requester, the flows and the view, and each test builds its own. A test sets the
 * view's fields, calls the flow as the dialog would, and then calls Settle, because requests are
 * answered while messages are dispatched. After that the view's `sent` list and Searches() hold
 * the result.
 */
#include "exchange/flows/SharewellBrowseFlow.h"

#include "exchange/flows/SharewellSaveFlow.h"
#include "support/DispatchUntil.h"
#include "support/SharewellServer.h"

#include <gtest/gtest.h>

namespace
{
using Reply = LoopbackHttpServer::Reply;

// The dialog as the flow sees it: one table of `shown` rows, a page, the audition settings,
// and a record of what reached the device.
struct FakeView final : SharewellBrowseView
{
    juce::String GetSearchTerms() const override { return terms; }
    juce::String GetFilterText() const override { return filter; }
    bool HasTable() const override { return true; }
    int GetSelectedRow() const override { return row; }
    int GetShownResults() const override { return shown; }
    // Stores the number and reports nothing back to the flow. A test that wants the table's own
    // selection to be heard has to call RowChosen itself.
    void SelectRow (int r) override { row = r; }
    void SelectFirstRows() override { row = 0; }
    void ScrollTableToTop() override {}
    int GetPage() const override { return page; }
    void SetPage (int p) override { page = p; }
    bool IsAutoAudition() const override { return autoAudition; }
    // Differs from 0, so a send that uses the pane's scratchpad can be told from one that ignores
    // it.
    int GetAuditionTarget() const override { return 3; }
    void UpdateTable (int, bool) override {}
    void UpdateTabCount (int) override {}
    void ShowPageCount() override {}
    void SetResultsPerPageText (int) override {}
    void ShowSelectedDetails() override {}
    void UpdateItemIndexText() override {}
    // The bytes are dropped: these tests check the kind, the audition flag and the scratchpad, not
    // the file's contents.
    void SendToDevice (bool cab, const juce::MemoryBlock&, bool audition, int scratchpad) override
    {
        sent.push_back ({ cab, audition, scratchpad });
    }

    struct SENT
    {
        bool cab, audition;
        int scratchpad;
        bool operator== (const SENT& o) const { return cab == o.cab && audition == o.audition && scratchpad == o.scratchpad; }
    };
    juce::String terms, filter;
    // A row of -1 is no selection. The 15 rows match the page size that the searches ask for.
    int row = -1, shown = 15, page = 1;
    bool autoAudition = false;
    std::vector<SENT> sent;
};

struct BrowseRig
{
    BrowseRig()
    {
        // Stands in for the exchange: searches draw on 40 results, a download count is accepted,
        // and either kind of file can be fetched. Any other path gets a 404, so a wrongly built
        // path yields no file and nothing is sent.
        server.SetHandler ([] (const LoopbackHttpServer::Request& request) {
            const auto path = request.Path();
            if (path == kSharewellSearchPath)
                return sharewell_server::PageOf (request, 40);
            if (path == kSharewellCountPath)
                return Reply::Json (200, R"({"success": true})");
            // rfind with position 0 can match at the start only, which makes this a test for the
            // prefix.
            if (path.rfind ("/presets/", 0) == 0)
                return sharewell_server::File (sharewell_server::PresetFile());
            if (path.rfind ("/cabs/", 0) == 0)
                return sharewell_server::File (sharewell_server::CabFile());
            return Reply::Json (404, "{}");
        });
        search.SetTimeoutMs (2000);
        flow.Reset();
    }
    // Dispatches messages until the requester is idle. ASSERT_TRUE leaves just this function when
    // the wait runs out, so the calling test still goes on to its own checks with the failure
    // recorded.
    void Settle() { ASSERT_TRUE (DispatchUntil ([this] { return ! requester.IsBusy(); })); }
    // Picks the searches out of the server's log, so downloads and counts do not disturb the
    // numbers a test expects. The list is a copy: call it again after a further search.
    std::vector<LoopbackHttpServer::Request> Searches() const
    {
        std::vector<LoopbackHttpServer::Request> found;
        for (const auto& request : server.Requests())
            if (request.Path() == kSharewellSearchPath)
                found.push_back (request);
        return found;
    }

    // The order of these members matters. Each is built after the ones it refers to and destroyed
    // before them: the search flow uses the requester and the server's address, and the browse
    // flow uses the search flow, the view and the saver.
    LoopbackHttpServer server;
    SharewellRequester requester;
    SharewellSearchFlow search { requester, [this] { return juce::String (server.Url()); } };
    SharewellSaveFlow saver { nullptr };
    FakeView view;
    SharewellBrowseFlow flow { search, view, saver };
};
} // namespace

// A download refreshes the page, and the table selects again when its rows are replaced:
// with automatic audition on that one selection must not play the result a second time.
TEST (SharewellBrowseFlow, AnAutomaticAuditionSkipsOnlyTheSelectionItsOwnRefreshCauses)
{
    struct CASE
    {
        const char* what;
        bool autoAudition;
        std::vector<bool> doubleClicks; // one selection each, settled between
        size_t auditions;
    };
    // With automatic audition on, three plain clicks go play, skip, play, which makes 2. In the
    // last case the click plays, the first double-click is taken for the refresh and skipped, and
    // the second plays, again 2.
    const CASE cases[] = {
        { "a click without automatic audition plays nothing", false, { false, false }, 0 },
        { "a double-click always plays", false, { true, true }, 2 },
        { "the refresh after an automatic audition is skipped once", true, { false, false }, 1 },
        { "the selection after that plays again", true, { false, false, false }, 2 },
        { "a double-click after an automatic audition is the skipped one", true, { false, true, true }, 2 },
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.what);
        // A new rig for each case, so a skip still waiting from one case cannot swallow the first
        // selection of the next.
        BrowseRig rig;
        rig.view.autoAudition = c.autoAudition;
        rig.flow.SearchAtOpening();
        rig.Settle();
        for (const bool doubleClick : c.doubleClicks)
        {
            // Moves on one row each time and stays within the 15 shown: -1 becomes 0, and 14 wraps
            // round to 0. No selection repeats the row before it.
            rig.view.row = (rig.view.row + 1) % 15;
            rig.flow.RowChosen (doubleClick);
            // The download must be over before the next selection, since it is the refresh after
            // it that sets up the skip.
            rig.Settle();
        }
        EXPECT_EQ (rig.view.sent.size(), c.auditions);
        for (const auto& sent : rig.view.sent)
            EXPECT_TRUE (sent.audition);
    }
}

// The view names scratchpad 3 in every case, yet 3 is expected for a cab audition alone. A preset
// audition and both plain sends must carry 0.
TEST (SharewellBrowseFlow, TheDetailsActionsSendTheTabsKindWhereItBelongs)
{
    struct CASE
    {
        int tab;
        bool audition;
        FakeView::SENT expected;
    };
    const CASE cases[] = {
        { 0, true, { false, true, 0 } },
        { 0, false, { false, false, 0 } },
        { 1, true, { true, true, 3 } }, // a cab auditions in the scratchpad the pane names
        { 1, false, { true, false, 0 } },
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE (juce::String (c.tab) + (c.audition ? " audition" : " to device"));
        BrowseRig rig;
        rig.flow.SearchAtOpening();
        rig.Settle();
        rig.flow.SetTab (c.tab);
        // Set after the tab change, so the action works on row 2 whatever row the change left
        // behind.
        rig.view.row = 2;
        if (c.audition)
            rig.flow.AuditionAsked();
        else
            rig.flow.SendSelectedToDevice();
        rig.Settle();
        // Stops the test here if nothing was sent, before the first entry is read. It also catches
        // a second send for one action.
        ASSERT_EQ (rig.view.sent.size(), 1u);
        EXPECT_TRUE (rig.view.sent[0] == c.expected);
    }
}

// Opening the dialog and choosing a field or a setup must not search by themselves: the sort
// change makes the one request, and that request carries all the choices made before it.
TEST (SharewellBrowseFlow, TheChoicesGoIntoEverySearchAndOnlyAChangedFilterSearchesAgain)
{
    BrowseRig rig;
    rig.flow.Open (0);
    rig.flow.ChooseField (3);
    rig.flow.ChooseSetup (2);
    rig.view.terms = "crunch";
    rig.flow.SortChanged ("downloads", true);
    rig.Settle();
    auto searches = rig.Searches();
    ASSERT_EQ (searches.size(), 1u);
    EXPECT_EQ (searches[0].FormField ("terms"), "crunch");
    // The menu ids count from 1 and the exchange's values from 0, so field 3 goes out as 2 and
    // setup 2 as 1.
    EXPECT_EQ (searches[0].FormField ("field"), "2");
    EXPECT_EQ (searches[0].FormField ("setup"), "1");
    // No product is chosen in this test, so the flow itself must supply the code for model 16.
    EXPECT_EQ (searches[0].FormField ("product"), juce::String (GetSharewellProductCode (16, false)).toStdString());
    EXPECT_EQ (searches[0].FormField ("sortBy"), "downloads");
    EXPECT_EQ (searches[0].FormField ("isSortedForwards"), "1");

    rig.view.filter = "metal";
    rig.flow.FilterCommitted ("metal");
    rig.Settle();
    // The same text committed again is no change, which is why the count below is 2 and not 3.
    rig.flow.FilterCommitted ("metal");
    rig.Settle();
    searches = rig.Searches();
    ASSERT_EQ (searches.size(), 2u);
    EXPECT_EQ (searches[1].FormField ("filterText"), "metal");
    EXPECT_EQ (searches[1].FormField ("pageNumber"), "1");

    // The view's box is emptied before the flow is told, so both agree. Clearing a filter that was
    // in use counts as a change and makes the third search.
    rig.view.filter = {};
    rig.flow.FilterCleared();
    rig.Settle();
    EXPECT_EQ (rig.Searches().size(), 3u);
}
