/*
 * Pins down the exact wording that plain values turn into: errors, ids, counts and download URLs.
 * Three of the tests walk a table of inputs and expected texts and name the failing row in the
 * message, while the counts are checked call by call. No state passes from one test to another, so
 * a new row can go anywhere in its table.
 */
#include "t3k/DisplayTexts.h"

#include <gtest/gtest.h>

TEST (T3kDisplayTexts, ErrorsReadAsTheUsersWords)
{
    struct CASE
    {
        t3k::Error error;
        const char* context;
        const char* expected;
    };
    // A status of 429 or 401 replaces the server's message with a fixed sentence, and the context
    // is dropped. Status 0 shows the message alone, or a stock sentence when there is none. Any
    // other row is built from parts: "Search", 404 and "missing" give "Search failed (HTTP 404):
    // missing", and an empty context becomes "Request".
    const CASE cases[] = {
        { { 429, "slow down", "rate" }, "Search", "Too many requests. Wait a moment and try again." },
        { { 401, "Not connected to TONE3000.", {} }, "Search", "Your TONE3000 session has ended. Sign in again." },
        { { 0, "Could not reach 127.0.0.1", {} }, "Search", "Could not reach 127.0.0.1" },
        { { 0, {}, {} }, "Search", "Could not reach TONE3000." },
        { { 404, "missing", "not_found" }, "Search", "Search failed (HTTP 404): missing" },
        { { 500, {}, {} }, "", "Request failed (HTTP 500)" },
        { { 403, {}, {} }, "Download", "Download failed (HTTP 403)" },
    };
    for (const auto& c : cases)
        EXPECT_EQ (t3k::describeError (c.error, c.context), c.expected) << c.expected;
}

TEST (T3kDisplayTexts, LabelsLookUpExactlyAndPassTheRestThrough)
{
    struct CASE
    {
        // The three label functions share this signature, which lets one table drive them all.
        juce::String (*label) (const juce::String&);
        const char* id;
        const char* expected;
    };
    // Matching is case-sensitive: "space" becomes "Spaces", but "Space" comes back unchanged. Ids
    // without a label, such as "other", and empty ones also pass through as they are.
    const CASE cases[] = {
        { t3k::gearLabel, "amp", "Amp Head" },
        { t3k::gearLabel, "amp-cab", "Amp + Cab" },
        { t3k::gearLabel, "full-rig", "Amp + Cab" },
        { t3k::gearLabel, "pedal", "Pedal" },
        { t3k::gearLabel, "outboard", "Outboard" },
        { t3k::gearLabel, "cab", "Cabinet" },
        { t3k::gearLabel, "space", "Spaces" },
        { t3k::gearLabel, "Space", "Space" },
        { t3k::gearLabel, "experimental", "Experimental" },
        { t3k::gearLabel, "ir", "Impulse Response" },
        { t3k::gearLabel, "Amp", "Amp" },
        { t3k::gearLabel, "", "" },
        { t3k::formatLabel, "nam", "NAM" },
        { t3k::formatLabel, "ir", "IR" },
        { t3k::formatLabel, "aida-x", "AIDA-X" },
        { t3k::formatLabel, "aa-snapshot", "Snapshot" },
        { t3k::formatLabel, "proteus", "Proteus" },
        { t3k::formatLabel, "other", "other" },
        { t3k::licenseLabel, "t3k", "TONE3000" },
        { t3k::licenseLabel, "T3K", "T3K" },
        { t3k::licenseLabel, "cco", "CC0" },
        { t3k::licenseLabel, "cc0", "CC0" },
        { t3k::licenseLabel, "cc-by-nc", "CC-BY-NC" },
        { t3k::licenseLabel, "", "" },
    };
    for (const auto& c : cases)
        EXPECT_EQ (c.label (c.id), c.expected) << c.id;
}

TEST (T3kDisplayTexts, CountsTakeThePluralExceptForOne)
{
    EXPECT_EQ (t3k::pluralize (1, "tone", {}), "1 tone");
    EXPECT_EQ (t3k::pluralize (2, "tone", {}), "2 tones");
    EXPECT_EQ (t3k::pluralize (0, "model", {}), "0 models");
    // Only exactly 1 takes the singular, so zero and negative counts are plural.
    EXPECT_EQ (t3k::pluralize (-1, "model", {}), "-1 models");
    EXPECT_EQ (t3k::pluralize (2, "box", "boxes"), "2 boxes");
    EXPECT_EQ (t3k::pluralize (1, "box", "boxes"), "1 box");

    t3k::Tone tone;
    tone.format = "ir";
    tone.irs_count = 1;
    // Differs from irs_count so that a text built from the wrong counter would show.
    tone.models_count = 5;
    EXPECT_EQ (t3k::modelCountText (tone), "1 IR");
    tone.irs_count = 3;
    EXPECT_EQ (t3k::modelCountText (tone), "3 IRs");
    // Without the "ir" format the other counter is used, although irs_count is still 3.
    tone.format = {};
    EXPECT_EQ (t3k::modelCountText (tone), "5 models");
    tone.models_count = 1;
    EXPECT_EQ (t3k::modelCountText (tone), "1 model");
}

TEST (T3kDisplayTexts, TheModelFileExtensionComesFromThePathAlone)
{
    struct CASE
    {
        const char* url;
        const char* expected;
    };
    // The extension runs from the last dot of the path's last part and keeps its case:
    // "clean.amp.nam" gives ".nam". Dots in the query or the host name don't count.
    const CASE cases[] = {
        { "https://files.example.invalid/a/file.nam?sig=abc", ".nam" },
        { "https://files.example.invalid/a/clean.amp.nam", ".nam" },
        { "https://files.example.invalid/a/CLEAN.NAM", ".NAM" },
        { "https://files.example.invalid/a/download", "" },
        { "https://files.example.invalid/a/download?name=x.nam", "" },
        { "https://files.example.invalid/a/trailing.", "." },
        { "https://files.example.invalid", "" },
        { "file.nam", "" },
        { "", "" },
    };
    for (const auto& c : cases)
    {
        t3k::Model model;
        model.model_url = c.url;
        EXPECT_EQ (t3k::modelFileExtension (model), c.expected) << c.url;
    }
}
