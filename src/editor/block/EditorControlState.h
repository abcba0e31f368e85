#pragma once

#include "editor/block/EditorSendPlanner.h"

class EffectManager;
class VEXLEffectParam;

/** What a control that reported a user change holds, as the send planner reads it: its
    kind, binding and value. Message thread. */
EDITOR_CONTROL_STATE ReadEditorControlState (VEXLEffectParam& control);

/** The parameter's definition and value strings from the catalogue; false without one. */
bool ReadCatalogueValueList (const EffectManager* effects, int effectId, int paramId, PARAM_DEFINITION& definition,
                             juce::StringArray& strings);
