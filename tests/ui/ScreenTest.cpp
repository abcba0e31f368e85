/*
 * Pins the layout of the screen frame, pager, form field, empty state and icon label to exact
 * pixels, mostly by setting a size and reading the bounds of the children. A size change lays a
 * screen out by itself; after a change of banner text or navigator accessory the tests call
 * resized() themselves. Expected values are written as plain numbers or as sums built from
 * measured text, so they hold for whatever font is in use. Painting is checked by sampling
 * rendered pixels.
 */
#include "support/OffscreenRendering.h"
#include "ui/EmptyState.h"
#include "ui/Field.h"
#include "ui/IconLabel.h"
#include "ui/Pager.h"
#include "ui/UiFixtures.h"

#include <gtest/gtest.h>

namespace
{
struct TestScreen final : ui::Screen
{
    explicit TestScreen (ui::Navigator& nav, const juce::String& back = "Library") : ui::Screen (nav, "Title", "Subtitle", back) {}
    void layoutContent (juce::Rectangle<int> area) override { content = area; }
    // Starts at -1 so that an area of zero size can be told from a layout that never ran.
    juce::Rectangle<int> content { -1, -1, -1, -1 };
};
} // namespace

TEST (UiScreen, FramePaintsHeaderBandAndBothLines)
{
    uifix::TestNavigator nav;
    TestScreen screen (nav);
    screen.setSize (400, 300);
    const auto image = lfrender::Render (screen);
    const auto& p = ui::palette();
    // The header fills rows 0 to 63, its last row being the border; the lower line lies 48 above
    // the bottom. Column 300 is well to the right of the short title and subtitle.
    EXPECT_EQ (image.getPixelAt (300, 40), p.surface);
    EXPECT_EQ (image.getPixelAt (300, 62), p.surface);
    EXPECT_EQ (image.getPixelAt (300, 63), p.border);
    EXPECT_EQ (image.getPixelAt (300, 64), p.window);
    EXPECT_EQ (image.getPixelAt (300, 300 - 48), p.border);
    EXPECT_EQ (image.getPixelAt (300, 300 - 49), p.window);
}

TEST (UiScreen, LayoutOfHeaderActionsBackRowAndContent)
{
    uifix::TestNavigator nav;
    TestScreen screen (nav);
    juce::Component first, second;
    screen.addAndMakeVisible (first);
    screen.addAndMakeVisible (second);
    // Set before the size, because setSize runs the layout that places them.
    screen.headerActions = { { &first, 100 }, { &second, 80 } };
    screen.setSize (800, 600);
    // Actions are placed from the right margin inwards with gaps of 8: 800 - 24 - 100 = 676, then
    // 676 - 8 - 80 = 588. Both are centred in the header: (64 - 30) / 2 = 17.
    EXPECT_EQ (first.getBounds(), juce::Rectangle<int> (676, 17, 100, 30));
    EXPECT_EQ (second.getBounds(), juce::Rectangle<int> (588, 17, 80, 30));
    // The labels stop 8 before the leftmost action, at 580. Their 22 + 18 = 40 pixels are centred
    // in the header, which puts the top at 12.
    EXPECT_EQ (screen.titleLabel.getBounds(), juce::Rectangle<int> (24, 12, 556, 22));
    EXPECT_EQ (screen.subtitleLabel.getBounds(), juce::Rectangle<int> (24, 34, 556, 18));
    // 24 is kept clear on every side: the top is 64 + 24 = 88 and the bottom is 600 - 48 - 24 =
    // 528.
    EXPECT_EQ (screen.content, juce::Rectangle<int> (24, 88, 752, 440));
    const int backWidth = ui::iconTextWidth (ui::makeFont (13.0f), screen.backButton.getButtonText()) + 24;
    EXPECT_EQ (screen.backButton.getBounds(), juce::Rectangle<int> (24, 561, backWidth, 30));

    // The navigator's accessory is taken first, then a 12 gap.
    nav.accessory = 200;
    screen.resized();
    // The right edge moves from 776 to 776 - 200 - 12 = 564, which is 24 + 540.
    EXPECT_EQ (first.getX(), 24 + 540 - 100);

    // Wide: the content is 860 at most, centred; without the back row it reaches 24 above the bottom.
    nav.accessory = 0;
    // Hidden before the resize, because the layout looks at the button's visibility to decide
    // whether to reserve the back row.
    screen.backButton.setVisible (false);
    screen.setSize (1400, 600);
    EXPECT_EQ (screen.content, juce::Rectangle<int> (270, 88, 860, 488));

    screen.backButton.onClick();
    EXPECT_EQ (nav.pops, 1);
}

