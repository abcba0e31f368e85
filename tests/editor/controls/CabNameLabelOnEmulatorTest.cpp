#include "editor/controls/CabNameLabel.h"

#include "content/CabData.h"
#include "content/CabDump.h"
#include "device/link/DeviceProtocol.h"
#include "device/link/SysExUtils.h"
#include "model/settings/Vort3GlobalConfiguration.h"
#include "support/ManagerOnEmulatorRig.h"
#include "support/ScriptedDialogs.h"
#include "support/ScriptedPopupMenus.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

namespace
{
constexpr uint8_t kRequestCab = 0x19;

/** The model's device manager on the emulated device, ticked by the test as the main
    window ticks it; a cab name label on User 1. */
struct ExportRig : ManagerOnEmulatorRig
{
    // The manager is brought in step with the device first and the records are cleared last, so
    // the emulator's list holds only traffic that a test causes. The remembered folder points into
    // the temporary one, which is where the save dialog is expected to start.
    ExportRig() : ManagerOnEmulatorRig (22, 0)
    {
        dm->Resync();
        RunToIdle();
        settings.m_mruDirectory = folder.Get().getFullPathName();
        label = std::make_unique<CabNameLabel> (CAB_LABEL_SERVICES { dm.get(), &settings, nullptr });
        label->SetBank (2);
        label->SetSlot (5);
        emulator.ClearRecords();
    }

    // The label holds pointers to the settings and the device manager, so it goes before either of
    // them.
    ~ExportRig() override { label.reset(); }

    /** Exports through the menu and saves under `saveAs` (an empty file cancels). */
    void Export (const juce::File& saveAs)
    {
        ScriptedPopupMenus menus;
        menus.Choose (CabNameLabel::kMenuExport);
        // Both answers are waiting before the menu opens. The save dialog comes up only after the
        // device has sent the cab, while RunToIdle is at work.
        dialogs.ChooseNext (saveAs);
        label->ShowContextMenu();
        RunToIdle();
    }

    std::vector<int> CabNumbersAsked() const
    {
        std::vector<int> numbers;
        // Picks the cab requests out of everything received and reads the cab number from two
        // 7-bit groups that start at byte 6.
        for (const auto& m : emulator.GetReceived())
            if (GetSysExFunction (m) == kRequestCab)
                numbers.push_back ((int) ReadSeptets (m, 6, 2));
        return numbers;
    }

    /** The label's cab as the device sends it, read again through the manager's export. */
    juce::MemoryBlock Dump()
    {
        juce::MemoryBlock dump;
        // The callback writes into the local block, so the rig has to run until idle before the
        // return. If the export does not start, the block comes back empty.
        if (dm->ExportUserCab (2, 5, [&dump] (const OpResult& r) { dump = r.dump; }))
            RunToIdle();
        return dump;
    }

    TempFolder folder;
    ScriptedDialogs dialogs;
    Vort3GlobalConfiguration settings;
    std::unique_ptr<CabNameLabel> label;
};
} // namespace

TEST (CabNameLabelOnEmulator, AnExportWritesTheDevicesDumpByteForByte)
{
    struct CASE
    {
        const char* chosen;
        const char* written;
    };
    // The ending is added only where it is missing, and upper case counts as present. In "v1.2"
    // the ".2" is not taken for an ending to replace: the name becomes "v1.2.syx".
    const CASE cases[] = { { "Mine", "Mine.syx" }, { "Mine.syx", "Mine.syx" }, { "Loud.SYX", "Loud.SYX" },
                           { "v1.2", "v1.2.syx" } };
    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.chosen);
        ExportRig rig;
        // This folder does not exist yet, so saving has to create it.
        const auto sub = rig.folder.Get().getChildFile ("out");
        rig.Export (sub.getChildFile (c.chosen));
        // Has to come before Dump(), which asks the device for the same cab again and would add a
        // second number. For bank 2 and slot 5 the number is 2 * 1024 + 5 = 2053.
        EXPECT_EQ (rig.CabNumbersAsked(), std::vector<int> { 2053 }) << "User 1 slot 5";
        const auto dump = rig.Dump();
        ASSERT_FALSE (dump.isEmpty());
        juce::String name;
        ASSERT_TRUE (GetCabDumpName (dump, name)) << "the dump carries the slot's name";
        EXPECT_TRUE (name.isNotEmpty());

        ASSERT_EQ (rig.dialogs.GetShown().size(), 1u);
        const auto& chooser = rig.dialogs.GetShown()[0];
        EXPECT_EQ (chooser.title, "Export Cab");
        EXPECT_EQ (chooser.patterns, "*.syx");
        // The suggested name is built from the cab name found inside the dump, in the folder
        // remembered before the export.
        EXPECT_EQ (chooser.start, rig.folder.Get().getChildFile (CabNameLabel::DefaultExportFileName (name)));

        juce::MemoryBlock written;
        ASSERT_TRUE (sub.getChildFile (c.written).loadFileAsData (written));
        EXPECT_EQ (written, dump);
        EXPECT_EQ (rig.settings.m_mruDirectory, sub.getFullPathName()) << "the folder is remembered";
        EXPECT_FALSE (rig.label->IsExportPending());
    }
}

