#pragma once

#include "model/layout/EditorControl.h"

/** The editor control of this device family: graph, marker, label and message
    settings that the control factory reads for particular control types. */
class Vort3EditorControl : public EditorControl
{
public:
    static constexpr int knobForward = 0, knobReverse = -1, knobBipolar = 1;

    Vort3EditorControl() = default;

    /** The parameter the control is bound to: parameterId + parameterOffset. */
    uint16_t GetBoundParameterId() const;

    /** The parameter whose modifier the control edits. */
    uint16_t GetBoundModifierParameterId() const;

    std::vector<int32_t> graphIndexes;
    bool graphOScope = false;
    bool graphConcatenate = false;
    uint16_t graphMarkerX = noParameter;
    uint16_t graphMarkerY = noParameter;
    float minDb = 0.0f, maxDb = 0.0f;
    bool useMarker = false;
    uint32_t markerColour = 0;

    int sectionLabelColCount = 0;
    int sectionLabelPixelCount = 0;

    // Only for labelAttributed controls.
    juce::String text;
    int width = 0, height = 0;

    int separatorHeight = 0;
    int knobDirection = knobForward;
    juce::String disabledText;
    int message = -1;   // a message number, -1 = none

    bool hasSecondaryParameter = false;
    uint16_t secondaryParameterId = noParameter;

    bool dynamicParamId = false;
    uint16_t dynamicParameterId = 0;   // parameterId + parameterOffset when dynamicParamId
    uint16_t parameterOffset = 0;

    bool hasLabelColour = false;
    uint32_t labelColour = 0;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (Vort3EditorControl)
};
