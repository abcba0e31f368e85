#pragma once

#include "model/layout/VersionControl.h"

#include <juce_graphics/juce_graphics.h>

#include <vector>

class PageLayout;

/** One control of an editor page as the layout file describes it: its label, the
    parameter it is bound to, its control type and its place. Owned by the page,
    variant or table that lists it; read by the control factory. Message thread. */
class EditorControl : public VersionControl
{
public:
    static constexpr uint16_t noParameter = 0xFFFF;

    EditorControl() = default;
    ~EditorControl() override = default;

    /** False without a controlling parameter or values; else whether the value is listed. */
    bool MatchesControllingValue (int16_t value) const;

    /** The block the control is bound to: its own effect id when it has one, else the page's. */
    uint16_t GetBoundEffectId (uint16_t pageBlockId) const;

    /** Where the control sits on a page placed by the layout (null: origin 0, 0). An exact
        position ignores the offsets; a grid position takes the mixer grid for controls of
        the page's mixer list and the parameter grid otherwise, plus the offsets. */
    juce::Point<int> GetPosition (const PageLayout* layout, bool inMixerList) const;

    juce::String name;   // may hold line breaks
    juce::String nameLong;

    bool hasEffectId = false;
    uint16_t effectId = 0;

    bool hasParameter = false;
    uint16_t parameterId = noParameter;

    // When absent the control edits the modifier of its own parameter.
    bool hasModifierParameter = false;
    uint16_t modifierParameterId = noParameter;

    bool dynamicParamInfo = false;
    int controlType = 0;   // 1..117; 0 = none

    int row = -1;
    int col = -1;
    bool hasOffsetX = false, hasOffsetY = false;
    int offsetX = 0, offsetY = 0;

    bool positionExact = false;
    int exactX = 0, exactY = 0;

    bool hasControllingParameter = false;
    uint16_t controllingParameterId = noParameter;
    juce::StringArray controllingStrValues;
    std::vector<int16_t> controllingValues;

    std::vector<uint16_t> lockParameters;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (EditorControl)
};
