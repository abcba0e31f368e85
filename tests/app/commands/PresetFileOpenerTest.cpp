/*
 * Writes small SysEx, script and bundle files to a temporary home and passes them to the command
 * target, then checks what was recorded: calls to the device, boxes shown, picker contents and
 * panel calls. A file is either taken, and ends in a paste, a picker, a question or a panel, or
 * refused with a text. Answers and chosen files are queued on the dialogs before the call that
 * asks for them, because the call has already used them when it returns. Tests that count calls or
 * boxes start from a fresh rig, since the records add up over its life.
 */
#include "app/commands/PresetFileOpener.h"

#include "device/emulator/Vort3EmulatorPresetBank.h"
#include "device/link/DeviceModelTables.h"
#include "device/link/DeviceProtocol.h"
#include "device/presets/Era3PresetFamilyInfo.h"
#include "librarian/BrowserFixtures.h"
#include "support/CommandTargetRig.h"
#include "support/RecordingPicker.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace
{
// Builds one complete SysEx message as raw bytes. The payload is arbitrary, since the tests using
// it depend only on the function and model bytes.
juce::MemoryBlock Message (uint8_t function, uint8_t model)
{
    const uint8_t payload[4] = { 1, 2, 3, 4 };
    juce::MidiMessage message;
    BuildSysExMessage (message, function, payload, (int) sizeof (payload), model);
    return juce::MemoryBlock (message.getRawData(), (size_t) message.getRawDataSize());
}

// Joins header, data and end messages in the order of a firmware transfer, so the result is one
// file of three messages, each with the same model byte.
juce::MemoryBlock Firmware (uint8_t model, uint8_t header = FUNC_FIRMWARE_HEADER)
{
    return browserfix::Join ({ Message (header, model), Message (FUNC_FIRMWARE_DATA, model),
                               Message (FUNC_FIRMWARE_END, model) });
}

/** The rig with a picker, a content to put boxes over and a folder of files. */
struct FileRig : TargetRig
{
    // The panels hold plain pointers to these two members. A test that wants the case without main
    // content sets `panels.content` back to null.
    FileRig()
    {
        panels.picker = &picker;
        panels.content = &content;
    }
    // Creates the folder on first use and replaces a file of the same name. The name is kept
    // exactly as given, so the case of the extension reaches the code under test.
    juce::File Write (const juce::String& name, const juce::MemoryBlock& data)
    {
        auto file = home.Get().getChildFile ("files").getChildFile (name);
        file.getParentDirectory().createDirectory();
        file.replaceWithData (data.getData(), data.getSize());
        return file;
    }
    RecordingPicker picker;
    juce::Component content;
};
} // namespace

TEST (PresetFileOpener, EachKindOfFileIsTakenOrRefusedWithItsText)
{
    struct Case
    {
        const char* name;
        juce::MemoryBlock data;
        bool taken;
        const char* text; // the warning, null for none
        const char* call; // the device's one call, null for none
    };
    // The rows cover an upper-case extension, kinds of data that belong to other tools, data for
    // other models, and bytes that are no message. The noise row passes 16 bytes, which leaves out
    // the terminating null, and the tiny row is a bare start and end byte with nothing between.
    // The system bank row carries 0x10, the model whose firmware is accepted further down, so it
    // is refused for its kind and not for its model.
    const Case cases[] = {
        { "one.syx", browserfix::Preset ("Crunch"), true, nullptr, "PastePreset 127 127 " },
        { "LOUD.SYX", browserfix::Preset ("Crunch"), true, nullptr, "PastePreset 127 127 " },
        { "cab.syx", browserfix::CabDump ("My Cab"), false,
          "Unable to import.\nThe selected file is a User Cab.\nPlease use Manage Cabs, found in the Tools menu of "
          "the main Rigwright window.", nullptr },
        { "system.syx", Message (FUNC_TRANSFER_COUNT_LEGACY, 0x10), false,
          "Unable to import.\nThe selected file is a System Bank.\nPlease use Firmlet to update the System Bank.", nullptr },
        { "plek.syx", browserfix::Preset ("Other", 20), false,
          "Unable to import.\nThe selected file contains data for the Plek4 and is not compatible with this firmware.",
          nullptr },
        { "kova.syx", Firmware (0x11), false,
          "Unable to import.\nThe selected file contains data for the Kova3 and is not compatible with this firmware.",
          nullptr },
        { "noise.syx", juce::MemoryBlock ("not sysex at all", 16), false,
          "Unable to import file.\nThe selected file format is not supported.", nullptr },
        { "tiny.syx", juce::MemoryBlock ("\xF0\xF7", 2), false,
          "Unable to import file.\nThe selected file format is not supported.", nullptr },
    };
    for (const auto& c : cases)
    {
        // A new rig for each row keeps the counts below at one or zero, whatever the rows before
        // it did.
        FileRig rig;
        const auto file = rig.Write (c.name, c.data);
        EXPECT_EQ (rig.target->OpenFile (file, false), c.taken) << c.name;
        if (c.call != nullptr)
        {
            // Stops the test before the index below is used on an empty list.
            ASSERT_EQ (rig.device.calls.size(), 1) << c.name;
            // The expected text ends in a space, so the second 127 must be a whole number: "1270"
            // would not match. What follows in the call is left open.
            EXPECT_TRUE (rig.device.calls[0].startsWith (c.call)) << c.name;
            // The device must receive the file's bytes unchanged, not a preset decoded and encoded
            // again.
            EXPECT_EQ (rig.device.pastedPresets[0], c.data) << c.name;
        }
        else
            EXPECT_TRUE (rig.device.calls.isEmpty()) << c.name;
        if (c.text != nullptr)
        {
            ASSERT_EQ (rig.dialogs.GetShown().size(), 1u) << c.name;
            EXPECT_EQ (rig.dialogs.GetShown()[0].title, "Rigwright III");
            EXPECT_EQ (rig.dialogs.LastText(), c.text) << c.name;
        }
        else
            EXPECT_TRUE (rig.dialogs.GetShown().empty()) << c.name;
    }

    FileRig rig;
    // Nothing is written under this name, so the path does not exist and the box must give it in
    // full.
    const auto missing = rig.home.Get().getChildFile ("gone.syx");
    EXPECT_FALSE (rig.target->OpenFile (missing, false));
    EXPECT_EQ (rig.dialogs.LastText(), "Unable to locate file: " + missing.getFullPathName());
}

