/*
 * Runs PresetTranslatorEra3 on presets built by hand and on its templates. Pack turns a PRESET
 * into packed preset bytes, Load wraps these in a dump and has the translator parse it, and the
 * tests then call Translate and check the result, often by loading it into a second translator
 * through GridIds. A source has to be loaded before the grid is read or Translate is called. Tests
 * on the fixture use a fake family whose limits they set themselves, while the Live tests use the
 * translator's default one.
 */
#include "device/link/SysExMessageSplitter.h"
#include "device/link/SysExUtils.h"
#include "device/presets/PresetHuffman.h"
#include "device/presets/Era3PresetContent.h"
#include "device/presets/PresetCarryCheck.h"
#include "device/presets/Era3PresetFamilyInfo.h"
#include "device/presets/PresetTranslatorEra3.h"
#include "support/FakePresetFamily.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <random>
#include <thread>
#include <vector>

namespace
{
// One block's entry behind the grid. Pack writes params * channels values that count up from fill,
// so a value read back tells its index: with fill 1000, parameter 42 of the first channel holds
// 1042.
struct RECORD
{
    int id;
    int params;
    int channels;
    uint16_t fill;
};

// Input for Pack. Cells run down each column, so on a 6-row grid cell 6 is the top of column 1. A
// list shorter than the model's grid is filled up with default cells.
struct PRESET
{
    uint8_t model = 16;
    uint16_t space = 300;
    const char* name = "Test Rig";
    std::vector<GRID_CELL> cells;
    std::vector<RECORD> records;
};

void Put (std::vector<uint8_t>& b, uint16_t w)
{
    b.push_back (uint8_t (w & 0xFF));
    b.push_back (uint8_t (w >> 8));
}

uint16_t WordOf (const juce::MemoryBlock& m, size_t w)
{
    const auto* d = static_cast<const uint8_t*> (m.getData());
    return uint16_t (d[2 * w] | (d[2 * w + 1] << 8));
}

// Writes the CRC into word 2. The sum covers the whole block with these two bytes at zero and
// starts from word 1, the marker 0xAA55. All other bytes must therefore be final before this runs,
// and any later edit calls for a new Seal.
void Seal (juce::MemoryBlock& packed)
{
    auto* d = static_cast<uint8_t*> (packed.getData());
    d[4] = d[5] = 0;
    const uint16_t crc = ComputeCrc16 (uint16_t (d[2] | (d[3] << 8)), d, (int) packed.getSize());
    d[4] = uint8_t (crc & 0xFF);
    d[5] = uint8_t (crc >> 8);
}

// Builds the body, packs it behind a 76-byte header and seals the whole. The body is 260 bytes of
// 0x11, two words per grid cell, the records, and a zero id that ends them. Model 16 has 84 cells,
// so its records start at byte 260 + 84 * 4 = 596.
juce::MemoryBlock Pack (const PRESET& p)
{
    const int cells = PresetTranslatorEra3::GetGridCells (p.model);
    std::vector<uint8_t> body (4 + 256, 0x11);
    for (int i = 0; i < cells; ++i)
    {
        const GRID_CELL c = i < (int) p.cells.size() ? p.cells[(size_t) i] : GRID_CELL {};
        Put (body, (uint16_t) c.effectId);
        Put (body, (uint16_t) c.connection);
    }
    for (const auto& r : p.records)
    {
        Put (body, (uint16_t) r.id);
        // Twenty head words sit between the id and the two counts, so the values start 23 words
        // after the start of the record. Word h holds h, which lets a test see that the head was
        // kept.
        for (int h = 0; h < 20; ++h)
            Put (body, uint16_t (h));
        Put (body, (uint16_t) r.params);
        Put (body, (uint16_t) r.channels);
        for (int v = 0; v < r.params * r.channels; ++v)
            Put (body, uint16_t (r.fill + v));
    }
    Put (body, 0);

    const int size = PresetTranslatorEra3::GetPackedSize (p.model);
    juce::MemoryBlock packed ((size_t) size, true);
    auto* d = static_cast<uint8_t*> (packed.getData());
    const uint32_t n = HuffmanEncode (body.data(), d + 76, (uint32_t) body.size(), (uint32_t) size - 76);
    EXPECT_GT (n, 0u);
    d[0] = uint8_t (p.space & 0xFF); d[1] = uint8_t (p.space >> 8);
    d[2] = 0x55; d[3] = 0xAA;
    std::memcpy (d + 8, p.name, strlen (p.name));
    // Bytes 72 and 74 hold the unpacked and the packed length as 16-bit words, so the body has to
    // stay below 65536 bytes.
    d[72] = uint8_t (body.size() & 0xFF); d[73] = uint8_t (body.size() >> 8);
    d[74] = uint8_t (n & 0xFF); d[75] = uint8_t (n >> 8);
    Seal (packed);
    return packed;
}

// Parses a packed preset through its dump, as the device manager does.
void Load (PresetTranslatorEra3& t, const juce::MemoryBlock& packed, uint8_t model)
{
    PresetTranslator encoder;
    // EncodePresetDump encodes the target side, so this subclass fills the protected target
    // members directly. The preset's own size and CRC do not matter at this stage, which is why
    // the tests can load damaged presets too.
    struct SOURCE : PresetTranslator
    {
        SOURCE (const juce::MemoryBlock& d, uint8_t m) { m_targetData = d; m_targetModel = m; }
    } source (packed, model);
    juce::MemoryBlock dump;
    ASSERT_TRUE (source.EncodePresetDump (dump));
    ASSERT_TRUE (t.ParsePresetDump (dump, model)) << t.GetErrorText();
}

std::vector<int> GridIds (PresetTranslatorEra3& t, const juce::MemoryBlock& packed, uint8_t model)
{
    Load (t, packed, model);
    PresetGrid grid;
    EXPECT_TRUE (t.GetPresetGrid (grid));
    std::vector<int> ids;
    for (int i = 0; i < grid.GetNumCells(); ++i)
        ids.push_back (grid.GetCellEffectId (i));
    return ids;
}

// folder refers into temp, so temp has to be declared first. LogText reads the log that a
// translator writes into the folder it was given, so a test that checks the log must pass folder
// and not an empty path.
struct Fixture : ::testing::Test
{
    TempFolder temp;
    const juce::File& folder = temp.Get();
    FakePresetFamily family;
    juce::String LogText() { return folder.getChildFile ("preset_translator.log").loadFileAsString(); }
};
} // namespace

