#pragma once

#include "model/layout/EditorControl.h"

/** A skin image drawn on an editor page, optionally only for some values of a
    controlling parameter. Owned by its page. */
class EditorImage : public VersionControl
{
public:
    EditorImage() = default;

    juce::String image;   // the skin image's name
    float x = 0.0f, y = 0.0f, width = 0.0f, height = 0.0f;

    bool hasControllingParameter = false;
    uint16_t controllingParameterId = EditorControl::noParameter;
    juce::StringArray controllingStrValues;
    std::vector<int16_t> controllingValues;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (EditorImage)
};
