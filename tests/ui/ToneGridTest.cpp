/*
 * Lays out, renders and clicks the tone grid and its cards off screen, and compares the results
 * with exact pixel geometry, texts and tone ids. The tones come from uifix::MakeTone, so ids and
 * counts are known in advance and each test changes only the field it is about. Layout tests
 * compute expected sizes from card padding, cover size and gaps, while drawing tests count pixels
 * near a palette colour inside a rectangle. The click test calls mouseUp on a card directly and
 * follows the call through to the grid's onToneClicked.
 */
#include "support/MouseEvents.h"
#include "support/OffscreenRendering.h"
#include "t3k/DisplayTexts.h"
#include "ui/ToneGrid.h"
#include "ui/UiFixtures.h"

#include <gtest/gtest.h>

namespace
{
// Ids start at 1, so the tone at index i has id i + 1. The click test relies on this when the card
// at index 1 reports 2.
juce::Array<t3k::Tone> Tones (int count)
{
    juce::Array<t3k::Tone> tones;
    for (int i = 0; i < count; ++i)
        tones.add (uifix::MakeTone (i + 1));
    return tones;
}

juce::MouseEvent UpAt (juce::Component& c, float x, float y)
{
    return mouse::At (c, x, y);
}
} // namespace

TEST (UiToneGrid, ColumnsAndCardBoundsByWidth)
{
    // Declared before the grid, so it is destroyed after it and outlives the cards.
    uifix::Service service;
    ui::ToneGrid grid;
    grid.setTones (Tones (3));
    struct CASE
    {
        int width, columns, cardWidth;
    };
    // The widths sit on both sides of each switch. Two columns need 2 * 220 + 12 = 452 and three
    // need 3 * 220 + 2 * 12 = 684. At 683 two columns share 683 - 12 = 671, and integer division
    // gives each 335. Below 220 there is still one column, as wide as the grid.
    const CASE cases[] = { { 100, 1, 100 }, { 219, 1, 219 }, { 451, 1, 451 }, { 452, 2, 220 }, { 683, 2, 335 }, { 684, 3, 220 } };
    for (const auto& c : cases)
    {
        EXPECT_EQ (grid.columnsFor (c.width), c.columns) << c.width;
        grid.layoutCards (c.width, true);
        EXPECT_EQ (grid.getCards()[0]->getWidth(), c.cardWidth) << c.width;
    }
    // Two columns of 220 at 452: clickable cards are half the inner width + 144 high.
    const int height = grid.layoutCards (452, true);
    const auto& cards = grid.getCards();
    // Padding of 16 on both sides leaves 188 of the 220, so a card is 188 / 2 + 144 = 238 high.
    // The next column starts at 220 + 12 = 232 and the next row at 238 + 12 = 250.
    EXPECT_EQ (cards[0]->getBounds(), juce::Rectangle<int> (0, 0, 220, 238));
    EXPECT_EQ (cards[1]->getBounds(), juce::Rectangle<int> (232, 0, 220, 238));
    EXPECT_EQ (cards[2]->getBounds(), juce::Rectangle<int> (0, 250, 220, 238));
    EXPECT_EQ (height, 238 + 12 + 238);
    EXPECT_EQ (grid.preferredHeight (452), height);
    // The cover is a square of half the inner width, centred: its left edge is 16 + 47 = 63. The
    // creator line starts 38 below the cover and spans the inner width.
    EXPECT_EQ (cards[0]->cover.getBounds(), juce::Rectangle<int> (16 + (188 - 94) / 2, 16, 94, 94));
    EXPECT_EQ (cards[0]->creator.getBounds(), juce::Rectangle<int> (16, 16 + 94 + 38, 188, 20));

    grid.setTones ({});
    // With no tones the grid still asks for 120, the band that holds the loading or empty text,
    // although laying out no cards yields 0.
    EXPECT_EQ (grid.preferredHeight (452), 120);
    EXPECT_EQ (grid.layoutCards (452, false), 0);
}

TEST (UiToneCard, UnclickableCardsAddTheirDescription)
{
    auto tone = uifix::MakeTone (1);
    // At 600 the inner width is 568. A clickable card takes half of it, 284, for the cover, while
    // an unclickable one stays at 220.
    EXPECT_EQ (ui::ToneCard::heightFor (tone, false, 600), 220 + 144);
    EXPECT_EQ (ui::ToneCard::heightFor (tone, true, 600), 284 + 144);
    tone.description = "A short description.";
    // The text is measured at the inner width, 600 - 2 * 16 = 568. Its height and a gap of 8 are
    // added only when there is a description, as the first check above has neither.
    const int d = ui::textHeight (tone.description, ui::makeFont (13.0f), 568);
    EXPECT_EQ (ui::ToneCard::heightFor (tone, false, 600), 220 + 144 + d + 8);
    // Sixty repeats, 2280 characters, run past the limit, so the description adds 120 + 8 and no
    // more. The clickable card's height ignores it.
    tone.description = juce::String::repeatedString ("A much longer description that wraps. ", 60);
    EXPECT_EQ (ui::ToneCard::heightFor (tone, false, 600), 220 + 144 + 120 + 8);
    EXPECT_EQ (ui::ToneCard::heightFor (tone, true, 600), 284 + 144);
}

