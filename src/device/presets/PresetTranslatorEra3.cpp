/*
 * Unpacks Huffman-packed presets held in m_sourceData and rebuilds them for another model.
 * TranslatePreset drives the work: CheckAndUnpack verifies the CRC and fills m_body, m_sourceCells
 * and m_presetWide, MapParamSpace picks the parameter space to write for, BuildTargetGrid lays out
 * m_grid, and then the block records are filtered, converted, packed and given a new CRC. The grid
 * must come before the records, because a record's survival depends on its block being in m_grid.
 * m_taken carries the running word budget through the grid stage. GetPresetGrid reuses the same
 * unpacking and scratch members.
 */
#include "device/presets/PresetTranslatorEra3.h"

#include "device/presets/BlockParamConversion.h"
#include "device/presets/Era3PresetFamilyInfo.h"
#include "device/link/DeviceModelTables.h"
#include "device/link/SysExUtils.h"
#include "device/presets/PresetHuffman.h"
#include "device/presets/PresetWords.h"

namespace
{
// Per-model sizes. The grid is numbered column by column, so cell i is in row i % rows and column
// i / rows. packedBytes is the full length of a packed preset including its header; capacityBytes
// limits the unpacked words that Fits may hand out.
struct MODEL_CONSTANTS
{
    uint8_t model;
    int rows, columns;
    int capacityBytes;
    int packedBytes;
};

// A model missing here, such as 19, gets 0 from the size getters, and callers treat that 0 as
// unsupported.
const MODEL_CONSTANTS kModels[] = {
    { 16, 6, 14, 65536, 32768 },
    { 17, 4, 12, 16384, 16384 },
    { 18, 6, 14, 32768, 16384 },
    { 20, 1, 4, 8192, 8192 },
    { 21, 1, 4, 8192, 8192 },
};

// Returns null for a model without a row, so test the result unless the model was checked before.
const MODEL_CONSTANTS* Constants (uint8_t model)
{
    for (const auto& m : kModels)
        if (m.model == model)
            return &m;
    return nullptr;
}

// 38 words; the last two, words 36 and 37, hold the unpacked and packed byte counts, and the
// Huffman data follows directly.
constexpr int kHeaderBytes = 76;
// Words between a record's id and its P and C counts. With id, P and C the fixed part is 23 words,
// the figure used in the space sums and bounds checks.
constexpr int kBlockHeadWords = 20;
// Records with smaller ids are kept without asking the grid.
constexpr int kKeptBelowId = 37;
constexpr int kFirstShunt = 1024;
constexpr int kShuntCount = 64;

// Cross-model parameter spaces, columns: model 16, 17, 18, 20 and 21.
const int16_t kSpaceRows[46][4] = {
    { 275, 257, 259, 257 }, { 276, 257, 259, 257 }, { 277, 257, 259, 257 }, { 278, 258, 259, 257 },
    { 279, 258, 259, 257 }, { 280, 259, 259, 257 }, { 281, 266, 259, 257 }, { 290, 266, 259, 257 },
    { 291, 268, 259, 257 }, { 292, 266, 259, 257 }, { 293, 262, 259, 257 }, { 294, 267, 267, 257 },
    { 295, 267, 267, 257 }, { 296, 269, 296, 257 }, { 297, 269, 297, 257 }, { 297, 269, 298, 257 },
    { 297, 270, 298, 257 }, { 299, 270, 299, 257 }, { 300, 271, 299, 257 }, { 301, 271, 300, 257 },
    { 302, 271, 302, 257 }, { 303, 273, 304, 257 }, { 304, 273, 304, 257 }, { 305, 273, 305, 257 },
    { 306, 273, 306, 257 }, { 307, 274, 307, 257 }, { 308, 274, 308, 257 }, { 309, 274, 308, 257 },
    { 311, 274, 313, 257 }, { 312, 274, 313, 257 }, { 313, 278, 313, 257 }, { 314, 279, 314, 257 },
    { 315, 315, 315, 257 }, { 316, 316, 316, 257 }, { 317, 317, 317, 257 }, { 318, 318, 318, 260 },
    { 319, 319, 319, 260 }, { 320, 320, 320, 260 }, { 321, 321, 321, 260 }, { 322, 322, 322, 260 },
    { 323, 323, 323, 260 }, { 323, 323, 324, 260 }, { 324, 323, 325, 260 }, { 326, 326, 326, 260 },
    { 327, 326, 327, 260 }, { 328, 326, 328, 260 },
};

// One firmware version and the parameter space that starts with it. Rows must stay in ascending
// version order, because SpaceOf lets the last matching row win.
struct VERSION_SPACE
{
    uint8_t major, minor;
    uint16_t space;
};

const VERSION_SPACE kModel16Spaces[] = {
    { 1, 2, 256 }, { 1, 17, 257 }, { 2, 0, 259 }, { 2, 4, 260 }, { 2, 5, 261 }, { 3, 1, 262 }, { 3, 2, 263 },
    { 5, 2, 265 }, { 6, 1, 266 }, { 9, 0, 267 }, { 11, 1, 271 }, { 12, 2, 275 }, { 12, 8, 278 }, { 13, 1, 279 },
    { 14, 0, 280 }, { 15, 0, 281 }, { 16, 0, 290 }, { 16, 1, 291 }, { 16, 2, 292 }, { 16, 3, 293 }, { 16, 5, 294 },
    { 17, 0, 295 }, { 17, 1, 296 }, { 17, 2, 297 }, { 20, 0, 298 }, { 20, 1, 300 }, { 20, 2, 301 }, { 20, 4, 302 },
    { 21, 0, 307 }, { 21, 2, 308 }, { 23, 0, 312 }, { 23, 5, 313 }, { 25, 0, 314 }, { 26, 0, 315 }, { 27, 1, 316 },
    { 27, 2, 317 }, { 27, 4, 318 }, { 28, 3, 319 }, { 29, 2, 320 }, { 31, 0, 322 }, { 31, 3, 323 }, { 31, 4, 324 },
    { 32, 4, 326 }, { 33, 0, 327 }, { 33, 2, 328 },
};
const VERSION_SPACE kModel17Spaces[] = {
    { 1, 0, 256 }, { 1, 2, 257 }, { 1, 4, 258 }, { 1, 6, 259 }, { 3, 2, 261 }, { 4, 0, 262 }, { 4, 1, 268 },
    { 5, 0, 270 }, { 6, 0, 274 }, { 8, 0, 279 }, { 9, 0, 315 }, { 9, 1, 316 }, { 9, 2, 318 }, { 11, 1, 320 },
    { 12, 0, 323 }, { 13, 0, 326 },
};
const VERSION_SPACE kModel18Spaces[] = {
    { 1, 0, 267 }, { 2, 0, 296 }, { 2, 1, 297 }, { 2, 3, 298 }, { 3, 0, 302 }, { 4, 0, 307 }, { 4, 1, 308 },
    { 6, 0, 313 }, { 6, 1, 314 }, { 8, 0, 315 }, { 8, 1, 316 }, { 8, 2, 318 }, { 9, 0, 319 }, { 10, 1, 320 },
    { 11, 0, 324 }, { 12, 0, 326 }, { 13, 0, 328 },
};

// Compares versions as major * 256 + minor and returns the space of the last row not above v, or 0
// when v precedes the first row. On model 16, version 16.4 is 0x1004, which lies between 16.3 and
// 16.5, so it yields 293.
template <size_t N>
uint16_t SpaceOf (const VERSION_SPACE (&rows)[N], uint16_t v)
{
    uint16_t space = 0;
    for (const auto& r : rows)
        if (uint16_t ((r.major << 8) | r.minor) <= v)
            space = r.space;
    return space;
}

using presetwords::Append;
using presetwords::PutWord;
using presetwords::Word;

// Chains three CRC runs: words 0 and 1 seeded with the marker, two zero bytes standing in for word
// 2, then the rest from byte 6. Checking and writing both use it, so a stored CRC never influences
// its own value.
uint16_t PackedCrc (const uint8_t* data, size_t size, uint16_t marker)
{
    // The CRC covers the whole packed size with its own two bytes taken as 0.
    const uint8_t zero[2] {};
    uint16_t crc = ComputeCrc16 (marker, data, 4);
    crc = ComputeCrc16 (crc, zero, 2);
    return ComputeCrc16 (crc, data + 6, (int) size - 6);
}
} // namespace

