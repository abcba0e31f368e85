/*
 * Turns a SysEx preset dump into its 16-bit words, converts the words between related preset
 * layouts and frames the result as a dump again. ParsePresetDump or LoadTemplate fills
 * m_sourceData, Translate derives m_targetData from it, and EncodePresetDump frames that; the
 * getters and savers hand out either side. Words lie low byte first in both blocks. The bank and
 * number read while parsing are kept and written into the encoded dump. Errors passed to Fail are
 * stored as a code and a message kind for GetError and GetErrorText.
 */
#include "device/presets/PresetTranslator.h"

#include "device/link/SeptetBlocks.h"
#include "device/link/SysExMessageWalker.h"
#include "device/link/SysExUtils.h"
#include "device/link/TransferMessages.h"
#include "device/presets/PresetHuffman.h"
#include "core/GeneralHelpers.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace
{
// Sets every step-th word from first to last, both ends included: { 220, 234, 2, 0x7FFF } fills
// the eight words 220, 222 and so on up to 234.
struct TEMPLATE_RUN
{
    int first;
    int last;
    int step;
    uint16_t value;
};

// Default presets of the earlier models; every word not listed is 0.
const TEMPLATE_RUN kModel3Template[] = {
    { 0, 0, 1, 0x020B }, { 2, 32, 1, 0x0020 }, { 130, 130, 1, 0x008B }, { 131, 131, 1, 0x0007 },
    { 132, 132, 1, 0x3333 }, { 134, 134, 1, 0xAAA9 }, { 137, 137, 1, 0x7FFF }, { 139, 139, 1, 0x008C },
    { 140, 140, 1, 0x0014 }, { 141, 156, 1, 0x7FFF }, { 157, 157, 1, 0xCCCB }, { 158, 158, 1, 0x7FFF },
    { 161, 161, 1, 0x008D }, { 162, 162, 1, 0x005E }, { 164, 164, 1, 0x77E2 }, { 165, 165, 1, 0xFFFE },
    { 166, 166, 1, 0x7FFF }, { 167, 167, 1, 0xFFFE }, { 170, 170, 1, 0x77E2 }, { 171, 171, 1, 0xFFFE },
    { 172, 172, 1, 0x7FFF }, { 173, 173, 1, 0xFFFE }, { 177, 179, 1, 0x6CBB }, { 180, 180, 1, 0x7FFF },
    { 181, 181, 1, 0x6CBB }, { 182, 182, 1, 0xBFFF }, { 185, 187, 1, 0x6CBB }, { 188, 188, 1, 0x7FFF },
    { 189, 189, 1, 0x6CBB }, { 190, 190, 1, 0xBFFF }, { 193, 193, 1, 0x6666 }, { 195, 195, 1, 0x0078 },
    { 197, 197, 1, 0x7923 }, { 199, 199, 1, 0x0008 }, { 200, 200, 1, 0x1999 }, { 201, 201, 1, 0xCCCB },
    { 202, 202, 1, 0x4CCC }, { 203, 203, 1, 0x9998 }, { 204, 204, 1, 0x3333 }, { 205, 205, 1, 0xE665 },
    { 207, 207, 1, 0x6666 }, { 209, 209, 1, 0x6666 }, { 210, 210, 1, 0x3333 }, { 211, 211, 1, 0xE665 },
    { 212, 212, 1, 0x9998 }, { 213, 213, 1, 0x1999 }, { 214, 214, 1, 0x7FFF }, { 215, 215, 1, 0xB332 },
};

// Behind the run of 0x0020, only even word indexes are listed, so the odd words between them stay
// 0.
const TEMPLATE_RUN kModel5Template[] = {
    { 0, 0, 1, 0x0100 }, { 2, 32, 1, 0x0020 }, { 68, 68, 1, 0x0004 }, { 166, 166, 1, 0x0088 },
    { 168, 168, 1, 0x0007 }, { 174, 174, 1, 0x7FFF }, { 176, 176, 1, 0x5040 }, { 180, 180, 1, 0x7FFF },
    { 184, 184, 1, 0x0085 }, { 186, 186, 1, 0x000E }, { 188, 188, 1, 0x7FFF }, { 190, 190, 1, 0xCCCB },
    { 192, 192, 1, 0x7FFF }, { 198, 198, 1, 0xE665 }, { 202, 202, 1, 0x9998 }, { 204, 204, 1, 0x0003 },
    { 208, 208, 1, 0xFFFE }, { 212, 212, 1, 0x0001 }, { 216, 216, 1, 0x0089 }, { 218, 218, 1, 0x000C },
    { 220, 234, 2, 0x7FFF }, { 236, 236, 1, 0xCCCB }, { 238, 238, 1, 0x7FFF }, { 244, 244, 1, 0x008A },
    { 246, 246, 1, 0x000C }, { 248, 262, 2, 0x7FFF }, { 264, 264, 1, 0xCCCB }, { 266, 266, 1, 0x7FFF },
    { 272, 272, 1, 0x008B }, { 274, 274, 1, 0x005C }, { 278, 278, 1, 0x77E2 }, { 280, 280, 1, 0xFFFE },
    { 282, 282, 1, 0x7FFF }, { 284, 284, 1, 0xFFFE }, { 290, 290, 1, 0x77E2 }, { 292, 292, 1, 0xFFFE },
    { 294, 294, 1, 0x7FFF }, { 296, 296, 1, 0xFFFE }, { 304, 304, 1, 0x6CBB }, { 306, 306, 1, 0x6CBB },
    { 308, 308, 1, 0x6CBB }, { 310, 310, 1, 0x7FFF }, { 312, 312, 1, 0x6CBB }, { 314, 314, 1, 0xBFFF },
    { 320, 320, 1, 0x6CBB }, { 322, 322, 1, 0x6CBB }, { 324, 324, 1, 0x6CBB }, { 326, 326, 1, 0x7FFF },
    { 328, 328, 1, 0x6CBB }, { 330, 330, 1, 0xBFFF }, { 336, 336, 1, 0x6666 }, { 340, 340, 1, 0x0078 },
    { 344, 344, 1, 0x7923 }, { 348, 348, 1, 0x0008 },
};

constexpr size_t kLegacyPresetBytes = 4096;
constexpr size_t kExpandedBytes = 8192;
// 34 words: two leading words and the 32 that hold the name.
constexpr size_t kLegacyHeaderBytes = 68;
constexpr uint32_t kExpandedBodyBytes = 8124;
// Behind the 68 header bytes, a stream this long ends at byte 4094, inside a 4096-byte preset.
constexpr uint32_t kMaxModel3Stream = 4027;

// Values are stored low byte first, so 0x020B becomes 0B 02. Runs are not bounds-checked and must
// stay below word 2048.
template <size_t N>
void FillTemplate (juce::MemoryBlock& data, const TEMPLATE_RUN (&runs)[N])
{
    data.setSize (kLegacyPresetBytes, false);
    data.fillWith (0);
    auto* d = static_cast<uint8_t*> (data.getData());
    for (const auto& run : runs)
        for (int w = run.first; w <= run.last; w += run.step)
        {
            d[2 * w] = uint8_t (run.value & 0xFF);
            d[2 * w + 1] = uint8_t (run.value >> 8);
        }
}

// No bounds check: the caller must know that byte 2 * word + 1 exists.
uint16_t WordAt (const juce::MemoryBlock& data, size_t word)
{
    const auto* d = static_cast<const uint8_t*> (data.getData());
    return uint16_t (d[2 * word] | (d[2 * word + 1] << 8));
}

// The table is indexed by the code, so its order has to follow the numeric values of the
// constants; other codes give null. KindName works the same way.
const char* ErrorName (int32_t code)
{
    static const char* const names[] = { "TERROR_NONE", "TERROR_NO_DATA", "TERROR_INVALID_MSG",
                                         "TERROR_CHECKSUM_FAILURE", "TERROR_INVALID_DEVICE_ID",
                                         "TERROR_PARSING_FAILURE", "TERROR_DATA_COUNT_MISMATCH",
                                         "TERROR_RAW_DATA_SIZE_MISMATCH", "TERROR_UNCOMPRESSION_FAILED",
                                         "TERROR_NO_TRANSLATION_AVAILABLE" };
    return code >= 0 && code <= 9 ? names[code] : nullptr;
}

const char* KindName (int32_t kind)
{
    static const char* const names[] = { "TERROR_MSG_NONE", "TERROR_MSG_START", "TERROR_MSG_DATA",
                                         "TERROR_MSG_END", "TERROR_MSG_RAW" };
    return kind >= 0 && kind <= 4 ? names[kind] : nullptr;
}

constexpr uint8_t kFunctionHeader = 0x77;
constexpr uint8_t kFunctionData = 0x78;
constexpr uint8_t kFunctionEnd = 0x79;

int ChunkWords (uint8_t model) { return model < 16 ? 64 : 1024; }

// Low and high bytes are folded apart, which equals the XOR of the whole words: 0x1234 and 0x00FF
// give 0x12CB. A trailing odd byte is ignored, and an empty block gives 0.
uint16_t XorOfWords (const juce::MemoryBlock& data)
{
    const auto* d = static_cast<const uint8_t*> (data.getData());
    uint8_t low = 0, high = 0;
    for (size_t i = 0; i + 1 < data.getSize(); i += 2)
    {
        low ^= d[i];
        high ^= d[i + 1];
    }
    return uint16_t (low | (high << 8));
}

// A dump of n words takes 3 bytes a word and 8 a message: it can never hold more words
// than a third of its bytes. A data message may add at most 16383 words past the limit
// before it is refused.
size_t MostWordBytes (size_t dumpBytes)
{
    return std::min (dumpBytes / 3, (size_t) PresetTranslator::kMaxDumpWords + 16384) * 2;
}
} // namespace

