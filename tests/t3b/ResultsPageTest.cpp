/*
 * Checks the results page, its rows, the flyout and the creator row by driving them directly and
 * measuring heights, pixels and callbacks. The page stacks a 40-pixel header, rows of 56 and a
 * footer inside a panel; setting the loading, end or error state lays it out again, and the
 * expected heights are written as sums of those parts. Rows report hovers, clicks and keys through
 * the page's callbacks, which the tests record. Mouse events are built by hand, so no real pointer
 * is involved.
 */
#include "support/MouseEvents.h"
#include "support/OffscreenRendering.h"
#include "support/RecordingWebPages.h"
#include "t3b/CreatorRow.h"
#include "t3b/Flyout.h"
#include "t3b/KitText.h"
#include "t3b/ResultsPage.h"
#include "t3b/T3bFixtures.h"

#include <gtest/gtest.h>

namespace
{
const juce::Colour kPanelFill (0xff191919);
const juce::Colour kSeparator (0xff242424);

// The first and last painted columns in the area.
std::pair<int, int> PaintedSpan (const juce::Image& image, juce::Rectangle<int> area)
{
    // With nothing painted both stay -1, and a caller taking last - first + 1 gets 1, far below
    // the width of a real label.
    int first = -1, last = -1;
    for (int x = area.getX(); x < area.getRight(); ++x)
        if (lfrender::CountPainted (image, { x, area.getY(), 1, area.getHeight() }) > 0)
        {
            if (first < 0)
                first = x;
            last = x;
        }
    return { first, last };
}

juce::Image RenderPanel (t3b::ResultsPage& page)
{
    return lfrender::Render (page.GetPanel());
}
} // namespace

TEST (ResultsPage, LoadingFooterKeepsTheLastRowSquareUntilItEnds)
{
    t3b::ResultsPage page;
    page.AddTones (t3bfix::MakeTones (3));
    page.SetLoading (true);
    EXPECT_TRUE (page.IsAnimating());
    // Header 40, three rows of 56 and a loading footer of 280 make 488; the page adds 40 around
    // the panel, 16 of them above it.
    EXPECT_EQ (page.GetPanel().getHeight(), 40 + 3 * 56 + 280);
    EXPECT_EQ (page.getHeight(), 40 + 3 * 56 + 280 + 40);
    auto* last = page.GetRow (2);
    // A row that is last drops its separator and rounds its corners, so it must not count as last
    // while a footer follows it.
    EXPECT_FALSE (last->IsLast());
    auto image = RenderPanel (page);
    EXPECT_TRUE (lfrender::Near (image.getPixelAt (600, 40 + 3 * 56 - 1), kSeparator));
    // The skeleton pulses between 55 % and full strength of its grey over the panel.
    const auto block = image.getPixelAt (30, 40 + 3 * 56 + 28);
    EXPECT_GT (block.getRed(), kPanelFill.getRed());

    page.SetLoading (false);
    EXPECT_FALSE (page.IsAnimating());
    EXPECT_TRUE (last->IsLast());
    EXPECT_EQ (page.GetPanel().getHeight(), 40 + 3 * 56);
    image = RenderPanel (page);
    EXPECT_FALSE (lfrender::Near (image.getPixelAt (600, 40 + 3 * 56 - 1), kSeparator));
    EXPECT_EQ (image.getPixelAt (0, 40 + 3 * 56 - 1).getAlpha(), 0); // rounded corner

    // The end footer follows the row again, so the row has to go back to square corners.
    page.SetEnd (true);
    EXPECT_FALSE (last->IsLast());
    EXPECT_EQ (page.GetPanel().getHeight(), 40 + 3 * 56 + 48);
}

