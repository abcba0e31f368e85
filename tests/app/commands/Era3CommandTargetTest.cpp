#include "app/Era3CommandTarget.h"

#include "core/PackShorts.h"
#include "skin/CommandMenuTables.h"
#include "model/settings/Vort3GlobalConfiguration.h"
#include "support/CommandTargetRig.h"
#include "support/RecordingLauncher.h"

#include <cstring>

#include <gtest/gtest.h>


// Each row pairs a command number with the one device call it must cause, arguments included.
// Comparing the whole list also proves that nothing else was sent, and the empty dialog list that
// no message was shown on the way.
TEST (CommandDispatch, DeviceCommandsReachTheDeviceManagerWithTheirArguments)
{
    struct Case
    {
        int id;
        const char* call;
    };
    // Some numbers carry their argument in themselves: the scene is the command less 1109, so 1116
    // gives scene 7. Others take the block from the editor, which is why 58 turns up in the copy,
    // reset and channel rows.
    const Case cases[] = {
        { 1000, "RequestPresetData 127 127 3" },
        { 1002, "RequestPresetData 127 127 0" },
        { 1004, "RequestPresetData 127 127 4" },
        { 1005, "RequestPresetData 127 127 5" },
        { 1105, "RevertPreset" },
        { 1109, "ChangeScene 0" },
        { 1116, "ChangeScene 7" },
        { 1611, "BypassBlock -1 1 0" },
        { 1405, "QueryAllParamDefinitions" },
        { 1705, "LibraryLoad" },
        { 1201, "CopyBlock 58" },
        { 2550, "SoftResetAmpChannel 58" },
        // Copy channel: six numbers per source, destinations in letter order without it.
        { 2414, "CopyBlockChannel 58 0 1" },
        { 2418, "CopyBlockChannel 58 0 5" },
        { 2420, "CopyBlockChannel 58 1 0" },
        { 2421, "CopyBlockChannel 58 1 2" },
        { 2432, "CopyBlockChannel 58 3 0" },
        { 2435, "CopyBlockChannel 58 3 4" },
        { 2448, "CopyBlockChannel 58 5 4" },
        { PackShorts (2001, 0x3205), "MoveBlock 5 3 2" },
    };
    // The rig is built anew for each row, since calls left from an earlier row would break the
    // comparison of the whole list.
    for (const auto& c : cases)
    {
        TargetRig rig;
        // The block open in the editor is what the copy and reset commands act on here; no grid
        // cell is selected.
        rig.panels.editorBlock = 58;
        EXPECT_TRUE (rig.target->InvokeCommand (c.id));
        EXPECT_EQ (rig.device.calls, juce::StringArray (c.call)) << c.id;
        EXPECT_TRUE (rig.dialogs.GetShown().empty()) << c.id;
    }
}

// A file read has two halves: the command asks the device for data and leaves a callback, and the
// callback passes the dump to the panels together with the kind that was asked for. The test plays
// the device's part in between.
TEST (CommandDispatch, ThePresetFileReadsHandTheirDumpToTheStripsWriter)
{
    const std::pair<int, int> cases[] = { { 1000, 3 }, { 1002, 0 }, { 1004, 4 } }; // command, kind
    for (const auto& [id, kind] : cases)
    {
        TargetRig rig;
        ASSERT_TRUE (rig.target->InvokeCommand (id));
        // Checked with ASSERT because the callback is called below, and calling an empty
        // std::function throws.
        ASSERT_TRUE (rig.device.presetDataDone) << id;
        OpResult read;
        read.outcome = OPERATION_COMPLETED;
        read.dump = juce::MemoryBlock ("preset", 6);
        // Ends the read by hand. Only now may the panels get the file, once, with the bytes
        // unchanged.
        rig.device.presetDataDone (read);
        ASSERT_EQ (rig.panels.presetFilesWritten.size(), 1u) << id;
        EXPECT_EQ (rig.panels.presetFilesWritten[0].first, kind) << id;
        EXPECT_EQ (rig.panels.presetFilesWritten[0].second, read.dump) << id;
    }
    TargetRig bundle;
    ASSERT_TRUE (bundle.target->InvokeCommand (1005));
    EXPECT_FALSE (bundle.device.presetDataDone) << "the bundle's read has its own end";
}

