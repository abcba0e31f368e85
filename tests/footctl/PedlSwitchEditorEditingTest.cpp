/*
 * Drives the switch editor as a user would, by clicks, typing, menus and dialogs, and checks what
 * reaches the device. Parameter changes go through the transport into the emulator's log, which
 * Sent reads once the editor is idle; copies, pastes and swaps of whole switches or layouts go to
 * a fake device that records the calls. Answers to menus and dialogs are scripted, so they must be
 * queued before the call that opens one. Layouts and switches count from zero in the code and from
 * one in the texts shown.
 */
#include "footctl/PedlSwitchEditor.h"

#include "device/family/PedlParamIds.h"

#include "skin/LookAndFeelSkins.h"
#include "support/FakePedlEditorDevice.h"
#include "support/DispatchUntil.h"
#include "support/PanelRig.h"
#include "support/PedlEditorReplies.h"
#include "support/ScriptedDialogs.h"
#include "support/ScriptedPopupMenus.h"
#include "support/TempFolder.h"
#include "footctl/PedlLayoutFile.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace
{
constexpr int kSet = 9;

using SENT = PEDL_SENT;

/** The skinned editor sending to the emulated device through a running transport; what it
    sent is read back from the emulator's request log. */
struct SwitchEditorEdits : ::testing::Test
{
    SwitchEditorEdits()
    {
        // The services carry plain pointers to members of the fixture, so the editor has to go
        // first: it is declared last, and the destructor closes and resets it before the rest is
        // torn down.
        PedlSwitchEditor::SERVICES services;
        services.skin = &skin.store;
        services.device = &device;
        services.owner = &owner;
        services.comm = rig.Services();
        editor = std::make_unique<PedlSwitchEditor> (services);
        editor->ShowDialog();
    }
    ~SwitchEditorEdits() override
    {
        editor->CloseDialog();
        editor.reset();
    }

    /** Every set and reset the emulator took since the mark, once the editor has nothing
        left to send. */
    std::vector<SENT> Sent (size_t since = 0)
    {
        // EXPECT, because the ASSERT_ macros need a function that returns void. Messages are
        // dispatched before the count is read, since a change still in the queue has not been
        // handed to the transport and would make zero pending look like the end.
        EXPECT_TRUE (WaitFor ([this] {
            juce::MessageManager::getInstance()->runDispatchLoopUntil (1);   // the widgets' change messages
            editor->ProcessReplies();
            return editor->GetNumPending() == 0;
        }, 60000));
        return PedlSetsReceived (rig, since);
    }
    // Waits for the editor to be idle before counting, so that late sends from the setup fall
    // before the mark and not into the result checked after it.
    size_t Mark() { return Sent().size(); }

    /** A click on the switch's tile, as the user selects it. */
    bool Select (int s)
    {
        auto* tile = editor->GetWidgets().TileOfSwitch (s);
        if (tile == nullptr)
            return false;
        // JUCE posts triggerClick as a message, so the selection changes only when the queue runs;
        // without the dispatching below, the caller would still act on the switch selected before.
        tile->triggerClick();
        return DispatchUntil ([&] { return editor->GetSelectedSwitch() == s && tile->getToggleState(); });
    }

    void Answer (bool tap)
    {
        // The selected switch's side as the device reports it.
        const int L = editor->GetCurrentLayout(), s = editor->GetSelectedSwitch();
        uint16_t b = 0, p = 0;
        PedlSwitchCategoryParam (tap, L, s, b, p);
        editor->OnParamValueEx (PedlReply (b, p, 5));
        PedlSwitchFunctionParam (tap, L, s, b, p);
        editor->OnParamValueEx (PedlReply (b, p, 3));
        PedlSwitchDisplayParam (tap, L, s, b, p);
        editor->OnParamValueEx (PedlReply (b, p, 1));
        PedlSwitchLabelParam (tap, L, s, b, p);
        // The text comes in through OnParamValue, with a string in the reply, and is addressed by
        // the first of its 11 parameters. The numeric fields use OnParamValueEx.
        editor->OnParamValue (PedlReply (b, p, 0, ""));
        // The six values become 10 to 15, all different, so that a value copied or pasted to the
        // wrong row can be seen.
        for (int v = 0; v < 6; ++v)
        {
            PedlSwitchValueParam (tap, L, s, v, b, p);
            editor->OnParamValueEx (PedlReply (b, p, 10 + v));
        }
    }

    BuiltInLook skin;
    PanelRig rig;
    ScriptedDialogs dialogs;
    ScriptedPopupMenus menus;
    FakePedlEditorDevice device;
    FakePedlEditorOwner owner;
    std::unique_ptr<PedlSwitchEditor> editor;
};
} // namespace

TEST_F (SwitchEditorEdits, TypedCustomTextIsElevenCharacterSets)
{
    auto* custom = editor->GetWidgets().tap.custom.get();
    ASSERT_NE (custom, nullptr);
    auto* typed = custom->GetValueLabel();
    ASSERT_NE (typed, nullptr);
    typed->setText ("AB  ", juce::dontSendNotification);
    custom->labelTextChanged (typed);   // as the end of typing reports it
    uint16_t b = 0, first = 0;
    ASSERT_TRUE (PedlSwitchLabelParam (true, 0, 0, b, first));
    std::vector<SENT> expected;
    // The trailing blanks are dropped, and the rest of the 11 places is filled with zeros: A is
    // 65, B is 66, then nine zeros. Sending all the places wipes what remains of a longer text set
    // earlier.
    for (int i = 0; i < 11; ++i)
        expected.push_back ({ kSet, 199, first + i, i == 0 ? 65 : i == 1 ? 66 : 0 });
    EXPECT_EQ (Sent(), expected);
}

