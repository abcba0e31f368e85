/*
 * Checks the text exports at two levels: the functions that turn names into numbered lines, and
 * the commands that gather the names, ask for a file and write it. When the device's names are
 * incomplete, a command first asks for a refresh and carries on when the device reports back,
 * which the tests trigger with Tell. The file chooser is scripted beforehand, so its answer must
 * be set before whatever step opens it, be that the command or the report.
 */
#include "app/commands/NameListText.h"

#include "support/CommandTargetRig.h"

#include <cstring>

#include <gtest/gtest.h>

namespace
{
// The names have a space at each end on purpose, so the expected texts also show that names are
// trimmed.
juce::StringArray Names (int count)
{
    juce::StringArray names;
    for (int i = 0; i < count; ++i)
        names.add (" Name " + juce::String (i) + " ");
    return names;
}

// strncpy fills the rest of the field with zeros, but adds no terminator if the name takes up the
// whole field.
NAM_SLOT_INFO Slot (const char* name)
{
    NAM_SLOT_INFO slot;
    std::strncpy (slot.name, name, sizeof (slot.name));
    return slot;
}

/** The rig with a chooser that picks `file` and the text written there. */
struct ExportRig : TargetRig
{
    juce::File file = home.Get().getChildFile ("out").getChildFile ("list.txt");
    // The folder and the chooser's answer must be ready before the command runs, as the file is
    // picked and written inside it. Returns what is then in the file.
    juce::String Run (int command)
    {
        file.getParentDirectory().createDirectory();
        dialogs.ChooseNext (file);
        target->InvokeCommand (command);
        return file.loadFileAsString();
    }
};
} // namespace

// The width comes from the count and not from the highest number. With 1000 presets the last one
// is 999, yet it is written as 0999.
TEST (ListExports, PresetNumbersHaveTheDigitsOfTheCount)
{
    const struct { int count; const char* first; const char* last; } cases[] = {
        { 512, "000  \tName 0\n", "511  \tName 511\n" },
        { 384, "000  \tName 0\n", "383  \tName 383\n" },
        { 1024, "0000  \tName 0\n", "1023  \tName 1023\n" },
        { 1000, "0000  \tName 0\n", "0999  \tName 999\n" },
    };
    for (const auto& c : cases)
    {
        const auto text = NameListText::PresetList (Names (c.count), 0);
        EXPECT_TRUE (text.startsWith (c.first)) << c.count;
        EXPECT_TRUE (text.endsWith (c.last)) << c.count;
        juce::StringArray lines;
        lines.addLines (text);
        lines.removeEmptyStrings();
        // One line per name: a lost or doubled line in the middle would pass the checks of the two
        // ends.
        EXPECT_EQ (lines.size(), c.count);
    }
    EXPECT_EQ (NameListText::PresetList ({}, 0), "");
}

// Width is worked out for each bank: 100 names give F1.001, 99 names give F2.01. Numbers start at
// 1 in every bank, and lines end in CR LF, unlike the preset list with its bare LF.
TEST (ListExports, CabListsNumberWithinEachBankAndMarkWithAStar)
{
    NameListText::CAB_BANK hundred { "F1.", Names (100), {} };
    for (int i = 0; i < 100; ++i)
        hundred.marks.add (i == 0);
    NameListText::CAB_BANK ninetyNine { "F2.", Names (99), {} };
    for (int i = 0; i < 99; ++i)
        ninetyNine.marks.add (false);
    const auto text = NameListText::CabList ({ hundred, ninetyNine });
    EXPECT_TRUE (text.startsWith ("F1.001  Name 0 (*)\r\nF1.002  Name 1\r\n"));
    EXPECT_TRUE (text.contains ("F1.100  Name 99\r\nF2.01  Name 0\r\n"));
    EXPECT_TRUE (text.endsWith ("F2.99  Name 98\r\n"));
}

TEST (ListExports, NamSlotsNumberFromOne)
{
    juce::Array<NAM_SLOT_INFO> slots;
    slots.add (Slot (" Fender  "));
    slots.add (Slot ("<EMPTY>"));
    char full[33] = "0123456789012345678901234567890X"; // all 32 bytes used, no terminator
    NAM_SLOT_INFO last;
    std::memcpy (last.name, full, 32);
    // The name fills its field without a terminator, so reading has to stop at 32 bytes. The Z in
    // the next field must not turn up in the text.
    last.metadata[0] = 'Z';
    slots.add (last);
    EXPECT_EQ (NameListText::NamList (slots), "1  \tFender\n2  \t<EMPTY>\n3  \t0123456789012345678901234567890X\n");
}

// Runs each export through its command, from the device's names to the file on disk, and checks
// that the chosen file's folder is kept in the settings.
TEST (ListExports, TheExportsWriteTheirFilesAndRememberTheFolder)
{
    ExportRig rig;
    rig.device.presetNames = Names (3);
    rig.device.presetCount = 3;
    EXPECT_EQ (rig.Run (1304), "0  \tName 0\n1  \tName 1\n2  \tName 2\n");
    EXPECT_EQ (rig.dialogs.GetShown().back().title, "Export Preset List");
    EXPECT_EQ (rig.settings.m_mruDirectory, rig.file.getParentDirectory().getFullPathName());

    rig.device.cabNames[0] = { "A", "B" };
    rig.device.cabMarks[0] = { false, true };
    rig.device.cabNames[4] = { "Old" };
    // Bank 0 is written as F1 and bank 4 as L, and banks without names leave no lines. Bank 4 has
    // no marks set, which counts as unmarked.
    EXPECT_EQ (rig.Run (1306), "F1.1  A\r\nF1.2  B (*)\r\nL.1  Old\r\n");
    rig.device.userCabBanks = { 2, 3 };
    rig.device.cabNames[2] = { "Mine" };
    rig.device.cabNames[3] = { "Yours" };
    // User banks are numbered by their place in the list: banks 2 and 3 become U1 and U2.
    EXPECT_EQ (rig.Run (1305), "U1.1  Mine\r\nU2.1  Yours\r\n");
    EXPECT_EQ (rig.dialogs.GetShown().back().title, "Export Cab List");

    // A shorter list replaces the file whole.
    rig.device.presetNames = Names (1);
    rig.device.presetCount = 1;
    EXPECT_EQ (rig.Run (1304), "0  \tName 0\n");
}