// With six numbers per source and five possible destinations, the last number of each group has no
// meaning. For 2425, 2425 - 2414 = 11 = 1 * 6 + 5: source 1, sixth place, and no destination is
// left. Such a number counts as handled but must not reach the device.
TEST (CommandDispatch, TheFiveNumbersBetweenCopyChannelGroupsAreComingSoon)
{
    for (int none : { 2419, 2425, 2431, 2437, 2443 })
    {
        TargetRig rig;
        rig.panels.editorBlock = 58;
        EXPECT_TRUE (rig.target->InvokeCommand (none));
        EXPECT_TRUE (rig.device.calls.isEmpty()) << none;
        ASSERT_EQ (rig.dialogs.GetShown().size(), 1u) << none;
        EXPECT_EQ (rig.dialogs.LastText(), "Coming soon.");
    }
}

// InvokeCommand returns true even for a number it has no action for; the user gets a message
// instead. The count of boxes staying at 1 after the second command shows that 2536 adds none.
TEST (CommandDispatch, AnUnnamedIdSaysComingSoonUnderItsShortName)
{
    TargetRig rig;
    EXPECT_TRUE (rig.target->InvokeCommand (1999));
    ASSERT_EQ (rig.dialogs.GetShown().size(), 1u);
    EXPECT_EQ (rig.dialogs.GetShown()[0].text, "Coming soon.");
    EXPECT_TRUE (rig.target->InvokeCommand (2536)); // named, its window not built yet: quiet
    EXPECT_EQ (rig.dialogs.GetShown().size(), 1u);
}

// One rig is used throughout, so the order of the steps matters: each check relies on what the
// earlier commands have left in the window, settings and panel lists.
TEST (CommandDispatch, WindowAndSettingsCommands)
{
    TargetRig rig;
    for (int id : { 1401, 1402, 1404, 1406, 1407, 2301 })
        rig.target->InvokeCommand (id);
    EXPECT_EQ (rig.window.calls, juce::StringArray ({ "ShowFullScreen", "ShowNormalSize", "RequestPauseToggle",
                                                      "ReopenMidiInput", "ReopenMidiOutput", "ShowAboutBox" }));

    // Window actions are queued once each, whatever the number of asks.
    rig.target->InvokeCommand (2300);
    rig.target->InvokeCommand (2300);
    rig.target->InvokeCommand (2303);
    rig.target->InvokeCommand (2304); // not registered, works all the same
    // Four asks give three entries: the second 2300 finds its action already waiting and adds
    // nothing. The order is that of the first asks.
    EXPECT_EQ (rig.window.actions, (juce::Array<int> { 2, 3, 4 }));

    // Starts from a value that neither command sets, so that both changes can be seen. Each of the
    // two commands also posts its own number to the panels.
    rig.settings.m_tone3000AuditionGuidance = "never";
    rig.target->InvokeCommand (2553);
    EXPECT_EQ (rig.settings.m_tone3000AuditionGuidance, "every");
    rig.target->InvokeCommand (2554);
    EXPECT_EQ (rig.settings.m_tone3000AuditionGuidance, "session");
    EXPECT_EQ (rig.panels.calls, juce::StringArray ({ "Post 2553", "Post 2554" }));

    rig.target->InvokeCommand (2226);
    rig.target->InvokeCommand (2228);
    rig.target->InvokeCommand (2233);
    // The three commands write to three separate fields, and none of them adds to the panel calls,
    // as the check of the last panel call below would otherwise differ.
    EXPECT_EQ (rig.settings.m_irProcessingMode, 2);
    EXPECT_EQ (rig.settings.m_irOutputFormat, 1);
    EXPECT_EQ (rig.settings.m_wavImportFormat, 2);

    rig.target->InvokeCommand (2214); // no menu shows it
    EXPECT_EQ (rig.panels.calls.strings.getLast(), "ShowAuditionHelp");
    EXPECT_TRUE (rig.dialogs.GetShown().empty());

    // The Browser menu's other commands go to the librarian's bridges; the settings do not.
    rig.panels.calls.clear();
    // The last number, 2227, is a setting, so nine commands leave eight librarian calls. The list
    // was cleared first because the comparison takes it whole.
    for (const int id : { 2200, 2212, 2215, 2224, 2230, 2231, 2497, 2508, 2227 })
        rig.target->InvokeCommand (id);
    EXPECT_EQ (rig.panels.calls, juce::StringArray ({ "Librarian 2200", "Librarian 2212", "Librarian 2215", "Librarian 2224",
                                                      "Librarian 2230", "Librarian 2231", "Librarian 2497", "Librarian 2508" }));
}

