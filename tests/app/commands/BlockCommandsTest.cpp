/*
 * Runs numeric commands and library inserts through a command target and checks what reaches the
 * device, the panels and the dialogs. A typical case builds a TargetRig, places blocks and a
 * selection in its fakes, invokes a command and compares the recorded calls, as plain strings and
 * in order, with the expected ones. Refusals are read from the scripted dialogs, whose answers are
 * queued before the command runs. Recorded calls pile up for as long as a rig lives, so a test
 * that goes on with the same rig clears them or looks at the last one.
 */
#include "app/commands/BlockCommands.h"

#include "core/PackShorts.h"
#include "device/family/BlockIds.h"
#include "device/link/DeviceModelTables.h"
#include "model/library/BlockLibraryEntry.h"
#include "support/CommandTargetRig.h"

#include <gtest/gtest.h>

namespace
{
/** Two instances of one effect type: the first and the second block id of it. */
struct TwoOfAType
{
    // Looks the type up from block id 58 and then asks for the ids of that type, so the tests
    // don't depend on the type's number. juce::Array gives a default value, here 0, for an index
    // past the end, so a type with one id would leave second at 0.
    TwoOfAType()
    {
        type = GetEffectType (58);
        juce::Array<uint16_t> ids;
        GetEffectIdsOfType (type, ids);
        first = ids[0];
        second = ids[1];
    }
    int type = 0, first = 0, second = 0;
};

// Keeps the order given, because comparing two StringArrays goes element by element and an
// expected list must match the calls in sequence.
juce::StringArray Lines (std::initializer_list<juce::String> lines)
{
    juce::StringArray out;
    for (const auto& line : lines)
        out.add (line);
    return out;
}

// The lookup writes into its second argument; returning the string lets the name stand inside an
// expression, as in the <T> replacement in the refusal test.
juce::String TypeNameOf (int type)
{
    juce::String name;
    GetEffectTypeName (type, name);
    return name;
}
} // namespace

// Command 1202 works on the selection. A selected block is pasted over under its own id; a
// selected cell with block id 0 needs an insert first, and the paste then targets the inserted id.
TEST (BlockCommands, PasteReplacesABlockOfTheClipboardsTypeAndInsertsIntoAnEmptyCell)
{
    const TwoOfAType amp;
    ASSERT_NE (amp.type, 0);
    ASSERT_NE (amp.first, amp.second);
    {
        TargetRig rig;
        rig.device.blockClipboard = amp.type;
        rig.device.Place (7, amp.first);
        rig.panels.Select (7, amp.first);
        rig.target->InvokeCommand (1202);
        // The -1 stands where a library paste has its entry id, so here it means the clipboard.
        // The last number is 0 for a block that was already in place and 1 for one that has just
        // been inserted.
        EXPECT_EQ (rig.device.calls, juce::StringArray ("PasteBlock " + juce::String (amp.first) + " -1 0"));
        EXPECT_EQ (rig.panels.calls, juce::StringArray ("SelectBlockWhenReady " + juce::String (amp.first)));
    }
    {
        TargetRig rig; // an empty cell: a free instance goes in, then the clipboard into it
        // Both ids are offered, but the first already sits in cell 0, so the insert must pick the
        // second.
        rig.device.blockClipboard = amp.type;
        rig.device.available = { amp.first, amp.second };
        rig.device.Place (0, amp.first);
        rig.panels.Select (9, 0);
        rig.target->InvokeCommand (1202);
        EXPECT_EQ (rig.device.calls, Lines ({ "InsertBlock 9 " + juce::String (amp.second),
                                                          "PasteBlock " + juce::String (amp.second) + " -1 1" }));
        // After an insert the selection is requested by cell; the paste onto an existing block
        // above requested it by block id.
        EXPECT_EQ (rig.panels.calls, juce::StringArray ("SelectCellWhenReady 9"));
    }
    {
        TargetRig rig; // the insert refused: nothing pasted
        rig.device.blockClipboard = amp.type;
        rig.device.available = { amp.first };
        // The insert is still attempted and therefore recorded. The paste depends on its result,
        // so no PasteBlock follows, which would otherwise address a block that isn't there.
        rig.device.insertQueued = false;
        rig.panels.Select (9, 0);
        rig.target->InvokeCommand (1202);
        EXPECT_EQ (rig.device.calls, juce::StringArray ("InsertBlock 9 " + juce::String (amp.first)));
    }
}

