/*
 * Turns presets, impulse responses, captures and block values into SysEx messages and back.
 * Builders lay out a payload in septets and hand it to Build for framing; request builders go
 * through Request, which also stores the message and its reply count in a transaction. A reader
 * finds each field at 6 plus the payload offset its builder used, so the two must change together.
 * Whole-object readers ask IsComplete first, then walk the replies: checksummed series through
 * WalkSeries, block data through BlockDataWalker, which compares counts instead. Nothing is kept
 * between calls, and the caller's object may be partly filled when a reader returns false.
 */
#include "device/link/TransferMessages.h"

#include "device/link/DeviceMessages.h"
#include "device/link/SeptetBlocks.h"
#include "device/link/SysExMessageSplitter.h"

#include <functional>

namespace
{
// Chooses between the two families of layouts: from 16 up chunks are larger and some messages have
// wider or reordered fields. Builders ask with their model argument, readers with the model byte
// of the message, so both take the same branch.
bool IsModern (uint8_t model) { return model >= 16; }
// Byte 4 follows F0 and the three maker bytes. A message too short to have it gives 0, which
// IsModern counts as an older model.
uint8_t ModelOf (const juce::MidiMessage& m) { return m.getRawDataSize() > 4 ? m.getRawData()[4] : 0; }

bool Build (juce::MidiMessage& message, uint8_t model, uint8_t function, const juce::MemoryBlock& payload)
{
    return BuildSysExMessage (message, function, static_cast<const uint8_t*> (payload.getData()), (int) payload.getSize(), model)
           > 0;
}

// Builds before touching the transaction, so a message that cannot be built leaves the transaction
// as it was. An expected count of 0 keeps the transaction's own default; any other value is passed
// on, even the -1 of an unknown preset model.
bool Request (SysExTransaction& transaction, uint8_t model, uint8_t function, const juce::MemoryBlock& payload, int expected)
{
    juce::MidiMessage message;
    if (! Build (message, model, function, payload))
        return false;
    transaction.SetRequest (message);
    if (expected != 0)
        transaction.SetExpectedResponses (expected);
    return true;
}

// Chunk of count words of `septets` each at offset 8; the words must lie inside the
// message ahead of its checksum, so a count larger than the data is refused (-1).
int ChunkWordCount (const uint8_t* m, int size, uint8_t function, int septets)
{
    // Eight bytes must be there before the count septets at 6 and 7 can be read. The message is
    // recognised by its start and function byte alone.
    if (m == nullptr || size < 8 || m[0] != kSysExStart || m[5] != function)
        return -1;
    const int n = (int) ReadSeptets (m, size, 6, 2);
    // The last two bytes are checksum and F7, so words must end at size - 2. A cab chunk of 256
    // words in five septets has 6 + 2 + 1280 + 2 = 1290 bytes: 8 + 1280 = 1288 just fits, while a
    // count of 257 would give 1293 and is refused.
    return 8 + (int64_t) n * septets > size - 2 ? -1 : n;
}

// Unpacks a chunk into little-endian words of wordBytes each. The count is checked against the
// message before anything is sized by it, and on failure count and words stay as they were. A
// chunk of 0 words is valid and leaves words empty.
bool ReadWords (const juce::MidiMessage& m, uint8_t function, int septets, int wordBytes, int& count, juce::MemoryBlock& words)
{
    const int n = ChunkWordCount (m.getRawData(), m.getRawDataSize(), function, septets);
    if (n < 0)
        return false;
    count = n;
    words.setSize ((size_t) n * (size_t) wordBytes);
    UnpackSeptetWords (m.getRawData() + 8, n, septets, static_cast<uint8_t*> (words.getData()), wordBytes);
    return true;
}

// The payload has the size of a full chunk whatever count is; unused words stay zero and the count
// field tells how many are real. Ten preset words for an older model give 2 + 64 * 3 = 194 bytes,
// of which the first 32 are filled. Without words the count becomes 0.
juce::MemoryBlock WordsPayload (const uint32_t* words, int count, int room, int septets)
{
    count = juce::jlimit (0, room, words != nullptr ? count : 0);
    juce::MemoryBlock payload ((size_t) (2 + room * septets), true);
    WriteSeptets (payload, 0, (uint32_t) count, 2);
    for (int i = 0; i < count; ++i)
        WriteSeptets (payload, 2 + septets * i, words[i], septets);
    return payload;
}

// In an end message the checksum is the whole payload, so it starts at offset 6. Septets must
// equal what BuildChecksum wrote for that series: 3 for 16-bit words, 5 for 32-bit ones.
bool ReadChecksum (const juce::MidiMessage& m, uint8_t function, int septets, uint32_t& checksum)
{
    if (! IsDeviceMessageOf (m, function))
        return false;
    checksum = ReadSeptets (m, 6, septets);
    return true;
}

bool BuildChecksum (juce::MidiMessage& message, uint8_t model, uint8_t function, uint32_t checksum, int septets)
{
    juce::MemoryBlock payload;
    WriteSeptets (payload, 0, checksum, septets);
    return Build (message, model, function, payload);
}

// XOR over little-endian words, put together byte by byte so the host's byte order does not
// matter. Bytes 34 12 FF 00 at two bytes a word give 0x1234 ^ 0x00FF = 0x12CB. A tail shorter than
// a word is left out, and no words give 0.
uint32_t XorWords (const juce::MemoryBlock& words, int wordBytes)
{
    uint32_t sum = 0;
    const auto* bytes = static_cast<const uint8_t*> (words.getData());
    for (size_t i = 0; i + (size_t) wordBytes <= words.getSize(); i += (size_t) wordBytes)
    {
        uint32_t w = 0;
        for (int b = 0; b < wordBytes; ++b)
            w |= (uint32_t) bytes[i + (size_t) b] << (8 * b);
        sum ^= w;
    }
    return sum;
}

// A dump is read only when the transaction's function byte is one of those listed and exactly the
// expected number of replies has arrived; one reply too few or too many refuses it.
bool IsComplete (const SysExTransaction& t, std::initializer_list<uint8_t> requests)
{
    const uint8_t r = GetSysExFunction (t);
    bool known = false;
    for (auto f : requests)
        known = known || f == r;
    return known && t.GetNumResponses() == t.GetExpectedResponses();
}

// What WalkSeries needs to know about one kind of dump: the three function bytes, the word width
// for the XOR, the septets of the end checksum, and whether status replies may stand among the
// messages.
struct Series
{
    uint8_t header, data, end;
    int wordBytes, endSeptets;
    bool skipStatus;
    std::function<bool (const juce::MidiMessage&)> readHeader; // fills the output, empties its words
    std::function<bool (const juce::MidiMessage&, int&, juce::MemoryBlock&)> readData;
};

// Mismatch means that every message was well formed but the XOR differs from the announced one. It
// is kept apart from Failed because ReadPresetDump can be told to accept it.
enum class WalkResult { Failed, Mismatch, Matched };

// Goes through the replies in order, appending each chunk to words, which must be the block that
// s.readHeader empties. A repeated header therefore starts the object afresh, and the checksum of
// the last end message is the one compared. A function byte outside the series fails the walk,
// except a status reply where skipStatus allows it.
WalkResult WalkSeries (const SysExTransaction& t, const Series& s, juce::MemoryBlock& words)
{
    uint32_t lastChecksum = 0;
    const int n = t.GetNumResponses();
    for (int i = 0; i < n; ++i)
    {
        juce::MidiMessage m;
        t.GetResponse (i, m);
        if (! IsSysExMessage (m) || m.getRawDataSize() < 6)
            return WalkResult::Failed;
        const uint8_t f = m.getRawData()[5];
        if (f == s.header)
        {
            if (! s.readHeader (m))
                return WalkResult::Failed;
        }
        else if (f == s.data)
        {
            int count = 0;
            juce::MemoryBlock chunk;
            if (! s.readData (m, count, chunk))
                return WalkResult::Failed;
            words.append (chunk.getData(), chunk.getSize());
        }
        else if (f == s.end)
        {
            if (! ReadChecksum (m, s.end, s.endSeptets, lastChecksum))
                return WalkResult::Failed;
            if (i == n - 1)
                break;
        }
        else if (! (f == FUNC_STATUS_REPLY && s.skipStatus))
            return WalkResult::Failed;
    }
    return XorWords (words, s.wordBytes) == lastChecksum ? WalkResult::Matched : WalkResult::Mismatch;
}

// Collects one block-data series message by message (from a transaction or a file).
struct BlockDataWalker
{
    // Refers to the caller's object, so values arrive there as messages are fed and stay there
    // even if a later message fails.
    BLOCK_DATA& out;