// The answer is scripted before the command, as the question is asked and answered inside
// InvokeCommand. A no leaves the device untouched; a yes lets exactly one call through for each
// command.
TEST (CommandDispatch, QuestionsGuardClearAndUnlink)
{
    TargetRig rig;
    rig.dialogs.AnswerNext (false);
    rig.target->InvokeCommand (1100);
    EXPECT_TRUE (rig.device.calls.isEmpty());
    rig.dialogs.AnswerNext (true);
    rig.target->InvokeCommand (1100);
    rig.dialogs.AnswerNext (true);
    rig.target->InvokeCommand (2544);
    EXPECT_EQ (rig.device.calls, juce::StringArray ({ "ClearPreset", "UnlinkAllGlobalBlocks" }));
    EXPECT_EQ (rig.dialogs.GetShown()[0].text, "Are you sure you want to clear the current preset?");
}

// A missing requirement ends in a dialog and not in a device call. The final comparison covers the
// whole test: the one call recorded is the query made once a valid status with a name was there.
TEST (CommandDispatch, BundlesAndLibraryNeedWhatTheyNeed)
{
    TargetRig rig;
    rig.device.bundles = false;
    rig.target->InvokeCommand (1005);
    EXPECT_EQ (rig.dialogs.LastText(), "Preset Bundle is not supported by this firmware.");

    rig.target->InvokeCommand (1102); // no preset name
    EXPECT_EQ (rig.dialogs.GetShown().back().title, "Library");
    // Both are needed for the query: the status must be valid, and the name in it is what the
    // search goes by. The name ends in a space, as names from the unit may be padded.
    rig.device.statusValid = true;
    std::strcpy (rig.device.status.name, "Crunch ");
    rig.target->InvokeCommand (1102);
    EXPECT_EQ (rig.device.calls, juce::StringArray ("QueryLibrary 0"));
}

// Issue 27: without a valid preset status the preset number reads 0, and saving
// would overwrite preset 0.
TEST (CommandDispatch, SavePresetNeedsAValidStatusAndAClosedNameEditor)
{
    // The two conditions are tested one at a time. First the status is invalid, then it is valid
    // with the name editor open, and only with both in order does the save go out, to the preset
    // number in the status.
    TargetRig rig;
    rig.target->InvokeCommand (1118);
    EXPECT_TRUE (rig.device.calls.isEmpty());

    rig.device.statusValid = true;
    rig.device.status.preset = 42;
    rig.panels.nameEditing = true;
    rig.target->InvokeCommand (1118);
    EXPECT_TRUE (rig.device.calls.isEmpty());

    rig.panels.nameEditing = false;
    rig.target->InvokeCommand (1118);
    EXPECT_EQ (rig.device.calls, juce::StringArray ("SavePreset 42"));
}

