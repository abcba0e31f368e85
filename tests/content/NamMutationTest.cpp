// Damaged NAM dumps and model files, made by deterministic mutation of good ones: the
// readers must neither crash nor trip an assertion, and never hand out a half-filled
// record.
#include "content/NamDumpCodec.h"
#include "content/NamFileReader.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <memory>
#include <vector>

namespace
{
using Bytes = std::vector<uint8_t>;

// An in-use record with finite, repeating weights: the small ones run from 0 to 48 and the large
// ones from 0 down to -22. It is the sound original that the dump test damages.
std::unique_ptr<NAM_MODEL_RECORD> Record()
{
    auto r = std::make_unique<NAM_MODEL_RECORD>();
    SetDefaultNamRecord (*r);
    CopyToNamTextField ("Mutant", kNamTextLength, r->name);
    r->gain = 0.5f;
    for (int i = 0; i < kNamSmallWeights; ++i)
        r->smallModelWeights[i] = (float) (i % 97) * 0.5f;
    for (int i = 0; i < kNamLargeWeights; ++i)
        r->largeModelWeights[i] = (float) (i % 89) * -0.25f;
    r->inUse = 1;
    return r;
}

/** One to four edits: bytes changed, cut out, doubled or the tail dropped. */
void Mutate (Bytes& b, juce::Random& random)
{
    const int edits = 1 + random.nextInt (4);
    // Stops early once an edit has emptied the buffer, since there is no position left to draw and
    // nextInt needs a limit above zero.
    for (int e = 0; e < edits && ! b.empty(); ++e)
    {
        const auto at = (size_t) random.nextInt ((int) b.size());
        // Cut to what is left after the position, so at + length stays within the buffer. With
        // 1000 bytes and a position of 900, at most 100 bytes are edited.
        const auto length = std::min (b.size() - at, (size_t) (1 + random.nextInt (700)));
        switch (random.nextInt (5))
        {
            // May draw the value that is already there, so a round can leave the dump as it was.
            case 0: b[at] = (uint8_t) random.nextInt (256); break;
            case 1: b[at] ^= (uint8_t) (1 << random.nextInt (8)); break;
            case 2: b.erase (b.begin() + (long) at, b.begin() + (long) (at + length)); break;
            case 3: b.insert (b.begin() + (long) at, b.begin() + (long) at, b.begin() + (long) (at + length)); break;
            // Drops everything from the position on; a position of 0 empties the buffer and ends
            // the edits.
            default: b.resize (at); break;
        }
    }
}

// Looks at the weights alone; the record's single numbers, such as gain, are not tested here.
bool AllFinite (const NAM_MODEL_RECORD& r)
{
    for (float w : r.smallModelWeights)
        if (! std::isfinite (w))
            return false;
    for (float w : r.largeModelWeights)
        if (! std::isfinite (w))
            return false;
    return true;
}

// A container of two submodels. The small one lists three weights more than the record has room
// for, and the large one lists its weights twice, once in the nested model and once beside the
// config. The undamaged text must still parse, so both forms have to be accepted.
juce::String ModelText()
{
    juce::StringArray small, large;
    for (int i = 0; i < kNamSmallWeights + 3; ++i)
        small.add (juce::String (-1.0 + 0.001 * i, 4));
    for (int i = 0; i < kNamLargeWeights; ++i)
        large.add (juce::String (i % 50 - 25));
    return "{\"architecture\":\"SlimmableContainer\",\"config\":{\"submodels\":["
           "{\"max_value\":0.5,\"model\":{\"architecture\":\"WaveNet\",\"weights\":[" + small.joinIntoString (",") + "]}},"
           "{\"max_value\":1.0,\"model\":{\"architecture\":\"Sequential\",\"config\":{\"models\":[{\"weights\":["
           + large.joinIntoString (",") + "]}]},\"weights\":[" + large.joinIntoString (",") + "]}}]},"
           "\"metadata\":{\"loudness\":-20.5,\"gain\":0.25,\"name\":\"Mutant \\u00e9\",\"weights_hash\":\"nam-content-v1:x\"}}";
}
} // namespace

