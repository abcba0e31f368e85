#include "support/MouseEvents.h"
#include "ui/BrowseSections.h"
#include "ui/SearchSection.h"
#include "ui/UiFixtures.h"

#include <gtest/gtest.h>

#include <atomic>
#include <mutex>
#include <thread>

using Reply = LoopbackHttpServer::Reply;
using Screen = ui::FullApiDemoScreen;

namespace
{
const ui::ToneDetailScreen::Brand kBrand { "Rigwright III", "TONE3000 catalogue" };

/** The stand-in's makes (one, or none when `noMakes`), tags, users and an empty search. */
struct Stand
{
    explicit Stand (LoopbackHttpServer& server)
    {
        server.SetHandler ([this] (const LoopbackHttpServer::Request& r) {
            const auto path = r.Path();
            if (path == "/api/v1/makes")
                return Reply::Json (200, noMakes ? "{\"data\": []}" : "{\"data\": [{\"name\": \"Name\", \"tones_count\": 12}]}");
            if (path == "/api/v1/tags")
                return Reply::Json (200, "{\"data\": [{\"name\": \"blues\", \"tones_count\": 3}, {\"name\": \"fuzz\", \"tones_count\": 1}]}");
            if (path == "/api/v1/users")
                return Reply::Json (200, "{\"data\": [{\"username\": \"ada\", \"display_name\": \"Ada L\", \"tones_count\": 1, "
                                         "\"models_count\": 0, \"downloads_count\": 3}]}");
            return Reply::Json (200, "{\"data\": [], \"page\": 1, \"total\": 0, \"total_pages\": 0}");
        });
    }
    std::atomic<bool> noMakes { false };
};

std::vector<std::string> Targets (const LoopbackHttpServer& server, const std::string& path)
{
    std::vector<std::string> targets;
    for (const auto& r : server.Requests())
        if (r.Path() == path)
            targets.push_back (juce::URL::removeEscapeChars (r.target).toStdString());
    return targets;
}

bool DrainClient (t3k::Client& client)
{
    auto running = std::make_shared<std::atomic<int>> (0);
    for (int i = 0; i < 4; ++i)
        client.addJob ([running] {
            ++*running;
            while (running->load() < 4)
                std::this_thread::yield();
        });
    return DispatchUntil ([running] { return running->load() >= 4; }) && uifix::Service::Settle();
}

struct Rig
{
    Rig() : stand (service.rig.server)
    {
        screen = std::make_unique<Screen> (navigator, kBrand);
        screen->setSize (1200, 900);
    }
    bool Drain() { return uifix::Service::Settle() && DrainClient (*service.rig.client); }

    uifix::LightAfterwards light;
    uifix::Service service;
    Stand stand;
    uifix::TestNavigator navigator;
    std::unique_ptr<Screen> screen;
};
} // namespace

TEST (UiTaxonomySection, LoadsBothListsAndReloadsThemAfterTheFilterWait)
{
    Rig rig;
    rig.screen->selectSection (3);
    auto& taxonomy = *dynamic_cast<Screen::TaxonomySection*> (rig.screen->getSection (3));
    EXPECT_TRUE (taxonomy.makesList.loading);
    ASSERT_TRUE (rig.Drain());
    auto& server = rig.service.rig.server;
    EXPECT_EQ (Targets (server, "/api/v1/makes"), std::vector<std::string> { "/api/v1/makes?page=1&page_size=40&sort=tones" });
    EXPECT_EQ (Targets (server, "/api/v1/tags"), std::vector<std::string> { "/api/v1/tags?page=1&page_size=40&sort=tones" });
    ASSERT_EQ (taxonomy.makesList.chips.size(), 1u);
    EXPECT_EQ (taxonomy.makesList.chips[0]->getButtonText(), "Name  12");
    EXPECT_EQ (taxonomy.tagNames, juce::StringArray ({ "blues", "fuzz" }));
    rig.screen->selectSection (3);
    ASSERT_TRUE (rig.Drain());
    EXPECT_EQ (server.CountOf ("/api/v1/makes"), 1u);

    rig.stand.noMakes = true;
    taxonomy.tagsFilter.setText ("bl", false);
    for (const char* key : { "a", "b", "c" })
        taxonomy.makesFilter.insertTextAtCaret (key);
    ASSERT_TRUE (uifix::Service::Settle());
    EXPECT_TRUE (taxonomy.isTimerRunning());
    EXPECT_EQ (server.CountOf ("/api/v1/makes"), 1u);
    ASSERT_TRUE (DispatchUntil ([&] { return ! taxonomy.isTimerRunning(); }));
    ASSERT_TRUE (rig.Drain());
    EXPECT_EQ (Targets (server, "/api/v1/makes").back(), "/api/v1/makes?page=1&page_size=40&query=abc&sort=tones");
    EXPECT_EQ (Targets (server, "/api/v1/tags").back(), "/api/v1/tags?page=1&page_size=40&query=bl&sort=tones");
    EXPECT_EQ (server.CountOf ("/api/v1/makes"), 2u);
    EXPECT_TRUE (taxonomy.makesList.chips.empty());
    EXPECT_FALSE (taxonomy.makesList.loading);
    EXPECT_EQ (taxonomy.tagsList.chips.size(), 2u);
}

