#include "support/DesktopTestWindow.h"
#include "support/DispatchUntil.h"
#include "support/OffscreenRendering.h"
#include "t3b/AssetPage.h"
#include "t3b/ModelRow.h"
#include "t3b/ModelsPanel.h"
#include "t3b/ScrollArea.h"
// Last: the X headers define KeyPress and None as macros.
#include "support/XServerPointer.h"

#include <gtest/gtest.h>

// A tone page in the browser's scroll area in a real window: the pointer hovers and clicks
// a model row, and the wheel scrolls the toolbar into its stuck place.
namespace
{
struct PageContent final : juce::Component
{
    PageContent()
    {
        page.setSize (1266, 100);
        page.onLayoutChanged = [this] { ++layouts; };
        page.SetTone (t3k::parseTone (juce::JSON::parse (R"({"id": 7, "title": "Seven", "gear": "pedal",
                                                             "format": "nam", "user": {"username": "ana"}})")));
        juce::Array<t3k::Model> models;
        for (int i = 0; i < 20; ++i)
            models.add (t3k::parseModel (juce::JSON::parse ("{\"id\": " + juce::String (i) + ", \"name\": \"Model "
                                                            + juce::String (i) + "\"}")));
        page.SetModels (models);
        scroll.setViewedComponent (&page, false);
        scroll.onVisibleAreaChanged = [this] (juce::Rectangle<int> visible) { page.SetScrollTop (visible.getY()); };
        scroll.setBounds (0, 0, 1280, 600);
        addAndMakeVisible (scroll);
        setSize (1280, 600);
    }

    t3b::AssetPage page;
    Tone3000View::ScrollArea scroll;
    int layouts = 0;
};
} // namespace

TEST (AssetPageRealPointer, HoverClickAndScrollTheModels)
{
    XServerPointer pointer;
    if (! pointer.IsAvailable())
        GTEST_SKIP() << "no display";
    DesktopTestWindow<PageContent> shown (1280, 600);
    auto& window = shown.content;
    ASSERT_TRUE (DispatchUntil ([&] { return shown.isShowing() && shown.getPeer() != nullptr; }));
    auto& panel = window.page.GetModelsPanel();
    auto& row = *panel.GetRow (1);
    ASSERT_LT (row.getScreenBounds().getBottom(), 600);

    pointer.MoveTo (row, { 300, 2 }); // above the name box, which has its own hover
    ASSERT_TRUE (DispatchUntil ([&] { return row.isMouseOver (true); }));
    EXPECT_TRUE (lfrender::Near (lfrender::Render (row).getPixelAt (300, 2), juce::Colour (0xff1c1c1c)));

    auto& name = row.GetNameBox();
    pointer.MoveTo (name, { 100, 18 });
    pointer.Press();
    pointer.Release();
    ASSERT_TRUE (DispatchUntil ([&] { return row.IsExpanded(); }));
    EXPECT_EQ (window.layouts, 1);
    EXPECT_EQ (row.getHeight(), 83);

    // The wheel scrolls past the box's top: the toolbar follows the visible top.
    pointer.MoveTo (window.scroll, { 640, 300 });
    pointer.Wheel (10, [&] { return panel.IsToolbarStuck(); });
    ASSERT_TRUE (DispatchUntil ([&] { return panel.IsToolbarStuck(); }));
    const int boxTop = panel.getY() + panel.GetBox().getY();
    EXPECT_EQ (panel.GetToolbar().getY(),
               juce::jmin (window.scroll.getViewPositionY() - boxTop, panel.GetBox().getHeight() - 57));
    EXPECT_EQ (panel.GetToolbar().getScreenY(), juce::jmax (window.scroll.getScreenY(), panel.GetBox().getScreenY()));
}
