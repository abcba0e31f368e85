/*
 * Reads NAM model files into records and computes a content id from their weights. Parsing goes
 * from text to a JSON tree, picks the smallest and largest submodel, copies their weights and then
 * adds the metadata. The id comes from a separate walk over the same tree, which writes the
 * weights of every network to a stream that is hashed. A refused file leaves a default record,
 * since the parser resets whatever was filled in before the refusal.
 */
#include "content/NamFileReader.h"

#include "core/UntrustedJson.h"
#include "core/Utf8Text.h"

#include <juce_cryptography/juce_cryptography.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>
#include <utility>
#include <vector>

namespace
{
constexpr const char* kContainer = "SlimmableContainer";
constexpr const char* kSequence = "Sequential";
constexpr const char* kContentIdPrefix = "nam-content-v1";

// The difference between the two refusals matters to IsNamModelFile: a file that names another
// architecture still counts as a NAM model, though it is not accepted for conversion.
enum NAM_PARSE_STATUS
{
    NAM_ACCEPTED = 0,
    NAM_NOT_A2 = 1,
    NAM_OTHER_ARCHITECTURE = 2
};

// One row ties a JSON key to a record field. Exactly one of the two member pointers is set, and
// ReadNamMetadata takes the row as text when number is null.
struct METADATA_KEY
{
    const char* key;
    char (NAM_MODEL_RECORD::*text)[32];
    float NAM_MODEL_RECORD::*number;
};

const METADATA_KEY kMetadataKeys[] = {
    { "loudness", nullptr, &NAM_MODEL_RECORD::loudness },
    { "gain", nullptr, &NAM_MODEL_RECORD::gain },
    { "name", &NAM_MODEL_RECORD::name, nullptr },
    { "modeled_by", &NAM_MODEL_RECORD::modeledBy, nullptr },
    { "gear_make", &NAM_MODEL_RECORD::gearMake, nullptr },
    { "gear_model", &NAM_MODEL_RECORD::gearModel, nullptr },
    { "gear_type", &NAM_MODEL_RECORD::gearType, nullptr },
    { "tone_type", &NAM_MODEL_RECORD::toneType, nullptr },
    { "trainer", &NAM_MODEL_RECORD::trainer, nullptr },
    { "input_level_dbu", nullptr, &NAM_MODEL_RECORD::inputLevelDbu },
    { "output_level_dbu", nullptr, &NAM_MODEL_RECORD::outputLevelDbu },
    { "channel", &NAM_MODEL_RECORD::channel, nullptr },
    { "options", &NAM_MODEL_RECORD::options, nullptr },
    { "drive1", nullptr, &NAM_MODEL_RECORD::drive1 },
    { "drive2", nullptr, &NAM_MODEL_RECORD::drive2 },
    { "bass", nullptr, &NAM_MODEL_RECORD::bass },
    { "mid", nullptr, &NAM_MODEL_RECORD::mid },
    { "treble", nullptr, &NAM_MODEL_RECORD::treble },
    { "depth", nullptr, &NAM_MODEL_RECORD::depth },
    { "presence", nullptr, &NAM_MODEL_RECORD::presence },
    { "master", nullptr, &NAM_MODEL_RECORD::master },
    { "bright", nullptr, &NAM_MODEL_RECORD::bright },
    { "sens", nullptr, &NAM_MODEL_RECORD::sens },
};

// A missing key or a value that is not an object gives a void var, so calls can be nested without
// checks in between.
juce::var Get (const juce::var& object, const char* key) { return object.getProperty (juce::Identifier (key), {}); }

bool HasValue (const juce::var& object, const char* key)
{
    const auto value = Get (object, key);
    return ! value.isVoid() && ! value.isUndefined();
}

// Tested by type because a var would also turn text or a bool into a number.
bool IsJsonNumber (const juce::var& v) { return v.isInt() || v.isInt64() || v.isDouble(); }

/** A weight the device is sent: a number that stays finite as a float. A weight that
    is text, or 1e39, would reach the device as 0 or infinity. */
bool ReadKeptWeight (const juce::var& v, float& out)
{
    if (! IsJsonNumber (v))
        return false;
    out = (float) (double) v;
    return std::isfinite (out);
}

// The caller must have checked that the array holds count entries. A bad weight stops the copy
// halfway, and ParseNamFile then clears the record.
bool StoreWeights (const juce::Array<juce::var>& weights, float* out, int count)
{
    for (int i = 0; i < count; ++i)
        if (! ReadKeptWeight (weights.getReference (i), out[i]))
            return false;
    return true;
}

// Null when the path is missing or not an array. The array belongs to the JSON tree, so the
// pointer is good only while the root lives.
const juce::Array<juce::var>* WeightsOf (const juce::var& submodel)
{
    return Get (Get (submodel, "model"), "weights").getArray();
}

int ReadA2 (const juce::String& text, NAM_MODEL_RECORD& record)
{
    juce::var root;
    if (! ParseUntrustedJson (text, root))
        return NAM_NOT_A2;
    const auto architecture = Get (root, "architecture").toString();
    if (architecture != kContainer)
        return architecture.isNotEmpty() ? NAM_OTHER_ARCHITECTURE : NAM_NOT_A2;

    const auto* submodels = Get (Get (root, "config"), "submodels").getArray();
    if (submodels == nullptr || submodels->isEmpty())
        return NAM_NOT_A2;
    // The first of the smallest and the last of the largest "max_value".
    auto valueOf = [&] (int i) { return (double) Get (submodels->getReference (i), "max_value"); };
    // For the values 0.5, 1.0 and 1.0 small stays 0 and large ends at 2. A single submodel serves
    // as both.
    int small = 0, large = 0;
    double smallValue = valueOf (0), largeValue = smallValue;
    for (int i = 1; i < submodels->size(); ++i)
    {
        const double v = valueOf (i);
        if (v < smallValue)
            std::tie (small, smallValue) = std::make_pair (i, v);
        if (v >= largeValue)
            std::tie (large, largeValue) = std::make_pair (i, v);
    }

    const auto* smallWeights = WeightsOf (submodels->getReference (small));
    const auto* largeWeights = WeightsOf (submodels->getReference (large));
    const auto metadata = Get (root, "metadata");
    // The arrays may be longer than needed; the surplus is ignored. Loudness and gain are the two
    // metadata values a file must have.
    if (smallWeights == nullptr || smallWeights->size() < kNamSmallWeights || largeWeights == nullptr
        || largeWeights->size() < kNamLargeWeights || ! HasValue (metadata, "loudness") || ! HasValue (metadata, "gain"))
        return NAM_NOT_A2;
    if (! StoreWeights (*smallWeights, record.smallModelWeights, kNamSmallWeights)
        || ! StoreWeights (*largeWeights, record.largeModelWeights, kNamLargeWeights))
        return NAM_NOT_A2;

    ReadNamMetadata (metadata, record);
    // A hash in the file is used when it ends in 64 hex digits; otherwise the id is computed. If
    // that fails too, its empty text does not parse and the default hash stays.
    if (! ParseNamContentId (Get (metadata, "weights_hash").toString(), record.weightsHash))
        ParseNamContentId (ComputeNamContentId (root), record.weightsHash);
    record.inUse = 1;
    return NAM_ACCEPTED;
}

bool SerialiseLeaf (const juce::var& network, juce::OutputStream& stream)
{
    const auto* weights = Get (network, "weights").getArray();
    if (weights == nullptr || weights->isEmpty())
        return false;
    // The weights are gathered before anything is written, so a refused leaf adds no bytes to the
    // stream.
    std::vector<float> floats;
    floats.reserve ((size_t) weights->size());
    for (const auto& w : *weights)
    {
        if (! IsJsonNumber (w) || ! std::isfinite ((double) w))
            return false;
        const auto f = (float) (double) w;
        if (! std::isfinite (f))
            return false;
        floats.push_back (f == 0.0f ? 0.0f : f); // both zeros give one digest
    }
    // The count in front marks where a network's weights end: without it, [1, 2] followed by [3]
    // would give the same bytes as [1] followed by [2, 3].
    if (! stream.writeInt64 ((juce::int64) floats.size()))
        return false;
    for (const auto f : floats)
        if (! stream.writeFloat (f))
            return false;
    return true;
}

bool Serialise (const juce::var& network, juce::OutputStream& stream, int depth)
{
    // The depth limit bounds the recursion through nested containers and sequences.
    if (! network.isObject() || depth > kMaxJsonDepth)
        return false;
    const auto architecture = Get (network, "architecture").toString();
    const auto config = Get (network, "config");
    if (architecture == kContainer)
    {
        const auto* submodels = Get (config, "submodels").getArray();
        if (submodels == nullptr || submodels->isEmpty())
            return false;
        std::vector<std::pair<double, juce::var>> ordered;
        for (const auto& s : *submodels)
        {
            const auto value = Get (s, "max_value");
            if (! s.isObject() || ! IsJsonNumber (value))
                return false;
            ordered.emplace_back ((double) value, Get (s, "model"));
        }
        // Sorting by max_value makes the id independent of the order in the file: 1.0 before 0.5
        // is written as 0.5 and then 1.0. Equal values are refused next, because their order would
        // again depend on the file.
        std::stable_sort (ordered.begin(), ordered.end(), [] (const auto& a, const auto& b) { return a.first < b.first; });
        for (size_t i = 1; i < ordered.size(); ++i)
            if (ordered[i].first == ordered[i - 1].first)
                return false;
        for (const auto& s : ordered)
            if (! Serialise (s.second, stream, depth + 1))
                return false;
        return true;
    }
    // A sequence keeps its listed order, so swapping two models changes the id. Like a container,
    // it writes no bytes of its own.
    if (architecture == kSequence)
    {
        const auto* models = Get (config, "models").getArray();
        if (models == nullptr || models->isEmpty())
            return false;
        for (const auto& m : *models)
            if (! Serialise (m, stream, depth + 1))
                return false;
        return true;
    }
    // Any other architecture name is taken as a plain network with its own weights.
    return SerialiseLeaf (network, stream);
}
} // namespace

