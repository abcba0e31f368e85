#pragma once

#include <juce_core/juce_core.h>

#include <functional>

namespace ncu
{
/** What the capture tool asks of the device for its set-up: the capture settings and preset
    put in place (and the device's own restored), whether the recording gain is offered with
    them, and the scene shown. The capture view gives its host's; tests fake one. Message
    thread. */
class CaptureSettingsDevice
{
public:
    using Completion = std::function<void (bool ok, const juce::String& error)>;

    virtual ~CaptureSettingsDevice() = default;

    /** False while there is no device to set up. */
    virtual bool IsPresent() = 0;
    /** The completion comes once, later or at once, on the message thread. */
    virtual void ApplySettings (Completion completion) = 0;
    virtual void RestoreSettings() = 0;
    /** Whether the device offers the recording gain with the capture settings in place. */
    virtual bool SettingsApplied() = 0;
    /** From 0; -1 when not known. */
    virtual int GetScene() = 0;
    virtual void SelectScene (int scene) = 0;
};
} // namespace ncu
