#include "core/UntrustedJson.h"

#include "core/Utf8Text.h"

#include <gtest/gtest.h>

TEST (UntrustedJson, JsonObjectsAndArraysParse)
{
    juce::var v;
    ASSERT_TRUE (ParseUntrustedJson ("{\"a\": [1, -2.5, \"-x\", {\"\\\"\": \"\"}], \"b\": -  3}", v));
    EXPECT_EQ ((int) v["a"][0], 1);
    EXPECT_EQ ((double) v["a"][1], -2.5);
    EXPECT_EQ (v["a"][2].toString(), "-x");
    EXPECT_EQ ((int) v["b"], -3);
    ASSERT_TRUE (ParseUntrustedJson ("[1e-5, 'it'] and more", v)); // what follows the root is not read
    EXPECT_EQ ((double) v[0], 1e-5);
    // Long fractions are read as doubles; the longest whole part and exponent still pass.
    ASSERT_TRUE (ParseUntrustedJson ("[0.1234567890123456789012345, 123456789012345678, 1.5e-3000, 2E+300]", v));
    EXPECT_NEAR ((double) v[0], 0.123456789012345678, 1e-15);
    EXPECT_EQ ((juce::int64) v[1], 123456789012345678LL);
    const auto deep = juce::String::repeatedString ("[", kMaxJsonDepth) + juce::String::repeatedString ("]", kMaxJsonDepth);
    EXPECT_TRUE (ParseUntrustedJson (deep, v));
}

TEST (UntrustedJson, WhatTheFrameworksParserDoesNotSurviveQuietlyIsRefused)
{
    const juce::String refused[] = {
        "",
        "   ",
        "42",
        "\"text\"",
        "{\"a\" 1}",
        "{\"a\": [1, 2}",
        "[-]",                                  // a sign without a number: an assertion in the parser
        "[1, - x]",
        "{\"\": 1}",                            // an empty name: an assertion in the parser
        "{\"a\": {\"\"  : 1}}",
        juce::String::repeatedString ("[", kMaxJsonDepth + 1) + juce::String::repeatedString ("]", kMaxJsonDepth + 1),
        juce::String::repeatedString ("{\"a\":", 100000),
        "[8888888888888888888888]",             // found by the nam_file fuzzer: the whole part overflows
        "[-8888888888888888888.5]",
        "[1e99999]",                            // the exponent overflows an int
    };
    for (const auto& text : refused)
    {
        juce::var v (7);
        EXPECT_FALSE (ParseUntrustedJson (text, v)) << text.substring (0, 40);
        EXPECT_TRUE (v.isVoid());
    }
}

// Issue 137: the framework's parser made a surrogate of each "\u" escape of one, so a name
// of "a\ud800b" was no UTF-8 and neither was the file name made of it.
TEST (UntrustedJson, SurrogateEscapesGiveUtf8)
{
    struct CASE
    {
        const char* json;
        const char* text; // UTF-8
    };
    const CASE cases[] = {
        { R"(["a\ud800b"])", "ab" },
        { R"(["a\uDFFFb"])", "ab" },
        { R"(["\udc00\ud800"])", "" },
        { R"(["\ud800\u0041"])", "A" },
        { R"(["\ud83c\udfb8 Amp"])", "\xf0\x9f\x8e\xb8 Amp" },
        { R"(['\uDBFF\uDFFF'])", "\xf4\x8f\xbf\xbf" },
        { R"(["\ud83c"])", "" },
        { R"(["\\ud800"])", "\\ud800" }, // an escaped backslash, then text
        { R"(["\u00e9\"\ud800"])", "\xc3\xa9\"" },
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.json);
        juce::var v;
        ASSERT_TRUE (ParseUntrustedJson (c.json, v));
        const auto text = v[0].toString();
        EXPECT_EQ (text, juce::String (juce::CharPointer_UTF8 (c.text)));
        EXPECT_TRUE (IsWellFormedUtf8 (text.toRawUTF8(), text.getNumBytesAsUTF8()));
    }
    // Outside a string a backslash is still an error.
    juce::var v;
    EXPECT_FALSE (ParseUntrustedJson (R"([\ud800])", v));
}
