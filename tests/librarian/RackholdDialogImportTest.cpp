/*
 * Follows files and browser entries on their way into the librarian's slots. A drop on a cell is
 * answered later through the message loop, so the tests wait for an alert, a slot flag or the end
 * of an import before they look. Presets and NAM models are stored from their data, whereas WAV
 * and IR sources are converted on an import thread, during which the list is disabled. A slot that
 * received something has a non-zero flag and a pending cell state, and a refused import must leave
 * both unset. Alerts are counted per rig, choosers included, which is why many tests end by
 * checking the count.
 */
#include "content/CabData.h"
#include "content/NamFileReader.h"
#include "device/emulator/Vort3EmulatorPresetBank.h"
#include "device/link/SysExUtils.h"
#include "librarian/BrowserFixtures.h"
#include "librarian/RackholdDialogRig.h"
#include "librarian/RackholdImport.h"
#include "librarian/Vort3BrowserList.h"
#include "support/OddAudioHeaders.h"
#include "support/SharedData.h"
#include "support/WavFiles.h"
#include "widgets/ScrollableListCell.h"
#include "widgets/VEXLProgressBar.h"

#include <gtest/gtest.h>

#include <filesystem>

using namespace rackholdrig;

namespace
{
/** The desktop's file manager dropping files on a cell; the list tells the window later. */
void DropFiles (Rig& rig, int cell, const juce::StringArray& paths)
{
    // The assertion leaves this helper but not the test that called it; a missing cell then shows
    // up there as a failed wait.
    auto* target = rig.List().GetCell (cell);
    ASSERT_NE (target, nullptr);
    target->filesDropped (paths, 2, 2);
}

/** Waits for the alert the drop leads to and gives its text. */
juce::String NextAlert (Rig& rig, size_t before)
{
    // The caller passes the number of alerts shown so far. If no further one comes in time, the
    // placeholder text makes the comparison fail legibly.
    if (! DispatchUntil ([&] { return rig.Shown() > before; }))
        return "<no alert>";
    return rig.LastText();
}

juce::String SlotName (Rig& rig, int slot)
{
    const auto* s = rig.dialog->GetCurrentPage().slots.GetSlot (slot);
    return s != nullptr ? s->name : juce::String ("<none>");
}

// A slot that holds no data gives an empty block.
juce::MemoryBlock SlotData (Rig& rig, int slot)
{
    juce::MemoryBlock data;
    rig.dialog->GetCurrentPage().slots.GetSlotData (slot, data);
    return data;
}

/** Waits until the import has stored into `slot` (or the alert of a refusal came). */
bool ImportReaches (Rig& rig, int slot)
{
    // Pass the last slot the import should fill, so that the ones before it are done as well. A
    // slot flagged by an earlier import cannot be waited for in this way, since its flag is set
    // already.
    return DispatchUntil ([&] { return ! rig.dialog->HasIrImport() && rig.Flags (slot) != 0; }, 120000);
}

// Slots are named after the file, so the copy decides the name that a test can expect.
juce::File CopyOfSharedIr (const TempFolder& tmp, const char* shared, const char* name)
{
    const auto copy = tmp / name;
    SharedDataFile (shared).copyFileTo (copy);
    return copy;
}

/** A preset dump with two bytes inside its first data message changed: still seven-bit, so
    still well-formed SysEx, but its sums no longer agree. */
juce::MemoryBlock Damaged (juce::MemoryBlock dump)
{
    // The search starts at 1 to step over the start byte of the first message and stops at the
    // 0xF0 that opens the second. The dump was passed by value, so the caller's block stays
    // intact.
    auto* bytes = static_cast<uint8_t*> (dump.getData());
    size_t at = 1;
    while (at < dump.getSize() && bytes[at] != 0xF0)
        ++at;
    // Twenty bytes past that start byte; a dump too short for this is returned unchanged.
    at += 20;
    if (at + 1 < dump.getSize())
    {
        // The mask keeps each byte within seven bits: 0x7F + 1 is 0x80 and becomes 0x00. A byte
        // with the top bit set would break the SysEx framing and test a different refusal.
        bytes[at] = (uint8_t) ((bytes[at] + 1) & 0x7F);
        bytes[at + 1] = (uint8_t) ((bytes[at + 1] + 3) & 0x7F);
    }
    return dump;
}

juce::File PresetFile (const juce::File& file, uint8_t model, const juce::String& name)
{
    // The name goes into the words before they are encoded, so the dump's sums cover it.
    auto words = GenerateVort3EmulatorPreset (model, 4);
    SetVort3EmulatorPresetName (words, name);
    juce::MemoryBlock dump;
    EncodeVort3EmulatorPresetDump (words, model, 0, 4, dump);
    return browserfix::Write (file, dump);
}
} // namespace

