/*
 * Checks the view around its pages: where the parts sit, which tabs are locked or done, how
 * dialogs stack and close, and what is painted. Tests write the session directly and call
 * RefreshTabs where the tab buttons must follow, then move about with GoToTab, NextStep and
 * ShowTab. Dialogs go onto a stack whose top one takes Escape; a pressed panel leaves the stack at
 * once but is deleted later, from the message loop.
 */
#include "capture/view/NamCaptureView.h"

#include "capture/kit/KitFields.h"
#include "capture/tabs/SetupPage.h"
#include "capture/upload/Uploader.h"
#include "support/DispatchUntil.h"
#include "support/OffscreenRendering.h"

#include <gtest/gtest.h>

namespace
{
using BUTTON = ncu::DialogPanel::BUTTON;

// Tests press by index, so the order matters: 0 is Cancel and 1 runs the given action.
std::unique_ptr<ncu::DialogPanel> Panel (const juce::String& title, std::function<void()> action = nullptr)
{
    juce::Array<BUTTON> buttons;
    buttons.add ({ "Cancel", 0, nullptr, true, nullptr });
    buttons.add ({ "Go", 1, std::move (action), false, nullptr });
    return ncu::DialogPanel::CreateWithText (title, "Text", buttons, 500, false);
}

// Statuses are plain numbers here: 0 is an empty row, 2 recorded, 3 Training and 5 Failed, as the
// case names below have it.
ncu::SESSION::CAPTURE Row (int status)
{
    ncu::SESSION::CAPTURE row;
    row.status = status;
    return row;
}
} // namespace

TEST (NamCaptureView, AFreshSessionHasOneEmptyRowAndACopySharesTheRecording)
{
    ncu::SESSION session;
    ASSERT_EQ (session.captures.size(), 1u);
    const auto& row = session.captures[0];
    EXPECT_EQ (row.status, 0);
    EXPECT_FLOAT_EQ (row.peakDb, -120.0f);
    EXPECT_EQ (row.input, -1);
    EXPECT_EQ (row.bright, -1);
    EXPECT_DOUBLE_EQ (row.esr, -1.0);
    EXPECT_EQ (session.maxEpochs, 400);
    EXPECT_FLOAT_EQ (session.sensitivity, 50.0f);

    // Copying a session copies the shared pointer and not the samples, so copies are cheap, but a
    // change to the buffer through one of them shows in the other.
    session.captures[0].recording = std::make_shared<juce::AudioBuffer<float>> (1, 16);
    const ncu::SESSION copy = session;
    EXPECT_EQ (copy.captures[0].recording.get(), session.captures[0].recording.get());
}

TEST (NamCaptureView, HeaderTabsAndPagesSitWhereTheDesignHasThem)
{
    NamCaptureView view;
    EXPECT_EQ (view.getBounds(), juce::Rectangle<int> (0, 0, 1280, 932));
    EXPECT_EQ (view.GetTone3000Link().getBounds(), juce::Rectangle<int> (544, 28, 192, 29));
    // Tabs are 216 wide with a gap of 10, hence the step of 226. The last one starts at 22 + 904 =
    // 926 and ends at 1142.
    for (int i = 0; i < NamCaptureView::TAB_COUNT; ++i)
        EXPECT_EQ (view.GetTabButton (i).getBounds(), juce::Rectangle<int> (22 + 226 * i, 82, 216, 38)) << i;
    EXPECT_EQ (view.GetTabButton (4).getRight(), 1142);
    EXPECT_EQ (view.GetHelpLink().getBounds(), juce::Rectangle<int> (1208, 82, 50, 36));
    // The button is pinned by its right edge and top alone. The note's area follows its left edge:
    // 280 wide, ending 10 before the button.
    const auto signIn = view.GetSignInButton().getBounds();
    EXPECT_EQ (signIn.getRight(), 1280 - 22);
    EXPECT_EQ (signIn.getY(), 18);
    EXPECT_EQ (view.GetSignInNoteArea(), juce::Rectangle<int> (signIn.getX() - 290, 18, 280, 38));
    // The content starts at 118 although the tabs reach down to 82 + 38 = 120, so they overlap it
    // by 2. The height is what remains: 932 - 118 = 814.
    EXPECT_EQ (view.ContentArea(), juce::Rectangle<int> (0, 118, 1280, 814));
    EXPECT_EQ (view.GetSetupPage().getBounds(), view.ContentArea());
    EXPECT_TRUE (view.GetSetupPage().isVisible());
    // Every tip goes through the kit's property, which the view's tooltip window shows.
    EXPECT_EQ (ncu::GetTip (view.GetSignInButton()), "Sign in to TONE3000");
    EXPECT_EQ (ncu::GetTip (view.GetAccountChip()), "Account");
    EXPECT_TRUE (ncu::GetTip (view.GetTone3000Link()).startsWith ("Open "));
}

