/*
 * Opens the capture view's dialogs through its public calls and checks their titles, texts, card
 * sizes and buttons, and what pressing a button does to the session, the engine and the host.
 * Tests that need no running engine use a bare view. Those that need a run build an EngineView,
 * start it with an entry of kRuns and assert the page's state before going on. The session belongs
 * to the view and is written directly, so a test sets its fields first and asks for the dialog
 * afterwards. The host rig keeps its calls in a list, which lets the tests compare their order as
 * well as their presence.
 */
#include "capture/view/NamCaptureView.h"

#include "capture/kit/FormattedText.h"
#include "capture/tabs/CapturePage.h"
#include "capture/tabs/SetupPage.h"
#include "capture/view/HelpBody.h"
#include "support/CaptureInfoRig.h"
#include "support/CaptureWindowRig.h"
#include "support/DispatchUntil.h"
#include "support/FakeTabHost.h"
#include "support/OffscreenRendering.h"
#include "support/RecordingWebPages.h"

#include <gtest/gtest.h>

namespace
{
// Compared word for word with the notice that each action refused during a run puts up.
const char* const kBusyText = "Stop the test, recording or playback on the Capture tab first.";

// A body of another type gives an empty string, so the caller's text comparison fails instead of
// reading through a null pointer.
juce::String BodyText (const ncu::DialogPanel& panel)
{
    auto* text = dynamic_cast<ncu::FormattedText*> (panel.GetBody());
    return text != nullptr ? text->GetText() : juce::String();
}

/** The view off-screen, kept with RW_SAVE_RENDERS; the top dialog's card is painted. */
juce::Image PaintTopDialog (NamCaptureView& view, const char* name)
{
    const auto image = lfrender::Render (view);
    SaveRender (image, name);
    // The top dialog is used unchecked, so a dialog must already be open when this is called.
    const auto card = view.GetTopDialog()->GetCardBounds();
    // Cards keep a 28 pixel margin around the body (740 wide for a body of 684), so a point 8
    // pixels in hits plain card colour and no text. EXPECT is needed here: a fatal ASSERT returns
    // without a value, which a function returning an image cannot do.
    EXPECT_TRUE (lfrender::Near (image.getPixelAt (card.getX() + 8, card.getCentreY()), juce::Colour (0xff191919), 3));
    return image;
}

// The other fields keep their defaults; the exit question is tested on the status alone.
ncu::SESSION::CAPTURE Row (int status)
{
    ncu::SESSION::CAPTURE row;
    row.status = status;
    return row;
}

/** A view on the scripted engine, settings applied and gear named, so the Capture tab can
    start each of its runs. */
struct EngineView
{
    EngineView()
    {
        // The host, and the engine with it, is attached before the session is filled in. The
        // fields are then written behind the pages' backs, so RefreshPages comes last to let them
        // take up the new values.
        host.Attach (view);
        auto& s = view.GetSession();
        s.settingsApplied = s.deviceSettingsChanged = true;
        s.make = "Fender";
        s.model = "Twin";
        s.sceneCheckDismissed = true;
        view.RefreshPages();
    }

    /** A level test that ended with the levels OK. */
    void PassTest()
    {
        // An ASSERT that fails in here leaves only this method, and the caller carries on. The
        // tests notice it because they check the page's state once the run should have started.
        page().OnTestClicked();
        ASSERT_EQ (engine.mode, ScriptedCaptureEngine::TEST);
        engine.End (true);
        ASSERT_TRUE (page().AreLevelsOk());
    }

    ncu::CapturePage& page() { return view.GetCapturePage(); }

