/*
 * Checks the Discover, Your Tones and Creators pages by filling them with fixture data and
 * comparing layout, callbacks and rendered pixels. Feeds and lists set their height from their
 * content, and the page around them follows, so each test adds rows or a state first and measures
 * afterwards. SetScrollTop takes a position in page coordinates, from which the pages work out
 * where their list headers stick.
 */
#include "support/OffscreenRendering.h"
#include "t3b/CreatorsPage.h"
#include "t3b/DiscoverPage.h"
#include "t3b/KitText.h"
#include "t3b/T3bFixtures.h"
#include "t3b/YourTonesPage.h"

#include <gtest/gtest.h>

namespace
{
// The first painted column of text in the area, or -1.
int FirstPaintedX (const juce::Image& image, juce::Rectangle<int> area)
{
    // Columns are one pixel wide and span the whole area, so the baseline of the text does not
    // matter. The -1 for an empty area fails the callers' lower bound, so missing text cannot
    // pass.
    for (int x = area.getX(); x < area.getRight(); ++x)
        if (lfrender::CountPainted (image, { x, area.getY(), 1, area.getHeight() }) > 0)
            return x;
    return -1;
}
} // namespace

TEST (DiscoverPage, LatestFollowsTrendingUnderItsTitle)
{
    t3b::DiscoverPage page;
    auto& trending = page.GetFeed (t3b::DiscoverPage::TRENDING);
    auto& latest = page.GetFeed (t3b::DiscoverPage::LATEST);
    trending.AddTones (t3bfix::MakeTones (4));
    // Four rows of 56 between a 40-pixel header and 40 pixels of margin make 304. Trending thus
    // runs from 52 to 356, and Latest starts 52 below that, at 408.
    const int h1 = 40 + 4 * 56 + 40;
    EXPECT_EQ (trending.getHeight(), h1);
    EXPECT_EQ (trending.getY(), 52);
    EXPECT_EQ (latest.getY(), h1 + 104);
    EXPECT_EQ (page.getHeight(), h1 + latest.getHeight() + 104);

    const auto image = lfrender::Render (page);
    // Latest's title is drawn in the 28 pixels above its feed, nothing in the gap above it.
    EXPECT_GT (lfrender::CountNear (image, { 21, h1 + 76, 200, 28 }, juce::Colour (0xfff2f2f2), 8), 20);
    EXPECT_EQ (lfrender::CountPainted (image, { 21, h1 + 40, 400, 36 }), 0);

    // Growing a feed lays the page out again.
    trending.AddTones (t3bfix::MakeTones (2, 10));
    // Two more rows add 112, and Latest moves down by the same amount without a call from the
    // test.
    EXPECT_EQ (latest.getY(), h1 + 112 + 104);
    page.Clear();
    EXPECT_EQ (trending.GetNumRows(), 0);
    // A cleared feed is 200 high rather than 0, so Latest lands at 304.
    EXPECT_EQ (latest.getY(), 200 + 104);
}

TEST (DiscoverPage, ScopeTextFollowsTheTrendingTitle)
{
    t3b::DiscoverPage page;
    // No tones are added here, so the layout is asked for explicitly before rendering.
    page.UpdateLayout();
    const auto title = lfrender::Render (page);
    const int t = t3b::TextWidth (t3b::MakeFont (22.0f, t3b::FONT_BOLD), "Trending");
    // The area starts 4 pixels after the title's measured width, so the title's own pixels stay
    // out of it.
    const juce::Rectangle<int> after (21 + t + 4, 24, 400, 28);
    EXPECT_EQ (lfrender::CountPainted (title, after), 0);

    page.SetScopeText ("Amp Only");
    const auto scoped = lfrender::Render (page);
    // The scope text begins about 10 pixels after the title; the range of two allows for the blank
    // edge of its first glyph.
    EXPECT_GE (FirstPaintedX (scoped, after), 21 + t + 10);
    EXPECT_LE (FirstPaintedX (scoped, after), 21 + t + 12);
    // "in Amp Only" in its grey, as wide as that text.
    const int expected = t3b::TextWidth (t3b::MakeFont (16.0f), "in Amp Only");
    int last = after.getX();
    for (int x = after.getX(); x < after.getRight(); ++x)
        if (lfrender::CountPainted (scoped, { x, after.getY(), 1, after.getHeight() }) > 0)
            last = x;
    EXPECT_NEAR (last - FirstPaintedX (scoped, after), expected, 3);
    EXPECT_GT (lfrender::CountNear (scoped, after, juce::Colour (0xffbdbdbd), 8), 10);
}