// issue 66
TEST_F (SwitchEditorEdits, DropDownsAreBoundToTheSelectedSwitchsParameters)
{
    editor->ShowLayout (3, false);
    ASSERT_TRUE (Select (5));
    const auto& w = editor->GetWidgets();
    using Lookup = std::function<bool (uint16_t&, uint16_t&)>;
    for (const bool tap : { true, false })
    {
        const auto& side = tap ? w.tap : w.hold;
        std::vector<std::pair<Vort3DropDownCtrl*, Lookup>> rows {
            { side.category.get(), [&] (uint16_t& b, uint16_t& p) { return PedlSwitchCategoryParam (tap, 3, 5, b, p); } },
            { side.function.get(), [&] (uint16_t& b, uint16_t& p) { return PedlSwitchFunctionParam (tap, 3, 5, b, p); } },
            { side.display.get(), [&] (uint16_t& b, uint16_t& p) { return PedlSwitchDisplayParam (tap, 3, 5, b, p); } },
            { side.custom.get(), [&] (uint16_t& b, uint16_t& p) { return PedlSwitchLabelParam (tap, 3, 5, b, p); } },
        };
        // These lookups run after the loop has ended, so each needs its own copy of v; a reference
        // would dangle. In a failure message rows 4 to 9 are the values and row 10 is the
        // override, which tap and hold share and which is therefore checked in both rounds.
        for (int v = 0; v < 6; ++v)
            rows.push_back ({ side.values[(size_t) v].get(),
                              [=] (uint16_t& b, uint16_t& p) { return PedlSwitchValueParam (tap, 3, 5, v, b, p); } });
        rows.push_back ({ w.ddOverride.get(), [] (uint16_t& b, uint16_t& p) { return PresetPedlSwitchParam (3, 5, b, p); } });
        for (size_t i = 0; i < rows.size(); ++i)
        {
            uint16_t b = 0, p = 0;
            ASSERT_NE (rows[i].first, nullptr) << i;
            ASSERT_TRUE (rows[i].second (b, p));
            EXPECT_EQ (rows[i].first->GetEffectId(), b) << tap << " row " << i;
            EXPECT_EQ (rows[i].first->GetParamId(), p) << tap << " row " << i;
        }
    }
}

TEST_F (SwitchEditorEdits, TheLayoutNameIsThirtyTwoSets)
{
    editor->ShowLayout (2, false);
    auto* name = editor->GetWidgets().editLayoutName.get();
    ASSERT_NE (name, nullptr);
    name->SetText ("Gig");
    name->SetValue (0.0f);
    // Taken before the sending, so that the comparison is with the text the field showed at that
    // moment.
    const auto text = name->GetDisplayText();
    editor->SendLayoutName();
    const auto sent = Sent();
    ASSERT_EQ (sent.size(), 32u);
    // A name takes 32 parameters a layout, so layout 2 starts at 1944 + 2 x 32 = 2008. The places
    // after the text are set to zero, which keeps the end of a longer old name from staying
    // behind.
    for (int i = 0; i < 32; ++i)
        EXPECT_EQ (sent[(size_t) i], (SENT { kSet, 199, 1944 + 64 + i, i < text.length() ? (int) text[i] : 0 })) << i;
}

// The unit keeps a layout name in Latin-1, one code a parameter: an accented one reads,
// shows and goes back with its letters (they were cut off at the first accent).
TEST_F (SwitchEditorEdits, AnAccentedLayoutNameReadsShowsAndGoesBackWhole)
{
    const juce::String name (juce::CharPointer_UTF8 ("F\xc3\xaate \xc3\xa0 Gen\xc3\xa8ve"));
    uint16_t block = 0, first = 0;
    ASSERT_TRUE (PedlLayoutNameParam (2, block, first));
    rig.rig.emulator.WithState ([&] (VORT3_EMULATOR_STATE& s) {
        // length() counts characters, not UTF-8 bytes, so the 13 characters fill 13 parameters,
        // each holding one code.
        for (int i = 0; i < name.length(); ++i)
            s.params[{ block, first + i }] = { (float) name[i], {} };
    });
    auto* field = editor->GetWidgets().editLayoutName.get();
    ASSERT_NE (field, nullptr);
    editor->ShowLayout (2, true);
    // Only the first of the 32 parameters is asked for, yet the whole name has to come back.
    editor->RequestParamValue (block, first);
    ASSERT_TRUE (WaitFor ([&] {
        juce::MessageManager::getInstance()->runDispatchLoopUntil (1);
        editor->ProcessReplies();
        return editor->GetLayoutName (2) == name;
    }, 60000)) << editor->GetLayoutName (2);
    EXPECT_EQ (field->GetName(), name) << "shown as the unit holds it";

    // The user opens the name, adds to it and presses Return: it goes back whole.
    const auto mark = Mark();
    // JUCE gives keyboard focus only to a component that is showing in a window, and the label's
    // text editor needs the focus to stay open. The top level is therefore put on the desktop for
    // the typing and taken off once the sets are through.
    auto* top = editor->getTopLevelComponent();
    top->setVisible (true);
    top->addToDesktop (0);
    field->ShowEditor();
    auto* typing = field->GetEditorLabel().getCurrentTextEditor();
    ASSERT_NE (typing, nullptr);
    EXPECT_EQ (typing->getText(), name);
    typing->moveCaretToEnd();
    typing->insertTextAtCaret (" 2");
    typing->keyPressed (juce::KeyPress (juce::KeyPress::returnKey));
    const auto sent = Sent (mark);
    top->removeFromDesktop();
    const auto edited = name + " 2";
    ASSERT_EQ (sent.size(), 32u);
    // The edited name has 15 characters, so places 0 to 14 carry their codes and the other 17
    // carry zero.
    for (int i = 0; i < 32; ++i)
        EXPECT_EQ (sent[(size_t) i], (SENT { kSet, block, first + i, i < edited.length() ? (int) edited[i] : 0 })) << i;
    int accent = 0;
    rig.rig.emulator.WithState ([&] (VORT3_EMULATOR_STATE& s) { accent = (int) s.params[{ block, first + 1 }].value; });
    EXPECT_EQ (accent, 0xEA) << "the unit holds the Latin-1 code";
}