    // The order of these members matters. The host takes the engine's address, and members are
    // destroyed in reverse, so the view goes first while the host and engine it is attached to
    // still exist.
    ScriptedCaptureEngine engine;
    RecordingCaptureHost host { &engine };
    NamCaptureView view;
};

/** Starts one of the Capture tab's runs. */
struct RUN
{
    const char* name;
    std::function<void (EngineView&)> start;
    // The state the page must be in as soon as start returns; the tests assert it so that they
    // cannot pass with nothing running.
    ncu::CapturePage::STATE state;
};

// The delayed start and the capture both need levels that passed a test, so they run PassTest
// first and differ only in the delay toggle.
const RUN kRuns[] = {
    { "level test", [] (EngineView& v) { v.page().OnTestClicked(); }, ncu::CapturePage::TESTING },
    { "delayed start", [] (EngineView& v) {
          v.PassTest();
          // The toggle is set silently, without its click handler; OnStartCapture finds it on and
          // goes to DELAYED instead of CAPTURING.
          v.page().GetDelayToggle().setToggleState (true, juce::dontSendNotification);
          v.page().OnStartCapture();
      }, ncu::CapturePage::DELAYED },
    { "capture", [] (EngineView& v) {
          v.PassTest();
          v.page().OnStartCapture();
      }, ncu::CapturePage::CAPTURING },
    { "playback", [] (EngineView& v) {
          // Playback needs no level test, just a row with something to play: row 0 gets a recorded
          // status and one channel of 480 samples.
          auto& row = v.view.GetSession().captures[0];
          row.status = ncu::kNotTrained;
          row.recording = std::make_shared<juce::AudioBuffer<float>> (1, 480);
          v.page().OnRowListen (0);
      }, ncu::CapturePage::PLAYING },
};
} // namespace

// The exit question grows a paragraph for each thing that closing loses or leaves behind,
// always in the same order.
TEST (NamCaptureViewInfo, ExitTextNamesWhatClosingLosesInOrder)
{
    // Each piece carries its own leading blank line, so an expected text is the question plus the
    // pieces that apply, joined in the order they are declared here.
    const juce::String question = "Exit the NAM Capture utility?";
    const juce::String restored = "\n\nYour Vortane III System Settings and edit buffer contents will be restored to "
                                  "what they were before NAM Capture setup.";
    const juce::String lostOne = "\n\n1 recorded capture has not been uploaded and will be lost.";
    const juce::String lostTwo = "\n\n2 recorded captures have not been uploaded and will be lost.";
    const juce::String packChanges = "\n\nUnsaved changes to this Tone Pack will be lost.";
    const juce::String training = "\n\nTraining continues on TONE3000. When it finishes, the captures that trained "
                                  "are in Your Captures, ready to install.";
    const auto renamedPack = [] (ncu::SESSION& s) {
        s.activity = 1;
        s.existingToneId = 7;
        // Model 60 is called A and has the new name B waiting, which is enough to count as an
        // unsaved change to the pack.
        s.existing = { { 60, "A", "", -1.0, "B", false } };
    };
    // The cases first set off each paragraph alone and then all together. In "one recorded" the
    // row with status 0 does not count, so the text is singular. In the last case the training row
    // sits between two recorded ones and the count is still 2, not 3.
    const std::tuple<const char*, std::function<void (ncu::SESSION&)>, juce::String> cases[] = {
        { "nothing pending", [] (ncu::SESSION&) {}, question },
        { "settings changed", [] (ncu::SESSION& s) { s.deviceSettingsChanged = true; }, question + restored },
        { "one recorded", [] (ncu::SESSION& s) { s.captures = { Row (ncu::kNotTrained), Row (0) }; },
          question + lostOne },
        { "two recorded", [] (ncu::SESSION& s) { s.captures = { Row (ncu::kNotTrained), Row (ncu::kNotTrained) }; },
          question + lostTwo },
        { "pending pack changes", renamedPack, question + packChanges },
        { "a row training", [] (ncu::SESSION& s) { s.captures = { Row (ncu::kTraining) }; }, question + training },
        { "all four", [renamedPack] (ncu::SESSION& s) {
              renamedPack (s);
              s.deviceSettingsChanged = true;
              s.captures = { Row (ncu::kNotTrained), Row (ncu::kTraining), Row (ncu::kNotTrained) };
          }, question + restored + lostTwo + packChanges + training },
    };
    for (const auto& [name, make, expected] : cases)
    {
        SCOPED_TRACE (name);
        // A new host and view for each case keep dialogs, recorded calls and session fields from
        // leaking into the next one.
        RecordingCaptureHost host;
        NamCaptureView view;
        host.Attach (view);
        make (view.GetSession());
        // Kept to show later that cancelling drops no rows.
        const auto before = view.GetSession().captures.size();
        view.RequestClose();
        // Fatal, because GetTopDialog is dereferenced on the next line.
        ASSERT_EQ (view.GetDialogCount(), 1);
        auto& exit = *view.GetTopDialog();
        EXPECT_EQ (exit.GetTitle(), "EXIT NAM CAPTURE");
        EXPECT_EQ (BodyText (exit), expected);
        EXPECT_EQ (exit.GetCardBounds().getWidth(), 540);
        ASSERT_EQ (exit.GetButtonCount(), 2);
        EXPECT_EQ (exit.GetButton (0)->getButtonText(), "Cancel");
        EXPECT_EQ (exit.GetButton (1)->getButtonText(), "Exit");
        // Escape cancels and leaves everything as it was.
        EXPECT_TRUE (view.keyPressed (juce::KeyPress (juce::KeyPress::escapeKey)));
        EXPECT_EQ (view.GetDialogCount(), 0);
        // Asking the question touches nothing on the host; restoring waits for the Exit button.
        EXPECT_TRUE (host.calls.isEmpty());
        EXPECT_EQ (view.GetSession().captures.size(), before);
    }
}

