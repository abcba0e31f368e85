/*
 * Checks how Vort3BrowserList places its search strip and its list as the pane is resized, and
 * what optional skin widgets change. PaneRig builds a pane from XML fragments, so a test switches
 * a feature on by adding its fragment: kFrame brings the side margin that makes the strip stretch,
 * and kClear a clear button that takes the place of the base's. The last two tests load the
 * built-in skin from its archive instead, one checking bounds and the other the pixels of an
 * offscreen rendering. In all of them the skin is complete before the pane is built on it.
 */
#include "librarian/Vort3BrowserList.h"

#include "editor/controls/ControlSkinFixture.h"
#include "support/OffscreenRendering.h"
#include "skin/BuiltInSkin.h"
#include "widgets/VEXLDrawableButton.h"
#include "widgets/VortaneReadout.h"

#include <gtest/gtest.h>

namespace
{
// The base's clear button is searchClear and the skinned one is btnSearchClear, so a skin can hold
// both at once. The list starts at y 30, which is the height taken off the pane's in the list
// test.
const juce::String kBase = "<Widget name=\"searchField\" bounds=\"14,4,180,22\" textRect=\"4,0,172,22\"/>"
                           "<Widget name=\"searchClear\" imageNormal=\"a.svg\" positionX=\"150\" positionY=\"7\"/>"
                           "<Widget name=\"list\" viewportRect=\"0,30,300,600\" cellWidth=\"284\" cellHeight=\"20\"/>";
// The right edge is at 8 + 199 = 207, and the insets on that side are counted from it: the field
// ends at 14 + 180 = 194, 13 short of it, and the clear button starts at 190, 17 short of it.
const juce::String kFrame = "<Widget name=\"fieldSearch\" bounds=\"8,2,199,26\" sideMargin=\"8\" radius=\"14\""
                            " fillColor=\"ff262626\" stroke=\"1\" strokeColor=\"ff666666\"/>";
const juce::String kClear = "<Widget name=\"btnSearchClear\" imageNormal=\"b.svg\" bounds=\"190,7,12,12\""
                            " hideWhenEmpty=\"true\"/>";
const juce::String kEmptyText = "<Widget name=\"emptyListText\" text=\"Drop files here to add them to the Browser.\""
                                " bounds=\"20,50,300,800\"/>";

struct PaneRig
{
    explicit PaneRig (const juce::String& widgets) : skin ({}, "<BrowserList>" + widgets + "</BrowserList>")
    {
        pane = std::make_unique<Vort3BrowserList> (nullptr, nullptr, &skin.store);
    }
    // Declared before the pane, which is given a pointer to this store: members are destroyed in
    // reverse order, so the pane goes first.
    ControlSkinFixture skin;
    std::unique_ptr<Vort3BrowserList> pane;
};
} // namespace

TEST (Vort3BrowserList, TheSearchStripKeepsItsInsetsWhileThePaneStretches)
{
    struct CASE
    {
        int width;
        float frameX, frameWidth;
        int fieldX, fieldWidth, clearX;
    };
    // At width 300 the frame's right edge is 300 - 8 = 292, so the field ends at 292 - 13 = 279,
    // which is 265 wide from x 14, and the clear button starts at 292 - 17 = 275. At width 10 that
    // edge would be 2 and is raised to 8; the field's width stops at 0 instead of going negative,
    // while the clear button lands at 8 - 17 = -9.
    const CASE cases[] = {
        { 300, 8.0f, 284.0f, 14, 265, 275 },
        { 500, 8.0f, 484.0f, 14, 465, 475 },
        // Narrower than two margins: the frame's right edge is raised to the margin.
        { 10, 8.0f, 0.0f, 14, 0, -9 },
    };
    PaneRig rig (kBase + kFrame + kClear);
    auto& pane = *rig.pane;
    EXPECT_EQ (pane.GetSideMargin(), 8);
    EXPECT_EQ (pane.GetClearButtonInset(), 17);
    for (const auto& c : cases)
    {
        pane.setSize (c.width, 400);
        EXPECT_FLOAT_EQ (pane.GetSearchFrame().bounds.getX(), c.frameX) << c.width;
        EXPECT_FLOAT_EQ (pane.GetSearchFrame().bounds.getWidth(), c.frameWidth) << c.width;
        auto* field = pane.GetSearchField();
        ASSERT_NE (field, nullptr);
        EXPECT_EQ (field->getX(), c.fieldX) << c.width;
        EXPECT_EQ (field->getWidth(), c.fieldWidth) << c.width;
        EXPECT_EQ (field->getY(), 4) << c.width;
        // The skin's textRect is inset by 4 on each side, but once the strip stretches the text
        // area covers the whole field.
        EXPECT_EQ (field->GetTextRect(), juce::Rectangle<int> (0, 0, c.fieldWidth, 22)) << c.width;
        EXPECT_EQ (pane.GetClearButton()->getX(), c.clearX) << c.width;
        EXPECT_EQ (pane.GetClearButton()->getY(), 7) << c.width;
    }
}

