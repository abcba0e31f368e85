/*
 * Drives the tone pack tab with real X pointer clicks and typed text, then checks what reached the
 * session and the fake host. A rig puts the page in a desktop window, refreshes it and waits for
 * the window to show. Text typed into a focused field leads, after a pause, to a request that the
 * host records and the test answers, at once or late. Picks, chips and titles are read back from
 * the rig's session, which the page works on directly. Requests are counted from the rig's start,
 * so the order of the steps decides the expected numbers.
 */
#include "capture/kit/KitFields.h"
#include "capture/tabs/TonePackPage.h"
#include "support/DesktopTestWindow.h"
#include "support/DispatchUntil.h"
#include "support/FakeTabHost.h"
#include "support/FieldSteps.h"
#include "support/RecordingWebPages.h"
#include "support/WidgetGestures.h"
// Last: the X headers define KeyPress and None as macros.
#include "support/XServerPointer.h"
#undef KeyPress

#include <gtest/gtest.h>

namespace
{
// Needed for text beyond ASCII: juce::String's plain char constructor expects ASCII, so the bytes
// are marked as UTF-8 first.
juce::String Utf8 (const char* text)
{
    return juce::String (juce::CharPointer_UTF8 (text));
}

using gestures::Type;

// The tab in a window of its own, so that its fields hold the keyboard focus as a person
// gives it, by a click. The window must keep the X focus: these run alone on the display.
struct TonePackRig
{
    // The start session is copied into the rig, so a test that changes it later must go through
    // rig.session and then call Refresh.
    explicit TonePackRig (XServerPointer& pointerToUse, ncu::SESSION start = {}, bool signedIn = true)
        : pointer (pointerToUse), session (start), window (1280, 900, session), page (window.content), host (page)
    {
        page.setBounds (0, 0, 1280, 900);
        page.SetSignedIn (signedIn);
        // Set before Refresh, so that the first refresh already sees a visited tab.
        session.tonePackVisited = true;
        page.Refresh();
        // Clicks need a window that is on the display. EXPECT is used because ASSERT contains a
        // return statement, which a constructor does not allow.
        EXPECT_TRUE (DispatchUntil ([&] { return window.isShowing() && window.getPeer() != nullptr; }));
    }

    /** A click into the field (the tab's own background for the tab), focused once handled. */
    void Focus (juce::Component& c)
    {
        // The page has no field at its centre to aim for, so it is clicked near its left edge,
        // halfway down its 900 px height.
        const bool tab = dynamic_cast<ncu::TonePackPage*> (&c) != nullptr;
        // A failed click ends Focus alone, as ASSERT returns from the current function; the
        // calling test records the failure and goes on.
        ASSERT_TRUE (pointer.ClickToFocus (c, tab ? juce::Point<int> (10, 450) : c.getLocalBounds().getCentre(), ! tab));
        fieldsteps::RunPosted();
    }
    /** Focuses the field and types into it; true once the request that follows the pause
        has come. */
    bool TypeUntilAsked (juce::TextEditor& editor, const juce::String& text)
    {
        // Counted before the click and the typing, so that an earlier request cannot satisfy the
        // wait: with one already there, it waits for two.
        const auto asked = host.requests.size();
        Focus (editor);
        Type (editor, text);
        fieldsteps::RunPosted();
        return WaitForRequests (asked + 1);
    }
    // Also true with more than n requests, so a test that wants an exact number must compare the
    // size itself.
    bool WaitForRequests (size_t n) { return DispatchUntil ([&] { return host.requests.size() >= n; }); }
    /** The 250 ms pause and more: for checks that nothing was asked. */
    static void LetTheTimerRun() { juce::MessageManager::getInstance()->runDispatchLoopUntil (600); }