TEST (NamCaptureViewInfo, TwoCloseRequestsStackTwoQuestionsThatAnswerEachOnTheirOwn)
{
    RecordingCaptureHost host;
    NamCaptureView view;
    host.Attach (view);
    // Shown first, so that the view hiding itself on exit can be observed at the end.
    view.setVisible (true);
    int closes = 0;
    view.m_onClose = [&] { ++closes; };
    view.GetSession().deviceSettingsChanged = true;
    view.RequestClose();
    // Kept to prove that the question left after the click is this same dialog and not a rebuilt
    // one.
    auto* first = view.GetTopDialog();
    view.RequestClose();
    ASSERT_EQ (view.GetDialogCount(), 2);
    // A click outside the card cancels the top one.
    auto* top = view.GetTopDialog();
    // Five pixels from the left and bottom edges, well clear of the centred card.
    const juce::Point<float> outside (5.0f, (float) view.getHeight() - 5.0f);
    // The event is built by hand and passed straight to the dialog, so neither a real mouse nor
    // the message loop is involved.
    top->mouseDown (juce::MouseEvent (juce::Desktop::getInstance().getMainMouseSource(), outside, {}, 0.0f, 0.0f, 0.0f,
                                      0.0f, 0.0f, top, top, juce::Time::getCurrentTime(), outside,
                                      juce::Time::getCurrentTime(), 1, false));
    ASSERT_EQ (view.GetDialogCount(), 1);
    EXPECT_EQ (view.GetTopDialog(), first);
    EXPECT_TRUE (host.calls.isEmpty());
    EXPECT_TRUE (view.isVisible());

    // Button 1 is Exit and button 0 Cancel. The host has to restore the device before it is told
    // that the view closed.
    first->Press (1);
    EXPECT_EQ (host.calls, juce::StringArray ({ "restore", "closed" }));
    EXPECT_EQ (closes, 1);
    EXPECT_FALSE (view.isVisible());
    // The flag is what adds the restore paragraph, so it must be cleared once the device has been
    // restored.
    EXPECT_FALSE (view.GetSession().deviceSettingsChanged);
}