TEST (Vort3BrowserList, TheListReachesThePanesBottomEdge)
{
    PaneRig rig (kBase);
    auto& pane = *rig.pane;
    // The height is what remains below y 30, not the 600 in the skin: 400 - 30 = 370. A pane of 20
    // would give -10, which is held at 0.
    for (const auto& [height, listHeight] : { std::pair { 400, 370 }, std::pair { 20, 0 } })
    {
        pane.setSize (300, height);
        ASSERT_NE (pane.GetListCtrl(), nullptr);
        EXPECT_EQ (pane.GetListCtrl()->getY(), 30);
        EXPECT_EQ (pane.GetListCtrl()->getHeight(), listHeight) << height;
        EXPECT_EQ (pane.GetListCtrl()->getWidth(), 300);
    }
}

TEST (Vort3BrowserList, ASkinnedClearButtonReplacesTheBasesAndHidesWhileTheSearchIsEmpty)
{
    PaneRig plain (kBase + kFrame);
    // A bare base component on the same skin supplies the expected position, so the check follows
    // the base's layout instead of a copied number.
    BrowserListComponent base (nullptr, nullptr, &plain.skin.store);
    ASSERT_NE (plain.pane->GetClearButton(), nullptr) << "the base's button stays without a skinned one";
    EXPECT_EQ (plain.pane->GetClearButton()->getX(), base.GetClearButton()->getX());
    // The search is empty here as well, yet the base's button shows: hiding it comes with kClear's
    // hideWhenEmpty.
    EXPECT_TRUE (plain.pane->GetClearButton()->isVisible());

    PaneRig skinned (kBase + kFrame + kClear);
    auto* clear = skinned.pane->GetClearButton();
    ASSERT_NE (clear, nullptr);
    EXPECT_EQ (clear->getBounds(), juce::Rectangle<int> (190, 7, 12, 12));
    EXPECT_EQ (clear->getParentComponent(), skinned.pane.get());
    EXPECT_FALSE (clear->isVisible()) << "hidden while the search is empty";
    EXPECT_EQ (clear->getTitle(), "Clear browser search");
    // GetClearButton would return the new button even if the old one were still in the pane, so
    // the children themselves are counted.
    int children = 0;
    for (auto* child : skinned.pane->getChildren())
        children += dynamic_cast<VEXLDrawableButton*> (child) != nullptr ? 1 : 0;
    EXPECT_EQ (children, 1) << "the base's button is gone";
}

TEST (Vort3BrowserList, WithoutAMarginTheStripStaysAsTheBaseLaysItOut)
{
    // This fieldSearch has bounds but no sideMargin, so at a width of 500 the frame keeps its 199
    // and the field its 180.
    PaneRig rig (kBase + kEmptyText + "<Widget name=\"fieldSearch\" bounds=\"8,2,199,26\"/>");
    rig.pane->setSize (500, 400);
    EXPECT_EQ (rig.pane->GetSearchField()->getBounds(), juce::Rectangle<int> (14, 4, 180, 22));
    EXPECT_FLOAT_EQ (rig.pane->GetSearchFrame().bounds.getWidth(), 199.0f);
}

