#include "core/UntrustedXml.h"

#include <gtest/gtest.h>

#include <string>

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

// Issue 46: damaged files handed the parser names it takes but no XML name allows, and
// texts on which it goes its own way; each is refused before the parser sees it.
TEST (UntrustedXml, RefusesWhatTheParserWouldStumbleOver)
{
    const struct { const char* text; bool parses; } cases[] = {
        { "<?xml version=\"1.0\"?>\n<!-- made by hand -->\n<r a='1' b = \"2\">text &amp; &lt;&#60;&#x3C; more</r>", true },
        { "<!DOCTYPE r><r><a/> <?note?> <b x=\"&quot;\"/></r>", true },
        { "<r>text</r> trailing bytes are never read", true },
        { "< r/>", true },
        { "<1r/>", false },                                   // a name that starts with a digit
        { "<r -x=\"1\"/>", false },                           // an attribute name likewise
        { "<r><a.b/><.a/></r>", false },
        { "<r>&<1x;</r>", false },                           // an unknown entity's name is read as markup
        { "<r a=\"&bogus;\"/>", false },
        { "<r>&#0;</r>", false },
        { "<r>&#xD800;</r>", false },
        { "<r>&#x110000;</r>", false },
        { "<r>&#12a;</r>", false },
        { "<r a=\"<!--\"><1x/><b c=\"-->\"/></r>", false },  // the parser reads no comment there
        { "<r><?note?>text</r>", false },                     // the parser would loop for ever
        { "<r>text<?note?>more</r>", false },
        { "<r", false },
        { "<r a=\"1", false },
        { "<r a=1/>", false },
        { "<r a/>", false },
        { "<r><a></r", false },
        { "<r>&amp</r>", false },
        { "<r><![CDATA[ open</r>", false },
        { "<r><!-- open</r>", false },
    };
    for (const auto& c : cases)
        EXPECT_EQ (ParseUntrustedXml (juce::String (juce::CharPointer_UTF8 (c.text))) != nullptr, c.parses) << c.text;

    const auto parsed = ParseUntrustedXml (juce::String ("<r a='1' b = \"x&amp;y\">t &#x41;</r>"));
    ASSERT_NE (parsed, nullptr);
    EXPECT_EQ (parsed->getStringAttribute ("b"), "x&y");
    EXPECT_EQ (parsed->getAllSubText(), "t A");
}

TEST (UntrustedXml, BytesMustBeUtf8)
{
    const struct { std::string bytes; bool parses; } cases[] = {
        { "<r name=\"Gr\xc3\xbcn\"/>", true },
        { "<r name=\"Gr\xfcn\"/>", false },
        { std::string ("\xff\xfe<\x00r\x00/\x00>\x00", 10), false },
    };
    for (const auto& c : cases)
        EXPECT_EQ (ParseUntrustedXml (juce::MemoryBlock (c.bytes.data(), c.bytes.size())) != nullptr, c.parses) << c.bytes;
}
