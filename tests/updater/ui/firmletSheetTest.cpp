/*
 * Drives a modal sheet from its block layout and painted pixels to its modal result, and the free
 * functions that pick between a sheet and a fallback alert. A FirmletSheetHost is the registered
 * host for as long as it lives; LaidOut puts a sheet over its area with no modal state, so that
 * geometry and colours can be read directly. ModalCatch instead enters a modal state and keeps the
 * number it ends with. Results come through the message loop, so a test has to pump it with Settle
 * or DispatchUntil before it looks. The two tests that need a host on screen skip themselves where
 * there is no display.
 */
#include "updater/ui/firmletSheet.h"
#include "updater/ui/FirmletLookAndFeel.h"
#include "widgets/RectTextButton.h"

#include "support/DispatchUntil.h"
#include "support/WaitFor.h"
#include "support/FirmletSheetRig.h"
#include "support/OffscreenRendering.h"

#include <gtest/gtest.h>

#include <atomic>
#include <optional>

namespace
{
const juce::Colour kOrange (0xfff47125), kPanel (0xff262626);
const auto kInfo = juce::MessageBoxIconType::InfoIcon;

/** Runs the message loop until everything posted so far has been handled. */
void Settle()
{
    bool done = false;
    // Posted callbacks run in the order they were posted, so once this one has run the earlier
    // ones have too. What those post in turn may still be waiting.
    juce::MessageManager::callAsync ([&done] { done = true; });
    DispatchUntil ([&done] { return done; });
}

juce::String TextOf (juce::Button* b)
{
    // The cast gives null for a null button as well as for another button class, so a missing
    // button shows up as a failed text comparison and not as a crash.
    auto* r = dynamic_cast<RectTextButton*> (b);
    return r != nullptr ? r->GetLayerText (0, false) : juce::String ("<none>");
}

/** A sheet laid out over the (off-screen) host. */
struct LaidOut
{
    // The sheet starts at 0, 0 and covers the whole host, so panel positions read from it are host
    // positions as well.
    explicit LaidOut (FirmletSheetHost& h) : rig (h) { sheet.setBounds (h.host.getLocalBounds()); }
    juce::Image Paint()
    {
        // Blocks and buttons may have been added since the last layout, so the layout is redone
        // before the pixels are taken.
        sheet.LayoutContent();
        return lfrender::Render (sheet);
    }
    FirmletSheetHost& rig;
    firmletSheet sheet;
};

/** The sheet in a modal state of its own (no loop), its result caught. */
struct ModalCatch
{
    explicit ModalCatch (firmletSheet& s) : sheet (s)
    {
        // The last false leaves deletion to the test, which owns the sheet. The callback writes
        // through this object, so the object must not go before the callback has run or the modal
        // state has ended.
        sheet.enterModalState (false, juce::ModalCallbackFunction::create ([this] (int r) { result = r; }), false);
    }
    ~ModalCatch()
    {
        // The false asks whether the sheet is modal at all, not whether it is the foremost modal
        // component.
        if (sheet.isCurrentlyModal (false))
            sheet.exitModalState (-1);
        // Ending a modal state delivers its callback on a later turn of the loop; running that
        // turn here lets it write to a result that still exists.
        Settle();
    }
    std::optional<int> Wait()
    {
        // If the wait ends without a result the optional stays empty, and comparing it with a
        // number then fails the test.
        DispatchUntil ([this] { return result.has_value(); });
        return result;
    }
    firmletSheet& sheet;
    // Empty means "not ended yet", which a plain int could not tell from 0, the result of Cancel.
    std::optional<int> result;
};
} // namespace

TEST (firmletSheet, ButtonsSitOnTheirAnchorsBelowTheBlocks)
{
    FirmletSheetHost rig;
    {
        LaidOut s (rig);
        s.sheet.SetButtons ("OK", {});
        // With no blocks the panel is 66 high and the button face sits 20 below its top (226 + 20
        // = 246) and 160 in from its left edge (334 + 160 = 494).
        EXPECT_EQ (s.sheet.LayoutContent(), juce::Rectangle<int> (334, 226, 400, 66));
        auto* ok = s.sheet.GetPrimaryButton();
        ASSERT_NE (ok, nullptr);
        // The skin's face starts 3 pixels inside the button, at the anchor.
        EXPECT_EQ (ok->getPosition() + juce::Point<int> (3, 3), juce::Point<int> (494, 246));
        // An empty cancel text makes no button at all, so callers have to expect null here.
        EXPECT_EQ (s.sheet.GetCancelButton(), nullptr);
    }
    {
        LaidOut s (rig);
        s.sheet.AddParagraph ("Send it?");
        s.sheet.SetButtons ("Send", "Cancel");
        const auto panel = s.sheet.LayoutContent();
        // The panel's top depends on its contents, so it is read back. A one-line paragraph takes
        // the button row from 20 to 58 below that top, and two buttons stand at 113 and 207 from
        // the left edge in place of the single one at 160.
        const int row = panel.getY() + 40 + 18;
        EXPECT_EQ (s.sheet.GetCancelButton()->getPosition() + juce::Point<int> (3, 3), juce::Point<int> (447, row));
        EXPECT_EQ (s.sheet.GetPrimaryButton()->getPosition() + juce::Point<int> (3, 3), juce::Point<int> (541, row));
        EXPECT_EQ (TextOf (s.sheet.GetPrimaryButton()), "Send");
        EXPECT_EQ (TextOf (s.sheet.GetCancelButton()), "Cancel");
    }
}