PresetTranslatorEra3::PresetTranslatorEra3 (const juce::String& logFolder)
    : PresetTranslatorEra3 (logFolder, Era3PresetFamilyInfo::Get())
{
}

PresetTranslatorEra3::PresetTranslatorEra3 (const juce::String& logFolder, const PresetFamilyInfo& family)
    : m_family (family), m_logFolder (logFolder)
{
}

PresetTranslatorEra3::~PresetTranslatorEra3() = default;

int PresetTranslatorEra3::GetGridCells (uint8_t model)
{
    const auto* c = Constants (model);
    return c != nullptr ? c->rows * c->columns : 0;
}

int PresetTranslatorEra3::GetPackedSize (uint8_t model)
{
    const auto* c = Constants (model);
    return c != nullptr ? c->packedBytes : 0;
}

// Halves the byte capacity because records are counted in 16-bit words; model 17 gives 16384 / 2 =
// 8192.
int PresetTranslatorEra3::GetCapacityWords (uint8_t model)
{
    const auto* c = Constants (model);
    return c != nullptr ? c->capacityBytes / 2 : 0;
}

uint16_t PresetTranslatorEra3::GetParamSpaceIndex (uint8_t model, uint32_t major, uint32_t minor)
{
    // Bit 6 of the major number is masked off before the lookup, so major 0x51 counts as 0x11, or
    // 17. With minor 1 on model 16 that becomes 0x1101 and gives space 296.
    const uint16_t v = uint16_t (((major & ~0x40u) << 8) | (minor & 0xFFFF));
    switch (model)
    {
        case 16: return SpaceOf (kModel16Spaces, v);
        case 17: return SpaceOf (kModel17Spaces, v);
        case 18: return SpaceOf (kModel18Spaces, v);
        // Models 20 and 21 need no table: their few version steps are written out, and anything
        // below 1.0 is unknown.
        case 20: return v < 0x0100 ? 0 : v <= 0x0102 ? 259 : 260;
        case 21: return v < 0x0100 ? 0 : v < 0x0300 ? 259 : 267;
        default: return 0;
    }
}