// A stereo file needs two slots. On a tab of 1024, a drop on 1023 has room for one and is refused
// whole, while a drop on 1022 just fits, with left in 1022 and right in 1023.
TEST (RackholdDialogImport, AStereoWavIsTwoSlotsLeftFirstOrTheHalfTheSettingNames)
{
    RW_SKIP_WITHOUT_SHARED_FILE (SharedDataFile ("ir/hall-48k-stereo-24bit-extensible.wav"));
    Rig rig;
    TempFolder tmp;
    const auto hall = CopyOfSharedIr (tmp, "ir/hall-48k-stereo-24bit-extensible.wav", "Hall.wav");
    rig.Open (1);
    ASSERT_EQ (rig.dialog->GetCurrentPage().slots.GetNumSlots(), 1024);

    DropFiles (rig, 1023, { hall.getFullPathName() });
    EXPECT_TRUE (NextAlert (rig, 0).startsWith ("Unable to complete the drop operation.\nThe number of dragged items"));
    EXPECT_FALSE (rig.dialog->HasIrImport());
    EXPECT_EQ (rig.Flags (1023), 0);

    DropFiles (rig, 1022, { hall.getFullPathName() });
    ASSERT_TRUE (ImportReaches (rig, 1023));
    EXPECT_EQ (SlotName (rig, 1022), "Hall (L)");
    EXPECT_EQ (SlotName (rig, 1023), "Hall (R)");
    EXPECT_EQ (rig.List().GetSelectedCount(), 2);

    struct HALF { int setting; const char* name; };
    for (const auto& half : { HALF { 1, "Hall (L)" }, HALF { 2, "Hall (R)" } })
    {
        // Setting 1 takes the left half and 2 the right, each under the name it also has when both
        // are imported.
        rig.services.config.m_wavImportFormat = half.setting;
        DropFiles (rig, 5, { hall.getFullPathName() });
        // Waits for the name and not for a flag: slot 5 keeps its flag from the first round, so in
        // the second a flag would tell nothing.
        ASSERT_TRUE (DispatchUntil ([&] { return ! rig.dialog->HasIrImport() && SlotName (rig, 5) == half.name; }, 120000));
        EXPECT_EQ (rig.Flags (6), 0) << half.setting; // one half, one slot
    }
    // The refusal at slot 1023 is the one alert; the three imports that worked showed none.
    EXPECT_EQ (rig.Shown(), 1u);
}

