/*
 * Drives the exchange dialog against a loopback HTTP server and checks both the requests that
 * arrive there and what the dialog then shows. The fixture points the settings' origin at that
 * server, answers searches and count calls with made-up rows, and scripts the message boxes. A
 * typical test sets counts, routes or the origin first, opens the dialog, acts on it, and pumps
 * the message loop until the dialog is idle before it reads labels, tables or the request list. A
 * route set by a test takes the place of the fixture's own answer for that path. Request order
 * matters throughout, since tests pick searches out by index.
 */
#include "exchange/Sharewell.h"

#include "content/CabData.h"
#include "content/CabDump.h"
#include "device/emulator/Vort3EmulatorPresetBank.h"
#include "device/family/DeviceRecords.h"
#include "exchange/SharewellDetailsComponent.h"
#include "exchange/SharewellTableListBox.h"
#include "core/HttpClient.h"
#include "model/settings/Vort3GlobalConfiguration.h"
#include "skin/LookAndFeelSkins.h"
#include "support/DispatchUntil.h"
#include "support/LoopbackHttpServer.h"
#include "support/OffscreenRendering.h"
#include "support/ScriptedDialogs.h"
#include "support/ScriptedPopupMenus.h"
#include "support/SharewellServer.h"
#include "support/TempFolder.h"
#include "widgets/RectTextButton.h"
#include "widgets/VEXLPaginationComponent.h"
#include "widgets/VEXLWindowSplitter.h"

#include <gtest/gtest.h>

namespace
{
using Reply = LoopbackHttpServer::Reply;
using Request = LoopbackHttpServer::Request;

// The device side only records what it was handed.
class RecordingSharewell final : public Sharewell
{
public:
    using Sharewell::Sharewell;
    void SendPresetToDevice (const juce::MemoryBlock& preset, bool audition) override { presets.push_back ({ preset, audition }); }
    void SendCabToDevice (const juce::MemoryBlock& cab, bool audition, juce::uint16) override { cabs.push_back ({ cab, audition }); }
    // Entries stay in call order and pair the bytes with the audition flag; the cab's 16-bit
    // argument is dropped.
    std::vector<std::pair<juce::MemoryBlock, bool>> presets, cabs;
};

using sharewell_server::CabFile;
using sharewell_server::File;
using sharewell_server::PresetFile;
using sharewell_server::Results;

/** The reply's head and half its body, then nothing until the server goes. */
Reply Stalled (Reply reply)
{
    // The cast comes before the division, so this is whole-number halving: a body of 101 bytes is
    // held after 50.
    reply.holdAfterBytes = (int) reply.body.size() / 2;
    return reply;
}

// One dialog with everything it talks to. Members are destroyed in reverse order of declaration,
// so the dialog goes before the settings and the skin store whose addresses it holds, and the
// server goes before the counts. Keep that order when adding a member.
struct Rig
{
    Rig()
    {
        // Written after the dialog was built, so it works because the dialog reads the origin from
        // the settings when it searches. Tests that need another origin replace it the same way,
        // before Open().
        settings.m_sharewellOrigin = server.Url();
        // Runs on the server's threads, so a test changes the counts before Open(). Both search
        // types already have an entry, so the lookup with [] adds nothing to the map; an unknown
        // type would insert a zero.
        server.SetHandler ([this] (const Request& request) {
            if (request.Path() == kSharewellSearchPath)
                return Reply::Json (200, Results (request.FormField ("searchType"), counts[request.FormField ("searchType")]));
            if (request.Path() == kSharewellCountPath)
                return Reply::Json (200, R"({"success": true, "message": "counted"})");
            // A file that a test has not routed is answered 404, so a download needs its own
            // Route() to succeed.
            return Reply::Json (404, "{}");
        });
        // Short, so that the cases whose reply is withheld or stalls end in a timeout quickly. The
        // slow-service test raises it to 30000 because it must outlast its own checks.
        dialog.SetRequestTimeoutMs (300);
        // The first test reads this 8 back through GetScratchpadCount().
        caps.words[3] = 8;
        // Model 16 goes out as product=11 in a preset search, while the first cab search carries
        // product=0.
        info.model = 16;
    }

    // ShowDialog() returns with the first searches still out, so the wait belongs to opening:
    // afterwards their answers, or their failures, have been taken.
    void Open()
    {
        dialog.ShowDialog (info, caps);
        Idle();
    }
    // ASSERT_TRUE needs a function returning void, and on failure it leaves this helper alone: the
    // calling test is marked failed but runs on.
    void Idle() { ASSERT_TRUE (DispatchUntil ([this] { return ! dialog.IsBusy(); })); }

    // Searches in order of arrival, without downloads and count calls. After a first Open() index
    // 0 is the cab search and index 1 the preset search, so whatever a test triggers starts at
    // index 2.
    std::vector<Request> Searches() const
    {
        std::vector<Request> searches;
        for (const auto& request : server.Requests())
            if (request.Path() == kSharewellSearchPath)
                searches.push_back (request);
        return searches;
    }
    // A missing widget, or one that is not a label, gives "(none)", so the comparison fails with a
    // readable text instead of a null pointer being followed.
    juce::String LabelText (const char* name) const
    {
        auto* label = dynamic_cast<juce::Label*> (dialog.FindWidget (name));
        return label != nullptr ? label->getText() : "(none)";
    }

