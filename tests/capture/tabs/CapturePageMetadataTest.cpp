#include "capture/kit/KitFields.h"
#include "capture/tabs/CaptureRow.h"
#include "support/DesktopTestWindow.h"
#include "support/DispatchUntil.h"
#include "support/FakeCaptureView.h"
#include "support/FieldSteps.h"
// Last: the X headers define KeyPress and None as macros.
#include "support/XServerPointer.h"

#include <gtest/gtest.h>

namespace
{
/** The tab in a window of the view's size less its header, with the fake view. The focus
    rules of the suggestions need a window that has the keyboard: the fields are clicked
    with the X server's pointer, which these tests have to themselves. */
struct TabContent final : juce::Component
{
    TabContent()
    {
        session.captures[0].knobs[0] = "4";
        addAndMakeVisible (page);
        page.setBounds (0, 0, 1280, 814);
        setSize (1280, 814);
    }
    // The tab asks for the engine as it goes, after the fake view's members went.
    ~TabContent() override { page.SetDevice (nullptr); }

    ncu::SESSION session;
    ncu::CapturePage page { session };
    FakeCaptureView view { page };
};

struct TabWindow
{
    TabWindow()
    {
        window.content.page.SetSignedIn (true);
    }

    ncu::CapturePage& Page() { return window.content.page; }
    FakeCaptureView& View() { return window.content.view; }
    ncu::SESSION& Session() { return window.content.session; }

    /** Clicks into the field, as the user does to type in it. */
    bool Focus (juce::Component& c) { return pointer.ClickToFocus (c, { 8, c.getHeight() / 2 }); }

    /** Lets every debounce started so far run out: a marker due later than them. */
    void PassDebounce()
    {
        auto passed = std::make_shared<bool> (false);
        juce::Timer::callAfterDelay (400, [passed] { *passed = true; });
        DispatchUntil ([&] { return *passed; });
    }