// Each case drops its files on slot 3 of the given tab and expects one exact message. Where a good
// file comes with a bad one, as the preset with the bundle, the good one must not be stored
// either.
TEST (RackholdDialogImport, ARefusedDropSaysWhyAndImportsNone)
{
    TempFolder tmp;
    const auto badIr = browserfix::Write (tmp / "x.ir", juce::MemoryBlock (16, true));
    const auto preset = browserfix::Write (tmp / "p.syx", browserfix::Preset ("P"));
    const auto cab = browserfix::Write (tmp / "c.syx", browserfix::CabDump ("C"));
    const auto bundle = browserfix::Write (tmp / "b.vexlBundle", browserfix::Preset ("B"));
    const auto damaged = browserfix::Write (tmp / "d.syx", Damaged (browserfix::Preset ("D")));
    const auto wholeWav = oddaudio::Wav (1, 24, 4000);
    // The header still announces the full length, so half of the file is less than it claims.
    const auto cutWav = browserfix::Write (tmp / "cut.wav", juce::MemoryBlock (wholeWav.getData(), wholeWav.getSize() / 2));
    // 715827882 samples of three bytes are 2147483646 bytes, just under 2 to the power of 31,
    // while the file holds data for 4000.
    const auto hugeWav = browserfix::Write (tmp / "huge.wav", oddaudio::Wav (1, 24, 4000, 48000, 715827882)); // claims 2 GB
    const auto emptyWav = tmp / "empty.wav";
    ASSERT_TRUE (emptyWav.create().wasOk());
    const juce::String damagedWav = " is not a mono or stereo WAV file.\nIts sound data claims more bytes than the file holds: "
                                 "the file is damaged or cut short.";
    // Sparse: no room taken on the disk.
    const auto hugeNam = browserfix::Write (tmp / "huge.nam", juce::MemoryBlock ("{}", 2));
    // The size alone must lead to the refusal, with 400 * 1024 * 1024 bytes reported as 400 MB.
    std::filesystem::resize_file (hugeNam.getFullPathName().toStdString(), 400ull * 1024 * 1024);
    const auto wavenet = SharedDataFile ("nam/wavenet.nam");
    const auto slimmable = SharedDataFile ("nam/slimmable_container.nam");
    RW_SKIP_WITHOUT_SHARED_FILE (wavenet);
    RW_SKIP_WITHOUT_SHARED_FILE (slimmable);
    struct CASE
    {
        int tab;
        juce::StringArray files;
        juce::String text;
    };
    const std::vector<CASE> cases = {
        { 1, { badIr.getFullPathName() }, "\"x.ir\" is not a valid IR file." },
        { 3, { wavenet.getFullPathName() }, FormatNotNamA2Message (wavenet) },
        { 3, { slimmable.getFullPathName() }, "\"slimmable_container.nam\" does not contain a valid NAM model." },
        { 0, { preset.getFullPathName(), cab.getFullPathName() }, GetRackholdImportDefault (35) },
        { 2, { cab.getFullPathName() }, kRackholdStandardIntoPlenix },
        { 0, { preset.getFullPathName(), bundle.getFullPathName() }, kRackholdBundleRefusal },
        { 1, { (tmp / "gone.wav").getFullPathName() }, GetRackholdImportDefault (67) },
        // Issue 157: it was told "The selected file format is not supported.".
        { 0, { damaged.getFullPathName() },
          "Unable to import file.\nThe selected preset file is damaged: its data does not match its checksum." },
        { 1, { cutWav.getFullPathName() }, "\"cut.wav\"" + damagedWav },
        { 2, { hugeWav.getFullPathName() }, "\"huge.wav\"" + damagedWav },
        { 1, { emptyWav.getFullPathName() }, "\"empty.wav\" is not a mono or stereo WAV file." },
        { 3, { hugeNam.getFullPathName() }, "\"huge.nam\" is 400 MB, larger than any NAM model (16 MB at most), so it was not read." },
    };
    for (const auto& c : cases)
    {
        // A new rig for each case, so the alert count starts at 0 and no slot is marked from the
        // case before.
        Rig rig;
        rig.Open (c.tab);
        DropFiles (rig, 3, c.files);
        EXPECT_EQ (NextAlert (rig, 0), c.text) << c.tab << " " << c.files[0];
        EXPECT_EQ (rig.services.dialogs.GetShown().back().title, rig.dialog->GetTitleText());
        EXPECT_FALSE (rig.dialog->HasIrImport());
        // A negative result means that no slot from 0 on is marked.
        EXPECT_LT (rig.dialog->GetCurrentPage().slots.FindMarkedSlot (0), 0) << c.tab << " " << c.files[0];
    }
}

// The files are passed as short, mid, long but arrive sorted by name, so the long one takes slot
// 10.
TEST (RackholdDialogImport, ThreeCabWavsConvertOnTheImportThreadIntoTheSlotsFromTheDropOn)
{
    Rig rig;
    rig.Open (1);
    juce::StringArray files;
    for (const char* name : { "ir/cab-short-44k1-mono-24bit.wav", "ir/cab-mid-44k1-mono-24bit.wav", "ir/cab-long-44k1-mono-24bit.wav" })
    {
        const auto wav = SharedDataFile (name);
        RW_SKIP_WITHOUT_SHARED_FILE (wav);
        files.add (wav.getFullPathName());
    }
    DropFiles (rig, 10, files);
    ASSERT_TRUE (ImportReaches (rig, 12));
    // The list was locked and the bar shown for the conversion; both must be back to normal once
    // it ends.
    EXPECT_TRUE (rig.List().isEnabled());
    EXPECT_FALSE (rig.dialog->GetProgressBar()->isVisible());
    // The cell hands its files over in name order.
    EXPECT_EQ (SlotName (rig, 10), "cab-long-44k1-mono-24bit");
    EXPECT_EQ (SlotName (rig, 11), "cab-mid-44k1-mono-24bit");
    EXPECT_EQ (SlotName (rig, 12), "cab-short-44k1-mono-24bit");
    for (const int slot : { 10, 11, 12 })
    {
        // The result has the standard length whatever the length of the source: kCabStandardWords
        // words of four bytes each.
        EXPECT_EQ (SlotData (rig, slot).getSize(), (size_t) kCabStandardWords * 4) << slot;
        EXPECT_EQ (rig.dialog->GetCurrentPage().cellStates[(size_t) slot], 1) << slot; // pending
    }
    EXPECT_EQ (rig.Flags (13), 0);
    EXPECT_EQ (rig.List().GetSelectedCount(), 3);
    EXPECT_EQ (rig.Shown(), 0u);
}