TEST (UiScreen, BannerTakesTheContentTopAndAGap)
{
    uifix::TestNavigator nav;
    TestScreen screen (nav);
    screen.setSize (800, 600);
    EXPECT_FALSE (screen.banner.isVisible());
    screen.banner.setMessage ("Something failed", true);
    screen.resized();
    EXPECT_TRUE (screen.banner.isVisible());
    EXPECT_EQ (screen.banner.getBounds(), juce::Rectangle<int> (24, 88, 752, 40));
    // The banner's 40 and a gap of 12 move the top from 88 to 140 and take 52 off the height; the
    // bottom stays at 528.
    EXPECT_EQ (screen.content, juce::Rectangle<int> (24, 140, 752, 388));

    const auto longText = juce::String::repeatedString ("A long failure text. ", 40);
    screen.banner.setMessage (longText, false);
    screen.resized();
    // The text gets the banner's width less 60, and 20 is added to its height. A short message
    // keeps the minimum of 40.
    const int h = ui::textHeight (longText, ui::makeFont (13.0f), 752 - 60) + 20;
    EXPECT_GT (h, 40);
    EXPECT_EQ (screen.banner.getHeight(), h);
    EXPECT_EQ (screen.content.getY(), 88 + h + 12);

    // The close button empties and hides it, then the parent lays out again.
    screen.banner.getCloseButton().onClick();
    EXPECT_FALSE (screen.banner.isVisible());
    EXPECT_EQ (screen.content, juce::Rectangle<int> (24, 88, 752, 440));
    int dismissed = 0;
    // Optional: the close above worked with no handler set.
    screen.banner.onDismiss = [&] { ++dismissed; };
    screen.banner.setMessage ("x", true);
    screen.banner.getCloseButton().onClick();
    EXPECT_EQ (dismissed, 1);
}

TEST (UiScreen, TinyScreensGiveZeroSizesAndTheDefaultBackText)
{
    uifix::TestNavigator nav;
    TestScreen low (nav);
    low.setSize (400, 50);
    EXPECT_EQ (low.content.getHeight(), 0);
    // The header shrinks to the 50 available, and the two lines are centred in that instead of in
    // 64.
    EXPECT_EQ (low.subtitleLabel.getBottom(), (50 - 40) / 2 + 40);

    TestScreen narrow (nav, {});
    juce::Component action;
    narrow.addAndMakeVisible (action);
    narrow.headerActions = { { &action, 60 } };
    narrow.setSize (40, 300);
    EXPECT_EQ (narrow.titleLabel.getWidth(), 0);
    EXPECT_EQ (narrow.content.getWidth(), 0);
    EXPECT_EQ (action.getWidth(), 60);
    // Two margins of 24 use up more than the 40 there are, so the header area has no width. The
    // action keeps its 60 and is centred on that empty area, at 24 - 30 = -6.
    EXPECT_EQ (action.getX(), 24 + (0 - 60) / 2);
    EXPECT_EQ (narrow.backButton.getButtonText(), juce::String::charToString (0xe000) + " Back");
}

