#pragma once

#include "device/family/DeviceRecords.h"

#include <juce_core/juce_core.h>

/** One unit the device list found: what its firmware reply said, its own name (empty
    when it gave none) and the port pair it answered on, by name and by index in the
    transport's lists (-1 when unset). A plain value; any thread. */
struct FOUND_DEVICE
{
    DEVICE_INFO info;
    juce::String name;
    juce::String inputName;
    int32_t inputIndex = -1;
    juce::String outputName;
    int32_t outputIndex = -1;
};

/** The row text of the device list: "name - model (firmware) Ports[ in, out ]", or
    from the model on when the unit has no name. */
void FormatFoundDevice (const FOUND_DEVICE& row, juce::String& text);
