/*
 * Paints text offscreen twice, once through SlcTextLayout and once through the framework's
 * drawText, and counts the pixels that differ. The same is done for a whole list, with kept
 * layouts switched on and then off. Pixels alone can't tell a kept layout from one rebuilt at each
 * paint, so the tests also read the build counters. The helpers send both ways of drawing through
 * one Paint function, so that background, origin, zoom and clip are equal and only the text can
 * differ.
 */
#include "support/OffscreenRendering.h"
#include "support/ScrollableListRig.h"
#include "widgets/SlcTextLayout.h"

#include <gtest/gtest.h>

using namespace slcrig;

namespace
{
// Where two glyphs (or a glyph and its underline) cover one pixel, the kept image blends
// them with each other before the background, drawText each onto the background in turn:
// the same colour, each blend rounded down once more or less (2 seen, 3 allows a third layer).
constexpr int kBlendRounding = 3;

/** Pixels whose channels differ by more than `tolerance`. */
int DifferingPixels (const juce::Image& a, const juce::Image& b, int tolerance = 0)
{
    // Images of unequal size count as wholly different, so a comparison that expects 0 fails
    // instead of judging only the part they share. A comparison that expects a difference would
    // pass for the size alone, so its caller has to crop both images first.
    if (a.getBounds() != b.getBounds())
        return a.getWidth() * a.getHeight() + b.getWidth() * b.getHeight();
    int n = 0;
    for (int y = 0; y < a.getHeight(); ++y)
        for (int x = 0; x < a.getWidth(); ++x)
            n += lfrender::Near (a.getPixelAt (x, y), b.getPixelAt (x, y), tolerance) ? 0 : 1;
    return n;
}

// The colour comes last and has a default, so the tables below can leave it out of their
// initialisers.
struct LINE
{
    juce::String text;
    juce::Font font;
    juce::Rectangle<int> area;
    juce::Justification justification;
    juce::Colour colour { juce::Colours::darkblue };
};

// The line drawn by the framework, and by the layout, under the same origin and clip.
// On a background of its own, so that blending shows as well; a zoom is drawn unlike any other.
template <typename Draw>
juce::Image Paint (juce::Point<int> origin, juce::Rectangle<int> clip, float zoom, Draw&& draw)
{
    auto image = lfrender::Blank (240, 40);
    juce::Graphics g (image);
    g.setColour (juce::Colours::lightyellow.withAlpha (0.8f));
    g.fillRect (0, 0, 120, 40);
    // The order matters: origin first, then scale, then clip, so the clip and the text area are
    // both in the line's own zoomed coordinates. With origin { 3, 2 } and zoom 1.5, an area
    // starting at x 5 lands at 3 + 7.5 = 10.5 in the image.
    g.setOrigin (origin);
    g.addTransform (juce::AffineTransform::scale (zoom));
    g.reduceClipRegion (clip);
    draw (g);
    return image;
}

// The default clip is larger than the 240 x 40 image, so it cuts nothing off.
juce::Image ByDrawText (const LINE& line, juce::Point<int> origin = {}, juce::Rectangle<int> clip = { 0, 0, 400, 400 },
                        float zoom = 1.0f)
{
    return Paint (origin, clip, zoom, [&] (juce::Graphics& g)
    {
        g.setFont (line.font);
        g.setColour (line.colour);
        // The last argument lets drawText curtail the text with an ellipsis, which the layout has
        // to reproduce as well.
        g.drawText (line.text, line.area, line.justification, true);
    });
}

// The layout belongs to the caller and is changed by drawing: passing the same one again tests
// reuse, passing a new one tests the first build.
juce::Image ByLayout (SlcTextLayout& layout, const LINE& line, juce::Point<int> origin = {},
                      juce::Rectangle<int> clip = { 0, 0, 400, 400 }, float zoom = 1.0f)
{
    return Paint (origin, clip, zoom, [&] (juce::Graphics& g)
    {
        g.setFont (line.font);
        layout.Draw (g, line.text, line.font, line.colour, line.area, line.justification);
    });
}

std::vector<SLC_ITEM> LongNames (int count)
{
    auto items = Items (count);
    for (auto& item : items)
        item.name = "A long preset name that the cell curtails " + item.number;
    return items;
}

/** The list painted with kept layouts, then as each paint laid the texts out. */
std::pair<juce::Image, juce::Image> KeptAndUncached (VexlScrollableListCtrl& list)
{
    // Keeping is switched on again before returning, so later changes to the list meet kept
    // layouts. The uncached paint must not raise a cell's build count: the selection step further
    // down counts across this whole function and expects no rise.
    auto kept = lfrender::Render (list);
    list.SetKeepsTextLayouts (false);
    auto uncached = lfrender::Render (list);
    list.SetKeepsTextLayouts (true);
    return { kept, uncached };
}
} // namespace

