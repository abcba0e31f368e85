/*
 * Turns cab blocks into SysEx dumps (a header, data chunks and an end with an XOR checksum) and
 * back, and readdresses or inspects such dumps. One decoder serves three message families through
 * a table of reader functions, and each caller names the families it accepts. The encoders check
 * size and address, build a header and share one routine for the rest. A dump is handled whole or
 * not at all: failures leave the output block empty. Retargeting is a full decode followed by an
 * encode with a new address.
 */
#include "content/CabDump.h"

#include "content/IrCipher.h"
#include "content/IrFile.h"
#include "device/family/CabSlots.h"
#include "device/link/DeviceModelTables.h"
#include "device/link/DeviceProtocol.h"
#include "device/link/SysExMessageWalker.h"
#include "device/link/SysExUtils.h"
#include "device/link/TransferMessages.h"

// Words() casts the block's bytes to uint32_t, which matches the little-endian block format only
// on such a host.
static_assert (JUCE_LITTLE_ENDIAN == 1, "cab blocks are read as host-order words");

namespace
{
constexpr int kMaxHighResWords = (1 << 21) - 1; // a 3-septet count
constexpr int kMaxStandardWords = (1 << 14) - 1; // a 2-septet count
constexpr int kBytesPerWord = 5;                 // one word travels as 5 septets

// Describes one message family to DecodeDump: the function bytes of its three message kinds and
// their readers. The header lambdas exist to bring differing argument orders to a single
// signature.
struct FAMILY
{
    uint8_t header, data, end;
    bool (*readHeader) (const juce::MidiMessage&, int& count, int& slot);
    bool (*readData) (const juce::MidiMessage&, int& count, juce::MemoryBlock& words);
    bool (*readEnd) (const juce::MidiMessage&, uint32_t& checksum);
};

const FAMILY kStandard { FUNC_CAB_HEADER, FUNC_CAB_DATA, FUNC_CAB_END,
                         [] (const juce::MidiMessage& m, int& count, int& slot) { return ReadCabIrHeader (m, slot, count); },
                         ReadCabIrData, ReadCabIrEnd };
const FAMILY kHighRes { FUNC_HIGHRES_CAB_HEADER, FUNC_HIGHRES_CAB_DATA, FUNC_HIGHRES_CAB_END,
                        [] (const juce::MidiMessage& m, int& count, int& slot) {
                            int bank = 0, s = 0;
                            if (! ReadHighResCabIrHeader (m, bank, s, count))
                                return false;
                            // Folds bank and slot into one number: bank 2, slot 5 gives 2053. The
                            // mask leaves six bits of bank, which RetargetCabDump splits off
                            // again.
                            slot = (bank * 1024 + s) & 0xFFFF;
                            return true;
                        },
                        ReadHighResCabIrData, ReadHighResCabIrEnd };
const FAMILY kCaptured { FUNC_GCAB_HEADER, FUNC_GCAB_DATA, FUNC_GCAB_END,
                         [] (const juce::MidiMessage& m, int& count, int& slot) { return ReadGCabIrHeader (m, slot, count); },
                         ReadGCabIrData, ReadGCabIrEnd };

const uint32_t* Words (const juce::MemoryBlock& block) { return static_cast<const uint32_t*> (block.getData()); }

// The size test comes first because the others index from the end. The checksum covers everything
// before its own byte, which sits just ahead of the end byte.
bool IsWholeMessage (const uint8_t* m, int size)
{
    return size >= kSysExMinMessageSize && m[0] == kSysExStart && m[size - 1] == kSysExEnd
           && m[size - 2] == ComputeSysExChecksum (m, size - 2);
}

/** Header, data and one end of a single family, nothing before or after; `family` gets
    the header's family. On failure the block is empty. */
bool DecodeDump (const juce::MemoryBlock& dump, std::initializer_list<const FAMILY*> families, juce::MemoryBlock& cabData,
                 const FAMILY*& family, int& slot)
{
    cabData.reset();
    family = nullptr;
    // Byte 4 is read below to set up the walker, so a dump shorter than a SysEx header is refused
    // first.
    if (dump.getSize() <= (size_t) kSysExHeaderSize - 1)
        return false;
    const auto* bytes = static_cast<const uint8_t*> (dump.getData());
    SysExMessageWalker walker (bytes, (int) dump.getSize(), bytes[4]);

    int announced = -1;
    bool ended = false;
    const uint8_t* start = nullptr;
    int size = 0;
    // Every failure in the loop goes through here, so words gathered from earlier chunks never
    // reach the caller.
    auto fail = [&cabData] {
        cabData.reset();
        return false;
    };
    while (walker.Next (start, size))
    {
        // Once the end message has been seen, anything further fails the dump, so two dumps joined
        // together are refused.
        if (ended || ! IsWholeMessage (start, size))
            return fail();
        const auto m = juce::MidiMessage (start, size);
        const uint8_t function = start[5];
        if (family == nullptr)
        {
            // The first message must be a header and fixes the family. Later ones are compared
            // with that family alone, so a second header or a message of another family ends in
            // the failing branch.
            for (const auto* f : families)
                if (f->header == function)
                    family = f;
            // The announced count is tested against the dump's size before any data is gathered:
            // 2048 words need at least 10240 bytes. The product is taken in 64 bits so that it
            // cannot overflow.
            if (family == nullptr || ! family->readHeader (m, announced, slot) || announced < kCabHeaderWords
                || (int64_t) announced * kBytesPerWord > (int64_t) dump.getSize())
                return fail();
        }
        else if (function == family->data)
        {
            int count = 0;
            juce::MemoryBlock chunk;
            // Checked before appending, so the block does not grow past the announced length.
            if (! family->readData (m, count, chunk) || CabWordCount (cabData) + count > announced)
                return fail();
            cabData.append (chunk.getData(), chunk.getSize());
        }
        else if (function == family->end)
        {
            uint32_t checksum = 0;
            // The order matters: the checksum reads `announced` words, so the block must first be
            // known to hold exactly that many.
            if (! family->readEnd (m, checksum) || CabWordCount (cabData) != announced
                || ComputeXorChecksum32 (Words (cabData), announced) != checksum)
                return fail();
            ended = true;
        }
        else
            return fail();
    }
    // A dump that stops before its end message fails even when all its words arrived.
    return ended ? true : fail();
}

bool IsEncodable (const juce::MemoryBlock& cabData, int maxWords)
{
    // CabWordCount rounds down, so without the multiple-of-4 test one to three trailing bytes
    // would be lost silently.
    return HasCabHeader (cabData) && cabData.getSize() % 4 == 0 && CabWordCount (cabData) <= maxWords;
}

void Append (juce::MemoryBlock& dump, const juce::MidiMessage& m) { dump.append (m.getRawData(), (size_t) m.getRawDataSize()); }

/** Standard headers carry 14 bits of slot from model 16 and on models 6-8, else 7. */
bool SlotValueFits (uint8_t model, int value)
{
    // Gives a range of 0 to 16383 for 14 bits and 0 to 127 for 7.
    const int bits = model >= 16 || (model >= 6 && model <= 8) ? 14 : 7;
    return value >= 0 && value < (1 << bits);
}

/** The header, the block in chunks and the end with the XOR of every word; on a failed
    build the dump is empty. */
template <typename BuildData, typename BuildEnd>
bool EncodeSeries (const juce::MidiMessage& header, const juce::MemoryBlock& cabData, int chunkWords, juce::MemoryBlock& dump,
                   BuildData buildData, BuildEnd buildEnd)
{
    // Messages are appended, so callers must pass an empty dump; each encoder resets it first.
    const int words = CabWordCount (cabData);
    Append (dump, header);
    juce::MidiMessage m;
    // The last chunk takes what is left: 100 words in chunks of 32 would go out as 32, 32, 32 and
    // 4.
    for (int first = 0; first < words; first += chunkWords)
    {
        if (! buildData (m, Words (cabData) + first, juce::jmin (chunkWords, words - first)))
        {
            dump.reset();
            return false;
        }
        Append (dump, m);
    }
    // The XOR runs over the whole block, not per chunk, which is what DecodeDump compares against.
    if (! buildEnd (m, ComputeXorChecksum32 (Words (cabData), words)))
    {
        dump.reset();
        return false;
    }
    Append (dump, m);
    return true;
}
} // namespace