// The first number is how many are finished, and the text names the next one: 0 finished is IR 1,
// 2 finished is IR 3. With 3 of 3 finished the number is held at the count, or the text would say
// 4 of 3.
TEST (RackholdDialogImport, TheProgressNamesTheIrBeingConverted)
{
    struct CASE { int processed, count; const char* text; };
    for (const auto& c : { CASE { 0, 3, "Converting IR 1 of 3" }, CASE { 2, 3, "Converting IR 3 of 3" }, CASE { 3, 3, "Converting IR 3 of 3" } })
        EXPECT_EQ (FormatIrImportProgress (c.processed, c.count), c.text);
}

// A failed conversion once stored the empty-slot data as if it had worked, and SAVE then
// erased that slot on the device.
TEST (RackholdDialogImport, AnIrThatDoesNotConvertLeavesItsSlotAsItWasAndIsNamedOnce)
{
    RW_SKIP_WITHOUT_SHARED_FILE (SharedDataFile ("ir/cab-short-44k1-mono-24bit.wav"));
    Rig rig;
    TempFolder tmp;
    rig.Open (1);
    BROWSER_DATA gone, real;
    gone.kind = real.kind = BROWSER_KIND_WAV_MONO;
    gone.name = "Gone";
    gone.path = (tmp / "gone.wav").getFullPathName(); // went between the scan and the drop
    real.name = "Short";
    real.path = SharedDataFile ("ir/cab-short-44k1-mono-24bit.wav").getFullPathName();
    // Each entry keeps its place: Gone belongs to slot 20 and Short to 21, and Short does not move
    // up when Gone fails.
    rig.dialog->StartIrImport ({ &gone, &real }, 20);
    EXPECT_FALSE (rig.List().isEnabled()); // nothing is edited while it runs
    EXPECT_TRUE (rig.dialog->GetProgressBar()->isVisible());
    ASSERT_TRUE (ImportReaches (rig, 21));
    EXPECT_EQ (SlotName (rig, 21), "Short");
    EXPECT_EQ (rig.Flags (20), 0);
    EXPECT_EQ (SlotName (rig, 20), "Cab 20");
    EXPECT_EQ (SlotData (rig, 20).getSize(), 0u);
    EXPECT_EQ (rig.dialog->GetCurrentPage().cellStates[20], 0);
    // One alert for the whole import, with the name of the failed entry on its last line.
    ASSERT_EQ (rig.Shown(), 1u);
    EXPECT_TRUE (rig.LastText().endsWith ("\nGone")) << rig.LastText();
}

TEST (RackholdDialogImport, ATabSwitchDuringTheImportDropsItsResults)
{
    RW_SKIP_WITHOUT_SHARED_FILE (SharedDataFile ("ir/cab-short-44k1-mono-24bit.wav"));
    Rig rig;
    rig.Open (1);
    BROWSER_DATA entry;
    entry.kind = BROWSER_KIND_WAV_MONO;
    entry.name = "Short";
    entry.path = SharedDataFile ("ir/cab-short-44k1-mono-24bit.wav").getFullPathName();
    rig.dialog->StartIrImport ({ &entry, &entry }, 3);
    // The import has to be running when the tab changes, or the test would prove nothing.
    ASSERT_TRUE (rig.dialog->HasIrImport());
    rig.dialog->SwitchTab (0);
    ASSERT_TRUE (DispatchUntil ([&] { return ! rig.dialog->HasIrImport(); }, 120000));
    EXPECT_EQ (rig.dialog->GetCurrentTab(), 0);
    EXPECT_LT (rig.dialog->GetCurrentPage().slots.FindMarkedSlot (0), 0);
    // The cab page is checked as well as the current one: the results must not turn up on the page
    // they were meant for either.
    EXPECT_LT (rig.dialog->GetPage (1).slots.FindMarkedSlot (0), 0);
}

