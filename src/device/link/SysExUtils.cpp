/*
 * Builds, parses, splits and rewrites the device's SysEx frames and converts the values packed
 * inside them. A frame is the four maker bytes, a model byte, a function byte, the payload, a
 * checksum and the end byte, so it is eight bytes longer than its payload. Frames are made either
 * in one go by BuildSysExMessage or in a growing block, with WriteSysExHeader first and
 * FinishSysExBlock last, since the checksum covers all that precedes it. Numbers and text travel
 * as septets, lowest first, because SysEx data bytes have bit 7 clear.
 */
#include "device/link/SysExUtils.h"

#include "device/link/SysExMessageSplitter.h"

#include <array>
#include <cstring>
#include <limits>
#include <utility>

const uint8_t kSysExMakerHeader[4] = { kSysExStart, 0x00, 0x01, 0x74 };

namespace
{
// Entry i is what remains after byte i has been shifted out of the top of a 16-bit register with
// polynomial 0x1021. Entry 1 starts as 0x0100, reaches 0x8000 after seven shifts, and the eighth
// leaves 0x1021.
std::array<uint16_t, 256> MakeCrcTable()
{
    std::array<uint16_t, 256> table {};
    for (int i = 0; i < 256; ++i)
    {
        uint16_t crc = (uint16_t) (i << 8);
        for (int bit = 0; bit < 8; ++bit)
            crc = (uint16_t) ((crc & 0x8000) ? ((crc << 1) ^ 0x1021) : (crc << 1));
        table[(size_t) i] = crc;
    }
    return table;
}

const uint8_t* BytesOf (const juce::MidiMessage& m) { return m.getRawData(); }

// A MidiMessage holds any run of four or more bytes and any run that starts with a
// system byte, but a shorter one must be one whole channel message. A damaged file
// or reply splits into pieces such as a lone data byte, which are none of these.
bool CanBeMidiMessage (const uint8_t* bytes, size_t size)
{
    // The upper limit matters because MidiMessage takes its size as an int.
    if (bytes == nullptr || size == 0 || size > (size_t) std::numeric_limits<int>::max())
        return false;
    if (size > 3 || bytes[0] >= 0xF0)
        return true;
    // The status-bit test comes first because JUCE's length lookup expects a status byte. C0 05
    // passes as a whole two-byte message; 90 3C fails because a note-on needs three.
    return bytes[0] >= 0x80 && (size_t) juce::MidiMessage::getMessageLengthFromFirstByte (bytes[0]) == size;
}
} // namespace

// Bytes that cannot form a message give an empty start/end pair, so the caller gets a well-formed
// message in either case.
juce::MidiMessage MakeSysExMessage (const void* bytes, size_t size)
{
    if (! CanBeMidiMessage (static_cast<const uint8_t*> (bytes), size))
    {
        const uint8_t empty[] = { kSysExStart, kSysExEnd };
        return juce::MidiMessage (empty, 2);
    }
    return juce::MidiMessage (bytes, (int) size);
}

// A null payload or negative length gives a frame without payload. Ten payload bytes occupy 6 to
// 15, the checksum is at 16, the end byte at 17, and 18 is returned.
int BuildSysExMessage (juce::MidiMessage& out, uint8_t function, const uint8_t* payload, int payloadLength, uint8_t model)
{
    if (payload == nullptr || payloadLength < 0)
        payloadLength = 0;

    std::vector<uint8_t> bytes ((size_t) payloadLength + 8, 0);
    if (payloadLength > 0)
        std::memcpy (bytes.data() + 6, payload, (size_t) payloadLength);
    // The payload must already be in place, because sealing computes the checksum over it.
    SealSysExFrame (bytes.data(), function, model, payloadLength);
    // JUCE 7.0.5's MidiMessage move assignment drops the target's heap buffer without
    // freeing it, so a reused message would leak; swapping hands it to `built`.
    juce::MidiMessage built (bytes.data(), (int) bytes.size());
    std::swap (out, built);
    return payloadLength + 8;
}

// Grows a short block but does not shrink a longer one, so bytes behind the header survive.
int WriteSysExHeader (juce::MemoryBlock& block, uint8_t function, uint8_t model)
{
    if (block.getSize() < (size_t) kSysExHeaderSize)
        block.setSize ((size_t) kSysExHeaderSize, true);
    auto* bytes = static_cast<uint8_t*> (block.getData());
    if (bytes == nullptr)
        return 0;
    std::memcpy (bytes, kSysExMakerHeader, 4);
    bytes[4] = model;
    bytes[5] = function;
    return kSysExHeaderSize;
}

