/*
 * Builds .nam JSON texts from small pieces, parses them into NAM_MODEL_RECORDs and checks the
 * weights, texts, status and content id that come out. Weights, Submodel and Container nest into
 * one another, and A2 puts them together as a model the parser accepts, so a test needs to replace
 * only the part it is about. Parse runs ParseNamFile on a record full of junk. Status 0 means
 * accepted, 1 a file that is broken or of the wrong shape, and 2 another architecture. The real
 * model files come from the shared data.
 */
#include "content/NamFileReader.h"

#include "support/SharedData.h"

#include <juce_cryptography/juce_cryptography.h>

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <map>
#include <memory>
#include <vector>

namespace
{
// Comparing bits is stricter than comparing floats: it tells 0.0 from -0.0 and can match a NaN.
// The marker for an unset field is itself given as bits.
uint32_t Bits (float f)
{
    uint32_t b;
    std::memcpy (&b, &f, 4);
    return b;
}

juce::String Hex (const uint8_t (&digest)[32]) { return juce::String::toHexString (digest, 32, 0); }

// A digest of zeros is what the record holds when no content id could be made.
bool IsZero (const uint8_t (&digest)[32])
{
    for (auto b : digest)
        if (b != 0)
            return false;
    return true;
}

/** Weight i of a submodel made with `seed`: small integers, exact as floats. */
int WeightOf (int i, int seed) { return (i * 7 + seed) % 201 - 100; }

// The replacements go in as raw JSON, so a test can put text, null or an object where a number
// belongs.
juce::String Weights (int count, int seed, const std::map<int, juce::String>& replaced = {})
{
    juce::StringArray w;
    w.ensureStorageAllocated (count);
    for (int i = 0; i < count; ++i)
    {
        const auto it = replaced.find (i);
        w.add (it != replaced.end() ? it->second : juce::String (WeightOf (i, seed)));
    }
    return "[" + w.joinIntoString (",") + "]";
}

// maxValue is pasted in unquoted, which keeps its spelling: 1 and 1.0 are different texts but the
// same number.
juce::String Submodel (const juce::String& maxValue, const juce::String& weights)
{
    return "{\"max_value\":" + maxValue + ",\"model\":{\"architecture\":\"WaveNet\",\"weights\":" + weights + "}}";
}

// Loudness and gain are the two values a file must have, so the default supplies both.
constexpr const char* kMetadata = "{\"loudness\":-20.5,\"gain\":0.25}";

juce::String Container (const juce::StringArray& submodels, const juce::String& metadata = kMetadata)
{
    return "{\"architecture\":\"SlimmableContainer\",\"config\":{\"submodels\":[" + submodels.joinIntoString (",")
           + "]},\"metadata\":" + metadata + "}";
}

/** A container of a small (0.5, seed 1) and a large (1.0, seed 2) submodel. */
juce::String A2 (const juce::String& metadata = kMetadata)
{
    return Container ({ Submodel ("0.5", Weights (kNamSmallWeights, 1)), Submodel ("1.0", Weights (kNamLargeWeights, 2)) },
                      metadata);
}

// The status starts at -1, which the parser does not report, so a status left unwritten is
// noticed.
struct PARSED
{
    bool accepted = false;
    int status = -1;
    std::unique_ptr<NAM_MODEL_RECORD> record = std::make_unique<NAM_MODEL_RECORD>();
};

PARSED Parse (const juce::String& text)
{
    PARSED p;
    // Junk rather than zeros, so a refusal has to reset the record and cannot pass by leaving it
    // alone.
    std::memset (p.record.get(), 0x5A, sizeof (NAM_MODEL_RECORD)); // whatever was there before
    p.accepted = ParseNamFile (text, *p.record, &p.status);
    return p;
}

// Two different seeds below 201 give different weights at every index, so a block taken from the
// wrong submodel fails at once.
bool SmallFrom (const NAM_MODEL_RECORD& r, int seed)
{
    for (int i = 0; i < kNamSmallWeights; ++i)
        if (r.smallModelWeights[i] != (float) WeightOf (i, seed))
            return false;
    return true;
}

bool LargeFrom (const NAM_MODEL_RECORD& r, int seed)
{
    for (int i = 0; i < kNamLargeWeights; ++i)
        if (r.largeModelWeights[i] != (float) WeightOf (i, seed))
            return false;
    return true;
}

// Hashes the floats as they lie in memory, so a single changed bit in a block shows.
juce::String Sha256Of (const float* weights, int count)
{
    return juce::SHA256 (weights, sizeof (float) * (size_t) count).toHexString();
}

// The content id of A2.nam as 64 hex digits, which is 32 bytes. Later tests use it as an id
// written into a file.
const char* const kDigits = "248a36d731026ebafddb5ce546439285d7d44a2214cf5c2ef799f218c62afc38";
} // namespace

