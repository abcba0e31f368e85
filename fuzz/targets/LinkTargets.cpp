/*
 * Feeds fuzzed device-link bytes to the message, parameter, stream and transaction readers and
 * checks bounds on what they give back. The four Fuzz functions at the end shape the input: all
 * but FuzzParamMessages spend the first byte on a choice, and the remainder becomes one message, a
 * run of messages or a raw stream. The LinkReaders functions then do the feeding and checking, and
 * keep no state between calls.
 */
#include "fuzz/targets/FuzzInput.h"
#include "fuzz/targets/FuzzTargets.h"
#include "fuzz/targets/LinkReaders.h"

#include "device/link/DeviceMessages.h"
#include "device/link/DeviceModelTables.h"
#include "device/link/ReplyMatching.h"
#include "device/link/SysExMessageSplitter.h"
#include "device/link/SysExTransaction.h"
#include "device/link/SysExUtils.h"
#include "device/link/TransferMessages.h"

#include <cstring>

namespace LinkReaders
{
// The targets pick from these two lists by the first input byte modulo the length, so a changed
// length or order gives inputs already kept for the tests another request.
const uint8_t kTransactionRequests[5] = { 0x03, 0x19, 0x1A, 0x1F, 0x40 };
const uint8_t kMatchedRequests[13] = { 0x01, 0x03, 0x08, 0x19, 0x1A, 0x1C, 0x1F, 0x40, 0x43, 0x46, 0x47, 0x2B, 0x0E };

void FeedMessageReaders (const juce::MidiMessage& m)
{
    uint8_t a = 0, b = 0, two[2] = {};
    // The result of ReadTransferCount is not looked at before i1 is checked, so i1 needs a
    // starting value that passes if the reader leaves it alone.
    int i1 = 0, i2 = 0, i3 = 0;
    uint32_t u = 0;
    DEVICE_INFO info;
    DEVICE_CAPS caps;
    juce::MemoryBlock words;
    BLOCK_DATA header;
    std::vector<int32_t> values;

    ParseSysExHeaderModel (m, a);
    GetSysExFunction (m);
    ReadSysExString (m, 6);
    ReadStatusReply (m, two);
    ReadQueryReplyModel (m, a);
    ReadStatusReplyBytes (m, a, b);
    ReadFirmwareVersionReply (m, info);
    ReadDeviceCapsReply (m, caps, two);
    FUZZ_CHECK (caps.words[0] <= 0xFF);
    ReadTransferCount (m, i1);
    // The largest count that passes is 2097151, the most that three 7-bit data bytes can hold.
    FUZZ_CHECK (i1 < (1 << 21));
    ReadPresetBundleMarker (m, two);

    ReadPresetDumpHeader (m, i1, i2, i3);
    ReadCabIrHeader (m, i1, i2);
    ReadHighResCabIrHeader (m, i1, i2, i3);
    ReadGCabIrHeader (m, i1, i2);
    ReadBlockDataHeader (m, header);
    ReadPresetDumpEnd (m, u);
    ReadCabIrEnd (m, u);
    ReadHighResCabIrEnd (m, u);
    ReadGCabIrEnd (m, u);
    // The four share one signature and so fit one list. The limit grows with the message: 100 raw
    // bytes may give at most 200 bytes of words.
    for (auto reader : { ReadPresetDumpData, ReadCabIrData, ReadHighResCabIrData, ReadGCabIrData })
        if (reader (m, i1, words))
            FUZZ_CHECK ((int) words.getSize() <= m.getRawDataSize() * 2);
    if (ReadBlockDataChunk (m, values))
        FUZZ_CHECK ((int) values.size() <= m.getRawDataSize());
}

void FeedParamReaders (ParamMessageCodec& codec, const juce::MidiMessage& m)
{
    PARAM_MESSAGE record {};
    codec.ReadParamMessage (&m, &record);
    // These run whatever the reader returned, so the record has to be in range after a refusal
    // too; the {} gives its fields defined values first.
    FUZZ_CHECK (record.dataLength >= 0 && record.dataLength <= kParamMessageMaxData);
    FUZZ_CHECK (record.action <= 0x3FFF);
    int32_t action = 0;
    if (ParamMessageCodec::ReadParamMessageAction (m, action))
        FUZZ_CHECK (action <= 0x3FFF);

    int e = 0, p = 0, v = 0;
    float f = 0;
    juce::String text;
    juce::MemoryBlock block;
    char buffer[32];
    // Filled with a non-zero byte so that the check on buffer[31] proves the reader wrote the
    // terminator itself; a leftover 'x' there fails it.
    std::memset (buffer, 'x', sizeof (buffer));
    uint8_t curve[512];
    codec.ReadSetParamReply (&m, e, p, f, text);
    FUZZ_CHECK (text.length() <= 31);
    if (codec.ReadParamValueReply (&m, e, p, f, buffer) == 0)
        FUZZ_CHECK (buffer[31] == 0);
    codec.ReadPresetNameReply (&m, v, text);
    FUZZ_CHECK (text.length() <= 32);
    codec.ReadCabNameReply (&m, text, v);
    FUZZ_CHECK (text.length() <= 31);
    codec.ReadBlockStringReply (&m, e, p, text);
    FUZZ_CHECK (text.length() <= 32);
    codec.ReadAction46Reply (&m, block);
    FUZZ_CHECK (block.getSize() <= (size_t) kParamMessageMaxData);
    codec.ReadGraphDataReply (&m, e, p, curve, (int) sizeof (curve));
    codec.ReadInsertBlockTypeReply (&m, v);
    codec.ReadAction115Reply (&m, e, v);
}

void FeedReplyMatching (uint8_t requestFunction, const juce::MidiMessage& message)
{
    juce::MidiMessage request;
    const uint8_t payload[] = { 0, 0, 0 };
    BuildSysExMessage (request, requestFunction, payload, 3, 0x10);
    SysExTransaction matched (request, 3000);
    matched.SetExpectedResponses (5);
    // Both matchers work on the same transaction, so the second starts from whatever count the
    // first left.
    MatchReplyEra3 (&matched, message);
    MatchReplyLegacy (&matched, message);
    const int expected = matched.GetExpectedResponses();
    FUZZ_CHECK (expected >= -1);
    // Comes to 32768 + 3 + 264 + 67 = 33102, so no reply can raise the number of awaited responses
    // without limit.
    FUZZ_CHECK (expected <= (1 << 21) / 64 + 3 + 4 * 66 + 67);
}

void FeedStreamReaders (const uint8_t* data, size_t size, uint8_t splitFunction)
{
    const juce::MemoryBlock block (data, size);
    for (uint8_t selector : { 0xFF, 0xFE, 0x10, 0x03 })
    {
        SysExMessageSplitter s;
        if (! s.SetData (data, (int) size, selector))
        {
            // Only an empty input may be refused; any other refusal is a failure.
            FUZZ_CHECK (size == 0);
            continue;
        }
        FUZZ_CHECK (s.GetCount() <= (int) size);
        juce::MemoryBlock message;
        size_t total = 0;
        int messages = 0;
        while (s.GetNextMessage (message))
        {
            // Selector 0xFF may give messages as short as two bytes, F0 F7 for instance; the
            // others must give at least five.
            FUZZ_CHECK (message.getSize() >= (selector == 0xFF ? 2u : 5u));
            total += message.getSize();
            // Each message takes at least two bytes, so more messages than input bytes means the
            // splitter no longer advances. The negated literal makes the check fail every time,
            // and the break ends the loop when the installed handler returns instead of aborting.
            if (++messages > (int) size)
            {
                FUZZ_CHECK (! "more messages than bytes");
                break;
            }
        }
        FUZZ_CHECK (total <= size);
        FUZZ_CHECK (messages <= s.GetCount()); // starts without an F7 before them merge
    }

    std::vector<juce::MemoryBlock> pieces;
    SplitSysExMessages (block, splitFunction, 0x10, pieces);
    juce::MemoryBlock joined;
    for (const auto& piece : pieces)
    {
        FUZZ_CHECK (piece.getSize() > 0);
        joined.append (piece.getData(), piece.getSize());
    }
    // Holds only if the splitter drops and repeats nothing: bytes that belong to no message must
    // still land in some piece, in their place.
    FUZZ_CHECK (joined == block);

    juce::MemoryBlock retargeted;
    RetargetSysExModel (block, 0x11, retargeted);
    FUZZ_CHECK (retargeted.getSize() <= size);

    const auto type = GetSysExFileType (block);
    FUZZ_CHECK ((int) type >= 0 && (int) type <= 11);
    juce::String text;
    DescribeSysExFile (block, text);

    BLOCK_DATA blockData;
    ParseBlockDataMessages (block, blockData);
    uint8_t marker[2] = {};
    std::vector<juce::MemoryBlock> bundle;
    // A refused bundle must not leave the messages found before the fault behind.
    if (! ParsePresetBundleSysEx (block, 0x10, marker, bundle))
        FUZZ_CHECK (bundle.empty());
}

void FeedTransactionReaders (uint8_t requestFunction, uint8_t requestFirst,
                             const std::vector<juce::MidiMessage>& replies, bool checkDump)
{
    juce::MidiMessage request;
    const uint8_t payload[] = { requestFirst, 0 };
    BuildSysExMessage (request, requestFunction, payload, 2, 0x10);
    SysExTransaction t (request, 3000);
    t.SetExpectedResponses ((int) replies.size());
    for (const auto& reply : replies)
        t.AddResponse (reply);

    PRESET_DUMP preset;
    CAB_DUMP cab;
    HIGHRES_CAB_DUMP highRes;
    GCAB_DUMP captured;
    CAPTURE_DATA capture;
    BLOCK_DATA blockData;
    // All six readers get the same transaction, whichever request it was built for, so they also
    // meet replies meant for another reader.
    ReadPresetDump (t, preset, checkDump);
    ReadCabDump (t, cab);
    ReadHighResCabDump (t, highRes);
    ReadGCabDump (t, captured);
    ReadCaptureData (t, capture);
    ReadBlockData (t, blockData);
    // The limits scale with the replies: two allow 6164 bytes of words and 32768 values, and none
    // allows nothing at all.
    FUZZ_CHECK (preset.words.getSize() <= replies.size() * 3082);
    FUZZ_CHECK (blockData.values.size() <= replies.size() * 16384);
}
} // namespace LinkReaders