// The width is worked out from accountName at each call, so a new name counts at once. Forty wide
// letters would need far more than 260 and are cut off there.
TEST (NamCaptureView, AccountChipGrowsWithTheNameUpTo260)
{
    NamCaptureView::AccountChip chip;
    chip.accountName = "Al";
    EXPECT_LT (chip.GetIdealWidth(), 160);
    EXPECT_GE (chip.GetIdealWidth(), 78);
    chip.accountName = juce::String::repeatedString ("W", 40);
    EXPECT_EQ (chip.GetIdealWidth(), 260);
}

// Each session against every tab's lock and check mark, and where Next and the tab
// buttons lead from each tab.
TEST (NamCaptureView, TabsUnlockInOrderOfTheSessionsSteps)
{
    // make turns a fresh session into the one under test; locked and done are indexed by tab, from
    // 0 for Setup.
    struct CASE
    {
        const char* name;
        std::function<void (ncu::SESSION&)> make;
        std::array<bool, 5> locked, done;
    };
    const auto recorded = [] (ncu::SESSION& s) {
        s.settingsApplied = true;
        s.captures = { Row (2), Row (2) };
    };
    const auto packReady = [recorded] (ncu::SESSION& s) {
        recorded (s);
        s.make = "Fender";
        s.model = "Twin";
        s.tonePackVisited = true;
    };
    // Tab 0 and tab 4 are open in every case. Tab 1 waits for applied settings, tab 2 for rows
    // with a result or a chosen existing pack, and tab 3 for a pack that is ready. A check mark
    // asks for more than an open tab does.
    const CASE cases[] = {
        { "not applied", [] (ncu::SESSION&) {}, { false, true, true, true, false }, { false, false, false, false, false } },
        { "applied, nothing recorded", [] (ncu::SESSION& s) { s.settingsApplied = true; },
          { false, false, true, true, false }, { true, false, false, false, false } },
        { "a row Failed", [] (ncu::SESSION& s) {
              // A Failed row is enough to open tab 2, but it keeps the check mark off tab 1.
              s.settingsApplied = true;
              s.captures = { Row (2), Row (5) };
          }, { false, false, false, true, false }, { true, false, false, false, false } },
        { "all recorded", recorded, { false, false, false, true, false }, { true, true, false, false, false } },
        { "existing pack without rows", [] (ncu::SESSION& s) {
              // The rows are still the fresh session's single empty one, which keeps tab 2 locked
              // in the second case. Here the chosen pack opens it.
              s.settingsApplied = true;
              s.activity = 1;
              s.existingToneId = 7;
          }, { false, false, false, true, false }, { true, false, false, false, false } },
        { "pack ready", packReady, { false, false, false, false, false }, { true, true, true, false, false } },
        { "delivered with a row Training", [packReady] (ncu::SESSION& s) {
              packReady (s);
              s.trainedMovedToPack = true;
              // One row still in status 3 withholds the check mark from tab 3 even after delivery;
              // the last case is the same session without it.
              s.captures[1].status = 3;
          }, { false, false, false, false, false }, { true, true, true, false, false } },
        { "delivered", [packReady] (ncu::SESSION& s) {
              packReady (s);
              s.trainedMovedToPack = true;
          }, { false, false, false, false, false }, { true, true, true, true, false } },
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.name);
        NamCaptureView view;
        c.make (view.GetSession());
        // The session is plain data and tells nobody when it changes, so the buttons keep their
        // old locked and done values until this call.
        view.RefreshTabs();
        for (int i = 0; i < 5; ++i)
        {
            auto& tab = view.GetTabButton (i);
            EXPECT_EQ (tab.locked, c.locked[(size_t) i]) << "tab " << i;
            EXPECT_EQ (tab.done, c.done[(size_t) i]) << "tab " << i;
            EXPECT_EQ (tab.getMouseCursor() == juce::MouseCursor (juce::MouseCursor::NormalCursor), tab.locked) << i;
        }
        // Every tab that is not locked opens from Setup by its button; locked ones leave Setup.
        for (int n = 0; n < 5; ++n)
        {
            // Going back to Setup before each try makes a refusal visible: a locked tab leaves the
            // view at 0, not at whichever tab the previous pass opened.
            view.ShowTab (NamCaptureView::SETUP);
            view.GoToTab (n);
            EXPECT_EQ (view.GetCurrentTab(), c.locked[(size_t) n] ? 0 : n) << "tab " << n;
            EXPECT_EQ (view.GetDialogCount(), 0);
        }
    }
}