TEST (DiscoverPage, RetryAndOpenReportTheirFeed)
{
    t3b::DiscoverPage page;
    juce::Array<int> retried;
    juce::Array<int> opened;
    page.onRetry = [&] (t3b::DiscoverPage::FEED feed) { retried.add (feed); };
    page.onOpen = [&] (const t3k::Tone& tone) { opened.add (tone.id); };
    page.GetFeed (t3b::DiscoverPage::LATEST).SetError ("x");
    page.GetFeed (t3b::DiscoverPage::LATEST).onRetry();
    // Trending has no error set, but calling its onRetry directly still shows which feed is
    // reported.
    page.GetFeed (t3b::DiscoverPage::TRENDING).onRetry();
    // The second argument gives the first id, so the one row here must open tone 40.
    page.GetFeed (t3b::DiscoverPage::LATEST).AddTones (t3bfix::MakeTones (1, 40));
    page.GetFeed (t3b::DiscoverPage::LATEST).GetRow (0)->onClick (page.GetFeed (t3b::DiscoverPage::LATEST).GetRow (0));
    EXPECT_EQ (retried, juce::Array<int> ({ t3b::DiscoverPage::LATEST, t3b::DiscoverPage::TRENDING }));
    EXPECT_EQ (opened, juce::Array<int> ({ 40 }));
}

TEST (DiscoverPage, ScrollSticksEachFeedsHeader)
{
    t3b::DiscoverPage page;
    auto& trending = page.GetFeed (t3b::DiscoverPage::TRENDING);
    auto& latest = page.GetFeed (t3b::DiscoverPage::LATEST);
    trending.AddTones (t3bfix::MakeTones (4));
    latest.AddTones (t3bfix::MakeTones (20, 100));
    page.SetScrollTop (200);
    // Header positions are relative to the panel, which sits 16 below the top of its feed: 200 -
    // 52 - 16 = 132.
    EXPECT_EQ (trending.GetHeader().getY(), 200 - 52 - 16);
    EXPECT_FALSE (latest.IsHeaderStuck());
    page.SetScrollTop (latest.getY() + 16 + 300);
    // Once its list has scrolled past, a header stops in the last 40 pixels of its own panel, so
    // it never runs into the next feed.
    EXPECT_EQ (trending.GetHeader().getY(), trending.GetPanel().getHeight() - 40);
    EXPECT_EQ (latest.GetHeader().getY(), 300);
    EXPECT_TRUE (latest.IsHeaderStuck());
}

TEST (YourTonesPage, CreatedSwitchesToOwnModeBeforeTelling)
{
    t3b::YourTonesPage page;
    EXPECT_EQ (page.GetSections().GetSelected(), 0);
    EXPECT_FALSE (page.GetResults().IsOwnMode());
    juce::Array<bool> ownWhenTold;
    // The mode is read inside the callback, so the test fails if the page tells its owner before
    // it switches the results.
    page.onSectionChanged = [&] { ownWhenTold.add (page.GetResults().IsOwnMode()); };
    page.GetSections().GetChip (1)->onClick();
    // Clicking the selected section again neither clears it nor reports a change.
    page.GetSections().GetChip (1)->onClick();
    EXPECT_EQ (ownWhenTold, juce::Array<bool> ({ true }));
    page.GetSections().GetChip (2)->onClick();
    EXPECT_EQ (ownWhenTold, juce::Array<bool> ({ true, false }));
    EXPECT_EQ (t3b::YourTonesPage::GetSectionLabel (1), "Created");
    EXPECT_EQ (t3b::YourTonesPage::GetSectionLabel (3), "");
}

TEST (YourTonesPage, LayoutAndSummary)
{
    t3b::YourTonesPage page;
    page.GetResults().AddTones (t3bfix::MakeTones (2));
    EXPECT_EQ (page.GetResults().getY(), 56);
    EXPECT_EQ (page.getHeight(), 56 + 40 + 112 + 40);
    EXPECT_EQ (page.GetSections().getPosition(), juce::Point<int> (21, 16));
    // The content height is 224, which is 24 less than the page height of 56 + 40 + 112 + 40 =
    // 248.
    EXPECT_EQ (page.GetContentHeight(), 3 * 56 + 56);
    page.SetSummary ("12 tones");
    const auto image = lfrender::Render (page);
    // Right-aligned against x 1259.
    const juce::Rectangle<int> row (page.GetSections().getRight() + 24, 16, 1235 - page.GetSections().getRight(), 40);
    int last = -1;
    for (int x = row.getX(); x < row.getRight(); ++x)
        if (lfrender::CountNear (image, { x, 16, 1, 40 }, juce::Colour (0xffbdbdbd), 60) > 0)
            last = x;
    // The last glyph may end a few pixels short of the edge, so the check accepts a small range.
    EXPECT_GE (last, 1253);
    EXPECT_LE (last, 1259);
}

