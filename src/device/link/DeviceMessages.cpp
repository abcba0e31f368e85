/*
 * Builds and reads single sysex messages. Layout tables place the fields by their offset in the
 * whole message, where byte 4 is the model, byte 5 the function and byte 6 the start of the
 * payload. Builders turn values into a payload, hand it to BuildSysExMessage and report whether
 * that gave a length above 0. Readers return false for a message that carries another function. No
 * state is kept between calls, so they need no order.
 */
#include "device/link/DeviceMessages.h"

#include <cstring>

namespace
{
// FIELD_WORD0 must stay last: the words after it use the ids FIELD_WORD0 + 1 to + 4, which would
// otherwise collide with other fields.
enum { FIELD_BANK, FIELD_SLOT, FIELD_FIRST, FIELD_SECOND, FIELD_COUNT, FIELD_WORD0 };

const FIELD_LAYOUT kCabWriteTargetLayout[] = { { FIELD_BANK, 6, 1 }, { FIELD_SLOT, 7, 2 }, { -1, 0, 0 } };
const FIELD_LAYOUT kSaveCaptureLayout[] = { { FIELD_SLOT, 6, 2 }, { -1, 0, 0 } };
const FIELD_LAYOUT kBundleMarkerLayout[] = { { FIELD_FIRST, 6, 1 }, { FIELD_SECOND, 7, 1 }, { -1, 0, 0 } };
const FIELD_LAYOUT kTransferCountLayout[] = { { FIELD_COUNT, 6, 3 }, { -1, 0, 0 } };
const FIELD_LAYOUT kDeviceCapsLayout[] = { { FIELD_WORD0, 6, 2 },     { FIELD_WORD0 + 1, 8, 2 },  { FIELD_WORD0 + 2, 10, 2 },
                                           { FIELD_WORD0 + 3, 12, 2 }, { FIELD_WORD0 + 4, 14, 2 }, { -1, 0, 0 } };

// The id must have a row in the table, since a missing one would pass -1 as both offset and
// length.
uint32_t ReadField (const juce::MidiMessage& m, const FIELD_LAYOUT* layout, int id)
{
    return ReadSeptets (m, GetFieldOffset (layout, id), GetFieldLength (layout, id));
}

// A byte past the end reads as 0, so a short reply gives zero fields instead of a read outside the
// message.
uint32_t ByteAt (const juce::MidiMessage& m, int offset)
{
    return offset < m.getRawDataSize() ? m.getRawData()[offset] : 0u;
}

bool BuildEmpty (juce::MidiMessage& message, uint8_t function, uint8_t model)
{
    return BuildSysExMessage (message, function, nullptr, 0, model) > 0;
}
} // namespace

// Walks the rows up to the -1 end row; a null table or an id without a row gives -1.
int GetFieldOffset (const FIELD_LAYOUT* table, int fieldId)
{
    for (; table != nullptr && table->id != -1; ++table)
        if (table->id == fieldId)
            return table->offset;
    return -1;
}

int GetFieldLength (const FIELD_LAYOUT* table, int fieldId)
{
    for (; table != nullptr && table->id != -1; ++table)
        if (table->id == fieldId)
            return table->septets;
    return -1;
}

// Sums the field lengths, which equals the payload size as long as the fields follow one another
// from byte 6 without gaps or overlaps.
int GetLayoutLength (const FIELD_LAYOUT* table)
{
    int sum = 0;
    for (; table != nullptr && table->id != -1; ++table)
        sum += table->septets;
    return sum;
}

bool IsDeviceMessageOf (const juce::MidiMessage& message, uint8_t function)
{
    // The size is tested before byte 5 is read.
    return IsSysExMessage (message) && message.getRawDataSize() >= 6 && message.getRawData()[5] == function;
}

bool BuildLayoutMessage (juce::MidiMessage& message, uint8_t function, uint8_t model, const FIELD_LAYOUT* layout, const uint32_t* values)
{
    // The payload starts zeroed. Row i takes values[i], whatever its field id, so values needs one
    // entry per row in table order. Offsets count from the start of the message, hence the - 6:
    // the cab slot at offset 7 lands in payload byte 1. Null values write zeros.
    juce::MemoryBlock payload ((size_t) GetLayoutLength (layout), true);
    for (int i = 0; layout != nullptr && layout[i].id != -1; ++i)
        WriteSeptets (payload, layout[i].offset - 6, values != nullptr ? values[i] : 0u, layout[i].septets);
    return BuildSysExMessage (message, function, static_cast<const uint8_t*> (payload.getData()), (int) payload.getSize(), model) > 0;
}

