/*
 * Builds presets for the emulated models with the bank generator and checks them from two sides.
 * One group packs a preset into a dump and reads it back with the application's codec, so names,
 * grids, checksums and translation are judged as the application would see them. The other looks
 * at the packed bytes themselves: their sizes, their repeatability and the block records that come
 * out of the Huffman decoding. The tests share no state, and Decode is the common path from packed
 * bytes to a name and a grid.
 */
#include "device/emulator/Vort3EmulatorBlockEditing.h"
#include "device/emulator/Vort3EmulatorCatalogue.h"
#include "device/emulator/Vort3EmulatorPresetBank.h"
#include "device/family/BlockIds.h"
#include "device/presets/Era3PresetFamilyInfo.h"
#include "device/presets/PresetHuffman.h"
#include "device/presets/PresetTranslatorEra3.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

namespace
{
// What the application's codec makes of one packed preset. The defaults stand when the dump can't
// be encoded, so parsed is false then.
struct DECODED
{
    bool parsed = false;
    juce::String name;
    PresetGrid grid;
};

// Through the dump, as the device sends it and the application reads it.
void Decode (const juce::MemoryBlock& packed, uint8_t model, DECODED& d)
{
    juce::MemoryBlock dump;
    if (! EncodeVort3EmulatorPresetDump (packed, model, 0, 0, dump))
        return;
    PresetTranslatorEra3 codec ({});
    // This tells only that the dump was read. The checksum is judged by the grid's cell count, so
    // the tests check both.
    d.parsed = codec.ParsePresetDump (dump, model);
    codec.GetPresetName (d.name);
    codec.GetPresetGrid (d.grid); // a failed CRC leaves the grid empty
}

// Cells are numbered down each column, so this is also the step from a cell to its left neighbour:
// with 6 rows, cell 15 is row 3 of column 2.
int Rows (uint8_t model) { return model == 17 ? 4 : 6; }
} // namespace

TEST (Vort3EmulatorPresetBank, EveryPresetOfTheBankDecodesAsARigOnItsModel)
{
    const auto& family = Era3PresetFamilyInfo::Get();
    for (const uint8_t model : { 16, 17, 18 })
    {
        const int cells = PresetTranslatorEra3::GetGridCells (model);
        const int rows = Rows (model);
        std::set<juce::String> names;
        int parallel = 0, effects = 0;
        for (int n = 0; n < 512; ++n)
        {
            const auto packed = GenerateVort3EmulatorPreset (model, n);
            ASSERT_EQ ((int) packed.getSize(), PresetTranslatorEra3::GetPackedSize (model));
            DECODED d;
            Decode (packed, model, d);
            ASSERT_TRUE (d.parsed);
            ASSERT_EQ (d.grid.GetNumCells(), cells) << "CRC of preset " << n << " model " << (int) model;
            EXPECT_EQ (d.name, GetVort3EmulatorPresetName (n)) << "named as the name list names it";
            names.insert (d.name);
            // The first slot and the empty ones hold a blank preset, as the edit buffer starts.
            if (n == 0 || d.name == kVort3EmulatorEmptySlotName)
            {
                for (int i = 0; i < cells; ++i)
                    EXPECT_EQ (d.grid.GetCellEffectId (i), 0) << "cell " << i << " of blank preset " << n;
                // A blank has no rig to check, but its name has already been counted.
                continue;
            }

            EXPECT_EQ (d.grid.GetCellEffectId (0), 37);
            // The top cell of the last column: with 84 cells in 6 rows this is cell 78.
            EXPECT_EQ (d.grid.GetCellEffectId (cells - rows), 42);
            EXPECT_TRUE (d.grid.ContainsEffect (58) && d.grid.ContainsEffect (62));
            // Starts at the second column, because the first has no column before it for a cable
            // to come from.
            for (int i = rows; i < cells; ++i)
            {
                const int id = d.grid.GetCellEffectId (i);
                if (id == 0)
                    continue;
                EXPECT_TRUE (family.IsValidBlockId (model, id)) << id;
                // A shunt fills a cell without being an effect, so it counts towards the routing
                // but not here.
                effects += IsShunt ((uint16_t) id) ? 0 : 1;
                // A remainder other than 0 means a cell below the top row, so a second path.
                parallel += i % rows != 0 ? 1 : 0;
                // Cables come only from occupied cells of the column before.
                const int connection = d.grid.GetCellConnection (i);
                // Bit r stands for a cable from row r of the column before, so 0 would be a block
                // that nothing feeds.
                EXPECT_NE (connection, 0) << "cell " << i << " of preset " << n;
                for (int r = 0; r < rows; ++r)
                {
                    if ((connection >> r) & 1)
                    {
                        // Goes to the top of this column, back one column, then down to row r: for
                        // cell 15 with 6 rows, 15 - 3 - 6 + r gives cells 6 to 11.
                        EXPECT_NE (d.grid.GetCellEffectId (i - (i % rows) - rows + r), 0) << "cell " << i;
                    }
                }
            }
        }
        EXPECT_GT (names.size(), 100u) << "the bank's names vary";
        EXPECT_GT (parallel, 50) << "some rigs split into two rows";
        EXPECT_GT (effects, 450 * 4) << "more than amp, cab, input and output";
    }
}

TEST (Vort3EmulatorPresetBank, APresetNumberAlwaysGivesTheSameBytes)
{
    EXPECT_EQ (GenerateVort3EmulatorPreset (16, 77), GenerateVort3EmulatorPreset (16, 77));
    // Both the number and the model must change the bytes.
    EXPECT_NE (GenerateVort3EmulatorPreset (16, 77), GenerateVort3EmulatorPreset (16, 78));
    EXPECT_NE (GenerateVort3EmulatorPreset (16, 77), GenerateVort3EmulatorPreset (18, 77));
}

