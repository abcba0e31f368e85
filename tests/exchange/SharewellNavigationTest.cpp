/*
 * Runs the Sharewell dialog against a loopback HTTP server and checks how the details pane's
 * actions move through result rows and pages, when a preset is auditioned, and where and under
 * what name one is saved. NavRig joins the server, settings, scripted dialogs and dialog; a test
 * opens it, selects a row or performs an action, then compares the server's request log with the
 * row, page and index text the dialog shows. Searches, downloads and table events finish later
 * than the call that starts them, so the rig's helpers run the message loop before a test reads
 * any state.
 */
#include "exchange/Sharewell.h"

#include "device/family/DeviceRecords.h"
#include "exchange/SharewellDetailsComponent.h"
#include "exchange/SharewellTableListBox.h"
#include "model/settings/Vort3GlobalConfiguration.h"
#include "skin/LookAndFeelSkins.h"
#include "support/DispatchUntil.h"
#include "support/ScriptedDialogs.h"
#include "support/ScriptedPopupMenus.h"
#include "support/SharewellServer.h"
#include "support/TempFolder.h"
#include "support/WidgetGestures.h"
#include "widgets/RectTextButton.h"
#include "widgets/VEXLCheckBox.h"
#include "widgets/VEXLPaginationComponent.h"

#include <gtest/gtest.h>

namespace
{
using namespace sharewell_server;
using Reply = LoopbackHttpServer::Reply;
using Request = LoopbackHttpServer::Request;

// Replaces the sends to a device with counters, so a test can tell how often a finished download
// was auditioned or saved with no device attached. Presets and cabs share the same two counters.
class CountingSharewell final : public Sharewell
{
public:
    using Sharewell::Sharewell;
    void SendPresetToDevice (const juce::MemoryBlock&, bool audition) override { (audition ? auditions : saves)++; }
    void SendCabToDevice (const juce::MemoryBlock&, bool audition, juce::uint16) override { (audition ? auditions : saves)++; }
    int auditions = 0, saves = 0;
};

// Construction sends nothing; Open is a separate step, so a test can first change the search
// state, such as the page size, or check that no request went out.
struct NavRig
{
    // With 15 results to a page, the default of 31 gives pages of 15, 15 and 1, so the last page
    // has a single result and the rest of its rows are padding.
    explicit NavRig (int total = 31)
    {
        settings.m_sharewellOrigin = server.Url();
        // The total is captured by value because the handler runs long after the constructor has
        // returned. Paths other than search and count get the preset file, so a download of any
        // result succeeds.
        server.SetHandler ([total] (const Request& request) {
            if (request.Path() == kSharewellSearchPath)
                return PageOf (request, total);
            if (request.Path() == kSharewellCountPath)
                return Reply::Json (200, "{}");
            return File (PresetFile());
        });
        dialog.SetRequestTimeoutMs (2000);
        info.model = 16;
        caps.words[3] = 8;
    }
    void Open()
    {
        dialog.ShowDialog (info, caps);
        Idle();
    }
    // A failed ASSERT in a helper returns from that helper only: a timeout is recorded as a
    // failure, but the calling test runs on.
    void Idle() { ASSERT_TRUE (DispatchUntil ([this] { return ! dialog.IsBusy(); })); }
    SharewellTableListBox& Table() { return *dialog.GetCurrentTable(); }
    int Row() { return Table().getSelectedRow(); }
    // The table posts its selection event for later delivery, so the details pane and index text
    // are current only after Settle.
    void Select (int row)
    {
        Table().selectRow (row);
        Settle();
    }
    // Waits for the requests the action starts, but does not flush the tables' posted events as
    // Select does. Call Settle afterwards where a test depends on those.
    void Act (int action)
    {
        dialog.OnDetailsAction (action);
        Idle();
    }
    /** The page the last search asked for. */
    juce::String LastPage() const
    {
        // Searched from the back, since downloads may have been logged after the last search. Page
        // 2 with 15 results to a page reads "2/15"; with no search yet the text is empty.
        const auto requests = server.Requests();
        for (auto it = requests.rbegin(); it != requests.rend(); ++it)
            if (it->Path() == kSharewellSearchPath)
                return juce::String (it->FormField ("pageNumber")) + "/" + juce::String (it->FormField ("itemsPerPage"));
        return {};
    }
    // Downloads are left out of the count, so an equal count before and after an action means that
    // it asked for no page, even if it fetched a preset.
    size_t Searches() const
    {
        size_t n = 0;
        for (const auto& request : server.Requests())
            n += request.Path() == kSharewellSearchPath ? 1 : 0;
        return n;
    }
    /** Delivers the tables' posted events and waits for what they asked, until nothing
        is left: each answer may post the next event (a refresh replaces the rows). */
    void Settle()
    {
        // The number of rounds is fixed, so events that kept causing one another could not hang a
        // test. In each round dispatchPendingMessages calls the listeners at once, and Idle then
        // waits for the requests they started.
        for (int round = 0; round < 4; ++round)
        {
            for (auto kind : { SHAREWELL_PRESETS, SHAREWELL_CABS })
                dialog.GetTable (kind)->dispatchPendingMessages();
            Idle();
        }
    }
    juce::String IndexText() const { return dialog.GetDetails()->GetLineText ("labelSelectedItemIndex"); }

