/*
 * Drops files on the NAM model dropdown and checks the question or message shown, the listener
 * calls and the upload messages kept afterwards. A rig owns the scripted dialogs, a temporary
 * folder, the dropdown and a counting listener, and the expected uploads are built separately from
 * the parsed shared model. A drop ends in a question if the file holds one usable model, and in a
 * message otherwise. The last test covers the picker, where a metadata provider supplies type
 * text, icons and the grey of free slots.
 */
#include "editor/controls/NamModelDropdown.h"

#include "content/NamDumpCodec.h"
#include "content/NamFileReader.h"
#include "device/link/DeviceModelTables.h"
#include "device/link/TransferMessages.h"
#include "editor/controls/NamTypeHelpers.h"
#include "support/ScriptedDialogs.h"
#include "support/SharedData.h"
#include "support/SysExBytes.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>

namespace
{
struct DropCounter : NamModelDropdown::Listener
{
    int calls = 0;
    void NamModelDropped (NamModelDropdown*) override { ++calls; }
};

juce::MemoryBlock Joined (const juce::OwnedArray<juce::MidiMessage>& messages)
{
    juce::MemoryBlock out;
    AppendNamMessages (messages, out);
    return out;
}

// Parses the shared model and overwrites its name, which lets a test state the name it expects in
// the upload. Callers skip first when the shared file is absent, since the parse would fail.
std::unique_ptr<NAM_MODEL_RECORD> ParsedA2 (const juce::String& name)
{
    auto record = std::make_unique<NAM_MODEL_RECORD>();
    int status = 1;
    EXPECT_TRUE (ParseNamFile (SharedDataFile ("nam/A2.nam").loadFileAsString(), *record, &status));
    CopyToNamTextField (name, kNamTextLength, record->name);
    return record;
}

// The expected bytes come from the codec directly, so a wrong bank, slot, device model or name in
// the dropdown shows up as a difference.
juce::MemoryBlock Upload (const NAM_MODEL_RECORD& record, uint8_t bank, uint16_t slot, uint8_t model)
{
    juce::OwnedArray<juce::MidiMessage> messages;
    BuildNamUploadMessages (record, bank, slot, model, messages);
    return Joined (messages);
}

struct DropRig
{
    ScriptedDialogs dialogs;
    TempFolder folder;
    NamModelDropdown dropdown;
    DropCounter counter;

    DropRig()
    {
        dropdown.AddListener (&counter);
        // Expected uploads in these tests use the same 0x10, whatever device model a dropped dump
        // carries.
        dropdown.SetDeviceModel (0x10);
    }
    // The counter is declared after the dropdown and so is destroyed before it. Removing it here,
    // while both still exist, keeps the dropdown from holding a dangling listener.
    ~DropRig() { dropdown.RemoveListener (&counter); }

    juce::File Copy (const char* sharedName, const char* as)
    {
        const auto file = folder / as;
        EXPECT_TRUE (SharedDataFile (sharedName).copyFileTo (file));
        return file;
    }
    juce::File Write (const char* name, const juce::MemoryBlock& data)
    {
        const auto file = folder / name;
        EXPECT_TRUE (file.replaceWithData (data.getData(), data.getSize()));
        return file;
    }
};
} // namespace

TEST (NamModelDropdown, AcceptsTheDragOfOneModelFileOnly)
{
    TempFolder folder;
    for (const char* name : { "a.nam", "b.NAM", "c.syx", "d.SYX", "e.wav", "f.nam.txt" })
        (folder / name).replaceWithText ("x");
    (folder / "models.nam").createDirectory();
    const auto path = [&folder] (const char* name) { return (folder / name).getFullPathName(); };
    // The extension is matched without regard to case and only at the end, so "f.nam.txt" is
    // refused. Two files are refused even if each would pass alone, and "models.nam" fails because
    // it is a directory.
    const struct { juce::StringArray files; bool accepted; } cases[] = {
        { { path ("a.nam") }, true }, { { path ("b.NAM") }, true }, { { path ("c.syx") }, true },
        { { path ("d.SYX") }, true }, { { path ("e.wav") }, false }, { { path ("f.nam.txt") }, false },
        { { path ("a.nam"), path ("c.syx") }, false }, { { path ("models.nam") }, false }, { {}, false },
    };
    NamModelDropdown dropdown;
    for (const auto& c : cases)
        EXPECT_EQ (dropdown.isInterestedInFileDrag (c.files), c.accepted) << c.files.joinIntoString (",");

    dropdown.fileDragEnter ({ path ("a.nam") }, 0, 0);
    EXPECT_TRUE (dropdown.IsDragHovering());
    dropdown.fileDragExit ({ path ("a.nam") });
    EXPECT_FALSE (dropdown.IsDragHovering());
}

