/*
 * Builds the JSON request bodies for tones and models and turns them into text. The builders for
 * full fields write the main keys whatever they hold and leave out optional ones that are empty.
 * The patch builders go by whether a value is set, so an empty text or list that was set is still
 * sent, and a missing key means the patch does not mention that field. Each builder's new object
 * is reference counted and owned by the var it is returned in, so nobody deletes it.
 */
#include "t3k/CaptureBodies.h"

namespace t3k
{
namespace
{
// Presence alone decides: a set value of false or empty text is written, and an unset one leaves
// no key.
template <typename T>
void setIfPresent (juce::DynamicObject& object, const char* key, const std::optional<T>& value)
{
    if (value)
        object.setProperty (key, *value);
}

// For plain strings, which cannot tell unset from empty: both leave the key out.
void setIfNotEmpty (juce::DynamicObject& object, const char* key, const juce::String& value)
{
    if (value.isNotEmpty())
        object.setProperty (key, value);
}
} // namespace

// An empty list gives an empty JSON array, not null; callers that want no key must test first.
juce::var stringsToJson (const juce::StringArray& texts)
{
    juce::Array<juce::var> items;
    for (const auto& text : texts)
        items.add (text);
    return items;
}

juce::var integersToJson (const juce::Array<int>& numbers)
{
    juce::Array<juce::var> items;
    for (const int number : numbers)
        items.add (number);
    return items;
}

// Objects and arrays pass through; a bare number, text or bool becomes null.
juce::var objectOrNull (const juce::var& value)
{
    return value.isObject() || value.isArray() ? value : juce::var();
}

// A void body gives empty text, where the JSON writer alone would give the word null. Other values
// are written on one line with at most 15 decimal places.
juce::String bodyText (const juce::var& body)
{
    return body.isVoid() ? juce::String() : juce::JSON::toString (body, true, 15);
}

juce::var toneFieldsToJson (const ToneFields& fields)
{
    auto* object = new juce::DynamicObject();
    object->setProperty ("title", fields.title);
    object->setProperty ("gear", fields.gear);
    object->setProperty ("format", fields.format);
    setIfNotEmpty (*object, "description", fields.description);
    object->setProperty ("is_public", fields.is_public);
    setIfNotEmpty (*object, "license", fields.license);
    setIfNotEmpty (*object, "image_url", fields.image_url);
    setIfNotEmpty (*object, "image_upload_id", fields.image_upload_id);
    if (! fields.links.isEmpty())
        object->setProperty ("links", stringsToJson (fields.links));
    if (! fields.makes.isEmpty())
        object->setProperty ("makes", stringsToJson (fields.makes));
    if (! fields.tags.isEmpty())
        object->setProperty ("tags", stringsToJson (fields.tags));
    if (! fields.linked_tone_ids.isEmpty())
        object->setProperty ("linked_tone_ids", integersToJson (fields.linked_tone_ids));
    // Written only when true, whereas is_public above goes out either way.
    if (fields.favorited)
        object->setProperty ("favorited", true);
    return object;
}

juce::var tonePatchToJson (const TonePatch& patch)
{
    auto* object = new juce::DynamicObject();
    setIfPresent (*object, "title", patch.title);
    setIfPresent (*object, "gear", patch.gear);
    setIfPresent (*object, "description", patch.description);
    setIfPresent (*object, "license", patch.license);
    setIfPresent (*object, "is_public", patch.is_public);
    setIfPresent (*object, "favorited", patch.favorited);
    // Clearing wins over a new address: the key is sent as an explicit null, which differs from
    // leaving it out. With neither set, the patch has no image_url at all.
    if (patch.clearImage)
        object->setProperty ("image_url", juce::var());
    else
        setIfPresent (*object, "image_url", patch.image_url);
    setIfPresent (*object, "image_upload_id", patch.image_upload_id);
    // This tests the optional, not its content: a set but empty list goes out as [], while an
    // unset one adds no key. The same holds for the three lists below.
    if (patch.links)
        object->setProperty ("links", stringsToJson (*patch.links));
    if (patch.makes)
        object->setProperty ("makes", stringsToJson (*patch.makes));
    if (patch.tags)
        object->setProperty ("tags", stringsToJson (*patch.tags));
    if (patch.linked_tone_ids)
        object->setProperty ("linked_tone_ids", integersToJson (*patch.linked_tone_ids));
    return object;
}

juce::var modelFieldsToJson (const ModelFields& fields)
{
    auto* object = new juce::DynamicObject();
    object->setProperty ("tone_id", fields.tone_id);
    // Exactly one source is written: the upload id when there is one, otherwise the url, even if
    // that is empty.
    if (fields.upload_id.isNotEmpty())
        object->setProperty ("upload_id", fields.upload_id);
    else
        object->setProperty ("url", fields.url);
    setIfNotEmpty (*object, "name", fields.name);
    return object;
}

juce::var modelPatchToJson (const ModelPatch& patch)
{
    auto* object = new juce::DynamicObject();
    setIfPresent (*object, "name", patch.name);
    setIfPresent (*object, "input_level", patch.input_level);
    setIfPresent (*object, "output_level", patch.output_level);
    setIfPresent (*object, "tone_id", patch.tone_id);
    // Metadata that is set but is neither object nor array goes out as null; unset metadata leaves
    // the key out.
    if (patch.metadata)
        object->setProperty ("metadata", objectOrNull (*patch.metadata));
    return object;
}
} // namespace t3k
