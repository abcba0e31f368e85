/*
 * Reads optional fields out of the raw JSON of tones and models through one shared search over
 * alternative keys. Each accessor passes its keys in order of preference and turns a void result
 * into its own mark for "unknown": -1 for numbers and flags, an empty string for texts.
 */
#include "t3b/RawLookups.h"

namespace t3b
{
juce::var FirstValue (const juce::var& object, std::initializer_list<const char*> keys)
{
    juce::var value;
    for (const char* key : keys)
    {
        if (! value.isVoid())
            break;
        if (object.isObject())
            value = object.getProperty (juce::Identifier (key), juce::var());
        // An empty string counts as missing, so the search goes on: with "video_url" set to "" and
        // "video" set to "x", VideoUrl yields "x".
        if (value.isString() && value.toString().isEmpty())
            value = juce::var();
    }
    return value;
}

int CaptureCount (const t3k::Tone& tone)
{
    const auto v = FirstValue (tone.json, { "captures_count", "capture_count" });
    // A stored 0 is not void, so it stays 0 and remains distinct from the unknown -1.
    return v.isVoid() ? -1 : (int) v;
}

juce::String VideoUrl (const t3k::Tone& tone)
{
    const auto v = FirstValue (tone.json, { "video_url", "youtube_url", "video" });
    return v.isString() ? v.toString() : juce::String();
}

int IsCalibrated (const t3k::Model& model)
{
    const auto v = FirstValue (model.json, { "calibrated", "is_calibrated" });
    return v.isVoid() ? -1 : ((bool) v ? 1 : 0);
}

int TrainingEpochs (const t3k::Model& model)
{
    const auto v = FirstValue (model.json, { "epochs", "training_epochs" });
    return v.isVoid() ? -1 : (int) v;
}

juce::String CaptureType (const t3k::Model& model)
{
    const auto v = FirstValue (model.json, { "capture_type", "input_type", "signal" });
    if (v.isVoid())
        return {};
    const auto text = v.toString();
    return text.substring (0, 1).toUpperCase() + text.substring (1);
}

double FullEsr (const t3k::Model& model)
{
    // The plain "esr" key is the last resort here; LiteEsr does not fall back to it.
    const auto v = FirstValue (model.json, { "esr_full", "a2_full_esr", "esr" });
    return v.isVoid() ? -1.0 : (double) v;
}

double LiteEsr (const t3k::Model& model)
{
    const auto v = FirstValue (model.json, { "esr_lite", "a2_lite_esr" });
    return v.isVoid() ? -1.0 : (double) v;
}

juce::String TrainingLogUrl (const t3k::Model& model)
{
    const auto v = FirstValue (model.json, { "logs_url", "log_url", "training_log_url" });
    return v.isVoid() ? juce::String() : v.toString();
}
} // namespace t3b
