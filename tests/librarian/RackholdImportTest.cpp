/*
 * Checks which files each of the four import tabs accepts, which text a refusal carries, and how
 * an accepted entry becomes the data for a slot. The verdict tests call JudgeRackholdImport with
 * the tab, the extension, the bytes, the device's model and a flag for several files, and Describe
 * flattens the answer to one string, so that one table can hold every kind of outcome. The later
 * tests take the next steps: GetRackholdCabConversion picks the conversion for a tab, and
 * MakeRackholdSlotData and ImportIrFileToCab produce the bytes, which are read back to check
 * model, name and size.
 */
#include "librarian/RackholdImport.h"

#include "content/IrConverter.h"
#include "content/NamDumpCodec.h"
#include "device/emulator/Vort3EmulatorPresetBank.h"
#include "device/link/SysExUtils.h"
#include "device/presets/PresetTranslatorEra3.h"
#include "librarian/BrowserFixtures.h"
#include "model/settings/Vort3GlobalConfiguration.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

namespace
{
using namespace browserfix;

constexpr const char* kP1 = kRackholdPlenixIntoStandard;
constexpr const char* kP2 = kRackholdStandardIntoPlenix;
constexpr const char* kBundle = kRackholdBundleRefusal;

// The model is an argument so that the table can hold a standard cab of a family other than the
// device's; its size and type stay those of a standard cab.
juce::MemoryBlock CabDumpOfModel (uint8_t model)
{
    juce::MemoryBlock dump;
    EncodeCabDumpWithSlotValue (CabBlock ("Other", kCabStandardWords, kCabTypeStandard), model, 0, dump);
    return dump;
}

/** "A" accepted, a number the language text, or one of the fixed texts. */
struct EXPECT_ROW
{
    const char* file;
    juce::MemoryBlock data;
    const char* extension;
    std::array<const char*, 4> perTab; // presets, user cabs, Plenix cabs, NAM models
};

// The number is looked at before the text because a verdict can carry both: the refusal of an
// older model's preset has textId 31 and a full sentence. With the order turned round, that row
// would yield the sentence and not match "31".
juce::String Describe (const RACKHOLD_IMPORT_VERDICT& v)
{
    if (v.accepted)
        return "A";
    if (v.textId != 0)
        return juce::String (v.textId);
    return v.text;
}
} // namespace

TEST (RackholdImport, EachTabTakesItsOwnFilesAndNamesWhyItRefusesTheRest)
{
    // Rows with empty data show that the extension alone settles the verdict for .wav, .nam and
    // .txt. The last row holds a valid preset, yet even the preset tab refuses it, so the bundle
    // extension outranks the contents. A standard cab of another family still gets the fixed text
    // kP2 on the Plenix tab, not 67: there the wrong cab type is named before the wrong family.
    const std::vector<EXPECT_ROW> rows = {
        { "preset", Preset ("P"), ".syx", { "A", "28", "28", "28" } },
        { "preset of a model that translates", Preset ("P", 0x12), ".syx", { "A", "28", "28", "28" } },
        { "preset of an older model", Preset ("P", 3), ".syx", { "31", "28", "28", "28" } },
        { "preset bank", Join ({ Preset ("A"), Preset ("B") }), ".syx", { "33", "67", "67", "67" } },
        { "standard cab", CabDump ("C"), ".syx", { "27", "A", kP2, "27" } },
        { "standard cab of another family", CabDumpOfModel (5), ".syx", { "27", "67", kP2, "27" } },
        { "Plenix cab", PlenixCabDump ("X"), ".syx", { "27", kP1, "A", "27" } },
        { "bundle", Bundle (Preset ("B"), { CabDump ("C") }), ".syx", { "75", "76", "76", "76" } },
        { "NAM model", NamDump ("N", "amp"), ".syx", { "29", "29", "29", "A" } },
        { "NAM bank", Join ({ NamDump ("N", "amp", 1), NamDump ("M", "amp", 2) }), ".syx", { "29", "29", "29", "33" } },
        { "raw IR", IrFileBytes ("I", 2048), ".IR", { "67", "33", "33", "67" } },
        { "WAV", {}, ".wav", { "67", "33", "33", "67" } },
        { "NAM file", {}, ".nam", { "67", "67", "67", "33" } },
        { "text", {}, ".txt", { "67", "67", "67", "67" } },
        { "bundle file", Preset ("P"), ".vexlBundle", { kBundle, kBundle, kBundle, kBundle } },
    };
    for (const auto& row : rows)
        for (int tab = 0; tab < 4; ++tab)
            EXPECT_EQ (Describe (JudgeRackholdImport (tab, row.extension, row.data, kModel, false)), juce::String (row.perTab[(size_t) tab]))
                << row.file << " on tab " << tab;
}

