/*
 * Runs the scene manager panel against an emulated device and checks both what it shows and what
 * it sends. Edits to the emulator reach the panel, and the panel's requests reach the emulator,
 * through TickAndSettle; where a row has to poll again, the clock is moved past the poll interval
 * first. Renames, copies and swaps are recorded by the rig's device, while parameter messages are
 * read back from the emulator by action. Some tests hand a reply straight to a row to reach a
 * state without traffic.
 */
#include "tools/panels/SceneManagerPanel.h"

#include "device/family/ParamIds.h"
#include "device/link/DeviceProtocol.h"
#include "editor/block/ModifierDialog.h"
#include "editor/controls/DropDownCtrl.h"
#include "editor/controls/Vort3PaintedButton.h"
#include "editor/grid/Vort3BlockComponent.h"
#include "support/DispatchUntil.h"
#include "support/OffscreenRendering.h"
#include "support/ScriptedAsyncMenus.h"
#include "support/ScriptedPopupMenus.h"
#include "support/SceneManagerRig.h"
#include "widgets/VEXLDrawableButton.h"
#include "widgets/VEXLLabelComponent.h"

#include <gtest/gtest.h>

#include <map>

namespace
{
struct SceneManager : ::testing::Test
{
    // Opens the panel and lets the first status arrive, so that each test starts with filled
    // lists. The checks are EXPECT because ASSERT returns from the function, which a constructor
    // does not allow.
    SceneManager()
    {
        rig.MakePanel().ShowDialog();
        EXPECT_TRUE (rig.panel->isVisible());
        EXPECT_TRUE (rig.TickAndSettle());
    }

    SceneManagerPanel& Panel() { return *rig.panel; }
    std::vector<int> Columns() const
    {
        std::vector<int> out;
        // Columns count from 0 here, so column 0 is the "column one" of the test names.
        for (int c = 0; c < SceneManagerPanel::kColumns; ++c)
            out.push_back (rig.panel->GetChoice().GetBlock (c));
        return out;
    }
    // The ids in the order the drop-down shows them, so that a comparison checks the sorting too.
    std::vector<int> ItemIds (int column) const
    {
        std::vector<int> ids;
        auto* d = rig.panel->GetColumnDropDown (column);
        for (int i = 0; i < d->GetItemCount(); ++i)
        {
            int id = 0;
            d->GetItemId (i, id);
            ids.push_back (id);
        }
        return ids;
    }
    int ChannelCount (int blockId)
    {
        // Gives 0 when the device has no state for the block, which a caller must not mistake for
        // a block with channels.
        BLOCK_STATE s;
        return rig.device.GetBlockState (blockId, s) ? BlockStateWords::ChannelCount (s) : 0;
    }
    std::vector<PARAM_MESSAGE> Sent (int action) const { return rig.panels.Received (action); }

    SceneManagerRig rig;
};

/** Every item of the menu and its submenus. */
std::vector<ScriptedPopupMenus::SHOWN_ITEM> AllItems (const juce::PopupMenu& menu)
{
    std::vector<ScriptedPopupMenus::SHOWN_ITEM> items;
    // The flag makes the iterator go into submenus, where the copy and swap targets are.
    for (juce::PopupMenu::MenuItemIterator it (menu, true); it.next();)
    {
        const auto& item = it.getItem();
        // The fields are copied out, since callers pass a temporary menu that is gone when the
        // list is used.
        items.push_back ({ item.itemID, item.text, item.isEnabled, item.isTicked, item.isSeparator, item.subMenu != nullptr });
    }
    return items;
}

// Changes the emulator's state only; the rows show the name after the next settled tick.
void SetSceneName (VORT3_EMULATOR_STATE& s, int scene, const char* name)
{
    s.edit.current.sceneNames[scene] = juce::String (name);
}
} // namespace

TEST_F (SceneManager, ListsPutInputsAndOutputsFirstThenNamesAndTheColumnsTakeTheirDefaults)
{
    // Input 1 and Output 1 by id, then Amp 1, Cab 1, Controllers, Delay 1, Drive 1 by name.
    EXPECT_EQ (ItemIds (0), (std::vector<int> { 37, 38, 58, 62, 2, 70, 118 }));
    // Each column offers the full list, including blocks that another column already shows.
    EXPECT_EQ (ItemIds (3), ItemIds (0));
    EXPECT_EQ (Columns(), (std::vector<int> { 58, 62, 118, 70 }));
    EXPECT_EQ (Panel().GetColumnDropDown (2)->GetCurrentItemId(), 118);
    // The rows have no choice of their own: all eight follow the panel's columns.
    for (int scene = 0; scene < 8; ++scene)
        EXPECT_EQ (Panel().GetRow (scene)->GetColumnBlock (1), 62) << scene;
}

