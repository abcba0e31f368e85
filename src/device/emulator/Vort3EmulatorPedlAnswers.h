#pragma once

#include "device/emulator/Vort3Emulator.h"

/** The foot controller as the emulated device keeps it: the display texts of categories
    and functions from the firmware's switch tables (the layouts' on block 199 and the
    per-preset switches' on block 200), the mini-display texts of the layout 199/5602
    names, overrides that read -1 and layout-link views that read 1 until set, and the
    defaults of the Pedl-6 mode and the default ring colours. Installed after the block
    answers, whose reads it wraps; runs on the emulator's thread under its state lock. */
void InstallVort3EmulatorPedlAnswers (Vort3Emulator& emulator);

/** The tap and hold texts the mini display of a switch of a layout shows, 11 characters a
    side, as 199/5603 + s reports them. */
juce::String GetVort3EmulatorLcdText (const VORT3_EMULATOR_STATE& state, int layout, int switchIndex);

/** The name the device gives category 0-13 of a switch function; empty for others. */
juce::String GetVort3EmulatorPedlCategoryName (int category);