TEST (CreatorsPage, FooterStates)
{
    t3b::CreatorsPage page;
    page.SetUsers ({});
    // An empty list still has 96 pixels between its margins for a message.
    EXPECT_EQ (page.getHeight(), 40 + 96 + 40);
    auto image = lfrender::Render (page.GetPanel());
    EXPECT_GT (lfrender::CountNear (image, { 0, 40, 1238, 96 }, juce::Colour (0xffbdbdbd), 30), 30);

    page.SetUsers ({ t3bfix::MakeCreator ("a"), t3bfix::MakeCreator ("b", true) });
    EXPECT_EQ (page.getHeight(), 40 + 128 + 40);
    EXPECT_TRUE (page.GetRow (1)->IsLast());
    EXPECT_FALSE (page.GetRow (0)->IsLast());
    // An empty error is no error: the rows stay and Retry stays hidden. A non-empty one drops the
    // rows and shows Retry in the 96-pixel area.
    page.SetError ("");
    EXPECT_EQ (page.GetNumRows(), 2);
    EXPECT_FALSE (page.GetRetryButton().isVisible());
    page.SetError ("x");
    EXPECT_EQ (page.GetNumRows(), 0);
    EXPECT_TRUE (page.GetRetryButton().isVisible());
    EXPECT_EQ (page.getHeight(), 40 + 96 + 40);
    int retries = 0;
    page.onRetry = [&] { ++retries; };
    page.GetRetryButton().onClick();
    EXPECT_EQ (retries, 1);

    // Loading replaces the error state: Retry hides and five placeholder rows of 64 take up 320
    // pixels.
    page.SetLoading (true);
    EXPECT_FALSE (page.GetRetryButton().isVisible());
    EXPECT_EQ (page.getHeight(), 40 + 320 + 40);
    // Five still skeleton rows: the same pixels a moment later.
    image = lfrender::Render (page.GetPanel());
    // Running the message loop gives any timer a chance to fire; without it an animation could not
    // show up as a difference.
    juce::MessageManager::getInstance()->runDispatchLoopUntil (30);
    const auto again = lfrender::Render (page.GetPanel());
    int differing = 0;
    for (int y = 0; y < image.getHeight(); ++y)
        for (int x = 0; x < image.getWidth(); ++x)
            differing += image.getPixelAt (x, y) != again.getPixelAt (x, y);
    EXPECT_EQ (differing, 0);
    for (int i = 0; i < 5; ++i)
    {
        // The first point is halfway down each row, on the placeholder shape; the second is 4
        // pixels from its top, where the panel colour shows.
        EXPECT_TRUE (lfrender::Near (image.getPixelAt (32, 40 + 64 * i + 32), juce::Colour (0xff2a2a2a))) << i;
        EXPECT_TRUE (lfrender::Near (image.getPixelAt (32, 40 + 64 * i + 4), juce::Colour (0xff191919))) << i;
    }

    page.Clear();
    // Clear leaves only the two 40-pixel parts, without the message that an empty SetUsers brings.
    EXPECT_EQ (page.getHeight(), 80);
}

TEST (CreatorsPage, RowsOpenTheirCreator)
{
    t3b::CreatorsPage page;
    juce::StringArray opened;
    page.onOpen = [&] (const t3k::PublicUser& user) { opened.add (user.username); };
    page.SetUsers ({ t3bfix::MakeCreator ("a"), t3bfix::MakeCreator ("b") });
    // The key goes straight to the row, so this covers opening by keyboard without needing focus.
    page.GetRow (1)->keyPressed (juce::KeyPress (juce::KeyPress::returnKey));
    EXPECT_EQ (opened, juce::StringArray ({ "b" }));
    EXPECT_EQ (page.GetRow (1)->getBounds(), juce::Rectangle<int> (0, 104, 1238, 64));
    // The panel starts 16 below the page top, so a scroll of 76 puts the header 60 pixels down
    // inside it.
    page.SetScrollTop (16 + 60);
    EXPECT_EQ (page.GetHeader().getY(), 60);
    EXPECT_TRUE (page.IsHeaderStuck());
}