TEST (RackholdDialogImport, APresetOfAFamilyModelIsTranslatedBeforeItIsStored)
{
    Rig rig;
    TempFolder tmp;
    rig.Open (0);
    // Its blocks of layouts model 16 does not share are named first; Cancel stores nothing.
    const auto kova = PresetFile (tmp / "kova.syx", 0x12, "Kova").getFullPathName();
    // No answer is queued for this drop, so the question counts as cancelled and the slot stays as
    // it was.
    DropFiles (rig, 4, { kova });
    EXPECT_TRUE (NextAlert (rig, 0).startsWith ("The settings of these blocks cannot be carried to the "));
    EXPECT_TRUE (rig.LastText().contains ("\"Kova\" (")) << rig.LastText();
    EXPECT_EQ (rig.Flags (4), 0);
    // The same file again, this time with the question accepted in advance.
    rig.services.dialogs.AnswerNext (true);
    DropFiles (rig, 4, { kova });
    ASSERT_TRUE (DispatchUntil ([&] { return rig.Flags (4) != 0; }));
    uint8_t model = 0;
    // The file was made for model 0x12, but the stored dump names 0x10 in its header, so the
    // translation took place before storing.
    ASSERT_TRUE (ParseSysExHeaderModel (SlotData (rig, 4), model));
    EXPECT_EQ (model, 0x10);
    EXPECT_EQ (SlotName (rig, 4), "Kova");
    EXPECT_EQ (rig.dialog->GetCurrentPage().cellStates[4], 1);

    // Model 3 gets no question about blocks but a refusal. The 2 stands for the alerts shown so
    // far, one for each drop of Kova.
    DropFiles (rig, 9, { PresetFile (tmp / "old.syx", 3, "Old").getFullPathName() });
    EXPECT_EQ (NextAlert (rig, 2), "Unable to import.\nThe selected file contains data for the Vortane II Original/MK II and is "
                                   "not compatible with this firmware.");
    EXPECT_EQ (rig.Flags (9), 0);
}

TEST (RackholdDialogImport, ImportPutsTheChosenFileIntoTheSelectedSlotAndRemembersItsFolder)
{
    Rig rig;
    TempFolder tmp;
    rig.Open (0);
    rig.Select ({ 7 });
    rig.services.dialogs.ChooseNext (browserfix::Write ((tmp / "in").getChildFile ("clean.syx"), browserfix::Preset ("Clean")));
    // The command modifier is Ctrl on Linux and Windows and Cmd on a Mac.
    const juce::KeyPress ctrlI ('i', juce::ModifierKeys::commandModifier, 'i');
    ASSERT_TRUE (rig.dialog->keyPressed (ctrlI));
    ASSERT_EQ (rig.Shown(), 1u);
    const auto& chooser = rig.services.dialogs.GetShown()[0];
    EXPECT_EQ (chooser.kind, "chooser");
    EXPECT_EQ (chooser.title, "Import Preset");
    EXPECT_EQ (chooser.patterns, "*.syx");
    // Compared with the exact value, so an import must set this flag and no other.
    EXPECT_EQ (rig.Flags (7), DEVICE_SLOT::DATA_CHANGED);
    EXPECT_EQ (SlotName (rig, 7), "Clean");
    EXPECT_EQ (rig.services.config.m_mruDirImport, (tmp / "in").getFullPathName());

    // The next one starts there; a cab file is refused on this tab.
    rig.services.dialogs.ChooseNext (browserfix::Write ((tmp / "in").getChildFile ("cab.syx"), browserfix::CabDump ("C")));
    rig.Select ({ 8 });
    rig.dialog->RunSlotMenuItem (2107);
    // Two choosers and the refusal. The second chooser is entry 1, and its start folder is the one
    // remembered from the first import.
    ASSERT_EQ (rig.Shown(), 3u);
    EXPECT_EQ (rig.services.dialogs.GetShown()[1].start, tmp / "in");
    EXPECT_EQ (rig.LastText(), GetRackholdImportDefault (27));
    EXPECT_EQ (rig.Flags (8), 0);
}