TEST_F (SwitchEditorEdits, StepsAreCoalescedAndAResetIsNot)
{
    auto* function = editor->GetWidgets().tap.function.get();
    ASSERT_NE (function, nullptr);
    const int p = function->GetParamId();
    // Codes 5, 6, 7 and 8 go out as requests 10, 12, 11 and 13: the middle two are crossed, so the
    // request is not simply the code plus five.
    for (const int code : { 5, 6, 7, 8 })
    {
        editor->SendStep (*function, code);
        Sent();   // one at a time: each its own transaction, none merged away
    }
    editor->SendReset (*function);
    editor->SendReset (*function);
    // Both resets are expected although they are the same request to the same parameter; merging
    // belongs to steps alone.
    const std::vector<SENT> expected { { 10, 199, p, 0 }, { 12, 199, p, 0 }, { 11, 199, p, 0 },
                                       { 13, 199, p, 0 }, { 15, 199, p, 0 }, { 15, 199, p, 0 } };
    EXPECT_EQ (Sent(), expected);

    // Steps in a burst: the first goes out, the newest waits for it; the ones between are merged.
    const auto mark = Mark();
    for (int i = 0; i < 5; ++i)
        editor->SendStep (*function, 5);
    // An upper bound, as the count depends on timing: if the first step is answered before the
    // others are queued up, the merging can turn out differently.
    EXPECT_LE (Sent (mark).size(), 2u);
}

TEST_F (SwitchEditorEdits, ResetFunctionAsksThenResetsAllButTheText)
{
    ASSERT_TRUE (Select (4));
    // Declining comes first, while the log is still empty, so that a single stray reset would
    // show.
    dialogs.AnswerNext (false);
    editor->ResetFunction (false);
    EXPECT_EQ (dialogs.LastText(), "Reset hold function for switch 5?");
    EXPECT_TRUE (Sent().empty());

    dialogs.AnswerNext (true);
    editor->ResetFunction (true);
    EXPECT_EQ (dialogs.LastText(), "Reset tap function for switch 5?");
    const auto sent = Sent();
    // Category, function and display make three, and the six values make nine; category goes first
    // and value 5 last.
    ASSERT_EQ (sent.size(), 9u);
    uint16_t b = 0, p = 0;
    PedlSwitchCategoryParam (true, 0, 4, b, p);
    EXPECT_EQ (sent[0], (SENT { 15, 199, p, 0 }));
    PedlSwitchValueParam (true, 0, 4, 5, b, p);
    EXPECT_EQ (sent[8], (SENT { 15, 199, p, 0 }));
    // The range covers the custom texts of all switches: 9 layouts x 12 switches x 2 sides x 11
    // characters = 2376 parameters, from 2241 to 4616.
    for (const auto& s : sent)
        EXPECT_FALSE (s.param >= 2241 && s.param <= 4616) << "the custom text stays";
}

TEST_F (SwitchEditorEdits, CopyTakesOnlyAnsweredValuesAndPasteSendsThemInOrderThenRefreshes)
{
    EXPECT_FALSE (editor->CopyFunction (true)) << "nothing answered yet";
    EXPECT_FALSE (editor->GetFunctionClipboard().valid);

    // With the clipboard still invalid, the paste has to end in the message alone, before a set is
    // queued.
    editor->PasteFunction (true);
    EXPECT_EQ (dialogs.LastText(), "Function clipboard has no data.");
    EXPECT_TRUE (Sent().empty());

    ASSERT_TRUE (Select (1));
    Answer (true);
    ASSERT_TRUE (editor->CopyFunction (true));
    EXPECT_EQ (editor->GetFunctionClipboard().category, 5);

    ASSERT_TRUE (Select (7));
    // Copied from the tap side of switch 1 and pasted to the hold side of switch 7, so the
    // addresses must come from the target while the values come from the source.
    editor->PasteFunction (false);
    // Has to be checked before Sent, which processes the replies and so brings the wait to its
    // end.
    EXPECT_TRUE (editor->IsPasteWaiting());
    const auto sent = Sent();
    // Category, function and display first, then the 11 characters of the text, then the six
    // values: 20 sets. The last value is 10 + 5 = 15.
    ASSERT_EQ (sent.size(), 3u + 11u + 6u);
    uint16_t b = 0, p = 0;
    PedlSwitchCategoryParam (false, 0, 7, b, p);
    EXPECT_EQ (sent[0], (SENT { kSet, 199, p, 5 }));
    PedlSwitchDisplayParam (false, 0, 7, b, p);
    EXPECT_EQ (sent[2], (SENT { kSet, 199, p, 1 }));
    PedlSwitchLabelParam (false, 0, 7, b, p);
    for (int i = 0; i < 11; ++i)
        EXPECT_EQ (sent[3 + (size_t) i], (SENT { kSet, 199, p + i, 0 })) << "an empty text pastes zeros";
    PedlSwitchValueParam (false, 0, 7, 5, b, p);
    EXPECT_EQ (sent.back(), (SENT { kSet, 199, p, 15 }));
    EXPECT_FALSE (editor->IsPasteWaiting()) << "the answer to the last set ends the wait";
    EXPECT_TRUE (editor->IsRefreshRequested());
}

