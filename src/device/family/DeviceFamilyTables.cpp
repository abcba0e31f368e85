/*
 * Turns a device family's constant rows into lookups by block id and by effect type. The
 * constructor expands runs of ids into two sorted lists, one for types and one for names, which
 * the const methods then scan. Ids from a family threshold upwards bypass those lists and count as
 * type 6, with the shunts as a range among them. The remaining methods combine an id's type with
 * columns or parameter lists, and a few static helpers handle scenes, grid cells and value ranges.
 */
#include "device/family/DeviceFamilyTables.h"

#include <algorithm>
#include <initializer_list>

namespace
{
// Each run gives type, first id, count and name: type 10 from 58 with count 4 becomes "Amp 1" to
// "Amp 4" on ids 58-61. Four ids are set aside even where a family has fewer instances;
// IsValidBlockId applies the family's real limit.
constexpr BLOCK_ID_RUN kCommonBlockRuns[] = {
    {  0,    0,  1, "NULL" },
    {  1,    1,  1, "Global" },
    {  2,    2,  1, "Control" },
    {  3,    3, 32, "Modifier" },
    {  4,   35,  1, "Tuner" },
    {  5,   36,  1, "Ircapture" },
    { 41,   37,  1, "Input 1" },
    { 42,   38,  1, "Input 2" },
    { 43,   39,  1, "Input 3" },
    { 44,   40,  1, "Input 4" },
    { 45,   41,  1, "Input USB" },
    { 46,   42,  1, "Output 1" },
    { 47,   43,  1, "Output 2" },
    { 48,   44,  1, "Output 3" },
    { 49,   45,  1, "Output 4" },
    {  7,   46,  4, "Compressor" },
    {  8,   50,  4, "Graphic EQ" },
    {  9,   54,  4, "Parametric EQ" },
    { 10,   58,  4, "Amp" },
    { 11,   62,  4, "Cab" },
    { 12,   66,  4, "Reverb" },
    { 13,   70,  4, "Delay" },
    { 14,   74,  4, "Multitap Delay" },
    { 16,   78,  4, "Chorus" },
    { 17,   82,  4, "Flanger" },
    { 18,   86,  4, "Rotary" },
    { 19,   90,  4, "Phaser" },
    { 20,   94,  4, "Wahwah" },
    { 21,   98,  4, "Formant" },
    { 40,  102,  4, "Volume/Pan" },
    { 22,  106,  4, "Tremolo/Panner" },
    { 23,  110,  4, "Pitch" },
    { 24,  114,  4, "Filter" },
    { 25,  118,  4, "Drive" },
    { 26,  122,  4, "Enhancer" },
    { 28,  126,  4, "Mixer" },
    { 31,  130,  4, "Synth" },
    { 32,  134,  4, "Vocoder" },
    { 33,  138,  4, "Megatap Delay" },
    { 34,  142,  4, "Crossover" },
    { 35,  146,  4, "Gate/Expander" },
    { 36,  150,  4, "Ring Modulator" },
    { 37,  154,  4, "Multiband Comp." },
    { 38,  158,  4, "Ten-Tap Delay" },
    { 39,  162,  4, "Resonator" },
    { 50,  166,  4, "Looper" },
    { 51,  170,  4, "Timbrex" },
    { 52,  174,  4, "Realtime Analyzer" },
    { 15,  178,  4, "Plex Delay" },
    { 29,  182,  4, "Feedback Send" },
    { 30,  186,  4, "Feedback Return" },
    { 53,  190,  1, "MIDI Block" },
    { 54,  191,  4, "Multiplexer" },
    { 55,  195,  4, "IR Player" },
    { 56,  199,  1, "Foot Controller" },
    { 57,  200,  1, "Preset Pedl" },
    { 58,  201,  1, "Performance" },
    { -1,    0,  0, nullptr },
};

} // namespace

const BLOCK_ID_RUN* DeviceFamilyTables::CommonBlockRuns() { return kCommonBlockRuns; }

