/*
 * Runs exports and imports of PresetCabBundleThread against a fake device that answers reads from
 * fixed data and notes each write as a short text. An export gathers the playing preset, its cabs
 * and its models in a BUNDLE_MAP; an import takes such a map and is judged by the order of the
 * noted writes. The fake has no lock, so the tests wait for the thread to exit before they look at
 * the writes or the result.
 */
#include "device/manager/PresetBundleDevice.h"
#include "device/manager/PresetCabBundleThread.h"
#include "device/link/SysExMessageSplitter.h"
#include "device/link/SysExUtils.h"
#include "device/presets/PresetTranslator.h"
#include "support/FakePresetFamily.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <map>

namespace
{
// Builds a message of six header bytes, the payload, a checksum and the end byte. A payload of 64
// gives 72 bytes, with the checksum at 70 and 0xF7 at 71. The payload is cut to seven bits because
// higher values are not data bytes in MIDI.
juce::MemoryBlock SysEx (uint8_t function, size_t payload, uint8_t seed)
{
    juce::MemoryBlock m (payload + 8, true);
    auto* d = static_cast<uint8_t*> (m.getData());
    d[0] = 0xF0; d[1] = 0x00; d[2] = 0x01; d[3] = 0x74; d[4] = 0x10; d[5] = function;
    for (size_t i = 0; i < payload; ++i)
        d[6 + i] = uint8_t ((seed + i) & 0x7F);
    // Covers everything from 0xF0 to the last payload byte, so it is computed once those are in
    // place.
    d[6 + payload] = ComputeSysExChecksum (d, (int) (6 + payload));
    d[7 + payload] = 0xF7;
    return m;
}

// Encodes 600 zero bytes as a preset for model 16, the model the fake device reports by default.
// Deriving from the translator lets the constructor set its members directly.
juce::MemoryBlock PresetDump()
{
    struct SOURCE : PresetTranslator
    {
        SOURCE() { m_targetData.setSize (600, true); m_targetModel = 16; m_destBank = m_destNumber = 127; }
    } source;
    juce::MemoryBlock dump;
    source.EncodePresetDump (dump);
    return dump;
}

// A device that holds a few cabs and NAM models and writes down every write made to it.
class FakeBundleDevice final : public PresetBundleDevice
{
public:
    uint8_t GetModel() const override { return model; }
    void GetFirmware (int& major, int& minor) const override { major = 33; minor = 2; }

    bool ReadCurrentPreset (juce::MemoryBlock& dump, int& location, juce::String& name) override
    {
        dump = preset;
        location = 12;
        name = " My Preset ";
        // An empty dump counts as a failed read, which is how a test makes the export fail.
        return preset.getSize() > 0;
    }
    bool ReadGridBlocks (juce::Array<int>& ids) override
    {
        ids = grid;
        return true;
    }
    bool ReadBlockValues (int id, int& channels, int& perChannel, juce::Array<int>& values) override
    {
        // Asks with count first, because the index operator would add an empty entry for an
        // unknown block.
        if (blockValues.count (id) == 0)
            return false;
        channels = 1;
        perChannel = blockValues[id].size();
        values = blockValues[id];
        return true;
    }
    bool HasCabSlotMode() const override { return true; }
    int GetCabSlotCount() const override { return 4; }
    bool IsUserCabBank (int bank) const override { return bank >= 3; }
    bool GetCabName (bool, int bank, int number, juce::String& name) const override
    {
        // All user IRs share one name, so different IRs need file names that the export itself
        // keeps apart.
        name = bank == 0 ? "Factory " + juce::String (number) : "User IR";
        return true;
    }
    bool ReadCabDump (int bank, int number, juce::MemoryBlock& dump) override
    {
        // The seed depends on bank and number: bank 3, IR 5 gives 53 and bank 4, IR 1 gives 65.
        // The same slot gives the same bytes each time.
        dump = SysEx (0x7A, 64, uint8_t (bank * 16 + number));
        return true;
    }
    int GetNamSlotCount() const override { return 8; }
    juce::String GetNamSlotName (int slot) const override { return slot == 2 ? "Tube Screamer" : "<EMPTY>"; }
    bool ReadNamDump (int slot, juce::MemoryBlock& dump, juce::String& name) override
    {
        dump = SysEx (0x54, 80, uint8_t (slot));
        name = "Tube Screamer ";
        return true;
    }