// Maps a kind and slot to the number a standard header carries, by model. Kind 1 is placed after
// the count GetNumCabSlots returns; on models 16 to 18, kind 2 is moved up by 2048, so slot 5
// becomes 2053. Kinds a model does not list get 127 on model 3 and 0x3FFF on the others.
int GetCabSlotValue (const DEVICE_INFO& info, const DEVICE_CAPS& caps, int kind, int slot)
{
    const int user = slot + GetNumCabSlots (info, &caps);
    int value = 0;
    switch (info.model)
    {
        case 3: value = kind == 1 ? user : kind == 2 ? (slot & 0xFF) : 127; break;
        case 6: case 7: case 8: value = kind == 1 ? user : kind == 2 ? slot : 0x3FFF; break;
        case 16: case 17: case 18: value = kind == 1 ? user : kind == 2 ? slot + 2048 : kind == 3 ? slot : 0x3FFF; break;
        case 20: case 21: value = kind == 1 ? user : kind == 2 || kind == 3 ? slot : 0x3FFF; break;
        // -1 is kept for models without a mapping; the mask below means a listed model cannot
        // return it.
        default: return -1;
    }
    // A negative sum wraps to a large value, -1 to 65535, which SlotValueFits then refuses.
    return value & 0xFFFF;
}