    // "called" is kept apart from "ok" so that a download that reported failure differs from one
    // whose callback never ran.
    struct DOWNLOAD
    {
        bool called = false, ok = false;
        juce::MemoryBlock data;
        juce::String fileName;
    };
    // Downloads the selected row of the given kind. Waiting for idle as well as for the callback
    // matters: a good download is followed by a count call and a fresh search, and tests count
    // requests as soon as this returns.
    DOWNLOAD Download (int kind)
    {
        // Shared with the callback because the wait below may time out and return; a callback
        // arriving later then still has somewhere to write.
        auto result = std::make_shared<DOWNLOAD>();
        auto done = [result] (bool ok, const juce::MemoryBlock& data, const juce::String& fileName) {
            *result = { true, ok, data, fileName };
        };
        if (kind == SHAREWELL_CABS)
            dialog.DownloadCab (done);
        else
            dialog.DownloadPreset (done);
        // EXPECT_TRUE, since ASSERT_TRUE cannot be used in a function that returns a value. After
        // a timeout the result still says called = false.
        EXPECT_TRUE (DispatchUntil ([&] { return result->called && ! dialog.IsBusy(); }));
        return *result;
    }

    // Before the server: its connection threads read the counts until it has gone.
    std::map<std::string, int> counts { { "preset", 3 }, { "cab", 2 } };
    LoopbackHttpServer server;
    TempFolder home;
    BuiltInLook skin;
    Vort3GlobalConfiguration settings { GlobalConfiguration::Folders::UnderHome (home.Get()) };
    ScriptedDialogs dialogs;
    RecordingSharewell dialog { &skin.store, &settings };
    DEVICE_INFO info;
    DEVICE_CAPS caps;
};
} // namespace

TEST (Sharewell, FirstOpeningSearchesCabsThenPresetsAndSelectsTheirFirstRows)
{
    Rig rig;
    ASSERT_TRUE (rig.skin.Loaded());
    EXPECT_FALSE (rig.dialog.isVisible());
    rig.Open();
    const auto searches = rig.Searches();
    ASSERT_EQ (searches.size(), 2u);
    // Comparing the whole body pins the field order too, and shows that neither a filter nor a
    // sort is sent while none is set.
    EXPECT_EQ (searches[0].body, "terms=&field=0&setup=0&product=0&searchType=cab&itemsPerPage=15&pageNumber=1");
    EXPECT_EQ (searches[1].body, "terms=&field=0&setup=0&product=11&searchType=preset&itemsPerPage=15&pageNumber=1");
    EXPECT_EQ (searches[1].method, "POST");
    EXPECT_EQ (juce::String (searches[1].Header ("Content-Type")), "application/x-www-form-urlencoded");
    // One check for two headers: it fails if either of them is present.
    EXPECT_FALSE (searches[1].HasHeader ("Cookie") || searches[1].HasHeader ("Authorization"));

    EXPECT_TRUE (rig.dialog.isVisible());
    EXPECT_EQ (rig.dialog.GetTable (SHAREWELL_PRESETS)->getSelectedRow(), 0);
    EXPECT_EQ (rig.dialog.GetTable (SHAREWELL_CABS)->getSelectedRow(), 0);
    EXPECT_EQ (rig.dialog.GetResultList (SHAREWELL_PRESETS).size(), 3u);
    EXPECT_EQ (rig.LabelText ("labelTabNumPresets"), "(3)");
    EXPECT_EQ (rig.LabelText ("labelTabNumCabs"), "(2)");
    EXPECT_EQ (rig.dialog.GetDetails()->GetLineText ("labelName"), "preset 1");
    EXPECT_EQ (rig.dialog.GetDetails()->GetLineText ("labelSelectedItemIndex"), "1 of 3");
    EXPECT_EQ (rig.dialog.GetDetails()->GetScratchpadCount(), 8);

    rig.dialog.CloseDialog();
    EXPECT_FALSE (rig.dialog.isVisible());
    // The second opening shows the results already held: the server's count stays at the 2
    // requests of the first opening.
    rig.Open();
    EXPECT_EQ (rig.server.RequestCount(), 2u);
    EXPECT_EQ (rig.dialog.GetResultList (SHAREWELL_PRESETS).size(), 3u);
}

TEST (Sharewell, SearchAllAsksTheOtherTabFirstAndASortGoesWithEveryLaterSearch)
{
    Rig rig;
    rig.Open();
    // With cabs current, SearchAll() asks for presets first and cabs last, the reverse of the
    // opening, where presets were current. The current tab's search comes last in both.
    rig.dialog.SwitchTab (1);
    rig.dialog.SearchAll();
    rig.Idle();
    auto searches = rig.Searches();
    ASSERT_EQ (searches.size(), 4u);
    EXPECT_EQ (searches[2].FormField ("searchType"), "preset");
    EXPECT_EQ (searches[3].FormField ("searchType"), "cab");
    for (const auto& search : searches)
        EXPECT_EQ (search.body.find ("sortBy"), std::string::npos);

    // A header click on the cabs table: "Name" forwards.
    rig.dialog.GetTable (SHAREWELL_CABS)->getHeader().columnClicked (2, juce::ModifierKeys::leftButtonModifier);
    // JUCE's table header reports a new sort order asynchronously, so right after the click the
    // dialog can still be idle. Waiting for the fifth search to arrive keeps Idle() from returning
    // before it has begun.
    ASSERT_TRUE (DispatchUntil ([&] { return rig.Searches().size() == 5u; }));
    rig.Idle();
    rig.dialog.SearchAll();
    rig.Idle();
    searches = rig.Searches();
    ASSERT_EQ (searches.size(), 7u);
    // Index 4 is the click's own search of the cabs; 5 and 6 are the pair from SearchAll(). The
    // sort chosen on the cabs table therefore goes out with the preset search as well.
    for (size_t i = 4; i < 7; ++i)
    {
        EXPECT_EQ (searches[i].FormField ("sortBy"), "name") << i;
        EXPECT_EQ (searches[i].FormField ("isSortedForwards"), "1") << i;
    }
    EXPECT_EQ (searches[4].FormField ("searchType"), "cab");
}

