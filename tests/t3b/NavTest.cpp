/*
 * Drives a t3b::Nav header through its setters and by calling its controls' onClick directly, then
 * checks bounds, texts, callbacks and the pixels of an offscreen render. The selected tab and the
 * open state of More decide the height, the tab also picks the search text in use, and the mode
 * decides what the info row shows. Clicks reach the owner through the callbacks, while SetTab
 * changes the tab without calling onTabChanged. Suggestion menus answer later, so those tests
 * script the choice first, show the menu, then run the message loop until it closes.
 */
#include "support/DispatchUntil.h"
#include "support/MouseEvents.h"
#include "support/OffscreenRendering.h"
#include "support/RecordingWebPages.h"
#include "support/ScriptedAsyncMenus.h"
#include "t3b/GearStyles.h"
#include "t3b/KitText.h"
#include "t3b/Nav.h"
#include "t3b/T3bFixtures.h"
#include "t3b/NavButtons.h"
#include "t3k/Service.h"

#include <gtest/gtest.h>

namespace
{
// The header starts on tab 0 with More shut. Each caller owns its own, so no tab, text or sort
// choice carries over from one test to the next.
std::unique_ptr<t3b::Nav> MakeNav()
{
    return std::make_unique<t3b::Nav> (nullptr, juce::Point<int> (32, 32));
}

juce::String Quoted (const juce::String& text)
{
    // The curly quotes U+201C and U+201D are built from their code points, so the expected text
    // does not depend on the encoding of this source file.
    return juce::String::charToString ((juce::juce_wchar) 0x201c) + text
         + juce::String::charToString ((juce::juce_wchar) 0x201d);
}
} // namespace

TEST (Nav, TabsAndPanelGeometry)
{
    auto nav = MakeNav();
    EXPECT_EQ (nav->getBounds(), juce::Rectangle<int> (0, 0, 1280, 282));
    // Tabs are 148 wide at a step of 157, which leaves gaps of 9: tab 1 runs from 178 to 326. They
    // end at y 100, exactly where the panel begins.
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ (nav->GetTabButton (i).getBounds(), juce::Rectangle<int> (21 + 157 * i, 64, 148, 36));
    EXPECT_TRUE (nav->GetTabButton (0).getToggleState());
    EXPECT_EQ (nav->GetInfoRowBounds().getY(), 248);
    EXPECT_EQ (nav->GetPanelBounds(), juce::Rectangle<int> (21, 100, 1238, 136));

    const auto image = lfrender::Render (*nav);
    // The active tab joins the panel; the others are darker and stop at 100.
    EXPECT_TRUE (lfrender::Near (image.getPixelAt (100, 90), juce::Colour (0xff3a3a3a)));
    EXPECT_TRUE (lfrender::Near (image.getPixelAt (100, 101), juce::Colour (0xff3a3a3a)));
    // The point near the tab's top edge gets a wide tolerance of 20; a match there or deeper
    // inside the tab is enough.
    EXPECT_TRUE (lfrender::Near (image.getPixelAt (200, 66), juce::Colour (0xff262626), 20)
                 || lfrender::Near (image.getPixelAt (200, 90), juce::Colour (0xff262626)));
    EXPECT_TRUE (lfrender::Near (image.getPixelAt (300, 90), juce::Colour (0xff262626)));
    EXPECT_TRUE (lfrender::Near (image.getPixelAt (600, 230), juce::Colour (0xff1f1f1f)));
    // The panel ends at 100 + 136 = 236 and the info row starts at 248. The strip between them
    // must stay transparent.
    EXPECT_EQ (image.getPixelAt (600, 240).getAlpha(), 0);
    // Panel top-left is square under the first tab.
    EXPECT_TRUE (lfrender::Near (image.getPixelAt (21, 100), juce::Colour (0xff3a3a3a)));
}