TEST_F (SwitchEditorEdits, ColourButtonsSetTheirColour)
{
    editor->ShowLayout (1, false);
    const auto& w = editor->GetWidgets();
    w.tiles[3]->triggerClick();
    ASSERT_TRUE (DispatchUntil ([this] { return editor->GetSelectedSwitch() == 3; }));
    // The order matters: a button's place in this list is the value it must send, with the default
    // at 0, the colours from 1 and off at 12.
    std::vector<VEXLPaintedButton*> buttons { w.btnColorDefault.get() };
    for (auto& b : w.colourButtons)
        buttons.push_back (b.get());
    buttons.push_back (w.btnColorOff.get());
    std::vector<SENT> expected;
    for (int c = 0; c <= 12; ++c)
    {
        ASSERT_NE (buttons[(size_t) c], nullptr);
        buttons[(size_t) c]->triggerClick();
        // One parameter a switch, 12 a layout: layout 1 and switch 3 give 4618 + 12 + 3 = 4633.
        // All 13 sets go to that address and all are expected, as sets are not merged the way
        // steps are.
        expected.push_back ({ kSet, 199, 4618 + 12 + 3, c });
    }
    // Clicks are posted messages, so the editor can be idle while some are still to be handled;
    // the wait therefore goes by the number of sets and not by one idle moment.
    ASSERT_TRUE (WaitFor ([&] {
        juce::MessageManager::getInstance()->runDispatchLoopUntil (5);
        return Sent().size() >= expected.size();
    }, 60000));
    EXPECT_EQ (Sent(), expected);
}

TEST_F (SwitchEditorEdits, MasterLayoutAsksWhenTheSettingIsOnAndEzModeOnlyAsksTheDevice)
{
    rig.config.m_promptPedlMlm = true;
    dialogs.AnswerNext (false);
    // Index 8 is the one that brings up the question; the count of shown dialogs then stays at 1
    // when the setting is off.
    editor->ChooseLayout (8);
    EXPECT_EQ (editor->GetCurrentLayout(), 0) << "Cancel keeps the layout";
    EXPECT_EQ (dialogs.GetShown().size(), 1u);

    rig.config.m_promptPedlMlm = false;
    editor->ChooseLayout (8);
    EXPECT_EQ (editor->GetCurrentLayout(), 8);
    EXPECT_EQ (dialogs.GetShown().size(), 1u) << "no question with the setting off";

    // A 1 reported here puts the editor in the mode where it no longer changes the layout by
    // itself: choosing 3 sends one set and leaves 8 showing until the device answers.
    editor->OnParamValueEx (PedlReply (199, 2232, 1));
    const auto mark = Mark();
    editor->ChooseLayout (3);
    EXPECT_EQ (editor->GetCurrentLayout(), 8) << "the device reports the new layout";
    EXPECT_EQ (Sent (mark), (std::vector<SENT> { { kSet, 199, 4617, 3 } }));
}

TEST_F (SwitchEditorEdits, SwitchMenuOffersCopiesAndPastesOverrides)
{
    ASSERT_TRUE (Select (2));
    menus.Dismiss();
    editor->ShowSwitchMenu (nullptr);
    // A reference to what the latest menu showed, so it has to be read before another menu is
    // opened.
    const auto& items = menus.LastItems();
    struct ROW { int id; const char* text; bool enabled; };
    const ROW rows[] = { { 1, "Copy Switch", true },    { 2, "Paste Switch", false },  { 3, "Reset Switch", true },
                         { 4, "Copy Override", true },  { 5, "Paste Override", false }, { 6, "Clear Override", false } };
    std::vector<ScriptedPopupMenus::SHOWN_ITEM> real;
    // Separators are left out here to compare the commands by position.
    std::copy_if (items.begin(), items.end(), std::back_inserter (real), [] (const auto& i) { return ! i.isSeparator; });
    ASSERT_EQ (real.size(), std::size (rows));
    for (size_t i = 0; i < real.size(); ++i)
    {
        EXPECT_EQ (real[i].itemId, rows[i].id);
        EXPECT_EQ (real[i].text, rows[i].text);
        EXPECT_EQ (real[i].isEnabled, rows[i].enabled) << rows[i].text;
    }

    menus.Choose (4);   // switch 3 has no override: -1 is copied
    editor->ShowSwitchMenu (nullptr);
    // -1 is itself a value that can be copied, so whether Paste Override is enabled cannot be told
    // from the clipboard being other than -1.
    EXPECT_EQ (editor->GetOverrideClipboard(), -1);
    ASSERT_TRUE (Select (6));
    menus.Choose (5);
    editor->ShowSwitchMenu (nullptr);
    // This index counts the separator as well: Paste Override is at 5 here, but at 4 in the
    // filtered list above.
    EXPECT_TRUE (menus.LastItems()[5].isEnabled) << "Paste Override once copied";
    EXPECT_EQ (Sent(), (std::vector<SENT> { { kSet, 200, 960 + 6, -1 } }));

    // Whole switches are copied by the device operations, so this shows up as a recorded call and
    // adds nothing to the sets. The fake only notes the call and delivers no data, which is why
    // the paste below finds the clipboard empty.
    menus.Choose (1);
    editor->ShowSwitchMenu (nullptr);
    ASSERT_EQ (device.ops.calls.size(), 1u);
    EXPECT_EQ (device.ops.calls[0].name, "CopySwitch");
    EXPECT_EQ (device.ops.calls[0].first, 6);

    menus.Choose (2);
    editor->ShowSwitchMenu (nullptr);
    EXPECT_EQ (dialogs.LastText(), "Switch clipboard has no data.");
}

