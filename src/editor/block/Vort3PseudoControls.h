#pragma once

#include "editor/block/CabPickerItems.h"
#include "editor/block/EditorSendPlanner.h"

/*  What the live family's pseudo-parameter controls do: the zero-EQ buttons of the
    Amplifier, Graphic EQ and NAM Player, the Cabinet's pickers and mute and solo
    buttons, the Timbrex buttons, and which banks and parameters a cab picker serves.
    Every set here goes direct (not coalesced, not recorded for undo). Pure; any thread. */

/** `on` is the button's state after the click; `text` a readout's text. */
EDITOR_SEND_PLAN Vort3AmpControl (int blockId, int paramId);
EDITOR_SEND_PLAN Vort3GraphicEqControl (int blockId, int paramId);
EDITOR_SEND_PLAN Vort3NamPlayerControl (int blockId, int paramId);
EDITOR_SEND_PLAN Vort3CabinetControl (int blockId, int paramId, int secondaryId, bool on);
EDITOR_SEND_PLAN Vort3TimbrexControl (int blockId, int paramId, const juce::String& text);

/** The parameters and banks of the cab picker a pseudo parameter opens. */
struct CAB_PICKER_CHOICE
{
    int bankParamId = 0, slotParamId = 0;
    CAB_PICKER_BANKS banks;
};
CAB_PICKER_CHOICE Vort3CabPickerChoice (int effectType, int paramId, bool firmwareAbove16);
