#include "support/OffscreenRendering.h"
#include "ui/SearchSection.h"
#include "ui/CatalogueFixtures.h"
#include "widgets/PopupMenuSeam.h"

#include <gtest/gtest.h>

#include <mutex>

using Reply = LoopbackHttpServer::Reply;
using Screen = ui::FullApiDemoScreen;

namespace
{
// The search sent with no filter touched. Targets are compared as whole strings, so the order of
// the parameters counts as well as their values.
const std::string kFirst = "/api/v1/tones/search?page=1&page_size=12&sort=best-match&format=nam&architecture=2";

/** The stand-in's search (two tones, page 3 of 5 unless `empty`), makes, tags and users.
    A search whose target is `held` waits for ReleaseHeld and answers one tone. */
struct Stand
{
    void Serve (LoopbackHttpServer& server)
    {
        server.SetHandler ([this] (const LoopbackHttpServer::Request& r) {
            const auto path = r.Path();
            if (path == "/api/v1/tones/search")
            {
                // The handler runs on the server's threads, so held and empty are read under the
                // lock.
                const std::lock_guard lock (mutex);
                // Compares the full target with its query string, so one search can be held while
                // another with different filters is answered at once.
                if (r.target == held)
                {
                    // One tone on one page, where the normal answer has two tones and five pages,
                    // so a grid filled from the held reply shows in both counts.
                    auto reply = Reply::Json (200, "{\"data\": [{\"id\": 99}], \"page\": 1, \"total\": 1, \"total_pages\": 1}");
                    reply.holdBeforeHead = true;
                    return reply;
                }
                if (empty)
                    return Reply::Json (200, "{\"data\": [], \"page\": 1, \"total\": 0, \"total_pages\": 0}");
                // 50 tones at 12 a page make 5 pages. The answer says page 3 whatever page was
                // asked for.
                return Reply::Json (200, "{\"data\": [{\"id\": 1}, {\"id\": 2}], \"page\": 3, \"total\": 50, \"total_pages\": 5}");
            }
            // Counts of 1 and 12 bring out both the singular and the plural detail text.
            if (path == "/api/v1/tags" || path == "/api/v1/makes")
                return Reply::Json (200, "{\"data\": [{\"name\": \"blues\", \"tones_count\": 1}, {\"name\": \"fuzz\", \"tones_count\": 12}]}");
            if (path == "/api/v1/users")
                return Reply::Json (200, "{\"data\": [{\"username\": \"ada\", \"display_name\": \"Ada L\"}]}");
            if (path == "/api/v1/user")
                return Reply::Json (200, "{\"username\": \"me\"}");
            return Reply::Json (200, "{\"data\": [], \"page\": 1, \"total\": 0, \"total_pages\": 0}");
        });
    }
    std::mutex mutex;
    bool empty = false;
    // Until a test sets it, it equals no search target and nothing is held.
    std::string held;
};



struct Rig
{
    // The handler goes in before the screen is built, so anything the screen asks for from the
    // start finds an answer.
    Rig()
    {
        stand.Serve (service.rig.server);
        screen = std::make_unique<Screen> (navigator, catfix::kBrand);
        screen->setSize (1200, 900);
        search = screen->getSearchSection();
    }
    /** The search's newest request, once its answer is in the grid; boxes and buttons report
        through posted messages first. */
    std::string Next()
    {
        // EXPECT and not ASSERT: gtest's ASSERT macros return without a value, which a function
        // returning a string cannot do.
        EXPECT_TRUE (catfix::Drain (*service.rig.client));
        EXPECT_FALSE (search->grid.isLoading());
        const auto all = catfix::Targets (service.rig.server, "/api/v1/tones/search");
        return all.empty() ? std::string() : all.back();
    }

    // Members are destroyed in reverse order, so this one goes last, after the screen.
    uifix::LightAfterwards light;
    Stand stand; // before the server, whose threads ask it until it has gone
    uifix::Service service;
    uifix::TestNavigator navigator;
    std::unique_ptr<Screen> screen;
    // Points into the screen, which owns the section; valid only as long as screen is.
    Screen::SearchSection* search = nullptr;
};
} // namespace