// Leaves major and minor untouched when it returns false. For model 16 and space 299 the nearest
// row is 298, so the answer is version 20.0.
bool PresetTranslatorEra3::GetFirmwareOfSpace (uint8_t model, int space, int& major, int& minor)
{
    auto pick = [&] (const auto& rows)
    {
        int best = -1;
        for (const auto& r : rows)
            if (r.space <= space && (best < 0 || r.space >= best))
            {
                best = r.space;
                major = r.major;
                minor = r.minor;
            }
        return best >= 0;
    };
    switch (model)
    {
        case 16: return pick (kModel16Spaces);
        case 17: return pick (kModel17Spaces);
        case 18: return pick (kModel18Spaces);
        default: return false;
    }
}

// Takes the highest target space among the rows whose source space is not above the given one.
// From model 16 to 18, space 297 matches three rows holding 297, 298 and 298, so the result is
// 298.
int PresetTranslatorEra3::MapParamSpace (uint8_t target, uint8_t source, int space)
{
    const int to = FamilyModelColumn (target), from = FamilyModelColumn (source);
    int best = -1;
    if (to >= 0 && from >= 0)
        for (const auto& row : kSpaceRows)
            if (row[from] <= space)
                best = std::max (best, (int) row[to]);
    if (best >= 0)
        return best;
    // Reached when either model has no column or the space lies below every row; models 16, 17 and
    // 18 then get the highest space in their version tables.
    switch (target)
    {
        case 16: case 18: return 328;
        case 17: return 326;
        default: return 0;
    }
}