bool BuildDeviceQuery (juce::MidiMessage& message) { return BuildEmpty (message, FUNC_DEVICE_QUERY, kAnyDeviceModel); }
bool BuildQueryFirmwareVersion (juce::MidiMessage& message, uint8_t model) { return BuildEmpty (message, FUNC_FIRMWARE_VERSION, model); }
bool BuildQueryDeviceCaps (juce::MidiMessage& message, uint8_t model) { return BuildEmpty (message, FUNC_DEVICE_CAPS, model); }
bool BuildFunction67Request (juce::MidiMessage& message, uint8_t model) { return BuildEmpty (message, FUNC_COUNTED_DUMP, model); }

bool BuildCabWriteTarget (juce::MidiMessage& message, uint8_t model, int bank, int slot)
{
    const uint32_t values[] = { (uint32_t) bank, (uint32_t) slot };
    return BuildLayoutMessage (message, FUNC_CAB_WRITE_TARGET, model, kCabWriteTargetLayout, values);
}

bool BuildSaveCapture (juce::MidiMessage& message, uint8_t model, const SAVE_CAPTURE_RECORD& record)
{
    juce::MemoryBlock payload;
    // The layout has a row for the slot alone; the name is appended behind those two septets, so
    // the slot must be written first.
    WriteSeptets (payload, 0, (uint32_t) record.slot, GetFieldLength (kSaveCaptureLayout, FIELD_SLOT));
    // The name bytes go as the caller gives them; the device reads them raw.
    payload.append (record.name, sizeof (record.name));
    return BuildSysExMessage (message, FUNC_SAVE_CAPTURE, static_cast<const uint8_t*> (payload.getData()), (int) payload.getSize(),
                              model)
           > 0;
}

bool BuildPresetBundleMarker (SysExTransaction& transaction, uint8_t model, int first, int second)
{
    const uint32_t values[] = { (uint32_t) first, (uint32_t) second };
    juce::MidiMessage message;
    // When building fails the transaction keeps the request it had.
    if (! BuildLayoutMessage (message, FUNC_BUNDLE_MARKER, model, kBundleMarkerLayout, values))
        return false;
    transaction.SetRequest (message);
    return true;
}

bool ReadPresetBundleMarker (const juce::MidiMessage& message, uint8_t out[2])
{
    if (out == nullptr || ! IsDeviceMessageOf (message, FUNC_BUNDLE_MARKER))
        return false;
    out[0] = (uint8_t) ReadField (message, kBundleMarkerLayout, FIELD_FIRST);
    out[1] = (uint8_t) ReadField (message, kBundleMarkerLayout, FIELD_SECOND);
    return true;
}

bool ReadStatusReplyBytes (const juce::MidiMessage& message, uint8_t& function, uint8_t& status)
{
    // Eight bytes are needed for bytes 6 and 7 to exist. On false, function and status are left as
    // they were.
    if (! IsDeviceMessageOf (message, FUNC_STATUS_REPLY) || message.getRawDataSize() < 8)
        return false;
    function = message.getRawData()[6];
    status = message.getRawData()[7];
    return true;
}

bool ReadStatusReply (const juce::MidiMessage& message, uint8_t out[2])
{
    return out != nullptr && ReadStatusReplyBytes (message, out[0], out[1]);
}

bool ReadQueryReplyModel (const juce::MidiMessage& message, uint8_t& model)
{
    uint8_t function = 0, status = 0;
    // The model is taken from the header of a status reply, and just when its status is 0;
    // otherwise the caller's model stays unchanged.
    if (! ReadStatusReplyBytes (message, function, status) || status != 0)
        return false;
    model = message.getRawData()[4];
    return true;
}