// With the last argument true, a refusal depends on the tab and not on the file: a preset on tab 1
// gives 34 here but 28 when it comes alone. A file that the tab takes is still accepted.
TEST (RackholdImport, SeveralFilesRefuseWithOneTextPerTabButTheBundleTextStands)
{
    const auto cab = CabDump ("C");
    EXPECT_EQ (Describe (JudgeRackholdImport (0, ".syx", cab, kModel, true)), "35");
    EXPECT_EQ (Describe (JudgeRackholdImport (1, ".syx", Preset ("P"), kModel, true)), "34");
    EXPECT_EQ (Describe (JudgeRackholdImport (2, ".syx", cab, kModel, true)), "34"); // P2 alone
    EXPECT_EQ (Describe (JudgeRackholdImport (3, ".syx", cab, kModel, true)), "36");
    EXPECT_EQ (Describe (JudgeRackholdImport (1, ".syx", cab, kModel, true)), "A");
    // Spelled in lower case here and as .vexlBundle in the table above; both must lead to the same
    // text.
    EXPECT_EQ (Describe (JudgeRackholdImport (2, ".vexlbundle", cab, kModel, true)), kBundle);
}

TEST (RackholdImport, TheWrongModelTextNamesTheFilesModel)
{
    // The number is the same whichever model is refused, so the sentence is checked too: it has to
    // name the model found in the file, here 3.
    const auto verdict = JudgeRackholdImport (0, ".syx", Preset ("P", 3), kModel, false);
    EXPECT_EQ (verdict.textId, 31);
    EXPECT_TRUE (verdict.text.contains ("data for the Vortane II Original/MK II and")) << verdict.text;
}

TEST (RackholdImport, ThePlenixTabMakesPlenixDataAndTrimsWhereMinimumPhaseIsSet)
{
    TempFolder tmp;
    Vort3GlobalConfiguration settings { GlobalConfiguration::Folders::UnderHome (tmp / "home") };
    struct ROW { int processing, format, tab, wantProcessing, wantFormat; };
    // Tab 1 hands the settings through as they are. Tab 2 forces format 3 and turns processing 3
    // into 2, but leaves processing 1 alone: settings 3 and 2 become 2 and 3, while 1 and 1 become
    // 1 and 3.
    for (const auto& r : { ROW { 3, 2, 1, 3, 2 }, ROW { 3, 2, 2, 2, 3 }, ROW { 1, 1, 2, 1, 3 }, ROW { 2, 1, 1, 2, 1 } })
    {
        settings.m_irProcessingMode = r.processing;
        settings.m_irOutputFormat = r.format;
        const auto c = GetRackholdCabConversion (r.tab, &settings);
        EXPECT_EQ (c.processing, r.wantProcessing) << r.tab << " " << r.processing;
        EXPECT_EQ (c.format, r.wantFormat) << r.tab << " " << r.format;
    }
    // Without settings, processing falls back to 1 on tab 2 and format to 1 on tab 1; the Plenix
    // tab still forces format 3.
    EXPECT_EQ (GetRackholdCabConversion (1, nullptr).format, 1);
    EXPECT_EQ (GetRackholdCabConversion (2, nullptr).format, 3);
    EXPECT_EQ (GetRackholdCabConversion (2, nullptr).processing, 1);
}