TEST (Nav, MorePanelAndCreatorsRowPaint)
{
    auto nav = MakeNav();
    nav->SetMoreOpen (true);
    // The owner is expected to apply GetWantedHeight itself. Here it makes the render tall enough
    // for the 60 pixels that More adds.
    nav->setSize (1280, nav->GetWantedHeight());
    auto image = lfrender::Render (*nav);
    // Row 236 is the first one below the shut panel, so this colour there shows that the More part
    // is drawn.
    EXPECT_TRUE (lfrender::Near (image.getPixelAt (600, 236), juce::Colour (0xff2a2a2a)));
    EXPECT_TRUE (lfrender::Near (image.getPixelAt (30, 290), juce::Colour (0xff1f1f1f)));
    // The open panel is 196 high and ends at 296, so y 300 is already outside it.
    EXPECT_EQ (image.getPixelAt (600, 300).getAlpha(), 0);
    EXPECT_EQ (nav->GetPanelBounds().getHeight(), 196);

    // On Creators the More panel stays shut and the caption becomes "SORT BY" beside the sort chips.
    nav->SetTab (2);
    image = lfrender::Render (*nav);
    EXPECT_FALSE (lfrender::Near (image.getPixelAt (600, 236), juce::Colour (0xff2a2a2a)));
    EXPECT_EQ (image.getPixelAt (30, 240).getAlpha(), 0);
    const auto caption = t3b::MakeFont (21.0f, t3b::FONT_BOLD);
    // The chips are placed from the measured caption width, so a change of font or wording moves
    // them as well.
    EXPECT_EQ (nav->GetCreatorSortChips().getX(), t3b::TextWidth (caption, "SORT BY") + 57);
    EXPECT_GT (lfrender::CountNear (image, { 39, 190, 60, 24 }, juce::Colour (0xffaaaaaa), 10), 20);
    // Tab 2 is active: the panel's top-left corner is rounded.
    EXPECT_FALSE (lfrender::Near (image.getPixelAt (21, 100), juce::Colour (0xff3a3a3a)));
    // Tab 2 starts at 21 + 314 = 335, so x 355 lies 20 pixels inside it.
    EXPECT_TRUE (lfrender::Near (image.getPixelAt (21 + 2 * 157 + 20, 80), juce::Colour (0xff3a3a3a)));
}

TEST (Nav, MorePanelHeightFollowsTheTab)
{
    auto nav = MakeNav();
    int heightChanges = 0;
    // The counter shows that the owner hears of real height changes only, so a call that leaves
    // the height alone must not raise it.
    nav->onHeightChanged = [&] { ++heightChanges; };
    nav->GetMoreButton().onClick();
    EXPECT_TRUE (nav->IsMoreOpen());
    EXPECT_EQ (nav->GetWantedHeight(), 342);
    EXPECT_EQ (heightChanges, 1);
    // The layout follows the open state at once, before anyone resizes the header: 248 + 60 = 308.
    EXPECT_EQ (nav->GetInfoRowBounds().getY(), 308);
    EXPECT_TRUE (nav->GetMoreField (t3b::Nav::TAGS).isVisible());
    EXPECT_EQ (nav->GetMoreField (t3b::Nav::MAKES).getBounds(), juce::Rectangle<int> (443, 247, 393, 38));
    EXPECT_TRUE (nav->GetMoreButton().chevronOpen);

    // Creators has no More panel, so the height falls back to 282 and the fields hide. The open
    // state itself is kept, which is why IsMoreOpen stays true and tab 0 gets its 342 back below.
    nav->SetTab (2);
    EXPECT_EQ (nav->GetWantedHeight(), 282);
    EXPECT_EQ (heightChanges, 2);
    EXPECT_FALSE (nav->GetMoreField (t3b::Nav::TAGS).isVisible());
    EXPECT_FALSE (nav->GetGearChips().isVisible());
    EXPECT_TRUE (nav->GetCreatorSortChips().isVisible());
    EXPECT_TRUE (nav->IsMoreOpen());

    // Tabs run from 0 to 3. An index outside that range is ignored: the tab stays 2 and no height
    // change is reported.
    nav->SetTab (4);
    nav->SetTab (-1);
    EXPECT_EQ (nav->GetTab(), 2);
    EXPECT_EQ (heightChanges, 2);

    nav->SetTab (0);
    EXPECT_EQ (nav->GetWantedHeight(), 342);
    EXPECT_EQ (heightChanges, 3);
    // More is already open, so setting it again must not notify the owner.
    nav->SetMoreOpen (true);
    EXPECT_EQ (heightChanges, 3);
    nav->GetMoreButton().onClick();
    EXPECT_EQ (nav->GetWantedHeight(), 282);
    EXPECT_EQ (heightChanges, 4);
}

