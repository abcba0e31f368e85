/*
 * Checks the bytes of a file before it is streamed to the device, reading them in place without
 * copying or changing them. The strict check walks the image message by message and gives up at
 * the first fault, while the lighter one looks only at how the file ends.
 */
#include "updater/device/UpdateImageCheck.h"

#include "device/link/DeviceProtocol.h"
#include "device/link/SysExUtils.h"
#include "updater/device/firmletDevice.h"

#include <cstring>

bool IsUpdateImageType (int32_t fileType)
{
    return fileType >= firmletDevice::FT_FIRMWARE && fileType <= firmletDevice::FT_SPHEROVA;
}

bool EndsWithWholeMessage (const void* bytes, size_t size)
{
    const auto* data = static_cast<const uint8_t*> (bytes);
    if (data == nullptr)
        return false;
    // Scans backwards, so the first marker met decides: F0 01 F7 passes, F0 01 F7 F0 01 fails. A
    // file with neither marker fails too.
    for (size_t at = size; at-- > 0;)
    {
        if (data[at] == kSysExEnd)
            return true;
        if (data[at] == kSysExStart)
            return false;
    }
    return false;
}

bool IsUpdateImageWhole (const void* bytes, size_t size, int32_t fileType)
{
    const auto* data = static_cast<const uint8_t*> (bytes);
    if (data == nullptr || size == 0)
        return false;
    const bool firmware = fileType == firmletDevice::FT_FIRMWARE;
    size_t at = 0, messages = 0, headers = 0, ends = 0;
    uint8_t firstFunction = 0, lastFunction = 0;
    while (at < size)
    {
        // The size test comes first so that the header comparison stays inside the buffer.
        if (data[at] != kSysExStart || size - at < (size_t) kSysExMinMessageSize
            || std::memcmp (data + at + 1, kSysExMakerHeader + 1, 3) != 0)
            return false;
        // The checksum covers everything before it: one pass finds the end and checks it.
        uint8_t sum = 0;
        size_t end = at + 1;
        for (sum = data[at]; end < size && data[end] < 0x80; ++end)
            sum ^= data[end];
        if (end >= size || data[end] != kSysExEnd || end - at + 1 < (size_t) kSysExMinMessageSize)
            return false;
        // The last data byte was the checksum itself, folded in above: undo it.
        const uint8_t checksum = data[end - 1];
        // XOR with the same byte twice cancels it. For F0 followed by a lone data byte 35 the sum
        // is C5, and the mask drops the top bit to give 45, the checksum expected.
        if (((sum ^ checksum) & 0x7F) != checksum)
            return false;
        const uint8_t function = data[at + 5];
        if (messages == 0)
            firstFunction = function;
        lastFunction = function;
        headers += function == FUNC_FIRMWARE_HEADER ? 1 : 0;
        ends += function == FUNC_FIRMWARE_END ? 1 : 0;
        ++messages;
        at = end + 1;
    }
    if (! firmware)
        return messages > 0;
    return headers == 1 && ends == 1 && firstFunction == FUNC_FIRMWARE_HEADER && lastFunction == FUNC_FIRMWARE_END;
}