TEST (Sharewell, TermsAndChoicesReachTheServiceAsTyped)
{
    Rig rig;
    rig.Open();
    // Each of & = + and % has a meaning in a form body, so the text comes back whole only if it
    // was escaped on the way out.
    rig.dialog.GetSearchEditor()->setText ("a&b=c+d 50%", false);
    // Page size belongs to one kind: the preset search sends "0", which stands for all items,
    // while the cab search before it still sends 15. With all items on one page the pagination
    // counts a single page.
    rig.dialog.GetSearchState (SHAREWELL_PRESETS).itemsPerPage = kSharewellAllItems;
    rig.dialog.SearchAll();
    rig.Idle();
    const auto searches = rig.Searches();
    ASSERT_EQ (searches.size(), 4u);
    EXPECT_EQ (searches[3].FormField ("terms"), "a&b=c+d 50%");
    EXPECT_EQ (searches[3].FormField ("itemsPerPage"), "0");
    EXPECT_EQ (searches[2].FormField ("itemsPerPage"), "15");
    EXPECT_EQ (rig.dialog.GetPagination()->GetPageCount(), 1);
}

TEST (Sharewell, OnlyAChangedFilterSearchesAndThenOnlyTheCurrentTab)
{
    Rig rig;
    rig.Open();
    auto& filter = *rig.dialog.GetFilterEditor();
    // Opens the editor and leaves it without typing. Losing focus commits the text, but it equals
    // the current filter, so the count stays at the two searches of the opening.
    rig.dialog.EditFilterText();
    rig.dialog.textEditorFocusLost (filter);
    rig.Idle();
    EXPECT_EQ (rig.Searches().size(), 2u);

    rig.dialog.EditFilterText();
    filter.setText ("fuzz", false);
    // Return commits the changed text and sends one search, for the preset tab, starting again at
    // page 1. The listener methods are called directly, so no real key or focus change is needed.
    rig.dialog.textEditorReturnKeyPressed (filter);
    rig.Idle();
    auto searches = rig.Searches();
    ASSERT_EQ (searches.size(), 3u);
    EXPECT_EQ (searches[2].FormField ("filterText"), "fuzz");
    EXPECT_EQ (searches[2].FormField ("pageNumber"), "1");
    EXPECT_EQ (searches[2].FormField ("searchType"), "preset");
    EXPECT_EQ (rig.LabelText ("labelFilterText"), "fuzz");
    EXPECT_FALSE (filter.isVisible());

    // The editor now starts from "fuzz", so leaving it unchanged must not search a second time.
    rig.dialog.EditFilterText();
    rig.dialog.textEditorFocusLost (filter);
    rig.Idle();
    EXPECT_EQ (rig.Searches().size(), 3u);
}

TEST (Sharewell, ATabSwitchRestoresThatKindsFilterPageSizeAndPage)
{
    Rig rig;
    rig.counts["cab"] = 40;
    rig.Open();
    auto& cabs = rig.dialog.GetSearchState (SHAREWELL_CABS);
    // Written straight into the stored state of the hidden tab, so the widgets can show these
    // values only if the switch reads them from there.
    cabs.filterText = "4x12";
    cabs.itemsPerPage = 30;
    rig.dialog.SwitchTab (1);
    EXPECT_EQ (rig.dialog.GetCurrentTab(), 1);
    EXPECT_EQ (rig.dialog.GetFilterEditor()->getText(), "4x12");
    EXPECT_EQ (rig.LabelText ("labelFilterText"), "4x12");
    auto* perPage = dynamic_cast<RectTextButton*> (rig.dialog.FindWidget ("ddResultsPerPage"));
    ASSERT_NE (perPage, nullptr);
    EXPECT_EQ (perPage->GetText(), "30");
    // 40 cabs at 30 a page make 2 pages. At the former 15 it would be 3, so this also shows that
    // the restored page size is the one used.
    EXPECT_EQ (rig.dialog.GetPagination()->GetPageCount(), 2);
    EXPECT_TRUE (rig.dialog.GetTable (SHAREWELL_CABS)->isVisible());
    EXPECT_FALSE (rig.dialog.GetTable (SHAREWELL_PRESETS)->isVisible());
    EXPECT_TRUE (rig.dialog.GetDetails()->FindWidget ("ddAuditionTo")->isVisible());
    EXPECT_EQ (rig.dialog.GetDetails()->GetLineText ("labelArtist"), "Type: ");

    rig.dialog.SwitchTab (0);
    EXPECT_EQ (rig.dialog.GetFilterEditor()->getText(), "");
    EXPECT_EQ (perPage->GetText(), "15");
    EXPECT_FALSE (rig.dialog.GetDetails()->FindWidget ("ddAuditionTo")->isVisible());
    // Switching there and back works from the results already held: just the two searches of the
    // opening have been sent.
    EXPECT_EQ (rig.Searches().size(), 2u);
}

