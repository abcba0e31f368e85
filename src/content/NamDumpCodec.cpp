/*
 * Turns NAM model records into SysEx dumps and back. Building packs a record into a word image,
 * cuts that into messages and can join these into one byte block. Decoding checks checksums, word
 * count and XOR before it unpacks a record, while retargeting works on the raw messages and leaves
 * the words packed. Bank, slot and model come from the caller when building; decoding reads bank
 * and slot from the dump.
 */
#include "content/NamDumpCodec.h"

#include "content/NamFileReader.h"
#include "core/Utf8Text.h"
#include "device/link/DeviceProtocol.h"
#include "device/link/SeptetBlocks.h"
#include "device/link/SysExMessageSplitter.h"
#include "device/link/SysExUtils.h"

#include <memory>
#include <vector>

namespace
{
constexpr int kWordsPerMessage = 128;
constexpr int kWordSeptets = 5;
constexpr int kHeaderSize = 14, kEndSize = 13;
// Five septets hold 35 bits, enough for a 32-bit word. The payload is 642 bytes and its message
// 650, so a dump has 14 + 128 * 650 + 13 = 83227 bytes.
constexpr int kDataPayload = 2 + kWordsPerMessage * kWordSeptets;

// The caller owns the returned message; here an OwnedArray takes it over at once.
juce::MidiMessage* Framed (uint8_t function, const uint8_t* payload, int length, uint8_t model)
{
    auto m = std::make_unique<juce::MidiMessage>();
    BuildSysExMessage (*m, function, payload, length, model);
    return m.release();
}

/** The image's words as the data messages bring them, wherever those stand; a word
    that would be the 16385th is refused. */
struct WORD_BUFFER
{
    std::vector<uint32_t> words;

    bool Append (const uint8_t* septets, int count)
    {
        // Comparing with the room left refuses the message before the vector grows.
        if (count > kNamImageWords - (int) words.size())
            return false;
        const auto at = words.size();
        words.resize (at + (size_t) count);
        UnpackSeptetWords (septets, count, kWordSeptets, reinterpret_cast<uint8_t*> (words.data() + at), 4);
        return true;
    }
};

bool DecodeMessages (const juce::MemoryBlock& dump, std::vector<uint32_t>& words, uint8_t& bank, uint16_t& slot)
{
    const auto* bytes = static_cast<const uint8_t*> (dump.getData());
    SysExMessageSplitter splitter;
    // The splitter gets the model byte of the dump itself, so a dump for any model can be decoded.
    // The size test guards the read of byte 4.
    splitter.SetData (bytes, (int) dump.getSize(), dump.getSize() >= 6 ? bytes[4] : 0);
    WORD_BUFFER buffer;
    buffer.words.reserve ((size_t) kNamImageWords);
    bool header = false, end = false;

    const uint8_t* m = nullptr;
    int size = 0;
    while (splitter.GetNextMessage (m, size))
    {
        // The size test runs first, because the function byte at index 5 and the checksum before
        // the end byte must exist.
        if (size <= 5 || m[size - 2] != ComputeSysExChecksum (m, size - 2))
            return false;
        switch (m[5])
        {
            case FUNC_NAM_HEADER:
                // A repeated header is skipped, so the first one decides bank and slot.
                if (header)
                    break;
                if (size < kHeaderSize)
                    return false;
                bank = (uint8_t) ReadSeptets (m, size, 6, 1);
                slot = (uint16_t) ReadSeptets (m, size, 7, 2);
                header = true;
                break;
            case FUNC_NAM_DATA:
            {
                const int n = (int) ReadSeptets (m, size, 6, 2);
                // A message with n words needs 5n + 10 bytes: 6 in front, 2 for the count, the
                // words, the checksum and the end byte. For n = 128 that is 650.
                if (size <= kWordSeptets * n + 9 || ! buffer.Append (m + 8, n))
                    return false;
                break;
            }
            case FUNC_NAM_END:
                if (end)
                    break;
                // The image must be complete when the end message arrives, so data messages have
                // to come before it. The count is tested first because the XOR reads
                // kNamImageWords words.
                if (size < kEndSize || (int) buffer.words.size() != kNamImageWords
                    || ReadSeptets (m, size, 6, kWordSeptets) != ComputeXorChecksum32 (buffer.words.data(), kNamImageWords))
                    return false;
                end = true;
                break;
            default:
                return false;
        }
    }
    words = std::move (buffer.words);
    return header && end;
}
} // namespace

void BuildNamHeaderMessage (juce::MidiMessage& message, uint8_t bank, uint16_t slot, uint8_t model)
{
    uint8_t payload[6];
    PutSeptets (payload, bank, 1);
    PutSeptets (payload + 1, slot, 2);
    // The word count 16384 is 2^14, one more than two septets can hold, hence three.
    PutSeptets (payload + 3, (uint32_t) kNamImageWords, 3);
    BuildSysExMessage (message, FUNC_NAM_HEADER, payload, (int) sizeof (payload), model);
}

void BuildNamImageMessages (const uint32_t* words, uint8_t bank, uint16_t slot, uint8_t model,
                            juce::OwnedArray<juce::MidiMessage>& messages)
{
    auto header = std::make_unique<juce::MidiMessage>();
    BuildNamHeaderMessage (*header, bank, slot, model);
    messages.add (header.release());

    uint8_t payload[kDataPayload];
    // The count stands in front of the words and is the same in each data message, so it is
    // written once and the loop refills only what follows it.
    PutSeptets (payload, (uint32_t) kWordsPerMessage, 2);
    for (int k = 0; k < kNamImageWords / kWordsPerMessage; ++k)
    {
        PackSeptetWords (reinterpret_cast<const uint8_t*> (words + k * kWordsPerMessage), kWordsPerMessage, 4,
                         kWordSeptets, payload + 2);
        messages.add (Framed (FUNC_NAM_DATA, payload, kDataPayload, model));
    }

    uint8_t end[kWordSeptets];
    PutSeptets (end, ComputeXorChecksum32 (words, kNamImageWords), kWordSeptets);
    messages.add (Framed (FUNC_NAM_END, end, kWordSeptets, model));
}

