/*
 * Runs the catalogue's CSV dumps and compares them with fixed rows. A rig fills a catalogue with
 * the emulator's amplifier and reverb definitions, loads the layouts that supply the parameter
 * labels and holds a temporary folder. A table pairs a file name and a writing call with the
 * header, the row count and some rows, and one loop runs it. The cases share the rig, so a dump
 * must not change the catalogue or the layouts.
 */
#include "model/catalogue/Vort3EffectManager.h"

#include "device/emulator/Vort3EmulatorCatalogue.h"
#include "model/layout/LayoutFileLoader.h"
#include "model/layout/Vort3EffectLayoutManager.h"
#include "skin/BuiltInSkin.h"
#include "support/EmulatorDefinitions.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

namespace
{
const uint16_t kAmpBlock = (uint16_t) GetEffectIdOfType (10);
const uint16_t kReverbBlock = (uint16_t) GetEffectIdOfType (12);

/** The emulator's definitions of the amplifier and reverb types, as a connection reads them. */
struct DumpRig
{
    DumpRig()
    {
        // Has to come before the definitions, because a changed firmware version drops the lists
        // already stored.
        effects.SetFirmwareVersion (28, 5);
        for (const uint16_t block : { kAmpBlock, kReverbBlock })
            for (int p = 0; p < GetVort3EmulatorParamCount (GetEffectType (block)); ++p)
                AddEmulatorDefinition (effects, block, (uint16_t) p);
        if (auto archive = OpenBuiltInSkinArchive())
            ReadLayoutFiles (layouts, *archive);
    }

    juce::StringArray Lines (const juce::String& name) const
    {
        juce::StringArray lines;
        lines.addLines (folder.Get().getChildFile ("dumps").getChildFile (name).loadFileAsString());
        // With false, lines made of blanks stay and count as rows; just the empty ones go. A
        // missing file reads as empty text and so gives no lines.
        lines.removeEmptyStrings (false);
        return lines;
    }

    juce::File File (const juce::String& name) const { return folder.Get().getChildFile ("dumps").getChildFile (name); }

    TempFolder folder;
    Vort3EffectManager effects;
    Vort3EffectLayoutManager layouts;
};
} // namespace