TEST (Sharewell, ADownloadFetchesCountsAndRefreshes)
{
    Rig rig;
    const auto preset = PresetFile();
    const auto cab = CabFile();
    ASSERT_FALSE (preset.empty());
    // Routes are written in escaped form because the space in "preset 2.syx" travels as %20; the
    // name handed to the callback has the plain space again.
    rig.server.Route ("/presets/preset%202.syx", File (preset));
    rig.server.Route ("/cabs/cab%201.syx", File (cab));
    rig.Open();
    // Rows count from 0 and the served names and ids from 1, so row 1 is "preset 2" with id 2.
    rig.dialog.GetTable (SHAREWELL_PRESETS)->selectRow (1);
    const auto before = rig.server.RequestCount();
    auto download = rig.Download (SHAREWELL_PRESETS);
    EXPECT_TRUE (download.ok);
    EXPECT_EQ (download.fileName, "preset 2.syx");
    EXPECT_EQ (download.data.getSize(), preset.size());
    auto requests = rig.server.Requests();
    // One good download makes three requests in this order: the GET of the file, the count call
    // for its id, and a new search of that kind alone.
    ASSERT_EQ (requests.size(), before + 3);
    EXPECT_EQ (requests[before].method, "GET");
    EXPECT_EQ (requests[before].target, "/presets/preset%202.syx");
    EXPECT_EQ (requests[before + 1].Path(), kSharewellCountPath);
    EXPECT_EQ (requests[before + 1].body, "id=2&searchType=preset");
    EXPECT_EQ (requests[before + 2].Path(), kSharewellSearchPath);
    EXPECT_EQ (requests[before + 2].FormField ("searchType"), "preset");

    rig.dialog.SwitchTab (1);
    download = rig.Download (SHAREWELL_CABS);
    EXPECT_TRUE (download.ok);
    EXPECT_EQ (download.data.getSize(), cab.size());
    requests = rig.server.Requests();
    // The last request is the refreshing search, so the count call is the one before it. The cab
    // table still has its first row selected from the opening, hence id=1.
    EXPECT_EQ (requests[requests.size() - 2].body, "id=1&searchType=cab");
}

TEST (Sharewell, ResultsWithoutAFileNameOrIdDownloadAsTheServiceSaysOrNotAtAll)
{
    Rig rig;
    // One answer serves both kinds. Row 0 has no file name, row 1 has no id, and row 2 has a file
    // name that climbs out of its folder.
    rig.server.Route (kSharewellSearchPath, Reply::Json (200, R"({"totalResults": 3, "results": [
        {"name": "no file"}, {"name": "no id", "filename": "noid.syx"}, {"id": 5, "filename": "../up.syx"}]})"));
    rig.server.Route ("/presets/noid.syx", File (PresetFile()));
    rig.Open();
    const auto before = rig.server.RequestCount();
    // These two rows are turned down before anything is sent, so the request count stays where it
    // was.
    for (const int row : { 0, 2 })
    {
        rig.dialog.GetTable (SHAREWELL_PRESETS)->selectRow (row);
        EXPECT_FALSE (rig.Download (SHAREWELL_PRESETS).ok) << row;
        EXPECT_EQ (rig.server.RequestCount(), before) << row;
    }
    // A missing id does not stop the download: the file is fetched as request "before", and the
    // count call after it carries id=0.
    rig.dialog.GetTable (SHAREWELL_PRESETS)->selectRow (1);
    EXPECT_TRUE (rig.Download (SHAREWELL_PRESETS).ok);
    EXPECT_EQ (rig.server.Requests()[before + 1].body, "id=0&searchType=preset");
}

TEST (Sharewell, AFailedDownloadSendsCountsAndRefreshesNothing)
{
    struct CASE
    {
        const char* what;
        Reply reply;
    };
    Reply html = Reply::Json (404, "<html><body>Not here</body></html>");
    html.headers = { { "Content-Type", "text/html" } };
    // The body is a good preset, so the status alone has to refuse it.
    Reply serverError = File (PresetFile());
    serverError.status = 500;
    Reply cut = File (PresetFile());
    cut.truncateAfter = 100;
    // Framed by F0 and F7 as SysEx is, so the size is what gets it refused: the cap's worth of
    // filler plus the two frame bytes is 2 bytes over.
    Reply huge = File ("\xF0" + std::string ((size_t) kSharewellMaxDownloadBytes, '\x01') + "\xF7");
    Reply silent = File (PresetFile());
    // Nothing comes back at all, so this case ends through the fixture's 300 ms timeout.
    silent.holdBeforeHead = true;
    Reply text = File ("plain text, not a dump");
    const CASE cases[] = { { "404 page", html }, { "500", serverError }, { "cut short", cut },
                           { "over the cap", huge }, { "silence", silent }, { "not SysEx", text } };
    // A fresh fixture per case keeps request counts and shown messages from carrying over to the
    // next.
    for (const auto& c : cases)
    {
        Rig rig;
        rig.server.Route ("/presets/preset%201.syx", c.reply);
        rig.Open();
        const auto before = rig.server.RequestCount();
        const auto download = rig.Download (SHAREWELL_PRESETS);
        EXPECT_FALSE (download.ok) << c.what;
        EXPECT_EQ (download.data.getSize(), 0u) << c.what;
        // Just the GET went out: a failed download is neither counted nor followed by a new
        // search, and the three results stay in the table.
        EXPECT_EQ (rig.server.RequestCount(), before + 1) << c.what;
        EXPECT_TRUE (rig.dialog.isEnabled()) << c.what;
        EXPECT_FALSE (rig.dialog.IsBusy()) << c.what;
        EXPECT_EQ (rig.dialog.GetResultList (SHAREWELL_PRESETS).size(), 3u) << c.what;
        // issue 115: the refusal is told, with its reason.
        ASSERT_FALSE (rig.dialogs.GetShown().empty()) << c.what;
        const auto said = rig.dialogs.LastText();
        if (juce::String (c.what) == "not SysEx")
            EXPECT_EQ (said, "The file preset 1.syx is not a SysEx file, so it was not used.");
        else
            EXPECT_TRUE (said.startsWith ("The file preset 1.syx ")) << c.what << ": " << said;
    }
}