using PresetTranslatorEra3Test = Fixture;

TEST_F (PresetTranslatorEra3Test, Model17ToModel18KeepsEveryBlockInTheTopLeft)
{
    PRESET p;
    p.model = 17;
    p.space = 315;
    // Each fifth cell gets a shunt, 1024 + i with i up to 45, and cell 47, the last of the 4 x 12
    // grid, gets block 58.
    for (int i = 0; i < 48; ++i)
        p.cells.push_back ({ int16_t (i == 47 ? 58 : (i % 5 == 0 ? 1024 + i : 0)), int16_t (i) });
    p.records = { { 2, 5, 4, 100 }, { 58, 10, 4, 200 } };
    family.paramCounts[58] = 5000; // too big for any space test, which this path has none of

    PresetTranslatorEra3 t (folder.getFullPathName(), family);
    Load (t, Pack (p), 17);
    ASSERT_TRUE (t.Translate (18)) << t.GetErrorText();
    juce::MemoryBlock out;
    ASSERT_TRUE (t.GetTranslatedData (out));
    ASSERT_EQ (out.getSize(), 16384u);

    PresetTranslatorEra3 reader ({}, family);
    const auto ids = GridIds (reader, out, 18);
    ASSERT_EQ (ids.size(), 84u);
    // Model 18 has 6 rows and 14 columns, so the copied area ends at row 3 and column 11 and the
    // rest must be empty.
    for (int i = 0; i < 84; ++i)
    {
        const int row = i % 6, column = i / 6;
        if (row >= 4 || column >= 12)
        {
            EXPECT_EQ (ids[(size_t) i], 0) << i;
        }
    }
    EXPECT_EQ (ids[11 * 6 + 3], 58); // source cell 47: column 11, row 3
    EXPECT_EQ (WordOf (out, 0), 315);
    EXPECT_TRUE (LogText().contains ("Translating Kova3 preset: Test Rig"));
}