TEST (firmletSheet, ControlRowsPlaceTheirComponentsAfterTheLabel)
{
    FirmletSheetHost rig;
    LaidOut s (rig);
    // Declared after the sheet and so destroyed before it; a juce component takes itself out of
    // its parent when it goes.
    juce::ComboBox bank;
    bank.setSize (120, 20);
    s.sheet.AddHeading ("SEND BANK FILE");
    // The null entry must be passed over without disturbing the row.
    s.sheet.AddControlRow ("Send to", { &bank, nullptr });
    const auto panel = s.sheet.LayoutContent();
    EXPECT_EQ (bank.getParentComponent(), &s.sheet);
    const auto font = MakeFirmletFont (GetFirmletTypeface (&rig.skin.store, "regular"), 16.4f);
    // The label's width depends on the typeface, so it is measured with the same font and size,
    // rounded up, and put between the 24 before the label and the 12 after it.
    EXPECT_EQ (bank.getX(), 334 + 24 + (int) std::ceil (font.getStringWidthFloat ("Send to")) + 12);
    EXPECT_EQ (bank.getY(), panel.getY() + 54 + 3);
}

TEST (firmletSheet, BoldRunsAndActionParagraphsDrawInOrange)
{
    FirmletSheetHost rig;
    struct CASE
    {
        const char* text;
        bool action;
        bool orange;
    };
    // One bold run is enough to bring in orange, the action flag colours a paragraph that has no
    // markup, and plain text must have none.
    const CASE cases[] = { { "a **b** c", false, true }, { "plain words", false, false }, { "Reboot now.", true, true } };
    for (const auto& c : cases)
    {
        LaidOut s (rig);
        s.sheet.AddParagraph (c.text, c.action);
        const auto image = s.Paint();
        const auto panel = s.sheet.GetPanel();
        // Glyph edges blend into the panel, so the count is taken with a tolerance and compared
        // with zero, not with an exact number.
        EXPECT_EQ (lfrender::CountNear (image, panel, kOrange, 30) > 0, c.orange) << c.text;
        // A point above the text shows that the panel was really painted; without it an empty
        // image would pass the case that expects no orange.
        EXPECT_EQ (image.getPixelAt (panel.getX() + 200, panel.getY() + 4), kPanel);
        // The dimmed layer over the rest of the host.
        EXPECT_TRUE (lfrender::Near (image.getPixelAt (5, 5), juce::Colours::black.withAlpha (0.55f), 3));
    }
}

TEST (firmletSheet, AWordWiderThanThePanelIsClippedAtItsTextEdge)
{
    FirmletSheetHost rig;
    LaidOut s (rig);
    // Sixty letters without a space offer no place to break, so the word stays on one line and has
    // to be cut at the text edge.
    s.sheet.AddParagraph (juce::String::repeatedString ("W", 60));
    const auto image = s.Paint();
    ASSERT_EQ (s.sheet.GetBlocks()[0].lines.size(), 1u);
    const auto panel = s.sheet.GetPanel();
    // From the text edge to the panel's outline, in its last column.
    const juce::Rectangle<int> beyond (panel.getX() + kSheetTextRight, panel.getY() + 20, 23, 20);
    // With a tolerance of 0 each of the 23 x 20 = 460 pixels must be exactly the panel's colour.
    EXPECT_EQ (lfrender::CountNear (image, beyond, kPanel, 0), beyond.getWidth() * beyond.getHeight());
    // Text must be found just left of the edge, or the blank strip beside it would prove nothing
    // about clipping.
    EXPECT_GT (lfrender::CountNear (image, { panel.getX() + 300, panel.getY() + 20, 76, 20 }, juce::Colour (0xffaaaaaa), 20),
               0);
}