TEST (NamModelDropdown, ARealModelDroppedOnAStoredSlotIsInstalledThereOnOk)
{
    RW_SKIP_WITHOUT_SHARED_FILE (SharedDataFile ("nam/A2.nam"));
    DropRig rig;
    const auto file = rig.Copy ("nam/A2.nam", "A2.nam");
    rig.dropdown.SetTarget (0, 3);
    rig.dialogs.AnswerNext (true);
    rig.dropdown.fileDragEnter ({ file.getFullPathName() }, 0, 0);
    // The drop arrives with no fileDragExit before it, so filesDropped has to end the hover state
    // itself.
    rig.dropdown.filesDropped ({ file.getFullPathName() }, 0, 0);
    EXPECT_FALSE (rig.dropdown.IsDragHovering());

    ASSERT_EQ (rig.dialogs.GetShown().size(), 1u);
    EXPECT_EQ (rig.dialogs.GetShown()[0].kind, "question");
    EXPECT_EQ (rig.dialogs.GetShown()[0].title, "Install NAM Model?");
    // Slot 3 is shown as 4, as slots are counted from 1 in the text.
    EXPECT_EQ (rig.dialogs.GetShown()[0].text, "Model: A2\nInstall to slot 4?");
    EXPECT_EQ (rig.counter.calls, 1);
    EXPECT_EQ (rig.dropdown.GetMessages().size(), kNamDumpMessages);
    EXPECT_EQ (Joined (rig.dropdown.GetMessages()), Upload (*ParsedA2 ("A2"), 0, 3, 0x10));
}

TEST (NamModelDropdown, OnTheScratchPadItAuditionsAndCancelKeepsThePreviousUpload)
{
    RW_SKIP_WITHOUT_SHARED_FILE (SharedDataFile ("nam/A2.nam"));
    DropRig rig;
    const auto file = rig.Copy ("nam/A2.nam", "A2.nam");
    rig.dropdown.SetTarget (kNamScratchBank, kNamScratchSlot);
    rig.dialogs.AnswerNext (true);
    rig.dropdown.HandleDroppedFile (file);
    EXPECT_EQ (rig.dialogs.GetShown().back().title, "Audition NAM Model?");
    EXPECT_EQ (rig.dialogs.GetShown().back().text, "Model: A2\nSend to the scratchpad (TEMP)?");
    const auto scratch = Upload (*ParsedA2 ("A2"), kNamScratchBank, kNamScratchSlot, 0x10);
    EXPECT_EQ (Joined (rig.dropdown.GetMessages()), scratch);

    // The second drop aims at another slot and is cancelled. The messages must still be those of
    // the scratchpad upload, so they may be replaced only after an OK.
    rig.dropdown.SetTarget (0, 7);
    rig.dialogs.AnswerNext (false);
    rig.dropdown.HandleDroppedFile (file);
    EXPECT_EQ (rig.dialogs.GetShown().size(), 2u);
    EXPECT_EQ (rig.counter.calls, 1);
    EXPECT_EQ (Joined (rig.dropdown.GetMessages()), scratch);
}