// Each dump: its header line, one row per list, raw value or stored record, and the
// definition row (id, kind, units, precision, limits, multiplier, resolution, then the value
// names after an empty column); an older file is replaced, a missing folder made.
TEST (EffectManagerDumps, EachDumpWritesItsHeaderItsRowsAndTheDefinitionRow)
{
    DumpRig rig;
    PARAM_VALUE stored;
    stored.effectId = kAmpBlock;
    stored.paramId = 1;
    // The numbers of this record keep their defaults, so its row in the store dump shows 0 in the
    // four columns before the text.
    stored.text = "5.00";
    ASSERT_TRUE (rig.effects.StoreParamValue (0, stored));

    const juce::String ampType ("0,B_INT,B_NONE,0,0,11,1,1,,Copperline Clean,Foxglove Crunch,Ironbark Lead,Harbor Jazz,"
                                "Cinder Drive,Slate Rhythm,Ember Boost,Quarry Gain,Marigold Chime,Tundra Bass,"
                                "Saltmarsh Blues,Lantern Glow");
    const juce::String drive ("1,B_LIN,B_NONE,2,0,10,1,0.05,");
    const uint16_t delay = (uint16_t) GetEffectIdOfType (13); // no definitions read
    // The position of a value is its parameter id: 0 belongs to the amplifier's parameter 0 and
    // 32767 to parameter 1. As 32767 is about half of the 16-bit range, it shows 5.00 on a scale
    // of 0 to 10.
    const std::vector<EffectManager::BLOCK_VALUES> values { { kAmpBlock, { 0, 32767 } }, { delay, { 7 } } };
    // The amplifier's rows come first, so its parameter count is also the index of the first
    // reverb row.
    const int lists = GetVort3EmulatorParamCount (10) + GetVort3EmulatorParamCount (12);
    struct ROW
    {
        int index; // after the header
        juce::String text;
    };
    struct CASE
    {
        const char* file;
        std::function<bool (const juce::File&)> write;
        juce::String header; // empty: the dump has none
        int rows;
        std::vector<ROW> expected;
    };
    auto& e = rig.effects;
    // With false the type name stands on the first row of a type and is blank below it; with true
    // it is repeated. In the model list type 10 is at index 9 and type 12 at index 11, one less
    // than the type. The modifier case names the base class in its call, which bypasses the
    // derived catalogue's own version, the one that refuses at the end of the test.
    const CASE cases[] = {
        { "params.csv", [&] (const juce::File& f) { return e.WriteParamCsv (&rig.layouts, f, false); },
          "EffectType, Param Label, ParamId, Type, Units, Precision, Low Limit, High Limit, Multiplier, Resolution, Strings",
          lists,
          { { 0, "Amplifier,Type," + ampType }, { 1, ",Drive," + drive },
            { GetVort3EmulatorParamCount (10), "Reverb,Type,0,B_INT,B_NONE,0,0,2,1,1,,Warm,Bright,Dark" },
            { GetVort3EmulatorParamCount (10) + 1, ",Time,1,B_LOG,B_MSEC,1,1,2000,1,0.1," } } },
        { "params-every-row.csv", [&] (const juce::File& f) { return e.WriteParamCsv (&rig.layouts, f, true); },
          "EffectType, Param Label, ParamId, Type, Units, Precision, Low Limit, High Limit, Multiplier, Resolution, Strings",
          lists, { { 1, "Amplifier,Drive," + drive }, { lists - 1, "Reverb,High Q,70,B_LIN,B_NONE,2,0,10,1,0.05," } } },
        { "deeper/models.csv", [&] (const juce::File& f) { return e.WriteModelListCsv (f); }, {}, 60,
          { { 0, "Global,1,\"\"" }, { 9, "Amplifier,4,\"" + ampType.fromFirstOccurrenceOf (",,", false, false) + "\"" },
            { 11, "Reverb,4,\"Warm,Bright,Dark\"" }, { 59, "NAM Player,4,\"\"" } } },
        { "values.csv", [&] (const juce::File& f) { return e.WriteValueTextCsv (f, values, false); },
          "EffectType, ParamId, Raw Value, Display Value", 3,
          { { 0, "Amp 1,0,0,Copperline Clean" }, { 1, "Amp 1,1,32767,5.00" }, { 2, "Delay 1,0,7,<No Value>" } } },
        { "values-defs.csv", [&] (const juce::File& f) { return e.WriteValueTextCsv (f, values, true); },
          "EffectType, Raw Value, Display Value, ParamId, Type, Units, Precision, Low Limit, High Limit, Multiplier, "
          "Resolution, Strings",
          3,
          { { 0, "Amp 1,0,Copperline Clean," + ampType }, { 1, "Amp 1,32767,5.00," + drive },
            { 2, "Delay 1,7,<No Value>,0,,,,,,,," } } },
        { "store.csv", [&] (const juce::File& f) { return e.WriteValueStoreCsv (f); },
          "EffectType, Param Value, Knob Position, Low Limt, High Limit, Display String, ParamId, Type, Units, Precision, "
          "Low Limit, High Limit, Multiplier, Resolution, Strings",
          1, { { 0, "Amp 1,0,0,0,0,5.00," + drive } } },
        { "modifiers.csv", [&] (const juce::File& f) { return e.EffectManager::WriteModifierCsv (f); },
          "Modifier Id, Effect Id, Parameter Id, Modifier Param, Modifier Value, Modifier String", 0, {} },
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.file);
        const auto file = rig.File (c.file);
        // The model list is the case without a header, so its folder is not made here and the dump
        // has to create it. The other cases start from an older file.
        if (c.header.isNotEmpty())
        {
            file.getParentDirectory().createDirectory();
            ASSERT_TRUE (file.replaceWithText ("an older dump\nthat goes\n"));
        }
        ASSERT_TRUE (c.write (file));
        auto lines = rig.Lines (c.file);
        if (c.header.isNotEmpty())
        {
            ASSERT_FALSE (lines.isEmpty());
            EXPECT_EQ (lines[0], c.header);
            // With the header gone, the row indices count from the first data row.
            lines.remove (0);
        }
        EXPECT_EQ (lines.size(), c.rows);
        EXPECT_FALSE (lines.contains ("that goes"));
        // An index past the end gives an empty string, so a dump that is too short fails the
        // comparison without a crash.
        for (const auto& row : c.expected)
            EXPECT_EQ (lines[row.index], row.text) << row.index;
    }

    // The unit keeps its own modifiers: its catalogue writes no modifier dump.
    const auto none = rig.File ("none/modifiers.csv");
    EXPECT_FALSE (rig.effects.WriteModifierCsv (none));
    EXPECT_FALSE (none.exists());
}
