/*
 * Packs preset data into SysEx messages and unpacks it again. A series is a header with the word
 * count, data chunks with the words and an end message with a 16-bit checksum. Each builder writes
 * its numbers as septets and lets Frame add the bytes around them; each reader checks function
 * byte and size before it takes them out. NextMessage cuts a stream into the messages the readers
 * accept. Builders and readers derive septet counts and chunk sizes from the model byte, so both
 * sides must change together.
 */
#include "device/manager/PresetDumpWire.h"

#include <array>
#include <cstring>
#include <vector>

namespace
{
constexpr uint8_t kMaker[] = { 0xF0, 0x00, 0x01, 0x74 };

const std::array<uint16_t, 256>& CrcTable()
{
    static const std::array<uint16_t, 256> table = []
    {
        // Entry i is the CRC of the single byte i from start 0. For i = 1, 0x0100 shifts up to
        // 0x8000 in seven rounds and the eighth gives 0x1021.
        std::array<uint16_t, 256> t {};
        for (int i = 0; i < 256; ++i)
        {
            uint16_t crc = uint16_t (i << 8);
            for (int b = 0; b < 8; ++b)
                crc = (crc & 0x8000) ? uint16_t ((crc << 1) ^ 0x1021) : uint16_t (crc << 1);
            t[(size_t) i] = crc;
        }
        return t;
    }();
    return table;
}

bool PatternAt (const uint8_t* d, size_t size, size_t i, uint8_t model)
{
    return i + 5 <= size && std::memcmp (d + i, kMaker, 4) == 0 && d[i + 4] == model;
}
} // namespace

uint8_t PresetDumpWire::Checksum (const uint8_t* bytes, size_t count)
{
    // The final mask keeps the result a legal SysEx data byte: F0 00 01 74 XORs to 0x85 and
    // returns 0x05.
    uint8_t x = 0;
    for (size_t i = 0; bytes != nullptr && i < count; ++i)
        x ^= bytes[i];
    return uint8_t (x & 0x7F);
}

uint16_t PresetDumpWire::Crc16 (uint16_t start, const uint8_t* bytes, size_t count)
{
    const auto& t = CrcTable();
    // A result passed as the start of the next call continues the same CRC across split data.
    uint16_t crc = start;
    for (size_t i = 0; bytes != nullptr && i < count; ++i)
        crc = uint16_t ((crc << 8) ^ t[((crc >> 8) ^ bytes[i]) & 0xFF]);
    return crc;
}

uint16_t PresetDumpWire::XorWords16 (const uint8_t* words, size_t count)
{
    uint16_t x = 0;
    for (size_t i = 0; words != nullptr && i < count; ++i)
        x ^= uint16_t (words[2 * i] | (words[2 * i + 1] << 8));
    return x;
}

bool PresetDumpWire::IsMakerHeader (const uint8_t* bytes, size_t size)
{
    // Four bytes are compared but six required, so that callers may read the model at 4 and the
    // function at 5.
    return bytes != nullptr && size >= 6 && std::memcmp (bytes, kMaker, 4) == 0;
}

bool PresetDumpWire::NextMessage (const juce::MemoryBlock& data, uint8_t model, size_t& position,
                                  size_t& start, size_t& length)
{
    const auto* d = static_cast<const uint8_t*> (data.getData());
    const size_t size = data.getSize();
    size_t i = position;
    // A start needs at least one byte after the pattern.
    while (i + 5 < size && ! PatternAt (d, size, i, model))
        ++i;
    if (i + 5 >= size)
    {
        position = size;
        return false;
    }
    size_t end = size;
    // An F7 without a start behind it does not end the message; the bytes up to the next cut stay
    // with this one.
    for (size_t j = i + 5; j + 1 < size; ++j)
        if (d[j] == 0xF7 && PatternAt (d, size, j + 1, model))
        {
            end = j + 1;
            break;
        }
    start = i;
    length = end - i;
    position = end;
    return true;
}

uint32_t PresetDumpWire::ReadSeptets (const uint8_t* msg, size_t offset, int k)
{
    uint32_t v = 0;
    // Nothing is bounded here: the caller must have checked that k bytes follow the offset.
    for (int i = 0; i < k; ++i)
        v |= uint32_t (msg[offset + (size_t) i] & 0x7F) << (7 * i);
    return v;
}

