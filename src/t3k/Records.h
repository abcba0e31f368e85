#pragma once

#include "t3k/Result.h"

#include <juce_core/juce_core.h>

#include <functional>

// The TONE3000 service's records, named after their JSON keys. Plain copyable values; the
// parsers never fail: a missing key gives the field's default, a value that is not an object
// gives a record of defaults. Any thread.
namespace t3k
{
struct UserSummary
{
    int id = 0;
    juce::String username;
    juce::String display_name;
    juce::String avatar_url;
    juce::String url;
    bool is_verified = false;
};

struct User : UserSummary
{
    juce::String bio;
    juce::String created_at;
    juce::StringArray links;
};

struct PublicUser : UserSummary
{
    juce::String bio;
    juce::StringArray links;
    int downloads_count = 0;
    int favorites_count = 0;
    int models_count = 0;
    int tones_count = 0;
};

/** A make or a tag. */
struct Taxonomy
{
    int id = 0;
    juce::String name;
    juce::String url;
    int tones_count = 0;
};

struct Model
{
    int id = 0;
    int tone_id = 0;
    juce::String name;
    juce::String model_url;
    juce::String size;
    juce::String architecture_version;
    /** The whole object as received, for keys the record does not name. */
    juce::var json;
};

struct Tone
{
    int id = 0;
    UserSummary user;
    juce::String title;
    juce::String description;
    juce::String gear;
    juce::String format;
    juce::String license;
    juce::String url;
    juce::String published_at;
    juce::StringArray images;
    juce::StringArray links;
    bool is_public = true;
    juce::Array<Taxonomy> makes;
    juce::Array<Taxonomy> tags;
    int models_count = 0;
    int irs_count = 0;
    int downloads_count = 0;
    int favorites_count = 0;
    bool is_favorite = false;
    juce::var json;
};

struct ToneWithModels
{
    Tone tone;
    juce::Array<Model> models;
};

struct ToneDownload
{
    juce::String url;
    juce::String filename;
    juce::String expires_at;
};

template <typename T>
struct Page
{
    juce::Array<T> data;
    int page = 1;
    int page_size = 0;
    int total = 0;
    int total_pages = 0;
};

juce::String stringProperty (const juce::var& object, const juce::Identifier& key);
juce::StringArray stringArrayProperty (const juce::var& object, const juce::Identifier& key);
void readUserSummary (UserSummary& record, const juce::var& object);

User parseUser (const juce::var& json);
PublicUser parsePublicUser (const juce::var& json);
Taxonomy parseTaxonomy (const juce::var& json);
Model parseModel (const juce::var& json);
Tone parseTone (const juce::var& json);
ToneDownload parseToneDownload (const juce::var& json);
/** The "data" array of the reply object; a bare array gives an empty list. */
juce::Array<Tone> parseToneList (const juce::var& json);
/** Only the "data" of a page of models. */
juce::Array<Model> parseModelList (const juce::var& json);

namespace detail
{
int intProperty (const juce::var& object, const juce::Identifier& key, int fallback);
} // namespace detail

template <typename T>
Page<T> parsePage (const juce::var& json, const std::function<T (const juce::var&)>& parseItem)
{
    Page<T> page;
    page.page = detail::intProperty (json, "page", 1);
    page.page_size = detail::intProperty (json, "page_size", 0);
    page.total = detail::intProperty (json, "total", 0);
    page.total_pages = detail::intProperty (json, "total_pages", 0);
    if (const auto* items = json.getProperty ("data", {}).getArray())
        for (const auto& item : *items)
            page.data.add (parseItem (item));
    return page;
}
} // namespace t3k
