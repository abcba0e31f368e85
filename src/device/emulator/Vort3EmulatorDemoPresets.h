#pragma once

#include "device/emulator/Vort3Emulator.h"

/** Two stored presets for an emulated device that should look played in, the first
    one loaded: "Split Rig" (input, drive, amp, cab, a shunt splitting into a parallel
    delay and bypassed reverb, a mixer and a line of shunts to the output) in preset 0,
    and "Twin Amps" (a compressor feeding two amps in parallel, mixed into a cab) in
    preset 1. */
void PlaceVort3EmulatorDemoPresets (VORT3_EMULATOR_STATE& state);