// The refused and accepted numbers pin the edges of the block range: 36 is out and 37 in, 209 is
// in and 210 out. Shunts have a range of their own further up, where 1080 is accepted and 1100 is
// not. A refused insert performs no command at all.
TEST (CommandDispatch, InsertBlockRefusesWhatCannotBeInserted)
{
    TargetRig rig;
    for (int refused : { 36, 210, 0, 2, 1100 })
        EXPECT_FALSE (rig.target->InsertBlock (refused)) << refused;
    EXPECT_TRUE (rig.target->performed.isEmpty());

    EXPECT_TRUE (rig.target->InsertBlock (37));
    EXPECT_TRUE (rig.target->InsertBlock (209));
    // A shunt id becomes the first shunt the grid does not use.
    rig.device.Place (0, 1024);
    rig.device.Place (1, 1025);
    EXPECT_TRUE (rig.target->InsertBlock (1080));
    // The block travels in the command number itself, packed beside 2000. For the request 1080 the
    // number is 1026, because 1024 and 1025 are already placed, so the caller's shunt id only says
    // that some shunt is wanted.
    EXPECT_EQ (rig.target->performed,
               (juce::Array<int> { PackShorts (2000, 37), PackShorts (2000, 209), PackShorts (2000, 1026) }));
    EXPECT_EQ (rig.panels.calls.strings.getLast(), "InsertBlockAtSelection 1026");

    // Command 1209 takes the same road.
    rig.target->InvokeCommand (1209);
    EXPECT_EQ (rig.target->performed.getLast(), PackShorts (2000, 1026));
}

// Two reasons to refuse that have nothing to do with the id's range: no free shunt is left, or
// there is no main window to insert into.
TEST (CommandDispatch, InsertBlockRefusesAGridFullOfShuntsAndAMissingWindow)
{
    TargetRig rig;
    // Uses up shunts 1024 to 1087, one per cell, so the search for a free one must end without a
    // result and not hand out a number beyond them.
    for (int cell = 0; cell < 64; ++cell)
        rig.device.Place (cell, 1024 + cell);
    EXPECT_FALSE (rig.target->InsertBlock (1024));
    rig.target->SetMainWindow (nullptr);
    EXPECT_FALSE (rig.target->InsertBlock (58));
    EXPECT_TRUE (rig.target->performed.isEmpty());
}

// Blocks 1 and 2 can be selected although no cell holds them; 58 must first be placed. The list of
// performed commands has three entries for four calls, as the refused one leaves no trace.
TEST (CommandDispatch, SelectEffectNeedsTheBlockInTheGridButForGlobalAndControllers)
{
    TargetRig rig;
    EXPECT_TRUE (rig.target->SelectEffect (1));
    EXPECT_TRUE (rig.target->SelectEffect (2));
    EXPECT_FALSE (rig.target->SelectEffect (58));
    rig.device.Place (10, 58);
    EXPECT_TRUE (rig.target->SelectEffect (58));
    EXPECT_EQ (rig.target->performed, (juce::Array<int> { PackShorts (2004, 1), PackShorts (2004, 2), PackShorts (2004, 58) }));
}

// Everything is packed into 16 bits: the block in the low byte, the step count in bits 8 to 11 and
// the second argument in the top four. The first move is 0x530C. Without the mask, a count of 17
// would spill its fifth bit into the argument above and turn the move into another one.
TEST (CommandDispatch, MoveBlockKeepsFourBitsOfStepCount)
{
    TargetRig rig;
    rig.target->InvokeMoveBlock (12, 5, 3);
    rig.target->InvokeMoveBlock (2, 7, 17); // 17 keeps only its low four bits: 1
    EXPECT_EQ (rig.target->performed, (juce::Array<int> { PackShorts (2001, 12 | (3 << 8) | (5 << 12)),
                                                         PackShorts (2001, 2 | (1 << 8) | (7 << 12)) }));
    // The device gets what was unpacked from the command number, so the second move arrives with 1
    // step, not 17.
    EXPECT_EQ (rig.device.calls, juce::StringArray ({ "MoveBlock 12 5 3", "MoveBlock 2 7 1" }));
}

