#include "editor/block/Era3LibraryCommandDevice.h"

#include "device/manager/Era3DeviceManager.h"

bool Era3LibraryCommandDevice::QueryLibrary (int blockId) { return m_deviceManager.QueryLibrary (blockId); }

void Era3LibraryCommandDevice::GetLibraryEntries (std::vector<std::unique_ptr<BlockLibraryEntry>>& out)
{
    out.clear();
    juce::OwnedArray<BlockLibraryEntry> copies;
    m_deviceManager.GetLibraryEntries (copies);
    while (! copies.isEmpty())
        out.emplace_back (copies.removeAndReturn (0));
}

juce::String Era3LibraryCommandDevice::GetCurrentPresetName()
{
    juce::String name;
    m_deviceManager.GetCurrentPresetName (name);
    return name;
}

juce::String Era3LibraryCommandDevice::GetPresetStatusName()
{
    PRESET_STATUS status;
    if (! m_deviceManager.GetPresetStatus (status))
        return {};
    // Byte by byte: the device's field is not terminated when full, and not always UTF-8.
    juce::String name;
    for (size_t i = 0; i < sizeof (status.name) && status.name[i] != 0; ++i)
        name += juce::String::charToString ((juce::juce_wchar) (uint8_t) status.name[i]);
    return name;
}

bool Era3LibraryCommandDevice::GetBlockChannel (int blockId, int& channel)
{
    uint32_t c = 0;
    if (! m_deviceManager.GetBlockChannel (blockId, c))
        return false;
    channel = (int) c;
    return true;
}

bool Era3LibraryCommandDevice::GetDeviceVersion (DEVICE_INFO& out) { return m_deviceManager.GetDeviceVersion (out, true); }