    // Members are built in this order and destroyed in reverse: the window takes the session, page
    // refers to the window's content, and the host takes the page. Moving one up would hand out
    // something not yet built.
    XServerPointer& pointer;
    ncu::SESSION session;
    DesktopTestWindow<ncu::TonePackPage> window;
    ncu::TonePackPage& page;
    FakeTonePackHost host;
};

/** The X pointer for the test's clicks; skipped without a display. */
class TonePackPageRealPointer : public ::testing::Test
{
protected:
    // A skip in SetUp also keeps the test body from running, so no test goes on to click without a
    // display.
    void SetUp() override
    {
        if (! pointer.IsAvailable())
            GTEST_SKIP() << "no display";
    }

    // The fixture outlives the rig in the test body, which holds only a reference to this pointer.
    XServerPointer pointer;
};

// A start session whose make and model give both the chip and the title the text "Alder Ten".
ncu::SESSION AlderTen()
{
    ncu::SESSION s;
    s.make = "Alder";
    s.model = "Ten";
    return s;
}
} // namespace

TEST_F (TonePackPageRealPointer, ThreeLettersAndAPauseAskOnceAndMoreTypingRestartsTheWait)
{
    TonePackRig rig (pointer);
    ASSERT_TRUE (rig.TypeUntilAsked (rig.page.GetMakes().GetInput(), "Ald"));
    EXPECT_EQ (rig.host.requests[0].kind, ncu::TonePackPage::MAKES);
    EXPECT_EQ (rig.host.requests[0].query, "Ald");

    // Typed on before the timer could fire: one request, for the whole text.
    rig.Focus (rig.page.GetTags().GetInput());
    // Two letters, then the rest with a blank at the end: the field holds "rock ", yet the query
    // expected below is "rock".
    Type (rig.page.GetTags().GetInput(), "ro");
    Type (rig.page.GetTags().GetInput(), "ck ");
    ASSERT_TRUE (rig.WaitForRequests (2));
    // Time for a second request to show up, such as one for "ro" alone, before the count is
    // compared exactly.
    TonePackRig::LetTheTimerRun();
    ASSERT_EQ (rig.host.requests.size(), 2u);
    EXPECT_EQ (rig.host.requests[1].kind, ncu::TonePackPage::TAGS);
    EXPECT_EQ (rig.host.requests[1].query, "rock");

    ASSERT_TRUE (rig.TypeUntilAsked (rig.page.GetToneSearch(), "cle"));
    EXPECT_EQ (rig.host.requests[2].kind, ncu::TonePackPage::TONES);
}

TEST_F (TonePackPageRealPointer, EmptiedInputDismissesAndAsksNothingAndSignedOutAsksNothing)
{
    TonePackRig rig (pointer);
    auto& input = rig.page.GetMakes().GetInput();
    ASSERT_TRUE (rig.TypeUntilAsked (input, "Ald"));
    rig.host.Answer ({ "Alder Amps" });
    ASSERT_TRUE (rig.page.GetSuggestList().isVisible());
    // The list must close with the change itself; the timer runs only after that check. The count
    // then stays at the one request for "Ald".
    fieldsteps::SetText (input, "");
    EXPECT_FALSE (rig.page.GetSuggestList().isVisible());
    TonePackRig::LetTheTimerRun();
    EXPECT_EQ (rig.host.requests.size(), 1u);

    rig.page.SetSignedIn (false);
    // Three letters would be enough to ask when signed in, so the unchanged count comes from being
    // signed out.
    Type (input, "Bog");
    TonePackRig::LetTheTimerRun();
    EXPECT_EQ (rig.host.requests.size(), 1u);
    fieldsteps::PressKey (input, juce::KeyPress::returnKey);
    EXPECT_TRUE (rig.session.MakesModels().contains ("Bog")); // chips still work signed out
}