// Covers four reasons for 1202 to stop before it calls the device. An empty clipboard and a
// missing selection end silently; no free instance and no room in the preset each show their own
// text.
TEST (BlockCommands, PasteRefusalsNameTheType)
{
    const TwoOfAType amp;
    struct Case
    {
        // Only zero or nonzero matters: the loop turns 1 into the real type and leaves 0 as the
        // empty clipboard.
        int clipboard;
        bool selected, free, room;
        const char* text; // null: nothing shown
    };
    const Case cases[] = {
        { 0, true, true, true, nullptr },    // empty clipboard
        { 1, false, true, true, nullptr },   // no tile selected
        { 1, true, false, true, "Unable to complete Block Paste.\nAll available <T> blocks are in use." },
        { 1, true, true, false, "Unable to complete Block Paste.\nThe preset has no more room for another <T> block." },
    };
    for (const auto& c : cases)
    {
        TargetRig rig;
        // The three conditions are set independently, so each refusing row fails on exactly one of
        // them and the text shown can be tied to that reason.
        rig.device.blockClipboard = c.clipboard != 0 ? amp.type : 0;
        if (c.free)
            rig.device.available = { amp.first };
        rig.device.roomInCell = c.room;
        if (c.selected)
            rig.panels.Select (3, 0);
        rig.target->InvokeCommand (1202);
        EXPECT_TRUE (rig.device.calls.isEmpty()) << c.clipboard << c.selected << c.free << c.room;
        if (c.text == nullptr)
            EXPECT_TRUE (rig.dialogs.GetShown().empty());
        else
        {
            ASSERT_EQ (rig.dialogs.GetShown().size(), 1u);
            EXPECT_EQ (rig.dialogs.GetShown()[0].title, "Block Paste");
            EXPECT_EQ (rig.dialogs.LastText(), juce::String (c.text).replace ("<T>", TypeNameOf (amp.type)));
        }
    }
}

// An entry with channel state is sent as PasteChannel, one without as PasteBlock. Besides the
// device calls, the test follows the references the library keeps from blocks to entries.
TEST (BlockCommands, LibraryEntriesGoIntoTheCurrentChannelOrChannelZeroOfANewBlock)
{
    const TwoOfAType amp;
    TargetRig rig;
    auto* channelEntry = rig.library.CreateEntry (amp.type);
    // The 2 here doesn't choose the target channel: the same entry goes into channel 0 of the new
    // block further down. On the existing block it lands in 2 because that is the block's current
    // channel.
    channelEntry->SetChannelState (true, 2);
    auto* blockEntry = rig.library.CreateEntry (amp.type);
    const juce::String ce (channelEntry->GetEntryId()), be (blockEntry->GetEntryId());

    // Onto a block of its type: the block's current channel (C here).
    rig.device.Place (4, amp.first, 2, 4);
    rig.panels.Select (4, amp.first);
    rig.target->InvokeLibraryInsert (channelEntry->GetEntryId());
    // References are looked up by block id and channel, with channel -1 for the block as a whole.
    // A result of -1 means that no entry is recorded there.
    EXPECT_EQ (rig.library.GetBlockRefEntry ((int16_t) amp.first, 2), channelEntry->GetEntryId());
    rig.target->InvokeLibraryInsert (blockEntry->GetEntryId());
    EXPECT_EQ (rig.device.calls, Lines ({ "PasteChannel " + juce::String (amp.first) + " 2 " + ce + " 0",
                                          "PasteBlock " + juce::String (amp.first) + " " + be + " 0" }));
    EXPECT_EQ (rig.library.GetBlockRefEntry ((int16_t) amp.first, -1), blockEntry->GetEntryId());
    EXPECT_EQ (rig.library.GetBlockRefEntry ((int16_t) amp.first, 2), -1) << "a whole block replaces its channels' refs";

    // Into an empty cell: a new instance, the channel entry in its channel 0.
    rig.device.calls.clear();
    // The first instance is still in cell 4 from the step above, so the second is the one
    // inserted.
    rig.device.available = { amp.first, amp.second };
    rig.panels.Select (10, 0);
    rig.target->InvokeLibraryInsert (channelEntry->GetEntryId());
    EXPECT_EQ (rig.device.calls, Lines ({ "InsertBlock 10 " + juce::String (amp.second),
                                                      "PasteChannel " + juce::String (amp.second) + " 0 " + ce + " 1" }));
    EXPECT_EQ (rig.library.GetBlockRefEntry ((int16_t) amp.second, 0), channelEntry->GetEntryId());

    // Clearing first makes the empty list below speak for this insert alone. Only two entries were
    // created, so 999 finds none and the command ends in a dialog.
    rig.device.calls.clear();
    rig.target->InvokeLibraryInsert (999);
    EXPECT_TRUE (rig.device.calls.isEmpty());
    EXPECT_EQ (rig.dialogs.GetShown().back().title, "Block Library Insert");
    EXPECT_EQ (rig.dialogs.LastText(), "Unable to complete Library Insert.\nLibrary object not found.");
}