// Returns false so that callers can return the call directly. The stored error stays until
// ParsePresetDump or Reset clears it; a later successful Translate does not.
bool PresetTranslator::Fail (int32_t code, int32_t kind)
{
    m_error = code;
    m_errorKind = kind;
    return false;
}

// Each message is checked by itself during the walk; the presence of header and end, the word
// count and the overall checksum follow after it. The messages are not held to an order. A failure
// can leave the words read so far in m_sourceData, so the result has to be tested before GetData
// is used.
bool PresetTranslator::ParsePresetDump (const juce::MemoryBlock& dump, uint8_t model)
{
    m_sourceData.reset();
    m_targetData.reset();
    m_targetModel = 0;
    m_wordCount = 0;
    m_destBank = m_destNumber = 0;
    m_error = TERROR_NONE;
    m_errorKind = TERROR_MSG_NONE;
    m_messageIndex = 0;
    m_sourceModel = model;

    if (dump.getSize() == 0)
        return Fail (TERROR_NO_DATA, TERROR_MSG_NONE);

    // Walked in place and read straight into the words: the dump is never copied.
    m_sourceData.setSize (MostWordBytes (dump.getSize()), false);
    size_t used = 0;
    // The buffer is sized for the most words possible and starts uninitialised, so each way out of
    // the walk must cut it down to the bytes really written.
    auto fail = [&] (int32_t code, int32_t kind) {
        m_sourceData.setSize (used);
        return Fail (code, kind);
    };

    bool haveHeader = false;
    bool haveEnd = false;
    uint32_t endChecksum = 0;
    SysExMessageWalker walker (dump.getData(), (int) dump.getSize(), model);
    const uint8_t* msg = nullptr;
    int length = 0;

    while (walker.Next (msg, length))
    {
        // The tests below read up to byte 5, so a shorter message would be read past its end.
        if (length < 6)
            return fail (TERROR_INVALID_MSG, TERROR_MSG_NONE);
        if (msg[length - 2] != ComputeSysExChecksum (msg, length - 2))
            return fail (TERROR_CHECKSUM_FAILURE, TERROR_MSG_NONE);
        if (msg[4] != model)
            return fail (TERROR_INVALID_DEVICE_ID, TERROR_MSG_NONE);

        switch (msg[5])
        {
            case kFunctionHeader:
            {
                if (haveHeader)
                    return fail (TERROR_INVALID_MSG, TERROR_MSG_START);
                int bank = 0, number = 0, count = 0;
                if (! ReadPresetDumpHeader (juce::MidiMessage (msg, length), bank, number, count))
                    return fail (TERROR_PARSING_FAILURE, TERROR_MSG_START);
                haveHeader = true;
                m_destBank = uint16_t (bank);
                m_destNumber = uint16_t (number);
                m_wordCount = count;
                break;
            }
            case kFunctionData:
            {
                // Counted before the read, so an error names the failing data message, starting at
                // 1.
                ++m_messageIndex;
                int count = 0;
                // Measured in words, while used counts bytes.
                const int room = (int) ((m_sourceData.getSize() - used) / 2);
                if (! ReadPresetDumpDataInto (msg, length, static_cast<uint8_t*> (m_sourceData.getData()) + used, room, count))
                    return fail (TERROR_PARSING_FAILURE, TERROR_MSG_DATA);
                used += (size_t) count * 2;
                // Bounded by the largest preset, whatever the file claims or holds.
                if (used / 2 > (size_t) kMaxDumpWords)
                    return fail (TERROR_DATA_COUNT_MISMATCH, TERROR_MSG_DATA);
                break;
            }
            case kFunctionEnd:
                if (haveEnd)
                    return fail (TERROR_INVALID_MSG, TERROR_MSG_END);
                if (! ReadPresetDumpEnd (juce::MidiMessage (msg, length), endChecksum))
                    return fail (TERROR_PARSING_FAILURE, TERROR_MSG_END);
                haveEnd = true;
                break;
            default:
                return fail (TERROR_INVALID_MSG, TERROR_MSG_NONE);
        }
    }
    m_sourceData.setSize (used);

    // Tested ahead of the missing header and end, so a dump without data words reports
    // TERROR_INVALID_DEVICE_ID even if its header was read.
    if (m_sourceData.getSize() == 0)
        return Fail (TERROR_INVALID_DEVICE_ID, TERROR_MSG_NONE);

    // A dump cut short or missing its frame cannot be checked, so it is refused (issue 9).
    if (! haveHeader)
        return Fail (TERROR_INVALID_MSG, TERROR_MSG_START);
    if (! haveEnd)
        return Fail (TERROR_INVALID_MSG, TERROR_MSG_END);

    // Compared after the walk, so data placed behind the end message is counted too.
    const size_t words = m_sourceData.getSize() / 2;
    if ((int32_t) words != m_wordCount)
        return Fail (TERROR_DATA_COUNT_MISMATCH, TERROR_MSG_RAW);
    // The end value is cut to 16 bits because the three septets that carry it have room for 21.
    if (XorOfWords (m_sourceData) != (endChecksum & 0xFFFF))
        return Fail (TERROR_CHECKSUM_FAILURE, TERROR_MSG_RAW);
    return true;
}