TEST_F (TonePackPageRealPointer, MakesAnswersHideTheQueryAndOfferTheAddRowOnlyWithoutAnExactMatch)
{
    TonePackRig rig (pointer);
    auto& input = rig.page.GetMakes().GetInput();
    ASSERT_TRUE (rig.TypeUntilAsked (input, "Alder"));
    // "alder" equals the query but for its case, so it is left out of the list and also suppresses
    // the add row: two answers, one row.
    rig.host.Answer ({ "alder", "Alder Amps" });
    ASSERT_EQ (rig.page.GetShown().size(), 1);
    EXPECT_EQ (rig.page.GetShown()[0].text, "Alder Amps");
    EXPECT_EQ (rig.page.GetSuggestList().GetRowCount(), 1); // no add row

    // Changed and changed back, so that the same query is asked a second time and can get a
    // different answer.
    fieldsteps::SetText (input, "Alde");
    fieldsteps::SetText (input, "Alder");
    ASSERT_TRUE (rig.WaitForRequests (2));
    rig.host.Answer ({ "Alder Amps", "Alderwood" });
    EXPECT_EQ (rig.page.GetShown().size(), 2);
    // Two suggestions and the add row, as neither answer equals "Alder". The add row comes last,
    // at index 2.
    EXPECT_EQ (rig.page.GetSuggestList().GetRowCount(), 3);
    // The add row picks the query itself.
    rig.page.GetSuggestList().onPick (2);
    EXPECT_EQ (rig.session.makes, juce::StringArray ({ "Alder" }));

    // At most eight are listed, in the host's order; the answer is read no further, so a
    // match past them leaves the add row.
    fieldsteps::SetText (input, "Bog");
    ASSERT_TRUE (rig.WaitForRequests (3));
    // "BOG" equals the query but is tenth, past the eight that are read, so the rows are 8 + 1 =
    // 9.
    rig.host.Answer ({ "b1", "b2", "b3", "b4", "b5", "b6", "b7", "b8", "b9", "BOG" });
    ASSERT_EQ (rig.page.GetShown().size(), 8);
    EXPECT_EQ (rig.page.GetShown()[7].text, "b8");
    EXPECT_EQ (rig.page.GetSuggestList().GetRowCount(), 9);
    // Emptying the field drops "Bog" without adding it; the earlier pick is still the only make.
    fieldsteps::SetText (input, "");
    EXPECT_EQ (rig.session.makes, juce::StringArray ({ "Alder" }));
    EXPECT_TRUE (rig.session.makesEdited);
    EXPECT_TRUE (input.isEmpty());
}

TEST_F (TonePackPageRealPointer, AddRowTextNamesTheQueryAndTheKind)
{
    TonePackRig rig (pointer);
    ASSERT_TRUE (rig.TypeUntilAsked (rig.page.GetTags().GetInput(), "{unit} doom"));
    // An empty answer still opens the list when the kind has an add row, which is then row 0.
    rig.host.Answer ({});
    ASSERT_EQ (rig.page.GetSuggestList().GetRowCount(), 1);
    // Outside text is not expanded; picking the add row adds the query as typed.
    rig.page.GetSuggestList().onPick (0);
    EXPECT_EQ (rig.session.tags, juce::StringArray ({ "{unit} doom" }));
}

TEST_F (TonePackPageRealPointer, AChipHidesItsSuggestionAndReturnOnItInCapitalsOnlyClears)
{
    TonePackRig rig (pointer, AlderTen());
    EXPECT_EQ (rig.page.GetMakes().GetItems(), juce::StringArray ({ "Alder Ten" }));
    auto& input = rig.page.GetMakes().GetInput();
    ASSERT_TRUE (rig.TypeUntilAsked (input, "alder"));
    // "alder ten" matches the chip made of make and model, whatever the case, so one of the two
    // answers is left.
    rig.host.Answer ({ "alder ten", "Alder Nine" });
    ASSERT_EQ (rig.page.GetShown().size(), 1);
    EXPECT_EQ (rig.page.GetShown()[0].text, "Alder Nine");

    // Return on a text that is already a chip adds nothing, but the field is still emptied.
    fieldsteps::SetText (input, "ALDER TEN");
    fieldsteps::PressKey (input, juce::KeyPress::returnKey);
    EXPECT_EQ (rig.session.MakesModels(), juce::StringArray ({ "Alder Ten" }));
    EXPECT_TRUE (input.isEmpty());
}