    // The order of these members matters: settings takes its folders from home, and dialog holds
    // pointers to the skin's store and to settings. Members are destroyed in reverse, so dialog
    // goes before everything it points to.
    LoopbackHttpServer server;
    TempFolder home;
    BuiltInLook skin;
    Vort3GlobalConfiguration settings { GlobalConfiguration::Folders::UnderHome (home.Get()) };
    ScriptedDialogs dialogs;
    CountingSharewell dialog { &skin.store, &settings };
    DEVICE_INFO info;
    DEVICE_CAPS caps;
};
} // namespace

TEST (SharewellNavigation, NextPagesOnlyFromTheLastResultRowAndNeverPastTheLastPage)
{
    NavRig rig;
    rig.Open();
    // Rows count from 0 and pages from 1. Row 14 is the last of 15, so Next asks for page 2 and
    // lands on row 0, which is result 15 + 0 + 1 = 16.
    rig.Select (14);
    rig.Act (DETAILS_NEXT);
    EXPECT_EQ (rig.LastPage(), "2/15");
    EXPECT_EQ (rig.dialog.GetPagination()->GetCurrentPage(), 2);
    EXPECT_EQ (rig.Row(), 0);
    EXPECT_EQ (rig.IndexText(), "16 of 31");

    // Row 0 is not the last on the page, so Next only moves down one row.
    rig.Act (DETAILS_NEXT);
    EXPECT_EQ (rig.Row(), 1);
    rig.Select (14);
    rig.Act (DETAILS_NEXT);
    EXPECT_EQ (rig.LastPage(), "3/15");
    EXPECT_EQ (rig.Row(), 0);
    // Two full pages come before this one: 30 + 0 + 1 = 31.
    EXPECT_EQ (rig.IndexText(), "31 of 31");

    // Issue 75: page 3 holds one result above 14 padding rows; Next stays on it.
    const auto searches = rig.Searches();
    rig.Act (DETAILS_NEXT);
    EXPECT_EQ (rig.Row(), 0);
    EXPECT_EQ (rig.Searches(), searches);
}

TEST (SharewellNavigation, WithAllOnOnePageNextAtTheLastRowDoesNothing)
{
    NavRig rig;
    // Set before Open, because Open sends the first search with this page size.
    rig.dialog.GetSearchState (SHAREWELL_PRESETS).itemsPerPage = kSharewellAllItems;
    rig.Open();
    EXPECT_EQ (rig.Table().GetResultCount(), 31);
    // Row 30 is the last of 31 results and the only page is also the last one, so Next has nowhere
    // to go.
    rig.Select (30);
    const auto searches = rig.Searches();
    rig.Act (DETAILS_NEXT);
    EXPECT_EQ (rig.Row(), 30);
    EXPECT_EQ (rig.Searches(), searches);
}

