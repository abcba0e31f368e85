#pragma once

#include "device/family/DeviceRecords.h"
#include "device/manager/Vort3ComponentComm.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <functional>

class VEXLEffectParam;

/** Kinds of control a performance slot can take: 1 knob or fader, 2 drop-down, 7 toggle
    or painted button, 0 anything else. */
int PerformControlKindOf (VEXLEffectParam* control);

/** The control an assignment is about, as the editor found it. */
struct PERFORM_CANDIDATE
{
    int kind = 0;
    int blockId = 0;
    int paramId = 0;
    juce::String name;
};

/** The slot record for a candidate: false (nothing written) for no kind, the Ten-Tap
    Delay's learn button and the editor's pseudo parameters (ids at or above the block
    type's parameter count). Label 1 names the block (inputs and outputs by their table
    name, others from their block state with the instance number), label 2 the control;
    both are cut to 15 characters. `stateOf` answers the device manager's block state. */
bool BuildPerformAssignment (int slot, bool global, const PERFORM_CANDIDATE& candidate,
                             const std::function<bool (int, BLOCK_STATE&)>& stateOf, PERFORM_ASSIGNMENT& out);

/** The text shown for a Timbrex export result: the success bubble's for 0, else the
    error box's. */
juce::String TimbrexExportText (int result);
