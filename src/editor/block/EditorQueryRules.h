#pragma once

#include "model/catalogue/EffectValueSet.h"

#include <juce_core/juce_core.h>

class VEXLEffectParam;

/*  Which device query the block editor's polling sends for a control, the corrections a
    value reply needs before it is stored, and how graph replies become points. Pure; any
    thread. */

enum EDITOR_VALUE_QUERY
{
    EVQ_NONE = 0,
    EVQ_VALUE = 26,     // value and display text
    EVQ_VALUE_EX = 27   // value and two integers
};

/** What the value pass asks of parameter `paramId` of a block of `effectType`, for a
    control of `paramType` (1 = stepped) that is a drop-down without an enabled
    modifier or not. Parameters a type serves itself (above its own range) are never
    asked for. */
EDITOR_VALUE_QUERY ChooseValueQuery (int effectType, int paramId, int paramType, bool plainDropDown);

/** The position a value reply of `effectType` carries once corrected: Cabinet slot
    numbers arrive 1-based as text, the Looper's times as the float's whole part, the
    Pitch Shifter's key as a note name. `position` when no correction applies. */
int CorrectedReplyPosition (int effectType, int paramId, int position, float value, const juce::String& text);

/** The Realtime Analyzer's reply points are powers: -110..+10 dB onto 0..1. */
float AnalyserPointToProportion (float power);

/** How many of a graph reply's `count` points to show: an analyser asks for
    32 << its resolution parameter, but a reply may hold fewer (issue 36), so never more
    than the reply held. */
int GraphPointCount (bool analyser, int resolution, int count);

/** Whether a control bound to a controlling parameter shows, given that parameter's
    stored value (none: hidden): while the value's text contains one of the control's
    texts when it lists texts, else as its value list says. */
bool IsControlShownFor (const VEXLEffectParam& control, const PARAM_VALUE* controlling);
