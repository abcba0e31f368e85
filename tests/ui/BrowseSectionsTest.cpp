/*
 * Runs the demo screen's taxonomy and creators sections against a local HTTP server with fixed
 * replies, and lays out a chip list on its own. Selecting a section sends requests, Drain lets
 * them finish, and the tests then compare the request targets the server saw with what the section
 * shows. Sections go by index: 2 is the search, 3 the taxonomy and 4 the creators. A click on a
 * chip or row moves to section 2, so those tests look at the search requests as well.
 */
#include "support/MouseEvents.h"
#include "ui/BrowseSections.h"
#include "ui/SearchSection.h"
#include "ui/CatalogueFixtures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>

using Reply = LoopbackHttpServer::Reply;
using Screen = ui::FullApiDemoScreen;

namespace
{
/** The stand-in's makes (one, or none when `noMakes`), tags, users and an empty search. */
struct Stand
{
    // The handler keeps a pointer to this object and runs on the server's threads, so a Stand must
    // outlive the server it serves.
    void Serve (LoopbackHttpServer& server)
    {
        server.SetHandler ([this] (const LoopbackHttpServer::Request& r) {
            const auto path = r.Path();
            // The flag is looked up for each request, so a test can empty the makes between two
            // loads. Paths are compared without their query, which means a filter does not narrow
            // these replies.
            if (path == "/api/v1/makes")
                return Reply::Json (200, noMakes ? "{\"data\": []}" : "{\"data\": [{\"name\": \"Name\", \"tones_count\": 12}]}");
            if (path == "/api/v1/tags")
                return Reply::Json (200, "{\"data\": [{\"name\": \"blues\", \"tones_count\": 3}, {\"name\": \"fuzz\", \"tones_count\": 1}]}");
            if (path == "/api/v1/users")
                return Reply::Json (200, "{\"data\": [{\"username\": \"ada\", \"display_name\": \"Ada L\", \"tones_count\": 1, "
                                         "\"models_count\": 0, \"downloads_count\": 3}]}");
            // Everything else, the tone search included, gets a valid page without results.
            return Reply::Json (200, "{\"data\": [], \"page\": 1, \"total\": 0, \"total_pages\": 0}");
        });
    }
    // Atomic because the test writes it while server threads may be reading it.
    std::atomic<bool> noMakes { false };
};



struct Rig
{
    Rig()
    {
        // The replies are set up before the screen exists, so no request can reach a server
        // without them.
        stand.Serve (service.rig.server);
        screen = std::make_unique<Screen> (navigator, catfix::kBrand);
        screen->setSize (1200, 900);
    }
    bool Drain() { return catfix::Drain (*service.rig.client); }

    uifix::LightAfterwards light;
    Stand stand; // before the server, whose threads ask it until it has gone
    uifix::Service service;
    uifix::TestNavigator navigator;
    // Declared last and so destroyed first, while the navigator it refers to is still there.
    std::unique_ptr<Screen> screen;
};
} // namespace