TEST_F (SceneManager, APresetWithoutAmpGivesColumnOneTheFirstFreeEntryAndLosingAColumnBlockChoosesAgain)
{
    const int rebuilds = Panel().GetChoice().GetRebuilds();
    // A scene change brings a new status with unchanged cells, which must not rebuild the lists.
    rig.EditEmulator ([] (VORT3_EMULATOR_STATE& s) { s.edit.currentScene = 2; });
    ASSERT_TRUE (rig.TickAndSettle());
    EXPECT_EQ (Panel().GetChoice().GetRebuilds(), rebuilds) << "same 84 cells: nothing rebuilt";

    // Amp 1 goes: column 1 takes the first entry no other column holds, the input.
    rig.EditEmulator ([] (VORT3_EMULATOR_STATE& s) { s.edit.current.cells[1] = 0; });
    ASSERT_TRUE (rig.TickAndSettle());
    EXPECT_EQ (Columns(), (std::vector<int> { 37, 62, 118, 70 }));
    // A row other than the first shows that the new choice reached the rows as well.
    EXPECT_EQ (Panel().GetRow (5)->GetColumnBlock (0), 37);

    // Losing the status keeps lists and names; it returning with a new grid rebuilds.
    rig.device.statusValid = false;
    ASSERT_TRUE (rig.TickAndSettle());
    EXPECT_FALSE (Panel().IsStatusValid());
    // Seven entries less Amp 1. Without a status the list stays as it was instead of going empty.
    EXPECT_EQ (Panel().GetColumnDropDown (0)->GetItemCount(), 6);
    rig.device.statusValid = true;
    ASSERT_TRUE (rig.TickAndSettle());
    EXPECT_EQ (Columns(), (std::vector<int> { 37, 62, 118, 70 }));
}

TEST_F (SceneManager, TrackingFollowsTheGridsSelectedBlockInColumnOneButNotShuntsOrEmptyCells)
{
    // The selected block is read during the periodic update itself, so no device reply has to
    // settle.
    rig.selectedBlock = 70;
    Panel().PeriodicUpdate();
    EXPECT_EQ (Panel().GetChoice().GetBlock (0), 70);
    EXPECT_EQ (Panel().GetColumnDropDown (0)->GetCurrentItemId(), 70);
    EXPECT_EQ (Panel().GetRow (3)->GetColumnBlock (0), 70);
    for (const int ignored : { 0, 1024 })
    {
        rig.selectedBlock = ignored;
        Panel().PeriodicUpdate();
        EXPECT_EQ (Panel().GetChoice().GetBlock (0), 70) << ignored;
    }
    Panel().ResetColumns();
    EXPECT_EQ (Columns(), (std::vector<int> { 58, 62, 118, 70 }));
}

TEST_F (SceneManager, SceneNamesShowPrintableNamesAndEditsAreSentTrimmed)
{
    rig.EditEmulator ([] (VORT3_EMULATOR_STATE& s) {
        // Surrounding spaces are not shown. The next name starts with a control character and is
        // shown as empty, although the rest of it is printable.
        SetSceneName (s, 0, "  Verse ");
        SetSceneName (s, 1, "\x01junk");
        SetSceneName (s, 2, "Chorus");
    });
    ASSERT_TRUE (rig.TickAndSettle());
    EXPECT_EQ (Panel().GetRow (0)->GetNameLabel()->getText(), "Verse");
    EXPECT_EQ (Panel().GetRow (1)->GetNameLabel()->getText(), "");

    // A finished edit is trimmed; an emptied name is sent as an empty name.
    auto* label = Panel().GetRow (2)->GetNameLabel();
    // The synchronous notification runs the label's listeners before the call returns, just as a
    // finished edit would, so the rename is recorded at once.
    label->setText ("  Bridge ", juce::sendNotificationSync);
    label->setText ("   ", juce::sendNotificationSync);
    ASSERT_EQ (rig.device.renames.size(), 2u);
    // Each rename is recorded with its scene, counted from 0, and the trimmed text.
    EXPECT_EQ (rig.device.renames[0], std::make_pair (2, juce::String ("Bridge")));
    EXPECT_EQ (rig.device.renames[1], std::make_pair (2, juce::String()));
}

