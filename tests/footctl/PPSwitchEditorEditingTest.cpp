/*
 * Works the foot switch editor through its widgets and methods and compares what the emulated
 * device received with the exact sets, steps and resets expected. The fixture adds scripted menus
 * to the shared editor rig, whose dialogs take their answers in advance. Answers from the device
 * are fed in through OnParamValue and OnParamValueEx, and sending is asynchronous, so Sent drains
 * the editor before it reads the log. Switches count from 0, and most addresses are written as a
 * base plus an offset for the switch.
 */
#include "footctl/PPSwitchEditor.h"

#include "support/DispatchUntil.h"
#include "support/MouseEvents.h"
#include "support/PPSwitchEditorRig.h"
#include "support/ScriptedPopupMenus.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace
{
// The first value of an expected entry when a parameter is set. Steps and resets carry other
// numbers there.
constexpr int kSet = 9;

using SENT = PEDL_SENT;

/** What the editor sent is read back from the emulator's request log. */
struct PPEditorEdits : ::testing::Test, PPSwitchEditorRig
{
    /** Every set, step and reset the emulator took since the mark, once the editor has
        nothing left to send. */
    std::vector<SENT> Sent (size_t since = 0)
    {
        // The order matters: dispatching lets the widgets queue their sends, and ProcessReplies
        // takes the answers that let the queue shrink. Looking at the pending count first could
        // find zero before the change had been queued.
        EXPECT_TRUE (WaitFor ([this] {
            juce::MessageManager::getInstance()->runDispatchLoopUntil (1);   // the widgets' change messages
            editor->ProcessReplies();
            return editor->GetNumPending() == 0;
        }, 60000));
        // Returns the entries after the first `since`, so a test notes Sent().size() as a mark and
        // later asks for what is new.
        return PedlSetsReceived (rig, since);
    }

    /** A click on the tile, as the user selects the switch. */
    bool Select (int p)
    {
        auto* tile = editor->GetWidgets().tiles[(size_t) p].get();
        if (tile == nullptr)
            return false;
        // triggerClick posts a message and returns at once, so the selection has to be waited for.
        tile->triggerClick();
        return DispatchUntil ([&] { return editor->GetSelectedSwitch() == p && tile->getToggleState(); });
    }

    /** Types the text into a label drop-down, as the end of typing reports it. */
    static void Type (Vort3DropDownCtrl& dropDown, const juce::String& text)
    {
        auto* typed = dropDown.GetValueLabel();
        // Changes the text silently and then makes the one call that reports it, so each use is a
        // single edit.
        typed->setText (text, juce::dontSendNotification);
        dropDown.labelTextChanged (typed);
    }

    /** The selected switch's column as the device reports it. */
    void Answer (bool tap)
    {
        // `tap` picks the tap or the hold column. The numbers differ from one another, and the six
        // values run from 10 to 15, so a paste that mixes up two parameters shows.
        const auto a = PEDL_FUNCTION_ADDRESS::OfPresetSwitch (tap, editor->GetSelectedSwitch());
        editor->OnParamValueEx (PedlReply (200, a.category, 5));
        editor->OnParamValueEx (PedlReply (200, a.function, 3));
        editor->OnParamValueEx (PedlReply (200, a.display, 1));
        // The label comes as text through OnParamValue, while the numbers go through
        // OnParamValueEx.
        editor->OnParamValue (PedlReply (200, a.label, 0, "Hi"));
        for (int v = 0; v < 6; ++v)
            editor->OnParamValueEx (PedlReply (200, a.values[(size_t) v], 10 + v));
    }

    // Texts of the last menu shown, either the items that can be chosen or those greyed out,
    // without the separators.
    std::vector<juce::String> MenuItems (bool enabled)
    {
        std::vector<juce::String> out;
        for (const auto& i : menus.LastItems())
            if (! i.isSeparator && i.isEnabled == enabled)
                out.push_back (i.text);
        return out;
    }

    ScriptedPopupMenus menus;
};
} // namespace

