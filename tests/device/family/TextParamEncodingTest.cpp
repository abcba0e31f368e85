#include "device/family/TextParamEncoding.h"

#include <gtest/gtest.h>

TEST (TextParamEncoding, NamesAreTrimmedCutAndPackedTwoBytesAParameter)
{
    struct CASE
    {
        const char* text;
        std::vector<int> words;
    };
    const CASE cases[] = {
        { "AB", { 0x4241, 0, 0, 0, 0 } },
        { "  AB ", { 0x4241, 0, 0, 0, 0 } },
        { "", { 0, 0, 0, 0, 0 } },
        { "ABC", { 0x4241, 0x43, 0, 0, 0 } },
        { "0123456789XYZ", { 0x3130, 0x3332, 0x3534, 0x3736, 0x3938 } },
        // issue 70: a UTF-8 name was copied byte by byte and overflowed; each character
        // is one byte: its Latin-1 code, as the unit keeps its names, '?' beyond Latin-1
        { "Caf\xc3\xa9 \xe2\x82\xac", { 0x6143, 0xE966, 0x3F20, 0, 0 } },
        { "\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9",
          { 0xE9E9, 0xE9E9, 0xE9E9, 0xE9E9, 0xE9E9 } },
        { "Cr\xc3\xa8me Br\xc3\xbbl\xc3\xa9" "e", { 0x7243, 0x6DE8, 0x2065, 0x7242, 0x6CFB } },
        // control characters (C0 and C1) the unit cannot show: spaces
        { "a\tb\xc2\x85", { 0x2061, 0x2062, 0, 0, 0 } },
    };
    for (const auto& c : cases)
        EXPECT_EQ (EncodeTextParams (juce::String::fromUTF8 (c.text), kNameParamChars), c.words) << c.text;
}

TEST (TextParamEncoding, OtherEvenSizesGiveHalfAsManyParameters)
{
    EXPECT_EQ (EncodeTextParams ("Lead", 4), (std::vector<int> { 0x654C, 0x6461 }));
    EXPECT_EQ (EncodeTextParams ("Lead", 32).size(), 16u);
    EXPECT_TRUE (EncodeTextParams ("Lead", 0).empty());
    EXPECT_TRUE (EncodeTextParams ("Lead", -2).empty());
}
