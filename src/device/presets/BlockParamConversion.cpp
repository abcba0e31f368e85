/*
 * Converts one block's parameter values from the layout of one model and firmware space to
 * another's. ConvertBlockParams first copies each value to its remapped index, then wraps the
 * target array in a CHANNEL and applies the fix-ups for the block's effect type. The fix-ups work
 * in place on the copied values, so they come second and run once. RemapParamIndex, built on the
 * layout columns, serves the copy, the CHANNEL and the modifier and performance blocks, whose
 * values are themselves parameter indexes. Target entries that nothing writes to keep what the
 * caller put there.
 */
#include "device/presets/BlockParamConversion.h"

#include "device/presets/Era3PresetFamilyInfo.h"
#include "device/presets/PresetFamilyInfo.h"
#include "device/presets/PresetTranslatorEra3.h"
#include "device/presets/PresetGrid.h"

#include <juce_core/juce_core.h>

#include <cmath>

namespace
{
using ROW = int16_t[4]; // columns: model 16, 17, 18, 20/21

// Small value tables, one row per value.
const ROW kCabTypeTable[] = { { 0, 0, 0, -1 }, { 1, 1, 1, -1 }, { 2, 2, 2, -1 }, { 3, 2, 2, -1 }, { 4, 3, 3, -1 }, { 5, 4, 4, -1 } };
// A -1 marks a value the model lacks. Value 2 of model 16 has no counterpart on model 17 and ends
// up as 0, while on model 18 it stays 2.
const ROW kControllerTable[] = { { 0, 0, 0, 0 }, { 1, 1, 1, 0 }, { 2, -1, 2, 0 }, { 3, -1, -1, 0 } };
// Model 17 has fewer values here, so 16's value 2 becomes 1 and its value 1 falls back to 0.
const ROW kCompressorKneeTable[] = { { 0, 0, 0, 0 }, { 1, -1, 1, 1 }, { 2, 1, 2, 2 }, { 3, -1, 3, 3 }, { 4, 2, 4, 4 } };
// Serves two effect types, 7 and 35. Value 11 of model 16 becomes 7 on model 17, 10 on model 18
// and 2 on models 20 and 21.
const ROW kThirteenRowTable[] = { { 0, 0, 0, 0 }, { 1, 1, 1, -1 }, { 2, 2, 2, -1 }, { 3, 3, 3, -1 }, { 4, 4, 4, -1 },
                                  { 5, -1, 5, -1 }, { 6, -1, 6, -1 }, { 7, 5, 7, 1 }, { 8, 6, 8, -1 }, { 9, -1, 9, -1 },
                                  { 10, -1, -1, -1 }, { 11, 7, 10, 2 }, { 12, 8, 11, 3 } };
// The last column holds no values at all, so a conversion to or from models 20 and 21 gives 0.
// Between the others, 16's value 10 becomes 6 on model 17 and 9 on model 18.
const ROW kMultiplexerTable[] = { { 0, 0, 0, -1 }, { 1, 1, 1, -1 }, { 2, 2, 2, -1 }, { 3, 3, 3, -1 }, { 4, -1, 4, -1 },
                                  { 5, -1, 5, -1 }, { 6, 4, 6, -1 }, { 7, 5, 7, -1 }, { 8, -1, 8, -1 }, { 9, -1, -1, -1 },
                                  { 10, 6, 9, -1 }, { 11, 7, 10, -1 } };


// Returns -1 for a model without a column, a value not listed, or a value the target lacks. Stored
// values are unsigned, so a -1 cell in the source column can never match.
template <size_t N>
int LookUp (const ROW (&table)[N], int value, uint8_t source, uint8_t target)
{
    const int from = FamilyModelColumn (source), to = FamilyModelColumn (target);
    if (from < 0 || to < 0)
        return -1;
    // The first matching row wins where a column repeats a value: in the cab table, 2 on model 17
    // gives 2 on model 16, though the next row holds a 2 as well.
    for (const auto& row : table)
        if (row[from] == value)
            return row[to];
    return -1;
}

bool IsLowModel (uint8_t m) { return m >= 16 && m <= 18; }

// The effect types whose layouts have an index table: the others keep every index.
bool HasLayoutTable (int type)
{
    // A type missing from this list passes its indexes through unchanged even between different
    // layout columns, so a type whose layouts differ must be listed here.
    switch (type)
    {
        case 2: case 3: case 10: case 12: case 13: case 60:
        case 7: case 8: case 9: case 14: case 15: case 16: case 17: case 18: case 19: case 20: case 21: case 22:
        case 23: case 24: case 25: case 26: case 31: case 33: case 34: case 35: case 36: case 37: case 39: case 40:
        case 41: case 42: case 43: case 44: case 45: case 46: case 47: case 48: case 49:
            return true;
        default:
            return false;
    }
}
bool IsEra3Model (uint8_t m) { return m >= 16 && m <= 21 && m != 19; }

// A bounds-checked view of the target values, which it neither owns nor copies. Reads outside the
// block give 0 and writes there are dropped, so the fix-ups can name parameters that a short block
// does not have.
class CHANNEL
{
public:
    CHANNEL (uint8_t target, uint8_t source, int targetSpace, int sourceSpace, int type,
             uint16_t* values, int count, const PresetFamilyInfo& family)
        : m_target (target), m_source (source), m_targetSpace (targetSpace), m_sourceSpace (sourceSpace),
          m_type (type), m_values (values), m_count (count), m_family (family) {}

