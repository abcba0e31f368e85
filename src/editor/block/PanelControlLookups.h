#pragma once

#include "device/family/DeviceRecords.h"

#include <juce_events/juce_events.h>

#include <memory>
#include <vector>

class VEXLEffectParam;

/** Lookups in the parameter controls a dialog or tool panel owns. Message thread. */
using PanelControls = std::vector<std::unique_ptr<VEXLEffectParam>>;

/** The control that sent the change, or null when it is none of them. */
VEXLEffectParam* FindChangedControl (const PanelControls& controls, juce::ChangeBroadcaster* source);
/** The first control of that parameter, or null. */
VEXLEffectParam* FindControlOfParam (const PanelControls& controls, int paramId);
/** Whether a control has its value editor open (Escape and clicks then belong to it). */
bool IsAnyControlEditingText (const PanelControls& controls);