TEST_F (SwitchEditorEdits, DroppedTilesSwapMoveOrCopyByTheirMode)
{
    auto& tiles = editor->GetWidgets().tiles;
    // All three modes go out as the same SwapSwitches call, with the mode passed along to tell
    // them apart.
    for (const int mode : { 3, 1, 2 })
        editor->SwitchDropped (tiles[1].get(), tiles[4].get(), mode);
    // A drop on no tile must be ignored: the count below stays at three.
    editor->SwitchDropped (tiles[1].get(), nullptr, 3);
    ASSERT_EQ (device.ops.calls.size(), 3u);
    for (size_t i = 0; i < 3; ++i)
    {
        EXPECT_EQ (device.ops.calls[i].name, "SwapSwitches");
        EXPECT_EQ (device.ops.calls[i].first, 1);
        EXPECT_EQ (device.ops.calls[i].second, 4);
    }
    EXPECT_EQ (device.ops.calls[1].mode, 1);
    EXPECT_EQ (device.ops.calls[2].mode, 2);
}

TEST_F (SwitchEditorEdits, FollowersTakeTheLayoutAndOnlyTheFirstIsPolled)
{
    auto& buttons = editor->GetWidgets().btnShowEdits;
    for (const int n : { 1, 2 })
    {
        ASSERT_NE (buttons[(size_t) n], nullptr);
        buttons[(size_t) n]->setToggleState (true, juce::dontSendNotification);
    }
    // The buttons were toggled without notification, so the followers are not updated until this
    // call.
    editor->RebuildFollowers();
    ASSERT_TRUE (editor->IsFollowing());
    rig.config.m_promptPedlMlm = false;
    const auto mark = Mark();
    editor->ChooseLayout (4);
    // A follower's layout is sent counted from one: index 4 goes out as 5. Each unit gets its two
    // sets together, unit 2 before unit 3.
    const std::vector<SENT> expected { { kSet, 199, 2238, 5 }, { kSet, 199, 5649, 1 }, { kSet, 199, 2239, 5 },
                                       { kSet, 199, 5650, 1 } };
    EXPECT_EQ (Sent (mark), expected);

    // The answer to the set and the next poll's are skipped; then unit 2's change shows.
    editor->OnParamValueEx (PedlReply (199, 2238, 5));
    editor->OnParamValueEx (PedlReply (199, 2238, 5));
    EXPECT_EQ (editor->GetCurrentLayout(), 4);
    // Reports count from one too, so 7 shows as layout 6. The two reports before it are passed
    // over so that an old value cannot undo the user's choice.
    editor->OnParamValueEx (PedlReply (199, 2238, 7));
    EXPECT_EQ (editor->GetCurrentLayout(), 6);

    // The log is cumulative, so requests of the setup are left out by starting from this count.
    const auto before = rig.Received (27).size();
    rig.rig.Advance (600);
    editor->PeriodicUpdate();
    Sent();
    int unit2 = 0, unit3 = 0;
    const auto asked = rig.Received (27);
    for (size_t i = before; i < asked.size(); ++i)
    {
        unit2 += asked[i].effectId == 199 && asked[i].paramId == 2238;
        unit3 += asked[i].effectId == 199 && asked[i].paramId == 2239;
    }
    EXPECT_EQ (unit2, 1);
    EXPECT_EQ (unit3, 0);
}