// A rename refused while an earlier one is queued is submitted again (issue 76).
TEST_F (SceneManager, ARefusedRenameGoesAgainOnTheRowsNextPollUntilAccepted)
{
    // The device still records a rename it refuses, so one attempt is counted below.
    rig.device.acceptRenames = false;
    auto* row = Panel().GetRow (4);
    row->GetNameLabel()->setText ("Solo", juce::sendNotificationSync);
    EXPECT_EQ (rig.device.renames.size(), 1u);
    EXPECT_TRUE (row->GetPolling().HasRefusedName());

    rig.device.acceptRenames = true;
    // Moves past the row's poll interval, as the refused name is only tried again on a poll.
    rig.panels.rig.Advance (150);
    ASSERT_TRUE (rig.TickAndSettle());
    ASSERT_EQ (rig.device.renames.size(), 2u);
    EXPECT_EQ (rig.device.renames[1], std::make_pair (4, juce::String ("Solo")));
    EXPECT_FALSE (row->GetPolling().HasRefusedName());
    // One more poll shows that an accepted name is forgotten and not sent a third time.
    rig.panels.rig.Advance (150);
    ASSERT_TRUE (rig.TickAndSettle());
    EXPECT_EQ (rig.device.renames.size(), 2u);
}

TEST_F (SceneManager, ABypassClickSendsTheOppositeOfThePolledStateAs18Or89)
{
    rig.EditEmulator ([] (VORT3_EMULATOR_STATE& s) {
        // The current scene's bypass is kept in the block itself, that of the others in
        // otherScenes, so the two rows read from different places.
        s.blocks[58].bypassed = true;             // scene 1, the current one
        s.blocks[58].otherScenes[5] = { 0, false };
    });
    rig.panels.rig.Advance (150);
    ASSERT_TRUE (rig.TickAndSettle());
    // A button that is down means bypassed. Both states must be polled before the clicks, which
    // send the opposite of them.
    ASSERT_TRUE (Panel().GetRow (0)->GetBypassButton (0)->getToggleState());
    ASSERT_FALSE (Panel().GetRow (5)->GetBypassButton (0)->getToggleState());

    // Row 0 is the current scene and bypassed, so it sends value 0 for the block. Row 5 is another
    // scene and engaged, so it sends value 1 with the scene in the first data byte.
    Panel().GetRow (0)->ToggleBypass (0);
    Panel().GetRow (5)->ToggleBypass (0);
    ASSERT_TRUE (rig.TickAndSettle());
    const auto current = Sent (ACTION_SET_BLOCK_BYPASS), other = Sent (ACTION_SET_SCENE_BYPASS);
    ASSERT_EQ (current.size(), 1u);
    EXPECT_EQ (current[0].effectId, 58);
    EXPECT_EQ (current[0].value, 0);
    ASSERT_EQ (other.size(), 1u);
    EXPECT_EQ (other[0].value, 1);
    EXPECT_EQ (other[0].data[0], 5);

    // The next poll shows what the device now holds.
    rig.panels.rig.Advance (150);
    ASSERT_TRUE (rig.TickAndSettle());
    EXPECT_FALSE (Panel().GetRow (0)->GetBypassButton (0)->getToggleState());
    EXPECT_TRUE (Panel().GetRow (5)->GetBypassButton (0)->getToggleState());
}

TEST_F (SceneManager, ABypassUnderAModifierExplainsAndSendsNothing)
{
    auto* row = Panel().GetRow (2);
    // Hands the row a reply saying that a modifier controls the bypass, without setting one up on
    // the device.
    row->GetComm().OnParamAction57 (58, GetBypassParamId (58), 1);
    row->ToggleBypass (0);
    ASSERT_EQ (rig.dialogs.GetShown().size(), 1u);
    EXPECT_EQ (rig.dialogs.GetShown()[0].title, "Scene Manager");
    EXPECT_TRUE (rig.dialogs.LastText().contains ("modifier"));
    // Gives a message sent by mistake the time to arrive, so that the empty lists below mean
    // something.
    ASSERT_TRUE (rig.TickAndSettle());
    EXPECT_TRUE (Sent (ACTION_SET_SCENE_BYPASS).empty());
    EXPECT_TRUE (Sent (ACTION_SET_BLOCK_BYPASS).empty());
}