// Next is stricter than the tab button. With one row recorded and one Failed, the button of the
// Tone Pack tab is unlocked, as the table above has it, yet Next stays on Capture.
TEST (NamCaptureView, NextOnCaptureNeedsEveryRowRecordedWithoutFailures)
{
    NamCaptureView view;
    auto& s = view.GetSession();
    s.settingsApplied = true;
    s.captures = { Row (2), Row (5) };
    view.ShowTab (NamCaptureView::CAPTURE);
    view.NextStep (NamCaptureView::CAPTURE);
    EXPECT_EQ (view.GetCurrentTab(), NamCaptureView::CAPTURE);
    // No RefreshTabs follows this change, so NextStep has to judge by the session as it is now and
    // not by the button's state.
    s.captures[1].status = 2;
    view.NextStep (NamCaptureView::CAPTURE);
    EXPECT_EQ (view.GetCurrentTab(), NamCaptureView::TONE_PACK);
    EXPECT_TRUE (s.tonePackVisited);
    // The argument is the tab to step on from, not the current one: the view is on the Tone Pack
    // tab here, and stepping from Setup leads to Capture.
    view.NextStep (NamCaptureView::SETUP);
    EXPECT_EQ (view.GetCurrentTab(), NamCaptureView::CAPTURE);
}

TEST (NamCaptureView, AnExistingPackNotYetChosenAsksBeforeLeavingSetup)
{
    NamCaptureView view;
    auto& s = view.GetSession();
    // Activity 1 with existingToneId still 0 means that a pack is wanted but none is chosen. Going
    // to Setup itself asks nothing, as that is where it gets chosen.
    s.activity = 1;
    s.settingsApplied = true;
    view.RefreshTabs();
    view.GoToTab (NamCaptureView::SETUP);
    EXPECT_EQ (view.GetDialogCount(), 0);
    view.GoToTab (NamCaptureView::YOUR_CAPTURES);
    ASSERT_EQ (view.GetDialogCount(), 1);
    auto* dialog = view.GetTopDialog();
    ASSERT_EQ (dialog->GetButtonCount(), 2);
    EXPECT_EQ (dialog->GetButton (0)->getButtonText(), "Cancel");
    EXPECT_EQ (view.GetCurrentTab(), NamCaptureView::SETUP);
    EXPECT_EQ (dialog->GetCardBounds().getWidth(), 500);
    // Escape answers the question with Cancel, so the view stays on Setup.
    EXPECT_TRUE (view.keyPressed (juce::KeyPress (juce::KeyPress::escapeKey)));
    EXPECT_EQ (view.GetDialogCount(), 0);
    EXPECT_EQ (view.GetCurrentTab(), NamCaptureView::SETUP);
}

