#pragma once

#include <juce_core/juce_core.h>

#include <cstdint>

/** Whether an update image (firmware, data image, foot controller firmware, Spherova) may
    go to the device: every message framed F0 ... F7 behind the maker's header with its
    checksum right and no stray byte between messages, and firmware with exactly one
    0x7D header first and one 0x7F end last. A download cut at a message boundary or one
    bad byte would otherwise be streamed into the device. Pure; any thread. */
bool IsUpdateImageWhole (const void* bytes, size_t size, int32_t fileType);
inline bool IsUpdateImageWhole (const juce::MemoryBlock& image, int32_t fileType)
{
    return IsUpdateImageWhole (image.getData(), image.getSize(), fileType);
}

/** The file types whose images IsUpdateImageWhole must pass before they are sent. */
bool IsUpdateImageType (int32_t fileType);

/** Whether the last message of a file to send has its end: a 0xF7 after the file's last
    0xF0. A file cut inside its last message would be streamed out whole and the device,
    waiting for the rest, would never answer. Pure; any thread. */
bool EndsWithWholeMessage (const void* bytes, size_t size);
inline bool EndsWithWholeMessage (const juce::MemoryBlock& file)
{
    return EndsWithWholeMessage (file.getData(), file.getSize());
}