// One rig serves the whole test, and Place is called again to change the block's current channel
// between commands.
TEST (BlockCommands, ChannelCommandsActOnTheEditedOrSelectedBlock)
{
    const TwoOfAType amp;
    TargetRig rig;
    rig.device.Place (5, amp.first, 3, 4); // channel D of four
    rig.panels.Select (5, amp.first);
    // 1207 moves on to the next channel and wraps at the channel count: with four channels, 3
    // gives 0, and 1 gives 2 in the second run below.
    rig.target->InvokeCommand (1207);
    EXPECT_EQ (rig.device.calls.strings.getLast(), "SetChannel " + juce::String (amp.first) + " 0 0") << "D wraps to A";
    rig.device.Place (5, amp.first, 1, 4);
    rig.target->InvokeCommand (1207);
    EXPECT_EQ (rig.device.calls.strings.getLast(), "SetChannel " + juce::String (amp.first) + " 2 0");

    rig.device.calls.clear();
    rig.target->InvokeCommand (2409); // Channel B, this scene
    rig.target->InvokeCommand (2495); // Set to F, all scenes
    rig.target->InvokeCommand (1206);
    rig.target->InvokeCommand (1214);
    rig.target->InvokeCommand (1215);
    const juce::String b (amp.first);
    // In SetChannel the number after the block id is the channel counted from 0, so B is 1 and F
    // is 5. The last number tells this scene (0) from all scenes (1).
    EXPECT_EQ (rig.device.calls, Lines ({ "SetChannel " + b + " 1 0", "SetChannel " + b + " 5 1",
                                                      "BypassBlock " + b + " 2 0", "BypassBlock " + b + " 1 1",
                                                      "BypassBlock " + b + " 0 1" }));

    // The channel clipboard needs the block's type.
    rig.device.calls.clear();
    // The paste goes into the block's current channel, which is why 3 turns up in the final
    // PasteChannel call, followed by -1 for the clipboard as the source.
    rig.device.channels[amp.first] = 3;
    // One more than the block's type is enough to make the types differ. The mismatch has to be
    // caught before anything is sent, hence the empty call list.
    rig.device.channelClipboard = amp.type + 1;
    rig.target->InvokeCommand (2510);
    EXPECT_TRUE (rig.device.calls.isEmpty());
    EXPECT_EQ (rig.dialogs.LastText(), "Unable to complete Paste the channel clipboard.\n"
                                       "The clipboard does not match the selected block type.");
    rig.device.channelClipboard = amp.type;
    rig.target->InvokeCommand (2510);
    EXPECT_EQ (rig.device.calls, juce::StringArray ("PasteChannel " + b + " 3 -1 0"));
}

TEST (BlockCommands, MovingARowOrColumnAsksFirst)
{
    // The kinds don't rise with the command ids: 1210 and 1211 send 6 and 7, while 1212 and 1213
    // send 4 and 5. A formula based on the command id alone would have to account for that swap.
    const struct { int command, kind; } cases[] = { { 1210, 6 }, { 1211, 7 }, { 1212, 4 }, { 1213, 5 } };
    for (const auto& c : cases)
    {
        TargetRig rig;
        rig.panels.Select (GridCellIndex (2, 3), 58);
        // The answer must be queued before the command, because the question is asked and answered
        // inside InvokeCommand; the checks right after it already see the outcome.
        rig.dialogs.AnswerNext (false);
        rig.target->InvokeCommand (c.command);
        EXPECT_TRUE (rig.device.calls.isEmpty()) << "Cancel sends nothing";
        ASSERT_EQ (rig.dialogs.GetShown().size(), 1u);
        EXPECT_TRUE (rig.dialogs.LastText().startsWith ("Moving Rows or columns moves blocks"));
        rig.dialogs.AnswerNext (true);
        rig.target->InvokeCommand (c.command);
        // The move names the selected cell, not the block id 58 in it. Only the confirmed second
        // run sends it, so the list holds a single call.
        EXPECT_EQ (rig.device.calls,
                   juce::StringArray ("MoveBlock " + juce::String (GridCellIndex (2, 3)) + " " + juce::String (c.kind) + " 1"));
    }
    TargetRig rig; // nothing selected: no question
    rig.target->InvokeCommand (1210);
    EXPECT_TRUE (rig.dialogs.GetShown().empty());
}

