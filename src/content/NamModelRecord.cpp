/*
 * Converts a NAM model record to and from its word image, and sets the default state and text
 * encoding both rely on. Packing places the head's texts and numbers by the member tables, while
 * unpacking copies the head by the record's own byte layout, so table order and struct order must
 * agree. Numbers and weights move as raw bits, which keeps the NaN of an unset number intact. The
 * in-use flag shares a word with the name, in the byte that the 31-character limit leaves free.
 */
#include "content/NamModelRecord.h"

#include "device/link/SysExUtils.h"

#include <bit>
#include <cstring>
#include <iterator>

namespace
{
using TextField = char (NAM_MODEL_RECORD::*)[32];
using Number = float NAM_MODEL_RECORD::*;

// The seven texts of the image's head, in their order there (words 0-55).
constexpr TextField kImageTexts[] = { &NAM_MODEL_RECORD::name,      &NAM_MODEL_RECORD::modeledBy,
                                      &NAM_MODEL_RECORD::gearMake,  &NAM_MODEL_RECORD::gearModel,
                                      &NAM_MODEL_RECORD::gearType,  &NAM_MODEL_RECORD::toneType,
                                      &NAM_MODEL_RECORD::trainer };
// Words 64-67 in this order, which must also be the struct's order, because unpacking copies these
// bytes without consulting the table.
constexpr Number kHeadNumbers[] = { &NAM_MODEL_RECORD::loudness, &NAM_MODEL_RECORD::gain,
                                    &NAM_MODEL_RECORD::inputLevelDbu, &NAM_MODEL_RECORD::outputLevelDbu };
// Entry i is word kTailAt + i in both directions, so reordering entries changes the image. A
// number left out would also default to zero instead of unset.
constexpr Number kTailNumbers[] = { &NAM_MODEL_RECORD::drive1,   &NAM_MODEL_RECORD::drive2, &NAM_MODEL_RECORD::bass,
                                    &NAM_MODEL_RECORD::mid,      &NAM_MODEL_RECORD::treble, &NAM_MODEL_RECORD::depth,
                                    &NAM_MODEL_RECORD::presence, &NAM_MODEL_RECORD::master, &NAM_MODEL_RECORD::bright,
                                    &NAM_MODEL_RECORD::sens };

constexpr int kHeadWords = 68; // texts, digest and the four numbers: record bytes 0-271
// The blocks follow each other without gaps: 68, then 68 + 1871 = 1939, then 1939 + 12146 = 14085.
constexpr int kSmallAt = kHeadWords, kLargeAt = kSmallAt + kNamSmallWeights, kTailAt = kLargeAt + kNamLargeWeights;
static_assert (kTailAt == 14085, "the image's layout");

void PackText (const char (&field)[32], uint32_t* words)
{
    // Byte 31 stays zero here, so the top byte of the eighth word is free for the in-use marker.
    uint8_t carried[32] = {};
    for (int i = 0; i < 31 && field[i] != 0; ++i)
        carried[i] = (uint8_t) field[i];
    for (int k = 0; k < 8; ++k)
        words[k] = juce::ByteOrder::littleEndianInt (carried + 4 * k);
}
} // namespace

void SetDefaultNamRecord (NAM_MODEL_RECORD& record)
{
    std::memset (&record, 0, sizeof (record));
    for (const auto number : kHeadNumbers)
        record.*number = std::bit_cast<float> (kNamUnsetBits);
    for (const auto number : kTailNumbers)
        record.*number = std::bit_cast<float> (kNamUnsetBits);
}

bool IsDefaultNamRecord (const NAM_MODEL_RECORD& record)
{
    static const NAM_MODEL_RECORD blank = [] {
        NAM_MODEL_RECORD r;
        SetDefaultNamRecord (r);
        return r;
    }();
    // Compared as bytes because a NaN never equals itself as a float; the struct has no padding
    // that could differ.
    return std::memcmp (&record, &blank, sizeof (record)) == 0;
}

void CopyToNamTextField (const juce::String& text, int n, char* field)
{
    if (field == nullptr || n < 0)
        return;
    // The field needs room for n + 1 bytes; the extra one ends the text even when all n characters
    // are used.
    std::memset (field, 0, (size_t) n + 1);
    auto p = text.getCharPointer();
    for (int i = 0; i < n && ! p.isEmpty(); ++i)
    {
        const auto c = p.getAndAdvance();
        // The unit shows Latin-1: an accented letter of a file's name stays what it was.
        field[i] = (char) (uint8_t) (c >= 1 && c <= 0xFF ? c : '?');
    }
}

juce::String GetNamTextField (const char (&field)[32])
{
    return Latin1OfField (field, sizeof (field));
}

void PackNamWordImage (const NAM_MODEL_RECORD& record, std::vector<uint32_t>& words)
{
    // Clears old contents too, so the words after the tail numbers are zero even when the storage
    // is reused.
    words.assign ((size_t) kNamImageWords, 0u);
    auto* w = words.data();
    for (size_t t = 0; t < std::size (kImageTexts); ++t)
        PackText (record.*kImageTexts[t], w + 8 * t);
    // Set whatever the record's inUse says, so a packed record always unpacks as in use.
    w[7] |= kNamInUseMarker;
    for (int k = 0; k < 8; ++k)
        w[56 + k] = juce::ByteOrder::littleEndianInt (record.weightsHash + 4 * k);
    for (size_t i = 0; i < std::size (kHeadNumbers); ++i)
        w[64 + i] = std::bit_cast<uint32_t> (record.*kHeadNumbers[i]);
    std::memcpy (w + kSmallAt, record.smallModelWeights, sizeof (record.smallModelWeights));
    std::memcpy (w + kLargeAt, record.largeModelWeights, sizeof (record.largeModelWeights));
    for (size_t i = 0; i < std::size (kTailNumbers); ++i)
        w[(size_t) kTailAt + i] = std::bit_cast<uint32_t> (record.*kTailNumbers[i]);
}

void UnpackNamWordImage (const uint32_t* words, NAM_MODEL_RECORD& record)
{
    // Gives the members the image lacks, such as channel and options, their defaults, and is the
    // whole result for a null image.
    SetDefaultNamRecord (record);
    if (words == nullptr)
        return;
    auto* head = reinterpret_cast<uint8_t*> (&record);
    // The lowest byte comes first: 0x44434241 becomes "ABCD".
    for (int k = 0; k < kHeadWords; ++k)
        for (int b = 0; b < 4; ++b)
            head[4 * k + b] = (uint8_t) (words[k] >> (8 * b));
    // Ends each text and removes the marker byte from the name; the test below therefore reads
    // words[7], not the record.
    for (size_t t = 0; t < std::size (kImageTexts); ++t)
        (record.*kImageTexts[t])[31] = 0;
    std::memcpy (record.smallModelWeights, words + kSmallAt, sizeof (record.smallModelWeights));
    std::memcpy (record.largeModelWeights, words + kLargeAt, sizeof (record.largeModelWeights));
    for (size_t i = 0; i < std::size (kTailNumbers); ++i)
        record.*kTailNumbers[i] = std::bit_cast<float> (words[(size_t) kTailAt + i]);

    if ((words[7] & 0xFF000000u) == kNamInUseMarker)
        record.inUse = 1;
    else
        CopyToNamTextField ("<EMPTY>", kNamTextLength, record.name);
}
