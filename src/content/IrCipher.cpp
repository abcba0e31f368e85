/*
 * Both directions share one block loop, which reads two words, lets a lambda change them by
 * reference and writes them back little-endian on a host of either byte order. Deciphering takes
 * the enciphering steps in reverse, from the final sum down to zero.
 */
#include "content/IrCipher.h"

#include <juce_core/juce_core.h>

#include <cstring>

namespace
{
constexpr uint32_t kKey[4] = { 0x57677952, 0x74686769, 0x49202D20, 0x65732052 };
constexpr uint32_t kDelta = 0x9E3779B9;
constexpr int kRounds = 32;

void PutWord (uint8_t* at, uint32_t value)
{
    // Copied bytewise, so the address needs no 4-byte alignment.
    const uint32_t le = juce::ByteOrder::swapIfBigEndian (value);
    std::memcpy (at, &le, sizeof (le));
}

template <typename Cipher>
void ForEachBlock (uint8_t* words, int count, Cipher cipher)
{
    if (words == nullptr)
        return;
    // The division rounds down: a count of 5 gives 2 blocks, a count of 1 none.
    for (int b = 0; b < count / 2; ++b)
    {
        auto* at = words + 8 * b;
        uint32_t v0 = juce::ByteOrder::littleEndianInt (at), v1 = juce::ByteOrder::littleEndianInt (at + 4);
        cipher (v0, v1);
        PutWord (at, v0);
        PutWord (at + 4, v1);
    }
}
} // namespace

void EncipherIrSamples (uint8_t* words, int count)
{
    ForEachBlock (words, count, [] (uint32_t& v0, uint32_t& v1) {
        uint32_t sum = 0;
        for (int i = 0; i < kRounds; ++i)
        {
            v0 += (((v1 << 4) ^ (v1 >> 5)) + v1) ^ (sum + kKey[sum & 3]);
            // The sum moves on between the two halves, so v0 and v1 are mixed with different
            // values of it.
            sum += kDelta;
            v1 += (((v0 << 4) ^ (v0 >> 5)) + v0) ^ (sum + kKey[(sum >> 11) & 3]);
        }
    });
}

void DecipherIrSamples (uint8_t* words, int count)
{
    ForEachBlock (words, count, [] (uint32_t& v0, uint32_t& v1) {
        // Wraps modulo 2^32 exactly as the 32 additions do, and so equals the sum enciphering
        // ended with.
        uint32_t sum = kDelta * (uint32_t) kRounds;
        for (int i = 0; i < kRounds; ++i)
        {
            // v1 was changed last and is undone first, while v0 still holds the value it was mixed
            // with.
            v1 -= (((v0 << 4) ^ (v0 >> 5)) + v0) ^ (sum + kKey[(sum >> 11) & 3]);
            sum -= kDelta;
            v0 -= (((v1 << 4) ^ (v1 >> 5)) + v1) ^ (sum + kKey[sum & 3]);
        }
    });
}