TEST_F (SwitchEditorEdits, HelpQuickMenuAndTileView)
{
    editor->ShowHelp (1);
    EXPECT_TRUE (dialogs.LastText().startsWith ("Any layout can be used on any connected Pedl-6"));
    editor->ShowHelp (0);
    EXPECT_TRUE (dialogs.LastText().startsWith ("These options can be turned on"));

    // Layout 1's name begins at 1944 + 32; the reply fills the name that the menu shows below.
    editor->OnParamValue (PedlReply (199, 1944 + 32, 0, "Solo"));
    editor->ShowLayout (1, false);
    // Item ids count from one, so choosing 3 selects layout 2. The tick still stands at layout 1,
    // which was current when the menu was built.
    menus.Choose (3);
    editor->ShowLayoutQuickMenu();
    const auto& items = menus.LastItems();
    ASSERT_EQ (items.size(), 9u);
    EXPECT_EQ (items[1].text, "Layout 2: Solo");
    EXPECT_TRUE (items[1].isTicked);
    EXPECT_EQ (items[0].text, "Layout 1: ");
    EXPECT_EQ (editor->GetCurrentLayout(), 2);

    editor->SetTileView (1);
    EXPECT_TRUE (editor->GetWidgets().btnFunctionFuncs->getToggleState());
    EXPECT_FALSE (editor->GetWidgets().btnFunctionLcd->getToggleState());
}

namespace
{
/** The layout menu on its own folder of files. */
struct LayoutMenu : SwitchEditorEdits
{
    LayoutMenu()
    {
        // Both directories point into the temporary folder, so the choosers start there and the
        // expected paths can be built from it.
        rig.config.m_mruDirectory = rig.config.m_mruDirImport = folder.Get().getFullPathName();
    }

    PEDL_LAYOUT Layout (const juce::String& name)
    {
        PEDL_LAYOUT l;
        l.valid = 1;
        l.name = name;
        l.switches[0].tap.valid = 1;
        l.switches[0].tap.category = 2;
        return l;
    }

    juce::File Write (const char* name, const juce::Array<PEDL_LAYOUT>& layouts, const DEVICE_INFO& device)
    {
        // The file carries the model and firmware passed in here, and these are what the import
        // compares with the connected device.
        const auto file = folder / name;
        EXPECT_TRUE (WritePedlLayoutFile (device, file, layouts).wasOk());
        return file;
    }

    TempFolder folder;
};
} // namespace

TEST_F (LayoutMenu, PasteNeedsACompletedCopyAndGoesToTheCurrentLayout)
{
    menus.Choose (2);
    editor->ShowLayoutMenu();
    EXPECT_EQ (dialogs.LastText(), "Layout clipboard has no data.");

    editor->ShowLayout (1, false);
    // Copying a layout only starts here; its data arrives later, so a paste straight after must
    // still be refused.
    menus.Choose (1);
    editor->ShowLayoutMenu();
    menus.Choose (2);
    editor->ShowLayoutMenu();
    EXPECT_EQ (dialogs.LastText(), "Layout clipboard has no data.") << "the copy has not completed";

    device.ops.layoutClipboard = { Layout ("Two") };
    editor->ExportLayouts();   // notification 94: the copy ended, no export waits
    EXPECT_EQ (editor->GetLayoutClipboard().name, "Two");
    editor->ShowLayout (4, false);
    menus.Choose (2);
    editor->ShowLayoutMenu();
    // The two refused pastes made no call. Copying from layout 1 and pasting to 4 shows that the
    // target is the layout current at the paste, not the one copied.
    ASSERT_EQ (device.ops.calls.size(), 2u);
    EXPECT_EQ (device.ops.calls[0].name, "CopyLayout");
    EXPECT_EQ (device.ops.calls[0].layout, 1);
    EXPECT_EQ (device.ops.calls[1].name, "PasteLayouts");
    EXPECT_EQ (device.ops.calls[1].layout, 4);
    EXPECT_EQ (device.ops.calls[1].layouts.getFirst().name, "Two");
}

TEST_F (LayoutMenu, ExportProposesTheLayoutNameOrAStampedAllLayoutsName)
{
    menus.Choose (6);
    editor->ShowLayoutMenu();
    device.ops.layoutClipboard = { Layout ("Live: Set  ") };
    dialogs.ChooseNext (folder / "Live Set");
    editor->ExportLayouts();
    ASSERT_GE (dialogs.GetShown().size(), 2u);
    // The last dialog is the message about the saved file, so the chooser is the one before it.
    EXPECT_EQ (dialogs.GetShown()[dialogs.GetShown().size() - 2].start, folder / "Live Set")
        << "the colon and the trailing blanks dropped";
    EXPECT_TRUE ((folder / "Live Set.pedllayout").existsAsFile());
    // It says where it saved the layout.
    EXPECT_EQ (dialogs.GetShown().back().kind, "message");
    EXPECT_EQ (dialogs.LastText(), "Saved 1 layout to\n" + (folder / "Live Set.pedllayout").getFullPathName());
    EXPECT_EQ (editor->GetLayoutClipboard().valid, 0) << "an export leaves the clipboard";

    // An upper-case extension is kept; a name the extension makes that exists is asked about.
    menus.Choose (6);
    editor->ShowLayoutMenu();
    // The extension is matched without regard to case, so no second one is added to this name.
    dialogs.ChooseNext (folder / "Upper.PEDLLAYOUT");
    editor->ExportLayouts();
    EXPECT_TRUE ((folder / "Upper.PEDLLAYOUT").existsAsFile());
    menus.Choose (6);
    editor->ShowLayoutMenu();
    // The chooser returns a name without extension, and the file that exists is the one with it.
    // The editor must therefore ask by itself after adding the extension, and a no has to leave
    // the file's time as it was.
    dialogs.ChooseNext (folder / "Live Set");
    dialogs.AnswerNext (false);
    const auto before = (folder / "Live Set.pedllayout").getLastModificationTime();
    editor->ExportLayouts();
    EXPECT_EQ (dialogs.LastText(), "Live Set.pedllayout already exists. Do you want to replace it?");
    EXPECT_EQ ((folder / "Live Set.pedllayout").getLastModificationTime(), before);

    menus.Choose (8);
    editor->ShowLayoutMenu();
    // -1 stands for all layouts, in exports as in the imports further down.
    EXPECT_EQ (device.ops.calls.back().layout, -1);
    device.ops.layoutClipboard = { Layout ("A"), Layout ("B") };
    editor->ExportLayouts();   // cancelled
    const auto name = dialogs.GetShown().back().start.getFileName();
    EXPECT_TRUE (name.startsWith ("all-layouts_") && name.endsWith (".pedllayout")) << name;
    // The name holds the time of the export, so only its beginning, end and length can be
    // compared.
    EXPECT_EQ (name.length(), juce::String ("all-layouts_20261227_164700.pedllayout").length()) << name;
}