TEST_F (PresetTranslatorEra3Test, Model16ToModel17MovesOrDropsBlocksOutsideTheArea)
{
    PRESET p;
    p.cells.assign (84, {});
    p.cells[5] = { 66, 7 }; // row 5 of column 0: outside the 4 x 12 area
    p.records = { { 66, 10, 4, 1 } };

    PresetTranslatorEra3 t (folder.getFullPathName(), family);
    Load (t, Pack (p), 16);
    ASSERT_TRUE (t.Translate (17));
    juce::MemoryBlock moved;
    t.GetTranslatedData (moved);
    PresetTranslatorEra3 reader ({}, family);
    Load (reader, moved, 17);
    PresetGrid grid;
    ASSERT_TRUE (reader.GetPresetGrid (grid));
    ASSERT_EQ (grid.GetNumCells(), 48);
    EXPECT_EQ (grid.GetCellEffectId (0), 66);
    // The block went to the first free cell of the area. The connection 7 of its old cell is not
    // taken along.
    EXPECT_EQ (grid.GetCellConnection (0), 0);

    // Now with the whole area taken by shunts: the reverb has nowhere to go.
    for (int i = 0; i < 84; ++i)
        if (i % 6 < 4 && i / 6 < 12)
            p.cells[(size_t) i] = { int16_t (1024 + (i % 64)), 0 };
    // Cell 5 lies outside the filled area and still holds block 66. The i % 64 keeps the shunt ids
    // within 1024 to 1087, though cells 66 to 69 repeat earlier ids.
    Load (t, Pack (p), 16);
    ASSERT_TRUE (t.Translate (17));
    t.GetTranslatedData (moved);
    const auto ids = GridIds (reader, moved, 17);
    EXPECT_EQ (std::count (ids.begin(), ids.end(), 66), 0);
    EXPECT_TRUE (LogText().contains ("- Removing Reverb 1"));
}

TEST_F (PresetTranslatorEra3Test, MissingBlocksBecomeShuntsWhileShuntsLast)
{
    family.missing.insert ({ 18, 61 });
    PRESET p;
    p.cells.assign (84, {});
    p.cells[0] = { 61, 3 };
    p.records = { { 61, 10, 4, 1 } };
    PresetTranslatorEra3 t (folder.getFullPathName(), family);
    Load (t, Pack (p), 16);
    ASSERT_TRUE (t.Translate (18));
    juce::MemoryBlock out;
    t.GetTranslatedData (out);
    PresetTranslatorEra3 reader ({}, family);
    auto ids = GridIds (reader, out, 18);
    EXPECT_EQ (ids[0], 1024);
    EXPECT_TRUE (LogText().contains ("- Removing Amp 4: not compatible with device."));

    // With all 64 shunt ids taken by the cells before it, the cell becomes empty.
    p.cells[0] = {};
    for (int i = 0; i < 64; ++i)
        p.cells[(size_t) i] = { int16_t (1087 - i), 0 };
    p.cells[64] = { 61, 3 };
    Load (t, Pack (p), 16);
    ASSERT_TRUE (t.Translate (18));
    t.GetTranslatedData (out);
    ids = GridIds (reader, out, 18);
    // Shunts are numbered afresh in cell order: cell 0 went in as 1087 and comes out as 1024, cell
    // 63 went in as 1024 and comes out as 1087. No id is left for cell 64.
    EXPECT_EQ (ids[0], 1024);
    EXPECT_EQ (ids[63], 1087);
    EXPECT_EQ (ids[64], 0);
}