TEST (SharewellNavigation, PreviousStepsUpThenBackAPageButNotBeforeTheFirst)
{
    NavRig rig;
    rig.Open();
    const auto searches = rig.Searches();
    // At the first row of page 1 there is neither a row nor a page to go back to, so the row, the
    // page and the number of searches all stay as they were.
    rig.Act (DETAILS_PREVIOUS);
    EXPECT_EQ (rig.Row(), 0);
    EXPECT_EQ (rig.Searches(), searches);
    EXPECT_EQ (rig.dialog.GetSearchState (SHAREWELL_PRESETS).pageNumber, 1);

    rig.Select (14);
    rig.Act (DETAILS_NEXT);
    // From row 1 of page 2 the first Previous moves up to row 0. The second goes back to page 1
    // and selects its last row, 14, not its first, so the index falls by just one, from 16 to 15.
    rig.Select (1);
    rig.Act (DETAILS_PREVIOUS);
    EXPECT_EQ (rig.Row(), 0);
    rig.Act (DETAILS_PREVIOUS);
    EXPECT_EQ (rig.LastPage(), "1/15");
    EXPECT_EQ (rig.dialog.GetPagination()->GetCurrentPage(), 1);
    EXPECT_EQ (rig.Row(), 14);
    EXPECT_EQ (rig.IndexText(), "15 of 31");
}

TEST (SharewellNavigation, ANewPageSizeKeepsTheSelectedResult)
{
    NavRig rig;
    rig.Open();
    rig.Select (14);
    rig.Act (DETAILS_NEXT);
    rig.Select (4);
    EXPECT_EQ (rig.IndexText(), "20 of 31");
    {
        ScriptedPopupMenus menus;
        // Queued before the menu is shown, so that the choice is ready when the menu asks for it.
        menus.Choose (30);
        rig.dialog.ShowResultsPerPageMenu();
        rig.Idle();
        ASSERT_EQ (menus.Count(), 1);
        juce::StringArray texts;
        for (const auto& item : menus.Items (0))
            texts.add (item.text);
        EXPECT_EQ (texts, juce::StringArray ({ "15", "30", "50", "100", "200", "All" }));
    }
    // The selected result keeps its place in the whole list. Row 4 of page 2 is 15 + 4 = 19
    // counted from 0; at 30 to a page that is page 19 / 30 + 1 = 1 and row 19, so the text still
    // reads "20 of 31".
    EXPECT_EQ (rig.LastPage(), "1/30");
    EXPECT_EQ (rig.Row(), 19);
    EXPECT_EQ (rig.IndexText(), "20 of 31");
    EXPECT_EQ (rig.dialog.GetPagination()->GetCurrentPage(), 1);
    EXPECT_EQ (dynamic_cast<RectTextButton*> (rig.dialog.FindWidget ("ddResultsPerPage"))->GetText(), "30");
}

TEST (SharewellNavigation, APageSizeBeforeAnySearchOnlyChangesTheText)
{
    NavRig rig;
    rig.dialog.ApplyResultsPerPage (kSharewellAllItems);
    // With no search made there is no selected result to keep in place, so the size is stored and
    // shown without a request.
    EXPECT_EQ (rig.server.RequestCount(), 0u);
    EXPECT_EQ (rig.dialog.GetSearchState (SHAREWELL_PRESETS).itemsPerPage, kSharewellAllItems);
    EXPECT_EQ (dynamic_cast<RectTextButton*> (rig.dialog.FindWidget ("ddResultsPerPage"))->GetText(), "All");
}

TEST (SharewellNavigation, TheIndexTextCountsResultsAcrossPages)
{
    {
        // The table pads itself with empty rows, so the text must count results, not rows.
        NavRig rig (0);
        rig.Open();
        EXPECT_EQ (rig.IndexText(), "0 of 0");
    }
    NavRig rig;
    rig.Open();
    EXPECT_EQ (rig.IndexText(), "1 of 31");
    rig.Table().deselectAllRows();
    // Called directly, because the event for the lost selection is only posted at this point.
    rig.dialog.UpdateItemIndexText();
    EXPECT_EQ (rig.IndexText(), "");
}

TEST (SharewellNavigation, AutomaticAuditionPlaysOnceThoughTheDownloadRefreshesTheTable)
{
    NavRig rig;
    rig.Open();
    auto* box = dynamic_cast<juce::Button*> (rig.dialog.GetDetails()->FindWidget ("autoAuditionCheckbox"));
    ASSERT_NE (box, nullptr);
    // Sets the box without telling its listeners; the next line checks that the pane reads the
    // state from the box itself.
    box->setToggleState (true, juce::dontSendNotification);
    ASSERT_TRUE (rig.dialog.GetDetails()->IsAutoAudition());
    rig.Select (2);
    rig.Settle();
    EXPECT_EQ (rig.dialog.auditions, 1);
    // The refresh after the download replaced the rows and the table told of it.
    rig.Settle();
    EXPECT_EQ (rig.dialog.auditions, 1);

    // A double-click auditions whatever the box says.
    box->setToggleState (false, juce::dontSendNotification);
    // Passes the event straight to the dialog's handler, so no mouse input is needed.
    rig.dialog.OnTableEvent (SHAREWELL_TABLE_DOUBLE_CLICK);
    rig.Settle();
    EXPECT_EQ (rig.dialog.auditions, 2);
}