void PresetTranslator::GetPresetName (juce::String& name) const
{
    name = {};
    const auto* d = static_cast<const uint8_t*> (m_sourceData.getData());
    const size_t size = m_sourceData.getSize();
    // Models above 15 keep the name in bytes 8 to 38, ended early by a 0, and it is read only when
    // word 1 is 0xAA55.
    if (m_sourceModel > 15)
    {
        if (size >= 40 && WordAt (m_sourceData, 1) == 0xAA55)
        {
            size_t n = 0;
            while (n < 31 && d[8 + n] != 0)
                ++n;
            for (size_t i = 0; i < n; ++i)
                name += juce::String::charToString ((juce::juce_wchar) d[8 + i]);
        }
    }
    else if (size >= kLegacyHeaderBytes)
    {
        // Earlier models keep one character in the low byte of each of words 2 to 33. 0 and 0xFF
        // are skipped instead of ending the name, so the model 8 template, all 0xFF, comes out as
        // "EMPTY".
        for (size_t w = 2; w <= 33; ++w)
        {
            const uint8_t c = d[2 * w];
            if (c != 0xFF && c != 0)
                name += juce::String::charToString ((juce::juce_wchar) c);
        }
    }

    // Tested before trimming: a name of spaces only stays empty rather than "EMPTY".
    name = name.isEmpty() ? juce::String ("EMPTY") : name.trim();
}