TEST (ResultsPage, FooterStates)
{
    struct CASE
    {
        const char* name;
        int rows;
        bool loading, end;
        const char* error;
        const char* notice;
        int pageHeight;
        bool panelShown, retryShown;
    };
    // The footer is 96 for an error, 280 while loading and 48 at the end, and the error wins: two
    // rows with all three states set give 40 + 112 + 96 + 40 = 288. Without rows or footer the
    // panel is hidden and the page is 200 high; that is no minimum, as an error on an empty page
    // gives 176.
    const CASE cases[] {
        { "error on an empty page", 0, false, false, "Offline", "", 40 + 96 + 40, true, true },
        { "notice only", 0, false, false, "", "Nothing here", 200, false, false },
        { "empty", 0, false, false, "", "", 200, false, false },
        { "loading from empty", 0, true, false, "", "", 40 + 280 + 40, true, false },
        { "error beats loading and end", 2, true, true, "Offline", "", 40 + 112 + 96 + 40, true, true },
        { "end", 2, false, true, "", "", 40 + 112 + 48 + 40, true, false },
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.name);
        t3b::ResultsPage page;
        page.AddTones (t3bfix::MakeTones (c.rows));
        page.SetLoading (c.loading);
        page.SetEnd (c.end);
        page.SetError (c.error);
        page.SetNotice (c.notice);
        EXPECT_EQ (page.getHeight(), c.pageHeight);
        EXPECT_EQ (page.getWidth(), 1280);
        EXPECT_EQ (page.GetPanel().isVisible(), c.panelShown);
        EXPECT_EQ (page.GetRetryButton().isVisible(), c.retryShown);
    }
}

TEST (ResultsPage, ErrorShowsRetryUnderTheTextAndNoticeDrawsAt56)
{
    t3b::ResultsPage page;
    int retries = 0;
    page.onRetry = [&] { ++retries; };
    page.SetError ("Could not reach TONE3000");
    const auto& retry = page.GetRetryButton();
    EXPECT_EQ (retry.getY(), 40 + 40);
    // The button is placed in the panel's coordinates: 1238 is the panel's width, which leaves 21
    // pixels on either side of the 1280-pixel page.
    EXPECT_EQ (retry.getX(), (1238 - retry.getWidth()) / 2);
    // A JUCE triggerClick posts a message instead of calling back at once, so the loop has to run
    // before the count is read.
    page.GetRetryButton().triggerClick();
    juce::MessageManager::getInstance()->runDispatchLoopUntil (20);
    EXPECT_EQ (retries, 1);

    t3b::ResultsPage notice;
    notice.SetNotice ("Sign in to see your tones.");
    const auto image = lfrender::Render (notice);
    EXPECT_GT (lfrender::CountPainted (image, { 21, 56, 1238, 24 }), 50);
    EXPECT_EQ (lfrender::CountPainted (image, { 0, 0, 1280, 56 }), 0);
    EXPECT_EQ (lfrender::CountPainted (image, { 0, 80, 1280, 120 }), 0);
}

TEST (ResultsPage, IrTonesCountTheirIrs)
{
    auto ir = t3bfix::MakeTone (1, "Same", "ir");
    // The two counts differ so that the picture shows which one was used: with 17 IRs and 2 models
    // the IR row must match the row that has 17 in both, and differ from the NAM row that shows 2.
    ir.irs_count = 17;
    ir.models_count = 2;
    // Another IR tone whose two counts are both 17, and a NAM tone with 2 models.
    auto bothSeventeen = ir;
    bothSeventeen.models_count = 17;
    auto namTwo = ir;
    namTwo.format = "nam";
    auto paintModels = [] (const t3k::Tone& tone) {
        t3b::ResultRow row (tone);
        row.setBounds (0, 0, 1238, 56);
        auto image = lfrender::Render (row);
        return image.getClippedImage ({ 950, 0, 84, 56 });
    };
    const auto irImage = paintModels (ir);
    const auto seventeen = paintModels (bothSeventeen);
    const auto two = paintModels (namTwo);
    int differsFromSeventeen = 0, differsFromTwo = 0;
    for (int y = 0; y < 56; ++y)
        for (int x = 0; x < 84; ++x)
        {
            differsFromSeventeen += irImage.getPixelAt (x, y) != seventeen.getPixelAt (x, y);
            differsFromTwo += irImage.getPixelAt (x, y) != two.getPixelAt (x, y);
        }
    EXPECT_EQ (differsFromSeventeen, 0);
    EXPECT_GT (differsFromTwo, 0);
}