// Keeps the pointers to the type and unit rows, so those arrays must outlive the object; runs and
// renames are read only here. Own runs and renames may be null.
DeviceFamilyTables::DeviceFamilyTables (const EFFECT_TYPE_ROW* types, const BLOCK_ID_RUN* commonRuns,
                                        const BLOCK_ID_RUN* ownRuns, const BLOCK_NAME_ROW* renames,
                                        const UNIT_ROW* units, FAMILY_SHUNT_RULE shuntRule)
    : m_types (types), m_units (units), m_shuntRule (shuntRule)
{
    // A negative index ends the table. Types are later looked up by position, so an unused type
    // still needs its row.
    while (m_types[m_typeCount].index >= 0)
        ++m_typeCount;

    for (auto* runs : { commonRuns, ownRuns })
    {
        for (auto* run = runs; run != nullptr && run->type >= 0; ++run)
        {
            for (int i = 0; i < run->count; ++i)
            {
                const int id = run->firstId + i;
                m_typeIds.push_back ({ run->type, (uint16_t) id });
                m_names.push_back ({ id, run->count > 1 ? juce::String (run->name) + " " + juce::String (i + 1)
                                                        : juce::String (run->name) });
            }
        }
    }

    // A rename replaces the name of a known id; for an unknown id it adds a name but no type.
    for (auto* r = renames; r != nullptr && r->id >= 0; ++r)
    {
        auto found = std::find_if (m_names.begin(), m_names.end(), [r] (const ID_NAME_ROW& n) { return n.id == r->id; });
        if (found != m_names.end())
            found->name = r->name;
        else
            m_names.push_back ({ r->id, r->name });
    }

    auto byId = [] (const auto& a, const auto& b) { return a.blockId < b.blockId; };
    // Sorting by id lets FirstIdOfType return the lowest id. Being stable, it keeps the common run
    // ahead of a family's own run if both list the same id, and the lookups take the first hit.
    std::stable_sort (m_typeIds.begin(), m_typeIds.end(), byId);
    std::stable_sort (m_names.begin(), m_names.end(), [] (const ID_NAME_ROW& a, const ID_NAME_ROW& b) { return a.id < b.id; });
}

const EFFECT_TYPE_ROW* DeviceFamilyTables::FindType (int type) const noexcept
{
    return type >= 0 && type < m_typeCount ? &m_types[type] : nullptr;
}

// Gives -1 for an id in no run, which callers can tell from type 0; GetEffectType folds the two
// together.
int DeviceFamilyTables::FindTypeOfId (uint16_t id) const noexcept
{
    for (const auto& row : m_typeIds)
        if (row.blockId == id)
            return row.type;
    return -1;
}

int DeviceFamilyTables::FirstIdOfType (int type) const noexcept
{
    for (const auto& row : m_typeIds)
        if (row.type == type)
            return row.blockId;
    return -1;
}

juce::String DeviceFamilyTables::NameOfId (int id) const
{
    for (const auto& row : m_names)
        if (row.id == id)
            return row.name;
    return {};
}

bool DeviceFamilyTables::IsShunt (uint16_t id) const noexcept
{
    return m_shuntRule.shuntCount > 0 && id >= m_shuntRule.shuntFirst
        && id - m_shuntRule.shuntFirst < m_shuntRule.shuntCount;
}

// Any id from the threshold up is type 6, even past the last shunt: with the live family's rule
// 1088 is type 6, yet IsShunt denies it. A type beyond the family's table falls back to 0.
int DeviceFamilyTables::GetEffectType (uint16_t id) const noexcept
{
    if (id >= m_shuntRule.typeSixFrom)
        return 6;
    const int type = FindTypeOfId (id);
    return type >= 0 && type < m_typeCount ? type : 0;
}

// Checks that the id lies within its type's instance limit, counted from the type's first id. In
// the live family amplifiers start at 58 with a limit of 2, so 59 passes and 60 fails although
// both are in the run.
bool DeviceFamilyTables::IsValidBlockId (uint16_t id) const noexcept
{
    int type = 6, limit = m_shuntRule.shuntCount, first = m_shuntRule.shuntFirst;
    if (id < m_shuntRule.typeSixFrom)
    {
        type = FindTypeOfId (id);
        limit = 1;
        // An unassigned id is measured against type 0 with a limit of 1, so 300 lies too far from
        // id 0 and fails.
        if (type < 0)
            type = 0;
        else
            limit = FindType (type) != nullptr ? FindType (type)->maxInstances : 0;
        first = FirstIdOfType (type);
    }
    if (limit <= 0 || first < 0)
        return false;
    return (int) id - first >= 0 && (int) id - first < limit;
}

void DeviceFamilyTables::GetEffectIdsOfType (int type, juce::Array<uint16_t>& ids) const
{
    for (const auto& row : m_typeIds)
        if (row.type == type)
            ids.add (row.blockId);
}

