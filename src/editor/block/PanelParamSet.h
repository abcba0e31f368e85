#pragma once

#include "device/family/DeviceRecords.h"

class EffectManager;
class VEXLEffectParam;

/** The parameter message a dialog's or tool panel's control asks for with its last change
    code: knobs, faders and slider bars send action 82 with where they stand (0..1, never the
    number their readout shows), toggles 82 with 1 or 0, drop-downs action 9 with the chosen
    item, other controls 9 with their device value; steps actions 10 to 13 and a reset 15; a
    typed value action 9 over the unit multiplier of `valueListEffectId`'s definition of the
    parameter. `set` keeps its block and parameter; false (nothing to send) for the other
    codes. Message thread. */
bool PanelParamSet (VEXLEffectParam& control, const EffectManager* effects, uint16_t valueListEffectId, PARAM_SET& set,
                    bool& coalesce);