TEST (ResultsPage, OwnModeAddsTheLinkColumn)
{
    t3b::ResultsPage page;
    page.AddTones ({ t3bfix::MakeTone (1, "Linked", "nam", "https://example.org/t/1"), t3bfix::MakeTone (2, "Bare") });
    // The references stay in use after SetOwnMode, so the page must switch its rows in place and
    // not rebuild them.
    auto& linked = *page.GetRow (0);
    auto& bare = *page.GetRow (1);
    // The last column's label, measured by what it paints over the header's fill.
    const auto lastLabelWidth = [&] {
        auto image = lfrender::Render (page.GetHeader());
        // The header's fill is painted too, so PaintedSpan would find the full width; pixels
        // unlike the fill are first copied to a clear image.
        juce::Image labels (juce::Image::ARGB, image.getWidth(), image.getHeight(), true);
        for (int y = 12; y < 36; ++y)
            for (int x = 0; x < image.getWidth(); ++x)
                if (! lfrender::Near (image.getPixelAt (x, y), juce::Colour (0xff222222), 6))
                    labels.setPixelAt (x, y, juce::Colours::white);
        const auto [first, last] = PaintedSpan (labels, { 1140, 12, 96, 24 });
        return last - first + 1;
    };
    const auto headerFont = t3b::MakeFont (14.0f, t3b::FONT_BOLD);
    EXPECT_NEAR (lastLabelWidth(), t3b::TextWidth (headerFont, "Favorites"), 2);
    EXPECT_EQ (linked.TooltipAt ({ 465, 20 }), "Linked"); // inside the normal name area
    EXPECT_EQ (linked.TooltipAt (linked.GetLinkArea().getCentre()), "");

    page.SetOwnMode (true);
    EXPECT_TRUE (linked.IsOwnMode());
    EXPECT_NEAR (lastLabelWidth(), t3b::TextWidth (headerFont, "TONE3000"), 2);
    EXPECT_EQ (linked.TooltipAt ({ 465, 20 }), "");
    // Own mode takes room from the name column for the link: x 465 falls outside it now while 400
    // is still inside.
    EXPECT_EQ (linked.TooltipAt ({ 400, 20 }), "Linked");
    EXPECT_EQ (linked.TooltipAt (linked.GetLinkArea().getCentre()), "View on TONE3000");
    // A tone without a url keeps the column but gets no link, tooltip or icon.
    EXPECT_EQ (bare.TooltipAt (bare.GetLinkArea().getCentre()), "");
    EXPECT_TRUE (linked.HasLink());
    EXPECT_FALSE (bare.HasLink());
    const auto linkArea = juce::Rectangle<int> (1180, 18, 16, 20);
    EXPECT_GT (lfrender::CountPainted (lfrender::Render (linked), linkArea), 10);
    EXPECT_EQ (lfrender::CountPainted (lfrender::Render (bare), linkArea), 0);

    // Rows added later take the mode too.
    page.AddTones ({ t3bfix::MakeTone (3) });
    EXPECT_TRUE (page.GetRow (2)->IsOwnMode());
}

TEST (ResultsPage, ThumbnailToTitleHoversOnceEach)
{
    t3b::ResultsPage page;
    page.AddTones (t3bfix::MakeTones (1));
    std::vector<std::pair<t3b::ResultRow*, bool>> hovers;
    page.onHover = [&] (t3b::ResultRow* row, bool on) { hovers.emplace_back (row, on); };
    auto& row = *page.GetRow (0);
    const auto thumb = row.GetThumbnailBounds().getCentre().toFloat();
    // The pointer enters on the thumbnail, crosses to the title and leaves below the 56-pixel row
    // at y 60. The page must report one hover on and one off, with nothing for the moves between.
    row.mouseEnter (mouse::At (row, thumb.x, thumb.y));
    row.mouseMove (mouse::At (row, thumb.x + 4, thumb.y));
    row.mouseMove (mouse::At (row, 100, 28));
    row.mouseMove (mouse::At (row, 200, 28));
    row.mouseExit (mouse::At (row, 200, 60));
    ASSERT_EQ (hovers.size(), 2u);
    EXPECT_EQ (hovers[0], std::make_pair (&row, true));
    EXPECT_EQ (hovers[1], std::make_pair (&row, false));
}