TEST_F (PresetTranslatorEra3Test, BlocksBeyondTheParameterSpaceAreDropped)
{
    family.paramCounts[120] = 4000; // 16000 words on 4 channels: more than model 18 has left
    PRESET p;
    p.cells.assign (84, {});
    p.cells[0] = { 58, 1 };
    p.cells[6] = { 120, 1 };
    // Both records hold only 10 parameters per channel. Block 120 is dropped for the 4000 that the
    // family reports, so the space is counted from the family's numbers and not from the record.
    p.records = { { 58, 10, 4, 1 }, { 120, 10, 4, 1 } };
    PresetTranslatorEra3 t (folder.getFullPathName(), family);
    Load (t, Pack (p), 16);
    ASSERT_TRUE (t.Translate (18));
    juce::MemoryBlock out;
    t.GetTranslatedData (out);
    PresetTranslatorEra3 reader ({}, family);
    const auto ids = GridIds (reader, out, 18);
    EXPECT_EQ (ids[0], 58);
    EXPECT_EQ (ids[6], 1024);
    EXPECT_TRUE (LogText().contains ("- Removing Block 120: effect exceeds parameter space."));
}

TEST_F (PresetTranslatorEra3Test, CarriesTheMappedSpaceNumberAndCanTranslateTwice)
{
    PRESET p;
    p.cells.assign (84, {});
    PresetTranslatorEra3 t (folder.getFullPathName(), family);
    // One Load serves both calls to Translate, so the first must leave the source bytes as they
    // were. Space 300 of the source becomes 299 on model 18 and 271 on model 17.
    Load (t, Pack (p), 16);
    juce::MemoryBlock out;
    ASSERT_TRUE (t.Translate (18));
    t.GetTranslatedData (out);
    EXPECT_EQ (WordOf (out, 0), 299);
    // Mended: the first attempt no longer zeroes the source's CRC.
    ASSERT_TRUE (t.Translate (17)) << t.GetErrorText();
    t.GetTranslatedData (out);
    EXPECT_EQ (WordOf (out, 0), 271);
    EXPECT_EQ (out.getSize(), 16384u);
}

TEST_F (PresetTranslatorEra3Test, DamagedPresetsFailWithACode)
{
    PRESET p;
    p.cells.assign (84, {});
    auto packed = Pack (p);
    static_cast<uint8_t*> (packed.getData())[100] ^= 0x40;
    PresetTranslatorEra3 t (folder.getFullPathName(), family);
    // Loading still succeeds, because the dump's checksums are computed over the already damaged
    // bytes. The preset's CRC is looked at only when its content is read.
    Load (t, packed, 16);
    PresetGrid grid;
    // Issue 9: a preset whose CRC fails is reported as a failure, not as an empty grid.
    EXPECT_FALSE (t.GetPresetGrid (grid));
    EXPECT_EQ (grid.GetNumCells(), 0);
    int32_t code = 0, kind = 0, index = 0;
    t.GetError (code, kind, index);
    EXPECT_EQ (code, TERROR_CHECKSUM_FAILURE);
    EXPECT_FALSE (t.Translate (17));
    EXPECT_FALSE (LogText().contains ("Translating"));

    juce::MemoryBlock shortData (100, true);
    Load (t, shortData, 16);
    EXPECT_FALSE (t.GetPresetGrid (grid));
    t.GetError (code, kind, index);
    EXPECT_EQ (code, TERROR_RAW_DATA_SIZE_MISMATCH);
}

TEST_F (PresetTranslatorEra3Test, TemplatesOfEachModelLoadAtTheirSizeAndTranslateWithinTheFamily)
{
    PresetTranslatorEra3 t ({}, family);
    struct CASE { uint8_t model; int size; bool ok; };
    for (auto c : { CASE { 16, 32768, true }, CASE { 17, 16384, true }, CASE { 18, 16384, true },
                    CASE { 20, 8192, true }, CASE { 21, 8192, true }, CASE { 19, 0, false }, CASE { 3, 4096, true } })
    {
        EXPECT_EQ (t.LoadTemplate (c.model), c.ok) << int (c.model);
        if (c.ok)
        {
            EXPECT_EQ (t.GetDataSize(), c.size) << int (c.model);
        }
    }
    ASSERT_TRUE (t.LoadTemplate (20));
    EXPECT_TRUE (t.Translate (21));
    // A request for 21 leaves 20 as the target model, so code that needs the model of the result
    // must ask GetTargetModel and not reuse its own argument.
    EXPECT_EQ (t.GetTargetModel(), 20);
    ASSERT_TRUE (t.LoadTemplate (16));
    EXPECT_FALSE (t.Translate (20));
}