TEST (UiTaxonomySection, LoadsBothListsAndReloadsThemAfterTheFilterWait)
{
    Rig rig;
    rig.screen->selectSection (3);
    auto& taxonomy = *dynamic_cast<Screen::TaxonomySection*> (rig.screen->getSection (3));
    // Selecting the section starts the load at once; the replies are only handled in the Drain
    // below.
    EXPECT_TRUE (taxonomy.makesList.loading);
    ASSERT_TRUE (rig.Drain());
    auto& server = rig.service.rig.server;
    EXPECT_EQ (catfix::Targets (server, "/api/v1/makes"), std::vector<std::string> { "/api/v1/makes?page=1&page_size=40&sort=tones" });
    EXPECT_EQ (catfix::Targets (server, "/api/v1/tags"), std::vector<std::string> { "/api/v1/tags?page=1&page_size=40&sort=tones" });
    ASSERT_EQ (taxonomy.makesList.chips.size(), 1u);
    EXPECT_EQ (taxonomy.makesList.chips[0]->getButtonText(), "Name  12");
    EXPECT_EQ (taxonomy.tagNames, juce::StringArray ({ "blues", "fuzz" }));
    // Selecting the section again must not load it again: the count of makes requests stays at 1.
    rig.screen->selectSection (3);
    ASSERT_TRUE (rig.Drain());
    EXPECT_EQ (server.CountOf ("/api/v1/makes"), 1u);

    rig.stand.noMakes = true;
    // Set without a change message, so this text alone starts no wait. The reload set off by the
    // makes filter still picks it up, since both lists are loaded together.
    taxonomy.tagsFilter.setText ("bl", false);
    // Three quick changes restart one wait and do not queue three reloads, which is why the count
    // ends at 2 with the query abc.
    for (const char* key : { "a", "b", "c" })
        taxonomy.makesFilter.insertTextAtCaret (key);
    ASSERT_TRUE (uifix::Service::Settle());
    // The wait is still running and nothing has been sent, so typing alone does not reach the
    // server.
    EXPECT_TRUE (taxonomy.isTimerRunning());
    EXPECT_EQ (server.CountOf ("/api/v1/makes"), 1u);
    ASSERT_TRUE (DispatchUntil ([&] { return ! taxonomy.isTimerRunning(); }));
    ASSERT_TRUE (rig.Drain());
    EXPECT_EQ (catfix::Targets (server, "/api/v1/makes").back(), "/api/v1/makes?page=1&page_size=40&query=abc&sort=tones");
    EXPECT_EQ (catfix::Targets (server, "/api/v1/tags").back(), "/api/v1/tags?page=1&page_size=40&query=bl&sort=tones");
    EXPECT_EQ (server.CountOf ("/api/v1/makes"), 2u);
    // An empty reply takes away the chip of the first load and also ends the loading state.
    EXPECT_TRUE (taxonomy.makesList.chips.empty());
    EXPECT_FALSE (taxonomy.makesList.loading);
    // Both tags are still there because the server ignores the query, not because bl matches them.
    EXPECT_EQ (taxonomy.tagsList.chips.size(), 2u);
}

TEST (UiTaxonomySection, AChipSearchesThatMakeAlone)
{
    Rig rig;
    rig.screen->selectSection (3);
    ASSERT_TRUE (rig.Drain());
    auto& taxonomy = *dynamic_cast<Screen::TaxonomySection*> (rig.screen->getSection (3));
    auto* search = rig.screen->getSearchSection();
    // A tag left from an earlier search, there to show that the chip's search drops it.
    search->tags.setValues ({ "old" });
    ASSERT_EQ (taxonomy.makesList.chips.size(), 1u);
    taxonomy.makesList.chips[0]->triggerClick();
    ASSERT_TRUE (rig.Drain());
    EXPECT_EQ (rig.screen->getCurrentSection(), 2);
    // The search section's first selection searches too; the two go out side by side.
    const auto searches = catfix::Targets (rig.service.rig.server, "/api/v1/tones/search");
    EXPECT_EQ (searches.size(), 2u);
    // The two searches run side by side and may arrive in either order, so the wanted one is
    // looked for among them.
    EXPECT_NE (std::find (searches.begin(), searches.end(),
                          "/api/v1/tones/search?page=1&page_size=12&sort=best-match&format=nam&makes=Name&architecture=2"),
               searches.end());
    EXPECT_TRUE (search->tags.values.isEmpty());
}

TEST (UiChipList, WideChipsTakeTheUsableWidthAndWrap)
{
    ui::ChipList list;
    list.setSize (200, 300);
    // The width left for chips once the scroll bar and a margin of 4 are taken off.
    const int usable = 200 - list.viewport.getScrollBarThickness() - 4;
    // Four names but only two counts: chips without a count keep the label's two spaces and
    // nothing after them.
    list.setItems ({ juce::String::repeatedString ("wide ", 30), "a", "b", juce::String::repeatedString ("x", 20) }, { "1", "2" });
    const auto& chips = list.chips;
    EXPECT_EQ (chips[0]->getBounds(), juce::Rectangle<int> (0, 0, usable, 30));
    // A chip is as wide as its label plus 24. Chips are 30 high with gaps of 6, which puts the
    // rows at 0, 36 and 72.
    const int a = ui::iconTextWidth (ui::makeFont (13.0f), "a  2") + 24;
    EXPECT_EQ (chips[1]->getBounds(), juce::Rectangle<int> (0, 36, a, 30));
    EXPECT_EQ (chips[2]->getX(), a + 6);
    EXPECT_EQ (chips[2]->getButtonText(), "b  ");
    // The last chip does not fit beside a and b and opens a third row, so the content ends at 72 +
    // 30 = 102.
    EXPECT_EQ (chips[3]->getY(), 72);
    EXPECT_EQ (list.content.getHeight(), 102);
    EXPECT_EQ (chips[0]->getTooltip(), "Search tones with this");
}