// Fewer names than the device's count means the list is still being read. The command then asks
// for a refresh and shows no chooser, and the export goes on by itself once the names are in.
TEST (ListExports, IncompleteNamesAreRefreshedFirst)
{
    ExportRig rig;
    rig.device.presetNames = Names (2);
    rig.device.presetCount = 3;
    rig.target->InvokeCommand (1304);
    EXPECT_EQ (rig.device.calls, juce::StringArray ("RefreshPresetNames"));
    EXPECT_TRUE (rig.dialogs.GetShown().empty());
    rig.device.presetNames = Names (3);
    rig.file.getParentDirectory().createDirectory();
    rig.dialogs.ChooseNext (rig.file);
    // The chooser opens inside this call, so its answer had to be scripted above.
    rig.device.Tell (20);
    EXPECT_EQ (rig.file.loadFileAsString(), "0  \tName 0\n1  \tName 1\n2  \tName 2\n");

    rig.device.namSlotCount = 2;
    rig.device.namSlots.add (Slot ("One"));
    rig.target->InvokeCommand (2557);
    EXPECT_EQ (rig.device.calls.strings.getLast(), "RefreshNamModels");
    rig.device.namSlots.add (Slot ("Two"));
    rig.dialogs.ChooseNext (rig.file);
    rig.device.Tell (24);
    EXPECT_EQ (rig.file.loadFileAsString(), "1  \tOne\n2  \tTwo\n");
    EXPECT_EQ (rig.dialogs.GetShown().back().title, "Export NAM Captures List");
}

// Collecting the scene names needs a yes if the preset has unsaved edits, and a no sends nothing
// to the device. The text is written as the device delivers it, after the report that it is ready.
TEST (ListExports, TheSceneListingAsksOverAnEditedPresetAndIsWrittenWhenCollected)
{
    ExportRig rig;
    rig.device.statusValid = true;
    rig.device.status.edited = 1;
    rig.dialogs.AnswerNext (false);
    rig.target->InvokeCommand (1314);
    EXPECT_EQ (rig.dialogs.GetShown().back().title, "Create Preset-Scene List");
    EXPECT_TRUE (rig.device.calls.isEmpty());
    rig.dialogs.AnswerNext (true);
    rig.target->InvokeCommand (1314);
    EXPECT_EQ (rig.device.calls, juce::StringArray ("ListPresetAndSceneNames"));

    rig.device.presetSceneList = "000: Clean\n\t1: Verse\n";
    rig.file.getParentDirectory().createDirectory();
    rig.dialogs.ChooseNext (rig.file);
    rig.device.Tell (118);
    EXPECT_EQ (rig.file.loadFileAsString(), "000: Clean\n\t1: Verse\n");
    EXPECT_EQ (rig.dialogs.GetShown().back().title, "Export Preset-Scene Names");
}

// Issue 28: the export deleted the old list before writing and said nothing when the
// write failed, so a failure lost the old list silently.
TEST (ListExports, AFailedWriteIsToldAndNamesTheFile)
{
    ExportRig rig;
    rig.device.presetNames = Names (2);
    rig.device.presetCount = 2;
    const auto plain = rig.home.Get().getChildFile ("plain");
    plain.replaceWithText ("a file where a folder should be");
    // The parent of this path is a file, so the write must fail. The message has to give the full
    // path, and the file in the way has to keep its text.
    const auto target = plain.getChildFile ("list.txt");
    rig.dialogs.ChooseNext (target);
    rig.target->InvokeCommand (1304);
    EXPECT_EQ (rig.dialogs.GetShown().back().kind, "message");
    EXPECT_TRUE (rig.dialogs.LastText().contains (target.getFullPathName()));
    EXPECT_EQ (plain.loadFileAsString(), "a file where a folder should be");

    // A list that fits replaces the old one through a temporary file: no tail of the
    // longer list stays, and no temporary file is left beside it.
    const auto folder = rig.home.Get().getChildFile ("lists");
    const auto old = folder.getChildFile ("list.txt");
    folder.createDirectory();
    old.replaceWithText ("a much longer old list\nwith two lines\n");
    rig.dialogs.ChooseNext (old);
    rig.target->InvokeCommand (1304);
    EXPECT_EQ (old.loadFileAsString(), "0  \tName 0\n1  \tName 1\n");
    // The first count skips hidden entries and the second includes hidden files, so a temporary
    // file left behind is noticed either way.
    EXPECT_EQ (folder.getNumberOfChildFiles (juce::File::findFilesAndDirectories | juce::File::ignoreHiddenFiles, "*"), 1);
    EXPECT_EQ (folder.getNumberOfChildFiles (juce::File::findFiles, "*"), 1);
}
