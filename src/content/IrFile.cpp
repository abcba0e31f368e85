/*
 * Converts between the bytes of an .ir file and its separate name, count, flag and samples.
 * Reading checks the size before it takes a field, deciphers a copy of the sample bytes and then
 * converts the floats to doubles. Writing runs these steps the other way round: floats first,
 * cipher last. Nothing is kept between calls, and the sample block or file is built locally and
 * handed over once complete.
 */
#include "content/IrFile.h"

#include "content/CabData.h"
#include "content/IrCipher.h"
#include "device/link/SysExUtils.h"

#include <cstring>

namespace
{
constexpr int kNameBytes = 64, kCountOffset = kIrFileCountOffset, kNoticeOffset = 68, kNoticeBytes = 44, kTypeOffset = 112;
// Exactly kNoticeBytes long: the field holds no terminator.
constexpr char kNotice[] = "Rigwright III impulse response, own format 1";
// WriteIrFile copies kNoticeBytes bytes from offset 68, so the text has to end exactly at 112,
// where the type word starts.
static_assert (sizeof (kNotice) - 1 == kNoticeBytes);

juce::String NameField (const uint8_t* bytes)
{
    int length = 0;
    // The length test comes first: a name that fills its 64 bytes has no zero, and the scan must
    // not run on into the count.
    while (length < kNameBytes && bytes[length] != 0)
        ++length;
    return Latin1ToString (bytes, length).trimEnd();
}
} // namespace

bool ReadIrFile (const juce::MemoryBlock& contents, juce::MemoryBlock& samples, int32_t& count, bool& processed,
                 juce::String& name)
{
    const auto size = (int64_t) contents.getSize();
    if (size < kCountOffset + 4)
        return false;
    const auto* bytes = static_cast<const uint8_t*> (contents.getData());
    name = NameField (bytes);
    count = (int32_t) juce::ByteOrder::littleEndianInt (bytes + kCountOffset);
    if (size < kTypeOffset + 4)
        return false;
    processed = (bytes[kTypeOffset] & 1) != 0;
    // In 64 bits: a count near 2^30 must not wrap into a small size.
    if (count < 0 || size < kIrFileHeaderBytes + 4 * (int64_t) count)
        return false;

    juce::MemoryBlock words (bytes + kIrFileHeaderBytes, (size_t) count * 4);
    DecipherIrSamples (static_cast<uint8_t*> (words.getData()), count);
    // A count of 0 skips the conversion, so the caller gets an empty block and true.
    juce::MemoryBlock converted;
    if (count > 0 && ! FloatDataToSamples (words, converted, count))
        return false;
    samples = std::move (converted);
    return true;
}

bool GetCabNameFromRaw (const juce::MemoryBlock& contents, juce::String& name)
{
    if (contents.getSize() < (size_t) kNameBytes)
        return false;
    name = NameField (static_cast<const uint8_t*> (contents.getData()));
    return true;
}

bool WriteIrFile (const juce::String& name, const double* samples, int count, bool processed, juce::MemoryBlock& contents)
{
    if (samples == nullptr || count <= 0)
        return false;
    juce::MemoryBlock out ((size_t) kIrFileHeaderBytes + 4 * (size_t) count, true);
    auto* bytes = static_cast<uint8_t*> (out.getData());
    // An unnamed capture keeps a zero name field, not 64 spaces.
    if (name.isNotEmpty())
    {
        StringToLatin1 (name, bytes, kNameBytes);
    }
    const uint32_t countWord = juce::ByteOrder::swapIfBigEndian ((uint32_t) count);
    std::memcpy (bytes + kCountOffset, &countWord, sizeof (countWord));
    std::memcpy (bytes + kNoticeOffset, kNotice, (size_t) kNoticeBytes);
    bytes[kTypeOffset] = processed ? 1 : 0;
    DoublesToFloats (samples, reinterpret_cast<float*> (bytes + kIrFileHeaderBytes), count);
    // The cipher works in place on the stored floats, so it has to follow the conversion.
    EncipherIrSamples (bytes + kIrFileHeaderBytes, count);
    contents = std::move (out);
    return true;
}