// `position` is the index just past the payload. With 10, the checksum of bytes 0 to 9 goes to 10,
// the end byte to 11, and 12 is returned. A block that was already longer keeps its tail, so the
// returned length is the frame's size.
int FinishSysExBlock (juce::MemoryBlock& block, int position)
{
    if (position < 0)
        return 0;
    if (block.getSize() < (size_t) position + 2)
        block.setSize ((size_t) position + 2, true);
    // Fetched after the resize, which may have moved the data.
    auto* bytes = static_cast<uint8_t*> (block.getData());
    if (bytes == nullptr)
        return 0;
    bytes[position] = ComputeSysExChecksum (bytes, position);
    bytes[position + 1] = kSysExEnd;
    return position + 2;
}

// XOR of all bytes, the start byte included, cut to seven bits so that the result is a legal data
// byte. For F0 00 01 74 10 08 the XOR is 9D and the checksum 1D.
uint8_t ComputeSysExChecksum (const uint8_t* bytes, int count)
{
    if (bytes == nullptr || count <= 0)
        return 0;
    uint8_t sum = 0;
    for (int i = 0; i < count; ++i)
        sum ^= bytes[i];
    return (uint8_t) (sum & 0x7F);
}

// The caller provides room for payloadLength + 8 bytes, with the payload already at offset 6;
// nothing is checked here.
int SealSysExFrame (uint8_t* frame, uint8_t function, uint8_t model, int payloadLength)
{
    std::memcpy (frame, kSysExMakerHeader, 4);
    frame[4] = model;
    frame[5] = function;
    frame[payloadLength + 6] = ComputeSysExChecksum (frame, payloadLength + 6);
    frame[payloadLength + 7] = kSysExEnd;
    return payloadLength + 8;
}

// Compares the maker bytes but not the checksum or end byte. `model` is left untouched on failure.
bool ParseSysExHeaderModel (const uint8_t* bytes, int size, uint8_t& model)
{
    if (bytes == nullptr || size < kSysExHeaderSize || std::memcmp (bytes, kSysExMakerHeader, 4) != 0)
        return false;
    model = bytes[4];
    return true;
}

bool ParseSysExHeaderModel (const juce::MemoryBlock& block, uint8_t& model)
{
    return ParseSysExHeaderModel (static_cast<const uint8_t*> (block.getData()), (int) block.getSize(), model);
}

bool ParseSysExHeaderModel (const juce::MidiMessage& message, uint8_t& model)
{
    return ParseSysExHeaderModel (BytesOf (message), message.getRawDataSize(), model);
}

bool ParseSysExHeaderFunction (const juce::MemoryBlock& block, uint8_t& function)
{
    uint8_t model = 0;
    if (! ParseSysExHeaderModel (block, model))
        return false;
    function = static_cast<const uint8_t*> (block.getData())[5];
    return true;
}

void DumpSysExMessage (const juce::MidiMessage&, const char*) {}

// Tests the start byte but not the maker, and a result of 0 may also be a real function byte of 0.
uint8_t GetSysExFunction (const juce::MidiMessage& message)
{
    if (message.getRawDataSize() > 5 && BytesOf (message)[0] == kSysExStart)
        return BytesOf (message)[5];
    return 0;
}

// The lowest seven bits come first: 05 02 reads as 5 + 2 * 128 = 261. A range that does not fit
// entirely inside the data reads as 0.
uint32_t ReadSeptets (const uint8_t* bytes, int size, int offset, int k)
{
    // The sum is taken in 64 bits so that a huge offset cannot overflow past the check.
    if (bytes == nullptr || k <= 0 || offset < 0 || (int64_t) offset + k > size)
        return 0;
    uint32_t value = 0;
    // Shifting by 32 or more is undefined, so a sixth septet and later ones are ignored; the fifth
    // adds bits 28 to 31.
    for (int i = 0; i < k && 7 * i < 32; ++i)
        value |= (uint32_t) (bytes[offset + i] & 0x7F) << (7 * i);
    return value;
}