// Issue 57: the list's texts are laid out once; what they draw must not change.
TEST (SlcTextLayout, DrawsTheSamePixelsAsDrawText)
{
    const juce::Font plain (13.0f), bold = juce::Font (15.0f).boldened(),
                     underlined = juce::Font (12.0f).italicised().withStyle (juce::Font::underlined | juce::Font::italic);
    struct CASE
    {
        const char* what;
        LINE line;
        juce::Point<int> origin;
        juce::Rectangle<int> clip;
        float zoom = 1.0f;
    };
    // Origin and clip follow the line in each row. The half clipped row cuts through the text
    // itself, 12 of 20 pixels high, so the edge of the clip is compared too.
    const CASE cases[] = {
        { "left", { "Preset name 17", plain, { 3, 0, 150, 20 }, juce::Justification::centredLeft }, {}, { 0, 0, 400, 400 } },
        { "right, bold", { "0042", bold, { 10, 5, 120, 30 }, juce::Justification::centredRight }, {}, { 0, 0, 400, 400 } },
        { "centred, underlined italic", { "Current one", underlined, { 0, 0, 200, 24 }, juce::Justification::centred },
          {}, { 0, 0, 400, 400 } },
        { "curtailed with an ellipsis", { "A name far longer than its narrow area", plain, { 2, 0, 90, 20 },
          juce::Justification::centredLeft }, {}, { 0, 0, 400, 400 } },
        { "inside a moved cell", { "Moved", plain, { 46, 0, 120, 20 }, juce::Justification::centredLeft }, { 37, 11 },
          { 0, 0, 400, 400 } },
        { "half clipped", { "Clipped text here", bold, { 0, 0, 200, 20 }, juce::Justification::centredLeft }, {},
          { 0, 0, 60, 12 } },
        { "light, as on a selection", { "White on the fill", bold, { 5, 0, 200, 20 }, juce::Justification::centredLeft,
          juce::Colours::white }, {}, { 0, 0, 400, 400 } },
        { "half transparent", { "Dimmed", plain, { 5, 0, 200, 20 }, juce::Justification::centredLeft,
          juce::Colours::red.withAlpha (0.5f) }, {}, { 0, 0, 400, 400 } },
        { "zoomed", { "Zoomed list", plain, { 5, 0, 150, 20 }, juce::Justification::centredLeft }, { 3, 2 },
          { 0, 0, 400, 400 }, 1.5f },
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.what);
        // A new layout for each case, so that the count of 1 below covers this line alone.
        SlcTextLayout layout;
        const auto expected = ByDrawText (c.line, c.origin, c.clip, c.zoom);
        // Guards the comparison: if the reference showed only the background, a layout that drew
        // nothing would match it.
        ASSERT_GT (DifferingPixels (expected, Paint (c.origin, c.clip, c.zoom, [] (juce::Graphics&) {})), 0);
        // The first call builds the layout and the second draws the kept one. Both must match the
        // reference, and the count shows that the second built nothing.
        EXPECT_EQ (DifferingPixels (ByLayout (layout, c.line, c.origin, c.clip, c.zoom), expected, kBlendRounding), 0);
        EXPECT_EQ (DifferingPixels (ByLayout (layout, c.line, c.origin, c.clip, c.zoom), expected, kBlendRounding), 0) << "drawn again";
        EXPECT_EQ (layout.GetBuildCount(), 1);
    }
}