TEST (SceneManagerModifier, ARightClickOnAModifiableBypassOpensTheModifierEditorWithItsTitle)
{
    SceneManagerRig rig;
    // The definition is stored before the panel is made, so that the bypass of Amp 1 is known to
    // take a modifier when the rows set up their buttons.
    const auto bypass = (uint16_t) GetBypassParamId (58);
    PARAM_DEFINITION definition;
    definition.paramId = bypass;
    definition.bits = 0x10;
    definition.highLimit = 1.0f;
    definition.multiplier = 1.0f;
    definition.flags = 1; // takes a modifier
    ASSERT_TRUE (rig.panels.effects.StoreParamDefinition (58, definition));
    ModifierDialog editor (rig.parts.services, rig.panels.Services());
    auto services = rig.Services();
    // The callback returns a pointer to the local editor, which is declared before the panel and
    // so outlives it.
    services.modifier = [&editor] { return &editor; };
    SceneManagerPanel panel (services);
    panel.ShowDialog();
    rig.panel.reset();
    panel.PeriodicUpdate();

    auto* row = panel.GetRow (2);
    auto* button = row->GetBypassButton (0);
    ASSERT_EQ (row->GetColumnBlock (0), 58);
    ASSERT_TRUE (button->IsModifiable());
    // Cab 1's bypass takes none here: its right click opens nothing.
    row->EditBypassModifier (1);
    EXPECT_FALSE (editor.isVisible());
    // Sends the notification a right click would cause, without a mouse.
    button->SendParamChange (PCC_CONTEXT_MENU, true, 0);
    EXPECT_TRUE (editor.isVisible());
    ASSERT_NE (editor.GetTitleLabel(), nullptr);
    EXPECT_TRUE (editor.GetTitleLabel()->getText().startsWith ("Edit Modifier: Amp 1")) << editor.GetTitleLabel()->getText();
    editor.setVisible (false);
}

TEST_F (SceneManager, ChannelItemsFollowTheCountAndAReplyWithoutAnItemLeavesNoSelection)
{
    // The channel items depend on the block's state, so a poll has to come first.
    rig.panels.rig.Advance (150);
    ASSERT_TRUE (rig.TickAndSettle());
    auto* row = Panel().GetRow (1);
    const int count = ChannelCount (58);
    ASSERT_GT (count, 0);
    auto* dd = row->GetChannelDropDown (0);
    ASSERT_EQ (dd->GetItemCount(), count);
    // The last letter follows from the count: with four channels it is 'A' + 3, which is D.
    EXPECT_EQ (dd->GetItem (count - 1)->text, juce::String::charToString ((juce::juce_wchar) ('A' + count - 1)));

    // Both columns of one block follow one reply.
    Panel().GetColumnDropDown (3)->SelectItemById (58, true);
    // The selection is handled through the message loop, so the test waits until the column has
    // changed.
    ASSERT_TRUE (DispatchUntil ([&] { return Panel().GetChoice().GetBlock (3) == 58; }));
    rig.panels.rig.Advance (150);
    ASSERT_TRUE (rig.TickAndSettle());
    // Item ids are the channel numbers from 0, so a reply of 1 selects the second item in both
    // columns.
    row->GetComm().OnParamAction88 (58, 1);
    EXPECT_EQ (row->GetChannelDropDown (0)->GetCurrentItemId(), 1);
    EXPECT_EQ (row->GetChannelDropDown (3)->GetCurrentItemId(), 1);
    // The ids run from 0 to count - 1, so this channel is one past the last item. Nothing may stay
    // selected, as the old channel would be a false reading.
    row->GetComm().OnParamAction88 (58, count);
    EXPECT_EQ (row->GetChannelDropDown (0)->GetSelectedIndex(), -1);
}