bool ReadFirmwareVersionReply (const juce::MidiMessage& message, DEVICE_INFO& info)
{
    if (! IsSysExMessage (message) || message.getRawDataSize() < 6)
        return false;
    // Set before the function is tested, so info.model can change even when the answer is false.
    info.model = message.getRawData()[4];
    if (message.getRawData()[5] != FUNC_FIRMWARE_VERSION)
        return false;

    const int size = message.getRawDataSize();
    switch (info.model)
    {
        case 16: case 18: case 20: case 21:
            info.major = ByteAt (message, 6);
            info.minor = ByteAt (message, 7);
            info.extra1 = ByteAt (message, 8);
            info.extra2 = ByteAt (message, 9);
            info.extra3 = ByteAt (message, 10);
            info.extra4 = ByteAt (message, 11);
            info.extra5 = ByteAt (message, 12);
            // The text fills bytes 13 to 44; a size above 45 means that at least the closing byte
            // follows it. In a shorter reply info.text keeps its old contents.
            if (size > 45)
                std::memcpy (info.text, message.getRawData() + 13, 32);
            break;
        // This model's reply has no extra1 to extra3, which keep the caller's values, so the text
        // starts three bytes earlier, at byte 10.
        case 17:
            info.major = ByteAt (message, 6);
            info.minor = ByteAt (message, 7);
            info.extra4 = ByteAt (message, 8);
            info.extra5 = ByteAt (message, 9);
            if (size > 42)
                std::memcpy (info.text, message.getRawData() + 10, 32);
            break;
        default:
            info.major = ReadSeptets (message, 6, 1);
            info.minor = ReadSeptets (message, 7, 1);
            info.extra1 = ReadSeptets (message, 8, 1);
            info.extra2 = ReadSeptets (message, 9, 1);
            info.extra4 = ReadSeptets (message, 10, 1);
            info.extra5 = ReadSeptets (message, 11, 1);
            break;
    }
    // The minor number counts hundredths: major 12 and minor 4 give 12.04.
    info.version = (float) info.major + (float) info.minor / 100.0f;
    return true;
}

bool ReadDeviceCapsReply (const juce::MidiMessage& message, DEVICE_CAPS& caps, uint8_t status[2])
{
    // Cleared first, so a refused or foreign message leaves no limits from an earlier reply.
    caps = DEVICE_CAPS {};
    if (IsDeviceMessageOf (message, FUNC_STATUS_REPLY))
    {
        // A status reply in place of the limits is a false answer too, but its two bytes tell the
        // caller why; status is not written in other cases.
        if (status != nullptr)
            ReadStatusReply (message, status);
        return false;
    }
    if (! IsDeviceMessageOf (message, FUNC_DEVICE_CAPS))
        return false;

    for (int i = 0; i < 4; ++i)
        caps.words[i] = (uint16_t) ReadField (message, kDeviceCapsLayout, FIELD_WORD0 + i);
    // Two septets can carry 14 bits, of which word 0 keeps the low eight.
    caps.words[0] &= 0xFF;
    // Word 4 lies in bytes 14 and 15, so with the closing byte the message has at least 17. In a
    // shorter reply the word stays cleared, and GetNumPresets then falls back to 512 for model 16.
    if (message.getRawDataSize() > 16)
        caps.words[4] = (uint16_t) ReadField (message, kDeviceCapsLayout, FIELD_WORD0 + 4);
    return true;
}

bool ReadTransferCount (const juce::MidiMessage& message, int& count)
{
    // Both function codes share one layout; three septets hold counts up to 2097151.
    if (! IsDeviceMessageOf (message, FUNC_TRANSFER_COUNT) && ! IsDeviceMessageOf (message, FUNC_TRANSFER_COUNT_LEGACY))
        return false;
    count = (int) ReadField (message, kTransferCountLayout, FIELD_COUNT);
    return true;
}

bool SetSysExValueByte (juce::MemoryBlock& message, uint8_t value)
{
    // Byte 6 must exist before it is overwritten; a shorter block is left untouched.
    if (message.getSize() < 7)
        return false;
    auto* bytes = static_cast<uint8_t*> (message.getData());
    bytes[6] = value;
    return FinishSysExBlock (message, bytes[4] <= 15 ? 10 : 11) > 0;
}