TEST (Vort3EmulatorPresetBank, PresetsTranslateToTheOtherModelsOfTheFamily)
{
    // The records carry the family's own parameter and channel counts, so the
    // translation finds its way through every one of them.
    const TempFolder folder;
    for (const int n : { 0, 41, 300 })
    {
        juce::MemoryBlock dump;
        ASSERT_TRUE (EncodeVort3EmulatorPresetDump (GenerateVort3EmulatorPreset (16, n), 16, 0, 0, dump));
        for (const uint8_t target : { 17, 18 })
        {
            // A new codec for each target, so the second translation starts from the model 16 dump
            // and not from the first result.
            PresetTranslatorEra3 codec (folder.Get().getFullPathName());
            ASSERT_TRUE (codec.ParsePresetDump (dump, 16));
            EXPECT_TRUE (codec.Translate (target)) << n << " to " << (int) target;
        }
    }
}

TEST (Vort3EmulatorPresetBank, ModelsWithoutAGridGetTheirEmptyPreset)
{
    struct Case { uint8_t model; size_t size; };
    // Model 19 expects an empty block, for which the byte loop below has nothing to do.
    for (const auto c : { Case { 20, 8192 }, Case { 21, 8192 }, Case { 19, 0 } })
    {
        const auto packed = GenerateVort3EmulatorPreset (c.model, 3);
        EXPECT_EQ (packed.getSize(), c.size) << (int) c.model;
        for (size_t i = 0; i < packed.getSize(); ++i)
            ASSERT_EQ ((uint8_t) packed[i], 0xFF);
    }
}

TEST (Vort3EmulatorPresetBank, ARenamedPresetKeepsItsCrcAndCutsTheNameTo31Characters)
{
    auto packed = GenerateVort3EmulatorPreset (16, 5);
    const juce::String longName ("A Name Well Beyond Thirty-One Characters");
    ASSERT_TRUE (SetVort3EmulatorPresetName (packed, longName));
    DECODED d;
    Decode (packed, 16, d);
    // The full 84 cells show that the checksum was renewed after the name changed, as a failed one
    // would leave no cells.
    EXPECT_EQ (d.grid.GetNumCells(), 84);
    EXPECT_EQ (d.name, longName.substring (0, 31));

    // A zeroed block is no packed preset, and both functions must refuse it.
    juce::MemoryBlock notPacked (4096, true);
    EXPECT_FALSE (SetVort3EmulatorPresetName (notPacked, "x"));
    EXPECT_FALSE (SealVort3EmulatorPreset (notPacked));
}

// issue 58: the emulated model's own presets hold every parameter at the default its
// definitions give, a spread as a unit's factory presets have, and what a read of the
// loaded preset answers.
TEST (Vort3EmulatorPresetBank, TheEmulatedModelsPresetsHoldTheDefinitionsDefaults)
{
    for (const int n : { 1, 7, 300 }) // preset 0 is blank
    {
        const auto packed = GenerateVort3EmulatorPreset (16, n);
        // The compressed body starts at byte 76, after 38 words, so a shorter block would make the
        // reads below run past the end.
        ASSERT_GT (packed.getSize(), 76u);
        const auto* d = static_cast<const uint8_t*> (packed.getData());
        // Words are 16 bits, low byte first.
        const auto word = [d] (int w) { return (int) (d[2 * w] | (d[2 * w + 1] << 8)); };
        // Word 36 gives the body's unpacked size, and word 37 goes to the decoder with the packed
        // bytes.
        std::vector<uint8_t> body ((size_t) word (36));
        ASSERT_TRUE (HuffmanDecode (d + 76, body.data(), (uint32_t) word (37), (uint32_t) body.size()));
        // Past the end this gives -1, which stops the record loop and then fails the check for a
        // closing 0.
        const auto at = [&body] (size_t i) { return i + 1 < body.size() ? (int) (body[i] | (body[i + 1] << 8)) : -1; };

        // After the preset-wide data and the cell table, the block records to a 0 id: id,
        // 20 head words, parameter and channel counts, then channel after channel.
        size_t pos = 4 + 256 + (size_t) PresetTranslatorEra3::GetGridCells (16) * 4;
        int records = 0;
        std::set<int> ampWords;
        for (int id = at (pos); id > 0; id = at (pos), ++records)
        {
            // The id takes 2 bytes and the 20 head words 40, so the counts are at 42 and 44 and
            // the values start at 46.
            const int params = at (pos + 42), channels = at (pos + 44);
            ASSERT_GT (params, 0) << id;
            pos += 46;
            const int type = GetEffectType ((uint16_t) id);
            for (int c = 0; c < channels; ++c)
                for (int p = 0; p < params; ++p, pos += 2)
                {
                    VORT3_EMULATOR_PARAM definition;
                    // An index without a definition is passed over, but the loop header still
                    // moves pos, so the next value stays in step.
                    if (! GetVort3EmulatorParam (type, p, definition))
                        continue;
                    VORT3_EMULATOR_EDITING::STORED start;
                    start.own = Vort3EmulatorDefault (definition);
                    start.normalised = Vort3EmulatorNormalise (definition, start.own);
                    ASSERT_EQ (at (pos), Vort3EmulatorDataWord (type, p, start)) << "preset " << n << " block " << id << " parameter " << p;
                    if (type == 10)
                        ampWords.insert (at (pos));
                }
        }
        EXPECT_EQ (at (pos), 0) << "the records end with a 0 id";
        EXPECT_GT (records, 4);
        // Each word was matched to its default above, so many different words mean that the
        // defaults differ between parameters.
        EXPECT_GT (ampWords.size(), 8u) << "the amp's knobs spread over their ranges";
    }
}