void FuzzSplitters (const uint8_t* data, size_t size)
{
    FuzzInput::Bytes in (data, size);
    // Only the lowest bit counts. Empty input makes Take return 0, which selects 0x78 with an
    // empty stream.
    const uint8_t splitFunction = (in.Take() & 1) != 0 ? 0xFF : 0x78;
    LinkReaders::FeedStreamReaders (in.Rest(), in.RestSize(), splitFunction);
}

void FuzzReplyMatching (const uint8_t* data, size_t size)
{
    FuzzInput::Bytes in (data, size);
    // A first byte of 14 gives 14 % 13 = 1, so request 0x03.
    const auto request = LinkReaders::kMatchedRequests[in.Take() % std::size (LinkReaders::kMatchedRequests)];
    LinkReaders::FeedReplyMatching (request, FuzzInput::SysExMessage (in.Rest(), in.RestSize()));
}

void FuzzParamMessages (const uint8_t* data, size_t size)
{
    ParamMessageCodec codec;
    // No choice byte is taken here: the whole input is the message behind F0, and both groups of
    // readers see the same one.
    const auto message = FuzzInput::SysExMessage (data, size);
    LinkReaders::FeedMessageReaders (message);
    LinkReaders::FeedParamReaders (codec, message);
}

void FuzzTransferMessages (const uint8_t* data, size_t size)
{
    FuzzInput::Bytes in (data, size);
    // One byte makes three choices that overlap. For 0x2B (43), 43 % 5 = 3 picks request 0x1F, bit
    // 3 is set so checkDump is true, and the upper four bits give 2 as the request's first payload
    // byte.
    const uint8_t choice = in.Take();
    const auto request = LinkReaders::kTransactionRequests[choice % std::size (LinkReaders::kTransactionRequests)];
    // A dump is read from at most a few hundred replies; more only slow the fuzzer.
    const auto replies = FuzzInput::SysExMessages (in.Rest(), in.RestSize(), 512);
    // Each reply is first read alone, then all of them together as one transaction.
    for (const auto& reply : replies)
        LinkReaders::FeedMessageReaders (reply);
    LinkReaders::FeedTransactionReaders (request, (uint8_t) (choice >> 4), replies, (choice & 8) != 0);
}