TEST (firmletSheet, EscapeGivesOneOnAMessageAndZeroWithCancel)
{
    FirmletSheetHost rig;
    struct CASE
    {
        const char* cancel;
        int result;
    };
    // Escape gives the same result as OK when there is nothing to cancel, and 0 as soon as a
    // cancel button exists.
    for (const auto& c : { CASE { "", 1 }, CASE { "Cancel", 0 } })
    {
        firmletSheet sheet;
        sheet.SetButtons ("OK", c.cancel);
        ModalCatch modal (sheet);
        EXPECT_TRUE (sheet.keyPressed (juce::KeyPress (juce::KeyPress::escapeKey)));
        EXPECT_EQ (modal.Wait(), c.result) << "cancel '" << c.cancel << "'";
    }
}

TEST (firmletSheet, ReturnIsConsumedButDoesNothingWhileThePrimaryIsDisabled)
{
    FirmletSheetHost rig;
    firmletSheet sheet;
    sheet.SetButtons ("Send", "Cancel");
    sheet.SetPrimaryEnabled (false);
    {
        ModalCatch modal (sheet);
        EXPECT_TRUE (sheet.keyPressed (juce::KeyPress (juce::KeyPress::returnKey)));
        // A result would arrive on a later turn, so its absence means something only after the
        // loop has run.
        Settle();
        EXPECT_FALSE (modal.result.has_value());
        EXPECT_TRUE (sheet.isCurrentlyModal (false));
        // A key the sheet has no use for is handed back as not consumed.
        EXPECT_FALSE (sheet.keyPressed (juce::KeyPress ('x', 0, 'x')));

        // Still the same modal state: enabling the button is enough for the next Return to end it
        // with 1.
        sheet.SetPrimaryEnabled (true);
        EXPECT_TRUE (sheet.keyPressed (juce::KeyPress (juce::KeyPress::returnKey)));
        EXPECT_EQ (modal.Wait(), 1);
    }
    // The buttons end it too.
    ModalCatch modal (sheet);
    // triggerClick posts the click, so both the click and the result it causes are delivered
    // inside Wait.
    sheet.GetCancelButton()->triggerClick();
    EXPECT_EQ (modal.Wait(), 0);
}

TEST (firmletSheet, AHostThatIsNotShowingAsksTheFallback)
{
    FirmletSheetHost rig; // never on screen
    RecordingAlertFallback fallback;
    // The question takes this prepared answer; the two messages after it need none.
    fallback.AnswerNext (true);
    EXPECT_FALSE (firmletSheet::IsHostShowing());
    EXPECT_TRUE (ShowSheetOkCancel (kInfo, "Rigwright III", "Go on?"));
    ShowSheetMessage (kInfo, "Rigwright III", "Done.", "Close");
    ShowSheetMessageAsync (kInfo, "Rigwright III", "Later.");
    ASSERT_EQ (fallback.GetShown().size(), 3u);
    EXPECT_EQ (fallback.GetShown()[0].kind, "okcancel");
    EXPECT_EQ (fallback.GetShown()[0].message, "Go on?");
    EXPECT_EQ (fallback.GetShown()[1].kind, "message");
    EXPECT_EQ (fallback.GetShown()[1].first, "Close");
    EXPECT_EQ (fallback.GetShown()[2].kind, "async");
}

TEST (firmletSheet, WithoutAHostShowAsyncNeverCallsBack)
{
    RecordingAlertFallback fallback;
    bool called = false;
    auto* sheet = new firmletSheet();
    sheet->SetButtons ("OK", {});
    sheet->ShowAsync ([&called] (int) { called = true; }); // deletes itself; the leak check would tell
    Settle();
    // Looked at after Settle, so a callback that was posted and not called directly would be seen
    // too.
    EXPECT_FALSE (called);
    firmletSheet other;
    // With no host Show reports false and ShowModal gives 0, the same number as Cancel, so a
    // caller takes it for a refusal.
    EXPECT_FALSE (other.Show());
    EXPECT_EQ (other.ShowModal(), 0);
}