// Appends one header message, data messages of equal size and one end message to out. For 2048
// words and model 3 that is 12 bytes, 32 times 202 and 11, together 6487. An empty target returns
// false before out is touched and records no error.
bool PresetTranslator::EncodePresetDump (juce::MemoryBlock& out)
{
    if (m_targetData.getSize() == 0)
        return false;

    const size_t words = m_targetData.getSize() / 2;
    if (words > 0xFFFF)
        return Fail (TERROR_RAW_DATA_SIZE_MISMATCH, TERROR_MSG_RAW);

    // The whole dump is sized first and written in place, each message framed where it lies.
    const uint8_t model = m_targetModel;
    const size_t chunk = (size_t) ChunkWords (model);
    const size_t chunks = (words + chunk - 1) / chunk;
    // Bank and number take one septet each; the rest holds the word count, two septets below model
    // 16 and three from there on.
    const int headerPayload = model < 16 ? 4 : 5;
    const int dataPayload = int (2 + 3 * chunk);
    constexpr int endPayload = 3;
    const size_t at = out.getSize();
    // The 8 is the frame around a payload: 6 bytes before it and 2 after.
    out.setSize (at + (size_t) (headerPayload + 8) + chunks * (size_t) (dataPayload + 8) + (endPayload + 8), false);
    // Taken after setSize, which can move the block.
    auto* frame = static_cast<uint8_t*> (out.getData()) + at;

    PutSeptets (frame + 6, m_destBank, 1);
    PutSeptets (frame + 7, m_destNumber, 1);
    PutSeptets (frame + 8, (uint32_t) words, headerPayload - 2);
    // The returned length carries frame to the next message, so it has to match the sizes added up
    // above.
    frame += SealSysExFrame (frame, kFunctionHeader, model, headerPayload);

    // Every data message has room for a whole chunk; the room behind the words is zero.
    const auto* source = static_cast<const uint8_t*> (m_targetData.getData());
    for (size_t first = 0; first < words; first += chunk)
    {
        const size_t count = std::min (chunk, words - first);
        PutSeptets (frame + 6, (uint32_t) count, 2);
        PackSeptetWords (source + 2 * first, (int) count, 2, 3, frame + 8);
        // setSize left these bytes uninitialised. With 100 words in chunks of 64, the second
        // message holds 36 words and 84 zero bytes.
        std::memset (frame + 8 + 3 * count, 0, 3 * (chunk - count));
        frame += SealSysExFrame (frame, kFunctionData, model, dataPayload);
    }

    PutSeptets (frame + 6, XorOfWords (m_targetData), endPayload);
    SealSysExFrame (frame, kFunctionEnd, model, endPayload);
    return true;
}