// With nothing known about block 70 the channel is 0; once the device reports 3, that is used.
// Command 2511 makes two calls, the copy first and then the copy to all, so two commands give
// three calls.
TEST (CommandDispatch, CopyChannelReadsTheBlocksChannelOrTakesA)
{
    TargetRig rig;
    rig.panels.Select (4, 70);
    rig.target->InvokeCommand (2509);
    rig.device.channels[70] = 3;
    rig.target->InvokeCommand (2511);
    EXPECT_EQ (rig.device.calls, juce::StringArray ({ "CopyChannel 70 0", "CopyChannel 70 3", "CopyChannelToAll 70 3" }));
}

// The same key ends in 1206 or 2209, depending on what the panels report at the moment it is
// pressed. The key goes through JUCE's command manager here, so the command's registered key and
// its enabled state are tested too.
TEST (CommandDispatch, SpaceBypassesWhenItCanElseTogglesFavouritesInTheLibrarian)
{
    TargetRig rig;
    juce::ApplicationCommandManager manager;
    rig.target->SetCommandManager (&manager);
    manager.setFirstCommandTarget (rig.target.get());
    manager.registerAllCommandsForTarget (rig.target.get());
    // Must follow the registration: the default keys are read from the commands the manager
    // already knows.
    manager.getKeyMappings()->resetToDefaultMappings();
    const juce::KeyPress space (juce::KeyPress::spaceKey);

    rig.device.Place (8, 58);
    rig.panels.Select (8, 58);
    EXPECT_TRUE (manager.getKeyMappings()->keyPressed (space, nullptr));
    EXPECT_EQ (rig.target->performed.getLast(), 1206);

    // The selection has to go as well, or the press would still find a block to bypass. In the
    // librarian, one selected entry is enough for 2209.
    rig.panels.selected = false;
    rig.panels.librarian = true;
    rig.panels.librarianState.selectedCount = 1;
    EXPECT_TRUE (manager.getKeyMappings()->keyPressed (space, nullptr));
    EXPECT_EQ (rig.target->performed.getLast(), 2209);

    // The tooltip is the command's text followed by its key in square brackets, which is read from
    // the manager's mappings.
    EXPECT_EQ (rig.target->GetCommandTooltip (1118), "Save Preset [ctrl + S]");
    EXPECT_EQ (rig.target->GetCommandTooltip (1000),
               "Exports the current preset to the Snapshots folder set in the Workspace Preferences [ctrl + shift + alt + S]");
    // The manager holds a plain pointer to the target, so the link is cut before the two are
    // destroyed.
    manager.setFirstCommandTarget (nullptr);
}

// The key shown in a tooltip comes from the manager. With none set, the result is an empty string
// and not the bare text.
TEST (CommandDispatch, WithoutACommandManagerTheTooltipIsEmpty)
{
    TargetRig rig;
    EXPECT_EQ (rig.target->GetCommandTooltip (1118), "");
}

// The snapshot's target falls back to the editor's block when no cell is selected. Once a cell is,
// that cell wins, although the editor still has block 2 open.
TEST (CommandDispatch, TheSnapshotTakesTheSelectedCellOverTheControllers)
{
    TargetRig rig;
    rig.device.blocks[2].words[0] = 2;
    rig.device.blocks[2].words[6] = 1;
    rig.panels.editorBlock = 2;
    EXPECT_EQ (rig.target->TakeSnapshot().targetBlock, 2);

    // The cell index is built from row 3 and column 4, and the snapshot must take it apart into
    // the same pair. The last two arguments come back as the channel, 2, and the channel count, 4.
    rig.device.Place (GridCellIndex (3, 4), 58, 2, 4);
    rig.panels.Select (GridCellIndex (3, 4), 58);
    const auto s = rig.target->TakeSnapshot();
    EXPECT_EQ (s.targetBlock, 58);
    EXPECT_EQ (s.targetChannel, 2);
    EXPECT_EQ (s.targetChannelCount, 4);
    EXPECT_EQ (s.row, 3);
    EXPECT_EQ (s.column, 4);

    rig.transport.open = false;
    EXPECT_FALSE (rig.target->TakeSnapshot().portsOpen);
}