TEST (UiCreatorsSection, SortSearchesAtOnceAndARowOpensTheCreatorsTones)
{
    Rig rig;
    rig.screen->selectSection (4);
    auto& creators = *dynamic_cast<Screen::CreatorsSection*> (rig.screen->getSection (4));
    ASSERT_TRUE (rig.Drain());
    auto& server = rig.service.rig.server;
    EXPECT_EQ (catfix::Targets (server, "/api/v1/users"), std::vector<std::string> { "/api/v1/users?page=1&page_size=25&sort=tones" });

    // Silent as well; the text goes out with the search that the sort box starts, without any
    // filter wait.
    creators.filter.setText ("ad", false);
    creators.sortBox.setSelectedId (2);
    ASSERT_TRUE (rig.Drain());
    EXPECT_EQ (catfix::Targets (server, "/api/v1/users").back(), "/api/v1/users?page=1&page_size=25&sort=downloads&query=ad");
    ASSERT_EQ (creators.list.rows.size(), 1u);
    auto& row = *creators.list.rows[0];
    // One is written in the singular, zero and the rest in the plural.
    EXPECT_EQ (row.countsText(), "1 tone" + ui::separator + "0 models" + ui::separator + "3 downloads");
    EXPECT_EQ (row.getBounds().getHeight(), 60);
    EXPECT_TRUE (row.badge.large);

    // Released 5 pixels beyond the right edge, which counts as a cancelled click: the section
    // stays. The release inside the row then opens the tones.
    row.mouseUp (mouse::At (row, (float) row.getWidth() + 5.0f, 10.0f));
    ASSERT_TRUE (rig.Drain());
    EXPECT_EQ (rig.screen->getCurrentSection(), 4);
    row.mouseUp (mouse::At (row, 20.0f, 20.0f));
    ASSERT_TRUE (rig.Drain());
    EXPECT_EQ (rig.screen->getCurrentSection(), 2);
    const auto searches = catfix::Targets (server, "/api/v1/tones/search");
    EXPECT_EQ (searches.size(), 2u);
    EXPECT_NE (std::find (searches.begin(), searches.end(),
                          "/api/v1/tones/search?page=1&page_size=12&sort=best-match&format=nam&creators=ada&architecture=2"),
               searches.end());
    // The search filters by the user name, not by the display name shown to people.
    EXPECT_EQ (rig.screen->getSearchSection()->creators.values, juce::StringArray ({ "ada" }));
}

TEST (UiCreatorsSection, AFailureEmptiesTheListAndReports)
{
    Rig rig;
    // Only the creators fail: another section's failure would take the banner.
    rig.service.rig.server.SetHandler ([] (const LoopbackHttpServer::Request& r) {
        // Takes the place of the handler that Rig set up, and has to do so before the section is
        // selected and sends its request.
        return r.Path() == "/api/v1/users" ? Reply::Json (500, "{}") : Reply::Json (200, "{\"data\": []}");
    });
    rig.screen->selectSection (4);
    ASSERT_TRUE (rig.Drain());
    auto& creators = *dynamic_cast<Screen::CreatorsSection*> (rig.screen->getSection (4));
    EXPECT_TRUE (creators.list.rows.empty());
    // A failed load must end the loading state too, or the list would look busy for good.
    EXPECT_FALSE (creators.list.loading);
    EXPECT_TRUE (rig.screen->banner.getText().startsWith ("Loading creators")) << rig.screen->banner.getText();
}