TEST (ResultsPage, RowsOpenByClickAndKeysAndLinksOpenTheirPage)
{
    RecordingWebPages pages;
    t3b::ResultsPage page;
    page.AddTones ({ t3bfix::MakeTone (7, "Seven", "nam", "https://example.org/t/7") });
    page.SetOwnMode (true);
    juce::Array<int> opened;
    page.onOpen = [&] (const t3k::Tone& tone) { opened.add (tone.id); };
    auto& row = *page.GetRow (0);
    // A left click, Return and Space open the tone, which gives the three 7s. The right click does
    // nothing, and the click on the link goes to the web page recorder without opening the tone as
    // well.
    row.mouseUp (mouse::At (row, 300, 28, 1, mouse::kLeft));
    row.mouseUp (mouse::At (row, 300, 28, 1, mouse::kRight));
    const auto link = row.GetLinkArea().getCentre().toFloat();
    row.mouseUp (mouse::At (row, link.x, link.y, 1, mouse::kLeft));
    EXPECT_TRUE (row.keyPressed (juce::KeyPress (juce::KeyPress::returnKey)));
    EXPECT_TRUE (row.keyPressed (juce::KeyPress (juce::KeyPress::spaceKey)));
    EXPECT_FALSE (row.keyPressed (juce::KeyPress ('a')));
    EXPECT_EQ (opened, juce::Array<int> ({ 7, 7, 7 }));
    EXPECT_EQ (pages.opened, juce::StringArray ({ "https://example.org/t/7" }));
}

TEST (ResultsPage, HeaderSticksToTheVisibleTopAndStopsAtThePanelEnd)
{
    t3b::ResultsPage page;
    page.AddTones (t3bfix::MakeTones (10));
    const int panelHeight = page.GetPanel().getHeight();
    const juce::Colour headerFill (0xff222222);
    struct CASE
    {
        int scrollTop, headerY;
        bool stuck;
    };
    // The header's y is scrollTop - 16, held between 0 and the panel height less the header's own
    // 40. Ten rows make the panel 600 high: 216 gives 200, and 100000 stops at 560. At 16 the
    // header is exactly in its own place and does not count as stuck.
    for (const auto& c : { CASE { -50, 0, false }, CASE { 16, 0, false }, CASE { 216, 200, true },
                           CASE { 100000, panelHeight - 40, true } })
    {
        SCOPED_TRACE (c.scrollTop);
        page.SetScrollTop (c.scrollTop);
        EXPECT_EQ (page.GetHeader().getY(), c.headerY);
        EXPECT_EQ (page.IsHeaderStuck(), c.stuck);
        const auto header = lfrender::Render (page.GetHeader());
        // Rounded top corners only while the header sits on the panel's own top.
        EXPECT_EQ (lfrender::Near (header.getPixelAt (0, 0), headerFill), c.stuck);
        EXPECT_TRUE (lfrender::Near (header.getPixelAt (20, 10), headerFill));
    }
    // The header paints over the rows it covers.
    page.SetScrollTop (216);
    // JUCE paints children in order, so the header must be the last child to lie over the rows.
    EXPECT_EQ (page.GetPanel().getIndexOfChildComponent (&page.GetHeader()), page.GetPanel().getNumChildComponents() - 1);
}