// Fills only the source; target and destination keep their earlier values, so Translate has to
// follow before the template can be encoded.
bool PresetTranslator::LoadTemplate (uint8_t model)
{
    switch (model)
    {
        // Models 6 and 7 share the 4096-byte model 3 template, so the source is recorded as 3 and
        // Translate expands it. Its word 1 is 0, which ExpandModel3 takes as uncompressed.
        case 3: case 6: case 7:
            FillTemplate (m_sourceData, kModel3Template);
            m_sourceModel = 3;
            return true;
        case 5: case 10:
            FillTemplate (m_sourceData, kModel5Template);
            m_sourceModel = model;
            return true;
        case 8:
            m_sourceData.setSize (kExpandedBytes, false);
            m_sourceData.fillWith (0xFF);
            m_sourceModel = 8;
            return true;
        default:
            return Fail (TERROR_INVALID_DEVICE_ID, TERROR_MSG_NONE);
    }
}

// Word 1 gives the length of a Huffman stream that starts at byte 68. The source must have 4096
// bytes, which Translate checks before the call; the length limit then keeps the stream inside it.
bool PresetTranslator::ExpandModel3 (juce::MemoryBlock& expanded)
{
    const uint16_t streamBytes = WordAt (m_sourceData, 1);
    // No stream: the 4096 bytes pass through as they are, half the expanded size.
    if (streamBytes == 0)
    {
        expanded = m_sourceData;
        return true;
    }
    if (streamBytes > kMaxModel3Stream)
        return Fail (TERROR_UNCOMPRESSION_FAILED, TERROR_MSG_RAW);

    // Per-call buffers: two translators may expand at the same time.
    const auto* d = static_cast<const uint8_t*> (m_sourceData.getData());
    std::vector<uint32_t> stream (streamBytes);
    for (size_t i = 0; i < streamBytes; ++i)
        stream[i] = d[kLegacyHeaderBytes + i];
    std::vector<uint32_t> symbols (kExpandedBodyBytes, 0);
    if (! HuffmanDecodeWords (stream.data(), symbols.data(), streamBytes, kExpandedBodyBytes))
        return Fail (TERROR_UNCOMPRESSION_FAILED, TERROR_MSG_RAW);

    expanded.setSize (kExpandedBytes, true);
    auto* e = static_cast<uint8_t*> (expanded.getData());
    // The header stays as it was, word 1 included; 68 header bytes and 8124 decoded bytes make up
    // the 8192.
    std::memcpy (e, d, kLegacyHeaderBytes);
    for (size_t i = 0; i < kExpandedBodyBytes; ++i)
        e[kLegacyHeaderBytes + i] = uint8_t (symbols[i] & 0xFF);
    return true;
}