TEST (Nav, SearchTextIsKeptPerSlot)
{
    auto nav = MakeNav();
    auto& field = nav->GetSearchField();
    field.SetText ("plexi");
    // Leaving a tab stores its text, and the new tab brings its own text, placeholder and title.
    // One field serves all tabs, so the accessible title has to change with them.
    nav->SetTab (2);
    EXPECT_EQ (field.GetText(), "");
    EXPECT_EQ (field.GetEditor().getTextToShowWhenEmpty(), "Search creators");
    EXPECT_EQ (field.getTitle(), "Search creators");
    field.SetText ("ana");
    // Issue 116: Discover showed the Search tab's text while it listed Trending.
    nav->SetTab (1);
    EXPECT_EQ (field.GetText(), "");
    EXPECT_EQ (field.getTitle(), "Search");
    nav->SetTab (0);
    EXPECT_EQ (field.GetText(), "plexi");
    // Typed on Discover, it is a search: it goes to the Search tab, and Discover starts empty again.
    nav->SetTab (1);
    // The text typed on Discover replaces "plexi" in the Search slot; the two are not merged.
    field.SetText ("fuzz");
    nav->SetTab (0);
    EXPECT_EQ (field.GetText(), "fuzz");
    nav->SetTab (1);
    EXPECT_EQ (field.GetText(), "");
    nav->SetTab (3);
    EXPECT_EQ (field.GetText(), "");
    EXPECT_EQ (field.getTitle(), "Search your tones");
    nav->SetTab (2);
    EXPECT_EQ (field.GetText(), "ana");
}

TEST (Nav, CreatorsHideTheCaptureTypeSwitches)
{
    // Issue 116: the NAM A2 Captures / Impulse Responses switches showed for creators.
    auto nav = MakeNav();
    nav->setVisible (true);
    // The list goes through tab 2 and out again, so it also catches switches that hide correctly
    // but fail to come back.
    for (int tab : { 0, 1, 2, 3, 0 })
    {
        nav->SetTab (tab);
        EXPECT_EQ (nav->GetCaptureTypeChips().isVisible(), tab != 2) << tab;
    }
}

TEST (Nav, CallbacksReportOnlyThroughTheirOwner)
{
    auto nav = MakeNav();
    juce::StringArray calls;
    nav->onHelp = [&] { calls.add ("help"); };
    nav->onAccount = [&] { calls.add ("account"); };
    nav->onBack = [&] { calls.add ("back"); };
    nav->onSort = [&] { calls.add ("sort"); };
    nav->onSearch = [&] { calls.add ("search"); };
    // The tab is recorded twice, as the argument and as read from the header. "tab 3 3" proves
    // that the header has already switched when the owner is told, so a handler may read GetTab.
    nav->onTabChanged = [&] (int tab) { calls.add ("tab " + juce::String (tab) + " " + juce::String (nav->GetTab())); };
    nav->GetHelpButton().onClick();
    nav->GetAccountButton().onClick();
    nav->GetBackButton().onClick();
    nav->GetSortBox().onClick();
    nav->GetSearchButton().onClick();
    nav->GetTabButton (3).onClick();
    nav->SetTab (1); // not a click: not reported
    EXPECT_EQ (calls, juce::StringArray ({ "help", "account", "back", "sort", "search", "tab 3 3" }));
    EXPECT_TRUE (nav->GetTabButton (1).getToggleState());
    // The toggle states follow SetTab too, so exactly the current tab looks pressed even when no
    // click took place.
    EXPECT_FALSE (nav->GetTabButton (3).getToggleState());
}