    // Target index of a source parameter, -1 when it is absent on the target.
    int At (int sourceIndex) const
    {
        // Layouts without an index table return the source index unchecked, so the result is
        // tested against the block's size here.
        const int t = RemapParamIndex (m_target, m_source, m_targetSpace, m_sourceSpace, m_type, sourceIndex, m_family);
        return juce::isPositiveAndBelow (t, m_count) ? t : -1;
    }
    bool Has (int index) const { return juce::isPositiveAndBelow (index, m_count); }
    uint16_t Get (int index) const { return Has (index) ? m_values[index] : 0; }
    void Set (int index, int value)
    {
        if (Has (index))
            m_values[index] = (uint16_t) value;
    }
    // Fix-ups named by source index act on its target index.
    uint16_t GetSrc (int s) const { return Get (At (s)); }
    // The value is cast to 16 bits on the way in, so a caller has to cap anything that could pass
    // 65535.
    void SetSrc (int s, int value) { Set (At (s), value); }

    template <size_t N>
    void Table (int sourceIndex, const ROW (&table)[N])
    {
        // Reads the copied source value at its target index and replaces it, with 0 for a value
        // that has no counterpart. A second pass would translate an already translated value: 11
        // from model 16 becomes 7 on model 17, and 7 would then become 5.
        const int t = At (sourceIndex);
        if (t < 0)
            return;
        const int v = LookUp (table, m_values[t], m_source, m_target);
        m_values[t] = (uint16_t) (v < 0 ? 0 : v);
    }

private:
    uint8_t m_target, m_source;
    int m_targetSpace, m_sourceSpace, m_type;
    uint16_t* m_values;
    int m_count;
    const PresetFamilyInfo& m_family;
};

// Moves a position on a logarithmic scale to one that starts a decade lower. With base 1000, scale
// 0.25 and divisor 1 the result is (3x + 1) / 4 of full range, so 0 becomes 16384 and 65534 stays.
// With base 100, scale 1 and divisor 3 it is (2x + 1) / 3, so 0 becomes 21845.
uint16_t Rescale (uint16_t v, double base, float scale, float divisor)
{
    const float x = float (v) * (1.0f / 65534.0f);
    const float inner = float (std::pow (base, (double) x) * 0.001 * 10000.0);
    const float r = std::log10 (inner) * scale / divisor * 65534.0f + 0.5f;
    // The limit comes before the cast because converting a float outside the 16-bit range is
    // undefined.
    return (uint16_t) juce::jlimit (0.0f, 65535.0f, r);
}

// The same idea over a single decade: the result is (x + 1) / 2 of full range, so 0 becomes 32767
// and 65534 stays as it is.
uint16_t RescalePitch (uint16_t v)
{
    const float x = float (v) * (1.0f / 65534.0f);
    const float inner = float (std::pow (10.0, (double) x) * 2000.0 * 0.005);
    const float r = std::log10 (inner) * 0.5f * 65534.0f + 0.5f;
    return (uint16_t) juce::jlimit (0.0f, 65535.0f, r);
}

// True only when going up across the border, which lies one space later on model 18: up to 323 on
// the source and from 324 on the target, or 324 and 325 for model 18. The opposite direction gets
// no rescaling.
bool SpaceRule (uint8_t target, uint8_t source, int targetSpace, int sourceSpace)
{
    return IsLowModel (source) && sourceSpace <= (source == 18 ? 324 : 323)
        && IsLowModel (target) && targetSpace >= (target == 18 ? 325 : 324);
}

// Entry 0 is the modifier's source, 8 the block it acts on and 9 that block's parameter. The three
// are cleared together whenever one cannot be carried over, so no modifier is left pointing at
// something the target lacks.
void FixModifier (CHANNEL& ch, uint8_t target, uint8_t source, int targetSpace, int sourceSpace, const PresetGrid* grid,
                  const PresetFamilyInfo& family)
{
    // Located through the index map once; an entry absent on the target is -1, which then reads as
    // 0 and ignores writes.
    const int t0 = ch.At (0), t8 = ch.At (8), t9 = ch.At (9);
    auto clear = [&] { ch.Set (t0, 0); ch.Set (t8, 0); ch.Set (t9, 0); };
    // Sources are numbered alike within one model column; between columns they go through
    // the family's source table (none is held for the unit's models: no match).
    const int from = FamilyModelColumn (source), to = FamilyModelColumn (target);
    bool matched = true;
    if (from != to)
    {
        const int v = ch.Has (t0) ? family.LookUpValue (3, from, to, ch.Get (t0)) : -1;
        matched = v >= 0;
        if (matched)
            ch.Set (t0, v);
    }
    const int block = ch.Get (t8);
    if (! matched)
        clear();
    else if (block != 0)
    {
        const int type = family.GetEffectType (block);
        const bool gridBlock = type >= 7 && type <= 55;
        // Only types 7 to 55 are looked for on the grid. Other types, and calls without a grid,
        // skip that test.
        if (ch.Get (t0) == 0 || (grid != nullptr && gridBlock && ! grid->ContainsEffect (block)))
            clear();
        else
        {
            int param = ch.Get (t9);
            // The value stored is itself a parameter index, so it has to move with the layout of
            // the block it points at. For these four types the layout depends on the model; other
            // types keep the number and rely on the count check below.
            if (type == 10 || type == 12 || type == 13 || type == 60)
                param = RemapParamIndex (target, source, targetSpace, sourceSpace, type, param, family);
            if (param < 0 || param >= family.GetParamCount (target, block))
                clear();
            else
                ch.Set (t9, param);
        }
    }
    // Done whether or not the modifier was cleared. These are target positions, not source ones.
    if (target == 16 && source != 16)
    {
        ch.Set (21, 0xFFFE);
        ch.Set (22, 0xFFFE);
    }
}

void FixCabinet (CHANNEL& ch, uint8_t target, uint8_t source, int targetSpace, int sourceSpace)
{
    for (int i = 0; i < 4; ++i)
    {
        if (IsEra3Model (source) && IsEra3Model (target))
            ch.Table (i, kCabTypeTable);
        else
            ch.SetSrc (i, 0);
    }
    // Capped at 6553 before the multiplication: 6553 gives 65530, which fits in 16 bits, while
    // 6554 would give 65540 and wrap round to 4.
    if (source == 16 && sourceSpace > 294 && (target == 17 || target == 18))
        for (int i : { 16, 17 })
            ch.SetSrc (i, juce::jmin<int> (ch.GetSrc (i), 6553) * 10);
    // The inverse of the step above, with the remainder dropped: 25 becomes 2.
    if ((source == 17 || source == 18) && target == 16 && targetSpace > 294)
        for (int i : { 16, 17 })
            ch.SetSrc (i, ch.GetSrc (i) / 10);
    if ((source == 16 && (target == 17 || target == 18)) || (target == 16 && (source == 17 || source == 18)))
    {
        ch.SetSrc (70, 0);
        ch.SetSrc (71, 0);
    }
    if (target == 16 && (source == 17 || source == 18))
    {
        ch.Set (26, 1);
        ch.Set (27, 1);
    }
    for (int i = 85; i <= 88; ++i)
    {
        const int t = ch.At (i);
        if (t < 0)
            continue;
        int v = ch.Get (t);
        // Makes room for values inserted in space 315, and the next step does the same for space
        // 320. The second works on numbers the first has already shifted, so they stay in this
        // order: going from 310 to 320, a 20 becomes 21 and then 23.
        if (sourceSpace < 315 && targetSpace >= 315)
            v += (v >= 20 && v <= 28) ? 1 : (v >= 29 && v <= 38) ? 2 : 0;
        if (sourceSpace < 320 && targetSpace >= 320)
            v += (v >= 1 && v <= 4) ? 1 : (v >= 5 && v <= 42) ? 2 : 0;
        // Takes value 13 out of the list: 13 falls back to 0 and higher values move down by one.
        // It comes after the shifts above, so from space 319 to 320 a 12 first becomes 14 and then
        // 13.
        if (target == 17 && targetSpace >= 318 && targetSpace <= 321 && (source == 16 || source == 18) && sourceSpace == 319)
            v = v == 13 ? 0 : v > 13 ? v - 1 : v;
        ch.Set (t, v);
    }
}

void FixDelay (CHANNEL& ch, uint8_t target, uint8_t source, int targetSpace, int sourceSpace)
{
    // Doubling stops at the top of the range: 20000 becomes 40000, but 40000 has its high bit set
    // and becomes 65535 instead of wrapping.
    auto twice = [&ch] (int s)
    {
        const uint16_t v = ch.GetSrc (s);
        ch.SetSrc (s, (v & 0x8000) ? 0xFFFF : v * 2);
    };
    if (target == 17 && targetSpace <= 265 && (source == 16 || source == 18))
    {
        // These are source indexes, which differ by source model; SetSrc finds the place on the
        // target.
        twice (source == 16 ? 2 : 12);
        twice (source == 16 ? 26 : 30);
    }
    if (source == 17 && sourceSpace <= 265 && (target == 18 || (target == 16 && targetSpace >= 281)))
        for (int s : { 8, 26 })
            ch.SetSrc (s, ch.GetSrc (s) / 2);
}

void FixPedalFunctions (CHANNEL& ch, uint8_t target, uint8_t source, int targetSpace, int sourceSpace,
                        const PresetFamilyInfo& family)
{
    int sourceMajor = 0, sourceMinor = 0, targetMajor = 0, targetMinor = 0;
    const bool versions = PresetTranslatorEra3::GetFirmwareOfSpace (source, sourceSpace, sourceMajor, sourceMinor)
                       && PresetTranslatorEra3::GetFirmwareOfSpace (target, targetSpace, targetMajor, targetMinor);
    for (int base : { 0, 216 })
        for (int i = 0; i < 25; ++i)
        {
            if (ch.Get (base + i) != 4)
                continue;
            const bool firstList = ch.Get (base + 24 + i) == 0;
            const int function = base + 72 + 6 * i;
            int index = -1;
            // The function number is translated in two steps, from the source firmware's numbering
            // to an intermediate id and from there to the target's. If the firmware of either
            // space is unknown, index stays -1 and the entry is switched to 0.
            if (versions)
            {
                const int block = family.MapPedlFunctionId (source, sourceMajor, sourceMinor, firstList, 0, ch.Get (function));
                index = family.MapPedlFunctionId (target, targetMajor, targetMinor, firstList, 1, block);
            }
            if (index < 0)
                ch.Set (base + i, 0);
            else
                ch.Set (function, index);
        }
}

// Each of the ten slots is a triple at k, 10 + k and 20 + k, for example 3, 13 and 23. A slot with
// 0 at k is left as it stands.
void FixPerformance (CHANNEL& ch, uint8_t target, uint8_t source, int targetSpace, int sourceSpace,
                     const PresetFamilyInfo& family)
{
    for (int k = 0; k < 10; ++k)
    {
        if (ch.Get (k) == 0)
            continue;
        const int block = ch.Get (10 + k);
        int param = -1;
        // As in a modifier, the stored value is a parameter index of another block, so it is
        // remapped with that block's type rather than this one's. The grid is not consulted here.
        if (family.IsValidBlockId (target, block))
            param = RemapParamIndex (target, source, targetSpace, sourceSpace, family.GetEffectType (block), ch.Get (20 + k),
                                     family);
        if (param < 0)
        {
            ch.Set (k, 0);
            ch.Set (10 + k, 0);
            ch.Set (20 + k, 0);
        }
        else
            ch.Set (20 + k, param);
    }
}
} // namespace

