#pragma once

#include "model/layout/EditorControl.h"

/** A rounded frame drawn on an editor page, optionally only for some values of a
    controlling parameter. Owned by its page. */
class EditorField : public VersionControl
{
public:
    EditorField() = default;

    float x = 0.0f, y = 0.0f, width = 0.0f, height = 0.0f;
    float radius = 0.0f;
    float strokeWidth = 0.0f;
    uint32_t strokeColour = 0;   // ARGB

    bool hasControllingParameter = false;
    uint16_t controllingParameterId = EditorControl::noParameter;
    juce::StringArray controllingStrValues;
    std::vector<int16_t> controllingValues;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (EditorField)
};
