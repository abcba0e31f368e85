#pragma once

#include <juce_core/juce_core.h>

#include <optional>

// The JSON bodies of the capture client's tone and model calls: each a new object whose keys
// stand in the order below, so that juce::JSON writes them so. Any thread.
namespace t3k
{
/** A new Tone Pack: title, gear, format and is_public always; the rest only when set. */
struct ToneFields
{
    juce::String title;
    juce::String gear;
    juce::String format;
    juce::String description;
    bool is_public = false;
    juce::String license;
    juce::String image_url;
    juce::String image_upload_id;
    juce::StringArray links;
    juce::StringArray makes;
    juce::StringArray tags;
    juce::Array<int> linked_tone_ids;
    bool favorited = false;
};

/** A tone's changes: only what is present is sent, even when empty. */
struct TonePatch
{
    std::optional<juce::String> title;
    std::optional<juce::String> gear;
    std::optional<juce::String> description;
    std::optional<juce::String> license;
    std::optional<bool> is_public;
    std::optional<bool> favorited;
    std::optional<juce::String> image_url;
    /** The pack's photo was removed: "image_url" goes as null, whatever image_url says. */
    bool clearImage = false;
    std::optional<juce::String> image_upload_id;
    std::optional<juce::StringArray> links;
    std::optional<juce::StringArray> makes;
    std::optional<juce::StringArray> tags;
    std::optional<juce::Array<int>> linked_tone_ids;
};

/** A model file attached to a tone, by upload id or else by URL. */
struct ModelFields
{
    int tone_id = 0;
    juce::String url;
    juce::String upload_id;
    juce::String name;
};

struct ModelPatch
{
    std::optional<juce::String> name;
    std::optional<double> input_level;
    std::optional<double> output_level;
    std::optional<int> tone_id;
    /** Sent as it is when an object or array, else as null. */
    std::optional<juce::var> metadata;
};

juce::var toneFieldsToJson (const ToneFields& fields);
juce::var tonePatchToJson (const TonePatch& patch);
juce::var modelFieldsToJson (const ModelFields& fields);
juce::var modelPatchToJson (const ModelPatch& patch);

/** The body text of a call: "" for void, else one line of JSON. */
juce::String bodyText (const juce::var& body);
juce::var stringsToJson (const juce::StringArray& texts);
juce::var integersToJson (const juce::Array<int>& numbers);
/** An object or array as it is; anything else as null. */
juce::var objectOrNull (const juce::var& value);
} // namespace t3k
