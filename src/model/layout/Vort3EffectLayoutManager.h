#pragma once

#include "model/layout/EffectLayoutManager.h"

/** The layout manager of this device family: effect types come from the family's
    block-id table and parameter names from its parameter name tables. */
class Vort3EffectLayoutManager : public EffectLayoutManager
{
public:
    Vort3EffectLayoutManager() = default;

    /** The live family's effect type of the block id; 0 when the id has none. */
    int GetEffectTypeForId (uint16_t effectId) const override;

    /** The parameter id of a layout name; -1 when the name is unknown, the type has no
        table, or the type is not an effect type at all (an effect id without a type
        gives type 0), so that such a control binds nothing. */
    int LookupParameterId (int effectType, const juce::String& name) const override;

    /** Reads one EditorControl element (Vort3EffectLayoutManagerReader.cpp): a control
        survives when its type needs no parameter, or its type and parameter are known. */
    std::unique_ptr<EditorControl> CreateEditorControl (int effectType, const juce::XmlElement& element) override;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (Vort3EffectLayoutManager)
};