TEST (SharewellNavigation, APageButtonSearchesThatPageAndSelectsItsFirstRow)
{
    NavRig rig;
    rig.Open();
    auto* last = rig.dialog.GetPagination()->GetLastButton();
    ASSERT_NE (last, nullptr);
    gestures::Click (*last, { 5, 5 }, gestures::kLeft);
    // The idle check alone could pass before the click's search has begun, so the wait also asks
    // for the request itself.
    ASSERT_TRUE (DispatchUntil ([&] { return rig.LastPage() == "3/15" && ! rig.dialog.IsBusy(); }));
    rig.Settle();
    EXPECT_EQ (rig.Row(), 0);
    EXPECT_EQ (rig.IndexText(), "31 of 31");
}

TEST (SharewellSaveToDisk, TheNameGetsItsExtensionAndTheFolderMovesOnlyOnSuccess)
{
    NavRig rig;
    TempFolder out;
    rig.Open();
    juce::String mru;
    rig.settings.GetMruDirectory (mru);
    struct CASE
    {
        const char* chosen;
        const char* written; // empty: nothing is written
        bool moves;
    };
    // A plain file stands where the last case needs a folder, so writing "a file/inside" must
    // fail.
    const auto blocker = out.Get().getChildFile ("a file");
    ASSERT_TRUE (blocker.replaceWithText ("x"));
    // In order: a name without an extension gains one, an upper-case extension counts as present,
    // an empty choice is a cancelled chooser, and the last write fails.
    for (const auto& c : { CASE { "Crunch", "Crunch.syx", true }, CASE { "LOUD.SYX", "LOUD.SYX", true },
                           CASE { "", "", false }, CASE { "a file/inside", "", false } })
    {
        SCOPED_TRACE (c.chosen);
        // A successful case moves this folder, so each case starts again from the original one.
        rig.settings.m_mruDirectory = mru;
        const auto shown = rig.dialogs.GetShown().size();
        // An empty child name would give the folder itself, so the cancelled case passes an empty
        // File instead.
        rig.dialogs.ChooseNext (juce::String (c.chosen).isEmpty() ? juce::File() : out.Get().getChildFile (c.chosen));
        rig.Act (DETAILS_SAVE_TO_DISK);
        ASSERT_GT (rig.dialogs.GetShown().size(), shown);
        // The count taken before the action is the index of the chooser, whatever message is shown
        // after it.
        const auto& chooser = rig.dialogs.GetShown()[shown];
        EXPECT_EQ (chooser.kind, "chooser");
        EXPECT_EQ (chooser.title, "Save Preset to Disk");
        EXPECT_EQ (chooser.patterns, "*.syx");
        if (juce::String (c.written).isNotEmpty())
        {
            const auto file = out.Get().getChildFile (c.written);
            EXPECT_EQ (file.getSize(), (juce::int64) PresetFile().size());
            EXPECT_FALSE (out.Get().getChildFile (juce::String (c.written) + ".syx").exists());
            // issue 115: a save said nothing when it worked.
            EXPECT_EQ (rig.dialogs.GetShown().back().text, "Saved as " + file.getFullPathName() + ".");
        }
        EXPECT_EQ (rig.settings.m_mruDirectory, c.moves ? out.Get().getFullPathName() : mru);
    }
    // The failed write told the user why.
    const auto& last = rig.dialogs.GetShown().back();
    // Relies on the failing case being the last in the list above.
    EXPECT_EQ (last.kind, "message");
    EXPECT_EQ (last.title, "Sharewell");
    EXPECT_TRUE (last.text.isNotEmpty());
}