// Mended: a blocking framework alert would run its modal loop on the calling thread.
TEST (firmletSheet, OffTheMessageThreadMessagesArePostedToIt)
{
    FirmletSheetHost rig;
    RecordingAlertFallback fallback;
    // Starts as true, so the false expected at the end must have been written by the worker.
    std::atomic<bool> answer { true }, finished { false };
    juce::Thread::launch ([&answer, &finished] {
        ShowSheetMessage (kInfo, "Rigwright III", "From a worker.");
        // Off the message thread the question is not put to the user: it answers false and leaves
        // no record, which is why a single alert is expected below.
        answer = ShowSheetOkCancel (kInfo, "Rigwright III", "Proceed?");
        finished = true;
    });
    ASSERT_TRUE (WaitFor ([&finished] { return finished.load(); }, 30000));
    DispatchUntil ([&fallback] { return ! fallback.GetShown().empty(); });
    Settle();
    ASSERT_EQ (fallback.GetShown().size(), 1u);
    EXPECT_EQ (fallback.GetShown()[0].kind, "async");
    EXPECT_EQ (fallback.GetShown()[0].message, "From a worker.");
    EXPECT_TRUE (fallback.GetShown()[0].onMessageThread);
    EXPECT_FALSE (answer);
}

TEST (firmletSheet, HostRegistration)
{
    juce::Component other;
    {
        FirmletSheetHost rig;
        firmletSheet::ClearHost (&other); // not the host: nothing
        EXPECT_EQ (firmletSheet::GetHost(), &rig.host);
        firmletSheet::NotifyHost (&other, true);
        ASSERT_EQ (rig.overlays.size(), 1u);
        EXPECT_EQ (rig.overlays[0].first, &other);
        // The component outlives the rig, so it is taken off the host before the rig ends.
        rig.host.removeChildComponent (&other);
    }
    EXPECT_EQ (firmletSheet::GetHost(), nullptr);
    EXPECT_EQ (firmletSheet::GetHostSkin(), nullptr);
    firmletSheet::NotifyHost (&other, true); // no callback: nothing
}

// Sheets on a host on screen: the blocking alerts run their own modal loop.
TEST (firmletSheet, OkCancelWithEmptyTextsShowsOkAndCancel)
{
    FirmletSheetHost rig;
    if (! rig.PutOnDesktop())
        GTEST_SKIP() << "needs a display";
    ASSERT_TRUE (DispatchUntil ([&rig] { return rig.host.isShowing(); }));
    ASSERT_TRUE (firmletSheet::IsHostShowing());
    RecordingAlertFallback fallback;

    juce::String primary, cancel;
    juce::Rectangle<int> bounds;
    // Posted before the blocking call below, whose own modal loop then delivers it. It has to
    // close the sheet, as nothing else here would let that call return.
    juce::MessageManager::callAsync ([&] {
        auto* sheet = rig.FindSheet();
        if (sheet == nullptr)
        {
            ADD_FAILURE() << "no sheet on the host";
            // Ends the modal loop so that a missing sheet fails the test and does not hang it.
            juce::ModalComponentManager::getInstance()->cancelAllModalComponents();
            return;
        }
        primary = TextOf (sheet->GetPrimaryButton());
        cancel = TextOf (sheet->GetCancelButton());
        bounds = sheet->getBounds();
        sheet->keyPressed (juce::KeyPress (juce::KeyPress::escapeKey));
    });
    // Empty button texts are replaced by "OK" and "Cancel". Escape on a sheet with a cancel button
    // gives 0, hence false.
    EXPECT_FALSE (ShowSheetOkCancel (kInfo, "Rigwright III", "Erase the bank?", "", ""));
    EXPECT_EQ (primary, "OK");
    EXPECT_EQ (cancel, "Cancel");
    EXPECT_EQ (bounds, rig.host.getLocalBounds());
    EXPECT_EQ (rig.FindSheet(), nullptr); // removed again
    EXPECT_TRUE (fallback.GetShown().empty());

    // The second round ends by a click on the primary button, hence true. If no sheet is found,
    // cancelling gives 0 and the expectation below fails.
    juce::MessageManager::callAsync ([&] {
        if (auto* sheet = rig.FindSheet())
            sheet->GetPrimaryButton()->triggerClick();
        else
            juce::ModalComponentManager::getInstance()->cancelAllModalComponents();
    });
    EXPECT_TRUE (ShowSheetOkCancel (kInfo, "Rigwright III", "Erase the bank?"));
}

TEST (firmletSheet, AnAsyncMessageShowsOverTheHostUntilDismissed)
{
    FirmletSheetHost rig;
    if (! rig.PutOnDesktop())
        GTEST_SKIP() << "needs a display";
    ASSERT_TRUE (DispatchUntil ([&rig] { return rig.host.isShowing(); }));
    RecordingAlertFallback fallback;
    ShowSheetMessageAsync (kInfo, "Warning", "Careful.");
    // The call returns with the sheet already on the host, so it can be found without running the
    // loop.
    auto* sheet = rig.FindSheet();
    ASSERT_NE (sheet, nullptr);
    EXPECT_TRUE (sheet->isCurrentlyModal (false));
    // The title becomes a heading block in capitals, followed by the message as a block of its
    // own.
    ASSERT_EQ (sheet->GetBlocks().size(), 2u);
    EXPECT_EQ (sheet->GetBlocks()[0].text, "WARNING");
    EXPECT_EQ (TextOf (sheet->GetPrimaryButton()), "OK");
    sheet->keyPressed (juce::KeyPress (juce::KeyPress::returnKey));
    // The sheet can go on any turn from here on, so the wait asks the rig for it and leaves the
    // old pointer alone.
    EXPECT_TRUE (DispatchUntil ([&rig] { return rig.FindSheet() == nullptr; }));
}