TEST (PresetFileOpener, FirmwareForTheConnectedModelAsksAndEitherAnswerTakesIt)
{
    // The result says whether the file was recognised and dealt with, not whether the user agreed.
    // With false the call still returns true, but the updater is not opened.
    for (bool ok : { false, true })
    {
        FileRig rig;
        const auto file = rig.Write ("fw.syx", Firmware (0x10));
        rig.dialogs.AnswerNext (ok);
        EXPECT_TRUE (rig.target->OpenFile (file, false));
        EXPECT_EQ (rig.dialogs.LastText(), "A firmware file was detected. Firmlet will launch with this file "
                                           "pre-loaded and ready to send to your device.");
        // The record holds the file's name only, and an empty list proves that the refusal reached
        // no panel.
        EXPECT_EQ (rig.panels.calls, ok ? juce::StringArray ("OpenUpdaterWithFile fw.syx") : juce::StringArray());
    }
    {
        FileRig rig; // a Spherova file takes the same road
        rig.dialogs.AnswerNext (true);
        // One message is enough to recognise this kind, unlike the three-message firmware file
        // above.
        EXPECT_TRUE (rig.target->OpenFile (rig.Write ("sph.syx", Message (FUNC_SPHEROVA_CAB, 0x10)), false));
        EXPECT_EQ (rig.dialogs.LastText(), "A Spherova file was detected. Firmlet will launch with this file "
                                           "pre-loaded and ready to send to your device.");
        EXPECT_EQ (rig.panels.calls, juce::StringArray ("OpenUpdaterWithFile sph.syx"));
    }
    FileRig rig; // without the main content the file is refused
    // The same firmware file was taken above, so only the null content makes the difference here.
    // No answer is queued because no question is expected.
    rig.panels.content = nullptr;
    EXPECT_FALSE (rig.target->OpenFile (rig.Write ("fw.syx", Firmware (0x10)), false));
    EXPECT_EQ (rig.dialogs.LastText(), "Unable to import.\nThe selected file is not a valid preset file.");
}

