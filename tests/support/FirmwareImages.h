#pragma once

#include "device/emulator/Vort3EmulatorUpdateAnswers.h"
#include "device/link/DeviceProtocol.h"
#include "device/link/SysExUtils.h"

#include <juce_audio_basics/juce_audio_basics.h>

#include <vector>

/** Firmware images as the emulator takes them: a 0x7D header (major, minor, hardware
    kind, data size in four septets), 0x7E messages of 7-bit data, and a 0x7F end with
    the sum of the data bytes in three septets. The updater's fixtures and the feed's. */
struct FirmwareImageShape
{
    int major = 34, minor = 1;
    uint8_t hardware = kVort3HardwareMarkI;
    int dataBytes = 4000;
    int chunkBytes = 1000;
    uint8_t model = 0x10;
    bool badChecksum = false;
    /** Data messages left out at the end (the header still counts them). */
    int droppedChunks = 0;
};

inline void AppendMessage (juce::MemoryBlock& image, uint8_t function, const std::vector<uint8_t>& payload, uint8_t model)
{
    juce::MidiMessage m;
    BuildSysExMessage (m, function, payload.data(), (int) payload.size(), model);
    image.append (m.getRawData(), (size_t) m.getRawDataSize());
}

inline juce::MemoryBlock MakeFirmwareImage (const FirmwareImageShape& shape = {})
{
    juce::MemoryBlock image;
    std::vector<uint8_t> header { (uint8_t) shape.major, (uint8_t) shape.minor, shape.hardware, 0, 0, 0, 0 };
    PutSeptets (header.data() + 3, (uint32_t) shape.dataBytes, 4);
    AppendMessage (image, FUNC_FIRMWARE_HEADER, header, shape.model);

    uint32_t sum = 0;
    const int chunks = (shape.dataBytes + shape.chunkBytes - 1) / shape.chunkBytes;
    for (int c = 0; c < chunks; ++c)
    {
        std::vector<uint8_t> data;
        for (int i = c * shape.chunkBytes; i < juce::jmin (shape.dataBytes, (c + 1) * shape.chunkBytes); ++i)
            data.push_back ((uint8_t) ((i * 31 + 7) & 0x7F));
        for (auto b : data)
            sum += b;
        if (c < chunks - shape.droppedChunks)
            AppendMessage (image, FUNC_FIRMWARE_DATA, data, shape.model);
    }
    if (shape.badChecksum)
        sum += 1;
    std::vector<uint8_t> end (3);
    PutSeptets (end.data(), sum & 0x1FFFFF, 3);
    AppendMessage (image, FUNC_FIRMWARE_END, end, shape.model);
    return image;
}