TEST (UiPager, StatusAndButtonsByPage)
{
    struct CASE
    {
        int page, count, total;
        const char* status;
        bool previous, next;
    };
    // Page 0 of 0 is shown as 1 of 1 with both buttons off, and a total of one takes the singular
    // "tone".
    const CASE cases[] = {
        { 0, 0, 0, "Page 1 of 1  \xc2\xb7  0 tones", false, false },
        { 2, 5, 96, "Page 2 of 5  \xc2\xb7  96 tones", true, true },
        { 3, 3, 1, "Page 3 of 3  \xc2\xb7  1 tone", true, false },
        { 1, 4, 40, "Page 1 of 4  \xc2\xb7  40 tones", false, true },
    };
    ui::Pager pager;
    juce::Array<int> asked;
    pager.onPageChange = [&] (int page) { asked.add (page); };
    for (const auto& c : cases)
    {
        pager.setPage (c.page, c.count, c.total);
        EXPECT_EQ (pager.status.getText(), juce::String::fromUTF8 (c.status));
        EXPECT_EQ (pager.previous.isEnabled(), c.previous) << c.status;
        EXPECT_EQ (pager.next.isEnabled(), c.next) << c.status;
    }
    // On 3 of 3 Next asks nothing and Previous asks for 2; the page stays until the owner sets it.
    pager.setPage (3, 3, 30);
    // Calling onClick directly gets past the disabled state, so the handler itself must refuse to
    // go beyond the last page.
    pager.next.onClick();
    pager.previous.onClick();
    EXPECT_EQ (asked, juce::Array<int> ({ 2 }));
    EXPECT_EQ (pager.getPage(), 3);

    pager.setSize (170, 40);
    EXPECT_EQ (pager.previous.getBounds(), juce::Rectangle<int> (0, 5, 90, 30));
    // Previous takes its full 90 first and Next is squeezed to the remaining 80, which leaves
    // nothing for the status.
    EXPECT_EQ (pager.next.getBounds(), juce::Rectangle<int> (90, 5, 80, 30));
    EXPECT_EQ (pager.status.getWidth(), 0);
    pager.setSize (600, 30);
    // With room to spare the group is 440 wide and centred: (600 - 440) / 2 = 80. Next ends at
    // 520, as far from the right edge as Previous is from the left.
    EXPECT_EQ (pager.previous.getX(), 80);
    EXPECT_EQ (pager.next.getBounds(), juce::Rectangle<int> (430, 0, 90, 30));
}

TEST (UiWidgets, FieldEmptyStateAndIconLabel)
{
    // The field is given only a pointer, so the editor is declared first and outlives it.
    juce::TextEditor editor;
    ui::Field field ("Query", &editor);
    field.setSize (200, 80);
    EXPECT_EQ (field.caption.getBounds(), juce::Rectangle<int> (0, 0, 200, 18));
    EXPECT_EQ (editor.getBounds(), juce::Rectangle<int> (0, 22, 200, 36));

    ui::EmptyState empty;
    empty.title.setText ("Nothing here", juce::dontSendNotification);
    empty.message.setText ("Sign in first.", juce::dontSendNotification);
    empty.action.setButtonText ("Sign in");
    empty.action.setVisible (true);
    empty.setSize (600, 400);
    const int m = ui::textHeight ("Sign in first.", empty.message.getFont(), 420);
    // The block is centred as a whole: 34 for the title and its gap, m for the wrapped message,
    // and 56 for the button, which is 20 of gap and 36 of height.
    const int top = (400 - (m + 34 + 56)) / 2;
    EXPECT_EQ (empty.title.getBounds(), juce::Rectangle<int> (90, top, 420, 26));
    EXPECT_EQ (empty.message.getBounds(), juce::Rectangle<int> (90, top + 34, 420, m));
    EXPECT_EQ (empty.action.getY(), top + 34 + m + 20);
    EXPECT_EQ (empty.action.getHeight(), 36);

    ui::IconLabel label;
    label.setColour (juce::Label::textColourId, juce::Colours::black);
    label.setFont (ui::makeFont (14.0f));
    label.setText (ui::iconStar + "12", juce::dontSendNotification);
    label.setSize (100, 20);
    auto enabled = lfrender::Render (label);
    EXPECT_GT (lfrender::CountNear (enabled, enabled.getBounds(), juce::Colours::black, 2), 0);
    label.setEnabled (false);
    auto disabled = lfrender::Render (label);
    // A disabled label draws both icon and text at half opacity, so no full black may remain
    // anywhere.
    EXPECT_EQ (lfrender::CountNear (disabled, disabled.getBounds(), juce::Colours::black, 2), 0);
    EXPECT_GT (lfrender::CountNear (disabled, disabled.getBounds(), juce::Colours::black.withAlpha (0.5f), 3), 0);
}
