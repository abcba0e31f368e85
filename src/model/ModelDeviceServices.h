#pragma once

#include <juce_core/juce_core.h>

/** What the model's small tables and lists ask of the device manager and the
    settings. The application installs the device manager's answers once it exists;
    until then Get() is null and the callers behave as without a device manager.
    Message thread only. */
class ModelDeviceServices
{
public:
    virtual ~ModelDeviceServices() = default;

    /** Whether the device has been identified (its firmware version is known). */
    virtual bool IsDeviceIdentified() const = 0;
    virtual bool ReportsBlockStates() const = 0;
    virtual bool ReportsPresetStates() const = 0;
    /** The device's preset count from its limits record; 0 when that is not valid. */
    virtual int GetDevicePresetCount() const = 0;
    /** Leaves the name as it was when the device manager has no name list. */
    virtual void GetPresetName (int preset, juce::String& name) const = 0;
    /** The settings' preset-number offset that menus add to shown numbers. */
    virtual int GetPresetNumberOffset() const = 0;
    virtual void ChangePreset (int preset, bool prompt) = 0;

    static ModelDeviceServices* Get();
    static void Install (ModelDeviceServices* services);
};
