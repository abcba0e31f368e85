#pragma once

#include "device/family/DeviceRecords.h"

#include <juce_core/juce_core.h>

/** Whether the connected device runs firmware this editor supports, and the alert that
    says why not. Pure; any thread. */
class FirmwareCompatibility
{
public:
    struct Verdict
    {
        bool compatible = false;
        juce::String title, message;
    };

    struct Minimum
    {
        int model, major, minor;
    };

    /** The oldest firmware per supported model. */
    static constexpr Minimum kMinimums[] = { { 0x10, 3, 2 } };

    /** "Rigwright III version 1.15.07". */
    static juce::String GetApplicationText();

    /** `info` is the device's version record with the beta bit kept, or null when it
        could not be read. A beta firmware is held to the same minimum as a release. */
    static Verdict Check (const DEVICE_INFO* info);
};