TEST (CabNameLabelOnEmulator, AFailedWriteShowsItsErrorAndACancelWritesNothing)
{
    // One rig at a time: each installs its test clock for the whole process, and the
    // first one's transport would read the second's clock as it goes.
    {
        ExportRig rig;
        // An ordinary file stands where the path needs a folder, so the write must fail.
        const auto blocker = rig.folder / "plain";
        ASSERT_TRUE (blocker.replaceWithText ("a file where a folder would go"));
        rig.Export (blocker.getChildFile ("sub").getChildFile ("x.syx"));
        // The save dialog comes first, then the message with the error.
        ASSERT_EQ (rig.dialogs.GetShown().size(), 2u);
        EXPECT_EQ (rig.dialogs.GetShown()[1].kind, "message");
        EXPECT_EQ (rig.dialogs.GetShown()[1].title, "Rigwright III");
        EXPECT_TRUE (rig.dialogs.GetShown()[1].text.isNotEmpty());
    }
    ExportRig cancelled;
    cancelled.Export (juce::File());
    EXPECT_EQ (cancelled.dialogs.GetShown().size(), 1u);
    // Counts folders as well as files, so not even an empty folder may be left behind.
    EXPECT_EQ (cancelled.folder.Get().getNumberOfChildFiles (juce::File::findFilesAndDirectories), 0);
}

TEST (CabNameLabelOnEmulator, ADroppedCabDumpGoesToTheLabelsSlot)
{
    ExportRig rig;
    // Starts as all zeros, four bytes to a word. The first 8 words, 32 bytes, are kept for the
    // name and the type, which goes into byte 31, the last of them; the filling therefore starts
    // at word 8 and is masked to 24 bits.
    juce::MemoryBlock block ((size_t) kCabStandardWords * 4, true);
    auto* words = static_cast<uint32_t*> (block.getData());
    for (int i = 8; i < kCabStandardWords; ++i)
        words[i] = (uint32_t) (i * 7919) & 0x00FFFFFFu; // an IR with something in it
    PackCabName (block, "Dropped 2x12");
    static_cast<uint8_t*> (block.getData())[31] = kCabTypeStandard;
    juce::MemoryBlock dump;
    ASSERT_TRUE (EncodeCabDumpWithSlotValue (block, 0x10, 0, dump));
    const auto file = rig.folder / "dropped.syx";
    ASSERT_TRUE (file.replaceWithData (dump.getData(), dump.getSize()));

    rig.label->filesDropped ({ file.getFullPathName() }, 2, 2);
    rig.RunToIdle();
    EXPECT_TRUE (rig.dialogs.GetShown().empty()) << rig.dialogs.LastText();
    // A header and an end message frame each cab sent, so one of each means a single complete
    // transfer.
    int headers = 0, ends = 0;
    for (const auto& m : rig.emulator.GetReceived())
    {
        headers += GetSysExFunction (m) == FUNC_HIGHRES_CAB_HEADER ? 1 : 0;
        ends += GetSysExFunction (m) == FUNC_HIGHRES_CAB_END ? 1 : 0;
    }
    EXPECT_EQ (headers, 1) << "one cab went to the device";
    EXPECT_EQ (ends, 1);

    // Read back from the slot, it carries the dropped cab's name; the export hands its
    // dump to its own completion.
    std::vector<OpResult> ended;
    ASSERT_TRUE (rig.dm->ExportUserCab (2, 5, [&ended] (const OpResult& r) { ended.push_back (r); }));
    rig.RunToIdle();
    // Collecting the results in a vector shows that the completion is called exactly once, not
    // just that it is called.
    ASSERT_EQ (ended.size(), 1u);
    EXPECT_EQ (ended[0].outcome, OPERATION_COMPLETED);
    juce::String name;
    ASSERT_TRUE (GetCabDumpName (ended[0].dump, name));
    EXPECT_EQ (name, "Dropped 2x12");
}

TEST (CabNameLabelOnEmulator, OnlyTheLabelThatAskedSavesTheCabAndACancelledExportSaysNothing)
{
    // Issue 33: a label whose export never ended opened a second save dialog for the
    // next label's export.
    ExportRig rig;
    // Declared after the rig and so destroyed before it, which keeps the pointers it was given
    // valid for its whole life.
    auto other = std::make_unique<CabNameLabel> (CAB_LABEL_SERVICES { rig.dm.get(), &rig.settings, nullptr });
    other->SetBank (2);
    other->SetSlot (6);
    ScriptedPopupMenus menus;
    menus.Choose (CabNameLabel::kMenuExport);
    other->ShowContextMenu();
    ASSERT_TRUE (other->IsExportPending());
    // Comes before RunToIdle, while the request is still waiting. Once cancelled, the export must
    // clear the label's pending state without showing any dialog.
    rig.dm->ProcessOperations (true); // cancelled before the device answered
    rig.RunToIdle();
    EXPECT_FALSE (other->IsExportPending());
    EXPECT_TRUE (rig.dialogs.GetShown().empty()) << rig.dialogs.LastText();

    const auto saved = rig.folder / "saved.syx";
    rig.Export (saved);
    ASSERT_EQ (rig.dialogs.GetShown().size(), 1u) << "one save dialog";
    EXPECT_EQ (rig.dialogs.GetShown()[0].title, "Export Cab");
    EXPECT_TRUE (saved.existsAsFile());
    EXPECT_FALSE (rig.label->IsExportPending());
    EXPECT_FALSE (other->IsExportPending());
    // Slot 6 would have shown up as 2054, one above the number of the export that did run.
    EXPECT_EQ (rig.CabNumbersAsked(), std::vector<int> { 2053 }) << "the cancelled one never went out";
}
