#pragma once

#include "model/catalogue/EffectManager.h"

/** The catalogue of the third-generation flagship device: modifier blocks 3 to 34,
    the definition reply layouts and the folding of repeated parameter ranges. */
class Vort3EffectManager final : public EffectManager
{
public:
    Vort3EffectManager();

    bool AddParamDefinition (uint16_t effectId, uint16_t paramId, const juce::MemoryBlock& reply) override;
    EffectValueListPtr GetValueList (uint16_t effectId, uint16_t paramId) const override;
    bool GetModifierName (uint16_t modifierId, const EffectLayoutManager* layouts, juce::String& out) const override;
    /** Writes nothing: the device keeps its modifiers itself. */
    bool WriteModifierCsv (const juce::File&) const override { return false; }

    /** The parameter id whose definition (effectId, paramId) shares. */
    static uint16_t FoldParamId (uint16_t effectId, uint16_t paramId);

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (Vort3EffectManager)
};