// The numbers match the column order of the ROW tables. Models 20 and 21 share a column, and -1
// means that the model cannot be converted.
int FamilyModelColumn (uint8_t model)
{
    switch (model)
    {
        case 16: return 0;
        case 17: return 1;
        case 18: return 2;
        case 20: case 21: return 3;
        default: return -1;
    }
}

// Two layouts of a type are the same when their columns are equal, so a column number means
// something only within one effect type. Types 2 and 3 have one layout per model column, four
// types split further, and the rest know just two layouts.
int ParamLayoutColumn (uint8_t model, int space, int effectType)
{
    if (effectType == 2 || effectType == 3)
        return FamilyModelColumn (model);
    if (effectType == 10 || effectType == 12 || effectType == 13 || effectType == 60)
    {
        switch (model)
        {
            case 16: return 0;
            case 17: return 1;
            // Model 18 changed layout within its own firmware: 297 and 298 give different columns,
            // so indexes are remapped even when source and target are both model 18.
            case 18: return space <= 297 ? 2 : 3;
            case 20: return 4;
            case 21: return 5;
            default: return -1;
        }
    }
    if (IsLowModel (model))
        return 0;
    return model == 20 || model == 21 ? 1 : -1;
}

// Lets ConvertBlockParams give up before it writes. It fails when a model has no column, or when
// the layouts differ for a listed type and the family holds no index table for it.
bool IsBlockLayoutCarried (uint8_t target, uint8_t source, int targetSpace, int sourceSpace, int effectType,
                           const PresetFamilyInfo& family)
{
    const int to = ParamLayoutColumn (target, targetSpace, effectType);
    const int from = ParamLayoutColumn (source, sourceSpace, effectType);
    if (to < 0 || from < 0)
        return false;
    return to == from || ! HasLayoutTable (effectType) || family.HasParamIndexTable (effectType);
}