TEST (Nav, TermsAreSplitAndTheCurrentOneRead)
{
    // Commas inside quotes do not split, blank terms are dropped, and duplicates are found without
    // regard to case: "A" is lost because "a" came first.
    EXPECT_EQ (t3b::Nav::SplitTerms ("a, \"b, c\", A, ,d"), juce::StringArray ({ "a", "b, c", "d" }));
    EXPECT_EQ (t3b::Nav::SplitTerms ("  "), juce::StringArray());
    struct CASE
    {
        const char* text;
        const char* term;
    };
    // The current term is what follows the last comma, trimmed and without its quotes. With no
    // comma it is the whole text, and after a trailing comma it is empty.
    for (const auto& c : { CASE { "x , \"y\" ", "y" }, CASE { "amp, cru", "cru" }, CASE { "solo", "solo" },
                           CASE { "amp,", "" }, CASE { "", "" } })
        EXPECT_EQ (t3b::Nav::CurrentTerm (c.text), c.term) << c.text;
}

TEST (Nav, SuggestionMenuMarksEnteredTermsAndAppliesTheChoice)
{
    ScriptedAsyncMenus menus;
    auto nav = MakeNav();
    int searches = 0;
    nav->onSearch = [&] { ++searches; };
    auto& tags = nav->GetMoreField (t3b::Nav::TAGS);
    tags.SetText ("amp, Hill, cru");
    // The scripted answer is an item id, counted from 1, so 2 picks "Hill, Vale". It must be set
    // before the menu is shown.
    menus.Choose (2);
    nav->ShowSuggestions (t3b::Nav::TAGS, t3bfix::List ({ { "crunch", "12 tones" }, { "Hill, Vale", "" }, { "amp", "3" } }));
    EXPECT_TRUE (nav->IsSuggestionMenuOpen());
    // A second list while the menu shows is not shown.
    nav->ShowSuggestions (t3b::Nav::TAGS, t3bfix::List ({ { "other", "" } }));
    ASSERT_EQ (menus.Count(), 1);
    const auto& items = menus.LastItems();
    ASSERT_EQ (items.size(), 3u);
    EXPECT_EQ (items[0].itemId, 1);
    // The count is appended after three spaces; an empty count leaves the bare name, as in the
    // next item.
    EXPECT_EQ (items[0].text, "crunch   12 tones");
    EXPECT_EQ (items[1].text, "Hill, Vale");
    EXPECT_TRUE (items[0].isEnabled);
    // "Hill" was entered, but terms are compared whole, so "Hill, Vale" can still be chosen.
    EXPECT_TRUE (items[1].isEnabled);
    EXPECT_FALSE (items[2].isEnabled); // "amp" was entered before the last comma
    EXPECT_EQ (menus.LastOptions().getMinimumWidth(), tags.getWidth());
    EXPECT_EQ (menus.LastOptions().getMaximumNumColumns(), 1);
    // Showing the menu changes nothing yet. The choice arrives through the message loop that
    // DispatchUntil runs.
    EXPECT_EQ (searches, 0);

    ASSERT_TRUE (DispatchUntil ([&] { return ! nav->IsSuggestionMenuOpen(); }));
    // Only the term being typed, "cru", is replaced. The choice holds a comma, so it goes in
    // quotes; without them SplitTerms would read it as two terms. Applying a choice also starts
    // one search.
    EXPECT_EQ (tags.GetText(), "amp, Hill, \"Hill, Vale\"");
    EXPECT_EQ (searches, 1);

    tags.SetText ("amp, cru");
    // Result 0 means the menu was dismissed: the text stays as typed and no search starts.
    menus.Choose (0);
    nav->ShowSuggestions (t3b::Nav::TAGS, t3bfix::List ({ { "crunch", "" } }));
    ASSERT_TRUE (DispatchUntil ([&] { return ! nav->IsSuggestionMenuOpen(); }));
    EXPECT_EQ (tags.GetText(), "amp, cru");
    EXPECT_EQ (searches, 1);

    menus.Choose (1);
    nav->ShowSuggestions (t3b::Nav::TAGS, t3bfix::List ({ { "Hill, Vale", "" } }));
    ASSERT_TRUE (DispatchUntil ([&] { return ! nav->IsSuggestionMenuOpen(); }));
    EXPECT_EQ (tags.GetText(), "amp, \"Hill, Vale\"");
    EXPECT_EQ (searches, 2);

    // With no comma in the field, the whole text is the current term and is replaced.
    tags.SetText ("fen");
    menus.Choose (1);
    nav->ShowSuggestions (t3b::Nav::TAGS, t3bfix::List ({ { "Fender", "" } }));
    ASSERT_TRUE (DispatchUntil ([&] { return ! nav->IsSuggestionMenuOpen(); }));
    EXPECT_EQ (tags.GetText(), "Fender");
    nav->ShowSuggestions (t3b::Nav::TAGS, t3bfix::List ({}));
    // An empty list opens no menu. The four counted are crunch with its neighbours, crunch alone,
    // Hill, Vale and Fender; the list sent while a menu was up is not among them.
    EXPECT_EQ (menus.Count(), 4);
}