TEST (ResultsPage, ClearEmptiesEverything)
{
    t3b::ResultsPage page;
    page.AddTones (t3bfix::MakeTones (4));
    page.SetLoading (true);
    page.SetNotice ("n");
    page.Clear();
    EXPECT_EQ (page.GetNumRows(), 0);
    EXPECT_FALSE (page.IsAnimating());
    EXPECT_FALSE (page.GetPanel().isVisible());
    EXPECT_EQ (page.getHeight(), 200);
    // The emptied page keeps a height of 200 but reports a content height of 56, so the two must
    // not be used for each other.
    EXPECT_EQ (page.GetContentHeight(), 56);
}

TEST (Flyout, PlaceNearKeepsTheArtInsideTheArea)
{
    t3b::Flyout flyout;
    EXPECT_EQ (flyout.getBounds(), juce::Rectangle<int> (0, 0, 326, 298));
    bool self = true, children = true;
    flyout.getInterceptsMouseClicks (self, children);
    // Clicks and hovers must reach what lies under the flyout, or showing it would take the
    // pointer away from the component below.
    EXPECT_FALSE (self || children);
    const juce::Rectangle<int> area (0, 100, 1280, 600);
    struct CASE
    {
        juce::Rectangle<int> anchor;
        int artTop;
    };
    // The art is 250 high with 24 pixels above and below it. It is centred on the anchor, 400 + 24
    // - 125 = 299, unless it would come nearer than 8 pixels to the area's edge: the second anchor
    // would put its bottom at 809, so its top moves up to 442, and the third would start at -11,
    // so it moves down to 108.
    for (const auto& c : { CASE { { 40, 400, 53, 48 }, 424 - 125 }, CASE { { 40, 660, 53, 48 }, 700 - 258 },
                           CASE { { 40, 90, 53, 48 }, 108 } })
    {
        flyout.PlaceNear (c.anchor, area);
        EXPECT_EQ (flyout.getX() + 24, c.anchor.getRight() + 12);
        EXPECT_EQ (flyout.getY() + 24, c.artTop);
        EXPECT_LE (flyout.getY() + 24 + 250, area.getBottom() - 8);
    }
}

TEST (CreatorRow, ShowsTheHandleCountsBioAndBadge)
{
    const auto verified = t3bfix::MakeCreator ("ana", true);
    const auto plain = t3bfix::MakeCreator ("bo", false);
    t3b::CreatorRow a (verified), b (plain);
    for (auto* row : { &a, &b })
        row->setBounds (0, 0, 1238, 64);
    EXPECT_TRUE (a.GetVerifiedMark().isVisible());
    EXPECT_FALSE (b.GetVerifiedMark().isVisible());
    // The badge follows the name's real width and is not at a fixed column; the width is rounded
    // up so that the badge cannot overlap the last letter.
    EXPECT_EQ (a.GetVerifiedMark().getPosition(),
               juce::Point<int> ((int) std::ceil (a.GetNameBlock().GetNaturalWidth()) + 91, 32 - 19));
    EXPECT_EQ (a.getTooltip(), "Bio of ana");
    EXPECT_EQ (a.getTitle(), "ANA");
    const auto image = lfrender::Render (b);
    EXPECT_GT (lfrender::CountNear (image, { 84, 34, 682, 18 }, juce::Colour (0xff8a8a8a), 6), 5);
    // "1,234,567" models is wider than "12" tones.
    const juce::Colour counts (0xffbdbdbd);
    EXPECT_GT (lfrender::CountPainted (image, { 900, 0, 86, 64 }), lfrender::CountPainted (image, { 790, 0, 86, 64 }));
    EXPECT_GT (lfrender::CountNear (image, { 1010, 0, 96, 64 }, counts, 6), 0);
    int clicks = 0;
    b.onClick = [&] (t3b::CreatorRow*) { ++clicks; };
    b.mouseUp (mouse::At (b, 300, 30, 1, mouse::kLeft));
    EXPECT_TRUE (b.keyPressed (juce::KeyPress (juce::KeyPress::spaceKey)));
    EXPECT_EQ (clicks, 2);
}