// Opens the log file on the first line that can be written. With no folder name, or a folder that
// does not exist, the line is dropped, and the next call tries again because m_log is still null.
void PresetTranslatorEra3::Log (const juce::String& line)
{
    if (m_log == nullptr)
    {
        if (m_logFolder.isEmpty())
            return;
        const auto folder = juce::File::addTrailingSeparator (m_logFolder);
        const juce::File file (folder + "preset_translator.log");
        if (! file.getParentDirectory().isDirectory())
            return;
        // The size limit applies when the logger is created: a larger existing file is trimmed,
        // losing its oldest lines.
        m_log = std::make_unique<juce::FileLogger> (file, juce::String(), 128 * 1024);
    }
    m_log->logMessage (line);
}

// Replaces the source side with a block of the model's packed size filled with 0xFF. Models
// without a packed size go to the base class.
bool PresetTranslatorEra3::LoadTemplate (uint8_t model)
{
    const int size = model == 19 ? 0 : GetPackedSize (model);
    if (size == 0)
        return PresetTranslator::LoadTemplate (model);
    m_sourceData.setSize ((size_t) size, false);
    m_sourceData.fillWith (0xFF);
    m_sourceModel = model;
    return true;
}

bool PresetTranslatorEra3::Translate (uint8_t target)
{
    switch (target)
    {
        case 16: case 17: case 18:
            return TranslatePreset (m_sourceModel, target);
        case 20: case 21:
            // Only 20 and 21 convert into each other, and their data is copied as it stands,
            // without unpacking or a CRC check.
            if (m_sourceModel != 20 && m_sourceModel != 21)
                return Fail (TERROR_INVALID_DEVICE_ID, TERROR_MSG_RAW);
            m_targetData = m_sourceData;
            m_targetModel = m_sourceModel;
            return true;
        default:
            return PresetTranslator::Translate (target);
    }
}

// Fills the scratch members from m_sourceData without changing it. Each test guards the next step:
// length before the header is read, CRC before the counts are used, packed count before decoding.
// On failure the scratch may be partly filled, so callers must stop.
bool PresetTranslatorEra3::CheckAndUnpack (uint8_t model)
{
    m_body.clear();
    m_sourceCells.clear();
    m_presetWide.clear();
    const int packed = GetPackedSize (model);
    if (packed == 0)
        return Fail (TERROR_INVALID_DEVICE_ID, TERROR_MSG_RAW);
    // Longer data is accepted; only the first `packed` bytes are checked and read.
    if ((int) m_sourceData.getSize() < packed)
        return Fail (TERROR_RAW_DATA_SIZE_MISMATCH, TERROR_MSG_RAW);

    // Checked on the side: the source keeps its CRC, so it can be translated again.
    const auto* d = static_cast<const uint8_t*> (m_sourceData.getData());
    m_space = Word (d, 0);
    m_marker = Word (d, 1);
    m_crc = Word (d, 2);
    if (PackedCrc (d, (size_t) packed, m_marker) != m_crc)
        return Fail (TERROR_CHECKSUM_FAILURE, TERROR_MSG_RAW);

    const uint16_t bodyBytes = Word (d, 36);
    const uint16_t packedBytes = Word (d, 37);
    // Keeps the decoder's input inside the preset: for model 17 at most 16384 - 76 = 16308 bytes.
    if (packedBytes > packed - kHeaderBytes)
        return Fail (TERROR_UNCOMPRESSION_FAILED, TERROR_MSG_RAW);
    m_body.assign (bodyBytes, 0);
    if (! HuffmanDecode (d + kHeaderBytes, m_body.data(), packedBytes, bodyBytes))
        return Fail (TERROR_UNCOMPRESSION_FAILED, TERROR_MSG_RAW);

    // Models 20 and 21 have a different body layout, so their cells stay empty and GetPresetGrid
    // reads the records itself.
    if (model >= 20)
        return true;
    const size_t cells = (size_t) GetGridCells (model);
    // The body must hold the 260 preset-wide bytes and two words per cell: 260 + 4 * 84 = 596
    // bytes for model 16, 452 for model 17.
    if (m_body.size() < 4 + 256 + 4 * cells)
        return Fail (TERROR_RAW_DATA_SIZE_MISMATCH, TERROR_MSG_RAW);
    m_presetWide.assign (m_body.begin(), m_body.begin() + 260);
    for (size_t i = 0; i < cells; ++i)
    {
        const size_t at = 260 + 4 * i;
        m_sourceCells.push_back ({ (int16_t) Word (m_body.data() + at, 0), (int16_t) Word (m_body.data() + at, 1) });
    }
    return true;
}

