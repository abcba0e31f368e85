#include "support/OffscreenRendering.h"
#include "support/ScrollableListRig.h"
#include "widgets/SlcTextLayout.h"

#include <gtest/gtest.h>

using namespace slcrig;

namespace
{
int DifferingPixels (const juce::Image& a, const juce::Image& b)
{
    if (a.getBounds() != b.getBounds())
        return a.getWidth() * a.getHeight() + b.getWidth() * b.getHeight();
    int n = 0;
    for (int y = 0; y < a.getHeight(); ++y)
        for (int x = 0; x < a.getWidth(); ++x)
            n += a.getPixelAt (x, y) != b.getPixelAt (x, y) ? 1 : 0;
    return n;
}

struct LINE
{
    juce::String text;
    juce::Font font;
    juce::Rectangle<int> area;
    juce::Justification justification;
};

// The line drawn by the framework, and by the layout, under the same origin and clip.
template <typename Draw>
juce::Image Paint (juce::Point<int> origin, juce::Rectangle<int> clip, Draw&& draw)
{
    auto image = lfrender::Blank (240, 40);
    juce::Graphics g (image);
    g.setOrigin (origin);
    g.reduceClipRegion (clip);
    g.setColour (juce::Colours::darkblue);
    draw (g);
    return image;
}

juce::Image ByDrawText (const LINE& line, juce::Point<int> origin = {}, juce::Rectangle<int> clip = { 0, 0, 400, 400 })
{
    return Paint (origin, clip, [&] (juce::Graphics& g)
    {
        g.setFont (line.font);
        g.drawText (line.text, line.area, line.justification, true);
    });
}

juce::Image ByLayout (SlcTextLayout& layout, const LINE& line, juce::Point<int> origin = {},
                      juce::Rectangle<int> clip = { 0, 0, 400, 400 })
{
    return Paint (origin, clip, [&] (juce::Graphics& g) { layout.Draw (g, line.text, line.font, line.area, line.justification); });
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
    };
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
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.what);
        SlcTextLayout layout;
        const auto expected = ByDrawText (c.line, c.origin, c.clip);
        ASSERT_GT (lfrender::CountPainted (expected, expected.getBounds()), 0);
        EXPECT_EQ (DifferingPixels (ByLayout (layout, c.line, c.origin, c.clip), expected), 0);
        EXPECT_EQ (DifferingPixels (ByLayout (layout, c.line, c.origin, c.clip), expected), 0) << "drawn again";
        EXPECT_EQ (layout.GetBuildCount(), 1);
    }
}

TEST (SlcTextLayout, LaysOutAgainOnlyWhenTextFontAreaOrJustificationChange)
{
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
        EXPECT_EQ (DifferingPixels (ByLayout (layout, line), ByDrawText (line)), 0);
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
    VexlScrollableListCtrl list (0, 0, 520, 130);
    list.SetCellSize (120, 20);
    list.SetLayoutMode (2, 6);
    list.SetColumnSpacer (14);
    auto items = LongNames (30);
    items[1].italic = true;
    items[2].nameJustification = juce::Justification::centredRight;
    items[3].numberJustification = juce::Justification::centred;
    SLC_SUBITEM detail;
    detail.text = "Detail text";
    items[4].subItems.push_back (detail);
    items[5].name = "Short";
    list.SetItems (items);
    list.SetCellSelected (6, true, true, false);
    list.SelectCellById (items[7].id, false, false);
    list.SetCellHover (8, true, false);
    list.GetCell (9)->SetForceHighlight (true);
    list.GetCell (10)->SetNumberColourOverride (true, juce::Colours::red);

    auto [kept, uncached] = KeptAndUncached (list);
    EXPECT_EQ (DifferingPixels (kept, uncached), 0);

    // Scrolled: cells that came into view lay their texts out, those that stayed keep them.
    list.SetViewPosition ({ 120, 0 });
    std::tie (kept, uncached) = KeptAndUncached (list);
    EXPECT_EQ (DifferingPixels (kept, uncached), 0);
}

// Issue 57: a kept layout that outlived its text, font or width would draw the old one.
TEST (VexlScrollableListCtrl, CellsLayTheirTextOutAgainWhenTextFontOrWidthChange)
{
    VexlScrollableListCtrl list (0, 0, 260, 100);
    list.SetCellSize (100, 20);
    list.SetLayoutMode (1, 1);
    list.SetFullWidthCells (true);
    // Right-justified, the name moves with the cell's width.
    auto items = Items (4);
    for (auto& item : items)
        item.nameJustification = juce::Justification::centredRight;
    list.SetItems (items);
    auto& cell = *list.GetCell (0);
    auto before = lfrender::Render (list);
    const int builds = cell.GetTextLayoutBuildCount();
    ASSERT_GT (builds, 0);
    EXPECT_EQ (DifferingPixels (lfrender::Render (list), before), 0);
    EXPECT_EQ (cell.GetTextLayoutBuildCount(), builds) << "a paint alone lays nothing out again";

    const juce::Font larger (15.0f);
    struct STEP
    {
        const char* what;
        std::function<void()> change;
    };
    const STEP steps[] = {
        { "renamed in the editor", [&] { cell.GetEditor().setText ("Renamed", juce::sendNotificationSync); } },
        { "renamed by the owner", [&] { cell.SetTexts ("099", "Named by the owner"); } },
        { "another font", [&] { list.SetCellFonts (&larger, nullptr, nullptr, nullptr, juce::Colours::black, 15.0f, {}, {}); } },
        { "wider", [&] { list.setSize (400, 100); } },
        { "narrower", [&] { list.setSize (200, 100); } },
    };
    for (const auto& step : steps)
    {
        SCOPED_TRACE (step.what);
        const int buildsBefore = cell.GetTextLayoutBuildCount();
        step.change();
        auto [kept, uncached] = KeptAndUncached (list);
        EXPECT_EQ (DifferingPixels (kept, uncached), 0);
        const auto shown = cell.getBoundsInParent().getIntersection (before.getBounds()).getIntersection (kept.getBounds());
        EXPECT_GT (DifferingPixels (kept.getClippedImage (shown), before.getClippedImage (shown)), 0) << "the change shows";
        EXPECT_GT (cell.GetTextLayoutBuildCount(), buildsBefore);
        before = kept;
    }
    Settle();
}