TEST (Sharewell, FiveRedirectsAreFollowedAndASixthIsNot)
{
    for (const int hops : { 5, 6 })
    {
        Rig rig;
        // Builds a chain with exactly "hops" redirects. For 5: preset 1 to /hop1, /hop2, /hop3,
        // /hop4, then /file.syx. For 6 there is a /hop5 as well, and the file is never reached
        // although it is routed.
        for (int i = 1; i <= hops; ++i)
        {
            const std::string from = i == 1 ? "/presets/preset%201.syx" : "/hop" + std::to_string (i - 1);
            const std::string to = i == hops ? "/file.syx" : "/hop" + std::to_string (i);
            rig.server.Route (from, Reply::Redirect (302, rig.server.Url().toStdString() + to));
        }
        rig.server.Route ("/file.syx", File (PresetFile()));
        rig.Open();
        EXPECT_EQ (rig.Download (SHAREWELL_PRESETS).ok, hops == 5) << hops;
    }
}

// issue 115: a failed search showed an empty result, "0 of 0", with AUDITION and SAVE enabled.
TEST (Sharewell, AnUnreachableServiceOrAnErrorAnswerSaysSoAndLeavesNothingToSave)
{
    struct CASE
    {
        const char* what;
        const char* origin; // "" for the rig's server
        Reply reply;
        const char* said;
    };
    // Issue 139: a refused origin and a server's fault were said to be the network's.
    const CASE cases[] = {
        { "nothing listens", "http://127.0.0.1:1", {},
          "the server could not be reached.\n\nPlease check the network connection, then search again." },
        { "refused origin", "http://127.0.0.1:2", {},
          "refused http://127.0.0.1:2/: plain http is allowed only to this machine's addresses (127.0.0.1, localhost) "
          "named in UPDATE_HOST, SHAREWELL_ORIGIN, SHAREWELL_SIGNIN_ORIGIN or TONE3000_HOST.\n\nNothing was sent." },
        { "origin off this machine", "http://192.0.2.1", {},
          "refused http://192.0.2.1: SHAREWELL_ORIGIN takes https, or plain http to this machine (127.0.0.1, localhost), "
          "with no path.\n\nNothing was sent." },
        { "500 with rows", "", Reply::Json (500, Results ("preset", 3)),
          "the server answered HTTP 500, a fault of the server.\n\nPlease search again later." },
        { "not JSON", "", Reply::Json (200, "<html></html>"), "the service's answer could not be read.\n\nPlease search again later." },
        { "stalls part-way", "", Stalled (Reply::Json (200, Results ("preset", 3))),
          "the server's answer stopped part-way.\n\nPlease search again." },
    };
    // While this object lives, plain http to port 1 is permitted, so that case gets as far as a
    // failed connection. Port 2 has no such permission and is refused before anything is sent,
    // which is why the two messages differ.
    const PlainHttpBase closed ("http://127.0.0.1:1"); // as the setting would name it
    for (const auto& c : cases)
    {
        Rig rig;
        // A case either names its own origin, so the fixture's server is not asked, or keeps that
        // server and gives it a faulty answer to searches.
        if (juce::String (c.origin).isNotEmpty())
            rig.settings.m_sharewellOrigin = c.origin;
        else
            rig.server.Route (kSharewellSearchPath, c.reply);
        rig.Open();
        // The HTTP 500 case carries three well-formed rows in its body; the list must stay empty
        // all the same, so the status decides before the rows count.
        EXPECT_EQ (rig.dialog.GetResultList (SHAREWELL_PRESETS).size(), 0u) << c.what;
        EXPECT_EQ (rig.LabelText ("labelTabNumPresets"), "(0)") << c.what;
        EXPECT_EQ (rig.dialog.GetDetails()->GetLineText ("labelSelectedItemIndex"), "Search failed") << c.what;
        EXPECT_TRUE (rig.dialog.isVisible()) << c.what;
        ASSERT_FALSE (rig.dialogs.GetShown().empty()) << c.what;
        EXPECT_EQ (rig.dialogs.GetShown().back().icon, Dialogs::Icon::Warning) << c.what;
        EXPECT_EQ (rig.dialogs.LastText(), juce::String ("The search could not be done: ") + c.said) << c.what;
        // With no result selected there is nothing to audition or save, so all three buttons must
        // be off.
        for (const char* name : { "btnAudition", "btnSaveToDisk", "btnSaveToDevice" })
            EXPECT_FALSE (rig.dialog.GetDetails()->FindWidget (name)->isEnabled()) << c.what << " " << name;
    }
}