// Each row gives a command, whether a dialog is up, and the panel calls expected in order. An
// empty list means the command must do nothing, as for 1108 while a dialog is open. Where
// CloseDialogs appears it comes first, since the new window takes the place of the others.
TEST (CommandDispatch, PanelCommandsReachTheirPanels)
{
    struct Case
    {
        int id;
        bool dialogUp;
        juce::StringArray calls;
    };
    // Commands differ in when they close dialogs: 1301 does so only if one is up, so it has two
    // rows, while 1303 and its neighbours ask for it even when none is.
    const Case cases[] = {
        { 1108, false, { "EditPresetName" } },
        { 1108, true, {} }, // unless a dialog is up
        { 2402, false, { "EditSceneNumber" } },
        { 1203, false, { "DeleteSelectedBlock" } },
        { 1218, false, { "ChangePage 1" } },
        { 1219, false, { "ChangePage 0" } },
        { 1500, false, { "CancelEditing", "SetGridFocus 1" } },
        { 1701, false, { "SaveToLibrary 1" } },
        { 2516, false, { "AddPerformControl 0 0" } },
        { 2535, false, { "AddPerformControl 9 1" } },
        { 2542, false, { "Undo" } },
        { 1400, false, { "ShowPreferences" } },
        { 1301, true, { "CloseDialogs", "ShowTuner 16" } },
        { 1301, false, { "ShowTuner 16" } },
        { 1303, false, { "CloseDialogs", "ShowManager 1" } },
        { 2537, false, { "CloseDialogs", "ShowManager 2" } },
        { 1315, false, { "CloseDialogs", "ShowManager 3" } },
        { 1302, false, { "CloseDialogs", "ShowManager 0" } },
        { 2536, false, { "CloseDialogs", "ShowIrCapture 16" } },
        { 2547, false, { "ShowSongs 16" } },
        { 2405, false, { "TogglePanel 2405" } },
        { 2514, false, { "TogglePanel 2514" } },
        { 2515, false, { "ToggleLeveling 16" } },
        { 2551, false, { "Post 2551" } },
        { 1300, false, { "OpenUpdater" } },
    };
    for (const auto& c : cases)
    {
        TargetRig rig;
        rig.panels.dialog = c.dialogUp;
        rig.target->InvokeCommand (c.id);
        EXPECT_EQ (rig.panels.calls, c.calls) << c.id;
    }
}

// Opening the manager over unsaved edits takes three steps, each of which can stop it: the
// question, the revert, and the closing of other dialogs. No panel is touched before the answer.
TEST (CommandDispatch, ManagePresetsOverAnEditedPresetAsksAndRevertsFirst)
{
    TargetRig rig;
    rig.device.statusValid = true;
    rig.device.status.edited = 1;
    rig.target->InvokeCommand (1302);
    EXPECT_TRUE (rig.panels.calls.isEmpty());
    EXPECT_EQ (rig.dialogs.GetShown().back().title, "Manage Presets");

    rig.dialogs.AnswerNext (true);
    // The revert has been sent by now, but the dialogs refuse to close, so the expected list stops
    // at CloseDialogs without a ShowManager after it.
    rig.panels.closes = false; // the librarian keeps a running transfer
    rig.target->InvokeCommand (1302);
    EXPECT_EQ (rig.device.calls, juce::StringArray ("RevertPreset"));
    EXPECT_EQ (rig.panels.calls, juce::StringArray ("CloseDialogs"));
}