TEST (UiToneCard, StatsLineAndTheFavoritedPill)
{
    uifix::Service service;
    auto tone = uifix::MakeTone (1);
    const auto sep = juce::String::fromUTF8 ("  \xc2\xb7  ");
    EXPECT_EQ (ui::ToneCard::statsText (tone), juce::String::charToString (0xe001) + " 1234" + sep + juce::String::charToString (0xe002)
                                                   + " 5" + sep + "3 models");
    auto ir = uifix::MakeTone (2, "ir");
    // An "ir" tone is counted by irs_count, not by the 3 that MakeTone puts in models_count, and a
    // count of one takes the singular.
    ir.irs_count = 1;
    EXPECT_TRUE (ui::ToneCard::statsText (ir).endsWith ("1 IR"));

    // The third pill's place: after the gear and format pills, 6 apart.
    const int x = 16 + ui::pillWidth (t3k::gearLabel ("amp")) + 6 + ui::pillWidth ("NAM") + 6;
    const int y = 16 + 94 + 12 + 22 + 32;
    // Starts 3 inside the pill and is 6 narrower, which keeps its edges out of the pixel count.
    const juce::Rectangle<int> third (x + 3, y + 3, ui::pillWidth ("Favorited") - 6, 14);
    ui::ToneCard plain (tone, true);
    plain.setSize (220, 238);
    tone.is_favorite = true;
    ui::ToneCard favourite (tone, true);
    favourite.setSize (220, 238);
    const auto& raised = ui::palette().raised;
    // This card is rendered after is_favorite was set on tone, so the zero also shows that it does
    // not follow later changes to it.
    EXPECT_EQ (lfrender::CountNear (lfrender::Render (plain), third, raised, 1), 0);
    EXPECT_GT (lfrender::CountNear (lfrender::Render (favourite), third, raised, 1), third.getWidth() * 4);
}

TEST (UiToneCard, ClicksAnywhereInsideOpenAndADragOutDoesNothing)
{
    uifix::Service service;
    ui::ToneGrid grid;
    juce::Array<int> opened;
    grid.onToneClicked = [&] (const t3k::Tone& tone) { opened.add (tone.id); };
    grid.setTones (Tones (2));
    grid.setSize (480, 600);
    auto& card = *grid.getCards()[1];
    // Cover and badge let the card take the click.
    const auto coverCentre = card.cover.getBounds().getCentre();
    const auto badgeCentre = card.creator.getBounds().getCentre();
    // A child that took mouse events would be returned here instead of the card, and its clicks
    // would not reach the card's mouseUp.
    EXPECT_EQ (card.getComponentAt (coverCentre), &card);
    EXPECT_EQ (card.getComponentAt (badgeCentre), &card);
    card.mouseUp (UpAt (card, (float) coverCentre.x, (float) coverCentre.y));
    card.mouseUp (UpAt (card, (float) badgeCentre.x, (float) badgeCentre.y));
    // Three releases outside: right of the card, above it, and at x equal to the width, which is
    // already outside because the right edge is exclusive. Only the two inside are recorded.
    card.mouseUp (UpAt (card, (float) card.getWidth() + 5.0f, 10.0f));
    card.mouseUp (UpAt (card, 10.0f, -1.0f));
    card.mouseUp (UpAt (card, (float) card.getWidth(), 10.0f));
    EXPECT_EQ (opened, juce::Array<int> ({ 2, 2 }));

    ui::ToneCard still (uifix::MakeTone (9), false);
    int clicks = 0;
    still.onClick = [&] (const t3k::Tone&) { ++clicks; };
    still.setSize (220, 400);
    still.mouseUp (UpAt (still, 20.0f, 20.0f));
    EXPECT_EQ (clicks, 0);
}

TEST (UiToneGrid, LoadingAndEmptyTextsInTheTop120)
{
    uifix::Service service;
    ui::ToneGrid grid;
    grid.setSize (400, 400);
    // Renders afresh on every call, so each count reflects the grid's state at that moment.
    auto faintIn = [&] (juce::Rectangle<int> area) {
        return lfrender::CountNear (lfrender::Render (grid), area, ui::palette().textFaint, 2);
    };
    grid.setLoading (true);
    EXPECT_TRUE (grid.isLoading());
    EXPECT_GT (faintIn ({ 0, 0, 400, 120 }), 0);
    EXPECT_EQ (faintIn ({ 0, 120, 400, 280 }), 0);
    const auto loading = lfrender::Render (grid);

    grid.setTones ({});
    EXPECT_FALSE (grid.isLoading());
    const auto empty = lfrender::Render (grid);
    EXPECT_GT (faintIn ({ 0, 0, 400, 120 }), 0);
    // With the same wording, the empty state must match the loading image pixel for pixel, which
    // pins font, colour and position together.
    grid.emptyText = "Loading...";
    EXPECT_EQ (lfrender::Render (grid).getPixelAt (0, 0), loading.getPixelAt (0, 0));
    int differing = 0;
    const auto same = lfrender::Render (grid);
    for (int y = 0; y < 120; ++y)
        for (int x = 0; x < 400; ++x)
            differing += same.getPixelAt (x, y) != loading.getPixelAt (x, y) ? 1 : 0;
    EXPECT_EQ (differing, 0); // the empty text is drawn where "Loading..." was
    // Guards the comparison above: the default empty text must differ from the loading image, or
    // equal pixels would prove nothing.
    int versusEmpty = 0;
    for (int y = 0; y < 120; ++y)
        for (int x = 0; x < 400; ++x)
            versusEmpty += empty.getPixelAt (x, y) != loading.getPixelAt (x, y) ? 1 : 0;
    EXPECT_GT (versusEmpty, 0);

    grid.setTones (Tones (2));
    EXPECT_EQ (lfrender::CountPainted (lfrender::Render (grid), { 0, 0, 400, 400 }) > 0, true);
    // Going back to loading drops the cards and also takes their components out of the content.
    grid.setLoading (true);
    EXPECT_TRUE (grid.getCards().empty());
    EXPECT_EQ (grid.getContent().getNumChildComponents(), 0);
}