bool DeviceFamilyTables::IsSameEffectType (uint16_t a, uint16_t b) const noexcept
{
    const bool aHigh = a >= m_shuntRule.typeSixFrom, bHigh = b >= m_shuntRule.typeSixFrom;
    // Two high ids always match each other, and a high id never matches a low one.
    if (aHigh || bHigh)
        return aHigh && bHigh;
    // Unassigned ids count as type 0, so two of them compare as the same type.
    return std::max (0, FindTypeOfId (a)) == std::max (0, FindTypeOfId (b));
}

bool DeviceFamilyTables::GetBlockName (uint16_t id, juce::String& text, bool dropInstance, bool shuntsNamed) const
{
    if (shuntsNamed && IsShunt (id))
    {
        text = "Shunt";
        return true;
    }

    text = NameOfId (id);
    if (text.isEmpty())
        return false;
    // Without dropInstance, or for high ids, the stored name is final.
    if (! dropInstance || id >= m_shuntRule.typeSixFrom)
        return true;

    auto* row = FindType (FindTypeOfId (id));
    // Only a type limited to one instance loses its digit: in the live family id 134 goes from
    // "Vocoder 1" to "Vocoder", while "Reverb 1" keeps its number because two can exist.
    if ((row != nullptr && row->maxInstances > 1) || ! juce::CharacterFunctions::isDigit (text.getLastCharacter()))
        return true;

    text = text.dropLastCharacters (1).trim();
    return true;
}

bool DeviceFamilyTables::GetEffectTypeName (int type, juce::String& text) const
{
    auto* row = FindType (type);
    // A placeholder row has a null name; it fails like an unknown type and leaves the text
    // untouched.
    if (row == nullptr || row->name == nullptr)
        return false;
    text = row->name;
    return true;
}

bool DeviceFamilyTables::GetBlockTypeName (uint16_t id, juce::String& text) const
{
    return GetEffectTypeName (GetEffectType (id), text);
}

int DeviceFamilyTables::GetMaxInstances (int type) const noexcept
{
    auto* row = FindType (type);
    return row != nullptr ? row->maxInstances : 0;
}

int DeviceFamilyTables::GetChannelCount (int type) const noexcept
{
    auto* row = FindType (type);
    return row != nullptr ? row->channelCount : 0;
}

// Shared guard of the column lookups: id 0 and ids from 1024 up have no row here, whatever the
// type table holds.
const EFFECT_TYPE_ROW* DeviceFamilyTables::ColumnRow (uint16_t id) const noexcept
{
    if (id < 1 || id > 1023)
        return nullptr;
    return FindType (FindTypeOfId (id));
}

int DeviceFamilyTables::GetParamCount (uint16_t id) const noexcept
{
    if (id >= 1024)
        return 0;
    auto* row = FindType (FindTypeOfId (id));
    return row != nullptr ? row->paramCount : 0;
}

// The caller picks the column by member pointer. A result of -1 means either that the id has no
// row or that its type lacks such a parameter.
int DeviceFamilyTables::GetColumn (uint16_t id, int32_t EFFECT_TYPE_ROW::* column) const noexcept
{
    auto* row = ColumnRow (id);
    return row != nullptr ? row->*column : -1;
}

bool DeviceFamilyTables::ColumnMatches (int column, uint16_t paramId) noexcept
{
    // The -1 test must come before the cast, since -1 becomes 65535 and would match a parameter of
    // that number.
    return column != -1 && (uint16_t) column == paramId;
}

// Scans a list ended by a negative type for this block type and parameter. A null list matches
// nothing, so callers may pass one; the type output is written only on a match.
bool DeviceFamilyTables::IsListed (const TYPE_PARAM_ROW* list, uint16_t id, uint16_t paramId, int* type) const noexcept
{
    if (list == nullptr || id == 0 || IsShunt (id))
        return false;
    const int idType = GetEffectType (id);
    for (auto* row = list; row->type >= 0; ++row)
    {
        if (row->type == idType && (uint16_t) row->paramId == paramId)
        {
            if (type != nullptr)
                *type = idType;
            return true;
        }
    }
    return false;
}

// Appends to the array without clearing it; the result tells whether this call added anything.
bool DeviceFamilyTables::GetListedParams (const TYPE_PARAM_ROW* list, uint16_t id, juce::Array<uint16_t>& params) const
{
    if (list == nullptr || id == 0 || IsShunt (id))
        return false;
    const int type = GetEffectType (id);
    bool any = false;
    for (auto* row = list; row->type >= 0; ++row)
    {
        if (row->type == type)
        {
            params.add ((uint16_t) row->paramId);
            any = true;
        }
    }
    return any;
}