TEST (PresetTranslatorEra3, ParameterSpaceFollowsModelAndFirmwareAndMapsAcrossModels)
{
    struct CASE { uint8_t model; uint32_t major, minor; uint16_t space; };
    // The major 0x40 | 20 is 84 as a plain number, yet its index of 300 lies below the 328 of
    // major 40, so the 0x40 bit does not count as part of the version. Model 19 yields 0, as does
    // version 1.1 of model 16.
    const CASE cases[] = {
        { 16, 1, 1, 0 }, { 16, 1, 2, 256 }, { 16, 14, 5, 280 }, { 16, 0x40 | 20, 1, 300 }, { 16, 40, 0, 328 },
        { 17, 9, 1, 316 }, { 18, 8, 5, 318 }, { 20, 1, 2, 259 }, { 20, 1, 3, 260 }, { 21, 2, 99, 259 },
        { 21, 3, 0, 267 }, { 19, 5, 0, 0 },
    };
    for (const auto& c : cases)
        EXPECT_EQ (PresetTranslatorEra3::GetParamSpaceIndex (c.model, c.major, c.minor), c.space) << c.major;
    // The arguments are target model, source model and space index. The first two results are the
    // ones Translate writes into word 0. An index of 100, below all nonzero ones in the list
    // above, gives 326 for target 17 and 0 for target 20.
    EXPECT_EQ (PresetTranslatorEra3::MapParamSpace (18, 16, 300), 299);
    EXPECT_EQ (PresetTranslatorEra3::MapParamSpace (17, 16, 300), 271);
    EXPECT_EQ (PresetTranslatorEra3::MapParamSpace (17, 16, 100), 326);
    EXPECT_EQ (PresetTranslatorEra3::MapParamSpace (20, 16, 100), 0);
}

TEST_F (PresetTranslatorEra3Test, SurvivesMutatedPackedPresets)
{
    PRESET p;
    p.cells.assign (84, {});
    p.cells[0] = { 58, 1 };
    p.records = { { 2, 5, 4, 100 }, { 58, 10, 4, 200 }, { 3, 25, 1, 0 } };
    const auto good = Pack (p);
    std::mt19937 rng (77);
    for (int round = 0; round < 300; ++round)
    {
        auto m = good;
        auto* d = static_cast<uint8_t*> (m.getData());
        for (int e = 0, n = 1 + int (rng() % 4); e < n; ++e)
        {
            // Offsets 72 to 79 hit both length words and the first four bytes of the stream; the
            // other edits fall within 76 to 475.
            const bool header = rng() % 2 != 0;
            // Aim most edits at the header and the packed body, then reseal the CRC
            // so the damage reaches the decoder and the record walk.
            const size_t at = header ? 72 + rng() % 8 : 76 + rng() % 400;
            d[at] = uint8_t (rng());
        }
        Seal (m);
        PresetTranslatorEra3 t ({}, family);
        Load (t, m, 16);
        // The grid may or may not be readable after the damage, so the result of the call is not
        // checked. What counts is that the grid stays within 84 cells and that a translation
        // reported as done delivers a full-size preset.
        PresetGrid grid;
        t.GetPresetGrid (grid);
        EXPECT_LE (grid.GetNumCells(), 84);
        if (t.Translate (18))
        {
            juce::MemoryBlock out;
            ASSERT_TRUE (t.GetTranslatedData (out));
            EXPECT_EQ (out.getSize(), 16384u);
        }
    }
}