bool ParseNamFile (const juce::MemoryBlock& bytes, NAM_MODEL_RECORD& record, int* status)
{
    juce::String text;
    DecodeUtf8 (bytes, text);
    return ParseNamFile (text, record, status);
}

bool ParseNamFile (const juce::String& text, NAM_MODEL_RECORD& record, int* status)
{
    // Set before reading because missing metadata keeps the default, and set again after a refusal
    // to remove weights already copied.
    SetDefaultNamRecord (record);
    const int result = ReadA2 (text, record);
    if (result != NAM_ACCEPTED)
        SetDefaultNamRecord (record);
    if (status != nullptr)
        *status = result;
    return result == NAM_ACCEPTED;
}

bool IsNamModelFile (const juce::MemoryBlock& bytes)
{
    // This runs the whole parser and looks at the status, not at the return value, which would
    // also be false for other architectures.
    int status = NAM_NOT_A2;
    auto record = std::make_unique<NAM_MODEL_RECORD>();
    ParseNamFile (bytes, *record, &status);
    return status != NAM_NOT_A2;
}

juce::String NamDownloadRefusal (const juce::MemoryBlock& bytes)
{
    // An empty string means that the download is accepted.
    return IsNamModelFile (bytes) ? juce::String() : juce::String (kNotNamDownloadText);
}

