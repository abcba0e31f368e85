/*
 * Pins the exact JSON text of the capture request bodies, so key order, spacing and the choice
 * between a missing key, an empty string and null are all part of what is checked. Each test fills
 * a plain struct, turns it into a juce::var and compares the text that t3k::bodyText makes of it;
 * nothing touches the network. The structs are built up in steps, so a later expectation also
 * holds the fields set before it.
 */
#include "t3k/CaptureBodies.h"

#include <gtest/gtest.h>

namespace
{
juce::String Text (const juce::var& body)
{
    return t3k::bodyText (body);
}
} // namespace

TEST (T3kCaptureBodies, ANewToneWritesItsFixedKeysAndOnlyTheSetOthers)
{
    t3k::ToneFields fields;
    fields.gear = "amp";
    fields.format = "nam";
    EXPECT_EQ (Text (t3k::toneFieldsToJson (fields)), "{\"title\": \"\", \"gear\": \"amp\", \"format\": \"nam\", \"is_public\": false}");
    fields.favorited = true;
    EXPECT_EQ (Text (t3k::toneFieldsToJson (fields)),
               "{\"title\": \"\", \"gear\": \"amp\", \"format\": \"nam\", \"is_public\": false, \"favorited\": true}");

    // Filled by position, so this line depends on the member order of ToneFields. The closing
    // false is favorited: no such key appears below, so only true is written.
    t3k::ToneFields all { "T", "cab", "nam", "D", true, "t3k", "https://i/x.png", "up-1", { "https://l" }, { "Fender" }, { "warm" }, { 4, 5 }, false };
    EXPECT_EQ (Text (t3k::toneFieldsToJson (all)),
               "{\"title\": \"T\", \"gear\": \"cab\", \"format\": \"nam\", \"description\": \"D\", \"is_public\": true, \"license\": \"t3k\", "
               "\"image_url\": \"https://i/x.png\", \"image_upload_id\": \"up-1\", \"links\": [\"https://l\"], \"makes\": [\"Fender\"], "
               "\"tags\": [\"warm\"], \"linked_tone_ids\": [4, 5]}");
}

TEST (T3kCaptureBodies, APatchSendsWhatIsPresentAndClearsThePhotoAsNull)
{
    t3k::TonePatch patch;
    patch.is_public = false;
    EXPECT_EQ (Text (t3k::tonePatchToJson (patch)), "{\"is_public\": false}");
    patch.image_url = "https://i/x.png";
    EXPECT_EQ (Text (t3k::tonePatchToJson (patch)), "{\"is_public\": false, \"image_url\": \"https://i/x.png\"}");
    // clearImage wins over the image_url still set from the step above. The empty links and title
    // are present, and presence decides, so they go out as [] and "".
    patch.clearImage = true;
    patch.links = juce::StringArray();
    patch.title = juce::String();
    EXPECT_EQ (Text (t3k::tonePatchToJson (patch)), "{\"title\": \"\", \"is_public\": false, \"image_url\": null, \"links\": []}");
    EXPECT_EQ (Text (t3k::tonePatchToJson ({})), "{}");
}

TEST (T3kCaptureBodies, AModelIsNamedByUploadIdOrElseByUrl)
{
    // Given both, the upload id wins and the url is dropped; given neither, url is still written,
    // as "", while the empty name is left out.
    EXPECT_EQ (Text (t3k::modelFieldsToJson ({ 42, "https://m", "u1", "Clean" })), "{\"tone_id\": 42, \"upload_id\": \"u1\", \"name\": \"Clean\"}");
    EXPECT_EQ (Text (t3k::modelFieldsToJson ({ 42, {}, {}, {} })), "{\"tone_id\": 42, \"url\": \"\"}");

    t3k::ModelPatch patch;
    // Metadata that is plain text rather than an object goes out as null; the parsed object below
    // goes out whole.
    patch.metadata = juce::var ("text");
    patch.input_level = 17.27;
    EXPECT_EQ (Text (t3k::modelPatchToJson (patch)), "{\"input_level\": 17.27, \"metadata\": null}");
    patch.metadata = juce::JSON::parse ("{\"k\": [1, 2]}");
    patch.tone_id = 7;
    patch.name = "N";
    EXPECT_EQ (Text (t3k::modelPatchToJson (patch)), "{\"name\": \"N\", \"input_level\": 17.27, \"tone_id\": 7, \"metadata\": {\"k\": [1, 2]}}");
    EXPECT_EQ (Text (juce::var()), "");
}