// Exit during a run used to restore the device under the running engine and lose the take
// without a word: the Capture tab and the engine stop first, as they do for Apply.
TEST (NamCaptureViewInfo, ExitStopsTheCaptureTabsRunBeforeTheDeviceIsRestored)
{
    for (const auto& run : kRuns)
    {
        SCOPED_TRACE (run.name);
        // Every run gets its own engine, host and view, since exiting closes the view.
        EngineView v;
        run.start (v);
        ASSERT_EQ (v.page().GetState(), run.state);
        v.view.ShowExit();
        v.view.GetTopDialog()->Press (1);
        // EngineView sets deviceSettingsChanged, which is why a restore is expected for every run,
        // the playback included.
        EXPECT_EQ (v.host.calls, juce::StringArray ({ "restore", "closed" }));
        EXPECT_EQ (v.page().GetState(), ncu::CapturePage::IDLE);
        EXPECT_FALSE (v.engine.IsRunning());
        // A stopped capture must not leave its row marked as still recording.
        EXPECT_NE (v.view.GetSession().captures[0].status, ncu::kRecording);
    }
}

TEST (NamCaptureViewInfo, SetupGatesAndAudioSettingsRefuseWhileTheCaptureTabRuns)
{
    for (const auto& run : kRuns)
    {
        SCOPED_TRACE (run.name);
        EngineView v;
        // With a panel height the engine does have settings to show, so a refusal below can only
        // come from the run and not from a missing panel.
        v.engine.panelHeight = 300;
        auto& s = v.view.GetSession();
        // An existing pack is in use, which gives ChooseNewTonePack something to change if it
        // failed to refuse.
        s.activity = 1;
        s.existingToneId = 7;
        run.start (v);
        // A baseline, so the later check is about panels asked for by the refused action and not
        // by the start of the run.
        const int panelsAsked = v.engine.panelsAsked;

        // CanChangeCaptureType is more than a query: when it answers false it has also put up the
        // notice. The other two return nothing and are judged by the dialog alone.
        const std::pair<const char*, std::function<void()>> actions[] = {
            { "CAPTURE TYPE", [&] { EXPECT_FALSE (v.view.CanChangeCaptureType()); } },
            { "TONE PACK", [&] { v.view.ChooseNewTonePack(); } },
            { "AUDIO SETTINGS", [&] { v.view.ShowAudioSettings(); } },
        };
        for (const auto& [title, action] : actions)
        {
            action();
            // Exactly one dialog also proves that the previous round's notice was closed.
            ASSERT_EQ (v.view.GetDialogCount(), 1) << title;
            EXPECT_EQ (v.view.GetTopDialog()->GetTitle(), title);
            EXPECT_EQ (BodyText (*v.view.GetTopDialog()), kBusyText);
            // Closes the notice; otherwise the next action would find two dialogs stacked.
            v.view.GetTopDialog()->PressDefault();
        }
        EXPECT_EQ (v.engine.panelsAsked, panelsAsked) << "no settings panel while a run goes";
        EXPECT_EQ (s.activity, 1);
        EXPECT_EQ (s.existingToneId, 7);
        EXPECT_EQ (v.page().GetState(), run.state);

        // The Setup tab's own radio asks first, and the type stays.
        auto* pedal = FindButton (v.view.GetSetupPage(), "Pedal");
        ASSERT_NE (pedal, nullptr);
        // Imitates a click in two steps, as the button would have changed its state before calling
        // onClick.
        pedal->setToggleState (true, juce::dontSendNotification);
        pedal->onClick();
        // Type 0 was set before the click and a pedal is type 1, so 0 shows that the click changed
        // nothing.
        EXPECT_EQ (s.captureKind, 0);
        ASSERT_EQ (v.view.GetDialogCount(), 1);
        EXPECT_EQ (v.view.GetTopDialog()->GetTitle(), "CAPTURE TYPE");
        v.view.GetTopDialog()->PressDefault();
        // The refusals left the run going, so it is ended before the view, host and engine are
        // torn down.
        v.view.StopActivity();
        v.engine.Stop();
    }
}

