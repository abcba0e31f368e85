/*
 * Checks the parts of the look-and-feel that work without a skin: tooltip placement, the corner
 * resizer, the focus outline, the busy cursor, menu shortcuts and the starting values. Tooltips
 * and menu items are measured against the framework's own result, while the other drawings are
 * checked by single pixels and pixel counts in offscreen images. No test loads a store, so the
 * looks run on their defaults plus whatever the test sets.
 */
#include "support/OffscreenRendering.h"
#include "skin/VexlLookAndFeel.h"

#include <gtest/gtest.h>

using lfrender::Blank;
using lfrender::CountNear;
using lfrender::CountPainted;

namespace
{
// Reaches the framework's own item drawing with the look-and-feel's font.
struct BaseItemDrawing : VexlLookAndFeel
{
    // The qualified call goes straight to the framework's version and past the override, which
    // would otherwise run again and strip the shortcut. The object is still a VexlLookAndFeel, so
    // virtual calls made inside, such as the one for the font, reach the same code as in the
    // tested path.
    void DrawBaseItem (juce::Graphics& g, juce::Rectangle<int> area, const juce::String& text,
                       const juce::String& shortcut)
    {
        LookAndFeel_V2::drawPopupMenuItem (g, area, false, true, false, false, false, text, shortcut, nullptr, nullptr);
    }
};
} // namespace

TEST (VexlLookAndFeel, TooltipBoxGrowsByThePaddingMovesByTheOffsetAndStaysInTheParent)
{
    struct Case
    {
        const char* name;
        juce::Rectangle<int> box;
        // px and py are the padding added on each side, oy is the vertical offset away from the
        // mouse.
        int mouseY, px, py, oy;
        juce::Rectangle<int> parent, expected;
    };
    const juce::Rectangle<int> screen (0, 0, 1000, 1000);
    // Traced for "below the mouse": the box's middle 200 + 10 = 210 is greater than 190, so y =
    // 200 + 6 = 206, x = 100 - 4 = 96, and the size is 50 + 8 by 20 + 4. Above the mouse, y is 200
    // - 4 - 6 = 190. Clamping comes last: at the right edge x = 1000 - 58 = 942. With all metrics
    // 0 the box returns before any clamping, so -50 stays.
    const Case cases[] = {
        { "all metrics 0: unchanged, even outside the parent", { -50, -50, 50, 20 }, 0, 0, 0, 0, screen, { -50, -50, 50, 20 } },
        { "below the mouse", { 100, 200, 50, 20 }, 190, 4, 2, 6, screen, { 96, 206, 58, 24 } },
        { "above the mouse", { 100, 200, 50, 20 }, 250, 4, 2, 6, screen, { 96, 190, 58, 24 } },
        { "middle equal to the mouse counts as above", { 100, 200, 50, 20 }, 210, 4, 2, 6, screen, { 96, 190, 58, 24 } },
        { "offset alone moves it", { 100, 200, 50, 20 }, 190, 0, 0, 6, screen, { 100, 206, 50, 20 } },
        { "clamped at the parent's left", { 0, 0, 50, 20 }, -10, 4, 2, 6, screen, { 0, 6, 58, 24 } },
        { "clamped at the parent's right and bottom", { 960, 990, 50, 20 }, 0, 4, 2, 6, screen, { 942, 976, 58, 24 } },
        { "never larger than the parent", { 10, 10, 40, 20 }, 0, 4, 2, 6, { 10, 10, 40, 20 }, { 10, 10, 40, 20 } },
        { "negative padding gives no negative size", { 0, 0, 10, 10 }, 0, -10, -10, 0, screen, { 10, 0, 0, 0 } },
    };
    for (const auto& c : cases)
        EXPECT_EQ (VexlLookAndFeel::AdjustTooltipBounds (c.box, { 0, c.mouseY }, c.parent, c.px, c.py, c.oy), c.expected)
            << c.name;
}

