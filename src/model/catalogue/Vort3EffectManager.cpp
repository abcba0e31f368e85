/*
 * Adapts the shared effect catalogue to one device: it decodes definition replies into records for
 * the base class to store, maps repeated parameters onto one value list and composes the display
 * names of modifiers. GetModifierName takes its source text through the folding GetValueList, so
 * it follows the same mapping.
 */
#include "model/catalogue/Vort3EffectManager.h"

#include "core/ByteReader.h"
#include "device/family/BlockIds.h"

namespace
{
    // Both ends are inclusive. Parameter 6985 of effect 1 lies between two ranges and keeps its
    // own id.
    struct FoldRange { uint16_t effectId, first, last; };
    // Foot-controller and pedal pages repeat one parameter block many times over.
    constexpr FoldRange kFolds[] = {
        { 199, 0, 107 }, { 199, 972, 1079 }, { 200, 0, 23 }, { 200, 216, 239 },
        { 1, 6979, 6984 }, { 1, 6986, 7009 }, { 1, 7010, 7033 },
    };
}

Vort3EffectManager::Vort3EffectManager() : EffectManager (3, 32) {}

// For effect 199, parameter 1000 falls in 972 to 1079 and becomes 972; an id outside the ranges
// comes back unchanged.
uint16_t Vort3EffectManager::FoldParamId (uint16_t effectId, uint16_t paramId)
{
    for (auto& f : kFolds)
        if (f.effectId == effectId && paramId >= f.first && paramId <= f.last)
            return f.first;
    return paramId;
}

EffectValueListPtr Vort3EffectManager::GetValueList (uint16_t effectId, uint16_t paramId) const
{
    return EffectManager::GetValueList (effectId, FoldParamId (effectId, paramId));
}

bool Vort3EffectManager::AddParamDefinition (uint16_t effectId, uint16_t paramId, const juce::MemoryBlock& reply)
{
    PARAM_DEFINITION d;
    uint16_t callEffectId = 0;
    const auto size = reply.getSize();
    // Both layouts carry the same fields in the same order. The 36-byte one has four extra bytes
    // after the high limit, so the multiplier starts at offset 20 instead of 16.
    if (size == 32 || size == 36)
    {
        const bool wide = size == 36;
        ByteReader in (reply.getData(), size);
        uint32_t nameWord = 0;
        in.Skip (4);
        in.ReadU32 (d.bits);
        in.ReadFloat (d.lowLimit);
        in.ReadFloat (d.highLimit);
        if (wide)
            in.Skip (4);
        in.ReadFloat (d.multiplier);
        in.ReadFloat (d.resolution);
        in.ReadU32 (nameWord);
        in.ReadU16 (d.flags);
        // Of the name word only its being non-zero is kept, as the top flag bit: flags 0x0003
        // become 0x8003.
        if (nameWord != 0)
            d.flags |= 0x8000;
        d.paramId = paramId;
        callEffectId = effectId;
    }

    // Replaces the limit taken from the reply, so it must come after the decoding.
    if (GetEffectType (callEffectId) == 3 && d.paramId == 17)
        d.highLimit = 4.0f;

    return StoreParamDefinition (callEffectId, d);
}

bool Vort3EffectManager::GetModifierName (uint16_t modifierId, const EffectLayoutManager* layouts,
                                          juce::String& out) const
{
    // Numbers start at 1 for block 3 and are padded to two digits, so block 5 gives "03".
    const auto number = juce::String::formatted ("%0.2d", (int) modifierId - 2);
    juce::String source ("Not Used"), block, parameter;

    PARAM_VALUE value;
    // A missing or zero source leaves "Not Used" and skips the target lookup, so the result is
    // just "03 : Not Used".
    if (FindParameter (modifierId, 0, 0, value) && value.intValue != 0)
    {
        if (auto list = GetValueList (modifierId, 0))
            list->GetString (value.intValue, source);

        // Parameter 8 holds the target block and parameter 9 the target parameter within it. Each
        // part is optional, and a full name reads "03 : source : block (parameter)".
        PARAM_VALUE target;
        if (FindParameter (modifierId, 8, 0, target))
        {
            const auto targetId = (uint16_t) target.intValue;
            GetBlockName (targetId, block, false);
            PARAM_VALUE targetParam;
            if (FindParameter (modifierId, 9, 0, targetParam))
                GetParameterDisplayName (targetId, (uint16_t) targetParam.intValue, false, layouts, parameter);
        }
    }

    out = number + " : " + source;
    if (block.isNotEmpty())
        out << " : " << block;
    if (parameter.isNotEmpty())
        out << " (" << parameter << ")";
    return true;
}