TEST_F (LayoutMenu, ImportAsksAboutOtherModelsAndNewerFirmwareAndRefusesTheWrongKind)
{
    const auto one = juce::Array<PEDL_LAYOUT> { Layout ("One") };
    const auto two = juce::Array<PEDL_LAYOUT> { Layout ("A"), Layout ("B") };
    struct CASE
    {
        DEVICE_INFO saved;
        const char* question;
    };
    // Model 16 with firmware 33.4 is the one taken without a question. Minor 5 counts as newer and
    // minor 3 does not, and the 0x40 bit in the major is left out, as 33 | 0x40 would otherwise be
    // above 33.
    const CASE cases[] = {
        { MakeDeviceInfo (17, 33, 4), "The selected layout is from the Kova3 and may not be compatible. Continue ? " },
        // A model of no name is said to be unknown, not left out of the sentence.
        { MakeDeviceInfo (99, 33, 4), "The selected layout is from an unknown model (99) and may not be compatible. Continue?" },
        { MakeDeviceInfo (16, 33, 5), "The selected layout was saved from a newer firmware and may not be compatible. Continue?" },
        { MakeDeviceInfo (16, 33, 3), nullptr },
        { MakeDeviceInfo (16, 33 | 0x40, 4), nullptr },
    };
    for (const auto& c : cases)
    {
        // The scripted answers are used up in the order the dialogs appear: confirmation, chooser,
        // then the question if there is one. A missing or extra dialog would shift the answers of
        // the cases that follow.
        dialogs.AnswerNext (true);   // the menu's confirmation
        dialogs.ChooseNext (Write ("one.pedllayout", one, c.saved));
        if (c.question != nullptr)
            dialogs.AnswerNext (false);   // the compatibility question
        const auto shown = dialogs.GetShown().size();
        const auto calls = device.ops.calls.size();
        menus.Choose (5);
        editor->ShowLayoutMenu();
        if (c.question != nullptr)
        {
            EXPECT_EQ (dialogs.LastText(), c.question);
            EXPECT_EQ (device.ops.calls.size(), calls) << "declined: nothing sent";
        }
        else
        {
            EXPECT_EQ (dialogs.GetShown().size(), shown + 2) << "the confirmation and the chooser only";
            ASSERT_EQ (device.ops.calls.size(), calls + 1);
            // A single layout goes to the current one, which is still 0.
            EXPECT_EQ (device.ops.calls.back().layout, 0);
        }
    }

    dialogs.AnswerNext (true);
    dialogs.ChooseNext (Write ("two.pedllayout", two, MakeDeviceInfo (16, 33, 4)));
    menus.Choose (5);
    editor->ShowLayoutMenu();
    EXPECT_EQ (dialogs.LastText(),
               "The selected layout file is an 'All Layouts' file.\nPlease use \"Import All Layouts...\" to import this file.");
    dialogs.AnswerNext (true);
    // Written last by the final case above, with firmware that raises no question, so the refusal
    // comes from the number of layouts alone.
    dialogs.ChooseNext (folder / "one.pedllayout");
    menus.Choose (7);
    editor->ShowLayoutMenu();
    EXPECT_EQ (dialogs.LastText(),
               "The selected layout file contains only 1 layout.\nPlease use \"Import Layout...\" to import this file.");
    dialogs.AnswerNext (true);
    dialogs.ChooseNext (folder / "two.pedllayout");
    const auto calls = device.ops.calls.size();
    menus.Choose (7);
    editor->ShowLayoutMenu();
    ASSERT_EQ (device.ops.calls.size(), calls + 1);
    EXPECT_EQ (device.ops.calls.back().layout, -1);
    EXPECT_EQ (device.ops.calls.back().layouts.size(), 2);

    // A songs or set-lists file holds no layout: it is refused before any question, and
    // nothing is sent (it used to paste a layout of nothing, which the device skipped).
    const auto songs = folder / "songs.vexl-songs";
    ASSERT_TRUE (songs.replaceWithText ("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                                        "<All-Songs version=\"1\" deviceId=\"99\" deviceMajor=\"33\" deviceMinor=\"4\">"
                                        "<Song id=\"0\" name=\"Opener\"><Section name=\"Intro\" preset=\"1\" scene=\"0\"/></Song>"
                                        "</All-Songs>\n"));
    // Both files name model 99, which would bring up the unknown model question if the model were
    // looked at first. Exactly three dialogs show that the check for layouts comes before it.
    const auto empty = Write ("empty.pedllayout", {}, MakeDeviceInfo (99, 33, 4));
    for (const auto& file : { songs, empty })
        for (const int item : { 5, 7 })
        {
            dialogs.AnswerNext (true);
            dialogs.ChooseNext (file);
            const auto shown = dialogs.GetShown().size();
            const auto before = device.ops.calls.size();
            menus.Choose (item);
            editor->ShowLayoutMenu();
            ASSERT_EQ (dialogs.GetShown().size(), shown + 3) << item << ": the confirmation, the chooser, the refusal";
            EXPECT_EQ (dialogs.GetShown().back().kind, "message");
            EXPECT_EQ (dialogs.LastText(), "The selected file holds no layout: it is not a layout file.") << item;
            EXPECT_EQ (device.ops.calls.size(), before) << item;
        }

    // Declined confirmations open nothing.
    for (const int item : { 3, 4, 5, 7 })
    {
        dialogs.AnswerNext (false);
        const auto shown = dialogs.GetShown().size();
        const auto before = device.ops.calls.size();
        menus.Choose (item);
        editor->ShowLayoutMenu();
        // Only the confirmation itself appears: no chooser, no message and no device call may
        // follow a no.
        EXPECT_EQ (dialogs.GetShown().size(), shown + 1) << item;
        EXPECT_EQ (device.ops.calls.size(), before) << item;
    }
}