void PresetDumpWire::WriteSeptets (uint8_t* out, uint32_t value, int k)
{
    // Lowest seven bits first: 0x1234 with k = 3 becomes 34 24 00. Bits above 7 * k are dropped.
    for (int i = 0; i < k; ++i)
        out[i] = uint8_t ((value >> (7 * i)) & 0x7F);
}

juce::MemoryBlock PresetDumpWire::Frame (uint8_t model, uint8_t function, const uint8_t* payload, size_t length)
{
    // The eight extra bytes are four of maker id, model, function, checksum and F7. The checksum
    // covers everything before it, F0 included.
    juce::MemoryBlock m (length + 8, true);
    auto* d = static_cast<uint8_t*> (m.getData());
    std::memcpy (d, kMaker, 4);
    d[4] = model;
    d[5] = function;
    if (payload != nullptr && length > 0)
        std::memcpy (d + 6, payload, length);
    d[6 + length] = Checksum (d, 6 + length);
    d[7 + length] = 0xF7;
    return m;
}

juce::MemoryBlock PresetDumpWire::BuildHeader (uint8_t model, int bank, int number, int wordCount)
{
    uint8_t p[5] {};
    p[0] = uint8_t (bank & 0x7F);
    p[1] = uint8_t (number & 0x7F);
    // Two septets count up to 16383 words, three up to 2097151; ReadHeader makes the same choice.
    const int k = model < 16 ? 2 : 3;
    WriteSeptets (p + 2, uint32_t (wordCount), k);
    return Frame (model, kFunctionHeader, p, size_t (2 + k));
}

juce::MemoryBlock PresetDumpWire::BuildData (uint8_t model, const uint8_t* words, int count)
{
    // The message always has room for a full chunk; the room behind the words is zero.
    const int room = ChunkWords (model);
    std::vector<uint8_t> p (size_t (2 + 3 * room), 0);
    WriteSeptets (p.data(), uint32_t (count), 2);
    for (int i = 0; i < count && i < room; ++i)
        WriteSeptets (p.data() + 2 + 3 * i, uint32_t (words[2 * i] | (words[2 * i + 1] << 8)), 3);
    return Frame (model, kFunctionData, p.data(), p.size());
}

juce::MemoryBlock PresetDumpWire::BuildEnd (uint8_t model, uint16_t checksum)
{
    uint8_t p[3] {};
    WriteSeptets (p, checksum, 3);
    return Frame (model, kFunctionEnd, p, 3);
}

bool PresetDumpWire::ReadHeader (const uint8_t* msg, size_t size, int& bank, int& number, int& wordCount)
{
    if (! IsMakerHeader (msg, size) || msg[5] != kFunctionHeader)
        return false;
    const int k = msg[4] < 16 ? 2 : 3;
    // Eight bytes up to the count, k septets, then checksum and F7: 12 or 13 in all.
    if (size < size_t (8 + k + 2))
        return false;
    bank = msg[6] & 0x7F;
    number = msg[7] & 0x7F;
    wordCount = (int) ReadSeptets (msg, 8, k);
    return true;
}

bool PresetDumpWire::ReadData (const uint8_t* msg, size_t size, juce::MemoryBlock& words)
{
    if (! IsMakerHeader (msg, size) || msg[5] != kFunctionData || size < 10)
        return false;
    const size_t count = ReadSeptets (msg, 6, 2);
    // The count must fit the chunk's room and the bytes actually present.
    if (count > (size_t) ChunkWords (msg[4]) || 8 + 3 * count + 2 > size)
        return false;
    // Nothing has been appended before this point, so a refused message leaves the words as they
    // were. The pointer is fetched after the resize because the block may move.
    const size_t at = words.getSize();
    words.setSize (at + 2 * count, false);
    auto* out = static_cast<uint8_t*> (words.getData()) + at;
    for (size_t i = 0; i < count; ++i)
    {
        const uint32_t w = ReadSeptets (msg, 8 + 3 * i, 3);
        out[2 * i] = uint8_t (w & 0xFF);
        out[2 * i + 1] = uint8_t ((w >> 8) & 0xFF);
    }
    return true;
}

bool PresetDumpWire::ReadEnd (const uint8_t* msg, size_t size, uint16_t& checksum)
{
    if (! IsMakerHeader (msg, size) || msg[5] != kFunctionEnd || size < 11)
        return false;
    checksum = uint16_t (ReadSeptets (msg, 6, 3) & 0xFFFF);
    return true;
}