TEST (NamCaptureViewInfo, AudioSettingsShowTheEnginesPanelOrSayThereAreNone)
{
    {
        // No host is attached at all, so the view has no engine to ask and must still answer with
        // a notice.
        NamCaptureView view;
        view.ShowAudioSettings();
        ASSERT_EQ (view.GetDialogCount(), 1);
        EXPECT_EQ (view.GetTopDialog()->GetTitle(), "AUDIO SETTINGS");
        EXPECT_EQ (BodyText (*view.GetTopDialog()), "There are no audio settings for this device.");
        EXPECT_EQ (view.GetTopDialog()->GetCardBounds().getWidth(), 500);
    }
    // Now there is an engine, but its panel height is still the default, and the answer is the
    // same notice.
    ScriptedCaptureEngine engine;
    RecordingCaptureHost host (&engine);
    NamCaptureView view;
    host.Attach (view);
    view.ShowAudioSettings();
    ASSERT_EQ (view.GetDialogCount(), 1);
    EXPECT_EQ (BodyText (*view.GetTopDialog()), "There are no audio settings for this device.");
    view.GetTopDialog()->PressDefault();

    engine.panelHeight = 300;
    view.ShowAudioSettings();
    ASSERT_EQ (view.GetDialogCount(), 1);
    auto& dialog = *view.GetTopDialog();
    EXPECT_EQ (dialog.GetTitle(), "AUDIO SETTINGS");
    ASSERT_NE (dialog.GetBody(), nullptr);
    EXPECT_EQ (dialog.GetBody()->getName(), "Audio settings");
    // The card is 640 wide and keeps 28 pixels free on each side: 640 - 56 = 584.
    EXPECT_EQ (dialog.GetBody()->getWidth(), 584);
    EXPECT_EQ (dialog.GetBodyHeight(), 300);
    EXPECT_EQ (dialog.GetCardBounds().getWidth(), 640);
    ASSERT_EQ (dialog.GetButtonCount(), 1);
    EXPECT_EQ (dialog.GetButton (0)->getButtonText(), "Done");
    EXPECT_TRUE (view.keyPressed (juce::KeyPress (juce::KeyPress::escapeKey)));
    EXPECT_EQ (view.GetDialogCount(), 0);
}