    bool WriteNamModel (int slot, const juce::MemoryBlock&) override { return Note ("nam " + juce::String (slot)); }
    bool WritePreset (int location, const juce::MemoryBlock&) override { return Note ("preset " + juce::String (location)); }
    // Always reports channel 2, so an import that sets values on channel 0 has to switch back to 2
    // afterwards.
    bool GetBlockChannel (int, int& channel) override { channel = 2; return true; }
    bool SetBlockChannel (int id, int channel) override { return Note ("channel " + juce::String (id) + " " + juce::String (channel)); }
    bool SetParam (int id, int param, int value) override
    {
        return Note ("param " + juce::String (id) + " " + juce::String (param) + "=" + juce::String (value));
    }
    bool StorePreset (int location) override { return Note ("store " + juce::String (location)); }
    bool WriteIr (int bank, int number, const juce::MemoryBlock&) override
    {
        return Note ("ir " + juce::String (bank) + " " + juce::String (number));
    }

    // A write is noted even when it is made to fail. The check for an empty failOn is needed
    // because every text starts with the empty one.
    bool Note (const juce::String& what)
    {
        writes.add (what);
        return ! what.startsWith (failOn) || failOn.isEmpty();
    }

    uint8_t model = 16;
    juce::MemoryBlock preset = PresetDump();
    juce::Array<int> grid;
    std::map<int, juce::Array<int>> blockValues;
    juce::StringArray writes;
    juce::String failOn;
};

void Wait (PresetCabBundleThread& t)
{
    ASSERT_TRUE (t.waitForThreadToExit (10000));
}

// Marks the factory cab as well, although it carries no data; the import writes no IR for it.
void MarkAll (BUNDLE_MAP& map)
{
    map.importPreset = true;
    for (auto* c : map.cabs)
        c->importEntry = true;
    for (auto* n : map.nams)
        n->importEntry = true;
}

struct BundleFixture : ::testing::Test
{
    FakePresetFamily family;
    FakeBundleDevice source;
    TempFolder temp;
    // Refers to the folder inside temp, so temp has to be declared before it.
    const juce::File& dir = temp.Get();

    void SetUp() override
    {
        source.grid = { 0, 62, 206, 58 };
        juce::Array<int> cab;
        // For slot s, value s is the bank and value 4 + s the number, so slot 1 uses values 1 and
        // 5.
        cab.insertMultiple (0, 0, 106);
        cab.set (0, 3); cab.set (4, 5);  // slot 0: user bank 3, IR 5
        cab.set (1, 3); cab.set (5, 5);  // slot 1: the same IR
        cab.set (2, 0); cab.set (6, 9);  // slot 2: a factory cab
        cab.set (3, 4); cab.set (7, 1);  // slot 3: user bank 4, IR 1
        source.blockValues[62] = cab;
        // The first value is the model's slot, 2, the one slot of the fake that has a name of its
        // own.
        source.blockValues[206] = { 2, 0, 0 };
    }

    void Export (BUNDLE_MAP& map)
    {
        PresetCabBundleThread t (source, family);
        ASSERT_TRUE (t.StartExport());
        Wait (t);
        ASSERT_TRUE (t.Succeeded());
        ASSERT_TRUE (t.GetBundleMap (map));
    }
};
using PresetCabBundleThreadTest = BundleFixture;
} // namespace

TEST_F (PresetCabBundleThreadTest, ExportCollectsPresetCabsAndModels)
{
    BUNDLE_MAP map;
    Export (map);
    EXPECT_EQ (map.deviceId, 16);
    EXPECT_EQ (map.deviceMajor, 33);
    EXPECT_EQ (map.presetName, "My Preset");
    EXPECT_EQ (map.presetFile, "My Preset.syx");
    EXPECT_EQ (map.presetLocation, 12);
    ASSERT_EQ (map.cabs.size(), 4);
    EXPECT_FALSE (map.cabs[0]->shared);
    // Slot 1 plays the same IR as slot 0, so its entry is marked as shared and points to the same
    // file.
    EXPECT_TRUE (map.cabs[1]->shared);
    EXPECT_EQ (map.cabs[1]->file, map.cabs[0]->file);
    EXPECT_EQ (map.cabs[2]->data.getSize(), 0u); // factory: named, not carried
    EXPECT_NE (map.cabs[3]->file, map.cabs[0]->file); // same name, another IR
    ASSERT_EQ (map.nams.size(), 1);
    EXPECT_EQ (map.nams[0]->name, "Tube Screamer");
    EXPECT_EQ (map.nams[0]->file, "nam/Tube Screamer.syx");

    juce::String error;
    ASSERT_TRUE (map.Save (dir.getChildFile ("b.vexlBundle"), error));
    EXPECT_EQ (juce::ZipFile (dir.getChildFile ("b.vexlBundle")).getNumEntries(), 5); // map, preset, 2 IRs, 1 model
}

