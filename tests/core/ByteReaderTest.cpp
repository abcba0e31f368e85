#include "core/ByteReader.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{
std::vector<uint8_t> Sized (std::initializer_list<uint8_t> text, int32_t count)
{
    std::vector<uint8_t> bytes;
    for (int i = 0; i < 4; ++i)
        bytes.push_back ((uint8_t) ((uint32_t) count >> (8 * i)));
    for (auto b : text)
        bytes.push_back (b);
    return bytes;
}
} // namespace

TEST (ByteReader, SizedTextMustBeThereAndBeUtf8ElseNothingMoves)
{
    const struct { std::vector<uint8_t> bytes; bool ok; juce::String text; } cases[] = {
        { Sized ({ 'a', 'b' }, 2), true, "ab" },
        { Sized ({ 0xC3, 0xA9 }, 2), true, juce::CharPointer_UTF8 ("\xc3\xa9") },
        { Sized ({}, 0), true, "" },
        { Sized ({ 'a', 0xE9 }, 2), false, "x" }, // Latin-1 (issue 46)
        { Sized ({ 'a', 'b' }, 3), false, "x" },
        { Sized ({ 'a' }, -1), false, "x" },
    };
    for (const auto& c : cases)
    {
        ByteReader in (c.bytes.data(), c.bytes.size());
        juce::String text ("x");
        EXPECT_EQ (in.ReadSizedUtf8 (text), c.ok) << c.text;
        EXPECT_EQ (text, c.text);
        EXPECT_EQ (in.GetPosition(), c.ok ? c.bytes.size() : 0u);
    }
}