TEST_F (SceneManager, RowMenuCopiesSwapsAndSetsAllBlocksOfItsScene)
{
    auto* third = Panel().GetRow (2);
    third->OnSceneMenu (SceneControl::kCopyToEnd);
    third->OnSceneMenu (SceneControl::kCopyToAll);
    third->OnSceneMenu (SceneControl::kCopyToScene + 6);
    third->OnSceneMenu (SceneControl::kSwapWithScene + 7);
    // Copy targets are a mask with one bit per scene, while a swap takes the scene's number. From
    // scene 2, "to END" is bits 3 to 7, 8 + 16 + 32 + 64 + 128 = 248; all scenes are 255, and
    // scene 6 alone is 1 << 6 = 64.
    EXPECT_EQ (rig.device.calls, juce::StringArray ({ "CopyScene 2 248", "CopyScene 2 255", "CopyScene 2 64", "SwapScenes 2 7" }));

    const auto items = AllItems (Panel().GetRow (7)->BuildSceneMenu());
    const auto find = [&items] (const juce::String& text) {
        for (const auto& i : items)
            if (i.text == text)
                return i;
        return ScriptedPopupMenus::SHOWN_ITEM {};
    };
    // Row 7 is the last scene: nothing follows it to copy to, and a copy onto itself makes no
    // sense.
    EXPECT_FALSE (find ("Copy to END").isEnabled);
    EXPECT_FALSE (find ("Copy to Scene 8").isEnabled);
    EXPECT_TRUE (find ("Swap with Scene 1").isEnabled);
    // The support is asked each time a menu is built, so the next menu leaves the swap items out.
    rig.device.swapSupported = false;
    for (const auto& i : AllItems (Panel().GetRow (7)->BuildSceneMenu()))
        EXPECT_FALSE (i.text.startsWith ("Swap")) << i.text;
}

TEST_F (SceneManager, TheRowMenuShowsAtItsArrowWhichRestsWhileACopyOrSwapRuns)
{
    auto* row = Panel().GetRow (1);
    ScriptedAsyncMenus menus;
    // The answer is set before the menu opens, because the menu is asynchronous and the choice
    // arrives through the message loop.
    menus.Choose (SceneControl::kCopyToAll);
    row->ShowSceneMenu();
    ASSERT_TRUE (DispatchUntil ([&] { return rig.device.calls.size() == 1; }));
    EXPECT_EQ (rig.device.calls[0], "CopyScene 1 255");
    EXPECT_EQ (menus.LastOptions().getTargetComponent(), row->GetMenuArrow());

    auto* arrow = row->GetMenuArrow();
    ASSERT_NE (arrow, nullptr);
    // Posts an event and delivers it at once on this thread, so the arrow can be checked right
    // after the call.
    const auto tell = [this] (int code, DevicePhase phase) {
        DeviceEvent e;
        e.code = code;
        e.phase = phase;
        rig.device.events.Post (e);
        rig.device.events.DeliverNext();
    };
    // The begin of either operation disables the arrow. The matching end enables it again, and so
    // does an unrelated notice, so the arrow cannot stay disabled when an end never comes.
    tell (53, DevicePhase::Begin);
    EXPECT_FALSE (arrow->isEnabled());
    tell (54, DevicePhase::End);
    EXPECT_TRUE (arrow->isEnabled());
    tell (55, DevicePhase::Begin);
    EXPECT_FALSE (arrow->isEnabled());
    tell (12, DevicePhase::Notice);
    EXPECT_TRUE (arrow->isEnabled()) << "any later event";
}

TEST_F (SceneManager, AllBlocksBypassesOnlyBlocksWhoseLastWordIsZeroAndSetsOnlyChannelsTheyHave)
{
    BLOCK_STATE cab;
    ASSERT_TRUE (rig.grid.dm.GetBlockState (62, cab));
    // The last of the block's words is set to a non-zero value in the polled state, which has to
    // keep Cab 1 out of the bypass for all blocks.
    cab.words[19] = 1;
    rig.grid.dm.m_polledState.StoreBlockState (cab);

    Panel().GetRow (3)->OnSceneMenu (SceneControl::kAllBypass);
    // Channels count from A, so + 3 is channel D, which only blocks with more than three channels
    // have.
    Panel().GetRow (3)->OnSceneMenu (SceneControl::kAllChannelA + 3);
    ASSERT_TRUE (rig.TickAndSettle());
    std::vector<int> bypassed, channelled;
    for (const auto& m : Sent (ACTION_SET_SCENE_BYPASS))
    {
        // Scene 3 is not the current one, so the messages go out in the form that carries the
        // scene.
        EXPECT_EQ (m.data[0], 3);
        bypassed.push_back (m.effectId);
    }
    for (const auto& m : Sent (ACTION_SET_SCENE_CHANNEL))
        channelled.push_back (m.effectId);
    std::vector<int> expectBypassed, expectChannelled;
    // Cab 1, id 62, is missing on purpose. The ids follow the order of the sends, which the
    // comparison checks as well.
    for (const int id : { 37, 58, 118, 70, 38 })
        if (CanBypassBlock ((uint16_t) id, 0x10))
            expectBypassed.push_back (id);
    // Cab 1 is back here, as its last word matters only for the bypass.
    for (const int id : { 37, 58, 62, 118, 70, 38 })
        if (ChannelCount (id) > 3)
            expectChannelled.push_back (id);
    EXPECT_EQ (bypassed, expectBypassed);
    EXPECT_EQ (channelled, expectChannelled);
}

