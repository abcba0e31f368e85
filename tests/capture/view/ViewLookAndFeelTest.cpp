/*
 * Checks where tooltips are placed, which tips show at all, and how editors and combo boxes are
 * painted. The tooltip window and the look share one static rectangle, BesideAnchor: asking for a
 * component's tip sets or clears it, and placing the tip reads it, so the tip must be asked for
 * before it is placed. Painting is checked by drawing onto a grey image and reading pixels back.
 */
#include "capture/view/ViewLookAndFeel.h"

#include "capture/kit/KitFields.h"
#include "support/OffscreenRendering.h"

#include <gtest/gtest.h>

namespace
{
using LookAndFeel = NamCaptureView::ViewLookAndFeel;

juce::Image Paint (int w, int h, const std::function<void (juce::Graphics&)>& draw)
{
    // This grey is none of the expected colours, so a pixel that still has it was not drawn on.
    auto image = lfrender::Solid (juce::Colour (0xff808080), w, h);
    juce::Graphics g (image);
    draw (g);
    return image;
}
} // namespace

TEST (ViewLookAndFeel, TipsGoBesideTheirAnchorOrAboveThePointerAndStayInside)
{
    LookAndFeel look;
    const juce::Rectangle<int> parent (0, 0, 1280, 932);
    const auto box = LookAndFeel::TipBox ("Short tip");
    struct CASE
    {
        const char* name;
        juce::Rectangle<int> anchor;
        juce::Point<int> pointer;
        juce::Point<int> expected;
    };
    // With an anchor the tip goes 8 pixels right of it: 100 + 50 + 8 = 158. At 1250 that gives
    // 1288, so it is pushed back inside 1280. Without one it starts 30% of its width left of the
    // pointer and 16 above; at y = 10 there is no room, so it goes 20 below, at 30.
    const CASE cases[] = {
        { "beside", { 100, 200, 50, 20 }, { 0, 0 }, { 158, 200 } },
        { "beside at the right edge", { 1250, 200, 30, 20 }, { 0, 0 }, { 1280 - box.getWidth(), 200 } },
        { "above the pointer", {}, { 600, 500 }, { 600 - (3 * box.getWidth()) / 10, 500 - box.getHeight() - 16 } },
        { "below near the top", {}, { 600, 10 }, { 600 - (3 * box.getWidth()) / 10, 30 } },
        { "left edge", {}, { 2, 500 }, { 0, 500 - box.getHeight() - 16 } },
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.name);
        LookAndFeel::BesideAnchor() = c.anchor;
        const auto bounds = look.getTooltipBounds ("Short tip", c.pointer, parent);
        EXPECT_EQ (bounds.getPosition(), c.expected);
        EXPECT_EQ (bounds.getWidth(), box.getWidth());
    }
    // The anchor is static and would steer the calls below and later tests in the same process.
    LookAndFeel::BesideAnchor() = {};
    const auto longTip = juce::String::repeatedString ("wrapping words ", 30);
    const auto wide = look.getTooltipBounds (longTip, { 10, 500 }, parent);
    EXPECT_LE (wide.getWidth(), 302);
    EXPECT_GT (wide.getHeight(), 40);
    EXPECT_EQ (look.getTooltipBounds (longTip, { 10, 500 }, { 0, 0, 200, 900 }).getWidth(), 200);
}

TEST (ViewLookAndFeel, OnlyTheKitsTipShowsAndNoneWhileAButtonIsDown)
{
    juce::Component parent;
    parent.setSize (400, 300);
    NamCaptureView::ViewTooltipWindow tips (parent);
    bool front = true;
    // These hooks stand in for the real window and mouse state; they read the locals by reference,
    // so changing a local is enough.
    tips.foreground = [&] { return front; };
    bool down = false;
    tips.buttonDown = [&] { return down; };
    juce::TextButton button;
    button.setTooltip ("The framework's own");
    parent.addAndMakeVisible (button);
    button.setBounds (40, 50, 80, 20);
    EXPECT_EQ (tips.getTipFor (button), "");
    ncu::SetTip (button, "Ours");
    EXPECT_EQ (tips.getTipFor (button), "Ours");
    EXPECT_TRUE (LookAndFeel::BesideAnchor().isEmpty());
    button.getProperties().set ("ncuTipBeside", true);
    EXPECT_EQ (tips.getTipFor (button), "Ours");
    EXPECT_EQ (LookAndFeel::BesideAnchor(), juce::Rectangle<int> (40, 50, 80, 20));
    // A tip held back must also clear the anchor, or the next one would be placed beside this
    // button.
    down = true;
    EXPECT_EQ (tips.getTipFor (button), "");
    EXPECT_TRUE (LookAndFeel::BesideAnchor().isEmpty());
    down = false;
    front = false;
    EXPECT_EQ (tips.getTipFor (button), "") << "in the background";
}

TEST (ViewLookAndFeel, EditorsAreBareNeededOrPlainAndDisabledCombosDim)
{
    LookAndFeel look;
    juce::TextEditor editor;
    editor.setSize (60, 30);
    ncu::SetNeeded (editor, true);
    auto needed = Paint (60, 30, [&] (juce::Graphics& g) { look.drawTextEditorOutline (g, 60, 30, editor); });
    EXPECT_TRUE (lfrender::Near (needed.getPixelAt (30, 1), juce::Colour (0xfff5a623), 40));

    // The editor is still marked as needed, so bare has to win over it: all 1800 pixels stay grey.
    editor.getProperties().set ("ncuBare", true);
    const auto bare = Paint (60, 30, [&] (juce::Graphics& g) {
        look.fillTextEditorBackground (g, 60, 30, editor);
        look.drawTextEditorOutline (g, 60, 30, editor);
    });
    EXPECT_EQ (lfrender::CountNear (bare, { 0, 0, 60, 30 }, juce::Colour (0xff808080), 0), 60 * 30);

    juce::ComboBox box;
    box.setSize (80, 24);
    box.setEnabled (false);
    const auto combo = Paint (80, 24, [&] (juce::Graphics& g) { look.drawComboBox (g, 80, 24, false, 0, 0, 0, 0, box); });
    EXPECT_TRUE (lfrender::Near (combo.getPixelAt (20, 12), juce::Colour (0xff121212)));
    EXPECT_TRUE (lfrender::Near (combo.getPixelAt (20, 0), juce::Colour (0xff2a2a2a), 12));
    EXPECT_TRUE (lfrender::Near (combo.getPixelAt (80 - 13, 10), juce::Colour (0xff555555), 20));
}