TEST (VexlLookAndFeel, TooltipBoundsStartFromTheFrameworksBox)
{
    VexlLookAndFeel lf;
    juce::LookAndFeel_V2 base;
    const juce::Rectangle<int> parent (0, 0, 1280, 932);
    // The three points are spread over the parent so that the framework puts its box on different
    // sides of the mouse.
    for (auto mouse : { juce::Point<int> (100, 100), juce::Point<int> (1200, 900), juce::Point<int> (640, 20) })
    {
        const auto frameworks = base.getTooltipBounds ("Pause communication", mouse, parent);
        EXPECT_EQ (lf.getTooltipBounds ("Pause communication", mouse, parent), frameworks);
        lf.SetTooltipMetrics (4, 2, 6);
        EXPECT_EQ (lf.getTooltipBounds ("Pause communication", mouse, parent),
                   VexlLookAndFeel::AdjustTooltipBounds (frameworks, mouse, parent, 4, 2, 6));
        // Back to no metrics, because the next pass first expects the framework's box unchanged.
        lf.SetTooltipMetrics (0, 0, 0);
    }
}

TEST (VexlLookAndFeel, CornerResizerIsAFixedThirteenPixelPatternAtTheOrigin)
{
    VexlLookAndFeel lf;
    // The image is always 60 by 60, whatever size is passed on, so drawing outside the given size
    // would be seen.
    auto render = [&] (int w, int h)
    {
        auto image = Blank (60, 60);
        juce::Graphics g (image);
        lf.drawCornerResizer (g, w, h, false, false);
        return image;
    };
    const auto small = render (13, 13);
    // Larger and smaller sizes must give the very same pixels: the size arguments do not move,
    // scale or cut the pattern.
    for (auto size : { juce::Point<int> (20, 20), juce::Point<int> (60, 40), juce::Point<int> (5, 5) })
        EXPECT_TRUE (lfrender::SamePixels (small, render (size.x, size.y), small.getBounds())) << size.toString();

    // Above the first diagonal x + y = 13 nothing is drawn; nothing beyond the 13-pixel square.
    int paintedAbove = 0;
    // Row y is checked from x = 0 to 10 - y, that is where x + y is at most 10. This keeps some
    // distance from the line x + y = 13, whose soft edge spills over a little.
    for (int y = 0; y < 11; ++y)
        paintedAbove += CountPainted (small, { 0, y, 11 - y, 1 });
    EXPECT_EQ (paintedAbove, 0);
    EXPECT_EQ (CountPainted (small, { 15, 0, 45, 60 }), 0);
    EXPECT_EQ (CountPainted (small, { 0, 15, 60, 45 }), 0);

    // The dark line x + y = 13.9 runs through (6, 7); the grey line x + y = 13 through (6, 6).
    const auto dark = small.getPixelAt (6, 7);
    // Pixel centres lie at half steps: (6, 7) has its centre at 6.5 + 7.5 = 14, next to the dark
    // line at 13.9, and (6, 6) has it at 13, right on the grey one. The limits are loose because
    // the lines are antialiased.
    EXPECT_GT (dark.getAlpha(), 0xb0);
    EXPECT_LT (dark.getRed(), 0x60);
    const auto grey = small.getPixelAt (6, 6);
    EXPECT_GT (grey.getAlpha(), 0x30);
    EXPECT_GT (grey.getRed(), 0x60);
    // The last pass (d = 10.8) reaches the corner.
    EXPECT_GT (small.getPixelAt (12, 12).getAlpha(), 0x40);
}

TEST (VexlLookAndFeel, FocusOutlineSitsOnePixelOutsideTheComponent)
{
    VexlLookAndFeel lf;
    juce::Component c;
    c.setBounds (10, 20, 30, 40);
    EXPECT_NE (lf.createFocusOutlineForComponent (c), nullptr);
    VexlLookAndFeel::WindowProperties properties;
    // One pixel more on every side: 10 - 1, 20 - 1, 30 + 2 and 40 + 2.
    EXPECT_EQ (properties.getOutlineBounds (c), juce::Rectangle<int> (9, 19, 32, 42));
    c.setBounds (0, 0, 0, 0);
    // An empty component is no special case and still gets a 2 by 2 outline around its origin.
    EXPECT_EQ (properties.getOutlineBounds (c), juce::Rectangle<int> (-1, -1, 2, 2));
}