    bool Feed (const juce::MidiMessage& m)
    {
        if (! IsSysExMessage (m) || m.getRawDataSize() < 6)
            return false;
        switch (m.getRawData()[5])
        {
            case FUNC_BLOCK_DATA_HEADER:
                if (! ReadBlockDataHeader (m, out))
                    return false;
                // Emptied only once the header has been read, so values from an earlier use of the
                // object do not count towards this series.
                out.values.clear();
                return true;
            case FUNC_BLOCK_DATA_CHUNK: return ReadBlockDataChunk (m, out.values);
            case FUNC_BLOCK_DATA_END: return true;
            default: return false;
        }
    }

    // The end message of block data has no checksum, so the number of values against the header's
    // count is the only test of completeness. Call it after the last Feed.
    bool Finish() const { return (uint16_t) out.count == (uint16_t) out.values.size(); }
};
} // namespace

// Each figure is a header, the data chunks and an end message. 34 leaves 32 chunks of 64 words, or
// 2048 words; 18 leaves 16 chunks of 1024, or 16384 words.
int GetPresetDumpReplyCount (uint8_t model)
{
    switch (model)
    {
        case 3: case 5: case 10: return 34;
        case 6: case 7: case 8: return 66;
        case 16: return 18;
        case 17: case 18: return 10;
        case 20: case 21: return 6;
        default: return -1;
    }
}