TEST (NamFileReader, TheRealA2ModelIsAcceptedWithItsWeightsMetadataAndContentId)
{
    const auto file = SharedDataFile ("nam/A2.nam");
    RW_SKIP_WITHOUT_SHARED_FILE (file);
    const auto p = Parse (file.loadFileAsString());
    ASSERT_TRUE (p.accepted);
    EXPECT_EQ (p.status, 0);
    const auto& r = *p.record;
    // The digests of each block's float32 bytes, made apart from this program.
    EXPECT_EQ (Sha256Of (r.smallModelWeights, kNamSmallWeights), "69c25074c4b5a1bad6042a66644e2c897fc55cd40cfe30e10f3ab474bb6a65ab");
    EXPECT_EQ (Sha256Of (r.largeModelWeights, kNamLargeWeights), "329b03ed0e604dee11df056a8b599ef8f17b401f0fa0a95165ef866713b0781c");
    EXPECT_EQ (Bits (r.smallModelWeights[0]), 0x3E72CB8Bu);
    EXPECT_EQ (Bits (r.largeModelWeights[0]), 0x3AFFA1FCu);
    EXPECT_EQ (Bits (r.loudness), 0xC1D3123Au);
    EXPECT_EQ (Bits (r.gain), 0x3F2B95E7u);
    EXPECT_EQ (Bits (r.inputLevelDbu), 0x416C28F6u);
    // Fields the file does not give must hold the marker and not 0, which would read as a real
    // setting.
    for (float f : { r.outputLevelDbu, r.drive1, r.drive2, r.bass, r.mid, r.treble, r.depth, r.presence, r.master, r.bright, r.sens })
        EXPECT_EQ (Bits (f), kNamUnsetBits);
    // The file has no content id of its own: the computed one.
    EXPECT_EQ (Hex (r.weightsHash), kDigits);
    EXPECT_EQ (ComputeNamContentId (juce::JSON::parse (file)), juce::String ("nam-content-v1:") + kDigits);
    EXPECT_STREQ (r.name, "");
    EXPECT_EQ (r.inUse, 1);
}

TEST (NamFileReader, OtherRealModelsAreRefusedWithTheirStatus)
{
    // The first file has the accepted architecture, but its submodels are too small for the
    // blocks, hence 1 and not 2.
    const struct { const char* file; int status; } cases[] = {
        { "nam/slimmable_container.nam", 1 }, // submodels of 70, 131 and 842 weights
        { "nam/wavenet.nam", 2 },
        { "nam/lstm.nam", 2 },
    };
    for (const auto& c : cases)
    {
        const auto file = SharedDataFile (c.file);
        RW_SKIP_WITHOUT_SHARED_FILE (file);
        const auto p = Parse (file.loadFileAsString());
        EXPECT_FALSE (p.accepted) << c.file;
        EXPECT_EQ (p.status, c.status) << c.file;
        EXPECT_TRUE (IsDefaultNamRecord (*p.record)) << c.file;
    }
    EXPECT_EQ (FormatNotNamA2Message (SharedDataFile ("nam/wavenet.nam")),
               "\"wavenet.nam\" is not a NAM A2 model.\nOnly NAM A2 files are accepted.");
}

