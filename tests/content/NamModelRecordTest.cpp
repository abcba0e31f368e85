/*
 * Checks how a model record's defaults, text fields and packed image of 32-bit words behave. Full
 * gives the fields recognisable values, Pack turns a record into words and Unpack turns words back
 * into a record, so a test can look at single words or compare whole records byte by byte. The
 * word indices spell out the image layout by hand, so a moved field shows up even if packing and
 * unpacking still agree with each other. The image does not carry the whole record, and the round
 * trip states what is lost.
 */
#include "content/NamModelRecord.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <memory>
#include <vector>

namespace
{
// Compares floats by bit pattern, because -0.0f equals 0.0f and a NaN does not equal itself, so a
// plain comparison would miss the first and fail on the second.
uint32_t Bits (float f)
{
    uint32_t b;
    std::memcpy (&b, &f, 4);
    return b;
}

float Float (uint32_t b)
{
    float f;
    std::memcpy (&f, &b, 4);
    return f;
}

// Kept on the heap: by the image layout checked below, the weights alone take (1871 + 12146) * 4 =
// 56,068 bytes.
std::unique_ptr<NAM_MODEL_RECORD> Default()
{
    auto r = std::make_unique<NAM_MODEL_RECORD>();
    SetDefaultNamRecord (*r);
    return r;
}

/** Every field set to something of its own. */
std::unique_ptr<NAM_MODEL_RECORD> Full()
{
    auto r = Default();
    // The order fixes the texts that later tests expect: name gets "Text 0", modeledBy "Text 1",
    // and so on up to options with "Text 8".
    char* texts[] = { r->name, r->modeledBy, r->gearMake, r->gearModel, r->gearType, r->toneType, r->trainer, r->channel, r->options };
    for (int t = 0; t < 9; ++t)
        CopyToNamTextField ("Text " + juce::String (t), kNamTextLength, texts[t]);
    // The bytes run from 0xA0 to 0xBF, so a word of the hash shows both its place and its byte
    // order.
    for (int i = 0; i < 32; ++i)
        r->weightsHash[i] = (uint8_t) (0xA0 + i);
    r->loudness = -26.5f;
    r->gain = 0.75f;
    r->inputLevelDbu = 14.75f;
    r->outputLevelDbu = 12.25f;
    for (int i = 0; i < kNamSmallWeights; ++i)
        r->smallModelWeights[i] = 0.001f * (float) i - 0.5f;
    for (int i = 0; i < kNamLargeWeights; ++i)
        r->largeModelWeights[i] = -0.0001f * (float) i + 0.25f;
    // Listed in image order: drive1 gets 1.5 and sens, the tenth, gets 10.5. A swapped pair would
    // show in the words.
    float* tail[] = { &r->drive1, &r->drive2, &r->bass, &r->mid, &r->treble, &r->depth, &r->presence, &r->master, &r->bright, &r->sens };
    for (int i = 0; i < 10; ++i)
        *tail[i] = 1.5f + (float) i;
    // Set to something other than zero so that the round trip can show it is not carried.
    r->reserved[0] = 7;
    r->inUse = 1;
    return r;
}

std::vector<uint32_t> Pack (const NAM_MODEL_RECORD& r)
{
    std::vector<uint32_t> w;
    PackNamWordImage (r, w);
    return w;
}

// Only the pointer is passed on, without a length, so the vector must hold an image as long as the
// one Pack makes.
std::unique_ptr<NAM_MODEL_RECORD> Unpack (const std::vector<uint32_t>& w)
{
    auto r = std::make_unique<NAM_MODEL_RECORD>();
    UnpackNamWordImage (w.data(), *r);
    return r;
}
} // namespace

