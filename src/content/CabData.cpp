/*
 * Converts between raw cab blocks, the name and type byte in their header, and arrays of double
 * samples. The block readers check for the eight header words before touching a byte, and the type
 * byte then decides how the sample words are decoded. Building a block runs the other way: zero
 * fill, name, type byte, then float32 samples.
 */
#include "content/CabData.h"

#include "device/link/SysExUtils.h"

#include <cstring>

namespace
{
constexpr int kTypeByte = 31;

uint32_t WordAt (const uint8_t* bytes, int word)
{
    return juce::ByteOrder::littleEndianInt (bytes + 4 * word);
}

double SampleOfWord (uint32_t word, bool isFloat)
{
    if (isFloat)
    {
        // The bits are copied, since reading the word through a float pointer would break the
        // aliasing rules.
        float f;
        std::memcpy (&f, &word, sizeof (f));
        return (double) f;
    }
    // Signed fixed point over 2^31: 0x40000000 gives 0.5 and 0x80000000 gives -1.
    return (double) (int32_t) word * 0x1p-31;
}
} // namespace

bool GetCabNameFromData (const juce::MemoryBlock& cabData, juce::String& name)
{
    if (! HasCabHeader (cabData))
        return false;
    const auto* bytes = static_cast<const uint8_t*> (cabData.getData());
    // An unprintable first byte, 0xFF included, still counts as success, with an empty name.
    if (bytes[0] < 0x20 || bytes[0] > 0x7E)
    {
        name = {};
        return true;
    }
    int length = 0;
    // A name that fills all 31 bytes has no terminator; the bound stops the scan before the type
    // byte.
    while (length < kCabNameChars && bytes[length] != 0)
        ++length;
    name = Latin1ToString (bytes, length).trim();
    return true;
}

bool GetCabDataTypeByte (const juce::MemoryBlock& cabData, uint8_t& type)
{
    if (! HasCabHeader (cabData))
        return false;
    type = static_cast<const uint8_t*> (cabData.getData())[kTypeByte];
    return true;
}

bool PackCabName (juce::MemoryBlock& cabData, const juce::String& name)
{
    if (! HasCabHeader (cabData))
        return false;
    auto* bytes = static_cast<uint8_t*> (cabData.getData());
    StringToLatin1 (name, bytes, kCabNameChars);
    return true;
}

juce::String PadName (const juce::String& name, bool longField)
{
    return name.isEmpty() ? name : name.paddedRight (' ', longField ? 64 : 32);
}

bool SamplesToCabData (const double* samples, int count, uint8_t type, const juce::String& name, int totalWords,
                       juce::MemoryBlock& cabData)
{
    if (samples == nullptr || count <= 0 || totalWords <= kCabHeaderWords)
        return false;
    cabData.setSize ((size_t) totalWords * 4);
    cabData.fillWith (0);
    // The size check above already guarantees a header, so the result needs no test.
    PackCabName (cabData, name);
    auto* bytes = static_cast<uint8_t*> (cabData.getData());
    bytes[kTypeByte] = type;
    // Samples beyond the room are dropped: 2048 words hold 2040. With fewer samples the zero fill
    // remains as the tail.
    const int n = juce::jmin (count, totalWords - kCabHeaderWords);
    DoublesToFloats (samples, reinterpret_cast<float*> (bytes + 4 * kCabHeaderWords), n);
    return true;
}

bool CabDataToSamples (const juce::MemoryBlock& cabData, juce::MemoryBlock& samples)
{
    if (! HasCabHeader (cabData))
        return false;
    const int words = CabWordCount (cabData);
    const auto* bytes = static_cast<const uint8_t*> (cabData.getData());
    const bool isFloat = (bytes[kTypeByte] & 0x80) != 0;
    // Sized by all words, header included, so 2048 words give 2040 samples and eight zeros.
    samples.setSize ((size_t) words * sizeof (double));
    samples.fillWith (0);
    auto* out = static_cast<double*> (samples.getData());
    for (int i = kCabHeaderWords; i < words; ++i)
        out[i - kCabHeaderWords] = SampleOfWord (WordAt (bytes, i), isFloat);
    return true;
}

bool FloatDataToSamples (const juce::MemoryBlock& floats, juce::MemoryBlock& samples, int count)
{
    // Dividing the size avoids overflow of count * 4; up to three odd bytes at the end are
    // ignored.
    if (floats.isEmpty() || count <= 0 || (size_t) count > floats.getSize() / 4)
        return false;
    const auto* bytes = static_cast<const uint8_t*> (floats.getData());
    samples.setSize ((size_t) count * sizeof (double));
    auto* out = static_cast<double*> (samples.getData());
    for (int i = 0; i < count; ++i)
        out[i] = SampleOfWord (WordAt (bytes, i), true);
    return true;
}

void DoublesToFloats (const double* source, float* destination, int count)
{
    if (source == nullptr || destination == nullptr || count <= 0)
        return;
    for (int i = 0; i < count; ++i)
        destination[i] = (float) source[i];
}
