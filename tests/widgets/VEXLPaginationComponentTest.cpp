/*
 * Drives a page selector built from the real skin XML: five numbered buttons that slide over the
 * pages, with first, previous, next and last around them. SetItemCount derives the number of pages
 * and SetCurrentPage moves the window; labels, enablement, fonts and positions are then read back
 * from the buttons. A click changes the current page at once but reaches listeners as an
 * asynchronous change message, so the click test pumps the message loop before it asks GetRequest
 * what was wanted.
 */
#include "widgets/VEXLPaginationComponent.h"

#include "skin/LookAndFeelSkins.h"
#include "skin/TextWidth.h"
#include "support/DispatchUntil.h"
#include "support/WidgetGestures.h"

#include <gtest/gtest.h>

namespace
{
struct Pagination
{
    Pagination() : widget (&skin.store, skin.store.GetSkinXml()->getChildByName ("SharewellDlg")->getChildByName ("PaginationWidget")) {}

    juce::StringArray Labels() const
    {
        juce::StringArray labels;
        for (int i = 0; i < 5; ++i)
            labels.add (widget.GetNumberedButton (i)->GetName());
        return labels;
    }
    // Returns the 1-based place of the current page's button among the five numbers, or 0 when
    // none of them is marked.
    int CurrentSlot() const
    {
        for (int i = 0; i < 5; ++i)
            if (widget.GetCurrentPageButton() == widget.GetNumberedButton (i))
                return i + 1;
        return 0;
    }

    // Must stay declared before widget: members are built in this order and destroyed in reverse,
    // and the widget is constructed from the store and XML held here.
    BuiltInLook skin;
    VEXLPaginationComponent widget;
};

// Counts change messages for as long as it lives. It holds a reference to the broadcaster and
// unregisters in its destructor, so it must be destroyed before the broadcaster.
struct Broadcasts final : juce::ChangeListener
{
    explicit Broadcasts (juce::ChangeBroadcaster& b) : source (b) { source.addChangeListener (this); }
    ~Broadcasts() override { source.removeChangeListener (this); }
    void changeListenerCallback (juce::ChangeBroadcaster*) override { ++count; }
    juce::ChangeBroadcaster& source;
    int count = 0;
};
} // namespace

TEST (VEXLPaginationComponent, PagesShowAWindowOfFiveWithTheCurrentOneMarked)
{
    Pagination p;
    p.widget.SetItemCount (53, 10);
    // A partly filled page counts: 53 items at 10 per page make 6 pages.
    EXPECT_EQ (p.widget.GetPageCount(), 6);
    EXPECT_TRUE (p.widget.isVisible());
    struct CASE
    {
        int page;
        const char* labels;
        int slot;
    };
    // The window starts two pages before the current one, held between 1 and pages - 4. Page 4 of
    // 6 starts it at 2 and sits in slot 3. Page 5 would start it at 3, is held at 2, and so sits
    // in slot 4.
    for (const auto& c : { CASE { 1, "1 2 3 4 5", 1 }, CASE { 2, "1 2 3 4 5", 2 }, CASE { 3, "1 2 3 4 5", 3 },
                           CASE { 4, "2 3 4 5 6", 3 }, CASE { 5, "2 3 4 5 6", 4 }, CASE { 6, "2 3 4 5 6", 5 } })
    {
        p.widget.SetCurrentPage (c.page);
        EXPECT_EQ (p.Labels().joinIntoString (" "), c.labels) << "page " << c.page;
        EXPECT_EQ (p.CurrentSlot(), c.slot) << "page " << c.page;
        const bool first = c.page == 1, last = c.page == 6;
        EXPECT_EQ (p.widget.GetFirstButton()->isEnabled(), ! first) << c.page;
        EXPECT_EQ (p.widget.GetPrevButton()->isEnabled(), ! first) << c.page;
        EXPECT_EQ (p.widget.GetNextButton()->isEnabled(), ! last) << c.page;
        EXPECT_EQ (p.widget.GetLastButton()->isEnabled(), ! last) << c.page;
    }
}