TEST (VexlLookAndFeel, FocusOutlineIsADashedWhiteLine)
{
    VexlLookAndFeel::WindowProperties properties;
    auto image = Blank (32, 12);
    {
        juce::Graphics g (image);
        properties.drawOutline (g, 32, 12);
    }
    // Along the top edge: white dashes of 3 with gaps of 3.
    const auto white = CountNear (image, { 0, 0, 32, 1 }, juce::Colours::white.withAlpha (0.5f), 3);
    // Dashes and gaps of equal length cover about half of the 32 pixels, so 16. The range rules
    // out both a solid line and an almost empty one without fixing where the dashes begin.
    EXPECT_GT (white, 10);
    EXPECT_LT (white, 24);
    EXPECT_EQ (CountPainted (image, { 2, 2, 28, 8 }), 0);
}

TEST (VexlLookAndFeel, BusyShowsTheWaitCursorEvenOverATextEditor)
{
    VexlLookAndFeel lf;
    juce::TextEditor editor;
    EXPECT_FALSE (lf.getMouseCursorFor (editor) == juce::MouseCursor::WaitCursor);
    lf.SetBusy (true);
    EXPECT_TRUE (lf.getMouseCursorFor (editor) == juce::MouseCursor::WaitCursor);
    lf.SetBusy (false);
    // The editor's own cursor comes back, so being busy only covers it for as long as the flag is
    // set.
    EXPECT_TRUE (lf.getMouseCursorFor (editor) == juce::MouseCursor::IBeamCursor);
}

TEST (VexlLookAndFeel, ShortcutMarkerIsStrippedToTheKey)
{
    BaseItemDrawing lf;
    const juce::Rectangle<int> area (0, 0, 200, 22);
    // The two lambdas differ only in the route: this one goes through the override, the other
    // straight to the framework. Equal pixels therefore mean that the override passed on exactly
    // the shortcut text in the "shown" column.
    auto viaLook = [&] (const juce::String& shortcut)
    {
        auto image = Blank (200, 22);
        juce::Graphics g (image);
        lf.drawPopupMenuItem (g, area, false, true, false, false, false, "Quit", shortcut, nullptr, nullptr);
        return image;
    };
    auto viaBase = [&] (const juce::String& shortcut)
    {
        auto image = Blank (200, 22);
        juce::Graphics g (image);
        lf.DrawBaseItem (g, area, "Quit", shortcut);
        return image;
    };
    struct Case { const char* given; const char* shown; };
    // Everything before the quoted key goes, a modifier in front of the marker included, and so do
    // the quotes. Text without the marker passes through unchanged.
    const Case cases[] = { { "shortcut: 'Q'", "Q" }, { "Ctrl+shortcut: 'Q'", "Q" }, { "Ctrl+Q", "Ctrl+Q" }, { "", "" } };
    for (const auto& c : cases)
        EXPECT_TRUE (lfrender::SamePixels (viaLook (c.given), viaBase (c.shown), area)) << c.given;
    // Makes sure that the comparison can fail: if the shortcut were not drawn at all, all the
    // cases above would match as well.
    EXPECT_FALSE (lfrender::SamePixels (viaLook ("Ctrl+Q"), viaBase ("Q"), area));
}

TEST (VexlLookAndFeel, ScaleFactorAndBusyAreKept)
{
    VexlLookAndFeel lf;
    EXPECT_DOUBLE_EQ (lf.GetScaleFactor(), 1.0);
    lf.SetScaleFactor (0.75);
    EXPECT_DOUBLE_EQ (lf.GetScaleFactor(), 0.75);
    EXPECT_FALSE (lf.IsBusy());
    EXPECT_FALSE (lf.GetGenericDialogSkin().loaded);
    // The records hold usable colours before any skin is loaded, and the two bars start with
    // different ones.
    EXPECT_EQ (lf.GetMainMenuBarSkin().topLevelTextColor, 0xff909090u);
    EXPECT_EQ (lf.GetRackholdMenuBarSkin().topLevelTextColor, 0xff000000u);
    EXPECT_EQ (lf.GetRackholdMenuBarSkin().topLevelTextColorSelected, 0xffffcc00u);
}