// The cases run on one section and build on each other, so their order matters: "cab" first clears
// the query left by "query", and "uncalibrated" is the second click on the same toggle.
TEST (UiSearchSection, RequestsFollowTheFilters)
{
    Rig rig;
    auto& s = *rig.search;
    rig.screen->selectSection (2);
    EXPECT_EQ (rig.Next(), kFirst);
    // Selecting the section again sends nothing, so the count stays at one.
    rig.screen->selectSection (2);
    EXPECT_EQ (catfix::Targets (rig.service.rig.server, "/api/v1/tones/search").size(), 1u);

    struct CASE
    {
        const char* what;
        std::function<void()> change;
        std::string target;
    };
    // Ends before the sort because the query goes between page_size and sort.
    const std::string base = "/api/v1/tones/search?page=1&page_size=12";
    // Text is trimmed, so three spaces leave the query out and " plexi " goes out as plexi. Gear
    // id 1 drops the gears parameter. Tags are joined with an underscore, creators with a comma.
    // setValues does not report a change, hence the onChange calls by hand. A new sort chosen on
    // page 3 goes back to page 1.
    const CASE cases[] = {
        { "spaces", [&] { s.query.setText ("   ", false); s.searchButton.triggerClick(); }, kFirst },
        { "query", [&] { s.query.setText (" plexi ", false); s.query.onReturnKey(); }, base + "&query=plexi&sort=best-match&format=nam&architecture=2" },
        { "cab", [&] { s.query.clear(); s.gearBox.setSelectedId (6); }, base + "&sort=best-match&gears=cab&format=nam&architecture=2" },
        { "all gear", [&] { s.gearBox.setSelectedId (1); }, kFirst },
        { "calibrated", [&] { s.calibrated.triggerClick(); }, kFirst + "&calibrated=true" },
        { "uncalibrated", [&] { s.calibrated.triggerClick(); }, kFirst },
        { "tags", [&] { s.tags.setValues ({ "a", "b" }); s.tags.onChange(); }, base + "&sort=best-match&format=nam&tags=a_b&architecture=2" },
        { "creators", [&] { s.tags.setValues ({}); s.creators.setValues ({ "a", "b" }); s.creators.onChange(); },
          base + "&sort=best-match&format=nam&creators=a,b&architecture=2" },
        { "page 3", [&] { s.creators.setValues ({}); s.pager.onPageChange (3); }, "/api/v1/tones/search?page=3&page_size=12&sort=best-match&format=nam&architecture=2" },
        { "sort on page 3", [&] { s.sortBox.setSelectedId (2); }, base + "&sort=newest&format=nam&architecture=2" },
        { "verified, IR", [&] { s.sortBox.setSelectedId (1, juce::dontSendNotification); s.formatBox.setSelectedId (2, juce::dontSendNotification);
                                // The two boxes change silently, so this click is what sends the
                                // search, and it picks up all three controls.
                                s.verified.triggerClick(); },
          base + "&sort=best-match&format=ir&architecture=2&verified=true" },
    };
    for (const auto& c : cases)
    {
        c.change();
        // From the second case on, each target differs from the one before, so a change that sends
        // no search fails here.
        EXPECT_EQ (rig.Next(), c.target) << c.what;
    }
}

TEST (UiSearchSection, NoTonesShowTheEmptyTextAndPageOneOfOne)
{
    Rig rig;
    rig.stand.empty = true;
    rig.screen->selectSection (2);
    // Called only for its wait; the target does not matter here.
    rig.Next();
    EXPECT_TRUE (rig.search->grid.getCards().empty());
    EXPECT_EQ (rig.search->grid.emptyText, "No tones match these filters.");
    EXPECT_EQ (rig.search->pager.getPage(), 1);
    // The server says 0 pages, but the pager never counts fewer than one.
    EXPECT_EQ (rig.search->pager.getPageCount(), 1);
}