bool IsBlockLayoutCarried (uint8_t target, uint8_t source, int targetSpace, int sourceSpace, int effectType)
{
    return IsBlockLayoutCarried (target, source, targetSpace, sourceSpace, effectType, Era3PresetFamilyInfo::Get());
}

int RemapParamIndex (uint8_t target, uint8_t source, int targetSpace, int sourceSpace, int effectType, int sourceIndex,
                     const PresetFamilyInfo& family)
{
    const int to = ParamLayoutColumn (target, targetSpace, effectType);
    const int from = ParamLayoutColumn (source, sourceSpace, effectType);
    if (to < 0 || from < 0 || sourceIndex < 0)
        return -1;
    // No upper bound is checked on this path, so the caller has to compare the result with the
    // target's parameter count.
    if (to == from || ! HasLayoutTable (effectType))
        return sourceIndex;
    // Without the type's table no row holds the index: it has no counterpart we can vouch for.
    return family.HasParamIndexTable (effectType) ? family.LookUpParamIndex (effectType, from, to, sourceIndex) : -1;
}

int RemapParamIndex (uint8_t target, uint8_t source, int targetSpace, int sourceSpace, int effectType, int sourceIndex)
{
    return RemapParamIndex (target, source, targetSpace, sourceSpace, effectType, sourceIndex, Era3PresetFamilyInfo::Get());
}