// The pane said "Search failed" all the while a new search waited for its answer.
TEST (Sharewell, TheItemIndexSaysASearchRunsUntilItsAnswerIsTaken)
{
    Rig rig;
    // Starts from a failed search, so the pane holds the old text that the next search has to
    // replace.
    rig.server.Route (kSharewellSearchPath, Reply::Json (500, "{}"));
    rig.Open();
    ASSERT_EQ (rig.dialog.GetDetails()->GetLineText ("labelSelectedItemIndex"), "Search failed");

    Reply held = Reply::Json (200, Results ("preset", 3));
    held.holdBeforeHead = true;
    rig.server.Route (kSharewellSearchPath, held);
    rig.dialog.SearchAll();
    // Waits until the server has a request in hand and is holding its answer. From then until
    // ReleaseHeld() the search is certainly unanswered, so the text can be read without a race.
    ASSERT_TRUE (DispatchUntil ([&] { return rig.server.HeldCount() == 1; }));
    EXPECT_EQ (rig.dialog.GetDetails()->GetLineText ("labelSelectedItemIndex"), "Searching...");
    rig.server.ReleaseHeld();
    rig.Idle();
    EXPECT_EQ (rig.dialog.GetDetails()->GetLineText ("labelSelectedItemIndex"), "1 of 3");

    // A search of the current tab alone says so too, and its failure after it.
    held.status = 500;
    // ReleaseHeld() ended the holding, so it has to be switched on again before the next reply can
    // be kept back.
    rig.server.HoldAgain();
    rig.server.Route (kSharewellSearchPath, held);
    rig.dialog.ClearFilterText();
    ASSERT_TRUE (DispatchUntil ([&] { return rig.server.HeldCount() == 1; }));
    EXPECT_EQ (rig.dialog.GetDetails()->GetLineText ("labelSelectedItemIndex"), "Searching...");
    rig.server.ReleaseHeld();
    rig.Idle();
    EXPECT_EQ (rig.dialog.GetDetails()->GetLineText ("labelSelectedItemIndex"), "Search failed");
}

TEST (Sharewell, PlainHttpToAnotherHostIsNeverSent)
{
    Rig rig;
    rig.settings.m_sharewellOrigin = "http://sharewell.korrin-audio.example";
    rig.Open();
    EXPECT_EQ (rig.dialog.GetResultList (SHAREWELL_CABS).size(), 0u);
    EXPECT_EQ (rig.LabelText ("labelTabNumCabs"), "(0)");
    // Zero requests, not a failed one: the origin is turned down before a connection to any server
    // is tried.
    EXPECT_EQ (rig.server.RequestCount(), 0u);
    // A second configuration read from the same folder still has the default origin, so the value
    // set in memory was not written to disk.
    EXPECT_EQ (Vort3GlobalConfiguration (GlobalConfiguration::Folders::UnderHome (rig.home.Get())).m_sharewellOrigin,
               kSharewellDefaultOrigin);
}

TEST (Sharewell, ASlowServiceLeavesTheEditorRunningAndTheDialogWaiting)
{
    Rig rig;
    Reply held = Reply::Json (200, Results ("preset", 3));
    held.holdBeforeHead = true;
    rig.server.Route (kSharewellSearchPath, held);
    rig.dialog.SetRequestTimeoutMs (30000);
    // Called directly instead of through Open(), which would wait for the very answer that is
    // being held.
    rig.dialog.ShowDialog (rig.info, rig.caps);
    ASSERT_TRUE (DispatchUntil ([&] { return rig.server.HeldCount() == 1; }));
    // The message loop runs on while the answer is out.
    bool ranMeanwhile = false;
    // A posted message is delivered only if the message loop is turning, so its arrival shows that
    // the search does not block the message thread.
    juce::MessageManager::callAsync ([&] { ranMeanwhile = true; });
    ASSERT_TRUE (DispatchUntil ([&] { return ranMeanwhile; }));
    EXPECT_TRUE (rig.dialog.IsBusy());
    // Whatever lies on top in the middle of the dialog while it is busy. It shows the wait cursor,
    // and once the dialog is idle the same point yields another component.
    auto* veil = rig.dialog.getComponentAt (500, 300);
    ASSERT_NE (veil, nullptr);
    EXPECT_EQ (veil->getMouseCursor(), juce::MouseCursor (juce::MouseCursor::WaitCursor));
    // While busy, Escape is taken (true) but does not close the dialog; the same key closes it
    // after the answer has come.
    EXPECT_TRUE (rig.dialog.keyPressed (juce::KeyPress (juce::KeyPress::escapeKey)));
    EXPECT_TRUE (rig.dialog.isVisible());

    rig.server.ReleaseHeld();
    rig.Idle();
    EXPECT_EQ (rig.dialog.GetResultList (SHAREWELL_PRESETS).size(), 3u);
    EXPECT_NE (rig.dialog.getComponentAt (500, 300), veil);
    EXPECT_TRUE (rig.dialog.keyPressed (juce::KeyPress (juce::KeyPress::escapeKey)));
    EXPECT_FALSE (rig.dialog.isVisible());
}