TEST (firmletSheet, ATestAnswerClosesTheNextSheetAndHandsOverItsBlocks)
{
    FirmletSheetHost rig; // off screen: an answer waiting makes it do
    RecordingAlertFallback fallback;

    juce::StringArray seen;
    // Answers queue up and each sheet takes one: 1 for the first question, which also hands its
    // blocks to the callback, then 0 for the second.
    firmletSheet::AnswerNextSheet (1, [&seen] (const std::vector<SHEET_BLOCK>& blocks) {
        for (const auto& b : blocks)
            seen.add (b.text);
    });
    firmletSheet::AnswerNextSheet (0);
    EXPECT_TRUE (ShowSheetOkCancel (kInfo, "Software Update", "Install it?"));
    EXPECT_EQ (seen.joinIntoString ("|"), "SOFTWARE UPDATE|Install it?");
    EXPECT_FALSE (ShowSheetOkCancel (kInfo, "Rigwright III", "Really?"));

    std::optional<int> result;
    firmletSheet::AnswerNextSheet (0);
    auto* sheet = new firmletSheet();
    sheet->SetButtons ("OK", "Cancel");
    sheet->ShowAsync ([&result] (int r) { result = r; });
    EXPECT_FALSE (result.has_value()); // on a later turn, as a click
    EXPECT_TRUE (DispatchUntil ([&result] { return result.has_value(); }));
    EXPECT_EQ (result, 0);
    EXPECT_TRUE (fallback.GetShown().empty());

    // With no answer left, the host off screen means the fallback again.
    ShowSheetMessage (kInfo, "Rigwright III", "Done.");
    ASSERT_EQ (fallback.GetShown().size(), 1u);
    EXPECT_EQ (fallback.GetShown()[0].kind, "message");
}

// For a person to look at: every block kind over the updater's window size.
TEST (firmletSheet, ShowcaseOfEveryBlockKind)
{
    FirmletSheetHost rig;
    FirmletLookAndFeel look (&rig.skin.store);
    look.LoadSkinSections();
    rig.host.setLookAndFeel (&look);
    juce::ComboBox bank;
    bank.addItem ("Bank A", 1);
    bank.setSelectedId (1);
    bank.setSize (140, 24);
    bank.setColour (juce::ComboBox::textColourId, juce::Colour (0xffd2d2d2));
    auto sheet = std::make_unique<firmletSheet>();
    sheet->AddHeading ("SEND BANK FILE");
    sheet->AddFileLine ("Factory Bank 2026.syx");
    sheet->AddDetailLine ("128 presets, 1.2 MB");
    sheet->AddBullet ("Every preset of the bank is **replaced**.");
    sheet->AddBullet ("Presets are sent one by one; {{do not unplug}} the device.");
    sheet->AddParagraph ("Warning: this cannot be undone.", false);
    sheet->AddParagraph ("Back up the bank first.", true);
    sheet->AddControlRow ("Send to", { &bank });
    sheet->SetButtons ("Send", "Cancel");
    // Show puts the sheet on the host without a modal state, which is enough to paint it as a
    // child of the host.
    EXPECT_TRUE (sheet->Show());
    auto image = lfrender::Blank (850, 538);
    {
        juce::Graphics g (image);
        g.fillAll (juce::Colour (0xff161616));
        rig.host.paintEntireComponent (g, true);
    }
    lfrender::KeepForALook (image, "firmlet-sheet.png");
    const auto panel = sheet->GetPanel();
    // Even with all these blocks the panel must keep 8 pixels clear of the host's edges.
    EXPECT_TRUE (rig.host.getLocalBounds().reduced (8).contains (panel));
    EXPECT_GT (lfrender::CountNear (image, panel, juce::Colour (0xff7e90f9), 30), 0); // the file line
    rig.host.removeChildComponent (sheet.get());
    // The host belongs to the rig, which outlives the look-and-feel declared after it, so the host
    // has to let go of it first.
    rig.host.setLookAndFeel (nullptr);
}