uint32_t ReadSeptets (const juce::MidiMessage& message, int offset, int k)
{
    return ReadSeptets (BytesOf (message), message.getRawDataSize(), offset, k);
}

void WriteSeptets (juce::MemoryBlock& block, int offset, uint32_t value, int k)
{
    if (offset < 0)
        return;
    const auto needed = (size_t) offset + (size_t) juce::jmax (0, k);
    if (block.getSize() < needed)
        block.setSize (needed, true);
    PutSeptets (static_cast<uint8_t*> (block.getData()) + offset, value, k);
}

// The caller guarantees k writable bytes. 261 with k = 2 becomes 05 02; bits that do not fit into
// k septets are dropped, and septets beyond bit 31 are written as zero.
void PutSeptets (uint8_t* at, uint32_t value, int k)
{
    for (int i = 0; i < k; ++i)
        at[i] = (uint8_t) ((7 * i < 32 ? (value >> (7 * i)) : 0u) & 0x7F);
}

// Carries the float's bit pattern, not a scaled number. It takes five septets to hold all 32 bits;
// four would lose the sign and the top exponent bits. An unreadable range gives 0.0.
float ReadSeptetsFloat (const juce::MidiMessage& message, int offset, int k)
{
    const uint32_t bits = ReadSeptets (message, offset, k);
    float value;
    std::memcpy (&value, &bits, sizeof (value));
    return value;
}

void WriteSeptetsFloat (juce::MemoryBlock& block, int offset, int k, float value)
{
    uint32_t bits;
    std::memcpy (&bits, &value, sizeof (bits));
    WriteSeptets (block, offset, bits, k);
}

// Fills exactly `count` bytes without a terminator: "AB" into four gives 41 42 20 20. Longer text
// is cut.
void StringToLatin1 (const juce::String& text, uint8_t* out, int count)
{
    auto p = text.getCharPointer();
    for (int i = 0; i < count; ++i)
    {
        const auto c = p.isEmpty() ? (juce::juce_wchar) ' ' : p.getAndAdvance();
        out[i] = (uint8_t) (c <= 0xff ? c : '?');
    }
}

juce::String Latin1ToString (const uint8_t* bytes, int count)
{
    juce::String text;
    if (bytes == nullptr || count <= 0)
        return text;
    // Codes from 0x80 up take two bytes in UTF-8, hence twice the count.
    text.preallocateBytes ((size_t) count * 2);
    for (int i = 0; i < count; ++i)
        text += (juce::juce_wchar) bytes[i];
    return text;
}

juce::String Latin1OfField (const char* field, size_t size)
{
    // The bounded length allows for a field filled to its last byte with no terminator.
    return field != nullptr ? Latin1ToString (reinterpret_cast<const uint8_t*> (field), (int) strnlen (field, size))
                            : juce::String();
}

juce::String ReadSysExString (const juce::MidiMessage& message, int offset)
{
    const int size = message.getRawDataSize();
    if (offset < 0 || offset >= size)
        return {};
    const uint8_t* bytes = BytesOf (message);
    int end = offset;
    while (end < size && bytes[end] != 0)
        ++end;
    return Latin1ToString (bytes + offset, end - offset);
}

// Takes k septets per character and keeps the low eight bits. Zero codes are skipped rather than
// ending the text: 41 00 00 00 42 00 with k = 2 gives "AB". An incomplete last group is ignored.
juce::String ReadSeptetString (const uint8_t* bytes, int numBytes, int count, int k)
{
    juce::String text;
    if (bytes == nullptr || count <= 0 || k <= 0)
        return text;
    for (int i = 0; i < count && (int64_t) i * k + k <= numBytes; ++i)
    {
        const auto code = ReadSeptets (bytes, numBytes, i * k, k) & 0xFF;
        if (code != 0)
            text += (juce::juce_wchar) code;
    }
    return text;
}

uint16_t ComputeXorChecksum16 (const uint16_t* words, int count)
{
    uint16_t sum = 0;
    for (int i = 0; words != nullptr && i < count; ++i)
        sum ^= words[i];
    return sum;
}

uint32_t ComputeXorChecksum32 (const uint32_t* words, int count)
{
    uint32_t sum = 0;
    for (int i = 0; words != nullptr && i < count; ++i)
        sum ^= words[i];
    return sum;
}