// Looks for an id not yet in m_grid, so each result must be stored in the grid before the next
// call or the same id comes back. When none is left it returns 0, which leaves the cell empty.
int PresetTranslatorEra3::FreeShunt() const
{
    const int id = m_grid.FindUnusedId (kShuntCount, kFirstShunt);
    return id < 0 ? 0 : id;
}

// Tests and reserves in one step: success adds the block's full record to m_taken, so call it once
// per block placed. A block with 100 parameters and 4 channels needs 423 words; on model 17 it
// fits while m_taken is at most 7768, since the sum must stay below 8192.
bool PresetTranslatorEra3::Fits (uint8_t target, int blockId)
{
    const int need = m_family.GetParamCount (target, blockId) * m_family.GetChannelCount (target, blockId) + 23;
    if (m_taken + need >= GetCapacityWords (target))
        return false;
    m_taken += need;
    return true;
}

void PresetTranslatorEra3::LogRemoval (int blockId, bool space)
{
    const juce::String name = m_family.GetBlockName (blockId);
    Log ("- Removing " + name + (space ? ": effect exceeds parameter space." : ": not compatible with device."));
}

// Needs m_taken already set to the fixed share and m_sourceCells filled. Blocks claim space in
// cell order, so when room runs out the later ones are dropped. A block left out here also loses
// its record in TranslatePreset, unless its id is kept regardless of the grid.
bool PresetTranslatorEra3::BuildTargetGrid (uint8_t source, uint8_t target)
{
    m_grid.Clear();
    const auto* src = Constants (source);
    const auto* dst = Constants (target);
    auto spaceFull = [this, target] { return m_taken + 23 >= GetCapacityWords (target); };

    // One cell as most paths treat it: shunts renumbered, missing blocks replaced
    // by a shunt so the routing stays connected.
    auto place = [&] (GRID_CELL cell, bool spaceTest) -> GRID_CELL
    {
        // The id is stored signed; going through uint16_t keeps ids from 0x8000 upward positive
        // for the lookups.
        const int id = (uint16_t) cell.effectId;
        if (id == 0)
            return cell;
        if (m_family.IsShunt (source, id))
        {
            if (spaceTest && spaceFull())
                LogRemoval (id, true);
            cell.effectId = (int16_t) FreeShunt();
        }
        else if (! m_family.IsValidBlockId (target, id))
        {
            LogRemoval (id, false);
            cell.effectId = (int16_t) FreeShunt();
        }
        else if (spaceTest && ! Fits (target, id))
        {
            LogRemoval (id, true);
            cell.effectId = (int16_t) FreeShunt();
        }
        return cell;
    };

    // Going to 4 x 12 cells takes two passes. The first keeps the cells inside the smaller grid in
    // source order, which closes the gaps: source cell 13 of a six-row grid is row 1, column 2 and
    // becomes cell 9.
    if (target == 17)
    {
        for (int i = 0; i < (int) m_sourceCells.size(); ++i)
        {
            const int row = i % src->rows, column = i / src->rows;
            if (row < dst->rows && column < dst->columns)
                m_grid.AddCell (place (m_sourceCells[(size_t) i], true));
        }
        // The second pass covers cells outside the 4 x 12 area and moves their blocks into empty
        // cells. It must run after the first, or a moved block could take a place that a cell
        // inside the area still needs.
        for (int i = 0; i < (int) m_sourceCells.size(); ++i)
        {
            const int row = i % src->rows, column = i / src->rows;
            if (row < dst->rows && column < dst->columns)
                continue;
            const int id = (uint16_t) m_sourceCells[(size_t) i].effectId;
            if (id == 0)
                continue;
            if (m_family.IsShunt (source, id))
            {
                if (spaceFull())
                    LogRemoval (id, true);
                continue;
            }
            if (! m_family.IsValidBlockId (target, id))
            {
                LogRemoval (id, false);
                continue;
            }
            const int empty = m_grid.FindEmptyCell();
            if (empty < 0)
            {
                LogRemoval (id, true);
                continue;
            }
            // Tested after the empty cell is found, because Fits reserves words that would
            // otherwise be lost to a block with no place.
            if (! Fits (target, id))
            {
                LogRemoval (id, true);
                continue;
            }
            m_grid.SetCellEffectId (empty, id);
            // The old connection described neighbours at the former position, so the moved block
            // starts unconnected.
            m_grid.SetCellConnection (empty, 0);
        }
        return true;
    }

    // The larger grid is filled with empty cells first so that cells can be set by index. Source
    // cell 13 is row 1, column 3 of four rows and lands at 3 * 6 + 1 = 19. No space test is made:
    // both targets have at least twice model 17's capacity.
    if (source == 17)
    {
        for (int i = 0; i < dst->rows * dst->columns; ++i)
            m_grid.AddCell ({});
        for (int i = 0; i < (int) m_sourceCells.size(); ++i)
        {
            const int index = (i / src->rows) * dst->rows + i % src->rows;
            const GRID_CELL cell = place (m_sourceCells[(size_t) i], false);
            m_grid.SetCellEffectId (index, cell.effectId);
            m_grid.SetCellConnection (index, (uint16_t) cell.connection);
        }
        return true;
    }

    // 16 <-> 18: same grid; only the way to 18 has a space limit to respect.
    for (const auto& cell : m_sourceCells)
        m_grid.AddCell (place (cell, target == 18));
    return true;
}

