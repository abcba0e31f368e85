#pragma once

#include "device/family/DeviceRecords.h"

#include <juce_events/juce_events.h>

#include <memory>
#include <vector>

class EffectManager;
class VEXLEffectParam;

/** The parameter message a tool panel's control asks for with its last change code: knobs,
    sliders and toggles send action 82 with their normalised value, drop-downs action 9 with
    the chosen item, steps actions 10 to 13, a reset 15, a typed value action 9 over the
    parameter's unit multiplier. `set` keeps its block and parameter; false (nothing to send)
    for the other codes. Message thread. */
bool ToolPanelParamSet (VEXLEffectParam& control, const EffectManager* effects, PARAM_SET& set, bool& coalesce);

using ToolPanelControls = std::vector<std::unique_ptr<VEXLEffectParam>>;

/** The control that sent the change, or null when it is none of them. */
VEXLEffectParam* FindChangedControl (const ToolPanelControls& controls, juce::ChangeBroadcaster* source);
/** The first control of that parameter, or null. */
VEXLEffectParam* FindControlOfParam (const ToolPanelControls& controls, int paramId);
/** Whether a control has its value editor open (Escape and clicks then belong to it). */
bool IsAnyControlEditingText (const ToolPanelControls& controls);