TEST_F (PresetTranslatorEra3Test, KeepsRecordsOfGridBlocksAndConvertsTheirValues)
{
    PRESET p;
    p.cells.assign (84, {});
    p.cells[0] = { 66, 1 };
    // Record 2 has no grid cell either, yet it is kept while 67 is dropped.
    p.records = { { 2, 5, 4, 100 }, { 66, 50, 2, 1000 }, { 67, 10, 4, 1 } }; // 67 is not on the grid
    family.HoldIdentityTable (12, 71); // a family that can carry the Reverb between 16 and 17
    PresetTranslatorEra3 t (folder.getFullPathName(), family);
    Load (t, Pack (p), 16);
    ASSERT_TRUE (t.Translate (17));
    juce::MemoryBlock out;
    t.GetTranslatedData (out);

    const auto* d = static_cast<const uint8_t*> (out.getData());
    std::vector<uint8_t> body (WordOf (out, 36));
    ASSERT_TRUE (HuffmanDecode (d + 76, body.data(), WordOf (out, 37), (uint32_t) body.size()));
    auto word = [&body] (size_t w) { return uint16_t (body[2 * w] | (body[2 * w + 1] << 8)); };
    EXPECT_EQ (body[0], 0x11);                 // the 32-bit value and preset-wide bytes are kept
    // Records start after 260 bytes and 48 cells of 4 bytes: byte 452, or word 226.
    size_t at = (260 + 48 * 4) / 2;
    std::vector<int> ids;
    while (word (at) != 0)
    {
        ids.push_back (word (at));
        const size_t params = word (at + 21), channels = word (at + 22);
        if (word (at) == 66)
        {
            EXPECT_EQ (params, 50u);
            EXPECT_EQ (word (at + 23 + 42), 1042);  // channel A value 42 kept
            EXPECT_EQ (word (at + 23 + 43), 0);     // Reverb 43 cleared for model 17
            // The second channel starts 50 values later. Its parameter 43 went in as 1000 + 93 =
            // 1093 and is cleared as well.
            EXPECT_EQ (word (at + 23 + 50 + 43), 0);
        }
        // A record is 23 words of id, head and counts, then the values of all its channels. Block
        // 66 takes 23 + 50 * 2 = 123 words.
        at += 23 + params * channels;
    }
    EXPECT_EQ (ids, (std::vector<int> { 2, 66 }));
}

TEST_F (PresetTranslatorEra3Test, Model20GridComesFromItsNamRecord)
{
    // Model 20 has a different body: 324 bytes, no cell list, and records with 4 head words in
    // place of 20, so Pack cannot build it.
    std::vector<uint8_t> body (4 + 320, 0);
    auto record = [&body] (int id, int params, uint16_t first)
    {
        Put (body, (uint16_t) id);
        for (int i = 0; i < 4; ++i)
            Put (body, 0);
        Put (body, (uint16_t) params);
        Put (body, 1);
        for (int v = 0; v < params; ++v)
            Put (body, uint16_t (first + v));
    };
    record (58, 30, 0);
    // Block 206 holds the values 500 to 519 and the grid comes from its parameters 15 to 18, hence
    // the ids 515 to 518. The record of block 58 stands first, so the reader has to step over its
    // 7 + 30 words.
    record (206, 20, 500);
    Put (body, 0);
    juce::MemoryBlock packed (8192, true);
    auto* d = static_cast<uint8_t*> (packed.getData());
    const uint32_t n = HuffmanEncode (body.data(), d + 76, (uint32_t) body.size(), 8192 - 76);
    d[2] = 0x55; d[3] = 0xAA;
    d[72] = uint8_t (body.size() & 0xFF); d[73] = uint8_t (body.size() >> 8);
    d[74] = uint8_t (n & 0xFF); d[75] = uint8_t (n >> 8);
    Seal (packed);

    PresetTranslatorEra3 t ({}, family);
    const auto ids = GridIds (t, packed, 20);
    EXPECT_EQ (ids, (std::vector<int> { 515, 516, 517, 518 }));
}