// Uses m_sourceData whatever `source` says, so the two must agree. Scratch state is cleared first,
// so a second translation does not inherit cells, budget or the not-carried list.
bool PresetTranslatorEra3::TranslatePreset (uint8_t source, uint8_t target)
{
    m_body.clear();
    m_sourceCells.clear();
    m_presetWide.clear();
    m_grid.Clear();
    m_notCarried.clear();
    m_targetSpace = 0;
    m_taken = 0;

    // Same model: the data is copied unchanged, without a CRC check.
    if (source == target)
    {
        m_targetData = m_sourceData;
        m_targetModel = source;
        return true;
    }
    if (GetPackedSize (source) == 0 || source >= 20 || GetPackedSize (target) == 0 || target >= 20)
        return Fail (TERROR_INVALID_DEVICE_ID, TERROR_MSG_RAW);

    const int packedTarget = GetPackedSize (target);
    if (! CheckAndUnpack (source))
        return false;

    const auto* d = static_cast<const uint8_t*> (m_sourceData.getData());
    const int sourceSpace = m_space;
    m_targetSpace = MapParamSpace (target, source, sourceSpace);

    juce::String name;
    // The name starts at byte 8 and ends at a zero byte or after 32 characters. This text is only
    // for the log; the raw bytes are copied into the result further down.
    for (int i = 0; i < 32 && d[8 + i] != 0; ++i)
        name += juce::String::charToString ((juce::juce_wchar) d[8 + i]);
    Log ("Translating " + GetDeviceModelName (source) + " preset: " + name.trim());

    auto pc = [this, target] (int id) { return m_family.GetParamCount (target, id) * m_family.GetChannelCount (target, id); };
    // Words spoken for before any grid block is placed: preset-wide data and cells, then
    // allowances for blocks that do not depend on the grid test. For model 17 the first term is
    // (48 * 4 + 260) / 2 = 226. It must be set before BuildTargetGrid, whose Fits calls add to it.
    m_taken = (GetGridCells (target) * 4 + 260) / 2 + 69 + pc (2) + 32 * (pc (3) + 23) + pc (200) + pc (201);

    BuildTargetGrid (source, target);

    // The new body begins with the source's 260 preset-wide bytes unchanged, followed by the
    // target's own cells.
    std::vector<uint8_t> body (m_presetWide);
    for (int i = 0; i < m_grid.GetNumCells(); ++i)
    {
        Append (body, (uint16_t) m_grid.GetCellEffectId (i));
        Append (body, (uint16_t) m_grid.GetCellConnection (i));
    }

    // Block records: id, 20 head words, P, C, then C x P values.
    const size_t words = m_body.size() / 2;
    // Word index of the first record, just past the cells: (260 + 336) / 2 = 298 for an 84-cell
    // source.
    size_t at = (260 + 4 * m_sourceCells.size()) / 2;
    std::vector<uint16_t> sourceValues, targetValues;
    while (at < words)
    {
        const int id = Word (m_body.data(), at);
        if (id == 0)
            break;
        if (at + 23 > words)
            return Fail (TERROR_RAW_DATA_SIZE_MISMATCH, TERROR_MSG_RAW);
        const int p = Word (m_body.data(), at + 21);
        const int c = Word (m_body.data(), at + 22);
        const size_t valueStart = at + 23;
        // Written as a subtraction, which cannot wrap because the test above ensures valueStart is
        // not past the end.
        if ((size_t) p * (size_t) c > words - valueStart)
            return Fail (TERROR_RAW_DATA_SIZE_MISMATCH, TERROR_MSG_RAW);

        const int type = m_family.GetEffectType (id);
        // The target needs room up to the highest index any source parameter maps to. Indices 0, 2
        // and 1 give a count of 3; an index mapped to -1 adds nothing.
        int targetCount = 0;
        for (int i = 0; i < p; ++i)
            targetCount = std::max (targetCount, 1 + RemapParamIndex (target, source, m_targetSpace, sourceSpace, type, i, m_family));

        // Three cases: low ids always stay, 199 to 201 stay if the target has them, and any other
        // record needs its block in the new grid.
        const bool keep = id < kKeptBelowId || ((id >= 199 && id <= 201) ? m_family.IsValidBlockId (target, id)
                                                                           : m_grid.ContainsEffect (id));
        if (keep && p > 0 && ! IsBlockLayoutCarried (target, source, m_targetSpace, sourceSpace, type, m_family))
        {
            // No index of this layout can be vouched for: the record goes without values.
            m_notCarried.push_back (id);
            Log ("- Resetting " + m_family.GetBlockName (id) + ": its settings cannot be carried to this model.");
        }
        if (keep)
        {
            // Runs to kBlockHeadWords inclusive, so it copies 21 words: the id and the 20 head
            // words.
            for (size_t w = 0; w <= (size_t) kBlockHeadWords; ++w)
                Append (body, Word (m_body.data(), at + w));
            Append (body, (uint16_t) targetCount);
            Append (body, (uint16_t) c);
            // Values lie channel after channel, so with P = 100 value 3 of channel 2 is at offset
            // 203. Each channel is converted separately into a zeroed array, leaving 0 in slots
            // the conversion does not write.
            for (int ch = 0; ch < c; ++ch)
            {
                sourceValues.assign ((size_t) p, 0);
                for (int i = 0; i < p; ++i)
                    sourceValues[(size_t) i] = Word (m_body.data(), valueStart + (size_t) ch * (size_t) p + (size_t) i);
                targetValues.assign ((size_t) targetCount, 0);
                ConvertBlockParams (target, source, m_targetSpace, sourceSpace, id, p, sourceValues.data(),
                                    targetValues.data(), targetCount, &m_grid, m_family);
                for (auto v : targetValues)
                    Append (body, v);
            }
        }
        // Advances by the source counts, also for dropped records; the target's count may differ.
        at = valueStart + (size_t) p * (size_t) c;
        // Stops a body that grows record by record through larger target counts. The exact limit
        // comes after the loop.
        if (body.size() > (size_t) packedTarget * 4)
            return Fail (TERROR_RAW_DATA_SIZE_MISMATCH, TERROR_MSG_RAW);
    }
    // A zero id ends the record list, as the loop above expects when reading.
    Append (body, 0);
    // The body length is stored in a 16-bit header word, so a larger one could not be described.
    if (body.size() > 0xFFFF)
        return Fail (TERROR_RAW_DATA_SIZE_MISMATCH, TERROR_MSG_RAW);

    // Starts zeroed, so header bytes not written below and the tail after the packed data are 0
    // and enter the CRC as such.
    juce::MemoryBlock out ((size_t) packedTarget, true);
    auto* o = static_cast<uint8_t*> (out.getData());
    const uint32_t packed = HuffmanEncode (body.data(), o + kHeaderBytes, (uint32_t) body.size(),
                                           (uint32_t) (packedTarget - kHeaderBytes));
    if (packed == 0)
        return Fail (TERROR_RAW_DATA_SIZE_MISMATCH, TERROR_MSG_RAW);
    PutWord (o, 36, (uint16_t) body.size());
    PutWord (o, 37, (uint16_t) packed);
    PutWord (o, 0, (uint16_t) m_targetSpace);
    PutWord (o, 1, m_marker);
    std::memcpy (o + 8, d + 8, 32);
    // Must be the last write, since the CRC covers the other header words, the name and the packed
    // data.
    PutWord (o, 2, PackedCrc (o, (size_t) packedTarget, m_marker));

    // Handed over only when complete, so a failure above never stores a half-built preset here.
    m_targetData = std::move (out);
    m_targetModel = target;
    return true;
}