TEST_F (PresetCabBundleThreadTest, ImportWritesInOrder)
{
    BUNDLE_MAP exported;
    Export (exported);
    juce::String error;
    const auto file = dir.getChildFile ("b.vexlBundle");
    ASSERT_TRUE (exported.Save (file, error));
    BUNDLE_MAP map;
    // Loads the saved file instead of using the exported map, so saving and loading are part of
    // what is tested.
    ASSERT_TRUE (map.Load (file, error)) << error;
    MarkAll (map);

    FakeBundleDevice target;
    PresetCabBundleThread t (target, family);
    // The offset does not move the target: the writes below still go to preset 12.
    t.SetPresetNumberOffset (1);
    ASSERT_TRUE (t.StartImport (map));
    Wait (t);
    EXPECT_TRUE (t.Succeeded());
    // Models go first, then the preset, then the values of each block, then the store and the IRs.
    // Each group of values switches to channel 0 and back to 2. Slot 2's factory cab causes no
    // write, while the shared entry is written like any other, hence "ir 3 5" twice.
    const juce::StringArray expected {
        "nam 2", "preset 12",
        "channel 62 0", "param 62 0=3", "param 62 4=5", "channel 62 2",
        "channel 62 0", "param 62 1=3", "param 62 5=5", "channel 62 2",
        "channel 62 0", "param 62 3=4", "param 62 7=1", "channel 62 2",
        "channel 206 0", "param 206 0=2", "channel 206 2",
        "store 12", "ir 3 5", "ir 3 5", "ir 4 1",
    };
    EXPECT_EQ (target.writes.joinIntoString (", "), expected.joinIntoString (", "));
}

TEST_F (PresetCabBundleThreadTest, DamagedPresetWritesNothing)
{
    BUNDLE_MAP map;
    Export (map);
    MarkAll (map);
    auto* d = static_cast<uint8_t*> (map.presetData.getData());
    d[map.presetData.getSize() - 5] ^= 0x01; // the end message's checksum field
    // Makes the end message valid again: it is 11 bytes long, nine of them covered, then the
    // checksum and the end byte. Only the preset's own checksum can now give the damage away.
    d[map.presetData.getSize() - 2] = ComputeSysExChecksum (d + map.presetData.getSize() - 11, (int) (9));

    FakeBundleDevice target;
    PresetCabBundleThread t (target, family);
    ASSERT_TRUE (t.StartImport (map));
    Wait (t);
    EXPECT_FALSE (t.Succeeded());
    // The preset is checked before the first write, so not even the model, which would go first,
    // is sent.
    EXPECT_TRUE (target.writes.isEmpty());
    EXPECT_TRUE (t.GetStatusText().startsWith ("Bundle import failed: the preset is damaged"));
}

TEST_F (PresetCabBundleThreadTest, IncompatibleDeviceTakesOnlyIrsAndModels)
{
    BUNDLE_MAP map;
    Export (map);
    MarkAll (map);
    FakeBundleDevice target;
    // The map comes from model 16. On another model the preset, the block values and the store are
    // left out.
    target.model = 20;
    PresetCabBundleThread t (target, family);
    ASSERT_TRUE (t.StartImport (map));
    Wait (t);
    EXPECT_EQ (target.writes.joinIntoString (","), "nam 2,ir 3 5,ir 3 5,ir 4 1");
}

TEST_F (PresetCabBundleThreadTest, FailedWritesAreReportedAsFailure)
{
    BUNDLE_MAP map;
    Export (map);
    MarkAll (map);
    // "preset", "store" and "nam" each match one write of the import, so a single failed write is
    // enough to make the whole import fail.
    for (const char* failing : { "preset", "ir", "store", "nam" })
    {
        FakeBundleDevice target;
        target.failOn = failing;
        PresetCabBundleThread t (target, family);
        ASSERT_TRUE (t.StartImport (map));
        Wait (t);
        EXPECT_FALSE (t.Succeeded()) << failing;
    }
    FakeBundleDevice empty;
    empty.preset.reset();
    PresetCabBundleThread t (empty, family);
    ASSERT_TRUE (t.StartExport());
    Wait (t);
    EXPECT_FALSE (t.Succeeded());
}