TEST (RackholdDialogImport, BrowserEntriesDraggedOntoACellFillTheSlotsFromThere)
{
    Rig rig;
    rig.Open (0);
    auto& browser = *rig.dialog->GetBrowser();
    int id = 1;
    for (const char* name : { "Lead", "Rhythm" })
    {
        auto entry = std::make_unique<BROWSER_DATA>();
        entry->id = id++;
        entry->name = name;
        entry->kind = BROWSER_KIND_PRESET;
        entry->data = browserfix::Preset (name);
        browser.GetCurrentList()->push_back (std::move (entry));
    }
    browser.RebuildList ({});
    auto& source = *browser.GetListCtrl();
    source.SetCellSelected (0, true, true, false);
    // False as the third argument keeps entry 0 selected, so both entries take part in the drag.
    source.SetCellSelected (1, true, false, false);
    // The drop names cell 0 as its source, yet the whole selection is carried over: Lead goes to
    // slot 30 and Rhythm to 31.
    const auto dragOnto = [&] (int cell) { rig.List().ItemDropped (rig.List().GetCell (cell), source.GetCell (0), 1, 0); };

    dragOnto (511); // two entries, one slot left
    EXPECT_TRUE (NextAlert (rig, 0).startsWith ("Unable to complete the drop operation."));
    EXPECT_LT (rig.dialog->GetCurrentPage().slots.FindMarkedSlot (0), 0);

    dragOnto (30);
    // Waits for the second slot, since the first is filled before it.
    ASSERT_TRUE (DispatchUntil ([&] { return rig.Flags (31) != 0; }));
    EXPECT_EQ (SlotName (rig, 30), "Lead");
    EXPECT_EQ (SlotName (rig, 31), "Rhythm");
    EXPECT_EQ (rig.dialog->GetCurrentPage().cellStates[31], 1);
    EXPECT_EQ (rig.Shown(), 1u);
}

TEST (RackholdDialogImport, AnA2ModelFileDroppedOnTheNamTabBecomesTheSlotsDump)
{
    RW_SKIP_WITHOUT_SHARED_FILE (SharedDataFile ("nam/A2.nam"));
    Rig rig;
    rig.Open (3);
    DropFiles (rig, 2, { SharedDataFile ("nam/A2.nam").getFullPathName() });
    ASSERT_TRUE (DispatchUntil ([&] { return rig.Flags (2) != 0; }));
    const auto dump = SlotData (rig, 2);
    auto record = std::make_unique<NAM_MODEL_RECORD>();
    // Starts at a value other than the expected 0, so the check below shows that the decoder wrote
    // it.
    uint8_t bank = 0xFF;
    uint16_t slot = 0xFFFF;
    ASSERT_TRUE (DecodeNamDump (dump, *record, bank, slot));
    EXPECT_EQ (bank, 0);
    EXPECT_NE (record->inUse, 0);
    // The slot's name comes from the model's own text field, trimmed of its padding, and not from
    // the file name.
    EXPECT_EQ (SlotName (rig, 2), GetNamTextField (record->name).trim());
    EXPECT_EQ (rig.Shown(), 0u);
}

TEST (RackholdDialogImport, IrEntriesOfTheBrowserDraggedOntoTheCabTabConvertOnTheImportThread)
{
    Rig rig;
    rig.Open (1);
    auto& browser = *rig.dialog->GetBrowser();
    auto entry = std::make_unique<BROWSER_DATA>();
    entry->id = 1;
    entry->name = "Room";
    entry->kind = BROWSER_KIND_RAW_IR;
    // The IR comes as bytes inside the entry and not as a path, unlike the WAV entries above, but
    // it goes through the same import thread and ends at the same standard length.
    entry->data = browserfix::IrFileBytes ("Room", 2048);
    browser.GetCurrentList()->push_back (std::move (entry));
    browser.RebuildList ({});
    browser.GetListCtrl()->SetCellSelected (0, true, true, false);
    rig.List().ItemDropped (rig.List().GetCell (40), browser.GetListCtrl()->GetCell (0), 1, 0);
    ASSERT_TRUE (ImportReaches (rig, 40));
    EXPECT_EQ (SlotName (rig, 40), "Room");
    EXPECT_EQ (SlotData (rig, 40).getSize(), (size_t) kCabStandardWords * 4);
}