TEST (NamFileReader, TheSmallestAndLargestSubmodelsGiveTheBlocks)
{
    // Each submodel has enough weights for the large block, so any of them can serve as either
    // block and the choice rests on max_value alone. The small block takes the leading weights.
    const auto big = [] (const char* v, int seed) { return Submodel (v, Weights (kNamLargeWeights, seed)); };
    // Among equal values the first counts as smallest and the last as largest, so two submodels at
    // 0.5 give 4 and 5. In the last row 1 and 1.0 are equal as numbers, and the later one supplies
    // the large block.
    const struct { const char* what; juce::StringArray submodels; int small, large; bool hashed; } cases[] = {
        { "one submodel gives both", { big ("1.0", 3) }, 3, 3, true },
        { "0.5, 0.25, 1.0", { big ("0.5", 1), big ("0.25", 2), big ("1.0", 3) }, 2, 3, true },
        { "equal values: first and last", { big ("0.5", 4), big ("0.5", 5) }, 4, 5, false },
        { "no value counts as zero", { big ("0.5", 6), "{\"model\":{\"weights\":" + Weights (kNamLargeWeights, 7) + "}}" }, 7, 6, false },
        { "a later equal largest wins", { big ("1", 8), big ("0.1", 9), big ("1.0", 10) }, 9, 10, false },
    };
    for (const auto& c : cases)
    {
        const auto p = Parse (Container (c.submodels));
        ASSERT_TRUE (p.accepted) << c.what;
        EXPECT_TRUE (SmallFrom (*p.record, c.small)) << c.what;
        EXPECT_TRUE (LargeFrom (*p.record, c.large)) << c.what;
        // The content id needs a numeric "max_value" on every submodel, each its own.
        EXPECT_EQ (! IsZero (p.record->weightsHash), c.hashed) << c.what;
    }
}

TEST (NamFileReader, FilesThatAreNoA2ModelAreRefused)
{
    // Only an architecture that is present and different gives 2. One weight too few is enough for
    // a refusal, as is a null for gain. The last text nests 5000 lists and must be refused like
    // other unreadable JSON.
    const struct { const char* what; juce::String text; int status; } cases[] = {
        { "empty", "", 1 },
        { "not JSON", "architecture: SlimmableContainer", 1 },
        { "cut short", A2().dropLastCharacters (10), 1 },
        { "a bare number", "42", 1 },
        { "no architecture", "{\"config\":{}}", 1 },
        { "empty architecture", "{\"architecture\":\"\"}", 1 },
        { "another architecture", "{\"architecture\":\"WaveNet\",\"weights\":[1]}", 2 },
        { "submodels not a list", "{\"architecture\":\"SlimmableContainer\",\"config\":{\"submodels\":{}}}", 1 },
        { "no submodels", Container ({}), 1 },
        { "small block short", Container ({ Submodel ("0.5", Weights (kNamSmallWeights - 1, 1)), Submodel ("1", Weights (kNamLargeWeights, 2)) }), 1 },
        { "large block short", Container ({ Submodel ("0.5", Weights (kNamSmallWeights, 1)), Submodel ("1", Weights (kNamLargeWeights - 1, 2)) }), 1 },
        { "gain null", A2 ("{\"loudness\":-20,\"gain\":null}"), 1 },
        { "loudness missing", A2 ("{\"gain\":0.5}"), 1 },
        { "no metadata", A2 ("[]"), 1 },
        { "nested too deep", juce::String::repeatedString ("[", 5000) + juce::String::repeatedString ("]", 5000), 1 },
    };
    for (const auto& c : cases)
    {
        const auto p = Parse (c.text);
        EXPECT_FALSE (p.accepted) << c.what;
        EXPECT_EQ (p.status, c.status) << c.what;
        EXPECT_TRUE (IsDefaultNamRecord (*p.record)) << c.what;
    }
    NAM_MODEL_RECORD record;
    // The status pointer is optional for both outcomes.
    EXPECT_FALSE (ParseNamFile ("", record, nullptr));
    EXPECT_TRUE (ParseNamFile (A2(), record, nullptr));
}