TEST (RackholdImport, APresetOfAModelThatTranslatesIsStoredAsTheDevicesOwn)
{
    TempFolder tmp;
    IrConverter converter;
    PresetTranslatorEra3 translator (tmp.Get().getFullPathName());
    const RACKHOLD_IMPORT_CONTEXT presets { 0, kModel, {}, &translator };
    BROWSER_DATA entry;
    entry.kind = BROWSER_KIND_PRESET;
    // The name is set before encoding so that it travels inside the dump; finding it again after
    // the translation shows that the preset's contents came through, not just a new model in the
    // header.
    auto words = GenerateVort3EmulatorPreset (0x12, 4);
    SetVort3EmulatorPresetName (words, "Kova");
    ASSERT_TRUE (EncodeVort3EmulatorPresetDump (words, 0x12, 0, 4, entry.data));
    juce::MemoryBlock out;
    ASSERT_TRUE (MakeRackholdSlotData (presets, converter, entry, out));
    uint8_t model = 0;
    ASSERT_TRUE (ParseSysExHeaderModel (out, model));
    EXPECT_EQ (model, kModel);
    PresetTranslator back;
    ASSERT_TRUE (back.ParsePresetDump (out, kModel));
    juce::String name;
    back.GetPresetName (name);
    EXPECT_EQ (name.trim(), "Kova");

    entry.data = Preset ("Own");
    ASSERT_TRUE (MakeRackholdSlotData (presets, converter, entry, out));
    EXPECT_EQ (out, entry.data); // the device's own model goes in unchanged
    // At this point out still holds the preset from the call before, so its size of 0 afterwards
    // shows that a refusal empties the output.
    EXPECT_FALSE (MakeRackholdSlotData ({ 1, kModel, {}, &translator }, converter, entry, out)); // not on a cab tab
    EXPECT_EQ (out.getSize(), 0u);
}

TEST (RackholdImport, TheSharedCabWavsConvertAndAFileOfNoiseDoesNot)
{
    IrConverter converter;
    for (const char* name : { "cab-short-44k1-mono-24bit", "cab-mid-44k1-mono-24bit", "cab-long-44k1-mono-24bit" })
    {
        BROWSER_DATA entry;
        entry.kind = BROWSER_KIND_WAV_MONO;
        const auto wav = SharedDataFile ((juce::String ("ir/") + name + ".wav").toRawUTF8());
        RW_SKIP_WITHOUT_SHARED_FILE (wav);
        entry.path = wav.getFullPathName();
        entry.name = name;
        juce::MemoryBlock out;
        ASSERT_TRUE (ImportIrFileToCab (converter, entry, 2, 3, out)) << name;
        // The three files differ in length, but each must fill exactly the Plenix size, at four
        // bytes a word.
        EXPECT_EQ (out.getSize(), (size_t) kCabPlenixWords * 4) << name;
        juce::String cabName;
        GetCabNameFromData (out, cabName);
        // A cab's name is the entry's name cut to 32 characters. The longest one here has 25, so
        // all three come back whole.
        EXPECT_EQ (cabName, juce::String (name).substring (0, 32).trim());
    }
    TempFolder tmp;
    BROWSER_DATA junk;
    junk.kind = BROWSER_KIND_WAV_MONO;
    // Extension and kind both claim a WAV while the bytes are a preset dump, so the failure has to
    // come from reading the contents.
    junk.path = Write (tmp / "junk.wav", Preset ("not a wav")).getFullPathName();
    juce::MemoryBlock out;
    EXPECT_FALSE (ImportIrFileToCab (converter, junk, 2, 1, out));
    EXPECT_EQ (out.getSize(), 0u);
}