// Models 3, 6 and 7 convert among themselves, 5 and 10 share one layout, and 8 goes only to
// itself. Target data and model change only on success, so after a failure the previous target can
// still be encoded.
bool PresetTranslator::Translate (uint8_t target)
{
    const uint8_t source = m_sourceModel;
    switch (target)
    {
        case 3:
            if (source == 3)
                m_targetData = m_sourceData;
            else if (source == 6 || source == 7)
            {
                if (m_sourceData.getSize() != kExpandedBytes)
                    return Fail (TERROR_RAW_DATA_SIZE_MISMATCH, TERROR_MSG_RAW);
                const auto* d = static_cast<const uint8_t*> (m_sourceData.getData());
                juce::MemoryBlock out (kLegacyPresetBytes, false);
                // Bytes 0 to 2047 and 4096 to 6143 are joined into 4096 bytes; the other two
                // quarters are dropped.
                std::memcpy (out.getData(), d, 2048);
                std::memcpy (static_cast<uint8_t*> (out.getData()) + 2048, d + 4096, 2048);
                m_targetData = std::move (out);
            }
            else
                return Fail (TERROR_INVALID_DEVICE_ID, TERROR_MSG_RAW);
            break;
        case 6: case 7:
            if (source == 6 || source == 7)
                m_targetData = m_sourceData;
            else if (source == 3)
            {
                if (m_sourceData.getSize() != kLegacyPresetBytes)
                    return Fail (TERROR_RAW_DATA_SIZE_MISMATCH, TERROR_MSG_RAW);
                juce::MemoryBlock expanded;
                if (! ExpandModel3 (expanded))
                    return false;
                // Starts zeroed because an uncompressed source fills only part of it.
                juce::MemoryBlock out (kExpandedBytes, true);
                out.copyFrom (expanded.getData(), 0, std::min (expanded.getSize(), kExpandedBytes));
                // Has to follow the copy above, since it overwrites bytes 4096 to 6143. For an
                // uncompressed source, translating the result back to 3 joins exactly the original
                // 4096 bytes.
                out.copyFrom (static_cast<const uint8_t*> (m_sourceData.getData()) + 2048, 4096, 2048);
                m_targetData = std::move (out);
            }
            else
                return Fail (TERROR_INVALID_DEVICE_ID, TERROR_MSG_RAW);
            break;
        case 5: case 10:
            if (source != 5 && source != 10)
                return Fail (TERROR_INVALID_DEVICE_ID, TERROR_MSG_RAW);
            m_targetData = m_sourceData;
            break;
        case 8:
            if (source != 8)
                return Fail (TERROR_INVALID_DEVICE_ID, TERROR_MSG_RAW);
            m_targetData = m_sourceData;
            break;
        default:
            return false;
    }
    m_targetModel = target;
    return true;
}

