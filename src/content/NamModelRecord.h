#pragma once

#include <juce_core/juce_core.h>

#include <cstddef>
#include <cstdint>
#include <vector>

/* One NAM model as the device stores it, and the word image in which it travels to and
   from the device. Plain data and free functions without state; any thread. */

constexpr int kNamTextLength = 31;                       // characters a text field holds
constexpr int kNamSmallWeights = 1871, kNamLargeWeights = 12146;
constexpr int kNamImageWords = 16384;
constexpr uint32_t kNamUnsetBits = 0x7FC00000;           // the quiet NaN of a number nobody set
constexpr uint32_t kNamInUseMarker = 0x60000000;         // top byte of the name's last word

/** Little-endian, without gaps, 56452 bytes; its first 272 bytes have the layout of the
    device's per-slot metadata (NAM_SLOT_INFO). Copied as a plain value. */
struct NAM_MODEL_RECORD
{
    char name[32];
    char modeledBy[32];
    char gearMake[32];
    char gearModel[32];
    char gearType[32];
    char toneType[32];
    char trainer[32];
    uint8_t weightsHash[32];                             // all zero when none could be had
    float loudness;
    float gain;
    float inputLevelDbu;                                 // NaN: the capture is not calibrated
    float outputLevelDbu;
    float smallModelWeights[kNamSmallWeights];
    float largeModelWeights[kNamLargeWeights];
    uint8_t reserved[4];
    char channel[32];                                    // the record's own: not in the image
    char options[32];
    float drive1, drive2, bass, mid, treble, depth, presence, master, bright, sens;
    int32_t inUse;                                       // 1 when the record holds a model
};

static_assert (sizeof (NAM_MODEL_RECORD) == 56452, "the device's record size");
static_assert (offsetof (NAM_MODEL_RECORD, loudness) == 256 && offsetof (NAM_MODEL_RECORD, smallModelWeights) == 272
                   && offsetof (NAM_MODEL_RECORD, largeModelWeights) == 7756 && offsetof (NAM_MODEL_RECORD, channel) == 56344
                   && offsetof (NAM_MODEL_RECORD, drive1) == 56408 && offsetof (NAM_MODEL_RECORD, inUse) == 56448,
               "the device's field offsets");

/** What the NAM file reader says of a file: 0 accepted, 1 not a valid NAM A2 file, 2 a
    NAM file of another architecture. */
struct NAM_FILE_INFO
{
    int status = 1;
};

/** All zero but the fourteen numbers, which are unset. */
void SetDefaultNamRecord (NAM_MODEL_RECORD& record);
/** Zeroes the first n + 1 bytes of `field`, then stores the first n characters of the
    text, one byte each, as the unit holds them: Latin-1, with a question mark for every
    character Latin-1 cannot hold. */
void CopyToNamTextField (const juce::String& text, int n, char* field);
/** A text field's characters up to its first zero byte, read as Latin-1. */
juce::String GetNamTextField (const char (&field)[32]);
bool IsDefaultNamRecord (const NAM_MODEL_RECORD& record);

/** Makes `words` exactly kNamImageWords long (reusing its storage) and fills it from
    the record. Text bytes after a field's first zero and its byte 31 are not carried;
    the name's last word always carries the in-use marker. */
void PackNamWordImage (const NAM_MODEL_RECORD& record, std::vector<uint32_t>& words);
/** The reverse, from exactly kNamImageWords words: without the in-use marker the
    record is named "<EMPTY>" and not in use. */
void UnpackNamWordImage (const uint32_t* words, NAM_MODEL_RECORD& record);