TEST (NamModelDropdown, RefusedFilesSayWhyAndBuildNothing)
{
    RW_SKIP_WITHOUT_SHARED_FILE (SharedDataFile ("nam/A2.nam"));
    DropRig rig;
    const auto model = ParsedA2 ("bank model");
    // Two complete dumps in one file make a bank, which gets its own message pointing to the
    // import instead of the general refusal.
    juce::MemoryBlock bank;
    AppendNamDump (*model, 0, 0, 0x10, bank);
    AppendNamDump (*model, 0, 1, 0x10, bank);
    juce::MidiMessage header;
    BuildPresetDumpHeader (header, 0x10, 0, 0, 1);
    const auto preset = ToBlock (Concat ({ ToBytes (header), Frame (0x10, 0x78, { 0, 0, 0 }), Frame (0x10, 0x79, { 0, 0, 0 }) }));
    // Makes sure the block really counts as a preset file; if it were merely unreadable, the case
    // would repeat the truncated one.
    ASSERT_EQ (GetSysExFileType (preset), SYSEX_FILE_PRESET);
    auto truncated = juce::MemoryBlock();
    AppendNamDump (*model, 0, 0, 0x10, truncated);
    // Cutting 300 bytes off the end leaves a dump that starts correctly but is incomplete.
    truncated.setSize (truncated.getSize() - 300);

    const auto wavenet = rig.Copy ("nam/wavenet.nam", "wavenet.nam");
    // Braced initialisers run from left to right, so "lstm.nam" is already copied when its message
    // is formatted. The container file is saved under another name and gets the general text, not
    // the one that names the file.
    const struct { juce::File file; juce::String text; } cases[] = {
        { wavenet, FormatNotNamA2Message (wavenet) },
        { rig.Copy ("nam/lstm.nam", "lstm.nam"), FormatNotNamA2Message (rig.folder / "lstm.nam") },
        { rig.Copy ("nam/slimmable_container.nam", "slim.nam"), "The file does not contain a valid NAM A2 model." },
        { rig.Write ("bank.syx", bank), "This file contains more than one NAM model. Please use Manage NAM to import NAM bank files." },
        { rig.Write ("preset.syx", preset), "The file does not contain a valid NAM A2 model." },
        { rig.Write ("cut.syx", truncated), "The file does not contain a valid NAM A2 model." },
        { rig.Write ("text.nam", juce::MemoryBlock ("not json", 8)), "The file does not contain a valid NAM A2 model." },
        { rig.folder / "missing.nam", "The file does not contain a valid NAM A2 model." },
    };
    // One rig serves all cases and no answer is queued, because a refusal shows a message and asks
    // nothing. The zero calls and empty messages checked after the loop therefore cover every
    // case.
    for (const auto& c : cases)
    {
        rig.dropdown.HandleDroppedFile (c.file);
        ASSERT_FALSE (rig.dialogs.GetShown().empty());
        EXPECT_EQ (rig.dialogs.GetShown().back().kind, "message") << c.file.getFileName();
        EXPECT_EQ (rig.dialogs.GetShown().back().title, "Rigwright III");
        EXPECT_EQ (rig.dialogs.GetShown().back().text, c.text) << c.file.getFileName();
    }
    EXPECT_EQ (rig.counter.calls, 0);
    EXPECT_TRUE (rig.dropdown.GetMessages().isEmpty());
}

TEST (NamModelDropdown, AFileBeyondTheReadLimitIsNoModel)
{
    DropRig rig;
    const auto file = rig.folder / "huge.nam";
    {
        juce::FileOutputStream out (file);
        ASSERT_TRUE (out.openedOk());
        const juce::MemoryBlock chunk (1024 * 1024, true);
        // The loop stops only once written exceeds the limit, so the file is always too large, by
        // at most one chunk. With a limit of 2 MiB it would write three chunks.
        for (juce::int64 written = 0; written <= NamModelDropdown::kMaxDropBytes; written += (juce::int64) chunk.getSize())
            out.write (chunk.getData(), chunk.getSize());
    }
    rig.dropdown.HandleDroppedFile (file);
    EXPECT_EQ (rig.dialogs.LastText(), "The file does not contain a valid NAM A2 model.");
    EXPECT_EQ (rig.counter.calls, 0);
}

TEST (NamModelDropdown, ADumpOfAnotherSlotAndModelGoesToTheOwnTarget)
{
    RW_SKIP_WITHOUT_SHARED_FILE (SharedDataFile ("nam/A2.nam"));
    DropRig rig;
    const auto model = ParsedA2 ("Dumped");
    juce::MemoryBlock dump;
    // The dump names slot 9 and device model 0x12, while the rig has slot 2 and 0x10. Only the
    // model data may be taken from the file, and the addressing must come from the dropdown.
    AppendNamDump (*model, 0, 9, 0x12, dump);
    const auto file = rig.Write ("dump.syx", dump);
    rig.dropdown.SetTarget (0, 2);
    rig.dialogs.AnswerNext (true);
    rig.dropdown.HandleDroppedFile (file);
    EXPECT_EQ (rig.dialogs.GetShown().back().text, "Model: Dumped\nInstall to slot 3?");
    EXPECT_EQ (Joined (rig.dropdown.GetMessages()), Upload (*model, 0, 2, 0x10));
}

