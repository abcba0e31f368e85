#pragma once

#include <juce_core/juce_core.h>

#include <cstdint>

/** One tap or hold function of a foot-controller switch as the switch jobs read and
    write it. Plain data; owns its label. */
struct PEDL_SWITCH_FUNCTION
{
    uint8_t valid = 0;           // 1 once read whole, or when it is to be written
    int32_t category = 0;
    int32_t function = 0;
    int32_t displayFunction = 0;
    juce::String label;          // 11 characters on the device
    int32_t values[6] = {};      // the device's 16-bit values, sign-extended
    int32_t ringColor = 0;       // tap only
    int32_t links[4] = {};       // -1 when a read was tried and failed
    int32_t linkViews[4] = {};
};

/** A switch: its two functions and the per-preset override of a layout switch. */
struct PEDL_SWITCH
{
    PEDL_SWITCH_FUNCTION tap;
    PEDL_SWITCH_FUNCTION hold;
    int32_t override = -1;       // -1 when none or not read
};

/** One of the Foot Controller block's nine layouts. */
struct PEDL_LAYOUT
{
    uint8_t valid = 0;
    juce::String name;           // 32 characters on the device
    PEDL_SWITCH switches[12];
};