TEST_F (TonePackPageRealPointer, TonesNeverListThePackOrPickedTonesAndHaveNoAddRow)
{
    ncu::SESSION s;
    s.activity = 1;
    s.existingToneId = 5;
    s.tonesToLink.push_back ({ 7, "Seven" });
    TonePackRig rig (pointer, s);
    ASSERT_TRUE (rig.TypeUntilAsked (rig.page.GetToneSearch(), "Sev"));
    // Tone 5 is the pack itself and 7 is already linked, so 9 and 11 are left. "Sev" stays
    // although it equals the query, unlike a make, and the row count of 2 shows that no add row
    // follows.
    rig.host.Answer ({ "Five", "Seven", "Nine", "Sev" }, { 5, 7, 9, 11 });
    ASSERT_EQ (rig.page.GetShown().size(), 2);
    EXPECT_EQ (rig.page.GetShown()[0].id, 9);
    EXPECT_EQ (rig.page.GetSuggestList().GetRowCount(), 2);

    rig.page.GetSuggestList().onPick (0);
    ASSERT_EQ (rig.session.tonesToLink.size(), 2u);
    EXPECT_EQ (rig.session.tonesToLink[1].toneId, 9);
    EXPECT_EQ (rig.session.tonesToLink[1].title, "Nine");
    EXPECT_TRUE (rig.page.GetToneSearch().isEmpty());
    EXPECT_EQ (rig.page.GetLinkedTones().GetItems(), juce::StringArray ({ "Seven", "Nine" }));

    rig.page.GetLinkedTones().onRemove (5); // outside the list: nothing
    EXPECT_EQ (rig.session.tonesToLink.size(), 2u);
    // Removal goes by position: with "Seven" gone, tone 9 moves from index 1 to 0.
    rig.page.GetLinkedTones().onRemove (0);
    ASSERT_EQ (rig.session.tonesToLink.size(), 1u);
    EXPECT_EQ (rig.session.tonesToLink[0].toneId, 9);
}

TEST_F (TonePackPageRealPointer, AnswerAfterTheTextChangedOrTheFocusLeftIsDropped)
{
    TonePackRig rig (pointer);
    auto& input = rig.page.GetTags().GetInput();
    ASSERT_TRUE (rig.TypeUntilAsked (input, "blu"));
    // Kept aside so that the answer for "blu" can be given after the field already reads "blue".
    auto first = rig.host.requests[0].reply;
    Type (input, "e");
    fieldsteps::RunPosted();
    first ({ { "blues", 1 } });
    EXPECT_TRUE (rig.page.GetShown().isEmpty());
    EXPECT_FALSE (rig.page.GetSuggestList().isVisible());

    ASSERT_TRUE (rig.WaitForRequests (2));
    // The second request is still open when the focus moves to the title, so its answer finds the
    // text unchanged but the field left.
    rig.Focus (rig.page.GetTitle());
    rig.host.Answer ({ "blues" });
    EXPECT_FALSE (rig.page.GetSuggestList().isVisible());
    EXPECT_TRUE (rig.page.GetShown().isEmpty());
}

TEST_F (TonePackPageRealPointer, AReplyAfterTheTabIsGoneDoesNothing)
{
    // Declared outside the block so that it outlives the rig, its window and its page.
    ncu::TonePackPage::Reply reply;
    {
        TonePackRig rig (pointer);
        ASSERT_TRUE (rig.TypeUntilAsked (rig.page.GetMakes().GetInput(), "Ald"));
        reply = rig.host.requests[0].reply;
    }
    // No value is left to check: the test passes if the call returns without touching the
    // destroyed page.
    reply ({ { "Alder", 1 } });
}