// The third number goes out only to models from 16 up; for older ones the payload ends after bank
// and number, and the argument is ignored. Bank and number have one septet each, so 0 to 127.
bool BuildRequestPresetDump (SysExTransaction& transaction, uint8_t model, int bank, int number, int third)
{
    juce::MemoryBlock payload;
    WriteSeptets (payload, 0, (uint32_t) bank, 1);
    WriteSeptets (payload, 1, (uint32_t) number, 1);
    if (IsModern (model))
        WriteSeptets (payload, 2, (uint32_t) third, 1);
    return Request (transaction, model, FUNC_REQUEST_PRESET, payload, GetPresetDumpReplyCount (model));
}

// Models 6 to 8 want the high septet first, against the usual order. Number 300 goes to them as 2,
// 44 (2 * 128 + 44), but to models from 16 up as 44, 2. The other older models have one septet for
// it.
bool BuildRequestCabDump (SysExTransaction& transaction, uint8_t model, int number)
{
    juce::MemoryBlock payload;
    if (model >= 6 && model <= 8)
    {
        WriteSeptets (payload, 0, (uint32_t) (number >> 7), 1);
        WriteSeptets (payload, 1, (uint32_t) (number & 0x7F), 1);
    }
    else
        WriteSeptets (payload, 0, (uint32_t) number, IsModern (model) ? 2 : 1);
    // 10 replies are a header, 8 chunks of 256 words and an end; 66 are the same 2048 words in 64
    // chunks of 32.
    return Request (transaction, model, FUNC_REQUEST_CAB, payload, model >= 16 && model <= 18 ? 10 : 66);
}

// Three replies are enough because BuildHighResCabIrData puts the whole response into one data
// message between header and end.
bool BuildRequestHighResCabDump (SysExTransaction& transaction, uint8_t model, int first, int slot)
{
    juce::MemoryBlock payload;
    WriteSeptets (payload, 0, (uint32_t) first, 1);
    WriteSeptets (payload, 1, (uint32_t) slot, 2);
    return Request (transaction, model, FUNC_REQUEST_HIGHRES_CAB, payload, 3);
}

bool BuildRequestNamModelDump (SysExTransaction& transaction, uint8_t model, int kind, int slot)
{
    juce::MemoryBlock payload;
    WriteSeptets (payload, 0, (uint32_t) kind, 1);
    WriteSeptets (payload, 1, (uint32_t) slot, 2);
    return Request (transaction, model, FUNC_REQUEST_NAM_MODEL, payload, 3);
}

bool BuildRequestBlockData (SysExTransaction& transaction, uint8_t model, int blockId)
{
    juce::MemoryBlock payload;
    WriteSeptets (payload, 0, (uint32_t) blockId, 2);
    return Request (transaction, model, FUNC_REQUEST_BLOCK_DATA, payload, 3);
}

bool BuildRequestCaptureData (SysExTransaction& transaction, uint8_t model, int kind, int index)
{
    const bool modern = IsModern (model);
    juce::MemoryBlock payload;
    WriteSeptets (payload, 0, (uint32_t) kind, 1);
    WriteSeptets (payload, 1, (uint32_t) index, 1);
    // Stays 0 for kinds other than 4, 5 and 8, and Request then does not set a count.
    int expected = 0; // keep the transaction's default
    if (kind == 4)
        expected = modern ? 3 : 67;
    else if (kind == 5 || kind == 8)
        expected = modern ? 3 : 259;
    return Request (transaction, model, FUNC_REQUEST_CAPTURE, payload, expected);
}

bool BuildPresetDumpHeader (juce::MidiMessage& message, uint8_t model, int bank, int number, int wordCount)
{
    juce::MemoryBlock payload;
    WriteSeptets (payload, 0, (uint32_t) bank, 1);
    WriteSeptets (payload, 1, (uint32_t) number, 1);
    // Two septets end at 16383, one short of the 16384 words a model 16 preset has in its 16
    // chunks of 1024; that count needs the third septet and goes out as 0, 0, 1.
    WriteSeptets (payload, 2, (uint32_t) wordCount, IsModern (model) ? 3 : 2);
    return Build (message, model, FUNC_PRESET_HEADER, payload);
}