TEST (PresetFileOpener, ABankOpensThePickerAndTheChoicePastesThatDump)
{
    FileRig rig;
    // The spaces around Beta show that names are trimmed for the list, while the dump itself must
    // stay as it is.
    const auto one = browserfix::Preset ("Alpha"), two = browserfix::Preset (" Beta "), three = browserfix::Preset ("Gamma");
    const auto file = rig.Write ("bank.syx", browserfix::Join ({ one, two, three }));
    EXPECT_TRUE (rig.target->OpenFile (file, false));
    // Opening a bank sends nothing by itself. The paste waits for the choice in the picker.
    EXPECT_TRUE (rig.device.calls.isEmpty());
    // The mode is 5 while this picker is open and must be 0 again once it has been answered, by a
    // choice or by a cancel.
    EXPECT_EQ (rig.target->GetPickerMode(), 5);
    ASSERT_EQ (rig.picker.items.size(), 3u);
    // Numbers count from 1 and are padded to three characters, so index 0 shows "1  " and index 2
    // shows "3  ".
    EXPECT_EQ (rig.picker.items[0].number, "1  ");
    EXPECT_EQ (rig.picker.items[2].number, "3  ");
    EXPECT_EQ (rig.picker.items[1].name, "Beta");
    EXPECT_TRUE (rig.picker.calls.contains ("ShowManageButton 0"));
    EXPECT_TRUE (rig.picker.calls.contains ("SetTitle 1 Import : Select a Preset from the Bank file 0"));

    // The second argument is the index into the list, counted from 0, so 1 selects Beta, shown as
    // number 2.
    rig.picker.Answer (2, 1);
    ASSERT_EQ (rig.device.pastedPresets.size(), 1);
    // Equal to the original bytes, with the spaces in the name, and without the two dumps on
    // either side of it.
    EXPECT_EQ (rig.device.pastedPresets[0], two);
    EXPECT_EQ (rig.target->GetPickerMode(), 0);
    EXPECT_TRUE (rig.picker.calls.contains ("Close"));

    // The bank is gone with its picker: a late choice pastes nothing.
    rig.picker.Answer (2, 0);
    EXPECT_EQ (rig.device.pastedPresets.size(), 1);
}

TEST (PresetFileOpener, ABankOfWhichNothingParsesOpensAnEmptyPickerAndCancelForgetsIt)
{
    FileRig rig;
    auto broken = browserfix::Preset ("Alpha");
    // Flipping the lowest bit leaves the high bit alone, so a data byte stays a data byte and the
    // message still runs from its start byte to its end byte. The file therefore still splits into
    // two dumps, and only their contents are bad.
    static_cast<uint8_t*> (broken.getData())[20] ^= 0x01; // its data no longer meets the checksum
    auto broken2 = browserfix::Preset ("Beta");
    static_cast<uint8_t*> (broken2.getData())[20] ^= 0x01;
    // The file counts as taken although no entry could be read from it: the user gets an empty
    // picker instead of an error box.
    EXPECT_TRUE (rig.target->OpenFile (rig.Write ("bad.syx", browserfix::Join ({ broken, broken2 })), false));
    EXPECT_TRUE (rig.picker.shown);
    EXPECT_TRUE (rig.picker.items.empty());
    // Answer 1 is the cancel. The choice sent after it must find no bank to paste from.
    rig.picker.Answer (1);
    EXPECT_EQ (rig.target->GetPickerMode(), 0);
    rig.picker.Answer (2, 0);
    EXPECT_TRUE (rig.device.pastedPresets.isEmpty());
}

TEST (PresetFileOpener, AnEditedPresetIsOnlyReplacedAfterOk)
{
    FileRig rig;
    // The question needs the setting as well as an edited preset. The last part of the test turns
    // the setting off and leaves the status as it is.
    rig.settings.m_promptEdited = true;
    rig.device.statusValid = true;
    rig.device.status.edited = 1;
    const auto file = rig.Write ("one.syx", browserfix::Preset ("Crunch"));
    rig.dialogs.AnswerNext (false);
    // Declining the import still returns true, since the file itself was fine. Only the empty call
    // list shows that nothing was pasted.
    EXPECT_TRUE (rig.target->OpenFile (file, false));
    EXPECT_EQ (rig.dialogs.LastText(), "The current preset is edited.\nDo you want to import the preset?");
    EXPECT_TRUE (rig.device.calls.isEmpty());
    rig.dialogs.AnswerNext (true);
    rig.target->OpenFile (file, false);
    EXPECT_EQ (rig.device.pastedPresets.size(), 1);

    rig.settings.m_promptEdited = false; // not asked
    rig.target->OpenFile (file, false);
    EXPECT_EQ (rig.device.pastedPresets.size(), 2);
    // Three opens but two boxes: the third open went straight to the paste.
    EXPECT_EQ (rig.dialogs.GetShown().size(), 2u);
}