TEST_F (SceneManager, ColumnPatternsSend22ForTheCurrentScene87ForTheOthersAndSkipMissingChannels)
{
    // With scene 2 current, its channel must go out as the block message and the other seven as
    // scene messages.
    rig.EditEmulator ([] (VORT3_EMULATOR_STATE& s) { s.edit.currentScene = 2; });
    ASSERT_TRUE (rig.TickAndSettle());
    const int count = ChannelCount (58);
    Panel().OnColumnMenu (0, SceneManagerPanel::kAabbccdd);
    ASSERT_TRUE (rig.TickAndSettle());

    std::map<int, int> channelOfScene;
    for (const auto& m : Sent (ACTION_SET_SCENE_CHANNEL))
        channelOfScene[m.data[0]] = m.value;
    const auto current = Sent (ACTION_SET_BLOCK_CHANNEL);
    // The channel for each scene, two scenes to a channel: scene 2 gets 1 and scene 7 gets 3.
    const int pattern[8] = { 0, 0, 1, 1, 2, 2, 3, 3 };
    for (int scene = 0; scene < 8; ++scene)
    {
        if (scene == 2)
            continue;
        // A scene whose channel the block lacks gets no message at all. With two channels, for
        // example, scenes 4 to 7 are left alone.
        if (pattern[scene] < count)
            EXPECT_EQ (channelOfScene[scene], pattern[scene]) << scene;
        else
            EXPECT_EQ (channelOfScene.count (scene), 0u) << "channel the block lacks, scene " << scene;
    }
    ASSERT_EQ (current.size(), 1u);
    // The value for scene 2 in the pattern.
    EXPECT_EQ (current[0].value, 1);
    EXPECT_EQ (current[0].effectId, 58);

    // Controllers cannot be bypassed in all scenes.
    Panel().GetColumnDropDown (1)->SelectItemById (2, true);
    ASSERT_TRUE (DispatchUntil ([&] { return Panel().GetChoice().GetBlock (1) == 2; }));
    const auto items = ScriptedPopupMenus::ItemsOf (Panel().BuildColumnMenu (1));
    ASSERT_FALSE (items.empty());
    EXPECT_EQ (items[0].text, "Bypass in All Scenes");
    EXPECT_FALSE (items[0].isEnabled);
}

TEST_F (SceneManager, ClearAllNamesSendsEightNamesOfSpacesFromTheArrowMenu)
{
    ScriptedAsyncMenus menus;
    // The answer for the menu, set before it is shown.
    menus.Choose (1);
    Panel().ShowClearNamesMenu();
    ASSERT_TRUE (DispatchUntil ([&] { return Sent (ACTION_SET_SCENE_NAME).size() == 8; }));
    const auto sent = Sent (ACTION_SET_SCENE_NAME);
    for (int scene = 0; scene < 8; ++scene)
    {
        // The scene travels as the parameter id. The name takes up all 32 characters, filled with
        // spaces, so nothing of an old name remains.
        EXPECT_EQ (sent[(size_t) scene].paramId, scene);
        ASSERT_EQ (sent[(size_t) scene].dataLength, 32);
        for (int i = 0; i < 32; ++i)
            EXPECT_EQ (sent[(size_t) scene].data[i], ' ');
    }
    EXPECT_EQ (menus.LastItems()[0].text, "Clear All Names");
}

TEST_F (SceneManager, SceneButtonSelectsItsSceneThroughTheCommandAndCloseTogglesThePanel)
{
    Panel().GetRow (0)->GetSceneButton()->triggerClick();
    Panel().GetRow (6)->GetSceneButton()->triggerClick();
    // Clicks are handled later through the message loop, so the commands are waited for.
    ASSERT_TRUE (DispatchUntil ([&] { return rig.grid.commands.commands.size() >= 2; }));
    // Each scene has a command of its own in a row: 1109 + 0 for the first and 1109 + 6 = 1115 for
    // the seventh.
    EXPECT_EQ (rig.grid.commands.commands, (std::vector<int> { 1109, 1115 }));
    ASSERT_NE (Panel().GetCloseButton(), nullptr);
    Panel().GetCloseButton()->triggerClick();
    ASSERT_TRUE (DispatchUntil ([&] { return rig.grid.commands.commands.size() >= 3; }));
    EXPECT_EQ (rig.grid.commands.commands.back(), 2407);
    // A click alone does not light a button: the current scene is still the first, so its button
    // stays down.
    EXPECT_TRUE (Panel().GetRow (0)->GetSceneButton()->getToggleState());
    EXPECT_FALSE (Panel().GetRow (6)->GetSceneButton()->getToggleState());
}