// The support check comes before any panel call, so the user gets the message and no empty window
// behind it.
TEST (CommandDispatch, SetListsNeedTheFirmwaresSupport)
{
    TargetRig rig;
    rig.device.setLists = false;
    rig.target->InvokeCommand (2547);
    EXPECT_TRUE (rig.panels.calls.isEmpty());
    EXPECT_EQ (rig.dialogs.LastText(), "Setlists/Songs is not supported by this firmware.");
}

// Menu texts are made when the menu is built, from the device's current status: the scene number
// counted from 1, then the name without its trailing spaces. The status counts from 0, so scene 1
// puts the tick on the second item.
TEST (CommandDispatch, TheSceneMenuShowsTheScenesUnderTheCommandsNames)
{
    TargetRig rig;
    juce::ApplicationCommandManager manager;
    rig.target->SetCommandManager (&manager);
    manager.setFirstCommandTarget (rig.target.get());
    manager.registerAllCommandsForTarget (rig.target.get());
    rig.device.statusValid = true;
    rig.device.status.scene = 1;
    std::strcpy (rig.device.status.sceneNames[0], "Clean");
    std::strcpy (rig.device.status.sceneNames[1], "Lead   ");
    // The unit's names are Latin-1, even where their bytes would also read as UTF-8.
    std::strcpy (rig.device.status.sceneNames[2], "\xc3\xa9t\xc3\xa9");

    const auto menu = CreatePopupMenu (SCENE_MENU, &manager, rig.target->GetMenuFilter());
    juce::PopupMenu::MenuItemIterator it (*menu);
    ASSERT_TRUE (it.next());
    EXPECT_EQ (it.getItem().text, "Scene 1: Clean");
    EXPECT_FALSE (it.getItem().isTicked);
    ASSERT_TRUE (it.next());
    EXPECT_EQ (it.getItem().text, "Scene 2: Lead");
    EXPECT_TRUE (it.getItem().isTicked);
    ASSERT_TRUE (it.next());
    // Each Latin-1 byte becomes one character: 0xC3 and 0xA9 are two characters, and in UTF-8 they
    // take the four bytes C3 83 C2 A9. Reading the name as UTF-8 would merge each pair into a
    // single letter.
    EXPECT_EQ (it.getItem().text, juce::String (juce::CharPointer_UTF8 ("Scene 3: \xc3\x83\xc2\xa9t\xc3\x83\xc2\xa9")));
    manager.setFirstCommandTarget (nullptr);
}

// Issue 34: Next and Previous Preset did nothing, so the grid never saw another preset.
TEST (CommandDispatch, NextAndPreviousPresetStepAndWrapAtTheDevicesEnds)
{
    TargetRig rig;
    rig.target->InvokeCommand (1123);
    EXPECT_TRUE (rig.device.calls.isEmpty()); // no status yet

    rig.device.statusValid = true;
    // The last two rows are the wraps: from 511 forward to 0, and from 0 back to 511.
    const struct { int preset, command; const char* call; } cases[] = {
        { 0, 1123, "ChangePreset 1" }, { 5, 1124, "ChangePreset 4" },
        { 511, 1123, "ChangePreset 0" }, { 0, 1124, "ChangePreset 511" },
    };
    for (const auto& c : cases)
    {
        rig.device.calls.clear();
        rig.device.status.preset = c.preset;
        rig.target->InvokeCommand (c.command);
        EXPECT_EQ (rig.device.calls, juce::StringArray (c.call)) << c.preset << " " << c.command;
        ASSERT_TRUE (rig.device.presetChangeDone);
        // Ends the load before the next row. While one is open a further step is only counted and
        // not sent, so the next row would see no call.
        rig.device.presetChangeDone ({ OPERATION_COMPLETED, {}, {} });
    }

    rig.device.calls.clear();
    // With a count of 0 there is no last preset to wrap at, so the step is dropped.
    rig.device.presetCount = 0; // the limits not read yet
    rig.target->InvokeCommand (1123);
    EXPECT_TRUE (rig.device.calls.isEmpty());
}