TEST (NamCaptureView, PressingTheTopDialogLeavesTheOneBelowAndDeletesItAfterTheTurn)
{
    NamCaptureView view;
    // A null panel is ignored, so it never counts as a dialog.
    view.ShowDialog (nullptr);
    EXPECT_EQ (view.GetDialogCount(), 0);
    view.ShowDialog (Panel ("FIRST"));
    auto* first = view.GetTopDialog();
    // A SafePointer turns null when its component is deleted, which lets the test see when that
    // happens without touching freed memory.
    juce::Component::SafePointer<ncu::DialogPanel> second;
    bool ran = false;
    view.ShowDialog (Panel ("SECOND", [&] {
        ran = true;
        // The pressed panel still lives while its action runs.
        EXPECT_NE (second.getComponent(), nullptr);
    }));
    // The action holds this variable by reference, so it must be set before the press, or the
    // check inside would find null.
    second = view.GetTopDialog();
    EXPECT_GT (view.getIndexOfChildComponent (second), view.getIndexOfChildComponent (first));
    EXPECT_GT (view.getIndexOfChildComponent (first), view.getIndexOfChildComponent (&view.GetTabButton (4)));
    second->Press (1);
    EXPECT_TRUE (ran);
    ASSERT_EQ (view.GetDialogCount(), 1);
    EXPECT_EQ (view.GetTopDialog(), first);
    // The panel is off the stack but still alive, because its own button's handler was running
    // during the press. Deleting it there would destroy objects still in use; the deletion waits
    // for a later message.
    EXPECT_NE (second.getComponent(), nullptr);
    ASSERT_TRUE (DispatchUntil ([&] { return second == nullptr; }));
}

TEST (NamCaptureView, AnActionThatOpensADialogLeavesOnlyThatOne)
{
    NamCaptureView view;
    // The action opens a notice while its own panel is being closed. Simply removing whatever is
    // on top after the action would take away the notice instead of FIRST.
    view.ShowDialog (Panel ("FIRST", [&] { view.ShowMessage ("NEXT", "Done."); }));
    view.GetTopDialog()->Press (1);
    ASSERT_EQ (view.GetDialogCount(), 1);
    auto* notice = view.GetTopDialog();
    ASSERT_EQ (notice->GetButtonCount(), 1);
    EXPECT_EQ (notice->GetButton (0)->getButtonText(), "OK");
    // A notice's only button is what Escape presses.
    EXPECT_TRUE (view.keyPressed (juce::KeyPress (juce::KeyPress::escapeKey)));
    EXPECT_EQ (view.GetDialogCount(), 0);
    // With no dialog left the key is reported as unused, so it can go on to another handler.
    EXPECT_FALSE (view.keyPressed (juce::KeyPress (juce::KeyPress::escapeKey)));
}

TEST (NamCaptureView, EscapeCancelsAConfirmationAndAHiddenTopFallsThrough)
{
    NamCaptureView view;
    int confirmed = 0, cancelled = 0;
    view.ShowConfirm ("SURE?", "Text", "Yes", [&] { ++confirmed; }, [&] { ++cancelled; });
    EXPECT_TRUE (view.keyPressed (juce::KeyPress (juce::KeyPress::escapeKey)));
    EXPECT_EQ (cancelled, 1);
    EXPECT_EQ (confirmed, 0);

    view.ShowConfirm ("SURE?", "Text", "Yes", [&] { ++confirmed; });
    // A hidden dialog must not react to a key for something the user can't see: Escape goes
    // unused, the dialog stays on the stack and its action doesn't run.
    view.GetTopDialog()->setVisible (false);
    EXPECT_FALSE (view.keyPressed (juce::KeyPress (juce::KeyPress::escapeKey)));
    EXPECT_EQ (view.GetDialogCount(), 1);
    EXPECT_EQ (confirmed, 0);
}