// The minimum firmware depends on the model: 8.00 for 16 and 1.07 for 17, while 18 swaps even at
// 0.01. Major is compared before minor, so 7.99 is too old for 16, and 2.00 is new enough for 17
// although its minor is below 7.
TEST (BlockCommands, SceneSwapFollowsTheModelsFirmware)
{
    struct Case
    {
        uint8_t model;
        uint32_t major, minor;
        const char* message; // null: swapped
        // Kept apart from the message because model 20 neither swaps nor explains: no text is
        // shown and nothing is sent.
        bool sends;
    };
    const Case cases[] = {
        { 16, 7, 99, "Scene swapping is available in firmware 8.00 or greater.", false },
        { 16, 8, 0, nullptr, true },
        { 17, 1, 6, "Scene swapping is available in firmware 1.07 or greater.", false },
        { 17, 1, 7, nullptr, true },
        { 17, 2, 0, nullptr, true },
        { 18, 0, 1, nullptr, true },
        { 20, 9, 0, nullptr, false },
    };
    for (const auto& c : cases)
    {
        TargetRig rig;
        rig.device.model = c.model;
        rig.device.info.major = c.major;
        rig.device.info.minor = c.minor;
        rig.device.statusValid = true;
        rig.device.status.scene = 2;
        // The offset from 1603 is the other scene counted from 0, so this asks to swap the current
        // scene 2 with scene 5.
        rig.target->InvokeCommand (1603 + 5);
        EXPECT_EQ (rig.device.calls, c.sends ? juce::StringArray ("SwapScenes 2 5") : juce::StringArray())
            << (int) c.model << " " << c.major << "." << c.minor;
        EXPECT_EQ (rig.dialogs.LastText(), juce::String (c.message != nullptr ? c.message : ""));
    }
}

// Issue 28: without a preset status the current scene read 0, so a copy or swap acted
// on scene 1; "to END" also set a ninth scene's bit.
TEST (BlockCommands, SceneCopyMasksAndWhatNeedsAStatus)
{
    // The mask has one bit per scene, bit 0 for the first. With 9 it holds the scenes after the
    // current one: from 0 these are bits 1 to 7, 0xFE; from 6 only bit 7, 0x80; from 7 none.
    EXPECT_EQ (BlockCommands::SceneCopyMask (9, 0), 0xFE);
    EXPECT_EQ (BlockCommands::SceneCopyMask (9, 6), 0x80);
    EXPECT_EQ (BlockCommands::SceneCopyMask (9, 7), 0);
    // 2480 to 2487 each name one target scene, sent as a single bit: k = 3 gives 1 << 3, so
    // "CopyScene 4 8". For k = 4 source and target are the same, and the call is still sent.
    for (int k = 0; k < 8; ++k)
    {
        TargetRig rig;
        rig.device.statusValid = true;
        rig.device.status.scene = 4;
        rig.target->InvokeCommand (2480 + k);
        EXPECT_EQ (rig.device.calls, juce::StringArray ("CopyScene 4 " + juce::String (1 << k))) << k;
    }
    // 2488 sends all eight bits, 255, with the current scene's own bit included. 2489 sends only
    // the later scenes, and an empty mask means that no call is made.
    const struct { int command, scene; const char* call; } cases[] = {
        { 2488, 3, "CopyScene 3 255" },
        { 2489, 0, "CopyScene 0 254" },
        { 2489, 7, nullptr }, // from the last scene there is none later
    };
    for (const auto& c : cases)
    {
        TargetRig rig;
        rig.device.statusValid = true;
        rig.device.status.scene = (uint32_t) c.scene;
        rig.target->InvokeCommand (c.command);
        EXPECT_EQ (rig.device.calls, c.call != nullptr ? juce::StringArray (c.call) : juce::StringArray()) << c.command;
    }
    // statusValid is left unset here, so the current scene is unknown. Three copy commands and a
    // swap must then do nothing, without a message.
    TargetRig rig;
    for (int command : { 2480, 2488, 2489, 1604 })
        rig.target->InvokeCommand (command);
    EXPECT_TRUE (rig.device.calls.isEmpty());
    EXPECT_TRUE (rig.dialogs.GetShown().empty());
}