TEST_F (PPEditorEdits, ACustomLabelIsElevenCharacterSets)
{
    ASSERT_TRUE (Select (2));
    auto* label = editor->GetWidgets().tap.custom.get();
    ASSERT_NE (label, nullptr);
    Type (*label, "AB  ");
    std::vector<SENT> expected;
    // Each switch has eleven label parameters, one for each character. "AB  " loses its trailing
    // spaces and goes out as 65, 66 and nine zeros, so no character of a longer old label remains.
    for (int i = 0; i < 11; ++i)
        expected.push_back ({ kSet, 200, 454 + i, i == 0 ? 65 : i == 1 ? 66 : 0 });
    EXPECT_EQ (Sent(), expected);

    // issue 69: all eleven characters the device holds are written.
    const auto mark = Sent().size();
    Type (*editor->GetWidgets().hold.custom, "ABCDEFGHIJK");
    const auto sent = Sent (mark);
    ASSERT_EQ (sent.size(), 11u);
    // Switch 2 starts 22 after the hold labels' base, and K is the character at offset 10, with no
    // room kept for a closing zero.
    EXPECT_EQ (sent.back(), (SENT { kSet, 200, 696 + 22 + 10, 'K' }));
}

TEST_F (PPEditorEdits, DropDownCodesSendStepsResetsAndValues)
{
    ASSERT_TRUE (Select (0));
    const auto& w = editor->GetWidgets();
    auto* value2 = w.hold.values[1].get();
    ASSERT_EQ (value2->GetParamId(), 289);
    // The codes do not map in step with what is sent: 5 to 9 come out as 10, 12, 11, 13 and 15.
    for (const int code : { 5, 6, 7, 8, 9 })
    {
        editor->SendDropDownValue (*value2, code);
        Sent();   // one at a time: steps of one parameter are coalesced
    }
    const std::vector<SENT> expected { { 10, 200, 289, 0 }, { 12, 200, 289, 0 }, { 11, 200, 289, 0 },
                                       { 13, 200, 289, 0 }, { 15, 200, 289, 0 } };
    EXPECT_EQ (Sent(), expected);

    // An override row sends the item the user picks: "PP# 7", after "None".
    auto* row = w.overrideDropDowns[3][2].get();
    const auto mark = Sent().size();
    row->NotifySelection (7);
    // The selection may not have been queued yet, and Sent would then find nothing pending and
    // return too early. Repeating it until one entry has arrived avoids that.
    ASSERT_TRUE (WaitFor ([&] {
        juce::MessageManager::getInstance()->runDispatchLoopUntil (5);
        return Sent (mark).size() == 1;
    }, 60000));
    // Override parameters run in groups of 12, so row 2 of group 3 is 960 + 36 + 2. Item 7 is sent
    // as 6, as "None" takes the first place and switches count from 0.
    EXPECT_EQ (Sent (mark), (std::vector<SENT> { { kSet, 200, 960 + 36 + 2, 6 } }));
}

TEST_F (PPEditorEdits, ResetAsksThenResetsAllButTheLabel)
{
    ASSERT_TRUE (Select (4));
    // The answer has to be queued before the call that asks the question. A refusal must send
    // nothing.
    dialogs.AnswerNext (false);
    editor->ResetFunction (false);
    EXPECT_EQ (dialogs.LastText(), "Reset hold function for switch 5?");
    EXPECT_TRUE (Sent().empty());

    dialogs.AnswerNext (true);
    editor->ResetFunction (true);
    EXPECT_EQ (dialogs.LastText(), "Reset tap function for switch 5?");
    // The tap column's category, function and display lie 24 apart, which gives 4, 28 and 52 for
    // switch 4. Its six values start at 72 + 4 * 6 = 96. No label address is in the list.
    std::vector<SENT> expected { { 15, 200, 4, 0 }, { 15, 200, 28, 0 }, { 15, 200, 52, 0 } };
    for (int v = 0; v < 6; ++v)
        expected.push_back ({ 15, 200, 72 + 24 + v, 0 });
    EXPECT_EQ (Sent(), expected);
}