TEST (NamMutation, DamagedDumpsDecodeWholeOrNotAtAll)
{
    juce::MemoryBlock good;
    AppendNamDump (*Record(), 0, 9, 0x10, good);
    const auto* g = static_cast<const uint8_t*> (good.getData());
    // A fixed seed repeats the same edits on every run, so the round printed by a failure is
    // enough to find the damage again.
    juce::Random random (42);
    auto record = std::make_unique<NAM_MODEL_RECORD>();
    auto again = std::make_unique<NAM_MODEL_RECORD>();
    int decoded = 0;
    for (int round = 0; round < 600; ++round)
    {
        // Starts from the sound dump each round, so damage does not pile up.
        Bytes b (g, g + good.getSize());
        Mutate (b, random);
        const juce::MemoryBlock dump (b.data(), b.size());
        uint8_t bank = 0;
        uint16_t slot = 0;
        if (DecodeNamDump (dump, *record, bank, slot))
        {
            // What decodes is a whole image: it travels again unchanged.
            ++decoded;
            juce::MemoryBlock rebuilt;
            AppendNamDump (*record, bank, slot, 0x10, rebuilt);
            ASSERT_TRUE (DecodeNamDump (rebuilt, *again, bank, slot)) << round;
            if (record->inUse == 1) // an empty slot's image gains the marker when sent again
            {
                ASSERT_EQ (std::memcmp (record.get(), again.get(), sizeof (NAM_MODEL_RECORD)), 0) << round;
            }
        }
        else
        {
            // The record is shared by all rounds, so a failed decode must reset it; otherwise the
            // weights of an earlier success would still be there.
            ASSERT_TRUE (IsDefaultNamRecord (*record)) << round;
        }

        // The two calls below treat their output differently on failure: the name keeps its old
        // value, while the block is emptied. Each starts with content that makes this visible.
        juce::String name ("unchanged");
        if (! GetNamDumpName (dump, name))
        {
            ASSERT_EQ (name, "unchanged") << round;
        }
        juce::MemoryBlock out ("x", 1);
        if (! RetargetNamDump (dump, 127, 0, 0x11, out))
        {
            ASSERT_TRUE (out.isEmpty()) << round;
        }
    }
    // Without this the checks on decoded dumps could pass by never running.
    EXPECT_GT (decoded, 0) << "some edits (in data that is not read) leave the dump whole";
}

TEST (NamMutation, DamagedModelFilesAreAcceptedWholeOrRefused)
{
    const auto text = ModelText();
    auto record = std::make_unique<NAM_MODEL_RECORD>();
    ASSERT_TRUE (ParseNamFile (text, *record, nullptr));
    // Mostly characters that JSON gives a meaning to, so a swapped character tends to hit
    // structure, numbers or escapes.
    const juce::String characters ("{}[],:\"'-+.0123456789eE \\nul");
    juce::Random random (7);
    int accepted = 0;
    for (int round = 0; round < 300; ++round)
    {
        juce::String damaged = text;
        for (int e = 1 + random.nextInt (3); --e >= 0;)
        {
            // The length stays above zero: the large weights alone give more than 48,000
            // characters, and three edits remove at most 6,000.
            const int at = random.nextInt (damaged.length());
            const int length = 1 + random.nextInt (random.nextBool() ? 3 : 2000);
            switch (random.nextInt (3))
            {
                case 0: damaged = damaged.replaceSection (at, 1, juce::String::charToString (characters[random.nextInt (characters.length())])); break;
                case 1: damaged = damaged.replaceSection (at, length, {}); break;
                // Repeats the characters just before the position. In "abcdef" with at = 4 and
                // length = 2 this joins "abcd" and "cdef". The jmin keeps the start from going
                // below zero.
                default: damaged = damaged.substring (0, at) + damaged.substring (at - juce::jmin (at, length)); break;
            }
        }
        // Not one of the values 0, 1 and 2 checked below, so a reader that forgets to write the
        // status is caught.
        int status = -1;
        // Fills the record with junk first, so a refusal must restore the defaults itself and an
        // accepted file must set inUse itself.
        std::memset (record.get(), 0x77, sizeof (NAM_MODEL_RECORD));
        if (ParseNamFile (damaged, *record, &status))
        {
            ++accepted;
            ASSERT_EQ (status, 0);
            ASSERT_EQ (record->inUse, 1) << round;
            ASSERT_TRUE (AllFinite (*record)) << round;
        }
        else
        {
            ASSERT_TRUE (status == 1 || status == 2) << round;
            ASSERT_TRUE (IsDefaultNamRecord (*record)) << round;
        }
    }
    EXPECT_GT (accepted, 0);
}
