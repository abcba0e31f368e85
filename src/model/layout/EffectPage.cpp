/*
 * Tests whether a page suits a parameter value or a type name; the value-list rules are left to
 * LayoutConditions.
 */
#include "model/layout/EffectPage.h"

bool EffectPage::MatchesConditionValue (int16_t value) const
{
    return LayoutConditions::Matches (conditionParameterId, conditionValues, value);
}

void EffectPage::AddConditionValue (int16_t value)
{
    LayoutConditions::AddUnique (conditionValues, value);
}

bool EffectPage::MatchesType (const juce::String& typeName) const
{
    // A page with the text "Delay" matches "MultiDelay" and "Delay" but not "Reverb".
    return typeContains.isEmpty() || typeName.contains (typeContains);
}
