#include "core/UntrustedXml.h"

#include <gtest/gtest.h>

TEST (UntrustedXml, ParsesOrdinaryDocumentsAndRefusesHostileOnes)
{
    const juce::String deep = juce::String::repeatedString ("<a>", kMaxXmlDepth + 1);
    const juce::String flatButLong = "<r>" + juce::String::repeatedString ("<a/><b x=\"<\"/>", 5000) + "</r>";
    const juce::String commented = "<r>" + juce::String::repeatedString ("<!-- <a> -->", 1000) + "</r>";
    const struct { juce::String text; bool parses; } cases[] = {
        { "<SKIN a=\"1\"><PageLayouts/></SKIN>", true },
        { flatButLong, true },
        { commented, true },
        { "<r><![CDATA[" + juce::String::repeatedString ("<a>", 1000) + "]]></r>", true },
        { deep, false },
        { "<!DOCTYPE r [<!ENTITY a \"x\">]><r>&a;</r>", false },
        { "", false },
        { "plain text", false },
    };
    for (const auto& c : cases)
        EXPECT_EQ (ParseUntrustedXml (c.text) != nullptr, c.parses) << c.text.substring (0, 50);
}