TEST_F (SceneManager, UnsupportedFirmwareExplainsAndStaysClosed)
{
    // The fixture has opened the panel already, so it is closed first to see whether it opens
    // again.
    Panel().CloseDialog();
    rig.device.managerSupported = false;
    rig.device.managerReason = "Please install Vortane III firmware 12.03 or greater for Scene Manager support.";
    Panel().ShowDialog();
    EXPECT_FALSE (Panel().isVisible());
    EXPECT_EQ (rig.dialogs.LastText(), rig.device.managerReason);
}

TEST_F (SceneManager, RowsAlternateTheirFillAndThePanelPaintsItsField)
{
    const auto image = lfrender::Render (Panel());
    // A point two pixels from the row's left edge at half its height, where the row's own fill
    // shows.
    const auto rowAt = [this] (int scene) { return Panel().GetRow (scene)->getBounds().getCentre().withX (Panel().GetRow (scene)->getX() + 2); };
    EXPECT_EQ (image.getPixelAt (rowAt (1).x, rowAt (1).y).getARGB(), 0xff2a2a2au);
    EXPECT_EQ (image.getPixelAt (rowAt (2).x, rowAt (2).y).getARGB(), 0xff191919u);
    EXPECT_EQ (image.getPixelAt (5, 5).getARGB(), 0xff2a2a2au);

    // A bypassed block's button shows down, in the skin's yellow.
    auto* button = Panel().GetRow (1)->GetBypassButton (0);
    const auto up = lfrender::Render (*button);
    // Hands the row a reply that Amp 1 is bypassed, which presses the button without a click or a
    // message.
    Panel().GetRow (1)->GetComm().OnParamAction90 (58, 1);
    ASSERT_TRUE (button->getToggleState());
    const auto down = lfrender::Render (*button);
    const auto yellow = juce::Colour (0xffffbc00);
    // Colours within 8 of the yellow count as yellow. The raised button has none, and the pressed
    // one has it on more than half of its area.
    EXPECT_EQ (lfrender::CountNear (up, up.getBounds(), yellow, 8), 0);
    EXPECT_GT (lfrender::CountNear (down, down.getBounds(), yellow, 8), down.getWidth() * down.getHeight() / 2);
}

TEST_F (SceneManager, TheNameMaskDimsTheTailOfEveryRowsName)
{
    auto* label = Panel().GetRow (6)->GetNameLabel();
    // No notification, so the text is only shown and not sent as a rename.
    label->setText ("Long Scene Name Here", juce::dontSendNotification);
    const auto plain = lfrender::Render (*label);
    Panel().SetSceneNameCharMask (true);
    const auto masked = lfrender::Render (*label);
    Panel().SetSceneNameCharMask (false);
    const auto again = lfrender::Render (*label);
    // The mask changes only the painting: the pixels differ while it is on and are the same as
    // before once it is off.
    EXPECT_FALSE (lfrender::SamePixels (plain, masked, plain.getBounds()));
    EXPECT_TRUE (lfrender::SamePixels (plain, again, plain.getBounds()));
}

// The rows' queries on the emulator's log, interval by interval.
class SceneManagerTraffic : public ::testing::TestWithParam<int>
{
};

