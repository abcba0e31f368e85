/*
 * Checks the parsers that turn skin text into colours, justification flags, numbers, booleans and
 * item lists. Each test runs a table of texts against exact results, many of them malformed,
 * because the parsers are lenient: they take what they can read and otherwise yield zero or false.
 * Overlong exponents are the exception, as ReadRealNumber reports those as refused.
 */
#include "core/SkinValueParsers.h"

#include <gtest/gtest.h>

TEST (SkinValueParsers, ReadsColoursByNameOrHexDigits)
{
    // Names match by exact case. Other text is read as hex with foreign characters skipped, so
    // "Black" leaves b, a, c and gives 0x00000bac. Six digits leave alpha at 0, and of nine digits
    // the last eight remain.
    const struct { const char* text; juce::uint32 argb; } cases[] = {
        { "vexlYellow", 0xffffbc00 },     { "vexlYellowDim", 0xffa47c16 }, { "vexlYellowPlugin", 0xffecb300 },
        { "vexlUniversalBlue", 0xff00ccff }, { "vexlUniversalValue", 0xffffffff }, { "vexlAqua", 0xff00ffff },
        { "black", 0xff000000 },          { "white", 0xffffffff },
        { "FF3B3B3B", 0xff3b3b3b },       { "0xFFBABDBD", 0xffbabdbd },    { "7F000000", 0x7f000000 },
        { "3B3B3B", 0x003b3b3b },         { "#ff00ff", 0x00ff00ff },       { "", 0 },
        { "Black", 0x00000bac },          { "zz", 0 },                     { "123456789", 0x23456789 },
    };
    for (const auto& c : cases)
        EXPECT_EQ (ParseSkinColour (c.text), c.argb) << c.text;
}

TEST (SkinValueParsers, ReadsJustificationsByNameOrNumber)
{
    // Combined names are sums of the single flags: centred is 4 + 32 = 36 and topLeft is 1 + 8 =
    // 9. Text that is no known name is read as a leading integer, so "36px" gives 36 and "Centred"
    // gives 0.
    const struct { const char* text; int flags; } cases[] = {
        { "left", 1 }, { "right", 2 }, { "horizontallyCentred", 4 }, { "top", 8 }, { "bottom", 16 },
        { "verticallyCentred", 32 }, { "horizontallyJustified", 64 }, { "centred", 36 }, { "centredLeft", 33 },
        { "centredRight", 34 }, { "centredTop", 12 }, { "centredBottom", 20 }, { "topLeft", 9 },
        { "topRight", 10 }, { "bottomLeft", 17 }, { "bottomRight", 18 },
        { "Centred", 0 }, { "33", 33 }, { "36px", 36 }, { "", 0 },
    };
    for (const auto& c : cases)
        EXPECT_EQ (ParseSkinJustification (c.text), c.flags) << c.text;
}

TEST (SkinValueParsers, ReadsLeadingIntegersAndBooleans)
{
    // Reading stops at the first character that is not a digit, and values outside the int range
    // are clamped to its ends. The minimum is written as a subtraction because 2147483648 does not
    // fit an int.
    const struct { const char* text; int value; } integers[] = {
        { "42", 42 }, { "  -7", -7 }, { "+3x", 3 }, { "24.05", 24 }, { "x1", 0 }, { "", 0 },
        { "99999999999", 2147483647 }, { "-99999999999", -2147483647 - 1 },
    };
    for (const auto& c : integers)
        EXPECT_EQ (ParseSkinInteger (c.text), c.value) << c.text;

    for (const char* yes : { "1", "true", "T", " yes", "Y" })
        EXPECT_TRUE (ParseSkinBoolean (yes)) << yes;
    for (const char* no : { "0", "false", "", "no", "N" })
        EXPECT_FALSE (ParseSkinBoolean (no)) << no;
}

// Found by the svg fuzzer: the framework summed an exponent's digits in an int, and
// "1e4294967297" came out as 10.
TEST (SkinValueParsers, ReadsLeadingRealNumbersAndRefusesOverlongExponents)
{
    // Leading zeros do not make an exponent overlong, so "3e0000000000002" is 300. "0e12345" is
    // refused although its value would be zero. Text without a number counts as read, with value
    // 0.
    const struct { const char* text; bool read; double value; } cases[] = {
        { "2.5", true, 2.5 },         { "  -1.25e2 px", true, -125.0 }, { "+.5", true, 0.5 },
        { "1E-0003", true, 0.001 },   { "3e0000000000002", true, 300.0 }, { "7e", true, 7.0 },
        { "", true, 0.0 },            { "abc", true, 0.0 },
        { "1e4294967297", false, 0.0 }, { "1e-4294967297", false, 0.0 }, { "0e12345", false, 0.0 },
        { " -2.0E+99999", false, 0.0 },
    };
    for (const auto& c : cases)
    {
        // No case expects -1, so a match also proves that the value is set to 0 on refusal.
        double value = -1.0;
        EXPECT_EQ (ReadRealNumber (c.text, value), c.read) << c.text;
        EXPECT_DOUBLE_EQ (value, c.value) << c.text;
        EXPECT_DOUBLE_EQ (ParseRealNumber (c.text), c.value) << c.text;
    }
}

TEST (SkinValueParsers, SplitsAtEverySeparatorKeepingEmptyItems)
{
    EXPECT_EQ (SplitSkinValueItems ("592,78"), juce::StringArray ({ "592", "78" }));
    // Comma and space each separate, so ", " yields an empty item between the numbers, while
    // leading spaces yield none. Positions therefore shift with the spacing: here 20 is at index
    // 2.
    EXPECT_EQ (SplitSkinValueItems ("  10, 20, 30, 40"), juce::StringArray ({ "10", "", "20", "", "30", "", "40" }));
    EXPECT_EQ (SplitSkinValueItems ("1;2\t3\n4"), juce::StringArray ({ "1", "2", "3", "4" }));
    // Empty text gives one empty item, not an empty list.
    EXPECT_EQ (SplitSkinValueItems (""), juce::StringArray ({ "" }));
}