TEST (SlcTextLayout, LaysOutAgainOnlyWhenTextFontAreaOrJustificationChange)
{
    // One layout and one line go through all the steps. Each change adds to those before it, and
    // `builds` is the running total, so a step inserted in the middle shifts the numbers of the
    // steps after it.
    SlcTextLayout layout;
    LINE line { "Preset 1", juce::Font (13.0f), { 4, 0, 150, 20 }, juce::Justification::centredLeft };
    struct STEP
    {
        const char* what;
        std::function<void (LINE&)> change;
        int builds;
    };
    const STEP steps[] = {
        { "first paint", [] (LINE&) {}, 1 },
        { "painted again", [] (LINE&) {}, 1 },
        { "same text in another string", [] (LINE& l) { l.text = juce::String ("Preset ") + "1"; }, 1 },
        { "another colour", [] (LINE& l) { l.colour = juce::Colours::orange; }, 1 },
        { "renamed", [] (LINE& l) { l.text = "Renamed preset"; }, 2 },
        { "bolder", [] (LINE& l) { l.font = l.font.boldened(); }, 3 },
        { "taller", [] (LINE& l) { l.font = l.font.withHeight (16.0f); }, 4 },
        { "narrower", [] (LINE& l) { l.area.setWidth (60); }, 5 },
        { "moved", [] (LINE& l) { l.area.setX (20); }, 6 },
        { "right justified", [] (LINE& l) { l.justification = juce::Justification::centredRight; }, 7 },
    };
    for (const auto& step : steps)
    {
        SCOPED_TRACE (step.what);
        step.change (line);
        // Pixels and count catch opposite mistakes: a layout kept too long draws the old line, one
        // dropped too readily draws correctly but raises the count.
        EXPECT_EQ (DifferingPixels (ByLayout (layout, line), ByDrawText (line), kBlendRounding), 0);
        EXPECT_EQ (layout.GetBuildCount(), step.builds);
    }

    // Out of the clip, or with no text, nothing is drawn and nothing laid out.
    line.text = "Elsewhere";
    ByLayout (layout, line, {}, { 300, 300, 10, 10 });
    line.text.clear();
    ByLayout (layout, line);
    EXPECT_EQ (layout.GetBuildCount(), 7);
}

// Every state a cell draws its texts in, and sub-item texts, alike with and without kept layouts.
TEST (VexlScrollableListCtrl, KeptTextLayoutsDrawTheSamePage)
{
    // Six rows for 30 items make five columns of at least 120, more than the 520 wide view, which
    // leaves something to scroll to.
    VexlScrollableListCtrl list (0, 0, 520, 130);
    list.SetCellSize (120, 20);
    list.SetLayoutMode (2, 6);
    list.SetColumnSpacer (14);
    auto items = LongNames (30);
    // Each of the items 1 to 10 shows one state, and one item has only one, so a pixel difference
    // can be traced to its cause. Item 5 is the name short enough not to be curtailed.
    items[1].italic = true;
    items[2].nameJustification = juce::Justification::centredRight;
    items[3].numberJustification = juce::Justification::centred;
    SLC_SUBITEM detail;
    detail.text = "Detail text";
    items[4].subItems.push_back (detail);
    items[5].name = "Short";
    list.SetItems (items);
    // These calls address cells by index or id, so they have to follow SetItems.
    list.SetCellSelected (6, true, true, false);
    list.SelectCellById (items[7].id, false, false);
    list.SetCellHover (8, true, false);
    list.GetCell (9)->SetForceHighlight (true);
    list.GetCell (10)->SetNumberColourOverride (true, juce::Colours::red);

    auto [kept, uncached] = KeptAndUncached (list);
    EXPECT_EQ (DifferingPixels (kept, uncached, kBlendRounding), 0);

    // Scrolled: cells that came into view lay their texts out, those that stayed keep them.
    list.SetViewPosition ({ 120, 0 });
    std::tie (kept, uncached) = KeptAndUncached (list);
    EXPECT_EQ (DifferingPixels (kept, uncached, kBlendRounding), 0);
}