void BuildNamUploadMessages (const NAM_MODEL_RECORD& record, uint8_t bank, uint16_t slot, uint8_t model,
                             juce::OwnedArray<juce::MidiMessage>& messages)
{
    std::vector<uint32_t> words;
    PackNamWordImage (record, words);
    BuildNamImageMessages (words.data(), bank, slot, model, messages);
}

void AppendNamMessages (const juce::OwnedArray<juce::MidiMessage>& messages, juce::MemoryBlock& out)
{
    size_t total = 0;
    for (const auto* m : messages)
        total += (size_t) m->getRawDataSize();
    // One allocation: appending message by message would grow the block 130 times.
    auto at = out.getSize();
    // Resizing keeps the bytes already in the block, and the messages are copied in behind them.
    out.setSize (at + total);
    for (const auto* m : messages)
    {
        out.copyFrom (m->getRawData(), (int) at, (size_t) m->getRawDataSize());
        at += (size_t) m->getRawDataSize();
    }
}

void AppendNamDump (const NAM_MODEL_RECORD& record, uint8_t bank, uint16_t slot, uint8_t model, juce::MemoryBlock& out)
{
    juce::OwnedArray<juce::MidiMessage> messages;
    BuildNamUploadMessages (record, bank, slot, model, messages);
    AppendNamMessages (messages, out);
}

bool DecodeNamDump (const juce::MemoryBlock& dump, NAM_MODEL_RECORD& record, uint8_t& bank, uint16_t& slot)
{
    // The defaults go in before any check, so a refused dump cannot leave an earlier model in the
    // record.
    SetDefaultNamRecord (record);
    std::vector<uint32_t> words;
    if (dump.isEmpty() || ! DecodeMessages (dump, words, bank, slot))
        return false;
    UnpackNamWordImage (words.data(), record);
    return true;
}

bool RetargetNamDump (const juce::MemoryBlock& dump, uint8_t bank, uint16_t slot, uint8_t model, juce::MemoryBlock& out)
{
    // The output is emptied before the dump is read, so the two must be different blocks.
    out.reset();
    const auto* bytes = static_cast<const uint8_t*> (dump.getData());
    const int length = (int) dump.getSize();
    std::vector<uint8_t> copy;
    copy.reserve (dump.getSize() + kHeaderSize);
    bool header = false;
    for (int at = 0; at < length;)
    {
        int end = at;
        while (end < length && bytes[end] != kSysExEnd)
            ++end;
        const int size = end - at + 1;
        // A missing start byte, a message without an end byte or one that is too short is refused
        // before the fixed offsets below are read.
        if (bytes[at] != kSysExStart || end == length || size < kSysExMinMessageSize)
            return false;
        if (bytes[at + 5] == FUNC_NAM_HEADER)
        {
            if (header)
                return false;
            juce::MidiMessage m;
            BuildNamHeaderMessage (m, bank, slot, model);
            copy.insert (copy.end(), m.getRawData(), m.getRawData() + m.getRawDataSize());
            header = true;
        }
        else
        {
            const auto from = copy.size();
            copy.insert (copy.end(), bytes + at, bytes + at + size);
            // The pointer is taken after the insert, which may move the vector's storage.
            auto* message = copy.data() + from;
            // A message that already carries the model is kept byte for byte, checksum included.
            // Otherwise the checksum has to be made again, since it covers the model byte.
            if (message[4] != model)
            {
                message[4] = model;
                message[size - 2] = ComputeSysExChecksum (message, size - 2);
            }
        }
        at = end + 1;
    }
    if (! header)
        return false;
    out.replaceAll (copy.data(), copy.size());
    return true;
}

bool GetNamDumpName (const juce::MemoryBlock& dump, juce::String& name)
{
    // The record holds both weight sets, so it lives on the heap and not on the stack.
    auto record = std::make_unique<NAM_MODEL_RECORD>();
    uint8_t bank = 0;
    uint16_t slot = 0;
    if (! DecodeNamDump (dump, *record, bank, slot))
        return false;
    name = GetNamTextField (record->name);
    return true;
}

bool ConvertNamFileToSysEx (const juce::File& file, uint8_t bank, uint16_t slot, uint8_t model, juce::MemoryBlock& out,
                            int* status)
{
    const auto fileName = file.getFileNameWithoutExtension();
    juce::MemoryBlock bytes;
    juce::String text;
    // If loading fails the text stays empty, and the parser below refuses it and sets the status.
    if (file.loadFileAsData (bytes) && DecodeUtf8 (bytes, text) && text[0] == 0xFEFF)
        text = text.substring (1); // a byte-order mark that some editors write
    auto record = std::make_unique<NAM_MODEL_RECORD>();
    if (! ParseNamFile (text, *record, status))
        return false;
    // The parser resets the record, so the fallback name can only be filled in afterwards.
    if (record->name[0] == 0)
        CopyToNamTextField (fileName, kNamTextLength, record->name);
    AppendNamDump (*record, bank, slot, model, out);
    return true;
}
