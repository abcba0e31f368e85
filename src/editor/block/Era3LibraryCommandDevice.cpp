/*
 * Forwards the library commands to the status and content roles and converts the results to the
 * types the commands use.
 */
#include "editor/block/Era3LibraryCommandDevice.h"

#include "device/manager/roles/ContentOps.h"
#include "device/manager/roles/DeviceStatus.h"
#include "model/library/BlockLibraryEntry.h"

bool Era3LibraryCommandDevice::QueryLibrary (int blockId) { return m_content.QueryLibrary (blockId); }

void Era3LibraryCommandDevice::GetLibraryEntries (std::vector<std::unique_ptr<BlockLibraryEntry>>& out)
{
    out.clear();
    juce::OwnedArray<BlockLibraryEntry> copies;
    m_content.GetLibraryEntries (copies);
    // removeAndReturn gives up ownership without deleting, and out takes it over. Taking from the
    // front keeps the order.
    while (! copies.isEmpty())
        out.emplace_back (copies.removeAndReturn (0));
}

juce::String Era3LibraryCommandDevice::GetCurrentPresetName()
{
    juce::String name;
    m_status.GetCurrentPresetName (name);
    return name;
}

juce::String Era3LibraryCommandDevice::GetPresetStatusName()
{
    PRESET_STATUS status;
    if (! m_status.GetPresetStatus (status))
        return {};
    // Byte by byte: the device's field is not terminated when full, and not always UTF-8.
    juce::String name;
    // Stops at a zero byte or the field's end. The cast to uint8_t keeps high bytes positive: 0xE9
    // becomes character 233, not a negative value.
    for (size_t i = 0; i < sizeof (status.name) && status.name[i] != 0; ++i)
        name += juce::String::charToString ((juce::juce_wchar) (uint8_t) status.name[i]);
    return name;
}

bool Era3LibraryCommandDevice::GetBlockChannel (int blockId, int& channel)
{
    uint32_t c = 0;
    // On failure the caller's channel is left untouched.
    if (! m_status.GetBlockChannel (blockId, c))
        return false;
    channel = (int) c;
    return true;
}

bool Era3LibraryCommandDevice::GetDeviceVersion (DEVICE_INFO& out) { return m_status.GetDeviceVersion (out, true); }