// Commands packed from 2004 and a block id select that block, except that 199, 200 and 201 toggle
// a panel instead. 2403 and 2404 show blocks 1 and 2 in the editor after closing panels and
// clearing the grid selection.
TEST (BlockCommands, SelectEffectOpensSetupAndControllersInTheEditorAndTogglesTheirPanels)
{
    struct Case
    {
        int command, editorBlock;
        juce::StringArray calls;
    };
    const Case cases[] = {
        { 2403, 0, { "ClosePanels 0", "ClearGridSelection", "ShowBlock 1" } },
        { 2404, 2, { "ClosePanels 0", "ClearGridSelection" } }, // already shown
        { PackShorts (2004, 199), 0, { "TogglePanel 2406" } },
        { PackShorts (2004, 200), 0, { "TogglePanel 2513" } },
        { PackShorts (2004, 201), 0, { "TogglePanel 2514" } },
        { PackShorts (2004, 58), 0, { "SelectBlock 58" } },
    };
    for (const auto& c : cases)
    {
        TargetRig rig;
        // Set before the command because it decides whether ShowBlock is sent: with block 2
        // already in the editor, 2404 stops after the first two calls.
        rig.panels.editorBlock = c.editorBlock;
        rig.target->InvokeCommand (c.command);
        EXPECT_EQ (rig.panels.calls, c.calls) << c.command;
    }
}

// Issue 156: a library block saved on another model was fitted with every index kept, or
// with zeros where its layout could not be carried, and sent so without a word.
TEST (BlockCommands, ALibraryBlockThatCannotBeCarriedIsAskedForAndPlacedWithItsDefaults)
{
    const TwoOfAType amp;
    struct Case
    {
        // settings and modifiers are true for the part that cannot be carried over. answer is the
        // reply to the question, and onABlock chooses between a block already in cell 9 and an
        // empty cell 9.
        bool settings, modifiers, answer, onABlock;
        juce::StringArray calls;
    };
    const auto first = juce::String (amp.first);
    // Lost settings outweigh lost modifiers: with both set, nothing is pasted. A block on the grid
    // then needs a reset to reach its defaults, while a new one only needs its insert.
    const Case cases[] = {
        { true, false, false, true, {} },
        { true, false, true, true, { "ResetBlock " + first } },            // the block on the grid
        { true, true, true, false, { "InsertBlock 9 " + first } },         // newly placed, nothing sent
        { false, true, true, true, { "PasteBlock " + first + " 1 0" } },   // settings sent, no modifier
        { false, false, false, true, { "PasteBlock " + first + " 1 0" } }, // carried whole: not asked
    };
    for (const auto& c : cases)
    {
        TargetRig rig;
        auto entry = std::make_unique<BlockLibraryEntry> (amp.type);
        entry->SetDeviceVersion (17, 13, 0);
        entry->SetName ("Mini Lead");
        // This one record is what the modifier case drops: the pasted copy ends with 0 records
        // while the library's entry still has 1.
        entry->AddRecord (3, juce::MemoryBlock ("m", 1));
        entry->SetNotCarried (c.settings, c.modifiers);
        // The library takes ownership and entry is null after the move, so later checks go through
        // the returned pointer.
        auto* added = rig.library.AddEntry (std::move (entry), false, false);
        ASSERT_NE (added, nullptr);
        // The command and the expected calls below are written with entry id 1, so a different id
        // has to stop the test here.
        ASSERT_EQ (added->GetEntryId(), 1);
        rig.device.available = { amp.first };
        if (c.onABlock)
        {
            rig.device.Place (9, amp.first);
            rig.panels.Select (9, amp.first);
        }
        else
            rig.panels.Select (9, 0);
        // Queued for each case, even the last, where nothing is asked and the false therefore has
        // no effect on the paste.
        rig.dialogs.AnswerNext (c.answer);
        rig.target->InvokeCommand (PackShorts (2002, 1));
        const bool asked = c.settings || c.modifiers;
        ASSERT_EQ (rig.dialogs.GetShown().size(), asked ? 1u : 0u);
        if (asked)
        {
            const auto text = rig.dialogs.LastText();
            EXPECT_TRUE (text.startsWith ("\"Mini Lead\" was saved on the " + GetDeviceModelName (17) + ".")) << text;
            EXPECT_TRUE (text.contains (c.settings ? "placed with its default settings" : "placed without them")) << text;
        }
        EXPECT_EQ (rig.device.calls, c.calls) << (int) c.settings << (int) c.modifiers << (int) c.answer;
        if (! c.settings && c.modifiers)
        {
            EXPECT_EQ (rig.device.pastedEntryRecords, 0); // the copy sent has no modifier
            EXPECT_EQ (added->GetNumRecords(), 1);      // the library keeps its own
        }
    }
}