bool PresetTranslator::GetPresetGrid (PresetGrid&)
{
    return false;
}

void PresetTranslator::GetError (int32_t& code, int32_t& kind, int32_t& messageIndex) const
{
    code = m_error;
    kind = m_errorKind;
    messageIndex = m_messageIndex;
}

// Empty when no error is stored. Code 5 with kind 2 gives "Code: TERROR_PARSING_FAILURE Msg:
// TERROR_MSG_DATA"; numbers outside the tables are printed as numbers. The message index follows
// for data errors only.
juce::String PresetTranslator::GetErrorText() const
{
    if (m_error == 0 && m_errorKind == 0)
        return {};
    const char* code = ErrorName (m_error);
    const char* kind = KindName (m_errorKind);
    juce::String text = "Code: ";
    text << (code != nullptr ? juce::String (code) : juce::String::formatted ("unknown error code %d", m_error));
    text << " Msg: ";
    text << (kind != nullptr ? juce::String (kind) : juce::String::formatted ("unknown error msg %d", m_errorKind));
    if (m_errorKind == TERROR_MSG_DATA)
        text << " Message Index: " << m_messageIndex;
    return text;
}

void PresetTranslator::GetDestination (int32_t& bank, int32_t& number) const
{
    bank = m_destBank;
    number = m_destNumber;
}

bool PresetTranslator::GetData (juce::MemoryBlock& out) const
{
    if (m_sourceData.getSize() == 0)
        return false;
    out = m_sourceData;
    return true;
}

bool PresetTranslator::GetTranslatedData (juce::MemoryBlock& out) const
{
    if (m_targetData.getSize() == 0)
        return false;
    out = m_targetData;
    return true;
}

// Also drops a target left by an earlier Translate, which LoadTemplate would keep.
void PresetTranslator::Reset()
{
    m_sourceData.reset();
    m_targetData.reset();
    m_sourceModel = m_targetModel = 0;
    m_wordCount = 0;
    m_destBank = m_destNumber = 0;
    m_error = TERROR_NONE;
    m_errorKind = TERROR_MSG_NONE;
    m_messageIndex = 0;
}

juce::Result PresetTranslator::SaveData (const juce::File& file) const
{
    return WriteBlockToFile (file.getFullPathName(), m_sourceData);
}

// Translate has to succeed first: both forms come from m_targetData, either as bare words or as a
// framed dump.
juce::Result PresetTranslator::SaveEncoded (const juce::File& file, bool encoded)
{
    if (! encoded)
        return WriteBlockToFile (file.getFullPathName(), m_targetData);
    juce::MemoryBlock dump;
    EncodePresetDump (dump);
    return WriteBlockToFile (file.getFullPathName(), dump);
}