TEST (Nav, AMenuAnswerAfterTheHeaderIsGoneIsDropped)
{
    ScriptedAsyncMenus menus;
    // The answer is held back so that the header can be destroyed between showing the menu and
    // receiving the choice.
    menus.Hold();
    menus.Choose (1);
    auto nav = MakeNav();
    nav->GetMoreField (t3b::Nav::MAKES).SetText ("fen");
    nav->ShowSuggestions (t3b::Nav::MAKES, t3bfix::List ({ { "Fender", "" } }));
    nav.reset();
    menus.Release(); // would crash or leak if the answer reached the deleted header
    SUCCEED();
}

TEST (Nav, GearChips)
{
    auto nav = MakeNav();
    auto& gears = nav->GetGearChips();
    ASSERT_EQ (gears.GetNumChips(), 8);
    const char* labels[] { "All", "Amp Only", "Amp & Cab", "Pedal", "Outboard", "Experimental", "Cab", "Spaces" };
    for (int i = 0; i < 8; ++i)
    {
        EXPECT_EQ (gears.GetChip (i)->getButtonText(), labels[i]);
        // The first six gears can be picked; Cab and Spaces are shown but disabled.
        EXPECT_EQ (gears.GetChip (i)->IsAvailable(), i < 6) << labels[i];
    }
    EXPECT_EQ (gears.GetChip (7)->getTooltip(), "Not available yet");
    int changes = 0;
    nav->onGearChanged = [&] { ++changes; };
    EXPECT_EQ (nav->GetGearId(), "");
    gears.GetChip (3)->onClick();
    EXPECT_EQ (nav->GetGearId(), "pedal");
    EXPECT_EQ (nav->GetGearLabel(), "Pedal");
    // Clicks on unavailable chips must neither move the selection nor call onGearChanged.
    gears.GetChip (6)->onClick();
    gears.GetChip (7)->onClick();
    EXPECT_EQ (nav->GetGearId(), "pedal");
    // A second click on the selected gear clears the filter, which gives an empty id and label.
    // Together with the first pick that makes two changes.
    gears.GetChip (3)->onClick();
    EXPECT_EQ (nav->GetGearId(), "");
    EXPECT_EQ (nav->GetGearLabel(), "");
    EXPECT_EQ (changes, 2);

    auto& capture = nav->GetCaptureTypeChips();
    // Neither a click on the second chip nor a step can move the selection away from the first.
    capture.GetChip (1)->onClick();
    capture.Step (1, true);
    EXPECT_EQ (capture.GetSelected(), 0);
    EXPECT_EQ (capture.GetChip (0)->getButtonText(), "NAM A2 Captures");

    EXPECT_EQ (nav->GetCreatorSort(), "tones");
    nav->GetCreatorSortChips().GetChip (3)->onClick();
    EXPECT_EQ (nav->GetCreatorSort(), "models");
}