TEST (NamCaptureViewInfo, TheRequiredSettingsNoteWidensInStepsOfTenUpTo1200)
{
    // Each rule stands in for the text measurement and answers whether a lone word is left at the
    // width it is given.
    const std::pair<const char*, std::function<bool (int)>> rules[] = {
        { "never a lone word", [] (int) { return false; } },
        { "lone words below 800", [] (int w) { return w < 800; } },
        { "always a lone word", [] (int) { return true; } },
    };
    // The rule is asked about the text width, 56 less than the card. With lone words below 800, a
    // card of 850 gives 794 and fails, while 860 gives 804 and passes. With no lone word the
    // starting width of 740 stands, and with one at every width the search ends at 1200.
    const int expected[] = { 740, 860, 1200 };
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ (NamCaptureView::FitNoteWidth (rules[i].second), expected[i]) << rules[i].first;

    NamCaptureView view;
    view.ShowRequiredSettings();
    ASSERT_EQ (view.GetDialogCount(), 1);
    auto& note = *view.GetTopDialog();
    EXPECT_EQ (note.GetTitle(), "REQUIRED SETTINGS");
    EXPECT_TRUE (note.centreButtons);
    // The real width depends on how the font measures, so the range and the step are checked
    // instead of one number.
    const int width = note.GetCardBounds().getWidth();
    EXPECT_GE (width, 740);
    EXPECT_LE (width, 1200);
    EXPECT_EQ ((width - 740) % 10, 0);

    auto* body = note.GetBody();
    ASSERT_NE (body, nullptr);
    ASSERT_EQ (body->getNumChildComponents(), 2);
    auto* intro = dynamic_cast<ncu::FormattedText*> (body->getChildComponent (0));
    auto* bullets = dynamic_cast<ncu::FormattedText*> (body->getChildComponent (1));
    ASSERT_NE (intro, nullptr);
    ASSERT_NE (bullets, nullptr);
    EXPECT_EQ (intro->GetParagraphCount(), 2);
    EXPECT_TRUE (intro->GetText().contains ("edit buffer of the Vortane."));
    ASSERT_EQ (bullets->GetParagraphCount(), 7);
    // A name in braces is a placeholder and must have been replaced before the text is shown.
    EXPECT_FALSE (bullets->GetText().contains ("{usb78}"));
    EXPECT_TRUE (bullets->GetParagraphText (6).getText().endsWith (": INPUT 2 (to record the connected gear)"));
    // The arrow is written as UTF-8 bytes and wrapped in CharPointer_UTF8, because juce::String
    // expects plain ASCII from a bare char pointer.
    EXPECT_EQ (bullets->GetParagraphText (0).getText(),
               juce::String (juce::CharPointer_UTF8 ("USB Output 1/2 \xe2\x86\x92 OUT 1 (to optionally play recorded audio at OUT 1)")));

    // The width chosen is the first without a lone word (or the largest).
    const int textWidth = width - 56;
    // At 1200 the search has hit its limit and a lone word may remain, so there is nothing to
    // check.
    if (width < 1200)
    {
        EXPECT_FALSE (intro->HasOrphanWord (textWidth) || bullets->HasOrphanWord (textWidth));
    }
    // One step narrower must still have had a lone word, or the search went too far. At 740 no
    // narrower width exists to compare.
    if (width > 740)
    {
        EXPECT_TRUE (intro->HasOrphanWord (textWidth - 10) || bullets->HasOrphanWord (textWidth - 10));
    }
    EXPECT_EQ (intro->getBounds(), juce::Rectangle<int> (0, 0, textWidth, intro->HeightForWidth (textWidth)));
    // The bullets follow the intro after a gap of 16, and the body ends with them, so a change of
    // wording in either moves the dialog's height.
    EXPECT_EQ (bullets->getY(), intro->getBottom() + 16);
    EXPECT_EQ (note.GetBodyHeight(), bullets->getBottom());
    // Centred under the texts.
    EXPECT_EQ (note.GetButton (0)->getBounds().getCentreX(), note.GetCardBounds().getCentreX());
    view.setVisible (true);
    SaveRender (lfrender::Render (view), "capture-required-settings");
}

TEST (NamCaptureViewInfo, TheTonePackNoticeExplainsInThreeParagraphs)
{
    NamCaptureView view;
    // The page's callback is called directly, which also proves that the view has connected it.
    view.GetTonePackPage().onFaq();
    ASSERT_EQ (view.GetDialogCount(), 1);
    auto& notice = *view.GetTopDialog();
    EXPECT_EQ (notice.GetTitle(), "WHAT IS A TONE PACK?");
    EXPECT_EQ (notice.GetCardBounds().getWidth(), 500);
    auto* text = dynamic_cast<ncu::FormattedText*> (notice.GetBody());
    ASSERT_NE (text, nullptr);
    // Fatal, because paragraph 2 is read below.
    ASSERT_EQ (text->GetParagraphCount(), 3);
    EXPECT_TRUE (text->GetParagraphText (0).getText().startsWith ("On TONE3000, a Tone Pack is a collection"));
    EXPECT_EQ (text->GetParagraphText (2).getText(), "Even when you create only one capture, it belongs to a Tone Pack.");
}