void ReadNamMetadata (const juce::var& metadata, NAM_MODEL_RECORD& record)
{
    for (const auto& k : kMetadataKeys)
    {
        const auto value = Get (metadata, k.key);
        if (k.number != nullptr)
        {
            // Fields whose key is missing keep what the record held, so the caller sets the
            // defaults first. Empty text is passed over in the same way.
            if (! value.isVoid() && ! value.isUndefined())
                record.*k.number = (float) (double) value;
        }
        else if (const auto text = value.toString(); text.isNotEmpty())
            CopyToNamTextField (text, kNamTextLength, record.*k.text);
    }
}

bool ParseNamContentId (const juce::String& text, uint8_t (&digest)[32])
{
    // Text without a colon is taken whole, so both the prefixed form and 64 bare digits parse.
    const auto digits = text.fromLastOccurrenceOf (":", false, false);
    if (digits.length() != 64)
        return false;
    // The digits go into a local array, so a bad one near the end leaves the caller's digest
    // untouched.
    uint8_t bytes[32];
    auto p = digits.getCharPointer();
    for (auto& byte : bytes)
    {
        const int high = juce::CharacterFunctions::getHexDigitValue (p.getAndAdvance());
        const int low = juce::CharacterFunctions::getHexDigitValue (p.getAndAdvance());
        if (high < 0 || low < 0)
            return false;
        // The digits a and 7 give 10 * 16 + 7 = 167.
        byte = (uint8_t) ((high << 4) | low);
    }
    std::copy (std::begin (bytes), std::end (bytes), std::begin (digest));
    return true;
}

juce::String ComputeNamContentId (const juce::var& root)
{
    juce::MemoryOutputStream stream (256);
    // The prefix is part of the hashed bytes, so changing it or anything Serialise writes changes
    // every computed id.
    stream.write (kContentIdPrefix, std::strlen (kContentIdPrefix) + 1); // with its zero byte
    if (! Serialise (root, stream, 0))
        return {};
    const juce::SHA256 digest (stream.getData(), stream.getDataSize());
    return juce::String (kContentIdPrefix) + ":" + digest.toHexString();
}

bool SerialiseNamWeights (const juce::var& network, juce::OutputStream& stream)
{
    // The stream gets the weights without the id prefix. On false it may already hold the networks
    // written before the refusal.
    return Serialise (network, stream, 0);
}

juce::String FormatNotNamA2Message (const juce::File& file)
{
    return "\"" + file.getFileName() + "\" is not a NAM A2 model.\nOnly NAM A2 files are accepted.";
}