// Issue 42: a kept weight that is text, true, null or beyond float range used to be
// stored as 0 or infinity and the broken model reported good.
TEST (NamFileReader, AKeptWeightThatIsNoFiniteFloatRefusesTheFile)
{
    // 1e39 is an ordinary double but lies beyond the largest float, about 3.4e38, and would become
    // infinity when narrowed. Indexes at the start, in the middle and far into the blocks show
    // that the check covers more than the first weight.
    const struct { const char* what; int block, index; const char* weight; } cases[] = {
        { "text", 0, 0, "\"0.5\"" },
        { "true", 0, 1870, "true" },
        { "null", 1, 0, "null" },
        { "beyond float range", 1, 12145, "1e39" },
        { "below float range", 0, 7, "-1e39" },
        { "an object", 1, 100, "{}" },
    };
    for (const auto& c : cases)
    {
        // The bad weight goes into one block while the other stays good, so one sound block must
        // not save the file.
        std::map<int, juce::String> bad { { c.index, c.weight } };
        const auto text = Container ({ Submodel ("0.5", Weights (kNamSmallWeights, 1, c.block == 0 ? bad : std::map<int, juce::String>())),
                                       Submodel ("1.0", Weights (kNamLargeWeights, 2, c.block == 1 ? bad : std::map<int, juce::String>())) });
        const auto p = Parse (text);
        EXPECT_FALSE (p.accepted) << c.what;
        EXPECT_EQ (p.status, 1) << c.what;
        EXPECT_TRUE (IsDefaultNamRecord (*p.record)) << c.what;
    }
}

TEST (NamFileReader, WeightsBeyondTheKeptOnesOnlyReachTheContentId)
{
    // The replaced weight is the one just past the small block. The record does not keep it, so a
    // bad one costs the file its id but not its acceptance.
    const struct { const char* what; const char* weight; bool hashed; } cases[] = {
        { "a number", "3", true },
        { "text", "\"x\"", false },
        { "beyond float range", "1e39", false },
    };
    for (const auto& c : cases)
    {
        // The 0.75 submodel is neither smallest nor largest. Its five weights fill no block, so
        // being short does not refuse the file.
        const auto text = Container ({ Submodel ("0.5", Weights (kNamSmallWeights + 1, 1, { { kNamSmallWeights, c.weight } })),
                                       Submodel ("1.0", Weights (kNamLargeWeights, 2)),
                                       Submodel ("0.75", Weights (5, 3)) });
        const auto p = Parse (text);
        ASSERT_TRUE (p.accepted) << c.what;
        EXPECT_TRUE (SmallFrom (*p.record, 1) && LargeFrom (*p.record, 2)) << c.what;
        EXPECT_EQ (! IsZero (p.record->weightsHash), c.hashed) << c.what;
    }
}

TEST (NamFileReader, TheFilesOwnContentIdIsTakenWhenItReads)
{
    const juce::String digits (kDigits);
    // An id needs exactly 64 hex digits after the last colon, in either case. One digit fewer, one
    // more or a g in place of an a makes it unreadable, and the parser then falls back on the id
    // it computes.
    const struct { juce::String hash; bool own; } cases[] = {
        { "nam-content-v1:" + digits, true },
        { digits, true },
        { "other:prefix:" + digits, true },             // only what follows the last colon counts
        { "nam-content-v1:" + digits.toUpperCase(), true },
        { "nam-content-v1:" + digits.dropLastCharacters (1), false },
        { "nam-content-v1:" + digits + "0", false },
        { "nam-content-v1:" + digits.replaceCharacter ('a', 'g'), false },
        { "", false },
    };
    NAM_MODEL_RECORD computed;
    ASSERT_TRUE (ParseNamFile (A2(), computed, nullptr));
    ASSERT_FALSE (IsZero (computed.weightsHash));
    // If the computed id were the same as the written one, the cases below could not tell which of
    // them was taken.
    ASSERT_NE (Hex (computed.weightsHash), digits);
    for (const auto& c : cases)
    {
        const auto p = Parse (A2 ("{\"loudness\":1,\"gain\":2,\"weights_hash\":\"" + c.hash + "\"}"));
        ASSERT_TRUE (p.accepted) << c.hash;
        EXPECT_EQ (Hex (p.record->weightsHash), c.own ? digits : Hex (computed.weightsHash)) << c.hash;
    }

    uint8_t digest[32];
    std::memset (digest, 7, sizeof (digest));
    EXPECT_FALSE (ParseNamContentId ("xyz", digest));
    EXPECT_EQ (digest[0], 7); // written only on success
}

