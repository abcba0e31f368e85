#pragma once

#include "editor/block/BlockLibraryCommands.h"

class Era3DeviceManager;

/** The library commands' view of the device manager. Message thread. */
class Era3LibraryCommandDevice final : public LibraryCommandDevice
{
public:
    explicit Era3LibraryCommandDevice (Era3DeviceManager& deviceManager) : m_deviceManager (deviceManager) {}

    bool QueryLibrary (int blockId) override;
    void GetLibraryEntries (std::vector<std::unique_ptr<BlockLibraryEntry>>& out) override;
    juce::String GetCurrentPresetName() override;
    juce::String GetPresetStatusName() override;
    bool GetBlockChannel (int blockId, int& channel) override;
    bool GetDeviceVersion (DEVICE_INFO& out) override;

private:
    Era3DeviceManager& m_deviceManager;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (Era3LibraryCommandDevice)
};
