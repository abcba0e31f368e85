/*
 * Turns raw bytes into text with DecodeUtf8 and checks both the result and the string it writes
 * to. On success the string is replaced, even by an empty one; on failure it keeps its old content
 * and the result names the offset of the damage. IsWellFormedUtf8 is run on the same bytes to show
 * that the two agree, and TextOfEnvironment applies the same rule to environment variables.
 */
#include "core/Utf8Text.h"

#include "support/ScopedEnvironment.h"

#include <gtest/gtest.h>

#include <string>

// Issue 46: bytes from files went into strings whether they were UTF-8 or not.
TEST (Utf8Text, DecodesUtf8AndRefusesOtherBytesLeavingTheTextAsItWas)
{
    // The UTF-16 entry is built from a bare literal, so it ends at the NUL and holds three bytes;
    // 0xFF is enough to refuse it.
    const struct { std::string bytes; bool ok; juce::String text; } cases[] = {
        { "", true, "" },
        { "Clean Rig", true, "Clean Rig" },
        { "Gr\xc3\xbcn \xe2\x99\xaa", true, juce::CharPointer_UTF8 ("Gr\xc3\xbcn \xe2\x99\xaa") },
        { "Gr\xfcn", false, "before" },           // Latin-1
        { "\xff\xfe<\x00", false, "before" },     // UTF-16's mark
        { "ab\x80", false, "before" },            // a lone continuation byte
        { "ab\xe2\x99", false, "before" },        // a sequence cut short at the end
        { "\xf4\x90\x80\x80", false, "before" },  // beyond U+10FFFF
    };
    for (const auto& c : cases)
    {
        // Starts with a known text, so a failure that emptied the string would show.
        juce::String text ("before");
        EXPECT_EQ (DecodeUtf8 (c.bytes.data(), c.bytes.size(), text).wasOk(), c.ok) << c.bytes;
        EXPECT_EQ (text, c.text) << c.bytes;
    }
    juce::String text ("before");
    // A null pointer with a length above zero is a failure, while the empty block below is valid
    // input and clears the text.
    EXPECT_TRUE (DecodeUtf8 (nullptr, 3, text).failed());
    EXPECT_EQ (text, "before");
    EXPECT_TRUE (DecodeUtf8 (juce::MemoryBlock(), text).wasOk());
    EXPECT_EQ (text, "");
}

TEST (Utf8Text, DecodesWellFormedTextAndDropsOneByteOrderMark)
{
    // The mark is the three bytes EF BB BF and is dropped once, at the start. Two marks in a row,
    // six bytes, therefore decode to one U+FEFF character.
    const struct { std::string bytes; const char* text; } cases[] = {
        { "", "" },
        { "plain", "plain" },
        { "\xef\xbb\xbf<a/>", "<a/>" },
        { "\xef\xbb\xbf", "" }, // only the mark: an empty range the framework read past
        { "\xef\xbb\xbf\xef\xbb\xbf", "\xef\xbb\xbf" },
        { "caf\xc3\xa9 \xe2\x82\xac \xf0\x9f\x8e\xb8 \xf4\x8f\xbf\xbf", "caf\xc3\xa9 \xe2\x82\xac \xf0\x9f\x8e\xb8 \xf4\x8f\xbf\xbf" },
    };
    for (const auto& c : cases)
    {
        juce::String text;
        ASSERT_TRUE (DecodeUtf8 (c.bytes.data(), c.bytes.size(), text).wasOk()) << c.bytes;
        EXPECT_EQ (text, juce::String::fromUTF8 (c.text)) << c.bytes;
        // Judges the bytes with the mark still in front, which is itself valid UTF-8.
        EXPECT_TRUE (IsWellFormedUtf8 (c.bytes.data(), c.bytes.size())) << c.bytes;
    }
}

// Issue 47: "3C 61 80 41 41" and a lone FF were made into strings that read past their end.
TEST (Utf8Text, RefusesEveryDamagedSequenceWithItsOffset)
{
    // The offset is that of the damaged sequence's first byte, not of the byte where reading
    // failed: "ab\xc3" gives 2, the lead byte. It counts in the input as given, so a dropped mark
    // still counts and a bad byte right after it is at 3. NUL is valid UTF-8 but is refused with a
    // message of its own, and its case needs the explicit length 3 to get past it.
    const struct { std::string bytes; const char* error; } cases[] = {
        { "<a\x80" "AA", "not UTF-8 at offset 2" },
        { "\xff", "not UTF-8 at offset 0" },
        { "\xfe\xff", "not UTF-8 at offset 0" },
        { "ab\xc3", "not UTF-8 at offset 2" },              // cut short
        { "\xe2\x82", "not UTF-8 at offset 0" },            // cut short
        { "\xc0\xaf", "not UTF-8 at offset 0" },            // overlong '/'
        { "\xe0\x80\xaf", "not UTF-8 at offset 0" },        // overlong
        { "\xf0\x80\x80\xaf", "not UTF-8 at offset 0" },    // overlong
        { "x\xed\xa0\x80", "not UTF-8 at offset 1" },       // surrogate
        { "\xf4\x90\x80\x80", "not UTF-8 at offset 0" },    // past U+10FFFF
        { "\xf5\x80\x80\x80", "not UTF-8 at offset 0" },
        { "\xc3\x28", "not UTF-8 at offset 0" },            // no continuation
        { std::string ("a\0b", 3), "NUL byte at offset 1" }, // a string would end there
        { "\xef\xbb\xbf\xff", "not UTF-8 at offset 3" },
    };
    for (const auto& c : cases)
    {
        juce::String text = "left over";
        const auto result = DecodeUtf8 (c.bytes.data(), c.bytes.size(), text);
        EXPECT_EQ (result.getErrorMessage(), c.error) << c.bytes;
        EXPECT_EQ (text, "left over") << c.bytes;
        EXPECT_FALSE (IsWellFormedUtf8 (c.bytes.data(), c.bytes.size())) << c.bytes;
    }
    juce::String text;
    EXPECT_TRUE (DecodeUtf8 (nullptr, 1, text).failed());
    EXPECT_FALSE (IsWellFormedUtf8 (nullptr, 1));
}

TEST (Utf8Text, AnEnvironmentVariableIsItsTextOnlyWhenWellFormed)
{
    {
        const ScopedEnvironment set ("RW_UTF8_TEXT_TEST", "/home/caf\xc3\xa9");
        EXPECT_EQ (TextOfEnvironment ("RW_UTF8_TEXT_TEST"), juce::String (juce::CharPointer_UTF8 ("/home/caf\xc3\xa9")));
    }
    {
        // The damaged value gives an empty string, the same as the unset variable below, so a
        // caller cannot tell the two apart.
        const ScopedEnvironment set ("RW_UTF8_TEXT_TEST", "/home/\x80\xc3\xbf");
        EXPECT_TRUE (TextOfEnvironment ("RW_UTF8_TEXT_TEST").isEmpty());
    }
    const ScopedEnvironment unset ("RW_UTF8_TEXT_TEST", nullptr);
    EXPECT_TRUE (TextOfEnvironment ("RW_UTF8_TEXT_TEST").isEmpty());
}
