#pragma once

#include "device/family/DeviceRecords.h"

#include <juce_core/juce_core.h>

#include <cstring>

/** A preset-info reply's block as the device sends it: the preset, its stored scene and
    the name of one scene (1 to 8), cut or padded to `size` bytes. */
inline juce::MemoryBlock PresetInfoBlock (int32_t preset, uint32_t storedScene, int scene, const char* sceneName,
                                          size_t size = kPresetInfoBytes)
{
    PRESET_STATUS status;
    status.preset = preset;
    status.scene = storedScene;
    std::strncpy (status.sceneNames[scene - 1], sceneName, sizeof (status.sceneNames[scene - 1]));
    return juce::MemoryBlock (&status, size);
}