TEST (Vort3BrowserList, TheBuiltInSkinFramesTheSearchAndTellsWhereToDropFiles)
{
    auto archive = OpenBuiltInSkinArchive();
    ASSERT_NE (archive, nullptr);
    Vort3SkinManager store;
    ASSERT_TRUE (LoadSkinFromArchive (store, *archive).wasOk());
    Vort3BrowserList pane (nullptr, nullptr, &store);
    // Read before the first setSize, so the margin and the radius must already be known once the
    // pane is constructed.
    EXPECT_EQ (pane.GetSideMargin(), 8);
    EXPECT_FLOAT_EQ (pane.GetSearchFrame().radius, 14.0f);
    auto* field = pane.GetSearchField();
    auto* clear = pane.GetClearButton();
    ASSERT_NE (field, nullptr);
    ASSERT_NE (clear, nullptr);
    EXPECT_FALSE (clear->isVisible()) << "nothing to clear yet";
    // The field and its clear button stay inside the frame, whatever the pane's width.
    for (const int width : { 300, 240, 520 })
    {
        pane.setSize (width, 600);
        const auto frame = pane.GetSearchFrame().bounds;
        EXPECT_EQ (frame, juce::Rectangle<float> (8.0f, 2.0f, (float) width - 16.0f, 26.0f)) << width;
        EXPECT_GE (field->getX(), (int) frame.getX() + 4) << width;
        // getRight is the first column past the field, so a strict less-than asks for at least one
        // free pixel between the two.
        EXPECT_LT (field->getRight(), clear->getX()) << "the clear button stands right of the field";
        EXPECT_LE (clear->getRight(), (int) frame.getRight() - 4) << width;
        EXPECT_GE (field->getY(), (int) frame.getY()) << width;
        EXPECT_LE (field->getBottom(), (int) frame.getBottom()) << width;
        EXPECT_GE (clear->getY(), (int) frame.getY()) << width;
        EXPECT_LE (clear->getBottom(), (int) frame.getBottom()) << width;
    }
}

// The search strip as drawn: the frame's outline a margin in from each side, the field and
// its clear button inside it.
TEST (Vort3BrowserList, TheBuiltInSearchFrameIsDrawnWithTheFieldAndItsClearButtonInside)
{
    auto archive = OpenBuiltInSkinArchive();
    ASSERT_NE (archive, nullptr);
    Vort3SkinManager store;
    ASSERT_TRUE (LoadSkinFromArchive (store, *archive).wasOk());
    Vort3BrowserList pane (nullptr, nullptr, &store);
    pane.setSize (300, 120);
    // The skinned button is hidden while the search is empty, so there has to be text before it
    // can be drawn. The bytes go through fromUTF8 because the text is not plain ASCII.
    pane.GetSearchField()->SetText (juce::String::fromUTF8 ("Cr\xc3\xa8me"));
    pane.UpdateClearButton (false);
    ASSERT_TRUE (pane.GetClearButton()->isVisible());
    const auto image = lfrender::Render (pane);
    lfrender::KeepForALook (image, "browser_search_frame.png");

    const juce::Colour outline (0xff666666), strip (0xff3a3a3a);
    // Half of the frame's height of 26 below its top at y 2. The radius of 14 exceeds that half,
    // so the ends are round and the outline comes up to the margin just around this row; the
    // samples therefore span rows 13 to 17.
    const int middle = 15;
    EXPECT_GT (lfrender::CountNear (image, { 7, middle - 2, 3, 5 }, outline, 40), 0) << "the frame's left edge at the margin";
    // The right edge is at 300 - 8 = 292, the last of the three columns sampled.
    EXPECT_GT (lfrender::CountNear (image, { 290, middle - 2, 3, 5 }, outline, 40), 0) << "and its right edge";
    const auto outside = juce::Rectangle<int> (294, 2, 6, 26);
    // All 6 x 26 = 156 pixels must have the strip's colour; a frame that ran too far right would
    // lower the count.
    EXPECT_EQ (lfrender::CountNear (image, outside, strip, 8), outside.getWidth() * outside.getHeight())
        << "nothing drawn right of the frame";
    const auto clear = pane.GetClearButton()->getBounds();
    const juce::Colour fill (0xff262626);
    // If the button were missing or lay under the frame, each pixel in its bounds would match the
    // fill and the count would equal the area.
    EXPECT_LT (lfrender::CountNear (image, clear, fill, 8), clear.getWidth() * clear.getHeight())
        << "the clear button is drawn over the frame's fill";
}