    XServerPointer pointer;
    DesktopTestWindow<TabContent> window { 1280, 814 };
};

TEST (CapturePageMetadataRealPointer, MakersStartingWithTheTextComeFirstAtMostEight)
{
    TabWindow w;
    if (! w.pointer.IsAvailable())
        GTEST_SKIP() << "no display";
    auto& make = w.Page().GetMakeEditor();
    ASSERT_TRUE (w.Focus (make));
    fieldsteps::SetText (make, "fen");
    ASSERT_TRUE (DispatchUntil ([&] { return w.Page().GetSuggestList().isVisible(); }));
    const auto shown = w.Page().GetSuggestions();
    ASSERT_FALSE (shown.isEmpty());
    EXPECT_LE (shown.size(), 8);
    bool containing = false;
    for (const auto& maker : shown)
    {
        EXPECT_TRUE (maker.containsIgnoreCase ("fen")) << maker;
        if (! maker.startsWithIgnoreCase ("fen"))
            containing = true;
        else
            EXPECT_FALSE (containing) << maker << " after a maker that only contains the text";
    }

    fieldsteps::SetText (make, "a");
    ASSERT_TRUE (DispatchUntil ([&] { return w.Page().GetSuggestions().size() == 8; }))
        << "many makers hold an a: eight shown";

    // A chosen maker sends the user on to Model.
    w.Page().GetSuggestList().onPick (0);
    EXPECT_EQ (w.Session().make, make.getText());
    EXPECT_TRUE (w.Page().GetModelEditor().hasKeyboardFocus (false));
    fieldsteps::SetText (make, "");
    EXPECT_FALSE (w.Page().GetSuggestList().isVisible());
}

TEST (CapturePageMetadataRealPointer, SignedOutOrOvertakenNothingIsAsked)
{
    TabWindow w;
    if (! w.pointer.IsAvailable())
        GTEST_SKIP() << "no display";
    w.Page().SetSignedIn (false);
    auto& make = w.Page().GetMakeEditor();
    auto& model = w.Page().GetModelEditor();
    ASSERT_TRUE (w.Focus (make));
    fieldsteps::SetText (make, "fen");
    w.PassDebounce();
    EXPECT_FALSE (w.Page().GetSuggestList().isVisible());

    w.Page().SetSignedIn (true);
    ASSERT_TRUE (w.Focus (model));
    // Two keystrokes within the 250 ms: the first request is dropped.
    model.setText ("tw", juce::sendNotification);
    model.setText ("twi", juce::sendNotification);
    fieldsteps::RunPosted();
    w.PassDebounce();
    ASSERT_EQ (w.View().suggestQueries, juce::StringArray { "fen twi" });

    // The answer comes after Make changed: ignored.
    make.setText ("Marshall", juce::dontSendNotification);
    w.View().suggestReplies[0] ({ "Fender Twin Reverb" });
    EXPECT_FALSE (w.Page().GetSuggestList().isVisible());
}

TEST (CapturePageMetadataRealPointer, ModelAnswersOfferTheRestAfterTheMaker)
{
    TabWindow w;
    if (! w.pointer.IsAvailable())
        GTEST_SKIP() << "no display";
    auto& make = w.Page().GetMakeEditor();
    auto& model = w.Page().GetModelEditor();
    make.setText ("Fender", juce::dontSendNotification);
    ASSERT_TRUE (w.Focus (model));
    fieldsteps::SetText (model, "twin");
    w.PassDebounce();
    ASSERT_EQ (w.View().suggestReplies.size(), 1u);
    EXPECT_EQ (w.View().suggestQueries[0], "Fender twin");
    w.View().suggestReplies[0] ({ "Fender Twin Reverb", "Fender Twin", "Fender Super Twin", "Vox AC30" });
    EXPECT_EQ (w.Page().GetSuggestions(), (juce::StringArray { "Twin Reverb", "Super Twin" }));
    EXPECT_TRUE (w.Page().GetSuggestList().isVisible());

    // An answer after the focus left is ignored.
    fieldsteps::SetText (model, "twin r");
    w.PassDebounce();
    ASSERT_EQ (w.View().suggestReplies.size(), 2u);
    ASSERT_TRUE (w.Focus (make));
    w.View().suggestReplies[1] ({ "Fender Twin Reverb" });
    EXPECT_EQ (w.Page().GetSuggestions(), (juce::StringArray { "Twin Reverb", "Super Twin" })) << "unchanged";
}

TEST (CapturePageMetadataRealPointer, ThePrefixFollowsMakeAndModelUntilTypedIn)
{
    TabWindow w;
    if (! w.pointer.IsAvailable())
        GTEST_SKIP() << "no display";
    auto& page = w.Page();
    auto& session = w.Session();
    fieldsteps::SetText (page.GetMakeEditor(), "Fender");
    fieldsteps::SetText (page.GetModelEditor(), "Twin");
    EXPECT_EQ (session.namePrefix, "Fender Twin");
    EXPECT_EQ (page.GetPrefixEditor().getText(), "Fender Twin");
    EXPECT_EQ (page.GetRow (0)->GetNameEditor().getText(), "Fender Twin D4");
    EXPECT_FALSE (page.GetResetLink().isVisible());

    fieldsteps::SetText (page.GetPrefixEditor(), "FT");
    EXPECT_TRUE (session.namePrefixEdited);
    EXPECT_TRUE (page.GetResetLink().isVisible());
    EXPECT_EQ (page.GetRow (0)->GetNameEditor().getText(), "FT D4");
    fieldsteps::SetText (page.GetModelEditor(), "Deluxe");
    EXPECT_EQ (session.namePrefix, "FT") << "a typed prefix stays";
    EXPECT_GT (w.View().tabsChanged, 0);

    page.GetResetLink().onLinkClicked ("reset");
    EXPECT_FALSE (session.namePrefixEdited);
    EXPECT_EQ (session.namePrefix, "Fender Deluxe");
    EXPECT_EQ (page.GetPrefixEditor().getText(), "Fender Deluxe");
    EXPECT_FALSE (page.GetResetLink().isVisible());
}

TEST (CapturePageMetadataRealPointer, TypingInARowFieldRenamesButKeepsTheFieldsText)
{
    TabWindow w;
    if (! w.pointer.IsAvailable())
        GTEST_SKIP() << "no display";
    auto& page = w.Page();
    w.Session().make = "Fender";
    w.Session().model = "Twin";
    w.Session().namePrefix = "Fender Twin";
    w.Session().captures[0].expanded = true;
    page.Refresh();
    auto* row = page.GetRow (0);
    auto& knob = row->GetKnob (0);
    ASSERT_TRUE (knob.isShowing());
    ASSERT_TRUE (w.Focus (knob));
    fieldsteps::SetText (knob, " 6");
    EXPECT_EQ (w.Session().captures[0].knobs[0], " 6");
    EXPECT_EQ (row->GetNameEditor().getText(), "Fender Twin D6") << "the automatic name follows";
    EXPECT_EQ (knob.getText(), " 6") << "the field typed in keeps what was typed";

    // Escape in the name restores it and commits it unchanged.
    auto& name = row->GetNameEditor();
    ASSERT_TRUE (w.Focus (name));
    name.setText ("Half typed", juce::dontSendNotification);
    name.onEscapeKey();
    ASSERT_TRUE (DispatchUntil ([&] { return ! name.hasKeyboardFocus (false); }));
    EXPECT_EQ (name.getText(), "Fender Twin D6");
    EXPECT_TRUE (w.Session().captures[0].name.isEmpty());
}
} // namespace