bool ReadPresetDumpHeader (const juce::MidiMessage& message, int& bank, int& number, int& wordCount)
{
    if (! IsDeviceMessageOf (message, FUNC_PRESET_HEADER))
        return false;
    bank = (int) ReadSeptets (message, 6, 1);
    number = (int) ReadSeptets (message, 7, 1);
    wordCount = (int) ReadSeptets (message, 8, IsModern (ModelOf (message)) ? 3 : 2);
    return true;
}

// Words are widened to 32 bits because WordsPayload takes them so. A count above the chunk size is
// cut to it, so a caller with more words must send further chunks. With words null the count is
// kept and zeros are sent, unlike BuildCabIrData, which then announces 0 words.
bool BuildPresetDumpData (juce::MidiMessage& message, uint8_t model, const uint16_t* words, int count)
{
    const int room = IsModern (model) ? kPresetChunkWords : kPresetChunkWordsLegacy;
    std::vector<uint32_t> wide ((size_t) juce::jlimit (0, room, count));
    for (size_t i = 0; words != nullptr && i < wide.size(); ++i)
        wide[i] = words[i];
    return Build (message, model, FUNC_PRESET_DATA, WordsPayload (wide.data(), (int) wide.size(), room, 3));
}

bool ReadPresetDumpData (const juce::MidiMessage& message, int& count, juce::MemoryBlock& words)
{
    return ReadWords (message, FUNC_PRESET_DATA, 3, 2, count, words);
}

bool ReadPresetDumpDataInto (const uint8_t* message, int size, uint8_t* words, int roomWords, int& count)
{
    const int n = ChunkWordCount (message, size, FUNC_PRESET_DATA, 3);
    // Both tests come before the unpacking, so the caller's buffer and count are untouched when
    // the chunk is refused. The buffer needs two bytes for each of roomWords.
    if (n < 0 || n > roomWords)
        return false;
    UnpackSeptetWords (message + 8, n, 3, words, 2);
    count = n;
    return true;
}

bool BuildPresetDumpEnd (juce::MidiMessage& message, uint8_t model, uint32_t checksum)
{
    // Three septets hold 21 bits, enough for an XOR of 16-bit words. The series of 32-bit words
    // send five, because four would end at 28 bits.
    return BuildChecksum (message, model, FUNC_PRESET_END, checksum, 3);
}
bool ReadPresetDumpEnd (const juce::MidiMessage& message, uint32_t& checksum) { return ReadChecksum (message, FUNC_PRESET_END, 3, checksum); }

// The word count moves with the width of the number: it starts at payload offset 2 where the
// number has two septets and at 1 where it has one. ReadCabIrHeader has the same three branches
// and must follow any change here.
bool BuildCabIrHeader (juce::MidiMessage& message, uint8_t model, int number, int wordCount)
{
    juce::MemoryBlock payload;
    if (IsModern (model))
    {
        WriteSeptets (payload, 0, (uint32_t) number, 2);
        WriteSeptets (payload, 2, (uint32_t) wordCount, 2);
    }
    else if (model >= 6 && model <= 8)
    {
        WriteSeptets (payload, 0, (uint32_t) (number >> 7), 1);
        WriteSeptets (payload, 1, (uint32_t) (number & 0x7F), 1);
        WriteSeptets (payload, 2, (uint32_t) wordCount, 2);
    }
    else
    {
        WriteSeptets (payload, 0, (uint32_t) number, 1);
        WriteSeptets (payload, 1, (uint32_t) wordCount, 2);
    }
    return Build (message, model, FUNC_CAB_HEADER, payload);
}

bool ReadCabIrHeader (const juce::MidiMessage& message, int& number, int& wordCount)
{
    if (! IsDeviceMessageOf (message, FUNC_CAB_HEADER))
        return false;
    const uint8_t model = ModelOf (message);
    if (IsModern (model))
    {
        number = (int) ReadSeptets (message, 6, 2);
        wordCount = (int) ReadSeptets (message, 8, 2);
    }
    else if (model >= 6 && model <= 8)
    {
        // High septet first, as the builder wrote it: 2 and 44 give 2 * 128 + 44 = 300.
        // ReadSeptets over both bytes would take them in the opposite order.
        number = (int) ((ReadSeptets (message, 6, 1) * 128 + ReadSeptets (message, 7, 1)) & 0x3FFF);
        wordCount = (int) ReadSeptets (message, 8, 2);
    }
    else
    {
        number = (int) ReadSeptets (message, 6, 1);
        wordCount = (int) ReadSeptets (message, 7, 2);
    }
    return true;
}