TEST (UiSearchSection, ProvidersAskEightSortedByTones)
{
    Rig rig;
    struct CASE
    {
        ui::SuggestPicker::Provider provider;
        std::string path;
        std::vector<std::pair<juce::String, juce::String>> expected;
    };
    // The flag picks the path: true asks for tags, false for makes. Creators show the display name
    // as their detail and not a count.
    const CASE cases[] = {
        { rig.search->suggestTaxonomy (true), "/api/v1/tags?page=1&page_size=8&query=fu&sort=tones", { { "blues", "1 tone" }, { "fuzz", "12 tones" } } },
        { rig.search->suggestTaxonomy (false), "/api/v1/makes?page=1&page_size=8&query=fu&sort=tones", { { "blues", "1 tone" }, { "fuzz", "12 tones" } } },
        { rig.search->suggestCreators(), "/api/v1/users?page=1&page_size=8&sort=tones&query=fu", { { "ada", "Ada L" } } },
    };
    for (const auto& c : cases)
    {
        // Being optional, it tells an empty list from no reply yet, which the wait depends on.
        std::optional<juce::Array<ui::Suggestion>> got;
        c.provider ("fu", [&] (juce::Array<ui::Suggestion> list) { got = list; });
        ASSERT_TRUE (DispatchUntil ([&] { return got.has_value(); })) << c.path;
        // Targets looks up a bare path, so the query string is cut off. Each case has its own
        // path, so exactly one request is expected even though the rig is shared.
        const auto path = c.path.substr (0, c.path.find ('?'));
        EXPECT_EQ (catfix::Targets (rig.service.rig.server, path), std::vector<std::string> { c.path });
        ASSERT_EQ ((size_t) got->size(), c.expected.size()) << c.path;
        for (int i = 0; i < got->size(); ++i)
        {
            EXPECT_EQ ((*got)[i].value, c.expected[(size_t) i].first);
            EXPECT_EQ ((*got)[i].detail, c.expected[(size_t) i].second);
        }
    }
}

TEST (UiSearchSection, ShowSearchKeepsSortTogglesAndFormatAndReplacesEveryPicker)
{
    Rig rig;
    auto& s = *rig.search;
    rig.screen->selectSection (2);
    rig.Next();
    // These settings are silent, so the page change below sends them all in one search.
    s.sortBox.setSelectedId (3, juce::dontSendNotification);
    s.formatBox.setSelectedId (2, juce::dontSendNotification);
    s.calibrated.setToggleState (true, juce::dontSendNotification);
    s.gearBox.setSelectedId (6, juce::dontSendNotification);
    s.tags.setValues ({ "t" });
    s.creators.setValues ({ "c" });
    s.pager.onPageChange (3);
    rig.Next();

    rig.screen->selectSection (0);
    t3k::ToneSearch make;
    make.makes = { "Marshal" };
    // Both differ from what the section holds, oldest and calibrated. The expected target keeps
    // the section's own values, so these two are ignored.
    make.sort = "newest";
    make.calibrated = false;
    rig.screen->showSearch (make);
    EXPECT_EQ (rig.screen->getCurrentSection(), 2);
    EXPECT_TRUE (s.isVisible());
    EXPECT_EQ (rig.Next(), "/api/v1/tones/search?page=1&page_size=12&sort=oldest&format=ir&makes=Marshal&architecture=2&calibrated=true");
    EXPECT_EQ (s.gearBox.getSelectedId(), 1);
    EXPECT_TRUE (s.tags.values.isEmpty());
    EXPECT_TRUE (s.creators.values.isEmpty());
    EXPECT_EQ (s.makes.values, juce::StringArray ({ "Marshal" }));
    // 88 is the height of a picker with a row of chips; without values it is 58.
    EXPECT_EQ (s.makes.getHeight(), 88);
}

