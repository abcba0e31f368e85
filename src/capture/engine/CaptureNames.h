#pragma once

#include <juce_core/juce_core.h>

/** The names the capture tool's texts use, fixed for the process. Any thread. */

/** "Vortane III": the {device} placeholder. */
const juce::String& CaptureDeviceName();
/** "Vortane": the {unit} and {UNIT} placeholders and the unit prefix of drawing names. */
const juce::String& CaptureUnitName();
/** The device setting that feeds USB outputs 7/8: the {usb78} placeholder. */
const juce::String& CaptureUsbOutputSettingName();

/** The gear makers offered as suggestions, sorted ignoring case; a new copy. */
juce::StringArray GetGearMakes();