// Adds cells to `grid` without clearing it, so pass an empty one. It overwrites the unpacking
// scratch but leaves the translated data alone.
bool PresetTranslatorEra3::GetPresetGrid (PresetGrid& grid)
{
    const uint8_t model = m_sourceModel;
    if (model < 16 || model > 21 || model == 19)
        return false;
    // Mended: a preset that fails its size or CRC test reports failure.
    if (! CheckAndUnpack (model))
        return false;
    if (model <= 18)
    {
        for (const auto& cell : m_sourceCells)
            grid.AddCell (cell);
        return true;
    }

    // Models 20 and 21: value, 320 bytes, then records of id, 4 words, P, C, values.
    const size_t words = m_body.size() / 2;
    // Records start at word 162. The loop needs 7 words for a record's fixed part before it reads
    // the counts.
    size_t at = (4 + 320) / 2;
    while (at + 7 <= words)
    {
        const int id = Word (m_body.data(), at);
        if (id == 0)
            break;
        const size_t p = Word (m_body.data(), at + 5), c = Word (m_body.data(), at + 6);
        // The grid of these models sits in this record's values 15 to 18, one block id per cell
        // for a 1 x 4 grid, added with connection 0. If the record is absent or too short, no
        // cells are added and the result is still true.
        if (id == 206)
        {
            if (at + 7 + 19 > words)
                break;
            for (size_t i = 15; i <= 18; ++i)
                grid.AddCell ({ (int16_t) Word (m_body.data(), at + 7 + i), 0 });
            break;
        }
        // Skips the 7 fixed words and all P x C values to reach the next id.
        at += 7 + p * c;
    }
    return true;
}
