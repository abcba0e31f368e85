#pragma once

#include "editor/block/BlockLibraryCommands.h"

class ContentOps;
class DeviceStatus;

/** The library commands' view of the device manager, through its status and content
    roles. Holds them, never owns them; message thread. */
class Era3LibraryCommandDevice final : public LibraryCommandDevice
{
public:
    Era3LibraryCommandDevice (DeviceStatus& status, ContentOps& content) : m_status (status), m_content (content) {}

    bool QueryLibrary (int blockId) override;
    void GetLibraryEntries (std::vector<std::unique_ptr<BlockLibraryEntry>>& out) override;
    juce::String GetCurrentPresetName() override;
    juce::String GetPresetStatusName() override;
    bool GetBlockChannel (int blockId, int& channel) override;
    bool GetDeviceVersion (DEVICE_INFO& out) override;

private:
    DeviceStatus& m_status;
    ContentOps& m_content;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (Era3LibraryCommandDevice)
};