bool BuildCabIrData (juce::MidiMessage& message, uint8_t model, const uint32_t* words, int count)
{
    const int room = IsModern (model) ? kCabChunkWords : kCabChunkWordsLegacy;
    return Build (message, model, FUNC_CAB_DATA, WordsPayload (words, count, room, 5));
}

bool ReadCabIrData (const juce::MidiMessage& message, int& count, juce::MemoryBlock& words)
{
    return ReadWords (message, FUNC_CAB_DATA, 5, 4, count, words);
}

bool BuildCabIrEnd (juce::MidiMessage& message, uint8_t model, uint32_t checksum)
{
    return BuildChecksum (message, model, FUNC_CAB_END, checksum, 5);
}
bool ReadCabIrEnd (const juce::MidiMessage& message, uint32_t& checksum) { return ReadChecksum (message, FUNC_CAB_END, 5, checksum); }

bool BuildHighResCabIrHeader (juce::MidiMessage& message, uint8_t model, int first, int slot, int wordCount)
{
    juce::MemoryBlock payload;
    WriteSeptets (payload, 0, (uint32_t) first, 1);
    WriteSeptets (payload, 1, (uint32_t) slot, 2);
    WriteSeptets (payload, 3, (uint32_t) wordCount, 3);
    return Build (message, model, FUNC_HIGHRES_CAB_HEADER, payload);
}

bool ReadHighResCabIrHeader (const juce::MidiMessage& message, int& first, int& slot, int& wordCount)
{
    if (! IsDeviceMessageOf (message, FUNC_HIGHRES_CAB_HEADER))
        return false;
    first = (int) ReadSeptets (message, 6, 1);
    slot = (int) ReadSeptets (message, 7, 2);
    wordCount = (int) ReadSeptets (message, 9, 3);
    return true;
}

// Takes bytes rather than words and sends them all in one message without padding. Bytes behind
// the last full group of four are dropped: 10 bytes give 2 words and a payload of 2 + 5 * 2 = 12
// bytes.
bool BuildHighResCabIrData (juce::MidiMessage& message, uint8_t model, const juce::MemoryBlock& bytes)
{
    // The count field has 14 bits.
    const int count = (int) juce::jmin ((size_t) 16383, bytes.getSize() / 4);
    const auto* src = static_cast<const uint8_t*> (bytes.getData());
    juce::MemoryBlock payload ((size_t) (2 + 5 * count), true);
    WriteSeptets (payload, 0, (uint32_t) count, 2);
    for (int i = 0; i < count; ++i)
    {
        // Assembled as little-endian on every host: 01 02 03 04 becomes 0x04030201.
        // ReadHighResCabIrData gives back the same four bytes.
        const uint32_t w = (uint32_t) src[4 * i] | (uint32_t) src[4 * i + 1] << 8 | (uint32_t) src[4 * i + 2] << 16
                           | (uint32_t) src[4 * i + 3] << 24;
        WriteSeptets (payload, 2 + 5 * i, w, 5);
    }
    return Build (message, model, FUNC_HIGHRES_CAB_DATA, payload);
}

bool ReadHighResCabIrData (const juce::MidiMessage& message, int& count, juce::MemoryBlock& words)
{
    return ReadWords (message, FUNC_HIGHRES_CAB_DATA, 5, 4, count, words);
}

bool BuildHighResCabIrEnd (juce::MidiMessage& message, uint8_t model, uint32_t checksum)
{
    return BuildChecksum (message, model, FUNC_HIGHRES_CAB_END, checksum, 5);
}
bool ReadHighResCabIrEnd (const juce::MidiMessage& message, uint32_t& checksum) { return ReadChecksum (message, FUNC_HIGHRES_CAB_END, 5, checksum); }

// Models from 16 up get no kind at all; its place is taken by the top septet of the count. For
// older ones the count has two septets and so ends at 16383.
bool BuildGCabIrHeader (juce::MidiMessage& message, uint8_t model, int kind, int wordCount)
{
    juce::MemoryBlock payload;
    if (IsModern (model))
    {
        // The live family sends the count's top septet first, then the low two.
        WriteSeptets (payload, 0, (uint32_t) (wordCount >> 14), 1);
        WriteSeptets (payload, 1, (uint32_t) wordCount, 2);
    }
    else
    {
        WriteSeptets (payload, 0, (uint32_t) kind, 1);
        WriteSeptets (payload, 1, (uint32_t) wordCount, 2);
    }
    return Build (message, model, FUNC_GCAB_HEADER, payload);
}

// Refuses a wrong count instead of cutting it as the cab builder does, and passes count as the
// room too, so the payload is exactly as long as its words, with no padding.
bool BuildGCabIrData (juce::MidiMessage& message, uint8_t model, const uint32_t* words, int count)
{
    if (words == nullptr || count < 0 || count > kGCabChunkWords)
        return false;
    return Build (message, model, FUNC_GCAB_DATA, WordsPayload (words, count, count, 5));
}