TEST (NamFileReader, TheContentIdCoversEveryLeafInOrderAndFoldsTheZeros)
{
    // Digests made apart from this program.
    const struct { const char* tree; const char* id; } cases[] = {
        { "{\"architecture\":\"Sequential\",\"config\":{\"models\":[{\"weights\":[1.0,-0.0]},{\"weights\":[0.5]}]}}",
          "e1e9f501ee0646182137cce0d1d25f3f75ac5f0a9ba86effba8efc5cde165177" },
        { "{\"architecture\":\"Sequential\",\"config\":{\"models\":[{\"weights\":[1,0]},{\"weights\":[0.5]}]}}",
          "e1e9f501ee0646182137cce0d1d25f3f75ac5f0a9ba86effba8efc5cde165177" },
        { "{\"architecture\":\"SlimmableContainer\",\"config\":{\"submodels\":[{\"max_value\":1,\"model\":{\"weights\":[2]}},"
          "{\"max_value\":0.5,\"model\":{\"weights\":[3]}}]}}",
          "699b05f70a97af9101a99e1898a2479f1186ed3942dfb48a35527b62e25ce6e3" },
    };
    for (const auto& c : cases)
        EXPECT_EQ (ComputeNamContentId (juce::JSON::parse (c.tree)), juce::String ("nam-content-v1:") + c.id) << c.tree;

    // No id can be made when a leaf has no weights, when a weight is text or too large for a
    // float, when a container is empty, or when a max_value is text or occurs twice; 1 and 1.0
    // count as the same. The result is then an empty string.
    const char* const unwritable[] = {
        "[]",
        "{\"weights\":[]}",
        "{\"weights\":[1e39]}",
        "{\"weights\":[\"1\"]}",
        "{\"architecture\":\"Sequential\",\"config\":{\"models\":[]}}",
        "{\"architecture\":\"SlimmableContainer\",\"config\":{\"submodels\":[{\"max_value\":\"1\",\"model\":{\"weights\":[1]}}]}}",
        "{\"architecture\":\"SlimmableContainer\",\"config\":{\"submodels\":[{\"max_value\":1,\"model\":{\"weights\":[1]}},"
        "{\"max_value\":1.0,\"model\":{\"weights\":[2]}}]}}",
    };
    for (const auto* tree : unwritable)
        EXPECT_EQ (ComputeNamContentId (juce::JSON::parse (tree)), "") << tree;
}

TEST (NamFileReader, MetadataFillsTextsAndNumbersAsTheFileGivesThem)
{
    // Mixes types on purpose: numbers given as text or true, a text given as a number, nulls, an
    // empty text and a key the parser does not know. None of these may refuse the file.
    const auto p = Parse (A2 ("{\"loudness\":\"-12.5 dB\",\"gain\":true,\"name\":\"0123456789012345678901234567890123456789\","
                              "\"modeled_by\":\"J\\u00f6rg\",\"gear_make\":\"\",\"gear_model\":7,\"trainer\":null,"
                              "\"channel\":\"Lead\",\"options\":\"Bright\",\"input_level_dbu\":null,"
                              "\"drive1\":1,\"sens\":\"0.5\",\"unknown\":\"x\"}"));
    ASSERT_TRUE (p.accepted);
    const auto& r = *p.record;
    // The number at the front of the text is used and the unit behind it ignored.
    EXPECT_EQ (r.loudness, -12.5f);
    EXPECT_EQ (r.gain, 1.0f);
    // Cut from 40 characters to 31, which leaves room for the closing zero in 32 bytes.
    EXPECT_STREQ (r.name, "0123456789012345678901234567890");
    EXPECT_STREQ (r.modeledBy, "J\xf6rg"); // as the unit holds it, Latin-1
    EXPECT_STREQ (r.gearMake, "");
    EXPECT_STREQ (r.gearModel, "7");
    EXPECT_STREQ (r.trainer, "");
    EXPECT_STREQ (r.channel, "Lead");
    EXPECT_STREQ (r.options, "Bright");
    // A null here counts as not given, whereas a null for gain refuses the file.
    EXPECT_EQ (Bits (r.inputLevelDbu), kNamUnsetBits);
    EXPECT_EQ (Bits (r.outputLevelDbu), kNamUnsetBits);
    EXPECT_EQ (r.drive1, 1.0f);
    EXPECT_EQ (r.sens, 0.5f);
    EXPECT_EQ (Bits (r.drive2), kNamUnsetBits);
}