TEST (Sharewell, HelpExplainsTheSetupsInNineParagraphs)
{
    Rig rig;
    rig.dialog.ShowHelp();
    ASSERT_EQ (rig.dialogs.GetShown().size(), 1u);
    EXPECT_EQ (rig.dialogs.GetShown()[0].title, "Determining Your Setup");
    const auto text = rig.dialogs.GetShown()[0].text;
    // fromTokens() splits at single characters, so the double line break is first turned into one
    // character that the text does not use. Splitting at the line break itself would add an empty
    // entry for each blank line.
    EXPECT_EQ (juce::StringArray::fromTokens (text.replace ("\n\n", "\x01"), "\x01", "").size(), 9);
    EXPECT_FALSE (text.endsWith ("\n"));
    EXPECT_TRUE (text.startsWith ("The \"Setup\" filter helps you"));
    // issue 115: the help named the previous generation's manual.
    EXPECT_TRUE (text.contains ("The Vortane III manual (chapter three)")) << text;
}

TEST (Sharewell, TheSplitterMovesTheTablesEndAndTheDetailsTop)
{
    Rig rig;
    auto* splitter = rig.dialog.GetSplitter();
    ASSERT_NE (splitter, nullptr);
    auto* details = rig.dialog.GetDetails();
    // Taken before the move: the pane's lower edge must stay put while its top follows the
    // splitter, so the pane changes height rather than sliding.
    const int bottom = details->getBottom();
    splitter->SetPosition (true, 0.3);
    // The new layout is waited for, not read straight away. The hidden cabs table is laid out
    // along with the visible one, so a later tab switch finds it in place.
    ASSERT_TRUE (DispatchUntil ([&] { return rig.dialog.GetTable (SHAREWELL_PRESETS)->getBottom() == splitter->getY(); }));
    EXPECT_EQ (rig.dialog.GetTable (SHAREWELL_CABS)->getBottom(), splitter->getY());
    EXPECT_EQ (details->getY(), splitter->getBottom());
    EXPECT_EQ (details->getBottom(), bottom);
}

TEST (Sharewell, TheSkinGivesTheDialogItsSizeAndEveryWidget)
{
    Rig rig;
    // Read without opening the dialog: size, layout and widgets are there as soon as it is
    // constructed.
    EXPECT_EQ (rig.dialog.getBounds(), juce::Rectangle<int> (0, 0, 1024, 646));
    for (const char* name : { "closeSmallX", "helpSearch", "searchBackground", "editSearchTerms", "labelSearchText",
                              "labelClearSearchText", "btnSearch", "searchFieldsBackground", "labelSearchFields",
                              "searchSetupsBackground", "labelSearchSetups", "searchProductsBackground",
                              "labelSearchProducts", "tabPreset", "tabPresetBack", "tabCab", "tabCabBack", "iconPresets",
                              "iconCabs", "labelTabPresets", "labelTabCabs", "labelTabNumPresets", "labelTabNumCabs",
                              "labelTabOverlayPreset", "labelTabOverlayCab", "filterBackground", "labelFilterResults",
                              "editFilterTerms", "labelFilterText", "labelClearFilterText", "labelResultsPerPage",
                              "ddResultsPerPage", "tableListBoxPresets", "tableListBoxCabs",
                              "labelTableListBoxHeaderOverlay", "windowSplitter", "detailsComponent" })
        EXPECT_NE (rig.dialog.FindWidget (name), nullptr) << name;
    // The table ends at 119 + 351 = 470 and the details start at 477, which leaves 7 pixels
    // between them for the splitter.
    EXPECT_EQ (rig.dialog.GetTable (SHAREWELL_PRESETS)->getBounds(), juce::Rectangle<int> (9, 119, 1007, 351));
    EXPECT_EQ (rig.dialog.GetDetails()->getBounds(), juce::Rectangle<int> (9, 477, 1007, 162));
    EXPECT_FALSE (rig.dialog.FindWidget ("tabCab")->isVisible());
    EXPECT_FALSE (rig.dialog.FindWidget ("editSearchTerms")->isVisible());
    EXPECT_EQ (rig.LabelText ("labelSearchText"), "Search presets and cabs");
}