// Requires a type from the runs, so an unassigned id never reaches the callback;
// GetFixedTempoParamId gives -1 for such an id.
bool DeviceFamilyTables::IsFixedTempoParam (uint16_t id, uint16_t paramId, FixedTempoOfType fixedTempo) const
{
    if (id < 1 || id > 1023)
        return false;
    const int type = FindTypeOfId (id);
    return type >= 0 && ColumnMatches (fixedTempo (type), paramId);
}

int DeviceFamilyTables::GetFixedTempoParamId (uint16_t id, FixedTempoOfType fixedTempo) const
{
    auto* row = ColumnRow (id);
    return row != nullptr ? fixedTempo (row->index) : -1;
}

// A parameter counts when it is the type's fixed tempo parameter or stands in either list. The
// fixed test is limited to ids below 1024, while the lists are also tried for higher ids that are
// not shunts.
bool DeviceFamilyTables::IsTempoParam (uint16_t id, uint16_t paramId, FixedTempoOfType fixedTempo,
                                       const TYPE_PARAM_ROW* modeList, const TYPE_PARAM_ROW* secondModeList) const
{
    if (id == 0 || IsShunt (id))
        return false;
    if (id < 1024 && ColumnMatches (fixedTempo (GetEffectType (id)), paramId))
        return true;
    return IsListed (modeList, id, paramId) || IsListed (secondModeList, id, paramId);
}

// The first row whose suffix occurs anywhere in the text wins: with the live units "12.5 ms" gives
// 4. Code 0 doubles as the answer for no unit.
int DeviceFamilyTables::GetUnitFromText (const juce::String& text, bool ignoreCase) const
{
    for (auto* row = m_units; row->code >= 0; ++row)
    {
        const juce::String suffix (row->suffix);
        // An empty suffix would be found in every text and hide the rows after it.
        if (suffix.isEmpty() || row->code == 0)
            continue;
        if (ignoreCase ? text.containsIgnoreCase (suffix) : text.contains (suffix))
            return row->code;
    }
    return 0;
}

juce::String DeviceFamilyTables::GetUnitSuffixFromText (const juce::String& text) const
{
    for (auto* row = m_units; row->code >= 0; ++row)
    {
        const juce::String suffix (row->suffix);
        if (suffix.isNotEmpty() && text.contains (suffix))
            return suffix;
    }
    return {};
}

bool DeviceFamilyTables::ParseSceneNumber (const juce::String& text, int& sceneIndex, int sceneCount)
{
    // All digits are joined, wherever they stand: "Scene 03" gives 3 and so index 2, but "1 of 2"
    // gives 12. Leading zeros go before the length test, so padding alone cannot fail it.
    const auto digits = text.trim().retainCharacters ("0123456789").trimCharactersAtStart ("0");
    // past nine digits the number cannot be a scene and would overflow the reader
    if (digits.length() > 9)
        return false;
    const int value = digits.getIntValue();
    if (value < 1 || value > sceneCount)
        return false;
    sceneIndex = value - 1;
    return true;
}

// Cells are numbered down each column: in a grid of 6 rows, row 2 of column 3 is cell 20. A
// negative value passed in turns into a huge unsigned one and is refused.
int DeviceFamilyTables::GridCellIndex (unsigned row, unsigned column, int rows, int columns) noexcept
{
    if (row >= (unsigned) rows || column >= (unsigned) columns)
        return -1;
    return (int) (row + (unsigned) rows * column);
}

bool DeviceFamilyTables::GridCellPosition (int cell, int& row, int& column, int rows, int columns) noexcept
{
    if (cell < 0 || cell >= rows * columns)
        return false;
    // Reverses GridCellIndex: 20 % 6 gives row 2 and 20 / 6 gives column 3.
    row = cell % rows;
    column = cell / rows;
    return true;
}

// Kinds are judged by their distance from firstKind, so families can number them from different
// starts: with firstKind 20, kind 30 has distance 10 and the range 0 to 6. Distances 8, 9, above
// 14 or below 0 return false and leave both outputs untouched.
bool DeviceFamilyTables::GetValueRangeOfKind (int kind, int firstKind, int firstKindHigh, int& low, int& high) noexcept
{
    const int k = kind - firstKind;
    int top = 0;
    if (k == 0)
        top = firstKindHigh;
    else if ((k >= 1 && k <= 7) || (k >= 12 && k <= 14))
        top = 65534;
    else if (k == 10)
        top = 6;
    else if (k == 11)
        top = 1;
    else
        return false;
    low = 0;
    high = top;
    return true;
}
