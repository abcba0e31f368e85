#pragma once

#include "model/layout/EditorControl.h"

#include <memory>

/** A column of controls that the layout reader has already given exact positions,
    optionally shown only for some values of a condition parameter. Owned by its
    page. Message thread. */
class ControlTable : public VersionControl
{
public:
    ControlTable() = default;

    /** False without a condition parameter; true for an empty value list; else whether
        the value is listed. */
    bool MatchesConditionValue (int16_t value) const;

    /** Adds a condition value unless it is listed already. */
    void AddConditionValue (int16_t value);

    std::vector<std::unique_ptr<EditorControl>> controls;
    uint16_t effectId = 0;
    uint16_t conditionParameterId = EditorControl::noParameter;
    std::vector<int16_t> conditionValues;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ControlTable)
};

namespace LayoutConditions
{
    /** The shared rule of tables and pages. */
    bool Matches (uint16_t conditionParameterId, const std::vector<int16_t>& values, int16_t value);

    /** Appends the value unless it is present. */
    void AddUnique (std::vector<int16_t>& values, int16_t value);
}
