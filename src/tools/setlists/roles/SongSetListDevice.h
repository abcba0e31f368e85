#pragma once

#include "device/family/DeviceRecords.h"

#include <juce_core/juce_core.h>

#include <functional>

class DeviceJobQueries;
class Era3DeviceManager;
class MidiProcessing;

/** What the songs dialog asks of the device manager: the device's identity and preset
    names, the manager's own block-state polling, and what a job thread is made with.
    The slot gives the real manager (SongSetListDeviceOfManager); tests give a fake.
    Message thread. */
class SongSetListDevice
{
public:
    virtual ~SongSetListDevice() = default;

    virtual bool GetDeviceVersion (DEVICE_INFO& out, bool clearBeta) const = 0;
    virtual bool GetDeviceLimits (DEVICE_CAPS& out) const = 0;
    /** The preset names, the loaded one under its live name. */
    virtual void GetPresetNames (juce::StringArray& out) const = 0;
    virtual juce::String GetPresetName (int preset) const = 0;
    /** Reads the names again; `done` runs once they are in (not when refused). */
    virtual void RefreshPresetNames (std::function<void()> done) = 0;
    virtual void EnableBlockStatePolling (bool on) = 0;
    /** What a job thread asks the manager while it runs; null without a manager. */
    virtual DeviceJobQueries* GetJobQueries() = 0;
};

/** The device manager in the role. */
class SongSetListDeviceOfManager final : public SongSetListDevice
{
public:
    explicit SongSetListDeviceOfManager (Era3DeviceManager& manager) : m_manager (manager) {}

    bool GetDeviceVersion (DEVICE_INFO& out, bool clearBeta) const override;
    bool GetDeviceLimits (DEVICE_CAPS& out) const override;
    void GetPresetNames (juce::StringArray& out) const override;
    juce::String GetPresetName (int preset) const override;
    void RefreshPresetNames (std::function<void()> done) override;
    void EnableBlockStatePolling (bool on) override;
    DeviceJobQueries* GetJobQueries() override;

private:
    Era3DeviceManager& m_manager;
};