bool BuildGCabIrEnd (juce::MidiMessage& message, uint8_t model, uint32_t checksum)
{
    return BuildChecksum (message, model, FUNC_GCAB_END, checksum, 5);
}

bool ReadGCabIrHeader (const juce::MidiMessage& message, int& kind, int& wordCount)
{
    if (! IsDeviceMessageOf (message, FUNC_GCAB_HEADER))
        return false;
    // The septets lie as top, low, middle. A count of 20000 arrives as 1, 32, 28 and gives 32 +
    // 128 * 28 + 16384 * 1 = 20000. Kind is not in this layout, so the caller's variable keeps its
    // value.
    if (IsModern (ModelOf (message)))
        wordCount = (int) (ReadSeptets (message, 7, 1) + 128 * ReadSeptets (message, 8, 1) + 16384 * ReadSeptets (message, 6, 1));
    else
    {
        kind = (int) ReadSeptets (message, 6, 1);
        wordCount = (int) ReadSeptets (message, 7, 2);
    }
    return true;
}

bool ReadGCabIrData (const juce::MidiMessage& message, int& count, juce::MemoryBlock& words)
{
    return ReadWords (message, FUNC_GCAB_DATA, 5, 4, count, words);
}

bool ReadGCabIrEnd (const juce::MidiMessage& message, uint32_t& checksum) { return ReadChecksum (message, FUNC_GCAB_END, 5, checksum); }

// Flags travel to older models only, packed by the caller the way ReadBlockDataHeader unpacks
// them.
bool BuildBlockDataHeader (juce::MidiMessage& message, uint8_t model, int blockId, int valueCount, int flags)
{
    juce::MemoryBlock payload;
    WriteSeptets (payload, 0, (uint32_t) blockId, 2);
    WriteSeptets (payload, 2, (uint32_t) valueCount, 2);
    if (! IsModern (model))
        WriteSeptets (payload, 4, (uint32_t) flags, 1);
    return Build (message, model, FUNC_BLOCK_DATA_HEADER, payload);
}

bool ReadBlockDataHeader (const juce::MidiMessage& message, BLOCK_DATA& header)
{
    if (! IsDeviceMessageOf (message, FUNC_BLOCK_DATA_HEADER))
        return false;
    header.blockId = (int) ReadSeptets (message, 6, 2);
    header.count = (int) ReadSeptets (message, 8, 2);
    if (! IsModern (ModelOf (message)))
    {
        // Bits 0 to 2 are the three flags; the number has its highest bit in bit 3 and its low
        // three in bits 4 to 6. A byte of 26 (0011010) sets only flags[1] and gives 1 * 8 + 1 = 9.
        // For models from 16 up flags and number are not touched.
        const uint32_t f = ReadSeptets (message, 10, 1);
        for (int i = 0; i < 3; ++i)
            header.flags[i] = (f >> i) & 1;
        header.flagNumber = (int) (((f >> 3) & 1) * 8 + ((f >> 4) & 7));
    }
    return true;
}

// Count is first limited to the chunk size of the model, and the payload is sized by the result,
// not padded to a full chunk. Values travel as 16 bits: -1 goes out as 0xFFFF in septets 7F 7F 03
// and is read back as 65535.
bool BuildBlockDataChunk (juce::MidiMessage& message, uint8_t model, const int32_t* values, int numValues, int count)
{
    const int room = IsModern (model) ? kBlockChunkValues : kBlockChunkValuesLegacy;
    count = juce::jlimit (0, room, count);
    juce::MemoryBlock payload ((size_t) (2 + 3 * count), true);
    WriteSeptets (payload, 0, (uint32_t) count, 2);
    for (int i = 0; i < count; ++i)
        WriteSeptets (payload, 2 + 3 * i, values != nullptr && i < numValues ? (uint32_t) (values[i] & 0xFFFF) : 0u, 3);
    return Build (message, model, FUNC_BLOCK_DATA_CHUNK, payload);
}

// Appends, so the chunks of a series can be fed one after another into the same vector; emptying
// it beforehand is left to the caller, as BlockDataWalker does on a header. A refused chunk adds
// nothing.
bool ReadBlockDataChunk (const juce::MidiMessage& message, std::vector<int32_t>& values)
{
    int count = 0;
    juce::MemoryBlock words;
    if (! ReadWords (message, FUNC_BLOCK_DATA_CHUNK, 3, 2, count, words))
        return false;
    const auto* bytes = static_cast<const uint8_t*> (words.getData());
    for (int i = 0; i < count; ++i)
        values.push_back ((int32_t) (bytes[2 * i] | bytes[2 * i + 1] << 8));
    return true;
}