TEST (Sharewell, ChosenFieldSetupAndProductGoOutWithTheNextSearch)
{
    Rig rig;
    // Three models are offered but the product menu below has two entries: 99 is left out.
    rig.dialog.SetProducts ({ 16, 20, 99 });
    rig.Open();
    EXPECT_TRUE (rig.dialog.FindWidget ("labelSearchProducts")->isVisible());
    EXPECT_EQ (rig.LabelText ("labelSearchProducts"), "Vortane III");
    ScriptedPopupMenus menus;
    // The answer is scripted before the menu is shown. Field and setup entries are numbered from 1
    // while the service counts from 0, so 5 goes out as field=4 and 8 as setup=7; JUCE keeps menu
    // result 0 for a dismissed menu.
    menus.Choose (5);
    rig.dialog.ShowFieldMenu();
    menus.Choose (8);
    rig.dialog.ShowSetupMenu();
    // Product entries are numbered by model instead: 20 is "Plek4" and goes out as product=14.
    menus.Choose (20);
    rig.dialog.ShowProductMenu();
    // Dismissing the fourth menu must leave the earlier field choice alone, which the label check
    // below confirms.
    menus.Dismiss();
    rig.dialog.ShowFieldMenu();
    ASSERT_EQ (menus.Count(), 4);
    EXPECT_EQ (menus.Items (0).size(), 6u);
    EXPECT_EQ (menus.Items (1)[7].text, "Other");
    ASSERT_EQ (menus.Items (2).size(), 2u);
    EXPECT_EQ (menus.Items (2)[1].text, "Plek4");
    EXPECT_EQ (rig.LabelText ("labelSearchFields"), "Band/Song/Player");
    EXPECT_EQ (rig.LabelText ("labelSearchSetups"), "Other");
    EXPECT_EQ (rig.LabelText ("labelSearchProducts"), "Plek4");
    // Choosing from the menus sends nothing by itself; the choices wait for the next search.
    EXPECT_EQ (rig.server.RequestCount(), 2u);

    rig.dialog.SearchAll();
    rig.Idle();
    const auto searches = rig.Searches();
    ASSERT_EQ (searches.size(), 4u);
    EXPECT_EQ (searches[3].body, "terms=&field=4&setup=7&product=14&searchType=preset&itemsPerPage=15&pageNumber=1");
    EXPECT_EQ (searches[2].FormField ("product"), "14");

    // The product choice does not outlast the dialog: opened again without a new SetProducts()
    // call, it is hidden.
    rig.dialog.CloseDialog();
    rig.Open();
    EXPECT_FALSE (rig.dialog.FindWidget ("labelSearchProducts")->isVisible());
}

TEST (Sharewell, DisabledControlsCoverTheHeaderAndLeaveClosing)
{
    Rig rig;
    rig.Open();
    // Switching off covers the table header with an overlay and disables the widgets that act, but
    // leaves the close button usable so the user can still get out.
    rig.dialog.SetControlsEnabled (false);
    EXPECT_TRUE (rig.dialog.FindWidget ("labelTableListBoxHeaderOverlay")->isVisible());
    EXPECT_FALSE (rig.dialog.FindWidget ("btnSearch")->isEnabled());
    EXPECT_FALSE (rig.dialog.FindWidget ("labelTabOverlayCab")->isEnabled());
    EXPECT_FALSE (rig.dialog.GetTable (SHAREWELL_PRESETS)->isEnabled());
    EXPECT_FALSE (rig.dialog.GetDetails()->FindWidget ("btnAudition")->isEnabled());
    EXPECT_TRUE (rig.dialog.FindWidget ("closeSmallX")->isEnabled());
    EXPECT_TRUE (rig.dialog.FindWidget ("searchBackground")->isEnabled());

    rig.dialog.SetControlsEnabled (true);
    EXPECT_FALSE (rig.dialog.FindWidget ("labelTableListBoxHeaderOverlay")->isVisible());
    EXPECT_TRUE (rig.dialog.GetTable (SHAREWELL_PRESETS)->isEnabled());
    EXPECT_TRUE (rig.dialog.GetDetails()->FindWidget ("btnAudition")->isEnabled());

    rig.dialog.ShowCloseButton (false);
    EXPECT_FALSE (rig.dialog.FindWidget ("closeSmallX")->isVisible());
}

// The page numbers that can be clicked are drawn as clickable: dark on the dialog's grey,
// as Next and Last are, while First and Prev on the first page are faded.
TEST (Sharewell, ThePagersNumbersAreDrawnEnabledAndOnlyDisabledButtonsFaded)
{
    Rig rig;
    // 37 results at 15 a page make 3 pages (15, 15 and 7), enough for Next to be enabled while
    // First is not.
    rig.counts["preset"] = 37;
    rig.counts["cab"] = 37;
    rig.dialog.setSize (1024, 646);
    rig.Open();
    auto* pager = rig.dialog.GetPagination();
    ASSERT_NE (pager, nullptr);
    ASSERT_TRUE (pager->isVisible());
    ASSERT_TRUE (pager->isEnabled());
    ASSERT_EQ (pager->GetPageCount(), 3);
    // Cropped to the pager, so the bounds of its buttons, which are relative to the pager, can be
    // used on the image without an offset.
    const auto look = rig.dialog.createComponentSnapshot (pager->getBounds());
    lfrender::KeepForALook (look, "sharewell_pager.png");
    // Counts the pixels inside a button that are within 40 of the dark text colour. A faded button
    // is drawn too light to count, so its ink is 0.
    auto inkOf = [&] (juce::Component* part) {
        return lfrender::CountNear (look, part->getBounds(), juce::Colour (0xff202020), 40);
    };
    for (int i = 0; i < 3; ++i)
    {
        auto* number = pager->GetNumberedButton (i);
        ASSERT_TRUE (number->isEnabled() && number->isVisible()) << i;
        // The bound is low because a single digit covers few pixels; Next has far more ink and is
        // held to 200.
        EXPECT_GT (inkOf (number), 8) << "page " << i + 1 << " is drawn as a button that can be clicked";
    }
    EXPECT_GT (inkOf (pager->GetNextButton()), 200);
    ASSERT_FALSE (pager->GetFirstButton()->isEnabled());
    EXPECT_EQ (inkOf (pager->GetFirstButton()), 0) << "First on the first page is faded";
}