TEST (NamModelDropdown, AnUnnamedModelTakesTheFileNameCutTo31Characters)
{
    RW_SKIP_WITHOUT_SHARED_FILE (SharedDataFile ("nam/A2.nam"));
    DropRig rig;
    // The name without its extension has 37 characters, and the cut falls after "that r", the
    // 31st. The upper-case extension is removed as well.
    const auto file = rig.Copy ("nam/A2.nam", "A very long capture name that runs on.NAM");
    rig.dialogs.AnswerNext (true);
    rig.dropdown.HandleDroppedFile (file);
    // No target was set, so this also pins the default: bank 0, slot 0, shown as slot 1.
    EXPECT_EQ (rig.dialogs.GetShown().back().text, "Model: A very long capture name that r\nInstall to slot 1?");
    // The full name goes in here, since CopyToNamTextField makes the cut for the expected record.
    EXPECT_EQ (Joined (rig.dropdown.GetMessages()), Upload (*ParsedA2 ("A very long capture name that runs on"), 0, 0, 0x10));
}

// "Install to slot 1?" did not say it replaces the model stored there.
TEST (NamModelDropdown, TheQuestionNamesTheModelAnInstallReplaces)
{
    RW_SKIP_WITHOUT_SHARED_FILE (SharedDataFile ("nam/A2.nam"));
    struct Case { int slot; const char* question; };
    for (const auto& c : { Case { 0, "Model: A2\nInstall to slot 1, replacing \"Plexi Jump 0\"?" },
                           Case { 1, "Model: A2\nInstall to slot 2?" }, Case { 2, "Model: A2\nInstall to slot 3?" },
                           Case { 3, "Model: A2\nInstall to slot 4?" } })
    {
        DropRig rig;
        const auto file = rig.Copy ("nam/A2.nam", "A2.nam");
        // Slot 0 holds a model, 1 is free, 2 is blank, 3 has no record.
        rig.dropdown.SetMetadataProvider ([] (int slot, NAM_SLOT_INFO& out) {
            if (slot == 3)
                return false;
            // The blanks around the stored name must not reach the question, which quotes it
            // trimmed.
            std::strcpy (out.name, slot == 0 ? " Plexi Jump 0 " : slot == 1 ? "<EMPTY>" : "");
            return true;
        });
        rig.dropdown.SetTarget (0, (uint16_t) c.slot);
        // Cancelling is enough, because only the wording of the question is checked.
        rig.dialogs.AnswerNext (false);
        rig.dropdown.HandleDroppedFile (file);
        ASSERT_EQ (rig.dialogs.GetShown().size(), 1u);
        EXPECT_EQ (rig.dialogs.GetShown()[0].text, c.question) << c.slot;
    }
    DropRig scratch;
    // This provider reports a model for any slot, so the missing "replacing" text shows that the
    // scratchpad ignores it.
    scratch.dropdown.SetMetadataProvider ([] (int, NAM_SLOT_INFO& out) { std::strcpy (out.name, "Plexi Jump 0"); return true; });
    scratch.dropdown.SetTarget (127, 0);
    scratch.dialogs.AnswerNext (false);
    scratch.dropdown.HandleDroppedFile (scratch.Copy ("nam/A2.nam", "A2.nam"));
    EXPECT_EQ (scratch.dialogs.GetShown().back().text, "Model: A2\nSend to the scratchpad (TEMP)?");
}