TEST (NamCaptureView, ADialogCoversTheHeaderAndStaysCentredBelowItAfterAResize)
{
    NamCaptureView view;
    // getComponentAt finds nothing in a component that isn't visible, so the last check depends on
    // this.
    view.setVisible (true);
    view.ShowMessage ("NOTE", "Text");
    auto* below = view.GetTopDialog();
    auto whole = Panel ("WHOLE");
    whole->coverTabs = true;
    view.ShowDialog (std::move (whole));
    auto* covering = view.GetTopDialog();

    view.setSize (1000, 700);
    // Both panels fill the whole view, header included; coverTabs changes only where the card is
    // centred. At a height of 700 that is 118 + 291 = 409 below the header, against 350 for the
    // covering one.
    for (auto* panel : { below, covering })
        EXPECT_EQ (panel->getBounds(), view.getLocalBounds());
    EXPECT_EQ (below->GetCardBounds().getCentre().y, 118 + (700 - 118) / 2);
    EXPECT_EQ (covering->GetCardBounds().getCentre().y, 700 / 2);
    EXPECT_EQ (below->GetCardBounds().getCentreX(), 500);
    // The header is under the panel: a click there is the panel's, never a tab's.
    EXPECT_EQ (view.getComponentAt (view.GetTabButton (1).getBounds().getCentre()), covering);
}

TEST (NamCaptureView, WithoutAHostThePagesGetTheDefaultsAndClosingCallsNothing)
{
    NamCaptureView view;
    int closed = 0;
    view.m_onClose = [&] { ++closed; };
    // Without a host there is nobody to restore the device, so closing must leave this flag set
    // and not claim that it was done.
    view.GetSession().deviceSettingsChanged = true;
    view.ApplySettings();
    EXPECT_FALSE (view.GetSession().settingsApplied);
    view.CloseNow();
    EXPECT_EQ (closed, 1);
    EXPECT_FALSE (view.isVisible());
    EXPECT_TRUE (view.GetSession().deviceSettingsChanged);
    EXPECT_FALSE (view.IsSignedIn());
    EXPECT_FALSE (view.WarnIfCaptureBusy ("RESET"));
    EXPECT_EQ (view.GetDialogCount(), 0);
}

TEST (NamCaptureView, TheLogoNamesTheTool)
{
    // Issue 116: the logo's frame held the letters "ALX", seen nowhere else; it names the window now.
    EXPECT_STREQ (NamCaptureView::kLogoText, "NAM CAPTURE");
    NamCaptureView view;
    // Pixels are counted with a wide tolerance because the edges of letters are blended with the
    // background; more than 20 near white is enough to show that text is there.
    const auto image = lfrender::Render (view);
    // The name runs on past where the three strokes ended, in white; the wave is blue.
    EXPECT_GT (lfrender::CountNear (image, { 112, 26, 44, 30 }, juce::Colours::white, 60), 20);
    EXPECT_TRUE (NamCaptureView::GetLogoTextArea().getRight() < 22 + 150) << "clear of the wave";
}

TEST (NamCaptureView, PaintsItsHeaderAndContentOffScreen)
{
    NamCaptureView view;
    view.GetSession().settingsApplied = true;
    // Applied settings give the first tab its check mark, sought in the last 26 pixels of that
    // tab, from 212 to 238. The tab at index 2 stays locked for lack of recorded rows; its offset
    // of 452 is 2 * 226.
    view.RefreshTabs();
    const auto image = lfrender::Render (view);
    EXPECT_TRUE (lfrender::Near (image.getPixelAt (5, 5), juce::Colours::black, 6));
    // The selected tab and the badge of the first step.
    EXPECT_TRUE (lfrender::Near (image.getPixelAt (22 + 100, 82 + 2), juce::Colour (0xff3a3a3a)));
    EXPECT_TRUE (lfrender::Near (image.getPixelAt (22 + 18, 82 + 18), juce::Colour (0xfff2b200), 8));
    EXPECT_GT (lfrender::CountNear (image, { 22 + 190, 82, 26, 36 }, juce::Colour (0xff7fd07f), 30), 4);
    // Tab 3 is locked: its badge is dimmed.
    EXPECT_TRUE (lfrender::Near (image.getPixelAt (22 + 452 + 18, 82 + 18), juce::Colour (0xff3a3a3a), 8));
}
