/*
 * Converts buffers of little-endian words to groups of septets and back, choosing a routine by
 * word size and septet count. 2-byte words in 3 septets pass through up to three stages, each
 * going on at the word index where the one before stopped: eight words at a time with SSSE3, four
 * at a time in a 64-bit value, then one by one. 4-byte words in 5 septets have a loop of their
 * own, and other layouts take the general loops over PutSeptets and ReadSeptets. The stages must
 * agree bit for bit, since processor and count decide which one handles a word.
 */
#include "device/link/SeptetBlocks.h"

#include "device/link/SysExUtils.h"

#include <cstring>

#if defined(__x86_64__) || defined(__i386__)
 #include <tmmintrin.h>
 #define RW_SEPTETS_SSSE3 1
#endif

namespace
{
// The preset words, 16 bits in 3 septets, are nearly all the bytes a bank carries: they
// get a vector path eight words at a time where the processor has one, and a scalar
// one four at a time (one load and two stores instead of a byte each).
uint32_t SpreadTo3Septets (uint32_t w) { return (w & 0x7F) | ((w << 1) & 0x7F00) | ((w << 2) & 0x30000); }
// Undoes SpreadTo3Septets: 0xABCD spreads to the bytes 4D 57 02 and gathers back from them. The
// masks drop bit 7 of the first two bytes and keep only two bits of the third, so 7 + 7 + 2 bits
// make the 16 whatever the upper bits hold.
uint32_t GatherFrom3Septets (uint32_t s) { return (s & 0x7F) | ((s >> 1) & 0x3F80) | ((s >> 2) & 0xC000); }

#if RW_SEPTETS_SSSE3
// The static is set on the first call and only read afterwards. The vector functions may run only
// when this gives true, as they hold instructions that other processors lack.
bool HasSsse3()
{
    static const bool has = __builtin_cpu_supports ("ssse3");
    return has;
}

// Gives how many words it did: all but the last few.
__attribute__ ((target ("ssse3"))) int Pack16In3Vector (const uint8_t* words, int count, uint8_t* septets)
{
    const __m128i low7 = _mm_set1_epi16 (0x7F);
    // From the first and second septets of each word (bytes 2k, 2k + 1) and the third
    // (byte 2k of its own register) to 24 bytes in word order.
    const __m128i firstTwoLow = _mm_setr_epi8 (0, 1, -1, 2, 3, -1, 4, 5, -1, 6, 7, -1, 8, 9, -1, 10);
    const __m128i thirdLow = _mm_setr_epi8 (-1, -1, 0, -1, -1, 2, -1, -1, 4, -1, -1, 6, -1, -1, 8, -1);
    // An index of -1 makes the shuffle write a zero byte, so two shuffled registers can be merged
    // with OR. Word 5 straddles the two stores: its first septet ends the low 16 bytes, its other
    // two open the high 8.
    const __m128i firstTwoHigh = _mm_setr_epi8 (11, -1, 12, 13, -1, 14, 15, -1, -1, -1, -1, -1, -1, -1, -1, -1);
    const __m128i thirdHigh = _mm_setr_epi8 (-1, 10, -1, -1, 12, -1, -1, 14, -1, -1, -1, -1, -1, -1, -1, -1);
    int i = 0;
    for (; i + 8 <= count; i += 8)
    {
        const __m128i v = _mm_loadu_si128 (reinterpret_cast<const __m128i*> (words + 2 * i));
        const __m128i first = _mm_and_si128 (v, low7);
        const __m128i second = _mm_and_si128 (_mm_srli_epi16 (v, 7), low7);
        const __m128i third = _mm_srli_epi16 (v, 14);
        const __m128i firstTwo = _mm_or_si128 (first, _mm_slli_epi16 (second, 8));
        const __m128i low = _mm_or_si128 (_mm_shuffle_epi8 (firstTwo, firstTwoLow), _mm_shuffle_epi8 (third, thirdLow));
        const __m128i high = _mm_or_si128 (_mm_shuffle_epi8 (firstTwo, firstTwoHigh), _mm_shuffle_epi8 (third, thirdHigh));
        // 16 + 8 bytes are exactly the 24 septets of eight words, so nothing is written past them.
        _mm_storeu_si128 (reinterpret_cast<__m128i*> (septets + 3 * i), low);
        _mm_storel_epi64 (reinterpret_cast<__m128i*> (septets + 3 * i + 16), high);
    }
    return i;
}

__attribute__ ((target ("ssse3"))) int Unpack3To16Vector (const uint8_t* septets, int count, uint8_t* words)
{
    const __m128i low7 = _mm_set1_epi16 (0x7F);
    // Septet j of words 0-3 from bytes 0-11 of the first load, of words 4-7 from bytes
    // 4-15 of the second (which starts 8 bytes on), each into the low byte of its lane.
    const __m128i fromFirst[3] = { _mm_setr_epi8 (0, -1, 3, -1, 6, -1, 9, -1, -1, -1, -1, -1, -1, -1, -1, -1),
                                   _mm_setr_epi8 (1, -1, 4, -1, 7, -1, 10, -1, -1, -1, -1, -1, -1, -1, -1, -1),
                                   _mm_setr_epi8 (2, -1, 5, -1, 8, -1, 11, -1, -1, -1, -1, -1, -1, -1, -1, -1) };
    const __m128i fromSecond[3] = { _mm_setr_epi8 (-1, -1, -1, -1, -1, -1, -1, -1, 4, -1, 7, -1, 10, -1, 13, -1),
                                    _mm_setr_epi8 (-1, -1, -1, -1, -1, -1, -1, -1, 5, -1, 8, -1, 11, -1, 14, -1),
                                    _mm_setr_epi8 (-1, -1, -1, -1, -1, -1, -1, -1, 6, -1, 9, -1, 12, -1, 15, -1) };
    int i = 0;
    for (; i + 8 <= count; i += 8)
    {
        const __m128i a = _mm_loadu_si128 (reinterpret_cast<const __m128i*> (septets + 3 * i));
        // Starting 8 bytes on, not 12, this load ends with the 24th septet and reads nothing
        // beyond the eight words.
        const __m128i b = _mm_loadu_si128 (reinterpret_cast<const __m128i*> (septets + 3 * i + 8));
        __m128i septet[3];
        for (int j = 0; j < 3; ++j)
            septet[j] = _mm_or_si128 (_mm_shuffle_epi8 (a, fromFirst[j]), _mm_shuffle_epi8 (b, fromSecond[j]));
        // The first two septets are masked, or a set bit 7 would run into the next group. The
        // third needs no mask: the shift by 14 in a 16-bit lane pushes out all but its low two
        // bits.
        const __m128i w = _mm_or_si128 (_mm_or_si128 (_mm_and_si128 (septet[0], low7), _mm_slli_epi16 (_mm_and_si128 (septet[1], low7), 7)),
                                        _mm_slli_epi16 (septet[2], 14));
        _mm_storeu_si128 (reinterpret_cast<__m128i*> (words + 2 * i), w);
    }
    return i;
}
#endif

void Pack16In3 (const uint8_t* words, int count, uint8_t* septets)
{
    int i = 0;
#if RW_SEPTETS_SSSE3
    // Of 15 words the vector stage does 8, the next loop 4 and the last 3; without SSSE3 i stays 0
    // and the two loops do them all.
    if (HasSsse3())
        i = Pack16In3Vector (words, count, septets);
#endif
    for (; i + 4 <= count; i += 4)
    {
        uint64_t v;
        std::memcpy (&v, words + 2 * i, 8);
        v = juce::ByteOrder::swapIfBigEndian (v);
        const uint64_t a = SpreadTo3Septets ((uint32_t) (v & 0xFFFF));
        const uint64_t b = SpreadTo3Septets ((uint32_t) ((v >> 16) & 0xFFFF));
        const uint64_t c = SpreadTo3Septets ((uint32_t) ((v >> 32) & 0xFFFF));
        const uint32_t d = SpreadTo3Septets ((uint32_t) (v >> 48));
        // Each spread word fills 24 bits, so four make 12 bytes: a, b and the low 16 bits of c
        // fill the first 8, the last septet of c and all of d the other 4. b and c are 64 bits
        // wide so that the shifts by 24 and 48 keep their bits.
        const uint64_t low = juce::ByteOrder::swapIfBigEndian (a | (b << 24) | (c << 48));
        const uint32_t high = juce::ByteOrder::swapIfBigEndian ((uint32_t) (c >> 16) | (d << 8));
        std::memcpy (septets + 3 * i, &low, 8);
        std::memcpy (septets + 3 * i + 8, &high, 4);
    }
    for (; i < count; ++i)
    {
        const uint32_t w = SpreadTo3Septets ((uint32_t) words[2 * i] | ((uint32_t) words[2 * i + 1] << 8));
        septets[3 * i] = (uint8_t) w;
        septets[3 * i + 1] = (uint8_t) (w >> 8);
        septets[3 * i + 2] = (uint8_t) (w >> 16);
    }
}

void Unpack3To16 (const uint8_t* septets, int count, uint8_t* words)
{
    int i = 0;
#if RW_SEPTETS_SSSE3
    if (HasSsse3())
        i = Unpack3To16Vector (septets, count, words);
#endif
    for (; i + 4 <= count; i += 4)
    {
        uint64_t low;
        uint32_t high;
        std::memcpy (&low, septets + 3 * i, 8);
        std::memcpy (&high, septets + 3 * i + 8, 4);
        low = juce::ByteOrder::swapIfBigEndian (low);
        high = juce::ByteOrder::swapIfBigEndian (high);
        const uint64_t a = GatherFrom3Septets ((uint32_t) (low & 0xFFFFFF));
        const uint64_t b = GatherFrom3Septets ((uint32_t) ((low >> 24) & 0xFFFFFF));
        // The third word is split over the two loads: two septets at the top of low, the last one
        // in the lowest byte of high.
        const uint64_t c = GatherFrom3Septets ((uint32_t) ((low >> 48) | ((uint64_t) (high & 0xFF) << 16)));
        const uint64_t d = GatherFrom3Septets (high >> 8);
        const uint64_t v = juce::ByteOrder::swapIfBigEndian (a | (b << 16) | (c << 32) | (d << 48));
        std::memcpy (words + 2 * i, &v, 8);
    }
    for (; i < count; ++i)
    {
        const uint32_t w = GatherFrom3Septets ((uint32_t) septets[3 * i] | ((uint32_t) septets[3 * i + 1] << 8)
                                               | ((uint32_t) septets[3 * i + 2] << 16));
        words[2 * i] = (uint8_t) w;
        words[2 * i + 1] = (uint8_t) (w >> 8);
    }
}

// The 32-bit words of the cab images, in 5 septets.
void Pack32In5 (const uint8_t* words, int count, uint8_t* septets)
{
    for (int i = 0; i < count; ++i, words += 4, septets += 5)
    {
        uint32_t w;
        std::memcpy (&w, words, 4);
        w = juce::ByteOrder::swapIfBigEndian (w);
        septets[0] = (uint8_t) (w & 0x7F);
        septets[1] = (uint8_t) ((w >> 7) & 0x7F);
        septets[2] = (uint8_t) ((w >> 14) & 0x7F);
        septets[3] = (uint8_t) ((w >> 21) & 0x7F);
        // Four bits are left for the last septet, so it needs no mask: 0xFFFFFFFF gives 7F 7F 7F
        // 7F 0F.
        septets[4] = (uint8_t) (w >> 28);
    }
}

void Unpack5To32 (const uint8_t* septets, int count, uint8_t* words)
{
    for (int i = 0; i < count; ++i, words += 4, septets += 5)
    {
        // Only the low four bits of the fifth septet count; the shift by 28 moves the others out
        // of the 32 bits.
        uint32_t w = (uint32_t) (septets[0] & 0x7F) | ((uint32_t) (septets[1] & 0x7F) << 7)
                   | ((uint32_t) (septets[2] & 0x7F) << 14) | ((uint32_t) (septets[3] & 0x7F) << 21)
                   | ((uint32_t) (septets[4] & 0x7F) << 28);
        w = juce::ByteOrder::swapIfBigEndian (w);
        std::memcpy (words, &w, 4);
    }
}
} // namespace