// A file's name with a character Latin-1 cannot hold: the question says what became "?".
TEST (NamModelDropdown, AFileNamesCharacterBeyondLatin1IsToldInTheQuestion)
{
    RW_SKIP_WITHOUT_SHARED_FILE (SharedDataFile ("nam/A2.nam"));
    DropRig rig;
    // The face occurs twice and turns into "?" both times, but the question reports it once. The
    // accented letter fits Latin-1 and stays as it is.
    const auto file = rig.folder.Get().getChildFile (juce::CharPointer_UTF8 ("Lead \xf0\x9f\x98\x80 Caf\xc3\xa9 \xf0\x9f\x98\x80.nam"));
    ASSERT_TRUE (SharedDataFile ("nam/A2.nam").copyFileTo (file));
    rig.dialogs.AnswerNext (true);
    rig.dropdown.HandleDroppedFile (file);
    EXPECT_EQ (rig.dialogs.GetShown().back().text,
               juce::String (juce::CharPointer_UTF8 ("Model: Lead ? Caf\xc3\xa9 ?\n"
                                                     "U+1F600 cannot be held in the unit's names and became \"?\".\n"
                                                     "Install to slot 1?")));
    EXPECT_EQ (rig.dialogs.GetShown().size(), 1u);
}

TEST (NamModelDropdown, PickerItemsShowTheSlotsTypeAndGreyFreeSlots)
{
    NamModelDropdown dropdown;
    NAM_PICKER_SKIN icons;
    icons.iconSize = 12;
    juce::Image amp (juce::Image::ARGB, 4, 4, true);
    amp.clear (amp.getBounds(), juce::Colours::red);
    // Only the amp image is supplied, so of the three icon entries below only the first is checked
    // for an image.
    icons.icons[NAM_PICKER_SKIN::AMP] = amp;
    dropdown.SetTypeIcons (icons);

    DROPDOWN_ITEM item;
    item.text = "Lead";
    SLC_ITEM cell;
    // Without a provider there is nothing to look up, and the cell must stay as it was.
    dropdown.CustomisePickerItem (item, cell);
    EXPECT_TRUE (cell.subItems.empty()) << "no provider, no sub-items";
    EXPECT_FALSE (cell.hasNameColour);

    std::vector<int> asked;
    dropdown.SetMetadataProvider ([&asked] (int slot, NAM_SLOT_INFO& out)
    {
        asked.push_back (slot);
        // The record arrives with its values already NaN, so a provider that leaves them alone
        // does not report a level of 0.
        EXPECT_TRUE (std::isnan (out.values[0]) && std::isnan (out.values[3]));
        if (slot == 5)
            return false;
        std::strcpy (out.name, slot == 4 ? "<EMPTY>" : "Lead");
        std::strcpy (reinterpret_cast<char*> (out.metadata) + 96, "amp_cab");
        return true;
    });
    item.id = 3;
    dropdown.CustomisePickerItem (item, cell);
    ASSERT_EQ (cell.subItems.size(), 2u);
    EXPECT_EQ (cell.subItems[0].text, "amp_cab");
    ASSERT_EQ (cell.subItems[1].icons.size(), 3u);
    EXPECT_TRUE (cell.subItems[1].icons[0]);
    EXPECT_EQ (cell.subItems[1].iconSize, 12);

    SLC_ITEM free;
    // The provider writes "amp_cab" for slot 4 too. The "<EMPTY>" name must win, leaving the type
    // text blank while both sub-items remain.
    item.id = 4;
    item.text = "<EMPTY>";
    dropdown.CustomisePickerItem (item, free);
    EXPECT_TRUE (free.hasNameColour);
    EXPECT_EQ (free.nameColour, juce::Colour (NamModelDropdown::kFreeSlotColour));
    ASSERT_EQ (free.subItems.size(), 2u);
    EXPECT_TRUE (free.subItems[0].text.isEmpty());

    SLC_ITEM unknown;
    // The provider returns false for slot 5, so no sub-items are added, unlike the free slot
    // above.
    item.id = 5;
    dropdown.CustomisePickerItem (item, unknown);
    EXPECT_TRUE (unknown.subItems.empty());
    // The provider is asked exactly once per item and with the item's id as the slot.
    EXPECT_EQ (asked, std::vector<int> ({ 3, 4, 5 }));

    PICKER_SORT_FILTER sortFilter;
    EXPECT_TRUE (dropdown.GetPickerSortFilter (sortFilter));
    EXPECT_EQ (sortFilter.filterNames.size(), 6);
}