// Issue 138: Next Preset clicked while a preset loaded was dropped; every click counts,
// and those made during a load become one load once it ends.
TEST (CommandDispatch, PresetStepsClickedDuringALoadAddUpToOneLoadAfterIt)
{
    // The first of ten clicks loads 21 at once and the other nine wait. When that load ends they
    // go out as one: 21 + 9 = 30.
    TargetRig rig;
    rig.device.statusValid = true;
    rig.device.status.preset = 20;
    for (int click = 0; click < 10; ++click)
        rig.target->InvokeCommand (1123);
    EXPECT_EQ (rig.device.calls, juce::StringArray ("ChangePreset 21"));
    rig.device.calls.clear();
    // The callback is moved out before it is run, because running it starts the next load, which
    // stores a new callback in the same member.
    auto done = std::move (rig.device.presetChangeDone);
    done ({ OPERATION_COMPLETED, {}, {} });
    EXPECT_EQ (rig.device.calls, juce::StringArray ("ChangePreset 30"));
    rig.device.calls.clear();
    for (int click = 0; click < 3; ++click)
        rig.target->InvokeCommand (1124);
    done = std::move (rig.device.presetChangeDone);
    done ({ OPERATION_COMPLETED, {}, {} });
    // Counted from the preset last asked for: 30 - 3 = 27. The status still says 20 here, so steps
    // made during a load must not start from it.
    EXPECT_EQ (rig.device.calls, juce::StringArray ("ChangePreset 27"));

    // A load the device refuses (another runs) leaves the next click free to load.
    rig.device.calls.clear();
    done = std::move (rig.device.presetChangeDone);
    done ({ OPERATION_COMPLETED, {}, {} });
    // No step is waiting now, so the status is brought into line and the next click counts from
    // 27.
    rig.device.status.preset = 27;
    rig.device.presetChangeStarts = false;
    rig.target->InvokeCommand (1123);
    rig.device.presetChangeStarts = true;
    rig.target->InvokeCommand (1123);
    // The refused request is recorded too. The second click asks for 28 again and not 29, so a
    // refused step is neither kept for later nor left marked as a running load.
    EXPECT_EQ (rig.device.calls, juce::StringArray ({ "ChangePreset 28", "ChangePreset 28" }));
}

// Show Snapshots makes the folder when it is missing; one that cannot be made is told and
// nothing is opened.
TEST (CommandDispatch, ShowSnapshotsMakesTheFolderOrSaysWhyItCannot)
{
    // Runs the command twice with one launcher: first with a folder that is merely missing, then
    // with one that cannot exist.
    TargetRig rig;
    RecordingLauncher launcher;
    const auto missing = rig.home.Get().getChildFile ("snaps");
    rig.settings.m_snapshotsDir = missing.getFullPathName();
    rig.target->InvokeCommand (1900);
    EXPECT_TRUE (missing.isDirectory());
    ASSERT_EQ (launcher.opened.size(), 1u);
    EXPECT_EQ (launcher.opened[0], missing);
    EXPECT_TRUE (rig.dialogs.GetShown().empty());

    const auto file = rig.home.Get().getChildFile ("a-file");
    ASSERT_TRUE (file.replaceWithText ("x"));
    // A path below an ordinary file can't be made into a folder, which gives a dependable failure
    // on every platform.
    rig.settings.m_snapshotsDir = file.getChildFile ("snaps").getFullPathName();
    rig.target->InvokeCommand (1900);
    // Still the one folder from the first run, so the failed attempt opened nothing.
    EXPECT_EQ (launcher.opened.size(), 1u);
    ASSERT_EQ (rig.dialogs.GetShown().size(), 1u);
    EXPECT_EQ (rig.dialogs.GetShown()[0].title, "Show Snapshots");
    EXPECT_TRUE (rig.dialogs.LastText().startsWith ("Unable to open Snapshots directory: "));
}
