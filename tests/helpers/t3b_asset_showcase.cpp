// Shows a tone's page in the browser's scroll area on a real display: cover, makes, tags,
// description with links, three models with one expanded and two ticked; grabs the screen
// (with an output path), then gives it twenty more models and scrolls down past the models box's top and grabs again (into
// the same name with "-stuck" before the extension). Exits 0 only when the toolbar stuck
// to the visible top once scrolled and the install button counted the two ticks.
#include "t3b/AssetPage.h"
#include "t3b/BrowserLookAndFeel.h"
#include "t3b/ModelRow.h"
#include "t3b/ModelsPanel.h"
#include "t3b/ScrollArea.h"
#include "../support/ShowcaseLoop.h"

#include <iostream>

namespace
{
constexpr const char* kProgram = "t3b_asset_showcase";

t3k::Tone MakeTone()
{
    return t3k::parseTone (juce::JSON::parse (R"({
        "id": 42, "title": "Plexi Super Lead 1968 - Bright channel, jumpered", "gear": "amp", "format": "nam",
        "url": "https://example.org/t/42", "license": "t3k", "published_at": "2024-05-01T10:00:00Z",
        "downloads_count": 1234, "favorites_count": 5, "captures_count": 3,
        "user": {"username": "ana", "display_name": "Ana Capture", "url": "https://example.org/ana", "is_verified": true},
        "makes": [{"name": "Red Barn"}, {"name": "Kessel"}, {"name": "Old Mill Amps"}],
        "tags": [{"name": "crunch"}, {"name": "classic rock"}, {"name": "british"}, {"name": "high gain"}],
        "description": "Captured from a 1968 head through a 4x12 with two ribbon microphones. The bright channel is jumpered to the normal one and the presence sits at noon. More notes on https://example.org/notes for those who want them.",
        "links": ["https://example.org/rig-photos", "https://example.org/settings"],
        "video_url": "https://video.example/watch?v=42"})"));
}

juce::Array<t3k::Model> MakeModels (int extra)
{
    juce::Array<t3k::Model> models;
    for (const auto* json : { R"({"id": 1, "name": "Plexi bright - edge of breakup", "epochs": 300, "esr_full": 0.0123456, "esr_lite": 0.02, "calibrated": true, "logs_url": "https://example.org/log/1"})",
                              R"({"id": 2, "name": "Plexi bright - cranked"})",
                              R"({"id": 3, "name": "Plexi normal - clean", "epochs": 100})" })
        models.add (t3k::parseModel (juce::JSON::parse (json)));
    for (int i = 0; i < extra; ++i)
        models.add (t3k::parseModel (juce::JSON::parse ("{\"id\": " + juce::String (10 + i) + ", \"name\": \"Gain stage "
                                                        + juce::String (i + 1) + "\"}")));
    return models;
}

// Models in, the first expanded, the first and third ticked.
void FillModels (t3b::AssetPage& page, int extra)
{
    page.SetModels (MakeModels (extra));
    auto& panel = page.GetModelsPanel();
    panel.GetRow (0)->GetNameBox().onClick();
    panel.GetRow (0)->SetTicked (true);
    panel.GetRow (2)->SetTicked (true);
    panel.UpdateToolbar();
}

struct Content : juce::Component
{
    Content()
    {
        setLookAndFeel (&lookAndFeel);
        page.setSize (1266, 100);
        page.SetTone (MakeTone());
        FillModels (page, 0);
        scroll.setViewedComponent (&page, false);
        scroll.onVisibleAreaChanged = [this] (juce::Rectangle<int> visible) { page.SetScrollTop (visible.getY()); };
        scroll.setBounds (0, 0, 1280, 932);
        addAndMakeVisible (scroll);
        setSize (1280, 932);
    }
    ~Content() override { setLookAndFeel (nullptr); }

    void paint (juce::Graphics& g) override { g.fillAll (juce::Colours::black); }

    Tone3000View::BrowserLookAndFeel lookAndFeel;
    t3b::AssetPage page;
    Tone3000View::ScrollArea scroll;
};

int Run (const juce::String& output)
{
    if (! showcase::HasDisplay (kProgram))
        return 3;
    auto window = std::make_unique<showcase::Window<Content>> ("TONE3000 tone", juce::Colours::black);
    auto& content = window->content;
    auto& panel = content.page.GetModelsPanel();
    if (! showcase::PumpUntil ([&] { return window->isShowing() && panel.GetRow (0)->IsExpanded(); }, 300))
    {
        std::cerr << kProgram << ": the page did not come up" << std::endl;
        return 5;
    }
    if (panel.GetInstallSelectedButton().getButtonText() != "Install selected (2)")
        return std::cerr << kProgram << ": the ticks were not counted" << std::endl, 6;
    if (output.isNotEmpty() && ! showcase::GrabScreen (output, kProgram))
        return 4;

    // Enough models that the box reaches past the visible area, so the toolbar can stick.
    FillModels (content.page, 20);
    const int boxTop = panel.getY() + panel.GetBox().getY();
    content.scroll.setViewPosition (0, boxTop + 60);
    const bool stuck = showcase::PumpUntil ([&] { return panel.IsToolbarStuck(); }, 300)
                    && panel.GetToolbar().getY() == juce::jmin (60, panel.GetBox().getHeight() - 57);
    if (! stuck)
        return std::cerr << kProgram << ": the toolbar did not stick (page " << content.page.getHeight() << ", box at "
                         << boxTop << ", view at " << content.scroll.getViewPositionY() << ", toolbar at "
                         << panel.GetToolbar().getY() << ")" << std::endl,
               7;
    if (output.isNotEmpty())
    {
        const juce::File first (output);
        const auto second = first.getSiblingFile (first.getFileNameWithoutExtension() + "-stuck" + first.getFileExtension());
        if (! showcase::GrabScreen (second.getFullPathName(), kProgram))
            return 4;
    }
    else
    {
        juce::MessageManager::getInstance()->runDispatchLoop();
    }
    return 0;
}
} // namespace

int main (int argc, char** argv) { return showcase::Main (argc, argv, Run); }