TEST (VEXLPaginationComponent, FewPagesDisableTheSpareNumbersAndOnePageHidesIt)
{
    Pagination p;
    p.widget.SetItemCount (30, 10);
    p.widget.SetCurrentPage (2);
    // The labels still run to 5 with just 3 pages; the spare buttons are disabled and hidden
    // rather than relabelled.
    EXPECT_EQ (p.Labels().joinIntoString (" "), "1 2 3 4 5");
    for (int i = 0; i < 5; ++i)
    {
        EXPECT_EQ (p.widget.GetNumberedButton (i)->isEnabled(), i < 3) << i;
        // issue 115: the numbers of pages that do not exist were shown.
        EXPECT_EQ (p.widget.GetNumberedButton (i)->isVisible(), i < 3) << i;
    }
    // Next closes up to the last number that exists, index 2 for page 3, so the hidden buttons
    // leave no hole.
    EXPECT_EQ (p.widget.GetNextButton()->getX(), p.widget.GetNumberedButton (2)->getRight() + 10);
    p.widget.SetCurrentPage (3);
    EXPECT_FALSE (p.widget.GetNextButton()->isEnabled()) << "btn3 is the last page's button";

    struct CASE
    {
        int items, perPage, pages;
        bool visible;
    };
    // 10 items fill one page exactly and 11 need a second. Zero items per page gives one page
    // instead of a division by zero.
    for (const auto& c : { CASE { 10, 10, 1, false }, CASE { 11, 10, 2, true }, CASE { 0, 10, 0, false },
                           CASE { 500, 0, 1, false } })
    {
        // Set before the count, so that a count leaving one page or none has to bring the current
        // page back to 1, while two pages keep it at 2.
        p.widget.SetCurrentPage (2);
        p.widget.SetItemCount (c.items, c.perPage);
        EXPECT_EQ (p.widget.GetPageCount(), c.pages) << c.items << "/" << c.perPage;
        EXPECT_EQ (p.widget.isVisible(), c.visible) << c.items << "/" << c.perPage;
        EXPECT_EQ (p.widget.GetCurrentPage(), c.visible ? 2 : 1) << c.items << "/" << c.perPage;
    }
}

TEST (VEXLPaginationComponent, ClicksBecomePageRequests)
{
    Pagination p;
    p.widget.SetItemCount (95, 10); // 10 pages
    p.widget.SetCurrentPage (5);
    Broadcasts told (p.widget);
    int page = 0;
    EXPECT_EQ (p.widget.GetRequest (page), VEXLPaginationComponent::REQUEST_NONE);

    struct CASE
    {
        VEXLPaintedButton* button;
        int kind, page;
        const char* labels;
    };
    auto& w = p.widget;
    // The rows build on each other, each starting from the page the previous click left. From page
    // 5 the labels are 3 to 7, so the fifth button asks for 7 and the window becomes 5 to 9. Next
    // then goes to 8, where the window reaches its last start, 10 - 4 = 6. Next and Last share
    // request kind 4, so the page number is what tells them apart.
    const CASE cases[] = { { w.GetNumberedButton (4), 3, 7, "5 6 7 8 9" }, // the button labelled 7
                           { w.GetNextButton(), 4, 8, "6 7 8 9 10" },
                           { w.GetLastButton(), 4, 10, "6 7 8 9 10" },
                           { w.GetNextButton(), 4, 10, "6 7 8 9 10" }, // already on the last
                           { w.GetPrevButton(), 2, 9, "6 7 8 9 10" },
                           { w.GetFirstButton(), 1, 1, "1 2 3 4 5" } };
    for (const auto& c : cases)
    {
        const int before = told.count;
        c.button->setEnabled (true); // Next on the last page is disabled; the request still holds
        gestures::Click (*c.button, { 5, 5 }, gestures::kLeft);
        // JUCE delivers change messages through the message loop and may merge several into one,
        // so this waits for the count to grow rather than to reach an exact number.
        ASSERT_TRUE (DispatchUntil ([&] { return told.count > before; })) << c.button->GetName();
        EXPECT_EQ (p.widget.GetRequest (page), c.kind) << c.button->GetName();
        EXPECT_EQ (page, c.page) << c.button->GetName();
        EXPECT_EQ (p.widget.GetCurrentPage(), c.page);
        EXPECT_EQ (p.Labels().joinIntoString (" "), c.labels) << c.button->GetName();
    }
}