TEST_F (SwitchEditorEdits, ShowAsPicksTheButtonTheListAndTheViews)
{
    const auto& w = editor->GetWidgets();
    ASSERT_TRUE (w.ddShowAs != nullptr && w.btnView[0] != nullptr);   // the shipped skin has no Show buttons
    struct ROW { int type; VEXLPaintedButton* on; int listed; int views; int pedlDevice; };
    // Listed is -1 where the drop-down has no entry for the type. Types 0 and 2 share the 3
    // button, so the button alone does not tell them apart; the stored device, 3 or 9, does. The
    // views cover the 12 switches: four of 3, two of 6 or two of 9, and none are needed when all
    // 12 show.
    const ROW rows[] = { { 0, w.btnShow3.get(), -1, 4, 3 }, { 1, w.btnShow6.get(), 1, 2, 6 },
                         { 2, w.btnShow3.get(), -1, 2, 9 }, { 3, w.btnShow12.get(), 3, 0, 12 } };
    for (const auto& r : rows)
    {
        editor->SetShowAs (r.type);
        for (auto* b : { w.btnShow3.get(), w.btnShow6.get(), w.btnShow12.get() })
        {
            if (b != nullptr)
            {
                EXPECT_EQ (b->getToggleState(), b == r.on) << r.type;
            }
        }
        // Without a selection the item id says nothing about the list, so the index is checked
        // first and mapped to -1.
        EXPECT_EQ (w.ddShowAs->GetSelectedIndex() < 0 ? -1 : w.ddShowAs->GetCurrentItemId(), r.listed) << r.type;
        for (int v = 0; v < 4; ++v)
        {
            if (auto* b = w.btnView[(size_t) v].get())   // the shipped skin has two
            {
                EXPECT_EQ (b->isEnabled(), v < r.views) << r.type << " view " << v;
            }
        }
        EXPECT_EQ (rig.config.m_pedlDevice, r.pedlDevice);
        // A view chosen for one controller may not exist on the next, so each change of type has
        // to start from view 0.
        EXPECT_EQ (editor->GetCurrentView(), 0);
    }
}

TEST_F (SwitchEditorEdits, TilesAreNumberedAndDimmedForTheControllerShown)
{
    const auto& tiles = editor->GetWidgets().tiles;
    editor->SetShowAs (1);   // Pedl-6 with numbering 0
    // Slots count upwards from the lower row while the switch numbers go on in the upper one, so
    // slots 6 to 8 hold indices 3 to 5 and slots 3 to 5 hold indices 6 to 8.
    for (int slot = 6; slot <= 8; ++slot)
        EXPECT_EQ (tiles[(size_t) slot]->GetSwitchIndex(), slot - 3) << "upper row, left: switches 4 to 6";
    for (int slot = 3; slot <= 5; ++slot)
        EXPECT_EQ (tiles[(size_t) slot]->GetSwitchIndex(), slot + 3) << "switches 7 to 9";

    editor->SetShowAs (2);
    // With nine switches a view, view 1 starts at index 9 and only 9, 10 and 11 are left for it.
    // Slots 0 to 2 show those, and the other nine are dimmed.
    editor->ChooseView (1);
    for (int slot = 0; slot < 12; ++slot)
        EXPECT_NEAR (tiles[(size_t) slot]->getAlpha(), slot <= 2 ? 1.0f : 0.33f, 0.01f) << slot;
    for (int slot = 0; slot <= 2; ++slot)
        EXPECT_EQ (tiles[(size_t) slot]->GetSwitchIndex(), 9 + slot) << "switches 10 to 12";

    // Coming from the dimmed view, this also checks that the alpha is set back to full; with all
    // 12 shown, slot and switch index are the same.
    editor->SetShowAs (3);
    for (int slot = 0; slot < 12; ++slot)
    {
        EXPECT_NEAR (tiles[(size_t) slot]->getAlpha(), 1.0f, 0.01f);
        EXPECT_EQ (tiles[(size_t) slot]->GetSwitchIndex(), slot);
    }
}