TEST_F (PresetTranslatorEra3Test, TwoTranslatorsWorkOnTwoThreads)
{
    PRESET p;
    p.cells.assign (84, {});
    p.cells[0] = { 58, 1 };
    p.records = { { 58, 10, 4, 1 } };
    const auto packed = Pack (p);
    juce::MemoryBlock expected;
    {
        PresetTranslatorEra3 t ({}, family);
        Load (t, packed, 16);
        ASSERT_TRUE (t.Translate (18));
        t.GetTranslatedData (expected);
    }
    // Each thread has its own translator, output block and flag. The packed preset, the expected
    // result and the family are shared, so nothing may change them while both threads run.
    auto work = [&] (bool& ok)
    {
        PresetTranslatorEra3 t ({}, family);
        ok = true;
        for (int i = 0; i < 30 && ok; ++i)
        {
            Load (t, packed, 16);
            juce::MemoryBlock out;
            ok = t.Translate (18) && t.GetTranslatedData (out) && out == expected;
        }
    };
    bool a = false, b = false;
    std::thread ta (work, std::ref (a)), tb (work, std::ref (b));
    ta.join();
    tb.join();
    EXPECT_TRUE (a);
    EXPECT_TRUE (b);
}

TEST (PresetTranslatorEra3Live, Model16ToModel17DropsTheNamPlayerAndMovesBlocksIntoTheGrid)
{
    TempFolder temp;
    const auto& folder = temp.Get();
    PRESET p;
    p.cells.assign (84, {});
    p.cells[0] = { 206, 1 };  // NAM Player 1: model 17 has none
    p.cells[5] = { 66, 1 };   // Reverb 1 in row 5: moves into the 4 x 12 area
    p.records = { { 206, 27, 4, 1 }, { 66, 71, 4, 1 } };
    // Without a family argument the translator uses its default one, so the names and limits
    // checked below come from there and not from a fake.
    PresetTranslatorEra3 t (folder.getFullPathName());
    Load (t, Pack (p), 16);
    ASSERT_TRUE (t.Translate (17)) << t.GetErrorText();
    juce::MemoryBlock out;
    t.GetTranslatedData (out);
    PresetTranslatorEra3 reader ({});
    const auto ids = GridIds (reader, out, 17);
    ASSERT_EQ (ids.size(), 48u);
    EXPECT_EQ (ids[0], 1024);
    // The shunt that replaces block 206 fills cell 0, so the reverb goes to the next free cell.
    EXPECT_EQ (ids[1], 66);
    const auto log = folder.getChildFile ("preset_translator.log").loadFileAsString();
    EXPECT_TRUE (log.contains ("Translating Vortane III preset: Test Rig"));
    EXPECT_TRUE (log.contains ("- Removing NAM Player 1: not compatible with device."));
    EXPECT_EQ (GetParamCountForModel (17, 66), 71);
    EXPECT_EQ (GetChannelCountForModel (19, 66), 0);
}

