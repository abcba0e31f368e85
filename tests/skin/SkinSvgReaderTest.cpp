/*
 * Feeds accepted and refused samples to the SVG path checker and to the drawing reader that stands
 * before the framework's parser. The checker returns a result with a message; the reader returns
 * null and fills in a reason. Both tests compare the exact wording, so a reworded message breaks
 * them. A path fault found while reading a drawing carries the same text as the checker's own.
 */
#include "skin/SkinSvgReader.h"

#include "support/SkinTestArchives.h"

#include <gtest/gtest.h>

TEST (SkinSvgReader, PathDataNeedsEveryValueOfEveryCommand)
{
    // Numbers may touch where a sign or point starts a new one: "-3e+1.5" is -3e+1 and then .5,
    // which completes the second pair of the l command. Arc flags are single digits, so the "00"
    // is two flags. Empty data passes.
    for (const char* good : { "", "M0 0L10 10Z", "M1,2 3,4 5,6", "m.5-.5l1e2,2E-1 -3e+1.5", "  M 0 0 H 5 V 5 h-1 v-1 z ",
                              "M0 0C1 2 3 4 5 6 7 8 9 10 11 12", "M0 0S1 2 3 4Q5 6 7 8T9 10", "M0 0A5 5 0 1 0 10 10",
                              "M0 0a1 1 0 00 1 1", "M0 0Z M1 1z" })
        EXPECT_TRUE (CheckSvgPathData (good).wasOk()) << good;

    // Values after a full set start the same command again, so the lone 1 in "M0 0 1" is half a
    // pair. An arc flag of 2 counts as a missing value. "H1e" reads the value 1 and then reports
    // the e as a command, while "H1e-" gives no value at all.
    const struct { const char* data; const char* why; } bad[] = {
        { "H", "path command H lacks a value" }, // issue 47: read past the end of the data
        { "V ", "path command V lacks a value" },
        { "M0", "path command M lacks a value" },
        { "M0 0 1", "path command M lacks a value" },
        { "M0 0C1 2 3 4 5", "path command C lacks a value" },
        { "M0 0A5 5 0 2 0 10 10", "path command A lacks a value" },
        { "M0 0H1e-", "path command H lacks a value" },
        { "M0 0H-", "path command H lacks a value" },
        { "1 2", "unknown path command" },
        { "M0 0Z1 1", "unknown path command" },
        { "M0 0 x", "unknown path command" },
        { "M0 0H1e", "unknown path command" },
        { "M0 0 L1 1\xc3\xa9", "unknown path command" },
    };
    for (const auto& c : bad)
        EXPECT_EQ (CheckSvgPathData (juce::String::fromUTF8 (c.data)).getErrorMessage(), c.why) << c.data;
}

TEST (SkinSvgReader, ReadsTheSkinsDrawingsAndRefusesWhatTheParserCannotBeTrustedWith)
{
    // Leading zeros in an exponent do not make it large: 1e0003 is 1000 and 25E-0001 is 2.5, and
    // both must pass.
    for (const char* good : { kTestSvg, "<svg><defs><linearGradient id=\"g\"><stop offset=\"0\" stop-color=\"#fff\"/>"
                                        "</linearGradient></defs><g><path d=\"M0 0L4 4\" fill=\"url(#g)\"/></g></svg>",
                              "<svg><rect width=\"1e0003\" height=\"25E-0001\"/></svg>",
                              // hex colours look like exponents to a number scanner
                              "<svg><rect width=\"2\" height=\"2\" fill=\"#e6e6e6\" stroke=\"#1E9\"/></svg>" })
    {
        juce::String why;
        EXPECT_NE (ReadSvgDrawing (good, std::strlen (good), &why), nullptr) << good << ": " << why;
    }

    // The <use> sample also has an xlink:href, yet the element is what gets reported. A huge
    // exponent is refused even where the value would be 0, as in the "0e-" sample. UTF-8 offsets
    // count bytes from 0: 5 for "<svg>" and 9 up to the quote make 14.
    const struct { const char* svg; const char* why; } bad[] = {
        { "<svg><path d=\"H\"/></svg>", "path command H lacks a value" },
        { "<svg><use id=\"a\" xlink:href=\"#a\"/></svg>", "the drawing holds a <use> element" },
        { "<svg><linearGradient id=\"a\" xlink:href=\"#a\"/></svg>", "the drawing refers to other content (xlink:href)" },
        { "<svg><image width=\"1\" height=\"1\"/></svg>", "the drawing holds a <image> element" },
        { "<svg><text>x</text></svg>", "the drawing holds a <text> element" },
        { "<svg><style>a{}</style></svg>", "the drawing holds a <style> element" },
        { "<svg><rect clip-path=\"url(#c)\"/></svg>", "the drawing refers to other content (clip-path)" },
        { "<html/>", "not a drawing" },
        { "<svg><rect width=\"3e38\" height=\"1\"/></svg>", "a number of width is out of range" },
        { "<svg viewBox=\"0 0 1 10000000\"/>", "a number of viewBox is out of range" },
        { "<svg><path d=\"M0 0L1e7 1\"/></svg>", "a number of d is out of range" },
        // Found by the svg fuzzer: the framework's reader summed these exponents in an
        // int, which overflowed and wrapped to 1 here.
        { "<svg><rect width=\"1e4294967297\" height=\"1\"/></svg>", "a number of width is out of range" },
        { "<svg><rect width=\"0e-00004294967297\" height=\"1\"/></svg>", "a number of width is out of range" },
        { "<svg><path d=\"\xff\"/></svg>", "not UTF-8 at offset 14" },
        { "<svg><?a?>x</svg>", "processing instruction inside the document (line 1)" },
    };
    for (const auto& c : bad)
    {
        // Declared anew for each sample, so a reason left from the one before cannot satisfy the
        // check.
        juce::String why;
        EXPECT_EQ (ReadSvgDrawing (c.svg, std::strlen (c.svg), &why), nullptr) << c.svg;
        EXPECT_EQ (why, c.why) << c.svg;
    }
}