bool DecodeCabDump (const juce::MemoryBlock& dump, juce::MemoryBlock& cabData, uint16_t* slot)
{
    const FAMILY* family = nullptr;
    int number = 0;
    if (! DecodeDump (dump, { &kStandard, &kHighRes }, cabData, family, number))
        return false;
    // Written only after the whole dump has decoded; on failure the caller's slot keeps its value.
    if (slot != nullptr)
        *slot = (uint16_t) number;
    return true;
}

bool DecodeCabDumpG (const juce::MemoryBlock& dump, juce::MemoryBlock& cabData)
{
    const FAMILY* family = nullptr;
    int unused = 0;
    if (! DecodeDump (dump, { &kCaptured }, cabData, family, unused))
        return false;
    // Deciphering below runs over a fixed number of words, so a block of another length must be
    // turned away first.
    if (CabWordCount (cabData) != kCapturedIrWords)
    {
        cabData.reset();
        return false;
    }
    // Done in place and after decoding, because the dump's checksum covers the words as they were
    // sent.
    DecipherIrSamples (static_cast<uint8_t*> (cabData.getData()), kCapturedIrWords);
    return true;
}

bool EncodeCabDump (const juce::MemoryBlock& cabData, uint8_t model, int bank, int slot, juce::MemoryBlock& dump)
{
    dump.reset();
    if (! IsEncodable (cabData, kMaxHighResWords) || bank < 0 || bank > 127 || slot < 0 || slot > 0x3FFF)
        return false;
    juce::MidiMessage header;
    // If the header cannot be built, EncodeSeries does not run and the dump stays empty from the
    // reset above.
    return BuildHighResCabIrHeader (header, model, bank, slot, CabWordCount (cabData))
           && EncodeSeries (header, cabData, kCabChunkWords, dump,
                            [model] (juce::MidiMessage& m, const uint32_t* words, int count) {
                                return BuildHighResCabIrData (m, model, juce::MemoryBlock (words, (size_t) count * 4));
                            },
                            [model] (juce::MidiMessage& m, uint32_t checksum) { return BuildHighResCabIrEnd (m, model, checksum); });
}

bool EncodeCabDumpWithSlotValue (const juce::MemoryBlock& cabData, uint8_t model, int slotValue, juce::MemoryBlock& dump)
{
    dump.reset();
    // At most 16383 words fit here, so a Plenix block of 65536 words fails and has to go through
    // EncodeCabDump.
    if (! IsEncodable (cabData, kMaxStandardWords) || ! SlotValueFits (model, slotValue))
        return false;
    juce::MidiMessage header;
    return BuildCabIrHeader (header, model, slotValue, CabWordCount (cabData))
           && EncodeSeries (header, cabData, model >= 16 ? kCabChunkWords : kCabChunkWordsLegacy, dump,
                            [model] (juce::MidiMessage& m, const uint32_t* words, int count) {
                                return BuildCabIrData (m, model, words, count);
                            },
                            [model] (juce::MidiMessage& m, uint32_t checksum) { return BuildCabIrEnd (m, model, checksum); });
}