// Returns without touching the target when an array is missing, the target is empty or the layout
// cannot be carried. A source count of 0 copies nothing, yet the fix-ups still run on what the
// target already holds.
void ConvertBlockParams (uint8_t target, uint8_t source, int targetSpace, int sourceSpace, int blockId,
                         int sourceCount, const uint16_t* sourceValues, uint16_t* targetValues, int targetCount,
                         const PresetGrid* targetGrid, const PresetFamilyInfo& family)
{
    if (sourceValues == nullptr || targetValues == nullptr || targetCount <= 0)
        return;
    const int type = family.GetEffectType (blockId);
    if (! IsBlockLayoutCarried (target, source, targetSpace, sourceSpace, type, family))
        return;
    for (int i = 0; i < sourceCount; ++i)
    {
        const int t = RemapParamIndex (target, source, targetSpace, sourceSpace, type, i, family);
        // Values without a place on the target are dropped, and a source longer than the target
        // cannot write past its end.
        if (juce::isPositiveAndBelow (t, targetCount))
            targetValues[t] = sourceValues[i];
    }

    CHANNEL ch (target, source, targetSpace, sourceSpace, type, targetValues, targetCount, family);
    const bool spaceRule = SpaceRule (target, source, targetSpace, sourceSpace);
    switch (type)
    {
        case 2:
            // The parameter sits at 158 on model 16 and at 110 elsewhere. This is the source's
            // index, which Table maps to the target.
            ch.Table (source == 16 ? 158 : 110, kControllerTable);
            break;
        case 3:
            FixModifier (ch, target, source, targetSpace, sourceSpace, targetGrid, family);
            break;
        case 7:
            if (IsLowModel (source))
                ch.Table (10, kThirteenRowTable);
            if ((target == 17 && targetSpace <= 317) || (source == 17 && sourceSpace <= 317))
                ch.Table (5, kCompressorKneeTable);
            break;
        case 10:
        {
            // Target positions, one per model, with none for model 20. Only a 0 is replaced, so a
            // value that came over from the source is kept.
            const int word = target == 16 ? 139 : target == 17 ? 141 : target == 18 ? 144 : target == 21 ? 145 : -1;
            if (word >= 0 && ch.Has (word) && ch.Get (word) == 0)
                ch.Set (word, 0xFFFE);
            // Also target positions, because the layouts of type 10 put them in different places.
            // The value 50 is looked for only when the conversion crosses the border in SpaceRule.
            const int typeParam = target == 17 ? 6 : target == 18 ? 10 : 0;
            const int gainParam = target == 17 ? 70 : target == 18 ? 74 : 68;
            if (spaceRule && ch.Get (typeParam) == 50)
                ch.Set (gainParam, 25);
            break;
        }
        case 11:
            FixCabinet (ch, target, source, targetSpace, sourceSpace);
            break;
        case 12:
            // Index 43 is reset only if the source has it; otherwise the target's own value there
            // stays.
            if (target == 17 && sourceCount > 43)
                ch.SetSrc (43, 0);
            break;
        case 13:
            FixDelay (ch, target, source, targetSpace, sourceSpace);
            break;
        case 23:
            if (sourceSpace <= 322 && IsLowModel (target) && targetSpace >= 323)
            {
                const int t = ch.At (57);
                // A value of 0 becomes 32767, so the old range fills the upper half of the new
                // one.
                if (t >= 0)
                    ch.Set (t, RescalePitch (ch.Get (t)));
            }
            break;
        case 35:
            ch.Table (5, kThirteenRowTable);
            if (spaceRule)
                ch.SetSrc (1, Rescale (ch.GetSrc (1), 1000.0, 0.25f, 1.0f));
            break;
        case 41: case 42: case 43: case 44: case 45:
            // The three-digit base covers two decades, hence the divisor of 3 once one more is
            // added.
            if (spaceRule)
                ch.SetSrc (3, Rescale (ch.GetSrc (3), 100.0, 1.0f, 3.0f));
            break;
        case 54:
            ch.Table (0, kMultiplexerTable);
            break;
        case 57:
            FixPedalFunctions (ch, target, source, targetSpace, sourceSpace, family);
            break;
        case 58:
            FixPerformance (ch, target, source, targetSpace, sourceSpace, family);
            break;
        default:
            break;
    }
}

void ConvertBlockParams (uint8_t target, uint8_t source, int targetSpace, int sourceSpace, int blockId,
                         int sourceCount, const uint16_t* sourceValues, uint16_t* targetValues, int targetCount,
                         const PresetGrid* targetGrid)
{
    ConvertBlockParams (target, source, targetSpace, sourceSpace, blockId, sourceCount, sourceValues, targetValues,
                        targetCount, targetGrid, Era3PresetFamilyInfo::Get());
}
