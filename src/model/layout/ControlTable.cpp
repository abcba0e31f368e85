/*
 * Decides whether a value meets a layout condition and keeps the condition lists free of
 * duplicates, with the rule in free functions so that it is not tied to tables.
 */
#include "model/layout/ControlTable.h"

#include <algorithm>

bool LayoutConditions::Matches (uint16_t conditionParameterId, const std::vector<int16_t>& values,
                                int16_t value)
{
    // Tested before the empty list, which would otherwise make an element without a condition
    // parameter match.
    if (conditionParameterId == EditorControl::noParameter)
        return false;
    if (values.empty())
        return true;
    return std::find (values.begin(), values.end(), value) != values.end();
}

void LayoutConditions::AddUnique (std::vector<int16_t>& values, int16_t value)
{
    if (std::find (values.begin(), values.end(), value) == values.end())
        values.push_back (value);
}

bool ControlTable::MatchesConditionValue (int16_t value) const
{
    return LayoutConditions::Matches (conditionParameterId, conditionValues, value);
}

void ControlTable::AddConditionValue (int16_t value)
{
    LayoutConditions::AddUnique (conditionValues, value);
}