bool BuildBlockDataEnd (juce::MidiMessage& message, uint8_t model) { return Build (message, model, FUNC_BLOCK_DATA_END, {}); }

// The header callback fills bank and number and empties the words; the word count it announces is
// not kept, so the checksum alone decides between Matched and Mismatch. A status reply among the
// messages fails this series.
bool ReadPresetDump (const SysExTransaction& transaction, PRESET_DUMP& out, bool check)
{
    if (! IsComplete (transaction, { FUNC_REQUEST_PRESET }))
        return false;
    Series s { FUNC_PRESET_HEADER, FUNC_PRESET_DATA, FUNC_PRESET_END, 2, 3, false,
               [&] (const juce::MidiMessage& m) {
                   int count = 0;
                   if (! ReadPresetDumpHeader (m, out.bank, out.number, count))
                       return false;
                   out.words.reset();
                   return true;
               },
               ReadPresetDumpData };
    const auto result = WalkSeries (transaction, s, out.words);
    // Without check a wrong checksum is accepted, but a malformed or foreign message still fails.
    return result == WalkResult::Matched || (result == WalkResult::Mismatch && ! check);
}

// Takes a capture request as well as a cab request because ReadCaptureData passes its own
// transaction on to here. For the same reason status replies are skipped.
bool ReadCabDump (const SysExTransaction& transaction, CAB_DUMP& out)
{
    if (! IsComplete (transaction, { FUNC_REQUEST_CAB, FUNC_REQUEST_CAPTURE }))
        return false;
    Series s { FUNC_CAB_HEADER, FUNC_CAB_DATA, FUNC_CAB_END, 4, 5, true,
               [&] (const juce::MidiMessage& m) {
                   int count = 0;
                   if (! ReadCabIrHeader (m, out.number, count))
                       return false;
                   out.words.reset();
                   return true;
               },
               ReadCabIrData };
    return WalkSeries (transaction, s, out.words) == WalkResult::Matched;
}

bool ReadHighResCabDump (const SysExTransaction& transaction, HIGHRES_CAB_DUMP& out)
{
    if (! IsComplete (transaction, { FUNC_REQUEST_HIGHRES_CAB, FUNC_REQUEST_CAPTURE }))
        return false;
    Series s { FUNC_HIGHRES_CAB_HEADER, FUNC_HIGHRES_CAB_DATA, FUNC_HIGHRES_CAB_END, 4, 5, true,
               [&] (const juce::MidiMessage& m) {
                   int count = 0;
                   if (! ReadHighResCabIrHeader (m, out.first, out.slot, count))
                       return false;
                   out.words.reset();
                   return true;
               },
               ReadHighResCabIrData };
    return WalkSeries (transaction, s, out.words) == WalkResult::Matched;
}

// Accepts only a capture request; the two other cab readers also have a dump request of their own.
bool ReadGCabDump (const SysExTransaction& transaction, GCAB_DUMP& out)
{
    if (! IsComplete (transaction, { FUNC_REQUEST_CAPTURE }))
        return false;
    Series s { FUNC_GCAB_HEADER, FUNC_GCAB_DATA, FUNC_GCAB_END, 4, 5, true,
               [&] (const juce::MidiMessage& m) {
                   int count = 0;
                   if (! ReadGCabIrHeader (m, out.kind, count))
                       return false;
                   out.words.reset();
                   return true;
               },
               ReadGCabIrData };
    return WalkSeries (transaction, s, out.words) == WalkResult::Matched;
}

// Finds out from the replies what was captured. On a header the matching dump reader walks the
// entire transaction itself, so the data and end messages met later in this loop need nothing
// more. A transaction with only a status reply succeeds and fills just kind, index and status.
bool ReadCaptureData (const SysExTransaction& transaction, CAPTURE_DATA& out)
{
    if (! IsComplete (transaction, { FUNC_REQUEST_CAPTURE }))
        return false;
    const auto request = transaction.GetRequest();
    // Offsets 6 and 7 are payload bytes 0 and 1 of BuildRequestCaptureData; kind and index come
    // from the request, not from the replies.
    out.kind = (int) ReadSeptets (request, 6, 1);
    out.index = (int) ReadSeptets (request, 7, 1);

    const int n = transaction.GetNumResponses();
    for (int i = 0; i < n; ++i)
    {
        juce::MidiMessage m;
        transaction.GetResponse (i, m);
        bool ok = true;
        // Two different series in one transaction fail here, since each dump reader refuses the
        // function bytes of the other.
        switch (GetSysExFunction (m))
        {
            case FUNC_HIGHRES_CAB_HEADER: ok = ReadHighResCabDump (transaction, out.highRes); break;
            case FUNC_CAB_HEADER: ok = ReadCabDump (transaction, out.cab); break;
            case FUNC_GCAB_HEADER: ok = ReadGCabDump (transaction, out.captured); break;
            case FUNC_STATUS_REPLY: ok = ReadStatusReply (m, out.status); break;
            default: break;
        }
        if (! ok)
            return false;
    }
    return true;
}

