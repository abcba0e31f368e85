#pragma once

#include "device/family/DeviceRecords.h"
#include "device/manager/DeviceEvents.h"

#include <juce_events/juce_events.h>

class Era3DeviceManager;
class Era3GlobalConfiguration;

/** What the IR capture asks of the device manager: the connected device, its user cab
    banks and their names, the cab-name store and refresh, and the polling pace. Message
    thread. The real one is IrCaptureDeviceForManager; tests give a fake. */
class IrCaptureDevice
{
public:
    virtual ~IrCaptureDevice() = default;

    /** The device manager's events, each told in order; null without a device. */
    virtual DeviceEvents* GetEvents() = 0;
    /** The connected device with the beta bit cleared; false while none is known. */
    virtual bool GetDeviceInfo (DEVICE_INFO& info) = 0;
    /** The user cab banks a capture of the kind can go to: bank 6 alone for Plenix, else
        User 1 (and User 2). */
    virtual juce::Array<int> GetCabBanks (bool plenix) = 0;
    virtual void GetCabNames (int bank, juce::StringArray& names, juce::Array<int>& kinds) = 0;
    /** The resolution kind of a cab-name reply's value word. */
    virtual int ConvertCabCode (int rawValue) = 0;
    virtual void SetCabName (int bank, int slot, const juce::String& name, int kind) = 0;
    virtual bool RefreshCabinetNames (bool scratchpadOnly) = 0;
    /** The settings' third polling interval in ms; 0 while polling is stopped. */
    virtual uint32_t GetPollIntervalMs() = 0;
};

/** The device manager in that role; the manager and settings outlive the dialog. */
class IrCaptureDeviceForManager final : public IrCaptureDevice
{
public:
    IrCaptureDeviceForManager (Era3DeviceManager& manager, Era3GlobalConfiguration* settings)
        : m_manager (manager), m_settings (settings)
    {
    }

    DeviceEvents* GetEvents() override;
    bool GetDeviceInfo (DEVICE_INFO& info) override;
    juce::Array<int> GetCabBanks (bool plenix) override;
    void GetCabNames (int bank, juce::StringArray& names, juce::Array<int>& kinds) override;
    int ConvertCabCode (int rawValue) override;
    void SetCabName (int bank, int slot, const juce::String& name, int kind) override;
    bool RefreshCabinetNames (bool scratchpadOnly) override;
    uint32_t GetPollIntervalMs() override;

private:
    Era3DeviceManager& m_manager;
    Era3GlobalConfiguration* m_settings = nullptr;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (IrCaptureDeviceForManager)
};
