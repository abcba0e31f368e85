#include "core/Utf8Text.h"

#include <gtest/gtest.h>

#include <string>

// Issue 46: bytes from files went into strings whether they were UTF-8 or not.
TEST (Utf8Text, DecodesUtf8AndRefusesOtherBytesLeavingTheTextAsItWas)
{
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
        juce::String text ("before");
        EXPECT_EQ (DecodeUtf8 (c.bytes.data(), c.bytes.size(), text), c.ok) << c.bytes;
        EXPECT_EQ (text, c.text) << c.bytes;
    }
    juce::String text ("before");
    EXPECT_FALSE (DecodeUtf8 (nullptr, 3, text));
    EXPECT_EQ (text, "before");
    EXPECT_TRUE (DecodeUtf8 (juce::MemoryBlock(), text));
    EXPECT_EQ (text, "");
}