// Feeds the replies to the same walker that ParseBlockDataMessages uses, so live replies and
// stored messages follow the same rules; only the completeness test of the transaction is added
// here.
bool ReadBlockData (const SysExTransaction& transaction, BLOCK_DATA& out)
{
    if (! IsComplete (transaction, { FUNC_REQUEST_BLOCK_DATA }))
        return false;
    BlockDataWalker walker { out };
    const int n = transaction.GetNumResponses();
    for (int i = 0; i < n; ++i)
    {
        juce::MidiMessage m;
        transaction.GetResponse (i, m);
        if (! walker.Feed (m))
            return false;
        if (GetSysExFunction (m) == FUNC_BLOCK_DATA_END && i == n - 1)
            break;
    }
    return walker.Finish();
}

// Any message of another function makes the whole input fail, because Feed knows only header,
// chunk and end.
bool ParseBlockDataMessages (const juce::MemoryBlock& messages, BLOCK_DATA& out)
{
    SysExMessageSplitter splitter;
    if (! splitter.SetData (messages.getData(), (int) messages.getSize(), SysExMessageSplitter::kAnyMakerMessage))
        return false;
    BlockDataWalker walker { out };
    juce::MemoryBlock bytes;
    while (splitter.GetNextMessage (bytes))
        if (! walker.Feed (MakeSysExMessage (bytes)))
            return false;
    return walker.Finish();
}

// Cuts a bundle into one block per preset or cab, each holding the raw header, data and end
// messages in their order. Every message is decoded to see that it is well formed, but the decoded
// words and checksums are not kept or compared. Entries are added behind what out already has.
bool ParsePresetBundleSysEx (const juce::MemoryBlock& image, uint8_t model, uint8_t marker[2], std::vector<juce::MemoryBlock>& out)
{
    std::vector<juce::MemoryBlock> pieces;
    SplitSysExMessages (image, kAnySysExFunction, model, pieces);

    SysExTransaction local;
    BuildPresetBundleMarker (local, model, 127, 127);
    local.SetExpectedResponses ((int) pieces.size());
    for (const auto& piece : pieces)
        local.AddResponse (MakeSysExMessage (piece));

    // Empties out altogether, so a failure never leaves half a bundle there. The marker is not
    // reset.
    const auto fail = [&out] {
        out.clear();
        return false;
    };

    juce::MemoryBlock* current = nullptr;
    for (int i = 0; i < local.GetNumResponses(); ++i)
    {
        juce::MidiMessage m;
        local.GetResponse (i, m);
        int a = 0, b = 0, c = 0;
        uint32_t sum = 0;
        juce::MemoryBlock words;
        const auto* raw = m.getRawData();
        const auto size = (size_t) m.getRawDataSize();
        switch (GetSysExFunction (m))
        {
            case FUNC_BUNDLE_MARKER:
                // A caller that passes no marker buffer accepts only images without a marker
                // message.
                if (marker == nullptr || ! ReadPresetBundleMarker (m, marker))
                    return fail();
                break;
            case FUNC_PRESET_HEADER:
            case FUNC_CAB_HEADER:
                if (! (GetSysExFunction (m) == FUNC_PRESET_HEADER ? ReadPresetDumpHeader (m, a, b, c) : ReadCabIrHeader (m, a, c)))
                    return fail();
                out.emplace_back (raw, size);
                // Taken again after each emplace_back, since growing the vector may move its
                // blocks and leave the old pointer dangling. Appending to the block itself does
                // not move it within the vector.
                current = &out.back();
                break;
            case FUNC_PRESET_DATA:
            case FUNC_CAB_DATA:
                if (! (GetSysExFunction (m) == FUNC_PRESET_DATA ? ReadPresetDumpData (m, a, words) : ReadCabIrData (m, a, words)))
                    return fail();
                // Data ahead of the first header belongs to no entry: it must still be well
                // formed, but is then dropped.
                if (current != nullptr)
                    current->append (raw, size);
                break;
            case FUNC_PRESET_END:
            case FUNC_CAB_END:
                if (! (GetSysExFunction (m) == FUNC_PRESET_END ? ReadPresetDumpEnd (m, sum) : ReadCabIrEnd (m, sum)))
                    return fail();
                if (current != nullptr)
                    current->append (raw, size);
                break;
            default: return fail();
        }
    }
    return true;
}