// Issue 57: a kept layout that outlived its text, font or width would draw the old one.
TEST (VexlScrollableListCtrl, CellsLayTheirTextOutAgainWhenTextFontOrWidthChange)
{
    VexlScrollableListCtrl list (0, 0, 260, 100);
    list.SetCellSize (100, 20);
    list.SetLayoutMode (1, 1);
    // Ties the cell's width to the list's, so that the setSize steps below reach the text area.
    list.SetFullWidthCells (true);
    // Right-justified, the name moves with the cell's width.
    auto items = Items (4);
    for (auto& item : items)
        item.nameJustification = juce::Justification::centredRight;
    list.SetItems (items);
    // The reference is held through all the steps, so a step must not make the list replace this
    // cell.
    auto& cell = *list.GetCell (0);
    auto before = lfrender::Render (list);
    const int builds = cell.GetTextLayoutBuildCount();
    ASSERT_GT (builds, 0);
    EXPECT_EQ (DifferingPixels (lfrender::Render (list), before), 0);
    EXPECT_EQ (cell.GetTextLayoutBuildCount(), builds) << "a paint alone lays nothing out again";

    // The font step captures this by reference and passes its address, so it has to outlive the
    // table and the loop.
    const juce::Font larger (15.0f);
    struct STEP
    {
        const char* what;
        std::function<void()> change;
        bool laidOutAgain;
    };
    // The steps build on one another: the width goes from 260 to 400 and then to 200. The
    // selection step is the one that must show a change without a new layout, since the colour is
    // no part of it.
    const STEP steps[] = {
        { "renamed in the editor", [&] { cell.GetEditor().setText ("Renamed", juce::sendNotificationSync); }, true },
        { "renamed by the owner", [&] { cell.SetTexts ("099", "Named by the owner"); }, true },
        { "another font", [&] { list.SetCellFonts (&larger, nullptr, nullptr, nullptr, juce::Colours::black, 15.0f,
                                                   juce::Colours::white, {}); }, true },
        { "selected: another colour only", [&] { list.SetCellSelected (0, true, true, false); }, false },
        { "wider", [&] { list.setSize (400, 100); }, true },
        { "narrower", [&] { list.setSize (200, 100); }, true },
    };
    for (const auto& step : steps)
    {
        SCOPED_TRACE (step.what);
        // Read before the change, so a build counts whether the change itself or the paint after
        // it causes it.
        const int buildsBefore = cell.GetTextLayoutBuildCount();
        step.change();
        auto [kept, uncached] = KeptAndUncached (list);
        EXPECT_EQ (DifferingPixels (kept, uncached, kBlendRounding), 0);
        // Crops to the part of the cell that both pictures contain. Without it the resizing steps
        // would compare images of unequal size, which always differ, and would pass even if the
        // text had stayed where it was.
        const auto shown = cell.getBoundsInParent().getIntersection (before.getBounds()).getIntersection (kept.getBounds());
        EXPECT_GT (DifferingPixels (kept.getClippedImage (shown), before.getClippedImage (shown)), 0) << "the change shows";
        EXPECT_EQ (cell.GetTextLayoutBuildCount() > buildsBefore, step.laidOutAgain);
        // Each step is compared with the one before it, not with the first picture.
        before = kept;
    }
    Settle();
}