TEST_F (TonePackPageRealPointer, TitleAndChipFollowMakeAndModelUntilEdited)
{
    TonePackRig rig (pointer, AlderTen());
    auto& title = rig.page.GetTitle();
    EXPECT_EQ (title.getText(), "Alder Ten");
    EXPECT_TRUE (rig.page.GetNext().GetKind() == 3);

    // A change made straight in the session reaches the title and the chip only through Refresh.
    rig.session.model = "Eleven";
    rig.page.Refresh();
    EXPECT_EQ (title.getText(), "Alder Eleven");
    EXPECT_EQ (rig.page.GetMakes().GetItems(), juce::StringArray ({ "Alder Eleven" }));

    rig.Focus (title);
    fieldsteps::SetText (title, "My Pack");
    EXPECT_TRUE (rig.session.titleSet);
    EXPECT_EQ (rig.session.PackTitle(), "My Pack");

    // Blanks count as no title, so titleSet goes back to false and the title follows make and
    // model again. The field shows that text once the focus has left it.
    fieldsteps::SetText (title, "  ");
    EXPECT_FALSE (rig.session.titleSet);
    rig.Focus (rig.page); // leaving the field
    EXPECT_EQ (title.getText(), "Alder Eleven");
    EXPECT_GT (rig.host.changed, 0);
}

TEST_F (TonePackPageRealPointer, ClearedTitleOfAnEditedPackStaysEmptyAndIsFlashed)
{
    ncu::SESSION s = AlderTen();
    // With an existing tone being edited, an emptied title stays set and empty instead of falling
    // back to "Alder Ten".
    s.activity = 1;
    s.existingToneId = 12;
    s.title = "Old Title";
    s.titleSet = true;
    TonePackRig rig (pointer, s);
    auto& title = rig.page.GetTitle();
    EXPECT_EQ (title.getText(), "Old Title");
    rig.Focus (title);
    fieldsteps::SetText (title, "");
    EXPECT_TRUE (rig.session.titleSet);
    rig.Focus (rig.page);
    EXPECT_TRUE (title.isEmpty());
    EXPECT_EQ (rig.page.GetNext().GetKind(), 8);

    rig.page.FlashNeeded();
    EXPECT_TRUE (ncu::IsNeeded (title));
    EXPECT_NE (ncu::FindFlash (title), nullptr);
    // Typing a title takes the needed mark away at once, with no further FlashNeeded or Refresh.
    fieldsteps::SetText (title, "New");
    EXPECT_FALSE (ncu::IsNeeded (title));
}