// Issue 75: the server's file name chose the folder.
TEST (SharewellSaveToDisk, TheProposedNameIsOnlyTheServersLastNamePart)
{
    NavRig rig;
    for (const char* name : { "../../evil.syx", "/etc/evil.syx", "sub\\\\evil.syx" })
    {
        SCOPED_TRACE (name);
        // Cancels the chooser, since only the file it starts at matters here.
        rig.dialogs.ChooseNext ({});
        const auto shown = rig.dialogs.GetShown().size();
        rig.dialog.SavePresetToDisk (juce::MemoryBlock (4, true), name);
        ASSERT_GT (rig.dialogs.GetShown().size(), shown);
        const auto start = rig.dialogs.GetShown()[shown].start;
        juce::String folder;
        rig.settings.GetMruDirectory (folder);
        EXPECT_EQ (start, juce::File (folder).getChildFile ("evil.syx"));
    }
}

// Issue 120: a name of "~" opened the dialog at the home folder, "~root" at another user's.
TEST (SharewellSaveToDisk, AServerNameNeverChoosesTheFolderTheDialogOpensAt)
{
    NavRig rig;
    juce::String folder;
    rig.settings.GetMruDirectory (folder);
    struct CASE
    {
        const char* name;
        juce::File start;
    };
    // JUCE reads a path that starts with "~" as a home folder and not as a child name. "~" and
    // ".." leave no usable name, so the dialog starts at the folder itself; "~root" loses its
    // tilde and "~/evil.syx" keeps its last part.
    for (const auto& c : { CASE { "~", juce::File (folder) }, CASE { "~root", juce::File (folder).getChildFile ("root") },
                           CASE { "~/evil.syx", juce::File (folder).getChildFile ("evil.syx") },
                           CASE { "..", juce::File (folder) } })
    {
        SCOPED_TRACE (c.name);
        rig.dialogs.ChooseNext ({});
        const auto shown = rig.dialogs.GetShown().size();
        rig.dialog.SavePresetToDisk (juce::MemoryBlock (4, true), c.name);
        ASSERT_GT (rig.dialogs.GetShown().size(), shown);
        EXPECT_EQ (rig.dialogs.GetShown()[shown].start, c.start);
    }
}

// Issue 137: a name of 150 accented letters was cut to 238 bytes, ".syx" added after, and the
// save's hidden temporary file needed 14 bytes more: "File name too long".
TEST (SharewellSaveToDisk, ALongAccentedServerNameSavesAsProposed)
{
    NavRig rig;
    TempFolder out;
    // Five letters of two bytes each, 30 times over, make 150 characters but 300 bytes, more than
    // the 255 that common file systems allow in a name.
    const auto name = juce::String::repeatedString (juce::String (juce::CharPointer_UTF8 ("\xc3\xa0\xc3\xa9\xc3\xae\xc3\xb5\xc3\xbc")), 30);
    const juce::MemoryBlock data ("\xf0\x00\xf7", 3);
    // The user takes the name the dialog proposes.
    rig.dialogs.whileChoosing = [&rig] { rig.dialogs.ChooseNext (rig.dialogs.GetShown().back().start); };
    // The second round already carries the extension, which must neither be doubled nor push the
    // name over the limit.
    for (const auto& server : { name, name + ".syx" })
    {
        rig.settings.m_mruDirectory = out.Get().getFullPathName();
        rig.dialog.SavePresetToDisk (data, server);
        // The message about the save is the last dialog shown, so the chooser is the one before
        // it.
        const auto proposed = rig.dialogs.GetShown()[rig.dialogs.GetShown().size() - 2].start;
        const auto saved = proposed.hasFileExtension (".syx") ? proposed : proposed.getSiblingFile (proposed.getFileName() + ".syx");
        EXPECT_EQ (rig.dialogs.LastText(), "Saved as " + saved.getFullPathName() + ".");
        EXPECT_EQ (saved.getParentDirectory(), out.Get());
        EXPECT_EQ (saved.getSize(), 3);
        const auto stem = saved.getFileNameWithoutExtension();
        // A lower bound, so that a cut far shorter than the limit requires would fail too.
        EXPECT_GT (stem.length(), 100);
        EXPECT_TRUE (name.startsWith (stem)) << "cut at a whole character";
        // Removed so that the second round also writes into an empty folder.
        ASSERT_TRUE (saved.deleteFile());
    }
}
