/*
 * Carries the songs dialog's role over to the real device manager. The calls go straight through
 * on the message thread, and this class keeps no state of its own but the reference, so the
 * manager must outlive it.
 */
#include "tools/setlists/roles/SongSetListDevice.h"

#include "device/manager/Era3DeviceManager.h"

bool SongSetListDeviceOfManager::GetDeviceVersion (DEVICE_INFO& out, bool clearBeta) const
{
    return m_manager.GetDeviceVersion (out, clearBeta);
}

bool SongSetListDeviceOfManager::GetDeviceLimits (DEVICE_CAPS& out) const { return m_manager.GetDeviceLimits (out); }

void SongSetListDeviceOfManager::GetPresetNames (juce::StringArray& out) const { m_manager.GetPresetNames (out, true); }

juce::String SongSetListDeviceOfManager::GetPresetName (int preset) const
{
    juce::String name;
    m_manager.GetPresetName (preset, name);
    // Stays empty when the manager writes no name, since the call's result is not looked at.
    return name;
}

void SongSetListDeviceOfManager::RefreshPresetNames (std::function<void()> done)
{
    // The outcome is not passed on, and an empty `done` is allowed.
    m_manager.RefreshPresetNames ([done = std::move (done)] (const OpResult&) {
        if (done)
            done();
    });
}

void SongSetListDeviceOfManager::EnableBlockStatePolling (bool on) { m_manager.EnableBlockStatePolling (on); }

// On a pointer the cast gives null instead of throwing, so the caller has to test it.
DeviceJobQueries* SongSetListDeviceOfManager::GetJobQueries() { return dynamic_cast<DeviceJobQueries*> (&m_manager); }