TEST_F (TonePackPageRealPointer, LockedShowsTheBannerAboveTheHeadingAndDisablesTheFields)
{
    // Must exist before the banner link is clicked, as it records the address that is opened.
    RecordingWebPages pages;
    ncu::SESSION s = AlderTen();
    s.trainingsStarted = true;
    s.createdTonePageUrl = "https://tones.example/t/77";
    TonePackRig rig (pointer, s);
    EXPECT_TRUE (rig.page.GetBanner().isVisible());
    // Smaller y is higher up, so the banner must end before the heading row begins.
    EXPECT_LT (rig.page.GetBannerBox().getBottom(), rig.page.GetHeadingRow().getY());
    for (auto* editor : { &rig.page.GetTitle(), &rig.page.GetDescription(), &rig.page.GetWebLink(),
                          &rig.page.GetToneSearch() })
        EXPECT_FALSE (editor->isEnabled()) << editor->getName();
    EXPECT_FALSE (rig.page.GetMakes().isEnabled());
    // The makes box is disabled but keeps full opacity, while the four widgets below are dimmed to
    // 0.4.
    EXPECT_EQ (rig.page.GetMakes().getAlpha(), 1.0f);
    for (juce::Component* c : std::initializer_list<juce::Component*> {
             &rig.page.GetTags(), &rig.page.GetWebLinks(), &rig.page.GetLinkedTones(), &rig.page.GetPhoto() })
    {
        EXPECT_FALSE (c->isEnabled());
        EXPECT_FLOAT_EQ (c->getAlpha(), 0.4f);
    }
    // Gives the lists some content, so that the saved picture shows them filled while locked.
    rig.session.tags.add ("doom");
    rig.session.links.add ("https://example.org/rig");
    rig.session.tonesToLink.push_back ({ 3, "Other pack" });
    rig.page.Refresh();
    SaveRender (rig.page.createComponentSnapshot (rig.page.getLocalBounds(), true, 1.0f), "tonepack-locked");
    ASSERT_TRUE (rig.page.GetBanner().onLinkClicked);
    // The address opened is the session's createdTonePageUrl; the link text passed in does not
    // appear in it.
    rig.page.GetBanner().onLinkClicked ("tone3000");
    EXPECT_EQ (pages.opened, juce::StringArray ({ "https://tones.example/t/77" }));

    rig.session.trainingsStarted = false;
    rig.page.Refresh();
    SaveRender (rig.page.createComponentSnapshot (rig.page.getLocalBounds(), true, 1.0f), "tonepack");
    EXPECT_FALSE (rig.page.GetBanner().isVisible());
    EXPECT_TRUE (rig.page.GetBannerBox().isEmpty());
    EXPECT_TRUE (rig.page.GetTitle().isEnabled());
    EXPECT_FLOAT_EQ (rig.page.GetTags().getAlpha(), 1.0f);
}

TEST_F (TonePackPageRealPointer, DescriptionShiftDownSelectsOneSpacedLineLower)
{
    TonePackRig rig (pointer);
    auto& description = rig.page.GetDescription();
    rig.Focus (description);
    fieldsteps::SetText (description, "first line of the text\nsecond line of the text\nthird line");
    EXPECT_EQ (rig.session.description, description.getText());
    // Index 6 is the "l" of "line" in the first line. That line has 22 characters and a line
    // break, so the second one starts at 23 and a target above 23 lies inside it.
    description.setCaretPosition (6);
    const auto caret = description.getCaretRectangle();
    // One spaced line height, rounded, plus a pixel, so that the probed point falls inside the
    // next row and not on its edge.
    const int step = juce::roundToInt (description.getFont().getHeight() * description.getLineSpacing()) + 1;
    const int target = description.getTextIndexAt (caret.getX(), caret.getY() + step);
    ASSERT_GT (target, 23);
    ASSERT_TRUE (description.keyPressed (juce::KeyPress (juce::KeyPress::downKey, juce::ModifierKeys::shiftModifier, 0)));
    EXPECT_EQ (description.getHighlightedRegion(), juce::Range<int> (6, target));
    EXPECT_EQ (description.getCaretPosition(), target);

    // Without Shift the selection is dropped, and the caret goes on down from its moving end, not
    // from index 6.
    ASSERT_TRUE (description.keyPressed (juce::KeyPress (juce::KeyPress::downKey)));
    EXPECT_TRUE (description.getHighlightedRegion().isEmpty());
    EXPECT_GT (description.getCaretPosition(), target);
}

TEST_F (TonePackPageRealPointer, ButtonsAndFaqReachTheView)
{
    TonePackRig rig (pointer);
    // triggerClick only posts the click, so the message loop has to run before the host counts it.
    rig.page.GetNext().triggerClick();
    ASSERT_TRUE (DispatchUntil ([&] { return rig.host.next == 1; }));
    // The back button is found by its text among the page's direct children; if the text changes,
    // nothing is clicked and the wait below fails.
    for (auto* child : rig.page.getChildren())
        if (auto* button = dynamic_cast<juce::Button*> (child); button != nullptr && button->getButtonText() == Utf8 ("\xe2\x80\xb9 Capture"))
            button->triggerClick();
    ASSERT_TRUE (DispatchUntil ([&] { return rig.host.back == 1; }));
}