TEST_F (PPEditorEdits, ATapCopyPastesIntoTheHoldThenTheSwitchIsReadAgain)
{
    ASSERT_TRUE (Select (1));
    // Selecting a switch does not make its column known. Until the device has answered, the copy
    // is refused and the clipboard stays empty.
    EXPECT_FALSE (editor->CopyFunction (true)) << "nothing answered yet";
    editor->PasteFunction (false);
    EXPECT_EQ (dialogs.LastText(), "Function clipboard has no data.");
    EXPECT_TRUE (Sent().empty());

    Answer (true);
    ASSERT_TRUE (editor->CopyFunction (true));
    ASSERT_TRUE (Select (3));
    editor->PasteFunction (false);
    EXPECT_TRUE (editor->IsPasteChecking());
    // Copied from switch 1's tap column, but written to the hold addresses of switch 3, with the
    // numbers Answer gave. Unlike a reset, a paste writes the label too, filled up with zeros to
    // eleven characters.
    std::vector<SENT> expected { { kSet, 200, 216 + 3, 5 }, { kSet, 200, 240 + 3, 3 }, { kSet, 200, 264 + 3, 1 } };
    for (int i = 0; i < 11; ++i)
        expected.push_back ({ kSet, 200, 696 + 33 + i, i == 0 ? 'H' : i == 1 ? 'i' : 0 });
    for (int v = 0; v < 6; ++v)
        expected.push_back ({ kSet, 200, 288 + 18 + v, 10 + v });
    // Sent also processes the device's answers, and it is these that end the check tested next.
    EXPECT_EQ (Sent(), expected);
    EXPECT_FALSE (editor->IsPasteChecking()) << "the answer to the last set ends the check";
    EXPECT_TRUE (editor->IsRefreshRequested());
}

TEST_F (PPEditorEdits, ClearAllOverridesSendsNoneToEveryRowInOrder)
{
    dialogs.AnswerNext (false);
    editor->ClearAllOverrides();
    EXPECT_EQ (dialogs.LastText(), "Are you sure you want to clear all the overrides?");
    EXPECT_TRUE (Sent().empty());
    dialogs.AnswerNext (true);
    editor->ClearAllOverrides();
    std::vector<SENT> expected;
    // Covers 960 to 1067, which is 9 groups of 12 rows, with -1 for "None". One send for each row
    // is expected, in rising order.
    for (int param = 960; param <= 1067; ++param)
        expected.push_back ({ kSet, 200, param, -1 });
    EXPECT_EQ (Sent(), expected);
}

TEST_F (PPEditorEdits, TheColourButtonsSendTheirColour)
{
    ASSERT_TRUE (Select (3));
    const auto& w = editor->GetWidgets();
    struct CASE { VEXLPaintedButton* button; int colour; };
    // Colour button i sends i + 1, so the row of buttons gives 1 to 11, with 0 left for the
    // default and 12 for off.
    for (const auto& c : { CASE { w.btnColorOff.get(), 12 }, CASE { w.btnColorDefault.get(), 0 },
                           CASE { w.colourButtons[0].get(), 1 }, CASE { w.colourButtons[10].get(), 11 } })
    {
        ASSERT_NE (c.button, nullptr);
        const auto mark = Sent().size();
        c.button->triggerClick();
        ASSERT_TRUE (WaitFor ([&] {
            juce::MessageManager::getInstance()->runDispatchLoopUntil (5);
            return Sent (mark).size() == 1;
        }, 60000));
        EXPECT_EQ (Sent (mark), (std::vector<SENT> { { kSet, 200, 1069 + 3, c.colour } }));
    }
    // The toggle states follow what the device reports: 12 lights the off button and leaves the
    // default one unlit.
    editor->OnParamValueEx (PedlReply (200, 1069 + 3, 12));
    EXPECT_TRUE (w.btnColorOff->getToggleState());
    EXPECT_FALSE (w.btnColorDefault->getToggleState());
}