TEST (Nav, SummaryShortensLongQueriesInsideTheQuotes)
{
    auto nav = MakeNav();
    nav->SetMode (1);
    juce::StringArray announced;
    nav->announce = [&] (const juce::String& text) { announced.add (text); };
    const int c = t3b::Nav::SortBoxWidth();
    // A text this wide, centred on x 640, ends 24 pixels left of the sort box, whose left edge is
    // 1259 - c. With c = 230 the limit is 730.
    const int limit = 2 * (595 - c);
    const auto font = t3b::MakeFont (16.0f);

    // An empty query is left out together with its quotes. The outer parts are joined as they are,
    // hence the two spaces.
    nav->SetSummary ("12 results for ", "", " in Amp Only");
    EXPECT_EQ (nav->GetSummaryText(), "12 results for  in Amp Only");
    EXPECT_FALSE (nav->IsSummaryTruncated());

    juce::String query;
    for (int i = 0; i < 60; ++i)
        query << "word" << i << " ";
    nav->SetSummary ("300 results for ", query, "");
    ASSERT_TRUE (nav->IsSummaryTruncated());
    const auto text = nav->GetSummaryText();
    EXPECT_TRUE (text.endsWith (t3b::Ellipsis() + juce::String::charToString ((juce::juce_wchar) 0x201d)));
    EXPECT_LE (t3b::TextWidth (font, text), limit);
    // The longest cut that fits: one more character would not.
    const auto shown = text.fromFirstOccurrenceOf (juce::String::charToString ((juce::juce_wchar) 0x201c), false, false)
                           .upToLastOccurrenceOf (t3b::Ellipsis(), false, false);
    EXPECT_TRUE (query.startsWith (shown));
    // The cut is trimmed, so one more character may only be a space that trimming removes again.
    // The loop skips those: after "word1" it passes the space and stops where the next "w" would
    // show.
    int n = shown.length();
    while (query.substring (0, n + 1).trimEnd() == shown)
        ++n;
    const auto longer = "300 results for " + Quoted (query.substring (0, n + 1).trimEnd() + t3b::Ellipsis());
    EXPECT_GT (t3b::TextWidth (font, longer), limit);

    // Hovering the info row shows the whole query.
    nav->mouseMove (mouse::At (*nav, 640.0f, 255.0f));
    EXPECT_EQ (nav->getTooltip(), query);

    // Repeating the same summary is not announced, and neither is an empty one below. The three
    // announcements are the empty query, the long query and "amp".
    nav->SetSummary ("300 results for ", query, "");
    nav->SetSummary ("1 result for ", "amp", "");
    EXPECT_EQ (nav->GetSummaryText(), "1 result for " + Quoted ("amp"));
    EXPECT_EQ (announced.size(), 3);
    EXPECT_EQ (announced[2], nav->GetSummaryText());
    nav->SetSummary ("", "", "");
    EXPECT_EQ (announced.size(), 3);
}

TEST (Nav, WordmarkOpensTheServiceAndShowsItsAddress)
{
    RecordingWebPages pages;
    auto nav = MakeNav();
    auto at = [&] (float x, float y) { return mouse::At (*nav, x, y); };
    nav->mouseMove (at (600.0f, 30.0f));
    // Only the wordmark at x 600 has a tooltip and opens the page. The same moves at x 400 must do
    // nothing, so a single page is recorded.
    EXPECT_EQ (nav->getTooltip(), t3k::Service::get().webSite);
    nav->mouseUp (at (600.0f, 30.0f));
    nav->mouseMove (at (400.0f, 30.0f));
    EXPECT_EQ (nav->getTooltip(), "");
    nav->mouseUp (at (400.0f, 30.0f));
    EXPECT_EQ (pages.opened.size(), 1);
}

