#pragma once

#include <juce_core/juce_core.h>

/** Whether the parameter of this layout name ("DELAY_RUN", "GLOBAL_LOGO") is switched on and
    off, by the one rule (resources/layouts/switch_names.txt) the generated layouts make their
    toggles by and the emulator its two-item lists. Any thread. */
bool IsSwitchParameterName (const juce::String& name);