TEST_F (PPEditorEdits, TheSwitchMenuOffersThePasteThatFitsTheCopy)
{
    ASSERT_TRUE (Select (2));
    // The choice is set before the menu is shown, because the scripted menu answers as it opens.
    menus.Choose (4);
    editor->ShowSwitchMenu (nullptr);
    ASSERT_EQ (device.ops.calls.size(), 1u);
    EXPECT_EQ (device.ops.calls[0].name, "CopyPresetSwitch");
    // -1 in place of a switch number stands for all switches.
    EXPECT_EQ (device.ops.calls[0].first, -1);

    PEDL_SWITCH one;
    one.tap.valid = one.hold.valid = 1;
    // Plays the device manager's part in a copy: it fills the shared clipboard first and then
    // tells the editor, which reads the clipboard on hearing the event.
    const auto copied = [this] (int count, const PEDL_SWITCH& s) {
        device.ops.switchClipboard.clear();
        for (int i = 0; i < count; ++i)
            device.ops.switchClipboard.add (s);
        device.Tell (108);
    };
    // With 24 switches copied, pasting a single one is greyed out. With one switch copied it is
    // the other way round.
    copied (24, one);
    menus.Dismiss();
    editor->ShowSwitchMenu (nullptr);
    EXPECT_EQ (MenuItems (false), (std::vector<juce::String> { "Paste Switch" }));

    menus.Choose (1);
    editor->ShowSwitchMenu (nullptr);
    EXPECT_TRUE (editor->GetSwitchList().isEmpty()) << "a copy empties the list until the manager ends it";
    copied (1, one);
    menus.Choose (2);
    editor->ShowSwitchMenu (nullptr);
    EXPECT_EQ (MenuItems (false), (std::vector<juce::String> { "Paste All Switches" }));
    ASSERT_EQ (device.ops.calls.back().name, "PastePresetSwitch");
    // A paste of one switch goes to the selected one, here 2.
    EXPECT_EQ (device.ops.calls.back().first, 2);

    dialogs.AnswerNext (true);
    menus.Choose (6);
    editor->ShowSwitchMenu (nullptr);
    EXPECT_EQ (dialogs.LastText(), "Are you sure you want to reset the tap and hold of all switches?");
    EXPECT_EQ (device.ops.calls.back().name, "ResetPresetSwitch");
    EXPECT_EQ (device.ops.calls.back().first, -1);

    device.Tell (110);
    EXPECT_TRUE (editor->IsRefreshRequested()) << "the end of a paste reads the switches again";
}

TEST_F (PPEditorEdits, TheDeviceEventsAreTakenEachInOrderWhileTheEditorIsOpen)
{
    PEDL_SWITCH one;
    one.tap.valid = 1;
    device.ops.switchClipboard.add (one);
    editor->CloseDialog();
    // The clipboard is already filled at this point, so an empty list shows that the event was not
    // heard, not that there was nothing to take.
    device.Tell (108);
    EXPECT_TRUE (editor->GetSwitchList().isEmpty()) << "a closed editor hears nothing";

    editor->ShowDialog();
    // Opening the dialog must not leave a refresh requested, or the last check would pass without
    // the paste event.
    ASSERT_FALSE (editor->IsRefreshRequested());
    DeviceEvent copied, pasted;
    copied.code = 108;
    pasted.code = 110;
    device.events.Post (copied);
    device.events.Post (pasted); // the newer one is posted before the first is told
    // DeliverNext hands over one event at a time and returns false when none is left. Both effects
    // must show afterwards, so the second event may not replace the first.
    while (device.events.DeliverNext())
        ;
    EXPECT_EQ (editor->GetSwitchList().size(), 1);
    EXPECT_TRUE (editor->IsRefreshRequested());
}