TEST (NamModelRecord, TheDefaultRecordIsZeroButItsFourteenNumbersUnset)
{
    auto r = Default();
    const float NAM_MODEL_RECORD::*numbers[] = { &NAM_MODEL_RECORD::loudness, &NAM_MODEL_RECORD::gain,
        &NAM_MODEL_RECORD::inputLevelDbu, &NAM_MODEL_RECORD::outputLevelDbu, &NAM_MODEL_RECORD::drive1,
        &NAM_MODEL_RECORD::drive2, &NAM_MODEL_RECORD::bass, &NAM_MODEL_RECORD::mid, &NAM_MODEL_RECORD::treble,
        &NAM_MODEL_RECORD::depth, &NAM_MODEL_RECORD::presence, &NAM_MODEL_RECORD::master, &NAM_MODEL_RECORD::bright,
        &NAM_MODEL_RECORD::sens };
    // One flag for each byte of the record: the loop below marks the 14 * 4 = 56 bytes of the
    // numbers, and the rest must be zero, padding between fields included.
    std::vector<bool> isNumber (sizeof (NAM_MODEL_RECORD), false);
    for (auto n : numbers)
    {
        EXPECT_EQ (Bits ((*r).*n), kNamUnsetBits);
        // The byte offset of the number within the record, taken as the distance between the two
        // addresses.
        const auto at = (size_t) (reinterpret_cast<const uint8_t*> (&((*r).*n)) - reinterpret_cast<const uint8_t*> (r.get()));
        for (size_t b = 0; b < 4; ++b)
            isNumber[at + b] = true;
    }
    const auto* bytes = reinterpret_cast<const uint8_t*> (r.get());
    for (size_t i = 0; i < sizeof (NAM_MODEL_RECORD); ++i)
        if (! isNumber[i])
        {
            ASSERT_EQ (bytes[i], 0) << i;
        }
    EXPECT_TRUE (IsDefaultNamRecord (*r));
}

// Issue 138: an accented letter became a question mark, though the unit shows Latin-1.
TEST (NamModelRecord, TextFieldsTakeLatin1CharactersAndCutAtTheCount)
{
    // Some literals are split, as in "\xa9" "e", because a hex escape takes in all hex digits that
    // follow and would swallow the letter. The count n leaves out the terminator, so n = 31 fills
    // the 32-byte field.
    const struct { const char* utf8; int n; const char* stored; } cases[] = {
        { "Cr\xc3\xa8me Br\xc3\xbbl\xc3\xa9" "e", 31, "Cr\xe8me Br\xfbl\xe9" "e" }, // Latin-1, one byte each
        { "\xc3\x86ther \xc3\xbf", 31, "\xc6ther \xff" },
        { "Fuzzy", 3, "Fuz" },
        { "", 31, "" },
        { "Tab\there", 31, "Tab\there" },
        { "\xe2\x82\xac" "5", 31, "?5" },           // no Latin-1 for it: one code point, one question mark
        { "\xc5\x81\xc3\xb3" "d\xc5\xba", 31, "?\xf3" "d?" },
        { "0123456789012345678901234567890123456789", 31, "0123456789012345678901234567890" },
    };
    for (const auto& c : cases)
    {
        char field[32];
        // A filler that is neither zero nor part of the texts tells bytes that were cleared from
        // bytes that were left alone.
        std::memset (field, 0x55, sizeof (field));
        CopyToNamTextField (juce::String::fromUTF8 (c.utf8), c.n, field);
        EXPECT_STREQ (field, c.stored) << c.utf8;
        // The rest of the field up to and including byte n must be cleared, not just terminated.
        // "Fuzzy" with n = 3 leaves "Fuz", a zero in byte 3 and the filler in byte 4.
        for (int i = (int) std::strlen (c.stored); i <= c.n; ++i)
            EXPECT_EQ (field[i], 0) << c.utf8 << " byte " << i;
        if (c.n < 31)
        {
            EXPECT_EQ ((uint8_t) field[c.n + 1], 0x55) << "bytes after n + 1 are not touched";
        }
    }
}

TEST (NamModelRecord, TheImageLaysOutEveryFieldInItsWords)
{
    auto r = Full();
    const auto w = Pack (*r);
    ASSERT_EQ (w.size(), (size_t) kNamImageWords);
    EXPECT_EQ (w[0], 0x74786554u);                      // "Text", first byte low
    EXPECT_EQ (w[1], 0x00003020u);                      // " 0"
    EXPECT_EQ (w[7], kNamInUseMarker);
    EXPECT_EQ (w[8], 0x74786554u);                      // the author's text follows
    EXPECT_EQ (w[15], 0u);                              // no marker but on the name
    // The hash follows seven texts of 8 words each, so it starts at 7 * 8 = 56. Its first byte,
    // 0xA0, is the lowest of the word.
    EXPECT_EQ (w[56], 0xA3A2A1A0u);
    EXPECT_EQ (w[63], 0xBFBEBDBCu);
    EXPECT_EQ (w[64], Bits (-26.5f));
    EXPECT_EQ (w[67], Bits (12.25f));
    EXPECT_EQ (w[68], Bits (r->smallModelWeights[0]));
    // The small weights start at 68 and there are 1871 of them, so the last sits at 68 + 1871 - 1
    // = 1938 and the large ones follow without a gap.
    EXPECT_EQ (w[1938], Bits (r->smallModelWeights[kNamSmallWeights - 1]));
    EXPECT_EQ (w[1939], Bits (r->largeModelWeights[0]));
    EXPECT_EQ (w[14084], Bits (r->largeModelWeights[kNamLargeWeights - 1]));
    EXPECT_EQ (w[14085], Bits (1.5f));                  // drive1
    EXPECT_EQ (w[14094], Bits (10.5f));                 // sens
    // Nothing after sens is filled, so channel, options and reserved, all set by Full, leave no
    // trace in the image.
    for (int i = 14095; i < kNamImageWords; ++i)
        ASSERT_EQ (w[(size_t) i], 0u) << i;

    // The storage is reused and every word rewritten.
    std::vector<uint32_t> reused (20000, 0xFFFFFFFFu);
    // The vector starts longer than the image, so it must shrink to the image's length without a
    // new allocation, and no 0xFFFFFFFF may survive.
    const auto* storage = reused.data();
    PackNamWordImage (*r, reused);
    EXPECT_EQ (reused, w);
    EXPECT_EQ (reused.data(), storage);
}

