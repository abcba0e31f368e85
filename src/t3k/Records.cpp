/*
 * Turns parsed JSON from the service into plain records. Each parser reads its fields through a
 * few small helpers, which look the key up with propertyOf and supply a default when it is absent.
 * Because those helpers accept a value that is not an object, the parsers need no checks of their
 * own, and nested records and lists go through the same path.
 */
#include "t3k/Records.h"

namespace t3k
{
namespace
{
const juce::var& propertyOf (const juce::var& object, const juce::Identifier& key)
{
    // A static, since the function returns a reference: the void value must outlive the call.
    static const juce::var absent;
    const auto* dynamic = object.getDynamicObject();
    if (dynamic == nullptr || ! dynamic->hasProperty (key))
        return absent;
    return dynamic->getProperty (key);
}

bool has (const juce::var& object, const juce::Identifier& key)
{
    const auto* dynamic = object.getDynamicObject();
    return dynamic != nullptr && dynamic->hasProperty (key);
}

bool flagProperty (const juce::var& object, const juce::Identifier& key, bool fallback)
{
    // The fallback is for an absent key only. A key that is present with null converts to false,
    // even where the fallback is true.
    return has (object, key) ? (bool) propertyOf (object, key) : fallback;
}

// Calls parse on each item in order. An item that is not an object still adds a record of
// defaults, so the list is as long as the array; a missing key or a value that is no array gives
// an empty list.
template <typename T>
juce::Array<T> objectsProperty (const juce::var& object, const juce::Identifier& key, T (*parse) (const juce::var&))
{
    juce::Array<T> records;
    if (const auto* items = propertyOf (object, key).getArray())
        for (const auto& item : *items)
            records.add (parse (item));
    return records;
}
} // namespace

int detail::intProperty (const juce::var& object, const juce::Identifier& key, int fallback)
{
    // A present value goes through juce::var's own conversion, so the text "12" reads as 12 and
    // null as 0, whatever the fallback is.
    return has (object, key) ? (int) propertyOf (object, key) : fallback;
}

juce::String stringProperty (const juce::var& object, const juce::Identifier& key)
{
    const auto& value = propertyOf (object, key);
    // JSON null reads as void.
    return value.isVoid() || value.isUndefined() ? juce::String() : value.toString();
}

juce::StringArray stringArrayProperty (const juce::var& object, const juce::Identifier& key)
{
    juce::StringArray texts;
    // Null items become empty texts instead of being skipped, so positions match the received
    // array.
    if (const auto* items = propertyOf (object, key).getArray())
        for (const auto& item : *items)
            texts.add (item.isVoid() || item.isUndefined() ? juce::String() : item.toString());
    return texts;
}

// Fills the part that users, public users and a tone's author have in common. It takes the record
// by reference so that the derived types can pass themselves in.
void readUserSummary (UserSummary& record, const juce::var& object)
{
    record.id = detail::intProperty (object, "id", 0);
    record.username = stringProperty (object, "username");
    record.display_name = stringProperty (object, "display_name");
    record.avatar_url = stringProperty (object, "avatar_url");
    record.url = stringProperty (object, "url");
    record.is_verified = flagProperty (object, "is_verified", false);
}

User parseUser (const juce::var& json)
{
    User user;
    readUserSummary (user, json);
    user.bio = stringProperty (json, "bio");
    user.created_at = stringProperty (json, "created_at");
    user.links = stringArrayProperty (json, "links");
    return user;
}

PublicUser parsePublicUser (const juce::var& json)
{
    PublicUser user;
    readUserSummary (user, json);
    user.bio = stringProperty (json, "bio");
    user.links = stringArrayProperty (json, "links");
    user.downloads_count = detail::intProperty (json, "downloads_count", 0);
    user.favorites_count = detail::intProperty (json, "favorites_count", 0);
    user.models_count = detail::intProperty (json, "models_count", 0);
    user.tones_count = detail::intProperty (json, "tones_count", 0);
    return user;
}

Taxonomy parseTaxonomy (const juce::var& json)
{
    Taxonomy taxonomy;
    taxonomy.id = detail::intProperty (json, "id", 0);
    taxonomy.name = stringProperty (json, "name");
    taxonomy.url = stringProperty (json, "url");
    taxonomy.tones_count = detail::intProperty (json, "tones_count", 0);
    return taxonomy;
}

Model parseModel (const juce::var& json)
{
    Model model;
    model.id = detail::intProperty (json, "id", 0);
    model.tone_id = detail::intProperty (json, "tone_id", 0);
    model.name = stringProperty (json, "name");
    model.model_url = stringProperty (json, "model_url");
    model.size = stringProperty (json, "size");
    model.architecture_version = stringProperty (json, "architecture_version");
    // Copying a var that holds an object shares that object by reference count. The record keeps
    // it alive, and a change made through one copy shows in the others.
    model.json = json;
    return model;
}

Tone parseTone (const juce::var& json)
{
    Tone tone;
    tone.id = detail::intProperty (json, "id", 0);
    // Without a "user" key propertyOf gives a void value, and every field of the author takes its
    // default.
    readUserSummary (tone.user, propertyOf (json, "user"));
    tone.title = stringProperty (json, "title");
    tone.description = stringProperty (json, "description");
    tone.gear = stringProperty (json, "gear");
    tone.format = stringProperty (json, "format");
    tone.license = stringProperty (json, "license");
    tone.url = stringProperty (json, "url");
    tone.published_at = stringProperty (json, "published_at");
    tone.images = stringArrayProperty (json, "images");
    tone.links = stringArrayProperty (json, "links");
    // Absent means public, as in the record's own default; the other flags fall back to false.
    tone.is_public = flagProperty (json, "is_public", true);
    tone.makes = objectsProperty (json, "makes", parseTaxonomy);
    tone.tags = objectsProperty (json, "tags", parseTaxonomy);
    tone.models_count = detail::intProperty (json, "models_count", 0);
    tone.irs_count = detail::intProperty (json, "irs_count", 0);
    tone.downloads_count = detail::intProperty (json, "downloads_count", 0);
    tone.favorites_count = detail::intProperty (json, "favorites_count", 0);
    tone.is_favorite = flagProperty (json, "is_favorite", false);
    // Shared with the caller's value, as in parseModel.
    tone.json = json;
    return tone;
}

ToneDownload parseToneDownload (const juce::var& json)
{
    // Filled by position: the order must follow the members of ToneDownload. All three are
    // strings, so a swap would still compile.
    return { stringProperty (json, "url"), stringProperty (json, "filename"), stringProperty (json, "expires_at") };
}

juce::Array<Tone> parseToneList (const juce::var& json)
{
    // Only the list is read; a caller that needs the page numbers has to use parsePage.
    return objectsProperty (json, "data", parseTone);
}

juce::Array<Model> parseModelList (const juce::var& json)
{
    // Model is named explicitly because the compiler cannot deduce it from a plain function passed
    // where a std::function is expected.
    return parsePage<Model> (json, parseModel).data;
}
} // namespace t3k
