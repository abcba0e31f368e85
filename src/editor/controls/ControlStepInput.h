#pragma once

#include "model/catalogue/VEXLEffectParam.h"

#include <juce_gui_basics/juce_gui_basics.h>

/*  The step input the readout-like controls share: arrow keys and the wheel turned into
    step change codes. Stateless; message thread. */

/** Up or Right: 5 (6 with Ctrl); Down or Left: 7 (8 with Ctrl); PCC_NONE for any other key. */
PARAM_CHANGE_CODE ArrowKeyStepCode (const juce::KeyPress& key);

/** When the binding's wheel is on, sends its step code: up for a positive vertical delta,
    the other way when the wheel is reversed. */
void SendWheelStep (VEXLEffectParam& binding, const juce::MouseWheelDetails& wheel);