TEST (NamModelRecord, ARecordComesBackFromItsImageButForWhatTheImageDoesNotCarry)
{
    auto r = Full();
    // Stray bytes after a text's end and a last byte that is set are not carried.
    std::memcpy (r->gearMake, "AB\0XY", 5);
    // Fills all 32 bytes and leaves no terminator. The last byte is dropped on the way, so 31
    // characters come back.
    std::memset (r->gearModel, 'M', 32);
    const auto back = Unpack (Pack (*r));

    auto expected = Full();
    std::memset (expected->gearMake, 0, 32);
    std::memcpy (expected->gearMake, "AB", 2);
    std::memset (expected->gearModel, 'M', 31);
    expected->gearModel[31] = 0;
    // Full wrote "Text 7" and "Text 8" here; both come back as zeros.
    std::memset (expected->channel, 0, 32);
    std::memset (expected->options, 0, 32);
    std::memset (expected->reserved, 0, 4);
    // Compares the raw bytes of the whole record, so a field added to it must either be carried by
    // the image or be cleared in the expected record above.
    EXPECT_EQ (std::memcmp (back.get(), expected.get(), sizeof (NAM_MODEL_RECORD)), 0);
    EXPECT_EQ (GetNamTextField (back->gearModel).length(), 31);
}

TEST (NamModelRecord, EdgeValuesTravelBitForBit)
{
    auto r = Default();
    r->smallModelWeights[3] = -0.0f;
    r->largeModelWeights[9] = Float (0x7F800001u); // a signalling NaN stays itself
    const auto w = Pack (*r);
    EXPECT_EQ (w[64 + 1], kNamUnsetBits);               // gain nobody set
    EXPECT_EQ (w[68 + 3], 0x80000000u);
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ (w[(size_t) i], 0u);
    EXPECT_EQ (w[7], kNamInUseMarker);                  // an empty name is in use too

    const auto back = Unpack (w);
    EXPECT_EQ (Bits (back->gain), kNamUnsetBits);
    EXPECT_EQ (Bits (back->smallModelWeights[3]), 0x80000000u);
    EXPECT_EQ (Bits (back->largeModelWeights[9]), 0x7F800001u);
    EXPECT_STREQ (back->name, "");
    EXPECT_EQ (back->inUse, 1);
}

TEST (NamModelRecord, AnImageWithoutTheMarkerIsAnEmptySlot)
{
    auto r = Full();
    auto w = Pack (*r);
    for (auto top : { 0x00000000u, 0x61000000u, 0xE0000000u })
    {
        // Changes just the highest byte, which is byte 31 of the name field, and keeps the three
        // below. Each pass overwrites the same byte, so the cases do not build on each other.
        w[7] = (w[7] & 0x00FFFFFFu) | top;
        for (size_t i = 14095; i < w.size(); ++i)
            w[i] = 0xDEADBEEFu; // the tail is not read
        const auto back = Unpack (w);
        // The name is replaced although the image still holds "Text 0"; the other fields are
        // unpacked as usual.
        EXPECT_STREQ (back->name, "<EMPTY>") << std::hex << top;
        EXPECT_EQ (back->inUse, 0);
        EXPECT_STREQ (back->modeledBy, "Text 1");
        EXPECT_EQ (back->gain, 0.75f);
        EXPECT_EQ (back->largeModelWeights[5], r->largeModelWeights[5]);
        EXPECT_EQ (back->sens, 10.5f);
    }
}