TEST (UiTaxonomySection, AChipSearchesThatMakeAlone)
{
    Rig rig;
    rig.screen->selectSection (3);
    ASSERT_TRUE (rig.Drain());
    auto& taxonomy = *dynamic_cast<Screen::TaxonomySection*> (rig.screen->getSection (3));
    auto* search = rig.screen->getSearchSection();
    search->tags.setValues ({ "old" });
    ASSERT_EQ (taxonomy.makesList.chips.size(), 1u);
    taxonomy.makesList.chips[0]->triggerClick();
    ASSERT_TRUE (rig.Drain());
    EXPECT_EQ (rig.screen->getCurrentSection(), 2);
    EXPECT_EQ (Targets (rig.service.rig.server, "/api/v1/tones/search").back(),
               "/api/v1/tones/search?page=1&page_size=12&sort=best-match&format=nam&makes=Name&architecture=2");
    EXPECT_TRUE (search->tags.values.isEmpty());
}

TEST (UiChipList, WideChipsTakeTheUsableWidthAndWrap)
{
    ui::ChipList list;
    list.setSize (200, 300);
    const int usable = 200 - list.viewport.getScrollBarThickness() - 4;
    list.setItems ({ juce::String::repeatedString ("wide ", 30), "a", "b", juce::String::repeatedString ("x", 20) }, { "1", "2" });
    const auto& chips = list.chips;
    EXPECT_EQ (chips[0]->getBounds(), juce::Rectangle<int> (0, 0, usable, 30));
    const int a = ui::iconTextWidth (ui::makeFont (13.0f), "a  2") + 24;
    EXPECT_EQ (chips[1]->getBounds(), juce::Rectangle<int> (0, 36, a, 30));
    EXPECT_EQ (chips[2]->getX(), a + 6);
    EXPECT_EQ (chips[2]->getButtonText(), "b  ");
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
    EXPECT_EQ (Targets (server, "/api/v1/users"), std::vector<std::string> { "/api/v1/users?page=1&page_size=25&sort=tones" });

    creators.filter.setText ("ad", false);
    creators.sortBox.setSelectedId (2);
    ASSERT_TRUE (rig.Drain());
    EXPECT_EQ (Targets (server, "/api/v1/users").back(), "/api/v1/users?page=1&page_size=25&sort=downloads&query=ad");
    ASSERT_EQ (creators.list.rows.size(), 1u);
    auto& row = *creators.list.rows[0];
    EXPECT_EQ (row.countsText(), "1 tone" + ui::separator + "0 models" + ui::separator + "3 downloads");
    EXPECT_EQ (row.getBounds().getHeight(), 60);
    EXPECT_TRUE (row.badge.large);

    row.mouseUp (mouse::At (row, (float) row.getWidth() + 5.0f, 10.0f));
    ASSERT_TRUE (rig.Drain());
    EXPECT_EQ (rig.screen->getCurrentSection(), 4);
    row.mouseUp (mouse::At (row, 20.0f, 20.0f));
    ASSERT_TRUE (rig.Drain());
    EXPECT_EQ (rig.screen->getCurrentSection(), 2);
    EXPECT_EQ (Targets (server, "/api/v1/tones/search").back(),
               "/api/v1/tones/search?page=1&page_size=12&sort=best-match&format=nam&creators=ada&architecture=2");
    EXPECT_EQ (rig.screen->getSearchSection()->creators.values, juce::StringArray ({ "ada" }));
}

TEST (UiCreatorsSection, AFailureEmptiesTheListAndReports)
{
    Rig rig;
    rig.service.rig.server.SetHandler ([] (const LoopbackHttpServer::Request&) { return Reply::Json (500, "{}"); });
    rig.screen->selectSection (4);
    ASSERT_TRUE (rig.Drain());
    auto& creators = *dynamic_cast<Screen::CreatorsSection*> (rig.screen->getSection (4));
    EXPECT_TRUE (creators.list.rows.empty());
    EXPECT_FALSE (creators.list.loading);
    EXPECT_TRUE (rig.screen->banner.getText().startsWith ("Loading creators")) << rig.screen->banner.getText();
}