// showSearch on a section not loaded yet sends the activation's search, then its own: only
// the second may fill the grid, whichever answer comes last (issue 101).
TEST (UiSearchSection, OnlyTheNewestSearchFillsTheGrid)
{
    Rig rig;
    // This is the activation's search. The one with a make has another target and is answered at
    // once.
    rig.stand.held = kFirst;
    t3k::ToneSearch make;
    make.makes = { "Marshal" };
    rig.screen->showSearch (make);
    auto& server = rig.service.rig.server;
    // The first search still hangs while the grid has finished loading, so the grid was filled by
    // the second.
    ASSERT_TRUE (DispatchUntil ([&] { return server.HeldCount() == 1 && ! rig.search->grid.isLoading(); }));
    EXPECT_EQ (rig.search->grid.getCards().size(), 2u);
    server.ReleaseHeld();
    // HeldCount only tells that the server let the reply go; Drain then waits until the client has
    // dealt with it. Without both, the checks could pass before the late answer came.
    ASSERT_TRUE (DispatchUntil ([&] { return server.HeldCount() == 0; }));
    ASSERT_TRUE (catfix::Drain (*rig.service.rig.client));
    EXPECT_EQ (rig.search->grid.getCards().size(), 2u);
    EXPECT_EQ (rig.search->pager.getPageCount(), 5);
    EXPECT_EQ (catfix::Targets (server, "/api/v1/tones/search").size(), 2u);
}

TEST (UiSearchSection, LayoutOfTheFilterCardAndPaintInBothThemes)
{
    Rig rig;
    auto& s = *rig.search;
    rig.screen->selectSection (2);
    rig.Next();
    const int W = s.getWidth();
    // Three columns share the width less 16 at either side and two gaps of 12. With W = 1000, C is
    // 944 / 3 = 314, and the last column takes the remainder, 316.
    const int C = (W - 56) / 3;
    EXPECT_EQ (s.searchButton.getBounds(), juce::Rectangle<int> (W - 90, 44, 90, 36));
    EXPECT_EQ (s.query.getBounds(), juce::Rectangle<int> (0, 44, W - 98, 36));
    const int noteHeight = ui::textHeight (s.note.getText(), s.note.getFont(), W - 32);
    // From the top: 16, fields 58, 12, toggles 30, 12, pickers 58, 10, the note, 16. Without the
    // note that is 212, or 58 + 154; the first 58 is a picker row without chips.
    EXPECT_EQ (s.card.getBounds(), juce::Rectangle<int> (0, 92, W, noteHeight + 58 + 154));
    EXPECT_EQ (s.gearField.getBounds(), juce::Rectangle<int> (16, 16, C, 58));
    EXPECT_EQ (s.formatField.getBounds(), juce::Rectangle<int> (16 + C + 12, 16, C, 58));
    EXPECT_EQ (s.sortField.getBounds(), juce::Rectangle<int> (16 + 2 * C + 24, 16, W - 32 - 2 * C - 24, 58));
    EXPECT_EQ (s.calibrated.getBounds(), juce::Rectangle<int> (16, 86, 120, 30));
    EXPECT_EQ (s.verified.getBounds(), juce::Rectangle<int> (148, 86, 160, 30));
    EXPECT_EQ (s.tags.getBounds(), juce::Rectangle<int> (16, 128, C, 58));
    EXPECT_EQ (s.creators.getX(), s.sortField.getX());
    EXPECT_EQ (s.note.getBounds(), juce::Rectangle<int> (16, 196, W - 32, noteHeight));
    EXPECT_EQ (s.pager.getBottom(), s.getHeight());
    EXPECT_EQ (s.grid.getY(), s.card.getBottom() + 20);

    for (bool dark : { true, false }) // dark first: each switch applies the kit's look
    {
        ui::setDarkTheme (dark, *rig.screen);
        lfrender::KeepForALook (rig.screen->createComponentSnapshot (rig.screen->getLocalBounds()),
                                dark ? "ui_catalogue_search-dark.png" : "ui_catalogue_search.png");
        const auto image = s.createComponentSnapshot (s.card.getBounds());
        // Row 8 lies in the 16 pixels above the fields, where only the card's own colour is
        // painted.
        EXPECT_EQ (image.getPixelAt (image.getWidth() / 2, 8), ui::palette().surface) << dark;
    }
}