// Issue 156: a model-17 Amp and Reverb kept their indexes on model 16, so their values
// landed on other parameters of the unit's Amp and Reverb.
TEST (PresetTranslatorEra3Live, AModel17AmpAndReverbReachModel16WithoutAValueAtAGuessedIndex)
{
    TempFolder temp;
    const auto& folder = temp.Get();
    PRESET p;
    p.model = 17;
    p.space = 326;
    p.name = "Mini Rig";
    p.cells.assign (48, {});
    p.cells[0] = { 58, 1 }; // Amp 1
    p.cells[4] = { 66, 1 }; // Reverb 1
    p.cells[8] = { 78, 1 }; // Chorus 1: one layout on 16, 17 and 18
    p.records = { { 2, 110, 4, 10 }, { 58, 142, 4, 1000 }, { 66, 71, 4, 2000 }, { 78, 32, 4, 3000 } };
    PresetTranslatorEra3 t (folder.getFullPathName());
    const auto packed = Pack (p);
    Load (t, packed, 17);
    ASSERT_TRUE (t.Translate (16)) << t.GetErrorText();
    // Block 2 is listed although it has no grid cell. Block 78 keeps its values and is therefore
    // not in the list.
    EXPECT_EQ (t.GetBlocksNotCarried(), (std::vector<int> { 2, 58, 66 }));

    juce::MemoryBlock out;
    t.GetTranslatedData (out);
    ERA3_PRESET_CONTENT content;
    ASSERT_TRUE (ReadEra3PresetContent (16, out, content));
    std::vector<int> ids;
    for (const auto& r : content.records)
    {
        ids.push_back (r.id);
        EXPECT_EQ (r.head[3], 3) << r.id; // head words are kept
        EXPECT_EQ (r.channels, 4) << r.id;
        if (r.id == 78)
        {
            ASSERT_EQ (r.params, 32);
            for (int i = 0; i < 4 * 32; ++i)
                EXPECT_EQ (r.values[(size_t) i], 3000 + i);
        }
        else
        {
            EXPECT_EQ (r.params, 0) << r.id; // no value: the unit gives the type's defaults
            EXPECT_TRUE (r.values.empty()) << r.id;
        }
    }
    EXPECT_EQ (ids, (std::vector<int> { 2, 58, 66, 78 }));
    const auto log = folder.getChildFile ("preset_translator.log").loadFileAsString();
    EXPECT_TRUE (log.contains ("- Resetting Amp 1: its settings cannot be carried to this model.")) << log;
    EXPECT_TRUE (log.contains ("- Resetting Reverb 1: its settings cannot be carried to this model.")) << log;
    EXPECT_FALSE (log.contains ("Resetting Chorus 1"));

    // The same blocks are named before the import, from the dump alone.
    juce::MemoryBlock dump;
    {
        struct SOURCE : PresetTranslator
        {
            SOURCE (const juce::MemoryBlock& d) { m_targetData = d; m_targetModel = 17; }
        } encoder (packed);
        ASSERT_TRUE (encoder.EncodePresetDump (dump));
    }
    PRESET_CARRY carry;
    // The list has to match the one Translate gave above, otherwise the question would name other
    // blocks than those that are reset.
    ASSERT_TRUE (FindPresetBlocksNotCarried (dump, 16, carry));
    EXPECT_EQ (carry.name, "Mini Rig");
    EXPECT_EQ (carry.sourceModel, 17);
    EXPECT_EQ (carry.blocks, (std::vector<int> { 2, 58, 66 }));
    EXPECT_TRUE (FormatPresetCarryQuestion ({ carry }, 16).contains (Era3PresetFamilyInfo::Get().GetBlockName (2) + ", Amp 1, Reverb 1"));
    // A dump of the device's own model is not translated: nothing to ask.
    PRESET_CARRY none;
    EXPECT_FALSE (FindPresetBlocksNotCarried (dump, 17, none));
    EXPECT_FALSE (FindPresetBlocksNotCarried (dump, 20, none));
}

// Between models 16 and 18, which share most layouts, only the blocks of the six types
// whose layouts differ lose their settings.
TEST (PresetTranslatorEra3Live, Model16ToModel18CarriesEveryBlockOfASharedLayout)
{
    PRESET p;
    p.space = 326;
    p.cells.assign (84, {});
    p.cells[0] = { 70, 1 };  // Delay 1
    p.cells[6] = { 110, 1 }; // Pitch 1
    p.cells[12] = { 118, 1 }; // Drive 1
    p.records = { { 70, 89, 4, 1 }, { 110, 116, 4, 500 }, { 118, 44, 4, 900 } };
    PresetTranslatorEra3 t ({});
    Load (t, Pack (p), 16);
    ASSERT_TRUE (t.Translate (18)) << t.GetErrorText();
    EXPECT_EQ (t.GetBlocksNotCarried(), (std::vector<int> { 70 }));
    juce::MemoryBlock out;
    t.GetTranslatedData (out);
    ERA3_PRESET_CONTENT content;
    ASSERT_TRUE (ReadEra3PresetContent (18, out, content));
    ASSERT_EQ (content.records.size(), 3u);
    EXPECT_EQ (content.records[0].params, 0);
    EXPECT_EQ (content.records[1].params, 116);
    // Values keep their index: 500 + 57 = 557 for block 110, and further down 900 + 43 = 943 for
    // the last parameter of block 118's first channel.
    EXPECT_EQ (content.records[1].values[57], 557);
    EXPECT_EQ (content.records[2].params, 44);
    EXPECT_EQ (content.records[2].values[43], 943);
}