// Help: the dialog is 740 wide with its body laid out for 684; the support address goes to
// the mail handler and the help page to the browser. The picture is kept with RW_SAVE_RENDERS.
TEST (NamCaptureViewInfo, HelpOpensFromTheHeaderAndItsLinksLeaveThroughWebPages)
{
    // Takes the place of opening pages for the whole test and keeps the addresses, so no browser
    // or mail program starts.
    RecordingWebPages pages;
    NamCaptureView view;
    view.setVisible (true);
    view.GetHelpLink().triggerClick();
    // JUCE's triggerClick only posts a message, so the dialog appears once the message loop has
    // run.
    ASSERT_TRUE (DispatchUntil ([&] { return view.GetDialogCount() == 1; }));
    auto& help = *view.GetTopDialog();
    EXPECT_EQ (help.GetTitle(), "NAM CAPTURE HELP");
    EXPECT_EQ (help.GetCardBounds().getWidth(), 740);
    auto* body = dynamic_cast<NamCaptureView::HelpBody*> (help.GetBody());
    ASSERT_NE (body, nullptr);
    EXPECT_EQ (body->getWidth(), 684);
    EXPECT_EQ (help.GetBodyHeight(), body->getHeight());
    // Taller than the area below the header, it lies over the header instead of running off.
    EXPECT_TRUE (view.getLocalBounds().contains (help.GetCardBounds()));
    // The card may cover the tabs exactly when it is taller than the content area; the flag must
    // agree in both directions.
    EXPECT_TRUE (help.coverTabs == (help.GetCardBounds().getHeight() > view.ContentArea().getHeight()));
    if (! help.coverTabs)
    {
        EXPECT_GE (help.GetCardBounds().getY(), view.ContentArea().getY());
    }

    auto& links = body->GetLinks();
    ASSERT_EQ (links.GetParagraphCount(), 2);
    // Paragraph 0 holds the help page's link and paragraph 1 the mail link; both lists are checked
    // for size before they are indexed.
    ASSERT_EQ (links.GetLinks (1).size(), 1u);
    EXPECT_EQ (links.GetLinks (1)[0].target, juce::String ("mailto:") + NamCaptureView::HelpBody::kSupportMail);
    ASSERT_EQ (links.GetLinks (0).size(), 1u);
    links.onLinkClicked (links.GetLinks (0)[0].target);
    links.onLinkClicked (links.GetLinks (1)[0].target);
    EXPECT_EQ (pages.opened, juce::StringArray (juce::String (NamCaptureView::HelpBody::kHelpPage),
                                                juce::String ("mailto:") + NamCaptureView::HelpBody::kSupportMail));

    const auto image = PaintTopDialog (view, "capture-help");
    // The image shows the whole view, so areas given in the body's coordinates are converted
    // before a pixel is read.
    const auto divider = view.getLocalArea (body, body->GetDividerArea());
    EXPECT_TRUE (lfrender::Near (image.getPixelAt (divider.getCentreX(), divider.getY()), juce::Colour (0xff2a2a2a), 3));
    // Glyph edges blend into the background, hence the wide tolerance of 40. More than 20 matching
    // pixels shows that a heading was really drawn.
    EXPECT_GT (lfrender::CountNear (image, view.getLocalArea (body, body->GetHeadingArea()), juce::Colour (0xffcccccc), 40),
               20);

    // One press of OK, or Escape, closes it.
    EXPECT_TRUE (view.keyPressed (juce::KeyPress (juce::KeyPress::escapeKey)));
    EXPECT_EQ (view.GetDialogCount(), 0);
}

TEST (NamCaptureViewInfo, PaintsTheExitQuestionOverTheContent)
{
    NamCaptureView view;
    view.setVisible (true);
    view.GetSession().deviceSettingsChanged = true;
    view.GetSession().captures = { Row (ncu::kNotTrained) };
    view.ShowExit();
    const auto image = PaintTopDialog (view, "capture-exit");
    auto& exit = *view.GetTopDialog();
    const auto card = exit.GetCardBounds();
    // The content runs from y 118 to 932, so its centre is 118 + 407 = 525; one pixel is allowed
    // for rounding.
    EXPECT_NEAR (card.getCentreY(), 118 + (932 - 118) / 2, 1);
    // The Exit button is the navy one, right-aligned; Cancel the dark one beside it.
    const auto exitButton = exit.GetButton (1)->getBounds();
    EXPECT_EQ (exitButton.getRight(), card.getRight() - 28);
    // Six pixels in from the button's left edge, so the sample meets its fill and not the label.
    EXPECT_TRUE (lfrender::Near (image.getPixelAt (exitButton.getX() + 6, exitButton.getCentreY()),
                                 juce::Colour (0xff0d1b2e), 6));
}