TEST (PresetFileOpener, ScriptsAndBundlesGoToTheirPanels)
{
    FileRig rig;
    // The upper-case extension shows that its case does not matter, as do the two spellings of the
    // bundle's extension below.
    const auto script = rig.Write ("Params.XML", juce::MemoryBlock ("<x/>", 4));
    EXPECT_FALSE (rig.target->OpenFile (script, false)) << "without a block editor";
    EXPECT_EQ (rig.dialogs.LastText(), "Unable to import.\nThe selected file is not a valid preset file.");
    // With an editor present the same file goes to the panel. When the panel then reports a failed
    // import, the result is false and the text is the one for an unsupported format, not the one
    // for a missing editor.
    rig.panels.blockEditor = true;
    EXPECT_TRUE (rig.target->OpenFile (script, false));
    EXPECT_EQ (rig.panels.calls, juce::StringArray ("ImportParamScript Params.XML"));
    rig.panels.scriptImports = false;
    EXPECT_FALSE (rig.target->OpenFile (script, false));
    EXPECT_EQ (rig.dialogs.LastText(), "Unable to import file.\nThe selected file format is not supported.");

    // The device's support for bundles decides first. Without it the text blames the firmware,
    // whatever the file holds.
    rig.device.bundles = false;
    EXPECT_FALSE (rig.target->OpenFile (rig.Write ("b.VexlBundle", juce::MemoryBlock ("zip", 3)), false));
    EXPECT_EQ (rig.dialogs.LastText(), "Preset Bundle is not supported by this firmware.");
    rig.device.bundles = true;
    // Three bytes of text are no real archive, so the bundle is refused even though the device
    // supports bundles.
    EXPECT_FALSE (rig.target->OpenFile (rig.Write ("c.vexlbundle", juce::MemoryBlock ("zip", 3)), false));
    EXPECT_NE (rig.dialogs.LastText(), "") << "the bundle's own reason";
    EXPECT_FALSE (rig.panels.calls.contains ("OpenBundle"));
}

TEST (PresetFileOpener, OnlyImportRemembersTheFolder)
{
    FileRig rig;
    const auto file = rig.Write ("one.syx", browserfix::Preset ("Crunch"));
    // Starting from an empty folder makes any write to the setting visible.
    rig.settings.m_mruDirImport = {};
    rig.dialogs.ChooseNext (file);
    rig.target->InvokeCommand (1003); // New from Template
    EXPECT_EQ (rig.dialogs.GetShown().back().title, "New from Template");
    EXPECT_EQ (rig.settings.m_mruDirImport, "");
    rig.snapshots.Add ("snap", file.getFullPathName());
    // The snapshot opens the same file by its stored path and, like the template command, must
    // leave the import folder empty.
    rig.target->InvokeLoadSnapshot (0);
    EXPECT_EQ (rig.settings.m_mruDirImport, "");
    rig.dialogs.ChooseNext (file);
    rig.target->InvokeCommand (1001);
    EXPECT_EQ (rig.dialogs.GetShown().back().title, "Import Preset");
    EXPECT_EQ (rig.settings.m_mruDirImport, file.getParentDirectory().getFullPathName());
    // One paste for each of the three ways in, which proves that the two earlier ones really
    // opened the file and did not merely leave the setting alone.
    EXPECT_EQ (rig.device.pastedPresets.size(), 3);
}

TEST (PresetFileOpener, ASnapshotThatCannotBeOpenedLeavesTheList)
{
    FileRig rig;
    rig.snapshots.Add ("kept", rig.Write ("one.syx", browserfix::Preset ("Crunch")).getFullPathName());
    rig.snapshots.Add ("gone", rig.home.Get().getChildFile ("gone.syx").getFullPathName());
    ASSERT_EQ (rig.snapshots.GetCount(), 2);
    // The test does not assume in which order the list keeps its entries, so it looks up which
    // index holds the file that does not exist.
    juce::String path;
    rig.snapshots.GetPath (0, path);
    const int gone = path.endsWith ("gone.syx") ? 0 : 1;
    rig.target->InvokeLoadSnapshot (gone);
    EXPECT_TRUE (rig.dialogs.LastText().startsWith ("Unable to locate file: "));
    // The failed open removes that entry and only that one. The entry left must be the file that
    // exists.
    ASSERT_EQ (rig.snapshots.GetCount(), 1);
    rig.snapshots.GetPath (0, path);
    EXPECT_TRUE (path.endsWith ("one.syx"));

    // An index beyond the list has no path, so the text ends after the line break, and nothing is
    // removed.
    rig.target->InvokeLoadSnapshot (7); // no such entry
    EXPECT_EQ (rig.dialogs.GetShown().back().title, "Load Snapshot");
    EXPECT_EQ (rig.dialogs.LastText(), "Unable to locate snapshot file:\n");
    EXPECT_EQ (rig.snapshots.GetCount(), 1);
    // A snapshot that opens stays in the list, and its preset is the single paste of this test.
    rig.target->InvokeLoadSnapshot (0);
    EXPECT_EQ (rig.snapshots.GetCount(), 1);
    EXPECT_EQ (rig.device.pastedPresets.size(), 1);
}