bool EncodeCabDumpForModel (const juce::MemoryBlock& cabData, int kind, int slot, const DEVICE_INFO& info,
                            const DEVICE_CAPS& caps, juce::MemoryBlock& dump)
{
    dump.reset();
    const int value = GetCabSlotValue (info, caps, kind, slot);
    // The sign test stops a model without a mapping before its -1 is used as a slot value.
    return value >= 0 && EncodeCabDumpWithSlotValue (cabData, info.model, value, dump);
}

bool RetargetCabDump (const juce::MemoryBlock& dump, int kind, int slot, const DEVICE_INFO& info, const DEVICE_CAPS& caps,
                      juce::MemoryBlock& out)
{
    out.reset();
    juce::MemoryBlock cabData;
    const FAMILY* family = nullptr;
    int number = 0;
    // The source is fully validated before any new message is built; captured dumps are not among
    // the accepted families.
    if (! DecodeDump (dump, { &kStandard, &kHighRes }, cabData, family, number))
        return false;

    if (IsFirmwareAbove21 (info))
    {
        // On this firmware both families are rewritten as high-resolution dumps. Kind 1 and kinds
        // not listed below use bank 5 with the slot as given.
        int bank = 5, s = slot;
        if (kind == 2)
            bank = 2;
        else if (kind == 3)
        {
            // Kind 3 spreads its slots over banks of 1024: slot 2053 becomes bank 2, slot 5.
            bank = (slot >> 10) & 0x3F;
            s = slot & 0x3FF;
        }
        else if (kind == 0)
        {
            bank = 127;
            s = 0x3FFF;
        }
        return EncodeCabDump (cabData, info.model, bank, s, out);
    }
    // The device's own high-resolution dumps keep their bank and slot.
    if (family == &kHighRes)
        return EncodeCabDump (cabData, info.model, (number & 0xFFFF) >> 10, number & 0x3FF, out);
    // Standard dumps keep their family and get a slot value for the target model, so this fails
    // for a model GetCabSlotValue does not map.
    return EncodeCabDumpForModel (cabData, kind, slot, info, caps, out);
}

bool GetCabDumpName (const juce::MemoryBlock& dump, juce::String& name)
{
    juce::MemoryBlock cabData;
    return DecodeCabDump (dump, cabData) && GetCabNameFromData (cabData, name);
}

// `empty` is only ever set to true, so the caller must start it at false. The return value tells
// whether the dump decoded, not whether it is empty.
bool IsCabDumpEmpty (const juce::MemoryBlock& dump, bool& empty)
{
    juce::MemoryBlock cabData;
    if (! DecodeCabDump (dump, cabData))
        return false;
    // Both bytes exist, since the decoder refuses blocks of fewer than eight words.
    const auto* bytes = static_cast<const uint8_t*> (cabData.getData());
    if (bytes[0] == 0xFF && bytes[1] == 0xFF)
        empty = true;
    return true;
}

// Judges by the first message's function or by a word count in the data, without decoding or
// checking the rest.
bool IsCabDumpPlenix (const juce::MemoryBlock& data, bool& plenix)
{
    uint8_t function = 0;
    if (ParseSysExHeaderFunction (data, function))
    {
        // Other SysEx functions return true as well, but leave `plenix` as the caller set it.
        if (function == FUNC_HIGHRES_CAB_HEADER)
            plenix = true;
        else if (function == FUNC_CAB_HEADER)
            plenix = false;
        return true;
    }
    // Data that does not parse as SysEx is read as an IR file, which must reach past its four-byte
    // count field.
    if (data.getSize() < (size_t) kIrFileCountOffset + 4)
        return false;
    plenix = juce::ByteOrder::littleEndianInt (static_cast<const uint8_t*> (data.getData()) + kIrFileCountOffset)
             == (uint32_t) kCabPlenixWords;
    return true;
}