// With a null pointer, or a count or k of zero or less, septets stays untouched. Otherwise words
// must hold count * wordBytes bytes and septets have room for count * k.
void PackSeptetWords (const uint8_t* words, int count, int wordBytes, int k, uint8_t* septets)
{
    if (words == nullptr || septets == nullptr || count <= 0 || k <= 0)
        return;
    if (wordBytes == 2 && k == 3)
        return Pack16In3 (words, count, septets);
    if (wordBytes == 4 && k == 5)
        return Pack32In5 (words, count, septets);
    for (int i = 0; i < count; ++i)
    {
        uint32_t w = 0;
        for (int b = 0; b < wordBytes && b < 4; ++b)
            w |= (uint32_t) words[i * wordBytes + b] << (8 * b);
        PutSeptets (septets + i * k, w, k);
    }
}

void UnpackSeptetWords (const uint8_t* septets, int count, int k, uint8_t* words, int wordBytes)
{
    if (words == nullptr || septets == nullptr || count <= 0 || k <= 0)
        return;
    if (wordBytes == 2 && k == 3)
        return Unpack3To16 (septets, count, words);
    if (wordBytes == 4 && k == 5)
        return Unpack5To32 (septets, count, words);
    for (int i = 0; i < count; ++i)
    {
        const uint32_t w = ReadSeptets (septets + i * k, k, 0, k);
        // w has four bytes, so wider words get zeros above them; for b = 4 the shift would be by
        // 32, which is undefined.
        for (int b = 0; b < wordBytes; ++b)
            words[i * wordBytes + b] = (uint8_t) (b < 4 ? w >> (8 * b) : 0u);
    }
}