TEST (PresetFileOpener, SysexFileInfoDescribesTheChosenFile)
{
    FileRig rig;
    const auto file = rig.Write ("one.syx", browserfix::Preset ("Crunch"));
    rig.dialogs.ChooseNext (file);
    rig.target->InvokeCommand (1316);
    // The file chooser is recorded as a box too, so index 0 is the chooser and index 1 the
    // description.
    ASSERT_EQ (rig.dialogs.GetShown().size(), 2u);
    EXPECT_EQ (rig.dialogs.GetShown()[0].title, "Select File");
    EXPECT_EQ (rig.dialogs.GetShown()[1].title, "Sysex Information");
    EXPECT_EQ (rig.dialogs.LastText(), file.getFullPathName() + "\n\nDevice:        Vortane III\nFile Type:    Preset File");
    // This command remembers its folder in a setting of its own, separate from the import folder.
    EXPECT_EQ (rig.settings.m_mruSysexInfo, file.getParentDirectory().getFullPathName());
}

// A file larger than any SysEx file of the unit is not read to be described: the box says
// why instead. The file is sparse, so it takes no room on the disk.
TEST (PresetFileOpener, SysexFileInfoRefusesAFileLargerThanAnySysExFileUnread)
{
    FileRig rig;
    // The file begins with a valid preset, so the refusal can only come from its size. It is then
    // stretched to 400 * 1024 * 1024 bytes, which the box gives as 400 MB, above the limit of 256
    // MB.
    const auto file = rig.Write ("huge.syx", browserfix::Preset ("Crunch"));
    std::filesystem::resize_file (file.getFullPathName().toStdString(), 400ull * 1024 * 1024);
    ASSERT_EQ (file.getSize(), 400ll * 1024 * 1024);
    rig.dialogs.ChooseNext (file);
    rig.target->InvokeCommand (1316);
    ASSERT_EQ (rig.dialogs.GetShown().size(), 2u);
    EXPECT_EQ (rig.dialogs.GetShown()[1].title, "Sysex Information");
    EXPECT_EQ (rig.dialogs.LastText(), file.getFullPathName()
                                           + "\n\nThe file is 400 MB, larger than any Vortane III SysEx file (256 MB "
                                             "at most), so it was not read.");
}

// Issue 156: a preset of another model went to the unit with blocks whose values landed
// on other parameters, with no word.
TEST (PresetFileOpener, APresetOfAnotherModelNamesTheBlocksItCannotCarryBeforeAnythingIsSent)
{
    FileRig rig;
    juce::MemoryBlock dump;
    // The dump carries model 17 while the connected unit is 16, which is what brings up the
    // question.
    ASSERT_TRUE (EncodeVort3EmulatorPresetDump (GenerateVort3EmulatorPreset (17, 3), 17, 0, 3, dump));
    const auto file = rig.Write ("mini.syx", dump);
    rig.dialogs.AnswerNext (false);
    EXPECT_TRUE (rig.target->OpenFile (file, false));
    ASSERT_EQ (rig.dialogs.GetShown().size(), 1u);
    const auto text = rig.dialogs.LastText();
    // Model and block names are looked up in the same tables the program uses, so a renamed model
    // or block does not break the test. The unit's own model comes first, and the model of the
    // file stands in brackets at the block.
    EXPECT_TRUE (text.startsWith ("The settings of these blocks cannot be carried to the " + GetDeviceModelName (16) + ":")) << text;
    EXPECT_TRUE (text.contains ("(" + GetDeviceModelName (17) + "): ")) << text;
    EXPECT_TRUE (text.contains (Era3PresetFamilyInfo::Get().GetBlockName (58))) << text;
    EXPECT_TRUE (rig.device.calls.isEmpty()); // cancelled: nothing sent

    rig.dialogs.AnswerNext (true);
    // After OK the preset is sent in spite of the blocks named in the box.
    rig.target->OpenFile (file, false);
    EXPECT_EQ (rig.device.pastedPresets.size(), 1);

    // A preset of the unit's own model is not asked about.
    juce::MemoryBlock own;
    ASSERT_TRUE (EncodeVort3EmulatorPresetDump (GenerateVort3EmulatorPreset (16, 3), 16, 0, 3, own));
    rig.target->OpenFile (rig.Write ("own.syx", own), false);
    EXPECT_EQ (rig.device.pastedPresets.size(), 2);
    // The count stays at the two boxes of the first file, so the preset for model 16 was pasted
    // without a question.
    EXPECT_EQ (rig.dialogs.GetShown().size(), 2u);
}
