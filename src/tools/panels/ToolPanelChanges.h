#pragma once

#include "device/family/DeviceRecords.h"

class EffectManager;
class VEXLEffectParam;

/** The parameter message a tool panel's control asks for with its last change code: knobs,
    sliders and toggles send action 82 with their normalised value, drop-downs action 9 with
    the chosen item, steps actions 10 to 13, a reset 15, a typed value action 9 over the
    parameter's unit multiplier. `set` keeps its block and parameter; false (nothing to send)
    for the other codes. Message thread. */
bool ToolPanelParamSet (VEXLEffectParam& control, const EffectManager* effects, PARAM_SET& set, bool& coalesce);