TEST (VEXLPaginationComponent, TheLayoutPacksTheNumbersAndKeepsTheRightEdge)
{
    Pagination p;
    const auto right = p.widget.getRight();
    p.widget.SetItemCount (2000, 10);
    // Three-digit labels widen the buttons, so with the right edge fixed the widget has to grow to
    // the left.
    p.widget.SetCurrentPage (150); // labels 148..152: wider than 1..5
    EXPECT_EQ (p.widget.getRight(), right);
    const int gap = 8, dividerGap = 1, nextGap = 10, lastGap = 4; // the skin's
    for (int i = 1; i < 5; ++i)
        EXPECT_EQ (p.widget.GetNumberedButton (i)->getX(), p.widget.GetNumberedButton (i - 1)->getRight() + gap) << i;
    for (int i = 0; i < 5; ++i)
    {
        auto* button = p.widget.GetNumberedButton (i);
        // The width is measured in the button's own font, with three spaces as padding. The
        // current page uses another font, so its button can differ in width from a neighbour with
        // as many digits.
        EXPECT_EQ (button->getWidth(), GetTextWidthCeil (button->GetLabelFont(), button->GetName() + "   ")) << i;
        // Dividers are numbered one ahead of the buttons: divider i + 1 follows button i.
        EXPECT_EQ (p.widget.GetDivider (i + 1)->getX(), button->getRight() + dividerGap) << i;
    }
    EXPECT_EQ (p.widget.GetNextButton()->getX(), p.widget.GetNumberedButton (4)->getRight() + nextGap);
    EXPECT_EQ (p.widget.GetLastButton()->getX(), p.widget.GetNextButton()->getRight() + lastGap);
    // The widget ends exactly at the Last button, which is why that button's right edge stays put
    // on screen.
    EXPECT_EQ (p.widget.getWidth(), p.widget.GetLastButton()->getRight());
    EXPECT_EQ (p.widget.GetNumberedButton (0)->getX(), 108) << "btn1 stays where the skin put it";
}

TEST (VEXLPaginationComponent, TheCurrentPageIsDrawnInTheSecondaryFont)
{
    Pagination p;
    p.widget.SetItemCount (53, 10);
    p.widget.SetCurrentPage (4);
    auto* secondary = p.skin.store.GetTypeface ("Fonts/Roboto-Bold.ttf");
    ASSERT_NE (secondary, nullptr);
    // Page 4 of 6 shows labels 2 to 6, which puts it at index 2. Comparing typeface pointers
    // proves that the store's own instance is used, not a font of the same name.
    EXPECT_EQ (p.widget.GetNumberedButton (2)->GetLabelFont().getTypefacePtr().get(), secondary);
    for (int i : { 0, 1, 3, 4 })
        EXPECT_NE (p.widget.GetNumberedButton (i)->GetLabelFont().getTypefacePtr().get(), secondary) << i;
}

// issue 115: until a page was clicked no page was marked, in a box too narrow for its digit.
TEST (VEXLPaginationComponent, TheFirstCountMarksPageOneInABoxWideEnoughForIt)
{
    Pagination p;
    p.widget.SetItemCount (37, 15);
    // 37 / 15 rounds up to 3. SetCurrentPage is not called in this test, so the mark on page 1 has
    // to come from SetItemCount.
    EXPECT_EQ (p.widget.GetPageCount(), 3);
    EXPECT_EQ (p.CurrentSlot(), 1);
    auto* first = p.widget.GetNumberedButton (0);
    EXPECT_EQ (first->GetLabelFont().getTypefacePtr().get(), p.skin.store.GetTypeface ("Fonts/Roboto-Bold.ttf"));
    EXPECT_GE (first->getWidth(), GetTextWidthCeil (first->GetLabelFont(), "1 "));
}
