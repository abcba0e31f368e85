/*
 * Builds tone and creator records with fixed, predictable values for tests that need list content
 * without a service. An untitled tone gets its title from its id, so a row can be recognised by
 * its number. The functions are inline so that several test files can include this header.
 */
#pragma once

#include "t3b/Nav.h"
#include "t3k/Records.h"

// Tones and creators for the browser's list and page tests.
namespace t3bfix
{
inline t3k::Tone MakeTone (int id, const juce::String& title = {}, const juce::String& format = "nam",
                           const juce::String& url = {})
{
    t3k::Tone tone;
    tone.id = id;
    tone.title = title.isNotEmpty() ? title : "Tone " + juce::String (id);
    tone.format = format;
    tone.gear = "amp";
    tone.url = url;
    tone.user.username = "maker" + juce::String (id);
    tone.models_count = 3;
    tone.downloads_count = 1200;
    tone.favorites_count = 45;
    return tone;
}

inline juce::Array<t3k::Tone> MakeTones (int count, int firstId = 1)
{
    juce::Array<t3k::Tone> tones;
    // Ids run on from firstId: a count of 3 from 26 gives 26, 27 and 28, with titles to match.
    for (int i = 0; i < count; ++i)
        tones.add (MakeTone (firstId + i));
    return tones;
}

inline t3k::PublicUser MakeCreator (const juce::String& username, bool verified = false)
{
    t3k::PublicUser user;
    user.username = username;
    user.display_name = username.toUpperCase();
    user.is_verified = verified;
    user.bio = "Bio of " + username;
    user.tones_count = 12;
    // A long number, to be told apart from the short tones_count by its painted width.
    user.models_count = 1234567;
    user.downloads_count = 5;
    user.favorites_count = 0;
    return user;
}
inline juce::Array<t3b::SUGGESTION> List (std::initializer_list<t3b::SUGGESTION> items)
{
    juce::Array<t3b::SUGGESTION> list;
    for (const auto& item : items)
        list.add (item);
    return list;
}
} // namespace t3bfix