TEST_F (PPEditorEdits, AnOverriddenRowsEditLabelOpensItsSwitch)
{
    editor->ShowPage (0);
    // Gives row 4 of group 1 an override to switch 6, which makes its edit label visible. A click
    // on that label goes to the switch named by the override and not to the row's own number.
    editor->OnParamValueEx (PedlReply (200, 960 + 12 + 4, 6));
    auto* edit = editor->GetWidgets().editLabels[1][4].get();
    ASSERT_TRUE (edit->isVisible());
    edit->mouseDown (mouse::At (*edit, 4.0f, 4.0f));
    ASSERT_TRUE (DispatchUntil ([this] { return editor->GetSelectedSwitch() == 6; }));
    EXPECT_EQ (editor->GetPage(), 1);
    EXPECT_TRUE (editor->GetWidgets().definitions.isVisible());
    EXPECT_FALSE (editor->GetWidgets().overrides.isVisible());
    EXPECT_TRUE (editor->GetWidgets().tiles[6]->getToggleState());
}

TEST_F (PPEditorEdits, PasteAllOverridesWritesTheCopiedRowsAfterAsking)
{
    // Every row is answered before the copy. The device's 65535 is -1 in 16 bits, and the paste
    // sends it as -1, which is "None". Row 965 alone has a real switch, so a shifted row would be
    // noticed.
    for (int param = 960; param < 960 + 108; ++param)
        editor->OnParamValueEx (PedlReply (200, param, param == 965 ? 2 : 65535));
    ASSERT_TRUE (editor->CopyAllOverrides());
    dialogs.AnswerNext (true);
    editor->PasteAllOverrides();
    EXPECT_EQ (dialogs.LastText(), "Are you sure you want to overwrite all the overrides?");
    const auto sent = Sent();
    ASSERT_EQ (sent.size(), 108u);
    EXPECT_EQ (sent[5], (SENT { kSet, 200, 965, 2 }));
    EXPECT_EQ (sent[107], (SENT { kSet, 200, 1067, -1 }));
}

TEST_F (PPEditorEdits, EditLinksOpensThePerPresetLinksOfTheSelectedSwitch)
{
    ASSERT_TRUE (Select (9));
    auto* links = editor->GetWidgets().btnLayoutLinks.get();
    ASSERT_NE (links, nullptr);
    links->triggerClick();
    // The click is handled later by the message loop, so the request to the owner has to be waited
    // for before it is read.
    ASSERT_TRUE (DispatchUntil ([this] { return ! owner.links.empty(); }));
    EXPECT_EQ (owner.links[0].model, device.info.model);
    EXPECT_EQ (owner.links[0].layout, -1) << "per-preset";
    EXPECT_EQ (owner.links[0].switchIndex, 9);
}

TEST_F (PPEditorEdits, ARightPressOnATileOpensTheSwitchMenu)
{
    auto* tile = editor->GetWidgets().tiles[4].get();
    menus.Dismiss();
    // The press is handed to the editor itself with the tile as the place it happened. Nothing has
    // been copied, so neither paste item is among the enabled ones.
    editor->mouseDown (mouse::At (*tile, 10.0f, 10.0f, 1, mouse::kRight));
    ASSERT_EQ (menus.Count(), 1);
    EXPECT_EQ (MenuItems (true), (std::vector<juce::String> { "Copy Switch", "Reset Switch", "Copy All Switches",
                                                             "Reset All Switches" }));
    editor->mouseDown (mouse::At (*tile, 10.0f, 10.0f, 1, mouse::kLeft));
    EXPECT_EQ (menus.Count(), 1) << "a left press selects, it opens no menu";
}