// Passing one part's result as the next part's `start` gives the same value as one call over both.
uint16_t ComputeCrc16 (uint16_t start, const uint8_t* bytes, int count)
{
    static const auto table = MakeCrcTable();
    uint16_t crc = start;
    for (int i = 0; bytes != nullptr && i < count; ++i)
        crc = (uint16_t) ((crc << 8) ^ table[(size_t) (((crc >> 8) ^ bytes[i]) & 0xFF)]);
    return crc;
}

// Knuth-Morris-Pratt search: the data index never moves back, so the time stays linear. Returns
// the first match, or -1.
int FindBytePattern (const uint8_t* data, int dataLength, const uint8_t* pattern, int patternLength)
{
    if (data == nullptr || pattern == nullptr || patternLength <= 0 || dataLength < patternLength)
        return -1;

    // prefix[i] is the length of the longest proper prefix of the pattern that also ends at i. For
    // 1 1 2 it is 0 1 0, so in 1 1 1 2 the mismatch at index 2 resumes with one byte matched and
    // finds the pattern at 1.
    std::vector<int32_t> prefix ((size_t) patternLength, 0);
    for (int i = 1, len = 0; i < patternLength;)
    {
        if (pattern[i] == pattern[len])
            prefix[(size_t) i++] = ++len;
        else if (len > 0)
            len = prefix[(size_t) len - 1];
        else
            prefix[(size_t) i++] = 0;
    }

    for (int i = 0, matched = 0; i < dataLength;)
    {
        if (data[i] == pattern[matched])
        {
            ++i;
            if (++matched == patternLength)
                return i - patternLength;
        }
        else if (matched > 0)
            matched = prefix[(size_t) matched - 1];
        else
            ++i;
    }
    return -1;
}

// Cuts before each matching header and appends the pieces to `out`; joined, they give the whole
// block again. Headers at 3 and 20 in 40 bytes give pieces 0-2, 3-19 and 20-39. Without a match
// the block is one piece.
void SplitSysExMessages (const juce::MemoryBlock& block, uint8_t function, uint8_t model, std::vector<juce::MemoryBlock>& out)
{
    const auto* data = static_cast<const uint8_t*> (block.getData());
    const int length = (int) block.getSize();
    if (data == nullptr || length <= 0)
        return;

    uint8_t pattern[6] = {};
    std::memcpy (pattern, kSysExMakerHeader, sizeof (kSysExMakerHeader));
    pattern[4] = model;
    pattern[5] = function;
    // For any function the pattern ends at the model byte.
    const int patternLength = function == kAnySysExFunction ? 5 : 6;

    int pieceStart = 0;
    int searchFrom = 0;
    while (searchFrom < length)
    {
        const int found = FindBytePattern (data + searchFrom, length - searchFrom, pattern, patternLength);
        if (found < 0)
            break;
        const int o = searchFrom + found;
        if (o > pieceStart)
        {
            out.emplace_back (data + pieceStart, (size_t) (o - pieceStart));
            pieceStart = o;
        }
        searchFrom = o + patternLength;
    }
    if (length > pieceStart)
        out.emplace_back (data + pieceStart, (size_t) (length - pieceStart));
}

// Appends the messages to `out` with the model byte replaced, and returns the model the last of
// them had before. Zero is also the result when the splitter refuses the data or finds no usable
// message.
uint8_t RetargetSysExModel (const juce::MemoryBlock& block, uint8_t targetModel, juce::MemoryBlock& out)
{
    SysExMessageSplitter splitter;
    if (! splitter.SetData (block.getData(), (int) block.getSize(), SysExMessageSplitter::kAnyMakerMessage))
        return 0;

    uint8_t lastModel = 0;
    juce::MemoryBlock message;
    while (splitter.GetNextMessage (message))
    {
        const int size = (int) message.getSize();
        // Too short to have a model byte, so it is left out of the result.
        if (size < 5)
            continue;
        auto* bytes = static_cast<uint8_t*> (message.getData());
        lastModel = bytes[4];
        // A message that already has the target model is copied as it is, its checksum included.
        if (bytes[4] != targetModel)
        {
            bytes[4] = targetModel;
            // A cut-off message shorter than a frame has no checksum byte of its own;
            // its length - 2 would land inside the header.
            if (size >= kSysExMinMessageSize)
                bytes[size - 2] = ComputeSysExChecksum (bytes, size - 2);
        }
        out.append (bytes, (size_t) size);
    }
    return lastModel;
}