TEST_P (SceneManagerTraffic, RowsAskAtMostThreeQueriesPerColumnAndIntervalAndNeverTwiceWhileUnanswered)
{
    // The parameter is the refresh rate, and one interval lasts 100 ms times that rate.
    const int r = GetParam();
    SceneManagerRig rig (r);
    rig.MakePanel().ShowDialog();
    ASSERT_TRUE (rig.TickAndSettle());
    // Column 4 shows the Controllers, which have no bypass parameter to ask about.
    rig.panel->GetColumnDropDown (3)->SelectItemById (2, true);
    ASSERT_TRUE (DispatchUntil ([&] { return rig.panel->GetChoice().GetBlock (3) == 2; }));
    const uint32_t interval = (uint32_t) r * 100;
    const uint32_t start = Clock::Get().Now();
    std::map<uint32_t, std::map<std::tuple<int, int, int>, int>> perInterval; // window -> (action, block, scene or param) -> count
    // The emulator's log only grows, so this index makes sure that a message is counted in one
    // tick only.
    size_t seen = 0;
    // Ten seconds in ticks of 33 ms, shorter than either interval, so that a row asking on every
    // tick would go over the limits.
    for (uint32_t t = 0; t < 10000; t += 33)
    {
        ASSERT_TRUE (rig.TickAndSettle());
        const auto received = rig.panels.rig.emulator.GetReceived();
        ParamMessageCodec codec;
        for (; seen < received.size(); ++seen)
        {
            PARAM_MESSAGE m {};
            if (! codec.ReadParamMessage (&received[seen], &m))
                continue;
            if (m.action != ACTION_GET_SCENE_CHANNEL && m.action != ACTION_GET_SCENE_BYPASS && m.action != ACTION_GET_MODIFIER)
                continue;
            if (m.effectId == 2)
            {
                EXPECT_NE (m.action, ACTION_GET_MODIFIER) << "the Controllers have no bypass parameter";
            }
            // A modifier query names no scene, so the queries of all eight rows share one key; 100
            // cannot clash with a scene from 0 to 7.
            const int key = m.action == ACTION_GET_MODIFIER ? 100 : m.data[0];
            // Counts by interval since the start: with 300 ms intervals, a query seen at 700 ms
            // falls into window 2.
            ++perInterval[(Clock::Get().Now() - start) / interval][{ m.action, m.effectId, key }];
        }
        rig.panels.rig.Advance (33);
    }
    ASSERT_FALSE (perInterval.empty());
    int controllersQueries = 0, windows = 0;
    for (const auto& [window, counts] : perInterval)
    {
        ++windows;
        for (const auto& [key, n] : counts)
            controllersQueries += std::get<1> (key) == 2 ? n : 0;
    }
    // Each row asks its channel and bypass once per interval at most, and does ask.
    EXPECT_GT (controllersQueries, 0);
    // Eight rows with one channel and one bypass query each make 16 per window.
    EXPECT_LE (controllersQueries, windows * 16);
    for (const auto& [window, counts] : perInterval)
    {
        int total = 0;
        for (const auto& [key, n] : counts)
        {
            // Channel and bypass queries name their scene and may come once; the modifier query
            // may come once from each of the eight rows.
            total += n;
            // One query per kind, block and scene per interval (the modifier one per block and row).
            EXPECT_LE (n, std::get<0> (key) == ACTION_GET_MODIFIER ? 8 : 1) << "window " << window;
        }
        // Eight rows, four columns and three kinds of query make 96.
        EXPECT_LE (total, 96) << "window " << window;
    }
}

// These rates give intervals of 100 ms and 300 ms.
INSTANTIATE_TEST_SUITE_P (RefreshRates, SceneManagerTraffic, ::testing::Values (1, 3));

TEST (SceneManagerTrafficLimits, RowsAskNothingWhileMoreThanNineteenTransactionsArePending)
{
    SceneManagerRig rig;
    rig.MakePanel().ShowDialog();
    ASSERT_TRUE (rig.TickAndSettle());
    // The emulator stops answering, so requests stay pending and pile up.
    rig.panels.rig.emulator.InjectFault (EMULATOR_FAULT_SILENCE, -1);
    // A second panel makes the requests, so the pending counts of the rows themselves stay at 0
    // unless the rows ask.
    auto& filler = rig.panels.MakePanel();
    for (int i = 0; i < 25; ++i)
        filler.RequestParamValue (58, i);
    // Rows stop asking from 20 pending transactions on, so the test must not go on before that
    // many are waiting.
    ASSERT_TRUE (WaitFor ([&] { return rig.panels.rig.transport.GetNumPendingTransactions() >= 20; }));
    const auto before = rig.panels.rig.emulator.GetReceived().size();
    // The rows are due for a poll again, so it is the limit that holds them back and not the
    // interval.
    rig.panels.rig.Advance (150);
    rig.panel->PeriodicUpdate();
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ (rig.panel->GetRow (i)->GetComm().GetNumPending(), 0) << i;
    EXPECT_GE (rig.panels.rig.emulator.GetReceived().size(), before);
    // Drops the requests that will get no answer before the emulator is set back to normal.
    filler.CancelPendingRequests();
    rig.panels.rig.emulator.ClearFaults();
}