TEST (Nav, AccountButtonWidthAndTitles)
{
    auto nav = MakeNav();
    auto& account = nav->GetAccountButton();
    EXPECT_EQ (account.getTitle(), "Sign in to TONE3000");
    // The label takes its natural width, rounded up, plus 37 pixels. The right edge stays at 1260,
    // so the button grows to the left.
    const int signInWidth = (int) std::ceil (account.GetLabel().GetNaturalWidth()) + 37;
    EXPECT_EQ (account.getWidth(), signInWidth);
    EXPECT_EQ (account.getRight(), 1260);

    nav->SetAccount (true, "Ana", "");
    EXPECT_EQ (account.getTitle(), "Account: Ana");
    const auto chevronArea = juce::Rectangle<int> (account.getWidth() - 12, 12, 12, 12);
    EXPECT_GT (lfrender::CountPainted (lfrender::Render (account), chevronArea), 0);

    nav->SetAccount (true, juce::String::repeatedString ("Wolfgang ", 12), "");
    // A long name is cut to 260 pixels, and signing in adds 24 for the chevron: 260 + 37 + 24 =
    // 321.
    EXPECT_EQ (account.getWidth(), 260 + 37 + 24);
    EXPECT_TRUE (account.GetLabel().IsTruncated());
    EXPECT_LE (account.GetLabel().GetNaturalWidth(), 260.0f);

    // When signed out, the name and picture passed in are ignored, so nothing of an account stays
    // on the button.
    nav->SetAccount (false, "ignored", "https://example.org/a.png");
    EXPECT_EQ (account.GetName(), "Sign in");
    EXPECT_EQ (account.getWidth(), signInWidth);
    EXPECT_EQ (account.GetAvatar().GetUrl(), "");
    // No chevron: room beside the label stays empty.
    account.setSize (200, 36);
    const auto signedOut = lfrender::Render (account);
    EXPECT_EQ (lfrender::CountPainted (signedOut, { 180, 0, 20, 36 }), 0);
    EXPECT_GT (lfrender::CountPainted (signedOut, { 37, 0, 60, 36 }), 0);
}

TEST (Nav, SortBoxAndInfoRow)
{
    auto nav = MakeNav();
    const auto font = t3b::MakeFont (16.0f);
    int widest = 0;
    for (int i = 0; i < t3b::Nav::GetSortCount(); ++i)
        widest = juce::jmax (widest, t3b::TextWidth (font, t3b::Nav::GetSortLabel (i)));
    // The box fits its widest label plus 54 pixels but is never narrower than 230, so choosing
    // another sort does not resize it.
    EXPECT_EQ (t3b::Nav::SortBoxWidth(), juce::jmax (230, widest + 54));
    EXPECT_EQ (t3b::Nav::GetSortLabel (5), "");

    auto& sort = nav->GetSortBox();
    EXPECT_FALSE (sort.isVisible());
    nav->SetMode (1);
    EXPECT_TRUE (sort.isVisible());
    EXPECT_EQ (sort.getBounds(), juce::Rectangle<int> (1259 - t3b::Nav::SortBoxWidth(), 242, t3b::Nav::SortBoxWidth(), 34));
    EXPECT_EQ (sort.getButtonText(), "Best Match");
    nav->SetSort (4);
    EXPECT_EQ (nav->GetSortValue(), "downloads-all-time");
    EXPECT_EQ (sort.getTitle(), "Sort By: Most Downloads (All Time)");
    // Valid sorts are 0 to 4; other indices leave the current one in place.
    nav->SetSort (5);
    nav->SetSort (-1);
    EXPECT_EQ (nav->GetSortIndex(), 4);

    // Crumbs can be set in any mode but show only in mode 2, where they take over from the sort
    // box.
    nav->SetBreadcrumb ({ "Search", "Plexi" }, 1259);
    EXPECT_FALSE (nav->GetBreadcrumb (0)->isVisible());
    nav->SetMode (2);
    EXPECT_FALSE (sort.isVisible());
    ASSERT_EQ (nav->GetNumBreadcrumbs(), 2);
    // Crumbs are spaced by the measured width of the ">" between them plus 14.
    const int gap = t3b::TextWidth (font, ">") + 14;
    EXPECT_EQ (nav->GetBreadcrumb (0)->getBounds(),
               juce::Rectangle<int> (21, 248, nav->GetBreadcrumb (0)->GetPreferredWidth(), 22));
    EXPECT_EQ (nav->GetBreadcrumb (1)->getX(), nav->GetBreadcrumb (0)->getRight() + gap);
    const int k = t3b::TextWidth (t3b::Nav::BackButton::GetFont(), "BACK");
    EXPECT_EQ (nav->GetBackButton().getBounds(), juce::Rectangle<int> (1259 - k - 23, 248, k + 23, 22));
    int backs = 0;
    nav->onBack = [&] { ++backs; };
    // Clicking the first crumb reports through onBack, just as the Back button does.
    nav->GetBreadcrumb (0)->onClick();
    EXPECT_EQ (backs, 1);
    nav->SetBackRight (1000);
    EXPECT_EQ (nav->GetBackButton().getRight(), 1000);
}
